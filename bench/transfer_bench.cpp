// Write-all and read-all of one module holding 1,024 users (firmware 3.01), paced at 38,400 baud on a
// real pseudo-terminal, against the wire time of the bytes the transfer put on the bus; and write-all
// with the answers handed over in pieces, next to the same write with whole answers.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "core/app/jobs/jobs.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "bench/bench_support.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;

namespace {

using bench::ByteCounter;
using bench::QuietLog;

using bench::BenchHost;

// One module with 1,024 users on a simulator behind a real pseudo-terminal, registered as ours.
struct OneModuleBench {
    QuietLog quiet;
    LogSink* oldLog = setLogSink(&quiet);
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    sim::SimOnPty sim{{"1,serial=10200001"}};
    Configuration config;
    TChn chn;
    std::unique_ptr<ChnTransferRequests> link;
    JobList list;
    std::unique_ptr<BenchHost> host;
    std::unique_ptr<TransferJobs> jobs;
    ByteCounter counter;
    bool ready = false;

    OneModuleBench() {
        const std::string id = "ABCD000001";
        config.makeNew(
            "bench", "", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {1});
        for (int i = 0; i < 1023; ++i) {
            NewUser nu;
            nu.surname = "U" + std::to_string(i);
            nu.moduleName = "U" + std::to_string(i);
            nu.code = std::to_string(1000 + i);
            nu.present = true;
            config.store.createUser(nu);
        }
        config.relinkModuleRecords();
        chn.setPort(sim.devicePath());
        if (!sim.ok() || !chn.init())
            return;
        link = std::make_unique<ChnTransferRequests>(chn);
        host = std::make_unique<BenchHost>(config);
        jobs = std::make_unique<TransferJobs>(config, *link, list, *host);
        QueueItem reg;
        reg.type = kJobRegisterAll;
        jobs->registerAll(reg); // unpaced: makes the module ours
        ready = true;
    }
    ~OneModuleBench() {
        chn.setTraceObserver(nullptr);
        chn.Close();
        setSettings(oldSettings);
        setLogSink(oldLog);
    }
    void writeAllUnpaced() {
        QueueItem all;
        all.type = kJobWrite;
        all.kind = kTransferAll;
        jobs->writeJob(all);
    }
    struct Run {
        bool ok = false;
        double ms = 0;
        double wireMs = 0;
        double fraction() const { return ms > 0 ? wireMs / ms : 0; }
    };
    // One paced transfer of everything; its time against the wire time of the bytes it moved.
    Run transfer(bool write) {
        chn.setTraceObserver(&counter);
        sim.pty().setPace(true);
        TransferProgress progress;
        TransferEnv env;
        ConfigUserStore users(config);
        fillTransferEnv(env, config, users);
        env.pause = [](int) {};
        TKlocTransfer t(*config.moduleByAddress(1), *link, env, progress);
        counter.bytes = 0;
        const auto t0 = std::chrono::steady_clock::now();
        Run r;
        r.ok = write ? t.writeModule(kTransferAll) : t.readModule(kTransferAll);
        const auto t1 = std::chrono::steady_clock::now();
        r.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        r.wireMs = static_cast<double>(counter.bytes.load()) * 10.0 * 1000.0 / 38400.0;
        sim.pty().setPace(false);
        chn.setTraceObserver(nullptr);
        return r;
    }
};

void transferOneModule(benchmark::State& state) {
    const bool write = state.range(0) == 0;
    OneModuleBench b;
    if (!b.ready) {
        state.SkipWithError("the simulator's port does not open");
        return;
    }
    if (!write) // the read needs the users in the module: write them first, unpaced
        b.writeAllUnpaced();
    OneModuleBench::Run r;
    for (auto _ : state)
        r = b.transfer(write);
    state.SetLabel(write ? "write all" : "read all");
    state.counters["users"] = 1024;
    state.counters["ok"] = r.ok ? 1 : 0;
    state.counters["transfer_ms"] = r.ms;
    state.counters["wire_ms"] = r.wireMs;
    state.counters["wire_fraction"] = r.fraction();
}

// Write-all with every answer handed over in 2..4 pieces (the simulator's fragment fault, as a USB
// converter delivers bytes), next to the same write with whole answers, in one run.
void writeAllInPieces(benchmark::State& state) {
    OneModuleBench::Run whole, pieces;
    bool ready = true;
    for (auto _ : state) {
        // Each write on a module of its own, so both move the same bytes.
        for (const bool inPieces : {false, true}) {
            OneModuleBench b;
            ready = ready && b.ready;
            if (!b.ready)
                break;
            sim::Faults f;
            f.fragment = inPieces;
            f.seed = 5;
            b.sim.pty().faults().set(f);
            (inPieces ? pieces : whole) = b.transfer(true);
        }
    }
    if (!ready) {
        state.SkipWithError("the simulator's port does not open");
        return;
    }
    state.SetLabel("write all, answers in pieces");
    state.counters["users"] = 1024;
    state.counters["ok"] = whole.ok && pieces.ok ? 1 : 0;
    state.counters["pieces_ms"] = pieces.ms;
    state.counters["whole_ms"] = whole.ms;
    state.counters["wire_fraction_pieces"] = pieces.fraction();
    state.counters["wire_fraction_whole"] = whole.fraction();
    state.counters["pieces_vs_whole"] = whole.fraction() > 0 ? pieces.fraction() / whole.fraction() : 0;
}

} // namespace

BENCHMARK(transferOneModule)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(writeAllInPieces)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
