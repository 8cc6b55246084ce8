#pragma once
// What each row of the status table (statusTable) means to the operator: its text, the acknowledge group
// it shares with other rows, the colour it shows when active and the part of the module state window it
// belongs to. Rows are numbered 1..21 like the module's alarm-state records. Rows 10 and 19 (door
// unblocked) and 11 and 20 (door blocked) share one text and one acknowledge button; row 5 (the supply
// entry) has none and is never shown, so 18 texts remain. The module state window, the module list's
// hints, the "Obsłużenie alarmu" program events, `vorta alarms` and the site maps all take the texts from
// here.
#include <array>
#include <cstdint>
#include <string>

#include "core/controller/live_state.hpp"
#include "core/text/text.hpp"

namespace vorta {

/// The colour of an active row (red, green, blue).
enum class AlarmColour : std::uint8_t { Black, Green, Yellow, Red };
struct AlarmRgb {
    std::uint8_t r, g, b;
};
AlarmRgb alarmRgb(AlarmColour colour);

/// The parts of the module state window.
enum class AlarmSection : std::uint8_t { None, Module, Power, Terminals, Door };

inline constexpr int kAlarmRows = kStatusEntries; // 21
inline constexpr int kAlarmGroups = 18;           // the distinct visible texts
/// The open-door row: it blinks green but never sounds, pops up or takes an acknowledgement.
inline constexpr int kOpenDoorRow = 1;
/// The supply row: no text, never shown.
inline constexpr int kSupplyRow = 5;

struct AlarmEntry {
    int row = 0;             ///< 1..21
    TextId text = 0;         ///< 0 for the supply row
    const char* suffix = ""; ///< " A" / " B" after the text of a terminal row
    int group = -1;          ///< 0..17, the acknowledge group; -1 for the supply row
    AlarmColour colour = AlarmColour::Black;
    AlarmSection section = AlarmSection::None;
};

/// Rows 1..21 (index 0 is row 1).
const std::array<AlarmEntry, kAlarmRows>& alarmEntries();
/// The row's entry; nullptr outside 1..21.
const AlarmEntry* alarmEntry(int row);
/// The text shown for a row in the current language ("Sabotaż terminala A"); empty for the supply row and
/// outside 1..21.
std::string alarmEntryText(int row);
/// The rows of a group in row order (two for the shared door groups, else one); empty outside 0..17.
std::array<int, 2> alarmGroupRows(int group);
/// The first row of a group (the row whose text and colour the group shows); 0 outside 0..17.
int alarmGroupFirstRow(int group);
/// "none", "state" or "alarm": the row's kind in the status table.
const char* alarmKindName(int row);
/// An entry in this state sounds (and pops up and notifies): unacknowledged (1) and not the open door.
bool alarmEntrySounds(int row, int state);

} // namespace vorta
