/*
 * Exercises TKolejka on its own. Adds with the same key and job type are refused. Items added with
 * 1 as the third argument are taken before older plain items and keep urgent() true while one
 * waits. A closed queue accepts nothing and yields nothing.
 */
#include <gtest/gtest.h>

#include "core/worker/kolejka.hpp"

using namespace vorta;

TEST(Kolejka, SameKeyAndTypeAreQueuedOnce) {
    TKolejka q;
    EXPECT_TRUE(q.add(0, nullptr, 1, kTransferAll, kJobReadAll));
    EXPECT_FALSE(q.add(0, nullptr, 1, kTransferAll, kJobReadAll)); // read all twice
    EXPECT_TRUE(q.add(5, nullptr, 1, kTransferAll, kJobReadAll));  // another module
    EXPECT_TRUE(q.add(0, nullptr, 1, kTransferAll, kJobWrite));    // another job
    EXPECT_EQ(q.size(), 3);
}

TEST(Kolejka, PriorityItemsGoFirstAndMakeTheQueueUrgent) {
    TKolejka q;
    q.add(1, nullptr, 0, kTransferNone, kJobReadState);
    EXPECT_FALSE(q.urgent());
    q.add(2, nullptr, 0, kTransferNone, kJobReadState);
    // Added last but taken first because of the 1 in the third argument.
    q.add(3, nullptr, 1, kTransferAll, kJobSetTime);
    EXPECT_TRUE(q.urgent());
    QueueItem it;
    ASSERT_TRUE(q.take(it));
    EXPECT_EQ(it.key, 3);
    EXPECT_EQ(it.type, kJobSetTime);
    EXPECT_FALSE(q.urgent()); // the priority item was taken
    ASSERT_TRUE(q.take(it));
    EXPECT_EQ(it.key, 1);
    ASSERT_TRUE(q.take(it));
    EXPECT_EQ(it.key, 2);
    // A failed take still resets the item's type to kJobNone.
    EXPECT_FALSE(q.take(it));
    EXPECT_EQ(it.type, kJobNone);
}

TEST(Kolejka, AQueuedPriorityItemKeepsTheQueueUrgent) {
    TKolejka q;
    q.add(1, nullptr, 1, kTransferAll, kJobSetTime);
    q.add(2, nullptr, 0, kTransferNone, kJobReadState);
    EXPECT_TRUE(q.urgent());
    q.add(3, nullptr, 0, kTransferNone, kJobReadState); // a plain add leaves it urgent
    EXPECT_TRUE(q.urgent());
    q.clear();
    EXPECT_FALSE(q.urgent());
    EXPECT_TRUE(q.empty());
}

TEST(Kolejka, ClosedQueueRefusesAddsAndTakes) {
    TKolejka q;
    q.add(1, nullptr, 1, kTransferAll, kJobSetTime);
    q.close();
    // Closing also drops urgency, even though the priority item was never taken.
    EXPECT_FALSE(q.urgent());
    EXPECT_FALSE(q.add(2, nullptr, 0, kTransferNone, kJobReadState));
    QueueItem it;
    EXPECT_FALSE(q.take(it));
    EXPECT_EQ(it.type, kJobNone);
}
