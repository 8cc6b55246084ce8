/*
 * Converts between Json values and text. Json::parse hands the text to a recursive-descent Parser
 * that walks it with one position and keeps only the first error. Json::dump writes a value back
 * through dumpTo, escaping strings with escape. The const accessors never fail on a wrong type and
 * return shared empty values instead, while the non-const items(), set() and push() first replace
 * the value with an empty array or object. Objects are vectors of members, so lookups are linear
 * and member order is kept through a parse and a dump.
 */
#include "core/config/json.hpp"

#include <charconv>

namespace vorta {

namespace {

// Static so the const accessors can return a reference to an empty value when the Json holds
// another type.
const std::string kEmpty;
const Json::Array kNoItems;
const Json::Object kNoMembers;

// Writes s as a quoted JSON string. Only the quote, the backslash and control bytes are escaped,
// so bytes from 0x7F up, UTF-8 sequences included, pass through unchanged.
void escape(std::string& out, const std::string& s) {
    static const char* kHex = "0123456789abcdef";
    out.push_back('"');
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
            } else {
                out.push_back(ch);
            }
        }
    }
    out.push_back('"');
}

// Recursive-descent reader over m_t. Each method starts at m_pos and advances it past what it
// consumed. On failure it records a message through fail() and returns nullopt, which every caller
// passes straight up.
class Parser {
public:
    explicit Parser(std::string_view t) : m_t(t) {}

    // Parses one value and then requires that only whitespace follows. The error carries the
    // position where reading stopped: "[1,2" gives "expected , or ] at offset 4".
    std::optional<Json> run(std::string* error) {
        auto v = value(0);
        ws();
        if (v && m_pos != m_t.size())
            fail("text after the value");
        if (!m_error.empty()) {
            if (error != nullptr)
                *error = m_error + " at offset " + std::to_string(m_pos);
            return std::nullopt;
        }
        return v;
    }

private:
    // Keeps the first message only, so failures reported while unwinding cannot overwrite the
    // cause.
    void fail(const char* what) {
        if (m_error.empty())
            m_error = what;
    }
    void ws() {
        while (m_pos < m_t.size() &&
               (m_t[m_pos] == ' ' || m_t[m_pos] == '\n' || m_t[m_pos] == '\r' || m_t[m_pos] == '\t'))
            ++m_pos;
    }
    // Matches word at the current position. substr shortens at the end of the text, so a cut-off
    // "tru" simply does not match and ends as "unexpected character".
    bool literal(std::string_view word) {
        if (m_t.substr(m_pos, word.size()) != word)
            return false;
        m_pos += word.size();
        return true;
    }

    // depth counts the enclosing arrays and objects. The limit refuses a value nested inside 65 of
    // them before the recursion can grow the stack any further.
    std::optional<Json> value(int depth) {
        if (depth > 64) {
            fail("nesting too deep");
            return std::nullopt;
        }
        ws();
        if (m_pos >= m_t.size()) {
            fail("unexpected end");
            return std::nullopt;
        }
        const char c = m_t[m_pos];
        if (c == '{')
            return object(depth);
        if (c == '[')
            return array(depth);
        if (c == '"') {
            auto s = string();
            if (!s)
                return std::nullopt;
            return Json(std::move(*s));
        }
        if (literal("true"))
            return Json(true);
        if (literal("false"))
            return Json(false);
        if (literal("null"))
            return Json(nullptr);
        if (c == '-' || (c >= '0' && c <= '9'))
            return number();
        fail("unexpected character");
        return std::nullopt;
    }

    // Reads an optional minus and then digits, and lets from_chars convert them. A lone "-" or a
    // value beyond the 64-bit range, such as 9223372036854775808, fails its check and gives
    // "invalid number".
    std::optional<Json> number() {
        const std::size_t start = m_pos;
        if (m_t[m_pos] == '-')
            ++m_pos;
        while (m_pos < m_t.size() && m_t[m_pos] >= '0' && m_t[m_pos] <= '9')
            ++m_pos;
        // A fraction or exponent is refused here instead of being left behind as trailing text.
        if (m_pos < m_t.size() && (m_t[m_pos] == '.' || m_t[m_pos] == 'e' || m_t[m_pos] == 'E')) {
            fail("only whole numbers are used");
            return std::nullopt;
        }
        std::int64_t v = 0;
        const auto r = std::from_chars(m_t.data() + start, m_t.data() + m_pos, v);
        if (r.ec != std::errc() || r.ptr != m_t.data() + m_pos) {
            fail("invalid number");
            return std::nullopt;
        }
        return Json(v);
    }

    // Reads four hex digits as one code unit, so "00e9" gives 233. It returns -1 when fewer than
    // four characters remain or one of them is not a hex digit, with m_pos already past the digits
    // read.
    int hex4() {
        if (m_pos + 4 > m_t.size())
            return -1;
        int v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_t[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                return -1;
        }
        return v;
    }

    // Encodes a code point as 1 to 4 UTF-8 bytes chosen by its range. 233 (0xE9) takes two bytes,
    // 0xC0|3 and 0x80|0x29, that is C3 A9.
    static void utf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Called with m_pos on the opening quote; it returns the unescaped bytes and leaves m_pos
    // after the closing quote. Unescaped bytes from 0x20 up are copied without checking that they
    // form valid UTF-8.
    std::optional<std::string> string() {
        ++m_pos; // opening quote
        std::string out;
        while (m_pos < m_t.size()) {
            const char c = m_t[m_pos++];
            if (c == '"')
                return out;
            if (static_cast<unsigned char>(c) < 0x20) {
                fail("control character in a string");
                return std::nullopt;
            }
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (m_pos >= m_t.size())
                break;
            const char e = m_t[m_pos++];
            switch (e) {
            case '"':
                out.push_back('"');
                break;
            case '\\':
                out.push_back('\\');
                break;
            case '/':
                out.push_back('/');
                break;
            case 'b':
                out.push_back('\b');
                break;
            case 'f':
                out.push_back('\f');
                break;
            case 'n':
                out.push_back('\n');
                break;
            case 'r':
                out.push_back('\r');
                break;
            case 't':
                out.push_back('\t');
                break;
            case 'u': {
                int cp = hex4();
                if (cp < 0) {
                    fail("invalid \\u escape");
                    return std::nullopt;
                }
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    int lo = -1;
                    if (m_t.substr(m_pos, 2) == "\\u") {
                        m_pos += 2;
                        lo = hex4();
                    }
                    if (lo < 0xDC00 || lo > 0xDFFF) {
                        fail("invalid surrogate pair");
                        return std::nullopt;
                    }
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    fail("invalid surrogate pair");
                    return std::nullopt;
                }
                utf8(out, static_cast<std::uint32_t>(cp));
                break;
            }
            default:
                fail("invalid escape");
                return std::nullopt;
            }
        }
        fail("unterminated string");
        return std::nullopt;
    }

    // Called on '['. An empty array is accepted, but a trailing comma is not: the value read after
    // the comma sees ']' and fails as an unexpected character.
    std::optional<Json> array(int depth) {
        ++m_pos;
        Json a = Json::array();
        ws();
        if (m_pos < m_t.size() && m_t[m_pos] == ']') {
            ++m_pos;
            return a;
        }
        for (;;) {
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            a.push(std::move(*v));
            ws();
            if (m_pos < m_t.size() && m_t[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_t.size() && m_t[m_pos] == ']') {
                ++m_pos;
                return a;
            }
            fail("expected , or ]");
            return std::nullopt;
        }
    }

    // Member names must be strings. A repeated name goes through Json::set, so its later value
    // replaces the earlier one at the earlier position.
    std::optional<Json> object(int depth) {
        ++m_pos;
        Json o = Json::object();
        ws();
        if (m_pos < m_t.size() && m_t[m_pos] == '}') {
            ++m_pos;
            return o;
        }
        for (;;) {
            ws();
            if (m_pos >= m_t.size() || m_t[m_pos] != '"') {
                fail("expected a member name");
                return std::nullopt;
            }
            auto key = string();
            if (!key)
                return std::nullopt;
            ws();
            if (m_pos >= m_t.size() || m_t[m_pos] != ':') {
                fail("expected :");
                return std::nullopt;
            }
            ++m_pos;
            auto v = value(depth + 1);
            if (!v)
                return std::nullopt;
            o.set(std::move(*key), std::move(*v));
            ws();
            if (m_pos < m_t.size() && m_t[m_pos] == ',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_t.size() && m_t[m_pos] == '}') {
                ++m_pos;
                return o;
            }
            fail("expected , or }");
            return std::nullopt;
        }
    }

    std::string_view m_t;
    std::size_t m_pos = 0;
    std::string m_error;
};

} // namespace

// A wrong type reads as empty through the shared constants instead of throwing from std::get.
const std::string& Json::string() const { return isString() ? std::get<std::string>(m_v) : kEmpty; }
const Json::Array& Json::items() const { return isArray() ? std::get<Array>(m_v) : kNoItems; }
// Non-const access turns any non-array value, its content included, into an empty array, so
// callers can append at once.
Json::Array& Json::items() {
    if (!isArray())
        m_v = Array{};
    return std::get<Array>(m_v);
}
const Json::Object& Json::members() const { return isObject() ? std::get<Object>(m_v) : kNoMembers; }

// Linear scan that returns the first member with the name. A non-object has no members, so the
// answer for it is nullptr.
const Json* Json::find(std::string_view key) const {
    for (const auto& m : members())
        if (m.first == key)
            return &m.second;
    return nullptr;
}

// An existing member's value is replaced in place, keeping member order; otherwise the member is
// appended. The returned reference points into the vector, so it holds only until the object grows
// again.
Json& Json::set(std::string key, Json value) {
    if (!isObject())
        m_v = Object{};
    auto& obj = std::get<Object>(m_v);
    for (auto& m : obj)
        if (m.first == key) {
            m.second = std::move(value);
            return m.second;
        }
    obj.emplace_back(std::move(key), std::move(value));
    return obj.back().second;
}

Json& Json::push(Json value) {
    auto& a = items();
    a.push_back(std::move(value));
    return a.back();
}

std::string Json::dump(int indent) const {
    std::string out;
    dumpTo(out, indent, 0);
    return out;
}

// The variant index picks the type: 0 null, 1 bool, 2 number, 3 string, 4 array, and the rest
// object. With indent 2, {"a":[1]} prints "a": [ at 2 spaces, 1 at 4 and ] at 2, each on its own
// line. Empty containers stay [] or {}.
void Json::dumpTo(std::string& out, int indent, int level) const {
    // Does nothing in compact mode (indent < 0), so the same loops produce one-line output.
    auto newline = [&](int lv) {
        if (indent < 0)
            return;
        out.push_back('\n');
        out.append(static_cast<std::size_t>(indent * lv), ' ');
    };
    switch (m_v.index()) {
    case 0:
        out += "null";
        break;
    case 1:
        out += std::get<bool>(m_v) ? "true" : "false";
        break;
    case 2:
        out += std::to_string(std::get<std::int64_t>(m_v));
        break;
    case 3:
        escape(out, std::get<std::string>(m_v));
        break;
    case 4: {
        const auto& a = std::get<Array>(m_v);
        out.push_back('[');
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            newline(level + 1);
            a[i].dumpTo(out, indent, level + 1);
        }
        if (!a.empty())
            newline(level);
        out.push_back(']');
        break;
    }
    default: {
        const auto& o = std::get<Object>(m_v);
        out.push_back('{');
        for (std::size_t i = 0; i < o.size(); ++i) {
            if (i > 0)
                out.push_back(',');
            newline(level + 1);
            escape(out, o[i].first);
            // Compact output also leaves out the space after the colon.
            out += indent < 0 ? ":" : ": ";
            o[i].second.dumpTo(out, indent, level + 1);
        }
        if (!o.empty())
            newline(level);
        out.push_back('}');
    }
    }
}

// A fresh Parser for each call, so no state carries over between texts.
std::optional<Json> Json::parse(std::string_view text, std::string* error) { return Parser(text).run(error); }

} // namespace vorta
