/*
 * Checks the hex and byte helpers: parsing hex text into bytes, dumping bytes as hex text, the
 * 8-bit additive checksum, and a few small numeric and text conversions.
 */
#include <gtest/gtest.h>

#include "core/sys/hex.hpp"

using namespace vorta;

TEST(Hex, BytesToHexTextWritesTwoUpperDigitsAndABlankPerByte) {
    const std::uint8_t b[] = {255, 255, 5};
    EXPECT_EQ(bytesToHexText(b, 3), "FF FF 05 ");
    EXPECT_EQ(bytesToHexText(b, 0), "");
    // A negative count yields empty text, the same as zero.
    EXPECT_EQ(bytesToHexText(b, -1), "");
}

TEST(Hex, HexToFrameIgnoresALoneDigitAndAppendsTheSum) {
    // The appended byte is the low byte of the sum: FF+FF+05+02+0E = 0x213, so 0x13.
    EXPECT_EQ(hexToFrame("FFFF05020E", true),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0x05, 0x02, 0x0E, 0x13}));
    // With false no sum byte is appended, and the unpaired trailing 'A' is dropped.
    EXPECT_EQ(hexToFrame("0102A", false), (std::vector<std::uint8_t>{0x01, 0x02}));
    // The same conversion returned as a string: "AB" followed by the sum byte 0x41+0x42 = 0x83.
    EXPECT_EQ(hexToBytes("4142", true), std::string("AB\x83"));
}

TEST(Hex, HexBytesTakesDigitPairsOfEitherCaseOrNothing) {
    struct Case {
        const char* text;
        std::optional<std::vector<std::uint8_t>> want;
    };
    const Case cases[] = {
        {"0aFf09", std::vector<std::uint8_t>{0x0A, 0xFF, 0x09}},
        {"", std::vector<std::uint8_t>{}},
        {"0A1", std::nullopt},  // odd length
        {"0G", std::nullopt},   // not a digit
        {"0A 1", std::nullopt}, // a blank is not a digit either
        {"/:@`", std::nullopt}, // the characters beside 0-9, A and a
    };
    for (const Case& c : cases)
        EXPECT_EQ(hexBytes(c.text), c.want) << c.text;
    EXPECT_EQ(hexDigit('f'), 15);
    EXPECT_EQ(hexDigit('F'), 15);
    EXPECT_EQ(hexDigit('g'), -1);
}

TEST(Hex, SumHelpersAgree) {
    std::uint8_t buf[6] = {0xFF, 0xFF, 0x05, 0x02, 0x0E, 0};
    // appendSum8 stores the sum in buf[5], just past the five counted bytes. checkSum8 over all
    // six bytes accepts it, and changing one byte makes it fail.
    EXPECT_EQ(appendSum8(buf, 5), 5);
    EXPECT_EQ(buf[5], 0x13);
    EXPECT_TRUE(checkSum8(buf, 6));
    buf[2] = 6;
    EXPECT_FALSE(checkSum8(buf, 6));
}

TEST(Hex, SmallConversions) {
    EXPECT_EQ(hexToInt("3E9"), 1001);
    EXPECT_EQ(hexToInt("5A4B3C2D"), 0x5A4B3C2D);
    // The two nibbles are read as decimal digits, so 0x59 gives 59.
    EXPECT_EQ(bcdToByte(0x59), 59);
    EXPECT_EQ(textBeforeDot("plik.kkd.old"), "plik");
    EXPECT_EQ(textBeforeDot("plik"), "plik");
    // There are 86400 seconds per day, so this count splits into day 3 and second 5.
    EXPECT_EQ(unixDays(86400 * 3 + 5), 3);
    EXPECT_EQ(unixSecondOfDay(86400 * 3 + 5), 5);
}
