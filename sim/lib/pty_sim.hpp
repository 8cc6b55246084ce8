#pragma once
// The simulator on a real pseudo-terminal: a server thread reads requests from the master side, answers
// them through SimBus::handle() and the fault injector, optionally paced at the serial speed (a request
// of n bytes and its answer of m bytes take (n + m) / (baud / 10) seconds, like on the wire).
// The slave side is kept open and raw by the server, so a client may open and close it freely.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "sim/lib/faults.hpp"
#include "sim/lib/port_alias.hpp"
#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

struct PtyOptions {
    bool pace = false;
    int baud = 38400;
    Faults faults;
    bool createAlias = false; // a COMn link in the ports folder (SimPortAlias)
};

class PtySimulator {
public:
    PtySimulator(SimBus& bus, PtyOptions options = {});
    ~PtySimulator();
    PtySimulator(const PtySimulator&) = delete;
    PtySimulator& operator=(const PtySimulator&) = delete;

    /// Opens the pseudo-terminal and starts the server thread; false with error on failure.
    bool start(std::string& error);
    /// Stops the thread, removes the alias, closes the pseudo-terminal (clients see a hang-up).
    void stop();
    bool running() const { return m_thread.joinable(); }

    const std::string& devicePath() const { return m_device; }
    const std::string& aliasName() const { return m_alias.name(); }
    FaultInjector& faults() { return m_faults; }
    void setPace(bool on) { m_pace = on; }
    std::int64_t requestsHandled() const { return m_requests.load(); }
    std::int64_t bytesWritten() const { return m_bytesOut.load(); }

private:
    void serve();
    void sendAnswer(const std::vector<std::vector<std::uint8_t>>& pieces, std::int64_t requestBytes);

    SimBus& m_bus;
    PtyOptions m_options;
    FaultInjector m_faults;
    std::atomic<bool> m_pace{false};
    int m_master = -1;
    int m_slave = -1;
    int m_wake[2] = {-1, -1};
    std::string m_device;
    SimPortAlias m_alias;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::atomic<std::int64_t> m_requests{0};
    std::atomic<std::int64_t> m_bytesOut{0};
    std::int64_t m_wireFreeNs = 0;
};

/// For tests and tools: a bus with modules on its own pseudo-terminal, started in the constructor and
/// stopped in the destructor. Module texts as for parseModuleSpec ("3", "17,badcomp", ...).
class SimOnPty {
public:
    explicit SimOnPty(const std::vector<std::string>& modules, PtyOptions options = {},
                      const Clock& clock = systemClock());
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }
    const std::string& devicePath() const { return m_pty.devicePath(); }
    SimBus& bus() { return m_bus; }
    PtySimulator& pty() { return m_pty; }
    void stop() { m_pty.stop(); }

private:
    SimBus m_bus;
    PtySimulator m_pty;
    bool m_ok = false;
    std::string m_error;
};

} // namespace vorta::sim
