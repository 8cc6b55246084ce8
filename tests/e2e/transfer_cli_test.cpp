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

extern char** environ;

namespace {

struct Result {
    int exitCode = -1;
    std::string out;
};

// Runs "vorta" with a bounded wait (killed after 60 s) and collects stdout and stderr.
Result vorta(const std::vector<std::string>& args) {
    Result r;
    int fd[2];
    if (pipe(fd) != 0)
        return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd[1], 1);
    posix_spawn_file_actions_adddup2(&actions, fd[1], 2);
    posix_spawn_file_actions_addclose(&actions, fd[0]);
    const std::string prog =
        (std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "cli" / "vorta").string();
    std::vector<char*> argv{const_cast<char*>(prog.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fd[1]);
    if (rc != 0) {
        close(fd[0]);
        return r;
    }
    char buf[4096];
    pollfd p{fd[0], POLLIN, 0};
    for (int waited = 0; waited < 60000;) {
        if (poll(&p, 1, 500) == 0) {
            waited += 500;
            continue;
        }
        const ssize_t got = read(fd[0], buf, sizeof buf);
        if (got <= 0)
            break;
        r.out.append(buf, static_cast<std::size_t>(got));
    }
    close(fd[0]);
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 1000 && (done = waitpid(pid, &status, WNOHANG)) == 0; ++i)
        poll(nullptr, 0, 10);
    if (done != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return r;
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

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
        const auto serial = sim.bus().module(11)->serial();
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
