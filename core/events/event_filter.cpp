/*
 * Turns the filter window's settings into one bound SQL condition on the events table, and moves
 * filters to and from tabFilters and tabUsersFiltr. filterCondition ORs the conditions of the
 * ticked category boxes from eventCategories through kindTerm. It then adds, each through
 * SqlCondition::add, the user names as escaped LIKE patterns or else the ticked users and group
 * members as an IN list, then the user number, the module addresses from parseModuleText and the
 * day bounds from dayStart. Saved filters pass through toSavedFilter and applySavedFilter, where a
 * user entry is a user's number or minus a group's number, screened by validUserEntry when read
 * and when applied. readFilters finishes the filter query before it reads any filter's user
 * entries.
 */
#include "core/events/event_filter.hpp"

#include <algorithm>
#include <charconv>

#include "core/events/event_database.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_events.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

namespace {

// A condition on the kind alone; mask, lo and hi stay zero and kindTerm reads none of them for
// DetailTest::None.
KindCondition plain(int kind) { return {kind, DetailTest::None, 0, 0, 0}; }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Strips spaces, tabs, CR and LF at both ends; an all-blank text gives an empty view, which the
// callers take as an unset field.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

/// A LIKE pattern that finds the piece anywhere, its "%", "_" and "\" taken literally (ESCAPE '\').
std::string containsPattern(std::string_view piece) {
    // Example: the piece a_b% gives %a\_b\%%, so LIKE finds the piece anywhere with its own
    // wildcards matched literally; the backslash works only with the ESCAPE '\' that
    // filterCondition writes.
    std::string p = "%";
    for (const char c : piece) {
        if (c == '%' || c == '_' || c == '\\')
            p += '\\';
        p += c;
    }
    p += '%';
    return p;
}

// Example: n=3 gives ?,?,? and n=0 gives an empty text; filterCondition passes only non-empty
// lists to inList.
std::string placeholders(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i)
        s += i == 0 ? "?" : ",?";
    return s;
}

/// One " IN (?,...)" condition over the column.
SqlCondition inList(std::string_view column, const std::vector<std::int64_t>& values) {
    SqlCondition c;
    c.text = std::string(column) + " IN (" + placeholders(values.size()) + ")";
    // One value per ?, in list order, so the bindings line up with the placeholders.
    c.values.assign(values.begin(), values.end());
    return c;
}

// Appends one kind condition to an OR group and pushes its values in the order of its ? marks;
// only the first term gets no leading OR.
void kindTerm(const KindCondition& k, SqlCondition& out) {
    if (!out.text.empty())
        out.text += " OR ";
    switch (k.test) {
    case DetailTest::None:
        out.text += "typ_E=?";
        out.values.emplace_back(std::int64_t{k.kind});
        return;
    case DetailTest::Range:
        // Example: {1, Range, 7, 1, 5} gives (typ_E=? AND (typ_S&?) BETWEEN ? AND ?) bound to 1,
        // 7, 1, 5.
        out.text += "(typ_E=? AND (typ_S&?) BETWEEN ? AND ?)";
        out.values.insert(out.values.end(), {std::int64_t{k.kind}, std::int64_t{k.mask}, std::int64_t{k.lo},
                                             std::int64_t{k.hi}});
        return;
    case DetailTest::Equal:
    case DetailTest::NotEqual:
        // Equal and NotEqual bind the same three values; hi is not used by either.
        out.text += k.test == DetailTest::Equal ? "(typ_E=? AND (typ_S&?)=?)" : "(typ_E=? AND (typ_S&?)<>?)";
        out.values.insert(out.values.end(), {std::int64_t{k.kind}, std::int64_t{k.mask}, std::int64_t{k.lo}});
        return;
    }
}

// Accepts only a text that is wholly one int32 after trimming; 12a or a value out of int32 range
// gives nullopt, which readFilters turns into -1, every box ticked.
std::optional<std::int32_t> parseMask(std::string_view text) {
    text = trimmed(text);
    std::int32_t v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size())
        return std::nullopt;
    return v;
}

// readFilters reads these columns by index: 0 id, 1 name, 2 mask text, 3 module text, 4 user
// names.
constexpr const char* kFilterColumns = "SELECT idFiltr,nazwa_tx,chBoxSekcja1,adresy,users_tx FROM tabFilters";

/// Reads filter rows of a query, then their user entries; nullopt on a failed read.
std::optional<std::vector<SavedFilter>> readFilters(TFDataMod& db, std::string_view sql, SqlValues params) {
    std::vector<SavedFilter> out;
    if (!db.runQuery(sql, params))
        return std::nullopt;
    while (db.next()) {
        SavedFilter f;
        f.id = db.int64(0);
        f.name = db.text(1);
        f.mask = parseMask(db.text(2)).value_or(-1);
        f.modules = db.text(3);
        f.userNames = db.text(4);
        out.push_back(std::move(f));
    }
    // A false holdsLock after the row loop is treated as a failed read, and the rows read so far
    // are dropped.
    if (!db.holdsLock())
        return std::nullopt;
    // The filter query is finished before any user-entry query runs on the same db.
    db.finishQuery();
    for (SavedFilter& f : out) {
        // Entries come back in rowid order, the order in which saveFilter inserts them.
        if (!db.runQuery("SELECT idUser_Gr FROM tabUsersFiltr WHERE idFiltr=? ORDER BY rowid", {f.id}))
            return std::nullopt;
        // Invalid entries are dropped here as well as in applySavedFilter, so every kept value
        // fits the int cast.
        while (db.next())
            if (const std::int64_t e = db.int64(0); validUserEntry(e))
                f.userEntries.push_back(static_cast<int>(e));
        if (!db.holdsLock())
            return std::nullopt;
        db.finishQuery();
    }
    return out;
}

} // namespace

// Built once on first call. Index i is box i and bit i of a saved mask, so moving a row changes
// what stored masks mean. One kind may sit in several categories, and kind 14 is split between two
// boxes by its detail bits.
const std::array<EventCategory, kEventCategoryCount>& eventCategories() {
    static const std::array<EventCategory, kEventCategoryCount> table = {{
        {1, "ChBox_przejscie_uprawnione", {plain(1), plain(26), plain(193), plain(218)}},
        {2, "ChBox_rezygnacja_z_przejscia", {plain(2), plain(4), plain(194), plain(196)}},
        {3, "ChBox_otwarcie_by_guzik", {{1, DetailTest::Range, 7, 1, 5}}},
        {5, "ChBox_entry_silne", {plain(5)}},
        {6, "ChBox_harmo", {plain(6), plain(198)}},
        {7, "ChBox_close_door_after_entry_silne", {plain(7)}},
        {8, "ChBox_close_door_after_long_open", {plain(8)}},
        {9, "ChBox_long_open_door", {plain(9)}},
        {12,
         "ChBox_no_entry_blocked",
         {plain(6), plain(12), plain(27), plain(140), plain(155), plain(37), plain(198), plain(204),
          plain(219), plain(229)}},
        {13, "ChBox_antyskaner", {plain(13)}},
        {14, "ChBox_sabotaz", {{14, DetailTest::Equal, 2, 2, 0}}},
        {16, "ChBox_inpu_info", {plain(16)}},
        {17, "ChBox_ev_bufor", {plain(17)}},
        {18, "ChBox_door_unBlocked", {plain(18), plain(210)}},
        {19, "ChBox_restart_mod", {plain(19)}},
        {20, "ChBox_blocked", {plain(20), plain(212)}},
        {21, "ChBox_prm_users", {plain(21)}},
        {22, "ChBox_chn_opcje", {plain(22)}},
        {23, "ChBox_serwis", {plain(23)}},
        {24, "ChBox_zegar", {plain(24)}},
        {25, "ChBox_ev_terminal", {{14, DetailTest::NotEqual, 2, 2, 0}, plain(25), plain(29)}},
        {32, "ChBox_dzwonek", {plain(32)}},
        {33, "ChBox_power_ac", {plain(33)}},
        {34, "ChBox_power_aku", {plain(34)}},
        {101, "ChBox_EvSys", {plain(101)}},
    }};
    return table;
}

std::array<bool, 256> parseModuleText(std::string_view text) {
    std::array<bool, 256> sel{};
    // Clamps to 1..255, so 0 and numbers above 255 select nothing on their own, and 250-300
    // selects 250 to 255.
    const auto selectRange = [&](long a, long b) {
        for (long i = std::max(a, 1L); i <= std::min(b, 255L); ++i)
            sel[static_cast<std::size_t>(i)] = true;
    };
    long current = -1; // the number being read
    long start = -1;   // the last number ended, a range's first address
    bool dash = false; // a "-" followed it
    // The loop runs one step past the end with c set to '\0', so a number at the end of the text
    // is closed just like one before a separator.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : '\0';
        if (c >= '0' && c <= '9') {
            // The cap at 100000 keeps long digit runs from overflowing; any capped value is above
            // 255 and selects nothing on its own.
            current = std::min((current < 0 ? 0 : current) * 10 + (c - '0'), 100'000L);
            continue;
        }
        // Other characters neither end nor reset a number, so 1x2 reads as 12.
        if (c != ' ' && c != ',' && c != '-' && c != '\0')
            continue; // ignored
        if (current >= 0) {
            // Trace of 3-5: the 3 closes at the dash and becomes start, then the 5 closes at the
            // end with 5 >= 3 and selects 3 to 5. In 5-3 the 3 fails the test, is selected alone
            // and becomes the new start.
            if (dash && start >= 0 && current >= start) {
                selectRange(start, current);
                // start is cleared so ranges do not chain: in 3-5-7 the 7 finds no start and is
                // selected alone.
                start = -1;
            } else {
                selectRange(current, current);
                start = current;
            }
            dash = false;
            current = -1;
        }
        if (c == '-')
            dash = true;
        else if (c == ',') {
            // A comma ends any range in progress, so 3,-5 selects only 3 and 5; a blank does not,
            // so 3 - 5 is still a range.
            start = -1;
            dash = false;
        }
    }
    return sel;
}

// Ascending and without repeats, whatever the order or repeats of the text.
std::vector<int> selectedAddresses(std::string_view text) {
    const auto sel = parseModuleText(text);
    std::vector<int> out;
    for (int a = 1; a <= 255; ++a)
        if (sel[static_cast<std::size_t>(a)])
            out.push_back(a);
    return out;
}

// Example: " a , ,b" gives a and b; a text with no comma gives one piece or none.
std::vector<std::string> userNamePieces(std::string_view text) {
    std::vector<std::string> out;
    while (true) {
        const auto comma = text.find(',');
        const std::string_view piece = trimmed(text.substr(0, comma));
        if (!piece.empty())
            out.emplace_back(piece);
        if (comma == std::string_view::npos)
            return out;
        text.remove_prefix(comma + 1);
    }
}

std::int64_t dayStart(std::int64_t localSeconds) {
    constexpr std::int64_t kDay = 86'400; // local seconds count wall-clock time: every day is this long
    // The double modulo floors toward minus infinity: -1 gives -86400 and 90000 gives 86400.
    return localSeconds - ((localSeconds % kDay) + kDay) % kDay;
}

bool EventFilter::everyBoxTicked() const {
    return std::all_of(boxes.begin(), boxes.end(), [](bool b) { return b; });
}

bool EventFilter::anyBoxTicked() const {
    return std::any_of(boxes.begin(), boxes.end(), [](bool b) { return b; });
}

// Ticked users or groups alone do not make a filter active while allUsers is set, since allUsers
// off is the test for them.
bool EventFilter::active() const {
    return !everyBoxTicked() || !allUsers || !trimmed(userNames).empty() || !trimmed(modules).empty() ||
           !trimmed(userNumber).empty() || from.has_value() || to.has_value();
}

std::int32_t EventFilter::mask() const {
    // Bits above the box count stay set, so all boxes ticked gives -1 and unticking only box 0
    // gives -2.
    std::uint32_t m = 0xFFFF'FFFFu;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (!boxes[i])
            m &= ~(1u << i);
    return static_cast<std::int32_t>(m);
}

// Only the low 25 bits are read: -1 ticks every box and 0 unticks them all.
void EventFilter::setMask(std::int32_t mask) {
    const auto m = static_cast<std::uint32_t>(mask);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        boxes[i] = (m >> i & 1u) != 0;
}

GroupMembers groupMembersOf(const TUserStore& store) {
    // The function holds a reference to the store, which must outlive it; each call scans every
    // user, and groups of 0 or below give none.
    return [&store](int group) {
        std::vector<int> out;
        for (const TRecUsr& u : store.users())
            if (group > 0 && u.group() == group)
                out.push_back(u.id());
        return out;
    };
}

std::optional<SqlCondition> filterCondition(const EventFilter& f, const GroupMembers& groupMembers) {
    // No ticked box means no row can match, which is reported as nullopt rather than as a
    // condition.
    if (!f.anyBoxTicked())
        return std::nullopt;
    SqlCondition where;
    // With every box ticked no kind condition is added, so kinds listed in no category also show.
    if (!f.everyBoxTicked()) {
        SqlCondition kinds;
        const auto& table = eventCategories();
        for (std::size_t i = 0; i < table.size(); ++i)
            if (f.boxes[i])
                for (const KindCondition& k : table[i].conditions)
                    kindTerm(k, kinds);
        where.add(kinds);
    }
    // Name pieces take precedence over the user list: each adds an OR'ed contains-match on
    // user_tx, and the ticked users and groups are ignored.
    if (const auto pieces = userNamePieces(f.userNames); !pieces.empty()) {
        SqlCondition names;
        for (const std::string& piece : pieces) {
            if (!names.text.empty())
                names.text += " OR ";
            names.text += "user_tx LIKE ? ESCAPE '\\'";
            names.values.emplace_back(containsPattern(piece));
        }
        where.add(names);
    } else if (trimmed(f.userNames).empty() && !f.allUsers) {
        // A set merges users who are also group members and sorts the IN list; with nothing ticked
        // no user condition is added and every user passes.
        std::set<std::int64_t> numbers(f.users.begin(), f.users.end());
        if (groupMembers)
            for (const int g : f.groups)
                for (const int u : groupMembers(g))
                    numbers.insert(u);
        if (!numbers.empty())
            where.add(inList("typ_U", {numbers.begin(), numbers.end()}));
    }
    if (const std::string_view number = trimmed(f.userNumber); !number.empty()) {
        // A number is compared as a number; any other text matches no row.
        std::int64_t n = 0;
        // Example: 42 binds the integer 42, while 4x2 binds the text 4x2.
        const auto r = std::from_chars(number.data(), number.data() + number.size(), n);
        if (r.ec == std::errc() && r.ptr == number.data() + number.size())
            where.add("typ_U=?", {n});
        else
            where.add("typ_U=?", {std::string(number)});
    }
    if (const auto addresses = selectedAddresses(f.modules); !addresses.empty())
        where.add(inList("adres", {addresses.begin(), addresses.end()}));
    // Both bounds are cut to whole days by dayStart, so the time of day held in from and to has no
    // effect.
    if (f.from)
        where.add("data>=?", {dayStart(*f.from)});
    if (f.to)
        where.add("data<?", {dayStart(*f.to) + 86'400}); // up to 23:59:59 of that day, fractions included
    return where;
}

std::string filterSummary(const EventFilter& f) {
    if (!f.active())
        return {};
    std::vector<std::string> parts;
    // Example: 3 ticked boxes fill the kinds text with 3 and 25.
    if (!f.everyBoxTicked())
        parts.push_back(
            trf(txt::kEvFilterKinds, {static_cast<int>(std::count(f.boxes.begin(), f.boxes.end(), true)),
                                      static_cast<int>(kEventCategoryCount)}));
    if (!trimmed(f.userNames).empty())
        parts.push_back(trf(txt::kEvFilterUsers, {std::string(trimmed(f.userNames))}));
    else if (!f.allUsers)
        parts.push_back(trf(txt::kEvFilterUserList,
                            {static_cast<int>(f.users.size()), static_cast<int>(f.groups.size())}));
    if (!trimmed(f.modules).empty())
        parts.push_back(trf(txt::kEvFilterModules, {std::string(trimmed(f.modules))}));
    // Each date is shown as the local day that holds it, without its time.
    const auto day = [](std::int64_t t) {
        const LocalDateTime d = fromLocalUnix(t);
        return formatText("%00.2d.%00.2d.%0000.4d", {d.day, d.month, d.year});
    };
    if (f.from)
        parts.push_back(trf(txt::kEvFilterFrom, {day(*f.from)}));
    if (f.to)
        parts.push_back(trf(txt::kEvFilterTo, {day(*f.to)}));
    std::string out;
    // Parts are joined with "; ", with no separator before the first.
    for (const std::string& p : parts)
        out += (out.empty() ? "" : "; ") + p;
    return out;
}

SavedFilter toSavedFilter(const EventFilter& f, std::string_view name) {
    // id stays 0, so saveFilter given this result inserts a new row.
    SavedFilter s;
    s.name = std::string(name);
    s.mask = f.mask();
    s.modules = f.modules;
    s.userNames = f.userNames;
    // With allUsers set no entries are written, and applySavedFilter reads an empty list back as
    // allUsers; a filter with allUsers off and nothing ticked therefore comes back with allUsers
    // on. Groups are stored negated, after the users.
    if (!f.allUsers) {
        s.userEntries.assign(f.users.begin(), f.users.end());
        for (const int g : f.groups)
            s.userEntries.push_back(-g);
    }
    return s;
}

bool validUserEntry(std::int64_t e) {
    // Zero and values past either limit name nothing: 70000 and -300 are both rejected.
    return (e >= 1 && e <= kMaxUserEntry) || (e <= -1 && e >= -kMaxGroupEntry);
}

void applySavedFilter(const SavedFilter& s, EventFilter& f) {
    f.setMask(s.mask);
    f.modules = s.modules;
    f.userNames = s.userNames;
    f.users.clear();
    f.groups.clear();
    // allUsers is set before the entries are screened, so a list made only of invalid entries
    // leaves allUsers off with nothing ticked.
    f.allUsers = s.userEntries.empty();
    for (const int e : s.userEntries) {
        if (!validUserEntry(e))
            continue; // names no user nor group (a crafted database): never negated
        if (e > 0)
            f.users.insert(e);
        else
            f.groups.insert(-e);
    }
}

std::optional<std::vector<SavedFilter>> listSavedFilters(TFDataMod& db) {
    return readFilters(db, std::string(kFilterColumns) + " ORDER BY idFiltr", {});
}

std::optional<SavedFilter> loadSavedFilter(TFDataMod& db, std::int64_t id) {
    const SqlValue params[] = {id};
    // A missing id gives nullopt, the same result as a failed read.
    auto rows = readFilters(db, std::string(kFilterColumns) + " WHERE idFiltr=?", params);
    if (!rows || rows->empty())
        return std::nullopt;
    return std::move(rows->front());
}

std::optional<SavedFilter> findSavedFilter(TFDataMod& db, std::string_view name) {
    const SqlValue params[] = {name};
    // ORDER BY idFiltr with LIMIT 1 picks the lowest number when names repeat.
    auto rows =
        readFilters(db, std::string(kFilterColumns) + " WHERE nazwa_tx=? ORDER BY idFiltr LIMIT 1", params);
    if (!rows || rows->empty())
        return std::nullopt;
    return std::move(rows->front());
}

std::optional<std::int64_t> saveFilter(TFDataMod& db, const SavedFilter& f) {
    // The mask is stored as decimal text, the form that parseMask reads back.
    const std::string mask = std::to_string(f.mask);
    if (!db.runLocked("BEGIN TRANSACTION;"))
        return std::nullopt;
    std::int64_t id = f.id;
    bool ok = true;
    if (id == 0) {
        // chBoxSekcja2 to chBoxSekcja4 are written as '-1' on every insert and update.
        ok = db.runUnlocked(
            "INSERT INTO tabFilters(nazwa_tx,chBoxSekcja1,chBoxSekcja2,chBoxSekcja3,chBoxSekcja4,"
            "adresy,users_tx) VALUES(?,?,'-1','-1','-1',?,?)",
            {std::string_view(f.name), std::string_view(mask), std::string_view(f.modules),
             std::string_view(f.userNames)});
        // The new number is read right after the insert and then keys the user entries.
        id = ok ? db.lastInsertRowId() : 0;
    } else {
        // Requiring changes()==1 makes updating a missing id a failure, so a filter deleted
        // meanwhile is not brought back.
        ok = db.runUnlocked(
                 "UPDATE tabFilters SET nazwa_tx=?,chBoxSekcja1=?,chBoxSekcja2='-1',chBoxSekcja3='-1',"
                 "chBoxSekcja4='-1',adresy=?,users_tx=? WHERE idFiltr=?",
                 {std::string_view(f.name), std::string_view(mask), std::string_view(f.modules),
                  std::string_view(f.userNames), id}) &&
             db.changes() == 1;
    }
    // The old entries are deleted before the new ones are inserted, so a save replaces the list;
    // each ok && skips every statement after the first failure.
    ok = ok && db.runUnlocked("DELETE FROM tabUsersFiltr WHERE idFiltr=?", {id});
    for (const int e : f.userEntries)
        ok = ok && db.runUnlocked("INSERT INTO tabUsersFiltr (idFiltr,idUser_Gr) VALUES(?,?)",
                                  {id, std::int64_t{e}});
    ok = ok && db.runUnlocked("COMMIT;");
    if (!ok) {
        if (db.holdsLock()) { // a statement ran but found no row: undo the batch
            db.runUnlocked("ROLLBACK;");
            db.finishQuery();
        }
        return std::nullopt;
    }
    db.finishQuery();
    return id;
}

bool deleteSavedFilter(TFDataMod& db, std::int64_t id) {
    if (!db.runLocked("BEGIN TRANSACTION;"))
        return false;
    // The result is true only when both deletes and the commit succeed.
    const bool ok = db.runUnlocked("DELETE FROM tabFilters WHERE idFiltr=?", {id}) &&
                    db.runUnlocked("DELETE FROM tabUsersFiltr WHERE idFiltr=?", {id}) &&
                    db.runUnlocked("COMMIT;");
    if (ok)
        db.finishQuery();
    return ok;
}

} // namespace vorta
