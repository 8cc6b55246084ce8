/*
 * Tests the login and program-user rules. matchLogin works over the fixed list of kProgramUsers
 * records, and the login may be tried only three times. Also covered are the checks on a new
 * password and the conversion between the access table and ProgramUserEntry rows.
 * ProgramUsersEditor's rules are tested for opening, row details, typing, row selection, edit
 * permission and OK.
 */
#include "core/app/access_rules.hpp"

#include <gtest/gtest.h>

#include "core/app/program_access.hpp"

namespace vorta {
namespace {

// Builds a full list of kProgramUsers default entries and fills the given ones. Numbers are
// 1-based record numbers, so {4, u} lands at index 3.
std::vector<ProgramUserEntry> usersWith(std::initializer_list<std::pair<int, ProgramUserEntry>> set) {
    std::vector<ProgramUserEntry> users(kProgramUsers);
    for (const auto& [n, u] : set)
        users[static_cast<std::size_t>(n - 1)] = u;
    return users;
}

// service sets only kRightService; every other right keeps its default.
ProgramUserEntry user(std::string login, std::string password, std::string file = "", bool service = false) {
    ProgramUserEntry u;
    u.login = std::move(login);
    u.password = std::move(password);
    u.file = std::move(file);
    u.rights[kRightService] = service;
    return u;
}

// matchLogin returns the 1-based record number, or 0 for no match. With the same login and
// password in records 4 and 9, it returns 9. The login is case-sensitive, and the password must
// match in full.
TEST(Login, MatchesExactlyAndTheHigherNumberedRecordWins) {
    const auto users =
        usersWith({{1, user("vrbex", "47290")}, {4, user("jurek", "tajne1")}, {9, user("jurek", "tajne1")}});
    EXPECT_EQ(matchLogin(users, "vrbex", "47290"), 1);
    EXPECT_EQ(matchLogin(users, "jurek", "tajne1"), 9);
    EXPECT_EQ(matchLogin(users, "VRBEX", "47290"), 0);
    EXPECT_EQ(matchLogin(users, "vrbex", "4729"), 0);
}

TEST(Login, TextsShorterThanFiveCharactersNeverLogIn) {
    // A stored login or password shorter than five characters refuses, even when the typed texts
    // equal the stored ones.
    const auto users = usersWith({{2, user("abcd", "12345")}, {3, user("abcde", "1234")}});
    EXPECT_EQ(matchLogin(users, "abcd", "12345"), 0);
    EXPECT_EQ(matchLogin(users, "abcde", "1234"), 0);
    // Five characters, not five bytes.
    const auto polish = usersWith({{5, user("żółwś", "hasło")}});
    EXPECT_EQ(matchLogin(polish, "żółwś", "hasło"), 5);
}

TEST(Login, TheThirdFailedAttemptEndsTheProgram) {
    // fail() returns true on the third call only.
    LoginAttempts a;
    EXPECT_FALSE(a.fail());
    EXPECT_FALSE(a.fail());
    EXPECT_TRUE(a.fail());
}

TEST(Login, NewPasswordCheck) {
    EXPECT_EQ(checkNewPassword("abcde", "abcde"), NewPasswordCheck::Ok);
    EXPECT_EQ(checkNewPassword("abcd", "abcd"), NewPasswordCheck::TooShort);
    EXPECT_EQ(checkNewPassword("abcde", "abcdf"), NewPasswordCheck::Different);
    // A second text shorter than five gives TooShort even though the two texts also differ.
    EXPECT_EQ(checkNewPassword("abcdef", "abcd"), NewPasswordCheck::TooShort);
}

TEST(ProgramUsersEditor, EntriesRoundTripThroughTheAccessTableKeepingOtherBytes) {
    TProgramAccessTable t = TProgramAccessTable::makeDefault();
    // storeEntries must leave this reserved byte of the table untouched.
    t.b[8700] = 0x5A; // reserved bytes of the table stay
    auto users = entriesOf(t);
    EXPECT_EQ(users[0].login, "vrbex");
    EXPECT_TRUE(users[0].rights[kRightService]);
    users[3] = user("łukasz", "hasło1", "/dane/a.kkd");
    users[3].name = "Łukasz Żak";
    users[3].typedFileChars = 11;
    users[3].rights[kRightEvents] = true;
    storeEntries(t, users);
    const auto back = entriesOf(t);
    EXPECT_EQ(back[3].login, "łukasz");
    EXPECT_EQ(back[3].name, "Łukasz Żak");
    EXPECT_EQ(back[3].file, "/dane/a.kkd");
    EXPECT_EQ(back[3].typedFileChars, 11);
    EXPECT_TRUE(back[3].rights[kRightEvents]);
    EXPECT_FALSE(back[3].rights[kRightService]);
    EXPECT_EQ(t.b[8700], 0x5A);
    // currentUser stays at kFreshCurrentUser after storeEntries.
    EXPECT_EQ(t.currentUser(), TProgramAccessTable::kFreshCurrentUser);
}

TEST(ProgramUsersEditor, FreeRecordsLoseFileAndPasswordOnOpening) {
    // An empty login marks a free record; the editor clears its leftover file and password when it
    // is built.
    ProgramUserEntry stale = user("", "zzzzz", "/x.kkd");
    ProgramUsersEditor e(usersWith({{1, user("vrbex", "47290", "", true)}, {3, stale}}));
    // users() index 2 is record 3.
    EXPECT_TRUE(e.users()[2].file.empty());
    EXPECT_TRUE(e.users()[2].password.empty());
}

TEST(ProgramUsersEditor, DetailsFollowServiceAndRowOne) {
    ProgramUsersEditor e(
        usersWith({{1, user("vrbex", "47290", "", true)}, {2, user("ola12", "abc", "/a.kkd")}}));
    // Row 0 is record 1, the service user. Its password, service flag, path and access cannot be
    // edited, while its four listed rights show as set.
    const auto first = e.details(0);
    EXPECT_FALSE(first.passwordEnabled);
    EXPECT_FALSE(first.serviceEnabled);
    EXPECT_FALSE(first.pathEnabled);
    EXPECT_TRUE(first.events && first.users && first.schedules && first.moduleState);
    EXPECT_FALSE(first.accessEnabled);
    const auto second = e.details(1);
    EXPECT_TRUE(second.passwordEnabled); // stored password shorter than 5
    EXPECT_TRUE(second.pathEnabled);
    EXPECT_TRUE(second.accessEnabled);
    EXPECT_EQ(second.file, "/a.kkd");
}

TEST(ProgramUsersEditor, PasswordStoredFromFourCharactersAndWarningDoesNotUndoIt) {
    ProgramUsersEditor e(usersWith({{2, user("ola12", "")}}));
    // Three characters are not stored and four are, though a login still needs five.
    e.passwordTyped(1, "abc");
    EXPECT_EQ(e.users()[1].password, "");
    e.passwordTyped(1, "abcd");
    EXPECT_EQ(e.users()[1].password, "abcd");
    // The warning is given for a row with the login "ola12" but not with an empty login, and
    // giving it leaves the stored password in place.
    EXPECT_TRUE(e.passwordLeaveWarning(1, "abcd", "ola12"));
    EXPECT_FALSE(e.passwordLeaveWarning(1, "abcd", ""));
    EXPECT_EQ(e.users()[1].password, "abcd");
}

TEST(ProgramUsersEditor, SelectingAnEmptyRowResetsItButKeepsAdministrator) {
    ProgramUserEntry u = user("", "", "");
    u.rights[kRightAdministrator] = true;
    u.rights[kRightEvents] = true;
    u.name = "old";
    ProgramUsersEditor e(usersWith({{5, u}}));
    // A file is typed on the free row first, so the reset can be seen to clear it.
    e.fileTyped(4, "/x.kkd");
    // Row 0 has a login, so selectRow returns false. Row 4 has none, so selecting it resets the
    // row but keeps kRightAdministrator.
    EXPECT_FALSE(e.selectRow(0, ""));
    EXPECT_TRUE(e.selectRow(4, ""));
    EXPECT_TRUE(e.users()[4].rights[kRightAdministrator]);
    EXPECT_FALSE(e.users()[4].rights[kRightEvents]);
    EXPECT_TRUE(e.users()[4].file.empty());
    EXPECT_TRUE(e.users()[4].name.empty());
}

TEST(ProgramUsersEditor, ServiceWithoutAdministratorCannotEditOtherServiceUsers) {
    ProgramUsersEditor e(usersWith({{1, user("vrbex", "47290", "", true)},
                                    {2, user("serw2", "12345", "", true)},
                                    {3, user("zwykly", "12345", "/a.kkd")}}));
    UserRights service;
    service.service = true;
    // mayType(row, column, rights): row 1 holds another service user and is refused, while row 0
    // and the ordinary user in row 2 are allowed. Adding administrator allows row 1 too.
    EXPECT_FALSE(e.mayType(1, 1, service));
    EXPECT_TRUE(e.mayType(0, 1, service));
    EXPECT_TRUE(e.mayType(2, 1, service));
    service.administrator = true;
    EXPECT_TRUE(e.mayType(1, 1, service));
}

TEST(ProgramUsersEditor, OkRules) {
    ProgramUsersEditor e(
        usersWith({{1, user("vrbex", "47290", "/kept.kkd", true)}, {2, user("ola12", "12345")}}));
    // logins and names are the texts typed in the grid, one per row, and ok checks these rather
    // than the stored entries.
    std::vector<std::string> logins(kProgramUsers), names(kProgramUsers);
    logins[0] = "vrbex";
    logins[1] = "ola12";
    // row starts at -2 so the expectations show that ok writes the offending row into it.
    int row = -2;
    // A non-service user with a login and no file blocks OK.
    EXPECT_EQ(e.ok(logins, names, row), ProgramUsersEditor::OkResult::FileMissing);
    EXPECT_EQ(row, 1);
    // A refused OK saves nothing, so record 1 still has its file.
    EXPECT_EQ(e.users()[0].file, "/kept.kkd"); // nothing saved
    e.fileTyped(1, "/b.kkd");
    // A three-character login on an otherwise empty row is refused with LoginTooShort, and that
    // row is reported.
    logins[2] = "abc";
    EXPECT_EQ(e.ok(logins, names, row), ProgramUsersEditor::OkResult::LoginTooShort);
    EXPECT_EQ(row, 2);
    logins[2] = "";
    names[1] = "Ola";
    // Saved stores the typed names and clears the file of every service user.
    EXPECT_EQ(e.ok(logins, names, row), ProgramUsersEditor::OkResult::Saved);
    EXPECT_TRUE(e.users()[0].file.empty()); // service users lose their file
    EXPECT_EQ(e.users()[1].file, "/b.kkd");
    EXPECT_EQ(e.users()[1].name, "Ola");
}

} // namespace
} // namespace vorta
