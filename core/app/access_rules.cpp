/*
 * Moves program users between the access table's records and plain entries, checks logins and new
 * passwords, and backs the program-users editor. Every length rule counts UTF-8 characters rather
 * than bytes, through charCount and firstChars. ProgramUsersEditor keeps a working copy of
 * kProgramUsers entries. The typing and rights methods change that copy one row at a time, and
 * ok() checks all login and name cells at once. It replaces the copy only when every row passes.
 */
#include "core/app/access_rules.hpp"

#include "core/app/program_access.hpp"

namespace vorta {

// Picks the named rights indexes out of the rights array.
UserRights ProgramUserEntry::userRights() const {
    UserRights r;
    r.service = rights[kRightService];
    r.administrator = rights[kRightAdministrator];
    r.events = rights[kRightEvents];
    r.users = rights[kRightUsers];
    r.schedules = rights[kRightSchedules];
    r.moduleState = rights[kRightModuleState];
    return r;
}

std::vector<ProgramUserEntry> entriesOf(const TProgramAccessTable& table) {
    std::vector<ProgramUserEntry> users(kProgramUsers);
    // Table users are numbered from 1, and user n goes into entry n − 1.
    for (int n = 1; n <= kProgramUsers; ++n) {
        const TRecProgUser r = table.user(n);
        ProgramUserEntry& u = users[static_cast<std::size_t>(n - 1)];
        u.login = r.login();
        u.password = r.password();
        u.name = r.name();
        u.file = r.assignedFile();
        u.typedFileChars = r.pathLength();
        for (int i = 0; i < kProgramRights; ++i)
            u.rights[static_cast<std::size_t>(i)] = r.right(i);
    }
    return users;
}

void storeEntries(TProgramAccessTable& table, const std::vector<ProgramUserEntry>& users) {
    // Stops at whichever is shorter, kProgramUsers or the vector. If the vector is short, the
    // later table records are left as they were.
    for (int n = 1; n <= kProgramUsers && static_cast<std::size_t>(n) <= users.size(); ++n) {
        TRecProgUser r = table.user(n);
        const ProgramUserEntry& u = users[static_cast<std::size_t>(n - 1)];
        r.setLogin(u.login);
        r.setPassword(u.password);
        r.setName(u.name);
        r.setAssignedFile(u.file);
        r.setPathLength(u.typedFileChars);
        for (int i = 0; i < kProgramRights; ++i)
            r.setRight(i, u.rights[static_cast<std::size_t>(i)]);
    }
}

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "żab" is 4
// bytes but 3 characters.
std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// Cuts just before the lead byte of character n + 1, so a multibyte character is never split. For
// example, firstChars("żab", 2) gives "ża", which is 3 bytes. A string of n characters or fewer
// comes back whole.
std::string firstChars(std::string_view s, std::size_t n) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n)
                return std::string(s.substr(0, i));
            ++chars;
        }
    }
    return std::string(s);
}

// Returns the matching user's number counted from 1, or 0 when nothing matches or either input is
// shorter than kMinSecretChars. When several entries match, the last one wins because the loop
// runs to the end.
int matchLogin(const std::vector<ProgramUserEntry>& users, std::string_view login,
               std::string_view password) {
    if (charCount(login) < kMinSecretChars || charCount(password) < kMinSecretChars)
        return 0;
    int found = 0;
    for (std::size_t i = 0; i < users.size() && i < static_cast<std::size_t>(kProgramUsers); ++i)
        if (users[i].password == password && users[i].login == login)
            found = static_cast<int>(i) + 1;
    return found;
}

// Length is checked before equality, so two equal passwords that are too short give TooShort.
NewPasswordCheck checkNewPassword(std::string_view first, std::string_view second) {
    if (charCount(first) < kMinSecretChars || charCount(second) < kMinSecretChars)
        return NewPasswordCheck::TooShort;
    return first == second ? NewPasswordCheck::Ok : NewPasswordCheck::Different;
}

ProgramUsersEditor::ProgramUsersEditor(std::vector<ProgramUserEntry> users) : m_users(std::move(users)) {
    // Pads or trims the list to kProgramUsers. An entry without a login also loses its file and
    // password.
    m_users.resize(kProgramUsers);
    for (auto& u : m_users)
        if (u.login.empty()) {
            u.file.clear();
            u.password.clear();
        }
}

// An out-of-range row gets default Details. For row 0, the password and service controls are
// disabled. The password control is enabled only while the stored password is shorter than
// kMinSecretChars. A service user shows all four access rights as set, and both the access and
// path controls are disabled.
ProgramUsersEditor::Details ProgramUsersEditor::details(int row) const {
    Details d;
    if (row < 0 || row >= kProgramUsers)
        return d;
    const ProgramUserEntry& u = m_users[static_cast<std::size_t>(row)];
    d.service = u.rights[kRightService];
    d.administrator = u.rights[kRightAdministrator];
    d.pathEnabled = !d.service;
    d.file = u.file;
    d.password = u.password;
    d.passwordEnabled = row != 0 && charCount(u.password) < kMinSecretChars;
    d.serviceEnabled = row != 0;
    d.moduleState = u.rights[kRightModuleState];
    d.schedules = u.rights[kRightSchedules];
    d.users = u.rights[kRightUsers];
    d.events = u.rights[kRightEvents];
    if (d.service) {
        d.moduleState = d.schedules = d.users = d.events = true;
        d.accessEnabled = false;
    } else {
        d.accessEnabled = true;
    }
    return d;
}

bool ProgramUsersEditor::selectRow(int row, std::string_view loginCell) {
    // Works only on rows 1 to kProgramUsers − 1 whose login cell is empty, so row 0 is never
    // cleared. The administrator right is not in the cleared list and keeps its value.
    if (row < 1 || row >= kProgramUsers || !loginCell.empty())
        return false;
    ProgramUserEntry& u = m_users[static_cast<std::size_t>(row)];
    for (const int r : {kRightService, kRightModuleState, kRightEvents, kRightSchedules, kRightUsers})
        u.rights[static_cast<std::size_t>(r)] = false;
    u.file.clear();
    u.typedFileChars = 0;
    u.name.clear();
    return true;
}

void ProgramUsersEditor::setRights(int row, bool service, bool administrator, bool moduleState, bool events,
                                   bool schedules, bool users) {
    if (row < 0 || row >= kProgramUsers)
        return;
    auto& r = m_users[static_cast<std::size_t>(row)].rights;
    r[kRightService] = service;
    r[kRightAdministrator] = administrator;
    r[kRightModuleState] = moduleState;
    r[kRightEvents] = events;
    r[kRightSchedules] = schedules;
    r[kRightUsers] = users;
}

bool ProgramUsersEditor::mayType(int row, int currentUser, const UserRights& editor) const {
    if (row < 0 || row >= kProgramUsers)
        return false;
    // A user who has service but not administrator may not type into another service user's row.
    // currentUser counts from 1, so it is compared with row + 1.
    if (editor.service && !editor.administrator && row + 1 != currentUser &&
        m_users[static_cast<std::size_t>(row)].rights[kRightService])
        return false;
    return true;
}

void ProgramUsersEditor::passwordTyped(int row, std::string_view text) {
    // Text of 3 characters or fewer is ignored and the stored password stays. Longer text is cut
    // to 64 characters.
    if (row < 0 || row >= kProgramUsers || charCount(text) <= 3)
        return;
    m_users[static_cast<std::size_t>(row)].password = firstChars(text, 64);
}

bool ProgramUsersEditor::passwordLeaveWarning(int row, std::string_view text,
                                              std::string_view loginCell) const {
    return row >= 0 && row < kProgramUsers && !loginCell.empty() && charCount(text) < kMinSecretChars;
}

void ProgramUsersEditor::fileTyped(int row, std::string_view text) {
    if (row < 0 || row >= kProgramUsers)
        return;
    auto& u = m_users[static_cast<std::size_t>(row)];
    // The file is cut to 255 characters, but typedFileChars keeps the full typed length, so the
    // two can differ.
    u.file = firstChars(text, 255);
    u.typedFileChars = static_cast<int>(charCount(text));
}

ProgramUsersEditor::OkResult ProgramUsersEditor::ok(const std::vector<std::string>& loginCells,
                                                    const std::vector<std::string>& nameCells, int& failRow) {
    // Works on a copy. On the first failing row it sets failRow and returns, and m_users is left
    // unchanged.
    std::vector<ProgramUserEntry> result = m_users;
    for (int row = 0; row < kProgramUsers; ++row) {
        const auto i = static_cast<std::size_t>(row);
        const std::string login = i < loginCells.size() ? loginCells[i] : std::string();
        const std::string name = i < nameCells.size() ? nameCells[i] : std::string();
        const std::size_t n = charCount(login);
        // An empty login is allowed and marks an unused row. For example, "abcd" (4 characters) is
        // refused, and "abcde" passes.
        if (n >= 1 && n <= 4) {
            failRow = row;
            return OkResult::LoginTooShort;
        }
        ProgramUserEntry& u = result[i];
        u.login = firstChars(login, 64);
        u.name = firstChars(name, 128);
        // A service user has the file cleared. Any other user with a login must have a file.
        if (u.rights[kRightService]) {
            u.file.clear();
        } else if (u.file.empty() && !u.login.empty()) {
            failRow = row;
            return OkResult::FileMissing;
        }
    }
    m_users = std::move(result);
    failRow = -1;
    return OkResult::Saved;
}

} // namespace vorta
