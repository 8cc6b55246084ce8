// Registering, writing, reading and comparing against the simulator on a real pseudo-terminal.
#include <gtest/gtest.h>

#include "core/app/jobs/jobs.hpp"
#include "core/app/sync/apply_comparison.hpp"
#include "core/app/sync/compare.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "sim/lib/pty_sim.hpp"

namespace vorta {
namespace {

class QuietHost final : public JobHost {
public:
    explicit QuietHost(Configuration&) {}
    void pause(int) override {}
};

class TransferEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        setSettings(&settings);
        ASSERT_TRUE(sim.ok()) << sim.error();
        const std::string id = "ABCD000001";
        config.makeNew(
            "site", "test", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {1, 2});
        config.header.timeFrames().setSlot(0, 1, FrameValue{480, 960});
        config.header.weekly().setValue(0, 1, 1);
        config.header.weekly().setValue(7, 1, 1);
        TRecWyjatek e = TRecWyjatek::blank();
        e.b[71] = 1;
        e.b[73] = 25;
        e.b[74] = 12;
        e.b[75] = 26;
        config.exceptions.push_back(e);
        TRecWartoscWyj v;
        v.set(1, 1, 255);
        config.excValues.push_back(v);
        ASSERT_TRUE(chn.setPort(sim.devicePath()) && chn.init());
    }
    void TearDown() override {
        chn.Close();
        setSettings(nullptr);
    }
    bool run(bool (TransferJobs::*job)(const QueueItem&), std::uint8_t type, TransferKind kind) {
        QueueItem item;
        item.type = type;
        item.kind = kind;
        const bool ok = (jobs.*job)(item);
        EXPECT_FALSE(list.anyError()) << lines();
        return ok;
    }
    std::string lines() const {
        std::string s;
        for (const auto& l : list.lines())
            s += l.text + "\n";
        return s;
    }
    TKloc& module(int a) { return *config.moduleByAddress(a); }
    /// The simulator answers on its own thread: what it holds is read under its lock.
    template <class F> auto simLocked(F&& f) { return sim.bus().locked(std::forward<F>(f)); }
    int simOption(int a, const OptionBits& ob) {
        return simLocked(
            [&] { return sim.bus().module(a)->page(0)[static_cast<std::size_t>(ob.position)] & ob.mask; });
    }
    int markerOperation(int a) {
        return simLocked([&] { return sim.bus().module(a)->record(0, 17)[7]; });
    }
    /// Registers and writes everything, then the installer changes an option at module 1 itself; the
    /// change is noticed and module 1 is read for the comparison.
    void changeOptionInModuleAndReadForComparison(int option) {
        run(&TransferJobs::registerAll, kJobRegisterAll, kTransferAll);
        run(&TransferJobs::writeJob, kJobWrite, kTransferAll);
        const OptionBits ob = optionCatalogue(option);
        sim.bus().locked([&] {
            sim.bus().module(1)->page(0)[static_cast<std::size_t>(ob.position)] ^= ob.mask;
            sim.bus().module(1)->changeCategory(0);
        });
        TKloc& m = module(1);
        ASSERT_NE(m.checkRegistration(link, jobs.supervision(), true), -1);
        EXPECT_EQ(m.changeFlags() & (kChgModule | kChgModuleOptions), kChgModule | kChgModuleOptions);
        run(&TransferJobs::readJob, kJobReadCompare, kTransferAll);
    }

    MemorySettings settings;
    sim::SimOnPty sim{{"1", "2,sysid=FFFF000009"}};
    Configuration config;
    TChn chn;
    ChnTransferRequests link{chn};
    JobList list;
    QuietHost host{config};
    TransferJobs jobs{config, link, list, host};
};

TEST_F(TransferEndToEnd, RegisterWriteReadAndTheModuleCopiesEqualThePcImages) {
    NewUser nu;
    nu.surname = "Nowak";
    nu.card = "0102030405";
    nu.code = "1234";
    nu.present = true;
    nu.moduleName = "NOWAK";
    TRecUsr* user = config.store.createUser(nu);
    ASSERT_NE(user, nullptr);
    config.relinkModuleRecords();

    run(&TransferJobs::registerAll, kJobRegisterAll, kTransferAll);
    for (int a : {1, 2})
        EXPECT_EQ(module(a).identity(), kIdMatches) << a;
    run(&TransferJobs::writeJob, kJobWrite, kTransferAll);
    run(&TransferJobs::readJob, kJobReadAll, kTransferAll);

    for (int a : {1, 2}) {
        TKloc& m = module(a);
        EXPECT_EQ(m.moduleState(), kModRegistered) << a;
        EXPECT_EQ(m.liveSnapshot().readFlags, (std::array<std::uint8_t, 3>{1, 1, 1})) << a;
        ASSERT_NE(m.moduleCopy(ModuleCopy::Options), nullptr);
        EXPECT_EQ(m.moduleCopy(ModuleCopy::ExceptionValues)->byteAt(1), 255) << a; // weekly 1, exception 1
        EXPECT_EQ(compareOptions(m), 0) << a;
        EXPECT_EQ(compareSchedules(m, jobs.env()), 0) << a;
        // The user reached the module as its 38-byte record, at the slot of its assignment.
        TRecUsrMod* asg = config.store.userModRecord(user->id(), a);
        ASSERT_NE(asg, nullptr);
        ASSERT_GE(asg->slot(), 0);
        const int index = userIndexOfSlot(asg->slot());
        const TRecUsrKKD expected = makeRecUsrKKD(*user, *asg);
        EXPECT_EQ(simLocked([&] { return sim.bus().module(a)->user(index); }), expected.b) << a;
        // ...and came back with the read into the module's user copy, at the same slot.
        const auto* userCopy = m.moduleCopy(ModuleCopy::UserIndex);
        ASSERT_NE(userCopy, nullptr);
        const auto indexRecord = userCopy->record(asg->slot());
        EXPECT_EQ(indexRecord[0] << 8 | indexRecord[1], user->id()) << a;
        EXPECT_EQ(asg->state(), TRecUsrMod::kSynced);
    }
}

TEST_F(TransferEndToEnd, OptionChangedInTheModuleIsComparedAndSettledBothWays) {
    const OptionBits ob = optionCatalogue(27);
    TKloc& m = module(1);
    ASSERT_NO_FATAL_FAILURE(changeOptionInModuleAndReadForComparison(27));
    const std::uint8_t mask = compareOptions(m);
    ASSERT_TRUE(mask & kCatOptions);
    const auto rows = optionRows(m, mask);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].caption, "Opcje");

    // To the program: the PC image takes the module's value.
    const std::uint8_t moduleValue = optionBits(*m.moduleCopy(ModuleCopy::Options), 27);
    applyDecisions(m, jobs.env(), kCatOptions, 0, 0, 0);
    EXPECT_EQ(m.optionBits(27), moduleValue);

    // To the module: the PC's value is written back by the synchronisation write.
    m.changeOptionBits(27, static_cast<std::uint8_t>(moduleValue ^ ob.mask));
    const ApplyResult r = applyDecisions(m, jobs.env(), 0, kCatOptions, 0, 0);
    ASSERT_TRUE(r.anyToModule);
    QueueItem item;
    item.type = kJobWriteCompared;
    item.kind = kTransferCopies;
    item.key = 1;
    EXPECT_TRUE(jobs.writeJob(item)) << lines();
    EXPECT_EQ(simOption(1, ob), m.optionBits(27) & ob.mask);
}

TEST_F(TransferEndToEnd, TakingTheModulesOptionIntoTheProgramIsVerifiedByAReadThatMarksTheModule) {
    const OptionBits ob = optionCatalogue(27);
    TKloc& m = module(1);
    ASSERT_NO_FATAL_FAILURE(changeOptionInModuleAndReadForComparison(27));
    const auto rows = optionRows(m, compareOptions(m));
    ASSERT_EQ(rows.size(), 1u);
    sim.bus().locked([&] { sim.bus().module(1)->record(0, 17)[7] = 0xAA; }); // the marker's operation byte

    // "Zastosuj" with the row decided to the program: nothing is written, a read of the module is queued.
    TKolejka queue;
    const ApplyOutcome out = applyComparison(
        m, jobs.env(), collectDecisions(rows, std::vector<Decision>{Decision::ToProgram}), true, queue);
    ASSERT_TRUE(out.verifyQueued && out.configurationChanged && !out.writeQueued);
    QueueItem item;
    ASSERT_TRUE(queue.take(item));
    EXPECT_EQ(markerOperation(1), 0xAA);
    EXPECT_TRUE(jobs.readJob(item)) << lines();
    // The read finds both sides equal and marks the module: operation 1 (read) in the marker.
    EXPECT_EQ(compareOptions(m), 0);
    EXPECT_EQ(markerOperation(1), 1);
    EXPECT_EQ(simOption(1, ob), m.optionBits(27) & ob.mask); // the module kept its value
}

} // namespace
} // namespace vorta
