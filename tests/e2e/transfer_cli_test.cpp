// "vorta register", "write" and "read" against the simulator on a real pseudo-terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/config/block.hpp"
#include "core/config/configuration.hpp"
#include "core/config/file_io.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using Result = vorta::test::RunResult;
Result vorta(const std::vector<std::string>& args) { return vorta::test::runVorta(args); }

class TransferCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        vorta::Configuration cfg;
        const std::string id = "ABCD000001";
        cfg.makeNew(
            "site", "test", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {11, 12});
        vorta::TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, vorta::kFixedKey));
        // The settings store of the program runs in the test folder.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> args(const std::string& command) {
        return {command, "--port", sim.devicePath(), "--config", file.string()};
    }

    vorta::sim::SimOnPty sim{{"11", "12"}};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_xfer_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(TransferCli, WriteBeforeRegisteringFailsThenRegisterWriteAndReadSucceed) {
    Result r = vorta(args("write"));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("11: Moduł nie jest zarejestrowany\n12: Moduł nie jest zarejestrowany\n"),
              std::string::npos)
        << r.out;

    r = vorta(args("register"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Rozpoczęcie procedury rejestracji modułów\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Zakończenie procedury rejestracji modułów\n"), std::string::npos) << r.out;
    {
        vorta::Configuration saved;
        vorta::TFileIO io(saved);
        ASSERT_EQ(io.read(file, vorta::kFixedKey), vorta::kReadOk);
        const auto serial = sim.bus().locked([&] { return sim.bus().module(11)->serial(); });
        EXPECT_TRUE(
            std::equal(serial.begin(), serial.end(), saved.moduleByAddress(11)->record().identity().begin()));
    }

    auto w = args("write");
    w.insert(w.end(), {"--module", "12", "--kind", "options"});
    r = vorta(w);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "Rozpoczęcie zapisu danych\nZakończenie zapisu danych.\n");

    auto rd = args("read");
    rd.push_back("--json");
    r = vorta(rd);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("\"title\":\"Odczyt wszystkich danych\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"saved\":true"), std::string::npos) << r.out;
}

TEST_F(TransferCli, RefusesIncompleteOptions) {
    EXPECT_EQ(vorta({"read", "--config", file.string()}).exitCode, 2);
    auto a = args("write");
    a.insert(a.end(), {"--kind", "everything"});
    EXPECT_EQ(vorta(a).exitCode, 2);
    a = args("write");
    a.insert(a.end(), {"--module", "99"});
    EXPECT_EQ(vorta(a).exitCode, 2);
}

} // namespace
