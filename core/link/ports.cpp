#include "core/link/ports.hpp"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/ioctl.h>
#include <system_error>
#include <unistd.h>

#include "core/link/chn.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_link.hpp"

namespace fs = std::filesystem;

namespace vorta {

namespace {
fs::path programFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

int comNumber(const std::string& name) {
    if (name.size() < 4 || name.compare(0, 3, "COM") != 0)
        return -1;
    int n = 0;
    for (std::size_t i = 3; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 9999)
            return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

std::string linkTarget(const fs::path& p) {
    std::error_code ec;
    const fs::path t = fs::read_symlink(p, ec);
    return ec ? std::string() : t.string();
}

bool deviceExists(const std::string& dev) {
    std::error_code ec;
    return !dev.empty() && fs::exists(dev, ec);
}

std::string sysfsDriver(const std::string& devName) {
    std::error_code ec;
    const fs::path d = fs::read_symlink(fs::path("/sys/class/tty") / devName / "device" / "driver", ec);
    return ec ? std::string() : d.filename().string();
}

bool isUsbSerial(const std::string& devName) {
    if (devName.rfind("ttyUSB", 0) == 0 || devName.rfind("ttyACM", 0) == 0)
        return true;
    const std::string drv = sysfsDriver(devName);
    return drv == "ftdi_sio" || drv == "cp210x" || drv == "ch341" || drv == "pl2303" || drv == "cdc_acm";
}

bool hardwareUart(const std::string& dev) {
    const int fd = ::open(dev.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct ss{};
    const bool ok = ioctl(fd, TIOCGSERIAL, &ss) == 0 && ss.type != PORT_UNKNOWN;
    ::close(fd);
    return ok;
}
} // namespace

fs::path portsFolder() {
    if (const char* env = std::getenv("VORTA_PORTS"); env != nullptr && *env != '\0')
        return fs::path(env);
    return programFolder() / "ports";
}

std::string resolvePortDevice(const std::string& name) {
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return name;
    if (comNumber(name) >= 0) {
        const fs::path link = portsFolder() / name;
        if (!isLink(link))
            return {};
        fs::path target = linkTarget(link);
        if (target.is_relative())
            target = portsFolder() / target;
        return target.string();
    }
    return "/dev/" + name;
}

std::string createPortAlias(const std::string& device, int first) {
    const fs::path folder = portsFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (int n = std::max(first, 1); n < 10000; ++n) {
        const std::string name = "COM" + std::to_string(n);
        const fs::path link = folder / name;
        if (isLink(link) || fs::exists(link, ec)) {
            if (!isLink(link) || deviceExists(resolvePortDevice(name)))
                continue;
            fs::remove(link, ec); // dangling: free again
        }
        fs::create_symlink(device, link, ec);
        if (!ec)
            return name;
        if (ec != std::errc::file_exists)
            return {};
    }
    return {};
}

void removePortAlias(const std::string& name, const std::string& device) {
    if (comNumber(name) < 0)
        return;
    const fs::path link = portsFolder() / name;
    if (isLink(link) && linkTarget(link) == device) {
        std::error_code ec;
        fs::remove(link, ec);
    }
}

std::vector<PortEntry> discoverPorts() {
    std::vector<PortEntry> out;
    std::error_code ec;
    const fs::path folder = portsFolder();
    for (const auto& e : fs::directory_iterator(folder, ec)) {
        const std::string name = e.path().filename().string();
        if (comNumber(name) < 0 || !isLink(e.path()))
            continue;
        const std::string dev = resolvePortDevice(name);
        if (!deviceExists(dev))
            continue;
        const std::string devName = fs::path(dev).filename().string();
        PortEntry p;
        p.name = name;
        p.device = dev;
        p.converterCandidate = dev.rfind("/dev/pts/", 0) == 0 || isUsbSerial(devName);
        out.push_back(p);
    }
    std::vector<std::string> devices;
    for (const auto& e : fs::directory_iterator("/dev", ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("ttyUSB", 0) == 0 || n.rfind("ttyACM", 0) == 0 || n.rfind("ttyS", 0) == 0)
            devices.push_back(e.path().string());
    }
    std::sort(devices.begin(), devices.end());
    for (const std::string& dev : devices) {
        if (std::any_of(out.begin(), out.end(), [&](const PortEntry& p) { return p.device == dev; }))
            continue;
        const std::string devName = fs::path(dev).filename().string();
        if (devName.rfind("ttyS", 0) == 0 && !hardwareUart(dev))
            continue;
        PortEntry p;
        p.device = dev;
        p.converterCandidate = isUsbSerial(devName);
        p.name = createPortAlias(dev);
        if (p.name.empty()) {
            // No writable ports folder: the next free number, not recorded.
            int n = 1;
            while (std::any_of(out.begin(), out.end(),
                               [&](const PortEntry& q) { return q.name == "COM" + std::to_string(n); }))
                ++n;
            p.name = "COM" + std::to_string(n);
        }
        out.push_back(p);
    }
    std::sort(out.begin(), out.end(),
              [](const PortEntry& a, const PortEntry& b) { return comNumber(a.name) < comNumber(b.name); });
    return out;
}

std::vector<PortEntry> scanPorts(TChn& chn) {
    logWrite("GetWinPortNames");
    std::vector<PortEntry> ports = discoverPorts();
    logWrite("nCom=" + std::to_string(ports.size()));
    for (PortEntry& p : ports) {
        if (!p.converterCandidate)
            continue;
        if (chn.isOpen())
            chn.Close();
        logWrite("Proba otwarcia " + p.name);
        if (!chn.setPort(p.device, kDefaultSpeedIndex) || !chn.init())
            continue;
        if (chn.probeConverter() == SND_OK) {
            p.converter = true;
            logWrite("wykryto " + p.name + " " + tr(txt::kConverterName));
            chn.converterCmd({0x00, 0x00, 0xFF, 0x00});
        }
        chn.Close();
        logWrite("Zamknięto " + p.name);
    }
    if (chn.isOpen())
        chn.Close();
    logWrite("Wyjście skanowania com");
    return ports;
}

std::string portListText(const PortEntry& entry) {
    return entry.converter ? entry.name + " " + tr(txt::kConverterName) : entry.name;
}

} // namespace vorta
