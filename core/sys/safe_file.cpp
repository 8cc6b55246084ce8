/*
 * Replaces files through a temporary file beside the target. resolveTarget follows links to the
 * real file, and checkOutput judges whether it may be replaced. TempFile::create makes the
 * temporary file, copying owner and mode, and TempFile::commit renames it over the target and
 * syncs the folder. TempFile owns the temporary path and unlinks it unless commit succeeded.
 * SafeOutput takes the descriptor from TempFile and so closes it itself; its calls must come as
 * open, write, commit. removeLeftoverTempFiles deletes only names in exactly the pattern create
 * makes.
 */
#include "core/sys/safe_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>

namespace vorta {

namespace fs = std::filesystem;

namespace {

// The loop runs for hop 0 to 40, i.e. at most 40 link hops; a chain still unresolved after that is
// Unusable.
constexpr int kMaxLinks = 40;
// Worst case "." + 200 + "." + 6 letters + ".vorta-tmp" (10) = 218 bytes.
constexpr std::size_t kMaxNamePart = 200; // keeps the temporary name within 255 bytes

// A bare name such as "out.txt" has no parent, so its folder is ".".
fs::path folderOf(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

} // namespace

TargetCheck resolveTarget(const fs::path& path, ReplaceTarget& out) {
    out = {};
    fs::path p = path;
    for (int hop = 0; hop <= kMaxLinks; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            // A missing path is acceptable as a new file only if its folder is a directory. A
            // dangling link ends here too, so its destination gets created.
            if (errno != ENOENT)
                return TargetCheck::Unusable;
            struct stat folder {};
            // A path ending in a separator has an empty file name and is refused.
            if (p.filename().empty() || ::stat(folderOf(p).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode))
                return TargetCheck::NoFolder;
            out.path = p;
            return TargetCheck::Ok;
        }
        if (S_ISLNK(st.st_mode)) {
            // A link's st_size is the length of its contents; the buffer is one byte larger so
            // that a result filling it shows the link grew meanwhile. A size of 0 uses a 256-byte
            // buffer.
            std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
            const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
            if (n <= 0 || static_cast<std::size_t>(n) >= link.size())
                return TargetCheck::Unusable;
            link.resize(static_cast<std::size_t>(n));
            const fs::path next(link);
            // A relative link is resolved against the link's own folder: "/a/b" pointing to "c/d"
            // becomes "/a/c/d".
            p = next.is_absolute() ? next : folderOf(p) / next;
            continue;
        }
        if (!S_ISREG(st.st_mode))
            return TargetCheck::NotRegular;
        out.path = p;
        out.exists = true;
        // 07777 keeps the permission, set-id and sticky bits and drops the file type bits.
        out.mode = static_cast<unsigned>(st.st_mode) & 07777u;
        out.uid = static_cast<unsigned>(st.st_uid);
        out.gid = static_cast<unsigned>(st.st_gid);
        // Root may write any file: a file without a write bit counts as read-only for it too.
        out.readOnly = (out.mode & 0222u) == 0 || ::faccessat(AT_FDCWD, p.c_str(), W_OK, AT_EACCESS) != 0;
        return TargetCheck::Ok;
    }
    // Reached only after more hops than kMaxLinks.
    return TargetCheck::Unusable;
}

bool sameFile(const fs::path& a, const fs::path& b) {
    struct stat sa {
    }, sb{};
    // stat follows links; if either path is missing, the result is false.
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

TempFile::TempFile(fs::path path, fs::path target, int fd)
    : m_path(std::move(path)), m_target(std::move(target)), m_fd(fd) {}

// The descriptor is closed only while still owned, i.e. not handed over by takeFd.
TempFile::~TempFile() {
    if (m_fd >= 0)
        ::close(m_fd);
    if (!m_committed)
        ::unlink(m_path.c_str());
}

std::unique_ptr<TempFile> TempFile::create(const ReplaceTarget& target) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const std::string name = target.path.filename().string().substr(0, kMaxNamePart);
    std::random_device random;
    // kLetters holds 62 characters plus the terminating NUL, so sizeof is 63 and the highest index
    // picked is 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    // A name clash (EEXIST) retries with new letters, up to 100 times; any other open error gives
    // nullptr at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string unique;
        for (int i = 0; i < 6; ++i)
            unique.push_back(kLetters[pick(random)]);
        const fs::path path = folderOf(target.path) / ("." + name + "." + unique + std::string(kTempSuffix));
        // O_EXCL with O_NOFOLLOW never opens an existing file or a link placed under that name.
        // The mode is 0666 less the umask.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return nullptr;
        }
        // Owned from here on, so each later return of nullptr destroys it and unlinks the file.
        auto file = std::unique_ptr<TempFile>(new TempFile(path, target.path, fd));
        if (target.exists) {
            // A replacement keeps the owner and group of the file it replaces where the system allows
            // (root; the group also for an owner in it), then its permissions (a change of owner may
            // clear set-id bits, so the mode comes last).
            if (::fchown(fd, static_cast<uid_t>(target.uid), static_cast<gid_t>(target.gid)) != 0) {
                // A full change fails for anyone but root; the group alone may still succeed. The
                // result is ignored, and the file then keeps the creator's group.
                [[maybe_unused]] const int group =
                    ::fchown(fd, static_cast<uid_t>(-1), static_cast<gid_t>(target.gid));
            }
            if (::fchmod(fd, static_cast<mode_t>(target.mode)) != 0)
                return nullptr;
        }
        return file;
    }
    return nullptr;
}

// After this the destructor no longer closes the descriptor; the caller must.
int TempFile::takeFd() {
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

bool TempFile::commit() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    // rename replaces the target in one step. On failure m_committed stays false, so the
    // destructor unlinks the temporary file.
    if (::rename(m_path.c_str(), m_target.c_str()) != 0)
        return false;
    m_committed = true;
    // The rename reaches the disk with the folder; a file system that cannot sync folders says EINVAL.
    const int dir = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already happened, so a folder that cannot be opened still counts as success.
    if (dir < 0)
        return true;
    // EINVAL and EROFS count as success.
    const bool synced = ::fsync(dir) == 0 || errno == EINVAL || errno == EROFS;
    ::close(dir);
    return synced;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    // A partial write continues from the byte after the last one written.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes counts as failure, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Checks run in order: resolve, then inputs (only for an existing file), then read-only. A
// read-only input therefore reports IsInput.
ReplaceProblem checkOutput(const fs::path& path, std::span<const fs::path> inputs, ReplaceTarget& target) {
    switch (resolveTarget(path, target)) {
    case TargetCheck::Ok:
        break;
    case TargetCheck::NotRegular:
        return ReplaceProblem::NotRegular;
    case TargetCheck::NoFolder:
        return ReplaceProblem::NoFolder;
    case TargetCheck::Unusable:
        return ReplaceProblem::Unusable;
    }
    if (target.exists)
        for (const fs::path& input : inputs)
            if (sameFile(target.path, input))
                return ReplaceProblem::IsInput;
    if (target.readOnly)
        return ReplaceProblem::ReadOnly;
    return ReplaceProblem::None;
}

} // namespace

SafeOutput::~SafeOutput() {
    if (m_fd >= 0)
        ::close(m_fd);
}

ReplaceProblem SafeOutput::open(const fs::path& path, std::span<const fs::path> inputs,
                                std::optional<unsigned> exactMode) {
    ReplaceTarget target;
    if (const ReplaceProblem p = checkOutput(path, inputs, target); p != ReplaceProblem::None)
        return p;
    m_temp = TempFile::create(target);
    if (!m_temp)
        return ReplaceProblem::Create;
    // SafeOutput now closes the descriptor, while TempFile still owns the path.
    m_fd = m_temp->takeFd();
    // exactMode is applied after create, so it overrides both the copied mode and the umask.
    if (exactMode && ::fchmod(m_fd, static_cast<mode_t>(*exactMode)) != 0)
        return ReplaceProblem::Create;
    return ReplaceProblem::None;
}

bool SafeOutput::write(std::string_view bytes) {
    if (m_fd < 0 || m_failed)
        return false;
    // After one failure, every later write returns false without writing, and commit reports
    // Write.
    m_failed = !writeAll(m_fd, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    return !m_failed;
}

ReplaceProblem SafeOutput::commit() {
    if (!m_temp || m_fd < 0)
        return ReplaceProblem::Create;
    bool ok = !m_failed && ::fsync(m_fd) == 0;
    // close is evaluated before ok, so it runs even when the write or fsync failed.
    ok = ::close(m_fd) == 0 && ok;
    m_fd = -1;
    if (!ok) {
        // Destroying the uncommitted TempFile unlinks the temporary file; the target is untouched.
        m_temp.reset();
        return ReplaceProblem::Write;
    }
    // The TempFile's descriptor was already taken, so its commit only renames and syncs the
    // folder.
    const bool renamed = m_temp->commit();
    m_temp.reset();
    return renamed ? ReplaceProblem::None : ReplaceProblem::Replace;
}

ReplaceProblem replaceFileContents(const fs::path& path, std::string_view bytes,
                                   std::span<const fs::path> inputs, std::optional<unsigned> exactMode) {
    SafeOutput out;
    if (const ReplaceProblem p = out.open(path, inputs, exactMode); p != ReplaceProblem::None)
        return p;
    // The result is not checked here, because commit reports a failed write as Write.
    out.write(bytes);
    return out.commit();
}

int removeLeftoverTempFiles(const fs::path& target) {
    const std::string name = target.filename().string().substr(0, kMaxNamePart);
    if (name.empty())
        return 0;
    const std::string prefix = "." + name + ".";
    int removed = 0;
    std::error_code ec;
    // An error opening or advancing the folder ends the scan; the count so far is returned.
    for (fs::directory_iterator it(folderOf(target), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string n = it->path().filename().string();
        // Exactly the names TempFile::create makes for this target: prefix, 6 letters or digits, suffix.
        if (n.size() != prefix.size() + 6 + kTempSuffix.size() || !n.starts_with(prefix) ||
            !n.ends_with(kTempSuffix))
            continue;
        const std::string_view unique = std::string_view(n).substr(prefix.size(), 6);
        if (!std::all_of(unique.begin(), unique.end(),
                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
            continue;
        struct stat st {};
        // lstat leaves links, folders and other non-regular entries with a matching name alone.
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (::unlink(it->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

} // namespace vorta
