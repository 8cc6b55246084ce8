#pragma once
// Serial port names. The program keeps short names "COMn" (they fit the 5-character field of the
// configuration file); the ports folder maps each COMn to a device path as a symbolic link, preferably to
// the device's stable /dev/serial/by-id name, so the name survives re-plugging. Its location is
// $VORTA_PORTS, else the folder "ports" in the program folder. Every place that takes a port name also
// takes a device path (anything with a '/').
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vorta {

/// Someone who would open a device: a user id and the groups the user is in.
struct PortUser {
    unsigned uid = 0;
    std::vector<unsigned> groups;
};

/// Where port discovery and the open diagnosis look. The real system by default; tests point the folders
/// at a fake tree and name the user and the groups themselves.
struct PortSystem {
    std::filesystem::path dev = "/dev";
    std::filesystem::path sys = "/sys";
    std::filesystem::path proc = "/proc";
    std::filesystem::path byId; // empty: <dev>/serial/by-id
    /// Who opens the devices. Unset: this process, and access(2) decides (root and access lists count).
    std::optional<PortUser> user;
    /// The name of a group id. Unset: the system's group database (the number when it has no name).
    std::function<std::string(unsigned gid)> groupName;

    std::filesystem::path byIdFolder() const { return byId.empty() ? dev / "serial" / "by-id" : byId; }
};

/// The folders in use (the real system unless a test replaced them).
const PortSystem& portSystem();
/// Test seam: makes `system` the one in use (nullptr: the real system) and returns the previous one. The
/// object must stay alive while it is in use.
const PortSystem* setPortSystem(const PortSystem* system);

/// The ports folder ($VORTA_PORTS, else <program folder>/ports). Not created here.
std::filesystem::path portsFolder();

/// The device path of a port name: a path stays as it is; "COMn" is looked up in the ports folder
/// (the link's target); any other name is taken as a device in the device folder. Empty for an empty name
/// or a COMn without a link.
std::string resolvePortDevice(const std::string& name);

/// Creates the link COMn -> device for the first n >= first not in use (a dangling link counts as free
/// and is replaced); returns the name, or "" when the folder cannot be written.
std::string createPortAlias(const std::string& device, int first = 1);
/// Removes the link of `name` when it still points to `device`.
void removePortAlias(const std::string& name, const std::string& device);

struct PortEntry {
    std::string name;                // "COMn"
    std::string device;              // what the name leads to and what is opened (often the by-id name)
    std::string path;                // the device itself ("/dev/ttyUSB0"): `device` with links resolved
    std::string byId;                // its /dev/serial/by-id name, "" when it has none
    std::string product;             // the USB product text from sysfs, "" when there is none
    bool readable = false;           // the user may read it
    bool writable = false;           // the user may write it
    bool converterCandidate = false; // a USB serial adapter or a pseudo-terminal: probed as the converter
    bool converter = false;          // answered the converter probe
};

/// Port discovery: the links of the ports folder whose device exists, then /dev/ttyUSB*, /dev/ttyACM*
/// and /dev/ttyS* (only those backed by hardware) that no link leads to yet, each given a free COM name
/// (recorded in the ports folder when it can be written, linked to its by-id name when it has one).
/// Sorted by COM number.
std::vector<PortEntry> discoverPorts();

class TChn;
/// Discovery plus the converter probe on every candidate (opening it through chn, which is closed
/// afterwards); a converter that answers is sent the signalling command 00 00 FF 00.
std::vector<PortEntry> scanPorts(TChn& chn);

/// "COMn" or "COMn Konwerter USB <--> RS485" (in the current language) for the list of ports.
std::string portListText(const PortEntry& entry);

/// Why a port does not open.
enum class PortProblem {
    None,         // nothing found against opening it
    NoName,       // no port chosen
    NoAlias,      // a COMn name with no link in the ports folder
    NoDevice,     // the device does not exist (unplugged, or a wrong name)
    NotPermitted, // the user may not read and write it
    Busy,         // another program holds it
    NotSerial,    // it opens but is no serial port
    Failed,       // the system refused for another reason (`error`)
};

struct PortDiagnosis {
    PortProblem problem = PortProblem::None;
    std::string name;      // the port name asked for
    std::string device;    // the device the name leads to
    std::string group;     // NotPermitted: the name of the device's group
    bool groupMay = false; // NotPermitted: the group may read and write it (joining the group helps)
    std::string holder;    // Busy: the program holding it, "" when /proc does not show it
    int holderPid = 0;     // Busy: its process id
    int error = 0;         // Failed: the errno of the attempt
};

/// Looks for the reason a port does not open: the name, the device, its permissions for the user, the
/// processes holding it (/proc/<pid>/fd), and when none of these tells, an attempt to open it.
PortDiagnosis diagnosePort(const std::string& name);
/// The sentence that tells the user what is wrong and what to do (current language); "" for None.
std::string portProblemText(const PortDiagnosis& diagnosis);
/// "Błąd otwarcia portu <name>" with the reason on a second line when one is found.
std::string portOpenError(const std::string& name);

} // namespace vorta
