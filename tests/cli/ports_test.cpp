#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "cli/commands/command.hpp"
#include "core/link/ports.hpp"
#include "sim/lib/pty_sim.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
// A private ports folder for the test, removed afterwards.
struct PortsFolder {
    fs::path dir = fs::temp_directory_path() / ("vorta-ports-" + std::to_string(getpid()));
    PortsFolder() {
        fs::create_directories(dir);
        setenv("VORTA_PORTS", dir.c_str(), 1);
    }
    ~PortsFolder() {
        unsetenv("VORTA_PORTS");
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};
} // namespace

TEST(PortsCommand, ListsTheSimulatorsAliasAsTheConverter) {
    PortsFolder folder;
    sim::PtyOptions o;
    o.createAlias = true;
    sim::SimOnPty sim({"1"}, o);
    ASSERT_TRUE(sim.ok()) << sim.error();
    ASSERT_EQ(sim.pty().aliasName(), "COM1");
    EXPECT_EQ(resolvePortDevice("COM1"), sim.devicePath());

    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli({"ports"}, out, err), 0);
    EXPECT_NE(out.str().find("COM1 " + sim.devicePath() + " Konwerter USB <--> RS485\n"), std::string::npos)
        << out.str();
    std::ostringstream json;
    EXPECT_EQ(cli::runCli({"ports", "--json"}, json, err), 0);
    EXPECT_NE(json.str().find("{\"name\": \"COM1\", \"device\": \"" + sim.devicePath() +
                              "\", \"converter\": true}"),
              std::string::npos)
        << json.str();

    // The simulator serves on its own thread: it is changed under its lock.
    sim.bus().locked([&] { sim.bus().setConverterPresent(false); });
    std::ostringstream plain;
    EXPECT_EQ(cli::runCli({"ports"}, plain, err), 0);
    EXPECT_NE(plain.str().find("COM1 " + sim.devicePath() + "\n"), std::string::npos) << plain.str();
    sim.stop();
    EXPECT_FALSE(fs::is_symlink(folder.dir / "COM1")); // the alias goes with the simulator
}

TEST(PortsCommand, AliasesTakeTheFirstFreeNumberAndReplaceDanglingLinks) {
    PortsFolder folder;
    fs::create_symlink("/nonexistent/ttyX", folder.dir / "COM1");
    fs::create_symlink("/dev/null", folder.dir / "COM2");
    EXPECT_EQ(createPortAlias("/dev/zero"), "COM1");
    EXPECT_EQ(resolvePortDevice("COM1"), "/dev/zero");
    EXPECT_EQ(createPortAlias("/dev/zero"), "COM3");
    EXPECT_EQ(resolvePortDevice("/dev/ttyUSB7"), "/dev/ttyUSB7");
    EXPECT_EQ(resolvePortDevice("COM9"), "");
    EXPECT_EQ(resolvePortDevice("ttyS1"), "/dev/ttyS1");
    removePortAlias("COM3", "/dev/other");
    EXPECT_TRUE(fs::is_symlink(folder.dir / "COM3"));
    removePortAlias("COM3", "/dev/zero");
    EXPECT_FALSE(fs::is_symlink(folder.dir / "COM3"));
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli({"ports", "--verbose"}, out, err), 2);
}
