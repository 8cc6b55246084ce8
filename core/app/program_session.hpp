#pragma once
// The program's session: who is logged in and what that allows — the login attempts left, the logged-in
// program user and their rights, the user-interface mode and the main window's commands it switches. It
// lasts from the login dialog to the program's end, across every configuration opened meanwhile; the main
// window only maps it onto its menus and buttons.
#include "core/app/access_rules.hpp"
#include "core/app/ui_mode.hpp"

namespace vorta {

class ProgramSession {
public:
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
    LoginAttempts m_attempts;
    int m_user = 0;
    UserRights m_rights;
    UiMode m_mode = UiMode::Locked;
    MainCommands m_commands;
};

} // namespace vorta
