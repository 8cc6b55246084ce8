#pragma once
// Cards at the simulated readers, for the control line:
//
//   card A R HEX10 [D|ibutton]   a card (or an iButton) is put on reader R (A or B) of module A and stays
//                                there: every read-identifier request sees it, reader commands do not take
//                                it away, until it is taken off
//   card A R off                 the card is taken off reader R
//   card A clear                 both readers of module A are emptied
//   card 0 U HEX10 [N] | card 0 clear   the converter's reader (N: the converter has no reader)
#include <optional>
#include <string>
#include <vector>

#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

/// Runs a "card ..." command (words[0] == "card") with the bus already locked; the reply line.
std::string cardCommand(SimBus& bus, const std::vector<std::string>& words);

} // namespace vorta::sim
