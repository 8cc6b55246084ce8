/*
 * Converts between LocalDateTime fields and seconds since 1970-01-01 with no zone applied, and
 * formats dates. Both directions go through the day-count helpers. These count a year from March,
 * so the leap day falls at its end. fromLocalUnix floors negative seconds before splitting them.
 * systemLocalNow is the only function here that applies the system's zone.
 */
#include "core/sys/local_time.hpp"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace vorta {

namespace {
// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the previous year, so the leap day ends the
    // shifted year.
    y -= m <= 2 ? 1 : 0;
    // Floors the division for negative years: y = -1 gives era -1, not 0.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the shifted year, March being 0: 15 March gives (153 * 0 + 2) / 5 + 15 - 1 = 14.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void civilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    year = static_cast<int>(y + (m <= 2 ? 1 : 0));
    month = static_cast<int>(m);
    day = static_cast<int>(d);
}
} // namespace

std::int64_t toLocalUnix(const LocalDateTime& dt) {
    const std::int64_t days =
        daysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    return days * 86400 + dt.hour * 3600 + dt.minute * 60 + dt.second;
}

LocalDateTime fromLocalUnix(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so -1 gives days 0 and rest -1; the correction makes it day
    // -1 at 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    LocalDateTime dt;
    civilFromDays(days, dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(rest / 3600);
    dt.minute = static_cast<int>(rest / 60 % 60);
    dt.second = static_cast<int>(rest % 60);
    return dt;
}

int dayOfWeekMonday0(const LocalDateTime& dt) {
    // In the return below, the added 7 lifts the negative remainders of days before 1970: day -1
    // gives (-1 + 7 + 3) % 7 = 2, a Wednesday.
    const std::int64_t days =
        daysFromCivil(dt.year, static_cast<unsigned>(dt.month), static_cast<unsigned>(dt.day));
    // 1970-01-01 was a Thursday (3 counted from Monday).
    return static_cast<int>(((days % 7) + 7 + 3) % 7);
}

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    // Gregorian rule: 1900 is not a leap year, 2000 is.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

bool isValidDateTime(const LocalDateTime& dt) {
    return dt.month >= 1 && dt.month <= 12 && dt.day >= 1 && dt.day <= daysInMonth(dt.year, dt.month) &&
           dt.hour >= 0 && dt.hour < 24 && dt.minute >= 0 && dt.minute < 60 && dt.second >= 0 &&
           dt.second < 60;
}

LocalDateTime systemLocalNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm tm{};
    localtime_r(&t, &tm);
    LocalDateTime dt;
    dt.year = tm.tm_year + 1900;
    dt.month = tm.tm_mon + 1;
    dt.day = tm.tm_mday;
    dt.hour = tm.tm_hour;
    dt.minute = tm.tm_min;
    dt.second = tm.tm_sec;
    // The milliseconds come from the same now sample as the seconds above, so the two agree.
    dt.millisecond = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    return dt;
}

std::string formatDateTime(const LocalDateTime& dt) {
    char buf[40];
    // The default date gives "01-01-1970 00:00:00".
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d %02d:%02d:%02d", dt.day, dt.month, dt.year, dt.hour,
                  dt.minute, dt.second);
    return buf;
}

std::string stampText(const LocalDateTime& dt) {
    char buf[64];
    // The default date gives "1970_1_1_0_0_0".
    std::snprintf(buf, sizeof buf, "%d_%d_%d_%d_%d_%d", dt.year, dt.month, dt.day, dt.hour, dt.minute,
                  dt.second);
    return buf;
}

} // namespace vorta
