/*
 * Implements the in-process transport: open always succeeds, and each complete request frame
 * written is answered at once by the bus, shaped by the fault injector and delivered on the
 * caller's thread.
 */
#include "sim/lib/sim_transport.hpp"

namespace vorta::sim {

bool SimTransport::open(const std::string& /*device*/, int /*baud*/) {
    m_open = true;
    return true;
}

int SimTransport::write(const std::uint8_t* bytes, int count) {
    // Counts of zero or less return -2 before the open and failure checks.
    if (count <= 0)
        return -2;
    if (!m_open || m_writeFails)
        return -1;
    // Requests are counted even while muted, so requestsSeen covers swallowed frames.
    for (const auto& frame : m_parser.feed(bytes, count)) {
        ++m_requests;
        if (m_mute)
            continue;
        for (const auto& piece : m_faults.shape(m_bus.handle(frame)))
            deliver(piece.data(), static_cast<int>(piece.size()));
    }
    return count;
}

} // namespace vorta::sim
