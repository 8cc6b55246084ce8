// The recent events of each module: taken oldest first, at most 100 kept per module.
#include <gtest/gtest.h>

#include "core/events/recent_events.hpp"

using namespace vorta;

TEST(RecentEvents, PerModuleOldestFirstAndBounded) {
    RecentEvents recent;
    for (int i = 0; i < 105; ++i) {
        DecodedEvent e;
        e.address = 3;
        e.user = i;
        recent.eventDecoded(e);
    }
    DecodedEvent other;
    other.address = 4;
    other.user = 77;
    recent.eventDecoded(other);
    EXPECT_EQ(recent.count(3), RecentEvents::kPerModule);
    DecodedEvent out;
    ASSERT_TRUE(recent.take(3, out));
    EXPECT_EQ(out.user, 5); // the five oldest went
    ASSERT_TRUE(recent.take(4, out));
    EXPECT_EQ(out.user, 77);
    EXPECT_FALSE(recent.take(4, out));
    EXPECT_FALSE(recent.take(9, out));
    recent.clear();
    EXPECT_EQ(recent.count(3), 0u);
}
