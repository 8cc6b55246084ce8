#pragma once
// The module's side of an access decision: a card shown at reader A or B at a local time is decided from
// the module's own memory only — its user records, the options page (door unblocking and blocking by time
// or by weekly schedule), the time frames (pages 1..4), the weekly schedules (pages 5..12) and the exception
// areas (pages 188..251) — and stored as an event. docs/PROTOCOL.md lists the rules modelled.
#include <array>
#include <cstdint>
#include <string>

#include "core/sys/local_time.hpp"

namespace vorta::sim {

class SimModule;

struct PassOutcome {
    bool granted = false;
    std::array<std::uint8_t, 8> event{}; ///< the event record stored
};

/// Decides and stores the event: 1 (detail 7, or 0x17 through an unblocked door) when granted; 12 with
/// detail 0x06 for an unknown card, 0x0E outside the schedule, 0x66 at a blocked door; 37 when the
/// entries limit is used up. Terminal B adds 0x80 to the detail.
PassOutcome decidePass(SimModule& module, char reader, const std::array<std::uint8_t, 5>& card,
                       const LocalDateTime& at);

} // namespace vorta::sim
