// Central store figures: 1,000,000 local rows (255 modules, 12 months) pushed in batches of 10,000 into a
// fresh throwaway PostgreSQL server (shared_buffers 512MB, fsync on); then the same rows as a new source
// (every row a duplicate by its natural key); then a push with nothing new.
// Targets: >= 50,000 rows/s for both pushes; nothing new < 0.5 s.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/events/central_store.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "tests/support/pg_throwaway.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr std::int64_t kRows = 1'000'000;

bool fill(TFDataMod& db) {
    constexpr std::int64_t kYear = 365LL * 86'400;
    for (std::int64_t done = 0; done < kRows; done += static_cast<std::int64_t>(kMaxBatchRows)) {
        std::vector<EventRow> rows(kMaxBatchRows);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::int64_t k = done + static_cast<std::int64_t>(i);
            EventRow& r = rows[i];
            r.address = static_cast<int>(1 + k % 255);
            r.data = 1'672'531'200 + k * kYear / kRows; // 2023, one row about every 31 s
            r.kind = 1 + static_cast<int>(k % 37);
            r.user = static_cast<int>(k % 1024);
            r.detail = static_cast<int>(k % 256);
            r.userText = "Kowalski Jan (JK " + std::to_string(k % 1024) + ")";
            r.payroll = "P-" + std::to_string(k % 1024);
            r.orderKey = r.data * 10'000 + k % 10;
            r.bufferIndex = static_cast<int>(k % 25'343);
        }
        if (!storeEventRows(db, rows))
            return false;
    }
    return true;
}

/// CPU seconds of this process and of the server's ended backends (the postmaster's reaped children: a
/// push's backend ends with its connection). The machine may be shared: wall-clock rows/s then falls,
/// rows per CPU second does not.
double cpuSeconds(const fs::path& dataDir) {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    double s = static_cast<double>(self.ru_utime.tv_sec + self.ru_stime.tv_sec) +
               static_cast<double>(self.ru_utime.tv_usec + self.ru_stime.tv_usec) / 1e6;
    std::ifstream pidFile(dataDir / "postmaster.pid");
    long pid = 0;
    pidFile >> pid;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command's closing parenthesis: state is field 3; cutime and cstime are 16 and 17.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::vector<std::string> f{std::istream_iterator<std::string>(rest), {}};
    if (f.size() > 14)
        s += static_cast<double>(std::stoll(f[13]) + std::stoll(f[14])) /
             static_cast<double>(sysconf(_SC_CLK_TCK));
    return s;
}

struct Timed {
    double wall = 0;
    double cpu = 0;
};

Timed timedPush(TFDataMod& db, const central::PushOptions& o, central::PushResult& r,
                const fs::path& dataDir) {
    const double c0 = cpuSeconds(dataDir);
    const auto t0 = std::chrono::steady_clock::now();
    r = central::pushEvents(db, o);
    Timed t;
    t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    // The backend is reaped just after the connection closes.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    t.cpu = cpuSeconds(dataDir) - c0;
    return t;
}

void BM_CentralPushMillion(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    test::PgThrowaway server(test::PgThrowaway::Options{.fsync = true, .sharedBuffers = "512MB"});
    if (!server.ok()) {
        state.SkipWithError(server.error().c_str());
        return;
    }
    {
        PgConnection admin;
        if (!admin.connect({{"dbname", server.conninfo("vorta_admin")}}) ||
            central::initCentral(admin).outcome != central::InitOutcome::Created ||
            !admin.execScript("CREATE ROLE bench_site LOGIN IN ROLE vorta_site")) {
            state.SkipWithError("the central store cannot be made");
            return;
        }
    }
    char tmpl[] = "/tmp/vorta_central_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    const std::string lock = "vorta_bench_lock_" + std::to_string(::getpid());
    {
        TFDataMod db(lock);
        if (!db.openDatabase(dir / "bench.s3db") || !fill(db)) {
            state.SkipWithError("the local database cannot be filled");
        } else {
            central::PushOptions o;
            o.conninfo = server.conninfo("bench_site");
            for (auto _ : state) {
                central::PushResult first, again, nothing;
                const fs::path data = server.folder() / "data";
                const Timed s1 = timedPush(db, o, first, data);
                o.newSource = true;
                const Timed s2 = timedPush(db, o, again, data);
                o.newSource = false;
                const Timed s3 = timedPush(db, o, nothing, data);
                if (first.outcome != central::PushOutcome::Done || first.report.inserted != kRows ||
                    again.outcome != central::PushOutcome::Done || again.report.duplicates != kRows ||
                    nothing.outcome != central::PushOutcome::Done || nothing.report.sent != 0) {
                    state.SkipWithError(("a push failed: " + first.error.message + again.error.message +
                                         nothing.error.message)
                                            .c_str());
                    break;
                }
                state.SetIterationTime(s1.wall);
                state.counters["rows_per_s"] = static_cast<double>(kRows) / s1.wall;
                state.counters["rows_per_cpu_s"] = static_cast<double>(kRows) / s1.cpu;
                state.counters["duplicate_rows_per_s"] = static_cast<double>(kRows) / s2.wall;
                state.counters["duplicate_rows_per_cpu_s"] = static_cast<double>(kRows) / s2.cpu;
                state.counters["nothing_new_s"] = s3.wall;
            }
        }
    }
    CMutex::remove(lock);
    std::error_code ec;
    fs::remove_all(dir, ec);
}
BENCHMARK(BM_CentralPushMillion)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
