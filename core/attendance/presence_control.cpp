/*
 * Keeps the presence table of the shown users and stores their settings. The free functions read
 * and write tabA_of_P_Users and its _TMP copy, with each change set in one transaction closed by
 * finish. PresenceControl holds one PresenceRecord per loaded user, indexed by m_byUser. Passages
 * reach a record through applyTo, either live through apply or oldest first through replay, and
 * evaluate then derives the state bits from the direction, the day's allowed-minute map (cached in
 * m_allowed) and the clock. load must run before apply or replay, since both ignore users without
 * a record, and load drops every earlier record and cached map.
 */
#include "core/attendance/presence_control.hpp"

#include <algorithm>

#include "core/attendance/presence_report.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/model/configuration.hpp"

namespace vorta {

namespace {

constexpr std::int64_t kDay = 86'400;
// The column order is shared: settingsRow reads these by index 0 to 10, and writeSettings binds
// its eleven values in the same order, so a change here must be made in all three places.
constexpr const char* kSettingsColumns =
    "typ,id,grp,regula,typCzas,schemat,ggIN,ggOUT,opcje,dtLogOut,dtLogOutTyp";

// Floors to midnight even for negative values: 90'000 gives 86'400, and -10 gives -86'400 rather
// than 0, because the inner remainder is shifted into 0..86'399 first.
std::int64_t startOfDay(std::int64_t local) { return local - ((local % kDay) + kDay) % kDay; }
// Minutes since midnight, from 0 to 1439. For example, 90'000 gives (90'000 - 86'400) / 60 = 60.
int minuteOf(std::int64_t local) { return static_cast<int>((local - startOfDay(local)) / 60); }

bool isPassageKind(int kind) {
    return std::find(std::begin(kPassageKinds), std::end(kPassageKinds), kind) != std::end(kPassageKinds);
}

// Expects a row selected with kSettingsColumns. The hour and log-out columns are read as reals and
// truncated, so a stored 28'800.9 becomes 28'800.
PresenceSettings settingsRow(const TFDataMod& db) {
    PresenceSettings s;
    s.kind = static_cast<int>(db.int64(0));
    s.user = static_cast<int>(db.int64(1));
    s.group = static_cast<int>(db.int64(2));
    s.rule = static_cast<int>(db.int64(3));
    s.timeControl = static_cast<int>(db.int64(4));
    s.weekly = static_cast<int>(db.int64(5));
    s.hourIn = static_cast<int>(db.real(6));
    s.hourOut = static_cast<int>(db.real(7));
    s.options = static_cast<int>(db.int64(8));
    s.logOut = static_cast<std::int64_t>(db.real(9));
    s.logOutKind = static_cast<int>(db.int64(10));
    return s;
}

// table and verb are pasted into the SQL text, so only fixed strings from this file are passed.
// Every value is bound as a parameter, and the statement runs unlocked inside the transaction its
// caller opened.
bool writeSettings(TFDataMod& db, const char* table, const char* verb, const PresenceSettings& s) {
    const std::string sql =
        std::string(verb) + " INTO " + table + " (" + kSettingsColumns + ") VALUES(?,?,?,?,?,?,?,?,?,?,?)";
    return db.runUnlocked(sql, {std::int64_t{s.kind}, std::int64_t{s.user}, std::int64_t{s.group},
                                std::int64_t{s.rule}, std::int64_t{s.timeControl}, std::int64_t{s.weekly},
                                std::int64_t{s.hourIn}, std::int64_t{s.hourOut}, std::int64_t{s.options},
                                s.logOut, std::int64_t{s.logOutKind}});
}

// Closes a transaction begun with runLocked. It commits when every step succeeded; otherwise it
// rolls back, including after a failed COMMIT, but only while the lock is still held. It returns
// true only after a successful commit.
bool finish(TFDataMod& db, bool ok) {
    if (ok && db.runUnlocked("COMMIT;")) {
        db.finishQuery();
        return true;
    }
    if (db.holdsLock()) {
        db.runUnlocked("ROLLBACK;");
        db.finishQuery();
    }
    return false;
}

} // namespace

// Example: logOutKind kLogOutAtHourOut with timeControl 1 and hourOut 57'600 sets logOut to
// 57'600. The same kind under timeControl 2 becomes kLogOutAtTime, and logOut keeps its value.
PresenceSettings settledLogOut(PresenceSettings s) {
    if (s.logOutKind != kLogOutAtHourOut || s.timeControl != 1)
        s.logOutKind = kLogOutAtTime;
    else
        s.logOut = s.hourOut;
    return s;
}

bool ensurePresenceTables(TFDataMod& db) {
    // The second table is created only when the first statement succeeded.
    return db.runLockedAndRelease(kCreateTabAofPUsers) && db.runLockedAndRelease(kCreateTabAofPUsersTmp);
}

// Under a repeated id, only the first valid row read is kept; this is checked by a linear scan of
// the rows kept so far.
std::optional<std::vector<PresenceSettings>> loadPresenceSettings(TFDataMod& db) {
    if (!ensurePresenceTables(db) ||
        !db.runQuery(std::string("SELECT ") + kSettingsColumns + " FROM tabA_of_P_Users"))
        return std::nullopt;
    std::vector<PresenceSettings> out;
    while (db.next()) {
        const PresenceSettings s = settingsRow(db);
        if (s.hourIn < 0 || s.hourOut < 0 || s.logOut < 0 || s.user < 0 || s.user > 65535)
            continue;
        if (std::none_of(out.begin(), out.end(), [&](const PresenceSettings& o) { return o.user == s.user; }))
            out.push_back(s);
    }
    db.finishQuery();
    return out;
}

bool addPresenceUsers(TFDataMod& db, const std::vector<PresenceSettings>& users) {
    if (!ensurePresenceTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return false;
    bool ok = true;
    // A row found in _TMP replaces the given settings, with only kind taken from the caller, so a
    // user removed earlier comes back with the settings stored for it. Settings are written as
    // found or given, without settledLogOut.
    for (const PresenceSettings& given : users) {
        PresenceSettings s = given;
        ok = ok &&
             db.runQuery(std::string("SELECT ") + kSettingsColumns + " FROM tabA_of_P_Users_TMP WHERE id=?",
                         {std::int64_t{given.user}});
        if (!ok)
            break;
        if (db.next()) { // the settings the user had when last shown
            s = settingsRow(db);
            s.kind = given.kind;
        }
        db.finishQuery();
        // The old main row is deleted before the insert, so a repeated add leaves a single row.
        // INSERT OR IGNORE leaves an existing _TMP row untouched, so the remembered settings
        // survive. A failure ends the loop at the next user, and finish rolls back the whole set.
        ok = db.runUnlocked("DELETE FROM tabA_of_P_Users WHERE id=?", {std::int64_t{s.user}}) &&
             writeSettings(db, "tabA_of_P_Users", "INSERT", s) &&
             writeSettings(db, "tabA_of_P_Users_TMP", "INSERT OR IGNORE", s);
    }
    return finish(db, ok);
}

// Deletes only from tabA_of_P_Users. The _TMP rows stay, which is what lets addPresenceUsers
// restore a removed user's settings. After the first failed delete, the rest are skipped by the
// short-circuit and everything is rolled back.
bool removePresenceUsers(TFDataMod& db, const std::vector<int>& users) {
    if (!ensurePresenceTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return false;
    bool ok = true;
    for (const int u : users)
        ok = ok && db.runUnlocked("DELETE FROM tabA_of_P_Users WHERE id=?", {std::int64_t{u}});
    return finish(db, ok);
}

bool updatePresenceSettings(TFDataMod& db, const std::vector<PresenceSettings>& users) {
    if (!ensurePresenceTables(db) || !db.runLocked("BEGIN TRANSACTION;"))
        return false;
    bool ok = true;
    for (const PresenceSettings& given : users) {
        // Each user's _TMP row is then replaced by a delete and a plain INSERT, so it matches the
        // main row just updated.
        const PresenceSettings s = settledLogOut(given);
        // Updated in place: the shown users keep their order (the grid's cells do not move).
        ok =
            ok &&
            db.runUnlocked("UPDATE tabA_of_P_Users SET typ=?, grp=?, regula=?, typCzas=?, schemat=?, ggIN=?, "
                           "ggOUT=?, opcje=?, dtLogOut=?, dtLogOutTyp=? WHERE id=?",
                           {std::int64_t{s.kind}, std::int64_t{s.group}, std::int64_t{s.rule},
                            std::int64_t{s.timeControl}, std::int64_t{s.weekly}, std::int64_t{s.hourIn},
                            std::int64_t{s.hourOut}, std::int64_t{s.options}, s.logOut,
                            std::int64_t{s.logOutKind}, std::int64_t{s.user}}) &&
            db.runUnlocked("DELETE FROM tabA_of_P_Users_TMP WHERE id=?", {std::int64_t{s.user}}) &&
            writeSettings(db, "tabA_of_P_Users_TMP", "INSERT", s);
    }
    return finish(db, ok);
}

WeeklyMinutes weeklyMinutesOf(const Configuration& config) {
    // The lambda holds config by reference, so the Configuration must outlive the returned
    // function and any PresenceControl given it.
    return [&config](int weekly, const CalDate& date) {
        const ModelLock lock = config.lock();
        return weeklyAllowedMinutes(config, weekly, date);
    };
}

// Expects non-negative seconds, which loadPresenceSettings enforces; the modulo folds values of a
// day or more. Example: 28'800 to 57'600 marks minutes 480 to 960. For 79'200 to 21'600 the start
// lies after the end, so minutes 1320 through kDayMinutes and 0 to 360 are marked. The
// over-midnight branch also sets index kDayMinutes, which stillCounts reads as a range running
// past midnight.
MinuteMap hoursMinutes(int hourIn, int hourOut) {
    MinuteMap m{};
    const int start = (hourIn % 86'400) / 60;
    const int end = (hourOut % 86'400) / 60;
    if (start <= end) {
        for (int i = start; i <= end; ++i)
            m[static_cast<std::size_t>(i)] = true;
    } else { // over midnight
        for (int i = start; i <= kDayMinutes; ++i)
            m[static_cast<std::size_t>(i)] = true;
        for (int i = 0; i <= end; ++i)
            m[static_cast<std::size_t>(i)] = true;
    }
    return m;
}

// The clock is held by reference and must outlive the control. Without weekly, time control 2 gets
// no allowed minutes.
PresenceControl::PresenceControl(const Clock& clock, WeeklyMinutes weekly)
    : m_clock(clock), m_weekly(std::move(weekly)) {}

// Every record starts as a default PresenceRecord: absent, no passage, direction -1, day set to
// today. Clearing m_records invalidates pointers from find and record. A repeated user keeps its
// first index in m_byUser.
void PresenceControl::load(const std::vector<PresenceSettings>& settings) {
    m_records.clear();
    m_byUser.clear();
    m_allowed.clear();
    const std::int64_t today = startOfDay(m_clock.localUnixNow());
    for (const PresenceSettings& s : settings) {
        PresenceRecord r;
        r.settings = s;
        r.day = today;
        m_byUser.emplace(s.user, m_records.size());
        m_records.push_back(std::move(r));
    }
}

PresenceRecord* PresenceControl::find(int user) {
    const auto it = m_byUser.find(user);
    return it != m_byUser.end() ? &m_records[it->second] : nullptr;
}

// A linear scan rather than m_byUser, returning the first record with this user, for const
// callers.
const PresenceRecord* PresenceControl::record(int user) const {
    for (const PresenceRecord& r : m_records)
        if (r.settings.user == user)
            return &r;
    return nullptr;
}

// shown blanks user, kind and group, so two users compare equal when the rest of their settings
// match. The result is the first user's settings, those three fields included. Default
// PresenceSettings are returned when users is empty, when one user has no record, or when any user
// differs.
PresenceSettings PresenceControl::sharedSettings(const std::vector<int>& users) const {
    const auto shown = [](PresenceSettings s) {
        s.user = s.kind = s.group = 0;
        return s;
    };
    const PresenceRecord* first = users.empty() ? nullptr : record(users.front());
    if (first == nullptr)
        return {};
    for (const int u : users)
        if (const PresenceRecord* r = record(u); r == nullptr || shown(r->settings) != shown(first->settings))
            return {};
    return first->settings;
}

// countsPresent takes exact values, so a combined state such as kStateCameIn | kStateLeft does not
// count here. absentCount is the rest, Missing included, so the two always add up to the number of
// records.
int PresenceControl::presentCount() const {
    return static_cast<int>(std::count_if(m_records.begin(), m_records.end(),
                                          [](const PresenceRecord& r) { return countsPresent(r.state); }));
}

int PresenceControl::absentCount() const { return static_cast<int>(m_records.size()) - presentCount(); }

// The cache keys keep the two kinds apart. Time control 1 uses (in, out, -1) and ignores the day,
// because its hours repeat daily. Time control 2 uses (-1, weekly, dayStart), giving one map per
// schedule and day. Time control 0, or 2 without a weekly source, gives an all-false map that is
// not cached. Entries stay until load.
MinuteMap PresenceControl::allowed(const PresenceRecord& r, std::int64_t dayStart) const {
    if (r.settings.timeControl == 1) {
        const auto key = std::make_tuple(r.settings.hourIn, r.settings.hourOut, std::int64_t{-1});
        auto it = m_allowed.find(key);
        if (it == m_allowed.end())
            it = m_allowed.emplace(key, hoursMinutes(r.settings.hourIn, r.settings.hourOut)).first;
        return it->second;
    }
    if (r.settings.timeControl == 2 && m_weekly) {
        const auto key = std::make_tuple(-1, r.settings.weekly, dayStart);
        auto it = m_allowed.find(key);
        if (it == m_allowed.end()) {
            const LocalDateTime d = fromLocalUnix(dayStart);
            it = m_allowed.emplace(key, m_weekly(r.settings.weekly, CalDate{d.year, d.month, d.day})).first;
        }
        return it->second;
    }
    return MinuteMap{};
}

bool PresenceControl::stillCounts(const PresenceRecord& r, std::int64_t now) const {
    const std::int64_t today = startOfDay(now);
    if (r.lastPassage >= today)
        return true;
    // The day before's entry inside a range that runs over midnight, until that range ends.
    if (r.direction != 1 || r.settings.timeControl == 0 || startOfDay(r.lastPassage) != today - kDay)
        return false;
    // Yesterday's map must allow the entry's minute and reach kDayMinutes, and today's map must
    // allow every minute from 0 to now. Example with hours 22:00 to 06:00: an entry at 23:10 still
    // counts at 05:30, because minutes 0 to 330 are allowed, and stops counting at 06:05, because
    // minute 365 is not.
    const MinuteMap before = allowed(r, today - kDay);
    if (!before[static_cast<std::size_t>(minuteOf(r.lastPassage))] || !before[kDayMinutes])
        return false;
    const MinuteMap now_ = allowed(r, today);
    for (int m = 0; m <= minuteOf(now); ++m)
        if (!now_[static_cast<std::size_t>(m)])
            return false;
    return true;
}

// An event at the same second as lastPassage is still taken, so replayed events with equal times
// all apply in query order. Clearing frozen ends a resetState. The direction defaults to entry;
// only the first rule whose number equals settings.rule can change it, and only a returned 0 makes
// it an exit. The terminal passed is B when detail has kTerminalBBit, else A.
bool PresenceControl::applyTo(PresenceRecord& r, const PresenceEvent& e) {
    if (e.time < r.lastPassage)
        return false; // older than what the record holds: changes nothing
    r.lastPassage = e.time;
    r.address = e.address;
    r.kind = e.kind;
    r.detail = e.detail;
    r.userText = e.userText;
    r.frozen = false;
    r.direction = 1;
    if (r.settings.rule > 0)
        for (const AttendanceRule& rule : m_rules)
            if (rule.number == r.settings.rule) {
                const int d =
                    rule.direction(e.address, (e.detail & kTerminalBBit) != 0 ? kTerminalB : kTerminalA);
                r.direction = d == 0 ? 0 : 1; // a terminal the rule does not list counts as an entry
                break;
            }
    return true;
}

// Ignores kinds outside kPassageKinds, users without a record, and events older than the record.
// evaluate runs only when the record took the event.
bool PresenceControl::apply(const PresenceEvent& e) {
    if (!isPassageKind(e.kind))
        return false;
    PresenceRecord* r = find(e.user);
    if (r == nullptr || !applyTo(*r, e))
        return false;
    evaluate(*r);
    return true;
}

void PresenceControl::evaluateAll() {
    for (PresenceRecord& r : m_records)
        evaluate(r);
}

// An unknown user is ignored. While frozen, evaluate skips its state steps, so the record stays
// absent until the next applied passage or the first evaluation on a new day.
void PresenceControl::resetState(int user) {
    if (PresenceRecord* r = find(user)) {
        r->state = kStateAbsent;
        r->frozen = true;
    }
}

// The order of steps matters. Stale passages are dropped first, so the state steps see only
// today's passages or a running overnight entry. The log-out check then uses the state just set.
// The day change runs last and applies even to a frozen record.
void PresenceControl::evaluate(PresenceRecord& r) {
    const std::int64_t now = m_clock.localUnixNow();
    const std::int64_t today = startOfDay(now);
    const auto mNow = static_cast<std::size_t>(minuteOf(now));
    if (r.lastPassage != 0 && !stillCounts(r, now)) { // only today's passages count
        r.lastPassage = 0;
        r.direction = -1;
        r.state = kStateAbsent;
        r.frozen = false;
    }
    const MinuteMap a = allowed(r, today);
    bool logOutStep = false;
    if (!r.frozen) {
        // Without time control, any counted passage means present, whatever its direction.
        if (r.settings.timeControl == 0) {
            if (r.lastPassage != 0) {
                r.state = kStatePresent;
                logOutStep = true;
            }
        } else if (r.lastPassage == 0) {
            if (a[mNow])
                r.state = kStateMissing;
        } else {
            // inside is judged on the map of the passage's own day, so an overnight entry from the
            // day before uses that day's schedule.
            const MinuteMap ap = allowed(r, startOfDay(r.lastPassage));
            const bool inside = ap[static_cast<std::size_t>(minuteOf(r.lastPassage))];
            if (r.direction == 0) {
                // An exit inside the allowed minutes adds a left bit to the current state rather
                // than replacing it, so kStateCameIn becomes 0x10 | 0x20 = 0x30. An exit outside
                // them is plain absence.
                if (inside)
                    r.state |= (r.detail & kOnDutyBit) != 0 ? kStateLeftOnDuty : kStateLeft;
                else
                    r.state = kStateAbsent;
            } else if (r.direction == 1) {
                // An entry inside the allowed minutes turns absent or missing into came-in;
                // otherwise it clears the left bits, so a return after a left exit restores the
                // earlier state. An entry outside them sets present and keeps only the bits not
                // listed.
                if (inside)
                    r.state = r.state == kStateAbsent || r.state == kStateMissing
                                  ? kStateCameIn
                                  : r.state & ~(kStateLeft | kStateLeftOnDuty);
                else
                    r.state = (r.state & ~(kStateAbsent | kStateMissing | kStateCameIn | kStateLeft |
                                           kStateLeftOnDuty)) |
                              kStatePresent;
            }
            logOutStep = true;
        }
    }
    if (logOutStep && (r.settings.options & 1) != 0) {
        // Today's log-out moment, for a passage before it: the same whether lived through or replayed.
        const std::int64_t moment = today + ((r.settings.logOut % kDay) + kDay) % kDay;
        // Example: logOut 64'800 puts the moment at 18:00 today, so at 18:05 a passage at 07:55 is
        // logged out and one at 18:02 is not. Clearing lastPassage makes later ticks treat the
        // record as having no passage, so under time control 1 or 2 it turns missing in an allowed
        // minute.
        if (now >= moment && r.lastPassage != 0 && r.lastPassage < moment && r.state != kStateAbsent) {
            r.state = kStateAbsent;
            r.direction = 0;
            r.lastPassage = 0;
        }
    }
    // On the first evaluation of a new day, an exited user outside today's allowed minutes becomes
    // absent unless automatic log-out is on. Any freeze set by resetState ends here.
    if (r.day != today) {
        if (!a[mNow] && (r.settings.options & 1) == 0 && r.direction == 0)
            r.state = kStateAbsent;
        r.frozen = false;
        r.day = today;
    }
}

// Records are not reset first; applyTo drops any event older than the record's last passage.
// Events come oldest first by data and spec_dt, and evaluate after each one builds the state bits
// step by step, as live events would. The previous day's passages are applied too, but evaluate
// clears them unless they are a running overnight entry.
bool PresenceControl::replay(TFDataMod& db, int user) {
    const std::int64_t now = m_clock.localUnixNow();
    const std::int64_t from = startOfDay(now) - kDay; // the day before, for an overnight range
    std::string sql = std::string("SELECT ") + kEventColumns +
                      " FROM tabEV WHERE data>=? AND data<=? AND typ_E IN (?,?,?,?)";
    // Exactly four kinds are bound, kPassageKinds[0] to [3], one for each of the four
    // placeholders.
    SqlParams params{from,
                     now,
                     std::int64_t{kPassageKinds[0]},
                     std::int64_t{kPassageKinds[1]},
                     std::int64_t{kPassageKinds[2]},
                     std::int64_t{kPassageKinds[3]}};
    if (user >= 0) {
        sql += " AND typ_U=?";
        params.emplace_back(std::int64_t{user});
    }
    sql += " ORDER BY data,spec_dt";
    if (!db.runQuery(sql, params))
        return false;
    std::vector<EventRow> rows;
    while (db.next())
        rows.push_back(currentEventRow(db));
    db.finishQuery(); // the rows are copied: the lock goes before the records are touched
    for (const EventRow& row : rows) {
        PresenceRecord* r = find(row.user);
        if (r == nullptr)
            continue;
        PresenceEvent e;
        e.user = row.user;
        e.time = row.data;
        e.kind = row.kind;
        e.detail = row.detail;
        e.address = row.address;
        e.orderKey = row.orderKey;
        e.userText = row.userText;
        if (applyTo(*r, e))
            evaluate(*r);
    }
    // A final pass evaluates every targeted record, including those with no event in range, so the
    // missing and day-change rules reach them too.
    for (PresenceRecord& r : m_records)
        if (user < 0 || r.settings.user == user)
            evaluate(r);
    return true;
}

} // namespace vorta
