/*
 * Wraps nlohmann-json's parser and serializer so that failures come back as a flag and a message
 * instead of exceptions. parseJson aborts deep nesting by throwing a private type from the parser
 * callback. It catches that and the library's exceptions, and resets the output on every failure.
 */
#include "core/sys/json.hpp"

namespace vorta {

namespace {
struct TooDeep {};
} // namespace

bool parseJson(std::string_view text, Json& out, std::string& error, int maxDepth) {
    error.clear();
    // The parser itself is iterative; the limit keeps the values (and whoever walks them) shallow.
    const Json::parser_callback_t limit = [maxDepth](int depth, Json::parse_event_t event, Json&) {
        if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
            depth >= maxDepth)
            throw TooDeep{};
        return true;
    };
    try {
        out = Json::parse(text.begin(), text.end(), limit);
        return true;
    } catch (const TooDeep&) {
        error = "arrays and objects are nested deeper than " + std::to_string(maxDepth) + " levels";
    } catch (const std::exception& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." without the
        // tag.
        std::string what = e.what();
        // rfind at position 0 tests for a prefix; the tag is cut only when its closing "] " is
        // also found.
        if (what.rfind("[json.exception.", 0) == 0)
            if (const auto p = what.find("] "); p != std::string::npos)
                what.erase(0, p + 2);
        error = what;
    }
    // A failed parse leaves out null, not a partly built value.
    out = Json();
    return false;
}

std::string dumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

bool jsonInteger(const Json& value, std::int64_t& out) {
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        // An unsigned value above INT64_MAX would turn negative in the cast, so it is refused.
        if (u > static_cast<std::uint64_t>(INT64_MAX))
            return false;
        out = static_cast<std::int64_t>(u);
        return true;
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return true;
    }
    return false;
}

} // namespace vorta
