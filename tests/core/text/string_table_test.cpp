#include <gtest/gtest.h>

#include <set>

#include "core/text/ids_app.hpp"
#include "core/text/text.hpp"

using namespace vorta;

TEST(StringTable, AppTextsInPolish) {
    EXPECT_EQ(tr(txt::kAlreadyRunning), "Program \"%s\" jest już uruchomiony!");
    EXPECT_EQ(trf(txt::kAlreadyRunning, {"VORTA-SOFT-LT"}),
              "Program \"VORTA-SOFT-LT\" jest już uruchomiony!");
}

TEST(StringTable, UnknownIdentifierGivesAnEmptyText) {
    EXPECT_EQ(tr(63999), "");
    EXPECT_EQ(polishText(63999), nullptr);
}

TEST(StringTable, EveryIdentifierIsUniqueAndInsideItsAreaRange) {
    std::set<TextId> seen;
    std::size_t total = 0;
    TextId previousLast = kFirstTextId - 1;
    for (const auto& area : textAreas()) {
        EXPECT_EQ(area.first, previousLast + 1) << area.name << ": areas follow each other without gaps";
        previousLast = area.last;
        for (const auto& e : area.entries) {
            EXPECT_GE(e.id, area.first) << area.name;
            EXPECT_LE(e.id, area.last) << area.name;
            EXPECT_TRUE(seen.insert(e.id).second) << "identifier " << e.id << " used twice";
            EXPECT_NE(e.text, nullptr) << e.id;
            ++total;
        }
    }
    EXPECT_EQ(previousLast, kLastTextId);
    EXPECT_EQ(builtInTexts().size(), total);
}

TEST(StringTable, LanguageTableReplacesTextsAndMissingOnesFallBackToPolish) {
    static constexpr TextEntry kEnglish[] = {{txt::kAlreadyRunning, "\"%s\" is already running!"}};
    TableTextSource english(kEnglish);
    const TextSource* previous = setTextSource(&english);
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(trf(txt::kAlreadyRunning, {"VORTA-SOFT-LT"}), "\"VORTA-SOFT-LT\" is already running!");

    static constexpr TextEntry kEmpty[] = {{1, "x"}};
    TableTextSource incomplete(kEmpty);
    setTextSource(&incomplete);
    EXPECT_EQ(tr(txt::kAlreadyRunning), "Program \"%s\" jest już uruchomiony!");

    setTextSource(nullptr);
    EXPECT_EQ(tr(txt::kAlreadyRunning), "Program \"%s\" jest już uruchomiony!");
}

TEST(StringTable, IdentifiersAbove65535KeepTheirWholeValue) {
    static constexpr TextEntry kTable[] = {{66100, "high"}, {66100 - 65536, "low"}};
    TableTextSource source(kTable);
    const TextSource* previous = setTextSource(&source);
    EXPECT_EQ(tr(66100), "high");
    EXPECT_EQ(tr(66100 - 65536), "low");
    setTextSource(previous);
}
