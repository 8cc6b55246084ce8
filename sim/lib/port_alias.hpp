#pragma once
// The COMn link of a running simulator in the ports folder. Beside the link the simulator keeps a lock
// file ".COMn.vorta-sim" (holding the device path) locked with flock for as long as it runs. A killed
// simulator cannot remove its link, but the system releases its lock: the next simulator finds the lock
// free, knows the link is stale and removes it before choosing its own name. Otherwise the link would
// lead to whatever program gets that pseudo-terminal next.
#include <string>

namespace vorta::sim {

class SimPortAlias {
public:
    SimPortAlias() = default;
    ~SimPortAlias() { remove(); }
    SimPortAlias(const SimPortAlias&) = delete;
    SimPortAlias& operator=(const SimPortAlias&) = delete;

    /// Removes the stale links of simulators that no longer run, then links the first free COMn to the
    /// device and locks its lock file. The name, or "" when the ports folder cannot be written.
    std::string create(const std::string& device);
    /// Removes the link (when it still leads to the device) and the lock file.
    void remove();
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::string m_device;
    std::string m_lockPath;
    int m_lockFd = -1;
};

/// Removes the links and lock files left by simulators that no longer run (a link someone changed since
/// is left alone); the number of links removed.
int removeStaleSimAliases();

} // namespace vorta::sim
