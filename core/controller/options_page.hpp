#pragma once
// The options page (area 1, page 0): its default values, the option catalogue (option identifier 0..101 ->
// page byte and bit mask) and the byte and option accessors. Positions are offsets in the 264-byte page.
#include <cstdint>

#include "core/controller/cell_image.hpp"

namespace vorta {

inline constexpr int kOptionCount = 102; // identifiers 0..101
/// Page positions of the options page.
inline constexpr int kPosSystemId = 120; // record 15 bytes 0..7, record 16 bytes 0..1
inline constexpr int kSystemIdSize = 10;
inline constexpr int kRecSystemIdA = 15;
inline constexpr int kRecSystemIdB = 16;
inline constexpr int kRecSyncMarker = 17; // synchronisation marker
inline constexpr int kPosDoorControl = 9; // bit 7 door status control disabled ...
inline constexpr int kPosUnblockEnd = 24; // defaults to 15 (reads 4095 = not set)
inline constexpr int kPosBlockEnd = 28;   // defaults to 15

struct OptionBits {
    int position = -1; // page byte, -1 = not in the catalogue
    std::uint8_t mask = 0;
    friend bool operator==(const OptionBits&, const OptionBits&) = default;
};

/// The catalogue entry of an option identifier (position -1 for identifiers outside the catalogue).
OptionBits optionCatalogue(int identifier);

/// The default value of options-page byte 0..47 (255 for the reserved bytes 18..21).
std::uint8_t defaultOptionByte(int position);

/// Bytes 0..28 := 255, then the defaults of bytes 0..31 and 34..47, then bytes 32 and 33 ("v", "T"); the
/// mark bytes of cells 0..5 end as 1 when markDirty, else 255.
void setDefaultOptions(CellImage& page, bool markDirty);

/// Stores a byte at a page position and the mark byte of its cell; positions whose cell is above 32 do
/// nothing.
void setOptionByte(CellImage& page, int position, std::uint8_t value, std::uint8_t mark);
/// The byte at a page position, 0 for positions whose cell is above 32.
std::uint8_t getOptionByte(const CellImage& page, int position);

/// The page byte AND the option's mask (0 for identifiers outside 0..101).
std::uint8_t optionBits(const CellImage& page, int identifier);
/// Whole-byte options (mask 255) store value; others set the masked bits when (mask AND value) != 0 and
/// clear them otherwise. The cell is marked 1.
void changeOptionBits(CellImage& page, int identifier, std::uint8_t value);

/// A time-of-day option pair (byte x 256 + next byte); "set" when 0..1440.
int optionTimeValue(const CellImage& page, int position);
inline bool isTimeSet(int value) { return value >= 0 && value <= 1440; }

} // namespace vorta
