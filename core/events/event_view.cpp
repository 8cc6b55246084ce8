#include "core/events/event_view.hpp"

#include <algorithm>

#include "core/events/event_database.hpp"

namespace vorta {

namespace {

/// The rows at or after the key in the total order. "data<=?" first lets SQLite walk the index from there.
constexpr const char* kAtOrAfter =
    "data<=? AND (data<? OR spec_dt<? OR (spec_dt=? AND (adres>? OR (adres=? AND "
    "auto_inc>=?))))";

EventOrderKey currentKey(const TFDataMod& db) { return {db.real(0), db.real(1), db.int64(2), db.int64(3)}; }

/// " WHERE (condition) AND (auto_inc>? AND auto_inc<=?)" with its values.
SqlCondition newRowsOf(const SqlCondition& base, std::int64_t above, std::int64_t upTo) {
    SqlCondition c;
    c.add(base);
    c.add("auto_inc>? AND auto_inc<=?", {above, upTo});
    return c;
}

/// The same for a read of the whole view in its order: the unary "+" keeps SQLite from taking the row
/// number range (which would sort millions of rows) instead of walking IDX_TABEV_ in order.
SqlCondition rowsUpTo(const SqlCondition& base, std::int64_t upTo) {
    SqlCondition c;
    c.add(base);
    c.add("+auto_inc<=?", {upTo});
    return c;
}

} // namespace

bool comesBefore(const EventOrderKey& a, const EventOrderKey& b) {
    if (a.data != b.data)
        return a.data > b.data;
    if (a.orderKey != b.orderKey)
        return a.orderKey > b.orderKey;
    if (a.address != b.address)
        return a.address < b.address;
    return a.autoInc < b.autoInc;
}

bool EventView::readHighest(std::int64_t& highest) {
    if (!m_db.runQuery("SELECT max(auto_inc) FROM tabEV"))
        return false;
    highest = m_db.next() && !m_db.isNull(0) ? m_db.int64(0) : 0;
    if (!m_db.holdsLock())
        return false;
    m_db.finishQuery();
    return true;
}

bool EventView::setView(SqlCondition condition) {
    m_condition = std::move(condition);
    m_anchors.clear();
    m_total = m_arrived = m_highest = 0;
    std::int64_t highest = 0;
    if (!readHighest(highest))
        return false;
    const SqlCondition where = rowsUpTo(m_condition, highest);
    const std::string sql = "SELECT data,spec_dt,adres,auto_inc FROM tabEV WHERE " + where.text + kOrder;
    const auto params = where.params();
    if (!m_db.runQuery(sql, params))
        return false;
    std::int64_t n = 0;
    while (m_db.next()) {
        if (n % kAnchorSpacing == 0)
            m_anchors.push_back({currentKey(m_db), n});
        ++n;
    }
    if (!m_db.holdsLock()) {
        m_anchors.clear();
        return false;
    }
    m_db.finishQuery();
    m_total = n;
    m_highest = highest;
    return true;
}

bool EventView::reload() {
    std::int64_t highest = 0;
    if (!readHighest(highest))
        return false;
    m_arrived = 0;
    if (highest <= m_highest)
        return true;
    const SqlCondition where = newRowsOf(m_condition, m_highest, highest);
    const std::string sql = "SELECT data,spec_dt,adres,auto_inc FROM tabEV WHERE " + where.text + kOrder;
    const auto params = where.params();
    if (!m_db.runQuery(sql, params))
        return false;
    std::vector<EventOrderKey> arrived;
    while (m_db.next())
        arrived.push_back(currentKey(m_db));
    if (!m_db.holdsLock())
        return false;
    m_db.finishQuery();
    // Both lists are in the total order: walk them together, moving each anchor on by the new rows before it.
    std::size_t before = 0;
    std::size_t top = arrived.size(); // new rows before the view's first row (all of them in an empty view)
    for (std::size_t i = 0; i < m_anchors.size(); ++i) {
        Anchor& a = m_anchors[i];
        while (before < arrived.size() && comesBefore(arrived[before], a.key))
            ++before;
        if (i == 0)
            top = before;
        a.index += static_cast<std::int64_t>(before);
    }
    // The first anchor is the view's first row, so the new rows before it (newer events, the usual case)
    // know their exact indexes, their ranks among the new rows: they get anchors of their own and the gap
    // at the top does not grow as events arrive.
    std::vector<Anchor> fresh;
    for (std::size_t i = 0; i < top; i += static_cast<std::size_t>(kAnchorSpacing))
        fresh.push_back({arrived[i], static_cast<std::int64_t>(i)});
    m_anchors.insert(m_anchors.begin(), fresh.begin(), fresh.end());
    m_arrived = static_cast<std::int64_t>(arrived.size());
    m_total += m_arrived;
    m_highest = highest;
    return true;
}

std::int64_t EventView::largestStep() const {
    std::int64_t step = m_anchors.empty() ? m_total : m_anchors.front().index;
    for (std::size_t i = 1; i < m_anchors.size(); ++i)
        step = std::max(step, m_anchors[i].index - m_anchors[i - 1].index);
    if (!m_anchors.empty())
        step = std::max(step, m_total - m_anchors.back().index);
    return step;
}

std::optional<std::vector<EventRow>> EventView::page(std::int64_t position) {
    const std::int64_t first = pageFirstRow(std::max<std::int64_t>(position, 0));
    const std::int64_t end = std::min(m_total, std::max<std::int64_t>(position, 0) + kPageRows);
    std::vector<EventRow> rows;
    if (first >= end)
        return rows;
    // The last anchor at or before the first row; without one the read starts at the top.
    const auto after = std::upper_bound(m_anchors.begin(), m_anchors.end(), first,
                                        [](std::int64_t i, const Anchor& a) { return i < a.index; });
    SqlCondition where;
    where.add(m_condition);
    where.add("+auto_inc<=?", {m_highest}); // rows stored after the last reload are not in the view yet
    std::int64_t skip = first;
    if (after != m_anchors.begin()) {
        const Anchor& a = *(after - 1);
        const EventOrderKey& k = a.key;
        where.add(kAtOrAfter, {k.data, k.data, k.orderKey, k.orderKey, k.address, k.address, k.autoInc});
        skip = first - a.index;
    }
    const std::string sql = std::string("SELECT ") + kEventColumns + " FROM tabEV WHERE " + where.text +
                            kOrder + " LIMIT ? OFFSET ?";
    auto params = where.params();
    params.emplace_back(end - first);
    params.emplace_back(skip);
    if (!m_db.runQuery(sql, params))
        return std::nullopt;
    rows.reserve(static_cast<std::size_t>(end - first));
    while (m_db.next())
        rows.push_back(currentEventRow(m_db));
    if (!m_db.holdsLock())
        return std::nullopt;
    m_db.finishQuery();
    return rows;
}

} // namespace vorta
