// The program's access explainer and the simulated modules agree: after the configuration is written into
// the modules (firmware 3.01, half pages and the per-user records), a card shown at a reader is decided by
// each module from its own memory exactly as explainAccess decides from the configuration.
#include <gtest/gtest.h>

#include "core/app/jobs/config_transfer.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/schedules/access_explainer.hpp"
#include "core/sys/settings.hpp"
#include "sim/lib/sim_access.hpp"
#include "sim/lib/sim_transport.hpp"
#include "tests/core/schedules/access_grid.hpp"

namespace vorta {
namespace {

class AccessAgreement : public ::testing::Test {
protected:
    void SetUp() override {
        setSettings(&settings);
        std::string err;
        for (int a : {1, 2, 3})
            bus.addModule(*sim::parseModuleSpec(std::to_string(a) + ",fw=v3.01", err));
        auto t = std::make_unique<sim::SimTransport>(bus);
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
        ASSERT_TRUE(chn->setPort("sim") && chn->init());
        link = std::make_unique<ChnTransferRequests>(*chn);
        config = test::accessConfig(clock);
        users = std::make_unique<ConfigUserStore>(*config);
        fillTransferEnv(env, *config, *users);
        env.pause = [this](int ms) { clock.advanceMs(ms); };
    }
    void TearDown() override { setSettings(nullptr); }

    ManualClock clock;
    ManualWaiter waiter{clock};
    MemorySettings settings;
    sim::SimBus bus{clock};
    std::unique_ptr<TChn> chn;
    std::unique_ptr<ChnTransferRequests> link;
    std::unique_ptr<Configuration> config;
    std::unique_ptr<ConfigUserStore> users;
    TransferEnv env;
    TransferProgress progress;
};

TEST_F(AccessAgreement, ExplainAndTheModulesDecideEveryCaseOfTheGridAlike) {
    for (int a : {1, 2, 3}) {
        TKloc& k = *config->moduleByAddress(a);
        ASSERT_TRUE(k.readModuleInfo(*link));
        TKlocTransfer t(k, *link, env, progress);
        ASSERT_TRUE(t.writeModule(kTransferAll)) << a;
    }
    for (const auto& x : test::accessGrid()) {
        const AccessVerdict v = explainAccess(*config, x.user, x.module, x.at);
        EXPECT_EQ(v.granted, x.granted) << x.why;
        const auto card = textToCard(test::accessCard(x.user));
        for (char reader : {'A', 'B'}) {
            const sim::PassOutcome p = sim::decidePass(*bus.module(x.module), reader, card, x.at);
            EXPECT_EQ(p.granted, v.granted) << x.why << " at reader " << reader;
            EXPECT_EQ(p.event[7] & 0x80, reader == 'B' ? 0x80 : 0) << x.why;
        }
    }
    // The stored events: granted 1 (card at the reader), outside the schedule 12 with 0x0E, used-up limit 37.
    auto& m1 = *bus.module(1);
    EXPECT_EQ(
        sim::decidePass(m1, 'A', textToCard(test::accessCard(2)), test::when(2026, 12, 14, 9, 0)).event[0],
        1);
    const auto out =
        sim::decidePass(m1, 'B', textToCard(test::accessCard(2)), test::when(2026, 12, 14, 17, 0));
    EXPECT_EQ(out.event[0], 12);
    EXPECT_EQ(out.event[7], 0x8E);
    EXPECT_EQ(out.event[6], 2);
    EXPECT_EQ(
        sim::decidePass(*bus.module(2), 'A', textToCard(test::accessCard(3)), test::when(2026, 12, 14, 9, 0))
            .event[0],
        37);
}

} // namespace
} // namespace vorta
