/*
 * Converts between hexadecimal text, raw bytes and packed decimal, and computes the 8-bit additive
 * checksum of frames. hexDigit decodes every digit. hexBytes refuses any text it cannot read
 * whole, while hexToFrame treats a bad digit as 0 and hexToInt stops at one. All checksum helpers
 * keep the byte sum modulo 256, so a frame from hexToFrame or appendSum8 passes checkSum8.
 */
#include "core/sys/hex.hpp"

namespace vorta {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::vector<std::uint8_t>> hexBytes(std::string_view text) {
    // An odd length would leave a half byte, so the whole text is refused.
    if (text.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    // i steps by two over an even length, so text[i + 1] always lies inside the text.
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = hexDigit(text[i]);
        const int lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        // "0a" gives 0 * 16 + 10 = 0x0A; "FF" gives 15 * 16 + 15 = 255.
        out.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return out;
}

std::string bytesToHexText(const std::uint8_t* bytes, int count) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    if (bytes == nullptr || count <= 0)
        return out;
    out.reserve(static_cast<std::size_t>(count) * 3);
    for (int i = 0; i < count; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0F]);
        out.push_back(' ');
    }
    return out;
}

std::string bytesToHexText(std::span<const std::uint8_t> bytes) {
    return bytesToHexText(bytes.data(), static_cast<int>(bytes.size()));
}

std::int64_t hexToInt(std::string_view text) {
    std::uint64_t value = 0;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // The blanks are skipped first, so i never exceeds the size and the subtraction cannot wrap; "
    // 0x1F" reads as 31.
    if (text.size() - i >= 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X'))
        i += 2;
    for (; i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0)
            break;
        // Each digit shifts four bits in: "1F" gives 1, then 1 * 16 + 15 = 31.
        value = (value << 4) | static_cast<std::uint64_t>(d);
    }
    return static_cast<std::int64_t>(value);
}

std::vector<std::uint8_t> hexToFrame(std::string_view hex, bool addSum) {
    std::vector<std::uint8_t> out;
    out.reserve(hex.size() / 2 + 1);
    unsigned sum = 0;
    // The i + 1 test stops before a lone last digit, so "ABC" gives only 0xAB.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        // A character that is not a hex digit counts as 0, so "G1" becomes 0x01 instead of
        // failing.
        const auto b = static_cast<std::uint8_t>(((hi < 0 ? 0 : hi) << 4) | (lo < 0 ? 0 : lo));
        out.push_back(b);
        // The sum runs over the converted bytes: 0x80 and 0x90 sum to 0x110, so the appended byte
        // is 0x10.
        sum += b;
    }
    if (addSum)
        out.push_back(static_cast<std::uint8_t>(sum & 0xFF));
    return out;
}

std::string hexToBytes(std::string_view hex, bool addSum) {
    const auto bytes = hexToFrame(hex, addSum);
    return std::string(bytes.begin(), bytes.end());
}

int appendSum8(std::uint8_t* buf, int n) {
    unsigned sum = 0;
    for (int i = 0; i < n; ++i)
        sum += buf[i];
    buf[n] = static_cast<std::uint8_t>(sum & 0xFF);
    return n;
}

bool checkSum8(const std::uint8_t* buf, int n) {
    if (buf == nullptr || n < 1)
        return false;
    unsigned sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum += buf[i];
    // With n == 1 nothing is summed, so the single byte must be 0.
    return buf[n - 1] == static_cast<std::uint8_t>(sum & 0xFF);
}

std::uint8_t sum8(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (auto b : bytes)
        sum += b;
    return static_cast<std::uint8_t>(sum & 0xFF);
}

int bcdToByte(std::uint8_t bcd) { return (bcd >> 4) * 10 + (bcd & 0x0F); }

std::uint8_t byteToBcd(int value) {
    // Only the last two decimal digits are kept: 142 becomes 0x42.
    return static_cast<std::uint8_t>(((value / 10) % 10) << 4 | (value % 10));
}

std::string textBeforeDot(std::string_view text) {
    const auto dot = text.find('.');
    return std::string(dot == std::string_view::npos ? text : text.substr(0, dot));
}

std::string bytesToText(const std::uint8_t* bytes, int count) {
    if (bytes == nullptr || count <= 0)
        return {};
    return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(count));
}

// Both split by truncating division: 90000 seconds give day 1 and second of day 3600.
std::int64_t unixDays(std::int64_t seconds) { return seconds / 86400; }
std::int64_t unixSecondOfDay(std::int64_t seconds) { return seconds % 86400; }

} // namespace vorta
