/*
 * Checks how an EventFilter becomes a bound SQL condition (text with ? marks plus a value list),
 * how module text parses into addresses, how the ticked boxes pack into a mask and how the filter
 * reads as a summary. The EventFilterDb fixture then stores real rows and checks which autoInc
 * numbers the condition picks. It also saves, loads, updates and deletes filters in tabFilters and
 * tabUsersFiltr. In each database test, rows go through store() and then commit() before
 * selected() or raw() can see them.
 */
#include <gtest/gtest.h>

#include <limits>

#include <sqlite3.h>

#include "core/events/event_database.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/local_time.hpp"
#include "event_test_support.hpp"

using namespace vorta;

namespace {

using Values = std::vector<SqlBound>;

// Noon by default, so a plain date lies well inside its day and the whole-day rounding of from and
// to is easy to see.
std::int64_t at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return toLocalUnix({y, mo, d, h, mi, s, 0});
}

// Clears every box first, so only the listed indexes stay ticked; an empty list gives a filter
// with no box at all, which filterCondition rejects.
EventFilter onlyBoxes(std::initializer_list<std::size_t> ticked) {
    EventFilter f;
    f.tickAll(false);
    for (const std::size_t i : ticked)
        f.boxes[i] = true;
    return f;
}

// Each case must match the exact text and the exact value order, so a change in the order of the
// criteria fails here. The last case shows that order: kinds, then names, then modules, then
// dates.
TEST(EventFilterCondition, BoundFormOfTheEdgeCases) {
    struct Case {
        const char* name;
        EventFilter filter;
        std::string text;
        Values values;
    };
    EventFilter modules;
    modules.modules = "3-5, 9";
    EventFilter names;
    // The pieces are trimmed and the empty piece between the double comma is dropped. In the
    // second piece % and _ get a backslash, because the expected LIKE text uses ESCAPE '\'; the
    // apostrophe goes through untouched as a bound value.
    names.userNames = "  Kowal , O'Brien 5%_x ,, ";
    names.allUsers = false; // the name text wins over the list
    names.users = {4};
    EventFilter dates;
    // From 15:30 is rounded down to that day's midnight. The end at midnight of the 12th becomes
    // "before midnight of the 13th", so the whole end day is included.
    dates.from = at(2024, 3, 10, 15, 30);
    dates.to = at(2024, 3, 12, 0, 0);
    // Box 13 alone gives kinds 18 and 210, two apart by 192, as box 0 gives 1, 26, 193 and 218.
    EventFilter everything = onlyBoxes({13});
    everything.modules = "7";
    everything.userNames = "Ann";
    everything.from = at(2024, 1, 1);
    const std::vector<Case> cases = {
        {"first box only", onlyBoxes({0}), "(typ_E=? OR typ_E=? OR typ_E=? OR typ_E=?)", {1, 26, 193, 218}},
        {"button box", onlyBoxes({2}), "((typ_E=? AND (typ_S&?) BETWEEN ? AND ?))", {1, 7, 1, 5}},
        {"terminal box",
         onlyBoxes({20}),
         "((typ_E=? AND (typ_S&?)<>?) OR typ_E=? OR typ_E=?)",
         {14, 2, 2, 25, 29}},
        {"modules 3-5, 9", modules, "(adres IN (?,?,?,?))", {3, 4, 5, 9}},
        {"every box ticked: no kind condition", EventFilter{}, "", {}},
        {"name pieces trimmed, LIKE characters literal",
         names,
         "(user_tx LIKE ? ESCAPE '\\' OR user_tx LIKE ? ESCAPE '\\')",
         {"%Kowal%", "%O'Brien 5\\%\\_x%"}},
        {"whole days", dates, "(data>=?) AND (data<?)", {at(2024, 3, 10, 0, 0), at(2024, 3, 13, 0, 0)}},
        {"each criterion in its parentheses",
         everything,
         "(typ_E=? OR typ_E=?) AND (user_tx LIKE ? ESCAPE '\\') AND (adres IN (?)) AND (data>=?)",
         {18, 210, "%Ann%", 7, at(2024, 1, 1, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto where = filterCondition(c.filter);
        // ASSERT stops the whole test at the first case without a condition, since the next lines
        // would dereference it.
        ASSERT_TRUE(where.has_value());
        EXPECT_EQ(where->text, c.text);
        EXPECT_EQ(where->values, c.values);
    }
    // No value at all differs from empty text: empty text means no restriction, while nullopt
    // means that no row can match.
    EXPECT_FALSE(filterCondition(onlyBoxes({})).has_value()) << "no box ticked: nothing to show";
}

TEST(EventFilterCondition, ModuleTexts) {
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"3-5, 9", {3, 4, 5, 9}},
        {"12 - 14", {12, 13, 14}},
        {"0, 256, 1000", {}},
        {"250-300", {250, 251, 252, 253, 254, 255}},
        {"5-3", {3, 5}},
        {"x7y,a", {7}},
        {"1,2-", {1, 2}},
        {"", {}},
        {"-4", {4}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(selectedAddresses(text), expected) << text;
}

TEST(EventFilterCondition, MaskOfTheBoxes) {
    EventFilter f;
    // All boxes ticked sets every bit, so the mask is -1.
    EXPECT_EQ(f.mask(), -1);
    f.boxes[0] = f.boxes[2] = false;
    // Clearing boxes 0 and 2 clears bits 0 and 2: -1 - 1 - 4 = -6.
    EXPECT_EQ(f.mask(), -6);
    EventFilter g;
    g.setMask(-6);
    EXPECT_EQ(g.boxes, f.boxes);
    g.invert();
    EXPECT_TRUE(g.boxes[0] && g.boxes[2] && !g.boxes[1]);
    EXPECT_TRUE(f.active());
    // A default filter narrows nothing, so it is not active.
    EXPECT_FALSE(EventFilter{}.active());
}

TEST(EventFilterCondition, UserListWithGroups) {
    EventFilter f;
    f.allUsers = false;
    f.users = {3, 8};
    f.groups = {2};
    // Maps a group number to its member users. Every group but 2 has no members here.
    const GroupMembers members = [](int g) { return g == 2 ? std::vector<int>{7, 8} : std::vector<int>{}; };
    const auto where = filterCondition(f, members);
    ASSERT_TRUE(where);
    // Users 3 and 8 and the members 7 and 8 of group 2 join into 3, 7, 8, with the shared 8 listed
    // once.
    EXPECT_EQ(where->text, "(typ_U IN (?,?,?))");
    EXPECT_EQ(where->values, (Values{3, 7, 8}));
    f.allUsers = true; // "all users" ticked: no user condition
    EXPECT_EQ(filterCondition(f, members)->text, "");
}

// The summary names the criteria in words with the values as typed (names trimmed, dates as
// day.month.year without time), never in the SQL form.
TEST(EventFilterCondition, SummaryIsReadableNeverSql) {
    EXPECT_EQ(filterSummary(EventFilter{}), "");
    EventFilter f = onlyBoxes({0, 1, 2});
    f.userNames = " Anna, Bob ";
    f.modules = "3-5, 9";
    f.from = at(2024, 5, 1, 15, 0);
    f.to = at(2024, 5, 3);
    EXPECT_EQ(filterSummary(f),
              "Typy zdarzeń: 3 z 25; Użytkownicy: Anna, Bob; Moduły: 3-5, 9; Od 01.05.2024; Do 03.05.2024");
    EventFilter list;
    list.allUsers = false;
    list.users = {1, 2};
    list.groups = {4};
    // With the list chosen it gives counts of users and groups rather than their numbers.
    EXPECT_EQ(filterSummary(list), "Użytkownicy z listy: 2, grupy: 1");
}

// Each test gets its own lock name and temporary folder. They are declared before db, so they
// exist when db is built from lock.name() and outlive it.
class EventFilterDb : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db")); }

    // Rows only collect in memory until commit(). orderKey copies data, so ties follow the time.
    void store(int address, std::int64_t data, int kind, int user, std::string userText, int detail = 0) {
        EventRow r;
        r.address = address;
        r.data = data;
        r.kind = kind;
        r.user = user;
        r.userText = std::move(userText);
        r.detail = detail;
        r.orderKey = data;
        rows.push_back(r);
    }
    void commit() {
        // Rows get autoInc 1, 2, ... in storing order, which is what the numbered comments in the
        // tests count on.
        ASSERT_TRUE(storeEventRows(db, rows));
        rows.clear();
    }
    /// The buffer-free row numbers the filter selects, newest first.
    std::vector<std::int64_t> selected(const EventFilter& f) {
        EventSelection sel;
        const auto where = filterCondition(f);
        EXPECT_TRUE(where);
        sel.condition = *where;
        sel.newestFirst = false;
        const auto read = readEventRows(db, sel);
        EXPECT_TRUE(read);
        std::vector<std::int64_t> out;
        for (const EventRow& r : *read)
            out.push_back(r.autoInc);
        return out;
    }
    // Opens the file a second time, read-only, straight through sqlite3, to see what was really
    // written. Columns are joined with | and each row ends with ; (a NULL column prints as NULL).
    // For example, two rows of one column give "12;40;".
    std::string raw(const std::string& sql) {
        sqlite3* h = nullptr;
        sqlite3_open_v2((dir.path() / "ev.s3db").c_str(), &h, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h, sql.c_str(), -1, &st, nullptr);
        std::string out;
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* t = sqlite3_column_text(st, c);
                out += t != nullptr ? reinterpret_cast<const char*>(t) : "NULL";
                out += c + 1 < sqlite3_column_count(st) ? "|" : ";";
            }
        }
        sqlite3_finalize(st);
        sqlite3_close(h);
        return out;
    }

    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    std::vector<EventRow> rows;
};

// The criteria combine with AND: rows 3 to 6 each fail exactly one of module, dates and name.
TEST_F(EventFilterDb, TwoNamesSelectOnlyWithinTheDatesAndModules) {
    store(1, at(2024, 5, 2), 1, 10, "Anna Nowak");  // 1 in
    store(1, at(2024, 5, 2), 1, 11, "Bob Lis");     // 2 in
    store(2, at(2024, 5, 2), 1, 10, "Anna Nowak");  // 3 other module
    store(1, at(2024, 4, 2), 1, 11, "Bob Lis");     // 4 before the dates
    store(1, at(2024, 5, 2), 1, 12, "Celina Kruk"); // 5 other name
    store(1, at(2024, 5, 9), 2, 10, "Anna Nowak");  // 6 after the dates
    commit();
    EventFilter f;
    f.userNames = "Anna, Bob";
    f.modules = "1";
    f.from = at(2024, 5, 1);
    f.to = at(2024, 5, 3);
    EXPECT_EQ(selected(f), (std::vector<std::int64_t>{1, 2}));
}

// Rows 1 and 4 sit one second outside the two whole days. Row 2 is in although from points at
// 18:00, because the start is rounded down to that day's midnight.
TEST_F(EventFilterDb, WholeDayBounds) {
    store(1, at(2024, 5, 1, 23, 59, 59), 1, 1, "a"); // 1
    store(1, at(2024, 5, 2, 0, 0, 0), 1, 1, "a");    // 2
    store(1, at(2024, 5, 3, 23, 59, 59), 1, 1, "a"); // 3
    store(1, at(2024, 5, 4, 0, 0, 0), 1, 1, "a");    // 4
    commit();
    EventFilter f;
    f.from = at(2024, 5, 2, 18, 0); // any time of the day picks the whole day
    f.to = at(2024, 5, 3, 0, 0);
    EXPECT_EQ(selected(f), (std::vector<std::int64_t>{2, 3}));
}

// With every box ticked there is no kind condition, so even kinds 33, 101 and 250 pass. Module 5's
// rows were stored first in each pair, so they are the odd numbers.
TEST_F(EventFilterDb, EveryBoxTickedPlusAModuleGivesThatModulesEventsOfEveryKind) {
    const int kinds[] = {1, 14, 25, 33, 101, 250};
    for (const int k : kinds) {
        store(5, at(2024, 1, 1), k, 0, "");
        store(6, at(2024, 1, 1), k, 0, "");
    }
    commit();
    EventFilter f;
    f.modules = "5";
    EXPECT_EQ(selected(f), (std::vector<std::int64_t>{1, 3, 5, 7, 9, 11}));
}

// Box 2 needs kind 1 with (detail&7) from 1 to 5: detail 3 is in, while detail 0 and 14 (14&7 = 6)
// are out. Box 20 takes kind 14 with (detail&2) not 2 (detail 1 is in, detail 2 is out) and kind
// 25.
TEST_F(EventFilterDb, DetailPatternsSplitKindsByTheirDetail) {
    store(1, at(2024, 1, 1), 1, 0, "", 0);  // 1 granted by a card
    store(1, at(2024, 1, 1), 1, 0, "", 3);  // 2 button 3
    store(1, at(2024, 1, 1), 1, 0, "", 14); // 3 (14&7)=6: no button
    store(1, at(2024, 1, 1), 14, 0, "", 2); // 4 device tamper
    store(1, at(2024, 1, 1), 14, 0, "", 1); // 5 terminal
    store(1, at(2024, 1, 1), 25, 0, "", 0); // 6 terminal
    commit();
    EXPECT_EQ(selected(onlyBoxes({2})), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(selected(onlyBoxes({10})), (std::vector<std::int64_t>{4}));
    EXPECT_EQ(selected(onlyBoxes({20})), (std::vector<std::int64_t>{5, 6}));
}

TEST_F(EventFilterDb, ApostropheAndPercentSavedLoadedAndApplied) {
    store(1, at(2024, 1, 1), 1, 1, "Jan O'Neil");   // 1
    store(1, at(2024, 1, 1), 1, 2, "Rabat 5% Ewa"); // 2
    store(1, at(2024, 1, 1), 1, 3, "Rabat 50 Ewa"); // 3: "5%" must not match "50"
    store(1, at(2024, 1, 1), 1, 4, "Jan ONeil");    // 4
    commit();
    EventFilter f;
    f.userNames = "O'Neil, 5%";
    f.boxes[3] = false;
    // The name holds an apostrophe, a percent sign and double quotes; the raw read below shows
    // them stored as typed.
    const auto id = saveFilter(db, toSavedFilter(f, "Szef's 100% \"filtr\""));
    ASSERT_TRUE(id);
    // Clearing box 3 clears bit 3 of the first section: -1 - 8 = -9. The other sections stay -1
    // and the name text is stored as typed.
    EXPECT_EQ(
        raw("SELECT idFiltr,nazwa_tx,chBoxSekcja1,chBoxSekcja2,chBoxSekcja3,chBoxSekcja4,adresy,users_tx "
            "FROM tabFilters"),
        std::to_string(*id) + "|Szef's 100% \"filtr\"|-9|-1|-1|-1||O'Neil, 5%;");
    const auto found = findSavedFilter(db, "Szef's 100% \"filtr\"");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->id, *id);
    EventFilter loaded;
    applySavedFilter(*found, loaded);
    // Saving and loading keep every field, so the loaded filter compares equal to the one saved.
    EXPECT_EQ(loaded, f);
    EXPECT_EQ(selected(loaded), (std::vector<std::int64_t>{1, 2}));
}

// Entries are stored one per row in tabUsersFiltr: users as they are and groups negated, so group
// 3 becomes -3.
TEST_F(EventFilterDb, CraftedUserEntriesThatNameNoUserNorGroupAreLeftOut) {
    EventFilter f;
    f.allUsers = false;
    f.users = {12};
    f.groups = {3};
    const auto id = saveFilter(db, toSavedFilter(f, "A"));
    ASSERT_TRUE(id);
    {
        sqlite3* h = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / "ev.s3db").c_str(), &h), SQLITE_OK);
        // Rows added straight to the table: values outside int and numbers that name no user or
        // group.
        for (const char* v : {"-2147483648", "-9223372036854775808", "4294967308", "-300", "70000", "0"})
            ASSERT_EQ(sqlite3_exec(h,
                                   ("INSERT INTO tabUsersFiltr (idFiltr,idUser_Gr) VALUES(" +
                                    std::to_string(*id) + "," + v + ")")
                                       .c_str(),
                                   nullptr, nullptr, nullptr),
                      SQLITE_OK);
        sqlite3_close(h);
    }
    const auto loaded = loadSavedFilter(db, *id);
    ASSERT_TRUE(loaded);
    // Loading keeps only the two real entries out of the eight rows.
    EXPECT_EQ(loaded->userEntries, (std::vector<int>{12, -3}));
    SavedFilter crafted = *loaded;
    // The smallest int has no positive int counterpart, so it cannot be read as a negated group
    // number; applying it must add nothing.
    crafted.userEntries.push_back(std::numeric_limits<int>::min());
    EventFilter applied;
    applySavedFilter(crafted, applied);
    EXPECT_EQ(applied.users, (std::set<int>{12}));
    EXPECT_EQ(applied.groups, (std::set<int>{3}));
}

TEST_F(EventFilterDb, SaveUpdateListDelete) {
    EventFilter f;
    f.allUsers = false;
    f.users = {12, 40};
    f.groups = {3};
    f.modules = "3-5, 9";
    const auto first = saveFilter(db, toSavedFilter(f, "A"));
    const auto second = saveFilter(db, toSavedFilter(EventFilter{}, "B"));
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    // Users come first and groups follow as negated numbers, in the order of the sets.
    EXPECT_EQ(raw("SELECT idUser_Gr FROM tabUsersFiltr WHERE idFiltr=" + std::to_string(*first)),
              "12;40;-3;");
    // A filter with all users ticked writes no entry rows.
    EXPECT_EQ(raw("SELECT count(*) FROM tabUsersFiltr WHERE idFiltr=" + std::to_string(*second)), "0;");

    SavedFilter changed = toSavedFilter(f, "A2");
    changed.id = *first;
    changed.userEntries = {-7};
    // With an id set, saving updates that row, keeps its number and replaces its entries.
    ASSERT_EQ(saveFilter(db, changed), first);
    auto list = listSavedFilters(db);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0], changed);
    EXPECT_EQ((*list)[1].name, "B");
    EXPECT_TRUE((*list)[1].userEntries.empty());

    SavedFilter missing = changed;
    missing.id = 999;
    // A missing id gives no result and writes no entries. The following checks show the lock is
    // given back and no transaction is left open.
    EXPECT_FALSE(saveFilter(db, missing)) << "no row of that number: nothing saved";
    EXPECT_EQ(raw("SELECT count(*) FROM tabUsersFiltr WHERE idFiltr=999"), "0;");
    EXPECT_FALSE(db.holdsLock());
    EXPECT_FALSE(db.inTransaction());

    ASSERT_TRUE(deleteSavedFilter(db, *first));
    EXPECT_FALSE(loadSavedFilter(db, *first));
    // Deleting removes the filter's entry rows as well; the other filter stays.
    EXPECT_EQ(raw("SELECT count(*) FROM tabUsersFiltr"), "0;");
    ASSERT_TRUE(loadSavedFilter(db, *second));
}

} // namespace

// The number text is trimmed. Digits are bound as an int64, and other text is bound as the string
// itself.
TEST(EventFilterCondition, UserNumberCriterion) {
    EventFilter f;
    EXPECT_FALSE(f.active());
    f.userNumber = " 42 ";
    EXPECT_TRUE(f.active());
    const auto c = filterCondition(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->text, "(typ_U=?)");
    EXPECT_EQ(c->values, (Values{std::int64_t{42}}));
    f.userNumber = "4x";
    const auto t = filterCondition(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->values, (Values{std::string("4x")}));
}
