// Event store figures: rows per second that the batch INSERT (one prepared statement, 10,000 rows per
// transaction, as the import stores them) puts into a database already holding 1,000,000 rows.
// Target: >= 500,000 rows/s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRows = 1'000'000;

// Makes n rows for keys first to first + n - 1. The address cycles through 1 to 255, the time
// steps 7 s a row and orderKey adds k % 10. For k = 3, address is 4, data is 1,600,000,021 and
// orderKey is 16,000,000,210,003.
std::vector<EventRow> batch(std::int64_t first, std::size_t n) {
    std::vector<EventRow> rows(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t k = first + static_cast<std::int64_t>(i);
        EventRow& r = rows[i];
        r.address = static_cast<int>(1 + k % 255);
        r.data = 1'600'000'000 + k * 7;
        r.kind = 1 + static_cast<int>(k % 37);
        r.user = static_cast<int>(k % 1024);
        r.detail = static_cast<int>(k % 256);
        r.userText = "Kowalski Jan (JK " + std::to_string(k % 1024) + ")";
        r.payroll = "P-" + std::to_string(k % 1024);
        r.orderKey = r.data * 10'000 + k % 10;
        r.bufferIndex = static_cast<int>(k % 25'343);
    }
    return rows;
}

/// Stores count rows in batches; seconds gets the time spent in storing (not in making the rows).
bool fill(TFDataMod& db, std::int64_t from, std::int64_t count, double* seconds) {
    // Only the time inside storeEventRows is added up, so building rows in batch() is not counted.
    double spent = 0;
    // Each batch holds kMaxBatchRows rows, so a count that is not a multiple of it is rounded up
    // to the next whole batch.
    for (std::int64_t done = 0; done < count; done += static_cast<std::int64_t>(kMaxBatchRows)) {
        const auto rows = batch(from + done, kMaxBatchRows);
        const auto t0 = std::chrono::steady_clock::now();
        // A failed batch returns at once, and *seconds is left as it was.
        if (!storeEventRows(db, rows))
            return false;
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // nullptr is passed for the untimed prefill.
    if (seconds != nullptr)
        *seconds = spent;
    return true;
}

void BM_StoreMillionIntoMillion(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    char tmpl[] = "/tmp/vorta_ev_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    const std::string lock = "vorta_bench_lock_" + std::to_string(::getpid());
    double seconds = 0;
    {
        TFDataMod db(lock);
        // Keys 0 to kRows - 1 go in first and untimed, so the timed insert lands in a table
        // already holding a million rows.
        if (!db.openDatabase(dir / "bench.s3db") || !fill(db, 0, kRows, nullptr)) {
            state.SkipWithError("the database cannot be filled");
        } else {
            for (auto _ : state) {
                // Keys start at kRows, so the timed rows continue the prefill's times and
                // addresses. The measured storing time becomes the iteration time.
                if (!fill(db, kRows, kRows, &seconds)) {
                    state.SkipWithError("a batch failed");
                    break;
                }
                state.SetIterationTime(seconds);
            }
        }
    }
    CMutex::remove(lock);
    std::error_code ec;
    fs::remove_all(dir, ec);
    // For example, 2 s for the million rows gives 500,000 rows/s, exactly the target.
    state.counters["rows_per_s"] = seconds > 0 ? static_cast<double>(kRows) / seconds : 0;
    state.counters["target_rows_per_s"] = 500'000;
}
// UseManualTime makes the reported time the storing time passed to SetIterationTime, not the wall
// time of the loop.
BENCHMARK(BM_StoreMillionIntoMillion)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
