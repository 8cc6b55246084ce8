#include <gtest/gtest.h>

#include <condition_variable>

#include "core/reports/report_thread.hpp"

using namespace vorta;

TEST(ReportThread, OneWorkAtATimeAndTheOwnerWaitsForItsStop) {
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    std::atomic<int> rows{0};
    std::atomic<bool> ended{false};
    {
        ReportThread t;
        ASSERT_TRUE(t.start([&](const std::atomic<bool>& stop) {
            ++rows; // a row before the owner may ask for the stop, however the threads are scheduled
            {
                std::lock_guard l(m);
                started = true;
            }
            cv.notify_all();
            while (!stop)
                ++rows;
            ended = true;
        }));
        std::unique_lock l(m);
        cv.wait(l, [&] { return started; });
        EXPECT_TRUE(t.running());
        EXPECT_FALSE(t.start([](const std::atomic<bool>&) {})); // refused while the first runs
    } // the destructor stops the work and waits for it
    EXPECT_GT(rows.load(), 0);
    EXPECT_TRUE(ended.load()); // the work had ended when its owner was gone
    ReportThread again;
    int runs = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(again.start([&](const std::atomic<bool>&) { ++runs; }));
        again.join();
        EXPECT_FALSE(again.running());
    }
    EXPECT_EQ(runs, 3);
}
