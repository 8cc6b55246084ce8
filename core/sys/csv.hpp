#pragma once
// CSV as the program writes and reads it, for every file it writes (the users now, events and presence
// reports later) and every file it reads.
//
// Writing: a cell that begins with =, +, - (other than a lone "-"), @, a tab or a carriage return would
// run as a formula in a spreadsheet; it gets a leading apostrophe. So does a cell that begins with an
// apostrophe followed by one of those characters or by another apostrophe, so the reader can tell the
// guard from the value. A cell is quoted when it holds the separator, the other separator (";" or ","),
// a quote, a line break or blanks at its edges.
//
// Reading: records end at LF, CR LF or a lone CR; quoted parts keep everything (separators, quotes as "",
// line breaks, blanks); blanks outside quotes at a cell's edges are dropped; csvValue() then removes the
// guard again, so export -> import gives back the exact values (a value that begins with an apostrophe
// followed by anything else, "'t Hooft", is read as it is).
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorta {

/// The value with the formula guard (see above).
std::string csvGuard(std::string_view value);
/// The value with the guard taken off again.
std::string csvUnguard(std::string_view cell);
/// One cell as written: guarded, then quoted when needed.
std::string csvCell(std::string_view value, char separator = ',');

/// Rows of cells as CSV text, one line ("\n") per row.
class CsvWriter {
public:
    explicit CsvWriter(char separator = ',') : m_separator(separator) {}
    void row(std::span<const std::string> cells);
    const std::string& text() const { return m_text; }

private:
    char m_separator;
    std::string m_text;
};

struct CsvRecord {
    int line = 0;                   ///< the file line the record starts on (1 = the first)
    std::vector<std::string> cells; ///< quotes taken off, outer blanks dropped, the guard still on
    bool unclosed = false;          ///< a quote is still open at the end of the text
    bool otherSeparator = false;    ///< the other separator (";" for ",", "," for ";") stands outside quotes
};

struct CsvTable {
    char separator = ',';           ///< ";" when the first line holds more of them than ","
    std::vector<CsvRecord> records; ///< blank records left out
};

/// Splits CSV text into records (see above).
CsvTable readCsv(std::string_view text);
/// A cell's value: the guard taken off.
inline std::string csvValue(std::string_view cell) { return csvUnguard(cell); }

} // namespace vorta
