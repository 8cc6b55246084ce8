#include "core/reports/pdf_writer.hpp"

#include <hpdf.h>

#include "core/sys/codepage.hpp"
#include "core/sys/log.hpp"

namespace vorta {

namespace {

void onError(HPDF_STATUS, HPDF_STATUS, void* user) { static_cast<TPdfWriter*>(user)->fail(); }

HPDF_Doc doc(void* p) { return static_cast<HPDF_Doc>(p); }
HPDF_Page page(void* p) { return static_cast<HPDF_Page>(p); }
HPDF_Font font(void* p) { return static_cast<HPDF_Font>(p); }

} // namespace

std::string TPdfWriter::defaultFontPath() {
    return "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
}

TPdfWriter::TPdfWriter(const std::string& fontPath) {
    HPDF_Doc d = HPDF_New(onError, this);
    if (d == nullptr) {
        m_failed = true;
        logWrite("TPdfWriter: HPDF_New failed");
        return;
    }
    m_doc = d;
    HPDF_SetCompressionMode(d, HPDF_COMP_ALL);
    const char* name = HPDF_LoadTTFontFromFile(d, fontPath.c_str(), HPDF_TRUE);
    if (name == nullptr || m_failed) {
        m_failed = true;
        logWrite("TPdfWriter: font not loaded");
        return;
    }
    m_font = HPDF_GetFont(d, name, "CP1250");
    if (m_font == nullptr)
        m_failed = true;
}

TPdfWriter::~TPdfWriter() {
    if (m_doc != nullptr)
        HPDF_Free(doc(m_doc));
}

void TPdfWriter::newPage() {
    if (m_failed)
        return;
    m_page = HPDF_AddPage(doc(m_doc));
    if (m_page == nullptr) {
        m_failed = true;
        return;
    }
    HPDF_Page_SetSize(page(m_page), HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetRGBStroke(page(m_page), 0, 0, 0);
    HPDF_Page_SetRGBFill(page(m_page), 0, 0, 0);
}

float TPdfWriter::pageWidth() const { return m_page != nullptr ? HPDF_Page_GetWidth(page(m_page)) : 0.0F; }
float TPdfWriter::pageHeight() const { return m_page != nullptr ? HPDF_Page_GetHeight(page(m_page)) : 0.0F; }

void TPdfWriter::text(float x, float y, std::string_view utf8, float size) {
    if (m_failed || m_page == nullptr)
        return;
    const std::string bytes = fromUtf8(utf8);
    HPDF_Page_BeginText(page(m_page));
    HPDF_Page_SetFontAndSize(page(m_page), font(m_font), size);
    HPDF_Page_TextOut(page(m_page), x, y, bytes.c_str());
    HPDF_Page_EndText(page(m_page));
}

float TPdfWriter::textWidth(std::string_view utf8, float size) const {
    if (m_failed || m_page == nullptr)
        return 0.0F;
    const std::string bytes = fromUtf8(utf8);
    HPDF_Page_SetFontAndSize(page(m_page), font(m_font), size);
    return HPDF_Page_TextWidth(page(m_page), bytes.c_str());
}

void TPdfWriter::line(float x1, float y1, float x2, float y2, float width) {
    if (m_failed || m_page == nullptr)
        return;
    HPDF_Page_SetLineWidth(page(m_page), width);
    HPDF_Page_MoveTo(page(m_page), x1, y1);
    HPDF_Page_LineTo(page(m_page), x2, y2);
    HPDF_Page_Stroke(page(m_page));
}

void TPdfWriter::rect(float x, float y, float w, float h, float width) {
    if (m_failed || m_page == nullptr)
        return;
    HPDF_Page_SetLineWidth(page(m_page), width);
    HPDF_Page_Rectangle(page(m_page), x, y, w, h);
    HPDF_Page_Stroke(page(m_page));
}

bool TPdfWriter::save(const std::string& path) {
    if (m_failed || m_doc == nullptr)
        return false;
    if (HPDF_SaveToFile(doc(m_doc), path.c_str()) != HPDF_OK || m_failed) {
        logWrite("TPdfWriter.save: except");
        return false;
    }
    return true;
}

} // namespace vorta
