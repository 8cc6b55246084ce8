#pragma once
// The system identifier: ten bytes in the configuration header and in every registered module. The
// operator types 4 to 10 hexadecimal digits; they are stored as those characters (upper case) followed by
// 0xFF bytes. The link runs only for an identifier whose first four characters are letters or digits.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorta {

inline constexpr std::size_t kSystemIdBytes = 10;
inline constexpr std::size_t kSystemIdMinDigits = 4;
using SystemIdBytes = std::array<std::uint8_t, kSystemIdBytes>;

/// The identifier field's view of a typed text: hexadecimal digits only, upper case, at most 10.
std::string identifierFieldText(std::string_view typed);
/// The field holds a usable identifier: at least 4 characters.
bool identifierAccepted(std::string_view fieldText);
/// The stored bytes: ten 0xFF overwritten from the start by the characters.
SystemIdBytes identifierBytes(std::string_view fieldText);
/// The field text of stored bytes: their leading hexadecimal digits, at most 10.
std::string identifierText(std::span<const std::uint8_t> bytes);
/// A configuration's identifier lets the link run: its first four characters are letters or digits.
bool identifierValidForLink(std::span<const std::uint8_t> bytes);

/// An identifier as an operator types it outside the windows (command line, JSON): 4 to 10 hexadecimal
/// digits in either case, nothing else. The stored bytes, or nothing when the text is not such an
/// identifier (the windows' field would not accept it either).
std::optional<SystemIdBytes> typedIdentifier(std::string_view text);

} // namespace vorta
