#include "core/app/jobs/merge_hand_over.hpp"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace vorta {
namespace {

/// Merges on a worker thread; the posted run is handed to the test's thread (the window's thread).
struct MergingWorker {
    MergingWorker(MergeHandOver& h, int& merges) {
        thread = std::thread([this, &h, &merges] {
            result = h.merge(
                [this](MergeHandOver::Run run) {
                    posted.set_value(std::move(run));
                    return true;
                },
                [&merges] {
                    ++merges;
                    UserMergeResult r;
                    r.created = 1;
                    return r;
                });
        });
    }
    std::optional<UserMergeResult> finish() {
        thread.join();
        return result;
    }
    std::promise<MergeHandOver::Run> posted;
    std::optional<UserMergeResult> result;
    std::thread thread;
};

TEST(MergeHandOver, TheMergeRunsOnTheOtherThreadAndItsResultReachesTheWorker) {
    MergeHandOver h;
    int merges = 0;
    MergingWorker w(h, merges);
    w.posted.get_future().get()();
    const auto r = w.finish();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->created, 1);
    EXPECT_EQ(merges, 1);
}

TEST(MergeHandOver, ACancelledMergeNeverRunsAndLaterOnesAreRefusedUntilAllowed) {
    MergeHandOver h;
    int merges = 0;
    MergingWorker w(h, merges);
    const MergeHandOver::Run late = w.posted.get_future().get();
    h.cancel(); // the worker is being stopped before the window's thread got to the merge
    EXPECT_FALSE(w.finish().has_value());
    late(); // the queued call comes afterwards: it merges nothing
    EXPECT_EQ(merges, 0);

    const auto runAtOnce = [](MergeHandOver::Run run) {
        run();
        return true;
    };
    const auto work = [&merges] {
        ++merges;
        return UserMergeResult{};
    };
    EXPECT_FALSE(h.merge(runAtOnce, work).has_value());
    EXPECT_EQ(merges, 0);
    h.allow();
    EXPECT_TRUE(h.merge(runAtOnce, work).has_value());
    EXPECT_EQ(merges, 1);
    EXPECT_FALSE(h.merge([](MergeHandOver::Run) { return false; }, work).has_value()); // no window
    EXPECT_EQ(merges, 1);
}

} // namespace
} // namespace vorta
