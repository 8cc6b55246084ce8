/*
 * Converts the system identifier between typed text, the field text and the ten stored bytes.
 * Typed text is filtered to upper-case hex digits and padded with 0xFF when stored. Reading stops
 * at the first non-hex byte, so stored bytes give back their field text.
 */
#include "core/config/system_id.hpp"

#include <algorithm>
#include <cctype>

#include "core/sys/hex.hpp"

namespace vorta {

namespace {
bool isHex(char c) { return hexDigit(c) >= 0; }
} // namespace

std::string identifierFieldText(std::string_view typed) {
    std::string out;
    for (const char c : typed) {
        // At most 10 digits are kept, so "12ab-34cd-56ef" gives "12AB34CD56" and the rest is
        // dropped.
        if (out.size() >= kSystemIdBytes)
            break;
        if (isHex(c))
            out.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    return out;
}

bool identifierAccepted(std::string_view fieldText) { return fieldText.size() >= kSystemIdMinDigits; }

SystemIdBytes identifierBytes(std::string_view fieldText) {
    SystemIdBytes b{};
    b.fill(0xFF);
    for (std::size_t i = 0; i < fieldText.size() && i < kSystemIdBytes; ++i)
        b[i] = static_cast<std::uint8_t>(fieldText[i]);
    return b;
}

std::string identifierText(std::span<const std::uint8_t> bytes) {
    std::string out;
    for (const std::uint8_t c : bytes) {
        // The first 0xFF padding byte ends the text; bytes of 0x80 and above are rejected before
        // the cast to char.
        if (out.size() >= kSystemIdBytes || c >= 0x80 || !isHex(static_cast<char>(c)))
            break;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

bool identifierValidForLink(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4)
        return false;
    for (std::size_t i = 0; i < 4; ++i)
        if (bytes[i] >= 0x80 || std::isalnum(bytes[i]) == 0)
            return false;
    return true;
}

std::optional<SystemIdBytes> typedIdentifier(std::string_view text) {
    // Any non-hex character rejects the whole text instead of being filtered out as in the field,
    // so "12G4" yields nothing.
    if (text.size() < kSystemIdMinDigits || text.size() > kSystemIdBytes ||
        !std::all_of(text.begin(), text.end(), isHex))
        return std::nullopt;
    return identifierBytes(identifierFieldText(text));
}

} // namespace vorta
