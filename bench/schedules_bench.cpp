// Schedules: the schedules write of one module holding 60 exceptions (firmware 3.01), paced at 38,400 baud
// on a real pseudo-terminal, against the wire time of the bytes it put on the bus; and who passes every
// door at one moment for 1,024 users in 255 modules (what "vorta explain --all-users" computes).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>
#include <memory>
#include <string>

#include "bench/bench_support.hpp"
#include "core/app/jobs/jobs.hpp"
#include "core/config/block.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/schedules/access_explainer.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/settings.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;

namespace {

using bench::BenchHost;

/// Daily schedules with 100 frames, weekly schedules 1..20, 60 exceptions with a value for every weekly
/// schedule, 20 exceptional schedules with 100 frames.
void fillSchedules(Configuration& c) {
    // Creates daily schedules 1..20, and each gets four addFrame calls on its own number.
    for (int n = 1; n <= 20; ++n) {
        createDaily(c, n);
        for (int k = 0; k < 4; ++k)
            addFrame(c, n);
    }
    // Each day d (0..6) of weekly schedule w points at daily 1 + (w + d) % 20, so the values stay
    // in 1..20. For example, w = 1, d = 0 gives daily 2, and w = 19, d = 1 gives 1 + 0 = 1.
    for (int w = 1; w <= 20; ++w) {
        createWeekly(c, w);
        for (int d = 0; d < 7; ++d)
            setWeeklyDay(c, w, d, 1 + (w + d) % 20);
    }
    // Sixty exceptions named W1..W60 spread over days 1..28 of successive months, each applied by
    // its 1-based number i + 1. For example, i = 30 gives day 1 + 30 % 28 = 3 of month 1 + 30 / 28
    // = 2, and i = 59 gives day 4 of month 3.
    for (int i = 0; i < 60; ++i) {
        addException(c, 2026);
        ExceptionEdit e;
        e.name = "W" + std::to_string(i + 1);
        e.startDay = 1 + i % 28;
        e.startMonth = 1 + i / 28;
        e.startYear = 2026;
        applyException(c, i + 1, e);
    }
    // Twenty exceptional schedules, each given four addExcFrame calls on its 1-based number s + 1.
    for (int s = 0; s < 20; ++s) {
        addExcSchedule(c);
        for (int k = 0; k < 4; ++k)
            addExcFrame(c, s + 1);
    }
    // A weekly schedule's value for an exception is daily 1 + i % 20 when i + w is a multiple of
    // three, and 255 otherwise. For example, i = 2, w = 1 gives 3, and i = 0, w = 1 gives 255.
    for (int i = 0; i < 60; ++i)
        for (int w = 1; w <= 20; ++w)
            setExceptionValue(c, w, i + 1, (i + w) % 3 == 0 ? 1 + i % 20 : 255);
}

// Swaps in a quiet log and in-memory settings, times one paced schedules write to module 1, and
// compares it with the wire time of its bytes. Both globals are restored on the skip path and at
// the normal end.
void schedulesWriteOneModule(benchmark::State& state) {
    bench::QuietLog quiet;
    LogSink* oldLog = setLogSink(&quiet);
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    // These are declared outside the loop, so the counters report the last iteration's result.
    double ms = 0, wireMs = 0;
    bool ok = false;
    {
        sim::SimOnPty sim{{"1,serial=10200001"}};
        Configuration config;
        const std::string id = "ABCD000001";
        // Builds a configuration with one module at address 1, passing the identifier's ten
        // characters as a byte span.
        config.makeNew(
            "bench", "", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {1});
        fillSchedules(config);
        TChn chn;
        chn.setPort(sim.devicePath());
        // When the pseudo-terminal or the channel fails to open, the run is marked skipped and
        // both globals are restored before returning.
        if (!sim.ok() || !chn.init()) {
            state.SkipWithError("the simulator's port does not open");
            setSettings(oldSettings);
            setLogSink(oldLog);
            return;
        }
        ChnTransferRequests link(chn);
        JobList list;
        BenchHost host(config);
        TransferJobs jobs(config, link, list, host);
        QueueItem reg;
        reg.type = kJobRegisterAll;
        jobs.registerAll(reg); // unpaced: makes the module ours
        bench::ByteCounter counter;
        for (auto _ : state) {
            // Tracing and pacing are on only around the timed write, so the unpaced registration
            // above adds nothing to the byte count.
            chn.setTraceObserver(&counter);
            sim.pty().setPace(true);
            TransferProgress progress;
            TransferEnv env;
            ConfigUserStore users(config);
            fillTransferEnv(env, config, users);
            // Replaces the environment's pause with one that returns at once.
            env.pause = [](int) {};
            TKlocTransfer t(*config.moduleByAddress(1), link, env, progress);
            // The count is reset just before the clock starts, so only the write's bytes are
            // counted.
            counter.bytes = 0;
            const auto t0 = std::chrono::steady_clock::now();
            ok = t.writeModule(kTransferSchedules);
            const auto t1 = std::chrono::steady_clock::now();
            ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
            // Wire time assumes ten bit times per byte at 38,400 baud. For example, 3,840 bytes
            // give 3840 × 10 × 1000 / 38400 = 1,000 ms.
            wireMs = static_cast<double>(counter.bytes.load()) * 10.0 * 1000.0 / 38400.0;
            sim.pty().setPace(false);
            chn.setTraceObserver(nullptr);
        }
        chn.Close();
    }
    setSettings(oldSettings);
    setLogSink(oldLog);
    state.SetLabel("schedules write, 60 exceptions");
    state.counters["ok"] = ok ? 1 : 0;
    state.counters["transfer_ms"] = ms;
    state.counters["wire_ms"] = wireMs;
    // This is the share of the measured time the bytes alone need; it is 0 when nothing was timed,
    // which avoids a division by zero.
    state.counters["wire_fraction"] = ms > 0 ? wireMs / ms : 0;
}

// Times whoPasses over all 255 modules at one instant, after a single timed read of the same
// configuration saved to a temporary file.
void whoPassesAllModules(benchmark::State& state) {
    Configuration config;
    std::vector<int> addresses;
    for (int a = 1; a <= 255; ++a)
        addresses.push_back(a);
    const std::string id = "ABCD000001";
    config.makeNew("bench", "", "COM1",
                   std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
                   addresses);
    fillSchedules(config);
    // Creates 1,023 present users; the users counter reports the store's actual size rather than
    // this count.
    for (int i = 0; i < 1023; ++i) {
        NewUser nu;
        nu.surname = "U" + std::to_string(i);
        nu.moduleName = "U" + std::to_string(i);
        nu.present = true;
        config.store.createUser(nu);
    }
    for (const TRecUsr& u : config.store.users())
        assignUserWeekly(config, u.id(), 0, u.id() % 22); // 0 access, 1..20 weekly, 21 -> refused (stays 0)
    // Called once all users and their weekly assignments are made, before the file write and the
    // queries.
    config.relinkModuleRecords();
    const LocalDateTime at{2026, 1, 5, 9, 0, 0, 0};
    // The command reads the file first: that read is timed apart, once.
    char tmpl[] = "/tmp/vorta_bench_explain_XXXXXX";
    // mkdtemp fills in the X's of tmpl in place and returns null on failure. In that case dir
    // stays empty and the read time stays 0.
    const std::filesystem::path dir =
        mkdtemp(tmpl) != nullptr ? std::filesystem::path(tmpl) : std::filesystem::path();
    double readMs = 0;
    if (!dir.empty()) {
        const std::string path = (dir / "bench.kkd").string();
        TFileIO io(config);
        // The file is read back only after a successful write, into a separate configuration, and
        // only that read is timed.
        if (io.write(path, std::string(kFixedKey))) {
            Configuration again;
            TFileIO in(again);
            const auto t0 = std::chrono::steady_clock::now();
            in.read(path, std::string(kFixedKey));
            readMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        }
        // Removes the temporary directory and its file whether or not the write succeeded.
        std::filesystem::remove_all(dir);
    }
    std::size_t passes = 0;
    for (auto _ : state) {
        // Reset each iteration, so the counter holds the total of a single pass over all modules.
        passes = 0;
        for (int a = 1; a <= 255; ++a)
            passes += whoPasses(config, a, at).size();
        benchmark::DoNotOptimize(passes);
    }
    state.counters["file_read_ms"] = readMs;
    state.SetLabel("explain --all-users, 1,024 users x 255 modules");
    state.counters["users"] = static_cast<double>(config.store.users().size());
    state.counters["modules"] = 255;
    state.counters["passes"] = static_cast<double>(passes);
}

} // namespace

// UseRealTime reports wall-clock time, which includes the time spent waiting on the paced port.
BENCHMARK(schedulesWriteOneModule)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(whoPassesAllModules)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
