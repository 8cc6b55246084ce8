#pragma once
// Fills a configuration with many schedules for the write and read tests: 70 daily frames (14 daily
// schedules of 5 frames), weekly schedules 1..3 using them, 40 exceptions (every fifth every year, every
// third two days long) and 70 exceptional frames (10 exceptional schedules of 7 frames), with a value for
// every (weekly schedule, exception). Called without the model lock: each operation takes it.
#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"

namespace vorta::test {

inline bool fillBigSchedules(Configuration& c) {
    bool ok = true;
    for (int n = 1; n <= 14; ++n) {
        ok = ok && createDaily(c, n).ok;
        for (int k = 0; k < 4; ++k)
            ok = ok && addFrame(c, n).ok;
    }
    for (int w = 1; w <= 3; ++w) {
        ok = ok && createWeekly(c, w).ok;
        for (int d = 0; d < 7; ++d)
            ok = ok && setWeeklyDay(c, w, d, d == 6 ? 255 : 1 + (w * 7 + d) % 14).ok;
    }
    for (int i = 0; i < 40; ++i) {
        ok = ok && addException(c, 2026).ok;
        ExceptionEdit e;
        e.name = "W" + std::to_string(i + 1);
        e.startDay = 1 + i % 28;
        e.startMonth = 1 + i / 28;
        e.startYear = 2026;
        e.everyYear = i % 5 == 0;
        e.oneDay = i % 3 != 0;
        e.endDay = e.startDay + 1;
        e.endMonth = e.startMonth;
        e.endYear = 2026;
        ok = ok && applyException(c, i + 1, e).ok;
    }
    for (int s = 0; s < 10; ++s) {
        ok = ok && addExcSchedule(c).ok;
        for (int k = 0; k < 6; ++k)
            ok = ok && addExcFrame(c, s + 1).ok;
    }
    static constexpr int kValues[4] = {0, 255, 170, 1};
    for (int i = 0; i < 40; ++i)
        for (int w = 1; w <= 3; ++w) {
            const int v = kValues[(i + w) % 4];
            ok = ok && setExceptionValue(c, w, i + 1, v == 1 ? 1 + i % 10 : v).ok;
        }
    return ok && frameCount(c) == 70 && c.exceptions.size() == 40 && c.excFrames.size() == 70;
}

} // namespace vorta::test
