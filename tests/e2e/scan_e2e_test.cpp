// The real programs against each other: vorta-sim on its pseudo-terminal and "vorta scan".
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Passed to posix_spawn so the children get this process's environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The test program sits two levels below the build directory, which holds the sim and cli
// directories.
fs::path buildDir() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

// A child program with its stdout on a pipe and its stderr on a pipe or, as for a person at a terminal,
// on a pseudo-terminal; killed and reaped by the destructor.
class Program {
public:
    // On any early return m_pid stays -1, so started() reports false.
    explicit Program(const std::vector<std::string>& argv, bool stderrOnTerminal = false) {
        int out[2], err[2];
        // O_CLOEXEC keeps the parent's pipe ends out of the child; the dup2 copies on 1 and 2 do
        // not carry the flag, so they survive the exec.
        if (pipe2(out, O_CLOEXEC) != 0)
            return;
        // With a pseudo-terminal on stderr the child sees a terminal, as a person would; the test
        // reads what it draws from the master side.
        if (stderrOnTerminal) {
            err[0] = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
            if (err[0] < 0 || grantpt(err[0]) != 0 || unlockpt(err[0]) != 0)
                return;
            // O_NOCTTY stops the slave side from becoming this process's controlling terminal.
            err[1] = open(ptsname(err[0]), O_RDWR | O_NOCTTY | O_CLOEXEC);
        } else if (pipe2(err, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_adddup2(&fa, out[1], 1);
        posix_spawn_file_actions_adddup2(&fa, err[1], 2);
        std::vector<char*> args;
        for (const auto& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // posix_spawn does not search PATH, so argv[0] must be a full path to the program.
        if (posix_spawn(&m_pid, argv[0].c_str(), &fa, nullptr, args.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&fa);
        // The parent closes its write ends so that reads reach end of file, or an error for the
        // terminal, once the child's copies are gone.
        close(out[1]);
        close(err[1]);
        m_out = out[0];
        m_err = err[0];
    }
    ~Program() {
        // m_status is set only when wait() has reaped the child; only an unreaped child is killed
        // and reaped here.
        if (m_pid > 0 && m_status < 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        close(m_out);
        close(m_err);
    }
    bool started() const { return m_pid > 0; }
    /// The next line of stdout, or "" when none came within the limit.
    std::string readLine(int limitMs) {
        // One deadline for the whole call, so several partial reads together stay within limitMs.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        for (;;) {
            // A line already buffered is returned first; the rest stays buffered for the next
            // call.
            if (const auto nl = m_outText.find('\n'); nl != std::string::npos) {
                std::string line = m_outText.substr(0, nl);
                m_outText.erase(0, nl + 1);
                return line;
            }
            if (!readSome(m_out, m_outText, end))
                return {};
        }
    }
    /// Waits for the exit (at most limitMs) collecting all output; the exit code, or -1 on time-out.
    int wait(int limitMs, std::string& out, std::string& err) {
        // stdout is drained to its end or the deadline, then stderr.
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (readSome(m_out, m_outText, end)) {
        }
        while (readSome(m_err, m_errText, end)) {
        }
        out = m_outText;
        err = m_errText;
        // After the output the exit is polled every 10 ms until the same deadline; a child ended
        // by a signal reports 128.
        while (std::chrono::steady_clock::now() < end) {
            int st = 0;
            if (waitpid(m_pid, &st, WNOHANG) == m_pid) {
                m_status = WIFEXITED(st) ? WEXITSTATUS(st) : 128;
                return m_status;
            }
            usleep(10'000);
        }
        return -1;
    }
    void signal(int sig) { kill(m_pid, sig); }

private:
    // True only when bytes were appended; false when the deadline has passed, when poll times out
    // or fails, and on end of file or a read error.
    static bool readSome(int fd, std::string& into, std::chrono::steady_clock::time_point end) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buf[4096];
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0)
            return false;
        into.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    pid_t m_pid = -1;
    int m_out = -1, m_err = -1;
    int m_status = -1;
    std::string m_outText, m_errText;
};

// Starts vorta-sim with a control socket named by process id and takes the device path from its
// first output line; device stays empty when that line does not come within 5 s.
struct Simulator {
    Program program;
    std::string device;
    explicit Simulator(std::vector<std::string> args)
        : program([&] {
              args.insert(args.begin(),
                          {(buildDir() / "sim" / "vorta-sim").string(), "--no-alias", "--control",
                           (fs::temp_directory_path() / ("vorta-e2e-" + std::to_string(getpid()) + ".sock"))
                               .string()});
              return args;
          }()) {
        // substr(7) drops the "device " prefix.
        const std::string line = program.readLine(5000);
        if (line.rfind("device ", 0) == 0)
            device = line.substr(7);
    }
};

// The "vorta scan" command line for a device, with extra options appended.
std::vector<std::string> vortaScan(const std::string& device, std::vector<std::string> extra) {
    std::vector<std::string> a = {(buildDir() / "cli" / "vorta").string(), "scan", "--port", device};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
}

} // namespace

// Modules 3, 17 and 200 must be listed and module 100, given "badcomp", must not, while the
// simulator also runs with --drop and --corrupt.
TEST(ScanEndToEnd, FindsExactlyTheSimulatedModulesAcrossTheWholeBus) {
    Simulator sim({"--module", "3", "--module", "17", "--module", "200", "--module", "100,badcomp", "--drop",
                   "5", "--corrupt", "2", "--seed", "5"});
    ASSERT_FALSE(sim.device.empty()) << "vorta-sim did not start";
    Program scan(vortaScan(sim.device, {"--interval", "12", "--limit", "50"}));
    ASSERT_TRUE(scan.started());
    std::string out, err;
    EXPECT_EQ(scan.wait(60000, out, err), 0) << err;
    // One line per module: address, serial and system identifier, with "-" where the module has
    // none.
    EXPECT_EQ(out, "3 5A100003 -\n17 5A100111 -\n200 5A100CC8 -\n");
    // With stderr on a pipe only the summary line is written.
    EXPECT_EQ(err, "Znaleziono modułów: 3 (nowe: 3, zarejestrowane w systemie: 0); nie odpowiada: 0.\n")
        << "in a pipe: no progress line";
}

TEST(ScanEndToEnd, EndingTheSimulatorMidScanEndsTheScanWithAMessage) {
    Simulator sim({"--module", "1", "--module", "2"});
    ASSERT_FALSE(sim.device.empty()) << "vorta-sim did not start";
    Program scan(vortaScan(sim.device, {"--interval", "50", "--limit", "200"}));
    ASSERT_TRUE(scan.started());
    usleep(600'000); // modules 1 and 2 found, the search is among the silent addresses
    // SIGTERM ends the simulator and its pseudo-terminal while the scan still has addresses to
    // ask.
    sim.program.signal(SIGTERM);
    std::string out, err;
    // A scan whose port closes exits with 1 and keeps the modules already printed.
    EXPECT_EQ(scan.wait(20000, out, err), 1) << out << err;
    EXPECT_EQ(out, "1 5A100001 -\n2 5A100002 -\n");
    EXPECT_NE(err.find("vorta scan: Port " + sim.device + " zamknął się w trakcie wyszukiwania"),
              std::string::npos)
        << err;
}

TEST(ScanEndToEnd, OnATerminalTheSearchShowsItsProgressAndEachModuleAsItIsFound) {
    Simulator sim({"--module", "2", "--module", "40,sysid=ABCD000001"});
    ASSERT_FALSE(sim.device.empty()) << "vorta-sim did not start";
    // true puts the scan's stderr on a pseudo-terminal, which brings out the progress line.
    Program scan(vortaScan(sim.device, {"--to", "60", "--interval", "20", "--limit", "80"}), true);
    ASSERT_TRUE(scan.started());
    // Module 2 is printed while the search is still asking the addresses after it.
    EXPECT_EQ(scan.readLine(20000), "2 5A100002 -");
    // Module 40 was started with a system identifier, so it is printed instead of "-".
    EXPECT_EQ(scan.readLine(20000), "40 5A100228 ABCD000001");
    std::string out, err;
    EXPECT_EQ(scan.wait(60000, out, err), 0) << err;
    // The progress line is drawn over itself (carriage returns) and wiped before the summary.
    EXPECT_NE(err.find("\rPrzeszukiwanie: 30 z 60 (adres 30), znaleziono 1 moduł"), std::string::npos) << err;
    // The progress line uses the plural form "moduły" once a second module is found.
    EXPECT_NE(err.find("znaleziono 2 moduły"), std::string::npos) << err;
    EXPECT_NE(err.find("Znaleziono modułów: 2 (nowe: 1, zarejestrowane w systemie: 1); nie odpowiada: 0."),
              std::string::npos)
        << err;
}

// The modules file may hold comment lines, trailing comments and spaces around an entry.
TEST(SimulatorProgram, ReadsModulesFromAFileAndObeysItsControlSocket) {
    const fs::path dir = fs::temp_directory_path() / ("vorta-e2e-sim-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path modules = dir / "bus.txt";
    {
        std::ofstream f(modules);
        f << "# two modules\n5,serial=01020304\n  6,fw=v2.05   # old firmware\n";
    }
    const std::string sock = (dir / "ctl.sock").string();
    Program sim({(buildDir() / "sim" / "vorta-sim").string(), "--no-alias", "--modules", modules.string(),
                 "--control", sock});
    ASSERT_TRUE(sim.started());
    // On start the simulator prints, in this order, its device, its alias, its control socket and
    // its modules.
    EXPECT_EQ(sim.readLine(5000).rfind("device /dev/", 0), 0u);
    EXPECT_EQ(sim.readLine(5000), "alias -");
    EXPECT_EQ(sim.readLine(5000), "control " + sock);
    EXPECT_EQ(sim.readLine(5000), "modules 5 6");
    // A second vorta-sim in --send mode passes "off 6" over the socket and prints the reply.
    Program send({(buildDir() / "sim" / "vorta-sim").string(), "--send", sock, "off", "6"});
    std::string out, err;
    EXPECT_EQ(send.wait(10000, out, err), 0);
    EXPECT_EQ(out, "ok\n");
    Program list({(buildDir() / "sim" / "vorta-sim").string(), "--send", sock, "list"});
    EXPECT_EQ(list.wait(10000, out, err), 0);
    // The list shows module 5 with the serial from the file, module 6 with the firmware from the
    // file and marked off.
    EXPECT_EQ(out, "5 01020304 v3.01;6 5A100006 v2.05 off;\n");
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.wait(10000, out, err), 0);
    // On SIGTERM the simulator exits with 0 and removes its control socket.
    EXPECT_FALSE(fs::exists(sock));
    fs::remove_all(dir);
}
