// The record and area paths of modules with firmware up to 2.01, against the simulator's memory model
// behind a real TChn (in process, answered at once).
#include <gtest/gtest.h>

#include "core/app/jobs/config_transfer.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/app/sync/compare.hpp"
#include "core/sys/settings.hpp"
#include "sim/lib/sim_transport.hpp"
#include "tests/core/schedules/big_schedules.hpp"

namespace vorta {
namespace {

class OlderFirmware : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        setSettings(&settings);
        std::string err;
        bus.addModule(*sim::parseModuleSpec(std::string("4,serial=01020304,fw=") + GetParam(), err));
        auto t = std::make_unique<sim::SimTransport>(bus);
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
        ASSERT_TRUE(chn->setPort("sim") && chn->init());
        link = std::make_unique<ChnTransferRequests>(*chn);
        const std::string id = "ABCD000001";
        config.makeNew(
            "old", "", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {4});
        config.header.timeFrames().setSlot(5, 2, FrameValue{600, 700});
        NewUser nu;
        nu.surname = "Kowalski";
        nu.card = "0A0B0C0D0E";
        nu.present = true;
        nu.moduleName = "KOWALSKI";
        user = config.store.createUser(nu);
        ASSERT_NE(user, nullptr);
        config.relinkModuleRecords();
        fillTransferEnv(env, config, users);
        env.pause = [this](int ms) { clock.advanceMs(ms); };
        ASSERT_TRUE(module().readModuleInfo(*link));
    }
    void TearDown() override { setSettings(nullptr); }
    TKloc& module() { return *config.moduleByAddress(4); }

    ManualClock clock;
    ManualWaiter waiter{clock};
    MemorySettings settings;
    sim::SimBus bus{clock};
    std::unique_ptr<TChn> chn;
    std::unique_ptr<ChnTransferRequests> link;
    Configuration config{clock};
    ConfigUserStore users{config};
    TransferEnv env;
    TransferProgress progress;
    TRecUsr* user = nullptr;
};

TEST_P(OlderFirmware, WriteAllThenReadAllGivesCopiesEqualToThePcImages) {
    const int fw = module().liveSnapshot().power.firmware;
    ASSERT_LE(fw, 201);
    module().options().fillMarks(kMarkEdited);
    TKlocTransfer t(module(), *link, env, progress);
    ASSERT_TRUE(t.writeModule(kTransferAll));
    EXPECT_EQ(progress.count.load(), writeTotal(kTransferAll));
    ASSERT_TRUE(t.readModule(kTransferAll));
    EXPECT_EQ(progress.count.load(), readTotal(kTransferAll));

    // Options: the records the record path moves (0..14) are equal on both sides.
    const CellImage* opts = module().moduleCopy(ModuleCopy::Options);
    ASSERT_NE(opts, nullptr);
    for (int c = 0; c < 15; ++c)
        EXPECT_EQ(opts->record(c), module().options().record(c)) << c;
    // The time frame reached the module and came back.
    EXPECT_EQ(module().moduleTimeFrames().record(2)[4], 2);
    const TRecUsrMod* asg = config.store.userModRecord(user->id(), 4);
    ASSERT_NE(asg, nullptr);
    EXPECT_EQ(asg->state(), TRecUsrMod::kSynced);
    if (fw == 201) {
        // Firmware 2.01 takes users one by one as the 38-byte record (and is read back by areas, which
        // the simulator keeps apart from its user records).
        EXPECT_EQ(bus.module(4)->user(userIndexOfSlot(asg->slot())), makeRecUsrKKD(*user, *asg).b);
        return;
    }
    // Firmware 2.00 takes the user areas: the index record carries the identifier at the user's slot.
    const CellImage* index = module().moduleCopy(ModuleCopy::UserIndex);
    ASSERT_NE(index, nullptr);
    const auto rec = index->record(asg->slot());
    EXPECT_EQ(rec[0] * 256 + rec[1], user->id());
    EXPECT_EQ(rec[2], 0x0A);
    const CellImage* desc = module().moduleCopy(ModuleCopy::UserDescription);
    const int r = descriptionRecordOfSlot(asg->slot());
    EXPECT_EQ(std::string(desc->cellData(r + 1).begin(), desc->cellData(r + 1).end()), "KOWALSKI");
}

TEST_P(OlderFirmware, ManySchedulesWrittenAndReadBackCompareEqual) {
    // Each schedule operation takes the model lock itself.
    ASSERT_TRUE(deleteDaily(config, 2).ok); // the fixture's frame
    ASSERT_TRUE(test::fillBigSchedules(config));
    fillTransferEnv(env, config, users);
    env.pause = [this](int ms) { clock.advanceMs(ms); };
    TKlocTransfer t(module(), *link, env, progress);
    ASSERT_TRUE(t.writeModule(kTransferSchedules));
    ASSERT_TRUE(t.readModule(kTransferSchedules));
    EXPECT_EQ(compareSchedules(module(), env), 0);
    // The 33rd exception sits in record 32 of the exceptions' first page.
    const CellImage* exc = module().moduleCopy(ModuleCopy::Exceptions);
    ASSERT_NE(exc, nullptr);
    EXPECT_EQ(exc->record(32)[0], config.exceptions[32].startDay());
}

INSTANTIATE_TEST_SUITE_P(Firmware, OlderFirmware, ::testing::Values("v2.00", "v2.01"));

} // namespace
} // namespace vorta
