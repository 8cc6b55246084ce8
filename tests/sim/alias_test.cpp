// The simulator's COMn link: a link left by a simulator that was killed is replaced by the next one and
// never leads to the terminal that took over its pseudo-terminal.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/link/ports.hpp"
#include "sim/lib/port_alias.hpp"
#include "sim/lib/pty_sim.hpp"

namespace fs = std::filesystem;
using namespace vorta;
using namespace vorta::sim;

namespace {

// A ports folder of the test's own.
struct AliasFixture : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        folder = fs::temp_directory_path() / ("vorta_alias_" + std::to_string(getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        ::setenv("VORTA_PORTS", folder.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VORTA_PORTS");
        fs::remove_all(folder);
    }
    std::string target(const std::string& name) const { return fs::read_symlink(folder / name).string(); }
};

// A pseudo-terminal of another program: the terminal a stale link would lead to.
struct OtherTerminal {
    int fd = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    std::string device;
    OtherTerminal() {
        char name[128];
        if (fd >= 0 && ::grantpt(fd) == 0 && ::unlockpt(fd) == 0 && ::ptsname_r(fd, name, sizeof name) == 0)
            device = name;
    }
    ~OtherTerminal() {
        if (fd >= 0)
            ::close(fd);
    }
};

// A simulator process that links a COM name to `device` and dies without cleaning up, as a killed one does.
std::string aliasOfAKilledSimulator(const std::string& device) {
    int pipeFd[2];
    if (::pipe(pipeFd) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFd[0]);
        auto* alias = new SimPortAlias; // never destroyed: the process ends without removing its link
        const std::string name = alias->create(device);
        [[maybe_unused]] const auto n = ::write(pipeFd[1], name.data(), name.size());
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string name;
    char buf[32];
    for (ssize_t n = 0; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
        name.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return name;
}

} // namespace

TEST_F(AliasFixture, LinkOfAKilledSimulatorIsReplacedAndNeverLeadsToAnotherTerminal) {
    OtherTerminal other; // took over the pseudo-terminal number the killed simulator had
    ASSERT_FALSE(other.device.empty());
    ASSERT_EQ(aliasOfAKilledSimulator(other.device), "COM1");
    ASSERT_EQ(target("COM1"), other.device); // the leftover: a live terminal behind COM1

    SimBus bus;
    PtyOptions o;
    o.createAlias = true;
    PtySimulator sim(bus, o);
    std::string err;
    ASSERT_TRUE(sim.start(err)) << err;
    EXPECT_EQ(sim.aliasName(), "COM1");
    EXPECT_EQ(target("COM1"), sim.devicePath());
    EXPECT_EQ(resolvePortDevice("COM1"), sim.devicePath());
    sim.stop();
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(folder / "COM1")));
    EXPECT_TRUE(fs::is_empty(folder)); // no lock file left either
}

TEST_F(AliasFixture, LinksOfRunningSimulatorsAndOfUsersStay) {
    OtherTerminal user;
    ASSERT_FALSE(user.device.empty());
    fs::create_symlink(user.device, folder / "COM1"); // set up by hand: no simulator's
    PtyOptions o;
    o.createAlias = true;
    SimOnPty running({"1"}, o);
    ASSERT_TRUE(running.ok()) << running.error();
    EXPECT_EQ(running.pty().aliasName(), "COM2");

    SimPortAlias next;
    EXPECT_EQ(next.create("/dev/null"), "COM3");
    EXPECT_EQ(removeStaleSimAliases(), 0);
    EXPECT_EQ(target("COM1"), user.device);
    EXPECT_EQ(target("COM2"), running.devicePath());
    next.remove();
    EXPECT_FALSE(fs::exists(folder / "COM3"));
}
