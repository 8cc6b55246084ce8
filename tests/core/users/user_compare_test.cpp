// The users of a module compared with the program's users, the automatic decisions and the store
// operations behind them.
#include <gtest/gtest.h>

#include "core/controller/kloc.hpp"
#include "core/users/user_compare.hpp"
#include "tests/core/users/module_user_copies.hpp"

using namespace vorta;

namespace {

using test::ModuleUser;

// Every test starts with module 1 created in the image and the store told of address 1. All three
// user copies are present and clean but empty, so slots are filled only by put and program users
// only by user.
class UserCompare : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.createModule(1, "Brama", ""));
        store.setModuleAddresses({1});
        test::readEmptyUserCopies(module);
    }

    void put(int slot, const ModuleUser& u) { test::putModuleUser(module, slot, u); }

    /// A program user present in module 1 (state "to be added", as the creator leaves it).
    TRecUsrMod& user(int id, const std::string& name, const std::string& code, const std::string& card = "") {
        // present puts the new user in module 1; the reference returned is that user's module-1
        // record, whose state and slot the tests adjust.
        NewUser n;
        n.id = id;
        n.moduleName = name;
        n.surname = name;
        n.code = code;
        n.card = card;
        n.present = true;
        EXPECT_NE(store.createUser(n), nullptr);
        return *store.userModRecord(id, 1);
    }

    // Bytes 0 and 1 of an index record hold the identifier high byte first, as putModuleUser
    // writes it, so 0x8003 is stored as 0x80, 0x03.
    std::uint16_t indexId(int slot) {
        const auto d = module.moduleCopy(ModuleCopy::UserIndex)->cellData(slot);
        return static_cast<std::uint16_t>((d[0] << 8) | d[1]);
    }

    TKloc module;
    TUserStore store;
    TUserComparison cmp;
};

// compareUsers returns the number of cases it finds. A user agreeing in identifier, card, code and
// name is no case; its program record just takes the module's slot 7 and becomes synchronised.
TEST_F(UserCompare, AnIdenticalUserIsNoCaseAndItsRecordTakesTheModulesSlot) {
    user(2, "Portier", "1234", "00000A0B0C");
    put(7, {2, "00000A0B0C", "1234", "Portier"});
    EXPECT_EQ(cmp.compareUsers(store, module), 0);
    EXPECT_EQ(store.userModRecord(2, 1)->slot(), 7);
    EXPECT_EQ(store.userModRecord(2, 1)->state(), TRecUsrMod::kSynced);
}

// Releasing only the index copy is enough for compareUsers to return kUserCompareNoCopies, and the
// record keeps the creator's "to add" state.
TEST_F(UserCompare, WithoutModuleCopiesNothingIsCompared) {
    module.releaseModuleCopy(ModuleCopy::UserIndex);
    user(2, "Portier", "1234");
    EXPECT_EQ(cmp.compareUsers(store, module), kUserCompareNoCopies);
    EXPECT_EQ(store.userModRecord(2, 1)->state(), TRecUsrMod::kToAdd);
}

// afterMatch runs inside a comparison, so the nested compareUsers sees one already running and
// returns kUserCompareBusy. The outer call still counts its one case, user 2 missing from the
// module. A nonzero busy value cannot be read as "no cases".
TEST_F(UserCompare, AComparisonStartedWhileOneRunsIsBusyNeverInStep) {
    user(2, "Portier", "1234");
    int inner = 0;
    cmp.afterMatch = [&] { inner = cmp.compareUsers(store, module); };
    EXPECT_EQ(cmp.compareUsers(store, module), 1);
    EXPECT_EQ(inner, kUserCompareBusy);
    EXPECT_NE(kUserCompareBusy, 0);
}

// The module holds rights 0x10 and limit 0xFF. Each row changes only the program side: the limit,
// or rights bit 0x20, 0x04 or 0x08. The comparison reports no case, yet the record stays kEdit so
// the change is still written. With limit flags 0x01 the limit 5 does not count, and the record
// becomes kSynced.
TEST_F(UserCompare, APendingChangeTheComparisonDoesNotSeeStaysEdit) {
    struct Row {
        const char* what;
        std::uint8_t pcRights, pcLimit, pcLimitFlags;
        std::uint8_t state;
    };
    const Row rows[] = {
        {"limit", 0x10, 5, 0x00, TRecUsrMod::kEdit},
        {"must change code", 0x30, 0xFF, 0xFF, TRecUsrMod::kEdit},
        {"R", 0x14, 0xFF, 0xFF, TRecUsrMod::kEdit},
        {"W", 0x18, 0xFF, 0xFF, TRecUsrMod::kEdit},
        {"limit kept by the module", 0x10, 5, 0x01, TRecUsrMod::kSynced},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from an emptied store and sets module address 1 again before creating
        // user 2.
        store.clear();
        store.setModuleAddresses({1});
        TRecUsrMod& r = user(2, "Portier", "1234");
        r.setState(TRecUsrMod::kEdit);
        r.setRights(row.pcRights);
        r.setEntriesLimit(row.pcLimit);
        r.setLimitFlags(row.pcLimitFlags);
        put(3, {2, "", "1234", "Portier", 0, 0x10, 0xFF});
        EXPECT_EQ(cmp.compareUsers(store, module), 0);
        EXPECT_EQ(store.userModRecord(2, 1)->slot(), 3);
        EXPECT_EQ(store.userModRecord(2, 1)->state(), row.state);
    }
}

// Slot 3 is matched first and keeps the record. The same user in slot 9 becomes a Duplicate case,
// and even with every criterion acceptAllCases settles nothing (returns 0).
TEST_F(UserCompare, ASecondSlotHoldingAMatchedUserIsADuplicate) {
    user(2, "Portier", "1234");
    put(3, {2, "", "1234", "Portier"});
    put(9, {2, "", "1234", "Portier"});
    ASSERT_EQ(cmp.compareUsers(store, module), 1);
    const TRekUseKonflikt& c = cmp.cases()[0];
    EXPECT_EQ(c.module.slot, 9);
    EXPECT_EQ(c.kind(), TRekUseKonflikt::Kind::Duplicate);
    EXPECT_EQ(store.userModRecord(2, 1)->slot(), 3);
    // Which slot to keep is not decided automatically.
    EXPECT_EQ(acceptAllCases(store, module, cmp, kAcceptPresence | kAcceptCard | kAcceptCode), 0);
}

// The cases are the module's own user 0x8001 in slot 0 and user 2's absence. User 3 is not
// present, so it gives no case. Accepting the Missing case writes user 2 into slot 2, because slot
// 0 is used in the module and slot 1 is held by user 3's record.
TEST_F(UserCompare, AUserMissingInTheModuleIsWrittenIntoTheFirstFreeSlot) {
    user(2, "Portier", "1234", "00000A0B0C");
    TRecUsrMod& other = user(3, "Kierowca", "5555");
    other.setPresent(false);
    put(0, {0x8001, "", "9999", "Gosc"});
    // Slot 1 is held by the absent user 3's record (the creator gave it); 2 is the first free one.
    store.userModRecord(3, 1)->setSlot(1);
    ASSERT_EQ(cmp.compareUsers(store, module), 2);
    ASSERT_EQ(cmp.cases()[1].kind(), TRekUseKonflikt::Kind::Missing);
    EXPECT_EQ(acceptCase(store, module, cmp.cases()[1], cmp.related(), kAcceptPresence), CaseOutcome::Put);
    EXPECT_EQ(store.userModRecord(2, 1)->slot(), 2);
    EXPECT_EQ(indexId(2), 2);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(2), 6);
    // Bytes 2 to 6 of an index record hold the card, so byte 6 is its last byte, 0x0C of
    // 00000A0B0C.
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->cellData(2)[6], 0x0C);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserDescription)->mark(descriptionRecordOfSlot(2) + 1),
              kMarkEdited);
    // The module now holds the user as the program does: the next comparison agrees.
    EXPECT_EQ(cmp.compareUsers(store, module), 1); // only the module's own user 0x8001 is left
}

// ensureAdministrator adds user 1, whom the module lacks, so there are four cases: users 1 and 2
// missing plus two module-made users. Accepting with presence only takes both module users in.
// "Jan Nowak" is split at the space into surname and first name, rights 0x13 are kept, and the
// module number is remembered as moduleGivenId.
TEST_F(UserCompare, AnUnknownModuleMadeUserBecomesAProgramUserKeepingItsModuleNumber) {
    store.ensureAdministrator();
    user(2, "Portier", "1234");
    put(4, {0x8003, "", "4321", "Jan Nowak", 0, 0x13});
    put(5, {0x8002, "", "", "Kowalski"});
    ASSERT_EQ(cmp.compareUsers(store, module), 4); // two module users, users 1 and 2 missing
    EXPECT_EQ(cmp.cases()[0].kind(), TRekUseKonflikt::Kind::Unknown);
    EXPECT_EQ(acceptAllCases(store, module, cmp, kAcceptPresence), 4);

    const TRecUsr* u3 = store.userById(3);
    ASSERT_NE(u3, nullptr);
    EXPECT_EQ(u3->surname(), "Jan");
    EXPECT_EQ(u3->firstName(), "Nowak");
    EXPECT_EQ(u3->moduleGivenId(), 0x8003);
    EXPECT_EQ(u3->rights(), 0x13);
    EXPECT_EQ(decodeCode(u3->code()), "4321");
    EXPECT_EQ(indexId(4), 3);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(4), 10);
    EXPECT_EQ(store.userModRecord(3, 1)->slot(), 4);
    EXPECT_TRUE(store.userModRecord(3, 1)->present());

    // 2 is taken by the program user: the module's 0x8002 gets the lowest free identifier.
    const TRecUsr* u4 = store.userById(4);
    ASSERT_NE(u4, nullptr);
    EXPECT_EQ(u4->surname(), "Kowalski");
    EXPECT_EQ(u4->firstName(), "");
    EXPECT_EQ(indexId(5), 4);
}

// The module side reads 0x1B. Lowering the case's rights to 0x10 before takeModuleUser gives 0x18:
// the 0x10 the case shows plus the 0x08 bit kept as read, while 0x03 is dropped.
TEST_F(UserCompare, AUserTakenInKeepsTheRightsTheCaseShowsAndTheOtherBitsAsRead) {
    put(4, {0x8003, "", "4321", "Jan Nowak", 0, 0x13 | 0x08}); // A, P, K and a bit the comparison ignores
    ASSERT_EQ(cmp.compareUsers(store, module), 1);
    TRekUseKonflikt& c = cmp.cases()[0];
    c.module.rights = 0x10; // A and P taken away before the user is taken in
    ASSERT_TRUE(takeModuleUser(store, module, c, -1));
    EXPECT_EQ(store.userModRecord(3, 1)->rights(), 0x18);
}

// The identifier and name agree, but the codes 1234 and 9999 are both non-empty. The case is
// Differs, no criterion settles it, and slot 3's code record is never marked.
TEST_F(UserCompare, SameNameAndIdentifierWithOtherNonEmptyCodesIsLeftToTheOperator) {
    user(2, "Portier", "1234");
    put(3, {2, "", "9999", "Portier"});
    ASSERT_EQ(cmp.compareUsers(store, module), 1);
    EXPECT_EQ(cmp.cases()[0].kind(), TRekUseKonflikt::Kind::Differs);
    EXPECT_EQ(acceptAllCases(store, module, cmp, kAcceptPresence | kAcceptCard | kAcceptCode), 0);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserCode)->mark(3), kMarkClean);
}

// Card and name agree, and one side's code is empty. With kAcceptCode the non-empty code is copied
// to the empty side and the case is Settled. Without kAcceptCode the case is Left, and both sides
// keep what they had.
TEST_F(UserCompare, TheCriteriaDecideWhichSideAMissingFieldIsCopiedTo) {
    struct Row {
        const char* what;
        std::string pcCode, moduleCode;
        int criteria;
        CaseOutcome outcome;
        std::string pcAfter, moduleAfter;
    };
    const Row rows[] = {
        {"module lacks the code", "1234", "", kAcceptCode, CaseOutcome::Settled, "1234", "1234"},
        {"program lacks the code", "", "5678", kAcceptCode, CaseOutcome::Settled, "5678", "5678"},
        {"without the code criterion", "1234", "", kAcceptCard, CaseOutcome::Left, "1234", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        store.clear();
        store.setModuleAddresses({1});
        user(2, "Portier", row.pcCode, "00000A0B0C");
        put(3, {2, "00000A0B0C", row.moduleCode, "Portier"});
        ASSERT_EQ(cmp.compareUsers(store, module), 1);
        EXPECT_EQ(acceptCase(store, module, cmp.cases()[0], cmp.related(), row.criteria), row.outcome);
        EXPECT_EQ(decodeCode(store.userById(2)->code()), row.pcAfter);
        // A code record is two zero bytes followed by six code bytes, as putModuleUser writes it,
        // so bytes 2 to 7 are decoded.
        std::array<std::uint8_t, 6> mc{};
        std::copy_n(module.moduleCopy(ModuleCopy::UserCode)->cellData(3).begin() + 2, 6, mc.begin());
        EXPECT_EQ(decodeCode(mc), row.moduleAfter);
        if (row.outcome == CaseOutcome::Settled) {
            EXPECT_EQ(store.userModRecord(2, 1)->slot(), 3);
        }
    }
}

// Module user 0x8001 matches program user 6 in card, code and name. Accepting with no criteria
// gives IdGiven: slot 3's index now holds 6, and user 6 remembers 0x8001 as moduleGivenId.
TEST_F(UserCompare, AModuleMadeUserAgreeingInEverythingButItsNumberGetsTheProgramsNumber) {
    user(6, "Portier", "1234", "00000A0B0C");
    put(3, {0x8001, "00000A0B0C", "1234", "Portier"});
    ASSERT_EQ(cmp.compareUsers(store, module), 1);
    EXPECT_EQ(acceptCase(store, module, cmp.cases()[0], cmp.related(), 0), CaseOutcome::IdGiven);
    EXPECT_EQ(indexId(3), 6);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex)->mark(3), 10);
    EXPECT_EQ(store.userById(6)->moduleGivenId(), 0x8001);
}

// Slots 0 to 31 are used in the module and 32 is skipped, so 33 is the first free slot. A program
// record on 33 moves the answer to 34. Passing user 2 as the third argument leaves that user's own
// record out, which gives 33 again.
TEST_F(UserCompare, TheFirstFreeSlotSkipsPageEndsUsedSlotsAndOtherRecords) {
    for (int s = 0; s < 32; ++s)
        put(s, {static_cast<std::uint16_t>(100 + s), "", "", "X"});
    EXPECT_EQ(firstFreeModuleSlot(module, store), 33); // 32 is a page's last record
    TRecUsrMod& r = user(2, "Portier", "1234");
    r.setSlot(33);
    EXPECT_EQ(firstFreeModuleSlot(module, store), 34);
    EXPECT_EQ(firstFreeModuleSlot(module, store, 2), 33);
}

} // namespace
