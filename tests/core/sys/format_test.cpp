#include <gtest/gtest.h>

#include <vector>

#include "core/sys/format.hpp"

using namespace vorta;

namespace {
struct Case {
    const char* fmt;
    std::vector<FormatArg> args;
    const char* expected;
};

void check(const std::vector<Case>& cases) {
    for (const auto& c : cases)
        EXPECT_EQ(formatText(c.fmt, c.args), c.expected) << c.fmt;
}
} // namespace

TEST(Format, PlaceholdersOfTheProgramTexts) {
    check({
        {"Program \"%s\" jest", {"VORTA-SOFT-LT"}, "Program \"VORTA-SOFT-LT\" jest"},
        {"adres %d", {17}, "adres 17"},
        {"%00000.5d", {42}, "00042"},
        {"%000.3d", {7}, "007"},
        {"%000.3d", {1234}, "1234"},
        {"%00000.5d", {-42}, "-00042"},
        {"[%-40s]", {"Moduł"}, "[Moduł                                   ]"},
        {"[%5d|%-5d|%05d]", {42, 42, -42}, "[   42|42   |-0042]"},
        {"%02X %x", {255, 171}, "FF ab"},
        {"100%% %s", {"ok"}, "100% ok"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%c%c", {65, "Bx"}, "AB"},
        {"%ld %lu", {-5LL, 7ULL}, "-5 7"},
    });
}

TEST(Format, BadTranslationsNeverCrash) {
    check({
        {"%s and %s", {"one"}, "one and %s"},         // an argument is missing
        {"%d", {}, "%d"},                             // no arguments at all
        {"only text", {1, "x"}, "only text"},         // surplus arguments are ignored
        {"%d files", {"many"}, "many files"},         // text where a number is expected
        {"name %s", {42}, "name 42"},                 // a number where text is expected
        {"%00000.5d", {"7"}, "7"},                    // text keeps its own form
        {"50%", {1}, "50%"},                          // a lone percent sign at the end
        {"%q %d", {3}, "%q 3"},                       // an unknown conversion is kept
        {"%99999999999d|", {1}, "%99999999999d|"},    // an absurd width is not honoured
        {"%-", {"x"}, "%-"},                          // a cut-off placeholder
        {"%.99999999999s", {"ab"}, "%.99999999999s"}, // an absurd precision is not honoured
    });
}

TEST(Format, WidthAndPrecisionCountCharactersNotBytes) {
    check({
        {"[%6s]", {"Łódź"}, "[  Łódź]"},
        {"[%.3s]", {"Łódź"}, "[Łód]"},
        {"[%-3.1s]", {"Żak"}, "[Ż  ]"},
    });
}
