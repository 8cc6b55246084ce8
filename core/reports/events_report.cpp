/*
 * Builds the events report as PDF tables and turns its outcome into a message. writeEventsReport
 * checks the font files, opens EventBatches over the job's condition and starts a document with
 * its first page header through startDocument. For each row it then adds a new page with
 * pageHeader when the page is full, and a twelve-cell data row. When splitRows is reached it saves
 * the part and starts a new document on the same TFPdf. Saved files are collected in the result,
 * and any failure or stop removes all of them. eventsReportProblem maps the outcome to one
 * translated sentence.
 */
#include "core/reports/events_report.hpp"

#include "core/events/event_batches.hpp"
#include "core/reports/event_export.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/tfpdf.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_reports.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

constexpr float kRowHeight = 7;
constexpr float kRowFont = 6;
// One width per EventLine value, in its order; the header's second row uses them too, so titles
// sit over their data. With the 25-wide "Lp." cell they sum to 571, the same as the first header
// row's 82 + 330 + 159.
constexpr float kColumnWidths[kEventLineValues] = {33, 24, 140, 90, 100, 55, 20, 40, 13, 18, 13};
// One alignment per EventLine value, passed to addDataCell; 1 for date, time, address and E, U, S,
// 0 for the texts and payroll number.
constexpr int kColumnAlignment[kEventLineValues] = {1, 1, 0, 0, 0, 0, 1, 0, 1, 1, 1};

// Time before date, each field zero-padded to two digits and the year to four, separated by ":"
// and ".".
std::string printedText(const LocalDateTime& t) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d.%02d.%04d", t.hour, t.minute, t.second, t.day,
                  t.month, t.year);
    return buf;
}

// Two header rows, each flushed on its own: first the access system title, the system line (base
// name, caption, status) and the print time with the page number; then "Lp." and the grid's eleven
// column titles.
void pageHeader(TFPdf& pdf, const EventsReportJob& job, int page) {
    const EventsReportHeader& h = job.header;
    pdf.beginRow(3);
    pdf.addCell(tr(txt::kRepAccessSystem), 1, false, 1, 15, 82, 6);
    pdf.addCell(tr(txt::kRepSystem) + ": " + h.configBase + "   " + h.caption + " " + h.status, 1, false, 1,
                15, 330, 8);
    pdf.addCell(tr(txt::kRepPrintDate) + " " + printedText(job.printed) + "   " + tr(txt::kRepPage) + " " +
                    std::to_string(page),
                1, false, 1, 15, 159, 6);
    pdf.flushHeaderRow();
    pdf.beginRow(12);
    pdf.addCell(tr(txt::kRepRowNumber), 1, false, 1, 10, 25, 6);
    const auto& columns = eventColumns();
    for (int c = 0; c < kEventLineValues; ++c)
        pdf.addCell(tr(columns[static_cast<std::size_t>(c)].header), 1, false, 1, 10, kColumnWidths[c], 6);
    pdf.flushHeaderRow();
}

/// A document of the report: the first page with its header.
bool startDocument(TFPdf& pdf, const EventsReportJob& job) {
    // Page 1 is used for every new document, so each part of a split report counts its own pages.
    if (!pdf.beginDocument())
        return false;
    pdf.setMargins(10, 0, 10, 10);
    pdf.newPage();
    pageHeader(pdf, job, 1);
    return pdf.ok();
}

} // namespace

// For a database at "/data/base/x.db" the folder is "/data/base" and the name passed on is "base".
fs::path eventsReportPath(const fs::path& databasePath, const LocalDateTime& now) {
    const fs::path folder = databasePath.parent_path();
    return stampedReportPath(folder, now, folder.filename().string(), "pdf");
}

EventsReportResult writeEventsReport(const EventsReportJob& job) {
    EventsReportResult result;
    TFPdf pdf(job.fonts, job.codePage);
    // Removes every part saved so far before returning, so a failed report leaves no file; ignores
    // removal errors.
    const auto failed = [&](std::string why) {
        result.outcome = EventsReportResult::Outcome::Failed;
        result.error = std::move(why);
        for (const fs::path& f : result.files) {
            std::error_code ec;
            fs::remove(f, ec);
        }
        result.files.clear();
        logWrite("EventsReport: " + result.error);
        return result;
    };
    // Fonts are checked before the database, so a missing font is reported as NoFont even without
    // a database.
    result.missingFont = missingPdfFont(job.fonts);
    if (!result.missingFont.empty()) {
        result.outcome = EventsReportResult::Outcome::NoFont;
        logWrite("EventsReport: no font " + result.missingFont.string());
        return result;
    }
    if (job.db == nullptr)
        return failed("no database");
    EventBatches batches(*job.db, job.condition, job.batchRows);
    if (!batches.start(true))
        return failed("the events cannot be read");
    // Taken once at the start; progress() always reports against this total.
    const std::int64_t total = batches.total();
    int part = 0;
    // Parts are numbered from 1; with splitRows 0 the single file is job.path itself.
    const auto fileOf = [&](int p) { return job.splitRows > 0 ? partPath(job.path, p) : job.path; };
    const auto save = [&]() {
        const fs::path file = fileOf(part);
        // The page count is added before saving, so result.pages sums the pages of every part.
        result.pages += pdf.pages();
        if (!pdf.save(file))
            return false;
        result.files.push_back(file);
        return true;
    };
    part = 1;
    if (!startDocument(pdf, job))
        return failed(pdf.error());
    std::int64_t inPart = 0;
    EventLine line;
    for (;;) {
        auto rows = batches.next();
        if (!rows)
            return failed("the events cannot be read");
        if (rows->empty())
            break;
        for (const EventRow& r : *rows) {
            // The split is checked before writing a row, so a part is saved only when another row
            // follows: splitRows 2 with 4 rows gives parts 1 and 2 and no empty part 3.
            if (job.splitRows > 0 && inPart >= job.splitRows) {
                if (!save())
                    return failed(pdf.error());
                ++part;
                inPart = 0;
                if (!startDocument(pdf, job))
                    return failed(pdf.error());
            }
            if (pdf.pageFull()) {
                pdf.newPage();
                // The new page's number is the document's page count, which now includes it.
                pageHeader(pdf, job, pdf.pages());
            }
            fillEventLine(r, job.names, line);
            pdf.beginRow(12);
            // The running number comes from result.rows, so it continues across parts instead of
            // restarting.
            pdf.addDataCell(std::to_string(result.rows + 1), 1, kRowHeight, kRowFont);
            for (int c = 0; c < kEventLineValues; ++c)
                pdf.addDataCell(line[static_cast<std::size_t>(c)], kColumnAlignment[c], kRowHeight, kRowFont);
            pdf.flushDataRow();
            if (!pdf.ok())
                return failed(pdf.error());
            ++result.rows;
            ++inPart;
            // On stop the current document is never saved and the parts already saved are removed.
            if (job.progress && !job.progress(result.rows, total)) {
                result.outcome = EventsReportResult::Outcome::Stopped;
                for (const fs::path& f : result.files) {
                    std::error_code ec;
                    fs::remove(f, ec);
                }
                result.files.clear();
                logWrite("EventsReport: stopped");
                return result;
            }
        }
    }
    // Saves the last (or only) part; with no rows the file holds just the first page's header.
    if (!save())
        return failed(pdf.error());
    result.outcome = EventsReportResult::Outcome::Written;
    return result;
}

std::string eventsReportProblem(const EventsReportResult& result, const fs::path& path) {
    switch (result.outcome) {
    case EventsReportResult::Outcome::Written:
        return {};
    case EventsReportResult::Outcome::NoFont:
        return trf(txt::kRepFontMissing, {result.missingFont.string(), kPdfFontPackage});
    case EventsReportResult::Outcome::Stopped:
        return tr(txt::kRepExportStopped);
    case EventsReportResult::Outcome::Failed:
        break;
    }
    // Reached only for Failed; the error is appended in parentheses when one was recorded.
    return trf(txt::kRepCannotWrite, {path.string()}) +
           (result.error.empty() ? "" : " (" + result.error + ")");
}

} // namespace vorta
