#pragma once
// A fake machine for the port tests: a device folder with tty files and /dev/serial/by-id links, a sysfs
// folder with the USB device above each tty, a /proc folder with processes holding devices, and a ports
// folder. For its lifetime it is the PortSystem in use and $VORTA_PORTS; the user who opens the devices is
// a plain user who does not own them and is in no group until joinDeviceGroup().
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include "core/link/ports.hpp"
#include "tests/core/sys/temp_dir.hpp"

namespace vorta::test {

class FakePortTree {
public:
    FakePortTree() {
        namespace fs = std::filesystem;
        fs::create_directories(byId());
        fs::create_directories(sys() / "class" / "tty");
        fs::create_directories(proc());
        fs::create_directories(ports());
        struct stat st {};
        ::stat(m_dir.path().c_str(), &st);
        m_gid = static_cast<unsigned>(st.st_gid);
        m_system.dev = dev();
        m_system.sys = sys();
        m_system.proc = proc();
        m_system.user = PortUser{static_cast<unsigned>(st.st_uid) + 1000U, {}};
        m_system.groupName = [](unsigned) { return std::string("dialout"); };
        m_previous = setPortSystem(&m_system);
        ::setenv("VORTA_PORTS", ports().c_str(), 1);
    }
    ~FakePortTree() {
        ::unsetenv("VORTA_PORTS");
        setPortSystem(m_previous);
    }
    FakePortTree(const FakePortTree&) = delete;
    FakePortTree& operator=(const FakePortTree&) = delete;

    std::filesystem::path dev() const { return m_dir.path() / "dev"; }
    std::filesystem::path byId() const { return dev() / "serial" / "by-id"; }
    std::filesystem::path sys() const { return m_dir.path() / "sys"; }
    std::filesystem::path proc() const { return m_dir.path() / "proc"; }
    std::filesystem::path ports() const { return m_dir.path() / "ports"; }

    /// A device <dev>/<name> with the permission bits `mode`; with a product text it hangs below a USB
    /// device of that product in sysfs. Returns its path.
    std::string addDevice(const std::string& name, unsigned mode, const std::string& product = {}) {
        namespace fs = std::filesystem;
        const fs::path path = dev() / name;
        writeFile(path, "");
        fs::permissions(path, static_cast<fs::perms>(mode));
        if (!product.empty()) {
            const std::string usb = "1-" + std::to_string(++m_usbPorts);
            const fs::path usbDevice = sys() / "devices" / "pci0000:00" / "usb1" / usb;
            writeFile(usbDevice / "product", product + "\n");
            const fs::path port = usbDevice / (usb + ":1.0") / name;
            fs::create_directories(port);
            fs::create_directories(sys() / "class" / "tty" / name);
            fs::create_directory_symlink(port, sys() / "class" / "tty" / name / "device");
        }
        return path.string();
    }
    /// <by-id>/<idName> -> ../../<devName>; returns the link's path.
    std::string addById(const std::string& idName, const std::string& devName) {
        std::filesystem::create_symlink("../../" + devName, byId() / idName);
        return (byId() / idName).string();
    }
    /// Process pid (program `comm`) holds `device` open.
    void addHolder(int pid, const std::string& comm, const std::string& device) {
        const std::filesystem::path p = proc() / std::to_string(pid);
        writeFile(p / "comm", comm + "\n");
        std::filesystem::create_directories(p / "fd");
        std::filesystem::create_symlink("/dev/null", p / "fd" / "0");
        std::filesystem::create_symlink(device, p / "fd" / "5");
    }
    /// The link COMn -> target in the ports folder.
    void alias(const std::string& name, const std::string& target) {
        std::filesystem::create_symlink(target, ports() / name);
    }
    /// The user joins the group the devices belong to.
    void joinDeviceGroup() { m_system.user->groups.push_back(m_gid); }

private:
    TempDir m_dir;
    PortSystem m_system;
    const PortSystem* m_previous = nullptr;
    unsigned m_gid = 0;
    int m_usbPorts = 0;
};

} // namespace vorta::test
