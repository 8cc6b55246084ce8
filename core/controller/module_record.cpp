/*
 * Gives typed access to the module record's fields by reading and writing its byte array in place,
 * so the bytes stay as the configuration file stores them. Strings go through the code-page
 * helpers over a span one byte longer than their maximum length; integers are kept little-endian,
 * byte by byte.
 */
#include "core/controller/module_record.hpp"

#include <algorithm>

#include "core/sys/codepage.hpp"

namespace vorta {

namespace {
// Both overloads return a view into b, not a copy, so writing through it changes the record
// itself.
std::span<std::uint8_t> field(std::array<std::uint8_t, TRecKloc::kSize>& b, std::size_t off, std::size_t n) {
    return std::span<std::uint8_t>(b).subspan(off, n);
}
std::span<const std::uint8_t> field(const std::array<std::uint8_t, TRecKloc::kSize>& b, std::size_t off,
                                    std::size_t n) {
    return std::span<const std::uint8_t>(b).subspan(off, n);
}
} // namespace

std::string TRecKloc::name() const { return readPString(field(b, kOffName, kNameMax + 1)); }
void TRecKloc::setName(std::string_view utf8) { writePString(field(b, kOffName, kNameMax + 1), utf8); }
std::string TRecKloc::description() const {
    return readPString(field(b, kOffDescription, kDescriptionMax + 1));
}
void TRecKloc::setDescription(std::string_view utf8) {
    writePString(field(b, kOffDescription, kDescriptionMax + 1), utf8);
}

// Byte 7 is folded in first and ends up most significant, so stored bytes 01 00 00 00 00 00 00 00
// read as 1.
std::int64_t TRecKloc::lastWrite() const {
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | b[kOffLastWrite + static_cast<std::size_t>(i)];
    return static_cast<std::int64_t>(v);
}

void TRecKloc::setLastWrite(std::int64_t localUnix) {
    auto v = static_cast<std::uint64_t>(localUnix);
    for (std::size_t i = 0; i < 8; ++i, v >>= 8)
        b[kOffLastWrite + i] = static_cast<std::uint8_t>(v & 0xFF);
}

std::int32_t TRecKloc::address() const {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | b[kOffAddress + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// Example: address 254 (0xFE) is stored as FE 00 00 00; the 1..255 range is not checked here.
void TRecKloc::setAddress(std::int32_t address) {
    auto v = static_cast<std::uint32_t>(address);
    for (std::size_t i = 0; i < 4; ++i, v >>= 8)
        b[kOffAddress + i] = static_cast<std::uint8_t>(v & 0xFF);
}

bool TRecKloc::hasSerial() const {
    auto id = identity();
    return std::any_of(id.begin(), id.begin() + 8, [](std::uint8_t x) { return x != 0; });
}

// Serial 12 34 56 78 is stored as 12 34 56 78 ED CB A9 87 00; an all-zero serial still passes
// hasSerial, because its complement bytes are 255.
void TRecKloc::setSerial(std::span<const std::uint8_t, 4> serial) {
    auto id = identity();
    for (std::size_t i = 0; i < 4; ++i) {
        id[i] = serial[i];
        id[i + 4] = static_cast<std::uint8_t>(255 - serial[i]);
    }
    id[8] = 0;
}

void TRecKloc::clearIdentity() {
    auto id = identity();
    std::fill(id.begin(), id.end(), std::uint8_t{0});
}

} // namespace vorta
