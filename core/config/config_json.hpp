#pragma once
// The configuration's JSON form. Every record is written as named fields (texts in UTF-8, cards as 10
// hex digits, codes as digit strings, images as hex); a record whose bytes the named fields do not
// reproduce exactly (reserved bytes in use, text left behind a shorter one) also carries "raw", its
// whole record as hex, which reading takes first and then applies the named fields over. So reading the
// JSON form of a configuration gives the same configuration, and the same file when written again.
#include <string>
#include <string_view>

#include "core/model/configuration.hpp"
#include "core/sys/json.hpp"

namespace vorta {

/// The JSON form of a configuration; version is the version text of the file it came from.
Json configToJson(const Configuration& config, std::string_view version);
/// Replaces the configuration with the one of a JSON form; false (with a sentence in error, the
/// configuration cleared) when the form is not valid. Every value is checked before it is taken: the
/// error names the JSON path of the first value refused ("users[3].card: 10 hexadecimal digits
/// expected"). A form that would lose data (a duplicate identifier, a character the file's code page
/// cannot hold) or that the file format cannot carry (lists beyond their limits) is refused; a group
/// without a per-module record for a module gets the record of a new group.
bool configFromJson(const Json& json, Configuration& config, std::string& error);

/// Upper-case hex digits, two per byte, and back (false for odd length or a non-hex character).
std::string toHexDigits(std::span<const std::uint8_t> bytes);
bool fromHexDigits(std::string_view text, std::vector<std::uint8_t>& out);

} // namespace vorta
