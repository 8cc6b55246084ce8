/*
 * Lays out report pages through a TPdfWriter it owns from beginDocument() until save(). Vertical
 * position is m_offset, the distance below m_topLine; textLine() and drawRow() add to it, and
 * newPage() resets it. Header cells collect in m_header and, once drawn, become m_template, whose
 * widths data cells copy by position. Drawing calls do nothing unless the writer exists and has
 * not failed.
 */
#include "core/reports/tfpdf.hpp"

#include "core/sys/log.hpp"

namespace vorta {

TFPdf::TFPdf(PdfFontFiles fonts, CodePage codePage) : m_fonts(std::move(fonts)), m_codePage(codePage) {}

TFPdf::~TFPdf() = default;

bool TFPdf::beginDocument() {
    // Restarting drops any earlier document unsaved.
    m_pdf.reset();
    m_pages = 0;
    m_lastError.clear();
    m_missingFont = missingPdfFont(m_fonts);
    if (!m_missingFont.empty()) {
        logWrite("TFPdf.beginDocument: no font " + m_missingFont.string());
        return false;
    }
    m_pdf = std::make_unique<TPdfWriter>(m_fonts, m_codePage);
    if (!m_pdf->ok()) {
        // Copied before the writer is destroyed, because error() falls back to m_lastError when
        // there is no writer.
        m_lastError = m_pdf->error();
        m_pdf.reset();
        return false;
    }
    m_pdf->setFont(false, 8);
    return true;
}

bool TFPdf::ok() const { return m_pdf != nullptr && m_pdf->ok(); }

std::string TFPdf::error() const { return m_pdf != nullptr ? m_pdf->error() : m_lastError; }

void TFPdf::setMargins(float left, float, float top, float bottom) {
    m_left = left;
    m_top = top;
    m_bottom = bottom;
}

void TFPdf::newPage() {
    if (!ok())
        return;
    m_pdf->newPage();
    m_pdf->lineWidth(1);
    m_rightEdge = m_pdf->pageWidth() - m_left;
    m_topLine = m_pdf->pageHeight() - m_top;
    m_offset = m_top / 2;
    m_pages = m_pdf->pages();
}

bool TFPdf::pageFull() const { return m_bottom + m_offset >= m_topLine; }

int TFPdf::pages() const { return m_pages; }

void TFPdf::title(std::string_view text) {
    if (!ok())
        return;
    m_pdf->setTextColour(0, 0, 0);
    m_pdf->setFont(false, 15);
    const PdfText t = m_pdf->prepare(text);
    const float w = m_pdf->textWidth(t);
    // The baseline sits 5 points above the top line, inside the top margin.
    m_pdf->text((m_pdf->pageWidth() - w) / 2, m_pdf->pageHeight() - m_top + 5, t);
}

void TFPdf::textLine(std::string_view text, int alignment, int colour, bool bold, float size) {
    if (!ok())
        return;
    // Only 255 selects dark red; any other value gives black.
    if (colour == 255)
        m_pdf->setTextColour(0.75F, 0, 0);
    else
        m_pdf->setTextColour(0, 0, 0);
    m_pdf->setFont(bold, size);
    const PdfText t = m_pdf->prepare(text);
    const float w = m_pdf->textWidth(t);
    // Centring halves the right edge less the width. Example: right edge 585.276 and width 100
    // give x = 242.638.
    const float x = alignment == 1   ? (m_rightEdge - w) / 2
                    : alignment == 2 ? m_rightEdge - 20 - w
                                     : m_left + 20;
    m_pdf->text(x, m_topLine - m_offset, t);
    m_offset += size + 3;
    // Reset so that later rows do not inherit red.
    m_pdf->setTextColour(0, 0, 0);
}

void TFPdf::beginRow(int) {
    m_header.clear();
    m_data.clear();
    m_x = m_left;
}

void TFPdf::addCell(std::string_view text, int alignment, bool percent, std::uint8_t flag, float height,
                    float width, float size) {
    // Cells past 256 are dropped silently.
    if (m_header.size() >= kMaxCells)
        return;
    Cell c;
    c.text = truncateToCodePage(text, kMaxCellText);
    // Example: usable width 575.276 at 25 % gives 143.819 points.
    c.width = percent ? width * usableWidth() / 100 : width;
    c.height = height;
    c.size = size;
    c.alignment = alignment;
    c.flag = flag;
    m_header.push_back(std::move(c));
}

void TFPdf::flushHeaderRow() {
    drawRow(m_header, true);
    m_template = std::move(m_header);
    m_header.clear();
}

void TFPdf::addDataCell(std::string_view text, int alignment, float height, float size) {
    if (m_data.size() >= kMaxCells)
        return;
    Cell c;
    c.text = truncateToCodePage(text, kMaxCellText);
    // Data cells beyond the template's length get width 0.
    c.width = m_data.size() < m_template.size() ? m_template[m_data.size()].width : 0;
    c.height = height;
    c.size = size;
    c.alignment = alignment;
    m_data.push_back(std::move(c));
}

void TFPdf::flushDataRow() {
    drawRow(m_data, false);
    m_data.clear();
}

void TFPdf::drawRow(const std::vector<Cell>& cells, bool header) {
    if (!ok() || cells.empty())
        return;
    // Row top in page coordinates; cells hang down from it.
    const float top = m_topLine - m_offset;
    // The lines first, as one path: rectangles around header cells, vertical lines between data cells.
    m_pdf->lineWidth(header ? 1 : 0);
    float x = m_x;
    for (const Cell& c : cells) {
        if (header) {
            m_pdf->rectangle(x, top - c.height, c.width, c.height);
        } else {
            m_pdf->moveTo(x, top);
            m_pdf->lineTo(x, top - c.height);
        }
        x += c.width;
    }
    if (!header) {
        m_pdf->moveTo(x, top);
        m_pdf->lineTo(x, top - cells.back().height);
    }
    // All lines are stroked in one path before any text, since the writer draws an open path on
    // the next text.
    m_pdf->stroke();
    x = m_x;
    for (const Cell& c : cells) {
        if (!c.text.empty()) {
            m_pdf->setFont(false, c.size);
            const PdfText t = m_pdf->prepare(c.text);
            const float w = m_pdf->textWidth(t);
            const float tx = c.alignment == 1   ? x + (c.width - w) / 2
                             : c.alignment == 2 ? x + c.width - w
                                                : x + 1;
            // Centres the text vertically by its size. Example: cell height 10, size 6, baseline 8
            // below the row top.
            const float baseline = top - (c.height + c.size) / 2;
            // Clipped only when the text overflows the cell on either side.
            if (tx < x || tx + w > x + c.width)
                m_pdf->clippedText(tx, baseline, t, x, top - c.height, c.width, c.height);
            else
                m_pdf->text(tx, baseline, t);
        }
        x += c.width;
    }
    // The offset advances by the last cell's height only.
    m_offset += cells.back().height;
}

bool TFPdf::save(const std::filesystem::path& file) {
    if (m_pdf == nullptr)
        return false;
    const bool saved = m_pdf->save(file);
    // Kept before the writer is freed, so error() still answers after save().
    m_lastError = m_pdf->error();
    m_pdf.reset(); // the document is freed once, here
    return saved;
}

} // namespace vorta
