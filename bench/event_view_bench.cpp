// Events view figures on a database of 1,000,000 rows (255 modules): setting a view (whole table, one
// module) and reading the first, a middle and the last page, and a reload after 1,000 rows arrived.
// Targets: a page or a reload <= 100 ms; setting a view <= 5 s. Printed in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_view.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRows = 1'000'000;

// Builds rows one at a time and stores a batch when it is full or at the last key. data = k / 3
// and k % 2 give duplicate sort keys. Keys 0, 1 and 2 share time 1,600,000,000, and keys 0 and 2
// both get orderKey 16,000,000,000,000.
bool fill(TFDataMod& db, std::int64_t from, std::int64_t count) {
    std::vector<EventRow> rows;
    for (std::int64_t k = from; k < from + count; ++k) {
        EventRow r;
        r.address = static_cast<int>(1 + k % 255);
        r.data = 1'600'000'000 + k / 3; // three rows a second: many equal times
        r.kind = 1 + static_cast<int>(k % 37);
        r.user = static_cast<int>(k % 1024);
        r.userText = "Kowalski Jan (JK " + std::to_string(k % 1024) + ")";
        r.orderKey = r.data * 10'000 + k % 2;
        rows.push_back(std::move(r));
        // The second test flushes the last, partly filled batch.
        if (rows.size() == kMaxBatchRows || k + 1 == from + count) {
            if (!storeEventRows(db, rows))
                return false;
            rows.clear();
        }
    }
    return true;
}

// Times f and clears ok if it fails. f runs first, so it is still timed after an earlier failure,
// and ok stays false once it is false.
double ms(const std::function<bool()>& f, bool& ok) {
    const auto t0 = std::chrono::steady_clock::now();
    ok = f() && ok;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_EventViewMillion(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    char tmpl[] = "/tmp/vorta_view_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    const std::string lock = "vorta_bench_lock_" + std::to_string(::getpid());
    {
        TFDataMod db(lock);
        if (!db.openDatabase(dir / "bench.s3db") || !fill(db, 0, kRows)) {
            state.SkipWithError("the database cannot be filled");
        } else {
            for (auto _ : state) {
                bool ok = true;
                // A fresh view each iteration, so setView and the first page read start with
                // nothing cached in the view.
                EventView view(db);
                EventFilter one;
                // A filter on module 17 only, about 1/255 of the rows.
                one.modules = "17";
                const auto cond = filterCondition(one);
                // A page read counts as failed when page returns no value.
                const auto page = [&](std::int64_t p) {
                    return ms([&] { return view.page(p).has_value(); }, ok);
                };
                state.counters["set_module_ms"] = ms([&] { return view.setView(*cond); }, ok);
                state.counters["module_first_ms"] = page(0);
                // total() is taken after setView, so the middle and last pages are those of the
                // filtered view.
                state.counters["module_middle_ms"] = page(EventView::pageStartOf(view.total() / 2));
                state.counters["module_last_ms"] = page(EventView::pageStartOf(view.total() - 1));
                // Passing an empty condition switches the view back to the whole table.
                state.counters["set_all_ms"] = ms([&] { return view.setView({}); }, ok);
                state.counters["all_first_ms"] = page(0);
                state.counters["all_middle_ms"] = page(EventView::pageStartOf(view.total() / 2));
                state.counters["all_last_ms"] = page(EventView::pageStartOf(view.total() - 1));
                // Adds 1,000 rows with keys after the prefill, then times the reload that takes
                // them in.
                ok = fill(db, kRows, 1'000) && ok;
                state.counters["reload_1000_ms"] = ms([&] { return view.reload(); }, ok);
                // Read after the reload, so the middle page is computed from the grown total.
                state.counters["all_middle_after_ms"] = page(EventView::pageStartOf(view.total() / 2));
                if (!ok)
                    state.SkipWithError("a read failed");
            }
        }
    }
    CMutex::remove(lock);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
// The unit is seconds for the iteration time, while every figure is reported in milliseconds
// through the counters.
BENCHMARK(BM_EventViewMillion)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
