#pragma once
// The main window's user-interface modes and what each one enables, the read-all and write-all button
// rule of the one-second timer, the mode a login selects and the window title. Pure rules: the window
// only maps the resulting flags onto its menus and buttons.
#include <string>
#include <string_view>

namespace vorta {

enum class UiMode : int {
    Locked = 0,
    User = 1,
    Administrator = 3,
    Service = 4,
    FileOpen = 6,
    FileClosed = 7,
};

/// Rights bytes of a program user (index into the 17 rights bytes of the record).
enum ProgramRight : int {
    kRightService = 0,
    kRightAdministrator = 1,
    kRightEvents = 3,
    kRightUsers = 4,
    kRightSchedules = 5,
    kRightModuleState = 6,
};

/// The rights of the logged-in program user that the enabling rules look at.
struct UserRights {
    bool service = false;
    bool administrator = false;
    bool events = false;
    bool users = false;
    bool schedules = false;
    bool moduleState = false;
};

/// The main window's commands that a mode switches. Menus and toolbar buttons of one command share a flag,
/// except "open" whose menu item and toolbar button differ in mode 1.
struct MainCommands {
    bool fileMenu = false;
    bool helpMenu = true;
    bool otherMenu = false; ///< "Inne"
    bool newFile = false;
    bool open = false;
    bool openButton = false;
    bool save = false;
    bool saveAs = false;
    bool close = false;
    bool programAccess = false;
    bool programUsers = false;
    bool dataKey = true;
    bool modules = false;
    bool users = false;
    bool events = false;
    bool schedules = false;
    bool settings = false;
    bool setTime = false;
    bool writeAll = false;
    friend bool operator==(const MainCommands&, const MainCommands&) = default;
};

/// Applies a mode change to the commands as they are (the rules change some flags and keep the others).
/// Returns the mode that is recorded afterwards: administrator and service logins are recorded as
/// FileOpen (without the FileOpen enabling).
UiMode applyUiMode(MainCommands& commands, UiMode mode, const UserRights& rights);

/// The mode a successful login selects: service 4, else administrator 3, else user 1.
UiMode loginMode(const UserRights& rights);

/// The read-all and write-all buttons of the one-second timer.
struct TransferButtonsInput {
    UiMode mode = UiMode::Locked;
    bool linkOpen = false;
    bool converterAnswers = false;
    bool anyIdentityConfirmed = false;
    bool saveOnlyChanges = false;
    bool anyConfirmedWithPcChanges = false;
};
struct TransferButtons {
    bool readAll = false;
    bool writeAll = false;
    friend bool operator==(const TransferButtons&, const TransferButtons&) = default;
};
TransferButtons transferButtons(const TransferButtonsInput& in);

/// The receive indicator: grey while the port is closed; green (and the answer count reset) after more than
/// three answers; teal after fewer than two; two or three keep the colour.
enum class RxColour { Grey, Teal, Green };
struct RxStep {
    RxColour colour = RxColour::Grey;
    bool resetCount = false;
};
RxStep rxIndicator(bool portOpen, int answers, RxColour current);

/// The link's answer lamp over time: the answers counted since it last turned green, and its colour.
class RxLamp {
public:
    /// Adds the answers received since the last step and gives the colour for the port's state.
    RxColour step(bool portOpen, int newAnswers) {
        m_answers += newAnswers;
        const RxStep s = rxIndicator(portOpen, m_answers, m_colour);
        m_colour = s.colour;
        if (s.resetCount)
            m_answers = 0;
        return m_colour;
    }
    /// The link opened: counting starts again.
    void linkOpened() { m_answers = 0; }
    /// The link is closed: grey.
    void linkClosed() { m_colour = RxColour::Grey; }
    RxColour colour() const { return m_colour; }

private:
    int m_answers = 0;
    RxColour m_colour = RxColour::Grey;
};

/// The port button's caption colour: green while open, red when closed after it was opened once, grey
/// before the first opening.
enum class PortColour { Grey, Red, Green };
PortColour portButtonColour(bool open, bool everOpened);

/// "VORTA-SOFT-LT", then " - " + configuration name when one is named, then " (" + login + " " + user
/// name + ")" when a user is logged in.
std::string windowTitle(std::string_view configName, std::string_view login, std::string_view userName,
                        bool loggedIn);

} // namespace vorta
