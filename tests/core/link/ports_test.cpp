// Why a port does not open, told in words the user can act on, and what port discovery shows of a USB
// converter (by-id name, product, access), on a fake device tree.
#include <gtest/gtest.h>

#include "core/link/ports.hpp"
#include "tests/core/link/fake_port_tree.hpp"

#include <fcntl.h>
#include <cstdlib>
#include <unistd.h>

using namespace vorta;

TEST(PortOpenError, SaysWhyTheDeviceDoesNotOpen) {
    test::FakePortTree tree;
    const std::string dev = tree.dev().string();
    tree.addDevice("ttyUSB0", 0660, "FT232R USB UART");
    const std::string ftdi = tree.addById("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    tree.alias("COM7", ftdi);
    tree.addDevice("ttyACM0", 0600);
    tree.addDevice("ttyUSB1", 0666);
    tree.addHolder(4242, "minicom", dev + "/ttyUSB1");
    tree.addDevice("ttyUSB2", 0666);
    tree.alias("COM3", tree.byId().string() + "/usb-unplugged-if00-port0");

    const struct {
        std::string name;
        std::string reason;
    } cases[] = {
        {"", "Nie wybrano portu."},
        {"COM9",
         "Nazwa COM9 nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich "
         "nazwy."},
        {"COM3", "Urządzenie " + tree.byId().string() +
                     "/usb-unplugged-if00-port0 nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta "
                     "ports” pokazuje porty."},
        {dev + "/ttyUSB9", "Urządzenie " + dev +
                               "/ttyUSB9 nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” "
                               "pokazuje porty."},
        {"COM7", "Brak uprawnień do urządzenia " + ftdi +
                     ": urządzenie należy do grupy dialout; dodaj się poleceniem `sudo usermod -aG dialout "
                     "$USER` i zaloguj się ponownie."},
        {"ttyACM0", "Brak uprawnień do urządzenia " + dev +
                        "/ttyACM0, a jego grupa dialout też nie może go otwierać; zainstaluj regułę udev "
                        "programu (70-vortalight.rules) i podłącz konwerter ponownie."},
        {dev + "/ttyUSB1", "Urządzenie " + dev +
                               "/ttyUSB1 jest zajęte przez program minicom (PID 4242); zamknij ten program i "
                               "spróbuj ponownie."},
        {dev + "/ttyUSB2", dev + "/ttyUSB2 nie jest portem szeregowym."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(portOpenError(c.name), "Błąd otwarcia portu " + c.name + "\n" + c.reason) << c.name;

    // In the device's group the user may open it; the group is the one the device has.
    tree.joinDeviceGroup();
    EXPECT_EQ(diagnosePort("COM7").problem, PortProblem::NotSerial);
    EXPECT_EQ(diagnosePort("ttyACM0").problem, PortProblem::NotPermitted);
}

TEST(PortOpenError, ARealPortThatOpensHasNoReason) {
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string pty = ::ptsname(master);
    const PortDiagnosis d = diagnosePort(pty);
    EXPECT_EQ(d.problem, PortProblem::None);
    EXPECT_EQ(portOpenError(pty), "Błąd otwarcia portu " + pty);
    ::close(master);
}

TEST(PortDiscovery, ShowsByIdNameProductAndAccessAndLinksNewNamesToByIdNames) {
    test::FakePortTree tree;
    const std::string dev = tree.dev().string();
    tree.addDevice("ttyUSB0", 0660, "FT232R USB UART");
    const std::string ftdi = tree.addById("usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0", "ttyUSB0");
    tree.alias("COM7", ftdi);
    tree.addDevice("ttyUSB1", 0660, "CP2102 USB to UART Bridge Controller");
    const std::string cp = tree.addById("usb-Silicon_Labs_CP2102_0001-if00-port0", "ttyUSB1");
    tree.addDevice("ttyACM0", 0600);
    tree.addDevice("ttyS0", 0660); // no UART behind it: left out
    tree.joinDeviceGroup();

    const std::vector<PortEntry> ports = discoverPorts();
    ASSERT_EQ(ports.size(), 3U);
    // The alias of the by-id name leads to ttyUSB0, which gets no second name.
    EXPECT_EQ(ports[2].name, "COM7");
    EXPECT_EQ(ports[2].device, ftdi);
    EXPECT_EQ(ports[2].path, dev + "/ttyUSB0");
    EXPECT_EQ(ports[2].byId, ftdi);
    EXPECT_EQ(ports[2].product, "FT232R USB UART");
    EXPECT_TRUE(ports[2].readable && ports[2].writable);
    // A new name links to the by-id name, so it survives re-plugging.
    EXPECT_EQ(ports[0].name, "COM1");
    EXPECT_EQ(ports[0].path, dev + "/ttyACM0");
    EXPECT_EQ(ports[0].byId, "");
    EXPECT_EQ(ports[0].product, "");
    EXPECT_FALSE(ports[0].readable || ports[0].writable);
    EXPECT_EQ(ports[1].name, "COM2");
    EXPECT_EQ(ports[1].byId, cp);
    EXPECT_EQ(std::filesystem::read_symlink(tree.ports() / "COM2").string(), cp);
    EXPECT_EQ(ports[1].product, "CP2102 USB to UART Bridge Controller");
    EXPECT_EQ(resolvePortDevice("COM2"), cp);
    EXPECT_EQ(resolvePortDevice("ttyACM0"), dev + "/ttyACM0");

    // Discovered again, nothing changes: every device already has its name.
    const std::vector<PortEntry> again = discoverPorts();
    ASSERT_EQ(again.size(), 3U);
    EXPECT_EQ(again[1].name, "COM2");
    EXPECT_EQ(again[2].name, "COM7");
}
