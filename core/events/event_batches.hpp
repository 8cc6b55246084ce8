#pragma once
// The rows of a condition read in batches, in the events window's order (EventView::kOrder), for the
// reports and exports that walk a whole view: never all rows in memory, and the database lock held only
// while one batch is read (the download goes on storing between batches).
//
// start() reads the highest auto_inc once; rows stored after it are left out (they come in the next
// report or archive), so the walk sees a fixed set of rows: each batch continues strictly after the last
// row of the one before (by its order key, not by an offset), and no row is read twice or skipped.
#include <cstdint>
#include <optional>
#include <vector>

#include "core/events/event_store.hpp"
#include "core/events/event_view.hpp"

namespace vorta {

class EventBatches {
public:
    static constexpr std::int64_t kDefaultBatch = 1'000;

    EventBatches(TFDataMod& db, SqlCondition condition, std::int64_t batchRows = kDefaultBatch);

    /// Reads the bound (the highest auto_inc now) and, with count, the number of rows the walk will give.
    /// False when a read failed.
    bool start(bool count = true);
    /// The highest auto_inc taken in (0 for an empty table).
    std::int64_t bound() const { return m_bound; }
    /// The rows of the walk (start() with count), else -1.
    std::int64_t total() const { return m_total; }
    /// The next batch in order; empty at the end; nullopt when the read failed.
    std::optional<std::vector<EventRow>> next();

private:
    TFDataMod& m_db;
    SqlCondition m_condition;
    std::int64_t m_batch;
    std::int64_t m_bound = 0;
    std::int64_t m_total = -1;
    std::optional<EventOrderKey> m_last;
    bool m_done = false;
};

} // namespace vorta
