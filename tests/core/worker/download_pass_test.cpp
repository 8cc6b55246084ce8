// The worker's event download pass: which modules get a download step, and the pause after the pass.
#include <gtest/gtest.h>

#include "core/sys/log.hpp"
#include "core/worker/my_thr.hpp"
#include "tests/core/worker/fake_bus.hpp"

using namespace vorta;
using vorta::test::FakeBus;

namespace {

const std::array<std::uint8_t, 10> kId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

/// Records every pause and moves the clock by it.
struct RecordingPause final : WorkerPause {
    explicit RecordingPause(ManualClock& c) : clock(c) {}
    void pause(std::int64_t ms) override {
        pauses.push_back(ms);
        clock.advanceMs(ms);
    }
    void wake() override {}
    ManualClock& clock;
    std::vector<std::int64_t> pauses;
};

struct DownloadProcs : DownloadProcedures {
    bool on = true;
    bool busy = false;
    std::function<void()> duringStep;
    std::vector<int> steps, resets;
    bool enabled() override { return on; }
    void resetState(TKloc& k) override { resets.push_back(k.address()); }
    bool step(TKloc& k, WorkerLink&) override {
        steps.push_back(k.address());
        if (duringStep)
            duringStep();
        return busy;
    }
};

struct DownloadPass : ::testing::Test {
    ManualClock clock;
    QuietLog log;
    LogSink* oldLog = setLogSink(&log);
    TModuleSet set{clock};
    TKolejka queue;
    FakeBus bus;
    JobProcedures jobs;
    DownloadProcs procs;
    WorkerShared shared;
    RecordingPause pause{clock};
    TMyThr worker{set, queue, bus, jobs, procs, shared, clock, &pause};

    DownloadPass() {
        bus.clock = &clock;
        WorkerConfig cfg;
        cfg.supervision.systemId = kId;
        cfg.downloadDespitePendingChanges = true; // new images have every cell still to write
        worker.setConfig(cfg);
        addModule(1, kId);
        addModule(2, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9}); // another system's
        worker.begin();
        worker.runCycle(); // firmware and registration
        worker.runCycle(); // identity
        procs.steps.clear();
        procs.resets.clear();
        pause.pauses.clear();
    }
    ~DownloadPass() override { setLogSink(oldLog); }
    void addModule(int address, const std::array<std::uint8_t, 10>& systemId) {
        TKloc* k = set.createModule(address, "m", "d");
        const std::array<std::uint8_t, 4> serial = {static_cast<std::uint8_t>(address), 2, 3, 4};
        k->record().setSerial(serial);
        auto& m = bus.modules[address];
        m.systemId = systemId;
        m.serial = serial;
    }
    std::int64_t lastPause() const { return pause.pauses.empty() ? -1 : pause.pauses.back(); }
};

} // namespace

TEST_F(DownloadPass, OnlyOurModulesAreReadAndOthersAreCheckedAgainLater) {
    worker.runCycle();
    EXPECT_EQ(procs.steps, std::vector<int>{1});
    EXPECT_EQ(procs.resets, std::vector<int>{2});
}

TEST_F(DownloadPass, ThePauseAfterThePassFollowsWhetherAStepWasBusy) {
    struct Case {
        bool busy;
        std::int64_t pause;
    } cases[] = {{true, 5}, {false, 1500}};
    for (const Case& c : cases) {
        procs.busy = c.busy;
        worker.runCycle();
        EXPECT_EQ(lastPause(), c.pause) << c.busy;
    }
}

TEST_F(DownloadPass, AJobQueuedDuringThePassEndsItWithoutThePause) {
    procs.duringStep = [this] { queue.add(1, nullptr, 0, kTransferNone, kJobReadState); };
    worker.runCycle();
    EXPECT_NE(lastPause(), 1500);
    EXPECT_NE(lastPause(), 5);
}

TEST_F(DownloadPass, SwitchedOffNothingIsReadAndTheWorkerDoesNotRest) {
    procs.on = false;
    worker.runCycle();
    EXPECT_TRUE(procs.steps.empty());
    EXPECT_NE(lastPause(), 1500);
}

TEST(KolejkaWake, TheHookHearsOfEveryJobAdded) {
    TKolejka q;
    int woken = 0;
    q.setOnAdd([&] { ++woken; });
    EXPECT_TRUE(q.add(1, nullptr, 0, kTransferNone, kJobSetTime));
    EXPECT_FALSE(q.add(1, nullptr, 0, kTransferNone, kJobSetTime)); // refused: no wake
    EXPECT_EQ(woken, 1);
}
