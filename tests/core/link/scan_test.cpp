/*
 * Runs the bus search over a simulated bus holding modules at addresses 3, 17, 18 and 200; the
 * module at 18 has broken complements. searchModules drives the TChn, which wraps a SimTransport
 * sharing the fixture's clock. The tests check the outcome, the addresses found, the last address
 * reached and the number of requests. They also check how a stop flag, a transport closed
 * mid-search and a port that fails to open end the search, and the order in which the inspect,
 * found and progress callbacks run.
 */
#include <gtest/gtest.h>

#include "core/link/chn.hpp"
#include "core/link/fake_transport.hpp"
#include "core/link/scan.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;

namespace {
struct ScanFixture : ::testing::Test {
    ManualClock clock;
    ManualWaiter waiter{clock};
    sim::SimBus bus{clock};
    sim::SimTransport* transport = nullptr;
    std::unique_ptr<TChn> chn;

    void SetUp() override {
        for (const char* text : {"3,serial=01020304", "17", "18,badcomp", "200"}) {
            std::string err;
            bus.addModule(*sim::parseModuleSpec(text, err));
        }
        // The fixture keeps a raw pointer so tests can count the requests the bus saw, or close
        // the transport during a search.
        auto t = std::make_unique<sim::SimTransport>(bus);
        transport = t.get();
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
    }
    std::vector<int> addresses(const BusScan& r) {
        std::vector<int> out;
        for (const auto& m : r.modules)
            out.push_back(m.address);
        return out;
    }
};
} // namespace

TEST_F(ScanFixture, FindsTheModulesThatAnswerWithAValidIdentity) {
    std::vector<int> asked;
    // The progress callback gets the address being asked; its second argument is ignored here.
    const BusScan r = searchModules(*chn, ScanOptions{"sim"}, [&](int a, int) { asked.push_back(a); });
    EXPECT_EQ(r.outcome, ScanOutcome::Completed);
    EXPECT_EQ(addresses(r), (std::vector<int>{3, 17, 200}));
    EXPECT_EQ(r.modules[0].serialText(), "01020304");
    // table is indexed by address minus one: table[2] is address 3, and table[17] is address 18.
    EXPECT_EQ(r.table[2], 1);
    EXPECT_EQ(r.table[17], 0); // address 18: broken complements count as absent
    EXPECT_EQ(asked.size(), 255u);
    EXPECT_FALSE(chn->isOpen()); // the port is closed at the end
}

TEST_F(ScanFixture, RangeIsClampedAndEveryAddressAskedOnce) {
    ScanOptions o{"sim"};
    o.from = 0;
    o.to = 17;
    const BusScan r = searchModules(*chn, o);
    EXPECT_EQ(addresses(r), (std::vector<int>{3, 17}));
    EXPECT_EQ(r.lastAddress, 17);
    // from = 0 is clamped, leaving addresses 1 to 17, which is 17 addresses. Two of them answer at
    // once and 15 stay silent at four sends each: 2 + 15 * 4 = 62 requests.
    EXPECT_EQ(transport->requestsSeen(), 2 + 15 * 4); // a silent address gets 4 sends in 700 ms
}

TEST_F(ScanFixture, StopFlagEndsTheSearchBeforeTheNextAddress) {
    std::atomic<bool> stop{false};
    const BusScan r = searchModules(
        *chn, ScanOptions{"sim"}, [&](int a, int) { stop = a == 10; }, &stop);
    EXPECT_EQ(r.outcome, ScanOutcome::Stopped);
    EXPECT_EQ(r.lastAddress, 10);
    EXPECT_EQ(addresses(r), std::vector<int>{3});
}

TEST_F(ScanFixture, DeviceGoneEndsTheSearchAsPortLost) {
    const BusScan r = searchModules(*chn, ScanOptions{"sim"}, [&](int a, int) {
        // The transport is closed while address 5 is reported. The search notices the loss at
        // address 6, which becomes its last address.
        if (a == 5)
            transport->close();
    });
    EXPECT_EQ(r.outcome, ScanOutcome::PortLost);
    EXPECT_EQ(r.lastAddress, 6);
    EXPECT_EQ(addresses(r), std::vector<int>{3});
}

TEST(Scan, PortThatDoesNotOpenAsksNothing) {
    auto t = std::make_unique<FakeTransport>();
    FakeTransport* port = t.get();
    port->failOpen = true;
    TChn chn(systemClock(), std::move(t));
    const BusScan r = searchModules(chn, ScanOptions{"COM7"});
    EXPECT_EQ(r.outcome, ScanOutcome::PortOpenFailed);
    EXPECT_TRUE(port->writes().empty());
}

TEST_F(ScanFixture, EachModuleIsInspectedAndReportedAsItIsFound) {
    ScanOptions o{"sim"};
    o.to = 20;
    std::vector<std::string> seen; // in order: what each callback saw
    // inspect runs while the port is still open. The first byte of systemId is set to the address,
    // so onFound can show that it sees what inspect wrote.
    o.inspect = [&](TChn& link, FoundModule& m) {
        EXPECT_TRUE(link.isOpen()) << "the port is still open for more requests";
        m.systemId = std::array<std::uint8_t, 10>{static_cast<std::uint8_t>(m.address)};
        seen.push_back("inspect " + std::to_string(m.address));
    };
    o.onFound = [&](const FoundModule& m) {
        ASSERT_TRUE(m.systemId.has_value());
        seen.push_back("found " + std::to_string(m.address) + " " + std::to_string((*m.systemId)[0]));
    };
    const BusScan r = searchModules(*chn, o, [&](int a, int) {
        if (a == 3 || a == 17)
            seen.push_back("asked " + std::to_string(a));
    });
    // For each module the order is inspect, then onFound, and only after both does the progress
    // callback fire for that address.
    EXPECT_EQ(seen, (std::vector<std::string>{"inspect 3", "found 3 3", "asked 3", "inspect 17",
                                              "found 17 17", "asked 17"}));
    ASSERT_EQ(r.modules.size(), 2u);
    EXPECT_EQ((*r.modules[1].systemId)[0], 17) << "what the inspection read is kept";
}
