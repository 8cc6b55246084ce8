/*
 * Supplies the machine clock as one shared instance built on steady_clock. A manual clock for
 * tests keeps monotonic ticks, local seconds and a sub-second millisecond remainder in separate
 * atomics.
 */
#include "core/sys/clock.hpp"

#include <chrono>

namespace vorta {

namespace {
class SystemClock final : public Clock {
public:
    std::int64_t tickMs() const override {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    LocalDateTime localNow() const override { return systemLocalNow(); }
};
} // namespace

Clock& systemClock() {
    static SystemClock clock;
    return clock;
}

std::string nowStampText(const Clock& clock) { return stampText(clock.localNow()); }

LocalDateTime ManualClock::localNow() const {
    LocalDateTime dt = fromLocalUnix(m_local.load());
    dt.millisecond = static_cast<int>(m_localMsOffset.load());
    return dt;
}

// The remainder carries into whole seconds: an offset of 700 plus 500 gives 1200, so local time
// gains one second and the offset becomes 200.
void ManualClock::advanceMs(std::int64_t ms) {
    m_tick.fetch_add(ms);
    const std::int64_t total = m_localMsOffset.load() + ms;
    m_local.fetch_add(total / 1000);
    m_localMsOffset.store(total % 1000);
}

} // namespace vorta
