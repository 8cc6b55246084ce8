#pragma once
// The module search: asks the identity of every address in a range and reports the modules whose
// identity answer passes the complement test. Runs on the caller's thread (the GUI runs it off its own),
// cancellable through a flag, reporting progress through a callback.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorta {

class TChn;

struct FoundModule {
    int address = 0;
    std::array<std::uint8_t, 4> serial{};
    std::string serialText() const; // 8 upper-case hex digits
    /// The ten bytes of the module's system identifier, when the search read them (ScanOptions::inspect).
    std::optional<std::array<std::uint8_t, 10>> systemId;
};

enum class ScanOutcome {
    Completed,      // every address of the range was asked
    Stopped,        // the stop flag ended the search early
    PortOpenFailed, // the port could not be opened; nothing was asked
    PortLost,       // the port closed during the search (device gone)
};

struct BusScan {
    ScanOutcome outcome = ScanOutcome::Completed;
    std::vector<FoundModule> modules;
    std::array<std::uint8_t, 255> table{}; // entry a - 1: 1 when a module answered at address a
    int lastAddress = 0;                   // last address asked
};

struct ScanOptions {
    std::string port; // COMn or a device path
    int speedIndex = 7;
    int from = 1;
    int to = 255;
    int intervalMs = 200; // identity request resend interval
    int totalMs = 700;    // and total limit per address
    /// Called for each module found while the port is still open, to read more of it into the entry.
    std::function<void(TChn&, FoundModule&)> inspect{};
    /// Called with each module found (after inspect), as it is found.
    std::function<void(const FoundModule&)> onFound{};
};

/// Called after each address: the address asked and the number of modules found so far.
using ScanProgress = std::function<void(int address, int found)>;

/// Drops the exchange in flight, opens the port through chn, asks every address from..to (clamped to
/// 1..255) until `stop` is set, and closes the port again.
BusScan searchModules(TChn& chn, const ScanOptions& options, const ScanProgress& progress = {},
                      const std::atomic<bool>* stop = nullptr);

} // namespace vorta
