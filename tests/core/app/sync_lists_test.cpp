#include <gtest/gtest.h>

#include "core/app/sync/sync_lists.hpp"
#include "core/app/sync/user_cases.hpp"
#include "core/sys/settings.hpp"

namespace vorta {
namespace {

TEST(NonSynchronisedList, ModulesWithAChangeSummaryInAddressOrder) {
    TModuleSet set;
    for (int a : {9, 2, 5})
        ASSERT_NE(set.createModule(a, "m", ""), nullptr);
    for (int a : {9, 2})
        set.moduleByAddress(a)->withLive([](TKlocLive& l) { l.changeSummary = kSumModuleChanges; });
    std::vector<int> addresses;
    for (TKloc* k : nonSynchronised(set))
        addresses.push_back(k->address());
    EXPECT_EQ(addresses, (std::vector<int>{2, 9}));
}

TEST(AutoAccept, CriteriaAreRememberedAndOneMustBeChosen) {
    MemorySettings settings;
    setSettings(&settings);
    AutoAcceptCriteria c = AutoAcceptCriteria::load();
    EXPECT_FALSE(c.anyChosen());
    EXPECT_EQ(AutoAcceptCriteria::noneChosenText(), "Nie wybrano żadnej opcji");
    c.card = true;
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
    EXPECT_FALSE(userWriteBackWanted(*k)); // nothing read, nothing decided
    CellImage& index = k->ensureModuleCopy(ModuleCopy::UserIndex);
    EXPECT_FALSE(userWriteBackWanted(*k));
    ASSERT_TRUE(k->queueUserPair(2, 5)); // a decision that changed no copy cell
    EXPECT_TRUE(userWriteBackWanted(*k));
    k->takeUserPairs();
    EXPECT_FALSE(userWriteBackWanted(*k));
    const std::array<std::uint8_t, 8> id{0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    index.setRecord(2, id, kMarkEdited);
    EXPECT_TRUE(userWriteBackWanted(*k));
}

} // namespace
} // namespace vorta
