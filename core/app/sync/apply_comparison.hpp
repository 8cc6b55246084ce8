#pragma once
// "Zastosuj" of the comparison window without the window: the decided rows become category bits, the
// decisions are applied to the PC images and the module-side copies, and the queue gets what brings the
// module in step with the program. The window only shows what the outcome tells it.
#include <cstdint>
#include <span>

#include "core/app/sync/compare.hpp"

namespace vorta {

class TKolejka;

/// The category bits of the decided rows, per direction.
struct DecidedBits {
    std::uint8_t optionsToProgram = 0;
    std::uint8_t optionsToModule = 0;
    std::uint8_t schedulesToProgram = 0;
    std::uint8_t schedulesToModule = 0;
    bool any() const {
        return (optionsToProgram | optionsToModule | schedulesToProgram | schedulesToModule) != 0;
    }
};

/// Whether a row may be decided "to the program": every row may (the exception rows decode the module's
/// areas 11..13 back into the exception lists).
bool mayGoToProgram(const CompareRow& row);

/// Collects the bits of every decided row (decisions[i] belongs to rows[i]; missing decisions count as
/// undecided; "to the program" on a row that may not go there counts as undecided). A category decided
/// both ways by different rows goes to the program.
DecidedBits collectDecisions(std::span<const CompareRow> rows, std::span<const Decision> decisions);

/// What the window must do after applying.
struct ApplyOutcome {
    /// Some data went to the program: mark the configuration changed and redraw the module list.
    bool configurationChanged = false;
    /// Some data should go to the module but the port is closed: show "Błąd otwarcia portu ".
    bool portError = false;
    /// The synchronisation write of the module was queued (it marks the module after writing).
    bool writeQueued = false;
    /// Only program-side changes: a read for comparison of the module was queued, which marks the module
    /// synchronised once it finds no difference left.
    bool verifyQueued = false;
};

/// Applies the decisions to one module and queues its follow-up:
///  - any data to the module: with the port closed nothing is queued (portError); otherwise the queue is
///    cleared and the synchronisation write (job 13, kind 8) of this module is queued;
///  - only data to the program: the module's read for comparison (job 5) is queued when the port is open.
/// The module is never marked synchronised before its data is in step: the queued jobs mark it.
ApplyOutcome applyComparison(TKloc& module, TransferEnv& env, const DecidedBits& bits, bool portOpen,
                             TKolejka& queue);

} // namespace vorta
