#pragma once
// TFPdf: the reports' page and table writer over TPdfWriter (events report, presence report, users
// report). It keeps margins, the line offset (points from the top line down to the next free line), the
// page counter and two rows of cells: the column template (the last header row) and the data row.
//
// Use:
//   TFPdf pdf;
//   if (!pdf.beginDocument()) ...        // fonts missing (missingFont()) or libHaru failed (error())
//   pdf.setMargins(10, 0, 10, 10);
//   pdf.newPage();
//   pdf.beginRow(3); pdf.addCell("Lp.", 1, false, 1, 10, 25, 6); ...; pdf.flushHeaderRow();
//   for (...) { if (pdf.pageFull()) { pdf.newPage(); /* header again */ }
//               pdf.beginRow(3); pdf.addDataCell("1", 1, 7, 6); ...; pdf.flushDataRow(); }
//   pdf.save(path);                      // through a temporary file: a failure leaves no file
//
// Alignment: 0 left, 1 centre, 2 right. Coordinates are points; pages are A4 portrait.
// Cells clip their text at their edges (a long description never runs into the next column). addCell's
// percentages are of the usable width (page width less both side margins), so 100 % fills the row.
// Errors: after the first libHaru error every call does nothing; save() returns false and error() is
// "ERROR: <error>-<detail>". Nothing throws.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/reports/pdf_writer.hpp"

namespace vorta {

class TFPdf {
public:
    static constexpr std::size_t kMaxCells = 256;
    static constexpr std::size_t kMaxCellText = 255; ///< characters

    struct Cell {
        std::string text;
        float width = 0;
        float height = 0;
        float size = 0;
        int alignment = 0;
        std::uint8_t flag = 1; ///< kept for the layouts; drawing does not use it
    };

    explicit TFPdf(PdfFontFiles fonts = pdfFontFiles(), CodePage codePage = CodePage::Cp1250);
    ~TFPdf();
    TFPdf(const TFPdf&) = delete;
    TFPdf& operator=(const TFPdf&) = delete;

    /// Creates the document with both faces embedded, the regular face at 8 points. False when a font file
    /// is missing (missingFont() names it; nothing is made) or the document cannot be created (error()).
    bool beginDocument();
    /// The font file beginDocument() did not find (empty when none is missing).
    const std::filesystem::path& missingFont() const { return m_missingFont; }
    bool ok() const;
    std::string error() const;

    /// Margins in points (the second value is accepted and not used).
    void setMargins(float left, float unused, float top, float bottom);
    /// Adds a page: right edge = page width - left margin, top line = page height - top margin, line
    /// offset = top margin / 2.
    void newPage();
    /// True when the bottom margin plus the line offset reaches the top line.
    bool pageFull() const;
    int pages() const;
    float lineOffset() const { return m_offset; }
    float topLine() const { return m_topLine; }
    float rightEdge() const { return m_rightEdge; }
    /// The width between the side margins.
    float usableWidth() const { return m_rightEdge - m_left; }

    /// Regular face at 15 points, centred on the page, baseline at page height - top margin + 5.
    void title(std::string_view text);
    /// One line of text: colour 0 black, 255 dark red; x = left margin + 20 (left), centred, or right
    /// edge - 20 - width (right); baseline at top line - line offset; then line offset += size + 3.
    void textLine(std::string_view text, int alignment, int colour, bool bold, float size);

    /// Starts a new row: both cell buffers are emptied, x goes to the left margin.
    void beginRow(int count);
    /// Appends a header cell; with percent the width is that percentage of the usable width.
    void addCell(std::string_view text, int alignment, bool percent, std::uint8_t flag, float height,
                 float width, float size);
    /// Draws the header row (each cell a stroked rectangle with its text); it becomes the column template;
    /// line offset += the height of the last cell.
    void flushHeaderRow();
    /// Appends a data cell as wide as the template cell in its position.
    void addDataCell(std::string_view text, int alignment, float height, float size);
    /// Draws the data row: a vertical line at the left of every cell and after the last, the texts.
    void flushDataRow();
    const std::vector<Cell>& columnTemplate() const { return m_template; }

    /// Saves the document (through a temporary file renamed when complete) and frees it; the writer then
    /// forgets document, font and page. False when anything failed (no file is left).
    bool save(const std::filesystem::path& file);

private:
    void drawRow(const std::vector<Cell>& cells, bool header);

    PdfFontFiles m_fonts;
    CodePage m_codePage;
    std::unique_ptr<TPdfWriter> m_pdf;
    std::filesystem::path m_missingFont;
    std::string m_lastError;
    int m_pages = 0;
    float m_left = 0, m_top = 0, m_bottom = 0;
    float m_rightEdge = 0, m_topLine = 0, m_offset = 0, m_x = 0;
    std::vector<Cell> m_header;
    std::vector<Cell> m_template;
    std::vector<Cell> m_data;
};

} // namespace vorta
