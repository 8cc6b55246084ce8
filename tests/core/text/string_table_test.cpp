/*
 * Tests of the text lookup. tr returns the built-in Polish text for an identifier, trf fills its
 * %s placeholders with the given values, and trn first picks the plural form for a count.
 * setTextSource installs a language table that replaces texts by identifier. Any identifier
 * missing from that table falls back to Polish.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/text/ids_app.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/ids_users.hpp"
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
    // Starting one below kFirstTextId forces the first area to begin exactly at kFirstTextId. Each
    // later area must start right after the previous area's last identifier, and the final area
    // must end at kLastTextId.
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
    // The flat built-in list must hold exactly the entries counted across all areas.
    EXPECT_EQ(builtInTexts().size(), total);
}

TEST(StringTable, LanguageTableReplacesTextsAndMissingOnesFallBackToPolish) {
    static constexpr TextEntry kEnglish[] = {{txt::kAlreadyRunning, "\"%s\" is already running!"}};
    TableTextSource english(kEnglish);
    // setTextSource returns the source it replaces. nullptr here means only the built-in Polish
    // texts were in use.
    const TextSource* previous = setTextSource(&english);
    EXPECT_EQ(previous, nullptr);
    EXPECT_EQ(trf(txt::kAlreadyRunning, {"VORTA-SOFT-LT"}), "\"VORTA-SOFT-LT\" is already running!");

    // This table holds only identifier 1, so kAlreadyRunning is absent from it and resolves to the
    // Polish text.
    static constexpr TextEntry kEmpty[] = {{1, "x"}};
    TableTextSource incomplete(kEmpty);
    setTextSource(&incomplete);
    EXPECT_EQ(tr(txt::kAlreadyRunning), "Program \"%s\" jest już uruchomiony!");

    setTextSource(nullptr);
    EXPECT_EQ(tr(txt::kAlreadyRunning), "Program \"%s\" jest już uruchomiony!");
}

TEST(StringTable, IdentifiersAbove65535KeepTheirWholeValue) {
    // 66100 - 65536 = 564. If identifiers were cut to 16 bits, both entries would land on 564, so
    // two distinct answers show the full value is kept.
    static constexpr TextEntry kTable[] = {{66100, "high"}, {66100 - 65536, "low"}};
    TableTextSource source(kTable);
    const TextSource* previous = setTextSource(&source);
    EXPECT_EQ(tr(66100), "high");
    EXPECT_EQ(tr(66100 - 65536), "low");
    setTextSource(previous);
}

TEST(StringTable, ACountTakesItsPolishPluralForm) {
    // In this table form 0 appears only for 1. Form 1 covers counts ending in 2 to 4 except 12 to
    // 14 (2, 22, 102, 122). Every other count takes form 2, for example 0, 5, 12, 21 and 112.
    const struct {
        long long n;
        int form;
    } cases[] = {{0, 2},  {1, 0},  {2, 1},  {4, 1},  {5, 2},   {11, 2},  {12, 2},  {14, 2},
                 {21, 2}, {22, 1}, {24, 1}, {25, 2}, {101, 2}, {102, 1}, {112, 2}, {122, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(polishPluralForm(c.n), c.form) << c.n;
    // The second argument is the count that chooses the form; the braced list fills the
    // placeholders.
    EXPECT_EQ(trn(txt::kUsrCliImportRefused, 1, {1}),
              "Import przerwany: 1 błędny wiersz, plik nie został zmieniony");
    EXPECT_EQ(trn(txt::kUsrCliImportRefused, 3, {3}),
              "Import przerwany: 3 błędne wiersze, plik nie został zmieniony");
    EXPECT_EQ(trn(txt::kToolReportRows, 12, {12}), "12 zdarzeń");
    // A text without forms is the same for every count.
    EXPECT_EQ(trn(txt::kAlreadyRunning, 2, {"X"}), "Program \"X\" jest już uruchomiony!");
}
