#pragma once
// Stored event times are local wall-clock seconds (tabEV.data); a duration is the difference of the real
// instants behind them, under the zone rules of the machine (TZ). A spring day is 23 hours long, an autumn
// day 25, and in the repeated autumn hour one wall-clock time names two instants.
#include <cstdint>

namespace vorta {

/// The real instant (UTC seconds) of a local wall-clock time. In the repeated hour secondOccurrence picks
/// the later of the two; a time the clock skips counts with the offset before the change.
std::int64_t realInstant(std::int64_t local, bool secondOccurrence = false);
/// Whether a local wall-clock time names two instants (the repeated autumn hour).
bool isRepeatedTime(std::int64_t local);
/// Real seconds from a to b (local wall-clock times, each its first occurrence).
std::int64_t realSeconds(std::int64_t fromLocal, std::int64_t toLocal);

} // namespace vorta
