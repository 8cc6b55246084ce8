#pragma once
// Local Unix seconds: the local wall-clock date and time counted as seconds since 1970-01-01 00:00,
// with no time-zone conversion (a local 09:05:07 is 09:05:07 past local midnight, whatever the zone).
#include <cstdint>
#include <string>

namespace vorta {

struct LocalDateTime {
    int year = 1970;
    int month = 1; // 1..12
    int day = 1;   // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

std::int64_t toLocalUnix(const LocalDateTime& dt);
LocalDateTime fromLocalUnix(std::int64_t seconds);
/// Monday = 0 .. Sunday = 6.
int dayOfWeekMonday0(const LocalDateTime& dt);
bool isValidDateTime(const LocalDateTime& dt);
int daysInMonth(int year, int month);

/// The current local wall-clock time of the operating system.
LocalDateTime systemLocalNow();

/// "dd-MM-yyyy hh:mm:ss", the program's date-time format.
std::string formatDateTime(const LocalDateTime& dt);
/// "%d_%d_%d_%d_%d_%d" of year, month, day, hour, minute, second (no zero padding).
std::string stampText(const LocalDateTime& dt);

} // namespace vorta
