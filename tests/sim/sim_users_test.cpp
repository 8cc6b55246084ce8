// The simulated module's one user model: rdUser/wrUser, the user areas and rdUserMap see the same users, a
// page erase removes them, and the keypad control commands change them as a module's keypad would.
#include <gtest/gtest.h>

#include "core/link/chn.hpp"
#include "core/link/frame.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;
using namespace vorta::sim;

namespace {

struct SimUsers : ::testing::Test {
    ManualClock clock;
    SimBus bus{clock};
    FaultInjector faults;
    void SetUp() override {
        std::string err;
        bus.addModule(*parseModuleSpec("3", err));
    }
    std::string run(const std::string& line) { return controlCommand(bus, faults, nullptr, line); }
    SimModule& mod() { return *bus.module(3); }
    std::uint8_t handle(std::uint8_t code, std::vector<std::uint8_t> payload) {
        std::uint8_t answer = 0;
        mod().handle(code, payload, answer);
        return answer;
    }
};

TEST_F(SimUsers, ARecordWrittenByIndexLivesInTheUserAreasAndAPageEraseRemovesIt) {
    std::array<std::uint8_t, 38> rec{};
    for (std::size_t i = 0; i < rec.size(); ++i)
        rec[i] = static_cast<std::uint8_t>(0x30 + i);
    rec[6] = 0x01;
    rec[7] = 0x02;
    mod().setUser(45, rec); // slot 46 (page 22 record 13); description from record 4 x 33 + 15
    EXPECT_EQ(mod().user(45), rec);
    EXPECT_EQ(mod().record(22, 13)[0], 0x01);
    EXPECT_EQ(mod().record(22, 13)[2], rec[0]);
    EXPECT_EQ(mod().record(54, 13)[2], rec[8]); // code area
    EXPECT_EQ(mod().record(85 + 4, 15)[0], rec[5]);
    EXPECT_EQ(mod().userCount(), 1);
    // A record written into the index area by the older path is a user too.
    std::copy(rec.begin(), rec.begin() + 8, mod().record(21, 3));
    EXPECT_TRUE(mod().userPresent(3));
    // Erasing the index page of slot 46 removes user 45 only.
    EXPECT_NE(handle(0x16, {0, 22}), 0);
    EXPECT_FALSE(mod().userPresent(45));
    EXPECT_TRUE(mod().userPresent(3));
    std::array<std::uint8_t, 38> empty{};
    empty.fill(0xFF);
    EXPECT_EQ(mod().user(45), empty);
}

TEST_F(SimUsers, AKeypadEditStoresTheUserMarksItsSlotAndClearsTheUsersMarkerBit) {
    mod().record(0, 17)[0] = 0xFF;
    EXPECT_EQ(run("user 3 4"), "empty");
    EXPECT_EQ(run("user 3 4 code=1234 card=0A0B0C0D0E name=Jan Nowak"), "ok");
    EXPECT_EQ(run("user 3 4"), "id=0x8005 card=0A0B0C0D0E code=1234 schedule=0 rights=0x10 limit=255 "
                               "name=Jan Nowak");
    EXPECT_EQ(mod().record(0, 17)[0], 0xFD);       // bit 1: users changed at the module
    EXPECT_EQ(mod().record(253, 0)[0] & 0x10, 0);  // slot of user index 4 marked
    EXPECT_EQ(mod().record(253, 16)[0] & 0x10, 0); // in both maps
    // An edit keeps what it does not name.
    EXPECT_EQ(run("user 3 4 id=5 schedule=3 rights=0x13 card=0102030405 ibutton"), "ok");
    EXPECT_EQ(run("user 3 4"), "id=0x0005 card=0102030405 ibutton code=1234 schedule=3 rights=0x13 limit=255 "
                               "name=Jan Nowak");
    EXPECT_EQ(run("user 3 4 clear"), "ok");
    EXPECT_EQ(run("user 3 4"), "empty");
    for (const char* bad : {"user 3 1024", "user 3 4 code=12", "user 3 4 card=0A0B", "user 3 4 rights=300",
                            "user 3 4 colour=red", "user 7 4"})
        EXPECT_EQ(run(bad).rfind("error", 0), 0u) << bad;
}

TEST_F(SimUsers, ARenumberingIsTheOperationPairWithTheIndexRecordThatCarriesTheNewIdentifier) {
    ASSERT_EQ(run("user 3 2 code=1234 name=Jan"), "ok"); // numbered 0x8003 by the module
    ASSERT_EQ(run("user 3 7 code=4321 name=Ewa"), "ok"); // 0x8008
    const std::uint8_t changed = mod().record(253, 0)[0];
    // The pair alone names only the new identifier, not the user: nothing is guessed.
    handle(0x11, {19, 0, 8});
    handle(0x11, {24, 0, 8});
    EXPECT_EQ(run("user 3 7").substr(0, 9), "id=0x8008");
    EXPECT_EQ(run("user 3 2").substr(0, 9), "id=0x8003");
    // The index record of user index 2 (slot 2) written with identifier 8 renumbers that user; its code,
    // name and place stay, the other module-made user keeps its number, and no slot is reported changed.
    std::array<std::uint8_t, 8> index{};
    std::copy_n(mod().record(21, 2), 8, index.begin());
    index[0] = 0x00;
    index[1] = 0x08;
    const RecordAddress at = recordAddress(21, 2);
    std::vector<std::uint8_t> write{at.lo, at.hi};
    write.insert(write.end(), index.begin(), index.end());
    EXPECT_NE(handle(0x0B, write), 0);
    EXPECT_EQ(run("user 3 2"),
              "id=0x0008 card=FFFFFFFFFF code=1234 schedule=0 rights=0x10 limit=255 name=Jan");
    EXPECT_EQ(run("user 3 7").substr(0, 9), "id=0x8008");
    EXPECT_EQ(mod().userCount(), 2);
    EXPECT_EQ(mod().record(253, 0)[0], changed);
    EXPECT_EQ(run("userops 3"), "19:0x0008 24:0x0008");
}

TEST_F(SimUsers, TheConvertersReaderCanBeSwitchedOff) {
    ManualWaiter waiter{clock};
    TChn chn(clock, std::make_unique<SimTransport>(bus), &waiter);
    ASSERT_TRUE(chn.setPort("sim"));
    ASSERT_TRUE(chn.init());
    CardRead card;
    ASSERT_TRUE(chn.rdCard(0, card, 100, 400));
    EXPECT_EQ(card.kind, 'U');
    EXPECT_EQ(run("converter reader off"), "ok");
    ASSERT_TRUE(chn.rdCard(0, card, 100, 400));
    EXPECT_EQ(card.kind, 'N');
    EXPECT_FALSE(bus.converterReader());
}

} // namespace
