#pragma once
// TPdfWriter: a small page writer over libHaru for the reports. A4 pages, one embedded TrueType font in
// the Windows-1250 encoding (texts are given in UTF-8), text, lines and rectangles, full compression.
// Any libHaru error marks the writer failed; save() then reports false. Nothing throws.
#include <string>
#include <string_view>

namespace vorta {

class TPdfWriter {
public:
    /// The font file (TrueType); the default is Liberation Sans of fonts-liberation.
    explicit TPdfWriter(const std::string& fontPath = defaultFontPath());
    ~TPdfWriter();
    TPdfWriter(const TPdfWriter&) = delete;
    TPdfWriter& operator=(const TPdfWriter&) = delete;

    static std::string defaultFontPath();

    bool ok() const { return !m_failed; }
    /// Starts a new A4 page (portrait); coordinates in points, origin bottom left.
    void newPage();
    float pageWidth() const;
    float pageHeight() const;
    void text(float x, float y, std::string_view utf8, float size = 10);
    float textWidth(std::string_view utf8, float size = 10) const;
    void line(float x1, float y1, float x2, float y2, float width = 0.5F);
    void rect(float x, float y, float w, float h, float width = 0.5F);
    /// Writes the document; false when anything failed (the file is then not trusted).
    bool save(const std::string& path);

    /// Called by the library's error handler.
    void fail() { m_failed = true; }

private:
    void* m_doc = nullptr;
    void* m_page = nullptr;
    void* m_font = nullptr;
    bool m_failed = false;
};

} // namespace vorta
