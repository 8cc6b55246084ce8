#include "core/attendance/real_time.hpp"

#include <ctime>
#include <initializer_list>

namespace vorta {

namespace {

std::int64_t offsetAt(std::int64_t utc) {
    const auto t = static_cast<std::time_t>(utc);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr)
        return 0;
    return tm.tm_gmtoff;
}

/// The instants whose local time is `local`: 0, 1 or 2 of them (ascending). Zone offsets change at most
/// a few times a year, so the offsets a day before and a day after are the only candidates.
int candidates(std::int64_t local, std::int64_t out[2]) {
    const std::int64_t before = offsetAt(local - 86'400);
    const std::int64_t after = offsetAt(local + 86'400);
    int n = 0;
    for (const std::int64_t off : {before, after}) {
        const std::int64_t u = local - off;
        if (offsetAt(u) == off && (n == 0 || out[0] != u))
            out[n++] = u;
    }
    if (n == 2 && out[0] > out[1]) {
        const std::int64_t t = out[0];
        out[0] = out[1];
        out[1] = t;
    }
    return n;
}

} // namespace

std::int64_t realInstant(std::int64_t local, bool secondOccurrence) {
    std::int64_t c[2] = {0, 0};
    const int n = candidates(local, c);
    if (n == 0)
        return local - offsetAt(local - 86'400); // skipped by the clock
    return n == 2 && secondOccurrence ? c[1] : c[0];
}

bool isRepeatedTime(std::int64_t local) {
    std::int64_t c[2] = {0, 0};
    return candidates(local, c) == 2;
}

std::int64_t realSeconds(std::int64_t fromLocal, std::int64_t toLocal) {
    return realInstant(toLocal) - realInstant(fromLocal);
}

} // namespace vorta
