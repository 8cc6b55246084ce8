/*
 * Fixed lookups behind the 21 status rows. alarmEntries holds them in row order, so row r is at
 * index r-1, and the text, group and sound checks all index or scan that one array. Kind names
 * come from statusTable instead, indexed the same way.
 */
#include "core/controller/alarm_entries.hpp"

#include "core/text/ids_events.hpp"

namespace vorta {

namespace {
using C = AlarmColour;
using S = AlarmSection;
} // namespace

AlarmRgb alarmRgb(AlarmColour colour) {
    switch (colour) {
    case AlarmColour::Green:
        return {0, 255, 0};
    case AlarmColour::Yellow:
        return {255, 255, 0};
    case AlarmColour::Red:
        return {255, 0, 0};
    case AlarmColour::Black:
        break;
    }
    return {0, 0, 0};
}

const std::array<AlarmEntry, kAlarmRows>& alarmEntries() {
    // Groups 8 and 9 each appear twice (rows 10/19 and 11/20), every other group 0..17 once, and
    // row 5 carries group -1 with text 0.
    static const std::array<AlarmEntry, kAlarmRows> kEntries = {{
        {1, txt::kAlDoorOpen, "", 0, C::Green, S::Door},
        {2, txt::kAlBuf50, "", 1, C::Yellow, S::Module},
        {3, txt::kAlBuf90, "", 2, C::Red, S::Module},
        {4, txt::kAlClockFailure, "", 3, C::Yellow, S::Module},
        {5, 0, "", -1, C::Black, S::None},
        {6, txt::kAlService, "", 4, C::Yellow, S::Module},
        {7, txt::kAlDoorOpenLong, "", 5, C::Yellow, S::Door},
        {8, txt::kAlForcedEntry, "", 6, C::Red, S::Door},
        {9, txt::kAlScan, "", 7, C::Red, S::Terminals},
        {10, txt::kAlDoorUnblocked, "", 8, C::Yellow, S::Door},
        {11, txt::kAlDoorBlocked, "", 9, C::Yellow, S::Door},
        {12, txt::kAlModuleTamper, "", 10, C::Red, S::Module},
        {13, txt::kAlNoTerminal, " A", 11, C::Red, S::Terminals},
        {14, txt::kAlNoTerminal, " B", 12, C::Red, S::Terminals},
        {15, txt::kAlLowBattery, "", 13, C::Red, S::Power},
        {16, txt::kAlNoBattery, "", 14, C::Red, S::Power},
        {17, txt::kAlTerminalTamper, " A", 15, C::Red, S::Terminals},
        {18, txt::kAlTerminalTamper, " B", 16, C::Red, S::Terminals},
        {19, txt::kAlDoorUnblocked, "", 8, C::Yellow, S::Door},
        {20, txt::kAlDoorBlocked, "", 9, C::Yellow, S::Door},
        {21, txt::kAlAcFailure, "", 17, C::Red, S::Power},
    }};
    return kEntries;
}

const AlarmEntry* alarmEntry(int row) {
    if (row < 1 || row > kAlarmRows)
        return nullptr;
    return &alarmEntries()[static_cast<std::size_t>(row - 1)];
}

std::string alarmEntryText(int row) {
    const AlarmEntry* e = alarmEntry(row);
    if (e == nullptr || e->text == 0)
        return {};
    // The terminal rows reuse one text with a different suffix, e.g. row 17 gives the
    // terminal-tamper text followed by " A".
    return tr(e->text) + e->suffix;
}

std::array<int, 2> alarmGroupRows(int group) {
    std::array<int, 2> rows{};
    if (group < 0 || group >= kAlarmGroups)
        return rows; // the supply row's -1 is no group
    // At most two rows are collected in table order: group 8 gives {10, 19}, group 3 gives {4, 0},
    // the second slot staying 0 for a single-row group.
    std::size_t n = 0;
    for (const AlarmEntry& e : alarmEntries())
        if (e.group == group && n < rows.size())
            rows[n++] = e.row;
    return rows;
}

// An out-of-range group leaves the array all zeros, so this yields 0.
int alarmGroupFirstRow(int group) { return alarmGroupRows(group)[0]; }

const char* alarmKindName(int row) {
    if (row < 1 || row > kAlarmRows)
        return "none";
    // kAlarmRows equals kStatusEntries, so the row check above also keeps this index inside
    // statusTable.
    switch (statusTable()[static_cast<std::size_t>(row - 1)].kind) {
    case StatusKind::State:
        return "state";
    case StatusKind::Alarm:
        return "alarm";
    case StatusKind::None:
        break;
    }
    return "none";
}

bool alarmEntrySounds(int row, int state) {
    // Only state 1 qualifies: row 8 in state 1 sounds, while row 1, row 5 or any row outside 1..21
    // never does.
    return state == 1 && row != kOpenDoorRow && row >= 1 && row <= kAlarmRows && row != kSupplyRow;
}

} // namespace vorta
