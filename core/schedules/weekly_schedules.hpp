#pragma once
// Weekly schedules 1..254 in the shared weekly image (area 3: days Monday..Sunday and the directory page),
// their names, deletion with its effects on users, groups and door options, and the assignment of a
// weekly schedule to users and groups per module. Every operation that changes the configuration takes the
// model lock itself (the caller does not hold it); the look-ups expect it held.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/schedules/schedule_result.hpp"

namespace vorta {

class TKloc;

inline constexpr int kMaxWeekly = 254;
inline constexpr std::uint8_t kDayAccess = 0;
inline constexpr std::uint8_t kDayNoAccess = 255;

struct WeeklyEntry {
    int number = 0;
    std::array<std::uint8_t, 7> days{}; ///< Monday..Sunday: 0 access, 255 no access, 1..254 daily schedule
};

bool weeklyExists(const Configuration& config, int number);
std::uint8_t weeklyDayValue(const Configuration& config, int number, int day);
/// Existing weekly schedules, ascending.
std::vector<WeeklyEntry> weeklyList(const Configuration& config);
std::string weeklyName(const Configuration& config, int number);
/// "Liczba schematów tygodniowych %d   pozostało wolnych %d".
std::string weeklyCounters(const Configuration& config);
/// "Dostęp", "Brak dostępu" or "N: name" (a daily schedule that does not exist shows "Brak dostępu").
std::string dayValueText(const Configuration& config, std::uint8_t value);
/// "Pn".."Nd".
std::string weekdayText(int day);

/// Creates a weekly schedule (0 = the lowest free number) with access on every day; every exception gets
/// the value "no change" for it.
SchedResult createWeekly(Configuration& config, int number = 0);
SchedResult renameWeekly(Configuration& config, int number, const std::string& name);
/// Sets a day value: numbers above 255 are stored as 255; a daily schedule must exist.
SchedResult setWeeklyDay(Configuration& config, int number, int day, int value);

/// Whether a module's unblocking or blocking option names weekly schedule w.
bool doorOptionNames(const TKloc& module, int weekly);
bool anyDoorOptionNames(const Configuration& config, int weekly);
bool usedByUsers(const Configuration& config, int weekly);
/// The question asked before deleting ("Uwaga!" caption; the warning about users or door options first).
std::string weeklyDeletionQuestion(const Configuration& config, int weekly);
/// Deletes w: user and group per-module records with w get 255 (present synchronised ones become edit),
/// door options naming it 0xFF 0xFF, days and directory 0xFF, the name emptied, its exception values
/// removed.
SchedResult deleteWeekly(Configuration& config, int weekly);
/// The weekly schedules offered to users and groups: those no door option names.
std::vector<int> weeklyOfferedToUsers(const Configuration& config);

/// Gives a user (or a group and its members) weekly value v (0, 255 or an offered weekly schedule) in one
/// module, or in every module when address is 0.
SchedResult assignUserWeekly(Configuration& config, int userId, int address, int value);
SchedResult assignGroupWeekly(Configuration& config, int group, int address, int value);

} // namespace vorta
