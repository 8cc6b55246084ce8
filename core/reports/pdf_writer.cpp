#include "core/reports/pdf_writer.hpp"

#include <hpdf.h>

#include <algorithm>

#include "core/sys/codepage.hpp"
#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"

namespace vorta {

namespace {

// The end of the document's stream, reached by save()'s reading, is no failure.
void onError(HPDF_STATUS error, HPDF_STATUS, void* user) {
    if (error != HPDF_STREAM_EOF)
        static_cast<TPdfWriter*>(user)->fail();
}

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
    // The document is made in memory and goes to the file through the safe replacement, as every file
    // the program writes: never into a device or a FIFO, never a half-written file.
    std::string bytes;
    if (HPDF_SaveToStream(doc(m_doc)) == HPDF_OK && !m_failed) {
        const HPDF_UINT32 size = HPDF_GetStreamSize(doc(m_doc));
        HPDF_ResetStream(doc(m_doc));
        while (bytes.size() < size && !m_failed) {
            HPDF_BYTE buf[65536];
            HPDF_UINT32 n = std::min<HPDF_UINT32>(sizeof buf, size - static_cast<HPDF_UINT32>(bytes.size()));
            const HPDF_STATUS st = HPDF_ReadFromStream(doc(m_doc), buf, &n);
            bytes.append(reinterpret_cast<const char*>(buf), n);
            if (n == 0 || (st != HPDF_OK && st != HPDF_STREAM_EOF))
                break;
        }
        if (bytes.size() != size)
            bytes.clear();
    }
    if (m_failed || bytes.empty()) {
        logWrite("TPdfWriter.save: except");
        return false;
    }
    if (const ReplaceProblem p = replaceFileContents(path, bytes); p != ReplaceProblem::None) {
        logWrite("TPdfWriter.save: cannot write " + path);
        return false;
    }
    return true;
}

} // namespace vorta
