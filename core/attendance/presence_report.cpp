/*
 * Reads granted passages under an SQL condition built from the query, then groups the rows into
 * users (by name key or by number), days (by local midnight) and passages. readPresence only reads
 * and groups, and computePresence must run afterwards: computeDay assigns real instants, adds
 * default entries and exits, pairs entries with exits (or takes first entry and last exit), and
 * sets the shown total and the red mark. presenceTree flattens the result into display lines that
 * point into the users vector, so that vector must stay unchanged while the lines are in use.
 */
#include "core/attendance/presence_report.hpp"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "core/attendance/real_time.hpp"
#include "core/events/event_database.hpp"
#include "core/model/user_store.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_attendance.hpp"

namespace vorta {

namespace {

// Seconds of a local day; on the wall-clock scale every day has exactly this length, even across
// zone changes.
constexpr std::int64_t kDay = 86'400;

// Floors to local midnight for negative values too: -10 gives ((-10 % 86400) + 86400) % 86400 =
// 86390, so the result is -86400.
std::int64_t startOfDay(std::int64_t local) { return local - ((local % kDay) + kDay) % kDay; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Blank means space, tab, CR or LF; a names text of blanks alone makes byName false, so selection
// falls back to numbers and groups.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

/// A LIKE pattern that finds the piece anywhere, "%", "_" and "\" taken literally (ESCAPE '\').
std::string containsPattern(std::string_view piece) {
    // For example, the piece "a_b" becomes "%a\_b%".
    std::string p = "%";
    for (const char c : piece) {
        if (c == '%' || c == '_' || c == '\\')
            p += '\\';
        p += c;
    }
    p += '%';
    return p;
}

// n = 3 gives "?,?,?"; n = 0 gives an empty string, which is why callers write "0" for an empty
// list.
std::string placeholders(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += i == 0 ? "?" : ",?";
    return s;
}

/// The real instants of a day's passages. A day without a zone change takes the fast path; otherwise a
/// module's passages are walked in spec_dt order and, in the repeated hour, a time going back (or any
/// time after one did) is the second occurrence.
void assignInstants(PresenceDay& day) {
    // Fast path: the day lasts 86400 real seconds and its noon is not repeated, so each instant is
    // midnight's instant plus the passage's offset into the day.
    const std::int64_t midnight = realInstant(day.dayStart);
    if (realInstant(day.dayStart + kDay) - midnight == kDay && !isRepeatedTime(day.dayStart + kDay / 2)) {
        for (PresencePassage& p : day.passages)
            p.instant = midnight + (p.time - day.dayStart);
        return;
    }
    // Sorting pointers leaves the passages vector in its order. Real passages come before default
    // ones, then they are ordered by address, spec_dt and autoInc.
    std::vector<PresencePassage*> order;
    order.reserve(day.passages.size());
    for (PresencePassage& p : day.passages)
        order.push_back(&p);
    std::stable_sort(order.begin(), order.end(), [](const PresencePassage* a, const PresencePassage* b) {
        if (a->isDefault != b->isDefault)
            return a->isDefault < b->isDefault;
        if (a->address != b->address)
            return a->address < b->address;
        if (a->orderKey != b->orderKey)
            return a->orderKey < b->orderKey;
        return a->autoInc < b->autoInc;
    });
    // Per-module state, reset when the address changes. Once a repeated time falls below the
    // latest repeated time seen, the rest of that module's repeated passages count as second
    // occurrences. For example, 02:40, 02:50, 02:10, 02:30: the last two are second occurrences.
    int address = -1;
    bool second = false;
    std::int64_t latestRepeated = LLONG_MIN;
    for (PresencePassage* p : order) {
        // Default passages always take the first occurrence.
        if (p->isDefault) {
            p->instant = realInstant(p->time);
            continue;
        }
        if (p->address != address) {
            address = p->address;
            second = false;
            latestRepeated = LLONG_MIN;
        }
        if (isRepeatedTime(p->time)) {
            if (p->time < latestRepeated)
                second = true;
            p->instant = realInstant(p->time, second);
            latestRepeated = std::max(latestRepeated, p->time);
        } else {
            p->instant = realInstant(p->time);
        }
    }
}

// Newest instant first; equal instants fall back to spec_dt, then autoInc, both descending.
void sortNewestFirst(std::vector<PresencePassage>& passages) {
    std::stable_sort(passages.begin(), passages.end(),
                     [](const PresencePassage& a, const PresencePassage& b) {
                         if (a.instant != b.instant)
                             return a.instant > b.instant;
                         if (a.orderKey != b.orderKey)
                             return a.orderKey > b.orderKey;
                         return a.autoInc > b.autoInc;
                     });
}

// Direction 1 gets the default-entry text and any other direction the default-exit text; the
// instant is the first occurrence.
PresencePassage defaultPassage(int direction, std::int64_t time, int user) {
    PresencePassage p;
    p.isDefault = true;
    p.direction = direction;
    p.time = time;
    p.instant = realInstant(time);
    p.user = user;
    p.text = tr(direction == 1 ? txt::kAttDefaultEntry : txt::kAttDefaultExit);
    return p;
}

} // namespace

bool PresenceUsers::byName() const { return !trimmed(names).empty(); }

SqlCondition presenceCondition(const PresenceQuery& q, const GroupMembers& groupMembers) {
    SqlCondition c;
    // All four granted-passage kinds are bound as values, never spliced into the text.
    c.add("typ_E IN (?,?,?,?)", {std::int64_t{kPassageKinds[0]}, std::int64_t{kPassageKinds[1]},
                                 std::int64_t{kPassageKinds[2]}, std::int64_t{kPassageKinds[3]}});
    const std::vector<int> addresses = q.rule.addresses();
    SqlCondition modules;
    // A rule without addresses gives "0", a condition that matches no row.
    modules.text = addresses.empty() ? "0" : "adres IN (" + placeholders(addresses.size()) + ")";
    for (const int a : addresses)
        modules.values.emplace_back(std::int64_t{a});
    c.add(modules);
    if (q.users.byName()) {
        SqlCondition names;
        auto pieces = userNamePieces(q.users.names);
        // If the names text splits into no pieces, a single space is used as the piece, so only
        // user texts that contain a space match.
        if (pieces.empty())
            pieces.emplace_back(" ");
        for (const std::string& piece : pieces) {
            if (!names.text.empty())
                names.text += " OR ";
            // The pieces are joined with OR: a user text that contains any one piece matches.
            names.text += "user_tx LIKE ? ESCAPE '\\'";
            names.values.emplace_back(containsPattern(piece));
        }
        c.add(names);
    } else if (!q.users.all) {
        // Explicit numbers plus the members of each group, sorted and deduplicated; groups add
        // nobody when groupMembers is empty.
        std::vector<int> numbers = q.users.numbers;
        for (const int g : q.users.groups)
            if (groupMembers)
                for (const int u : groupMembers(g))
                    numbers.push_back(u);
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        SqlCondition users;
        // A group without members selects nobody (not everybody).
        users.text = numbers.empty() ? "0" : "typ_U IN (" + placeholders(numbers.size()) + ")";
        for (const int u : numbers)
            users.values.emplace_back(std::int64_t{u});
        c.add(users);
    }
    if (q.hasFrom)
        c.add("data>=?", {q.fromDay});
    // The upper bound is the next midnight and exclusive, so the whole of toDay is included.
    if (q.hasTo)
        c.add("data<?", {q.toDay + kDay});
    return c;
}

// For example, direction 1, address 5, module "Gate" gives the entry word, then " 5:Gate", and the
// whole is cut to 64 characters in the code page.
std::string passageText(int direction, bool onDuty, int address, const std::string& moduleName) {
    std::string word = tr(direction == 1   ? txt::kAttEntry
                          : direction == 0 ? txt::kAttExit
                                           : txt::kAttNoDirection);
    if (onDuty)
        word += ", " + tr(txt::kAttOnDuty);
    return truncateToCodePage(formatText("%s %d:%s", {word, address, moduleName}), 64);
}

// Users keep first-seen order, and each user's days keep the order of their first row, so rows
// read newest first give days newest first. Passages are appended in row order.
std::vector<PresenceUser> groupPresence(const std::vector<EventRow>& rows, const PresenceQuery& query,
                                        const PresenceOptions& options, const PresenceNames& names,
                                        const std::atomic<bool>* stop, std::atomic<std::int64_t>* progress) {
    const bool byName = query.users.byName();
    std::vector<PresenceUser> users;
    std::unordered_map<std::string, std::size_t> byKey;
    std::unordered_map<int, std::size_t> byNumber;
    // Parallel to users: for each user, a map from local midnight to the index in that user's
    // days.
    std::vector<std::unordered_map<std::int64_t, std::size_t>> dayIndex;
    // autoInc values already taken, so a repeated row adds nothing.
    std::unordered_set<std::int64_t> seen;
    std::unordered_map<int, std::string> moduleNames;
    // Caches names per address, so names.moduleName runs once per address.
    const auto moduleName = [&](int address) -> const std::string& {
        auto it = moduleNames.find(address);
        if (it == moduleNames.end())
            it = moduleNames.emplace(address, names.moduleName ? names.moduleName(address) : std::string())
                     .first;
        return it->second;
    };
    std::int64_t done = 0;
    for (const EventRow& r : rows) {
        // The stop flag and progress are checked every 1024 rows; a stop returns the users grouped
        // so far.
        if ((++done & 1023) == 0) {
            if (stop != nullptr && stop->load())
                return users;
            if (progress != nullptr)
                progress->store(done);
        }
        // An on-duty passage that is skipped leaves no user and no day behind.
        if (options.skipOnDuty && (r.detail & kOnDutyBit) != 0)
            continue;
        if (!seen.insert(r.autoInc).second)
            continue; // the same row twice
        std::size_t ui = 0;
        bool found = false;
        std::string key;
        if (byName) {
            key = nameKey(r.userText);
            if (const auto it = byKey.find(key); it != byKey.end()) {
                ui = it->second;
                found = true;
            }
        } else if (const auto it = byNumber.find(r.user); it != byNumber.end()) {
            ui = it->second;
            found = true;
        }
        if (!found) {
            PresenceUser u;
            // The first row's user text becomes the name, cut to 128 characters.
            u.name = truncateToCodePage(r.userText, 128);
            u.captured = u.name;
            u.number = r.user;
            u.firstEvent = r.data;
            if (const auto it = names.identifiers.find(r.user); it != names.identifiers.end()) {
                u.known = true;
                u.identifier = it->second;
            }
            ui = users.size();
            users.push_back(std::move(u));
            dayIndex.emplace_back();
            if (byName)
                byKey.emplace(std::move(key), ui);
            else
                byNumber.emplace(r.user, ui);
        } else {
            PresenceUser& u = users[ui];
            const std::string text = nameKey(r.userText);
            // A different user text that the name does not already contain is appended after " /
            // ", again cut to 128.
            if (text != nameKey(u.captured) && nameKey(u.name).find(text) == std::string::npos)
                u.name = truncateToCodePage(u.name + " / " + r.userText, 128);
            u.captured = r.userText;
        }
        PresenceUser& u = users[ui];
        // Days are keyed by the local midnight of the row's time.
        const std::int64_t start = startOfDay(r.data);
        auto& days = dayIndex[ui];
        auto dit = days.find(start);
        if (dit == days.end()) {
            PresenceDay d;
            d.key = r.data;
            d.dayStart = start;
            dit = days.emplace(start, u.days.size()).first;
            u.days.push_back(std::move(d));
        }
        PresencePassage p;
        p.time = r.data;
        p.autoInc = r.autoInc;
        p.orderKey = r.orderKey;
        p.address = r.address;
        p.kind = r.kind;
        p.user = r.user;
        p.detail = r.detail;
        // The direction comes from the rule, using the module address and the terminal the detail
        // bit names.
        p.direction =
            query.rule.direction(r.address, (r.detail & kTerminalBBit) != 0 ? kTerminalB : kTerminalA);
        p.text = passageText(p.direction, p.onDuty(), r.address, moduleName(r.address));
        u.days[dit->second].passages.push_back(std::move(p));
    }
    if (progress != nullptr)
        progress->store(done);
    return users;
}

PresenceReport readPresence(TFDataMod& db, const PresenceQuery& query, const PresenceOptions& options,
                            const PresenceNames& names, const GroupMembers& groupMembers,
                            const std::atomic<bool>* stop, std::atomic<std::int64_t>* progress) {
    PresenceReport report;
    // Both checks return before the database is touched.
    if (!query.rule.anyRole()) {
        report.status = PresenceStatus::NoPassage;
        return report;
    }
    if (!query.users.any()) {
        report.status = PresenceStatus::NoUser;
        return report;
    }
    EventSelection sel;
    sel.condition = presenceCondition(query, groupMembers);
    sel.newestFirst = true;
    auto rows = readEventRows(db, sel); // copied; the lock is released on return
    if (!rows) {
        report.status = PresenceStatus::Failed;
        return report;
    }
    report.rows = static_cast<std::int64_t>(rows->size());
    report.users = groupPresence(*rows, query, options, names, stop, progress);
    // Stopped is reported whenever the flag is set at this point, even if grouping finished.
    if (stop != nullptr && stop->load())
        report.status = PresenceStatus::Stopped;
    return report;
}

void computeDay(PresenceDay& day, int user, const PresenceOptions& options, std::int64_t now) {
    // Every output is reset first, so a recalculation starts from a clean state. A day without
    // passages keeps all zeros.
    day.total = day.shown = day.startCorrection = day.endCorrection = 0;
    day.firstEntry = day.lastExit = 0;
    day.mark = false;
    if (day.passages.empty())
        return;
    assignInstants(day);
    sortNewestFirst(day.passages);
    // Scans newest first, so the values left at the end are the oldest entry and exit instants; it
    // also notes whether default passages already exist.
    const auto facts = [&](bool& hasEntry, bool& hasExit, std::int64_t& oldestEntry, std::int64_t& oldestExit,
                           bool& defaultEntry, bool& defaultExit) {
        hasEntry = hasExit = defaultEntry = defaultExit = false;
        for (const PresencePassage& p : day.passages) { // newest first: the last one seen is the oldest
            if (p.direction == 1) {
                hasEntry = true;
                oldestEntry = p.instant;
                defaultEntry = defaultEntry || p.isDefault;
            } else if (p.direction == 0) {
                hasExit = true;
                oldestExit = p.instant;
                defaultExit = defaultExit || p.isDefault;
            }
        }
    };
    bool hasEntry = false, hasExit = false, hasDefaultEntry = false, hasDefaultExit = false;
    std::int64_t oldestEntry = 0, oldestExit = 0;
    facts(hasEntry, hasExit, oldestEntry, oldestExit, hasDefaultEntry, hasDefaultExit);

    // A default entry is added only if the day has none yet, no exit falls before the entry time,
    // and either there is no entry or the oldest exit is not later than the oldest entry. With an
    // entry time of 8:00, an exit at 7:30 blocks it.
    if (options.defaultEntry && !hasDefaultEntry) {
        bool exitEarlier = false;
        for (const PresencePassage& p : day.passages)
            exitEarlier =
                exitEarlier || (p.direction == 0 && p.time - day.dayStart < options.defaultEntryTime);
        if (!exitEarlier && (!hasEntry || (hasExit && oldestEntry >= oldestExit))) {
            day.passages.push_back(defaultPassage(1, day.dayStart + options.defaultEntryTime, user));
            day.mark = true;
        }
    }
    if (options.defaultExit && !hasDefaultExit) {
        const std::int64_t exitTime = day.dayStart + options.defaultExitTime;
        // front() is still the newest real passage; the default entry was appended at the back.
        const bool newestIsExit = day.passages.front().direction == 0;
        // A past day's default exit never depends on the hour of the run; today's comes once it has passed.
        const bool due = day.dayStart < startOfDay(now) || now >= exitTime;
        // back() may be the default entry just added. With an exit time of 16:00 and an oldest
        // passage at 17:00, no default exit is added.
        const std::int64_t oldestTime = day.passages.back().time;
        if ((!hasExit || !newestIsExit) && due && options.defaultExitTime >= oldestTime - day.dayStart) {
            day.passages.insert(day.passages.begin(), defaultPassage(0, exitTime, user));
            day.mark = true;
        }
    }
    // Sorting again puts the inserted defaults in their place by instant.
    sortNewestFirst(day.passages);

    bool anomalous = false;
    bool haveFirst = false, haveLast = false;
    std::int64_t firstInstant = 0, lastInstant = 0;
    int previous = 0;
    bool open = false;
    std::int64_t openStart = 0;
    // Walks from oldest to newest. An entry opens a span unless one is already open, and an exit
    // right after an entry closes it. For example, entry 8:00, entry 9:00, exit 12:00 gives 4 h
    // counted from 8:00, and the day becomes anomalous from the second entry on.
    for (auto it = day.passages.rbegin(); it != day.passages.rend(); ++it) {
        PresencePassage& p = *it;
        // In first-last mode the first entry seen is the oldest entry, and the exit is overwritten
        // until it is the newest.
        if (options.firstLast) {
            if (p.direction == 0) {
                haveLast = true;
                lastInstant = p.instant;
                day.lastExit = p.time;
            } else if (p.direction == 1 && !haveFirst) {
                haveFirst = true;
                firstInstant = p.instant;
                day.firstEntry = p.time;
            }
        } else if (p.direction == 255) {
            open = false; // an unknown direction breaks the pair
        } else {
            if (previous == 1 && p.direction == 1)
                anomalous = true;
            if (p.direction == 0 && previous == 1 && open) {
                day.total += p.instant - openStart;
                open = false;
            }
            if (p.direction == 1 && !open) {
                open = true;
                openStart = p.instant;
            }
        }
        p.anomaly = anomalous;
        if (!options.firstLast)
            previous = p.direction;
        if (p.isDefault || anomalous)
            day.mark = true;
    }

    // Corrections apply only when both defaults are off. An oldest passage that is an exit counts
    // the time from midnight, so an exit alone at 06:00 on an ordinary day gives 6 h. A newest
    // passage that is an entry on a past day counts the time until the next midnight.
    if (!options.defaultEntry && !options.defaultExit) {
        const PresencePassage& oldest = day.passages.back();
        const PresencePassage& newest = day.passages.front();
        if (oldest.direction == 0)
            day.startCorrection = oldest.instant - realInstant(day.dayStart);
        if (newest.direction == 1 && day.dayStart < startOfDay(now))
            day.endCorrection = realInstant(day.dayStart + kDay) - newest.instant;
    }
    const std::int64_t corrections = day.startCorrection + day.endCorrection;
    const std::int64_t paired =
        options.firstLast ? (haveFirst && haveLast ? lastInstant - firstInstant : 0) : day.total;
    // Any positive paired time clears the mark, even when defaults or anomalies set it above.
    if (paired > 0) {
        day.shown = paired + corrections;
        day.mark = false;
    } else if (corrections >= 1) {
        // Only a correction (a missing entry or exit): shown, but marked, never like a full day.
        day.shown = corrections;
        day.mark = true;
    }
}

void computePresence(std::vector<PresenceUser>& users, const PresenceOptions& options, std::int64_t now) {
    // Each day is computed with its user's number, which is stored in the default passages.
    for (PresenceUser& u : users)
        for (PresenceDay& d : u.days)
            computeDay(d, u.number, options, now);
}

std::string durationText(std::int64_t seconds) {
    // Negative durations show as zero, and hours do not wrap: 90061 gives "25:01:01".
    if (seconds < 0)
        seconds = 0;
    return formatText("%00.2d:%00.2d:%00.2d",
                      {static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                       static_cast<long long>(seconds % 60)});
}

std::string presenceDayText(std::int64_t local) {
    // Both texts read local seconds as a wall-clock date and time.
    const LocalDateTime dt = fromLocalUnix(local);
    return formatText("%00.2d.%00.2d.%0000.4d", {dt.day, dt.month, dt.year});
}

std::string presenceClockText(std::int64_t local) {
    const LocalDateTime dt = fromLocalUnix(local);
    return formatText("%00.2d:%00.2d:%00.2d", {dt.hour, dt.minute, dt.second});
}

// The lines hold pointers into users, its days and passages, so they are valid only while users is
// unchanged. A day line is red when the day is marked, and a passage line is red when the passage
// is a default.
std::vector<PresenceLine> presenceTree(const std::vector<PresenceUser>& users) {
    std::vector<PresenceLine> out;
    for (const PresenceUser& u : users) {
        PresenceLine ul;
        ul.level = 0;
        ul.text = u.name;
        ul.user = &u;
        out.push_back(std::move(ul));
        for (const PresenceDay& d : u.days) {
            PresenceLine dl;
            dl.level = 1;
            dl.text = formatText("%s %s", {presenceDayText(d.dayStart), durationText(d.shown)});
            dl.red = d.mark;
            dl.user = &u;
            dl.day = &d;
            out.push_back(std::move(dl));
            // Days store passages newest first, so reverse iteration lists them oldest first.
            for (auto it = d.passages.rbegin(); it != d.passages.rend(); ++it) {
                PresenceLine pl;
                pl.level = 2;
                pl.text = formatText("%s  %s", {presenceClockText(it->time), it->text});
                pl.red = it->isDefault;
                pl.direction = it->direction;
                pl.user = &u;
                pl.day = &d;
                pl.passage = &*it;
                out.push_back(std::move(pl));
            }
        }
    }
    return out;
}

} // namespace vorta
