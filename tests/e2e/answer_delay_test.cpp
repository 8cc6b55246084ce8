// Answers that come late, as through an RS-485-over-IP gateway: "vorta register", "write", "read" and
// "status" against the simulator on a real pseudo-terminal whose every answer leaves a fixed delay after
// its request. Each job ends with its module done; no answer to a resent request is taken for the answer
// of a later one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

using namespace vorta;

namespace {

struct Delay {
    int ms;
    bool fromFactory; ///< the module starts factory-fresh and is registered first
};

class AnswerDelay : public ::testing::TestWithParam<Delay> {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
        if (!GetParam().fromFactory)
            cfg.moduleByAddress(11)->record().setSerial(std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x11});
        NewUser u;
        u.surname = "Nowak";
        u.card = "0102030405";
        cfg.store.createUser(u);
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> args(const std::string& command, const std::string& device,
                                  std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", device, "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_delay_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

} // namespace

TEST_P(AnswerDelay, JobsEndWithTheModuleDone) {
    sim::PtyOptions options;
    options.faults.delayMs = GetParam().ms;
    sim::SimOnPty sim({GetParam().fromFactory ? "11,factory" : "11,serial=0A0B0C11,sysid=ABCD000001"},
                      options);
    ASSERT_TRUE(sim.ok()) << sim.error();
    const std::string device = sim.devicePath();
    test::RunResult r;
    if (GetParam().fromFactory) {
        r = test::runVorta(args("register", device));
        EXPECT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find("moduł 11: odczytano\n"), std::string::npos) << r.out;
    }
    r = test::runVorta(args("write", device, {"--kind", "users"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 11: zapisano\n"), std::string::npos) << r.out;
    r = test::runVorta(args("read", device, {"--kind", "users"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 11: odczytano\n"), std::string::npos) << r.out;
    r = test::runVorta({"status", "--port", device, "--config", file.string(), "--seconds", "1", "--json"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("\"state\":4"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(Milliseconds, AnswerDelay, ::testing::Values(Delay{70, true}, Delay{250, false}));
