/*
 * Holds the default byte table and the option catalogue of the options page, and the accessors
 * that read and write it inside a CellImage. Every byte access goes through setOptionByte and
 * getOptionByte, which ignore positions whose cell (position / kRecordSize) is above 32.
 * optionBits and changeOptionBits look an identifier up in kCatalogue to get its byte and mask.
 * setDefaultOptions fills the page from kDefaults and sets the mark bytes of the affected cells.
 */
#include "core/controller/options_page.hpp"

namespace vorta {

namespace {

// Default of each options-page byte, indexed by position. defaultOptionByte and setDefaultOptions
// read it; positions 48 and up have no entry.
constexpr std::uint8_t kDefaults[48] = {
    1,   3,   5,   0,   0,  // 0..4 input types
    20,  80,  0,   0,   48, // 5 access time, 6 door-open time, 7 LCD format, 8 clock correction, 9 door bits
    5,   0,   10,  0,       // 10..13 output triggers
    10,  10,                // 14, 15 output times
    0,   0,                 // 16, 17
    255, 255, 255, 255,     // 18..21 reserved
    255, 255, 15,  255,     // 22..25 unblocking start / end
    255, 255, 15,  255,     // 26..29 blocking start / end
    255, 255,               // 30, 31 anti-passback reset
    118, 84,                // 32, 33 "v", "T"
    5,   5,   5,   5,   5,  // 34..38 input sensitivity
    17,  0,   0,            // 39 backlight, 40 AC delay, 41 summer time
    0,   0,   0,   0,       // 42..45 summer-time dates
    0,   0,                 // 46, 47 transmission formats
};

// A catalogue row: the page byte of an option and the bits of that byte it owns. Mask 255 means
// the whole byte, and position -1 means no byte at all.
struct Entry {
    std::int16_t position;
    std::uint8_t mask;
};

// Indexed by option identifier.
constexpr Entry kCatalogue[kOptionCount] = {
    {-1, 0},    {5, 255},   {6, 255},  {14, 255}, {15, 255}, {0, 255},  {0, 255},  {1, 255},   // 0..7
    {2, 255},   {0, 255},   {10, 128}, {10, 128}, {10, 1},   {10, 2},   {10, 4},   {10, 8},    // 8..15
    {0, 255},   {12, 128},  {12, 128}, {12, 1},   {12, 2},   {12, 4},   {12, 8},   {16, 0},    // 16..23
    {16, 128},  {16, 64},   {16, 32},  {16, 16},  {16, 8},   {16, 4},   {16, 2},   {16, 1},    // 24..31
    {17, 128},  {17, 128},  {17, 64},  {10, 32},  {12, 32},  {22, 255}, {24, 255}, {26, 255},  // 32..39
    {28, 255},  {22, 255},  {24, 255}, {26, 255}, {28, 255}, {30, 255}, {30, 255}, {14, 128},  // 40..47
    {14, 128},  {15, 128},  {15, 128}, {3, 255},  {4, 255},  {17, 32},  {17, 24},  {17, 8},    // 48..55
    {17, 16},   {17, 24},   {17, 4},   {17, 2},   {17, 1},   {34, 255}, {35, 255}, {36, 255},  // 56..63
    {37, 255},  {38, 255},  {8, 255},  {7, 255},  {9, 128},  {39, 255}, {9, 64},   {10, 64},   // 64..71
    {11, 1},    {11, 2},    {12, 64},  {13, 1},   {13, 2},   {40, 255}, {11, 4},   {13, 4},    // 72..79
    {41, 255},  {42, 255},  {43, 255}, {44, 255}, {45, 255}, {25, 255}, {29, 255}, {255, 255}, // 80..87
    {255, 255}, {255, 255}, {22, 255}, {26, 255}, {9, 32},   {9, 16},   {46, 255}, {47, 255},  // 88..95
    {11, 8},    {11, 16},   {11, 32},  {13, 8},   {13, 16},  {13, 32},                         // 96..101
};

// Position / kRecordSize is the cell holding the byte, so only positions in cells 0..32 pass.
// Negative positions fail before the division.
bool validPosition(int position) { return position >= 0 && position / kRecordSize <= 32; }

} // namespace

// Identifiers outside 0..101 get the default OptionBits (position -1, mask 0), which optionBits
// and changeOptionBits treat as no option.
OptionBits optionCatalogue(int identifier) {
    if (identifier < 0 || identifier >= kOptionCount)
        return {};
    const Entry& e = kCatalogue[identifier];
    return {e.position, e.mask};
}

// Any position outside 0..47, negative ones included, gives 255 rather than reading past the
// table.
std::uint8_t defaultOptionByte(int position) {
    return position >= 0 && position < 48 ? kDefaults[position] : 255;
}

// Order matters. Bytes 0..28 are first blanked with clean marks and cells 0..2 are marked clean,
// then every default byte is stored with the edited mark. The last loop then overrides the marks
// of cells 0..5 according to markDirty.
void setDefaultOptions(CellImage& page, bool markDirty) {
    for (int p = 0; p <= 28; ++p)
        setOptionByte(page, p, 255, kMarkClean);
    for (int c = 0; c <= 2; ++c)
        page.setMark(c, kMarkClean);
    for (int p = 0; p < 48; ++p)
        if (p != 32 && p != 33)
            setOptionByte(page, p, kDefaults[p], kMarkEdited);
    // Bytes 32 and 33 are skipped in the loop and written here; the values match the table entries
    // at those positions.
    setOptionByte(page, 32, 118, kMarkEdited);
    setOptionByte(page, 33, 84, kMarkEdited);
    for (int c = 0; c <= 5; ++c)
        page.setMark(c, markDirty ? kMarkEdited : kMarkClean);
}

void setOptionByte(CellImage& page, int position, std::uint8_t value, std::uint8_t mark) {
    if (validPosition(position))
        page.setByteAt(position, value, mark);
}

std::uint8_t getOptionByte(const CellImage& page, int position) {
    return validPosition(position) ? page.byteAt(position) : 0;
}

// Example: identifier 12 maps to byte 10, mask 1, so a byte of 48 gives 0 and a byte of 49 gives
// 1. Identifier 23 has mask 0, so it always yields 0.
std::uint8_t optionBits(const CellImage& page, int identifier) {
    const OptionBits o = optionCatalogue(identifier);
    if (o.position < 0)
        return 0;
    return static_cast<std::uint8_t>(getOptionByte(page, o.position) & o.mask);
}

// Example: identifier 54 (byte 17, mask 24) with value 8. 24 AND 8 is nonzero, so bits 3 and 4 are
// both set; value 0 clears both. Identifier 0 has position -1 and returns without writing.
void changeOptionBits(CellImage& page, int identifier, std::uint8_t value) {
    const OptionBits o = optionCatalogue(identifier);
    if (o.position < 0)
        return;
    std::uint8_t b = getOptionByte(page, o.position);
    if (o.mask == 255)
        b = value;
    else if ((o.mask & value) != 0)
        b = static_cast<std::uint8_t>(b | o.mask);
    else
        b = static_cast<std::uint8_t>(b & ~o.mask);
    // The whole byte is written back even when it did not change, so the cell ends marked edited
    // either way.
    setOptionByte(page, o.position, b, kMarkEdited);
}

// The high byte comes first. Example: the defaults at positions 24 and 25 are 15 and 255, giving
// 15 x 256 + 255 = 4095, which isTimeSet reports as not set. A position outside cells 0..32 reads
// as 0.
int optionTimeValue(const CellImage& page, int position) {
    return getOptionByte(page, position) * 256 + getOptionByte(page, position + 1);
}

} // namespace vorta
