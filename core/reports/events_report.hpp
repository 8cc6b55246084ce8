#pragma once
// The events report ("Wykonaj raport"): the rows of the events window's view (its filter, in its order)
// as a PDF table on A4 pages. Each page starts with a two-row header: "System kontroli dostępu", the
// system (configuration base name, the window's caption and its status panel 3), the printout time and
// page number; then "Lp." and the grid's eleven column titles. A data row has twelve cells: the running
// number, date, time, description, user, details, module name, address, payroll number, E "%000.3d",
// U "%00000.5d", S "%000.3d"; 114 rows fill a page.
//
// The rows are read in batches (EventBatches: the database lock is released between batches, never all
// rows in memory) up to the highest auto_inc at the start. The report runs on any thread; progress() is
// called on that thread and stops the report by returning false (no file is left). The file is written
// through a temporary file: a failure leaves no file either.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/events/event_grid.hpp"
#include "core/events/event_store.hpp"
#include "core/reports/pdf_writer.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/language_module.hpp"

namespace vorta {

class TFDataMod;

struct EventsReportHeader {
    std::string configBase; ///< the configuration's base name
    std::string caption;    ///< the events window's caption
    std::string status;     ///< the text of the window's status panel 3 (the filter summary) or empty
};

struct EventsReportJob {
    TFDataMod* db = nullptr;
    SqlCondition condition; ///< the view's condition (empty: every event)
    EventGridNames names;   ///< module names and event texts
    EventsReportHeader header;
    std::filesystem::path path; ///< the file (see eventsReportPath)
    LocalDateTime printed;      ///< the printout time in the header
    PdfFontFiles fonts = pdfFontFiles();
    CodePage codePage = activeCodePage();
    /// Rows per file: the report goes into parts "<stem>_p_1.pdf", ... (0: one file). The running number
    /// goes on across parts; each part counts its own pages.
    std::int64_t splitRows = 0;
    std::int64_t batchRows = 1'000;
    /// Called after every row with the rows done and the total; false stops the report.
    std::function<bool(std::int64_t done, std::int64_t total)> progress;
};

struct EventsReportResult {
    enum class Outcome {
        Written,
        Stopped, ///< progress() said stop
        NoFont,  ///< a font file is missing (missingFont); nothing was made
        Failed,  ///< reading or writing failed (error)
    };
    Outcome outcome = Outcome::Failed;
    std::string error;
    std::filesystem::path missingFont;
    std::vector<std::filesystem::path> files;
    std::int64_t rows = 0;
    int pages = 0;
};

/// Makes the report. No file is left unless the outcome is Written.
EventsReportResult writeEventsReport(const EventsReportJob& job);
/// The report's file: "<folder of the database>/%d_%d_%d_%d_%d_%d_<name of that folder>.pdf" of the time,
/// "_1", "_2", ... added when taken.
std::filesystem::path eventsReportPath(const std::filesystem::path& databasePath, const LocalDateTime& now);
/// One sentence for a report that was not written (a missing font names its package; a failure names the
/// file and the library's error).
std::string eventsReportProblem(const EventsReportResult& result, const std::filesystem::path& path);

} // namespace vorta
