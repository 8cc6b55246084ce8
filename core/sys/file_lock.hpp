#pragma once
// One writer at a time: an exclusive lock beside a file. The lock is flock(LOCK_EX | LOCK_NB) on the
// lock file "<folder>/.<name>.vorta-lock" of the file a path leads to (symbolic links followed, so every
// path of one file shares one lock). The holder writes "<open|save> <pid> <program>\n" into it, so a
// refused writer can name the holder. Releasing removes the lock file while still holding it; a taker
// that locked a lock file which was removed meanwhile tries again, so two holders never meet. A lock file
// left by a killed process holds no lock and is taken over.
#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace vorta {

/// Who holds a lock, as its lock file says.
struct LockHolder {
    enum class Use { Open, Save };
    Use use = Use::Save;
    long pid = 0;        ///< 0: the holder did not say
    std::string program; ///< the holder's program name
};

class FileLock {
public:
    enum class Result {
        Taken,
        Held,   ///< another holder has it (holder() names it)
        Failed, ///< the lock file cannot be made (error() has errno)
    };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    /// The lock file of the file path leads to.
    static std::filesystem::path lockPathOf(const std::filesystem::path& path);
    /// The name this process gives itself in lock files (the name it was started with).
    static std::string processName();

    /// Takes the lock of path at once or not at all; what this object held before is released first.
    Result take(const std::filesystem::path& path, LockHolder::Use use, std::string_view program = {});
    /// Releases the lock (waits for a write in progress under guardFor()).
    void release();
    bool held() const;
    /// The lock file this object holds (empty when none).
    std::filesystem::path lockPath() const;
    /// The holder named by the lock file after take() gave Held.
    LockHolder holder() const;
    int error() const;
    /// When this object holds the lock of path, a guard that keeps release(), take() and swap() waiting
    /// until it ends; otherwise a guard that owns nothing.
    std::unique_lock<std::mutex> guardFor(const std::filesystem::path& path);
    /// Exchanges what two objects hold.
    void swap(FileLock& other);

private:
    void releaseLocked();

    mutable std::mutex m_mutex;
    int m_fd = -1;
    std::filesystem::path m_lockPath;
    dev_t m_dev = 0;
    ino_t m_ino = 0;
    LockHolder m_holder;
    int m_error = 0;
};

} // namespace vorta
