/*
 * Turns a UI mode into the enabled state of the main window's commands, and derives the transfer
 * buttons, the receive lamp, the port button colour and the title from plain inputs. applyUiMode
 * edits the flags in place. Locked and User start from lockAll, while Administrator and Service
 * only add to what is already set, and FileOpen and FileClosed switch the configuration-dependent
 * commands, so the result depends on the earlier calls. Administrator and Service return FileOpen
 * as the recorded mode without applying its flags.
 */
#include "core/app/ui_mode.hpp"

#include "core/sys/version.hpp"

namespace vorta {

namespace {

// Disables every command except help and leaves dataKey as applyUiMode set it.
void lockAll(MainCommands& c) {
    c.fileMenu = false;
    c.otherMenu = false;
    c.newFile = false;
    c.open = false;
    c.openButton = false;
    c.save = false;
    c.saveAs = false;
    c.close = false;
    c.programAccess = false;
    c.programUsers = false;
    c.modules = false;
    c.users = false;
    c.events = false;
    c.schedules = false;
    c.settings = false;
    c.setTime = false;
    c.writeAll = false;
    c.helpMenu = true;
}

// Only enables flags; save, saveAs, close and the configuration windows keep their previous state.
void administratorCommands(MainCommands& c) {
    c.fileMenu = true;
    c.newFile = true;
    c.open = true;
    c.openButton = true;
    c.otherMenu = true;
    c.programAccess = true;
    c.programUsers = true;
}

} // namespace

UiMode applyUiMode(MainCommands& c, UiMode mode, const UserRights& rights) {
    // Every mode enables the data key first, and only User turns it back off.
    c.dataKey = true;
    switch (mode) {
    case UiMode::Locked:
        lockAll(c);
        return mode;
    case UiMode::User:
        // User mode starts fully locked, then opens the file menu and program access. The
        // configuration windows follow the user's rights, so a user with only the events right
        // gets only the events window.
        lockAll(c);
        c.fileMenu = true;
        c.helpMenu = true;
        c.programAccess = true;
        c.openButton = false;
        c.dataKey = false;
        c.events = rights.events;
        c.schedules = rights.schedules;
        c.users = rights.users;
        c.modules = rights.moduleState;
        return mode;
    case UiMode::Administrator:
        administratorCommands(c);
        return UiMode::FileOpen;
    case UiMode::Service:
        administratorCommands(c);
        // Service differs from Administrator only in keeping the "Inne" menu off.
        c.otherMenu = false;
        return UiMode::FileOpen;
    case UiMode::FileOpen:
        // save and writeAll are not touched here, so they keep whatever the previous mode left.
        c.modules = true;
        c.settings = true;
        c.open = true;
        c.openButton = true;
        c.users = true;
        c.events = true;
        c.schedules = true;
        c.otherMenu = true;
        c.setTime = true;
        c.saveAs = true;
        c.newFile = true;
        c.close = true;
        c.programAccess = true;
        c.programUsers = true;
        return mode;
    case UiMode::FileClosed:
        // Settings and programUsers are not touched here and keep their previous state.
        c.save = false;
        c.saveAs = false;
        c.close = false;
        c.newFile = true;
        c.open = true;
        c.otherMenu = true;
        c.programAccess = true;
        // Without a configuration there is nothing to show in these windows.
        c.modules = false;
        c.users = false;
        c.events = false;
        c.schedules = false;
        c.setTime = false;
        return mode;
    }
    return mode;
}

UiMode loginMode(const UserRights& rights) {
    // Service wins over administrator when a user holds both rights.
    if (rights.service)
        return UiMode::Service;
    if (rights.administrator)
        return UiMode::Administrator;
    return UiMode::User;
}

TransferButtons transferButtons(const TransferButtonsInput& in) {
    // User mode, or no open link together with no answering converter, turns both buttons off.
    if (in.mode == UiMode::User || (!in.linkOpen && !in.converterAnswers))
        return {};
    TransferButtons b;
    b.readAll = in.anyIdentityConfirmed;
    // With full writes configured, write-all is always offered. With only changes saved, it is
    // offered only when a confirmed module has changes on the PC side.
    b.writeAll = !in.saveOnlyChanges || in.anyConfirmedWithPcChanges;
    return b;
}

RxStep rxIndicator(bool portOpen, int answers, RxColour current) {
    if (!portOpen)
        return {RxColour::Grey, false};
    // Four or more answers turn the lamp green and ask for the count reset, zero or one turn it
    // teal, and two or three keep the current colour.
    if (answers > 3)
        return {RxColour::Green, true};
    if (answers < 2)
        return {RxColour::Teal, false};
    return {current, false};
}

PortColour portButtonColour(bool open, bool everOpened) {
    if (open)
        return PortColour::Green;
    return everOpened ? PortColour::Red : PortColour::Grey;
}

std::string windowTitle(std::string_view configName, std::string_view login, std::string_view userName,
                        bool loggedIn) {
    // The configuration name and the login part are appended only when present. For configuration
    // "A", login "adm" and user "X", the title is the caption followed by " - A (adm X)".
    std::string t = kWindowCaption;
    if (!configName.empty()) {
        t += " - ";
        t += configName;
    }
    if (loggedIn) {
        t += " (";
        t += login;
        t += ' ';
        t += userName;
        t += ')';
    }
    return t;
}

} // namespace vorta
