#pragma once
// The rules of program access that do not depend on the file: matching a login against the program users,
// the three login attempts, the new-password check and the program users window's editing rules over a
// working copy of the users.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/ui_mode.hpp"

namespace vorta {

struct TProgramAccessTable;

inline constexpr int kProgramUsers = 16;
inline constexpr int kProgramRights = 17;
inline constexpr std::size_t kMinSecretChars = 5;

/// One program user as the rules see it (texts in UTF-8).
struct ProgramUserEntry {
    std::string login;
    std::string password;
    std::string name;
    std::string file; ///< assigned configuration file
    int typedFileChars = 0;
    std::array<bool, kProgramRights> rights{};

    UserRights userRights() const;
};

/// The 16 users of a program-access table as the rules see them, and back (the other bytes stay).
std::vector<ProgramUserEntry> entriesOf(const TProgramAccessTable& table);
void storeEntries(TProgramAccessTable& table, const std::vector<ProgramUserEntry>& users);

/// Characters (not bytes) of a UTF-8 text.
std::size_t charCount(std::string_view utf8);
/// The first n characters of a UTF-8 text.
std::string firstChars(std::string_view utf8, std::size_t n);

/// The number (1..16) of the user whose login and password equal the typed ones (case-sensitive), the
/// highest-numbered one when several match; 0 when none matches or either text has fewer than 5
/// characters.
int matchLogin(const std::vector<ProgramUserEntry>& users, std::string_view login, std::string_view password);

/// The attempt counter of the login dialog: the third failed attempt ends the program.
class LoginAttempts {
public:
    /// Records a failed attempt; true when the program must end.
    bool fail() {
        const bool end = m_left < 1;
        --m_left;
        return end;
    }
    void reset() { m_left = 2; }

private:
    int m_left = 2;
};

enum class NewPasswordCheck { Ok, TooShort, Different };
/// Both fields at least 5 characters and equal.
NewPasswordCheck checkNewPassword(std::string_view first, std::string_view second);

/// The program users window's editing rules; rows are 0-based (row 0 is user 1).
class ProgramUsersEditor {
public:
    struct Details {
        bool pathEnabled = false;
        bool passwordEnabled = false;
        bool serviceEnabled = false;
        bool service = false;
        bool administrator = false;
        bool accessEnabled = false;
        bool moduleState = false;
        bool schedules = false;
        bool users = false;
        bool events = false;
        std::string password;
        std::string file;
    };
    enum class OkResult { Saved, LoginTooShort, FileMissing };

    /// Takes a working copy; records without a login lose their file and password.
    explicit ProgramUsersEditor(std::vector<ProgramUserEntry> users);

    const std::vector<ProgramUserEntry>& users() const { return m_users; }
    Details details(int row) const;
    /// Selecting a cell: a row 2..16 whose login cell is empty is reset (the administrator right stays).
    /// Returns true when the row was reset (the window then clears its user-name cell).
    bool selectRow(int row, std::string_view loginCell);
    /// A right check box was clicked: stores the boxes into the row.
    void setRights(int row, bool service, bool administrator, bool moduleState, bool events, bool schedules,
                   bool users);
    /// Typing into a grid row: refused when the editor has service without administrator and the row is
    /// another user who has the service right.
    bool mayType(int row, int currentUser, const UserRights& editor) const;
    /// The password field changed: stored from 4 characters on (at most 64).
    void passwordTyped(int row, std::string_view text);
    /// Leaving the password field: true when the warning is due (fewer than 5 characters, row has a login).
    bool passwordLeaveWarning(int row, std::string_view text, std::string_view loginCell) const;
    /// The path field changed (at most 255 characters; the typed length is kept in the record).
    void fileTyped(int row, std::string_view text);
    /// OK with the grid's cells; on Saved the working copy holds the result, otherwise failRow tells which
    /// row stopped it and nothing counts as saved.
    OkResult ok(const std::vector<std::string>& loginCells, const std::vector<std::string>& nameCells,
                int& failRow);

private:
    std::vector<ProgramUserEntry> m_users;
};

} // namespace vorta
