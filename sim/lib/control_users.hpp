#pragma once
// Control commands of the simulated modules' users and of the converter's reader (see control.hpp):
//
//   user A I                              the user at user index I (0..1023): "empty" or its fields
//   user A I clear                        the user is removed at the module's keypad
//   user A I [id=N] [card=HEX10 [ibutton]] [code=DIGITS] [schedule=N] [rights=0xHH] [name=TEXT]
//                                         a user added or changed at the keypad: the record, its slot
//                                         marked in page 253 and the users bit of the marker cleared.
//                                         A new user gets id 0x8000 + I + 1 (an identifier the module
//                                         gives itself), rights 0x10 and the name "Keypad NNNNN" unless
//                                         given; name= takes the rest of the line
//   converter reader on|off               whether the converter has a card reader of its own
#include <optional>
#include <string>
#include <vector>

#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

/// Runs a "user" or "converter reader" line (the bus lock held by the caller); nullopt when the line is
/// neither.
std::optional<std::string> userControlCommand(SimBus& bus, const std::vector<std::string>& words,
                                              const std::string& line);

} // namespace vorta::sim
