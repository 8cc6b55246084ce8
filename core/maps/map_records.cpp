/*
 * Byte-level codecs behind the map file's records: little-endian integer helpers, text fields
 * converted between UTF-8 and the code page, and the header's version and check value. Every
 * accessor reads or writes in place in the record's own byte array, so bytes it does not touch
 * survive a load and save.
 */
#include "core/maps/map_records.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "core/sys/codepage.hpp"

namespace vorta::maps {

std::int32_t getI32(std::span<const std::uint8_t> b, std::size_t at) {
    // Bytes are assembled least significant first, e.g. 01 02 00 00 reads as 513; the cast back to
    // signed turns FF FF FF FF into -1.
    const std::uint32_t v = static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
                            static_cast<std::uint32_t>(b[at + 2]) << 16 |
                            static_cast<std::uint32_t>(b[at + 3]) << 24;
    return static_cast<std::int32_t>(v);
}

std::uint16_t getU16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

void putI32(std::span<std::uint8_t> b, std::size_t at, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

void putU16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::string getZText(std::span<const std::uint8_t> field) {
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return toUtf8(std::string(field.begin(), end));
}

void putZText(std::span<std::uint8_t> field, std::string_view utf8) {
    // The text is cut to the field's size first, then the field is zeroed so a shorter value
    // leaves no old characters behind; a text filling the field has no terminator.
    const std::string bytes = fromUtf8(truncateToCodePage(utf8, field.size()));
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::copy(bytes.begin(), bytes.end(), field.begin());
}

HeaderRecord HeaderRecord::fresh() {
    HeaderRecord h;
    h.setVersion(kVersion);
    h.setCheckValue();
    return h;
}

double HeaderRecord::version() const {
    std::uint64_t u = 0;
    // The eight bytes at kOffVersion are rebuilt highest first into one little-endian integer,
    // then reinterpreted bit for bit as a double.
    for (int i = 7; i >= 0; --i)
        u = u << 8 | b[kOffVersion + static_cast<std::size_t>(i)];
    return std::bit_cast<double>(u);
}

void HeaderRecord::setVersion(double v) {
    const auto u = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        b[kOffVersion + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

bool HeaderRecord::checkValueMatches() const {
    // The first byte is the stored length; a wrong length fails before any characters are
    // compared.
    const std::size_t n = b[kOffCheck];
    return n == kPassPhrase.size() &&
           std::memcmp(&b[kOffCheck + 1], kPassPhrase.data(), kPassPhrase.size()) == 0;
}

void HeaderRecord::setCheckValue() {
    b[kOffCheck] = static_cast<std::uint8_t>(kPassPhrase.size());
    std::memcpy(&b[kOffCheck + 1], kPassPhrase.data(), kPassPhrase.size());
}

// Each short string spans its capacity plus one length byte, e.g. 65 bytes for the name, which is
// why the text starts at 65.
std::string MapRecord::name() const { return readPString(std::span(b).subspan(kOffName, kNameChars + 1)); }
void MapRecord::setName(std::string_view s) {
    writePString(std::span(b).subspan(kOffName, kNameChars + 1), s);
}
std::string MapRecord::text() const { return readPString(std::span(b).subspan(kOffText, kTextChars + 1)); }
void MapRecord::setText(std::string_view s) {
    writePString(std::span(b).subspan(kOffText, kTextChars + 1), s);
}
std::string MapRecord::picture() const {
    return readPString(std::span(b).subspan(kOffPicture, kPictureChars + 1));
}
void MapRecord::setPicture(std::string_view s) {
    writePString(std::span(b).subspan(kOffPicture, kPictureChars + 1), s);
}

// The four bytes are copied as given to offsets 0..3, which serialValue reads back as one
// little-endian number.
void PointRecord::setSerial(std::span<const std::uint8_t, 4> s) { std::copy(s.begin(), s.end(), b.begin()); }

} // namespace vorta::maps
