#pragma once
// CSV as the program writes and reads it: the one writer of every CSV file it writes (the users file, the
// events export; the presence report later) and the one reader of every CSV file it reads.
//
// Writing: a cell that begins with =, +, - (other than a lone "-"), @, a tab or a carriage return would
// run as a formula in a spreadsheet; it gets a leading apostrophe. So does a cell that begins with an
// apostrophe followed by one of those characters or by another apostrophe, so the reader can tell the
// guard from the value. A cell is quoted when it holds the separator, the other separator (";" or ","),
// a quote, a line break or blanks at its edges.
//
// Reading: records end at LF, CR LF or a lone CR; quoted parts keep everything (separators, quotes as "",
// line breaks, blanks); blanks outside quotes at a cell's edges are dropped; csvUnguard() then removes the
// guard again, so export -> import gives back the exact values (a value that begins with an apostrophe
// followed by anything else, "'t Hooft", is read as it is).
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vorta {

/// The value with the formula guard (see above).
std::string csvGuard(std::string_view value);
/// The value with the guard taken off again.
std::string csvUnguard(std::string_view cell);
/// One cell as written: guarded, then quoted when needed.
std::string csvCell(std::string_view value, char separator = ',');

/// Rows of cells as CSV text (UTF-8), each row ending with lineEnd ("\n" for the users file, CR LF for the
/// events export).
class CsvWriter {
public:
    explicit CsvWriter(char separator = ',', std::string_view lineEnd = "\n")
        : m_separator(separator), m_lineEnd(lineEnd) {}
    void row(std::span<const std::string> cells);
    const std::string& text() const { return m_text; }
    /// Hands the rows written so far over and starts empty (a file written row by row).
    std::string take() { return std::exchange(m_text, {}); }

private:
    char m_separator;
    std::string m_lineEnd;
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

/// Splits CSV text into records (see above); csvUnguard() gives a cell's value.
CsvTable readCsv(std::string_view text);

} // namespace vorta
