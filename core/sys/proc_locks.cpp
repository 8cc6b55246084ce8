/*
 * Finds another process that holds a lock on a file by comparing device and inode numbers. It
 * first stats the file, and optionally its SQLite companions, to collect major:minor:inode
 * triples. It then reads the kernel lock table one line at a time. Waiter lines, unparsable lines
 * and this process's own locks are skipped. The first matching holder is returned, with its
 * command name taken from its comm file.
 */
#include "core/sys/proc_locks.hpp"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace vorta {

namespace fs = std::filesystem;

std::optional<LockingProcess> processLocking(const fs::path& file, bool withSqliteCompanions,
                                             const fs::path& proc) {
    struct Id {
        unsigned major, minor;
        unsigned long inode;
    };
    std::vector<Id> ids;
    std::vector<fs::path> files = {file};
    // Each companion is the full path plus a suffix, e.g. "db.sqlite" gives "db.sqlite-wal"; a
    // companion that does not exist fails stat below and is simply not matched.
    if (withSqliteCompanions)
        for (const char* suffix : {"-shm", "-wal", "-journal"})
            files.emplace_back(file.string() + suffix);
    for (const fs::path& f : files) {
        struct stat st {};
        if (::stat(f.c_str(), &st) == 0)
            ids.push_back({::major(st.st_dev), ::minor(st.st_dev), static_cast<unsigned long>(st.st_ino)});
    }
    std::ifstream in(proc / "locks");
    const int self = static_cast<int>(::getpid());
    for (std::string line; std::getline(in, line);) {
        // "1: POSIX  ADVISORY  WRITE 4711 08:02:1234 1073741824 1073741824" ("-> " marks a waiter)
        std::istringstream words(line);
        std::string number, kind, mode, access, id;
        int pid = 0;
        words >> number >> kind;
        // A waiter line has "->" in the second field; it names a process waiting for the lock, not
        // holding it.
        if (kind == "->")
            continue;
        words >> mode >> access >> pid >> id;
        unsigned maj = 0, min = 0;
        unsigned long ino = 0;
        // The id field is hex major, hex minor, decimal inode: "08:02:1234" gives 8, 2 and 1234.
        // Any failed read skips the line, and so does this process's own pid.
        if (!words || pid <= 0 || pid == self || std::sscanf(id.c_str(), "%x:%x:%lu", &maj, &min, &ino) != 3)
            continue;
        for (const Id& x : ids)
            if (x.major == maj && x.minor == min && x.inode == ino) {
                LockingProcess p;
                p.pid = pid;
                std::ifstream comm(proc / std::to_string(pid) / "comm");
                // When comm cannot be read, the name stays empty.
                std::getline(comm, p.name);
                return p;
            }
    }
    // Also reached when the lock table cannot be opened, since the loop then reads no line.
    return std::nullopt;
}

} // namespace vorta
