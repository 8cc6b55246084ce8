#pragma once
// The clock seam: everything with timers or timestamps reads time through a Clock, so tests of
// multi-second limits run in microseconds with a ManualClock.
#include <atomic>
#include <cstdint>
#include <string>

#include "core/sys/local_time.hpp"

namespace vorta {

class Clock {
public:
    virtual ~Clock() = default;
    /// Monotonic milliseconds (the "system tick count").
    virtual std::int64_t tickMs() const = 0;
    /// Local wall-clock date and time.
    virtual LocalDateTime localNow() const = 0;
    /// Local wall-clock time as local Unix seconds.
    std::int64_t localUnixNow() const { return toLocalUnix(localNow()); }
};

/// The real clock of the machine.
Clock& systemClock();

/// The clock's local date and time as "%d_%d_%d_%d_%d_%d" of year, month, day, hour, minute, second.
std::string nowStampText(const Clock& clock = systemClock());

/// A clock that moves only when told; thread-safe.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t startTickMs = 1'000'000, std::int64_t startLocalUnix = 1514883907)
        : m_tick(startTickMs), m_local(startLocalUnix) {}
    std::int64_t tickMs() const override { return m_tick.load(); }
    LocalDateTime localNow() const override;
    void advanceMs(std::int64_t ms);
    void setLocal(const LocalDateTime& dt) {
        m_localMsOffset.store(0);
        m_local.store(toLocalUnix(dt));
    }

private:
    std::atomic<std::int64_t> m_tick;
    std::atomic<std::int64_t> m_local;
    std::atomic<std::int64_t> m_localMsOffset{0};
};

} // namespace vorta
