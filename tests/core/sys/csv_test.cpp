// CSV as the program writes and reads it: no cell a spreadsheet would run as a formula, and what was
// written reads back exactly.
#include <gtest/gtest.h>

#include "core/sys/csv.hpp"

using namespace vorta;

TEST(Csv, CellsASpreadsheetWouldRunAreGuardedAndEveryValueReadsBackExactly) {
    struct Row {
        std::string value;
        std::string cell; // as written
    };
    const Row rows[] = {
        {"=HYPERLINK(\"http://x.example\",\"Kliknij\")",
         "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"Kliknij\"\")\""},
        {"+cmd|' /C calc'!A0", "'+cmd|' /C calc'!A0"},
        {"@SUM(A1:A9)", "'@SUM(A1:A9)"},
        {"-2+3+cmd|' /C calc'!A0", "'-2+3+cmd|' /C calc'!A0"},
        {"\t=1+1", "'\t=1+1"},
        {"\r=1+1", "\"'\r=1+1\""},
        {"-", "-"},          // a lone "-" is no formula
        {"'=1+1", "''=1+1"}, // an apostrophe of the value before a formula character stays
        {"''", "'''"},
        {"'t Hooft", "'t Hooft"}, // any other apostrophe is read as it is
        {"'", "'"},
        {"Kowalski", "Kowalski"},
        {"a,b", "\"a,b\""},
        {"a;b", "\"a;b\""},
        {"cudzysłów \"x\"", "\"cudzysłów \"\"x\"\"\""},
        {"dwie\nlinie", "\"dwie\nlinie\""},
        {" brzegi ", "\" brzegi \""},
        {"tab\t", "\"tab\t\""},
        {"", ""},
        {"Zażółć gęślą jaźń", "Zażółć gęślą jaźń"},
    };
    CsvWriter w;
    std::vector<std::string> values;
    for (const Row& r : rows) {
        EXPECT_EQ(csvCell(r.value), r.cell) << r.value;
        values.push_back(r.value);
    }
    w.row(values);
    w.row(values);
    const CsvTable t = readCsv(w.text());
    ASSERT_EQ(t.records.size(), 2u);
    for (const CsvRecord& rec : t.records) {
        ASSERT_EQ(rec.cells.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_EQ(csvUnguard(rec.cells[i]), values[i]) << i;
    }
    EXPECT_EQ(t.records[1].line, 4); // the record before spans lines 1..3
}

TEST(Csv, LineEndsOfEveryKindSeparatorsAndBlanksOutsideQuotes) {
    for (const char* eol : {"\n", "\r\n", "\r"}) {
        const std::string text = std::string("id;surname") + eol + "7; Nowak " + eol + eol + "8;\"a" + eol +
                                 "b\"" + eol + "9,Kowalski,Jan" + eol;
        const CsvTable t = readCsv(text);
        EXPECT_EQ(t.separator, ';');
        ASSERT_EQ(t.records.size(), 4u) << "line end " << static_cast<int>(eol[0]);
        EXPECT_EQ(t.records[1].cells, (std::vector<std::string>{"7", "Nowak"}));
        EXPECT_EQ(t.records[2].cells, (std::vector<std::string>{"8", std::string("a") + eol + "b"}));
        EXPECT_EQ(t.records[3].line, 6);
        EXPECT_EQ(t.records[3].cells, (std::vector<std::string>{"9,Kowalski,Jan"}));
        EXPECT_TRUE(t.records[3].otherSeparator);
        EXPECT_FALSE(t.records[1].otherSeparator);
    }
    EXPECT_EQ(readCsv("a,b\n1,\"x;y\"\n").records[1].otherSeparator, false); // quoted: part of the value
    EXPECT_TRUE(readCsv("a,\"b\n").records[0].unclosed);
}
