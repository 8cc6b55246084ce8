// The worker's event download pass: which modules get a download step, and the pause after the pass.
#include <gtest/gtest.h>

#include <map>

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

TEST_F(DownloadPass, ChangesNotYetWrittenNeverHoldTheDownloadBack) {
    // New images have every options cell still to write: module 2, another system's, can never be
    // written, and module 1 is ours. Whichever holds changes, the download pass that follows the next
    // polling pass reads module 1.
    struct Case {
        const char* what;
        bool ownClean;
        bool foreignClean;
    } cases[] = {{"both hold changes", false, false},
                 {"only the foreign module holds changes", true, false},
                 {"only ours holds changes", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [address, clean] : {std::pair{1, c.ownClean}, std::pair{2, c.foreignClean}}) {
            TKloc* k = set.moduleByAddress(address);
            auto lock = k->lockImage();
            k->options().fillMarks(clean ? kMarkClean : kMarkEdited);
        }
        procs.steps.clear();
        pause.pauses.clear();
        worker.runCycle(); // one polling pass and the download pass after it
        EXPECT_EQ(procs.steps, std::vector<int>{1});
        EXPECT_EQ(lastPause(), kDownloadBudgetMs) << "nothing to read: the pass rests for the budget";
    }
}

TEST_F(DownloadPass, ThePauseAfterThePassFollowsWhetherAStepWasBusy) {
    struct Case {
        bool busy;
        std::int64_t pause;
    } cases[] = {{true, 5}, {false, kDownloadBudgetMs}};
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

namespace {

/// Every module has a backlog: a step reads a page (80 ms on the wire) and the import always takes it.
struct BacklogProcs : DownloadProcedures {
    explicit BacklogProcs(ManualClock& c) : clock(c) {}
    ManualClock& clock;
    bool on = true;
    std::map<int, int> pagesLeft; ///< per module; a module not listed has a backlog without end
    std::vector<int> steps;
    bool enabled() override { return on; }
    bool step(TKloc& k, WorkerLink&) override {
        const auto left = pagesLeft.find(k.address());
        if (left != pagesLeft.end() && left->second-- <= 0)
            return false;
        steps.push_back(k.address());
        clock.advanceMs(80);
        return true;
    }
    bool readMore(TKloc&) override { return true; }
};

struct DownloadBudget : ::testing::Test {
    ManualClock clock;
    QuietLog log;
    LogSink* oldLog = setLogSink(&log);
    TModuleSet set{clock};
    TKolejka queue;
    FakeBus bus;
    JobProcedures jobs;
    BacklogProcs procs{clock};
    WorkerShared shared;
    RecordingPause pause{clock};
    TMyThr worker{set, queue, bus, jobs, procs, shared, clock, &pause};
    std::map<int, std::vector<std::int64_t>> polled; ///< when each module was asked, per address

    explicit DownloadBudget(int modules = 255) {
        bus.clock = &clock;
        bus.onRequest = [this](const std::string& entry) {
            clock.advanceMs(12); // a status request and its answer on the wire
            polled[std::stoi(entry.substr(entry.find('@') + 1))].push_back(clock.tickMs());
        };
        WorkerConfig cfg;
        cfg.supervision.systemId = kId;
        worker.setConfig(cfg);
        for (int a = 1; a <= modules; ++a) {
            TKloc* k = set.createModule(a, "m", "d");
            const std::array<std::uint8_t, 4> serial = {static_cast<std::uint8_t>(a), 2, 3, 4};
            k->record().setSerial(serial);
            bus.modules[a] = {};
            bus.modules[a].systemId = kId;
            bus.modules[a].serial = serial;
        }
        procs.on = false;
        worker.begin();
        worker.runCycle(); // firmware and registration
        worker.runCycle(); // identity
        procs.on = true;
        polled.clear();
        pause.pauses.clear();
    }
    ~DownloadBudget() override { setLogSink(oldLog); }
};

} // namespace

TEST_F(DownloadBudget, WithABacklogEverywhereNoModuleStateGetsOlderThanAPollingPassAndTheBudget) {
    std::int64_t longestPoll = 0;
    for (int pass = 0; pass < 6; ++pass) {
        ASSERT_TRUE(worker.runCycle());
        longestPoll = std::max(longestPoll, worker.lastPollMs());
    }
    const std::int64_t budget = worker.downloadBudgetMs();
    EXPECT_GE(budget, longestPoll) << "the budget follows the polling pass";
    for (const auto& [address, times] : polled) {
        ASSERT_GE(times.size(), 6u) << address;
        for (std::size_t i = 1; i < times.size(); ++i)
            ASSERT_LE(times[i] - times[i - 1], longestPoll + budget) << "module " << address << " poll " << i;
    }
    // Each pass reads one module for the whole budget; the next pass goes on with the next module.
    std::vector<int> read;
    for (int a : procs.steps)
        if (read.empty() || read.back() != a)
            read.push_back(a);
    EXPECT_EQ(read, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_GT(procs.steps.size(), 6u * 50u) << "pages read one after the other while the budget lasts";
}

namespace {
struct OneModuleBudget : DownloadBudget {
    OneModuleBudget() : DownloadBudget(1) {}
};
} // namespace

TEST_F(OneModuleBudget, ABacklogIsReadPageAfterPageWithOnlyTheDesignedPauses) {
    procs.pagesLeft[1] = 7;
    ASSERT_TRUE(worker.runCycle());
    EXPECT_EQ(procs.steps, std::vector<int>(7, 1)) << "one visit, every page";
    // The cycle's own pause, the pause before the poll, before the download and after a busy pass.
    EXPECT_EQ(pause.pauses, (std::vector<std::int64_t>{1, 10, 10, 5}));
}

TEST(KolejkaWake, TheHookHearsOfEveryJobAdded) {
    TKolejka q;
    int woken = 0;
    q.setOnAdd([&] { ++woken; });
    EXPECT_TRUE(q.add(1, nullptr, 0, kTransferNone, kJobSetTime));
    EXPECT_FALSE(q.add(1, nullptr, 0, kTransferNone, kJobSetTime)); // refused: no wake
    EXPECT_EQ(woken, 1);
}
