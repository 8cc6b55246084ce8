/*
 * Builds SQL conditions and moves event rows in and out of tabEV through TFDataMod. Every write
 * runs in one transaction. storeEventRows inserts everything it is given. storeNewEventRows first
 * reads, inside the same transaction, the newest order key each controller address has stored,
 * drops rows that are not newer, and updates the caller's StoredKeys only after COMMIT. insertRows
 * binds rows into kept prepared statements, kRowsPerInsert rows per statement, with single-row
 * statements for the rest. Reads select the shared column list and build EventRow values by column
 * position.
 */
#include "core/events/event_store.hpp"

#include <algorithm>
#include <array>

#include "core/events/event_database.hpp"
#include "core/events/event_decoding.hpp"

namespace vorta {

// Each part is wrapped in parentheses before being joined with AND, so an OR inside a part keeps
// its meaning. Values are appended in the order their placeholders appear.
void SqlCondition::add(std::string_view part, std::initializer_list<SqlBound> partValues) {
    if (!text.empty())
        text += " AND ";
    text += "(";
    text += part;
    text += ")";
    values.insert(values.end(), partValues.begin(), partValues.end());
}

// An empty condition adds nothing, not even empty parentheses.
void SqlCondition::add(const SqlCondition& other) {
    if (other.empty())
        return;
    if (!text.empty())
        text += " AND ";
    text += "(";
    text += other.text;
    text += ")";
    values.insert(values.end(), other.values.begin(), other.values.end());
}

std::vector<SqlValue> SqlCondition::params() const {
    std::vector<SqlValue> out;
    out.reserve(values.size());
    // int64 and double stay numeric; any other alternative is read as the string.
    for (const auto& v : values) {
        if (const auto* n = std::get_if<std::int64_t>(&v))
            out.emplace_back(*n);
        else if (const auto* d = std::get_if<double>(&v))
            out.emplace_back(*d);
        else
            out.emplace_back(std::string_view(std::get<std::string>(v)));
    }
    return out;
}

namespace {

// Columns per event row; this matches the nine placeholders of one value group.
constexpr std::size_t kColumns = 9;

void putValues(const EventRow& r, SqlValue* out) {
    out[0] = r.data;
    out[1] = std::string_view(r.userText);
    out[2] = std::int64_t{r.address};
    out[3] = std::string_view(r.payroll);
    out[4] = std::int64_t{r.kind};
    out[5] = std::int64_t{r.user};
    out[6] = std::int64_t{r.detail};
    out[7] = r.orderKey;
    // A negative buffer index is stored as NULL, and currentEventRow turns NULL back into -1.
    out[8] = r.bufferIndex < 0 ? SqlValue(nullptr) : SqlValue(std::int64_t{r.bufferIndex});
}

} // namespace

// Built once: the part of kInsertEvent before its placeholder group, then kRowsPerInsert
// comma-separated groups and a semicolon. Example: with 3 rows per insert, the prefix is followed
// by three nine-placeholder groups.
const std::string& insertEventsText() {
    static const std::string text = [] {
        const std::string one = kInsertEvent;
        const std::string values = "(?,?,?,?,?,?,?,?,?)";
        std::string t = one.substr(0, one.find(values));
        for (std::size_t i = 0; i < kRowsPerInsert; ++i)
            t += (i == 0 ? "" : ",") + values;
        return t + ";";
    }();
    return text;
}

namespace {

// Program events and addresses outside 1..255 are never checked for duplicates, so
// storeNewEventRows always inserts them.
bool isControllerRow(const EventRow& r) {
    return r.address >= 1 && r.address <= 255 && r.kind != kProgramEventKind;
}

/// Inserts the rows inside the open batch; false (rolled back, lock released) on failure.
bool insertRows(TFDataMod& db, std::span<const EventRow> rows);

} // namespace

bool storeEventRows(TFDataMod& db, std::span<const EventRow> rows) {
    if (rows.empty())
        return true;
    // Short-circuit order matters: inserts run only inside the opened transaction, and COMMIT runs
    // only after every insert succeeded.
    if (!db.runLocked("BEGIN TRANSACTION;") || !insertRows(db, rows) || !db.runUnlocked("COMMIT;"))
        return false; // rolled back, lock released
    db.finishQuery();
    return true;
}

bool storeNewEventRows(TFDataMod& db, std::span<const EventRow> rows, StoredKeys& keys,
                       std::size_t* leftOut) {
    if (leftOut != nullptr)
        *leftOut = 0;
    if (rows.empty())
        return true;
    const std::size_t given = rows.size();
    if (!db.runLocked("BEGIN TRANSACTION;"))
        return false;
    // The check works on a copy, so the caller's keys stay unchanged when any step fails.
    StoredKeys now = keys;
    std::vector<EventRow> fresh;
    // A batch holding only program or out-of-range rows skips both queries and the filter.
    if (std::any_of(rows.begin(), rows.end(), isControllerRow)) {
        // What others stored since the last look: only the rows above it (a range of row numbers).
        if (!db.runQuery("SELECT adres,MAX(spec_dt) FROM tabEV WHERE auto_inc>? AND adres>=1 AND adres<=255 "
                         "AND typ_E<>? GROUP BY adres",
                         {now.upToRow, std::int64_t{kProgramEventKind}}))
            return false;
        // Only rows above upToRow are grouped, so each batch scans only what was added since the
        // last look, by this writer or another.
        while (db.next()) {
            const auto a = static_cast<std::size_t>(db.int64(0));
            now.newest[a] = std::max(now.newest[a], db.int64(1));
        }
        if (!db.holdsLock())
            return false;
        db.finishQuery();
        if (!db.runQuery("SELECT MAX(auto_inc) FROM tabEV"))
            return false;
        if (db.next())
            now.upToRow = std::max(now.upToRow, db.int64(0));
        if (!db.holdsLock())
            return false;
        db.finishQuery();
        fresh.reserve(rows.size());
        // Example: newest for address 5 is 1,000; rows keyed 990, 1,000, 1,010, 1,010 keep only
        // the first 1,010, because newest moves as rows are kept. Rows of one address must
        // therefore come in rising key order, or older ones after a newer one are dropped.
        for (const EventRow& r : rows) {
            if (isControllerRow(r)) {
                std::int64_t& newest = now.newest[static_cast<std::size_t>(r.address)];
                if (r.orderKey <= newest)
                    continue; // stored already
                newest = r.orderKey;
            }
            fresh.push_back(r);
        }
        // The span now views fresh, which lives until the function returns.
        rows = fresh;
    }
    if (!insertRows(db, rows) || !db.runUnlocked("COMMIT;"))
        return false;
    // upToRow also moves to the last inserted row id, so the next look starts after this batch.
    if (!rows.empty())
        now.upToRow = std::max(now.upToRow, db.lastInsertRowId());
    db.finishQuery();
    // keys and leftOut change only after COMMIT succeeded.
    keys = now;
    if (leftOut != nullptr)
        *leftOut = given - rows.size();
    return true;
}

namespace {

// Example: with 4 rows per insert and 10 rows, two 4-row statements run, then 2 single-row ones.
bool insertRows(TFDataMod& db, std::span<const EventRow> rows) {
    // Kept statements, values bound without copies: the rows live until each statement has run.
    sqlite3_stmt* several = db.kept(insertEventsText());
    // Both statements must be available; the single-row one is not fetched when the multi-row one
    // failed.
    sqlite3_stmt* one = several != nullptr ? db.kept(kInsertEvent) : nullptr;
    if (one == nullptr)
        return false; // rolled back, lock released
    std::array<SqlValue, kColumns * kRowsPerInsert> values;
    std::size_t i = 0;
    for (; i + kRowsPerInsert <= rows.size(); i += kRowsPerInsert) {
        for (std::size_t j = 0; j < kRowsPerInsert; ++j)
            putValues(rows[i + j], &values[j * kColumns]);
        if (!db.runUnlocked(several, values))
            return false;
    }
    for (; i < rows.size(); ++i) {
        // Single-row inserts reuse the first kColumns slots of the array.
        putValues(rows[i], values.data());
        if (!db.runUnlocked(one, SqlValues(values.data(), kColumns)))
            return false;
    }
    return true;
}

} // namespace

EventRow currentEventRow(const TFDataMod& db) {
    EventRow r;
    // Columns are read by position, so the select list must keep this order, with auto_inc at 9.
    r.data = db.int64(0);
    r.userText = db.text(1);
    r.address = static_cast<int>(db.int64(2));
    r.payroll = db.text(3);
    r.kind = static_cast<int>(db.int64(4));
    r.user = static_cast<int>(db.int64(5));
    r.detail = static_cast<int>(db.int64(6));
    r.orderKey = db.int64(7);
    r.bufferIndex = db.isNull(8) ? -1 : static_cast<int>(db.int64(8));
    r.autoInc = db.int64(9);
    return r;
}

std::optional<std::vector<EventRow>> readEventRows(TFDataMod& db, const EventSelection& sel) {
    std::string sql = std::string("SELECT ") + kEventColumns + " FROM tabEV";
    SqlParams params;
    std::string where;
    // Each filter appends with "and" and pushes its value, so placeholders and params stay
    // aligned. The selection's own condition must come first, because its params replace the list.
    const auto condition = [&](const char* text, SqlValue value) {
        where += where.empty() ? " where " : " and ";
        where += text;
        params.push_back(std::move(value));
    };
    if (!sel.condition.empty()) {
        where += " where (" + sel.condition.text + ")";
        params = sel.condition.params();
    }
    if (sel.address)
        condition("(adres=?)", std::int64_t{*sel.address});
    if (sel.from)
        condition("(data>=?)", *sel.from);
    if (sel.before)
        condition("(data<?)", *sel.before);
    if (sel.afterAutoInc)
        condition("(auto_inc>?)", *sel.afterAutoInc);
    sql += where;
    // Newest-first sorts by data, with spec_dt and then auto_inc as tie-breakers; otherwise rows
    // come in insertion order.
    sql += sel.newestFirst ? " order by data desc,spec_dt desc,auto_inc desc" : " order by auto_inc";
    // A limit of 0 or less reads every matching row.
    if (sel.limit > 0) {
        sql += " Limit ?";
        params.emplace_back(sel.limit);
    }
    if (!db.runQuery(sql, params))
        return std::nullopt;
    std::vector<EventRow> rows;
    while (db.next())
        rows.push_back(currentEventRow(db));
    if (!db.holdsLock())
        return std::nullopt; // the walk failed
    db.finishQuery();
    return rows;
}

std::int64_t countEvents(TFDataMod& db) {
    if (!db.runQuery("SELECT Count() From tabEV"))
        return -1;
    // A query that yields no row gives -1, as does a failed walk.
    const std::int64_t n = db.next() ? db.int64(db.columnIndex("Count()")) : -1;
    const bool ok = db.holdsLock();
    db.finishQuery();
    return ok ? n : -1;
}

std::int64_t countModuleEvents(TFDataMod& db, int address) {
    if (!db.runQuery("SELECT Count() FROM tabEV WHERE adres=?", {std::int64_t{address}}))
        return -1;
    const std::int64_t n = db.next() ? db.int64(0) : -1;
    const bool ok = db.holdsLock();
    db.finishQuery();
    return ok ? n : -1;
}

} // namespace vorta
