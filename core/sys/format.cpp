#include "core/sys/format.hpp"

#include <cstdlib>

namespace vorta {

std::int64_t FormatArg::number() const {
    if (const auto* v = std::get_if<std::int64_t>(&m_value))
        return *v;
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
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && n++ == chars)
            break;
    }
    return s.substr(0, i);
}

std::string pad(std::string body, std::size_t width, bool left, char fill = ' ') {
    const std::size_t chars = charCount(body);
    if (chars >= width)
        return body;
    const std::string padding(width - chars, fill);
    return left ? body + padding : padding + body;
}

std::string digits(std::uint64_t v, unsigned base, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), set[v % base]);
        v /= base;
    } while (v != 0);
    return out;
}
} // namespace

std::string formatText(std::string_view fmt, const std::vector<FormatArg>& args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < fmt.size()) {
        const char c = fmt[i];
        if (c != '%') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t start = i++;
        if (i < fmt.size() && fmt[i] == '%') {
            out.push_back('%');
            ++i;
            continue;
        }
        bool left = false;
        bool zero = false;
        while (i < fmt.size() &&
               (fmt[i] == '-' || fmt[i] == '0' || fmt[i] == '+' || fmt[i] == ' ' || fmt[i] == '#')) {
            left = left || fmt[i] == '-';
            zero = zero || fmt[i] == '0';
            ++i;
        }
        std::size_t width = 0;
        while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && width < 10000)
            width = width * 10 + static_cast<std::size_t>(fmt[i++] - '0');
        bool hasPrecision = false;
        std::size_t precision = 0;
        if (i < fmt.size() && fmt[i] == '.') {
            hasPrecision = true;
            ++i;
            while (i < fmt.size() && fmt[i] >= '0' && fmt[i] <= '9' && precision < 10000)
                precision = precision * 10 + static_cast<std::size_t>(fmt[i++] - '0');
        }
        while (i < fmt.size() && (fmt[i] == 'l' || fmt[i] == 'h'))
            ++i;
        if (i >= fmt.size()) {
            out.append(fmt.substr(start));
            break;
        }
        const char conv = fmt[i++];
        const bool known = conv == 's' || conv == 'd' || conv == 'i' || conv == 'u' || conv == 'x' ||
                           conv == 'X' || conv == 'c';
        if (!known || next >= args.size()) {
            out.append(fmt.substr(start, i - start));
            continue;
        }
        const FormatArg& arg = args[next++];
        std::string body;
        if (conv == 's') {
            body = arg.text();
            if (hasPrecision)
                body = std::string(charPrefix(body, precision));
        } else if (conv == 'c') {
            body = arg.isNumber() ? std::string(1, static_cast<char>(arg.number())) : arg.text().substr(0, 1);
        } else if (!arg.isNumber()) {
            body = arg.text(); // a bad translation: show the text rather than nothing
        } else {
            const std::int64_t v = arg.number();
            const bool hex = conv == 'x' || conv == 'X';
            const bool negative = !hex && v < 0;
            const std::uint64_t magnitude =
                hex ? static_cast<std::uint64_t>(v)
                    : (negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v));
            body = digits(magnitude, hex ? 16 : 10, conv == 'X');
            if (hasPrecision && body.size() < precision)
                body.insert(0, precision - body.size(), '0');
            if (zero && !left && !hasPrecision && width > body.size() + (negative ? 1 : 0))
                body.insert(0, width - body.size() - (negative ? 1 : 0), '0');
            if (negative)
                body.insert(0, 1, '-');
        }
        out += pad(std::move(body), width, left);
    }
    return out;
}

} // namespace vorta
