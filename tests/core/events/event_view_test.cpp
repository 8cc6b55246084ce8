#include <gtest/gtest.h>

#include "core/events/event_batches.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_view.hpp"
#include "core/sys/local_time.hpp"
#include "event_test_support.hpp"

using namespace vorta;

namespace {

const std::int64_t kT = toLocalUnix({2024, 6, 1, 12, 0, 0, 0});

class EventViewTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db")); }

    /// n rows full of equal times, spec_dt values and addresses; salt varies the pattern of later batches.
    void add(int n, int salt, int modules = 4, std::int64_t newer = 0) {
        std::vector<EventRow> rows;
        for (int i = 0; i < n; ++i) {
            EventRow r;
            r.data = kT + newer - (i * 7 + salt) % 6;
            r.orderKey = r.data * 10'000 + (i + salt) % 3;
            r.address = 1 + (i * 5 + salt) % modules;
            r.kind = 1 + (i + salt) % 3;
            r.user = i;
            r.userText = "u" + std::to_string(i);
            rows.push_back(r);
        }
        ASSERT_TRUE(storeEventRows(db, rows));
    }

    /// What the plain statement gives: the same order with LIMIT and OFFSET.
    std::vector<EventRow> plain(const SqlCondition& cond, std::int64_t upTo, std::int64_t offset,
                                std::int64_t limit) {
        SqlCondition where;
        where.add(cond);
        where.add("auto_inc<=?", {upTo});
        const std::string sql = std::string("SELECT ") + kEventColumns + " FROM tabEV WHERE " + where.text +
                                EventView::kOrder + " LIMIT ? OFFSET ?";
        auto params = where.params();
        params.emplace_back(limit);
        params.emplace_back(offset);
        std::vector<EventRow> rows;
        EXPECT_TRUE(db.runQuery(sql, params));
        while (db.next())
            rows.push_back(currentEventRow(db));
        db.finishQuery();
        return rows;
    }

    std::int64_t countOf(const SqlCondition& cond, std::int64_t upTo) {
        return static_cast<std::int64_t>(plain(cond, upTo, 0, 1'000'000).size());
    }

    /// Every page of the view equals the plain statement's rows at the same indexes.
    void expectPagesLikePlain(EventView& view, const SqlCondition& cond) {
        const std::int64_t total = countOf(cond, view.highestAutoInc());
        ASSERT_EQ(view.total(), total);
        for (std::int64_t p = 0; p <= total + EventView::kPageRows; p += EventView::kPageRows) {
            SCOPED_TRACE("page " + std::to_string(p));
            const auto page = view.page(p);
            ASSERT_TRUE(page);
            const std::int64_t first = EventView::pageFirstRow(p);
            const std::int64_t end = std::min(total, p + EventView::kPageRows);
            const auto expected =
                plain(cond, view.highestAutoInc(), first, std::max<std::int64_t>(end - first, 0));
            EXPECT_EQ(*page, expected);
        }
    }

    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
};

TEST_F(EventViewTest, PagesOnEqualTimesMatchThePlainStatementAlsoAfterRowsArrived) {
    add(2'500, 0);
    EventView view(db);
    ASSERT_TRUE(view.setView({}));
    EXPECT_EQ(view.total(), 2'500);
    EXPECT_EQ(EventView::pageStartOf(2'100), 2'000);
    const auto page = view.page(EventView::pageStartOf(2'100));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->size(), 600u) << "rows 1,900 to 2,499";
    EXPECT_EQ(*page, plain({}, view.highestAutoInc(), 1'900, 1'100));
    expectPagesLikePlain(view, {});

    add(700, 1); // arrive between the rows already there
    const auto stale = view.page(1'000);
    ASSERT_TRUE(stale);
    EXPECT_EQ(*stale, plain({}, 2'500, 900, 1'100)) << "rows stored after the last reload wait for it";
    ASSERT_TRUE(view.reload());
    EXPECT_EQ(view.arrived(), 700);
    EXPECT_EQ(view.total(), 3'200);
    EXPECT_GT(view.largestStep(), EventView::kAnchorSpacing);
    expectPagesLikePlain(view, {});

    ASSERT_TRUE(view.reload());
    EXPECT_EQ(view.arrived(), 0);
    EXPECT_EQ(view.total(), 3'200);
}

TEST_F(EventViewTest, NewerRowsGetAnchorsOfTheirOwn) {
    add(1'000, 0);
    EventView view(db);
    ASSERT_TRUE(view.setView({}));
    std::vector<EventRow> newer;
    for (int i = 0; i < 5'050; ++i) {
        EventRow r;
        r.data = kT + 1 + i / 3; // after every row there, three to a second
        r.orderKey = r.data * 10'000 + i % 2;
        r.address = 1 + i % 4;
        r.kind = 1;
        newer.push_back(r);
    }
    ASSERT_TRUE(storeEventRows(db, newer));
    ASSERT_TRUE(view.reload());
    EXPECT_EQ(view.total(), 6'050);
    EXPECT_LE(view.largestStep(), EventView::kAnchorSpacing);
    expectPagesLikePlain(view, {});
    add(300, 2); // among the old rows: those anchors move on, the gap there grows
    ASSERT_TRUE(view.reload());
    expectPagesLikePlain(view, {});
}

TEST_F(EventViewTest, PagesUnderAFilterMatchThePlainStatement) {
    add(2'500, 0);
    EventFilter f;
    f.modules = "1-3";
    f.tickAll(false);
    f.boxes[0] = true; // kind 1
    f.boxes[1] = true; // kind 2
    const auto cond = filterCondition(f);
    ASSERT_TRUE(cond);
    EventView view(db);
    ASSERT_TRUE(view.setView(*cond));
    EXPECT_GT(view.total(), 1'000);
    EXPECT_LT(view.total(), 2'500);
    expectPagesLikePlain(view, *cond);
    add(1'300, 2);
    ASSERT_TRUE(view.reload());
    EXPECT_GT(view.arrived(), 0);
    EXPECT_LT(view.arrived(), 1'300);
    expectPagesLikePlain(view, *cond);
}

TEST_F(EventViewTest, ASelectiveViewListsItsRowsAndItsPagesMatchThePlainStatementAlsoAfterRowsArrived) {
    add(60'000, 0, 24); // one module of 24: 2,500 rows
    EventFilter f;
    f.modules = "7";
    const auto cond = filterCondition(f);
    ASSERT_TRUE(cond);
    EventView view(db);
    ASSERT_TRUE(view.setView(*cond));
    EXPECT_TRUE(view.listed());
    EXPECT_EQ(view.total(), 2'500);
    expectPagesLikePlain(view, *cond);
    add(5'000, 3, 24);       // among the rows there (the same six seconds)
    add(2'600, 1, 24, 3600); // an hour later: before every row there
    ASSERT_TRUE(view.reload());
    EXPECT_EQ(view.arrived(), countOf(*cond, view.highestAutoInc()) - 2'500);
    EXPECT_TRUE(view.listed());
    expectPagesLikePlain(view, *cond);
    add(24'000, 4, 24); // among them again, 1,000 rows of the module
    ASSERT_TRUE(view.reload());
    expectPagesLikePlain(view, *cond);
    EXPECT_LE(view.largestStep(), 2 * EventView::kAnchorSpacing);

    EventView all(db); // the whole table and a wide filter keep their anchors only
    ASSERT_TRUE(all.setView({}));
    EXPECT_FALSE(all.listed());
    f.modules = "1-5";
    ASSERT_TRUE(all.setView(*filterCondition(f)));
    EXPECT_FALSE(all.listed());
}

TEST(EventOrder, ComesBeforeFollowsTheOrderOfThePages) {
    const EventOrderKey a{100, 5, 2, 9};
    EXPECT_TRUE(comesBefore(a, {99, 9, 0, 0}));  // newer first
    EXPECT_TRUE(comesBefore(a, {100, 4, 0, 0})); // then the larger spec_dt
    EXPECT_TRUE(comesBefore(a, {100, 5, 3, 0})); // then the smaller address
    EXPECT_TRUE(comesBefore(a, {100, 5, 2, 10}));
    EXPECT_FALSE(comesBefore(a, a));
    EXPECT_FALSE(comesBefore({100, 5, 2, 10}, a));
}

} // namespace

TEST_F(EventViewTest, BatchesWalkTheViewOnceAlsoWhileRowsArrive) {
    // Equal times, order keys and addresses across batch edges; rows stored between batches (newer and
    // older ones) stay out of the walk, which gives exactly the rows up to the bound taken at the start.
    add(300, 0);
    for (const SqlCondition& cond : {SqlCondition{}, SqlCondition{"adres<>?", {std::int64_t{2}}}}) {
        SCOPED_TRACE(cond.text);
        EventBatches batches(db, cond, 7);
        ASSERT_TRUE(batches.start());
        const std::int64_t bound = batches.bound();
        const auto expected = plain(cond, bound, 0, 1'000'000);
        EXPECT_EQ(batches.total(), static_cast<std::int64_t>(expected.size()));
        std::vector<EventRow> walked;
        for (int salt = 1;; ++salt) {
            const auto rows = batches.next();
            ASSERT_TRUE(rows);
            if (rows->empty())
                break;
            EXPECT_LE(rows->size(), 7u);
            walked.insert(walked.end(), rows->begin(), rows->end());
            if (salt % 10 == 0)
                add(3, salt);
        }
        EXPECT_EQ(walked, expected);
    }
}
