/*
 * Writes SYLK spreadsheets in two stages, because the font records must precede the cells but are
 * only known once every cell is written. open() writes the fixed header into a scratch ReportFile
 * and selects the default font. cell() appends a format record and a content record per cell to
 * that scratch file. complete() builds the real output in a second ReportFile: the header read
 * back from scratch, the font records collected meanwhile, kAfterFonts, any column widths, the
 * cells and "E". commit() then renames it into place. The first error is kept, and every later
 * call returns false.
 */
#include "core/reports/free_excel.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "core/sys/log.hpp"
#include "core/text/ids_reports.hpp"

namespace vorta {

namespace {

// 41 lines: the identification, "General", 35 number formats of a Central European spreadsheet and four
// default fonts. No cell refers to the formats.
constexpr char kHeader[] =
    "ID;PWXL;N;E\r\n"
    "P;PGeneral\r\n"
    "P;P0\r\n"
    "P;P0.00\r\n"
    "P;P#,##0\r\n"
    "P;P#,##0.00\r\n"
    "P;P#,##0\\ \"K\xE8\";;\\-#,##0\\ \"K\xE8\"\r\n"
    "P;P#,##0\\ \"K\xE8\";;[Red]\\-#,##0\\ \"K\xE8\"\r\n"
    "P;P#,##0.00\\ \"K\xE8\";;\\-#,##0.00\\ \"K\xE8\"\r\n"
    "P;P#,##0.00\\ \"K\xE8\";;[Red]\\-#,##0.00\\ \"K\xE8\"\r\n"
    "P;P_-* #,##0\\ \"K\xE8\"_-;;\\-* #,##0\\ \"K\xE8\"_-;;_-* \"-\"\\ \"K\xE8\"_-;;_-@_-\r\n"
    "P;P_-* #,##0\\ _K_\xE8_-;;\\-* #,##0\\ _K_\xE8_-;;_-* \"-\"\\ _K_\xE8_-;;_-@_-\r\n"
    "P;P_-* #,##0.00\\ \"K\xE8\"_-;;\\-* #,##0.00\\ \"K\xE8\"_-;;_-* \"-\"??\\ \"K\xE8\"_-;;_-@_-\r\n"
    "P;P_-* #,##0.00\\ _K_\xE8_-;;\\-* #,##0.00\\ _K_\xE8_-;;_-* \"-\"??\\ _K_\xE8_-;;_-@_-\r\n"
    "P;P0%\r\n"
    "P;P0.00%\r\n"
    "P;P0.000E+00\r\n"
    "P;P##0.00E+0\r\n"
    "P;P#\\ ?/?\r\n"
    "P;P#\\ ?"
    "?/??\r\n"
    "P;Pd/m/yyyy\r\n"
    "P;Pd/mmm/yy\r\n"
    "P;P[$-405]d\\.\\ mmmm\\ yyyy\\ h:mm\r\n"
    "P;P#,##0.00\\ \"\x80\";;\\-#,##0.00\\ \"\x80\"\r\n"
    "P;Ph:mm\\ AM/PM\r\n"
    "P;Ph:mm:ss\\ AM/PM\r\n"
    "P;Ph:mm\r\n"
    "P;Ph:mm:ss\r\n"
    "P;Pd/m/yyyy\\ h:mm\r\n"
    "P;P[$-405]d\\.\\ mmmm\\ yyyy\r\n"
    "P;P[h]:mm:ss\r\n"
    "P;P[$-405]dddd\\,\\ d\\.\\ mmmm\\ yyyy\r\n"
    "P;P@\r\n"
    "P;Pdd.mm.yyyy\r\n"
    "P;Phh:mm:ss\r\n"
    "P;Pdd.mm.yyyy\\ hh:mm:ss\r\n"
    "P;P#,##0.00\\ \"\x80\";;[Red]\\-#,##0.00\\ \"\x80\"\r\n"
    "P;FArial CE;M200\r\n"
    "P;FArial CE;M200\r\n"
    "P;FArial CE;M200\r\n"
    "P;FArial CE;M200\r\n";
// complete() relies on kHeaderBytes to read exactly the header back, so the constant must match
// this text byte for byte.
static_assert(sizeof kHeader - 1 == TFreeExcelS::kHeaderBytes);
static_assert(TFreeExcelS::kAfterFonts.size() == 58);

// Indexed by selectFont's face argument; a face outside 0..2 uses the first entry.
constexpr const char* kFaces[] = {"Courier New CE", "Arial CE", "Times New Roman CE"};

// Sixteen bytes hold any int, whose longest form is eleven characters.
void appendNumber(std::string& s, int v) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s.append(buf, r.ptr);
}

/// The text in the code page, control characters blanked, ";" doubled.
void appendSylkText(std::string& s, std::string_view utf8, CodePage cp) {
    // Pure ASCII is copied as it is; fromUtf8 runs only when a byte of 0x80 or more is present.
    // Blanking and doubling then work on the converted code-page bytes, so "a;b\n" becomes "a;;b
    // ".
    bool ascii = true;
    for (char c : utf8)
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    const std::string bytes = ascii ? std::string() : fromUtf8(utf8, cp);
    for (char c : ascii ? utf8 : std::string_view(bytes)) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            s.push_back(' ');
        else if (c == ';')
            s.append(";;");
        else
            s.push_back(c);
    }
}

} // namespace

std::string_view TFreeExcelS::header() { return {kHeader, kHeaderBytes}; }

TFreeExcelS::TFreeExcelS(std::filesystem::path file, CodePage codePage)
    : m_file(std::move(file)), m_codePage(codePage) {}

TFreeExcelS::~TFreeExcelS() = default;

bool TFreeExcelS::fail(std::string text) {
    if (m_error.empty()) {
        m_error = std::move(text);
        logWrite("TFreeExcelS: " + m_error);
    }
    return false;
}

void TFreeExcelS::selectFont(int face, int size, std::string_view style) {
    // Face 1, size 10, style "B" gives "P;EArial CE;M200;SB": the size is stored in twentieths of
    // a point.
    std::string record = std::string("P;E") + kFaces[face < 0 || face > 2 ? 0 : face] + ";M";
    appendNumber(record, size * 20);
    for (char c : style) {
        record += ";S";
        record.push_back(c);
    }
    std::size_t i = 0;
    // An identical record is reused, so each distinct font is written only once.
    while (i < m_fonts.size() && m_fonts[i] != record)
        ++i;
    if (i == m_fonts.size())
        m_fonts.push_back(record);
    // Numbering starts at 5: the first record in m_fonts is font 5, the second font 6.
    m_font = static_cast<int>(i) + 5;
}

bool TFreeExcelS::open() {
    m_error.clear();
    // m_opened stays false on any failure here, so cell() and complete() refuse to run.
    if (!m_cells.open(m_file))
        return fail(trf(txt::kRepSylkCreate, {m_file.string(), m_cells.error()}));
    if (!m_cells.write(header()))
        return fail(trf(txt::kRepSylkHeader, {m_file.string(), m_cells.error()}));
    selectFont(0, 10, "");
    m_opened = true;
    return true;
}

bool TFreeExcelS::cell(int row, int column, std::string_view comment, std::string_view text) {
    // Cells need a successful open() and no earlier error.
    if (!m_error.empty() || !m_opened)
        return false;
    if (row <= 0 || column <= 0)
        return fail(tr(txt::kRepSylkZero));
    // The member buffer is reused for every cell. Row 2, column 3, font 5, text "x" gives
    // "F;SM5;Y2;X3 " and "C;Y2;X3;K\"x\"", each line ending with CR LF.
    std::string& r = m_record;
    r.assign("F;S");
    r += m_format;
    r.push_back('M');
    appendNumber(r, m_font);
    r.append(";Y");
    appendNumber(r, row);
    r.append(";X");
    appendNumber(r, column);
    r.append(" \r\nC;Y");
    appendNumber(r, row);
    r.append(";X");
    appendNumber(r, column);
    r.append(";K\"");
    appendSylkText(r, text, m_codePage);
    r.push_back('"');
    // A comment follows ";A" with its own terminator instead of the plain line end.
    if (!comment.empty()) {
        r.append(";A");
        appendSylkText(r, comment, m_codePage);
        r.append(" \033 :\r\n");
    } else {
        r.append("\r\n");
    }
    if (!m_cells.write(r))
        return fail(trf(txt::kRepSylkCell, {m_file.string(), row, column, m_cells.error()}));
    return true;
}

bool TFreeExcelS::complete() {
    if (!m_error.empty() || !m_opened)
        return false;
    const auto closeFailed = [this](const std::string& why) {
        return fail(trf(txt::kRepSylkClose, {m_file.string(), why}));
    };
    // The cells' scratch file is copied into the export and removed: syncing it would only cost time.
    if (!m_cells.complete(false))
        return closeFailed(m_cells.error());
    if (!m_out.open(m_file))
        return fail(trf(txt::kRepSylkCreate, {m_file.string(), m_out.error()}));
    // The scratch file is reopened by path to read its raw bytes.
    const int in = ::open(m_cells.tempPath().c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return closeFailed(std::strerror(errno));
    // The header as the temporary file holds it, the fonts, the fixed block, the widths set, the cells.
    std::string buf(kHeaderBytes, '\0');
    std::size_t header = 0;
    bool ok = true;
    // Short reads continue the loop; a read of 0 or -1 stops it and fails.
    while (ok && header < kHeaderBytes) {
        const ssize_t n = ::read(in, buf.data() + header, kHeaderBytes - header);
        ok = n > 0;
        header += ok ? static_cast<std::size_t>(n) : 0;
    }
    // Reading the header also moves the descriptor past it, so appendFrom below copies only the
    // cell records.
    ok = ok && m_out.write(std::string_view(buf.data(), kHeaderBytes));
    for (const std::string& f : m_fonts)
        ok = ok && m_out.write(f) && m_out.write("\r\n");
    ok = ok && m_out.write(kAfterFonts);
    for (std::size_t c = 0; c < m_widths.size() && ok; ++c)
        if (m_widths[c] > 0) {
            std::string w = "F;W";
            appendNumber(w, static_cast<int>(c) + 1);
            w.push_back(' ');
            appendNumber(w, static_cast<int>(c) + 1);
            w.push_back(' ');
            appendNumber(w, m_widths[c]);
            ok = m_out.write(w + "\r\n");
        }
    ok = ok && m_out.appendFrom(in);
    // errno is saved before close() can overwrite it; it explains the failure only when the output
    // itself did not fail.
    const int readErr = errno;
    ::close(in);
    // The scratch file is discarded whether or not the copy worked.
    m_cells.discard();
    ok = ok && m_out.write("E\r\n") && m_out.complete();
    if (!ok)
        return closeFailed(m_out.failed() ? m_out.error() : std::string(std::strerror(readErr)));
    return true;
}

bool TFreeExcelS::commit() {
    // commit() is meaningful only after a successful complete(); any recorded error stops it.
    if (!m_error.empty())
        return false;
    if (!m_out.commit())
        return fail(trf(txt::kRepSylkClose, {m_file.string(), m_out.error()}));
    return true;
}

// commit() is not tried when complete() fails.
bool TFreeExcelS::close() { return complete() && commit(); }

} // namespace vorta
