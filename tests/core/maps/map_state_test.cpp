// A point's state at each tick, the map's sound, and the acknowledgement from the point's menu.
#include <gtest/gtest.h>

#include "core/controller/kloc.hpp"
#include "core/maps/map_state.hpp"
#include "core/maps/maps.hpp"
#include "core/sys/clock.hpp"

using namespace vorta;
using namespace vorta::maps;

namespace {

// Entries are numbered from 1, so entry 8 is alarmTable[7]. These tests use state 1 for an active
// entry and 2 for an acknowledged one.
TKlocLive liveWith(std::initializer_list<std::pair<int, int>> entryStates) {
    TKlocLive l;
    for (const auto& [entry, state] : entryStates)
        l.alarmTable[static_cast<std::size_t>(entry - 1)].state = static_cast<std::uint8_t>(state);
    return l;
}

// Every case starts from the same door point, then switches only the listed option bytes on or
// off.
PointRecord door(std::initializer_list<std::pair<int, bool>> options = {}) {
    const std::array<std::uint8_t, 4> serial{1, 2, 3, 4};
    PointRecord p = doorPointAt(serial, 1, 100, 100);
    for (const auto& [byte, on] : options)
        p.setOption(byte, on);
    return p;
}

} // namespace

TEST(EvaluatePoint, LevelsRequestsAndFlags) {
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, int>> entries;
        std::initializer_list<std::pair<int, bool>> options;
        int level;
        bool gong, alarm, unacknowledged;
    };
    const Case cases[] = {
        {"nothing", {}, {}, 0, false, false, false},
        {"door open: gong", {{1, 1}}, {}, 0, true, false, false},
        {"door open without option 48", {{1, 1}}, {{kOptGong, false}}, 0, false, false, false},
        {"door open acknowledged", {{1, 2}}, {}, 0, false, false, false},
        {"long open as gong (50 on, 51 off)", {{7, 1}}, {}, 1, true, false, true},
        {"long open as alarm (51)",
         {{7, 1}},
         {{kOptLongAsGong, false}, {kOptLongAsAlarm, true}},
         1,
         false,
         true,
         true},
        {"long open with 47 off: yellow, silent", {{7, 1}}, {{kOptDoorState, false}}, 1, false, false, false},
        {"forced entry", {{8, 1}}, {}, 2, false, true, true},
        {"forced entry acknowledged", {{8, 2}}, {}, 2, false, false, false},
        {"door unblocked entry", {{10, 1}}, {}, 1, false, true, true},
        {"module group", {{3, 1}}, {}, 2, false, true, true},
        {"module group without 52", {{3, 1}}, {{kOptModule, false}}, 2, false, false, false},
        {"power group", {{21, 1}}, {}, 2, false, true, true},
        {"terminals group without 54", {{9, 1}}, {{kOptTerminals, false}}, 2, false, false, false},
        {"entry 5, 19, 20 only through the level", {{5, 1}, {19, 1}, {20, 1}}, {}, 1, false, false, false},
        {"gong and alarm together", {{1, 1}, {8, 1}}, {}, 2, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty previous state, with comparison enabled.
        const PointState s = evaluatePoint(liveWith(c.entries), door(c.options), PointState{}, true);
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.gong, c.gong);
        EXPECT_EQ(s.alarm, c.alarm);
        EXPECT_EQ(s.unacknowledged, c.unacknowledged);
        // The exclamation mark follows the level alone: it shows exactly when the level is
        // nonzero.
        EXPECT_EQ(s.exclamation, c.level != 0);
    }
}

TEST(EvaluatePoint, DoorFlagsAreTakenEvenWithTheDoorStateOff) {
    const PointState s =
        evaluatePoint(liveWith({{1, 1}, {7, 2}, {8, 1}, {13, 2}}), door({{kOptDoorState, false}}), {}, true);
    EXPECT_TRUE(s.flags.doorOpen);
    EXPECT_TRUE(s.flags.longOpen);
    EXPECT_TRUE(s.flags.forced);
    EXPECT_TRUE(s.flags.groupActive[kGroupTerminals]);
    EXPECT_FALSE(s.flags.groupActive[kGroupModule]);
    EXPECT_FALSE(s.alarm);
}

TEST(EvaluatePoint, DoorModeAndIconsByKind) {
    struct Case {
        std::uint8_t terminal, unblocked, blocked;
        int mode;
    };
    // Terminal flag with unblocked gives mode 2. Unblocked or blocked alone gives mode 1. The
    // image index is 1 + mode, always on the green list.
    for (const Case c : {Case{0, 0, 0, 0}, Case{0, 1, 0, 1}, Case{0, 0, 1, 1}, Case{1, 1, 0, 2}}) {
        TKlocLive l;
        l.terminalFlag = c.terminal;
        l.doorUnblocked = c.unblocked;
        l.doorBlocked = c.blocked;
        const PointState s = evaluatePoint(l, door(), {}, true);
        EXPECT_EQ(s.flags.doorMode, c.mode);
        EXPECT_EQ(s.image, 1 + c.mode);
        EXPECT_EQ(s.list, IconList::Green);
    }
    PointRecord other = door();
    // With entry 2 acknowledged, kinds 2, 5 and 6 show image 0 and kinds 3 and 9 show no image
    // (-1), all on the yellow list.
    for (const auto& [kind, image] : {std::pair{2, 0}, {5, 0}, {6, 0}, {3, -1}, {9, -1}}) {
        other.setKind(kind);
        EXPECT_EQ(evaluatePoint(liveWith({{2, 2}}), other, {}, true).image, image) << kind;
        EXPECT_EQ(evaluatePoint(liveWith({{2, 2}}), other, {}, true).list, IconList::Yellow) << kind;
    }
}

TEST(EvaluatePoint, BlinksGreenWhileUnacknowledgedAndOnlyAboveGreen) {
    PointState s;
    const TKlocLive alarm = liveWith({{8, 1}});
    // The blink bit flips on each evaluation while the point is unacknowledged: green image 0,
    // then red image 1, then green again.
    s = evaluatePoint(alarm, door(), s, true);
    EXPECT_EQ(s.list, IconList::Green); // blink bit was 0: green image 0
    EXPECT_EQ(s.image, 0);
    s = evaluatePoint(alarm, door(), s, true);
    EXPECT_EQ(s.list, IconList::Red);
    EXPECT_EQ(s.image, 1);
    s = evaluatePoint(alarm, door(), s, true);
    EXPECT_EQ(s.list, IconList::Green);
    // Acknowledged: steady red; the blink bit still turns but shows nothing.
    const TKlocLive acked = liveWith({{8, 2}});
    for (int i = 0; i < 2; ++i) {
        s = evaluatePoint(acked, door(), s, true);
        EXPECT_EQ(s.list, IconList::Red);
    }
    // Level 0: the bit stays.
    const bool bit = s.blink;
    // At level 0 the blink bit is carried over unchanged rather than flipped.
    s = evaluatePoint(TKlocLive{}, door(), s, true);
    EXPECT_EQ(s.blink, bit);
}

TEST(EvaluatePoint, ChangesCountOnlyWhileComparedButThePreviousFlagsFollowAlways) {
    const TKlocLive open = liveWith({{1, 1}});
    // With comparison off, changed stays false, yet the flags are still stored as the previous
    // ones. The next compared call therefore sees no change.
    PointState s = evaluatePoint(open, door(), {}, false);
    EXPECT_FALSE(s.changed); // link closed
    s = evaluatePoint(open, door(), s, true);
    EXPECT_FALSE(s.changed); // the previous flags followed while closed
    s = evaluatePoint(TKlocLive{}, door(), s, true);
    EXPECT_TRUE(s.changed);
    s = evaluatePoint(TKlocLive{}, door(), s, true);
    EXPECT_FALSE(s.changed);
    TKlocLive unblocked;
    unblocked.doorUnblocked = 1;
    // A change to door mode alone also counts as a change.
    EXPECT_TRUE(evaluatePoint(unblocked, door(), s, true).changed);
}

TEST(MapSound, AlarmBeforeGongBeforeSilenceAndNothingInEditMode) {
    struct Case {
        bool edit, alarm, gong;
        MapSound current;
        SoundAction action;
        MapSound now;
    };
    // Outside edit mode an alarm outranks a gong, and a sound already playing is kept. In edit
    // mode no sound is started: a playing sound is kept while an alarm or gong persists, and
    // stopped once neither does.
    const Case cases[] = {
        {false, true, true, MapSound::Off, SoundAction::PlayAlarm, MapSound::Alarm},
        {false, false, true, MapSound::Off, SoundAction::PlayGong, MapSound::Gong},
        {false, true, false, MapSound::Gong, SoundAction::PlayAlarm, MapSound::Alarm},
        {false, true, false, MapSound::Alarm, SoundAction::Keep, MapSound::Alarm},
        {false, false, true, MapSound::Gong, SoundAction::Keep, MapSound::Gong},
        {false, false, false, MapSound::Alarm, SoundAction::Stop, MapSound::Off},
        {false, false, false, MapSound::Off, SoundAction::Keep, MapSound::Off},
        {true, true, false, MapSound::Off, SoundAction::Keep, MapSound::Off},
        {true, false, true, MapSound::Alarm, SoundAction::Keep, MapSound::Alarm},
        {true, false, false, MapSound::Gong, SoundAction::Stop, MapSound::Off},
    };
    for (const Case& c : cases) {
        const SoundDecision d = decideSound(c.edit, c.alarm, c.gong, c.current);
        EXPECT_EQ(d.action, c.action) << c.edit << c.alarm << c.gong << static_cast<int>(c.current);
        EXPECT_EQ(d.now, c.now);
    }
}

TEST(PointAcknowledgement, ActiveEntriesOfTheItemBecomeAcknowledged) {
    ManualClock clock;
    TKloc k(clock);
    k.withLive([](TKlocLive& l) {
        l.alarmTable[7].state = 1;  // forced entry
        l.alarmTable[2].state = 1;  // module group, entry 3
        l.alarmTable[11].state = 0; // entry 12 off: stays off
        l.alarmTable[14].state = 1; // power: another group
    });
    // Each call sets the active entries of one item from 1 to 2. An entry at 0 stays 0, and
    // entries of other items keep their state.
    acknowledgePoint(k, PointAck::Forced);
    acknowledgePoint(k, PointAck::Module);
    const TKlocLive l = k.liveSnapshot();
    EXPECT_EQ(l.alarmTable[7].state, 2);
    EXPECT_EQ(l.alarmTable[2].state, 2);
    EXPECT_EQ(l.alarmTable[11].state, 0);
    EXPECT_EQ(l.alarmTable[14].state, 1);
    const PointState s = evaluatePoint(l, door(), {}, true);
    // An item counts as checked once its entries are acknowledged. Power still has an active
    // entry, and long open never had one, so both stay unchecked.
    EXPECT_TRUE(ackChecked(l, s, PointAck::Forced));
    EXPECT_TRUE(ackChecked(l, s, PointAck::Module));
    EXPECT_FALSE(ackChecked(l, s, PointAck::Power));
    EXPECT_FALSE(ackChecked(l, s, PointAck::LongOpen));
}
