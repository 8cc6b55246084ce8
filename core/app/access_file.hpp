#pragma once
// The program-access file "dt.cf" as the program frame uses it: 16 program users, the current-user word
// and the data encoding key in one 8996-byte table, stored as one block protected with the fixed key.
// The file is created readable and writable by its owner only.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app/access_rules.hpp"

namespace vorta {

struct AccessTable {
    static constexpr std::size_t kSize = 8996;
    static constexpr std::size_t kRecordSize = 538;
    static constexpr std::uint16_t kFreshCurrentUser = 0x1108;

    std::vector<ProgramUserEntry> users = std::vector<ProgramUserEntry>(kProgramUsers);
    std::uint16_t currentUser = 0;
    std::string dataKey;
    std::array<std::uint8_t, 257> reserved{};
    std::vector<std::array<std::uint8_t, 2>> recordReserved =
        std::vector<std::array<std::uint8_t, 2>>(kProgramUsers);

    /// The table made when no file can be read: "vrbex" / "47290" with every right, the fresh current-user
    /// word and the fixed key as the data encoding key.
    static AccessTable makeDefault();

    std::array<std::uint8_t, kSize> toBytes() const;
    static AccessTable fromBytes(const std::array<std::uint8_t, kSize>& bytes);
};

enum class AccessRead { Ok, NoFile, BadCheck };

/// Reads main path + "dt.cf"; the table is replaced only on Ok.
AccessRead readAccessFile(const std::filesystem::path& file, AccessTable& table);
/// Writes the whole table (owner-only permissions); false when the file cannot be written.
bool writeAccessFile(const std::filesystem::path& file, const AccessTable& table);

} // namespace vorta
