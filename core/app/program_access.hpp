#pragma once
// Program access: the program users (up to 16 logins with passwords, names, an assigned configuration
// file and rights) and the data encoding key, kept in the program-access file "dt.cf" in the main path.
// The file is one 8996-byte block of the block routine, always with the fixed key, readable by its
// owner only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace vorta {

/// One program user (538 bytes); an empty login marks a free record.
struct TRecProgUser {
    static constexpr std::size_t kSize = 538;
    static constexpr int kRights = 17;
    // Rights bytes (nonzero = granted).
    static constexpr int kService = 0, kAdministrator = 1, kEvents = 3, kControllerUsers = 4, kSchedules = 5,
                         kModuleState = 6;

    std::span<std::uint8_t, kSize> b;

    std::string login() const;
    void setLogin(std::string_view v);
    std::string password() const;
    void setPassword(std::string_view v);
    std::string name() const;
    void setName(std::string_view v);
    std::string assignedFile() const;
    void setAssignedFile(std::string_view v);
    std::int32_t pathLength() const;
    void setPathLength(std::int32_t v);
    bool right(int index) const {
        return index >= 0 && index < kRights && b[519 + static_cast<std::size_t>(index)] != 0;
    }
    void setRight(int index, bool on) {
        if (index >= 0 && index < kRights)
            b[519 + static_cast<std::size_t>(index)] = on ? 0xFF : 0;
    }
    bool isFree() const { return b[0] == 0; }
};

/// The program-access table (8996 bytes).
struct TProgramAccessTable {
    static constexpr std::size_t kSize = 8996;
    static constexpr int kUsers = 16;
    static constexpr std::uint16_t kFreshCurrentUser = 0x1108;
    std::array<std::uint8_t, kSize> b{};

    /// Record n = 1..16.
    TRecProgUser user(int n);
    const TRecProgUser user(int n) const { return const_cast<TProgramAccessTable*>(this)->user(n); }
    std::uint16_t currentUser() const { return static_cast<std::uint16_t>(b[8608] | (b[8609] << 8)); }
    void setCurrentUser(std::uint16_t v) {
        b[8608] = static_cast<std::uint8_t>(v & 0xFF);
        b[8609] = static_cast<std::uint8_t>(v >> 8);
    }
    std::string dataKey() const;
    void setDataKey(std::string_view v);

    /// The table made when there is no file: user 1 "vrbex" / "47290" with every right, the current-user
    /// word 0x1108 and the fixed key as data encoding key.
    static TProgramAccessTable makeDefault();
};

class TProgramAccess {
public:
    enum class ReadResult { NotOpened, CheckFailed, Read };

    explicit TProgramAccess(std::filesystem::path mainPath);

    std::filesystem::path filePath() const { return m_mainPath / "dt.cf"; }

    /// Reads the file; the table changes only when its check matches.
    ReadResult rdPassProg();
    /// Writes the whole table (fixed key, owner-only permissions); false when the file cannot be made.
    bool wrPassProg();
    /// Reads the file or, when it cannot be opened, builds the default table and writes it.
    void prepare();
    /// Checks a login: the number (1..16) of the last record whose login and password equal the texts
    /// exactly, 0 when none does or a text is shorter than 5 characters. A match becomes the current user.
    int login(std::string_view loginText, std::string_view password);
    /// Both texts of a new password or key have at least 5 characters and are equal.
    static bool checkNewPassword(std::string_view first, std::string_view repeated);

    TProgramAccessTable& table() { return m_table; }
    const TProgramAccessTable& table() const { return m_table; }
    /// The logged-in user (1..16), 0 before a login.
    int currentUser() const { return m_current; }
    std::string dataKey() const { return m_table.dataKey(); }

private:
    std::filesystem::path m_mainPath;
    TProgramAccessTable m_table;
    int m_current = 0;
};

} // namespace vorta
