/*
 * A printf-like formatter for translated texts. nextPlaceholder finds the next %s, %d, %i, %u, %x,
 * %X or %c along with its flags, width and precision; formatPlaceholders lists these, and
 * formatText fills them in order from FormatArg values. Widths and string precisions count UTF-8
 * characters rather than bytes. A placeholder with no argument left stays in the text, and a text
 * given to a number conversion is shown as text.
 */
#include "core/sys/format.hpp"

#include <cstdlib>

namespace vorta {

std::int64_t FormatArg::number() const {
    if (const auto* v = std::get_if<std::int64_t>(&m_value))
        return *v;
    // Text is read with strtoll in base 10: "12ab" gives 12, and text with no leading number gives
    // 0.
    return std::strtoll(std::get<std::string>(m_value).c_str(), nullptr, 10);
}

std::string FormatArg::text() const {
    if (const auto* v = std::get_if<std::string>(&m_value))
        return *v;
    return std::to_string(std::get<std::int64_t>(m_value));
}

namespace {
// Widths and precisions count characters, not UTF-8 bytes: "%-40s" lines up Polish names too.
std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

// The first `chars` characters of s.
std::string_view charPrefix(std::string_view s, std::size_t chars) {
    std::size_t i = 0;
    for (std::size_t n = 0; i < s.size(); ++i) {
        // The loop stops at the start byte of the character after the prefix: for "żab" with chars
        // 1, i becomes 2 and the result is "ż".
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == chars)
            break;
    }
    return s.substr(0, i);
}

std::string pad(std::string body, std::size_t width, bool left, char fill = ' ') {
    const std::size_t chars = charCount(body);
    // Padding only widens a body; a longer body is never cut.
    if (chars >= width)
        return body;
    const std::string padding(width - chars, fill);
    return left ? body + padding : padding + body;
}

std::string digits(std::uint64_t v, unsigned base, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The do-while makes 0 come out as "0" rather than "".
    do {
        out.insert(out.begin(), set[v % base]);
        v /= base;
    } while (v != 0);
    return out;
}
} // namespace

bool nextPlaceholder(std::string_view fmt, std::size_t& i, FormatPlaceholder& p) {
    while (i < fmt.size()) {
        if (fmt[i] != '%') {
            ++i;
            continue;
        }
        p = FormatPlaceholder{};
        p.begin = i++;
        // After "%%" the scan goes on from the next character.
        if (i < fmt.size() && fmt[i] == '%') { // "%%": a literal per cent sign
            ++i;
            continue;
        }
        // The flags '+', ' ' and '#' are accepted but have no effect.
        while (i < fmt.size() &&
               (fmt[i] == '-' || fmt[i] == '0' || fmt[i] == '+' || fmt[i] == ' ' || fmt[i] == '#')) {
            p.left = p.left || fmt[i] == '-';
            p.zero = p.zero || fmt[i] == '0';
            ++i;
        }
        // Reading stops once the width reaches 10000. In "%123456d" the leftover '6' becomes the
        // conversion, so that placeholder stays literal.
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && p.width < 10000)
            p.width = p.width * 10 + static_cast<std::size_t>(fmt[i++] - '0');
        if (i < fmt.size() && fmt[i] == '.') {
            p.hasPrecision = true;
            ++i;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && p.precision < 10000)
                p.precision = p.precision * 10 + static_cast<std::size_t>(fmt[i++] - '0');
        }
        // Length modifiers such as "l" in "%ld" are skipped.
        while (i < fmt.size() && (fmt[i] == 'l' || fmt[i] == 'h'))
            ++i;
        // A placeholder cut off at the end of the format ends the scan.
        if (i >= fmt.size()) // a cut placeholder at the end stays literal
            return false;
        p.conversion = fmt[i++];
        p.end = i;
        const char c = p.conversion;
        if (c == 's' || c == 'd' || c == 'i' || c == 'u' || c == 'x' || c == 'X' || c == 'c')
            return true;
        // Anything else ("[%]") is literal text.
    }
    return false;
}

std::vector<std::string> formatPlaceholders(std::string_view fmt) {
    std::vector<std::string> out;
    std::size_t i = 0;
    FormatPlaceholder p;
    while (nextPlaceholder(fmt, i, p))
        out.emplace_back(fmt.substr(p.begin, p.end - p.begin));
    return out;
}

std::string formatText(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    std::size_t next = 0;
    std::size_t i = 0;
    std::size_t copied = 0; // fmt before this is in out
    FormatPlaceholder p;
    while (nextPlaceholder(fmt, i, p)) {
        // When the arguments run out, copied is not moved on, so the placeholder is copied later
        // as part of the literal text.
        if (next >= args.size())
            continue; // kept literally with the text around it
        // Literal text up to the placeholder, "%%" as one sign.
        for (std::size_t k = copied; k < p.begin; ++k) {
            out.push_back(fmt[k]);
            // In literal text "%%" becomes one sign, but only when both characters lie before the
            // placeholder.
            if (fmt[k] == '%' && k + 1 < p.begin && fmt[k + 1] == '%')
                ++k;
        }
        copied = p.end;
        const char conv = p.conversion;
        const std::size_t width = p.width, precision = p.precision;
        const bool left = p.left, zero = p.zero, hasPrecision = p.hasPrecision;
        const FormatArg& arg = args[next++];
        std::string body;
        if (conv == 's') {
            body = arg.text();
            if (hasPrecision)
                body = std::string(charPrefix(body, precision));
        } else if (conv == 'c') {
            // A number gives its low byte; a text gives its first byte.
            body = arg.isNumber() ? std::string(1, static_cast<char>(arg.number())) : arg.text().substr(0, 1);
        } else if (!arg.isNumber()) {
            body = arg.text(); // a bad translation: show the text rather than nothing
        } else {
            const std::int64_t v = arg.number();
            const bool hex = conv == 'x' || conv == 'X';
            // Hex shows the two's complement, so -1 gives ffffffffffffffff. Negating in unsigned
            // arithmetic keeps the smallest int64 from overflowing.
            const bool negative = !hex && v < 0;
            const std::uint64_t magnitude =
                hex ? static_cast<std::uint64_t>(v)
                    : (negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
            body = digits(magnitude, hex ? 16 : 10, conv == 'X');
            // The precision pads the digits with zeros: "%.3d" of 7 gives "007".
            if (hasPrecision && body.size() < precision)
                body.insert(0, precision - body.size(), '0');
            // For "%05d" of -42, the digits "42" get 5 - 2 - 1 = 2 zeros, then the sign, giving
            // "-0042". This is skipped with '-' or a precision.
            if (zero && !left && !hasPrecision && width > body.size() + (negative ? 1 : 0))
                body.insert(0, width - body.size() - (negative ? 1 : 0), '0');
            if (negative)
                body.insert(0, 1, '-');
        }
        // The fill is always a space here, so the zero flag has no effect on %s and %c.
        out += pad(std::move(body), width, left);
    }
    // The text after the last filled placeholder, with "%%" collapsed there too.
    for (std::size_t k = copied; k < fmt.size(); ++k) {
        out.push_back(fmt[k]);
        if (fmt[k] == '%' && k + 1 < fmt.size() && fmt[k + 1] == '%')
            ++k;
    }
    return out;
}

} // namespace vorta
