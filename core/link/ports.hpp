#pragma once
// Serial port names. The program keeps short names "COMn" (they fit the 5-character field of the
// configuration file); the ports folder maps each COMn to a device path as a symbolic link. Its location
// is $VORTA_PORTS, else the folder "ports" beside the running program. Every place that takes a port
// name also takes a device path (anything with a '/').
#include <filesystem>
#include <string>
#include <vector>

namespace vorta {

/// The ports folder ($VORTA_PORTS, else <program folder>/ports). Not created here.
std::filesystem::path portsFolder();

/// The device path of a port name: a path stays as it is; "COMn" is looked up in the ports folder
/// (the link's target); any other name is taken as a device under /dev. Empty for an empty name or a
/// COMn without a link.
std::string resolvePortDevice(const std::string& name);

/// Creates the link COMn -> device for the first n >= first not in use (a dangling link counts as free
/// and is replaced); returns the name, or "" when the folder cannot be written.
std::string createPortAlias(const std::string& device, int first = 1);
/// Removes the link of `name` when it still points to `device`.
void removePortAlias(const std::string& name, const std::string& device);

struct PortEntry {
    std::string name;                // "COMn"
    std::string device;              // the device path
    bool converterCandidate = false; // a USB serial adapter or a pseudo-terminal: probed as the converter
    bool converter = false;          // answered the converter probe
};

/// Port discovery: the links of the ports folder whose device exists, then /dev/ttyUSB*, /dev/ttyACM*
/// and /dev/ttyS* (only those backed by hardware) that have no link yet, each given a free COM name
/// (recorded in the ports folder when it can be written). Sorted by COM number.
std::vector<PortEntry> discoverPorts();

class TChn;
/// Discovery plus the converter probe on every candidate (opening it through chn, which is closed
/// afterwards); a converter that answers is sent the signalling command 00 00 FF 00.
std::vector<PortEntry> scanPorts(TChn& chn);

/// "COMn" or "COMn Konwerter USB <--> RS485" (in the current language) for the list of ports.
std::string portListText(const PortEntry& entry);

} // namespace vorta
