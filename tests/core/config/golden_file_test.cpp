// A checked-in configuration file, tests/data/small.kkd, read byte by byte as the file format describes
// it: the stored bytes, and the plain bytes of the header and the first blocks of each kind, got with a
// block routine written here from the format description (not the program's). The program reads the
// file with the fixed key and writes the same bytes back.
//
// The file was made with the command-line tool (fixed key), one command a line:
//   vorta config new small.kkd --name Biuro --id 12AB34CD56 --port COM3 --modules 1,2
//         --description "Two doors, two users, one schedule"
//   vorta schedules edit small.kkd --yes OP, for each OP of: daily-add 1; frame-set 1 1 07:00 15:30;
//         daily-rename 1 "Office hours"; weekly-add 1; weekly-rename 1 "Working week";
//         weekly-set 1 mon-fri 1; weekly-set 1 sat none; weekly-set 1 sun none
//   vorta users add small.kkd --surname Kowalski --first-name Jan --card 00A1B2C3D4 --code 1234
//         --modules all --schedule 1
//   vorta users add small.kkd --surname Nowak --first-name Anna --modules 1
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "core/config/file_io.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

const fs::path kSmall = fs::path(VORTA_SOURCE_DIR) / "tests" / "data" / "small.kkd";

Bytes fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string hexText(std::span<const std::uint8_t> b) {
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

// ---- the block routine, from the format description ----

// The 4 check bytes over the given data bytes.
Bytes formatCheck(std::span<const std::uint8_t> data) {
    int a = 56, b = 76, c = 5, d = 230;
    for (const int x : data) {
        a = (a + c + x) & 0xFF;
        b = ((b + (a & 31)) ^ 39) & 0xFF;
        c = (((c - b) ^ a ^ d) + (a ^ 175)) & 0xFF;
        d = (d - (c & 15) - (b & 7) - (a | 5) - (x & 63)) & 0xFF;
    }
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
            static_cast<std::uint8_t>(d)};
}

// The plain bytes of scrambled ones, with the keyed stream of key k (1-based k[1..L] in the description).
Bytes formatUnscramble(std::span<const std::uint8_t> stored, std::string_view k) {
    const int len = static_cast<int>(k.size());
    const auto key = [&](int i) {
        return static_cast<int>(static_cast<unsigned char>(k[static_cast<std::size_t>(i)]));
    };
    int p = key(len - 1), q = key(len - 2), r = 199, x = key(0) ^ 133, y = key(1) ^ 51;
    for (int i = 0; i < len; ++i)
        r += key(i);
    r &= 0xFF;
    int s = p ^ q ^ r ^ 197;
    int cursor = 0;
    const auto next = [&] {
        const int v = key(cursor);
        cursor = (cursor + 1) % len;
        return v;
    };
    Bytes plain;
    int i = 0;
    for (const int stored_byte : stored) {
        ++i;
        const int v = (stored_byte - s - x) & 0xFF;
        plain.push_back(static_cast<std::uint8_t>(v));
        x = (x + y) & 0xFF;
        y = (y + v) & 0xFF;
        p = (next() + p + s / 8 + y) & 0xFF;
        q = ((next() ^ len) + (q ^ r) + 79) & 0xFF;
        r = ((next() ^ p) + r + q + (i & 63)) & 0xFF;
        s = (s + p + q + next() + r) & 0xFF;
        if (len % 2 == 0)
            next();
    }
    return plain;
}

// The block of n data bytes at file position pos: its check bytes and data, plain.
struct PlainBlock {
    Bytes check;
    Bytes data;
};
PlainBlock plainBlock(const Bytes& file, std::size_t pos, std::size_t n) {
    Bytes plain = formatUnscramble(std::span(file).subspan(pos, n), kFixedKey);
    plain.insert(plain.end(), file.begin() + static_cast<std::ptrdiff_t>(pos + n),
                 file.begin() + static_cast<std::ptrdiff_t>(pos + n + 4)); // the last 4 data bytes: as stored
    return {Bytes(plain.begin(), plain.begin() + 4), Bytes(plain.begin() + 4, plain.end())};
}

// File positions and data sizes of the blocks checked (2 modules, 3 users, no groups: 6 user assignments).
constexpr std::size_t kHeader = 0, kHeaderSize = 21104;
constexpr std::size_t kInputNames = 21108, kInputNamesSize = 230;
constexpr std::size_t kUser1 = 21342, kUser2 = kUser1 + 499, kUserSize = 495;
constexpr std::size_t kUserMod1 = kUser1 + 3 * 499, kUserMod3 = kUserMod1 + 2 * 84, kUserModSize = 80;
constexpr std::size_t kModule1 = kUserMod1 + 6 * 84, kModuleSize = 757;
constexpr std::size_t kOptions1 = kModule1 + 761, kOptionsSize = 297;
constexpr std::size_t kFileSize = kModule1 + 2 * (761 + 301 + 301);

} // namespace

TEST(GoldenFile, HeaderAndFirstBlocksHoldWhatTheFormatSays) {
    const Bytes file = fileBytes(kSmall);
    ASSERT_EQ(file.size(), kFileSize);
    ASSERT_EQ(kFileSize, 26069u);
    // As stored: the header's check and version, scrambled; its last 4 data bytes (reserved, archive
    // automatically, alarm sound, archive period) stored as they are.
    EXPECT_EQ(hexText(std::span(file).subspan(0, 9)), "51 3F 8C CA 2F CF 78 39 BB");
    EXPECT_EQ(hexText(std::span(file).subspan(4 + 21100, 4)), "00 00 00 00");

    struct Range {
        std::size_t block, size, at; // the block's file position and data size, the data offset
        const char* bytes;
        const char* what;
    };
    const Range ranges[] = {
        {kHeader, kHeaderSize, 0, "04 31 2E 30 68", "version \"1.0h\""},
        {kHeader, kHeaderSize, 21, "05 42 69 75 72 6F", "configuration name \"Biuro\""},
        {kHeader, kHeaderSize, 215, "31 32 41 42 33 34 43 44 35 36", "system identifier \"12AB34CD56\""},
        {kHeader, kHeaderSize, 343, "04 43 4F 4D 33 00 00",
         "serial port \"COM3\" (string[5]), converter type 0"},
        {kHeader, kHeaderSize, 358, "70 52 02 00 03 00 00 00 06 00 00 00 FF FF FF FF",
         "header size 21104, 2 modules, 3 users, 0 groups, reserved, 6 user assignments, selected module -1"},
        {kHeader, kHeaderSize, 374, "01 0D 23 A2 FF FF FF FF 01",
         "time-frame cell 0: daily schedule 1 from 420 to 930 minutes (bits 21..11, 10..0), a free slot, "
         "mark 1"},
        {kHeader, kHeaderSize, 1562, "FF 01 FF FF FF FF FF FF 01",
         "weekly area, Monday record 0: byte 1 (weekly schedule 1) daily schedule 1, mark 1"},
        {kHeader, kHeaderSize, 1562 + 5 * 297, "FF FF", "weekly area, Saturday: weekly schedule 1 no access"},
        {kHeader, kHeaderSize, 1562 + 7 * 297, "FF 00", "weekly directory page: weekly schedule 1 present"},
        {kHeader, kHeaderSize, 3938 + 33, "0C 4F 66 66 69 63 65 20 68 6F 75 72 73",
         "daily schedule name 1 \"Office hours\""},
        {kHeader, kHeaderSize, 12386 + 33, "0C 57 6F 72 6B 69 6E 67 20 77 65 65 6B",
         "weekly schedule name 1 \"Working week\""},
        {kHeader, kHeaderSize, 21090, "04 30 36 30 30 00 00 01 01 00",
         "archive time \"0600\", weekday 0, day 0, download events automatically, setting flag 1, no "
         "pop-ups"},
        {kInputNames, kInputNamesSize, 0, "0C 49 6E 66 6F 72 6D 61 63 6A 61 20 31",
         "information input name 1 \"Informacja 1\""},
        {kUser1, kUserSize, 0, "01 00 00 00 00 00 00 00 FF FF 47 29 0A AA AA AA 00 33",
         "user 1: identifier 1, no card, flags 0, reserved, code 47290, schedule 0, rights 33"},
        {kUser1, kUserSize, 412, "0D 41 64 6D 69 6E 69 73 74 72 61 74 6F 72",
         "user 1: surname \"Administrator\""},
        {kUser2, kUserSize, 0, "02 00 00 A1 B2 C3 D4 00 FF FF 12 34 AA AA AA AA 00 10",
         "user 2: identifier 2, card 00A1B2C3D4, flags 0, reserved, code 1234, schedule 0, rights 10"},
        {kUser2, kUserSize, 412, "08 4B 6F 77 61 6C 73 6B 69", "user 2: surname \"Kowalski\""},
        {kUser2, kUserSize, 494, "AC", "user 2: code state 172 (set in the program)"},
        {kUserMod1, kUserModSize, 0, "01 01 01 00 00 00 01 00 FF 00 33 00 00 00 00 00 FF FF",
         "user 1 in module 1: present, code mark, user 1, slot 0, module 1, access, synchronised, no group, "
         "rights 33, reserved, no limit, limit flags"},
        {kUserMod3, kUserModSize, 0, "01 01 02 00 01 00 01 01 06 00 10 00 00 00 00 00 FF FF",
         "user 2 in module 1: present, code mark, user 2, slot 1, module 1, weekly schedule 1, to be added, "
         "no "
         "group, rights 10, reserved, no limit, limit flags"},
        {kModule1, kModuleSize, 0, "11 4D 6F 64 75 B3 20 6F 20 61 64 72 65 73 69 65 20 31",
         "module 1: name \"Moduł o adresie 1\" (code page 1250)"},
        {kModule1, kModuleSize, 297, "00 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 00 00 00 00 00 FF",
         "module 1: never written, address 1, no serial stored, record state 255"},
        {kOptions1, kOptionsSize, 0, "01 03 05 00 00 14 50 00 FF",
         "module 1 options cell 0: default inputs 1, 3, 5, 0, 0, access time 20, door-open time 80, format "
         "0, clean"},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.what);
        const PlainBlock b = plainBlock(file, r.block, r.size);
        // The check covers all data bytes but the last four.
        EXPECT_EQ(b.check, formatCheck(std::span(b.data).first(r.size - 4)));
        const std::size_t n = (std::string(r.bytes).size() + 1) / 3;
        EXPECT_EQ(hexText(std::span(b.data).subspan(r.at, n)), r.bytes);
    }
}

TEST(GoldenFile, ReadWithTheFixedKeyAndWrittenBackGivesTheSameBytes) {
    Configuration c;
    TFileIO io(c);
    ASSERT_EQ(io.read(kSmall, kFixedKey), kReadOk);
    EXPECT_EQ(io.lastVersion(), "1.0h");
    EXPECT_EQ(c.header.name(), "Biuro");
    EXPECT_EQ(c.modules.count(), 2);
    EXPECT_EQ(c.store.users().size(), 3u);
    EXPECT_EQ(io.lastReadDetail().extraBytes, 0u);

    test::TempDir dir;
    const fs::path copy = dir.path() / "small.kkd";
    ASSERT_TRUE(io.write(copy, kFixedKey));
    EXPECT_EQ(fileBytes(copy), fileBytes(kSmall));
}
