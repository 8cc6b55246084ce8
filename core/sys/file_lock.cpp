#include "core/sys/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>

#include "core/sys/safe_file.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxNamePart = 200;
/// A holder writes its line right after it locked; a taker that finds no line yet looks again this often.
constexpr int kHolderLooks = 200;

std::string holderLine(LockHolder::Use use, std::string_view program) {
    std::string line = use == LockHolder::Use::Open ? "open " : "save ";
    line += std::to_string(static_cast<long>(::getpid()));
    line += ' ';
    for (char c : program)
        line.push_back(c == '\n' ? ' ' : c);
    line += '\n';
    return line;
}

/// Parses "<open|save> <pid> <program>\n"; false for anything incomplete.
bool parseHolder(std::string_view text, LockHolder& h) {
    const auto end = text.find('\n');
    if (end == std::string_view::npos)
        return false;
    text = text.substr(0, end);
    if (text.starts_with("open "))
        h.use = LockHolder::Use::Open;
    else if (text.starts_with("save "))
        h.use = LockHolder::Use::Save;
    else
        return false;
    text.remove_prefix(5);
    const auto space = text.find(' ');
    if (space == std::string_view::npos)
        return false;
    long pid = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + space, pid);
    if (ec != std::errc() || p != text.data() + space || pid <= 0)
        return false;
    h.pid = pid;
    h.program = std::string(text.substr(space + 1));
    return true;
}

bool readHolder(int fd, LockHolder& h) {
    char buf[512];
    const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
    return n > 0 && parseHolder(std::string_view(buf, static_cast<std::size_t>(n)), h);
}

} // namespace

FileLock::~FileLock() { release(); }

fs::path FileLock::lockPathOf(const fs::path& path) {
    ReplaceTarget target;
    const fs::path file = resolveTarget(path, target) == TargetCheck::Ok ? target.path : path;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return folder / ("." + file.filename().string().substr(0, kMaxNamePart) + ".vorta-lock");
}

std::string FileLock::processName() { return program_invocation_short_name; }

FileLock::Result FileLock::take(const fs::path& path, LockHolder::Use use, std::string_view program) {
    const std::lock_guard guard(m_mutex);
    releaseLocked();
    m_holder = {};
    m_error = 0;
    const fs::path lockPath = lockPathOf(path);
    const std::string line = holderLine(use, program.empty() ? processName() : std::string(program));
    for (int look = 0; look < kHolderLooks; ++look) {
        bool writable = true;
        int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0 && errno == EACCES) {
            // Another user's lock file in a shared folder still locks; its line stays as it is.
            fd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
            writable = false;
        }
        if (fd < 0) {
            m_error = errno;
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat mine {
            }, there{};
            if (::fstat(fd, &mine) == 0 && ::stat(lockPath.c_str(), &there) == 0 &&
                mine.st_dev == there.st_dev && mine.st_ino == there.st_ino) {
                // Only the first line counts, so a longer line of a killed holder behind it does no harm;
                // it is cut off all the same.
                if (writable &&
                    ::pwrite(fd, line.data(), line.size(), 0) == static_cast<ssize_t>(line.size()) &&
                    ::ftruncate(fd, static_cast<off_t>(line.size())) != 0)
                    m_error = errno;
                m_fd = fd;
                m_dev = mine.st_dev;
                m_ino = mine.st_ino;
                m_lockPath = lockPath;
                return Result::Taken;
            }
            ::close(fd); // the holder before us removed this lock file: take the new one
            continue;
        }
        const int e = errno;
        LockHolder h;
        const bool named = e == EWOULDBLOCK && readHolder(fd, h);
        ::close(fd);
        if (e != EWOULDBLOCK) {
            m_error = e;
            return Result::Failed;
        }
        if (named) {
            m_holder = h;
            return Result::Held;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return Result::Held; // held by someone who does not say who
}

void FileLock::releaseLocked() {
    if (m_fd < 0)
        return;
    ::unlink(m_lockPath.c_str()); // while still holding it: see the header
    ::close(m_fd);
    m_fd = -1;
    m_lockPath.clear();
}

void FileLock::release() {
    const std::lock_guard guard(m_mutex);
    releaseLocked();
}

bool FileLock::held() const {
    const std::lock_guard guard(m_mutex);
    return m_fd >= 0;
}

fs::path FileLock::lockPath() const {
    const std::lock_guard guard(m_mutex);
    return m_lockPath;
}

LockHolder FileLock::holder() const {
    const std::lock_guard guard(m_mutex);
    return m_holder;
}

int FileLock::error() const {
    const std::lock_guard guard(m_mutex);
    return m_error;
}

std::unique_lock<std::mutex> FileLock::guardFor(const fs::path& path) {
    // Compared by the lock file itself, so any spelling of the path finds it.
    struct stat wanted {};
    const bool exists = ::stat(lockPathOf(path).c_str(), &wanted) == 0;
    std::unique_lock guard(m_mutex);
    if (m_fd < 0 || !exists || wanted.st_dev != m_dev || wanted.st_ino != m_ino)
        guard.unlock();
    return guard;
}

void FileLock::swap(FileLock& other) {
    if (&other == this)
        return;
    const std::scoped_lock guard(m_mutex, other.m_mutex);
    std::swap(m_fd, other.m_fd);
    std::swap(m_lockPath, other.m_lockPath);
    std::swap(m_dev, other.m_dev);
    std::swap(m_ino, other.m_ino);
    std::swap(m_holder, other.m_holder);
    std::swap(m_error, other.m_error);
}

} // namespace vorta
