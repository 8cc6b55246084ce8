#include "core/events/event_batches.hpp"

#include "core/events/event_database.hpp"

namespace vorta {

namespace {

/// The rows strictly after the key in the total order; "data<=?" first lets SQLite walk the index.
constexpr const char* kAfter =
    "data<=? AND (data<? OR spec_dt<? OR (spec_dt=? AND (adres>? OR (adres=? AND auto_inc>?))))";

} // namespace

EventBatches::EventBatches(TFDataMod& db, SqlCondition condition, std::int64_t batchRows)
    : m_db(db), m_condition(std::move(condition)), m_batch(batchRows > 0 ? batchRows : kDefaultBatch) {}

bool EventBatches::start(bool count) {
    m_last.reset();
    m_done = false;
    m_total = -1;
    if (!m_db.runQuery("SELECT max(auto_inc) FROM tabEV"))
        return false;
    m_bound = m_db.next() && !m_db.isNull(0) ? m_db.int64(0) : 0;
    if (!m_db.holdsLock())
        return false;
    m_db.finishQuery();
    if (!count)
        return true;
    SqlCondition where = m_condition;
    // The unary "+" keeps SQLite from taking the row number range for the bound.
    where.add("+auto_inc<=?", {m_bound});
    const auto params = where.params();
    if (!m_db.runQuery("SELECT count() FROM tabEV WHERE " + where.text, params))
        return false;
    const std::int64_t n = m_db.next() ? m_db.int64(0) : -1;
    if (!m_db.holdsLock())
        return false;
    m_db.finishQuery();
    m_total = n;
    return n >= 0;
}

std::optional<std::vector<EventRow>> EventBatches::next() {
    std::vector<EventRow> rows;
    if (m_done)
        return rows;
    SqlCondition where = m_condition;
    where.add("+auto_inc<=?", {m_bound});
    if (m_last) {
        const EventOrderKey& k = *m_last;
        where.add(kAfter, {k.data, k.data, k.orderKey, k.orderKey, k.address, k.address, k.autoInc});
    }
    const std::string sql = std::string("SELECT ") + kEventColumns + ",data,spec_dt FROM tabEV WHERE " +
                            where.text + EventView::kOrder + " LIMIT ?";
    auto params = where.params();
    params.emplace_back(m_batch);
    if (!m_db.runQuery(sql, params))
        return std::nullopt;
    rows.reserve(static_cast<std::size_t>(m_batch));
    EventOrderKey last;
    while (m_db.next()) {
        rows.push_back(currentEventRow(m_db));
        // The key as stored (the columns are REAL), so the next batch starts exactly after this row.
        last = {m_db.real(10), m_db.real(11), rows.back().address, rows.back().autoInc};
    }
    if (!m_db.holdsLock())
        return std::nullopt;
    m_db.finishQuery();
    if (static_cast<std::int64_t>(rows.size()) < m_batch)
        m_done = true;
    if (!rows.empty())
        m_last = last;
    return rows;
}

} // namespace vorta
