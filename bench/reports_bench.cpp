// Report and export figures: rows per second from a database of 100,000 events into a PDF report, CSV,
// SYLK and an xlsx workbook (read in batches, texts decoded, files synced and renamed), beside the
// libraries alone (libHaru drawing 12 clipped cells per row; libxlsxwriter writing 11 cells per row).
// Targets: PDF >= 8,000 rows/s, CSV and SYLK >= 200,000, xlsx >= 50,000.
#include <benchmark/benchmark.h>

#include <hpdf.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <chrono>
#include <filesystem>

#include "bench_support.hpp"
#include "core/events/event_batches.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/reports/event_export.hpp"
#include "core/reports/events_report.hpp"
#include "core/reports/pdf_writer.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Stored in 10 batches of 10,000 rows.
constexpr std::int64_t kRows = 100'000;

/// One database of kRows events for every benchmark, removed at the end.
struct Data {
    // Stays empty when mkdtemp fails, and ok then stays false.
    fs::path dir;
    std::string lock = "vorta_bench_lock_" + std::to_string(::getpid());
    std::unique_ptr<TFDataMod> db;
    // Set only after all kRows rows are stored; BM_EventsReportPdf and exportRows skip when it is
    // false.
    bool ok = false;
    Data() {
        char tmpl[] = "/tmp/vorta_rep_bench_XXXXXX";
        if (mkdtemp(tmpl) == nullptr)
            return;
        dir = tmpl;
        db = std::make_unique<TFDataMod>(lock);
        if (!db->openDatabase(dir / "bench.s3db"))
            return;
        for (std::int64_t from = 0; from < kRows; from += 10'000) {
            std::vector<EventRow> rows(10'000);
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const std::int64_t k = from + static_cast<std::int64_t>(i);
                EventRow& r = rows[i];
                // Addresses 1..255, times 7 s apart, kinds 1..37, users 0..1023, details 0..255.
                r.address = static_cast<int>(1 + k % 255);
                r.data = 1'600'000'000 + k * 7;
                r.kind = 1 + static_cast<int>(k % 37);
                r.user = static_cast<int>(k % 1024);
                r.detail = static_cast<int>(k % 256);
                // Every third row gets a name with Polish letters and the rest an empty text, so
                // decoding sees both.
                r.userText = k % 3 == 0 ? "Żółć Łukasz (JK " + std::to_string(k % 1024) + ")" : "";
                r.payroll = "P-" + std::to_string(k % 1024);
                // Times grow by 7 per row and k % 10 stays below 10,000, so keys rise strictly
                // with k: k = 3 gives 1,600,000,021 x 10,000 + 3 = 16,000,000,210,003.
                r.orderKey = r.data * 10'000 + k % 10;
            }
            if (!storeEventRows(*db, rows))
                return;
        }
        ok = true;
    }
    // The database is released first, then its lock is removed and the folder deleted.
    ~Data() {
        db.reset();
        CMutex::remove(lock);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Data& data() {
    // Built on the first call, which each benchmark makes before its timed loop, so no benchmark
    // times the filling; destroyed at program exit.
    static Data d;
    return d;
}

EventGridNames names() {
    EventGridNames n;
    // Modules are named from their address; the other names keep their defaults.
    n.moduleName = [](int a) { return "Moduł " + std::to_string(a); };
    return n;
}

// Deletes every file in the folder except the .s3db one, so outputs do not pile up between
// iterations and the database stays.
void removeOut(const fs::path& folder) {
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() != ".s3db")
            fs::remove(e.path(), ec);
}

void BM_EventsReportPdf(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    Data& d = data();
    if (!d.ok) {
        state.SkipWithError("no database");
        return;
    }
    std::int64_t rows = 0;
    int pages = 0;
    for (auto _ : state) {
        EventsReportJob job;
        job.db = d.db.get();
        job.names = names();
        job.header = {"Bench", "Zdarzenia", ""};
        job.path = d.dir / "report.pdf";
        const EventsReportResult r = writeEventsReport(job);
        // Any outcome other than Written ends the loop and skips the benchmark.
        if (r.outcome != EventsReportResult::Outcome::Written) {
            state.SkipWithError("the report failed");
            break;
        }
        // Rows add up over iterations for the rate; pages keep the last report's count.
        rows += r.rows;
        pages = r.pages;
        removeOut(d.dir);
    }
    // With UseRealTime, kIsRate divides the row total by wall time.
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_EventsReportPdf)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

/// libHaru alone: kRows rows of 12 cells, each drawn in a clipping rectangle, no database, no texts made.
void BM_LibHaruAlone(benchmark::State& state) {
    Data& d = data();
    const PdfFontFiles fonts = pdfFontFiles();
    const char* cells[12] = {"1",
                             "05.03.2024",
                             "08:07:09",
                             "Przejście uprawnione - wejście",
                             "Kowalski Jan",
                             "wejście nr 1",
                             "Moduł 1",
                             "1",
                             "P-1",
                             "001",
                             "00042",
                             "001"};
    // The widths sum to 571 points, so from x = 10 a row ends at 581, inside A4's 595-point width.
    const float widths[12] = {25, 33, 24, 140, 90, 100, 55, 20, 40, 13, 18, 13};
    for (auto _ : state) {
        HPDF_Doc pdf = HPDF_New(nullptr, nullptr);
        HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
        HPDF_Font font =
            HPDF_GetFont(pdf, HPDF_LoadTTFontFromFile(pdf, fonts.regular.c_str(), HPDF_TRUE), "CP1250");
        HPDF_Page page = nullptr;
        float y = 0;
        for (std::int64_t r = 0; r < kRows; ++r) {
            // Rows sit 7 points apart from y = 800, and a new page starts when y drops below 20:
            // 112 rows a page, so 100,000 rows take 893 pages.
            if (page == nullptr || y < 20) {
                page = HPDF_AddPage(pdf);
                HPDF_Page_SetSize(page, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
                y = 800;
            }
            float x = 10;
            for (int c = 0; c < 12; ++c) {
                // A clip can only be undone by restoring the graphics state, so each cell saves
                // before and restores after, and the next cell starts unclipped.
                HPDF_Page_GSave(page);
                HPDF_Page_Rectangle(page, x, y, widths[c], 7);
                HPDF_Page_Clip(page);
                // Ending the path without painting makes the rectangle a clip only, with no
                // outline drawn.
                HPDF_Page_EndPath(page);
                HPDF_Page_BeginText(page);
                HPDF_Page_SetFontAndSize(page, font, 6);
                HPDF_Page_TextOut(page, x + 1, y + 1, cells[c]);
                HPDF_Page_EndText(page);
                HPDF_Page_GRestore(page);
                x += widths[c];
            }
            y -= 7;
        }
        HPDF_SaveToFile(pdf, (d.dir / "haru.pdf").c_str());
        HPDF_Free(pdf);
        removeOut(d.dir);
    }
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibHaruAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

void exportRows(benchmark::State& state, ExportFormat format) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    Data& d = data();
    if (!d.ok) {
        state.SkipWithError("no database");
        return;
    }
    std::int64_t rows = 0;
    const EventGridNames n = names();
    for (auto _ : state) {
        EventExport out(format, d.dir / (std::string("out.") + exportExtension(format)));
        EventBatches batches(*d.db, {});
        bool ok = batches.start(false);
        // Stops on a failed add, a missing batch or an empty one; ok then decides between
        // finishing and skipping.
        for (auto b = batches.next(); ok && b && !b->empty(); b = batches.next())
            for (const EventRow& r : *b)
                ok = ok && out.add(r, n);
        // finish runs only when every add succeeded; any failure ends the loop with the benchmark
        // skipped.
        if (!ok || !out.finish()) {
            state.SkipWithError("the export failed");
            break;
        }
        // The rate counts the rows the export reports, not kRows.
        rows += out.rows();
        removeOut(d.dir);
    }
    state.counters["rows_per_s"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsRate);
}

void BM_ExportCsv(benchmark::State& state) { exportRows(state, ExportFormat::Csv); }
void BM_ExportSylk(benchmark::State& state) { exportRows(state, ExportFormat::Sylk); }
void BM_ExportXlsx(benchmark::State& state) { exportRows(state, ExportFormat::Xlsx); }
// CSV and SYLK run three iterations, xlsx one.
BENCHMARK(BM_ExportCsv)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportSylk)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportXlsx)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// libxlsxwriter alone: kRows rows of 11 cells (numbers and short texts), constant memory.
void BM_LibxlsxwriterAlone(benchmark::State& state) {
    Data& d = data();
    for (auto _ : state) {
        lxw_workbook_options options{};
        // In constant-memory mode libxlsxwriter flushes each row as it goes, so rows must be
        // written in ascending order, as this loop does.
        options.constant_memory = LXW_TRUE;
        lxw_workbook* wb = workbook_new_opt((d.dir / "alone.xlsx").c_str(), &options);
        lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
        for (lxw_row_t r = 0; r < static_cast<lxw_row_t>(kRows); ++r) {
            worksheet_write_number(ws, r, 0, 45356, nullptr);
            worksheet_write_number(ws, r, 1, 0.5, nullptr);
            worksheet_write_string(ws, r, 2, "Przejście uprawnione - wejście", nullptr);
            worksheet_write_string(ws, r, 3, "Kowalski Jan", nullptr);
            worksheet_write_string(ws, r, 4, "wejście nr 1", nullptr);
            worksheet_write_string(ws, r, 5, "Moduł 1", nullptr);
            worksheet_write_number(ws, r, 6, 1, nullptr);
            worksheet_write_string(ws, r, 7, "P-1", nullptr);
            worksheet_write_number(ws, r, 8, 1, nullptr);
            worksheet_write_number(ws, r, 9, 42, nullptr);
            worksheet_write_number(ws, r, 10, 1, nullptr);
        }
        // Closing writes the workbook file and frees wb.
        workbook_close(wb);
        removeOut(d.dir);
    }
    state.counters["rows_per_s"] =
        benchmark::Counter(static_cast<double>(kRows * state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LibxlsxwriterAlone)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
