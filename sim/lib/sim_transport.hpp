#pragma once
// Connects a TChn straight to a SimBus in the same process: every request written is answered at once
// (through the fault injector) on the writing thread. No pseudo-terminal, no extra thread.
#include <atomic>

#include "core/link/transport.hpp"
#include "sim/lib/faults.hpp"
#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

class SimTransport final : public Transport {
public:
    explicit SimTransport(SimBus& bus) : m_bus(bus) {}
    bool open(const std::string& device, int baud) override;
    void close() override { m_open = false; }
    bool isOpen() const override { return m_open.load(); }
    int write(const std::uint8_t* bytes, int count) override;

    FaultInjector& faults() { return m_faults; }
    /// While set, requests are swallowed without an answer (a bus without power).
    void setMute(bool mute) { m_mute = mute; }
    /// While set, writes fail (-1).
    void setWriteFails(bool fail) { m_writeFails = fail; }
    int requestsSeen() const { return m_requests.load(); }

private:
    SimBus& m_bus;
    FaultInjector m_faults;
    RequestParser m_parser;
    std::atomic<bool> m_open{false};
    std::atomic<bool> m_mute{false};
    std::atomic<bool> m_writeFails{false};
    std::atomic<int> m_requests{0};
};

} // namespace vorta::sim
