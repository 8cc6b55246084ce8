/*
 * Wraps libHaru in TPdfWriter. The constructor creates the document with onError routing library
 * errors into fail(), loads the regular and bold TrueType fonts and gets four font handles. These
 * are regular and bold in the report code page at indexes 0 and 1, and the same pair in CP1250 at
 * 2 and 3 for characters the report page lacks. prepare() splits UTF-8 into runs by code page;
 * text() and textWidth() pick a handle per run from the bold flag and the run's fallback flag.
 * Drawing calls build a path that stroke() paints, and most operations stroke an open path first.
 * save() renders into libHaru's memory stream and copies it through SafeOutput. Once an error is
 * recorded, the calls guarded by ok() do nothing.
 */
#include "core/reports/pdf_writer.hpp"

#include <fcntl.h>
#include <hpdf.h>
#include <unistd.h>

#include <cstdlib>

#include "core/sys/log.hpp"
#include "core/sys/safe_file.hpp"
#include "core/text/ids_reports.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

// Installed by HPDF_New with the writer as the user pointer, so library errors land in that
// writer's fail().
void onError(HPDF_STATUS error, HPDF_STATUS detail, void* user) {
    // The end of the document's stream, reached by save()'s reading, is no failure.
    if (error != HPDF_STREAM_EOF)
        static_cast<TPdfWriter*>(user)->fail(static_cast<std::uint32_t>(error),
                                             static_cast<std::uint32_t>(detail));
}

// The header keeps libHaru handles as void*; these casts restore their types.
HPDF_Doc doc(void* p) { return static_cast<HPDF_Doc>(p); }
HPDF_Page page(void* p) { return static_cast<HPDF_Page>(p); }
HPDF_Font font(void* p) { return static_cast<HPDF_Font>(p); }

// Cp1250 and any unlisted value both map to "CP1250".
const char* encodingName(CodePage cp) {
    switch (cp) {
    case CodePage::Cp1251:
        return "CP1251";
    case CodePage::Cp1252:
        return "CP1252";
    case CodePage::Cp1254:
        return "CP1254";
    case CodePage::Cp1250:
        break;
    }
    return "CP1250";
}

// A readable directory fails too, because the path must also be a regular file.
bool readable(const fs::path& p) { return ::access(p.c_str(), R_OK) == 0 && fs::is_regular_file(p); }

} // namespace

// A non-empty VORTA_FONTS overrides the default Liberation folder.
fs::path pdfFontFolder() {
    if (const char* env = std::getenv("VORTA_FONTS"); env != nullptr && *env != '\0')
        return env;
    return "/usr/share/fonts/truetype/liberation";
}

PdfFontFiles pdfFontFiles(const fs::path& folder) {
    return {folder / "LiberationSans-Regular.ttf", folder / "LiberationSans-Bold.ttf"};
}

// The regular font is checked first; an empty path means both are readable.
fs::path missingPdfFont(const PdfFontFiles& fonts) {
    if (!readable(fonts.regular))
        return fonts.regular;
    if (!readable(fonts.bold))
        return fonts.bold;
    return {};
}

TPdfWriter::TPdfWriter(const PdfFontFiles& fonts, CodePage codePage) : m_codePage(codePage) {
    HPDF_Doc d = HPDF_New(onError, this);
    // m_doc stays null, so every call guarded by m_doc or ok() does nothing.
    if (d == nullptr) {
        m_error = "ERROR: HPDF_New";
        logWrite("TPdfWriter: HPDF_New failed");
        return;
    }
    m_doc = d;
    HPDF_SetCompressionMode(d, HPDF_COMP_ALL);
    const fs::path files[2] = {fonts.regular, fonts.bold};
    for (int i = 0; i < 2 && ok(); ++i) {
        if (!readable(files[i])) {
            m_error = "font " + files[i].string();
            break;
        }
        const char* name = HPDF_LoadTTFontFromFile(d, files[i].c_str(), HPDF_TRUE);
        if (name == nullptr || !ok())
            break;
        // A CP1250 report shares one handle between indexes i and i + 2 instead of loading the
        // font twice.
        m_faces[i] = HPDF_GetFont(d, name, encodingName(codePage));
        m_faces[i + 2] = codePage == CodePage::Cp1250 ? m_faces[i] : HPDF_GetFont(d, name, "CP1250");
    }
    // Any handle still null, with no library error recorded, makes the writer unusable.
    if (ok() &&
        (m_faces[0] == nullptr || m_faces[1] == nullptr || m_faces[2] == nullptr || m_faces[3] == nullptr))
        m_error = "ERROR: font";
    if (!ok())
        logWrite("TPdfWriter: " + m_error);
}

TPdfWriter::~TPdfWriter() { release(); }

// Freeing the document invalidates every page and font handle, so all cached pointers are cleared
// with it.
void TPdfWriter::release() {
    if (m_doc != nullptr)
        HPDF_Free(doc(m_doc));
    m_doc = nullptr;
    m_page = nullptr;
    for (void*& f : m_faces)
        f = nullptr;
    m_currentFace = nullptr;
}

// Only the first error is kept, with its numbers, so the cause is not overwritten by later
// failures.
void TPdfWriter::fail(std::uint32_t error, std::uint32_t detail) {
    if (!m_error.empty())
        return;
    m_errorNumber = error;
    m_detailNumber = detail;
    m_error = trf(txt::kRepPdfError, {error, detail});
}

void TPdfWriter::newPage() {
    if (!ok() || m_doc == nullptr)
        return;
    // An open path is painted on the old page before the new one is added.
    stroke();
    HPDF_Page p = HPDF_AddPage(doc(m_doc));
    if (p == nullptr || !ok()) {
        m_page = nullptr;
        return;
    }
    m_page = p;
    ++m_pages;
    // A new page has no font set, so the cache is cleared to force selectFace to set one.
    m_currentFace = nullptr;
    HPDF_Page_SetSize(p, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
    HPDF_Page_SetLineWidth(p, 1);
    HPDF_Page_SetRGBStroke(p, 0, 0, 0);
    HPDF_Page_SetRGBFill(p, 0, 0, 0);
}

float TPdfWriter::pageWidth() const { return m_page != nullptr ? HPDF_Page_GetWidth(page(m_page)) : 0.0F; }
float TPdfWriter::pageHeight() const { return m_page != nullptr ? HPDF_Page_GetHeight(page(m_page)) : 0.0F; }

void TPdfWriter::setFont(bool bold, float size) {
    m_bold = bold;
    m_size = size;
}

void TPdfWriter::setTextColour(float r, float g, float b) {
    if (ok() && m_page != nullptr) {
        stroke();
        HPDF_Page_SetRGBFill(page(m_page), r, g, b);
    }
}

PdfText TPdfWriter::prepare(std::string_view utf8) const {
    // Runs the report code page cannot encode fall back to CP1250 and are marked as fallback runs.
    PdfText t{splitByCodePage(utf8, m_codePage, CodePage::Cp1250)};
    // A control character would end the C string libHaru takes, or draw nothing: it prints as a blank.
    for (CodePageRun& r : t.runs)
        for (char& c : r.bytes)
            if (static_cast<unsigned char>(c) < 0x20)
                c = ' ';
    return t;
}

float TPdfWriter::textWidth(const PdfText& text) {
    if (!ok() || m_doc == nullptr)
        return 0.0F;
    float units = 0;
    for (const CodePageRun& r : text.runs) {
        const HPDF_TextWidth w = HPDF_Font_TextWidth(font(m_faces[(m_bold ? 1 : 0) + (r.fallback ? 2 : 0)]),
                                                     reinterpret_cast<const HPDF_BYTE*>(r.bytes.data()),
                                                     static_cast<HPDF_UINT>(r.bytes.size()));
        units += static_cast<float>(w.width);
    }
    // Font widths are in thousandths of the size: 500 units at size 6 give 3.
    return units * m_size / 1000.0F;
}

void TPdfWriter::selectFace(bool companion) {
    void* f = m_faces[(m_bold ? 1 : 0) + (companion ? 2 : 0)];
    // libHaru is called only when the face or size changed since the last call on this page.
    if (f != m_currentFace || m_size != m_currentSize) {
        HPDF_Page_SetFontAndSize(page(m_page), font(f), m_size);
        m_currentFace = f;
        m_currentSize = m_size;
    }
}

void TPdfWriter::text(float x, float y, const PdfText& text) {
    if (!ok() || m_page == nullptr || text.runs.empty())
        return;
    stroke();
    HPDF_Page_BeginText(page(m_page));
    // The font is set before the text position, and the loop's first selectFace is then a cached
    // no-op.
    selectFace(text.runs.front().fallback);
    HPDF_Page_MoveTextPos(page(m_page), x, y);
    for (const CodePageRun& r : text.runs) {
        selectFace(r.fallback);
        HPDF_Page_ShowText(page(m_page), r.bytes.c_str());
    }
    HPDF_Page_EndText(page(m_page));
}

void TPdfWriter::clippedText(float x, float y, const PdfText& t, float left, float bottom, float width,
                             float height) {
    if (!ok() || m_page == nullptr || t.runs.empty())
        return;
    stroke();
    HPDF_Page p = page(m_page);
    HPDF_Page_GSave(p);
    // EndPath ends the clipping rectangle without painting it.
    HPDF_Page_Rectangle(p, left, bottom, width, height);
    HPDF_Page_Clip(p);
    HPDF_Page_EndPath(p);
    // The graphics state restored below forgets the font.
    m_currentFace = nullptr;
    text(x, y, t);
    HPDF_Page_GRestore(p);
    m_currentFace = nullptr;
}

void TPdfWriter::lineWidth(float width) {
    if (ok() && m_page != nullptr) {
        stroke();
        HPDF_Page_SetLineWidth(page(m_page), width);
    }
}

void TPdfWriter::moveTo(float x, float y) {
    if (ok() && m_page != nullptr) {
        HPDF_Page_MoveTo(page(m_page), x, y);
        m_pathOpen = true;
    }
}

void TPdfWriter::lineTo(float x, float y) {
    if (ok() && m_page != nullptr && m_pathOpen)
        HPDF_Page_LineTo(page(m_page), x, y);
}

void TPdfWriter::rectangle(float x, float y, float w, float h) {
    if (ok() && m_page != nullptr) {
        HPDF_Page_Rectangle(page(m_page), x, y, w, h);
        m_pathOpen = true;
    }
}

void TPdfWriter::stroke() {
    if (m_pathOpen && ok() && m_page != nullptr)
        HPDF_Page_Stroke(page(m_page));
    // Cleared even on error, so a later page never strokes a stale path.
    m_pathOpen = false;
}

void TPdfWriter::line(float x1, float y1, float x2, float y2, float width) {
    lineWidth(width);
    moveTo(x1, y1);
    lineTo(x2, y2);
    stroke();
}

void TPdfWriter::rect(float x, float y, float w, float h, float width) {
    lineWidth(width);
    rectangle(x, y, w, h);
    stroke();
}

bool TPdfWriter::save(const fs::path& path, std::span<const fs::path> inputs) {
    stroke();
    if (!ok() || m_doc == nullptr) {
        logWrite("TPdfWriter.save: except " + m_error);
        return false;
    }
    // The document is made in libHaru's memory stream and copied through the safe replacement every file
    // the program writes goes through: never into a device, FIFO or read-only file, never half-written.
    SafeOutput out;
    // The target is opened first; libHaru renders only when the replacement can be made.
    ReplaceProblem problem = out.open(path, inputs);
    if (problem == ReplaceProblem::None) {
        bool written = HPDF_SaveToStream(doc(m_doc)) == HPDF_OK && ok();
        if (written) {
            const HPDF_UINT32 size = HPDF_GetStreamSize(doc(m_doc));
            HPDF_ResetStream(doc(m_doc));
            HPDF_UINT32 done = 0;
            // The stream is copied in 64 KiB pieces.
            std::vector<HPDF_BYTE> buf(1 << 16);
            while (written && done < size) {
                HPDF_UINT32 n = static_cast<HPDF_UINT32>(buf.size());
                const HPDF_STATUS st = HPDF_ReadFromStream(doc(m_doc), buf.data(), &n);
                // A read of zero bytes ends the loop as a failure, so a stream shorter than its
                // size cannot loop forever.
                written = n != 0 && (st == HPDF_OK || st == HPDF_STREAM_EOF) && ok() &&
                          out.write(std::string_view(reinterpret_cast<const char*>(buf.data()), n));
                done += n;
            }
            // The copy counts only when every byte of the stream was written.
            written = written && done == size;
        }
        // Uncommitted, the output leaves the target as it was.
        problem = written ? out.commit() : ReplaceProblem::Write;
    }
    if (problem != ReplaceProblem::None) {
        // A library error already recorded is kept instead of the generic message.
        if (ok())
            m_error = "cannot write " + path.string();
        logWrite("TPdfWriter.save: " + m_error);
        return false;
    }
    return true;
}

} // namespace vorta
