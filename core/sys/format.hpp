#pragma once
// The formatter for the program's printf-like texts. It reads %s, %d (also %i and %u), %x/%X, %c and %%,
// with '-' and '0' flags, a width and a precision (for %d the minimum number of digits, so "%00000.5d"
// gives 00042; widths and precisions count characters, not UTF-8 bytes). A text whose placeholders do not
// match its arguments (a bad translation) never crashes: a number where text is expected is written as its
// digits, text where a number is expected is written as it is, a placeholder without an argument is kept
// literally and surplus arguments are ignored.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorta {

class FormatArg {
public:
    FormatArg(long long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(int v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned long v) : m_value(static_cast<std::int64_t>(v)) {}
    FormatArg(std::string v) : m_value(std::move(v)) {}
    FormatArg(std::string_view v) : m_value(std::string(v)) {}
    FormatArg(const char* v) : m_value(std::string(v != nullptr ? v : "")) {}

    bool isNumber() const { return std::holds_alternative<std::int64_t>(m_value); }
    std::int64_t number() const;
    std::string text() const;

private:
    std::variant<std::int64_t, std::string> m_value;
};

/// One placeholder of a text, as the formatter reads it.
struct FormatPlaceholder {
    std::size_t begin = 0, end = 0; ///< its bytes in the text
    bool left = false, zero = false, hasPrecision = false;
    std::size_t width = 0, precision = 0;
    char conversion = 0;
};
/// The next placeholder the formatter fills, from i on (i moves past it); false when none is left. "%%" and
/// an unknown conversion ("[%]") are literal text, no placeholder.
bool nextPlaceholder(std::string_view fmt, std::size_t& i, FormatPlaceholder& p);
/// Every placeholder of a text in order ("%s", "%-5d"): a translation must keep Polish's.
std::vector<std::string> formatPlaceholders(std::string_view fmt);

std::string formatText(std::string_view fmt, const std::vector<FormatArg>& args);
inline std::string formatText(std::string_view fmt, std::initializer_list<FormatArg> args) {
    return formatText(fmt, std::vector<FormatArg>(args));
}

} // namespace vorta
