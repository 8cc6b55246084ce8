/*
 * Streams one table into an xlsx workbook through libxlsxwriter in constant-memory mode, writing
 * into the temporary path of a ReportFile. open() builds the workbook, the bold title format, one
 * number format per column and the first sheet. text() and number() fill cells of row m_row, and
 * endRow() moves to the next row. Once a sheet's row limit is passed, endRow() flags m_sheetFull,
 * and the next cell opens a new sheet. The first failure is kept in m_error, and every later call
 * returns false. complete() closes the workbook and the file, and only then may commit() hand the
 * file to its name.
 */
#include "core/reports/xlsx_writer.hpp"

#include <xlsxwriter.h>

#include "core/sys/log.hpp"

namespace vorta {

// Owns the libxlsxwriter handles. The bold format and the column formats are added to the workbook
// and are not freed separately.
struct XlsxWriter::Book {
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    lxw_format* bold = nullptr;
    std::vector<lxw_format*> formats; // per column: its number format or nullptr
    // Reached with a workbook still set only when complete() did not close it. The book is then
    // freed without being written.
    ~Book() {
        if (workbook != nullptr)
            lxw_workbook_free(workbook); // not written: the temporary file goes
    }
};

// A rowsPerSheet of zero, a negative one or one above the format's limit falls back to
// kMaxRowsPerSheet.
XlsxWriter::XlsxWriter(std::vector<Column> columns, std::string sheetName, std::int64_t rowsPerSheet)
    : m_columns(std::move(columns)), m_sheetName(std::move(sheetName)),
      m_rowsPerSheet(rowsPerSheet > 0 && rowsPerSheet <= kMaxRowsPerSheet ? rowsPerSheet : kMaxRowsPerSheet) {
}

XlsxWriter::~XlsxWriter() = default;

// Keeps and logs only the first error. It always returns false, so callers can write "return
// fail(...)" or "ok || fail(...)".
bool XlsxWriter::fail(std::string text) {
    if (m_error.empty()) {
        m_error = std::move(text);
        logWrite("XlsxWriter: " + m_error);
    }
    return false;
}

// Floors the division so that times before 1970 land on the previous day. For t = -1: days = 0,
// the remainder is negative, so days = -1 and the result is 25568. 25569 is the serial of
// 1970-01-01 when counting from 1899-12-30.
double XlsxWriter::dateSerial(std::int64_t t) {
    std::int64_t days = t / 86400;
    if (t % 86400 < 0)
        --days;
    return static_cast<double>(days + 25569);
}

// Takes the remainder into 0..86399. For t = -60: s = -60 + 86400 = 86340, which is 0.99930... of
// a day.
double XlsxWriter::timeOfDay(std::int64_t t) {
    std::int64_t s = t % 86400;
    if (s < 0)
        s += 86400;
    return static_cast<double>(s) / 86400.0;
}

bool XlsxWriter::open(const std::filesystem::path& path) {
    if (!m_file.open(path))
        return fail(m_file.error());
    m_book = std::make_unique<Book>();
    lxw_workbook_options options{};
    // Constant memory writes each row out as the next one starts, so cells must come in row order.
    // The row number here only ever moves forward.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    const std::string temp = m_file.tempPath().string();
    m_book->workbook = workbook_new_opt(temp.c_str(), &options);
    if (m_book->workbook == nullptr)
        return fail("workbook_new");
    m_book->bold = workbook_add_format(m_book->workbook);
    format_set_bold(m_book->bold);
    for (const Column& c : m_columns) {
        lxw_format* f = nullptr;
        if (c.numberFormat != nullptr) {
            f = workbook_add_format(m_book->workbook);
            format_set_num_format(f, c.numberFormat);
        }
        m_book->formats.push_back(f);
    }
    return nextSheet();
}

bool XlsxWriter::nextSheet() {
    ++m_sheets;
    // Cuts the name to 24 characters, leaving room for the " (n)" suffix within the 31-character
    // sheet-name limit of the format.
    std::string name = m_sheetName.substr(0, 24);
    if (m_sheets > 1)
        name += " (" + std::to_string(m_sheets) + ")";
    m_book->sheet = workbook_add_worksheet(m_book->workbook, name.c_str());
    if (m_book->sheet == nullptr)
        return fail("workbook_add_worksheet");
    lxw_worksheet* ws = m_book->sheet;
    for (std::size_t c = 0; c < m_columns.size(); ++c) {
        const auto col = static_cast<lxw_col_t>(c);
        worksheet_set_column(ws, col, col, m_columns[c].width, nullptr);
        if (worksheet_write_string(ws, 0, col, m_columns[c].title.c_str(), m_book->bold) != LXW_NO_ERROR)
            return fail("worksheet_write_string");
    }
    // Freezes the title row. Data rows start at row 1.
    worksheet_freeze_panes(ws, 1, 0);
    m_row = 1;
    return true;
}

// With no data rows, m_row is 1, and the filter still spans rows 0..1.
void XlsxWriter::finishSheet() {
    // The filter covers the title row and the rows written (libxlsxwriter writes it when the book closes).
    worksheet_autofilter(m_book->sheet, 0, 0, static_cast<lxw_row_t>(m_row > 1 ? m_row - 1 : 1),
                         static_cast<lxw_col_t>(m_columns.size() - 1));
}

// Opens the sheet that endRow() deferred, only once a cell of the next row actually arrives.
bool XlsxWriter::ensureSheet() {
    if (!m_sheetFull)
        return true;
    m_sheetFull = false;
    return nextSheet();
}

bool XlsxWriter::text(int column, std::string_view utf8) {
    if (!m_error.empty() || m_book == nullptr || !ensureSheet())
        return false;
    // An empty text writes no cell, yet still succeeds.
    if (utf8.empty())
        return true;
    // The copy gives a NUL-terminated buffer that is reused between calls. Bytes of 0x80 and above
    // (UTF-8 sequences) pass through unchanged.
    m_scratch.assign(utf8);
    // XML takes no control characters: they print as blanks, as in the other formats.
    for (char& c : m_scratch)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    const lxw_error e = worksheet_write_string(m_book->sheet, static_cast<lxw_row_t>(m_row),
                                               static_cast<lxw_col_t>(column), m_scratch.c_str(), nullptr);
    return e == LXW_NO_ERROR || fail(lxw_strerror(e));
}

bool XlsxWriter::number(int column, double value) {
    if (!m_error.empty() || m_book == nullptr || !ensureSheet())
        return false;
    // A column outside the configured ones gets the general format.
    lxw_format* f = column >= 0 && static_cast<std::size_t>(column) < m_book->formats.size()
                        ? m_book->formats[static_cast<std::size_t>(column)]
                        : nullptr;
    const lxw_error e = worksheet_write_number(m_book->sheet, static_cast<lxw_row_t>(m_row),
                                               static_cast<lxw_col_t>(column), value, f);
    return e == LXW_NO_ERROR || fail(lxw_strerror(e));
}

bool XlsxWriter::endRow() {
    if (!m_error.empty() || m_book == nullptr)
        return false;
    ++m_row;
    // With rowsPerSheet = 3, rows 1..3 are written. The third endRow() makes m_row 4, which is
    // above 3, so the sheet's filter is set and the next cell starts sheet 2.
    if (m_row > m_rowsPerSheet) {
        // The next row goes on a new sheet, made when a cell of it comes (no empty sheet at the end).
        finishSheet();
        m_sheetFull = true;
    }
    return true;
}

bool XlsxWriter::complete() {
    if (!m_error.empty() || m_book == nullptr)
        return false;
    // A full sheet already had its filter set in endRow().
    if (!m_sheetFull)
        finishSheet();
    lxw_workbook* wb = m_book->workbook;
    // Clearing the pointer before closing stops Book's destructor from freeing the workbook again,
    // because workbook_close releases it.
    m_book->workbook = nullptr;
    const lxw_error e = workbook_close(wb);
    m_book.reset();
    if (e != LXW_NO_ERROR)
        return fail(lxw_strerror(e));
    // The library wrote the temporary file under its name; this syncs and closes it.
    if (!m_file.complete())
        return fail(m_file.error());
    return true;
}

// Renames only when no earlier step failed.
bool XlsxWriter::commit() { return m_error.empty() && (m_file.commit() || fail(m_file.error())); }

} // namespace vorta
