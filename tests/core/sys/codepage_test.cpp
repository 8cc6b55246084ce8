/*
 * Checks the conversions between UTF-8 and the single-byte Windows code pages. It covers exact
 * round trips, fixed known bytes per page, and '?' for characters a page lacks or for broken
 * UTF-8. Lengths and cuts are counted in code-page bytes, length-prefixed fields are read and
 * written, and text is split into runs of a main and a fallback page. Calls without a page
 * argument are expected to give Windows-1250 bytes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/sys/codepage.hpp"

using namespace vorta;

namespace {
// Every byte from 0x80 to 0xFF once, in order. The ASCII half is left out.
std::string allHighBytes() {
    std::string s;
    for (int b = 0x80; b <= 0xFF; ++b)
        s.push_back(static_cast<char>(b));
    return s;
}
} // namespace

TEST(CodePage, PolishLettersRoundTripThroughWindows1250) {
    const std::string utf8 = "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ";
    const std::string cp = fromUtf8(utf8);
    EXPECT_EQ(cp, "Za\xBF\xF3\xB3\xE6 g\xEA\x9C"
                  "l\xB9 ja\x9F\xF1 \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF");
    // Converting back must give the exact original UTF-8, capitals included.
    EXPECT_EQ(toUtf8(cp), utf8);
}

TEST(CodePage, KnownBytesOfEachPage) {
    struct Case {
        CodePage cp;
        std::uint8_t byte;
        const char* utf8;
    };
    const Case cases[] = {
        {CodePage::Cp1250, 0x80, "€"}, {CodePage::Cp1250, 0x8A, "Š"}, {CodePage::Cp1250, 0xFF, "˙"},
        {CodePage::Cp1251, 0xC0, "А"}, {CodePage::Cp1251, 0xFF, "я"}, {CodePage::Cp1251, 0xA8, "Ё"},
        {CodePage::Cp1251, 0xB9, "№"}, {CodePage::Cp1252, 0x9F, "Ÿ"}, {CodePage::Cp1252, 0xE9, "é"},
        {CodePage::Cp1252, 0x80, "€"}, {CodePage::Cp1254, 0xD0, "Ğ"}, {CodePage::Cp1254, 0xDD, "İ"},
        {CodePage::Cp1254, 0xFE, "ş"}, {CodePage::Cp1254, 0xFD, "ı"}, {CodePage::Cp1254, 0xE9, "é"},
    };
    // Each byte is checked in both directions, so a page that decodes right but encodes to another
    // byte still fails.
    for (const auto& c : cases) {
        const std::string byte(1, static_cast<char>(c.byte));
        EXPECT_EQ(toUtf8(byte, c.cp), c.utf8) << int(c.byte);
        EXPECT_EQ(fromUtf8(c.utf8, c.cp), byte) << int(c.byte);
    }
}

TEST(CodePage, EveryByteOfEveryPageSurvivesARoundTrip) {
    const std::string all = allHighBytes();
    // fromUtf8 must undo toUtf8 for all 128 high bytes of each page, so no two bytes of one page
    // may decode to the same text.
    for (auto cp : {CodePage::Cp1250, CodePage::Cp1251, CodePage::Cp1252, CodePage::Cp1254})
        EXPECT_EQ(fromUtf8(toUtf8(all, cp), cp), all);
}

TEST(CodePage, MissingCharactersAndBrokenUtf8BecomeQuestionMarks) {
    // The literal is split because a 'b' right after \x80 would otherwise be read as part of the
    // hex escape.
    EXPECT_EQ(fromUtf8("a€b", CodePage::Cp1250), "a\x80"
                                                 "b");
    // A letter missing from the page becomes a single '?', not one per UTF-8 byte.
    EXPECT_EQ(fromUtf8("Ж", CodePage::Cp1250), "?");
    EXPECT_EQ(fromUtf8("😀", CodePage::Cp1252), "?");
    // A lone lead byte, a stray continuation byte, an overlong '/' and a cut-off sequence.
    EXPECT_EQ(fromUtf8("\xC5"
                       "A\x80\xC0\xAFz\xE2\x82"),
              "?A???z??");
}

TEST(CodePage, LengthAndTruncationCountCodePageBytes) {
    const std::string text = "Łódź"; // 7 UTF-8 bytes, 4 code-page bytes
    EXPECT_EQ(codePageLength(text), 4u);
    // The cut keeps three whole letters and never stops inside a multi-byte UTF-8 sequence.
    EXPECT_EQ(truncateToCodePage(text, 3), "Łód");
    EXPECT_EQ(truncateToCodePage(text, 4), text);
    EXPECT_EQ(truncateToCodePage(text, 0), "");
    // The split literal keeps 'A' out of the escape. The lone lead byte still counts as one byte,
    // the '?' it becomes, so the length is 2.
    EXPECT_EQ(codePageLength("\xC5"
                             "A"),
              2u);
}

TEST(CodePage, PStringFieldReadsAndWritesLengthPrefixedBytes) {
    std::array<std::uint8_t, 6> field{};
    field.fill(0xEE);
    writePString(field, "Żak");
    // The first byte holds the length, 3. The bytes after the text are zeroed, not left at the
    // fill value.
    EXPECT_EQ(field, (std::array<std::uint8_t, 6>{3, 0xAF, 'a', 'k', 0, 0}));
    EXPECT_EQ(readPString(field), "Żak");

    writePString(field, "Ćwiczenie"); // cut to five code-page bytes, not five UTF-8 bytes
    // One of the six bytes holds the length, so at most five text bytes fit.
    EXPECT_EQ(field, (std::array<std::uint8_t, 6>{5, 0xC6, 'w', 'i', 'c', 'z'}));
    EXPECT_EQ(readPString(field), "Ćwicz");
}

TEST(CodePage, PStringLengthByteAboveTheFieldIsClamped) {
    // A length of 200 in a four-byte field reads only the three bytes present. An empty span reads
    // as empty text.
    const std::array<std::uint8_t, 4> field{200, 'a', 'b', 'c'};
    EXPECT_EQ(readPString(field), "abc");
    EXPECT_EQ(readPString(std::span<const std::uint8_t>()), "");
}

TEST(CodePage, TextSplitsIntoRunsOfTheMainAndTheFallbackPage) {
    // Cyrillic main page: the Polish letters come from Windows-1250, a letter neither page has is '?'.
    const auto runs = splitByCodePage("Жук Łukasz ó 😀", CodePage::Cp1251, CodePage::Cp1250);
    // Five runs: the main page takes the Cyrillic word and the spaces, and the fallback takes the
    // two Polish letters the Cyrillic page lacks. The emoji stays in a main-page run as '?'.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FALSE(runs[0].fallback);
    EXPECT_EQ(runs[0].bytes, "\xC6\xF3\xEA ");
    EXPECT_TRUE(runs[1].fallback);
    EXPECT_EQ(runs[1].bytes, "\xA3");
    EXPECT_FALSE(runs[2].fallback);
    EXPECT_EQ(runs[2].bytes, "ukasz ");
    EXPECT_TRUE(runs[3].fallback);
    EXPECT_EQ(runs[3].bytes, "\xF3");
    EXPECT_FALSE(runs[4].fallback);
    EXPECT_EQ(runs[4].bytes, " ?"); // the emoji is in neither page
    // One page for both: one run, no fallback.
    const auto one = splitByCodePage("Żółć", CodePage::Cp1250, CodePage::Cp1250);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].bytes, fromUtf8("Żółć"));
    // Empty text gives no runs at all, not one empty run.
    EXPECT_TRUE(splitByCodePage("", CodePage::Cp1251, CodePage::Cp1250).empty());
}
