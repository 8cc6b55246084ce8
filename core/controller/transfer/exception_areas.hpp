#pragma once
// The exception areas 11, 12 and 13 are not kept: they are built from the exception lists every time the
// schedules are written. Every written cell is marked 2; every byte not written is 0xFF.
#include <array>
#include <cstdint>
#include <span>

#include "core/controller/cell_image.hpp"

namespace vorta {

/// The cell of an area 11 / area 12 image that stays empty (the first record of the area's second page).
inline constexpr int kExceptionSkipCell = 33;

/// Area 11: the exceptional time frames in list order, two 4-byte entries per cell; cell 33 is left empty.
CellImage buildExceptionFrameArea(std::span<const std::array<std::uint8_t, 4>> frames);
/// Area 12: one cell per exception (start day, month, year code; end day, month, year code; 0xFF 0xFF);
/// cell 33 is left empty.
CellImage buildExceptionArea(std::span<const std::array<std::uint8_t, 96>> exceptions);
/// Area 13: one page per exception (page index = position - 1), byte w = value for weekly schedule w.
CellImage buildExceptionValueArea(std::span<const std::array<std::uint8_t, 4>> values);
/// The cell an entry of the list at index i goes to (skipping cell 33).
inline int exceptionCellOf(int i) { return i < kExceptionSkipCell ? i : i + 1; }

} // namespace vorta
