#pragma once
// The program's session: who is logged in and what that allows — the program users' file and the users
// read from it, the login attempts left, the logged-in program user and their rights, the user-interface
// mode and the main window's commands it switches. It lasts from the login dialog to the program's end,
// across every configuration opened meanwhile (the Site keeps it); the main window only maps it onto its
// menus and buttons. The GUI thread alone uses it.
#include <filesystem>
#include <memory>
#include <vector>

#include "core/app/access_rules.hpp"
#include "core/app/program_access.hpp"
#include "core/app/ui_mode.hpp"

namespace vorta {

class ProgramSession {
public:
    /// The program users' file lies in mainPath (dt.cf); nothing is read yet.
    void openAccess(const std::filesystem::path& mainPath) {
        m_access = std::make_unique<TProgramAccess>(mainPath);
    }
    bool accessOpen() const { return m_access != nullptr; }
    /// The program users' file and table (openAccess first).
    TProgramAccess& access() { return *m_access; }
    const TProgramAccess& access() const { return *m_access; }
    /// The program users as last read from the table (refreshUsers).
    const std::vector<ProgramUserEntry>& users() const { return m_users; }
    /// Takes the users from the table again, after it was read, written or edited.
    void refreshUsers() { m_users = entriesOf(m_access->table()); }
    /// The logged-in user's entry; nullptr when nobody is logged in or the list does not hold them.
    const ProgramUserEntry* userEntry() const {
        if (m_user < 1 || static_cast<std::size_t>(m_user) > m_users.size())
            return nullptr;
        return &m_users[static_cast<std::size_t>(m_user - 1)];
    }

    /// The login dialog opens: the attempts start again.
    void startLogin() { m_attempts.reset(); }
    /// A login failed; true when the program must end (the third failure).
    bool loginFailed() { return m_attempts.fail(); }
    /// The program user numbered user (1-based) logged in with rights: the mode their login selects.
    UiMode loggedIn(int user, const UserRights& rights) {
        m_user = user;
        m_rights = rights;
        return loginMode(rights);
    }
    /// A mode change applied to the commands with the logged-in user's rights (applyUiMode); the mode
    /// recorded (administrator and service logins are recorded as FileOpen).
    UiMode setMode(UiMode mode) {
        m_mode = applyUiMode(m_commands, mode, m_rights);
        return m_mode;
    }
    /// "Zapisz": on while the open configuration has changes not saved.
    void setSaveEnabled(bool on) { m_commands.save = on; }

    UiMode mode() const { return m_mode; }
    const MainCommands& commands() const { return m_commands; }
    const UserRights& rights() const { return m_rights; }
    /// The logged-in program user's number (0: nobody logged in).
    int user() const { return m_user; }

private:
    std::unique_ptr<TProgramAccess> m_access;
    std::vector<ProgramUserEntry> m_users;
    LoginAttempts m_attempts;
    int m_user = 0;
    UserRights m_rights;
    UiMode m_mode = UiMode::Locked;
    MainCommands m_commands;
};

} // namespace vorta
