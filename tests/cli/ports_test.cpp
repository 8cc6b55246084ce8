/*
 * Tests the ports command and the port-alias helpers against a per-process ports folder chosen
 * through VORTA_PORTS. The first test runs a simulator on a pseudo-terminal with an alias and
 * checks that the plain and JSON listings mark the port as a converter while the bus reports one.
 * It also checks that the alias link disappears when the simulator stops. The other tests create
 * and resolve COMn links by hand, and use FakePortTree to check by-id names, product text and
 * access flags. They also check the message a command prints when the device behind its port is
 * missing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "cli/commands/command.hpp"
#include "core/link/ports.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/core/link/fake_port_tree.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>

using namespace vorta;
namespace fs = std::filesystem;

namespace {
// A private ports folder for the test, removed afterwards.
struct PortsFolder {
    // The folder name carries the process id, so test processes running side by side do not share
    // aliases.
    fs::path dir = fs::temp_directory_path() / ("vorta-ports-" + std::to_string(getpid()));
    PortsFolder() {
        fs::create_directories(dir);
        // The overwrite flag replaces any VORTA_PORTS already set; the destructor only unsets it,
        // so an earlier value is not restored.
        setenv("VORTA_PORTS", dir.c_str(), 1);
    }
    ~PortsFolder() {
        unsetenv("VORTA_PORTS");
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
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
    // resolvePortDevice follows the alias link to the pseudo-terminal's device path.
    EXPECT_EQ(resolvePortDevice("COM1"), sim.devicePath());

    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli({"ports"}, out, err), 0);
    // While the converter is present, the plain line ends with the converter description after the
    // path.
    EXPECT_NE(out.str().find("COM1 " + sim.devicePath() + " Konwerter USB <--> RS485\n"), std::string::npos)
        << out.str();
    std::ostringstream json;
    EXPECT_EQ(cli::runCli({"ports", "--json"}, json, err), 0);
    const nlohmann::json list = nlohmann::json::parse(json.str());
    const auto com1 =
        std::find_if(list.begin(), list.end(), [](const auto& p) { return p["alias"] == "COM1"; });
    ASSERT_NE(com1, list.end()) << json.str();
    EXPECT_EQ((*com1)["path"], sim.devicePath());
    EXPECT_EQ((*com1)["converter"], true);
    EXPECT_EQ((*com1)["readable"], true);

    // The simulator serves on its own thread: it is changed under its lock.
    sim.bus().locked([&] { sim.bus().setConverterPresent(false); });
    // With the converter switched off, the same port is listed with its path only and no
    // description.
    std::ostringstream plain;
    EXPECT_EQ(cli::runCli({"ports"}, plain, err), 0);
    EXPECT_NE(plain.str().find("COM1 " + sim.devicePath() + "\n"), std::string::npos) << plain.str();
    sim.stop();
    EXPECT_FALSE(fs::is_symlink(folder.dir / "COM1")); // the alias goes with the simulator
}

// COM1 points nowhere and is taken over, while COM2 points at an existing device and is kept. A
// second alias for the same device therefore gets COM3, the next free number, rather than reusing
// COM1.
TEST(PortsCommand, AliasesTakeTheFirstFreeNumberAndReplaceDanglingLinks) {
    PortsFolder folder;
    fs::create_symlink("/nonexistent/ttyX", folder.dir / "COM1");
    fs::create_symlink("/dev/null", folder.dir / "COM2");
    EXPECT_EQ(createPortAlias("/dev/zero"), "COM1");
    EXPECT_EQ(resolvePortDevice("COM1"), "/dev/zero");
    EXPECT_EQ(createPortAlias("/dev/zero"), "COM3");
    // A full path comes back unchanged, a bare device name gets /dev/ in front, and an alias with
    // no link resolves to an empty string.
    EXPECT_EQ(resolvePortDevice("/dev/ttyUSB7"), "/dev/ttyUSB7");
    EXPECT_EQ(resolvePortDevice("COM9"), "");
    EXPECT_EQ(resolvePortDevice("ttyS1"), "/dev/ttyS1");
    // removePortAlias deletes the link only when it points at the given device; with another
    // device, COM3 stays.
    removePortAlias("COM3", "/dev/other");
    EXPECT_TRUE(fs::is_symlink(folder.dir / "COM3"));
    removePortAlias("COM3", "/dev/zero");
    EXPECT_FALSE(fs::is_symlink(folder.dir / "COM3"));
    std::ostringstream out, err;
    // --verbose is not an option of ports, so runCli returns 2, the code these tests get for bad
    // arguments.
    EXPECT_EQ(cli::runCli({"ports", "--verbose"}, out, err), 2);
}

TEST(PortsCommand, JsonShowsByIdNameProductAliasAndAccessOfEachPort) {
    test::FakePortTree tree;
    tree.addDevice("ttyUSB0", 0660, "FT232R USB UART");
    const std::string ftdi = tree.addById("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    tree.addDevice("ttyACM0", 0600);
    // The device with mode 0660 becomes readable and writable once the test joins the device
    // group; the one with mode 0600 does not. In this listing COM1 goes to ttyACM0 and COM2 to
    // ttyUSB0.
    tree.joinDeviceGroup();

    std::ostringstream out, err;
    ASSERT_EQ(cli::runCli({"ports", "--json"}, out, err), 0) << err.str();
    const nlohmann::json expected = nlohmann::json::parse(R"([
      {"alias": "COM1", "path": "DEV/ttyACM0", "byId": null, "product": null,
       "readable": false, "writable": false, "converter": false},
      {"alias": "COM2", "path": "DEV/ttyUSB0", "byId": "BYID", "product": "FT232R USB UART",
       "readable": true, "writable": true, "converter": false}
    ])");
    // path and byId depend on the tree's temporary folders, so they are filled into a copy before
    // the whole list is compared.
    nlohmann::json want = expected;
    want[0]["path"] = tree.dev().string() + "/ttyACM0";
    want[1]["path"] = tree.dev().string() + "/ttyUSB0";
    want[1]["byId"] = ftdi;
    EXPECT_EQ(nlohmann::json::parse(out.str()), want) << out.str();

    // The plain list names the by-id name and the product, and says why a port may not be opened.
    std::ostringstream plain;
    ASSERT_EQ(cli::runCli({"ports"}, plain, err), 0);
    // A port that cannot be opened gets an indented hint about permissions and the udev rule. An
    // openable port gets its by-id name and product on indented lines.
    EXPECT_EQ(plain.str(), "COM1 " + tree.dev().string() + "/ttyACM0\n    Brak uprawnień do urządzenia " +
                               tree.dev().string() +
                               "/ttyACM0, a jego grupa dialout też nie może go otwierać; zainstaluj regułę "
                               "udev programu (70-vortalight.rules) i podłącz konwerter ponownie.\n"
                               "COM2 " +
                               tree.dev().string() + "/ttyUSB0\n    " + ftdi + "\n    FT232R USB UART\n");
}

// The alias points at a by-id name with no device behind it; scan exits 1 and names both the alias
// and the missing path, with a hint to list the ports.
TEST(PortsCommand, ACommandThatCannotOpenItsPortSaysWhy) {
    test::FakePortTree tree;
    tree.alias("COM3", tree.byId().string() + "/usb-unplugged-if00-port0");
    std::ostringstream out, err;
    EXPECT_EQ(cli::runCli({"scan", "--port", "COM3"}, out, err), 1);
    EXPECT_EQ(err.str(),
              "Błąd otwarcia portu COM3\nUrządzenie " + tree.byId().string() +
                  "/usb-unplugged-if00-port0 nie istnieje: sprawdź, czy konwerter jest podłączony; "
                  "„vorta ports” pokazuje porty.\n");
}
