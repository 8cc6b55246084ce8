/*
 * Turns the comparison window's per-row decisions into category bits, applies them to one module
 * and queues the follow-up. collectDecisions produces DecidedBits, and applyComparison passes them
 * to applyDecisions. It then reads the ApplyResult to choose between a port error, a
 * synchronisation write and a read for comparison.
 */
#include "core/app/sync/apply_comparison.hpp"

#include "core/controller/transfer/transfer.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {

// The row is ignored, so every row is accepted.
bool mayGoToProgram(const CompareRow&) { return true; }

DecidedBits collectDecisions(std::span<const CompareRow> rows, std::span<const Decision> decisions) {
    DecidedBits bits;
    // Stops at the shorter span, so rows without a decision stay undecided.
    for (std::size_t i = 0; i < rows.size() && i < decisions.size(); ++i) {
        const CompareRow& row = rows[i];
        const bool options = row.kind == CompareRow::Kind::Options;
        // References pick the options pair or the schedules pair, so one code path ORs the row's
        // bit into the right field.
        std::uint8_t& toProgram = options ? bits.optionsToProgram : bits.schedulesToProgram;
        std::uint8_t& toModule = options ? bits.optionsToModule : bits.schedulesToModule;
        if (decisions[i] == Decision::ToProgram && mayGoToProgram(row))
            toProgram = static_cast<std::uint8_t>(toProgram | row.bit);
        else if (decisions[i] == Decision::ToModule)
            toModule = static_cast<std::uint8_t>(toModule | row.bit);
    }
    // One category moves one way only: "to the program" wins, as in applyDecisions.
    bits.optionsToModule = static_cast<std::uint8_t>(bits.optionsToModule & ~bits.optionsToProgram);
    // Example: optionsToProgram 0x05 and optionsToModule 0x06 leave optionsToModule 0x02.
    bits.schedulesToModule = static_cast<std::uint8_t>(bits.schedulesToModule & ~bits.schedulesToProgram);
    return bits;
}

ApplyOutcome applyComparison(TKloc& module, TransferEnv& env, const DecidedBits& bits, bool portOpen,
                             TKolejka& queue) {
    ApplyOutcome out;
    // With nothing decided, no data is touched and every outcome flag stays false.
    if (!bits.any())
        return out;
    const ApplyResult r = applyDecisions(module, env, bits.optionsToProgram, bits.optionsToModule,
                                         bits.schedulesToProgram, bits.schedulesToModule);
    out.configurationChanged = r.anyToProgram;
    if (r.anyToModule) {
        // The port is checked after applying, so the images are already changed when portError is
        // reported.
        if (!portOpen) {
            out.portError = true;
            return out;
        }
        // The whole queue is cleared first, and the return skips the verify read even when data
        // also went to the program.
        queue.clear();
        out.writeQueued = queue.add(module.address(), &module, 0, kTransferCopies, kJobWriteCompared);
        return out;
    }
    if (r.anyToProgram && portOpen)
        out.verifyQueued = queue.add(module.address(), &module, 0, kTransferAll, kJobReadCompare);
    return out;
}

} // namespace vorta
