/*
 * Tests the user editing rules on an in-memory user store: storing the user panel, toggling and
 * setting grid cells, deleting users, groups, cards and photos. Each test builds a fresh Users
 * fixture, calls one of the editing functions and then checks the result code, the user and module
 * records, and the store's modified flag. Record states and code marks show what each edit leaves
 * to be written to the modules: synced records have nothing pending, Edit records are rewritten,
 * ToAdd records take a slot and ToRemove records are to be deleted. Raw record bytes (the b
 * member) are compared when a refused edit must leave nothing changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/users/group_panel.hpp"
#include "core/users/user_edit.hpp"
#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

// Short aliases for the module record states, so expectations read as plain state names.
constexpr std::uint8_t kSynced = TRecUsrMod::kSynced;
constexpr std::uint8_t kEdit = TRecUsrMod::kEdit;
constexpr std::uint8_t kToAdd = TRecUsrMod::kToAdd;
constexpr std::uint8_t kToRemove = TRecUsrMod::kToRemove;

/// Modules 1 and 2, the administrator, Nowak (7, code 1234, present) and Kowal (8, code 5678, absent);
/// every record written (synchronised), the configuration not modified.
struct Users {
    // The store under test; each test makes its own fixture, so no state carries over between
    // tests or cases.
    TUserStore s;
    // Order matters: both modules exist before the users are created, so each user gets a record
    // per module, and written() comes last so the setup leaves no pending work.
    Users() {
        s.addModuleToUsers(1);
        s.addModuleToUsers(2);
        s.ensureAdministrator();
        add(7, "Nowak", "1234", true);
        add(8, "Kowal", "5678", false);
        written();
    }
    // Module name and surname are both set to the surname, so name collisions in the tests are
    // between module names such as Nowak and Kowal.
    void add(int id, const char* surname, const char* code, bool present) {
        NewUser n;
        n.id = id;
        n.surname = surname;
        n.moduleName = surname;
        n.code = code;
        n.present = present;
        ASSERT_NE(s.createUser(n), nullptr);
    }
    // Marks every record synced with no code mark and clears the modified flag, so a later state
    // or flag can only come from the call under test.
    void written() {
        for (auto& r : s.userModsForEdit()) {
            r.setState(kSynced);
            r.setCodeMark(0);
        }
        s.setModified(false);
    }
    TRecUsrMod& rec(int id, int address) { return *s.userModRecord(id, address); }
    // Builds the panel from the stored user with the code decoded, so an untouched panel matches
    // the stored values and storing it should report Unchanged.
    UserPanel panelOf(int id) {
        const TRecUsr* u = s.userById(id);
        return UserPanel{u->surname(), u->firstName(),   u->moduleName(),
                         u->ledger(),  u->description(), decodeCode(u->code())};
    }
};

} // namespace

// A refused panel must change nothing at all: user bytes, module record bytes and the modified
// flag all stay as they were.
TEST(UserPanelStore, RefusedPanelsStoreNothingAndMarkNothing) {
    struct Case {
        const char* what;
        std::string code;
        std::string moduleName;
        std::string ledger;
        PanelResult want;
    };
    // The expectations show the checks: codes need digits only, with 3 and 13 digits both refused;
    // a blank name is refused; "kowal" collides with Kowal, so names match regardless of case; "
    // L-8 " collides with L-8 after its spaces are ignored.
    const Case cases[] = {
        {"too short code", "123", "Nowak", "", PanelResult::CodeInvalid},
        {"letters in code", "12a45", "Nowak", "", PanelResult::CodeInvalid},
        {"13 digits", "1234567890123", "Nowak", "", PanelResult::CodeInvalid},
        {"another user's code", "5678", "Nowak", "", PanelResult::CodeTaken},
        {"empty name", "1234", "  ", "", PanelResult::EmptyName},
        {"another user's name", "1234", "kowal", "", PanelResult::NameTaken},
        {"another user's ledger", "1234", "Nowak", " L-8 ", PanelResult::LedgerTaken},
    };
    // A new fixture per case keeps one case's effects out of the next.
    for (const Case& c : cases) {
        Users u;
        // Gives Kowal a ledger so the ledger case has something to collide with.
        u.s.userById(8)->setLedger("L-8");
        const TRecUsr before = *u.s.userById(7);
        const TRecUsrMod recBefore = u.rec(7, 1);
        UserPanel p = u.panelOf(7);
        // The surname also changes in every case, so a refusal must also drop this otherwise valid
        // change, not store part of the panel.
        p.surname = "Zmieniony";
        p.code = c.code;
        p.moduleName = c.moduleName;
        p.ledger = c.ledger;
        // The last argument is true here, so the ledger has to be unique; compare the next test,
        // which passes false.
        EXPECT_EQ(storeUserPanel(u.s, 7, p, true).result, c.want) << c.what;
        EXPECT_EQ(u.s.userById(7)->b, before.b) << c.what;
        EXPECT_EQ(u.rec(7, 1).b, recBefore.b) << c.what;
        EXPECT_FALSE(u.s.modified()) << c.what;
    }
}

// With false as the uniqueness argument, the same ledger L-8 is stored for a second user.
TEST(UserPanelStore, DuplicateLedgerIsAcceptedWhenLedgersNeedNotBeUnique) {
    Users u;
    u.s.userById(8)->setLedger("L-8");
    UserPanel p = u.panelOf(7);
    p.ledger = "L-8";
    EXPECT_EQ(storeUserPanel(u.s, 7, p, false).result, PanelResult::Stored);
    EXPECT_EQ(u.s.userById(7)->ledger(), "L-8");
    // Ledger and description do not reach the modules.
    EXPECT_EQ(u.rec(7, 1).state(), kSynced);
    // The store is modified even though no module record needs writing.
    EXPECT_TRUE(u.s.modified());
}

// Sets up a user who must change his code, taken from the module, with module 2 absent, then
// stores a new code.
TEST(UserPanelStore, NewCodeIsShownMarkedForPresentModulesAndClearsMustChange) {
    Users u;
    for (auto* r : u.s.recordsOfUser(7))
        r->setRights(static_cast<std::uint8_t>(r->rights() | 0x20));
    u.rec(7, 2).setPresent(false);
    u.s.userById(7)->setCodeState(TRecUsr::kCodeFromModule);
    UserPanel p = u.panelOf(7);
    p.code = "98765";
    // codeChanged is reported but moduleDataChanged is not, because only the code differs from the
    // panel built from the store.
    const PanelStore r = storeUserPanel(u.s, 7, p, true);
    EXPECT_EQ(r.result, PanelResult::Stored);
    EXPECT_TRUE(r.codeChanged);
    EXPECT_FALSE(r.moduleDataChanged);
    EXPECT_EQ(decodeCode(u.s.userById(7)->code()), "98765");
    EXPECT_EQ(u.s.userById(7)->codeState(), TRecUsr::kCodeShown);
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.rec(7, 1).codeMark(), 1);
    EXPECT_EQ(u.rec(7, 2).state(), kSynced); // absent: nothing to write
    // Storing a new code is expected to clear the must-change state set through the rights above.
    EXPECT_FALSE(mustChangeCode(u.s, 7));
}

// The unchanged duplicate name is not checked again, so the code change and a rename to a free
// name both pass, but the name typed back is checked.
TEST(UserPanelStore, AnOldDuplicateNameDoesNotBlockTheRestOfThePanel) {
    Users u;
    u.s.userById(8)->setModuleName("Nowak"); // an old file with two users of one name
    UserPanel p = u.panelOf(7);
    p.code = "11223";
    EXPECT_EQ(storeUserPanel(u.s, 7, p, true).result, PanelResult::Stored);
    p = u.panelOf(7);
    p.moduleName = "Lis";
    EXPECT_EQ(storeUserPanel(u.s, 7, p, true).result, PanelResult::Stored);
    // Lower case and a trailing space still collide with Kowal's "Nowak", and the refused rename
    // leaves "Lis" in place.
    p.moduleName = "nowak "; // typed anew: checked, and Kowal holds it
    EXPECT_EQ(storeUserPanel(u.s, 7, p, true).result, PanelResult::NameTaken);
    EXPECT_EQ(u.s.userById(7)->moduleName(), "Lis");
}

// A rename rewrites only this user's present records, and without the code mark, because the code
// is the same.
TEST(UserPanelStore, RenamingMakesPresentRecordsEditAndAnUnchangedPanelNothing) {
    Users u;
    EXPECT_EQ(storeUserPanel(u.s, 7, u.panelOf(7), true).result, PanelResult::Unchanged);
    EXPECT_FALSE(u.s.modified());
    UserPanel p = u.panelOf(7);
    p.moduleName = "Nowak Jan";
    EXPECT_EQ(storeUserPanel(u.s, 7, p, true).result, PanelResult::Stored);
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.rec(7, 1).codeMark(), 0);
    EXPECT_EQ(u.rec(8, 1).state(), kSynced);
}

// A proposal is the surname and first name joined by one space, refused when it exceeds sixteen
// characters.
TEST(UserPanelStore, ModuleNameProposalKeepsToSixteenCharacters) {
    EXPECT_EQ(proposedModuleName("Nowak", "Jan").value_or("-"), "Nowak Jan");
    // The 16-character surname plus the space makes 17, so no proposal is made and value_or
    // supplies "-".
    EXPECT_EQ(proposedModuleName("Brzęczyszczykiew", "").value_or("-"), "-"); // 17 with the space
    // Seven characters but more bytes, so the limit counts characters, not bytes.
    EXPECT_EQ(proposedModuleName("Żółć", "Ąę").value_or("-"), "Żółć Ąę");     // counted in characters
}

// The code mark from the code change survives presence off and on, so the record returns as Edit
// with the code still to be written.
TEST(UserGrid, CodeChangeThenPresenceOffAndOnWritesTheCode) {
    Users u;
    UserPanel p = u.panelOf(7);
    p.code = "4321";
    ASSERT_EQ(storeUserPanel(u.s, 7, p, true).result, PanelResult::Stored);
    EXPECT_EQ(toggleUserCell(u.s, 7, 1, kColPresent, false).result, CellResult::Changed);
    EXPECT_EQ(u.rec(7, 1).state(), kToRemove);
    EXPECT_EQ(toggleUserCell(u.s, 7, 1, kColPresent, false).result, CellResult::Changed);
    EXPECT_TRUE(u.rec(7, 1).present());
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.rec(7, 1).codeMark(), 1);
}

// Even with no code change, a record brought back from ToRemove is Edit with the code mark set to
// 1.
TEST(UserGrid, RetickingARecordToBeRemovedGivesEditWithTheCodeMarked) {
    Users u;
    toggleUserCell(u.s, 7, 2, kColPresent, false);
    ASSERT_EQ(u.rec(7, 2).state(), kToRemove);
    toggleUserCell(u.s, 7, 2, kColPresent, false);
    EXPECT_EQ(u.rec(7, 2).state(), kEdit);
    EXPECT_EQ(u.rec(7, 2).codeMark(), 1);
}

// Kowal is absent, so his record has no slot yet; turning presence on must allocate one and make
// the record ToAdd.
TEST(UserGrid, PresenceOnTakesASlotAndWarnsOfTheWrongIdentifierKind) {
    Users u;
    // A nonzero first card byte gives Kowal a card, which clashes with a module told it reads
    // iButtons.
    u.s.userById(8)->card()[0] = 0x12;
    ASSERT_LT(u.rec(8, 1).slot(), 0);
    const CellChange c = toggleUserCell(u.s, 8, 1, kColPresent, /*moduleIButton=*/true);
    EXPECT_EQ(c.mismatch, ReaderMismatch::CardInIButtonModule);
    EXPECT_GE(u.rec(8, 1).slot(), 0);
    EXPECT_EQ(u.rec(8, 1).state(), kToAdd);
    u.s.userById(8)->setCardFlags(0x80);
    // The card flags are changed before module 2's presence is toggled on, and this time the
    // mismatch is reported for an iButton in a card module.
    EXPECT_EQ(toggleUserCell(u.s, 8, 2, kColPresent, false).mismatch, ReaderMismatch::IButtonInCardModule);
    // The second toggle turns presence off again, and no mismatch is reported.
    EXPECT_EQ(toggleUserCell(u.s, 8, 2, kColPresent, false).mismatch, ReaderMismatch::None); // off again
}

// For the administrator (user 1), the per-cell and per-column paths both refuse these three
// columns and leave the record bytes as they were.
TEST(UserGrid, AdministratorKeepsPresenceAdminAndChangeCode) {
    Users u;
    for (int col : {kColPresent, kColAdmin, kColChangeCode}) {
        const TRecUsrMod before = u.rec(1, 1);
        EXPECT_EQ(toggleUserCell(u.s, 1, 1, col, false).result, CellResult::AdminFixed) << col;
        EXPECT_EQ(setUserColumn(u.s, 1, col, false).result, CellResult::AdminFixed) << col;
        EXPECT_EQ(u.rec(1, 1).b, before.b) << col;
    }
    // Other columns stay editable for the administrator, and a change makes the record Edit.
    EXPECT_EQ(toggleUserCell(u.s, 1, 1, kColSwitch, false).result, CellResult::Changed);
    EXPECT_EQ(u.rec(1, 1).state(), kEdit);
}

// 0x13 with its 0x01 bit cleared gives the expected 0x12, in both modules; presence is kept and
// each record becomes Edit.
TEST(UserGrid, DisablingAInAllModulesKeepsRecordsPresentAndMakesThemEdit) {
    Users u;
    for (auto* r : u.s.recordsOfUser(7))
        r->setRights(0x13);
    const CellChange c = setUserColumn(u.s, 7, kColAdmin, false);
    EXPECT_EQ(c.result, CellResult::Changed);
    for (int a : {1, 2}) {
        EXPECT_TRUE(u.rec(7, a).present()) << a;
        EXPECT_EQ(u.rec(7, a).state(), kEdit) << a;
        EXPECT_EQ(u.rec(7, a).rights(), 0x12) << a;
    }
    // Kowal is absent: his A changes without anything to write.
    setUserColumn(u.s, 8, kColAdmin, true);
    // Kowal's records are absent, so the rights bit is set but nothing is queued.
    EXPECT_EQ(u.rec(8, 1).state(), kSynced);
    EXPECT_EQ(u.rec(8, 1).rights() & 0x01, 0x01);
}

// Turning presence on for every module leaves an already-present record alone, brings a ToRemove
// record back as Edit, and gives an absent record a slot and ToAdd.
TEST(UserGrid, PresenceForAllModulesFollowsTheToggleStates) {
    Users u;
    toggleUserCell(u.s, 7, 2, kColPresent, false); // to be removed
    setUserColumn(u.s, 7, kColPresent, true);
    EXPECT_EQ(u.rec(7, 1).state(), kSynced); // already present: untouched
    EXPECT_EQ(u.rec(7, 2).state(), kEdit);
    setUserColumn(u.s, 8, kColPresent, true);
    EXPECT_EQ(u.rec(8, 1).state(), kToAdd);
    EXPECT_GE(u.rec(8, 2).slot(), 0);
}

// applyGroup is expected to return 1 for the one user it applies to; a parameter change then
// clears the group on the user and on each of his records.
TEST(UserGrid, ChangingAMembersParametersMovesItOutOfTheGroup) {
    Users u;
    const int g = addGroup(u.s);
    ASSERT_EQ(u.s.applyGroup(7, g), 1);
    const CellChange c = toggleUserCell(u.s, 7, 1, kColSwitch, false);
    EXPECT_TRUE(c.leftGroup);
    EXPECT_EQ(u.s.userById(7)->group(), 0);
    EXPECT_EQ(u.rec(7, 2).group(), 0);
    ASSERT_EQ(u.s.applyGroup(7, g), 1);
    // With address 0, module 1 takes the schedule as well, and the member again leaves the group.
    EXPECT_TRUE(setUserSchedule(u.s, 7, 0, 3).leftGroup);
    EXPECT_EQ(u.rec(7, 1).schedule(), 3);
}

// A schedule set for module 2 rewrites only that record; an absent user's record stays synced.
TEST(UserGrid, ScheduleAndLimitMakePresentRecordsEdit) {
    Users u;
    setUserSchedule(u.s, 7, 2, 255);
    EXPECT_EQ(u.rec(7, 1).state(), kSynced);
    EXPECT_EQ(u.rec(7, 2).state(), kEdit);
    setUserSchedule(u.s, 8, 0, 255);
    EXPECT_EQ(u.rec(8, 1).state(), kSynced); // absent
    // Resets states so the limit checks start from synced records.
    u.written();
    u.rec(7, 1).setLimitFlags(0xFF);
    // Setting a limit stores the count and clears bit 0 of the limit flags (0xFF before),
    // rewriting only module 1.
    setUserLimit(u.s, 7, 1, 12);
    EXPECT_EQ(u.rec(7, 1).entriesLimit(), 12);
    EXPECT_EQ(u.rec(7, 1).limitFlags() & 1, 0);
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.rec(7, 2).state(), kSynced);
    // A user still to be added stays to be added.
    u.rec(7, 2).setState(kToAdd);
    setUserLimit(u.s, 7, 0, 5);
    EXPECT_EQ(u.rec(7, 2).state(), kToAdd);
}

// The first call marks each record Edit with the code mark; the second finds nothing to change.
TEST(UserGrid, MustChangeCodeMarksEveryRecordOnce) {
    Users u;
    EXPECT_EQ(applyMustChangeCode(u.s, 7).result, CellResult::Changed);
    EXPECT_TRUE(mustChangeCode(u.s, 7));
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.rec(7, 1).codeMark(), 1);
    EXPECT_EQ(applyMustChangeCode(u.s, 7).result, CellResult::Unchanged);
}

// The administrator is never deleted; user 7 is only marked deleted while its records wait as
// ToRemove; 8 and 9 disappear at once, which matches the count of 2.
TEST(UserDelete, NeverWrittenUsersGoAtOnceWrittenOnesWaitAndTheAdministratorStays) {
    Users u;
    u.add(9, "Nowy", "", true); // to be added: never written
    EXPECT_EQ(deleteUsers(u.s, {1, 7, 8, 9}), 2);
    EXPECT_NE(u.s.userById(1), nullptr);
    EXPECT_EQ(u.s.userById(8), nullptr);
    EXPECT_EQ(u.s.userById(9), nullptr);
    ASSERT_NE(u.s.userById(7), nullptr);
    EXPECT_EQ(u.s.userById(7)->recordState(), TRecUsr::kRecordDeleted);
    EXPECT_EQ(u.rec(7, 1).state(), kToRemove);
}

// Groups 1 to 4 are made and 3 is deleted, so the lowest free number is 3 again, and the default
// name carries that number.
TEST(Groups, NewGroupTakesTheLowestFreeNumber) {
    Users u;
    for (int i = 0; i < 4; ++i)
        addGroup(u.s);
    ASSERT_TRUE(deleteGroup(u.s, 3));
    EXPECT_EQ(addGroup(u.s), 3);
    EXPECT_EQ(u.s.groupByNumber(3)->name(), "Nowa grupa 3");
}

// Deleting the group keeps the member's module presence from the group (on in module 1, off in 2)
// and rewrites the records.
TEST(Groups, DeletingAGroupKeepsMembersParametersAndMakesThemEdit) {
    Users u;
    const int g = addGroup(u.s);
    ASSERT_EQ(toggleGroupCell(u.s, g, 1, kColPresent).result, CellResult::Changed);
    u.s.applyGroup(7, g);
    u.written();
    ASSERT_TRUE(deleteGroup(u.s, g));
    EXPECT_EQ(u.s.userById(7)->group(), 0);
    EXPECT_TRUE(u.rec(7, 1).present());
    EXPECT_FALSE(u.rec(7, 2).present());
    EXPECT_EQ(u.rec(7, 1).state(), kEdit);
    EXPECT_EQ(u.s.groupByNumber(g), nullptr);
}

// 0x3C without its 0x10 bit gives the expected 0x2C: the other rights stay and each record becomes
// Edit.
TEST(Groups, KOffInEveryModuleLeavesMembersRWAndMustChange) {
    Users u;
    const int g = addGroup(u.s);
    setGroupColumn(u.s, g, kColPresent, true);
    for (auto* r : u.s.recordsOfUser(7))
        r->setRights(0x3C); // R, W, K, must change
    u.s.applyGroup(7, g);
    u.written();
    EXPECT_EQ(setGroupColumn(u.s, g, kColChangeCode, false).result, CellResult::Changed);
    for (int a : {1, 2}) {
        EXPECT_EQ(u.rec(7, a).rights(), 0x2C) << a;
        EXPECT_EQ(u.rec(7, a).state(), kEdit) << a;
    }
}

// A group that holds the administrator refuses both cell and column changes, and every group
// record keeps its bytes.
TEST(Groups, GroupWithTheAdministratorRefusesChanges) {
    Users u;
    const int g = addGroup(u.s);
    u.s.userById(1)->setGroup(static_cast<std::uint8_t>(g)); // an old file may say so
    const auto before = u.s.groupMods();
    EXPECT_EQ(toggleGroupCell(u.s, g, 1, kColAdmin).result, CellResult::AdminFixed);
    EXPECT_EQ(setGroupColumn(u.s, g, kColPresent, true).result, CellResult::AdminFixed);
    ASSERT_EQ(u.s.groupMods().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(u.s.groupMods()[i].b, before[i].b);
}

// Group presence toggles reach the member the same way as user toggles: off gives ToRemove, on
// again gives Edit with the code mark.
TEST(Groups, GroupPresenceReachesMembersAndAReturningRecordIsEdit) {
    Users u;
    const int g = addGroup(u.s);
    setGroupColumn(u.s, g, kColPresent, true);
    u.s.applyGroup(7, g);
    u.written();
    toggleGroupCell(u.s, g, 2, kColPresent);
    EXPECT_FALSE(u.rec(7, 2).present());
    EXPECT_EQ(u.rec(7, 2).state(), kToRemove);
    toggleGroupCell(u.s, g, 2, kColPresent);
    EXPECT_TRUE(u.rec(7, 2).present());
    EXPECT_EQ(u.rec(7, 2).state(), kEdit);
    EXPECT_EQ(u.rec(7, 2).codeMark(), 1);
    setGroupSchedule(u.s, g, 0, 4);
    EXPECT_EQ(u.rec(7, 1).schedule(), 4);
}

// Lis is written first, so groupUser sees him with settled records like Nowak's.
TEST(Groups, GroupingJoinsAMatchingGroupOrMakesOneFromTheUser) {
    Users u;
    u.add(9, "Lis", "", true);
    u.written();
    const int g = groupUser(u.s, 7); // no group yet: made from Nowak's records
    ASSERT_GT(g, 0);
    EXPECT_EQ(u.s.userById(7)->group(), g);
    EXPECT_TRUE(u.s.groupModRecord(g, 1)->present());
    EXPECT_EQ(u.s.groupModRecord(g, 1)->group(), g);
    EXPECT_EQ(groupUser(u.s, 9), g);  // same parameters: same group
    EXPECT_EQ(groupUser(u.s, 1), 0);  // never the administrator
    // groupAllUsers is expected to report 1, the one user still without a group apart from the
    // administrator; Kowal's absent records differ from the group's, so he gets a second group.
    EXPECT_EQ(groupAllUsers(u.s), 1); // Kowal (absent everywhere) gets a group of his own
    EXPECT_NE(u.s.userById(8)->group(), g);
    EXPECT_EQ(u.s.groups().size(), 2u);
}

// A name of spaces only counts as empty and keeps the default name.
TEST(Groups, RenamingRefusesAnEmptyName) {
    Users u;
    const int g = addGroup(u.s);
    EXPECT_FALSE(renameGroup(u.s, g, "  "));
    EXPECT_EQ(u.s.groupByNumber(g)->name(), "Nowa grupa 1");
    EXPECT_TRUE(renameGroup(u.s, g, "Serwis"));
    EXPECT_EQ(u.s.groupByNumber(g)->name(), "Serwis");
}

// setUserGroup returns 1 when the user moves and -1 for an unknown group; moveUsersToGroup counts
// only users that actually change group.
TEST(Groups, DraggedUsersJoinTheGroupAndOnlyThoseThatMovedCount) {
    Users u;
    const int g = addGroup(u.s);
    EXPECT_EQ(setUserGroup(u.s, 7, g), 1);
    EXPECT_EQ(moveUsersToGroup(u.s, {7, 8, 99}, g), 1); // 7 is a member already, 99 does not exist
    EXPECT_EQ(u.s.userById(8)->group(), g);
    EXPECT_EQ(setUserGroup(u.s, 8, 0), 1);
    EXPECT_EQ(u.s.userById(8)->group(), 0);
    EXPECT_EQ(setUserGroup(u.s, 7, 77), -1); // no such group: 7 stays
    EXPECT_EQ(u.s.userById(7)->group(), g);
}

// The card is written straight into the user's card bytes; removal fails for a user without a
// card, for an unknown id, and a second time, with no change to the modified flag in the failing
// cases.
TEST(UserCard, RemovingACardClearsItAndMarksTheUsersRecordsForWriting) {
    Users u;
    const std::array<std::uint8_t, 5> card{0x0A, 0x1B, 0x2C, 0x3D, 0x4E};
    std::copy(card.begin(), card.end(), u.s.userById(7)->card().begin());
    EXPECT_FALSE(removeUserCard(u.s, 8));  // Kowal has none
    EXPECT_FALSE(removeUserCard(u.s, 99)); // nobody
    EXPECT_FALSE(u.s.modified());
    ASSERT_TRUE(removeUserCard(u.s, 7));
    EXPECT_TRUE(cardToText(u.s.userById(7)->card()).empty());
    for (int a : {1, 2})
        EXPECT_EQ(u.rec(7, a).state(), kEdit) << a;
    EXPECT_TRUE(u.s.modified());
    EXPECT_FALSE(removeUserCard(u.s, 7)); // removed already
}

// A photo is kept only in the user's data: the store is modified but no module record is
// rewritten.
TEST(UserPhoto, APathIsStoredOnlyInAUserThatExistsAndReachesNoModule) {
    Users u;
    EXPECT_FALSE(storeUserPhoto(u.s, 99, "/p/x.jpg"));
    EXPECT_FALSE(u.s.modified());
    ASSERT_TRUE(storeUserPhoto(u.s, 7, "/p/nowak.jpg"));
    EXPECT_EQ(u.s.userById(7)->photo(), "/p/nowak.jpg");
    EXPECT_TRUE(u.s.modified());
    EXPECT_EQ(u.rec(7, 1).state(), kSynced);
}
