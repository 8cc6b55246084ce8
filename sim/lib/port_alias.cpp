#include "sim/lib/port_alias.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "core/link/ports.hpp"

namespace fs = std::filesystem;

namespace vorta::sim {

namespace {

constexpr const char* kLockSuffix = ".vorta-sim";

// "COMn" of a lock file name ".COMn.vorta-sim"; "" for any other name.
std::string aliasOfLockName(const std::string& file) {
    const std::string suffix = kLockSuffix;
    if (file.size() <= 1 + 3 + suffix.size() || file[0] != '.' || file.compare(1, 3, "COM") != 0 ||
        file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string name = file.substr(1, file.size() - 1 - suffix.size());
    if (name.size() < 4 || name.find_first_not_of("0123456789", 3) != std::string::npos)
        return {};
    return name;
}

std::string readAll(int fd) {
    std::string text;
    char buf[256];
    for (ssize_t n = 0; (n = ::pread(fd, buf, sizeof buf, static_cast<off_t>(text.size()))) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

// The lock file at `path` is still the file fd has open (not removed or replaced meanwhile).
bool stillAt(int fd, const fs::path& path) {
    struct stat a {};
    struct stat b {};
    return ::fstat(fd, &a) == 0 && ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

} // namespace

int removeStaleSimAliases() {
    const fs::path folder = portsFolder();
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string alias = aliasOfLockName(entry.path().filename().string());
        if (alias.empty())
            continue;
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // A running simulator holds the lock; a free lock was left by one that no longer runs.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillAt(fd, entry.path())) {
            const std::string device = readAll(fd);
            const fs::path link = folder / alias;
            std::error_code lec;
            if (!device.empty() && fs::is_symlink(fs::symlink_status(link, lec)) &&
                fs::read_symlink(link, lec).string() == device && !lec) {
                fs::remove(link, lec);
                if (!lec)
                    ++removed;
            }
            ::unlink(entry.path().c_str());
        }
        ::close(fd);
    }
    return removed;
}

std::string SimPortAlias::create(const std::string& device) {
    remove();
    removeStaleSimAliases();
    const std::string name = createPortAlias(device);
    if (name.empty())
        return {};
    // The lock is taken on a file of a unique name first and then renamed into place, so no other
    // simulator ever sees the lock file unlocked.
    const fs::path folder = portsFolder();
    const fs::path lockPath = folder / ("." + name + kLockSuffix);
    std::string temp = (folder / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    bool ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (ok) {
        const ssize_t n = ::write(fd, device.data(), device.size());
        ok = n == static_cast<ssize_t>(device.size()) && ::rename(temp.c_str(), lockPath.c_str()) == 0;
    }
    if (!ok) {
        // Without its lock the link would look stale to the next simulator: no link at all.
        if (fd >= 0) {
            ::unlink(temp.c_str());
            ::close(fd);
        }
        removePortAlias(name, device);
        return {};
    }
    m_name = name;
    m_device = device;
    m_lockPath = lockPath.string();
    m_lockFd = fd;
    return m_name;
}

void SimPortAlias::remove() {
    if (m_name.empty())
        return;
    removePortAlias(m_name, m_device);
    ::unlink(m_lockPath.c_str());
    ::close(m_lockFd);
    m_lockFd = -1;
    m_name.clear();
    m_device.clear();
    m_lockPath.clear();
}

} // namespace vorta::sim
