// The events grid's columns follow the window: none narrower than its content, the events and details
// columns take what is left over and give back what is missing.
#include <gtest/gtest.h>

#include <numeric>

#include "core/events/event_grid.hpp"

using namespace vorta;

namespace {
using Widths = std::array<int, kEventColumnCount>;
int total(const Widths& w) { return std::accumulate(w.begin(), w.end(), 0); }
} // namespace

TEST(EventColumns, FitTheContentAndFollowTheWidth) {
    const Widths minimums{70, 56, 120, 140, 80, 110, 30, 60, 24, 44, 30};
    const Widths stored{40, 30, 250, 120, 160, 110, 30, 60, 20, 20, 20}; // date and time were clipped
    struct Case {
        const char* what;
        int available;
        Widths expected;
    };
    const Case cases[] = {
        {"a wide window: events and details share the rest",
         1200,
         {70, 56, 250 + 113, 140, 160 + 113, 110, 30, 60, 24, 44, 30}},
        {"a narrow window: details give back first, then events, never below their content",
         800,
         {70, 56, 250 - 94, 140, 80, 110, 30, 60, 24, 44, 30}},
        {"too narrow for the content: every column keeps its content's width", 300, minimums},
    };
    for (const Case& c : cases) {
        const Widths fitted = fitEventColumns(stored, minimums, c.available);
        EXPECT_EQ(fitted, c.expected) << c.what;
        for (std::size_t i = 0; i < fitted.size(); ++i)
            EXPECT_GE(fitted[i], minimums[i]) << c.what << " column " << i;
    }
    EXPECT_EQ(total(fitEventColumns(stored, minimums, 1200)), 1200);
    EXPECT_EQ(total(fitEventColumns(stored, minimums, 800)), 800);
}
