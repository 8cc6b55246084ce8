// A card read at a module reaches the user and the module: the reading runs over the simulator on a
// pseudo-terminal, the card is put on reader A, taken off and put on again as the reading asks; the
// accepted identifier is stored in the user, the configuration saved, and "vorta write --kind users"
// puts it into the user's 38-byte record in the module. A search reading then finds that user.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <unistd.h>

#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/users/identifier_reading.hpp"
#include "core/model/user_store.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;

class IdentifierReadingE2E : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {1});
        NewUser u;
        u.id = 7;
        u.surname = "Nowak";
        u.moduleName = "NOWAK";
        u.present = true;
        ASSERT_NE(cfg.store.createUser(u), nullptr);
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    test::RunResult onBus(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    std::string control(const std::string& line) {
        return sim::controlCommand(sim.bus(), sim.pty().faults(), nullptr, line);
    }

    sim::SimOnPty sim{{"1"}};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_rdk_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(IdentifierReadingE2E, ACardPresentedRemovedAndPresentedAgainReachesTheUserAndTheModule) {
    ASSERT_EQ(onBus("register").exitCode, 0);

    TChn chn;
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    ChnCardReaderLink link(chn);
    Configuration cfg;
    TFileIO io(cfg);
    ASSERT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
    const CardOwnerLookup owners = [&](std::span<const std::uint8_t, 5> c, int except) {
        const auto lock = cfg.lock();
        return findCardOwner(cfg.store, c, except);
    };
    IdentifierReading reading(link, systemClock(), owners);
    ReadingTimes times;
    times.settleTakeOver = 100;
    times.endPause = 0;
    reading.setTimes(times);
    std::vector<std::string> operatorDid;
    ReadingState last = ReadingState::Idle;
    // The operator acts as the help line asks (called on the reading's thread).
    reading.setOnChange([&] {
        const ReadingState s = reading.view().state;
        if (s == last)
            return;
        last = s;
        std::string line;
        if (s == ReadingState::WaitingFirst || s == ReadingState::WaitingSecond)
            line = "card 1 A 0A1B2C3D4E";
        else if (s == ReadingState::WaitingRemoval)
            line = "card 1 A off";
        if (!line.empty()) {
            operatorDid.push_back(line);
            EXPECT_EQ(control(line), "ok");
        }
    });
    ASSERT_TRUE(reading.start(ReadingMode::TakeOver, 1, 7, nullptr));
    reading.join();
    const ReadingView v = reading.view();
    ASSERT_EQ(v.end, ReadingEnd::Accepted) << v.help;
    EXPECT_EQ(v.help, "Karta może być dodana");
    EXPECT_EQ(operatorDid,
              (std::vector<std::string>{"card 1 A 0A1B2C3D4E", "card 1 A off", "card 1 A 0A1B2C3D4E"}));
    const auto id = reading.accepted();
    ASSERT_TRUE(id.has_value());
    ASSERT_TRUE(storeIdentifier(cfg.store, 7, *id)); // takes the model lock itself
    ASSERT_TRUE(io.write(file, kFixedKey));

    // A search reading with the card on the reader names its owner.
    IdentifierReading search(link, systemClock(), owners);
    search.setTimes(times);
    ASSERT_TRUE(search.prepare(ReadingMode::Search, 1, 0, nullptr));
    search.run();
    ASSERT_EQ(search.view().end, ReadingEnd::Found) << search.view().help;
    EXPECT_EQ(search.found()->id, 7);
    chn.Close();

    // "Zapis" of the users puts the identifier into the user's record in the module.
    int slot = -1;
    {
        Configuration saved;
        TFileIO in(saved);
        ASSERT_EQ(in.read(file, std::string(kFixedKey)), kReadOk);
        EXPECT_EQ(cardToText(saved.store.userById(7)->card()), "0A1B2C3D4E");
        slot = saved.store.userModRecord(7, 1)->slot();
    }
    const test::RunResult r = onBus("write", {"--kind", "users"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    if (slot < 0) { // the write gave the user its slot
        Configuration written;
        TFileIO in(written);
        ASSERT_EQ(in.read(file, std::string(kFixedKey)), kReadOk);
        slot = written.store.userModRecord(7, 1)->slot();
    }
    ASSERT_GE(slot, 0);
    const auto rec = sim.bus().locked([&] { return sim.bus().module(1)->user(slot); });
    EXPECT_EQ(std::vector<std::uint8_t>(rec.begin(), rec.begin() + 5),
              (std::vector<std::uint8_t>{0x0A, 0x1B, 0x2C, 0x3D, 0x4E}));
    EXPECT_EQ(rec[6] * 256 + rec[7], 7);
}

TEST_F(IdentifierReadingE2E, CancelAbandonsTheRequestToASilentModule) {
    TChn chn;
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    ChnCardReaderLink link(chn);
    IdentifierReading reading(link, systemClock(), {});
    ASSERT_TRUE(reading.start(ReadingMode::TakeOver, 2, 7, nullptr)); // no module 2 on the bus
    while (!chn.exchangeInFlight() && reading.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    reading.stop();
    reading.join();
    EXPECT_EQ(reading.view().end, ReadingEnd::Aborted);
    EXPECT_FALSE(chn.exchangeInFlight());
    // The request ended when it was abandoned: not resent every 200 ms to its 5 s limit (25 times).
    EXPECT_LT(chn.counters(2).sent, 5);
}

} // namespace
