#pragma once
// XlsxWriter: a real workbook (Office Open XML, through libxlsxwriter) of one table: a bold title row
// frozen at the top with an auto filter over the columns, the rows below it with text or number cells
// (numbers may carry a format: a date "dd.mm.yyyy", a time "hh:mm:ss", "000"), column widths, texts in
// UTF-8. A sheet holds the title row and at most rowsPerSheet rows (1,048,575: the format's limit); the
// rows after them go on a next sheet with the same title row ("<name> (2)", ...).
//
//   XlsxWriter x({{"Data", 11, "dd.mm.yyyy"}, {"Opis", 40, nullptr}}, "Zdarzenia");
//   x.open(path); x.number(0, serial); x.text(1, "..."); x.endRow(); ...; x.complete(); x.commit();
//
// The workbook is made in a temporary file beside the name and renamed by commit(), so a failure leaves
// no file. libxlsxwriter keeps rows in constant memory (rows are written in order). Nothing throws.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/report_file.hpp"

namespace vorta {

class XlsxWriter {
public:
    static constexpr std::int64_t kMaxRowsPerSheet = 1'048'575; ///< below the title row

    struct Column {
        std::string title;
        double width = 10;                  ///< in characters
        const char* numberFormat = nullptr; ///< for number cells; nullptr: general
    };

    XlsxWriter(std::vector<Column> columns, std::string sheetName,
               std::int64_t rowsPerSheet = kMaxRowsPerSheet);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter&) = delete;
    XlsxWriter& operator=(const XlsxWriter&) = delete;

    bool open(const std::filesystem::path& path);
    /// Cells of the current row.
    bool text(int column, std::string_view utf8);
    bool number(int column, double value);
    /// Ends the current row.
    bool endRow();
    /// Writes the workbook into the temporary file and syncs it; commit() renames it over the name.
    bool complete();
    bool commit();
    const std::string& error() const { return m_error; }
    int sheets() const { return m_sheets; }

    /// Local seconds since 1970 as a spreadsheet day number (days since 1899-12-30) and as a time of day.
    static double dateSerial(std::int64_t localUnix);
    static double timeOfDay(std::int64_t localUnix);

private:
    bool nextSheet();
    void finishSheet();
    bool ensureSheet();
    bool fail(std::string text);

    struct Book;
    std::vector<Column> m_columns;
    std::string m_sheetName;
    std::int64_t m_rowsPerSheet;
    ReportFile m_file;
    std::unique_ptr<Book> m_book;
    std::int64_t m_row = 0; ///< the current row on the current sheet (0: the title row)
    int m_sheets = 0;
    bool m_sheetFull = false;
    std::string m_error;
    std::string m_scratch;
};

} // namespace vorta
