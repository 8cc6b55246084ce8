#pragma once
// Who holds a lock on a file: the kernel's list of file locks (/proc/locks) names the process by the
// file's device and inode, for flock, POSIX and open-file-description locks alike.
#include <filesystem>
#include <optional>
#include <string>

namespace vorta {

struct LockingProcess {
    int pid = 0;
    std::string name; ///< its command name (/proc/PID/comm), "" when it cannot be read
};

/// Another process than this one that holds a lock on the file (or on its SQLite companions "-shm",
/// "-wal" and "-journal" when asked); nullopt when none is listed or the list cannot be read.
std::optional<LockingProcess> processLocking(const std::filesystem::path& file,
                                             bool withSqliteCompanions = false,
                                             const std::filesystem::path& proc = "/proc");

} // namespace vorta
