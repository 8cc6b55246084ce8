/*
 * Writes one output file through a temporary file made beside its name. open() checks the target
 * and takes the temporary file's descriptor. write() and appendFrom() add bytes and count them in
 * m_size; small writes gather in a 64 KiB string buffer, large ones go straight to the descriptor.
 * complete() flushes, optionally syncs and closes the descriptor, and commit() renames only after
 * that close. The first failure's system text is kept by failWith, and every later write or commit
 * returns false.
 */
#include "core/reports/report_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/sys/safe_file.hpp"
#include "core/text/ids_reports.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {
// One number with three roles: the buffer's capacity, the size at which a single write skips the
// buffer, and the chunk size of appendFrom's read/write fallback.
constexpr std::size_t kBufferBytes = 1 << 16;

/// Why a path that is there but not a regular file cannot be written: a folder is the system's EISDIR,
/// the rest say what stands there.
std::string notRegularReason(const std::filesystem::path& path) {
    struct stat st {};
    // When stat itself fails, the generic "other" text is given.
    if (::stat(path.c_str(), &st) != 0)
        return tr(txt::kRepTargetOther);
    if (S_ISDIR(st.st_mode))
        return std::strerror(EISDIR);
    if (S_ISFIFO(st.st_mode))
        return tr(txt::kRepTargetFifo);
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return tr(txt::kRepTargetDevice);
    if (S_ISSOCK(st.st_mode))
        return tr(txt::kRepTargetSocket);
    return tr(txt::kRepTargetOther);
}
} // namespace

ReportFile::ReportFile() = default;

ReportFile::~ReportFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

// Only the first failure is kept. An errno of 0 becomes EIO's text, so error() is never empty
// after a failure, and failed() depends on that.
void ReportFile::failWith(int err) {
    if (m_error.empty())
        m_error = std::strerror(err != 0 ? err : EIO);
}

bool ReportFile::open(const std::filesystem::path& path) {
    m_path = path;
    ReplaceTarget target;
    switch (resolveTarget(path, target)) {
    case TargetCheck::Ok:
        break;
    case TargetCheck::NotRegular:
        m_error = notRegularReason(path);
        return false;
    // A missing folder is reported with ENOENT's text and an unusable target with ELOOP's, both
    // through failWith.
    case TargetCheck::NoFolder:
        failWith(ENOENT);
        return false;
    case TargetCheck::Unusable:
        failWith(ELOOP);
        return false;
    }
    if (target.readOnly) { // as every file the program writes: a read-only file is not replaced
        failWith(EACCES);
        return false;
    }
    // Cleared so that a create() failure that leaves errno untouched is reported as EIO.
    errno = 0;
    m_temp = TempFile::create(target);
    if (!m_temp) {
        failWith(errno);
        return false;
    }
    // The descriptor is taken out of the TempFile, so this class closes it itself: in the
    // destructor, complete() or discard().
    m_fd = m_temp->takeFd();
    m_buffer.reserve(kBufferBytes);
    return true;
}

std::filesystem::path ReportFile::tempPath() const {
    return m_temp ? m_temp->path() : std::filesystem::path();
}

bool ReportFile::flush() {
    if (m_buffer.empty())
        return true;
    errno = 0;
    // On failure the buffer is kept, not cleared.
    if (!writeAll(m_fd, std::span(reinterpret_cast<const std::uint8_t*>(m_buffer.data()), m_buffer.size()))) {
        failWith(errno);
        return false;
    }
    m_buffer.clear();
    return true;
}

bool ReportFile::write(std::string_view bytes) {
    if (failed() || m_fd < 0)
        return false;
    // Counted when accepted, before the bytes reach the file.
    m_size += bytes.size();
    // Buffered bytes go out first to keep the order. Example: 60000 buffered plus 10000 new
    // exceeds 65536, so the 60000 are flushed and the 10000 buffered; a 70000-byte write is then
    // written directly.
    if (m_buffer.size() + bytes.size() > kBufferBytes && !flush())
        return false;
    if (bytes.size() >= kBufferBytes) {
        errno = 0;
        if (!writeAll(m_fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))) {
            failWith(errno);
            return false;
        }
        return true;
    }
    m_buffer.append(bytes);
    return true;
}

bool ReportFile::appendFrom(int fd) {
    // Flushed first so that earlier buffered bytes come before the copied ones.
    if (failed() || m_fd < 0 || !flush())
        return false;
    bool kernelCopy = true;
    std::string buf;
    for (;;) {
        ssize_t n = 0;
        if (kernelCopy) {
            // With null offsets both descriptors' positions are used and advanced. Up to 1 GiB per
            // call; the loop repeats until a return of 0 (end of input).
            n = ::copy_file_range(fd, nullptr, m_fd, nullptr, std::size_t{1} << 30, 0);
            // Falls back to read/write through a kBufferBytes buffer; continue retries with
            // nothing counted.
            if (n < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                kernelCopy = false; // a file system that cannot: copied through a buffer
                buf.resize(kBufferBytes);
                continue;
            }
        } else {
            n = ::read(fd, buf.data(), buf.size());
            if (n > 0 && !writeAll(m_fd, std::span(reinterpret_cast<const std::uint8_t*>(buf.data()),
                                                   static_cast<std::size_t>(n)))) {
                failWith(errno);
                return false;
            }
        }
        // Interrupted calls are retried with either method.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failWith(errno);
            return false;
        }
        if (n == 0)
            return true;
        m_size += static_cast<std::uint64_t>(n);
    }
}

bool ReportFile::complete(bool sync) {
    // Already closed: true only when nothing failed and a temporary file exists.
    if (m_fd < 0)
        return !failed() && m_temp != nullptr;
    bool ok = !failed() && flush();
    if (ok && sync && ::fsync(m_fd) != 0) {
        failWith(errno);
        ok = false;
    }
    // Close always happens, even after a failure; its own error is recorded only when nothing
    // failed before it.
    if (::close(m_fd) != 0 && ok) {
        failWith(errno);
        ok = false;
    }
    // Marked closed so the destructor and discard() do not close it again, and commit() accepts
    // it.
    m_fd = -1;
    return ok;
}

void ReportFile::discard() {
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_temp.reset();
    m_buffer.clear();
}

bool ReportFile::commit() {
    // Requires complete() first (descriptor closed) and no failure.
    if (failed() || m_temp == nullptr || m_fd >= 0)
        return false;
    errno = 0;
    if (!m_temp->commit()) {
        failWith(errno);
        return false;
    }
    return true;
}

} // namespace vorta
