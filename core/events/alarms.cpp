/*
 * Turns a module's live alarm table into what the alarm window shows and into the entries and
 * signals the rest of the program reports. alarmView folds each group's rows into one state and
 * derives the colour, sound, blinking and status-bit lamps from it. acknowledgeAlarm moves a
 * group's rows from state 1 to 2 inside withLive. moduleAlarmsOf snapshots the states;
 * AlarmWatch::update folds them per group again and keeps the sorted sounding set between calls,
 * so it can report which alarms newly started sounding.
 */
#include "core/events/alarms.hpp"

#include <algorithm>
#include <iterator>

#include "core/controller/kloc.hpp"

namespace vorta {

AlarmView alarmView(const TKlocLive& live, bool blinkPhase) {
    AlarmView v;
    for (int g = 0; g < kAlarmGroups; ++g) {
        AlarmGroupView& gv = v.groups[static_cast<std::size_t>(g)];
        gv.group = g;
        gv.row = alarmGroupFirstRow(g);
        for (const int row : alarmGroupRows(g)) {
            // Row 0 in a group's row list holds no alarm; real rows index alarmTable from 1.
            if (row == 0)
                continue;
            const int state = live.alarmTable[static_cast<std::size_t>(row - 1)].state;
            // The highest state wins; among rows of that state the last one.
            if (state >= gv.state) {
                gv.state = state;
                gv.row = row;
            }
        }
        const AlarmEntry* e = alarmEntry(gv.row);
        gv.colour = e != nullptr ? e->colour : AlarmColour::Black;
        gv.sounds = alarmEntrySounds(gv.row, gv.state);
        gv.buttonEnabled = gv.sounds;
        gv.secondGlyph = gv.state == 1 || gv.state == 2;
        // State 2 is lit steadily and state 1 follows blinkPhase, so an unacknowledged alarm
        // blinks as the caller toggles the phase.
        gv.lit = gv.state == 2 || (gv.state == 1 && blinkPhase);
        v.sounds = v.sounds || gv.sounds;
    }
    // The first inputs.size() status bits are the inputs; bits 5 and 6 are the outputs and bit 7
    // is the relay.
    for (std::size_t i = 0; i < v.inputs.size(); ++i)
        v.inputs[i] = live.statusBits0[i] != 0;
    v.outputs[0] = live.statusBits0[5] != 0;
    v.outputs[1] = live.statusBits0[6] != 0;
    v.relay = live.statusBits0[7] != 0;
    v.editMode = live.power.editMode != 0;
    v.editModeLit = v.editMode && blinkPhase;
    return v;
}

std::vector<int> acknowledgeAlarm(TKloc& module, int group) {
    std::vector<int> rows;
    if (group < 0 || group >= kAlarmGroups)
        return rows;
    module.withLive([&](TKlocLive& l) {
        for (const int row : alarmGroupRows(group)) {
            // The open-door row is never acknowledged here, and only rows in state 1 move, so rows
            // already in state 2 are not reported again.
            if (row == 0 || row == kOpenDoorRow)
                continue;
            TAlRecKKD& r = l.alarmTable[static_cast<std::size_t>(row - 1)];
            if (r.state == 1) {
                r.state = 2;
                rows.push_back(row);
            }
        }
    });
    return rows;
}

ModuleAlarms moduleAlarmsOf(int address, const TKlocLive& live) {
    ModuleAlarms m;
    m.address = address;
    // Only a link value of 1 counts as answering; update skips modules that do not answer.
    m.answers = live.link == 1;
    for (int i = 0; i < kAlarmRows; ++i)
        m.states[static_cast<std::size_t>(i)] = live.alarmTable[static_cast<std::size_t>(i)].state;
    return m;
}

namespace {

AlarmEntryReport reportOf(int row, const TAlRecKKD& r) {
    return {row, r.state, r.active != 0, alarmEntrySounds(row, r.state)};
}

} // namespace

std::vector<AlarmEntryReport> raisedEntries(const TKlocLive& live) {
    std::vector<AlarmEntryReport> out;
    for (int row = 1; row <= kAlarmRows; ++row) {
        const TAlRecKKD& r = live.alarmTable[static_cast<std::size_t>(row - 1)];
        // The supply row is left out; every other row with a nonzero state is reported.
        if (row != kSupplyRow && r.state != 0)
            out.push_back(reportOf(row, r));
    }
    return out;
}

std::vector<AlarmEntryReport> changedEntries(const TKlocLive& before, const TKlocLive& now) {
    std::vector<AlarmEntryReport> out;
    for (int row = 1; row <= kAlarmRows; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        const TAlRecKKD& a = before.alarmTable[i];
        const TAlRecKKD& b = now.alarmTable[i];
        // A row counts as changed when its state differs, or when its active flag differs as zero
        // versus nonzero; the report carries the new values.
        if (row != kSupplyRow && (a.state != b.state || (a.active != 0) != (b.active != 0)))
            out.push_back(reportOf(row, b));
    }
    return out;
}

AlarmSignal AlarmWatch::update(const std::vector<ModuleAlarms>& modules) {
    AlarmSignal s;
    std::vector<RaisedAlarm> now;
    for (const ModuleAlarms& m : modules) {
        if (!m.answers)
            continue;
        // Per text, as the window shows it: the highest state of the rows sharing it wins, so an
        // unacknowledged door row beside an acknowledged one neither sounds nor waits for a button that the
        // window keeps disabled.
        bool any = false;
        for (int g = 0; g < kAlarmGroups; ++g) {
            int state = 0, row = 0;
            for (const int r : alarmGroupRows(g))
                if (r != 0 && m.states[static_cast<std::size_t>(r - 1)] >= state) {
                    state = m.states[static_cast<std::size_t>(r - 1)];
                    row = r;
                }
            if (alarmEntrySounds(row, state)) {
                now.push_back({m.address, row});
                any = true;
            }
        }
        if (any)
            s.soundingModules.push_back(m.address);
    }
    // Both lists are kept sorted by address then row, which set_difference needs. For example,
    // previous {(3,2)} and now {(3,2),(5,1)} report only (5,1) as raised.
    const auto less = [](const RaisedAlarm& a, const RaisedAlarm& b) {
        return a.address != b.address ? a.address < b.address : a.row < b.row;
    };
    std::sort(now.begin(), now.end(), less);
    std::sort(s.soundingModules.begin(), s.soundingModules.end());
    // Duplicates can only come from a module address given twice in the input.
    s.soundingModules.erase(std::unique(s.soundingModules.begin(), s.soundingModules.end()),
                            s.soundingModules.end());
    std::set_difference(now.begin(), now.end(), m_sounding.begin(), m_sounding.end(),
                        std::back_inserter(s.raised), less);
    s.sounds = !now.empty();
    m_sounding = std::move(now);
    return s;
}

// After reset, the next update reports every sounding alarm as raised.
void AlarmWatch::reset() { m_sounding.clear(); }

} // namespace vorta
