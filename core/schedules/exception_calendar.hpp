#pragma once
// The exceptions calendar: exceptions in priority order, exceptional daily schedules with their frames,
// and the value of every (weekly schedule, exception) pair. The module areas 11..13 are built from these
// lists at every schedules write. Every operation that changes the configuration takes the model lock itself
// (the caller does not hold it); the look-ups expect it held.
#include <optional>
#include <string>
#include <vector>

#include "core/records/schedule_records.hpp"
#include "core/schedules/schedule_result.hpp"

namespace vorta {

inline constexpr std::uint8_t kExcAccess = 0;
inline constexpr std::uint8_t kExcNoAccess = 255;
inline constexpr std::uint8_t kExcNoChange = 170;

struct CalDate {
    int year = 2000;
    int month = 1;
    int day = 1;
    friend bool operator==(const CalDate&, const CalDate&) = default;
    friend auto operator<=>(const CalDate&, const CalDate&) = default;
};

/// What the exception editor holds ("dd mm", years, flags).
struct ExceptionEdit {
    std::string name;
    int startDay = 1, startMonth = 1, startYear = 2000;
    int endDay = 1, endMonth = 1, endYear = 2000;
    bool everyYear = false;
    bool oneDay = true;
};

/// Adds "Wyjątek N": one day, 1 January of the shown year, lowest priority, "no change" for every weekly
/// schedule. number = its position (1-based).
SchedResult addException(Configuration& config, int shownYear);
/// An exception over marked days (calendar order, consecutive days).
SchedResult createExceptionFromDays(Configuration& config, std::vector<CalDate> marked);
/// Stores the editor into the exception at position (1-based).
SchedResult applyException(Configuration& config, int position, const ExceptionEdit& edit);
ExceptionEdit exceptionEdit(const TRecWyjatek& exception);
/// Removes an exception with its values; later positions move down.
SchedResult removeException(Configuration& config, int position);
/// Moves an exception from one position to another (1-based); every value stays with its exception.
SchedResult moveException(Configuration& config, int from, int to);

/// Whether an exception covers a date.
bool exceptionCovers(const TRecWyjatek& exception, const CalDate& date);
/// Positions (1-based, priority order) of the exceptions covering a date.
std::vector<int> exceptionsCovering(const Configuration& config, const CalDate& date);
/// Per day of a year (1 January first): the covering positions.
std::vector<std::vector<int>> yearCoverage(const Configuration& config, int year);
/// The 11 years of the calendar's tabs: from 5 years before the shown year, never before 2006.
std::vector<int> calendarTabYears(int shownYear);
/// Whether a tab is drawn red: an exception starts or ends in the year, or repeats every year.
bool yearHasException(const Configuration& config, int year);
/// "dd.mm.yyyy" or "dd.mm" for every-year, with the end when it is not one day.
std::string exceptionDatesText(const TRecWyjatek& exception);

/// The value of (weekly, position); 170 when none is stored.
std::uint8_t exceptionValue(const Configuration& config, int weekly, int position);
SchedResult setExceptionValue(Configuration& config, int weekly, int position, int value);
/// "Dostęp", "Brak dostępu", "   -----" or the exceptional daily schedule's name.
std::string exceptionValueText(const Configuration& config, std::uint8_t value);

// Exceptional daily schedules and frames.
const TRecSchematWyj* excSchedule(const Configuration& config, int number);
std::string excScheduleName(const Configuration& config, int number);
/// The frames of an exceptional schedule in list order.
std::vector<FrameValue> excFramesOf(const Configuration& config, int number);
SchedResult addExcSchedule(Configuration& config);
SchedResult renameExcSchedule(Configuration& config, int number, const std::string& name);
/// Removes the schedule and its frames; values naming it become 255.
SchedResult removeExcSchedule(Configuration& config, int number);
SchedResult addExcFrame(Configuration& config, int number);
SchedResult setExcFrame(Configuration& config, int number, int ordinal, FrameValue value);
/// Removes the frame with that ordinal; the last frame takes the schedule with it.
SchedResult removeExcFrame(Configuration& config, int number, int ordinal);

} // namespace vorta
