/*
 * Makes text from outside the program safe to show on a terminal, and writes text line by line.
 * terminalText walks the input with utf8At one well-formed UTF-8 sequence at a time, and escape
 * writes each rejected byte or control code point as a visible escape. isTerminal maps the
 * standard streams to their file descriptors. Say::lines writes one line per break, counting CR,
 * LF or CRLF as one break.
 */
#include "cli/commands/terminal_text.hpp"
#include "cli/commands/say.hpp"

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace vorta::cli {

namespace {
// "\xNN" for a byte, "\u00NN" for a C1 control character.
void escape(std::string& out, unsigned v, bool codePoint) {
    char buf[8];
    if (codePoint)
        std::snprintf(buf, sizeof buf, "\\u%04x", v);
    else
        std::snprintf(buf, sizeof buf, "\\x%02x", v);
    out += buf;
}

// The length of the well-formed UTF-8 sequence at s[i] (shortest form, no surrogates, at most U+10FFFF)
// and its code point; 0 when the bytes there are not one.
std::size_t utf8At(std::string_view s, std::size_t i, std::uint32_t& cp) {
    // Reads without a bounds check; continuation bytes are read only after the length test below.
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    std::size_t n = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07u;
    } else {
        return 0;
    }
    // A lead byte cut off by the end of the text is rejected, e.g. a trailing "\xE2\x82" returns
    // 0.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(k) & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (b(k) & 0x3Fu);
    }
    // Two-byte overlongs are already excluded by the C2 lower bound; E0 80 80 decodes to 0, below
    // 0x800, so it is rejected.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
        return 0;
    return n;
}
} // namespace

std::string terminalText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t cp = 0;
        const std::size_t n = utf8At(text, i, cp);
        if (n == 0) {
            // Only the bad byte is consumed, so a valid character right after a stray byte still
            // passes through unchanged.
            escape(out, static_cast<unsigned char>(text[i]), false);
            ++i;
            continue;
        }
        if (cp < 0x20 || cp == 0x7F)
            escape(out, cp, false);
        else if (cp >= 0x80 && cp <= 0x9F)
            escape(out, cp, true);
        else if (cp == '\\')
            out += "\\\\";
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

bool isTerminal(const std::ostream& os) {
    // Any other stream, e.g. a std::ostringstream, counts as not a terminal.
    if (&os == &std::cout)
        return ::isatty(STDOUT_FILENO) == 1;
    if (&os == &std::cerr || &os == &std::clog)
        return ::isatty(STDERR_FILENO) == 1;
    return false;
}

Say& Say::lines(std::string_view text) {
    std::size_t begin = 0;
    for (;;) {
        // For "a\r\nb\n" this writes "a", then "b", then an empty final piece, so a trailing break
        // yields an extra empty line; empty text writes just one "\n".
        const std::size_t end = text.find_first_of("\r\n", begin);
        *this << text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
        *this << '\n';
        if (end == std::string_view::npos)
            return *this;
        begin = end + 1;
        if (text[end] == '\r' && begin < text.size() && text[begin] == '\n')
            ++begin; // "\r\n" is one break
    }
}

} // namespace vorta::cli
