// Event download figures: one module's full event memory (24,575 events, firmware 3.01) read by the worker
// with the program's download procedures and stored by the import thread, against the simulator paced at
// 38,400 baud on a real pseudo-terminal; the time from the first step until the module is read to its end
// and every event is stored, against the wire time of the bytes put on the bus meanwhile (polling
// included). Target: wire_fraction >= 0.95.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <filesystem>
#include <memory>
#include <thread>
#include <unistd.h>

#include "bench_support.hpp"
#include "core/app/jobs/jobs.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/events/cmutex.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_jobs.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/my_thr.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// The number of events the simulator puts in module 1's memory. It is also reported as the
// "events" counter next to the stored count.
constexpr int kEvents = 24'575;

using bench::BenchHost;

/// Counts the bytes on the wire and the requests by command code.
struct RequestCounter : bench::ByteCounter {
    // One slot for each possible command byte. After a line "TX: 00 FF FF 01 05 0E", the slot at
    // index 0x0E has gone up by one.
    std::array<std::atomic<int>, 256> byCode{};
    void traceLine(std::string_view line) override {
        bench::ByteCounter::traceLine(line);
        // "TX: 00 FF FF aa ll cc ...": the command code is the sixth byte.
        if (line.rfind("TX: ", 0) == 0 && line.size() >= 4 + 6 * 3)
            ++byCode[static_cast<std::size_t>(
                std::stoi(std::string(line.substr(4 + 5 * 3, 2)), nullptr, 16))];
    }
};

class PassCount final : public WorkerObserver {
public:
    // Counts every completed pass, whatever the flag says. The wait loop needs at least one.
    void passCompleted(bool) override { ++passes; }
    std::atomic<int> passes{0};
};

void BM_DownloadFullMemory(benchmark::State& state) {
    bench::QuietLog quiet;
    ScopedLogSink sink(&quiet);
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    char tmpl[] = "/tmp/vorta_dl_bench_XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        state.SkipWithError("no temporary folder");
        setSettings(oldSettings);
        return;
    }
    const fs::path dir = tmpl;
    // The process id in the name keeps parallel runs from sharing the event database's lock.
    const std::string lockName = "vorta_bench_dl_" + std::to_string(getpid());
    double ms = 0, wireMs = 0;
    std::int64_t stored = 0;
    std::map<int, int> requests;
    int passCount = 0;
    for (auto _ : state) {
        // One module at address 1, holding the full event memory.
        sim::SimOnPty sim{{"1,serial=10200001,events=" + std::to_string(kEvents)}};
        Configuration config;
        const std::string id = "ABCD000001";
        // The system identifier is the ASCII bytes of id, and the module list holds only address
        // 1.
        config.makeNew(
            "bench", "", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {1});
        TChn chn;
        chn.setPort(sim.devicePath());
        if (!sim.ok() || !chn.init()) {
            state.SkipWithError("the simulator's port does not open");
            break;
        }
        {
            // Unpaced: the module becomes ours and holds the configuration, as after register and write.
            ChnTransferRequests xfer(chn);
            // Registration and the write run before the trace observer is attached, so their bytes
            // count toward neither wire_ms nor download_ms.
            JobList list;
            BenchHost host(config);
            TransferJobs jobs(config, xfer, list, host);
            QueueItem item;
            item.type = kJobRegisterAll;
            jobs.registerAll(item);
            item.type = kJobWrite;
            item.kind = kTransferAll;
            jobs.writeJob(item);
        }
        TFDataMod db(lockName);
        db.openDatabase(dir / "bench" / "bench.s3db");
        ChnEventLink eventLink(chn);
        EventDownloader downloader(db, eventLink, systemClock());
        EventImport import(db, downloader.storeQueue());
        // The downloader is primed and the import thread started before the worker, so stored rows
        // can be taken off the store queue from the first pass on.
        downloader.primeNow("", false);
        import.start();
        JobProcedures none;
        // The worker gets a default JobProcedures beside the event download pass.
        EventDownloadPass procs(downloader, {});
        TKolejka queue;
        WorkerShared shared;
        ChnWorkerLink workerLink(chn);
        TMyThr worker(config.modules, queue, workerLink, none, procs, shared, systemClock());
        WorkerConfig wc;
        // The worker's supervision settings get the same system identifier and name the module was
        // registered with.
        std::copy(config.header.systemId().begin(), config.header.systemId().end(),
                  wc.supervision.systemId.begin());
        wc.supervision.configName = config.header.name();
        worker.setConfig(wc);
        PassCount passes;
        worker.setObserver(&passes);

        RequestCounter counter;
        // Pacing and byte counting start just before t0, so wire bytes and elapsed time cover the
        // same span.
        sim.pty().setPace(true);
        chn.setTraceObserver(&counter);
        const auto t0 = std::chrono::steady_clock::now();
        worker.start();
        const auto limit = t0 + std::chrono::seconds(600);
        // Stops when module 1 is read to its end, the store queue is empty and at least one pass
        // has completed, or after 600 s.
        while (std::chrono::steady_clock::now() < limit &&
               !(downloader.upToDate(1) && downloader.storeQueue().empty() && passes.passes.load() > 0))
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const auto t1 = std::chrono::steady_clock::now();
        // The observer is detached before the worker stops, so shutdown traffic does not count.
        chn.setTraceObserver(nullptr);
        worker.stop();
        import.stop();
        sim.pty().setPace(false);
        ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        // Ten bits per byte at 38,400 baud. For example, 3,840 bytes take 3840 * 10 * 1000 / 38400
        // = 1000 ms.
        wireMs = static_cast<double>(counter.bytes.load()) * 10.0 * 1000.0 / 38400.0;
        // Counted after the import thread has stopped.
        stored = countEvents(db);
        for (std::size_t c = 0; c < counter.byCode.size(); ++c)
            if (counter.byCode[c] > 0)
                requests[static_cast<int>(c)] = counter.byCode[c];
        passCount = passes.passes.load();
        // The port and database are closed here, before the lock name is removed after the loop.
        chn.Close();
        db.closeDatabase();
    }
    CMutex::remove(lockName);
    fs::remove_all(dir);
    setSettings(oldSettings);
    state.SetLabel("one module's full memory, paced");
    state.counters["events"] = kEvents;
    state.counters["stored"] = static_cast<double>(stored);
    state.counters["download_ms"] = ms;
    state.counters["wire_ms"] = wireMs;
    // Reported as 0 when nothing was timed, for example when the port did not open.
    state.counters["wire_fraction"] = ms > 0 ? wireMs / ms : 0;
    state.counters["target_fraction"] = 0.95;
    state.counters["passes"] = passCount;
    for (const auto& [code, n] : requests) {
        char name[16];
        // One counter per command code seen, named with two uppercase hex digits; code 0x0E
        // becomes "req_0E".
        std::snprintf(name, sizeof name, "req_%02X", code);
        state.counters[name] = n;
    }
}

} // namespace

BENCHMARK(BM_DownloadFullMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
