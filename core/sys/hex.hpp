#pragma once
// Hexadecimal and byte helpers shared by the protocol trace, the frame builder and the file formats.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

/// Two upper-case hex digits and one blank per byte ("FF FF 05 "); a count of 0 or less gives "".
std::string bytesToHexText(const std::uint8_t* bytes, int count);
std::string bytesToHexText(std::span<const std::uint8_t> bytes);

/// The value of one hexadecimal digit of either case; -1 for any other character.
int hexDigit(char c);
/// Digit pairs as bytes ("0aFF" gives 0A FF); nothing when the length is odd or a character is not a
/// hexadecimal digit.
std::optional<std::vector<std::uint8_t>> hexBytes(std::string_view text);

/// The text read as a hexadecimal number; stops at the first character that is not a hex digit.
std::int64_t hexToInt(std::string_view text);

/// Consecutive digit pairs become bytes (a lone digit at the end is ignored); with addSum the low 8 bits
/// of the sum of the converted bytes are appended.
std::vector<std::uint8_t> hexToFrame(std::string_view hex, bool addSum);
/// Same conversion as a byte string.
std::string hexToBytes(std::string_view hex, bool addSum);

/// Writes the low 8 bits of the sum of buf[0..n) at buf[n]; returns n. The buffer must hold n + 1 bytes.
int appendSum8(std::uint8_t* buf, int n);
/// True when buf[n-1] equals the low 8 bits of the sum of buf[0..n-1).
bool checkSum8(const std::uint8_t* buf, int n);
std::uint8_t sum8(std::span<const std::uint8_t> bytes);

/// Packed decimal to binary: high nibble * 10 + low nibble.
int bcdToByte(std::uint8_t bcd);
std::uint8_t byteToBcd(int value);

/// The characters before the first "."; the whole text when there is none.
std::string textBeforeDot(std::string_view text);
/// A text holding exactly those bytes.
std::string bytesToText(const std::uint8_t* bytes, int count);

/// Whole days and seconds within the day of a count of seconds since 1970.
std::int64_t unixDays(std::int64_t seconds);
std::int64_t unixSecondOfDay(std::int64_t seconds);

} // namespace vorta
