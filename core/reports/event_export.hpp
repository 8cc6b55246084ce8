#pragma once
// Events leaving the program as files: the event line (the eleven values every export writes) and
// EventExport, which writes lines as CSV, SYLK (TFreeExcelS) or a real workbook (XlsxWriter) into one
// file or, split, into parts of a number of rows each.
//
// The event line: date "dd.mm.yyyy", time "hh:mm:ss", description, user text, details (describeEvent),
// module name of the address, address, payroll number, typ_E "%000.3d", typ_U "%00000.5d", typ_S
// "%000.3d" (three digits for the kind, where the grid shows two). Dates are local wall-clock time
// (fromLocalUnix), the same under any time zone. No title line in CSV and SYLK; the workbook has the grid's
// titles in a frozen bold first row, date and time as numbers formatted "dd.mm.yyyy" / "hh:mm:ss", the
// address as a number and E, U, S as numbers formatted "000", "00000", "000".
//
// Split files: with linesPerFile > 0 the rows go to "<stem>_p_1<ext>", "<stem>_p_2<ext>", ... (the name
// itself is not written); spreadsheet rows start at 1 in each part. Every file stays a temporary file
// until finish(), which renames them all once all are complete: a failure (or a stop) before that leaves
// no file.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/events/event_grid.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/codepage.hpp"
#include "core/text/language_module.hpp"

namespace vorta {

enum class ExportFormat { Csv, Sylk, Xlsx };
/// "csv", "xls" (SYLK, as the program names it) or "xlsx".
const char* exportExtension(ExportFormat format);

class Configuration;

/// The names the rows of a configuration's events need (module names, information inputs), copied so a
/// report or export may run on another thread. The caller holds the model lock (or owns the configuration).
EventGridNames eventGridNamesOf(const Configuration& config);

inline constexpr int kEventLineValues = 11;
using EventLine = std::array<std::string, kEventLineValues>;
/// Fills the eleven values of a row.
void fillEventLine(const EventRow& row, const EventGridNames& names, EventLine& out);
EventLine eventLine(const EventRow& row, const EventGridNames& names = {});

class EventExport {
public:
    EventExport(ExportFormat format, std::filesystem::path path, std::int64_t linesPerFile = 0,
                CodePage codePage = activeCodePage());
    ~EventExport();
    EventExport(const EventExport&) = delete;
    EventExport& operator=(const EventExport&) = delete;

    /// Writes one row; false (error() set) when writing failed: the export is then over.
    bool add(const EventRow& row, const EventGridNames& names);
    /// Completes the current file and renames every file; false when anything failed (no file is left).
    /// Without rows no file is written.
    bool finish();
    /// The files written (after finish()).
    const std::vector<std::filesystem::path>& files() const { return m_files; }
    std::int64_t rows() const { return m_rows; }
    const std::string& error() const { return m_error; }
    /// The rows per sheet of a workbook (tests make it small).
    void setRowsPerSheet(std::int64_t rows) { m_rowsPerSheet = rows; }

    class Sheet;

private:
    bool startFile();
    bool fail(const std::string& text);

    ExportFormat m_format;
    std::filesystem::path m_path;
    std::int64_t m_linesPerFile;
    CodePage m_codePage;
    std::int64_t m_rowsPerSheet = 0;
    std::vector<std::unique_ptr<Sheet>> m_done; ///< complete, waiting for the rename
    std::unique_ptr<Sheet> m_current;
    std::int64_t m_rows = 0;
    std::int64_t m_rowsInFile = 0;
    int m_part = 0;
    std::vector<std::filesystem::path> m_files;
    std::string m_error;
    EventLine m_line;
};

} // namespace vorta

namespace vorta {

class TFDataMod;

/// A whole export of a view: the rows of the condition, in the events window's order, read in batches up
/// to the highest auto_inc at the start (EventBatches), written by an EventExport.
struct EventExportJob {
    TFDataMod* db = nullptr;
    SqlCondition condition; ///< the view's condition (empty: every event)
    EventGridNames names;
    ExportFormat format = ExportFormat::Csv;
    std::filesystem::path path;
    std::int64_t linesPerFile = 0; ///< split into parts of this many rows (0: one file)
    CodePage codePage = activeCodePage();
    std::int64_t batchRows = 1'000;
    /// Called every progressEvery rows (and at the end) with the rows done and the total; false stops.
    std::function<bool(std::int64_t done, std::int64_t total)> progress;
    std::int64_t progressEvery = 10;
};

struct EventExportResult {
    enum class Outcome {
        Written,
        NothingToExport, ///< the view has no rows: no file
        Stopped,         ///< progress() said stop: no file
        Failed,          ///< reading or writing failed (error): no file
    };
    Outcome outcome = Outcome::Failed;
    std::vector<std::filesystem::path> files;
    std::int64_t rows = 0;
    std::string error;
};

/// Runs the export on the calling thread.
EventExportResult exportEvents(const EventExportJob& job);

} // namespace vorta
