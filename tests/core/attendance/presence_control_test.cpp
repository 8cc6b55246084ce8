/*
 * Tests the live presence tracker and the stored presence settings. A PresenceControl works on a
 * ManualClock, takes door rules through setRules and user settings through load. apply feeds one
 * passage, evaluateAll judges every record against the clock's time, and record reads the result
 * back. The clock must be set before each apply or evaluateAll, because states such as missing or
 * the automatic log-out depend on it. The database tests open a temporary event database and check
 * that settings survive removal, keep their order and settle the log-out kind.
 */
#include <gtest/gtest.h>

#include "core/attendance/presence_control.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/local_time.hpp"
#include "tests/core/events/event_test_support.hpp"
#include "tests/core/schedules/access_grid.hpp"

using namespace vorta;

namespace {

// Builds a local Unix time from calendar fields; for example, at(2025, 3, 3, 9, 15) is 09:15 on 3
// March 2025. setClock moves the manual clock to such a time.
std::int64_t at(int y, int mo, int d, int h, int mi = 0) { return toLocalUnix({y, mo, d, h, mi, 0, 0}); }
void setClock(ManualClock& c, std::int64_t local) { c.setLocal(fromLocalUnix(local)); }

// The step descriptions below treat detail kA as an entry and kB as an exit at module 9 of
// doorRule.
constexpr int kA = 0x00;
constexpr int kB = 0x80;

// Maps module 9 to terminal A for one flag value and to terminal B for the other; byHours and the
// plain settings refer to this rule by number 1.
AttendanceRule doorRule() {
    AttendanceRule r;
    r.number = 1;
    r.set(9, false, kTerminalA);
    r.set(9, true, kTerminalB);
    return r;
}

// Hours are seconds since midnight, so 8 * 3600 is 08:00. With options 1 and logOut 20 * 3600, the
// record goes absent at 20:00, as the second test shows.
PresenceSettings byHours(int user, int in, int out, int options = 0, std::int64_t logOut = 0) {
    PresenceSettings s;
    s.user = user;
    s.rule = 1;
    s.timeControl = 1;
    s.hourIn = in;
    s.hourOut = out;
    s.options = options;
    s.logOut = logOut;
    return s;
}

// A passage of kind 1. The default address 9 is the module doorRule lists, so any other address
// falls outside the rule.
PresenceEvent pass(int user, std::int64_t time, int detail, int address = 9) {
    PresenceEvent e;
    e.user = user;
    e.time = time;
    e.kind = 1;
    e.detail = detail;
    e.address = address;
    return e;
}

} // namespace

// The steps run in order on one control, so each expectation depends on the states left by earlier
// steps. User 1 has the default time control 0; user 2 works 08:00-16:00.
TEST(PresenceControl, StatesOfTheEdgeCases) {
    ManualClock clock;
    PresenceControl c(clock);
    c.setRules({doorRule()});
    PresenceSettings none;
    none.user = 1;
    none.rule = 1;
    c.load({none, byHours(2, 8 * 3600, 16 * 3600)});
    // Dereferences the record, so the user must have been loaded.
    const auto state = [&](int user) { return c.record(user)->state; };
    struct Step {
        std::int64_t now;
        int user;
        int detail; // -1: a tick only
        int expected;
        const char* why;
    };
    const Step steps[] = {
        {at(2025, 3, 3, 7), 1, kB, kStatePresent, "time control 0: an exit alone counts as present"},
        {at(2025, 3, 3, 9), 2, -1, kStateMissing, "08:00-16:00 at 09:00 without a passage: missing"},
        {at(2025, 3, 3, 9, 15), 2, kA, kStateCameIn, "an entry inside: came in"},
        {at(2025, 3, 3, 12), 2, kB, kStateCameIn | kStateLeft, "an exit inside: left (absent)"},
        {at(2025, 3, 3, 12, 30), 2, kA, kStateCameIn, "back in"},
        {at(2025, 3, 3, 16, 30), 2, kB, kStateAbsent, "an exit after the hours: absent"},
        {at(2025, 3, 3, 17), 2, 0x01, kStatePresent, "an unlisted terminal counts as an entry"},
    };
    // Each step moves the clock, applies its passage if it has one, then re-evaluates. The 0x01
    // step goes to address 4, which doorRule does not list.
    for (const Step& s : steps) {
        setClock(clock, s.now);
        if (s.detail >= 0)
            c.apply(pass(s.user, s.now, s.detail, s.detail == 0x01 ? 4 : 9));
        c.evaluateAll();
        EXPECT_EQ(state(s.user), s.expected) << s.why;
    }
    // Both users end in a state counted as present: user 1 since the 07:00 exit, user 2 since the
    // 17:00 passage at the unlisted module.
    EXPECT_EQ(c.presentCount(), 2);
    EXPECT_EQ(c.absentCount(), 0);
    c.resetState(1); // "Resetuj stan": absent although the last passage was an entry, until the next one
    c.evaluateAll();
    EXPECT_EQ(state(1), kStateAbsent);
    // apply alone, without evaluateAll, already makes the reset user present again.
    c.apply(pass(1, at(2025, 3, 3, 17, 5), kA));
    EXPECT_EQ(state(1), kStatePresent);
}

TEST(PresenceControl, HoursOverMidnightAndTheAutomaticLogOut) {
    const MinuteMap night = hoursMinutes(22 * 3600, 6 * 3600);
    // 22:00 is minute 1320 and the map is indexed up to 1440 inclusive, so 1320..1440 gives 121
    // minutes. 00:00..06:00 is indices 0..360, 361 more, 482 in all.
    EXPECT_EQ(std::count(night.begin(), night.end(), true), (1440 - 1320 + 1) + 361);
    EXPECT_TRUE(night[1320] && night[1440] && night[0] && night[360]);
    EXPECT_FALSE(night[361] || night[1319]);

    ManualClock clock;
    PresenceControl c(clock);
    c.setRules({doorRule()});
    c.load({byHours(5, 8 * 3600, 18 * 3600, 1, 20 * 3600)});
    setClock(clock, at(2025, 3, 3, 9));
    c.apply(pass(5, at(2025, 3, 3, 9), kA));
    // At 19:59 the user still counts as present although the hour out, 18:00, has passed; only the
    // 20:00 log-out makes them absent.
    setClock(clock, at(2025, 3, 3, 19, 59));
    c.evaluateAll();
    EXPECT_TRUE(countsPresent(c.record(5)->state));
    setClock(clock, at(2025, 3, 3, 20));
    c.evaluateAll();
    EXPECT_EQ(c.record(5)->state, kStateAbsent);
    // The log-out is not one-shot: a new entry the next day makes the user present again, and
    // 20:01 logs them out again.
    setClock(clock, at(2025, 3, 4, 9));
    c.apply(pass(5, at(2025, 3, 4, 9), kA));
    EXPECT_TRUE(countsPresent(c.record(5)->state));
    setClock(clock, at(2025, 3, 4, 20, 1));
    c.evaluateAll();
    EXPECT_EQ(c.record(5)->state, kStateAbsent); // again the next day
}

// The properties dialog of several users shows their settings only when all of them have the same; who
// the user is, and whether a group entry brought them in, do not count.
TEST(PresenceControl, SharedSettingsOfSeveralUsers) {
    ManualClock clock;
    PresenceControl c(clock);
    PresenceSettings fromGroup = byHours(3, 8 * 3600, 16 * 3600);
    fromGroup.kind = 2;
    fromGroup.group = 4;
    PresenceSettings logsOut = byHours(5, 8 * 3600, 16 * 3600, 1, 20 * 3600);
    c.load({byHours(2, 8 * 3600, 16 * 3600), fromGroup, byHours(4, 9 * 3600, 16 * 3600), logsOut});
    // A default-constructed value is what sharedSettings returns when settings differ, when a user
    // has no record, and for an empty list.
    const PresenceSettings defaults{};
    struct Case {
        std::vector<int> users;
        bool shared;
    };
    for (const Case& k : std::vector<Case>{{{2, 3}, true},  // the same hours, one from a group
                                           {{2, 4}, false}, // another hour in
                                           {{2, 5}, false}, // the same hours, but an automatic log-out
                                           {{2, 9}, false}, // no record of user 9
                                           {{}, false}}) {  // nobody selected
        // When shared, the result must equal the stored settings of the first user in the list.
        const PresenceSettings got = c.sharedSettings(k.users);
        if (k.shared)
            EXPECT_EQ(got, c.record(k.users.front())->settings);
        else
            EXPECT_EQ(got, defaults) << k.users.size();
    }
}

TEST(PresenceControl, ALateOlderEventChangesNothing) {
    ManualClock clock;
    PresenceControl c(clock);
    c.setRules({doorRule()});
    c.load({byHours(2, 8 * 3600, 16 * 3600)});
    setClock(clock, at(2025, 3, 3, 12));
    // apply returns true for the 11:00 entry. It returns false for the older 10:00 exit, which
    // leaves lastPassage, state and direction 1, the value the entry set.
    EXPECT_TRUE(c.apply(pass(2, at(2025, 3, 3, 11), kA)));
    const PresenceRecord before = *c.record(2);
    EXPECT_FALSE(c.apply(pass(2, at(2025, 3, 3, 10), kB))); // read late from another module
    EXPECT_EQ(c.record(2)->lastPassage, before.lastPassage);
    EXPECT_EQ(c.record(2)->direction, 1);
    EXPECT_EQ(c.record(2)->state, before.state);
}

TEST(PresenceControl, WeeklyScheduleOnAnExceptionDayWithoutAccessMarksNobodyMissing) {
    auto config = test::accessConfig(); // weekly 1: 08:00-16:00 and an overnight frame; 25.12 no access
    ManualClock clock;
    // The weekly minute maps taken from the access configuration let time control 2 judge the user
    // by weekly schedule 1 instead of by hours.
    PresenceControl c(clock, weeklyMinutesOf(*config));
    PresenceSettings s;
    s.user = 2;
    s.timeControl = 2;
    s.weekly = 1;
    c.load({s});
    setClock(clock, at(2026, 12, 14, 10));
    c.evaluateAll();
    EXPECT_EQ(c.record(2)->state, kStateMissing); // an ordinary Monday
    // Loading again gives user 2 a fresh record, so the 25 December check does not start from
    // Monday's missing state.
    c.load({s});
    setClock(clock, at(2026, 12, 25, 10));
    c.evaluateAll();
    EXPECT_EQ(c.record(2)->state, kStateAbsent);
}

// A record kept live minute by minute must match one rebuilt by replaying the stored events. The
// users cover time control 0, day hours, hours over midnight and an automatic log-out.
TEST(PresenceControl, ALiveRecordAcrossMidnightEqualsAFreshReplay) {
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db"));
    PresenceSettings zero;
    zero.user = 1;
    zero.rule = 1;
    const std::vector<PresenceSettings> settings = {zero, byHours(2, 8 * 3600, 16 * 3600),
                                                    byHours(3, 22 * 3600, 6 * 3600),
                                                    byHours(4, 8 * 3600, 16 * 3600, 1, 20 * 3600)};
    ManualClock clock;
    setClock(clock, at(2025, 3, 3, 6));
    PresenceControl live(clock);
    live.setRules({doorRule()});
    live.load(settings);
    const std::vector<std::tuple<int, std::int64_t, int>> passes = {
        {1, at(2025, 3, 3, 7), kA},     {2, at(2025, 3, 3, 8, 5), kA},   {4, at(2025, 3, 3, 9), kA},
        {2, at(2025, 3, 3, 12), kB},    {3, at(2025, 3, 3, 22, 30), kA}, {1, at(2025, 3, 3, 23), kB},
        {2, at(2025, 3, 4, 0, 30), kA}, {4, at(2025, 3, 4, 1), kA},      {3, at(2025, 3, 4, 5), kB},
        {3, at(2025, 3, 4, 5, 30), kA},
    };
    std::size_t next = 0;
    std::vector<EventRow> stored;
    // The clock runs a minute at a time from 06:00 to 06:30 the next day; the passages arrive as they happen.
    for (std::int64_t t = at(2025, 3, 3, 6); t <= at(2025, 3, 4, 6, 30); t += 60) {
        setClock(clock, t);
        // Delivers every passage whose time has come by this minute, each exactly once and in list
        // order.
        while (next < passes.size() && std::get<1>(passes[next]) <= t) {
            const auto& [user, time, detail] = passes[next++];
            live.apply(pass(user, time, detail));
            EventRow r;
            r.user = user;
            r.data = time;
            r.kind = 1;
            r.address = 9;
            r.detail = detail;
            // next has already been incremented, so the order keys run 1, 2, 3 in arrival order.
            r.orderKey = static_cast<std::int64_t>(next);
            stored.push_back(r);
        }
        live.evaluateAll();
        // Checks at 01:00, 05:45 and 06:30 of the second day.
        if (t == at(2025, 3, 4, 1) || t == at(2025, 3, 4, 5, 45) || t == at(2025, 3, 4, 6, 30)) {
            // Only the rows since the previous check are stored, then cleared, so each passage
            // reaches the database once and the replay reads all of them.
            ASSERT_TRUE(storeEventRows(db, stored));
            stored.clear();
            // The fresh control shares the clock, so it is judged at the same minute as the live
            // one.
            PresenceControl fresh(clock);
            fresh.setRules({doorRule()});
            fresh.load(settings);
            ASSERT_TRUE(fresh.replay(db));
            for (const PresenceSettings& s : settings) {
                const PresenceRecord& a = *live.record(s.user);
                const PresenceRecord& b = *fresh.record(s.user);
                EXPECT_EQ(a.state, b.state)
                    << "user " << s.user << " at " << formatDateTime(fromLocalUnix(t));
                EXPECT_EQ(a.direction, b.direction) << "user " << s.user;
                EXPECT_EQ(a.lastPassage, b.lastPassage) << "user " << s.user;
            }
        }
    }
    // After the overnight range the entry of 05:30 still counts (it is today's); user 1's passage of
    // yesterday no longer does.
    EXPECT_TRUE(countsPresent(live.record(3)->state));
    EXPECT_EQ(live.record(1)->lastPassage, 0);
}

// Removing a user keeps its settings stored: adding the user again with defaults brings back the
// changed settings, not the defaults passed in.
TEST(PresenceSettingsDb, AUserAddedAgainGetsItsEarlierSettingsBack) {
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db"));
    PresenceSettings fresh;
    fresh.user = 7;
    ASSERT_TRUE(addPresenceUsers(db, {fresh}));
    PresenceSettings changed = byHours(7, 9 * 3600, 17 * 3600, 1, 20 * 3600);
    ASSERT_TRUE(updatePresenceSettings(db, {changed}));
    ASSERT_TRUE(removePresenceUsers(db, {7}));
    EXPECT_TRUE(loadPresenceSettings(db).value().empty());
    ASSERT_TRUE(addPresenceUsers(db, {fresh}));
    const auto back = loadPresenceSettings(db).value();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], changed);
}

// Loading follows the order in which users were added, 7 before 3, and an update does not change
// it.
TEST(PresenceSettingsDb, ChangedSettingsKeepTheUsersOrder) {
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db"));
    PresenceSettings a, b;
    a.user = 7;
    b.user = 3;
    ASSERT_TRUE(addPresenceUsers(db, {a, b}));
    const PresenceSettings changed = byHours(7, 9 * 3600, 17 * 3600);
    ASSERT_TRUE(updatePresenceSettings(db, {changed}));
    const auto back = loadPresenceSettings(db).value();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0], changed);
    EXPECT_EQ(back[1].user, 3);
}

TEST(PresenceSettingsDb, TheLogOutAtTheExitHourTakesTheHourOutUnderTimeControlOneOnly) {
    struct Case {
        int control, kind, wantKind;
        std::int64_t wantLogOut;
    };
    const Case cases[] = {
        {1, kLogOutAtHourOut, kLogOutAtHourOut, 16 * 3600}, // the hour out, not the chosen 20:00
        {1, kLogOutAtTime, kLogOutAtTime, 20 * 3600},
        {2, kLogOutAtHourOut, kLogOutAtTime, 20 * 3600}, // a weekly schedule has no hour out
        {0, kLogOutAtHourOut, kLogOutAtTime, 20 * 3600},
    };
    test::OwnLockName lock;
    test::TempDir dir;
    TFDataMod db{lock.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "ev.s3db"));
    // Each case adds and updates the same user 7. The size check shows that adding again does not
    // duplicate the user, and settledLogOut must give exactly what the database stored.
    for (const Case& c : cases) {
        PresenceSettings s = byHours(7, 8 * 3600, 16 * 3600, 1, 20 * 3600);
        s.timeControl = c.control;
        s.logOutKind = c.kind;
        ASSERT_TRUE(addPresenceUsers(db, {s}));
        ASSERT_TRUE(updatePresenceSettings(db, {s}));
        const auto back = loadPresenceSettings(db).value();
        ASSERT_EQ(back.size(), 1u);
        EXPECT_EQ(back[0].logOutKind, c.wantKind) << c.control << " " << c.kind;
        EXPECT_EQ(back[0].logOut, c.wantLogOut) << c.control << " " << c.kind;
        EXPECT_EQ(back[0], settledLogOut(s));
    }
}
