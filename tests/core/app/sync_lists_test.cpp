/*
 * Checks the rules that pick modules out of step with the program and decide when the out-of-step
 * list opens again after the user closed it. It also checks how the auto-accept criteria are
 * stored and read back, and how a user conflict is shown as a text line and a picture. Last, it
 * checks when a module's user data must be written back. Modules live in an in-memory TModuleSet,
 * and their live state is set through withLive. The auto-accept test installs MemorySettings with
 * setSettings and sets it back to nullptr at its end, so later tests do not read its values.
 */
#include <gtest/gtest.h>

#include "core/app/sync/sync_lists.hpp"
#include "core/app/sync/user_cases.hpp"
#include "core/sys/settings.hpp"

namespace vorta {
namespace {

// Only modules that are own, identity-matching and have a nonzero change summary count, and they
// come back sorted by address: 9 and 2 qualify, so the result is {2, 9} although 9 was created
// first.
TEST(NonSynchronisedList, ModulesThatCanBeInStepWithAChangeSummaryInAddressOrder) {
    TModuleSet set;
    for (int a : {9, 2, 5, 7, 3})
        ASSERT_NE(set.createModule(a, "m", ""), nullptr);
    // The three live fields are written inside one withLive call, so each module's state changes
    // in a single step.
    const auto live = [&](int a, std::uint8_t registration, std::uint8_t identity, std::uint8_t summary) {
        set.moduleByAddress(a)->withLive([&](TKlocLive& l) {
            l.registration = registration;
            l.identity = identity;
            l.changeSummary = summary;
        });
    };
    live(9, kRegOwn, kIdMatches, kSumModuleChanges);
    live(2, kRegOwn, kIdMatches, kSumComparePending);
    // Own and matching but with summary 0: in step, so it is left out.
    live(5, kRegOwn, kIdMatches, 0);
    live(7, kRegForeign, kIdMatches, kSumModuleChanges);   // another system's: never in step
    live(3, kRegOwn, kIdSerialDiffers, kSumModuleChanges); // another device at the address
    std::vector<int> addresses;
    for (TKloc* k : nonSynchronised(set))
        addresses.push_back(k->address());
    EXPECT_EQ(addresses, (std::vector<int>{2, 9}));
}

// All rows run in order against one OutOfStepShowing, so each row's expected answer depends on
// what earlier rows closed it on.
TEST(OutOfStepShowing, AClosedListStaysClosedUntilANewDifferenceAppears) {
    OutOfStepShowing showing;
    const auto own = [](int a, std::uint8_t summary, bool linked = true) {
        // The fourth field is true for these own modules and false for the foreign and factory
        // rows below, which never open the list whatever their summary bits.
        return StepState{a, summary, linked, true};
    };
    const StepState foreign{7, kSumModuleChanges, true, false};
    const StepState factory{3, kSumModuleChanges | kSumOtherPc, true, false};
    struct Step {
        const char* what;
        std::vector<StepState> modules;
        bool wanted;
        bool closeAfter;
    };
    // Each row gives the modules passed in, whether wanted must be true, and whether closed is
    // then called with the same modules.
    const Step steps[] = {
        {"modules that can never be in step do not open it", {foreign, factory, own(1, 0)}, false, false},
        {"a difference opens it", {foreign, own(1, kSumModuleChanges)}, true, true},
        {"closed on that difference it stays closed", {foreign, own(1, kSumModuleChanges)}, false, false},
        {"also after a comparison of it", {foreign, own(1, kSumModuleChanges)}, false, false},
        {"a silent module keeps what it was closed on", {foreign, own(1, 0, false)}, false, false},
        {"back with the same difference", {foreign, own(1, kSumModuleChanges)}, false, false},
        {"a new bit at the same module opens it",
         {own(1, kSumModuleChanges | kSumComparePending)},
         true,
         true},
        {"another module newly out of step opens it",
         {own(1, kSumModuleChanges | kSumComparePending), own(2, kSumOtherPc)},
         true,
         true},
        {"in step again, the module forgets", {own(1, 0), own(2, kSumOtherPc)}, false, false},
        {"so its next difference opens it again",
         {own(1, kSumModuleChanges), own(2, kSumOtherPc)},
         true,
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(showing.wanted(s.modules), s.wanted);
        // Trace: row 2 opens and closes on module 1 with kSumModuleChanges. Rows 3 to 6 repeat
        // that difference, so they stay closed. Row 7 adds kSumComparePending and row 8 adds
        // module 2, so both open again. Row 9 puts module 1 back to 0, so row 10's
        // kSumModuleChanges opens the list once more.
        if (s.closeAfter)
            showing.closed(s.modules);
    }
}

TEST(AutoAccept, CriteriaAreRememberedAndOneMustBeChosen) {
    MemorySettings settings;
    // The criteria are stored in memory, so load and save touch nothing on disk.
    setSettings(&settings);
    AutoAcceptCriteria c = AutoAcceptCriteria::load();
    EXPECT_TRUE(c.presence && c.card && c.code); // the first use offers every criterion
    EXPECT_EQ(AutoAcceptCriteria::noneChosenText(), "Nie wybrano żadnej opcji");
    // Only card is left chosen, which checks that a single remaining criterion still counts as
    // anyChosen after a save and load.
    c.presence = c.code = false;
    c.save();
    const AutoAcceptCriteria back = AutoAcceptCriteria::load();
    EXPECT_TRUE(back.anyChosen());
    EXPECT_TRUE(back.card);
    EXPECT_FALSE(back.presence || back.code);
    setSettings(nullptr);
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

// 0x8003 is shown with its low part 3, padded to five digits and marked new. 12 is shown as 00012.
// The entry with no userId and candidate 0 shows 7, the userId of related[0].
TEST(UserCaseLine, TheModulesNumberTheNewMarkOrTheProgramUsersIdentifier) {
    TRekUseKonflikt made;
    made.module.userId = 0x8003;
    TRekUseKonflikt known;
    known.module.userId = 12;
    TRekUseKonflikt missing;
    missing.candidates = {0};
    std::vector<TReckOneKonflikUser> related(1);
    related[0].userId = 7;
    EXPECT_EQ(userCaseLine(made, related), "Użytk.    00003 (Nowy)");
    EXPECT_EQ(userCaseLine(known, related), "Użytk.    00012");
    EXPECT_EQ(userCaseLine(missing, related), "Użytk.    00007");
    EXPECT_EQ(userCasePicture(made), UserCasePicture::NewIdentifier);
    EXPECT_EQ(userCasePicture(known), UserCasePicture::Exclaim);
    EXPECT_EQ(userCasePicture(missing), UserCasePicture::Exclaim);
}

TEST(UserWriteBack, WantedForAChangedCopyCellOrAQueuedPairAlone) {
    TModuleSet set;
    TKloc* k = set.createModule(4, "m", "");
    ASSERT_NE(k, nullptr);
    // A fresh module has no copy cells and no queued pairs.
    EXPECT_FALSE(userWriteBackWanted(*k)); // nothing read, nothing decided
    // Creating the user-index copy does not by itself ask for a write-back, because no cell in it
    // is marked.
    CellImage& index = k->ensureModuleCopy(ModuleCopy::UserIndex);
    EXPECT_FALSE(userWriteBackWanted(*k));
    ASSERT_TRUE(k->queueUserPair(2, 5)); // a decision that changed no copy cell
    EXPECT_TRUE(userWriteBackWanted(*k));
    // takeUserPairs empties the queue, so with no changed cell the write-back is no longer wanted.
    k->takeUserPairs();
    EXPECT_FALSE(userWriteBackWanted(*k));
    const std::array<std::uint8_t, 8> id{0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Marking slot 2's record kMarkEdited makes the copy changed, which asks for the write-back
    // again.
    index.setRecord(2, id, kMarkEdited);
    EXPECT_TRUE(userWriteBackWanted(*k));
}

} // namespace
} // namespace vorta
