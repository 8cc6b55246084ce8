#pragma once
// What a module search adds to the module set: the addresses marked in the search table that have no
// image yet, and the counter text the search window shows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/scan.hpp"

namespace vorta {

/// Clears in `table` every address in `configured` (1..255; others are ignored) and returns the
/// addresses still marked, ascending.
std::vector<int> newModuleAddresses(std::array<std::uint8_t, 255>& table, const std::vector<int>& configured);

/// "Liczba wykrytych modułów: n".
std::string foundCountText(int found);

/// Reads a found module's system identifier (records 15 and 16 of page 0) into it (a ScanOptions::inspect);
/// leaves it unset when the module does not answer.
void readFoundSystemId(TChn& chn, FoundModule& module);

/// What a found module is to a system (its identifier against `own`, when there is one).
enum class FoundKind {
    Factory,    ///< factory settings: ready to be registered
    Ours,       ///< registered in the system `own`
    Registered, ///< registered in another system (or in one, when no system is given)
    Unread,     ///< its identifier could not be read
};
FoundKind foundKind(const FoundModule& module, const std::optional<std::array<std::uint8_t, 10>>& own);

/// A search's result counted for its summary.
struct ScanSummary {
    int found = 0;
    int factory = 0;         ///< new: factory settings
    int ours = 0;            ///< registered in the configuration's system
    int registered = 0;      ///< foreign: registered in another system (any system without a configuration)
    int unread = 0;          ///< answered the search, not the reading of its identifier
    std::vector<int> silent; ///< the configuration's modules in the range asked that did not answer
};
/// Counts a search over from..to; `configured` are the configuration's addresses and `own` its system.
ScanSummary summarizeScan(const BusScan& scan, const std::optional<std::array<std::uint8_t, 10>>& own,
                          const std::vector<int>& configured, int from, int to);
/// The summary as one sentence: found, new, foreign (or registered) and not answering.
std::string scanSummaryText(const ScanSummary& summary, bool withConfiguration);

} // namespace vorta
