/*
 * Converts between UTF-8 text and four single-byte Windows code pages. Each page has a 128-entry
 * table for bytes 0x80..0xFF, and a sorted reverse table serves the other direction. Every
 * character, and every byte of a malformed UTF-8 sequence, maps to exactly one code-page byte,
 * with '?' for whatever the page cannot hold. The length, truncation and Pascal-string field
 * helpers rely on that one-to-one count. splitByCodePage lets a second page carry characters the
 * main one lacks, and firstUnfitCharacter names the first character a round trip would change.
 */
#include "core/sys/codepage.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace vorta {

namespace {

// Unicode code points of the bytes 0x80..0xFF. Positions a code page leaves undefined map to the C1
// control of the same value, so every byte survives a round trip.
constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021, 0x0088, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

constexpr std::array<char16_t, 128> kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152,
    0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122,
    0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0,
    0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD,
    0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA,
    0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF, 0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4,
    0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,
};

// Windows-1254 (Turkish): Windows-1252 with the six Turkish letters in place of Ð Ý Þ ð ý þ; 0x8E and 0x9E
// are undefined there.
constexpr std::array<char16_t, 128> kCp1254 = [] {
    std::array<char16_t, 128> t = kCp1252;
    t[0x8E - 0x80] = 0x008E;
    t[0x9E - 0x80] = 0x009E;
    t[0xD0 - 0x80] = 0x011E;
    t[0xDD - 0x80] = 0x0130;
    t[0xDE - 0x80] = 0x015E;
    t[0xF0 - 0x80] = 0x011F;
    t[0xFD - 0x80] = 0x0131;
    t[0xFE - 0x80] = 0x015F;
    return t;
}();

// Cp1250, and any value outside the four enumerators, uses the 1250 table; codePageNumber and
// reverseOf fall back the same way.
const std::array<char16_t, 128>& tableOf(CodePage cp) {
    switch (cp) {
    case CodePage::Cp1251:
        return kCp1251;
    case CodePage::Cp1252:
        return kCp1252;
    case CodePage::Cp1254:
        return kCp1254;
    case CodePage::Cp1250:
        break;
    }
    return kCp1250;
}

using ReverseTable = std::array<std::pair<char16_t, std::uint8_t>, 128>;

// Pairs each code point with its byte and sorts by code point, then by byte, so toCodePageByte can
// binary search. If two bytes shared a code point, the lower byte would be found.
ReverseTable makeReverse(const std::array<char16_t, 128>& table) {
    ReverseTable r{};
    for (std::size_t i = 0; i < table.size(); ++i)
        r[i] = {table[i], static_cast<std::uint8_t>(0x80 + i)};
    std::sort(r.begin(), r.end());
    return r;
}

const ReverseTable& reverseOf(CodePage cp) {
    // All four tables are built on the first call, whichever page is asked for, because control
    // passes every declaration before the switch.
    static const ReverseTable k1250 = makeReverse(kCp1250);
    static const ReverseTable k1251 = makeReverse(kCp1251);
    static const ReverseTable k1252 = makeReverse(kCp1252);
    static const ReverseTable k1254 = makeReverse(kCp1254);
    switch (cp) {
    case CodePage::Cp1251:
        return k1251;
    case CodePage::Cp1252:
        return k1252;
    case CodePage::Cp1254:
        return k1254;
    case CodePage::Cp1250:
        break;
    }
    return k1250;
}

constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes one UTF-8 character at text[i]; returns the code point (kInvalid for a malformed sequence,
// overlong form, surrogate or value above U+10FFFF) and sets len to the bytes taken (1 when invalid).
char32_t decodeUtf8(std::string_view text, std::size_t i, std::size_t& len) {
    // A malformed sequence takes one byte, so the caller resumes at the next byte and every bad
    // byte yields its own result.
    const auto b0 = static_cast<unsigned char>(text[i]);
    len = 1;
    if (b0 < 0x80)
        return b0;
    std::size_t need = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // The lead byte fixes how many continuation bytes follow and the smallest value that length
    // may encode. A stray continuation byte or a lead of 0xF8..0xFF falls to the else.
    if ((b0 & 0xE0) == 0xC0) {
        need = 1;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        need = 2;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        need = 3;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        return kInvalid;
    }
    if (i + need >= text.size())
        return kInvalid;
    for (std::size_t k = 1; k <= need; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80)
            return kInvalid;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Example: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so it is accepted
    // with len 2. C0 80 decodes to 0, below 0x80, and is rejected as overlong.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return kInvalid;
    len = need + 1;
    return cp;
}

// Writes at most three bytes, enough here because toUtf8 passes only bytes below 0x80 or char16_t
// table values.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

char toCodePageByte(char32_t cp, CodePage page) {
    if (cp < 0x80)
        return static_cast<char>(cp);
    // Malformed input and values above U+FFFF, which no char16_t table holds, become '?'.
    if (cp == kInvalid || cp > 0xFFFF)
        return '?';
    const auto& rev = reverseOf(page);
    const auto key = static_cast<char16_t>(cp);
    // lower_bound with byte 0 finds the first pair whose code point is not below the key; a
    // mismatch there means the page has no byte for it.
    const auto it = std::lower_bound(rev.begin(), rev.end(), std::pair<char16_t, std::uint8_t>{key, 0});
    if (it == rev.end() || it->first != key)
        return '?';
    return static_cast<char>(it->second);
}

} // namespace

// Only the four supported numbers succeed; out is left unchanged on false.
bool codePageOfNumber(unsigned number, CodePage& out) {
    switch (number) {
    case 1250:
        out = CodePage::Cp1250;
        return true;
    case 1251:
        out = CodePage::Cp1251;
        return true;
    case 1252:
        out = CodePage::Cp1252;
        return true;
    case 1254:
        out = CodePage::Cp1254;
        return true;
    default:
        return false;
    }
}

unsigned codePageNumber(CodePage cp) {
    switch (cp) {
    case CodePage::Cp1251:
        return 1251;
    case CodePage::Cp1252:
        return 1252;
    case CodePage::Cp1254:
        return 1254;
    case CodePage::Cp1250:
        break;
    }
    return 1250;
}

// Each byte becomes one character, so conversion cannot fail; the reserve allows for the two- and
// three-byte forms of high bytes.
std::string toUtf8(std::string_view bytes, CodePage cp) {
    const auto& table = tableOf(cp);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        appendUtf8(out, b < 0x80 ? char32_t{b} : char32_t{table[b - 0x80]});
    }
    return out;
}

// Output has one byte per decoded character or malformed byte, with '?' for anything the page
// lacks.
std::string fromUtf8(std::string_view utf8, CodePage cp) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        out.push_back(toCodePageByte(decodeUtf8(utf8, i, len), cp));
        i += len;
    }
    return out;
}

// A character enters a fallback run only when main has no byte for it, it is not itself '?', the
// pages differ, and fallback has a byte. Malformed bytes stay '?' in the main run. Example: "ab",
// then a character only fallback holds, then "c" gives three runs: main "ab", a one-byte fallback
// run, and main "c".
std::vector<CodePageRun> splitByCodePage(std::string_view utf8, CodePage main, CodePage fallback) {
    std::vector<CodePageRun> runs;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        const char32_t cp = decodeUtf8(utf8, i, len);
        char b = toCodePageByte(cp, main);
        bool other = false;
        if (b == '?' && cp != U'?' && main != fallback) {
            const char f = toCodePageByte(cp, fallback);
            if (f != '?') {
                b = f;
                other = true;
            }
        }
        // A new run starts whenever the kind changes, so neighbouring runs never share a flag;
        // empty input gives no runs.
        if (runs.empty() || runs.back().fallback != other)
            runs.push_back({other, {}});
        runs.back().bytes.push_back(b);
        i += len;
    }
    return runs;
}

std::size_t codePageLength(std::string_view utf8, CodePage) {
    // Every character, and every byte of a malformed sequence, becomes one code-page byte.
    std::size_t count = 0;
    // Example: "a", then "é", then a lone 0xFF byte is four bytes of UTF-8 and counts 3.
    for (std::size_t i = 0; i < utf8.size(); ++count) {
        std::size_t len = 1;
        decodeUtf8(utf8, i, len);
        i += len;
    }
    return count;
}

// Returns the longest prefix worth n code-page bytes, cut only between characters, so a multi-byte
// character is never split. An n of 0 gives an empty string, and an n past the end gives the whole
// text.
std::string truncateToCodePage(std::string_view utf8, std::size_t n, CodePage) {
    std::size_t i = 0;
    for (std::size_t count = 0; i < utf8.size() && count < n; ++count) {
        std::size_t len = 1;
        decodeUtf8(utf8, i, len);
        i += len;
    }
    return std::string(utf8.substr(0, i));
}

// Reports the first problem in text order: a NUL as "U+0000", a malformed byte as its hex value
// such as "0xFF", or a character the page cannot round-trip as that character itself. An empty
// result means all of it fits.
std::string firstUnfitCharacter(std::string_view utf8, CodePage cp) {
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len = 1;
        const char32_t c = decodeUtf8(utf8, i, len);
        const std::string_view ch = utf8.substr(i, len);
        if (c == 0)
            return "U+0000";
        if (c == kInvalid) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned char>(utf8[i]));
            return hex;
        }
        // Example: a four-byte character above U+FFFF becomes '?' and comes back as "?", which
        // differs, so it is returned.
        if (toUtf8(fromUtf8(ch, cp), cp) != ch)
            return std::string(ch);
        i += len;
    }
    return {};
}

// The first byte is the stored length, clamped to the bytes that follow: a 5-byte field whose
// first byte is 9 yields only 4 bytes of text. An empty field gives an empty string.
std::string readPString(std::span<const std::uint8_t> field, CodePage cp) {
    if (field.empty())
        return {};
    const std::size_t n = field.size() - 1;
    const std::size_t len = std::min<std::size_t>(field[0], n);
    std::string bytes(len, '\0');
    std::copy_n(field.begin() + 1, len, bytes.begin());
    return toUtf8(bytes, cp);
}

void writePString(std::span<std::uint8_t> field, std::string_view utf8, CodePage cp) {
    if (field.empty())
        return;
    // The length byte cannot count past 255, and one byte of the field goes to it.
    const std::size_t n = std::min<std::size_t>(field.size() - 1, 255);
    std::string bytes = fromUtf8(utf8, cp);
    // Cutting the converted bytes never splits a character, because each byte is one character.
    // For example, a 12-character name in an 11-byte field keeps 10 characters and stores 10 as
    // its length.
    if (bytes.size() > n)
        bytes.resize(n);
    // Zeroes the whole field first, so no bytes of an earlier, longer value remain after the text.
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    field[0] = static_cast<std::uint8_t>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), field.begin() + 1);
}

} // namespace vorta
