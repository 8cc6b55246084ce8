// The events window's figures on a full site: 255 modules x 24,576 events (6,266,880 rows, every module's
// whole event memory), stored through the import (queue and batches of 10,000 rows in one transaction).
// The database is built once and kept beside this program (event_window_bench.s3db; VORTA_BENCH_DB names
// another file); a kept file with the full row count is reused.
// Printed in milliseconds: setting a view (whole table, one module, one kind; target <= 5 s) and a reload
// with its page (the refresh thread's work after rows arrived: the new rows taken in, then the page read)
// at the first, a middle and the last page of the whole table (target <= 100 ms) and of one module
// (target <= 20 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_index.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_view.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr int kModules = 255;
constexpr int kPerModule = 24'576;
constexpr std::int64_t kRows = std::int64_t{kModules} * kPerModule;
constexpr int kKinds[] = {1, 2, 5, 6, 12, 14, 16, 17, 19, 21, 24, 25, 26, 33};

fs::path databasePath() {
    if (const char* p = std::getenv("VORTA_BENCH_DB"); p != nullptr && *p != '\0')
        return p;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::current_path() : exe.parent_path()) / "event_window_bench.s3db";
}

/// The pending event k of the site: the modules take turns, four events a second.
PendingEvent siteEvent(std::int64_t k) {
    PendingEvent e;
    const int address = 1 + static_cast<int>(k % kModules);
    const int seq = static_cast<int>(k / kModules);
    e.address = address;
    e.time = 1'600'000'000 + k / 4;
    e.bufferIndex = countToIndex(seq);
    e.orderKey = e.time * 10'000 + seq % 10'000;
    const int kind = kKinds[static_cast<std::size_t>(k % std::size(kKinds))];
    const int user = static_cast<int>(k % 1000) + 1;
    e.record = {};
    e.record[0] = static_cast<std::uint8_t>(kind);
    e.record[5] = static_cast<std::uint8_t>(user >> 8);
    e.record[6] = static_cast<std::uint8_t>(user & 0xFF);
    e.record[7] = static_cast<std::uint8_t>(k % 8);
    e.userText = "Kowalski Jan (JK " + std::to_string(user) + ")";
    e.payroll = "P" + std::to_string(user);
    return e;
}

/// Stores the missing rows through the store queue and the import's batches.
bool build(TFDataMod& db, std::int64_t from) {
    EventStoreQueue queue;
    EventImport import(db, queue);
    constexpr std::int64_t kChunk = 50'000;
    for (std::int64_t k = from; k < kRows; k += kChunk) {
        std::vector<PendingEvent> events;
        for (std::int64_t i = k; i < std::min(kRows, k + kChunk); ++i)
            events.push_back(siteEvent(i));
        queue.pushModuleEvents(std::move(events));
        while (!queue.empty())
            if (import.storeBatch() < 0)
                return false;
    }
    return true;
}

double ms(const std::function<bool()>& f, bool& ok) {
    const auto t0 = std::chrono::steady_clock::now();
    ok = f() && ok;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_EventWindowSite(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    const std::string lock = "vorta_window_bench_lock_" + std::to_string(::getpid());
    {
        TFDataMod db(lock);
        const fs::path path = databasePath();
        if (!db.openDatabase(path)) {
            state.SkipWithError("the database cannot be opened");
        } else {
            const std::int64_t stored = countEvents(db);
            bool ok = stored >= 0;
            state.counters["rows"] = static_cast<double>(kRows);
            double buildMs = 0;
            if (ok && stored != kRows) {
                if (stored > 0) { // an unfinished file: start again
                    db.closeDatabase();
                    std::error_code ec;
                    fs::remove(path, ec);
                    ok = db.openDatabase(path);
                }
                buildMs = ms([&] { return ok && build(db, 0); }, ok);
            }
            state.counters["build_ms"] = buildMs;
            for (auto _ : state) {
                EventView view(db);
                // The refresh thread's step after rows arrived: take them in, then read the page.
                const auto reloadPage = [&](std::int64_t p) {
                    return ms([&] { return view.reload() && view.page(p).has_value() && view.total() > 0; },
                              ok);
                };
                state.counters["set_all_ms"] = ms([&] { return view.setView({}); }, ok);
                state.counters["all_first_ms"] = reloadPage(0);
                state.counters["all_middle_ms"] = reloadPage(EventView::pageStartOf(view.total() / 2));
                state.counters["all_last_ms"] = reloadPage(EventView::pageStartOf(view.total() - 1));

                EventFilter one;
                one.modules = "17";
                state.counters["set_module_ms"] = ms([&] { return view.setView(*filterCondition(one)); }, ok);
                state.counters["module_first_ms"] = reloadPage(0);
                state.counters["module_middle_ms"] = reloadPage(EventView::pageStartOf(view.total() / 2));
                state.counters["module_last_ms"] = reloadPage(EventView::pageStartOf(view.total() - 1));

                EventFilter kind;
                kind.tickAll(false);
                kind.boxes[0] = true; // access granted
                state.counters["set_kind_ms"] = ms([&] { return view.setView(*filterCondition(kind)); }, ok);
                state.counters["kind_total"] = static_cast<double>(view.total());
                state.counters["kind_middle_ms"] = reloadPage(EventView::pageStartOf(view.total() / 2));
                state.counters["target_set_ms"] = 5'000;
                state.counters["target_all_page_ms"] = 100;
                state.counters["target_module_page_ms"] = 20;
                if (!ok)
                    state.SkipWithError("a read failed");
            }
        }
    }
    CMutex::remove(lock);
}
BENCHMARK(BM_EventWindowSite)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
