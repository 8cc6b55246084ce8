#pragma once
// What a module search adds to the module set: the addresses marked in the search table that have no
// image yet, and the counter text the search window shows.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vorta {

/// Clears in `table` every address in `configured` (1..255; others are ignored) and returns the
/// addresses still marked, ascending.
std::vector<int> newModuleAddresses(std::array<std::uint8_t, 255>& table, const std::vector<int>& configured);

/// "Liczba wykrytych modułów: n".
std::string foundCountText(int found);

} // namespace vorta
