/*
 * Tests the calendar helpers, which count wall-clock fields as seconds since 1970-01-01 00:00:00
 * with no zone or daylight shift, and ManualClock's view of local time.
 */
#include <gtest/gtest.h>

#include "core/sys/clock.hpp"
#include "core/sys/local_time.hpp"

using namespace vorta;

TEST(LocalTime, WallClockFieldsCountAsSecondsWithoutAnyZone) {
    const std::pair<LocalDateTime, std::int64_t> cases[] = {
        {{1970, 1, 1, 0, 0, 0}, 0},
        {{2018, 1, 2, 9, 5, 7}, 1514883907},
        {{2000, 2, 29, 23, 59, 59}, 951868799},
        {{2024, 3, 1, 0, 0, 0}, 1709251200},
        {{2106, 2, 7, 6, 28, 15}, 4294967295},
        {{1969, 12, 31, 23, 59, 59}, -1},
    };
    // Each case is checked in both directions, so the two conversions must be exact inverses. The
    // cases run from -1 (just before 1970) up to 4294967295, the largest unsigned 32-bit value.
    for (const auto& [dt, seconds] : cases) {
        EXPECT_EQ(toLocalUnix(dt), seconds) << formatDateTime(dt);
        EXPECT_EQ(fromLocalUnix(seconds), dt) << seconds;
    }
}

TEST(LocalTime, CalendarHelpers) {
    EXPECT_EQ(dayOfWeekMonday0({2018, 1, 1}), 0); // a Monday
    EXPECT_EQ(dayOfWeekMonday0({2018, 1, 7}), 6);
    EXPECT_EQ(dayOfWeekMonday0({1969, 12, 29}), 0);
    EXPECT_EQ(daysInMonth(2000, 2), 29);
    // 1900 is divisible by 100 but not by 400, so it is not a leap year; 2000 is.
    EXPECT_EQ(daysInMonth(1900, 2), 28);
    EXPECT_EQ(daysInMonth(2024, 2), 29);
    // An out-of-range month gives 0 days rather than failing.
    EXPECT_EQ(daysInMonth(2023, 13), 0);
    EXPECT_TRUE(isValidDateTime({2024, 2, 29, 23, 59, 59}));
    EXPECT_FALSE(isValidDateTime({2023, 2, 29}));
    EXPECT_FALSE(isValidDateTime({2023, 1, 1, 24, 0, 0}));
}

TEST(LocalTime, TextForms) {
    const LocalDateTime dt{2018, 1, 2, 9, 5, 7};
    EXPECT_EQ(formatDateTime(dt), "02-01-2018 09:05:07");
    EXPECT_EQ(stampText(dt), "2018_1_2_9_5_7");
    ManualClock clock(0, toLocalUnix(dt));
    EXPECT_EQ(nowStampText(clock), "2018_1_2_9_5_7");
    // Advancing 1500 ms moves the local second forward by 1 and leaves 500 in the millisecond
    // field.
    clock.advanceMs(1500);
    EXPECT_EQ(clock.localUnixNow(), toLocalUnix(dt) + 1);
    EXPECT_EQ(clock.localNow().millisecond, 500);
}
