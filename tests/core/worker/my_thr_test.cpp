/*
 * Drives TMyThr one cycle at a time against FakeBus and a manual clock. Each test sets up modules,
 * calls begin, then runCycle, and checks the bus log, converter signals, module states, the queue
 * and the shared worker state. The fixture installs a sink that keeps every logged line and puts
 * the previous sink back on teardown. RecordingProcs stands in for read jobs and only records
 * their keys. Two tests stand apart: archiveDue runs against an in-memory settings store, and the
 * worker runs on its own thread with the system clock.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/my_thr.hpp"
#include "tests/core/worker/fake_bus.hpp"

using namespace vorta;
using vorta::test::FakeBus;

namespace {

const std::array<std::uint8_t, 10> kId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct QuietLog : LogSink {
    std::vector<std::string> lines;
    void write(std::string_view t) override { lines.emplace_back(t); }
};

struct RecordingProcs : JobProcedures {
    std::vector<int> reads;
    // Returns true for every read and keeps keys in order, so tests can compare which queued reads
    // ran.
    bool readJob(const QueueItem& i, WorkerLink&) override {
        reads.push_back(i.key);
        return true;
    }
};

struct WorkerFixture : ::testing::Test {
    ManualClock clock;
    QuietLog log;
    LogSink* oldLog = setLogSink(&log);
    TModuleSet set{clock};
    TKolejka queue;
    FakeBus bus;
    RecordingProcs procs;
    WorkerShared shared;
    ManualPause pause{clock};
    // Declared last, so it is built after and destroyed before every member it takes references
    // to.
    TMyThr worker{set, queue, bus, procs, shared, clock, &pause};

    WorkerFixture() {
        bus.clock = &clock;
        WorkerConfig cfg;
        cfg.supervision.systemId = kId;
        worker.setConfig(cfg);
    }
    ~WorkerFixture() override { setLogSink(oldLog); }

    // A module registered in this configuration, on the bus with the same serial.
    TKloc* addRegistered(int address) {
        TKloc* k = set.createModule(address, "m", "d");
        const std::array<std::uint8_t, 4> serial = {static_cast<std::uint8_t>(address), 2, 3, 4};
        k->record().setSerial(serial);
        auto& m = bus.modules[address];
        m.systemId = kId;
        m.serial = serial;
        return k;
    }
};

} // namespace

TEST_F(WorkerFixture, ConverterIsSignalledOnlyWhenThePassResultChanges) {
    addRegistered(1);
    addRegistered(2);
    worker.begin();
    ASSERT_EQ(bus.signals.size(), 1u); // the first probe: not every module answered yet
    EXPECT_EQ(bus.signals[0], kSignalSomeSilent);
    EXPECT_TRUE(shared.converterAnswers);
    EXPECT_TRUE(shared.converterReaderReady);
    ASSERT_TRUE(worker.runCycle());
    EXPECT_TRUE(worker.lastPassAllAnswered());
    // Each later check is reached by moving the manual clock 5001 ms; a signal goes out only when
    // the all-answered result differs from the last one sent.
    clock.advanceMs(5001);
    worker.runCycle();
    ASSERT_EQ(bus.signals.size(), 2u);
    EXPECT_EQ(bus.signals[1], kSignalAllAnswered);
    for (int i = 0; i < 3; ++i) {
        clock.advanceMs(5001);
        worker.runCycle();
    }
    EXPECT_EQ(bus.signals.size(), 2u); // nothing changed, nothing sent
    bus.modules[2].present = false;
    clock.advanceMs(5001);
    worker.runCycle();
    ASSERT_EQ(bus.signals.size(), 3u);
    EXPECT_EQ(bus.signals[2], kSignalSomeSilent);
}

TEST_F(WorkerFixture, MissingConverterGetsNoConverterCommand) {
    bus.converterPresent = false;
    addRegistered(1);
    worker.begin();
    for (int i = 0; i < 3; ++i) {
        clock.advanceMs(5001);
        worker.runCycle();
    }
    EXPECT_FALSE(shared.converterAnswers);
    EXPECT_TRUE(bus.signals.empty());
}

TEST_F(WorkerFixture, PollingRegistersModulesAndReadsTheirInformation) {
    TKloc* own = addRegistered(1);
    TKloc* fresh = set.createModule(2, "m", "d");
    // An all-255 system id is expected to register as kRegFactory, and another system's id as
    // kRegForeign.
    bus.modules[2].systemId.fill(255);
    TKloc* foreign = set.createModule(3, "m", "d");
    bus.modules[3].systemId = {9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
    worker.begin();
    worker.runCycle(); // older request path until the firmware is known
    worker.runCycle(); // then the extended status
    EXPECT_EQ(own->registration(), kRegOwn);
    EXPECT_EQ(own->identity(), kIdMatches);
    EXPECT_EQ(own->moduleState(), kModRegistered);
    EXPECT_EQ(own->liveSnapshot().power.firmware, 301);
    EXPECT_EQ(fresh->registration(), kRegFactory);
    EXPECT_EQ(fresh->moduleState(), kModNotRegistered);
    EXPECT_EQ(foreign->registration(), kRegForeign);
    EXPECT_GE(bus.count("27@1"), 1);
}

TEST_F(WorkerFixture, PriorityJobDuringAPassRunsAfterTheModuleBeingPolled) {
    addRegistered(1);
    addRegistered(2);
    addRegistered(3);
    worker.begin();
    worker.runCycle();
    worker.runCycle();
    bus.log.clear();
    bool queued = false;
    // Fires once, on the first status request to module 1, queueing a read-all for module 3 in the
    // middle of the pass.
    bus.onRequest = [&](const std::string& e) {
        if (e == "27@1" && !queued) {
            queued = true;
            queue.add(3, set.moduleByAddress(3), 1, kTransferAll, kJobReadAll);
        }
    };
    worker.runCycle();
    EXPECT_TRUE(queued);
    EXPECT_EQ(procs.reads, (std::vector<int>{3}));
    EXPECT_EQ(bus.count("27@2"), 0); // the rest of the pass was skipped
    EXPECT_EQ(bus.count("27@3"), 0);
    EXPECT_EQ(worker.interruptedPasses(), 1);
}

TEST_F(WorkerFixture, RemovedModuleIsNoLongerPolledAndItsQueuedItemGoesToTheAddress) {
    addRegistered(1);
    addRegistered(2);
    worker.begin();
    worker.runCycle();
    queue.add(2, set.moduleByAddress(2), 1, kTransferAll, kJobReadState);
    {
        // The model lock is held only around remove and released before the next cycle, because
        // FakeBus fails any request made while this thread holds it.
        const auto lock = set.lockModel();
        ASSERT_TRUE(set.remove(2));
    }
    bus.log.clear();
    worker.runCycle(); // the queued item first
    worker.runCycle();
    EXPECT_TRUE(queue.empty());
    EXPECT_GT(bus.count("27@1"), 0);
    EXPECT_EQ(bus.count("27@2"), 0); // neither polled nor asked for its state
}

TEST_F(WorkerFixture, EndWorkerJobEndsTheWorkerAndLaterItemsWait) {
    addRegistered(1);
    worker.begin();
    queue.add(0, nullptr, 0, kTransferNone, kJobEndWorker);
    // After kJobEndWorker every further cycle returns false and takes nothing from the queue, so
    // the item added next stays queued and no read runs.
    EXPECT_FALSE(worker.runCycle());
    EXPECT_FALSE(worker.runCycle());
    queue.add(1, set.moduleByAddress(1), 1, kTransferAll, kJobReadAll);
    EXPECT_EQ(queue.size(), 1);
    EXPECT_TRUE(procs.reads.empty());
    EXPECT_EQ(log.lines.back(), " TMyThr.Execute is closing ok....");
}

TEST_F(WorkerFixture, QueueIsServedWithoutModules) {
    worker.begin();
    // Key 0 with no module still reaches readJob.
    queue.add(0, nullptr, 1, kTransferAll, kJobReadAll);
    worker.runCycle();
    EXPECT_EQ(procs.reads, (std::vector<int>{0}));
}

TEST_F(WorkerFixture, ClosedPortIsReopenedAfterTenCyclesAndAFailedReopenEndsTheWorker) {
    worker.begin();
    bus.open = false;
    bus.initResult = false;
    // Nine cycles with the port closed pass with no reopen attempt. The tenth calls init once, and
    // because initResult is false that cycle returns false.
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(worker.runCycle()) << i;
    EXPECT_EQ(bus.inits, 0);
    EXPECT_FALSE(worker.runCycle());
    EXPECT_EQ(bus.inits, 1);
}

TEST_F(WorkerFixture, FaultyLinkIsReopenedAtOnce) {
    worker.begin();
    // A faulty link is closed and reopened in the same cycle; the successful init clears faulty
    // and leaves the port open.
    bus.faulty = true;
    EXPECT_TRUE(worker.runCycle());
    EXPECT_EQ(bus.closes, 1);
    EXPECT_EQ(bus.inits, 1);
    EXPECT_TRUE(bus.open);
}

TEST_F(WorkerFixture, PauseShortensOnceModulesAnswer) {
    worker.begin();
    // The pause is 20 ms until a module answers and 1 ms after that; the module added after the
    // first cycle needs two more cycles before the shorter pause shows.
    EXPECT_EQ(worker.pauseMs(), 20);
    worker.runCycle();
    EXPECT_EQ(worker.pauseMs(), 20);
    addRegistered(1);
    worker.runCycle();
    worker.runCycle();
    EXPECT_EQ(worker.pauseMs(), 1);
}

TEST_F(WorkerFixture, SetTimeForAllCountsDownAndFinishes) {
    addRegistered(1);
    addRegistered(2);
    worker.begin();
    worker.runCycle();
    // Returns the number of set-time jobs queued, one per module; shared.progress starts at that
    // count and is 0 once massJobFinished is set, within at most four cycles.
    ASSERT_EQ(TMyThr::queueSetTimeAll(set, queue, shared), 2);
    EXPECT_EQ(shared.progress, 2);
    for (int i = 0; i < 4 && !shared.massJobFinished; ++i)
        worker.runCycle();
    EXPECT_TRUE(shared.massJobFinished);
    EXPECT_EQ(shared.progress, 0);
    EXPECT_EQ(bus.count("03@1"), 1);
    EXPECT_EQ(bus.count("03@2"), 1);
    // One 29 request to module 2 is also expected as part of the job.
    EXPECT_EQ(bus.count("29@2"), 1);
    const auto c = decodeClockBytes(bus.modules[1].clock);
    ASSERT_TRUE(c.has_value());
    // The clock the worker stores for the module must equal the time decoded from the bytes the
    // bus received.
    EXPECT_EQ(set.moduleByAddress(1)->moduleClock(), toLocalUnix(c->at));
}

TEST_F(WorkerFixture, DoorUnblockingIsSentAndTheStateReadBack) {
    TKloc* k = addRegistered(4);
    worker.begin();
    worker.runCycle();
    worker.runCycle();
    // Drops jobs the earlier cycles queued, so the next cycle runs the door command.
    queue.clear();
    queue.add(4, k, 1, kTransferAll, kJobDoorUnblockOn);
    worker.runCycle();
    EXPECT_EQ(bus.count("0F@4"), 1);
    EXPECT_EQ(k->liveSnapshot().alarmTable[9].active, 1); // ST_drzwiOdblok
    queue.add(4, k, 1, kTransferAll, kJobDoorUnblockOff);
    worker.runCycle();
    EXPECT_EQ(k->liveSnapshot().alarmTable[9].active, 0);
}

TEST_F(WorkerFixture, LostModuleGoesToNoLinkAndComesBack) {
    TKloc* k = addRegistered(1);
    addRegistered(2);
    worker.begin();
    worker.runCycle();
    worker.runCycle();
    ASSERT_EQ(k->link(), 1);
    bus.modules[1].present = false;
    // Capped at 40 one-second cycles, so a link that never drops ends the loop and fails the check
    // instead of hanging.
    for (int i = 0; i < 40 && k->link() == 1; ++i) {
        clock.advanceMs(1000);
        worker.runCycle();
    }
    EXPECT_EQ(k->link(), 0);
    EXPECT_EQ(k->moduleState(), kModNoLink);
    bus.modules[1].present = true;
    for (int i = 0; i < 40 && k->link() == 0; ++i) {
        clock.advanceMs(1000);
        worker.runCycle();
    }
    EXPECT_EQ(k->link(), 1);
    EXPECT_EQ(k->moduleState(), kModRegistered);
}

TEST_F(WorkerFixture, AutomaticClockSynchronisationQueuesSetTime) {
    TKloc* k = addRegistered(1);
    WorkerConfig cfg;
    cfg.supervision.systemId = kId;
    cfg.autoClockSync = true;
    worker.setConfig(cfg);
    // The module clock is one hour behind local time; with autoClockSync the worker must write the
    // clock exactly once within 30 one-second cycles.
    bus.modules[1].clock = encodeClockBytes(fromLocalUnix(clock.localUnixNow() - 3600));
    worker.begin();
    for (int i = 0; i < 30 && bus.count("03@1") == 0; ++i) {
        clock.advanceMs(1000);
        worker.runCycle();
    }
    EXPECT_EQ(bus.count("03@1"), 1);
    EXPECT_LE(std::llabs(k->moduleClock() - clock.localUnixNow()), 2);
}

TEST(ArchiveDue, ComparesTheTimeWithTheStoredDueTime) {
    MemorySettings store;
    Settings* old = setSettings(&store);
    EXPECT_TRUE(archiveDue(true, false, 100)); // default "0"
    // With no stored value the due time reads as 0. Something is due only when the first flag is
    // true and the second false, and a time equal to the stored one counts as due.
    store.wrTxReg("arch", "arch", "200");
    EXPECT_FALSE(archiveDue(true, false, 199));
    EXPECT_TRUE(archiveDue(true, false, 200));
    EXPECT_FALSE(archiveDue(false, false, 200));
    EXPECT_FALSE(archiveDue(true, true, 200));
    // No next time (an interval of 0 hours): nothing is due until the settings store a time.
    store.wrTxReg("arch", "arch", std::to_string(kNoExportTime));
    EXPECT_FALSE(archiveDue(true, false, 1'000'000'000));
    setSettings(old);
}

namespace {
// Counts completed passes under its mutex and wakes the waiting test thread after each one.
struct PassWaiter : WorkerObserver {
    std::mutex m;
    std::condition_variable cv;
    int passes = 0;
    void passCompleted(bool) override {
        std::lock_guard l(m);
        ++passes;
        cv.notify_all();
    }
};
} // namespace

TEST(WorkerThread, RunsOnItsThreadAndStops) {
    QuietLog log;
    LogSink* oldLog = setLogSink(&log);
    TModuleSet set;
    TKolejka queue;
    FakeBus bus;
    JobProcedures procs;
    WorkerShared shared;
    PassWaiter waiter;
    {
        TMyThr worker(set, queue, bus, procs, shared, systemClock());
        worker.setObserver(&waiter);
        worker.start();
        std::unique_lock l(waiter.m);
        // Waits up to ten seconds for two passes by the worker thread; the predicate guards
        // against spurious wakeups.
        EXPECT_TRUE(waiter.cv.wait_for(l, std::chrono::seconds(10), [&] { return waiter.passes >= 2; }));
        // The mutex is released before stop, so passCompleted on the worker thread is not left
        // blocked on it while the worker stops.
        l.unlock();
        worker.stop();
        EXPECT_FALSE(worker.running());
    }
    // The closing line is checked after the worker is destroyed at the end of the block.
    EXPECT_EQ(log.lines.back(), " TMyThr.Execute is closing ok....");
    setLogSink(oldLog);
}

TEST_F(WorkerFixture, LostModuleKeepsTheConverterSignallingSilenceBetweenItsChecks) {
    addRegistered(1);
    addRegistered(2);
    worker.begin();
    worker.runCycle();
    clock.advanceMs(5001);
    worker.runCycle();
    ASSERT_EQ(bus.signals.back(), kSignalAllAnswered);
    bus.modules[2].present = false;
    // Sixty one-second cycles are enough for module 2 to reach no link while the converter must
    // still be told that some module is silent.
    for (int i = 0; i < 60; ++i) {
        clock.advanceMs(1000);
        worker.runCycle();
    }
    ASSERT_EQ(set.moduleByAddress(2)->link(), 0);
    EXPECT_EQ(bus.signals.back(), kSignalSomeSilent);
    EXPECT_FALSE(worker.lastPassAllAnswered()); // also in passes that do not ask the lost module
}

namespace {
struct ChangeCounter : WorkerObserver {
    std::map<int, int> changes;
    // Counts state-change notifications per module address.
    void moduleStateChanged(TKloc& k) override { ++changes[k.address()]; }
};
} // namespace

TEST_F(WorkerFixture, ObserverHearsOfShownStateChangesOnly) {
    ChangeCounter counter;
    worker.setObserver(&counter);
    TKloc* k = addRegistered(1);
    worker.begin();
    worker.runCycle();
    const int afterRegistration = counter.changes[1];
    EXPECT_GE(afterRegistration, 1);
    for (int i = 0; i < 5; ++i)
        worker.runCycle();
    EXPECT_EQ(counter.changes[1], afterRegistration); // nothing changed
    bus.modules[1].status[6] |= 128;                  // tamper
    // One cycle brings exactly one change notification and raises kAlarmAlarm.
    worker.runCycle();
    EXPECT_EQ(counter.changes[1], afterRegistration + 1);
    EXPECT_NE(k->alarmBits() & kAlarmAlarm, 0u);
    // The observer is cleared before the local counter goes out of scope, because the worker
    // outlives this test body.
    worker.setObserver(nullptr);
}
