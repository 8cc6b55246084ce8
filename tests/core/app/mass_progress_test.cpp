#include "core/app/mass_progress.hpp"

#include <gtest/gtest.h>

using namespace vorta;

TEST(MassProgress, BarFollowsTheRemainingCountAndAFinishedJobCloses) {
    struct Case {
        int total, remaining;
        bool finished;
        MassProgressView expected;
    };
    const Case cases[] = {
        {5, 5, false, {true, 0, false}},
        {5, 2, false, {true, 3, false}},
        {5, 0, false, {false, 0, false}}, // counted down, end not reported yet: the window waits
        {5, 0, true, {false, 5, true}},
        {5, 2, true, {false, 5, true}},  // modules skipped by the job are never counted down
        {3, 7, false, {true, 0, false}}, // a count above the total never shows a negative bar
    };
    for (const auto& c : cases)
        EXPECT_EQ(massProgressView(c.total, c.remaining, c.finished), c.expected)
            << c.total << " " << c.remaining << " " << c.finished;
}
