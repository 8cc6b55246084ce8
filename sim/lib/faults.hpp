#pragma once
// Faults the simulator can put into its answers: dropped answers, corrupted sums, noise bytes in front of
// an answer, delivery in several pieces, extra delay. Random choices come from a seeded generator, so a
// run with the same seed and the same requests misbehaves the same way.
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

namespace vorta::sim {

struct Faults {
    int dropPercent = 0;    // answers not sent at all
    int corruptPercent = 0; // answers with a wrong sum
    int noiseBytes = 0;     // bytes (never a marker) sent in front of every answer
    bool fragment = false;  // every answer in 2..4 pieces
    int delayMs = 0;        // extra delay before every answer (pty only)
    std::uint32_t seed = 1;
};

class FaultInjector {
public:
    explicit FaultInjector(const Faults& f = {}) { set(f); }
    void set(const Faults& f);
    Faults get() const;
    /// The pieces in which an answer goes out; empty when it is dropped. An empty answer stays empty.
    std::vector<std::vector<std::uint8_t>> shape(const std::vector<std::uint8_t>& answer);

private:
    mutable std::mutex m_mutex;
    Faults m_faults;
    std::mt19937 m_rng;
};

} // namespace vorta::sim
