#pragma once
// The one CSV writer of the program's exports (events now; users and the presence report may move onto
// it): values joined with a separator, one line per row ending with CR LF, in a code page.
//
// A value is written as it is, except:
//   - a value holding the separator, '"', CR or LF is enclosed in double quotes with every inner quote
//     doubled (a spreadsheet or Python's csv reads it back whole);
//   - a value beginning with =, +, -, @, a tab or CR (a formula to a spreadsheet) or with an apostrophe
//     gets a leading apostrophe, so no cell runs as a formula; csvUnguard() removes it again, so a value
//     that began with an apostrophe itself survives the round trip.
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "core/reports/report_file.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

/// One value as written (UTF-8 in, UTF-8 out).
std::string csvValue(std::string_view value, char separator = ';');
/// Appends the value as written to line.
void appendCsvValue(std::string& line, std::string_view value, char separator = ';');
/// The value a reader gets back from a cell the writer guarded (one leading apostrophe removed when a
/// guarded value follows it).
std::string csvUnguard(std::string_view cell);

class CsvWriter {
public:
    explicit CsvWriter(CodePage codePage = CodePage::Cp1250, char separator = ';')
        : m_codePage(codePage), m_separator(separator) {}

    /// Makes the temporary file of path (see ReportFile).
    bool open(const std::filesystem::path& path) { return m_file.open(path); }
    /// Writes one line of UTF-8 values in the code page.
    bool line(std::span<const std::string> values);
    /// Flushes and syncs; then commit() renames it over the name.
    bool complete() { return m_file.complete(); }
    bool commit() { return m_file.commit(); }
    const std::string& error() const { return m_file.error(); }
    const std::filesystem::path& path() const { return m_file.path(); }

private:
    ReportFile m_file;
    CodePage m_codePage;
    char m_separator;
    std::string m_line;
};

} // namespace vorta
