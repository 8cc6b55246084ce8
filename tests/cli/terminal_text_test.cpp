#include <gtest/gtest.h>

#include "cli/commands/terminal_text.hpp"

using vorta::cli::terminalText;

TEST(TerminalText, ControlCharactersAreShownEscapedAndEverythingElseAsItIs) {
    struct Case {
        const char* what;
        std::string in;
        std::string out;
    };
    const Case cases[] = {
        {"plain", "Drzwi 1", "Drzwi 1"},
        {"Polish letters", "Wejście główne Żółć", "Wejście główne Żółć"},
        {"clear screen", "\x1b[2JX", "\\x1b[2JX"},
        {"window title", "\x1b]0;owned\x07", "\\x1b]0;owned\\x07"},
        {"line breaks and tab", "a\r\n\tb", "a\\x0d\\x0a\\x09b"},
        {"delete", "a\x7f", "a\\x7f"},
        {"C1 control introducer",
         "\xc2\x9b"
         "2J",
         "\\u009b2J"},
        {"bare 8-bit byte",
         "\x9b"
         "2J",
         "\\x9b2J"},
        {"cut sequence", "ab\xe2\x82", "ab\\xe2\\x82"},
        {"overlong slash", "\xc0\xaf", "\\xc0\\xaf"},
        {"backslash", "a\\x1b", "a\\\\x1b"},
        {"NUL inside", std::string("a\0b", 3), "a\\x00b"},
    };
    // Every row is checked, and a failing row is named by its what text.
    for (const Case& c : cases)
        EXPECT_EQ(terminalText(c.in), c.out) << c.what;
}
