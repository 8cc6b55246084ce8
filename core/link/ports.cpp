/*
 * Finds serial ports, names them COMn through symbolic links in the ports folder, and explains why
 * a port will not open. Every look at /dev, /sys and /proc goes through the PortSystem that
 * portSystem() returns, so one setPortSystem call redirects discovery and diagnosis alike. The
 * ports folder comes from the environment or the program folder and is never redirected.
 * discoverPorts keeps the existing COMn links whose device exists, then links the unlinked USB,
 * ACM and hardware ttyS devices, and describe fills each entry from sysfs and the permissions.
 * scanPorts probes the candidates through a TChn, and diagnosePort goes from name to device,
 * permissions, holders and a trial open, stopping at the first problem.
 */
#include "core/link/ports.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <linux/serial.h>
#include <map>
#include <sstream>
#include <cstdio>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <system_error>
#include <unistd.h>

#include "core/link/chn.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/log.hpp"
#include "core/sys/sys.hpp"
#include "core/text/ids_link.hpp"

namespace fs = std::filesystem;

namespace vorta {

namespace {
// kRealSystem carries the PortSystem defaults (the real folders, this process as the user);
// g_system, when set, takes its place.
const PortSystem kRealSystem{};
const PortSystem* g_system = nullptr;

// Falls back to the working directory when the executable path is unknown; with ec, current_path
// gives an empty path instead of throwing.
fs::path programFolder() {
    const fs::path exe = currentExePath();
    std::error_code ec;
    return exe.empty() ? fs::current_path(ec) : programFolderOf(exe.parent_path());
}

// The number in a COMn name, or -1 for "COM" alone, a sign or any non-digit. The n > 9999 check
// runs before each digit is added, so COM99999 gives 99999 while COM100000 fails at its sixth
// digit; leading zeros pass, so COM01 gives 1, and COM0 gives 0.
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

// symlink_status does not follow the link, so a dangling link still counts; an error counts as no
// link.
bool isLink(const fs::path& p) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(p, ec));
}

// The link text as stored, which may be relative; empty when p is no link or cannot be read.
std::string linkTarget(const fs::path& p) {
    std::error_code ec;
    const fs::path t = fs::read_symlink(p, ec);
    return ec ? std::string() : t.string();
}

// fs::exists follows links, so a dangling alias counts as absent, and an empty path is never taken
// as existing.
bool deviceExists(const std::string& dev) {
    std::error_code ec;
    return !dev.empty() && fs::exists(dev, ec);
}

/// The path with every link resolved; the path itself when that fails.
std::string resolved(const std::string& path) {
    std::error_code ec;
    const fs::path c = fs::canonical(path, ec);
    return ec ? path : c.string();
}

// getline drops the newline; trailing carriage returns and spaces are cut after it, and an
// unreadable file gives an empty string.
std::string firstLine(const fs::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// The last part of the driver link under the tty's sysfs device folder; empty when that link
// cannot be read.
std::string sysfsDriver(const PortSystem& s, const std::string& devName) {
    std::error_code ec;
    const fs::path d = fs::read_symlink(s.sys / "class" / "tty" / devName / "device" / "driver", ec);
    return ec ? std::string() : d.filename().string();
}

/// The USB product text of a tty: the "product" file of the USB device above the tty's device folder.
std::string sysfsProduct(const PortSystem& s, const std::string& devName) {
    std::error_code ec;
    fs::path dir = fs::canonical(s.sys / "class" / "tty" / devName / "device", ec);
    if (ec)
        return {};
    const fs::path top = fs::canonical(s.sys, ec);
    // Climbs at most four folders, stopping at the sysfs root or the filesystem root, and takes
    // the first product file met. If canonical fails for the sysfs root, top is empty and only the
    // count and the root check bound the climb.
    for (int up = 0; up < 4 && !dir.empty() && dir != top && dir != dir.parent_path(); ++up) {
        if (fs::is_regular_file(dir / "product", ec))
            return firstLine(dir / "product");
        dir = dir.parent_path();
    }
    return {};
}

// The kernel name decides first; otherwise the driver must be one of the listed USB serial
// drivers, which catches adapters whose tty has another name.
bool isUsbSerial(const PortSystem& s, const std::string& devName) {
    if (devName.rfind("ttyUSB", 0) == 0 || devName.rfind("ttyACM", 0) == 0)
        return true;
    const std::string drv = sysfsDriver(s, devName);
    return drv == "ftdi_sio" || drv == "cp210x" || drv == "ch341" || drv == "pl2303" || drv == "cdc_acm";
}

// A ttyS device counts as hardware only when it opens and TIOCGSERIAL reports a type other than
// PORT_UNKNOWN. O_NONBLOCK keeps the open from waiting for carrier.
bool hardwareUart(const std::string& dev) {
    const int fd = ::open(dev.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    serial_struct ss{};
    const bool ok = ioctl(fd, TIOCGSERIAL, &ss) == 0 && ss.type != PORT_UNKNOWN;
    ::close(fd);
    return ok;
}

/// Resolved device path -> its by-id name.
std::map<std::string, std::string> byIdNames(const PortSystem& s) {
    // An entry whose resolved path equals its own (canonical failed, as for a dangling link) is
    // left out. When two by-id links lead to one device, emplace keeps the first one listed.
    std::map<std::string, std::string> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(s.byIdFolder(), ec)) {
        const std::string target = resolved(e.path().string());
        if (target != e.path().string())
            out.emplace(target, e.path().string());
    }
    return out;
}

/// Whether the user may access the device in `mode` (R_OK, W_OK or both).
bool userMay(const PortSystem& s, const std::string& path, int mode) {
    // Without a named user, access(2) answers for this process. With one, the owner, group or
    // other class of the mode bits decides, in that order, and only the first class that matches
    // counts: an owner denied by the owner bits is denied even when the other bits allow.
    if (!s.user)
        return ::access(path.c_str(), mode) == 0;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return false;
    const PortUser& u = *s.user;
    if (u.uid == 0)
        return true;
    // Shifts the class's rwx triple down so 4 is read and 2 is write; a mode without R_OK or W_OK
    // makes that half true. Example: mode 0640, shift 3: bits & 4 is set and bits & 2 is not, so
    // read passes and write fails.
    const auto allows = [&](unsigned shift) {
        const unsigned bits = static_cast<unsigned>(st.st_mode) >> shift;
        return ((mode & R_OK) == 0 || (bits & 4U) != 0) && ((mode & W_OK) == 0 || (bits & 2U) != 0);
    };
    if (st.st_uid == u.uid)
        return allows(6);
    if (std::find(u.groups.begin(), u.groups.end(), static_cast<unsigned>(st.st_gid)) != u.groups.end())
        return allows(3);
    return allows(0);
}

// A test-supplied groupName wins. Otherwise getgrgid_r runs with a 16 KiB buffer, and the number
// as text is returned when the lookup fails or finds no entry, e.g. "20" for gid 20.
std::string groupNameOf(const PortSystem& s, unsigned gid) {
    if (s.groupName)
        return s.groupName(gid);
    group g{};
    group* found = nullptr;
    std::vector<char> buf(16384);
    if (getgrgid_r(static_cast<gid_t>(gid), &g, buf.data(), buf.size(), &found) == 0 && found != nullptr)
        return found->gr_name;
    return std::to_string(gid);
}

bool isNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

/// A process that has the device open: its pid and program name from /proc.
bool findHolder(const PortSystem& s, const std::string& device, int& pid, std::string& name) {
    // Each descriptor link under /proc/<pid>/fd is compared with both the resolved device and the
    // name as given, so either form matches. The first match wins.
    const std::string path = resolved(device);
    std::error_code ec;
    // Folders whose name is not a number are skipped; an fd folder that cannot be read sets fdEc
    // and yields no entries, so that process is passed over.
    for (const auto& proc : fs::directory_iterator(s.proc, ec)) {
        const std::string pidText = proc.path().filename().string();
        if (!isNumber(pidText))
            continue;
        std::error_code fdEc;
        for (const auto& fd : fs::directory_iterator(proc.path() / "fd", fdEc)) {
            const std::string target = linkTarget(fd.path());
            if (target == path || target == device) {
                pid = std::atoi(pidText.c_str());
                name = firstLine(proc.path() / "comm");
                return true;
            }
        }
    }
    return false;
}

/// The process whose lock (flock) is on the device: /proc/locks names it by the device file's
/// "major:minor:inode".
bool findLockHolder(const PortSystem& s, const std::string& device, int& pid, std::string& name) {
    // The device file's st_dev and st_ino identify it the way /proc/locks does; when stat fails no
    // lock holder can be named.
    struct stat st {};
    if (::stat(device.c_str(), &st) != 0)
        return false;
    std::ifstream in(s.proc / "locks");
    std::string line;
    while (std::getline(in, line)) {
        // "1: FLOCK  ADVISORY  WRITE 4711 00:1b:3 0 EOF" ("-> " marks a waiter)
        std::istringstream words(line);
        std::string number, kind, mode, access, pidText, id;
        words >> number >> kind;
        // A waiter line has "->" where the kind stands, so its fields are shifted; it is skipped,
        // leaving only granted locks.
        if (kind == "->")
            continue;
        words >> mode >> access >> pidText >> id;
        unsigned maj = 0, min = 0;
        unsigned long ino = 0;
        // Only FLOCK lines count, matching the flock taken when a port is opened. Major and minor
        // are hex and the inode decimal, so "00:1b:3" gives 0, 27 and 3.
        if (kind != "FLOCK" || std::sscanf(id.c_str(), "%x:%x:%lu", &maj, &min, &ino) != 3)
            continue;
        // A lock on another file, or a pid field that is not a number, is passed over.
        if (maj != ::major(st.st_dev) || min != ::minor(st.st_dev) || ino != st.st_ino || !isNumber(pidText))
            continue;
        pid = std::atoi(pidText.c_str());
        name = firstLine(s.proc / pidText / "comm");
        return true;
    }
    return false;
}

// path, the device with links resolved, drives the by-id lookup, the sysfs name and the permission
// checks, while device stays what gets opened. Pseudo-terminals count as converter candidates as
// well as USB serial adapters.
PortEntry describe(const PortSystem& s, const std::map<std::string, std::string>& byIds, std::string name,
                   std::string device) {
    PortEntry p;
    p.name = std::move(name);
    p.device = std::move(device);
    p.path = resolved(p.device);
    if (const auto it = byIds.find(p.path); it != byIds.end())
        p.byId = it->second;
    const std::string devName = fs::path(p.path).filename().string();
    p.product = sysfsProduct(s, devName);
    p.readable = userMay(s, p.path, R_OK);
    p.writable = userMay(s, p.path, W_OK);
    p.converterCandidate = p.path.rfind("/dev/pts/", 0) == 0 || isUsbSerial(s, devName);
    return p;
}
} // namespace

// Every function here reads the folders through this, so a setPortSystem call takes effect on the
// next call.
const PortSystem& portSystem() { return g_system != nullptr ? *g_system : kRealSystem; }

// Only swaps the pointer; a second call with the returned value restores the previous system.
const PortSystem* setPortSystem(const PortSystem* system) {
    const PortSystem* previous = g_system;
    g_system = system;
    return previous;
}

// An empty VORTA_PORTS counts as unset.
fs::path portsFolder() {
    if (const char* env = std::getenv("VORTA_PORTS"); env != nullptr && *env != '\0')
        return fs::path(env);
    return programFolder() / "ports";
}

// Any '/' marks a path, kept as it is even when relative. A COMn name needs a link, dangling or
// not, and a relative target is joined to the ports folder. Other names, e.g. "ttyUSB0", are
// joined to the device folder; "COM" and "COMx" go there as well, since comNumber rejects them.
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
    return (portSystem().dev / name).string();
}

// Tries COMn from max(first, 1) up to COM9999. A regular file or a live link keeps its name; a
// link whose device is gone is removed and the name reused. Errors from create_directories are
// ignored: an unwritable folder shows up as create_symlink failing with something other than
// file_exists, which ends the search with "", while file_exists moves on to the next number.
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

// Does nothing for a name that is no COMn. The stored link text is compared, not the resolved
// path, so device must be given as the link was made.
void removePortAlias(const std::string& name, const std::string& device) {
    if (comNumber(name) < 0)
        return;
    const fs::path link = portsFolder() / name;
    if (isLink(link) && linkTarget(link) == device) {
        std::error_code ec;
        fs::remove(link, ec);
    }
}

// The ports folder is read before /dev, so linked devices keep their COM numbers and are not given
// a second name.
std::vector<PortEntry> discoverPorts() {
    const PortSystem& s = portSystem();
    const std::map<std::string, std::string> byIds = byIdNames(s);
    std::vector<PortEntry> out;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(portsFolder(), ec)) {
        const std::string name = e.path().filename().string();
        if (comNumber(name) < 0 || !isLink(e.path()))
            continue;
        const std::string dev = resolvePortDevice(name);
        // A link whose device is gone is left in place but not listed; createPortAlias later
        // reuses its number.
        if (!deviceExists(dev))
            continue;
        out.push_back(describe(s, byIds, name, dev));
    }
    std::vector<std::string> devices;
    for (const auto& e : fs::directory_iterator(s.dev, ec)) {
        const std::string n = e.path().filename().string();
        if (n.rfind("ttyUSB", 0) == 0 || n.rfind("ttyACM", 0) == 0 || n.rfind("ttyS", 0) == 0)
            devices.push_back(e.path().string());
    }
    // New numbers follow the text order of the paths, so ttyACM0 comes before ttyUSB0, and
    // ttyUSB10 before ttyUSB2.
    std::sort(devices.begin(), devices.end());
    for (const std::string& dev : devices) {
        const std::string path = resolved(dev);
        // A device already reached through a link is recognised by its resolved path.
        if (std::any_of(out.begin(), out.end(), [&](const PortEntry& p) { return p.path == path; }))
            continue;
        const std::string devName = fs::path(dev).filename().string();
        if (devName.rfind("ttyS", 0) == 0 && !hardwareUart(dev))
            continue;
        // The by-id name stays the same when the converter is plugged in elsewhere or in another order.
        const auto id = byIds.find(path);
        const std::string target = id != byIds.end() ? id->second : dev;
        // Each call takes the lowest free number, so the next new device gets a higher one.
        std::string name = createPortAlias(target);
        if (name.empty()) {
            // No writable ports folder: the next free number, not recorded.
            int n = 1;
            while (std::any_of(out.begin(), out.end(),
                               [&](const PortEntry& q) { return q.name == "COM" + std::to_string(n); }))
                ++n;
            name = "COM" + std::to_string(n);
        }
        out.push_back(describe(s, byIds, name, target));
    }
    // Every name here comes from a link that passed comNumber or from "COM" plus a number, so
    // comNumber never gives -1 in this comparison.
    std::sort(out.begin(), out.end(),
              [](const PortEntry& a, const PortEntry& b) { return comNumber(a.name) < comNumber(b.name); });
    return out;
}

// Only candidates the user may both read and write are probed. The channel is closed before each
// port, so each probe starts from a fresh open at the default speed; a failed setPort or init only
// skips that port.
std::vector<PortEntry> scanPorts(TChn& chn) {
    logWrite("GetWinPortNames");
    std::vector<PortEntry> ports = discoverPorts();
    logWrite("nCom=" + std::to_string(ports.size()));
    for (PortEntry& p : ports) {
        if (!p.converterCandidate || !p.readable || !p.writable)
            continue;
        if (chn.isOpen())
            chn.Close();
        logWrite("Proba otwarcia " + p.name);
        if (!chn.setPort(p.device, kDefaultSpeedIndex) || !chn.init())
            continue;
        // Only SND_OK marks the entry; any other probe result leaves converter false.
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

// The checks run from cheapest to costliest and the first failure sets the problem and returns, so
// one problem is reported at most.
PortDiagnosis diagnosePort(const std::string& name) {
    const PortSystem& s = portSystem();
    PortDiagnosis d;
    d.name = name;
    if (name.empty()) {
        d.problem = PortProblem::NoName;
        return d;
    }
    d.device = resolvePortDevice(name);
    if (d.device.empty()) {
        d.problem = PortProblem::NoAlias;
        return d;
    }
    // stat follows links, so a by-id link whose device is gone gives NoDevice; st is kept for the
    // group checks.
    struct stat st {};
    if (::stat(d.device.c_str(), &st) != 0) {
        d.problem = PortProblem::NoDevice;
        return d;
    }
    if (!userMay(s, d.device, R_OK | W_OK)) {
        d.problem = PortProblem::NotPermitted;
        d.group = groupNameOf(s, static_cast<unsigned>(st.st_gid));
        // groupMay needs both group bits: mode 0660 gives true, 0640 false, telling whether
        // joining the group would give read and write.
        d.groupMay = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
        return d;
    }
    // Another of our programs holding the port is named exactly; another process with the device open is
    // the best guess there is, except on a pseudo-terminal, whose other side always has it open.
    const bool pseudoTerminal = resolved(d.device).rfind("/dev/pts/", 0) == 0;
    // The lock check runs even on a pseudo-terminal; only the fd scan is left out there.
    if (findLockHolder(s, d.device, d.holderPid, d.holder) ||
        (!pseudoTerminal && findHolder(s, d.device, d.holderPid, d.holder))) {
        d.problem = PortProblem::Busy;
        return d;
    }
    // Opened with the flags TermiosPort uses; O_NONBLOCK keeps a missing carrier from holding up
    // the diagnosis.
    const int fd = ::open(d.device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // errno is saved at once. EBUSY gives Busy and ENOENT NoDevice; EIO, which no case names,
        // gives Failed, with its text from the generic category.
        d.error = errno;
        d.problem = d.error == EBUSY                        ? PortProblem::Busy
                    : d.error == ENOENT                     ? PortProblem::NoDevice
                    : d.error == EACCES || d.error == EPERM ? PortProblem::NotPermitted
                                                            : PortProblem::Failed;
        if (d.problem == PortProblem::NotPermitted) {
            d.group = groupNameOf(s, static_cast<unsigned>(st.st_gid));
            d.groupMay = (st.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP);
        }
        return d;
    }
    // The flock is only a test: close releases it, and the port stays free.
    if (::isatty(fd) == 0)
        d.problem = PortProblem::NotSerial;
    else if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        d.problem = PortProblem::Busy; // taken since the look at /proc/locks
    ::close(fd);
    return d;
}

// The switch covers every PortProblem; the last return is reached only for a value outside the
// enum.
std::string portProblemText(const PortDiagnosis& d) {
    switch (d.problem) {
    case PortProblem::None:
        return {};
    case PortProblem::NoName:
        return tr(txt::kPortNotChosen);
    case PortProblem::NoAlias:
        return trf(txt::kPortNoAlias, {d.name});
    case PortProblem::NoDevice:
        return trf(txt::kPortNoDevice, {d.device});
    case PortProblem::NotPermitted:
        return d.groupMay ? trf(txt::kPortJoinGroup, {d.device, d.group, d.group})
                          : trf(txt::kPortNoPermission, {d.device, d.group});
    case PortProblem::Busy:
        return d.holder.empty() ? trf(txt::kPortBusy, {d.device})
                                : trf(txt::kPortBusyBy, {d.device, d.holder, d.holderPid});
    case PortProblem::NotSerial:
        return trf(txt::kPortNotSerial, {d.device});
    case PortProblem::Failed:
        return trf(txt::kPortOpenFailed,
                   {d.device, std::error_code(d.error, std::generic_category()).message()});
    }
    return {};
}

// A full diagnosis runs on each call: it stats the device, reads /proc and may open it. The reason
// line is left out when nothing is found.
std::string portOpenError(const std::string& name) {
    const std::string reason = portProblemText(diagnosePort(name));
    return tr(txt::kPortOpenError) + name + (reason.empty() ? std::string() : "\n" + reason);
}

} // namespace vorta
