/*
 * Tests how the attendance report turns passages into days and totals, and what it writes out.
 * rowsOf builds one user's rows in storage order and returns them newest first. computed groups
 * them by user and day with groupPresence, then computePresence fills each day's shown total and
 * mark against a given now. Other tests read a stored event database through readPresence, write
 * CSV, RCP and JSON files, and check the real-time helpers behind durations across daylight-saving
 * changes. Every duration assumes the Warsaw zone set before the tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

#include "core/attendance/presence_export.hpp"
#include "core/attendance/presence_report.hpp"
#include "core/attendance/real_time.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/local_time.hpp"
#include "tests/core/events/event_test_support.hpp"

using namespace vorta;

namespace {

// The durations are real time under the zone's rules; CTest sets TZ, a direct run gets the same zone.
struct WarsawZone : ::testing::Environment {
    // Sets TZ only when it differs; tzset makes the C library reread it before any local time is
    // converted.
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        if (tz == nullptr || std::string(tz) != "Europe/Warsaw") {
            ::setenv("TZ", "Europe/Warsaw", 1);
            ::tzset();
        }
    }
};
// The variable exists only to register the environment during static initialization. Google Test
// takes ownership of the environment and runs SetUp before any test.
const auto* const kZone = ::testing::AddGlobalTestEnvironment(new WarsawZone);

std::int64_t at(int y, int mo, int d, int h, int mi = 0) { return toLocalUnix({y, mo, d, h, mi, 0, 0}); }
// Seconds since midnight; for example, hm(8) is 28800 and hm(7, 30) is 27000.
int hm(int h, int m = 0) { return h * 3600 + m * 60; }

constexpr int kEntryA = 0x00; // typ_S: terminal A
constexpr int kExitB = 0x80;  // terminal B
// Used as an address, it gives a passage whose direction the rule cannot tell.
constexpr int kElsewhere = 3; // a module the rule does not list

AttendanceRule doorRule() {
    AttendanceRule r;
    r.number = 1;
    r.name = "Wejście główne";
    r.set(9, false, kTerminalA);
    r.set(9, true, kTerminalB);
    return r;
}

/// Rows of one user, given oldest first (spec_dt ascending as a module stores them); returned newest first
/// as the query reads them.
struct Pass {
    std::int64_t data;
    int detail;
    int address = 9;
};
// autoInc counts from 1 and orderKey from 1001 in the order given. The sort puts later times first
// and, on equal times, puts the row given later first.
std::vector<EventRow> rowsOf(std::initializer_list<Pass> passes, int user = 7,
                             const char* name = "Jan Kowalski") {
    std::vector<EventRow> rows;
    std::int64_t n = 0;
    for (const Pass& p : passes) {
        EventRow r;
        r.autoInc = ++n;
        r.orderKey = 1000 + n;
        r.data = p.data;
        r.userText = name;
        r.address = p.address;
        r.kind = 1;
        r.user = user;
        r.detail = p.detail;
        rows.push_back(r);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const EventRow& a, const EventRow& b) {
        return a.data != b.data ? a.data > b.data : a.orderKey > b.orderKey;
    });
    return rows;
}

// Every user is selected, and doorRule decides the direction of each passage.
std::vector<PresenceUser> computed(const std::vector<EventRow>& rows, const PresenceOptions& o,
                                   std::int64_t now) {
    PresenceQuery q;
    q.rule = doorRule();
    q.users.all = true;
    auto users = groupPresence(rows, q, o, PresenceNames{});
    computePresence(users, o, now);
    return users;
}

/// The shown totals of the days, oldest day first, and their marks.
std::string totals(const std::vector<PresenceUser>& users) {
    std::string s;
    for (const PresenceUser& u : users)
        for (auto it = u.days.rbegin(); it != u.days.rend(); ++it)
            s += (s.empty() ? "" : " ") + durationText(it->shown) + (it->mark ? "*" : "");
    return s;
}

const std::int64_t kLater = at(2027, 1, 1, 12); // every day of the cases is past

} // namespace

TEST(PresenceDays, EdgeCasesOfTheDayComputation) {
    struct Case {
        const char* name;
        std::vector<EventRow> rows;
        PresenceOptions options;
        std::string expected; // shown totals, oldest day first; "*": marked
    };
    PresenceOptions none;
    PresenceOptions firstLast;
    firstLast.firstLast = true;
    PresenceOptions defEntry;
    defEntry.defaultEntry = true;
    defEntry.defaultEntryTime = hm(8);
    PresenceOptions defExit;
    defExit.defaultExit = true;
    defExit.defaultExitTime = hm(16);
    PresenceOptions skip;
    skip.skipOnDuty = true;
    // Worked totals: 22:00 to midnight gives 02:00:00; a default 08:00 entry before a 15:00 exit
    // gives 07:00:00; first entry 08:00 to last exit 17:00 gives 09:00:00. Midnight to 06:00
    // counts 5 real hours on 29 March 2026 and 7 on 25 October 2026, and 00:30 to 04:00 on that
    // autumn day is 04:30:00. An exit at 02:20 given after an entry at 02:30 is taken as the
    // second 02:20, 50 minutes later.
    const Case cases[] = {
        {"entry 08:00, exit 16:00", rowsOf({{at(2025, 3, 3, 8), kEntryA}, {at(2025, 3, 3, 16), kExitB}}),
         none, "08:00:00"},
        {"two entries: anomalous, counted from the first, mark cleared",
         rowsOf({{at(2025, 3, 3, 8), kEntryA}, {at(2025, 3, 3, 9), kEntryA}, {at(2025, 3, 3, 16), kExitB}}),
         none, "08:00:00"},
        {"only an exit 07:00: a correction, marked", rowsOf({{at(2025, 3, 3, 7), kExitB}}), none,
         "07:00:00*"},
        {"an entry 22:00 last: to the end of the day, marked", rowsOf({{at(2025, 3, 3, 22), kEntryA}}), none,
         "02:00:00*"},
        {"unknown direction breaks the pair",
         rowsOf({{at(2025, 3, 3, 8), kEntryA},
                 {at(2025, 3, 3, 9), kEntryA, kElsewhere},
                 {at(2025, 3, 3, 16), kExitB}}),
         none, "00:00:00"},
        {"default entry not before an earlier exit", rowsOf({{at(2025, 3, 3, 7, 30), kExitB}}), defEntry,
         "00:00:00"},
        {"default entry before an exit", rowsOf({{at(2025, 3, 3, 15), kExitB}}), defEntry, "07:00:00"},
        {"default exit of a past day", rowsOf({{at(2025, 3, 3, 9), kEntryA}}), defExit, "07:00:00"},
        {"first entry, last exit",
         rowsOf({{at(2025, 3, 3, 8), kEntryA},
                 {at(2025, 3, 3, 12), kExitB},
                 {at(2025, 3, 3, 13), kEntryA},
                 {at(2025, 3, 3, 17), kExitB}}),
         firstLast, "09:00:00"},
        {"an on-duty passage skipped leaves nothing", rowsOf({{at(2025, 3, 3, 8), kEntryA | 0x40}}), skip,
         ""},
        {"22:00-06:00 on ordinary days", rowsOf({{at(2025, 3, 3, 22), kEntryA}, {at(2025, 3, 4, 6), kExitB}}),
         none, "02:00:00* 06:00:00*"},
        {"22:00-06:00 into the spring change",
         rowsOf({{at(2026, 3, 28, 22), kEntryA}, {at(2026, 3, 29, 6), kExitB}}), none, "02:00:00* 05:00:00*"},
        {"22:00-06:00 into the autumn change",
         rowsOf({{at(2026, 10, 24, 22), kEntryA}, {at(2026, 10, 25, 6), kExitB}}), none,
         "02:00:00* 07:00:00*"},
        {"08:00-16:00 across the autumn change",
         rowsOf({{at(2026, 10, 25, 0, 30), kEntryA}, {at(2026, 10, 25, 4), kExitB}}), none, "04:30:00"},
        {"entry 02:30 then exit 02:20 in the repeated hour",
         rowsOf({{at(2026, 10, 25, 2, 30), kEntryA}, {at(2026, 10, 25, 2, 20), kExitB}}), none, "00:50:00"},
    };
    // Every case runs with now at kLater, so no day is treated as today.
    for (const Case& c : cases)
        EXPECT_EQ(totals(computed(c.rows, c.options, kLater)), c.expected) << c.name;
}

TEST(PresenceDays, AnomalyFlagsFromTheSecondEntryOn) {
    const auto users = computed(
        rowsOf({{at(2025, 3, 3, 8), kEntryA}, {at(2025, 3, 3, 9), kEntryA}, {at(2025, 3, 3, 16), kExitB}}),
        {}, kLater);
    // Newest first, p[2] is the 08:00 entry. The first entry is not flagged; the second entry and
    // the exit after it are.
    const auto& p = users.at(0).days.at(0).passages; // newest first
    ASSERT_EQ(p.size(), 3u);
    EXPECT_FALSE(p[2].anomaly);
    EXPECT_TRUE(p[1].anomaly);
    EXPECT_TRUE(p[0].anomaly);
    EXPECT_EQ(p[0].text, "Wyjście 9:");
}

TEST(PresenceDays, TodaysDefaultExitComesOnlyOnceItsTimeHasPassed) {
    PresenceOptions o;
    o.defaultExit = true;
    o.defaultExitTime = hm(16);
    const auto rows = rowsOf({{at(2025, 3, 3, 9), kEntryA}});
    // At 15:59 the 16:00 default exit has not yet been added, so the day totals nothing. From
    // 16:00 on, it gives 09:00 to 16:00.
    EXPECT_EQ(totals(computed(rows, o, at(2025, 3, 3, 15, 59))), "00:00:00");
    EXPECT_EQ(totals(computed(rows, o, at(2025, 3, 3, 16))), "07:00:00");
    // A past day does not depend on the hour of the run.
    EXPECT_EQ(totals(computed(rows, o, at(2025, 3, 4, 1))), "07:00:00");
}

TEST(PresenceDays, RecalculationKeepsAnEditedDefaultPassage) {
    PresenceOptions o;
    o.defaultEntry = true;
    o.defaultEntryTime = hm(8);
    // The only exit is at 16:00, so a default entry at 08:00 is added; newest first, it is
    // passages[1].
    auto users = computed(rowsOf({{at(2025, 3, 3, 16), kExitB}}), o, kLater);
    auto& day = users.at(0).days.at(0);
    ASSERT_EQ(day.passages.size(), 2u);
    ASSERT_TRUE(day.passages[1].isDefault);
    day.passages[1].time = at(2025, 3, 3, 9); // "Ustaw czas"
    // The second run must reuse the edited default passage rather than add another. The total
    // becomes 09:00 to 16:00, 7 hours instead of the earlier 8.
    computePresence(users, o, kLater);
    ASSERT_EQ(day.passages.size(), 2u); // no second default entry
    EXPECT_EQ(day.shown, 7 * 3600);
}

TEST(PresenceReportDb, QueryByTrimmedNamesAndByNumbersAndGroups) {
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db"));
    std::vector<EventRow> rows;
    const auto add = [&](int user, const char* name, int address, int kind, std::int64_t data, int detail) {
        EventRow r;
        r.user = user;
        r.userText = name;
        r.address = address;
        r.kind = kind;
        r.data = data;
        r.detail = detail;
        // Order keys follow the order of the add calls, starting from 1.
        r.orderKey = static_cast<std::int64_t>(rows.size()) + 1;
        rows.push_back(r);
    };
    // The expectations count kinds 1, 26, 193 and 218 as passages. Each of the last three rows of
    // user 7 must be left out.
    add(7, "Jan Kowalski", 9, 1, at(2025, 3, 3, 8), kEntryA);
    add(7, "Jan Kowalski", 9, 26, at(2025, 3, 3, 16), kExitB);
    add(8, "Anna Nowak", 9, 193, at(2025, 3, 3, 8), kEntryA);
    add(9, "Ewa 100%_Lis", 9, 218, at(2025, 3, 4, 8), kEntryA);
    add(7, "Jan Kowalski", 9, 7, at(2025, 3, 3, 12), kEntryA); // not a granted passage
    add(7, "Jan Kowalski", 4, 1, at(2025, 3, 3, 12), kEntryA); // a module outside the rule
    add(7, "Jan Kowalski", 9, 1, at(2025, 3, 5, 8), kEntryA);  // after the days asked for
    ASSERT_TRUE(storeEventRows(db, rows));

    PresenceQuery q;
    q.rule = doorRule();
    q.hasFrom = true;
    q.fromDay = at(2025, 3, 3, 0);
    q.hasTo = true;
    q.toDay = at(2025, 3, 4, 0);
    // Each user is shown as number:days:passages of its newest day. Group 2 resolves to users 8
    // and 9; any other group resolves to nobody.
    const auto usersOf = [&](const PresenceQuery& query) {
        const PresenceReport r = readPresence(db, query, {}, {}, [](int group) {
            return group == 2 ? std::vector<int>{8, 9} : std::vector<int>{};
        });
        EXPECT_EQ(r.status, PresenceStatus::Ok);
        std::string s;
        for (const PresenceUser& u : r.users)
            s += std::to_string(u.number) + ":" + std::to_string(u.days.size()) + ":" +
                 std::to_string(u.days.at(0).passages.size()) + " ";
        return s;
    };
    q.users.names = " Nowak,Kowalski ";    // the blank after a comma is no part of a name
    // User 9 matches neither name, so only users 7 and 8 come back; user 7 keeps its 08:00 and
    // 16:00 passages of 3 March.
    EXPECT_EQ(usersOf(q), "7:1:2 8:1:1 "); // newest passage first
    q.users.names = "Nowak, Kowalski";
    EXPECT_EQ(usersOf(q), "7:1:2 8:1:1 "); // newest passage first
    q.users.names = "100%_";               // taken literally
    // Neither % nor _ acts as a wildcard, so only the name containing them matches. Its 4 March
    // passage shows that the to-day is included.
    EXPECT_EQ(usersOf(q), "9:1:1 ");
    q.users.names.clear();
    q.users.numbers = {7};
    q.users.groups = {2};
    EXPECT_EQ(usersOf(q), "9:1:1 7:1:2 8:1:1 ");
    q.users.numbers.clear();
    q.users.groups = {5}; // a group without members selects nobody
    EXPECT_EQ(usersOf(q), "");
    q.users.groups.clear();
    // With no names, numbers, groups or all, nobody is selected. With all users but an empty rule,
    // no passage qualifies.
    EXPECT_EQ(readPresence(db, q, {}, {}).status, PresenceStatus::NoUser);
    q.users.all = true;
    q.rule = AttendanceRule{};
    EXPECT_EQ(readPresence(db, q, {}, {}).status, PresenceStatus::NoPassage);
}

TEST(PresenceFiles, CsvRcpAndJsonOfADay) {
    test::TempDir dir;
    // The 12:00 passage at an unlisted module breaks the pair, so the day total is 00:00:00 in
    // every output.
    auto users = computed(rowsOf({{at(2025, 3, 3, 8), kEntryA},
                                  {at(2025, 3, 3, 12), kEntryA, kElsewhere},
                                  {at(2025, 3, 3, 16, 5), kExitB | 0x40}},
                                 7, "Łucja Żak"),
                          {}, kLater);
    users[0].identifier = 0x12'3456'789AULL; // 78187493530 -> 0078187493530 -> 8187493530
    const auto csv = writePresenceCsv(users, dir.path() / "dane.csv");
    ASSERT_TRUE(csv.ok) << csv.error;
    std::ifstream in(dir.path() / "dane.csv", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The CSV is in code page 1250 with CRLF line ends: first a day line with the total, user
    // number and name, then one line per passage, oldest first.
    EXPECT_EQ(toUtf8(text.str(), CodePage::Cp1250),
              "03.03.2025 ; 00:00:00 ; 7 ; Łucja Żak\r\n"
              "08:00:00 03.03.2025 ; 1 ; 1 ; 9 ; 7 ;  ; 1 ; 0 ; Wejście 9:\r\n"
              "12:00:00 03.03.2025 ; 2 ; 1 ; 3 ; 7 ;  ; 2 ; 0 ; ---- 3:\r\n"
              "16:05:00 03.03.2025 ; 0 ; 2 ; 9 ; 7 ;  ; 0 ; 0 ; Wyjście, służbowe 9:\r\n");

    const auto rcp = writePresenceRcp(users, dir.path() / "dane.rcp");
    ASSERT_TRUE(rcp.ok) << rcp.error;
    // The unknown-direction passage is the one left out, so the RCP file gets only the 08:00 entry
    // and the 16:05 exit.
    EXPECT_EQ(rcp.leftOut, 1);
    std::ifstream rin(dir.path() / "dane.rcp", std::ios::binary);
    std::stringstream rtext;
    rtext << rin.rdbuf();
    EXPECT_EQ(rtext.str(), "8187493530202503030800110100001000"
                           "00\r\n"
                           "8187493530202503031605020100001000"
                           "00\r\n");

    const Json j = presenceJson(users);
    const Json& day = j["users"][0]["days"][0];
    EXPECT_EQ(day["date"], "2025-03-03");
    EXPECT_EQ(day["total"], "00:00:00");
    EXPECT_EQ(day["passages"][0]["time"], "2025-03-03 08:00:00");
    // JSON lists passages oldest first, and the unknown-direction passage carries direction 255.
    EXPECT_EQ(day["passages"][1]["direction"], 255);
}

TEST(RealTime, RepeatedAutumnHour) {
    // On 25 October 2026, 02:30 occurs twice and 03:30 does not; realInstant with true picks the
    // second occurrence, an hour after the first.
    EXPECT_TRUE(isRepeatedTime(at(2026, 10, 25, 2, 30)));
    EXPECT_FALSE(isRepeatedTime(at(2026, 10, 25, 3, 30)));
    EXPECT_EQ(realInstant(at(2026, 10, 25, 2, 30), true) - realInstant(at(2026, 10, 25, 2, 30)), 3600);
    EXPECT_EQ(realSeconds(at(2026, 3, 29, 0), at(2026, 3, 29, 6)), 5 * 3600);
}
