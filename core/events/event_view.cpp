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

constexpr const char* kKeyOfRow = "SELECT data,spec_dt,adres,auto_inc FROM tabEV WHERE auto_inc=?";

const std::string& rowByNumber() {
    static const std::string sql = std::string("SELECT ") + kEventColumns + " FROM tabEV WHERE auto_inc=?";
    return sql;
}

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
    m_rows.clear();
    m_listed = false;
    m_total = m_arrived = m_highest = 0;
    std::int64_t highest = 0;
    if (!readHighest(highest))
        return false;
    const SqlCondition where = rowsUpTo(m_condition, highest);
    const std::string sql = "SELECT data,spec_dt,adres,auto_inc FROM tabEV WHERE " + where.text + kOrder;
    const auto params = where.params();
    if (!m_db.runQuery(sql, params))
        return false;
    // Row numbers grow with every row stored, so the highest one bounds the table's rows.
    const std::int64_t listLimit =
        m_condition.empty() ? -1 : std::min(kMaxListedRows, highest / kListedShare);
    bool listing = listLimit >= 0;
    std::int64_t n = 0;
    while (m_db.next()) {
        const EventOrderKey key = currentKey(m_db);
        if (n % kAnchorSpacing == 0)
            m_anchors.push_back({key, n});
        if (listing) {
            listing = n < listLimit;
            if (listing)
                m_rows.push_back(key.autoInc);
            else
                std::vector<std::int64_t>().swap(m_rows);
        }
        ++n;
    }
    if (!m_db.holdsLock()) {
        m_anchors.clear();
        m_rows.clear();
        return false;
    }
    m_db.finishQuery();
    m_listed = listing;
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
    if (m_listed) {
        if (!mergeListed(arrived))
            return false;
        m_arrived = static_cast<std::int64_t>(arrived.size());
        m_total += m_arrived;
        m_highest = highest;
        return true;
    }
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

namespace {

/// Looks the rows up one after the other under one level of the lock, handing each found row to take;
/// false when a look-up failed or a row is gone (rows are only appended: the file changed under the view).
template <class Take>
bool lookUpRows(TFDataMod& db, const std::string& sql, std::span<const std::int64_t> rows, Take take) {
    if (rows.empty())
        return true;
    if (!db.runQuery(sql, {rows.front()}))
        return false;
    for (std::size_t i = 0;;) {
        if (!db.next()) {
            if (db.holdsLock())
                db.finishQuery();
            return false;
        }
        take(db);
        if (++i == rows.size())
            break;
        if (!db.rerunQuery({rows[i]}))
            return false;
    }
    db.finishQuery();
    return true;
}

} // namespace

bool EventView::readKeys(std::span<const std::int64_t> rows, std::vector<EventOrderKey>& keys) {
    keys.clear();
    keys.reserve(rows.size());
    static const std::string sql = kKeyOfRow;
    return lookUpRows(m_db, sql, rows, [&](const TFDataMod& db) { keys.push_back(currentKey(db)); });
}

bool EventView::mergeListed(const std::vector<EventOrderKey>& arrived) {
    // begin[g]: the first arrived row of gap g; gap 0 lies before the first anchor (the view's first row),
    // gap g from anchor g-1 up to anchor g (the last one to the end of the list).
    const std::size_t anchors = m_anchors.size();
    std::vector<std::size_t> begin(anchors + 2, arrived.size());
    std::size_t j = 0;
    for (std::size_t g = 0; g <= anchors; ++g) {
        begin[g] = j;
        if (g < anchors)
            while (j < arrived.size() && comesBefore(arrived[j], m_anchors[g].key))
                ++j;
        else
            j = arrived.size();
    }
    std::vector<std::int64_t> rows;
    rows.reserve(m_rows.size() + arrived.size());
    std::vector<Anchor> fresh;
    fresh.reserve(anchors + arrived.size() / static_cast<std::size_t>(kAnchorSpacing) + 1);
    const auto put = [&](const EventOrderKey& key, std::size_t nth) {
        if (nth % static_cast<std::size_t>(kAnchorSpacing) == 0)
            fresh.push_back({key, static_cast<std::int64_t>(rows.size())});
        rows.push_back(key.autoInc);
    };
    for (std::size_t i = 0; i < begin[1]; ++i) // newer than every listed row: their ranks are their indexes
        put(arrived[i], i);
    std::vector<EventOrderKey> keys;
    for (std::size_t g = 1; g <= anchors; ++g) {
        const auto from = static_cast<std::size_t>(m_anchors[g - 1].index);
        const std::size_t to = g < anchors ? static_cast<std::size_t>(m_anchors[g].index) : m_rows.size();
        const std::span<const std::int64_t> gap(m_rows.data() + from, to - from);
        if (begin[g] == begin[g + 1]) { // nothing arrived here: the gap moves on as it is
            fresh.push_back({m_anchors[g - 1].key, static_cast<std::int64_t>(rows.size())});
            rows.insert(rows.end(), gap.begin(), gap.end());
            continue;
        }
        if (!readKeys(gap, keys))
            return false;
        std::size_t a = begin[g], k = 0, nth = 0;
        while (k < keys.size() || a < begin[g + 1]) {
            const bool takeArrived =
                k == keys.size() || (a < begin[g + 1] && comesBefore(arrived[a], keys[k]));
            put(takeArrived ? arrived[a++] : keys[k++], nth++);
        }
    }
    m_rows.swap(rows);
    m_anchors.swap(fresh);
    return true;
}

std::optional<std::vector<EventRow>> EventView::listedPage(std::int64_t first, std::int64_t end) {
    std::vector<EventRow> rows;
    rows.reserve(static_cast<std::size_t>(end - first));
    const std::span<const std::int64_t> numbers(m_rows.data() + first, static_cast<std::size_t>(end - first));
    if (!lookUpRows(m_db, rowByNumber(), numbers,
                    [&](const TFDataMod& db) { rows.push_back(currentEventRow(db)); }))
        return std::nullopt;
    return rows;
}

std::optional<std::vector<EventRow>> EventView::page(std::int64_t position) {
    const std::int64_t first = pageFirstRow(std::max<std::int64_t>(position, 0));
    const std::int64_t end = std::min(m_total, std::max<std::int64_t>(position, 0) + kPageRows);
    std::vector<EventRow> rows;
    if (first >= end)
        return rows;
    if (m_listed)
        return listedPage(first, end);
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
