#pragma once
// Alarm signalling without a window: what the module state window (TFSyg) shows for one module at an
// update (AlarmView), the operator's acknowledgement (acknowledgeAlarm) and what the whole bus asks for at
// each update (AlarmWatch: which answering modules have unacknowledged alarms, which alarms were raised
// since the last update). The site maps use the same pieces.
//
// The signalling follows the states at every update: the sound plays exactly while some answering module
// has an unacknowledged entry other than the open door, whichever module the window shows (no latch that
// an acknowledgement clears, so acknowledging one of two alarms leaves the sound on, and an alarm that is
// no longer shown never keeps it).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/controller/alarm_entries.hpp"
#include "core/controller/live_state.hpp"

namespace vorta {

class TKloc;

/// One of the 18 texts of the window at an update.
struct AlarmGroupView {
    int group = 0;
    int state = 0; ///< the highest state among the group's rows: 0 off, 1 unacknowledged, 2 acknowledged
    int row = 0;   ///< the last row with that state (the first row of the group when off)
    AlarmColour colour = AlarmColour::Black;
    bool lit = false; ///< the background shows the row's colour now (blinking in state 1, steady in 2)
    bool buttonEnabled = false; ///< acknowledging is possible (state 1, not the open door)
    bool secondGlyph = false;   ///< the button shows its "raised" picture (state 1 or 2)
    bool sounds = false;        ///< state 1 and not the open door
};

/// What the window shows for one module at an update.
struct AlarmView {
    std::array<AlarmGroupView, kAlarmGroups> groups{};
    bool sounds = false;           ///< some group sounds
    std::array<bool, 5> inputs{};  ///< status byte 0 bits 0..4
    std::array<bool, 2> outputs{}; ///< status byte 0 bits 5, 6
    bool relay = false;            ///< status byte 0 bit 7
    bool editMode = false;         ///< the module reports its data edit mode
    bool editModeLit = false;      ///< the edit-mode label is yellow now (it blinks)
};

/// The view of a module's live state. blinkPhase is the window's phase, inverted at every update: a group
/// in state 1 and the edit-mode label are lit in one phase and plain in the other.
AlarmView alarmView(const TKlocLive& live, bool blinkPhase);

/// The operator acknowledges a group: every row of it in state 1 becomes 2, under the live state's lock (the
/// worker decodes the status beside it). Returns the rows changed, in row order; empty when none was in
/// state 1 (the button was stale) or the group is the open door's.
std::vector<int> acknowledgeAlarm(TKloc& module, int group);

/// The unacknowledged entries of one module as the signalling sees them.
struct ModuleAlarms {
    int address = 0;
    bool answers = false; ///< link 1: a module without link signals nothing
    std::array<std::uint8_t, kAlarmRows> states{};
};
ModuleAlarms moduleAlarmsOf(int address, const TKlocLive& live);

/// An entry that started to sound since the last update.
struct RaisedAlarm {
    int address = 0;
    int row = 0;
    friend bool operator==(const RaisedAlarm&, const RaisedAlarm&) = default;
};

/// What the bus asks for at one update.
struct AlarmSignal {
    /// Some answering module has a sounding entry.
    bool sounds = false;
    /// Those modules, by address.
    std::vector<int> soundingModules;
    /// Entries sounding now that did not sound at the previous update (each is notified once).
    std::vector<RaisedAlarm> raised;
};

/// One row of a module's alarm state as the command-line tool reports it.
struct AlarmEntryReport {
    int row = 0;
    int state = 0;
    bool active = false;
    bool sounds = false; ///< alarmEntrySounds
    friend bool operator==(const AlarmEntryReport&, const AlarmEntryReport&) = default;
};
/// The rows (1..21, the supply row aside) whose state is not 0, in row order.
std::vector<AlarmEntryReport> raisedEntries(const TKlocLive& live);
/// The rows (the supply row aside) whose state or active flag differ between two snapshots, as they are now.
std::vector<AlarmEntryReport> changedEntries(const TKlocLive& before, const TKlocLive& now);

/// Follows the sounding entries of every module from update to update. An entry sounds as its text shows
/// in the window (the highest state of the rows sharing it), named by the row that shows.
class AlarmWatch {
public:
    AlarmSignal update(const std::vector<ModuleAlarms>& modules);
    /// Forgets what sounded (the link was opened again, the configuration closed): the next update names
    /// every sounding entry as raised.
    void reset();

private:
    std::vector<RaisedAlarm> m_sounding; ///< sorted
};

} // namespace vorta
