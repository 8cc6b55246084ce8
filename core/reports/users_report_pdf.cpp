/*
 * Lays out a UserReport on PDF pages. Each page opens with the report heading and a rule under it.
 * Each user then gets one "label: value" line per field, a modules table with a header row when
 * both the report's columns and the user's modules are non-empty, and a thin separator. The
 * position y runs down from the top margin, and room() starts a new page when the next block would
 * go below the bottom margin.
 */
#include "core/reports/users_report_pdf.hpp"

#include <algorithm>

#include "core/reports/pdf_writer.hpp"

namespace vorta {

namespace {

constexpr float kMargin = 40.0F;
constexpr float kLine = 14.0F;
constexpr float kSize = 10.0F;
/// Left edges of the modules table's columns (name, schedule, A, P, K, limit, status, address).
constexpr float kColumns[] = {0, 120, 250, 275, 300, 325, 390, 460};

} // namespace

bool writeUsersReportPdf(const UserReport& report, const std::string& path, const std::string& fontPath) {
    // An empty fontPath takes the default font files; otherwise the one given file fills both
    // entries of PdfFontFiles.
    TPdfWriter pdf(fontPath.empty() ? pdfFontFiles() : PdfFontFiles{fontPath, fontPath});
    float y = 0;
    auto page = [&] {
        pdf.newPage();
        y = pdf.pageHeight() - kMargin;
        pdf.text(kMargin, y, report.heading, 12);
        y -= 6;
        pdf.line(kMargin, y, pdf.pageWidth() - kMargin, y);
        // The extra 4 points leave a gap between the rule and the first text line.
        y -= kLine + 4;
    };
    auto room = [&](float needed) {
        if (y - needed < kMargin)
            page();
    };
    page();
    for (const UserReportEntry& e : report.users) {
        // The fields are kept on one page together with the table's header and first row. For
        // example, 3 fields plus modules ask for 5 × 14 = 70 points. Later module rows check for
        // room one at a time.
        room(kLine * static_cast<float>(e.fields.size() + (e.modules.empty() ? 0 : 2)));
        for (const auto& [label, value] : e.fields) {
            pdf.text(kMargin, y, label + ": " + value, kSize);
            y -= kLine;
        }
        if (!report.columns.empty() && !e.modules.empty()) {
            // Report columns past the eight left edges in kColumns are not printed, and any cells
            // of a row beyond them are dropped too.
            const std::size_t n = std::min(report.columns.size(), std::size(kColumns));
            for (std::size_t c = 0; c < n; ++c)
                pdf.text(kMargin + 10 + kColumns[c], y, report.columns[c], kSize - 1);
            pdf.line(kMargin + 10, y - 3, pdf.pageWidth() - kMargin, y - 3);
            y -= kLine;
            for (const auto& row : e.modules) {
                room(kLine);
                for (std::size_t c = 0; c < n && c < row.size(); ++c)
                    pdf.text(kMargin + 10 + kColumns[c], y, row[c], kSize - 1);
                y -= kLine;
            }
        }
        // The half-line gap moves y down 7 points, and the separator is drawn 7 points up, at the
        // position the next text line would have used.
        y -= kLine / 2;
        pdf.line(kMargin, y + kLine / 2, pdf.pageWidth() - kMargin, y + kLine / 2, 0.25F);
    }
    return pdf.save(path);
}

} // namespace vorta
