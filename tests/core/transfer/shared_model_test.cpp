// A transfer shares the configuration with the windows: between two requests a window may edit an option,
// a user or the shared schedules, release the module-side copies or remove another module. Each test makes
// such a change while a request of the transfer is on its way (from the fake module's request hook, with
// the model lock taken as a window takes it) and checks that nothing is lost or written into the wrong
// record.
#include <gtest/gtest.h>

#include <map>

#include "core/app/jobs/config_transfer.hpp"
#include "core/app/sync/compare.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/sys/settings.hpp"
#include "fake_module.hpp"

namespace vorta {
namespace {

using test::FakeModule;
using test::Request;

class SharedModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        setSettings(&settings);
        const auto lock = config.lock();
        for (int a : {1, 2, 3}) {
            TKloc* m = config.addModule(a);
            ASSERT_NE(m, nullptr);
            m->withLive([](TKlocLive& l) { l.power.firmware = 301; });
        }
        for (int id : {10, 11, 12, 13}) {
            NewUser nu;
            nu.id = id;
            nu.surname = "U" + std::to_string(id);
            nu.code = "1234" + std::to_string(id);
            nu.present = true;
            ASSERT_NE(config.store.createUser(nu), nullptr);
        }
    }
    void TearDown() override { setSettings(nullptr); }

    TKloc& module(int a) { return *config.moduleByAddress(a); }
    TKlocTransfer transfer(int a) {
        fillTransferEnv(env, config, users);
        env.writeOnlyChanges = true;
        env.pause = [this](int ms) { clock.advanceMs(ms); };
        return TKlocTransfer(module(a), link, env, progress);
    }
    /// The per-module records of one module, by user.
    std::map<int, std::array<std::uint8_t, TRecUsrMod::kSize>> recordsOf(int address) {
        std::map<int, std::array<std::uint8_t, TRecUsrMod::kSize>> out;
        const auto lock = config.lock();
        for (const TRecUsrMod& r : config.store.userMods())
            if (r.address() == address)
                out[r.userId()] = r.b;
        return out;
    }

    ManualClock clock;
    MemorySettings settings;
    Configuration config{clock};
    ConfigUserStore users{config};
    FakeModule link;
    TransferEnv env;
    TransferProgress progress;
};

TEST_F(SharedModelTest, ModuleRemovedWhileAnotherModulesUsersAreWrittenLeavesEveryOtherRecordAlone) {
    const auto before = recordsOf(3);
    ASSERT_EQ(before.size(), 4u);
    bool removed = false;
    link.onRequest = [&](const Request& r) {
        if (r.op == "wrUser" && !removed) {
            const auto lock = config.lock();
            removed = config.removeModule(2);
        }
    };
    ASSERT_TRUE(transfer(1).writeModule(kTransferUsers));
    ASSERT_TRUE(removed);
    EXPECT_EQ(link.count("wrUser"), 4);
    EXPECT_EQ(recordsOf(3), before); // module 3's users were not touched
    for (const auto& [id, b] : recordsOf(1))
        EXPECT_EQ(b[8], TRecUsrMod::kSynced) << id; // module 1's users settled in their own records
    EXPECT_TRUE(recordsOf(2).empty());
    EXPECT_TRUE(module(1).userRecords().size() == 4u);
}

TEST_F(SharedModelTest, UserChangedWhileItsRecordIsOnItsWayStaysPendingForTheNextWrite) {
    bool changed = false;
    link.onRequest = [&](const Request& r) {
        if (r.op == "wrUser" && !changed) {
            const auto lock = config.lock();
            config.store.userById(10)->setModuleName("Nowa nazwa");
            changed = true;
        }
    };
    ASSERT_TRUE(transfer(1).writeModule(kTransferUsers));
    ASSERT_TRUE(changed);
    const auto after = recordsOf(1);
    EXPECT_EQ(after.at(10)[8], TRecUsrMod::kToAdd); // the record sent was the old one
    for (int id : {11, 12, 13})
        EXPECT_EQ(after.at(id)[8], TRecUsrMod::kSynced) << id;
}

TEST_F(SharedModelTest, ToTheProgramDecisionMadeWhileTheSharedSchedulesAreWrittenIsKept) {
    TKloc& other = module(2);
    const std::array<std::uint8_t, 8> frame{1, 2, 3, 4, 5, 6, 7, 8};
    {
        const auto lock = config.lock();
        other.moduleTimeFrames().setRecord(0, frame, kMarkClean);
        module(1).record().setPcChangeBits(TRecKloc::kPcChangedDaily | TRecKloc::kPcChangedWeekly);
    }
    bool applied = false;
    link.onRequest = [&](const Request& r) {
        if (r.op == "wrBlock" && r.page == areaPages(kAreaTimeFrames).first && !applied) {
            // The comparison window of module 2: its time frames go to the program.
            TransferEnv windowEnv;
            fillTransferEnv(windowEnv, config, users);
            applyDecisions(other, windowEnv, 0, 0, kSchTimeFrames, 0);
            applied = true;
        }
    };
    ASSERT_TRUE(transfer(1).writeModule(kTransferSchedules));
    ASSERT_TRUE(applied);
    const auto lock = config.lock();
    const auto* shared = &config.header.b[TConfigHeader::kArea2];
    EXPECT_TRUE(std::equal(frame.begin(), frame.end(), shared));
    // Module 1 received the frames as they were before: it still has daily schedules to take.
    EXPECT_NE(module(1).record().pcChangeBits() & TRecKloc::kPcChangedDaily, 0);
    EXPECT_EQ(module(1).record().pcChangeBits() & TRecKloc::kPcChangedWeekly, 0);
}

TEST_F(SharedModelTest, OptionEditedWhileItsHalfPageIsOnItsWayStaysMarked) {
    constexpr int kOption = 27;
    const OptionBits ob = optionCatalogue(kOption);
    const int cell = ob.position / kRecordSize;
    ASSERT_LT(cell, 16); // the first half page
    TKloc& m = module(1);
    {
        const auto lock = config.lock();
        m.changeOptionBits(kOption, 0);
    }
    bool edited = false;
    link.onRequest = [&](const Request& r) {
        if (r.op == "wrBlock" && r.page == 0 && r.record == 0 && !edited) {
            const auto lock = config.lock();
            m.changeOptionBits(kOption, ob.mask);
            edited = true;
        }
    };
    ASSERT_TRUE(transfer(1).writeModule(kTransferOptions));
    ASSERT_TRUE(edited);
    const auto lock = config.lock();
    EXPECT_FALSE(m.options().isClean(cell)); // the new value is still to be written
    EXPECT_EQ(m.optionBits(kOption), ob.mask);
}

TEST_F(SharedModelTest, ModuleCopiesReleasedDuringTheirWriteBackStayAliveUntilItEnds) {
    TKloc& m = module(1);
    {
        const auto lock = config.lock();
        m.ensureModuleCopy(ModuleCopy::Options) = CellImage(kPageCells, 0x11, kMarkEdited);
        CellImage& index = m.ensureModuleCopy(ModuleCopy::UserIndex);
        index.setRecord(0, std::array<std::uint8_t, 8>{0, 10, 1, 2, 3, 4, 5, 0}, 6);
        m.ensureModuleCopy(ModuleCopy::UserCode);
        m.ensureModuleCopy(ModuleCopy::UserDescription);
    }
    bool released = false;
    link.onRequest = [&](const Request& r) {
        if (r.op == "cmd11" && !released) {
            // The out-of-step list's "Komparacja" releases the copies.
            const auto lock = config.lock();
            for (const ModuleCopy c : {ModuleCopy::Options, ModuleCopy::UserIndex, ModuleCopy::UserCode,
                                       ModuleCopy::UserDescription})
                m.releaseModuleCopy(c);
            released = true;
        }
    };
    ASSERT_TRUE(transfer(1).writeModuleCopies());
    ASSERT_TRUE(released);
    EXPECT_EQ(link.recordAt(0, 0),
              (std::array<std::uint8_t, 8>{0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11}));
    const auto lock = config.lock();
    EXPECT_EQ(m.moduleCopy(ModuleCopy::Options), nullptr);
}

} // namespace
} // namespace vorta
