// The user conflict editor without its window: what "OK" does with a case after the operator's edits.
#include <gtest/gtest.h>

#include "core/app/sync/conflict_editor.hpp"
#include "core/controller/kloc.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"
#include "tests/core/users/module_user_copies.hpp"

using namespace vorta;

namespace {

// Each test builds one module at address 1 and a program store that knows only that module. It
// compares the two with cmp and drives a ConflictEditor over the resulting cases. The editor
// refers to store, module and cmp, and open() builds it anew after each compareUsers.
class ConflictEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.createModule(1, "Brama", ""));
        store.setModuleAddresses({1});
        // The module starts with empty user copies, so only slots written by put() hold users.
        test::readEmptyUserCopies(module);
    }
    // Writes a module user with this identifier, code and name into the slot of the module's
    // copies; the second field is left empty.
    void put(int slot, std::uint16_t id, const std::string& code, const std::string& name) {
        test::putModuleUser(module, slot, {id, "", code, name});
    }
    // Creates a present program user; a null result stops the test at once.
    void user(int id, const std::string& name, const std::string& code, const std::string& card = "") {
        NewUser n;
        n.id = id;
        n.moduleName = name;
        n.code = code;
        n.card = card;
        n.present = true;
        ASSERT_NE(store.createUser(n), nullptr);
    }
    // The code sits in bytes 2 to 7 of the slot's code cell. decodeCode turns these six bytes back
    // into digit text, which is empty for a cleared code.
    std::string moduleCode(int slot) {
        std::array<std::uint8_t, 6> c{};
        std::copy_n(module.moduleCopy(ModuleCopy::UserCode)->cellData(slot).begin() + 2, 6, c.begin());
        return decodeCode(c);
    }
    // The identifier is the first two bytes of the index cell, high byte first: bytes 0x80 and
    // 0x03 give 0x8003.
    std::uint16_t indexId(int slot) {
        const auto d = module.moduleCopy(ModuleCopy::UserIndex)->cellData(slot);
        return static_cast<std::uint16_t>((d[0] << 8) | d[1]);
    }
    /// Compares and shows the first case.
    ConflictEditor& open() {
        cmp.compareUsers(store, module);
        editor = std::make_unique<ConflictEditor>(store, module, cmp);
        EXPECT_TRUE(editor->show(0));
        return *editor;
    }

    TKloc module;
    TUserStore store;
    // cmp holds the list of cases and related program users that the editor works through.
    TUserComparison cmp;
    std::unique_ptr<ConflictEditor> editor;
};

TEST_F(ConflictEditorTest, TheModuleUserGivenTheProgramsCodeIsWrittenIntoTheModuleCopy) {
    // Program user 2 has code 1234 while slot 3 holds user 2 with 9999, giving one case about the
    // code.
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    // Setting the module row's code to the program's makes the rows equal, so row 0 is reported as
    // the full match.
    e.moduleUser().codeText = "1234";
    EXPECT_EQ(e.fullMatch(), 0);
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(moduleCode(3), "1234");
    // The slot is marked 5 and the program user's module record now points at slot 3, so a second
    // comparison finds no case.
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 5);
    EXPECT_EQ(store.userModRecord(2, 1)->slot(), 3);
    EXPECT_EQ(cmp.compareUsers(store, module), 0); // both sides agree now
}

TEST_F(ConflictEditorTest, AModuleEditWithoutAMatchAsksWhetherTheProgramUserFollows) {
    struct Row {
        ConflictEditor::Answer answer;
        ConflictEditor::Outcome outcome;
        std::string pcCode, moduleCode;
    };
    // Only Ask returns without deciding. Cancel refuses and keeps both codes, No writes 7777 into
    // the module only, and Yes also gives 7777 to program user 2.
    const Row rows[] = {
        {ConflictEditor::Answer::Ask, ConflictEditor::Outcome::NeedsAnswer, "1234", "9999"},
        {ConflictEditor::Answer::Cancel, ConflictEditor::Outcome::Refused, "1234", "9999"},
        {ConflictEditor::Answer::No, ConflictEditor::Outcome::Decided, "1234", "7777"},
        {ConflictEditor::Answer::Yes, ConflictEditor::Outcome::Decided, "7777", "7777"},
    };
    for (const Row& row : rows) {
        // The store is cleared and slot 3 rewritten for every row, so each row starts from the
        // same conflict.
        store.clear();
        store.setModuleAddresses({1});
        user(2, "Portier", "1234");
        put(3, 2, "9999", "Portier");
        ConflictEditor& e = open();
        e.moduleUser().codeText = "7777";
        EXPECT_EQ(e.ok(0, row.answer), row.outcome);
        EXPECT_EQ(decodeCode(store.userById(2)->code()), row.pcCode);
        EXPECT_EQ(moduleCode(3), row.moduleCode);
    }
}

TEST_F(ConflictEditorTest, AnEditedProgramRowUpdatesItsProgramUser) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.programUser(0).codeText = "9999"; // the module's code is right
    // With kAcceptCode, OK takes the edited program code, and user 2 then agrees with the module.
    EXPECT_EQ(e.ok(kAcceptCode), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(decodeCode(store.userById(2)->code()), "9999");
    EXPECT_EQ(cmp.compareUsers(store, module), 0);
}

TEST_F(ConflictEditorTest, AFullMatchUnderAnotherIdentifierIsRefused) {
    user(2, "Portier", "1234");
    // Module user 7 has program user 2's code, and naming it Portier makes it the same person
    // under another identifier.
    put(3, 7, "1234", "Inny");
    ConflictEditor& e = open();
    e.moduleUser().name = "Portier";
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Refused);
    // A refused OK leaves the slot's mark at kMarkClean.
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), kMarkClean);
}

TEST_F(ConflictEditorTest, ARenamedModuleUserBecomesANewPersonAndTheProgramUserMovesToAFreeSlot) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    // A new name turns the module user into a new person.
    e.moduleUser().name = "Kowal";
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    const TRecUsr* made = store.userById(1); // the lowest free identifier
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->moduleName(), "Kowal");
    // Slot 3 keeps its content but is relabelled as user 1 with mark 10. Program user 2 is placed
    // in the first free slot, 0, with mark 6 and its own code 1234.
    EXPECT_EQ(indexId(3), 1);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 10);
    const int f = store.userModRecord(2, 1)->slot();
    EXPECT_EQ(f, 0);
    EXPECT_EQ(indexId(0), 2);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(0), 6);
    EXPECT_EQ(moduleCode(0), "1234");
}

TEST_F(ConflictEditorTest, RemovingTheModuleUserMarksItsSlotForRemovalAndKeepsUserOne) {
    user(2, "Portier", "1234");
    // A module-only user with no program counterpart, next to user 1 in slot 4.
    put(3, 0x8003, "5555", "Gosc");
    put(4, 1, "47290", "Administrator");
    ConflictEditor& e = open();
    ASSERT_EQ(e.moduleUser().slot, 3);
    EXPECT_FALSE(e.hasProgramTwin());
    // true also asks for removal from the program; with no twin, only the module slot is affected.
    EXPECT_TRUE(e.removeModuleUser(true));
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(indexId(3), 0x8003); // the module is told which user to remove
    // The slot keeps its identifier, gets mark 4 and loses its code.
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 4);
    EXPECT_EQ(moduleCode(3), "");
    EXPECT_EQ(store.users().size(), 1u); // nobody was taken from the program

    // The second case is user 1, whose module copy cannot be removed.
    ASSERT_TRUE(e.show(1));
    ASSERT_EQ(e.moduleUser().userId, 1);
    EXPECT_FALSE(e.removeModuleUser(false));
}

TEST_F(ConflictEditorTest, CancelRestoresTheModuleUserAndTheProgramRows) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.moduleUser().codeText = "1111";
    e.programUser(0).name = "Zmieniony";
    e.removeModuleUser(false);
    // cancel drops the typed code, the program row's new name and the removal flag.
    e.cancel();
    EXPECT_EQ(e.moduleUser().codeText, "9999");
    EXPECT_EQ(e.programUser(0).name, "Portier");
    EXPECT_FALSE(e.current().removed);
}

using Colour = ConflictEditor::Colour;

TEST_F(ConflictEditorTest, CellEditsAreCheckedWhenCommittedAndARefusedValueKeepsTheOldOne) {
    // upper selects the module row; columns 1, 2 and 3 are name, card and code, and dropped marks
    // a value dragged from the other grid. message is the refusal text, or 0 when the edit is
    // accepted. name, card and code are the row's values after the edit, which stay the old ones
    // whenever it is refused.
    struct Row {
        bool upper;
        int column;
        std::string text;
        bool dropped;
        TextId message; ///< 0: accepted
        std::string name, card, code;
    };
    // A name is refused if another program user has it, if a module user of another case has it,
    // if it is blank or if it has 17 letters. A card must be ten hex digits, optionally led by *,
    // and not another user's number, with or without the *. Codes of 2 or 13 digits are refused,
    // as is another user's code. The related user's own code, the hidden "****" and an empty code
    // pass. A dropped value skips the length check but not the uniqueness check.
    const Row rows[] = {
        {true, 1, "Nowak", false, 0, "Nowak", "", "9999"},
        {true, 1, "Kierowca", false, txt::kSyncWrongName, "Portier", "", "9999"}, // another program user
        {true, 1, "kierowca ", false, txt::kSyncWrongName, "Portier", "", "9999"},
        {true, 1, "   ", false, txt::kSyncWrongName, "Portier", "", "9999"},
        {true, 1, "Abcdefghijklmnopq", false, txt::kSyncWrongName, "Portier", "", "9999"},
        {true, 1, "Gosc", false, txt::kSyncWrongName, "Portier", "", "9999"}, // a module user of another case
        {true, 2, "12345678901", false, txt::kSyncWrongCard, "Portier", "", "9999"},
        {true, 2, "00112233GG", false, txt::kSyncWrongCard, "Portier", "", "9999"},
        {true, 2, "*0011aabbcc", false, 0, "Portier", "*0011AABBCC", "9999"},
        {true, 2, "0011223344", false, txt::kSyncOtherCard, "Portier", "", "9999"},
        {true, 2, "*0011223344", false, txt::kSyncOtherCard, "Portier", "", "9999"}, // the same number
        {true, 3, "12", false, txt::kSyncCodeLength, "Portier", "", "9999"},
        {true, 3, "1234567890123", false, txt::kSyncCodeLength, "Portier", "", "9999"},
        {true, 3, "5555", false, txt::kSyncOtherCode, "Portier", "", "9999"},
        {true, 3, "1234", false, 0, "Portier", "", "1234"}, // the related program user's own code
        {true, 3, "****", false, 0, "Portier", "", "9999"}, // the hidden code left as it was
        {true, 3, "", false, 0, "Portier", "", ""},
        {true, 3, "12", true, 0, "Portier", "", "12"},                       // dropped: no digit check
        {true, 3, "5555", true, txt::kSyncOtherCode, "Portier", "", "9999"}, // but still unique
        {false, 3, "12", false, txt::kSyncCodeLength, "Portier", "", "1234"},
        {false, 3, "4321", false, 0, "Portier", "", "4321"},
        {false, 1, "Kierowca", false, txt::kSyncWrongName, "Portier", "", "1234"},
    };
    // Each row rebuilds program users 2 and 5 (card 0011223344, code 5555) and module slots 3 and
    // 6, so every edit meets the same neighbours.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        store.clear();
        store.setModuleAddresses({1});
        user(2, "Portier", "1234");
        user(5, "Kierowca", "5555", "0011223344");
        put(3, 2, "9999", "Portier");
        put(6, 0x8006, "7777", "Gosc");
        ConflictEditor& e = open();
        ASSERT_EQ(e.moduleUser().userId, 2);
        // For example, "Kierowca" in column 1 of the module row belongs to user 5, so the row
        // keeps "Portier" and kSyncWrongName is returned.
        const ConflictEditor::CellEdit r = e.editCell(row.upper, 0, row.column, row.text, row.dropped);
        EXPECT_EQ(r.accepted, row.message == 0);
        EXPECT_EQ(r.message, row.message);
        const TRecUserGlowny& u = row.upper ? e.moduleUser() : e.programUser(0);
        EXPECT_EQ(u.name, row.name);
        EXPECT_EQ(u.cardText, row.card);
        EXPECT_EQ(u.codeText, row.code);
    }
}

TEST_F(ConflictEditorTest, AnIButtonTypedIntoTheModuleRowIsWrittenWithItsFlag) {
    user(2, "Portier", "1234");
    store.userModRecord(2, 1)->setSchedule(3);
    put(3, 2, "1234", "Portier");
    ConflictEditor& e = open();
    // Column 2 of the module row takes the iButton number; Answer::No leaves the program user as
    // it is.
    ASSERT_TRUE(e.editCell(true, 0, 2, "*0011AABBCC").accepted);
    EXPECT_EQ(e.ok(0, ConflictEditor::Answer::No), ConflictEditor::Outcome::Decided);
    // The card occupies index bytes 2 to 6, 0x00 first and 0xCC last for "0011AABBCC", and the
    // iButton flag is bit 0x80 of byte 7.
    const auto idx = module.moduleCopy(ModuleCopy::UserIndex)->cellData(3);
    EXPECT_EQ(idx[2], 0x00);
    EXPECT_EQ(idx[6], 0xCC);
    EXPECT_EQ(idx[7] & 0x80, 0x80);
}

TEST_F(ConflictEditorTest, ADisagreeingCodeIsRedUntilEitherSideIsEdited) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    // The names agree (green) and the codes differ (red). Column 4 is grey because options are
    // compared only for the same person. OK stays off while any cell is red.
    EXPECT_EQ(e.colour(true, 0, 1), Colour::Green);
    EXPECT_EQ(e.colour(true, 0, 3), Colour::Red);
    EXPECT_EQ(e.colour(false, 0, 3), Colour::Red);
    EXPECT_EQ(e.colour(true, 0, 4), Colour::Grey); // options are compared only for the same person
    EXPECT_FALSE(e.okEnabled());
    // Giving the program row the module's code makes them the same person, so column 4 is now
    // compared and agrees.
    ASSERT_TRUE(e.editCell(false, 0, 3, "9999").accepted);
    EXPECT_EQ(e.colour(true, 0, 3), Colour::Green);
    EXPECT_EQ(e.colour(true, 0, 4), Colour::Green);
    EXPECT_TRUE(e.okEnabled());
    ASSERT_TRUE(e.editCell(false, 0, 4, "7").accepted); // a schedule the module user does not have
    EXPECT_EQ(e.colour(false, 0, 4), Colour::Red);
    EXPECT_FALSE(e.okEnabled());
    // Marking the module user for removal greys the upper grid and turns the program row silver,
    // and OK is allowed again.
    ASSERT_TRUE(e.removeModuleUser(false));
    EXPECT_EQ(e.colour(true, 0, 3), Colour::Grey);
    EXPECT_EQ(e.colour(false, 0, 3), Colour::Silver);
    EXPECT_TRUE(e.okEnabled());
}

TEST_F(ConflictEditorTest, AnExactMatchMakesTheOtherProgramRowsSilver) {
    user(3, "Trzeci", "3333");
    // User 7 matches slot 3 exactly in name and code.
    user(7, "Gosc", "5555");
    put(3, 0x8003, "5555", "Gosc");
    ConflictEditor& e = open();
    ASSERT_TRUE(e.moduleUser().isNew());
    // candidates holds indices into cmp.related(). The loop puts user 3's entry in front so that
    // the exact match is not row 0, which shows the colours follow the match rather than the row
    // order.
    auto& c = e.current();
    // A further related program user listed before the exact match.
    for (std::size_t i = 0; i < cmp.related().size(); ++i)
        if (cmp.related()[i].userId == 3 &&
            std::find(c.candidates.begin(), c.candidates.end(), i) == c.candidates.end())
            c.candidates.insert(c.candidates.begin(), i);
    ASSERT_GE(c.candidates.size(), 2u);
    std::size_t exact = c.candidates.size();
    for (std::size_t r = 0; r < c.candidates.size(); ++r)
        if (e.programUser(r).userId == 7)
            exact = r;
    ASSERT_NE(exact, 0u) << "the exact match must not be the first row";
    ASSERT_LT(exact, c.candidates.size());
    // The other rows are silver, while the exact row and the module row are green in name, card
    // and code.
    EXPECT_EQ(e.colour(false, 0, 1), Colour::Silver);
    for (int col = 1; col <= 3; ++col) {
        EXPECT_EQ(e.colour(false, exact, col), Colour::Green);
        EXPECT_EQ(e.colour(true, 0, col), Colour::Green);
    }
    EXPECT_TRUE(e.okEnabled());
    // The module row stops at the exact match, the same person, so its options are compared with it and
    // agree with what that program row shows.
    ASSERT_TRUE(e.editCell(false, exact, 4, "9").accepted);
    // Changing the exact row's option turns both it and the module row red in column 4, and
    // columns 5 to 8 of the module row take the exact row's colours.
    EXPECT_EQ(e.colour(false, exact, 4), Colour::Red);
    EXPECT_EQ(e.colour(true, 0, 4), Colour::Red);
    for (int col = 5; col <= 8; ++col)
        EXPECT_EQ(e.colour(true, 0, col), e.colour(false, exact, col));
    EXPECT_FALSE(e.okEnabled());
}

TEST_F(ConflictEditorTest, TheSamePersonUnderAnotherIdentifierIsRedEverywhere) {
    user(2, "Portier", "1234");
    put(3, 7, "1234", "Portier");
    ConflictEditor& e = open();
    // Same name and code, but identifier 7 against program user 2.
    ASSERT_EQ(e.moduleUser().userId, 7);
    for (int col = 1; col <= 8; ++col)
        EXPECT_EQ(e.colour(true, 0, col), Colour::Red) << col;
    EXPECT_FALSE(e.okEnabled());
}

TEST_F(ConflictEditorTest, ACaseWithoutAModuleUserHasAGreyUpperGridAndNoRemove) {
    user(2, "Portier", "1234");
    ConflictEditor& e = open();
    // Program user 2 has no module user, so the upper grid is grey and cannot be edited or
    // removed, while the program row shows green.
    ASSERT_FALSE(e.current().hasModuleUser());
    EXPECT_FALSE(e.removeEnabled());
    EXPECT_FALSE(e.removeModuleUser(false));
    EXPECT_FALSE(e.editCell(true, 0, 1, "Ktos").accepted);
    EXPECT_EQ(e.colour(true, 0, 1), Colour::Grey);
    EXPECT_EQ(e.colour(false, 0, 3), Colour::Green);
    EXPECT_TRUE(e.okEnabled());
}

TEST_F(ConflictEditorTest, NextAndPreviousWrapAroundTheList) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    put(6, 0x8006, "7777", "Gosc");
    ConflictEditor& e = open();
    ASSERT_EQ(cmp.cases().size(), 2u);
    // neighbour(index, step) wraps: stepping past the last case gives the first, and stepping
    // before the first gives the last.
    EXPECT_EQ(e.neighbour(1, 1), 0u);
    EXPECT_EQ(e.neighbour(0, -1), 1u);
    EXPECT_EQ(e.neighbour(0, 1), 1u);
    // Removing a case from cmp takes effect at once, since the editor reads cmp's list.
    cmp.cases().pop_back();
    EXPECT_EQ(e.neighbour(0, 1), 0u); // one case left: shown again
    EXPECT_EQ(e.neighbour(0, -1), 0u);
}

TEST_F(ConflictEditorTest, UserOneKeepsPresenceAdministratorAndCodeChange) {
    // User 1 has program code 47290 and module code 11111.
    user(1, "Administrator", "47290");
    put(4, 1, "11111", "Administrator");
    ConflictEditor& e = open();
    ASSERT_EQ(e.moduleUser().userId, 1);
    struct Row {
        bool upper;
        int column;
        std::string text;
        bool accepted;
    };
    // Each refused edit returns kSyncUserOneKept and leaves the rights byte as it was, while
    // column 7 of the module row and column 4 of the program row still accept.
    const Row rows[] = {{true, 6, "0", false},  {true, 8, "0", false},  {true, 7, "1", true},
                        {false, 5, "0", false}, {false, 6, "0", false}, {false, 8, "0", false},
                        {false, 4, "3", true}};
    for (const Row& row : rows) {
        const std::uint8_t before = (row.upper ? e.moduleUser() : e.programUser(0)).rights;
        const ConflictEditor::CellEdit r = e.editCell(row.upper, 0, row.column, row.text);
        EXPECT_EQ(r.accepted, row.accepted) << row.column;
        if (!row.accepted) {
            EXPECT_EQ(r.message, txt::kSyncUserOneKept);
            EXPECT_EQ((row.upper ? e.moduleUser() : e.programUser(0)).rights, before);
        }
    }
    // present stays 1, and user 1's module copy still cannot be removed.
    EXPECT_EQ(e.programUser(0).present, 1);
    EXPECT_FALSE(e.removeModuleUser(false));
}

TEST_F(ConflictEditorTest, ARefusedOkSaysWhy) {
    user(2, "Portier", "1234");
    put(3, 7, "1234", "Inny");
    ConflictEditor& e = open();
    ASSERT_TRUE(e.editCell(true, 0, 1, "Portier").accepted);
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Refused);
    // refusal() reports why the last OK was refused.
    EXPECT_EQ(e.refusal(), txt::kSyncOtherIdentifier);
}

TEST_F(ConflictEditorTest, ANewPersonIsRefusedWhenTheUserListIsFull) {
    // This store has no user 1, so identifiers 2 to 1025 make 1024 users, which the assertion
    // checks against kMaxUsers.
    for (int id = 2; id <= 1025; ++id) {
        NewUser n;
        n.id = id;
        n.moduleName = "U" + std::to_string(id);
        ASSERT_NE(store.createUser(n), nullptr);
    }
    ASSERT_EQ(store.users().size(), TUserStore::kMaxUsers);
    put(3, 0x8003, "5555", "Gosc");
    cmp.compareUsers(store, module);
    editor = std::make_unique<ConflictEditor>(store, module, cmp);
    std::size_t i = 0;
    // Finds the case of module-only user 0x8003, since other cases may come before it.
    while (i < cmp.cases().size() && cmp.cases()[i].module.userId != 0x8003)
        ++i;
    ASSERT_TRUE(editor->show(i));
    // The new name makes it a new person, which needs a free program user.
    ASSERT_TRUE(editor->editCell(true, 0, 1, "Nowy gosc").accepted);
    // LimitReached adds nobody and leaves the slot's mark at kMarkClean.
    EXPECT_EQ(editor->ok(0), ConflictEditor::Outcome::LimitReached);
    EXPECT_EQ(editor->refusal(), txt::kUsrLimitReached);
    EXPECT_EQ(store.users().size(), TUserStore::kMaxUsers);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), kMarkClean);
}

TEST_F(ConflictEditorTest, RemovingAlsoFromTheProgramLeavesTheUserToBeRemovedInItsOtherModules) {
    store.setModuleAddresses({1, 2});
    user(2, "Portier", "1234");
    store.userModRecord(2, 1)->setSchedule(3); // the twin differs only in the schedule
    // Module 2 already holds the user, so removal from the program can only withdraw it there.
    store.userModRecord(2, 2)->setState(TRecUsrMod::kSynced);
    put(3, 2, "1234", "Portier");
    ConflictEditor& e = open();
    ASSERT_EQ(e.moduleUser().userId, 2);
    EXPECT_TRUE(e.hasProgramTwin());
    ASSERT_TRUE(e.removeModuleUser(true));
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    // Module 1's slot gets mark 4, as in the module-only removal.
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 4);
    const TRecUsr* u = store.userById(2);
    ASSERT_NE(u, nullptr); // kept until module 2 has removed it
    EXPECT_EQ(u->recordState(), TRecUsr::kRecordDeleted);
    EXPECT_EQ(store.userModRecord(2, 2)->state(), TRecUsrMod::kToRemove);
}

TEST_F(ConflictEditorTest, ACodeCollisionQueuesOneUserPairAndNeverAHalfOne) {
    struct Row {
        bool fullMatch;
        std::size_t pairs;
        std::uint8_t matchState;
    };
    // With the schedule edited to match, the two sides fully match, so OK queues the pair (2, 5)
    // and marks user 2 kCodeCollision. Without that edit no pair is queued and user 2 ends up
    // kCodeShown. In both cases user 5 is marked kCodeCollision, with bit 0x20 set in its module 1
    // rights.
    const Row rows[] = {{true, 1, TRecUsr::kCodeCollision}, {false, 0, TRecUsr::kCodeShown}};
    for (const Row& row : rows) {
        store.clear();
        store.setModuleAddresses({1});
        module.takeUserPairs();
        user(2, "Portier", "5555");
        user(5, "Kowal", "5555"); // another person with the same code
        store.userModRecord(2, 1)->setSchedule(3);
        put(3, 2, "5555", "Portier");
        ConflictEditor& e = open();
        ASSERT_EQ(e.moduleUser().userId, 2);
        if (row.fullMatch) {
            ASSERT_TRUE(e.editCell(true, 0, 4, "3").accepted); // the schedule does not count as a change
        }
        EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
        EXPECT_EQ(store.userById(5)->codeState(), TRecUsr::kCodeCollision);
        EXPECT_EQ(store.userModRecord(5, 1)->rights() & 0x20, 0x20);
        EXPECT_EQ(store.userById(2)->codeState(), row.matchState);
        ASSERT_EQ(module.userPairs().size(), row.pairs);
        if (row.pairs == 1) {
            EXPECT_EQ(module.userPairs()[0].first, 2);
            EXPECT_EQ(module.userPairs()[0].second, 5);
            ASSERT_TRUE(e.show(0));
            // A second OK on the same case still leaves exactly one pair.
            e.ok(0); // deciding again queues no duplicate
            EXPECT_EQ(module.userPairs().size(), 1u);
        }
    }
}

TEST_F(ConflictEditorTest, TakingTheModulesCodeMarksTheUsersOtherPresentModulesForWriting) {
    store.setModuleAddresses({1, 2});
    user(2, "Portier", "1234");
    // Module 2 holds the user as written, so taking code 9999 in module 1 turns the module 2
    // record to kEdit, and no new user is made.
    store.userModRecord(2, 2)->setState(TRecUsrMod::kSynced);
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    e.programUser(0).codeText = "9999";
    EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
    EXPECT_EQ(decodeCode(store.userById(2)->code()), "9999");
    EXPECT_EQ(store.userModRecord(2, 2)->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(store.users().size(), 1u);
}

} // namespace

namespace {

TEST_F(ConflictEditorTest, ADraggedCodeKeepsTheTargetsDisplay) {
    user(2, "Portier", "1234");
    put(3, 2, "9999", "Portier");
    ConflictEditor& e = open();
    // The module code starts hidden.
    ASSERT_NE(e.moduleUser().codeState, TRecUserGlowny::kCodeShown);
    // A dragged value (last argument true) takes the code but keeps the target's hidden display. A
    // typed code is shown, and a target that is shown stays shown when a value is dragged onto it.
    ASSERT_TRUE(e.editCell(true, 0, 3, "1234", true).accepted);
    EXPECT_EQ(e.moduleUser().codeText, "1234");
    EXPECT_NE(e.moduleUser().codeState, TRecUserGlowny::kCodeShown); // still "****"
    ASSERT_TRUE(e.editCell(false, 0, 3, "4321").accepted);           // typed: shown
    EXPECT_EQ(e.programUser(0).codeState, TRecUserGlowny::kCodeShown);
    ASSERT_TRUE(e.editCell(false, 0, 3, "1234", true).accepted);
    EXPECT_EQ(e.programUser(0).codeState, TRecUserGlowny::kCodeShown); // a shown target stays shown
}

TEST_F(ConflictEditorTest, AProgramRowRetypedAsAnIButtonOfTheSameNumberUpdatesTheProgramUsersKind) {
    struct Row {
        std::string card, typed;
        std::uint8_t flag;
    };
    // Retyping the same number with or without a leading * flips only bit 0x80 of the program
    // user's card flags, and the stored number stays 0011223344.
    const Row rows[] = {{"0011223344", "*0011223344", 0x80}, {"*0011223344", "0011223344", 0x00}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        store.clear();
        store.setModuleAddresses({1});
        user(2, "Portier", "1234", row.card);
        // For the starred row, the flag is set on the program user by hand before comparing.
        if (row.card[0] == '*')
            store.userById(2)->setCardFlags(static_cast<std::uint8_t>(store.userById(2)->cardFlags() | 0x80));
        put(3, 2, "1234", "Portier");
        ConflictEditor& e = open();
        ASSERT_TRUE(e.editCell(false, 0, 2, row.typed).accepted); // nothing else of the row changes
        EXPECT_EQ(e.ok(0), ConflictEditor::Outcome::Decided);
        EXPECT_EQ(store.userById(2)->cardFlags() & 0x80, row.flag);
        EXPECT_EQ(cardToText(store.userById(2)->card()), "0011223344");
    }
}

} // namespace
