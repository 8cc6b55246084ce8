#include "core/events/event_store.hpp"

#include "core/events/event_database.hpp"

namespace vorta {

void SqlCondition::add(std::string_view part, std::initializer_list<SqlBound> partValues) {
    if (!text.empty())
        text += " AND ";
    text += "(";
    text += part;
    text += ")";
    values.insert(values.end(), partValues.begin(), partValues.end());
}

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

bool storeEventRows(TFDataMod& db, std::span<const EventRow> rows) {
    if (rows.empty())
        return true;
    if (!db.runLocked("BEGIN TRANSACTION;"))
        return false;
    for (const EventRow& r : rows) {
        const SqlValue values[] = {r.data,
                                   std::string_view(r.userText),
                                   std::int64_t{r.address},
                                   std::string_view(r.payroll),
                                   std::int64_t{r.kind},
                                   std::int64_t{r.user},
                                   std::int64_t{r.detail},
                                   r.orderKey,
                                   r.bufferIndex < 0 ? SqlValue(nullptr)
                                                     : SqlValue(std::int64_t{r.bufferIndex})};
        if (!db.runUnlocked(kInsertEvent, values))
            return false; // rolled back, lock released
    }
    if (!db.runUnlocked("COMMIT;"))
        return false;
    db.finishQuery();
    return true;
}

EventRow currentEventRow(const TFDataMod& db) {
    EventRow r;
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
    sql += sel.newestFirst ? " order by data desc,spec_dt desc,auto_inc desc" : " order by auto_inc";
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
