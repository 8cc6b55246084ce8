#pragma once
// TPdfWriter: the page writer under every report, over libHaru. A4 pages (595.276 x 841.89 points, set on
// every page: libHaru's own default of 595 x 841 holds one row of the events report less), origin bottom
// left. Two embedded TrueType faces, Liberation Sans regular and bold (Arial's metrics), in the report
// code page's encoding ("CP1250", "CP1251", ...), each with a companion face in CP1250 for the characters
// the report code page lacks, so a Polish name prints under any language (libHaru's UTF-8 mode is not
// used: the ToUnicode map it writes is malformed and viewers cannot copy the text). Texts are given in
// UTF-8.
//
// Errors: the first libHaru error marks the writer failed with "ERROR: <error>-<detail>" (decimal); every
// later call does nothing and save() writes no file. Nothing throws. The document is freed once, by the
// destructor (or by release()).
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/sys/codepage.hpp"

namespace vorta {

/// The two font files a report needs.
struct PdfFontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;
};

/// The Debian package that holds the default fonts.
inline constexpr const char* kPdfFontPackage = "fonts-liberation";
/// The folder the fonts come from: $VORTA_FONTS when set, else fonts-liberation's folder.
std::filesystem::path pdfFontFolder();
/// LiberationSans-Regular.ttf and LiberationSans-Bold.ttf in the folder.
PdfFontFiles pdfFontFiles(const std::filesystem::path& folder = pdfFontFolder());
/// The first of the two files that is not a readable file (empty when both are there): a report names it
/// with its package before it makes anything.
std::filesystem::path missingPdfFont(const PdfFontFiles& fonts);

/// A text prepared for one code page pair (runs of the main face and of the CP1250 companion).
struct PdfText {
    std::vector<CodePageRun> runs;
};

class TPdfWriter {
public:
    /// Creates the document (full compression) and loads both faces embedded. ok() tells whether that
    /// worked.
    explicit TPdfWriter(const PdfFontFiles& fonts = pdfFontFiles(), CodePage codePage = CodePage::Cp1250);
    ~TPdfWriter();
    TPdfWriter(const TPdfWriter&) = delete;
    TPdfWriter& operator=(const TPdfWriter&) = delete;

    bool ok() const { return m_error.empty(); }
    /// "ERROR: <error>-<detail>" of libHaru, or what else failed (a font file, the file written).
    const std::string& error() const { return m_error; }
    /// The libHaru error and detail numbers of the first failure (0 when none came from libHaru).
    std::uint32_t errorNumber() const { return m_errorNumber; }
    std::uint32_t detailNumber() const { return m_detailNumber; }
    /// Called by libHaru's error handler.
    void fail(std::uint32_t error, std::uint32_t detail);

    /// Adds an A4 portrait page; line width 1, black stroke and fill.
    void newPage();
    int pages() const { return m_pages; }
    float pageWidth() const;
    float pageHeight() const;

    /// Selects the face and size of the texts that follow.
    void setFont(bool bold, float size);
    /// Fill colour of the texts that follow (0..1 per channel).
    void setTextColour(float r, float g, float b);
    PdfText prepare(std::string_view utf8) const;
    /// The width of a text in the current face and size.
    float textWidth(const PdfText& text);
    float textWidth(std::string_view utf8) { return textWidth(prepare(utf8)); }
    /// Draws a text with its baseline starting at (x, y).
    void text(float x, float y, const PdfText& text);
    void text(float x, float y, std::string_view utf8) { text(x, y, prepare(utf8)); }
    /// The same, cut at the edges of the rectangle (left, bottom, width, height).
    void clippedText(float x, float y, const PdfText& text, float left, float bottom, float width,
                     float height);
    /// One call of the users report: face regular, the size, the text at (x, y).
    void text(float x, float y, std::string_view utf8, float size) {
        setFont(false, size);
        text(x, y, prepare(utf8));
    }

    /// Lines are collected into one path and drawn by stroke() (or by the next text or page).
    void lineWidth(float width);
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void rectangle(float x, float y, float w, float h);
    void stroke();
    void line(float x1, float y1, float x2, float y2, float width = 0.5F);
    void rect(float x, float y, float w, float h, float width = 0.5F);

    /// Writes the document to the file through the safe replacement (core/sys/safe_file.hpp): a temporary
    /// file beside it, renamed when complete; a device, FIFO, folder, read-only file or one of inputs is
    /// refused. A failure leaves no file (and an earlier file of that name as it was). False with error()
    /// set.
    bool save(const std::filesystem::path& path, std::span<const std::filesystem::path> inputs = {});
    /// Frees the document now (save() does not; the destructor does when this was not called).
    void release();

private:
    void selectFace(bool companion);

    void* m_doc = nullptr;
    void* m_page = nullptr;
    void* m_faces[4] = {nullptr, nullptr, nullptr, nullptr}; // regular, bold, their CP1250 companions
    CodePage m_codePage;
    bool m_bold = false;
    float m_size = 8;
    void* m_currentFace = nullptr;
    float m_currentSize = 0;
    bool m_pathOpen = false;
    int m_pages = 0;
    std::string m_error;
    std::uint32_t m_errorNumber = 0;
    std::uint32_t m_detailNumber = 0;
};

} // namespace vorta
