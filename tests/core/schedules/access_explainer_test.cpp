/*
 * explainAccess returns a verdict with the steps of the rules it went through. The tests check it
 * against every case of the shared grid, check the order and texts of the steps, pending records
 * and unknown ids, the per-minute map from weeklyAllowedMinutes, and that whoPasses lists exactly
 * the users explainAccess grants.
 */
#include <gtest/gtest.h>

#include "core/schedules/access_explainer.hpp"
#include "tests/core/schedules/access_grid.hpp"

using namespace vorta;
using vorta::test::accessConfig;
using vorta::test::accessGrid;
using vorta::test::when;

TEST(AccessExplainer, GivesTheVerdictOfEveryRuleOnTheGrid) {
    auto c = accessConfig();
    for (const auto& x : accessGrid()) {
        const AccessVerdict v = explainAccess(*c, x.user, x.module, x.at);
        EXPECT_FALSE(v.error) << x.why;
        EXPECT_EQ(v.granted, x.granted) << x.why;
        EXPECT_FALSE(v.steps.empty()) << x.why;
    }
}

TEST(AccessExplainer, StepsNameTheRulesInOrder) {
    auto c = accessConfig();
    // 24.12.2026 falls under the "Wigilia" exception, so the exception step is followed by a frame
    // step, with 11:00 inside its 10:00-12:00 frame.
    const AccessVerdict v = explainAccess(*c, 2, 1, when(2026, 12, 24, 11, 0));
    std::vector<std::string> rules;
    for (const AccessStep& s : v.steps)
        rules.push_back(accessRuleName(s.rule));
    EXPECT_EQ(rules, (std::vector<std::string>{"record", "limit", "weekly", "exception", "frame"}));
    EXPECT_EQ(v.steps[3].text, "Wyjątek 1 \"Wigilia\" obejmuje datę 24.12.2026: wyjątkowy schemat dzienny 1: "
                               "Sch. dzienny wyj. 1");
    EXPECT_EQ(v.steps[4].text, "Godzina 11:00 mieści się w ramce 10:00-12:00");

    // On Wednesday module 3's door is blocked by weekly schedule 2, so the door rule is the only
    // step.
    const AccessVerdict blocked = explainAccess(*c, 3, 3, when(2026, 12, 16, 9, 0));
    ASSERT_EQ(blocked.steps.size(), 1u);
    EXPECT_EQ(blocked.steps[0].rule, AccessRule::Door);
    EXPECT_EQ(blocked.steps[0].text, "Przejście zablokowane według schematu 2: Schem. tyg. 2");
}

TEST(AccessExplainer, PendingRecordsAreNamedAndUnknownUsersOrModulesAreErrors) {
    auto c = accessConfig();
    c->store.userModRecord(2, 1)->setState(TRecUsrMod::kToAdd);
    // A record still waiting to be written is granted, but its first step names the State rule.
    const AccessVerdict v = explainAccess(*c, 2, 1, when(2026, 12, 14, 9, 0));
    EXPECT_TRUE(v.granted);
    EXPECT_EQ(v.steps[0].rule, AccessRule::State);
    EXPECT_EQ(v.steps[0].text, "Użytkownik nie został jeszcze zapisany do modułu");
    // User 99 and module 9 do not exist, so both give an error.
    EXPECT_TRUE(explainAccess(*c, 99, 1, when(2026, 1, 1, 0, 0)).error);
    EXPECT_TRUE(explainAccess(*c, 2, 9, when(2026, 1, 1, 0, 0)).error);
}

TEST(AccessExplainer, AllowedMinutesOfAWeeklyScheduleIncludeExceptionsAndMidnightFrames) {
    auto c = accessConfig();
    const MinuteMap monday = weeklyAllowedMinutes(*c, 1, {2026, 12, 14});
    EXPECT_TRUE(monday[0]);
    EXPECT_TRUE(monday[120]);
    EXPECT_FALSE(monday[121]);
    // Minutes 0..120 come from the 22:00-02:00 frame, and minute 121 (02:01) is not allowed. Index
    // 1440 is still true, so the map reaches past one day's 1440 minutes.
    EXPECT_TRUE(monday[1440]);
    const MinuteMap eve = weeklyAllowedMinutes(*c, 1, {2027, 12, 24});
    // 121 minutes is 10:00 through 12:00 inclusive (720 - 600 + 1).
    EXPECT_EQ(std::count(eve.begin(), eve.end(), true), 121);
    // Weekly schedule 77 does not exist and allows no minute.
    const MinuteMap missing = weeklyAllowedMinutes(*c, 77, {2026, 12, 14});
    EXPECT_EQ(std::count(missing.begin(), missing.end(), true), 0);
}

TEST(AccessExplainer, WhoPassesAgreesWithTheVerdictOfEveryUser) {
    auto c = accessConfig();
    for (const auto& x : accessGrid()) {
        std::vector<int> expected;
        for (const TRecUsr& u : c->store.users())
            if (explainAccess(*c, u.id(), x.module, x.at).granted)
                expected.push_back(u.id());
        // whoPasses must list the granted users in the store's order.
        EXPECT_EQ(whoPasses(*c, x.module, x.at), expected) << x.why;
    }
}
