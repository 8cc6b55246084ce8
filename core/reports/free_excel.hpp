#pragma once
// TFreeExcelS: a small SYLK spreadsheet writer (the "Excel" format of the exports and the presence report).
//
//   TFreeExcelS xls(path);
//   if (!xls.open()) ...              // error() says why
//   xls.cell(1, 1, "", "text");       // row and column from 1; text in UTF-8
//   if (!xls.close()) ...             // the file appears only now, complete
//
// The file is the fixed 970-byte header of 41 lines ("ID;PWXL;N;E" ... four "P;FArial CE;M200"), the font
// records in use, a fixed 58-byte block, the cells ("F;SM<font>;Y<row>;X<col> " and "C;Y<row>;X<col>;K"
// with the text in double quotes, ";" doubled) and "E", every line ending with CR LF, the text in the
// report code page. A control character in a text becomes a blank (a line break would end the record:
// spreadsheet programs lose the rest of the cell and the next one). The cells go to a temporary file;
// close() writes the file itself through a second temporary file renamed over the name, so a failure at
// any point leaves no file and an earlier file of that name as it was. Nothing throws: a failure returns
// false with error() set to one of the four texts (creating, the header, a cell, closing) or to "Hodnoty
// (X,Y) nesmějí dosáhnout hodnotu 0" for a row or column of 0 or less.
#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/report_file.hpp"
#include "core/sys/codepage.hpp"

namespace vorta {

class TFreeExcelS {
public:
    /// The fixed header's length; close() copies exactly this much before the font records.
    static constexpr std::size_t kHeaderBytes = 970;
    /// The block written after the font records.
    static constexpr std::string_view kAfterFonts =
        "F;P0;DG0G8;M255\r\nB;Y4;X2;D0 1 3 1\r\nO;D;V0;K47;G100 0.001\r\n";
    /// The fixed header.
    static std::string_view header();

    explicit TFreeExcelS(std::filesystem::path file, CodePage codePage = CodePage::Cp1250);
    ~TFreeExcelS();
    TFreeExcelS(const TFreeExcelS&) = delete;
    TFreeExcelS& operator=(const TFreeExcelS&) = delete;

    /// Creates the temporary file, writes the header, selects the default font (Courier New CE, 10 points).
    bool open();
    /// Appends one cell; row and column count from 1. A comment, when given, is attached to the cell.
    bool cell(int row, int column, std::string_view comment, std::string_view text);
    /// Builds the file from the temporary one; the temporary files are gone afterwards.
    bool close();
    /// close() without the rename: the complete file waits in its temporary file until commit() (parts of
    /// a split export are renamed together).
    bool complete();
    bool commit();

    const std::string& error() const { return m_error; }
    const std::filesystem::path& path() const { return m_file; }
    /// The font number cells get now (its place in the font list + 5).
    int fontNumber() const { return m_font; }

private:
    /// Adds the font record when new and makes it the current font. face: 0 Courier New CE, 1 Arial CE,
    /// 2 Times New Roman CE; size in points; style letters "B", "I", "U" or empty.
    void selectFont(int face, int size, std::string_view style);
    bool fail(std::string text);

    std::filesystem::path m_file;
    CodePage m_codePage;
    ReportFile m_cells;
    ReportFile m_out;
    std::vector<std::string> m_fonts;
    std::array<int, 256> m_widths{}; ///< column widths; 0: not set (the exports set none)
    int m_font = 0;
    std::string m_format; ///< alignment letters (none here)
    std::string m_record;
    std::string m_error;
    bool m_opened = false;
};

} // namespace vorta
