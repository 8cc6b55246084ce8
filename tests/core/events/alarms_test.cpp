// The module state window's rules without a window: the view of one module, the acknowledgement and what
// the bus asks for at each update.
#include <gtest/gtest.h>

#include "core/controller/kloc.hpp"
#include "core/events/alarms.hpp"
#include "core/events/event_texts.hpp"
#include "core/sys/clock.hpp"

using namespace vorta;

namespace {

TKlocLive liveWith(std::initializer_list<std::pair<int, int>> rowStates) {
    TKlocLive l;
    l.link = 1;
    for (const auto& [row, state] : rowStates)
        l.alarmTable[static_cast<std::size_t>(row - 1)].state = static_cast<std::uint8_t>(state);
    return l;
}

const AlarmGroupView& group(const AlarmView& v, int g) { return v.groups[static_cast<std::size_t>(g)]; }

ModuleAlarms moduleWith(int address, std::initializer_list<std::pair<int, int>> rowStates,
                        bool answers = true) {
    TKlocLive l = liveWith(rowStates);
    l.link = answers ? 1 : 0;
    return moduleAlarmsOf(address, l);
}

} // namespace

TEST(AlarmView, GroupsShowTheirHighestStateTheLastRowOfItAndBlinkOnlyUnacknowledged) {
    struct Case {
        std::initializer_list<std::pair<int, int>> rows;
        int group, state, row;
        bool litInPhase, litOutOfPhase, button, glyph, sounds;
    };
    const Case cases[] = {
        {{}, 10, 0, 12, false, false, false, false, false},
        {{{12, 1}}, 10, 1, 12, true, false, true, true, true},
        {{{12, 2}}, 10, 2, 12, true, true, false, true, false},
        {{{1, 1}}, 0, 1, 1, true, false, false, true, false},          // the open door blinks, never sounds
        {{{10, 1}, {19, 1}}, 8, 1, 19, true, false, true, true, true}, // equal states: the last row
        {{{10, 1}, {19, 2}}, 8, 2, 19, true, true, false, true, false},
        {{{10, 2}, {19, 1}}, 8, 2, 10, true, true, false, true, false}, // the highest state wins
        {{{11, 0}, {20, 1}}, 9, 1, 20, true, false, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        const TKlocLive l = liveWith(c.rows);
        const AlarmView on = alarmView(l, true);
        const AlarmView off = alarmView(l, false);
        const AlarmGroupView& g = group(on, c.group);
        EXPECT_EQ(g.state, c.state);
        EXPECT_EQ(g.row, c.row);
        EXPECT_EQ(g.lit, c.litInPhase);
        EXPECT_EQ(group(off, c.group).lit, c.litOutOfPhase);
        EXPECT_EQ(g.buttonEnabled, c.button);
        EXPECT_EQ(g.secondGlyph, c.glyph);
        EXPECT_EQ(g.sounds, c.sounds);
        EXPECT_EQ(on.sounds, c.sounds);
    }
}

TEST(AlarmView, InputsOutputsRelayAndTheBlinkingEditMode) {
    TKlocLive l;
    l.statusBits0 = {1, 0, 1, 0, 0, 1, 0, 1};
    l.power.editMode = 1;
    const AlarmView on = alarmView(l, true);
    EXPECT_EQ(on.inputs, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_EQ(on.outputs, (std::array<bool, 2>{true, false}));
    EXPECT_TRUE(on.relay);
    EXPECT_TRUE(on.editMode);
    EXPECT_TRUE(on.editModeLit);
    EXPECT_FALSE(alarmView(l, false).editModeLit);
    EXPECT_TRUE(alarmView(l, false).editMode);
}

TEST(AcknowledgeAlarm, TurnsTheGroupsUnacknowledgedRowsIntoAcknowledgedOnesOnly) {
    ManualClock clock;
    TKloc k(clock);
    k.withLive([](TKlocLive& l) {
        l.alarmTable[0].state = 1;  // open door
        l.alarmTable[9].state = 1;  // row 10
        l.alarmTable[18].state = 1; // row 19, same group
        l.alarmTable[11].state = 2; // row 12, acknowledged already
        l.alarmTable[16].state = 1; // row 17
    });
    EXPECT_EQ(acknowledgeAlarm(k, 8), (std::vector<int>{10, 19}));
    EXPECT_TRUE(acknowledgeAlarm(k, 8).empty()); // a stale button changes nothing
    EXPECT_TRUE(acknowledgeAlarm(k, 10).empty());
    EXPECT_TRUE(acknowledgeAlarm(k, 0).empty()); // the open door takes no acknowledgement
    EXPECT_TRUE(acknowledgeAlarm(k, 18).empty());
    EXPECT_TRUE(acknowledgeAlarm(k, -1).empty());
    const TKlocLive l = k.liveSnapshot();
    EXPECT_EQ(l.alarmTable[0].state, 1);
    EXPECT_EQ(l.alarmTable[9].state, 2);
    EXPECT_EQ(l.alarmTable[18].state, 2);
    EXPECT_EQ(l.alarmTable[16].state, 1); // another group stays
    EXPECT_EQ(acknowledgeAlarm(k, 15), (std::vector<int>{17}));
}

TEST(AlarmWatch, SoundsWhileAnyAnsweringModuleHasAnUnacknowledgedAlarmAndNamesEachRaisedOnce) {
    AlarmWatch w;
    AlarmSignal s =
        w.update({moduleWith(3, {{12, 1}}), moduleWith(7, {{1, 1}}), moduleWith(9, {{15, 1}}, false)});
    EXPECT_TRUE(s.sounds);
    EXPECT_EQ(s.soundingModules, (std::vector<int>{3})); // the open door and a silent module do not count
    EXPECT_EQ(s.raised, (std::vector<RaisedAlarm>{{3, 12}}));

    // A second alarm elsewhere: only it is new.
    s = w.update({moduleWith(3, {{12, 1}}), moduleWith(7, {{21, 1}, {16, 1}})});
    EXPECT_EQ(s.soundingModules, (std::vector<int>{3, 7}));
    EXPECT_EQ(s.raised, (std::vector<RaisedAlarm>{{7, 16}, {7, 21}}));

    // Acknowledging one of two alarms leaves the sound on; the last one ends it.
    s = w.update({moduleWith(3, {{12, 2}}), moduleWith(7, {{21, 1}, {16, 2}})});
    EXPECT_TRUE(s.sounds);
    EXPECT_EQ(s.soundingModules, (std::vector<int>{7}));
    EXPECT_TRUE(s.raised.empty());
    s = w.update({moduleWith(3, {{12, 2}}), moduleWith(7, {{21, 2}})});
    EXPECT_FALSE(s.sounds);
    EXPECT_TRUE(s.soundingModules.empty());

    // Rows sharing a text sound as the text shows: an acknowledged door row beside an unacknowledged one
    // neither sounds nor is raised (its button stays disabled); two unacknowledged ones are one entry.
    s = w.update({moduleWith(3, {{10, 2}, {19, 1}})});
    EXPECT_FALSE(s.sounds);
    EXPECT_TRUE(s.raised.empty());
    s = w.update({moduleWith(3, {{10, 1}, {19, 1}})});
    EXPECT_EQ(s.raised, (std::vector<RaisedAlarm>{{3, 19}}));
    s = w.update({moduleWith(3, {})});

    // Raised again after it ended: notified again; after a reset every sounding entry is new.
    s = w.update({moduleWith(3, {{12, 1}})});
    EXPECT_EQ(s.raised, (std::vector<RaisedAlarm>{{3, 12}}));
    w.reset();
    s = w.update({moduleWith(3, {{12, 1}})});
    EXPECT_EQ(s.raised, (std::vector<RaisedAlarm>{{3, 12}}));
}

TEST(AlarmEvents, ProgramEventsOfAcknowledgementsReadAsTheRowsText) {
    const EventNames names;
    EXPECT_EQ(describeEvent(101, 112, 0, names), (EventTexts{"Obsłużenie alarmu", "Sabotaż modułu"}));
    EXPECT_EQ(describeEvent(101, 117, 0, names), (EventTexts{"Obsłużenie alarmu", "Sabotaż terminala A"}));
    EXPECT_EQ(describeEvent(101, 105, 0, names).details, "program"); // the supply row has no text
}

TEST(AlarmReports, RaisedEntriesAndTheirChanges) {
    TKlocLive before = liveWith({{1, 1}, {5, 1}, {12, 2}});
    before.alarmTable[0].active = 1;
    EXPECT_EQ(raisedEntries(before),
              (std::vector<AlarmEntryReport>{{1, 1, true, false}, {12, 2, false, false}})); // no supply row
    TKlocLive now = before;
    now.alarmTable[0].active = 0; // the door closed
    now.alarmTable[11].state = 0; // the tamper ended
    now.alarmTable[20].state = 1; // AC failure raised
    now.alarmTable[20].active = 1;
    now.alarmTable[4].state = 0; // the supply row is never reported
    EXPECT_EQ(
        changedEntries(before, now),
        (std::vector<AlarmEntryReport>{{1, 1, false, false}, {12, 0, false, false}, {21, 1, true, true}}));
    EXPECT_TRUE(changedEntries(now, now).empty());
}
