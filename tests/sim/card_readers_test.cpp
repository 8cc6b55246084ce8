/*
 * These tests check that cards put on a reader with the control command "card" are what the link
 * reads back through readCard. They also check that each card stays until it is taken off, whether
 * alone, per reader or with "clear". The fixture adds module 1 to a simulated bus and opens a TChn
 * on it through SimTransport, with a manual clock and waiter. run() sends control lines the way
 * the control socket would, and read() polls one address for a card.
 */
#include <gtest/gtest.h>

#include "core/link/chn.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;
using namespace vorta::sim;

namespace {
using Id = std::array<std::uint8_t, 5>;

// Each test gets a fresh bus holding only module 1, so the card state from one test never reaches
// the next.
struct CardReaders : ::testing::Test {
    ManualClock clock;
    ManualWaiter waiter{clock};
    SimBus bus{clock};
    FaultInjector faults;
    std::unique_ptr<TChn> chn;
    void SetUp() override {
        std::string err;
        bus.addModule(*parseModuleSpec("1", err));
        chn = std::make_unique<TChn>(clock, std::make_unique<SimTransport>(bus), &waiter);
        ASSERT_TRUE(chn->setPort("sim"));
        ASSERT_TRUE(chn->init());
    }
    std::string run(const std::string& line) { return controlCommand(bus, faults, nullptr, line); }
    // A reply other than Valid fails the expectation but still returns the default CardRead, so
    // the test goes on and reports every later mismatch.
    CardRead read(int address = 1) {
        CardRead c;
        EXPECT_EQ(chn->readCard(address, c, 100, 1000), CardReply::Valid);
        return c;
    }
};
} // namespace

TEST_F(CardReaders, ACardOnTheReaderStaysThroughReaderCommandsUntilTakenOff) {
    ASSERT_EQ(run("card 1 A 123456789A"), "ok");
    EXPECT_EQ(read().id, (Id{0x12, 0x34, 0x56, 0x78, 0x9A}));
    // A reader command does not take off a card placed by the control command. The second read
    // must still see the same identifier.
    EXPECT_EQ(chn->readerCommand(1, 'A', 0x7800, false), SND_OK);
    EXPECT_EQ(read().id, (Id{0x12, 0x34, 0x56, 0x78, 0x9A})); // still on the reader
    ASSERT_EQ(run("card 1 A off"), "ok");
    // With no card on any reader, the read still answers Valid, with an all-zero identifier.
    EXPECT_EQ(read().id, Id{});
}

TEST_F(CardReaders, EachReaderIsTakenOffOnItsOwnAndAnIButtonReadsAsKindD) {
    ASSERT_EQ(run("card 1 B 0102030405 ibutton"), "ok");
    const CardRead b = read();
    EXPECT_EQ(b.reader, 'B');
    EXPECT_EQ(b.kind, 'D');
    ASSERT_EQ(run("card 1 A 0A0B0C0D0E"), "ok");
    ASSERT_EQ(run("card 1 A off"), "ok");
    // Taking off reader A's card leaves B's card, which was placed first, as the one reported.
    EXPECT_EQ(read().reader, 'B');
    ASSERT_EQ(run("card 1 clear"), "ok");
    EXPECT_EQ(read().id, Id{});
}

// Address 0 is the converter, whose only reader is U. A trailing N replaces the default kind U.
TEST_F(CardReaders, TheConverterReaderAndBadCommands) {
    ASSERT_EQ(run("card 0 U 0102030405"), "ok");
    CardRead c = read(0);
    EXPECT_EQ(c.kind, 'U');
    ASSERT_EQ(run("card 0 U 0000000000 N"), "ok");
    EXPECT_EQ(read(0).kind, 'N');
    ASSERT_EQ(run("card 0 U off"), "ok");
    EXPECT_EQ(read(0).id, Id{});
    // The refused lines are a missing reader or identifier, reader C, a four-byte identifier, kind
    // X, non-hex digits, absent module 2, reader A on the converter, and address 300.
    for (const char* bad :
         {"card", "card 1", "card 1 C 0102030405", "card 1 A 01020304", "card 1 A 0102030405 X",
          "card 1 A 01020304ZZ", "card 2 A 0102030405", "card 0 A 0102030405", "card 300 A off"})
        EXPECT_EQ(run(bad).rfind("error", 0), 0u) << bad;
}
