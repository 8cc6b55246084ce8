// What a string field can keep, and the one message that refuses the rest.
#include <gtest/gtest.h>

#include <string>

#include "core/records/field_text.hpp"

using namespace vorta;

TEST(FieldText, TextAFieldCannotKeepIsRefusedWithOneMessageNeverCut) {
    struct Row {
        std::string text;
        std::size_t chars;
        std::string refusal; // "" when it fits
    };
    const Row rows[] = {
        {"Zażółć gęślą jaźń", 32, ""},
        {std::string(32, 'x'), 32, ""},
        {std::string(33, 'x'), 32, "name: tekst dłuższy niż 32 znaków"},
        {"Ąą" + std::string(30, 'x'), 32, ""}, // counted in code-page characters, not UTF-8 bytes
        {"Новак", 32,
         "name: znaku \"Н\" nie można zapisać w pliku konfiguracyjnym (tylko znaki strony kodowej "
         "Windows-1250)"},
        {"Biuro \xF0\x9F\x98\x80", 32, "name: znaku \"\xF0\x9F\x98\x80\" nie można zapisać"},
        {std::string("Ko\0wal", 6), 32, "name: znaku \"U+0000\" nie można zapisać"},
        {"Ko\xC3", 32, "name: znaku \"0xC3\" nie można zapisać"},  // cut UTF-8
        {"Новак" + std::string(40, 'x'), 32, "name: znaku \"Н\""}, // the character is said first
    };
    for (const Row& r : rows) {
        const std::string got = fieldTextRefusal("name", r.text, r.chars);
        if (r.refusal.empty()) {
            EXPECT_EQ(got, "") << r.text;
        } else {
            EXPECT_EQ(got.rfind(r.refusal, 0), 0u) << r.text << " -> " << got;
        }
    }
}
