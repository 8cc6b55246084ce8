/*
 * Checks how a UI mode and the user's rights set the main commands. It also checks the transfer
 * buttons, the receive lamp, the port colour, the window title, and ProgramSession, which keeps
 * the mode, the login rights, the failed attempts and the program users' file together.
 * applyUiMode changes the commands it is given, starting from whatever they already hold. Most
 * tests therefore apply one mode first and then another, and check what the second one turns on,
 * turns off or leaves as it was. applyUiMode and setMode return the mode that is recorded, which
 * is not always the mode asked for.
 */
#include "core/app/ui_mode.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/app/program_session.hpp"

namespace vorta {
namespace {

// Sets only the four rights that map onto main buttons and leaves the others at their defaults.
UserRights onlyRights(bool events, bool users, bool schedules, bool moduleState) {
    UserRights r;
    r.events = events;
    r.users = users;
    r.schedules = schedules;
    r.moduleState = moduleState;
    return r;
}

TEST(UiMode, LockedLeavesOnlyHelp) {
    MainCommands c;
    applyUiMode(c, UiMode::FileOpen, {});
    // The whole struct is compared, so anything FileOpen enabled and Locked left on would fail the
    // test.
    applyUiMode(c, UiMode::Locked, {});
    MainCommands expected;
    expected.helpMenu = true;
    expected.dataKey = true;
    EXPECT_EQ(c, expected);
}

TEST(UiMode, UserModeEnablesButtonsByRight) {
    struct Case {
        UserRights rights;
        bool events, users, schedules, modules;
    };
    // Each row grants one right, and only the matching button must come on.
    const Case cases[] = {
        {onlyRights(false, false, false, false), false, false, false, false},
        {onlyRights(true, false, false, false), true, false, false, false},
        {onlyRights(false, true, false, false), false, true, false, false},
        {onlyRights(false, false, true, false), false, false, true, false},
        {onlyRights(false, false, false, true), false, false, false, true},
    };
    for (const auto& k : cases) {
        MainCommands c;
        // Starting from FileOpen gives User mode commands to turn off: openButton, dataKey,
        // programUsers, newFile and save.
        applyUiMode(c, UiMode::FileOpen, {});
        EXPECT_EQ(applyUiMode(c, UiMode::User, k.rights), UiMode::User);
        EXPECT_EQ(c.events, k.events);
        EXPECT_EQ(c.users, k.users);
        EXPECT_EQ(c.schedules, k.schedules);
        EXPECT_EQ(c.modules, k.modules);
        EXPECT_TRUE(c.fileMenu);
        EXPECT_TRUE(c.programAccess);
        EXPECT_FALSE(c.openButton);
        EXPECT_FALSE(c.dataKey);
        EXPECT_FALSE(c.programUsers);
        EXPECT_FALSE(c.newFile);
        EXPECT_FALSE(c.save);
    }
}

TEST(UiMode, AdministratorAndServiceAreRecordedAsFileOpenWithoutItsEnabling) {
    // Both modes are recorded as FileOpen. Starting from Locked, they still leave off the file
    // commands that FileOpen itself enables, and otherMenu comes on only for Administrator.
    for (const UiMode m : {UiMode::Administrator, UiMode::Service}) {
        MainCommands c;
        applyUiMode(c, UiMode::Locked, {});
        EXPECT_EQ(applyUiMode(c, m, {}), UiMode::FileOpen);
        EXPECT_TRUE(c.fileMenu && c.newFile && c.open && c.openButton && c.programAccess && c.programUsers);
        EXPECT_EQ(c.otherMenu, m == UiMode::Administrator);
        EXPECT_FALSE(c.modules || c.settings || c.saveAs || c.close || c.users);
    }
}

TEST(UiMode, FileOpenAndClosedToggleTheFileCommands) {
    MainCommands c;
    applyUiMode(c, UiMode::Service, {});
    applyUiMode(c, UiMode::FileOpen, {});
    EXPECT_TRUE(c.modules && c.settings && c.users && c.events && c.schedules && c.setTime && c.saveAs &&
                c.close && c.otherMenu);
    // save is set by hand to show that FileClosed clears it together with saveAs and close.
    c.save = true;
    applyUiMode(c, UiMode::FileClosed, {});
    EXPECT_FALSE(c.save || c.saveAs || c.close);
    EXPECT_TRUE(c.newFile && c.open && c.otherMenu && c.programAccess);
}

TEST(UiMode, LoginModeFollowsTheStrongestRight) {
    UserRights r;
    // Default rights give User, administrator gives Administrator, and service outranks
    // administrator.
    EXPECT_EQ(loginMode(r), UiMode::User);
    r.administrator = true;
    EXPECT_EQ(loginMode(r), UiMode::Administrator);
    r.service = true;
    EXPECT_EQ(loginMode(r), UiMode::Service);
}

TEST(UiMode, TransferButtons) {
    TransferButtonsInput in;
    in.mode = UiMode::FileOpen;
    // The steps are: with no confirmed identity, an answering converter enables only the second
    // button. A confirmed identity with saveOnlyChanges enables the first, and the second needs a
    // confirmed module with PC changes. In User mode both stay off whatever the inputs.
    EXPECT_EQ(transferButtons(in), (TransferButtons{false, false})); // no link, no converter
    in.converterAnswers = true;
    EXPECT_EQ(transferButtons(in), (TransferButtons{false, true}));
    in.anyIdentityConfirmed = true;
    in.saveOnlyChanges = true;
    EXPECT_EQ(transferButtons(in), (TransferButtons{true, false}));
    in.anyConfirmedWithPcChanges = true;
    EXPECT_EQ(transferButtons(in), (TransferButtons{true, true}));
    in.mode = UiMode::User;
    EXPECT_EQ(transferButtons(in), (TransferButtons{false, false}));
}

TEST(UiMode, ReceiveIndicatorFollowsTheAnswerCount) {
    // Without a link the lamp is grey whatever the count.
    EXPECT_EQ(rxIndicator(false, 9, RxColour::Green).colour, RxColour::Grey);
    // In these cases four answers give green and ask for the count to restart, one answer gives
    // teal, and two or three keep the colour passed in.
    const RxStep green = rxIndicator(true, 4, RxColour::Teal);
    EXPECT_EQ(green.colour, RxColour::Green);
    EXPECT_TRUE(green.resetCount);
    EXPECT_EQ(rxIndicator(true, 1, RxColour::Green).colour, RxColour::Teal);
    EXPECT_FALSE(rxIndicator(true, 1, RxColour::Green).resetCount);
    EXPECT_EQ(rxIndicator(true, 2, RxColour::Green).colour, RxColour::Green);
    EXPECT_EQ(rxIndicator(true, 3, RxColour::Teal).colour, RxColour::Teal);
    // Over time: answers add up across steps until the lamp turns green, which starts the count again.
    RxLamp lamp;
    EXPECT_EQ(lamp.step(true, 2), RxColour::Grey); // two answers keep the colour it had
    EXPECT_EQ(lamp.step(true, 2), RxColour::Green);
    EXPECT_EQ(lamp.step(true, 1), RxColour::Teal); // counted again from zero
    lamp.linkClosed();
    EXPECT_EQ(lamp.colour(), RxColour::Grey);
    // The cases are: no port and no link gives grey, a link without a port gives red, and both
    // give green.
    EXPECT_EQ(portButtonColour(false, false), PortColour::Grey);
    EXPECT_EQ(portButtonColour(false, true), PortColour::Red);
    EXPECT_EQ(portButtonColour(true, true), PortColour::Green);
}

TEST(UiMode, WindowTitle) {
    EXPECT_EQ(windowTitle("", "", "", false), "VORTA-SOFT-LT");
    EXPECT_EQ(windowTitle("Biuro", "vrbex", "Jan", true), "VORTA-SOFT-LT - Biuro (vrbex Jan)");
    // With only the login set, the parentheses keep a space where the user name would be.
    EXPECT_EQ(windowTitle("", "vrbex", "", true), "VORTA-SOFT-LT (vrbex )");
}

// The session keeps the logged-in user's rights: a later mode change (a file opened in user mode) enables
// by them, not by the rights of nobody; a new login dialog gives the failed attempts back.
TEST(ProgramSession, LaterModesFollowTheRightsOfTheLoginAndANewLoginStartsTheAttemptsAgain) {
    ProgramSession s;
    EXPECT_EQ(s.mode(), UiMode::Locked);
    // Two failures before startLogin do not end the program. startLogin resets the count, and the
    // third failure after it returns true.
    EXPECT_FALSE(s.loginFailed());
    EXPECT_FALSE(s.loginFailed());
    s.startLogin();
    EXPECT_FALSE(s.loginFailed());
    EXPECT_FALSE(s.loginFailed());
    EXPECT_TRUE(s.loginFailed()); // the third failure since the dialog opened ends the program

    const UiMode mode = s.loggedIn(3, onlyRights(true, false, false, false));
    EXPECT_EQ(mode, UiMode::User);
    EXPECT_EQ(s.user(), 3);
    // Going to FileOpen and back to User enables commands by the rights kept from loggedIn, here
    // events only.
    EXPECT_EQ(s.setMode(UiMode::FileOpen), UiMode::FileOpen);
    EXPECT_EQ(s.setMode(mode), UiMode::User);
    EXPECT_TRUE(s.commands().events);
    EXPECT_FALSE(s.commands().users);
    s.setSaveEnabled(true);
    EXPECT_TRUE(s.commands().save);

    UserRights service;
    service.service = true;
    // loggedIn with the service right yields Service, which setMode records as FileOpen.
    EXPECT_EQ(s.setMode(s.loggedIn(1, service)), UiMode::FileOpen); // service is recorded as file open
    EXPECT_EQ(s.mode(), UiMode::FileOpen);
}

// The session's program users come from its users' file: made with the default user on first use, and
// the logged-in user's entry found among them (none before a login or beyond the list).
TEST(ProgramSession, FindsTheLoggedInUserAmongTheUsersOfItsFile) {
    // The directory name includes the process id, so parallel runs do not share the users' file.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta-session-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ProgramSession s;
    EXPECT_FALSE(s.accessOpen());
    s.openAccess(dir);
    s.access().prepare();
    // prepare creates dt.cf on first use, holding the default user.
    EXPECT_TRUE(std::filesystem::exists(dir / "dt.cf"));
    s.refreshUsers();
    ASSERT_FALSE(s.users().empty());
    EXPECT_EQ(s.userEntry(), nullptr);
    // User numbers start at 1: user 1 is users()[0], whose login is the default "vrbex".
    s.loggedIn(1, s.users()[0].userRights());
    ASSERT_NE(s.userEntry(), nullptr);
    EXPECT_EQ(s.userEntry()->login, "vrbex");
    // One past the last user number finds no entry.
    s.loggedIn(static_cast<int>(s.users().size()) + 1, UserRights{});
    EXPECT_EQ(s.userEntry(), nullptr);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace vorta
