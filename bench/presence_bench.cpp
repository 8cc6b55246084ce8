// Presence figures on a database of 1,000,000 tabEV rows, ~90,000 of them the passages of one month for
// 1,000 users (three a day): the presence report's query + grouping + day computation by numbers and by
// 10 names (target < 1 s each), and presence control's replay of a day for 1,000 users (target < 0.2 s).
// Printed in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/attendance/presence_control.hpp"
#include "core/attendance/presence_report.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/format.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRows = 1'000'000;
constexpr int kUsers = 1'000;
// Three passages per user per day: 30 x 1,000 x 3 = 90,000 rows in the month.
constexpr int kDays = 30;

// A local time on day d of March 2025 at hour h, minute mi.
std::int64_t at(int d, int h, int mi) { return toLocalUnix({2025, 3, d, h, mi, 0, 0}); }
// The same user always gets the same name, so the names query can match the rows fill stored.
std::string nameOf(int user) { return formatText("Nazwisko%0000.4d Jan", {user}); }

// Writes the 90,000 month passages first, then fills up to kRows with 910,000 other rows; it
// returns false as soon as a batch store fails.
bool fill(TFDataMod& db) {
    std::vector<EventRow> rows;
    std::int64_t stored = 0;
    const auto add = [&](EventRow r) {
        // The key adds a 0..15 counter to data x 16, so rows with the same time keep distinct keys
        // in storing order: data T with stored 5 gives 16T + 5.
        r.orderKey = r.data * 16 + stored % 16;
        rows.push_back(std::move(r));
        ++stored;
        // A full batch is stored and cleared; a failure returns false through add to fill's
        // caller.
        if (rows.size() == kMaxBatchRows) {
            if (!storeEventRows(db, rows))
                return false;
            rows.clear();
        }
        return true;
    };
    // The month's passages: entry 08:00, exit 12:00, entry 12:30 (spread over the minutes).
    for (int d = 1; d <= kDays; ++d)
        for (int u = 1; u <= kUsers; ++u) {
            // Minutes: 08:(u % 60), 12:(u % 30), 12:(30 + u % 29); the exit is at most 12:29, so
            // it always precedes the re-entry at 12:30 or later. User 45: 08:45, 12:15, 12:44.
            const int times[3][2] = {{8, u % 60}, {12, u % 30}, {12, 30 + u % 29}};
            for (int k = 0; k < 3; ++k) {
                EventRow r;
                r.data = at(d, times[k][0], times[k][1]);
                r.kind = 1;
                r.address = 9;
                r.user = u;
                r.userText = nameOf(u);
                r.detail = k == 1 ? 0x80 : 0;
                if (!add(std::move(r)))
                    return false;
            }
        }
    // Everything else: other kinds in the month and passages of earlier months.
    for (std::int64_t k = stored; k < kRows; ++k) {
        EventRow r;
        // Even k lands in 2024, before the queried month, as kind 1; odd k lands inside March 2025
        // at hour k % 24 as kind 7.
        const bool earlier = k % 2 == 0;
        r.data =
            earlier
                ? toLocalUnix({2024, 1 + static_cast<int>(k % 12), 1 + static_cast<int>(k % 28), 10, 0, 0, 0})
                : at(1 + static_cast<int>(k % kDays), static_cast<int>(k % 24), 0);
        r.kind = earlier ? 1 : 7;
        // Addresses run 1..20, so some of these rows share address 9 with the passages.
        r.address = 1 + static_cast<int>(k % 20);
        r.user = 1 + static_cast<int>(k % kUsers);
        r.userText = nameOf(r.user);
        if (!add(std::move(r)))
            return false;
    }
    // Stores the last partial batch; an empty remainder needs no call.
    return rows.empty() || storeEventRows(db, rows);
}

double threadCpuMs() {
    timespec t{};
    // CLOCK_THREAD_CPUTIME_ID counts only the CPU time of the calling thread.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

/// Wall-clock milliseconds of f; cpu gets the thread's CPU milliseconds (the machine is shared: the wall
/// figure counts the waits for a core too).
template <class F> double ms(F f, double& cpu) {
    const double c0 = threadCpuMs();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    cpu = threadCpuMs() - c0;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PresenceMillion(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    // mkdtemp replaces the XXXXXX in tmpl in place, so tmpl then names the created folder.
    char tmpl[] = "/tmp/vorta_presence_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    const std::string lock = "vorta_bench_lock_" + std::to_string(::getpid());
    {
        TFDataMod db(lock);
        if (!db.openDatabase(dir / "bench.s3db") || !fill(db)) {
            state.SkipWithError("the database cannot be filled");
        } else {
            AttendanceRule rule;
            rule.number = 1;
            // Address 9 is the one every month passage was stored with.
            rule.set(9, false, kTerminalA);
            rule.set(9, true, kTerminalB);
            PresenceQuery q;
            q.rule = rule;
            q.hasFrom = q.hasTo = true;
            q.fromDay = at(1, 0, 0);
            // The query covers days 1 to 30 of the month, each bound at 00:00.
            q.toDay = at(kDays, 0, 0);
            const PresenceOptions o;
            for (auto _ : state) {
                std::int64_t passages = 0;
                const auto report = [&](const PresenceQuery& query) {
                    PresenceReport r = readPresence(db, query, o, {});
                    // Days are computed up to 86,400 s after 30 March 23:59.
                    computePresence(r.users, o, at(kDays, 23, 59) + 86'400);
                    passages = r.rows;
                };
                PresenceQuery numbers = q;
                // All 1,000 user numbers, the users the month passages were stored for.
                for (int u = 1; u <= kUsers; ++u)
                    numbers.users.numbers.push_back(u);
                double cpu = 0;
                state.counters["report_numbers_ms"] = ms([&] { report(numbers); }, cpu);
                state.counters["report_numbers_cpu_ms"] = cpu;
                state.counters["passages"] = static_cast<double>(passages);
                PresenceQuery names = q;
                for (int u = 1; u <= 10; ++u)
                    names.users.names += (u > 1 ? ", " : "") + nameOf(u * 97);
                state.counters["report_10_names_ms"] = ms([&] { report(names); }, cpu);
                state.counters["report_10_names_cpu_ms"] = cpu;
                state.counters["names_passages"] = static_cast<double>(passages);

                ManualClock clock;
                clock.setLocal({2025, 3, 15, 23, 0, 0, 0});
                std::vector<PresenceSettings> settings;
                // Every user gets rule 1, the number given to the rule above.
                for (int u = 1; u <= kUsers; ++u) {
                    PresenceSettings s;
                    s.user = u;
                    s.rule = 1;
                    s.timeControl = 1;
                    settings.push_back(s);
                }
                PresenceControl control(clock);
                control.setRules({rule});
                state.counters["replay_day_ms"] = ms(
                    [&] {
                        // Loading the settings and the replay are timed together.
                        control.load(settings);
                        control.replay(db);
                    },
                    cpu);
                state.counters["replay_day_cpu_ms"] = cpu;
                state.counters["present"] = control.presentCount();
            }
        }
    }
    CMutex::remove(lock);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_PresenceMillion)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
