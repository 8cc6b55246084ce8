#pragma once
// Faults the simulator can put into its answers: dropped answers, corrupted sums, noise bytes in front of
// an answer, delivery in several pieces, extra delay. Random choices come from a seeded generator, so a
// run with the same seed and the same requests misbehaves the same way.
#include <cstdint>
#include <mutex>
#include <random>
#include <string>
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

/// The range of each fault value: drop and corrupt 0..100 (percent), noise 0..64 (bytes), delay
/// 0..60000 (ms), seed 0..4294967295; fragment takes on or off.
/// Sets the fault `name` ("drop", "corrupt", "noise", "fragment", "delay", "seed") from its value text as
/// the command line and the control line give it. On an unknown name, a value that is not a plain
/// decimal number, or one out of its range, f is left as it was and error says so in one sentence
/// ("drop takes a percentage 0..100, not \"150\"").
bool setFault(Faults& f, const std::string& name, const std::string& value, std::string& error);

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
