#pragma once
// Golden bytes of every bus command of docs/PROTOCOL.md: the request as the link puts it on the wire
// (00 first) and the answer of the simulated device, written by hand from that document, never from the
// code that frames them, so a framing fault made alike by the link and the simulator still shows.
//
// The rows run in this order on one bus (tests/sim/golden_frames_test.cpp); the writes put what the later
// reads read back. Module 5: serial 12 34 56 78, system identifier "DEMO000042", firmware v3.01 built
// 2016-08-05 on a VORTA-C2, 300 stored events, status bytes 00 01 00 00 00 A4 00 00 00 01 (door open,
// about 10 V, edit mode), synchronisation marker FD 43 4F 4B 5A 00 00 00, a kind "D" card
// 01 23 45 67 89 lying on reader B. The converter's reader holds the card 0A 0B 0C 0D 0E of kind "N".
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/link/chn.hpp"

namespace vorta::golden {

using Bytes = std::vector<std::uint8_t>;

/// "FF FF 05 [00..7F] D6": hexadecimal bytes; [a..b] stands for the run a, a + 1, ..., b.
inline Bytes hexBytes(std::string_view text) {
    Bytes out;
    const auto digit = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    const auto byteAt = [&](std::size_t i) { return digit(text[i]) * 16 + digit(text[i + 1]); };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ') {
            ++i;
        } else if (text[i] == '[') { // [aa..bb]
            for (int b = byteAt(i + 1); b <= byteAt(i + 5); ++b)
                out.push_back(static_cast<std::uint8_t>(b));
            i += 8;
        } else {
            out.push_back(static_cast<std::uint8_t>(byteAt(i)));
            i += 2;
        }
    }
    return out;
}

/// The frame rule of the document, apart from the code under test: marker FF FF or DD DD, L = the bytes
/// after L, the last byte the low 8 bits of the sum of every byte from the marker to the last payload byte.
inline bool documentFrame(const Bytes& f) {
    if (f.size() < 6 || f[0] != f[1] || (f[0] != 0xFF && f[0] != 0xDD) || f[3] != f.size() - 4)
        return false;
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < f.size(); ++i)
        sum += f[i];
    return (sum & 0xFF) == f.back();
}

/// "FF FF 05 02 0E 13": readable in a failure message.
inline std::string hexText(const Bytes& b) {
    static const char* digits = "0123456789ABCDEF";
    std::string t;
    for (const std::uint8_t x : b) {
        if (!t.empty())
            t += ' ';
        t += digits[x >> 4];
        t += digits[x & 15];
    }
    return t;
}

inline Bytes slice(const Bytes& b, std::size_t from, std::size_t to) {
    return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from), b.begin() + static_cast<std::ptrdiff_t>(to));
}
template <std::size_t N> Bytes bytesOf(const std::array<std::uint8_t, N>& a) {
    return Bytes(a.begin(), a.end());
}
template <std::size_t N> std::array<std::uint8_t, N> arrayOf(const Bytes& b) {
    std::array<std::uint8_t, N> a{};
    std::copy_n(b.begin(), N, a.begin());
    return a;
}

struct GoldenExchange {
    const char* command;
    const char* request; // on the wire: 00, then the frame
    const char* answer;  // the answer frame
    /// Calls the command's method (its answer is the golden one) and checks its result and what it decodes.
    std::function<void(TChn& chn, const Bytes& answer)> call;
};

// The 38-byte user records of users 7 and 8 as a module holds them.
inline constexpr const char* kUser7 = "04 A1 B2 C3 D4 "       // identifier bytes
                                      "00 "                   // weekly schedule
                                      "00 07 "                // user identifier
                                      "12 34 AA AA AA AA "    // code 1234
                                      "10 "                   // rights
                                      "FF "                   // entries limit
                                      "FF FF FF FF FF "       // reserved
                                      "4A 61 6E 20 4B 6F 77 " // name "Jan Kowalski", spaces to 16
                                      "61 6C 73 6B 69 20 20 20 20 "
                                      "00"; // identifier flags: a card
inline constexpr const char* kUser8 = "04 A1 B2 C3 D5 01 00 08 56 78 9A AA AA AA 13 05 FF FF FF FF FF "
                                      "41 6E 6E 61 20 4E 6F 77 61 6B 20 20 20 20 20 20 " // "Anna Nowak"
                                      "80"; // identifier flags: an iButton

inline const std::vector<GoldenExchange>& goldenExchanges() {
    static const std::vector<GoldenExchange> rows = {
        {"03 wrClock 2018-01-02 09:05:07 (Tuesday)", "00 FF FF 05 09 03 18 01 02 02 09 05 07 41",
         "FF FF 05 02 03 08",
         [](TChn& c, const Bytes&) {
             EXPECT_EQ(c.wrClock(5, LocalDateTime{2018, 1, 2, 9, 5, 7, 0}), SND_OK);
         }},
        {"02 rdClock", "00 FF FF 05 02 02 07", "FF FF 05 09 02 18 01 02 02 09 05 07 40",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 12> out{};
             EXPECT_EQ(c.rdClock(5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 0, 12)); // marker, address, L, code, seven clock bytes
         }},
        {"1F cmd1F", "00 FF FF 05 02 1F 24",
         "FF FF 05 12 1F 18 01 02 02 09 05 07 00 00 00 00 00 00 00 00 00 66",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 16> out{};
             EXPECT_EQ(c.cmd1F(5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 5, 21));
         }},
        {"04 applyWrite", "00 FF FF 05 02 04 09", "FF FF 05 02 04 09",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.applyWrite(5), SND_OK); }},
        {"05 rdIdent", "00 FF FF 05 02 05 0A", "FF FF 05 0A 05 12 34 56 78 ED CB A9 87 0E",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 8> out{};
             EXPECT_EQ(c.rdIdent(5, out, 200, 1000), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 5, 13)); // the serial and its complements
         }},
        {"05 DD probeConverter", "00 DD DD 00 02 05 C1", "DD DD 00 06 05 56 4C 43 31 DB",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.probeConverter(), SND_OK); }},
        {"0E rdCard at a module", "00 FF FF 05 02 0E 13", "FF FF 05 08 0E 01 23 45 67 89 41 B3",
         [](TChn& c, const Bytes& a) {
             CardRead card;
             EXPECT_EQ(c.readCard(5, card, 100, 1000), CardReply::Valid);
             EXPECT_EQ(bytesOf(card.id), slice(a, 5, 10));
             EXPECT_EQ(card.reader, 'B'); // flags bit 0
             EXPECT_EQ(card.kind, 'D');   // flags bit 6
         }},
        {"0E DD rdCard at the converter", "00 DD DD 00 02 0E CA", "DD DD 00 08 0E 0A 0B 0C 0D 0E 01 0D",
         [](TChn& c, const Bytes& a) {
             CardRead card;
             EXPECT_EQ(c.readCard(0, card, 100, 400), CardReply::Valid);
             EXPECT_EQ(bytesOf(card.id), slice(a, 5, 10));
             EXPECT_EQ(card.kind, 'N'); // flags bit 0
         }},
        {"06 readerCommand B 7800", "00 FF FF 05 05 06 01 78 00 87", "FF FF 05 02 06 0B",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.readerCommand(5, 'B', 0x7800, false), SND_OK); }},
        {"0F DD readerCommand U FFFF", "00 DD DD 00 04 0F FF FF CB", "DD DD 00 02 0F CB",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.readerCommand(0, 'U', 0xFFFF, true), SND_OK); }},
        {"0B wrCell page 300 record 5", "00 FF FF 05 0C 0B 2C 45 11 22 33 44 55 66 77 88 EF",
         "FF FF 05 04 0B 2C 45 83",
         [](TChn& c, const Bytes&) {
             EXPECT_EQ(c.wrCell(5, 300, 5, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88}), SND_OK);
         }},
        {"0A rdCell page 300 record 5", "00 FF FF 05 04 0A 2C 45 82",
         "FF FF 05 0C 0A 2C 45 11 22 33 44 55 66 77 88 EE",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 8> out{};
             EXPECT_EQ(c.rdCell(5, 300, 5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 7, 15));
         }},
        {"22 wrBlock page 300 half 1", "00 FF FF 05 84 22 2C 41 [00..7F] D6", "FF FF 05 04 22 2C 41 96",
         [](TChn& c, const Bytes&) {
             EXPECT_EQ(c.wrBlock(5, 300, 1, arrayOf<128>(hexBytes("[00..7F]"))), SND_OK);
         }},
        {"23 rdBlock page 300 half 1", "00 FF FF 05 04 23 2C 41 97", "FF FF 05 84 23 2C 41 [00..7F] D7",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 128> out{};
             EXPECT_EQ(c.rdBlock(5, 300, 1, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 7, 135));
         }},
        {"16 cmd16 page 253", "00 FF FF 05 04 16 00 FD 1A", "FF FF 05 02 16 1B",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.cmd16(5, 253), SND_OK); }},
        {"20 wrUser index 2, first of a sequence",
         "00 FF FF 05 2A 20 00 02 04 A1 B2 C3 D4 00 00 07 12 34 AA AA AA AA 10 FF FF FF FF FF FF 4A 61 6E 20 "
         "4B 6F "
         "77 61 6C 73 6B 69 20 20 20 20 00 3A",
         "FF FF 05 04 20 00 02 29",
         [](TChn& c, const Bytes&) {
             std::uint8_t sequence = 0;
             EXPECT_EQ(c.wrUser(5, 2, arrayOf<38>(hexBytes(kUser7)), sequence), SND_OK);
             EXPECT_EQ(sequence, 1);
         }},
        {"28 wrUser index 3, later in a sequence",
         "00 FF FF 05 2A 28 00 03 04 A1 B2 C3 D5 01 00 08 56 78 9A AA AA AA 13 05 FF FF FF FF FF 41 6E 6E 61 "
         "20 4E "
         "6F 77 61 6B 20 20 20 20 20 20 80 A7",
         "FF FF 05 04 28 00 03 32",
         [](TChn& c, const Bytes&) {
             std::uint8_t sequence = 1;
             EXPECT_EQ(c.wrUser(5, 3, arrayOf<38>(hexBytes(kUser8)), sequence), SND_OK);
         }},
        {"21 rdUser index 2", "00 FF FF 05 04 21 00 02 2A",
         "FF FF 05 2A 21 00 02 04 A1 B2 C3 D4 00 00 07 12 34 AA AA AA AA 10 FF FF FF FF FF FF 4A 61 6E 20 4B "
         "6F 77 "
         "61 6C 73 6B 69 20 20 20 20 00 3B",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 38> out{};
             EXPECT_EQ(c.rdUser(5, 2, out), SND_OK);
             EXPECT_EQ(bytesOf(out), hexBytes(kUser7));
             EXPECT_EQ(bytesOf(out), slice(a, 7, 45));
         }},
        {"24 rdUserMap slice 0 (users 2 and 3: byte 15 bits 2, 3)", "00 FF FF 05 03 24 00 2A",
         "FF FF 05 13 24 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 0C 46",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 16> out{};
             EXPECT_EQ(c.rdUserMap(5, 0, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 6, 22));
         }},
        {"0D rdEventCounter (300 events)", "00 FF FF 05 02 0D 12", "FF FF 05 06 0D 01 2C 00 00 43",
         [](TChn& c, const Bytes& a) {
             EventCounter ec;
             EXPECT_EQ(c.rdEventCounter(5, ec), SND_OK);
             EXPECT_EQ(ec.count, 300);
             EXPECT_EQ(ec.writeIndex, 309); // N + N div 32
             EXPECT_EQ(bytesOf(ec.head), slice(a, 0, 9));
         }},
        {"0F SET_DOOR_UNB_ON", "00 FF FF 05 02 0F 14", "FF FF 05 02 0F 14",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.SET_DOOR_UNB_ON(5), SND_OK); }},
        {"19 rdState (door unblocked: byte 2 bit 1, byte 6 bit 5)", "00 FF FF 05 02 19 1E",
         "FF FF 05 0B 19 00 01 02 00 00 A4 20 00 00 EE",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 9> out{};
             EXPECT_EQ(c.rdState(5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 5, 14));
         }},
        {"1B ackState", "00 FF FF 05 02 1B 20", "FF FF 05 02 1B 20",
         [](TChn& c, const Bytes&) { EXPECT_TRUE(c.ackState(5)); }},
        {"10 SET_DOOR_UNB_OFF", "00 FF FF 05 02 10 15", "FF FF 05 02 10 15",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.SET_DOOR_UNB_OFF(5), SND_OK); }},
        {"27 rdStatusEx: serial, system identifier, marker, events 300, users 2, status 0-9",
         "00 FF FF 05 02 27 2C",
         "FF FF 05 26 27 12 34 56 78 44 45 4D 4F 30 30 30 30 34 32 FD 43 4F 4B 5A 00 00 00 01 2C 00 02 00 01 "
         "00 00 "
         "00 A4 00 00 00 01 B8",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 41> out{};
             EXPECT_EQ(c.rdStatusEx(5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 0, 41)); // the frame without its sum
         }},
        {"1C rdVersion v3.01 2016-08-05 VORTA-C2", "00 FF FF 05 02 1C 21",
         "FF FF 05 10 1C 33 30 31 32 30 31 36 30 38 30 35 56 4C 32 2D",
         [](TChn& c, const Bytes& a) {
             std::array<std::uint8_t, 14> out{};
             EXPECT_EQ(c.rdVersion(5, out), SND_OK);
             EXPECT_EQ(bytesOf(out), slice(a, 5, 19));
         }},
        {"11 cmd11 kind 13 value 0007", "00 FF FF 05 05 11 13 00 07 33", "FF FF 05 02 11 16",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.cmd11(5, 0x13, 0x0007), SND_OK); }},
        {"12 cmd12", "00 FF FF 05 02 12 17", "FF FF 05 02 12 17",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.cmd12(5), SND_OK); }},
        {"1A cmd1A 1234, low byte first", "00 FF FF 05 04 1A 34 12 67", "FF FF 05 02 1A 1F",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.cmd1A(5, 0x1234), SND_OK); }},
        {"1E converterCmd 00 0F FF 00, answered with marker FF FF", "00 DD DD 00 06 1E 00 0F FF 00 EC",
         "FF FF 00 02 1E 1E",
         [](TChn& c, const Bytes&) {
             EXPECT_EQ(c.converterCmd({0x00, 0x0F, 0xFF, 0x00}), SND_OK);
         }},
        {"29 cmd29", "00 FF FF 05 02 29 2E", "FF FF 05 02 29 2E",
         [](TChn& c, const Bytes&) { EXPECT_EQ(c.cmd29(5), SND_OK); }},
    };
    return rows;
}

} // namespace vorta::golden
