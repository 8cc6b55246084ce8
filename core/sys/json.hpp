#pragma once
// JSON for every file and output of the project, on nlohmann-json. Objects keep their member order, so
// a file written from a model reads in the order it was written.
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vorta {

using Json = nlohmann::ordered_json;

/// Parses a whole text: one value, nothing after it but white space, at most maxDepth levels of arrays
/// and objects. False with one sentence in error (where and what) for anything else: a syntax error,
/// text that is not UTF-8, nesting too deep.
bool parseJson(std::string_view text, Json& out, std::string& error, int maxDepth = 64);

/// The text of a value (indent < 0: compact). Never throws: bytes that are not UTF-8 become U+FFFD.
std::string dumpJson(const Json& value, int indent = 2);

/// The value as a whole number when it is one (also a float without a fraction is not: only integers).
bool jsonInteger(const Json& value, std::int64_t& out);

} // namespace vorta
