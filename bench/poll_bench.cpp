// One polling pass of the worker over 32 and 255 simulated modules, paced at 38,400 baud on a real
// pseudo-terminal, against the wire time of the bytes the pass put on the bus (requests and answers), and
// against that wire time plus the pauses the worker is designed to make (10 ms before each module, the
// cycle's own): what the PC itself adds is the rest.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "core/link/chn.hpp"
#include "core/sys/log.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/my_thr.hpp"
#include "bench/bench_support.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;

namespace {

using bench::ByteCounter;

/// The worker's real pauses, summed as asked for.
class CountingPause final : public WorkerPause {
public:
    void pause(std::int64_t ms) override {
        asked += ms;
        m_real.pause(ms);
    }
    void wake() override { m_real.wake(); }
    std::int64_t asked = 0;

private:
    RealPause m_real;
};
using bench::QuietLog;

void pollingPass(benchmark::State& state) {
    QuietLog quiet;
    LogSink* oldLog = setLogSink(&quiet);
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> specs;
    for (int a = 1; a <= n; ++a) {
        char serial[16];
        std::snprintf(serial, sizeof serial, "1020%04X", static_cast<unsigned>(a & 0xFFFF));
        specs.push_back(std::to_string(a) + ",serial=" + serial + ",sysid=ABCD000001");
    }
    sim::PtyOptions opt;
    opt.pace = true;
    sim::SimOnPty sim(specs, opt);
    if (!sim.ok()) {
        state.SkipWithError(sim.error().c_str());
        setLogSink(oldLog);
        return;
    }
    TChn chn;
    chn.setPort(sim.devicePath());
    if (!chn.init()) {
        state.SkipWithError("the simulator's port does not open");
        setLogSink(oldLog);
        return;
    }
    ChnWorkerLink link(chn);
    TModuleSet set;
    for (int a = 1; a <= n; ++a) {
        TKloc* k = set.createModule(a, "m", "d");
        const std::array<std::uint8_t, 4> serial = {0x10, 0x20, static_cast<std::uint8_t>(a >> 8),
                                                    static_cast<std::uint8_t>(a & 0xFF)};
        k->record().setSerial(serial);
    }
    TKolejka queue;
    JobProcedures procs;
    WorkerShared shared;
    CountingPause pauses;
    TMyThr worker(set, queue, link, procs, shared, systemClock(), &pauses);
    WorkerConfig cfg;
    const char* id = "ABCD000001";
    for (int i = 0; i < 10; ++i)
        cfg.supervision.systemId[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(id[i]);
    worker.setConfig(cfg);
    worker.begin();
    worker.runCycle(); // registration, identity and module information
    worker.runCycle(); // the first extended status pass reads every clock
    ByteCounter counter;
    chn.setTraceObserver(&counter);
    double passMs = 0, wireMs = 0, pauseMs = 0;
    for (auto _ : state) {
        counter.bytes = 0;
        pauses.asked = 0;
        const auto t0 = std::chrono::steady_clock::now();
        worker.runCycle();
        const auto t1 = std::chrono::steady_clock::now();
        passMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
        wireMs = static_cast<double>(counter.bytes.load()) * 10.0 * 1000.0 / 38400.0;
        pauseMs = static_cast<double>(pauses.asked);
    }
    chn.setTraceObserver(nullptr);
    chn.Close();
    state.counters["modules"] = n;
    state.counters["pass_ms"] = passMs;
    state.counters["wire_ms"] = wireMs;
    state.counters["wire_fraction"] = passMs > 0 ? wireMs / passMs : 0;
    state.counters["pauses_ms"] = pauseMs;
    state.counters["wire_pauses_fraction"] = passMs > 0 ? (wireMs + pauseMs) / passMs : 0;
    state.counters["all_answered"] = worker.lastPassAllAnswered() ? 1 : 0;
    setLogSink(oldLog);
}

} // namespace

BENCHMARK(pollingPass)->Arg(32)->Arg(255)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
