// Write-all and read-all of one module holding 1,024 users (firmware 3.01), paced at 38,400 baud on a
// real pseudo-terminal, against the wire time of the bytes the transfer put on the bus.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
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

class BenchHost final : public JobHost {
public:
    explicit BenchHost(Configuration& config) : m_config(config) {}
    void pause(int) override {}
    SupervisionContext context() override {
        SupervisionContext ctx;
        ctx.moduleCount = 1;
        std::copy(m_config.header.systemId().begin(), m_config.header.systemId().end(), ctx.systemId.begin());
        ctx.configName = m_config.header.name();
        return ctx;
    }

private:
    Configuration& m_config;
};

void transferOneModule(benchmark::State& state) {
    const bool write = state.range(0) == 0;
    QuietLog quiet;
    LogSink* oldLog = setLogSink(&quiet);
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    sim::SimOnPty sim({"1,serial=10200001"});
    Configuration config;
    const std::string id = "ABCD000001";
    config.makeNew("bench", "", "COM1",
                   std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
                   {1});
    for (int i = 0; i < 1023; ++i) {
        NewUser nu;
        nu.surname = "U" + std::to_string(i);
        nu.moduleName = "U" + std::to_string(i);
        nu.code = std::to_string(1000 + i);
        nu.present = true;
        config.store.createUser(nu);
    }
    config.relinkModuleRecords();
    TChn chn;
    chn.setPort(sim.devicePath());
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
    TKloc& module = *config.moduleByAddress(1);
    if (!write) { // the read needs the users in the module: write them first, unpaced
        QueueItem all;
        all.type = kJobWrite;
        all.kind = kTransferAll;
        jobs.writeJob(all);
    }
    ByteCounter counter;
    chn.setTraceObserver(&counter);
    sim.pty().setPace(true);
    double ms = 0, wireMs = 0;
    bool ok = false;
    for (auto _ : state) {
        TransferProgress progress;
        TransferEnv env;
        ConfigUserStore users(config);
        fillTransferEnv(env, config, users);
        env.pause = [](int) {};
        TKlocTransfer t(module, link, env, progress);
        counter.bytes = 0;
        const auto t0 = std::chrono::steady_clock::now();
        ok = write ? t.writeModule(kTransferAll) : t.readModule(kTransferAll);
        const auto t1 = std::chrono::steady_clock::now();
        ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        wireMs = static_cast<double>(counter.bytes.load()) * 10.0 * 1000.0 / 38400.0;
    }
    chn.setTraceObserver(nullptr);
    chn.Close();
    state.SetLabel(write ? "write all" : "read all");
    state.counters["users"] = 1024;

    state.counters["ok"] = ok ? 1 : 0;
    state.counters["transfer_ms"] = ms;
    state.counters["wire_ms"] = wireMs;
    state.counters["wire_fraction"] = ms > 0 ? wireMs / ms : 0;
    setSettings(oldSettings);
    setLogSink(oldLog);
}

} // namespace

BENCHMARK(transferOneModule)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
