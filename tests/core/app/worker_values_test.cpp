// The worker takes the system identifier from the open configuration at each poll: a change in the
// settings counts at once, and the identifier job still reaches the modules that were ours before it.
#include "core/app/worker_values.hpp"

#include <gtest/gtest.h>

#include "core/app/jobs/jobs.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/link/chn.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/chn_link.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;

namespace {

// Two different ten-byte system identifiers padded with 0xFF. Which one the module on the bus
// holds decides whether it counts as own or foreign.
const std::array<std::uint8_t, 10> kOld = {'A', 'B', 'C', 'D', '0', '1', 0xFF, 0xFF, 0xFF, 0xFF};
const std::array<std::uint8_t, 10> kNew = {'9', '8', '7', '6', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
constexpr std::array<std::uint8_t, 4> kSerial = {0x10, 0x20, 0x30, 0x01};

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

struct QuietHost : JobHost {
    explicit QuietHost(ManualClock& c) : clock(c) {}
    void pause(int ms) override { clock.advanceMs(ms); }
    ManualClock& clock;
};

// The worker with the identifier job on a simulated bus in the same process, a manual clock and the
// configuration's values taken at each use.
struct IdentifierChange : ::testing::Test {
    QuietLog log;
    // Members are initialised in order, so log exists before its address is installed. The
    // previous sink is kept so the destructor can put it back.
    LogSink* oldLog = setLogSink(&log);
    MemorySettings settings;
    ManualClock clock;
    ManualWaiter waiter{clock};
    ManualPause pause{clock};
    sim::SimBus bus{clock};
    Configuration config{clock};
    std::unique_ptr<TChn> chn;
    std::unique_ptr<ChnWorkerLink> link;
    std::unique_ptr<ChnTransferRequests> transfers;
    JobList list;
    QuietHost host{clock};
    std::unique_ptr<TransferJobs> jobs;
    TKolejka queue;
    WorkerShared shared;
    std::unique_ptr<TMyThr> worker;

    void SetUp() override {
        setSettings(&settings);
        // The objects are built in a chain: TChn over the simulated bus, the worker link and
        // transfer requests over it, the jobs over those, and the worker over all of them.
        chn = std::make_unique<TChn>(clock, std::make_unique<sim::SimTransport>(bus), &waiter);
        ASSERT_TRUE(chn->setPort("sim"));
        ASSERT_TRUE(chn->init());
        link = std::make_unique<ChnWorkerLink>(*chn);
        transfers = std::make_unique<ChnTransferRequests>(*chn);
        jobs = std::make_unique<TransferJobs>(config, *transfers, list, host);
        worker = std::make_unique<TMyThr>(config.modules, queue, *link, *jobs, shared, clock, &pause);
        WorkerConfig wc;
        // The worker calls this at each poll, so a later change to the configuration's system
        // identifier is used at the very next cycle.
        wc.current = [this](WorkerConfig& c) { takeWorkerValues(config, true, c); };
        worker->setConfig(wc);
        const auto lock = config.lock();
        // The old identifier and module 1 with the bus module's serial are set under the
        // configuration lock.
        std::copy(kOld.begin(), kOld.end(), config.header.systemId().begin());
        TKloc* k = config.addModule(1);
        k->record().setSerial(kSerial);
    }
    ~IdentifierChange() override {
        worker.reset();
        setSettings(nullptr);
        setLogSink(oldLog);
    }
    // A non-factory module at address 1 with the same serial as the configuration's module,
    // holding the given identifier.
    void addToBus(const std::array<std::uint8_t, 10>& id) {
        sim::ModuleSpec spec;
        spec.address = 1;
        spec.serial = kSerial;
        spec.factory = false;
        spec.systemId = id;
        bus.addModule(spec);
    }
    void cycles(int n) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(100);
            // Each cycle first advances the clock by 100 ms, and every cycle must succeed.
            ASSERT_TRUE(worker->runCycle());
        }
    }
    std::uint8_t registration() { return config.moduleByAddress(1)->registration(); }
    void changeIdentifier(bool markOurs) {
        const auto lock = config.lock();
        // Modules are marked before the header changes, while they still match the old identifier,
        // so the job knows which modules to rewrite.
        if (markOurs)
            markForNewIdentifier(config.modules);
        std::copy(kNew.begin(), kNew.end(), config.header.systemId().begin());
    }
};

} // namespace

TEST_F(IdentifierChange, PollingComparesWithTheNewIdentifierAtOnce) {
    addToBus(kNew);
    worker->begin();
    cycles(2);
    ASSERT_EQ(registration(), kRegForeign);
    changeIdentifier(false);
    // The bus module holds kNew, so it is foreign until the configuration takes kNew and one poll
    // compares against it.
    cycles(1);
    EXPECT_EQ(registration(), kRegOwn);
}

TEST_F(IdentifierChange, TheIdentifierJobGivesTheNewIdentifierToModulesThatWereOurs) {
    addToBus(kOld);
    worker->begin();
    cycles(2);
    ASSERT_EQ(registration(), kRegOwn);
    changeIdentifier(true);
    cycles(1); // polled with the new identifier before the job runs
    EXPECT_EQ(registration(), kRegForeign);
    // The job is queued with progress set to 1. Three cycles are enough for it to finish and for a
    // poll to see the module as own again.
    shared.progress = 1;
    ASSERT_TRUE(queue.add(0, nullptr, 1, kTransferNone, kJobWriteSystemId));
    cycles(3);
    EXPECT_TRUE(shared.massJobFinished.load());
    const auto inModule = bus.locked([&] {
        std::array<std::uint8_t, 10> id{};
        // The module's identifier is read from bytes 120 to 129 of page 0 while the bus is locked.
        std::copy_n(bus.module(1)->page(0).data() + 120, 10, id.begin());
        return id;
    });
    EXPECT_EQ(inModule, kNew);
    EXPECT_EQ(registration(), kRegOwn);
    EXPECT_FALSE(config.moduleByAddress(1)->systemIdRewrite());
}
