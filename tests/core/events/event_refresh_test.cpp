/*
 * Drives EventRefresher by hand: step() makes at most one page, and the clock is a lambda over
 * nowMs that the test moves forward. take() hands each page over once, and the ready callback
 * counts pages made. A view must be set before any step gives a page. The last test runs the
 * refresher's own thread with start() and stop() and waits on the callback.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "core/events/event_database.hpp"
#include "core/events/event_refresh.hpp"
#include "core/events/event_store.hpp"
#include "event_test_support.hpp"

using namespace vorta;

namespace {

class EventRefresh : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db")); }
    // Each row is one second newer than the one stored before, so the newest row has the largest
    // time: 1,700,000,000 plus its storing index.
    void add(int n) {
        std::vector<EventRow> rows(static_cast<std::size_t>(n));
        for (EventRow& r : rows) {
            r.data = 1'700'000'000 + stored++;
            r.address = 1;
            r.kind = 1;
        }
        ASSERT_TRUE(storeEventRows(db, rows));
    }

    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    std::int64_t stored = 0;
    // The fake clock in milliseconds, moved only by the tests.
    std::int64_t nowMs = 10'000;
};

TEST_F(EventRefresh, StepsFollowTheReloadRules) {
    add(1'500);
    int ready = 0;
    EventRefresher r(
        db, [&] { ++ready; }, [this] { return nowMs; });
    EXPECT_FALSE(r.step()) << "no view yet";
    r.setView({});
    ASSERT_TRUE(r.step());
    auto page = r.take();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 1'500);
    // A page holds at most 1,000 of the 1,500 rows.
    EXPECT_EQ(page->rows.size(), 1'000u);
    EXPECT_EQ(page->rows.front().data, 1'700'001'499) << "newest first";
    EXPECT_FALSE(r.take()) << "taken once";

    add(10);
    r.requestReload();
    nowMs += 1'000;
    // One second after the last reload with only 10 new rows, the reload waits. At two seconds it
    // goes ahead.
    EXPECT_FALSE(r.step()) << "asked within 2 s of the last reload with few rows: waits";
    nowMs += 1'000;
    ASSERT_TRUE(r.step());
    page = r.take();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 1'510);
    EXPECT_EQ(page->arrived, 10);
    EXPECT_FALSE(r.step()) << "the request was served";

    add(1'000);
    r.requestReload();
    // A request with 1,000 new rows is served at once, even without moving the clock.
    ASSERT_TRUE(r.step()) << "1,000 rows arrived: at once";
    EXPECT_EQ(r.take()->total, 2'510);

    r.setPosition(2'000);
    ASSERT_TRUE(r.step());
    page = r.take();
    ASSERT_TRUE(page);
    // Position 2,000 gives a page starting at row 1,900. It runs to the end: 2,510 - 1,900 = 610
    // rows, the last being the oldest.
    EXPECT_EQ(page->firstRow, 1'900);
    EXPECT_EQ(page->rows.size(), 610u);
    EXPECT_EQ(page->rows.back().data, 1'700'000'000);
    // Four pages were made: the first view, two reloads and the position change.
    EXPECT_EQ(ready, 4);
}

TEST_F(EventRefresh, AViewWhoseAnchorsDriftApartIsSetAgain) {
    add(1'000); // times 1'700'000'000 .. +999
    EventRefresher r(db, {}, [this] { return nowMs; });
    r.setView({});
    ASSERT_TRUE(r.step());
    ASSERT_FALSE(r.take()->rebuilt);
    // A backlog dated between two rows there: every new row sorts into one gap between anchors.
    std::vector<EventRow> backlog(static_cast<std::size_t>(EventRefresher::kRebuildStep));
    for (EventRow& row : backlog) {
        row.data = 1'700'000'500;
        row.address = 2;
        row.kind = 1;
    }
    ASSERT_TRUE(storeEventRows(db, backlog));
    r.requestReload();
    ASSERT_TRUE(r.step());
    const auto page = r.take();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->rebuilt);
    EXPECT_EQ(page->arrived, EventRefresher::kRebuildStep);
    EXPECT_EQ(page->total, 1'000 + EventRefresher::kRebuildStep);
    r.setPosition(20'000);
    ASSERT_TRUE(r.step());
    const auto deep = r.take();
    ASSERT_TRUE(deep);
    EXPECT_FALSE(deep->rebuilt);
    // The page reached at a deep position holds 1,100 rows and starts inside the backlog.
    ASSERT_EQ(deep->rows.size(), 1'100u);
    EXPECT_EQ(deep->rows.front().data, 1'700'000'500);
    EXPECT_EQ(deep->rows.front().address, 2);
}

TEST_F(EventRefresh, TheThreadMakesThePagesAskedFor) {
    add(300);
    std::mutex m;
    std::condition_variable cv;
    int ready = 0;
    // The callback runs on the refresher's thread, so the count is guarded by the mutex and the
    // wait is woken through the condition variable.
    EventRefresher r(db, [&] {
        std::lock_guard l(m);
        ++ready;
        cv.notify_all();
    });
    r.start();
    r.setView({});
    {
        std::unique_lock l(m);
        // Waits up to 60 s for the first page; a timeout fails the test rather than hanging it.
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] { return ready > 0; }));
    }
    const auto page = r.take();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total, 300);
    EXPECT_EQ(page->rows.size(), 300u);
    r.stop();
}

} // namespace
