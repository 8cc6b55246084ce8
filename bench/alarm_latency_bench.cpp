// Alarm latency: a status bit (module tamper) raised at a random moment in the simulator paced at 38,400
// baud on a real pseudo-terminal, until the module's entry is in state 1 in the live state the module state
// window reads; with 1, 32 and 255 modules polled by the site's worker: a bus session with the event
// readout off, and the program's worker with the configuration's event readout on (an event database of
// its own, an event pass after each polling pass); and for the shown module while job 28 (read the state)
// is queued for it every second, as the module list does while the window shows. Counters: max_ms and
// mean_ms of the latency, pass_ms (one cycle: the polling pass and, with the readout on, the event pass
// after it), window_max_ms (max_ms plus the window's 500 ms update). Target: window_max_ms <= pass_ms +
// 500; with the readout on, pass_ms holds the event pass (at most the 1.5 s budget after each pass).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/bench_support.hpp"
#include "core/events/cmutex.hpp"
#include "core/events/alarms.hpp"
#include "core/site/bus_session.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

using SteadyClock = std::chrono::steady_clock;
constexpr int kTamperRow = 12; // status byte 6, bit 128
constexpr int kTamperGroup = 10;

double msSince(SteadyClock::time_point t0) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - t0).count();
}

/// The program's settings store while the benchmark runs (the event database keeps its export mark there).
struct SettingsScope {
    Settings* old;
    explicit SettingsScope(Settings* s) : old(setSettings(s)) {}
    ~SettingsScope() { setSettings(old); }
    SettingsScope(const SettingsScope&) = delete;
    SettingsScope& operator=(const SettingsScope&) = delete;
};

/// Waits (polling every 2 ms) until the condition holds; false after timeoutMs.
template <class F> bool waitFor(F condition, int timeoutMs) {
    const auto by = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (SteadyClock::now() > by)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void alarmLatency(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    const int n = static_cast<int>(state.range(0));
    const bool job28 = state.range(1) != 0;
    const bool readout = state.range(2) != 0;
    std::vector<std::string> specs;
    std::string list;
    for (int a = 1; a <= n; ++a) {
        char serial[16];
        std::snprintf(serial, sizeof serial, "1020%04X", static_cast<unsigned>(a));
        specs.push_back(std::to_string(a) + ",serial=" + serial + ",sysid=ABCD000001");
        list += (a > 1 ? "," : "") + std::to_string(a) + ":" + serial;
    }
    sim::PtyOptions opt;
    opt.pace = true;
    sim::SimOnPty sim(specs, opt);
    if (!sim.ok()) {
        state.SkipWithError(sim.error().c_str());
        return;
    }
    BusSessionOptions o;
    o.port = sim.devicePath();
    o.modules = *parseModuleList(list);
    o.systemId = *parseSystemId("ABCD000001");
    MemorySettings settings;
    const SettingsScope settingsScope(&settings);
    char tmpl[] = "/tmp/vorta_alarm_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const fs::path dir = tmpl;
    SiteOptions siteOptions;
    siteOptions.eventMutexName = "vorta_bench_alarm_" + std::to_string(getpid());
    BusSession session(siteOptions);
    std::string error;
    if (!session.open(o, error)) {
        state.SkipWithError(error.c_str());
        fs::remove_all(dir);
        return;
    }
    if (readout) {
        // The program's worker with "Odczyt zdarzeń" on, storing into an event database of its own.
        Site& site = session.site();
        site.stopWorker();
        {
            const auto lock = site.configuration().lock();
            site.configuration().header.b[TConfigHeader::kAutoDownload] = 1;
        }
        if (!site.adopt((dir / "alarm_bench.kkd").string()) ||
            !site.openEvents(ConfigOpening::New, {}, Site::Priming::Now)) {
            state.SkipWithError("the event database did not open");
            session.close();
            fs::remove_all(dir);
            return;
        }
        site.startWorker(WorkerRole::Program);
    }
    // Registration, identity and the first extended pass, then one pass timed.
    session.waitPasses(3, 120000);
    auto t0 = SteadyClock::now();
    session.waitPasses(1, 120000);
    const double passMs = msSince(t0);

    const int shown = (n + 1) / 2;
    std::atomic<bool> stop{false};
    std::thread reader;
    if (job28)
        reader = std::thread([&] {
            TKloc* k = session.modules().moduleByAddress(shown);
            while (!stop) {
                session.queue().add(shown, k, 0, kTransferNone, kJobReadState);
                for (int i = 0; i < 100 && !stop; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });

    std::mt19937 rng(12345);
    const int trials = n == 1 ? 12 : n == 32 ? 8 : 5;
    std::vector<double> latencies;
    bool ok = true;
    for (auto _ : state) {
        for (int t = 0; t < trials && ok; ++t) {
            const int address = job28 ? shown : std::uniform_int_distribution<int>(1, n)(rng);
            TKloc* k = session.modules().moduleByAddress(address);
            std::this_thread::sleep_for(std::chrono::milliseconds(
                std::uniform_int_distribution<int>(0, static_cast<int>(passMs))(rng)));
            sim.bus().locked([&] { sim.bus().module(address)->setStatusBit(6, 128, true); });
            t0 = SteadyClock::now();
            const auto raised = [&] { return k->liveSnapshot().alarmTable[kTamperRow - 1].state == 1; };
            ok = waitFor(raised, 60000);
            latencies.push_back(msSince(t0));
            // Acknowledged and ended: the entry is off again before the next trial.
            acknowledgeAlarm(*k, kTamperGroup);
            sim.bus().locked([&] { sim.bus().module(address)->setStatusBit(6, 128, false); });
            ok =
                ok && waitFor([&] { return k->liveSnapshot().alarmTable[kTamperRow - 1].state == 0; }, 60000);
        }
    }
    stop = true;
    if (reader.joinable())
        reader.join();
    session.close();
    session.site().close(false);
    CMutex::remove(siteOptions.eventMutexName);
    fs::remove_all(dir);
    if (!ok) {
        state.SkipWithError("an entry did not change within a minute");
        return;
    }
    double sum = 0, max = 0;
    for (const double l : latencies) {
        sum += l;
        max = std::max(max, l);
    }
    state.counters["modules"] = n;
    state.counters["job28"] = job28 ? 1 : 0;
    state.counters["readout"] = readout ? 1 : 0;
    state.counters["trials"] = static_cast<double>(latencies.size());
    state.counters["pass_ms"] = passMs;
    state.counters["max_ms"] = max;
    state.counters["mean_ms"] = latencies.empty() ? 0 : sum / static_cast<double>(latencies.size());
    state.counters["window_max_ms"] = max + 500;
    state.counters["within_target"] = max <= passMs ? 1 : 0;
}

} // namespace

BENCHMARK(alarmLatency)
    ->ArgNames({"modules", "job28", "readout"})
    ->Args({1, 0, 0})
    ->Args({32, 0, 0})
    ->Args({255, 0, 0})
    ->Args({32, 1, 0})
    ->Args({255, 1, 0})
    ->Args({1, 0, 1})
    ->Args({32, 0, 1})
    ->Args({255, 0, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_MAIN();
