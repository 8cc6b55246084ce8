/*
 * Runs the worker against the in-process simulated bus through a real channel and worker link,
 * with time driven by a manual clock so every pass runs at a chosen instant. SetUp builds the
 * channel, link and worker over the fixture's module set, job queue and shared state. add() puts
 * each module both on the bus and into the set, and cycles() moves the clock before each worker
 * pass. The tests check the registration, link and alarm state the worker derives from the
 * answers, and what its jobs and converter signalling leave on the bus. Log output is dropped for
 * the fixture's lifetime.
 */
#include <gtest/gtest.h>

#include "core/link/chn.hpp"
#include "core/sys/log.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/my_thr.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;

namespace {

// System identifier given to the worker's configuration and carried by registered and factory
// modules; foreign modules get a different one in add().
const std::array<std::uint8_t, 10> kId = {0xAB, 0xCD, 0, 0, 0, 0, 0, 0, 0, 1};

// Sink that discards every line, so worker logging does not reach the test output.
struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

// The worker on a real link to the simulated bus in the same process, with a manual clock.
struct SimWorker : ::testing::Test {
    QuietLog log;
    // Installed when the fixture is constructed, after log, which is declared above it; the
    // previous sink is kept so the destructor can put it back.
    LogSink* oldLog = setLogSink(&log);
    ManualClock clock;
    // The waiter and pause both read the same manual clock, so waits inside the channel and worker
    // follow advanceMs rather than real time.
    ManualWaiter waiter{clock};
    ManualPause pause{clock};
    sim::SimBus bus{clock};
    std::unique_ptr<TChn> chn;
    std::unique_ptr<ChnWorkerLink> link;
    TModuleSet set{clock};
    TKolejka queue;
    JobProcedures procs;
    WorkerShared shared;
    std::unique_ptr<TMyThr> worker;

    void SetUp() override {
        // The channel owns the simulated transport over the fixture's bus and takes the waiter by
        // pointer.
        chn = std::make_unique<TChn>(clock, std::make_unique<sim::SimTransport>(bus), &waiter);
        // A failed ASSERT here ends SetUp, and gtest then skips the test body.
        ASSERT_TRUE(chn->setPort("sim"));
        ASSERT_TRUE(chn->init());
        link = std::make_unique<ChnWorkerLink>(*chn);
        // The worker keeps the set, queue, link, procedures, shared state and clock; all are
        // declared before worker, so they outlive it.
        worker = std::make_unique<TMyThr>(set, queue, *link, procs, shared, clock, &pause);
        WorkerConfig cfg;
        cfg.supervision.systemId = kId;
        worker->setConfig(cfg);
    }
    ~SimWorker() override {
        // Reset explicitly so that anything the worker logs while it stops still goes to the quiet
        // sink, before the old sink is restored.
        worker.reset();
        setLogSink(oldLog);
    }

    // A simulated module and its image; registered ones carry this system's identifier and their serial.
    TKloc* add(int address, bool registered, bool foreign = false) {
        sim::ModuleSpec spec;
        spec.address = address;
        // The last serial byte is the address, so each module is distinct; address 7 gives {0x10,
        // 0x20, 0x30, 7}.
        spec.serial = {0x10, 0x20, 0x30, static_cast<std::uint8_t>(address)};
        // Factory-fresh only when the module is neither registered nor foreign; a foreign module
        // instead carries another system's identifier.
        spec.factory = !registered && !foreign;
        spec.systemId = foreign ? std::array<std::uint8_t, 10>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9} : kId;
        bus.addModule(spec);
        TKloc* k = set.createModule(address, "m", "d");
        if (registered)
            k->record().setSerial(spec.serial);
        return k;
    }

    // Each pass first advances the clock by stepMs, which defaults to 0 so that passes run at the
    // same instant. An ASSERT failure returns from this helper only, and the calling test goes on.
    void cycles(int n, std::int64_t stepMs = 0) {
        for (int i = 0; i < n; ++i) {
            clock.advanceMs(stepMs);
            ASSERT_TRUE(worker->runCycle());
        }
    }
};

} // namespace

TEST_F(SimWorker, RegisteredFactoryAndForeignModulesGetTheirStates) {
    TKloc* own = add(1, true);
    TKloc* fresh = add(2, false);
    TKloc* foreign = add(3, false, true);
    // In the set but never added to the bus, so it never answers.
    TKloc* absent = set.createModule(4, "m", "d");
    worker->begin();
    cycles(3);
    EXPECT_EQ(own->registration(), kRegOwn);
    EXPECT_EQ(own->identity(), kIdMatches);
    EXPECT_EQ(own->moduleState(), kModRegistered);
    EXPECT_EQ(own->liveSnapshot().power.firmware, 301);
    EXPECT_NEAR(own->liveSnapshot().power.voltage, 10.02, 0.01);
    EXPECT_NE(own->moduleClock(), 0);
    EXPECT_EQ(fresh->registration(), kRegFactory);
    EXPECT_EQ(fresh->moduleState(), kModNotRegistered);
    EXPECT_EQ(foreign->registration(), kRegForeign);
    EXPECT_EQ(foreign->moduleState(), kModNotRegistered);
    EXPECT_EQ(absent->registration(), kRegUnknown);
    // Module 4 never answers, so the pass cannot count as all answered.
    EXPECT_FALSE(worker->lastPassAllAnswered());
}

TEST_F(SimWorker, ModuleOffTheBusLosesItsLinkAndRegainsIt) {
    TKloc* k = add(1, true);
    add(2, true);
    worker->begin();
    cycles(2);
    ASSERT_EQ(k->link(), 1);
    const std::int64_t lastAnswer = k->liveSnapshot().lastAnswer;
    // Module 1 leaves the bus; module 2 stays and keeps answering.
    bus.setOnBus(1, false);
    // Up to 60 passes one simulated second apart, stopping as soon as the link drops.
    for (int i = 0; i < 60 && k->link() == 1; ++i)
        cycles(1, 1000);
    EXPECT_EQ(k->link(), 0);
    // The link must not drop sooner than lossTimeMs(2) after the module's last answer.
    EXPECT_GT(clock.tickMs() - lastAnswer, lossTimeMs(2)); // not before the loss time
    EXPECT_EQ(k->moduleState(), kModNoLink);
    bus.setOnBus(1, true);
    // Back on the bus, the link returns within at most 40 simulated seconds.
    for (int i = 0; i < 40 && k->link() == 0; ++i)
        cycles(1, 1000);
    EXPECT_EQ(k->link(), 1);
    EXPECT_EQ(k->moduleState(), kModRegistered);
}

TEST_F(SimWorker, TamperRaisedAtTheModuleShowsInTheAlarmBitsAfterOnePass) {
    TKloc* k = add(7, true);
    worker->begin();
    cycles(2);
    ASSERT_EQ(k->alarmBits() & kAlarmAlarm, 0u);
    // Raises bit 128 of status byte 6 in the simulated module, which this test treats as tamper.
    bus.module(7)->setStatusBit(6, 128, true);
    // A single pass is enough for the raise to reach the alarm bits and table entry 11.
    cycles(1);
    EXPECT_NE(k->alarmBits() & kAlarmAlarm, 0u);
    EXPECT_EQ(k->liveSnapshot().alarmTable[11].active, 1);
    bus.module(7)->setStatusBit(6, 128, false);
    cycles(1);
    EXPECT_EQ(k->alarmBits() & kAlarmAlarm, 0u);
}

TEST_F(SimWorker, ConverterSignalFollowsThePassResult) {
    add(1, true);
    worker->begin();
    // begin() alone marks the converter as answering and signals that some modules are silent,
    // before any pass runs.
    EXPECT_TRUE(shared.converterAnswers);
    EXPECT_EQ(bus.converterSignal(), kSignalSomeSilent);
    cycles(1);
    // The all-answered signal is checked only after a second pass 5001 ms later.
    cycles(1, 5001);
    EXPECT_EQ(bus.converterSignal(), kSignalAllAnswered);
}

TEST_F(SimWorker, MissingConverterIsNotSignalled) {
    // With no converter present, nothing is signalled and the bus's four signal bytes stay zero.
    bus.setConverterPresent(false);
    add(1, true);
    worker->begin();
    cycles(3, 5001);
    EXPECT_FALSE(shared.converterAnswers);
    EXPECT_EQ(bus.converterSignal(), (std::array<std::uint8_t, 4>{}));
}

TEST_F(SimWorker, DoorJobsSwitchUnblockingAtTheModule) {
    TKloc* k = add(5, true);
    worker->begin();
    cycles(2);
    // A door job for module 5 that transfers everything.
    queue.add(5, k, 1, kTransferAll, kJobDoorUnblockOn);
    cycles(1);
    EXPECT_TRUE(bus.module(5)->doorUnblocked());
    EXPECT_EQ(k->liveSnapshot().doorUnblocked, 1);
    queue.add(5, k, 1, kTransferAll, kJobDoorUnblockOff);
    cycles(1);
    EXPECT_FALSE(bus.module(5)->doorUnblocked());
    EXPECT_EQ(k->liveSnapshot().doorUnblocked, 0);
}

TEST_F(SimWorker, SetTimeWritesThePcClockIntoTheModule) {
    TKloc* k = add(9, true);
    worker->begin();
    cycles(2);
    // queueSetTimeAll returns the number of jobs it queued, one per module here.
    ASSERT_EQ(TMyThr::queueSetTimeAll(set, queue, shared), 1);
    cycles(1);
    EXPECT_TRUE(shared.massJobFinished);
    // The module clock and the image's copy are each within one second of the manual clock's local
    // Unix time.
    EXPECT_LE(std::llabs(bus.module(9)->clockUnix() - clock.localUnixNow()), 1);
    EXPECT_LE(std::llabs(k->moduleClock() - clock.localUnixNow()), 1);
}
