/*
 * Tests TransferJobs against a FakeBus holding three modules at addresses 1 to 3, with a JobList
 * collecting the job lines and a RecordingHost standing in for the JobHost. The fixture registers
 * the three modules as the program's own and stubs the module-info read and the registration
 * check. Each test runs a job and then checks the texts and statuses of the list's lines, the
 * requests counted per address on the bus, the host's save count and idle states, and the markers
 * left on the module records. Further tests check the JobList text helpers and how a request to
 * abort reaches the registered flag.
 */
#include "core/app/jobs/jobs.hpp"

#include <gtest/gtest.h>

#include "../transfer/fake_module.hpp"
#include "core/sys/settings.hpp"

namespace vorta {
namespace {

using test::FakeBus;
using test::Request;

// Records every host callback so tests can check it later: idle states in order, the number of
// saves, and the write-only-changes setting, which the job may read and change.
class RecordingHost final : public JobHost {
public:
    explicit RecordingHost(ManualClock& clock) : m_clock(clock) {}
    void setIdleState(int s) override { idle.push_back(s); }
    bool saveConfiguration() override {
        ++saves;
        return true;
    }
    bool writeOnlyChanges() override { return woc; }
    void setWriteOnlyChanges(bool v) override { woc = v; }
    // Advancing the manual clock in place of sleeping lets any wait inside a job end at once.
    void pause(int ms) override { m_clock.advanceMs(ms); }
    // Every question is logged by address, and queued answers are taken from the front. An empty
    // queue answers Yes, so tests that do not care get every module registered.
    RegisterDecision registerDecision(const TKloc& m) override {
        asked.push_back(m.address());
        if (decisions.empty())
            return RegisterDecision::Yes;
        const RegisterDecision d = decisions.front();
        decisions.erase(decisions.begin());
        return d;
    }

    std::vector<RegisterDecision> decisions;
    std::vector<int> asked;
    std::vector<int> idle;
    int saves = 0;
    bool woc = false;

private:
    // Held by reference, so the clock must outlive the host; in the fixture the clock is declared
    // first.
    ManualClock& m_clock;
};

class JobsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // TearDown passes nullptr, so nothing keeps pointing at this fixture's settings after the
        // test.
        setSettings(&settings);
        // Names M1 to M3 appear in the expected line texts. The registered, own and matching live
        // state makes register-all leave these modules alone unless a test changes it.
        for (int a : {1, 2, 3}) {
            TKloc* m = config.addModule(a);
            ASSERT_NE(m, nullptr);
            m->record().setName("M" + std::to_string(a));
            m->withLive([](TKlocLive& l) {
                l.power.firmware = 301;
                l.moduleState = kModRegistered;
                l.registration = kRegOwn;
                l.identity = kIdMatches;
            });
            // operator[] creates a default fake module, so the address answers; erasing it later
            // makes that module silent.
            bus.modules[a];
        }
        jobs.readModuleInfo = [](TKloc&) { return true; };
        // The check returns whatever the live state says, so tests steer registration through
        // withLive.
        jobs.checkRegistration = [](TKloc& m) { return static_cast<int>(m.registration()); };
    }
    void TearDown() override { setSettings(nullptr); }
    TKloc& module(int a) { return *config.moduleByAddress(a); }
    /// Register all over three factory-fresh modules with the given answers; the addresses taken over.
    std::vector<int> registerAllAnswering(std::vector<RegisterDecision> answers) {
        // Factory registration with no serial makes every module a candidate, so the host is asked
        // about each one in address order.
        for (int a : {1, 2, 3})
            module(a).withLive([](TKlocLive& l) {
                l.registration = kRegFactory;
                l.identity = kIdNoSerial;
            });
        // In the Skip/YesToAll test, the copy passed in is moved straight back into
        // host.decisions.
        host.decisions = std::move(answers);
        jobs.registerAll(item(kJobRegisterAll, kTransferAll));
        std::vector<int> taken;
        // A module counts as taken over when any request reached its address.
        for (int a : {1, 2, 3})
            if (requestsTo(a) > 0)
                taken.push_back(a);
        return taken;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> v;
        for (const auto& l : list.lines())
            v.push_back(l.text);
        return v;
    }
    // The bus logs one address entry per request, so this is the request count for module a.
    int requestsTo(int a) const {
        return static_cast<int>(std::count(bus.addresses.begin(), bus.addresses.end(), a));
    }
    // A key of 0 leaves the target open; a nonzero key such as 3 points a one-module job at that
    // address.
    static QueueItem item(std::uint8_t type, TransferKind kind, int key = 0) {
        QueueItem i;
        i.type = type;
        i.kind = kind;
        i.key = key;
        return i;
    }

    ManualClock clock;
    MemorySettings settings;
    Configuration config{clock};
    FakeBus bus;
    JobList list;
    RecordingHost host{clock};
    // Member order matters: jobs is built from config, bus, list and host, and config and host
    // take the clock, so all of them are declared before it.
    TransferJobs jobs{config, bus, list, host};
};

TEST_F(JobsTest, ReadAllSkipsAModuleInEditModeAndReadsTheOthers) {
    // Edit mode on M2 must produce an error line addressed to 2 and no request to module 2.
    module(2).withLive([](TKlocLive& l) { l.power.editMode = 1; });
    // The skip leaves an error line in the job, so the read reports failure even though modules 1
    // and 3 were read.
    EXPECT_FALSE(jobs.readJob(item(kJobReadAll, kTransferAll)));
    const auto lines = list.lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (JobLine{"Rozpoczęcie odczytu danych", 0, kLineOk}));
    EXPECT_EQ(lines[1], (JobLine{"Pominięto.Tryb edycji danych M2", 2, kLineError}));
    EXPECT_EQ(lines[2], (JobLine{"Zakończenie odczytu danych.", 0, kLineOk}));
    EXPECT_EQ(list.title(), "Odczyt wszystkich danych");
    EXPECT_EQ(requestsTo(2), 0);
    EXPECT_GT(bus.modules[1].count("rdBlock"), 0);
    EXPECT_GT(bus.modules[3].count("rdBlock"), 0);
    EXPECT_EQ(host.saves, 1);
    // The idle state is set twice, once when the job starts and once when it ends, around the
    // single save.
    EXPECT_EQ(host.idle, (std::vector<int>{kIdleJobStarted, kIdleJobEnded}));
}

TEST_F(JobsTest, AModuleThatCannotBeReadGetsALineAndIsNotMarked) {
    // With no fake at address 3 the module never answers.
    bus.modules.erase(3);
    jobs.readJob(item(kJobReadOptions, kTransferOptions, 3));
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Rozpoczęcie odczytu danych", "Brak komunikacji z modułem M3",
                                        "Zakończenie odczytu danych."}));
    EXPECT_EQ(list.lines()[1].status, kLineError);
    // Both the write time and readFlags[0] stay 0, so nothing records the module as read.
    EXPECT_EQ(module(3).record().lastWrite(), 0); // no marker after a failed read
    EXPECT_EQ(module(3).liveSnapshot().readFlags[0], 0);
}

TEST_F(JobsTest, AJobSucceedsAfterAnEarlierJobFailed) {
    // The list keeps every job's lines; the second job answers for its own only.
    bus.modules.erase(3);
    // The first call fails through the silent module 3; the second call reads module 1, which
    // still answers.
    EXPECT_FALSE(jobs.readJob(item(kJobReadOptions, kTransferOptions, 3)));
    EXPECT_TRUE(list.anyError());
    EXPECT_TRUE(jobs.readJob(item(kJobReadOptions, kTransferOptions, 1)));
    EXPECT_FALSE(list.anyError());
}

TEST_F(JobsTest, WriteWithOnlyChangesWritesTheChangedModuleAndSwitchesTheSettingBackOn) {
    // With write-only-changes on, a module without an edited mark gets a line addressed to it and
    // no request; only M2, marked edited, is written.
    host.woc = true;
    module(2).options().setMark(3, kMarkEdited);
    EXPECT_TRUE(jobs.writeJob(item(kJobWrite, kTransferAll)));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rozpoczęcie zapisu danych", "Nie ma nic do zapisu",
                                                 "Nie ma nic do zapisu", "Zakończenie zapisu danych."}));
    EXPECT_EQ(list.lines()[1].address, 1);
    EXPECT_EQ(list.lines()[2].address, 3);
    EXPECT_EQ(requestsTo(1) + requestsTo(3), 0);
    EXPECT_GT(bus.modules[2].count("wrBlock"), 0);
    EXPECT_NE(module(2).record().lastWrite(), 0); // marked after its write
    EXPECT_TRUE(host.woc);
    host.woc = false;
    // The option-only write is run with the setting off; the setting must read true again
    // afterwards.
    jobs.writeJob(item(kJobWriteOptions, kTransferOptions));
    EXPECT_TRUE(host.woc); // a full write switches the setting back on too
}

TEST_F(JobsTest, AWriteTellsTheModuleItsUserPairsAfterTheDataAndReportsAPairNotSent) {
    for (int a : {1, 2})
        ASSERT_TRUE(module(a).queueUserPair(3, 7));
    // Only record 23 of the pair command fails, and only on module 2, so record 22 and the data
    // areas still succeed there.
    bus.modules[2].fail = [](const Request& r) { return r.op == "cmd11" && r.record == 23; };
    EXPECT_FALSE(jobs.writeJob(item(kJobWrite, kTransferAll)));
    // Module 1: the pair comes last, after the areas were written.
    const auto& log = bus.modules[1].log;
    ASSERT_GE(log.size(), 2u);
    // The last two requests to module 1 are the pair command for records 22 and 23; both must come
    // after its block writes.
    EXPECT_EQ(log[log.size() - 2].op, "cmd11");
    EXPECT_EQ(log[log.size() - 2].record, 22);
    EXPECT_EQ(log[log.size() - 1].record, 23);
    EXPECT_GT(bus.modules[1].count("wrBlock"), 0);
    EXPECT_TRUE(module(1).userPairs().empty());
    // Module 2: the pair stays queued for the next write and the module is named as not written.
    EXPECT_EQ(module(2).userPairs().size(), 1u);
    const auto t = texts();
    EXPECT_NE(std::find(t.begin(), t.end(), "M2 Błąd zapisu danych do modułu"), t.end());
    EXPECT_EQ(std::find(t.begin(), t.end(), "M1 Błąd zapisu danych do modułu"), t.end());
}

TEST_F(JobsTest, CancelDuringAWriteEndsAfterTheModuleInProgressAndStillSaves) {
    // The abort is requested at module 1's first block write; the job finishes module 1 and then
    // stops.
    bus.modules[1].onRequest = [this](const Request& r) {
        if (r.op == "wrBlock")
            list.requestAbort();
    };
    // The cancellation leaves an error line, so the write reports failure, and no request reaches
    // modules 2 or 3.
    EXPECT_FALSE(jobs.writeJob(item(kJobWrite, kTransferAll)));
    EXPECT_EQ(requestsTo(2) + requestsTo(3), 0);
    EXPECT_EQ(texts(),
              (std::vector<std::string>{"Rozpoczęcie zapisu danych", "Proces przerwany przez użytkownika",
                                        "Zakończenie zapisu danych."}));
    EXPECT_EQ(list.lines()[1].status, kLineError);
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(module(1).record().lastWrite(), 0); // an interrupted write is not marked synchronised
}

TEST_F(JobsTest, ModulesRemovedDuringAWriteAreSkippedWithoutALine) {
    // The module list removes modules 1 (in progress) and 3 (not yet reached) while module 1 is written.
    bool removed = false;
    // The removed flag limits the removal to the first block write; the configuration lock is held
    // while the list changes, as the module list would hold it.
    bus.modules[1].onRequest = [this, &removed](const Request& r) {
        if (r.op == "wrBlock" && !removed) {
            const auto lock = config.lock();
            removed = config.removeModule(1) && config.removeModule(3);
        }
    };
    // Removal alone writes no error line, so the job still succeeds.
    EXPECT_TRUE(jobs.writeJob(item(kJobWrite, kTransferAll)));
    ASSERT_TRUE(removed);
    // Module 1's write stops at its next request, and module 3 is never reached.
    EXPECT_EQ(bus.modules[1].count("wrBlock"), 1); // the write of module 1 stopped at the next request
    EXPECT_GT(bus.modules[2].count("wrBlock"), 0);
    EXPECT_EQ(requestsTo(3), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rozpoczęcie zapisu danych", "Zakończenie zapisu danych."}));
    EXPECT_EQ(host.saves, 1);
}

TEST_F(JobsTest, RegisterAllResetsAForeignModuleReadsAFreshOneAndSkipsOurs) {
    // M1 looks foreign and M2 looks fresh from the factory; M3 keeps its own registration and must
    // get no request.
    module(1).withLive([](TKlocLive& l) {
        l.registration = kRegForeign;
        l.identity = kIdSerialDiffers;
    });
    module(2).withLive([](TKlocLive& l) {
        l.registration = kRegFactory;
        l.identity = kIdNoSerial;
    });
    EXPECT_TRUE(jobs.registerAll(item(kJobRegisterAll, kTransferAll)));
    auto& foreign = bus.modules[1];
    auto& fresh = bus.modules[2];
    ASSERT_FALSE(foreign.log.empty());
    // The foreign module is written, never read, and its first request returns it to defaults; the
    // fresh module is read and never written.
    EXPECT_EQ(foreign.log[0].op, "wrCell"); // the return to defaults: page 0 record 4
    EXPECT_EQ(foreign.log[0].record, 4);
    EXPECT_GT(foreign.count("wrBlock"), 0);
    EXPECT_EQ(foreign.count("rdBlock"), 0);
    EXPECT_GT(fresh.count("rdBlock"), 0);
    EXPECT_EQ(fresh.count("wrBlock"), 0);
    EXPECT_EQ(requestsTo(3), 0);
    for (int a : {1, 2}) {
        EXPECT_EQ(module(a).identity(), kIdMatches) << a;
        EXPECT_EQ(module(a).record().identity()[0], 0x12) << a;
        // Both registered modules end with a matching identity, and record 15 on page 0 of each
        // holds the configuration's system identifier.
        EXPECT_EQ(bus.modules[a].recordAt(0, 15)[0], config.header.systemId()[0]) << a;
    }
    EXPECT_EQ(foreign.recordAt(0, 17)[7], 0); // written
    EXPECT_EQ(fresh.recordAt(0, 17)[7], 1);   // read
    EXPECT_EQ(texts().back(), "Zakończenie procedury rejestracji modułów");
}

TEST_F(JobsTest, RegisterAllSkipsAModuleAndAsksNoMoreAfterYesToAll) {
    // Skip on M1 and YesToAll on M2 leave M3 unasked but registered, so the host is asked exactly
    // twice.
    host.decisions = {RegisterDecision::Skip, RegisterDecision::YesToAll};
    EXPECT_EQ(registerAllAnswering(host.decisions), (std::vector<int>{2, 3}));
    EXPECT_EQ(host.asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rozpoczęcie procedury rejestracji modułów",
                                                 "Pominięto rejestrację modułu M1",
                                                 "Zakończenie procedury rejestracji modułów"}));
    EXPECT_EQ(module(1).identity(), kIdNoSerial);
}

TEST_F(JobsTest, RegisterAllAbortEndsTheJobAsCancelledBeforeTheModuleAskedAbout) {
    // Yes registers M1; Abort on M2 stops the job before any request reaches M2, and the job still
    // saves once.
    EXPECT_EQ(registerAllAnswering({RegisterDecision::Yes, RegisterDecision::Abort}), (std::vector<int>{1}));
    EXPECT_EQ(host.asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Rozpoczęcie procedury rejestracji modułów",
                                                 "Proces przerwany przez użytkownika",
                                                 "Zakończenie procedury rejestracji modułów"}));
    EXPECT_EQ(host.saves, 1);
}

TEST_F(JobsTest, ComparisonMarkerIsLeftAloneForAModuleThatWasNotRead) {
    module(1).withLive([](TKlocLive& l) { l.comparisonRequested = 1; });
    // A comparison was requested but never read, so no request is sent; the request marker is
    // cleared and the call succeeds.
    EXPECT_TRUE(jobs.markComparison(module(1)));
    EXPECT_EQ(requestsTo(1), 0);
    EXPECT_EQ(module(1).liveSnapshot().comparisonRequested, 0);
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

TEST(JobListText, ProgressAndStateTexts) {
    struct Case {
        std::int32_t count, total;
        const char* text;
    };
    // Worked cases: 1/3 gives 33%, so the fraction is cut off rather than rounded; 0/0 gives 0%
    // without dividing by zero; 7000/5939 is held at 100%; 2e9 times 100 does not fit in 32 bits,
    // yet 95% is expected.
    for (const Case c : {Case{0, 0, "0%"}, Case{1, 3, "33%"}, Case{5939, 5939, "100%"},
                         Case{7000, 5939, "100%"}, Case{2'000'000'000, 2'100'000'000, "95%"}})
        EXPECT_EQ(progressText(c.count, c.total), c.text) << c.count << "/" << c.total;
    // The time comes first as zero-padded hours, minutes and seconds, then day.month.year, then a
    // non-breaking space before the text.
    EXPECT_EQ(stateText(LocalDateTime{2026, 3, 7, 9, 5, 2, 0}, "ok"), "09:05:02 07.03.2026\u00A0ok");
}

TEST(JobListText, AbortReachesOnlyTheRegisteredFlag) {
    JobList list;
    // With no flag registered the request reaches nothing and returns false; after unregisterAbort
    // the old flag is no longer touched.
    EXPECT_FALSE(list.requestAbort());
    std::atomic<bool> flag{false};
    list.registerAbort(&flag);
    EXPECT_TRUE(list.requestAbort());
    EXPECT_TRUE(flag.load());
    list.unregisterAbort();
    flag = false;
    EXPECT_FALSE(list.requestAbort());
    EXPECT_FALSE(flag.load());
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

TEST_F(JobsTest, ReadForComparisonMarksTheDifferingCategoryOrRestoresTheMarker) {
    // Module 1 holds what the PC holds; module 2 has a different "Opcje" option.
    for (int a : {1, 2}) {
        // Each fake copies the module's 33 option records into page 0, so the module holds exactly
        // what the PC holds before the one change below.
        auto& fake = bus.modules[a];
        for (int c = 0; c < 33; ++c)
            fake.setRecordAt(0, c, module(a).options().record(c));
        // Record 17 starts with every bit of byte 0 set, so a cleared bit after the read shows
        // which category differs.
        fake.setRecordAt(0, 17, {0xFF, 1, 1, 1, 1, 1, 1, 0});
        module(a).withLive([](TKlocLive& l) { l.comparisonActive = 1; });
    }
    const OptionBits ob = optionCatalogue(27);
    // position / 8 picks the 8-byte record and position % 8 the byte in it; for example position
    // 20 would be record 2, byte 4.
    bus.modules[2].at(0, ob.position / 8)[ob.position % 8] ^= ob.mask;
    ASSERT_TRUE(jobs.readForComparison(module(1)));
    ASSERT_TRUE(jobs.readForComparison(module(2)));
    EXPECT_EQ(bus.modules[1].at(0, 17)[0], 0xFF);
    EXPECT_EQ(bus.modules[1].count("cmd16"), 1);  // page 253 erased: nothing differs
    // The option difference clears the low bit of byte 0, so 0xFF becomes 0xFE, and the module
    // stays pending comparison.
    EXPECT_EQ(bus.modules[2].at(0, 17)[0], 0xFE); // the options bit cleared
    EXPECT_EQ(module(2).changeSummary(), kSumComparePending);
}

TEST_F(JobsTest, SystemIdentifierJobWritesTheConfigurationsIdentifierIntoTheModule) {
    // The 10-byte identifier fills all 8 bytes of record 15 and spills into the first two bytes of
    // record 16.
    const std::array<std::uint8_t, 10> id{'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(id.begin(), id.end(), config.header.systemId().begin());
    // Record 15 is zeroed first, so a match afterwards can only come from the job's write.
    bus.modules[2].setRecordAt(0, 15, {0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_TRUE(jobs.writeSystemId(module(2)));
    const auto r15 = bus.modules[2].recordAt(0, 15);
    const auto r16 = bus.modules[2].recordAt(0, 16);
    EXPECT_TRUE(std::equal(r15.begin(), r15.end(), id.begin()));
    EXPECT_EQ(r16[0], id[8]);
    EXPECT_EQ(r16[1], id[9]);
    EXPECT_EQ(requestsTo(1), 0);

    bus.modules.erase(3); // a module that does not answer reports the failure
    EXPECT_FALSE(jobs.writeSystemId(module(3)));
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

TEST_F(JobsTest, ReadForComparisonKeepsAModuleLackingAProgramUserOutOfStep) {
    // Options equal, but the program has a user for module 1 that the module does not hold.
    auto& fake = bus.modules[1];
    // Only the options match; the store gets a present user for module 1 that the fake does not
    // hold.
    for (int c = 0; c < 33; ++c)
        fake.setRecordAt(0, c, module(1).options().record(c));
    fake.setRecordAt(0, 17, {0xFF, 1, 1, 1, 1, 1, 1, 0});
    module(1).withLive([](TKlocLive& l) { l.comparisonActive = 1; });
    NewUser n;
    n.id = 2;
    n.moduleName = "Portier";
    n.code = "1234";
    n.present = true;
    ASSERT_NE(config.store.createUser(n), nullptr);
    ASSERT_TRUE(jobs.readForComparison(module(1)));
    // The user difference alone keeps page 253 and leaves the module pending comparison.
    EXPECT_EQ(bus.modules[1].count("cmd16"), 0); // page 253 kept: the users differ
    EXPECT_EQ(module(1).changeSummary(), kSumComparePending);
    // Counting changed nothing in the store: the record still waits to be added.
    EXPECT_EQ(config.store.userModRecord(2, 1)->state(), TRecUsrMod::kToAdd);
}

TEST_F(JobsTest, TitlesNameTheModuleOfAOneModuleJobAndEachJobBeginsAfterTheLastOnesLines) {
    // A one-module job puts the module's name in its title; the full read at the end has a title
    // without one.
    jobs.readJob(item(kJobReadOptions, kTransferOptions, 3));
    EXPECT_EQ(list.title(), "Odczyt opcji: M3");
    const JobStart first = list.jobStart();
    const std::size_t firstJobLines = list.lines().size();
    jobs.registerModule(item(kJobRegisterAll, kTransferAll, 2));
    EXPECT_EQ(list.title(), "Rejestracja modułu M2");
    const JobStart second = list.jobStart();
    // Each job takes the next number after the previous one.
    EXPECT_EQ(second.number, first.number + 1);
    // The new job's first line index equals the line count left by the earlier job, and linesFrom
    // starts at that job's opening line.
    EXPECT_EQ(second.line, firstJobLines) << "the read's lines belong to the first job";
    EXPECT_EQ(list.linesFrom(second.line).front().text, "Rozpoczęcie procedury rejestracji modułów");
    jobs.readJob(item(kJobReadAll, kTransferAll));
    EXPECT_EQ(list.title(), "Odczyt wszystkich danych");
}

} // namespace
} // namespace vorta
