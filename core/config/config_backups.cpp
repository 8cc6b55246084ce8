/*
 * Keeps dated copies of a configuration file beside it: backupsKept reads how many to keep,
 * makeBackup copies the file a save is about to replace under a time-stamped name that is never
 * reused, and pruneBackups deletes the oldest copies beyond the limit. Names are built by
 * stampName and parsed back by backupStampOf, and the two must agree, since pruning finds and
 * orders backups only through the parsed stamp. Each copy is created with an exclusive open, so an
 * existing backup is never overwritten and a taken name moves on to the next repeat number.
 */
#include "core/config/config_backups.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <vector>

#include "core/config/file_io.hpp"
#include "core/sys/safe_file.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace fs = std::filesystem;

int backupsKept() {
    const std::string text = rdSetting("", "bckKeep", std::to_string(kDefaultBackupsKept));
    int n = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Anything but a whole non-negative number, such as "12x", "-3" or an empty text, falls back
    // to the default; "0" is kept and switches pruning off.
    if (ec != std::errc() || p != text.data() + text.size() || n < 0)
        return kDefaultBackupsKept;
    return n;
}

std::optional<BackupStamp> backupStampOf(std::string_view name, std::string_view stem) {
    constexpr std::string_view kExt = ".bck";
    // The name must be longer than "<stem>_" plus ".bck", so something lies between them.
    if (name.size() <= stem.size() + 1 + kExt.size() || !name.starts_with(stem) || name[stem.size()] != '_' ||
        !name.ends_with(kExt))
        return std::nullopt;
    std::string_view rest = name.substr(stem.size() + 1, name.size() - stem.size() - 1 - kExt.size());
    std::vector<int> numbers;
    // Splits the middle at each underscore; each part must parse entirely as an int and have 1 to
    // 5 characters, and a doubled or trailing underscore leaves an empty part that rejects the
    // name.
    while (!rest.empty()) {
        const auto end = rest.find('_');
        const std::string_view part = rest.substr(0, end);
        int v = 0;
        const auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (part.empty() || part.size() > 5 || ec != std::errc() || p != part.data() + part.size())
            return std::nullopt;
        numbers.push_back(v);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (end != std::string_view::npos && rest.empty())
            return std::nullopt;
    }
    // Six numbers give the time, a seventh the repeat: with stem "main", "main_1_2_3_4_5_6_2.bck"
    // gives repeat 2 and "main_1_2_3_4_5_6.bck" repeat 1.
    if (numbers.size() != 6 && numbers.size() != 7)
        return std::nullopt;
    BackupStamp s{numbers[0],
                  numbers[1],
                  numbers[2],
                  numbers[3],
                  numbers[4],
                  numbers[5],
                  numbers.size() == 7 ? numbers[6] : 1};
    // stampName writes a suffix only for repeat 2 or more, so a name ending in "_0" or "_1" is not
    // one of its names.
    if (s.repeat < 2 && numbers.size() == 7)
        return std::nullopt;
    return s;
}

namespace {

/// Copies source to a new file `to` (never an existing one) with the source's owner and permissions where
/// the system allows; false (errno set, nothing left behind) on failure.
bool copyNew(const fs::path& source, const fs::path& to, const struct stat& st) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    // O_EXCL makes an existing name fail with EEXIST, which makeBackup uses to try the next name;
    // O_NOFOLLOW also refuses a symbolic link there. Mode 0600 keeps the partial copy private
    // until fchmod gives it the source's permissions.
    const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (out < 0) {
        // errno is saved because close may change it before the caller reads it.
        const int e = errno;
        ::close(in);
        errno = e;
        return false;
    }
    bool ok = true;
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        // A read interrupted by a signal is retried; 0 ends the copy as complete and a negative
        // result fails it.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        if (!writeAll(out,
                      std::span(reinterpret_cast<const std::uint8_t*>(buf), static_cast<std::size_t>(n)))) {
            ok = false;
            break;
        }
    }
    // Changing the owner usually needs root; when it fails the group alone is tried, and either
    // result is ignored without failing the copy.
    if (ok && ::fchown(out, st.st_uid, st.st_gid) != 0) {
        [[maybe_unused]] const int group = ::fchown(out, static_cast<uid_t>(-1), st.st_gid);
    }
    // fsync runs before close so a copy reported as made has its content written out.
    ok = ok && ::fchmod(out, st.st_mode & 07777) == 0 && ::fsync(out) == 0;
    // Captured before close, so the caller sees the error that failed the copy rather than one
    // from close.
    const int e = errno;
    ok = ::close(out) == 0 && ok;
    ::close(in);
    // A failed copy is unlinked so no partial backup remains; EIO stands in when no error number
    // was left.
    if (!ok) {
        ::unlink(to.c_str());
        errno = e != 0 ? e : EIO;
    }
    return ok;
}

std::string stampName(const std::string& stem, const LocalDateTime& at, int repeat) {
    std::string name = stem + "_" + stampText(at);
    // Repeat 1 carries no suffix, matching the default of 1 in backupStampOf.
    if (repeat > 1)
        name += "_" + std::to_string(repeat);
    return name + ".bck";
}

} // namespace

BackupResult makeBackup(const fs::path& source, const fs::path& configPath, const LocalDateTime& at,
                        int keep) {
    BackupResult r;
    r.folder = TFileIO::eventFolder(configPath);
    struct stat st {};
    // The source's stat supplies the owner for the folder and the owner and mode for the copy; a
    // missing source ends here with the system's message.
    if (::stat(source.c_str(), &st) != 0) {
        r.reason = std::strerror(errno);
        return r;
    }
    struct stat folder {};
    if (::stat(r.folder.c_str(), &folder) != 0) {
        // EEXIST is tolerated for a folder created by someone else between the stat and the mkdir.
        if (::mkdir(r.folder.c_str(), 0777) != 0 && errno != EEXIST) {
            r.reason = std::strerror(errno);
            return r;
        }
        // A folder made by root for another user's file belongs to that user, as the file does.
        if (::chown(r.folder.c_str(), st.st_uid, st.st_gid) != 0) {
            [[maybe_unused]] const int group = ::chown(r.folder.c_str(), static_cast<uid_t>(-1), st.st_gid);
        }
    }
    const std::string stem = configPath.stem().string();
    // Tries repeat 1 to 1000; only EEXIST moves on to the next number, any other error ends the
    // attempt with its message, and 1000 taken names report EEXIST.
    for (int repeat = 1; repeat <= 1000; ++repeat) {
        const fs::path to = r.folder / stampName(stem, at, repeat);
        if (copyNew(source, to, st)) {
            r.made = true;
            r.path = to;
            // Pruning runs only after a copy is made, so a failed backup never removes older ones.
            pruneBackups(configPath, keep);
            return r;
        }
        if (errno != EEXIST) {
            r.reason = std::strerror(errno);
            return r;
        }
    }
    r.reason = std::strerror(EEXIST);
    return r;
}

int pruneBackups(const fs::path& configPath, int keep) {
    // Zero or a negative count keeps every backup.
    if (keep <= 0)
        return 0;
    const std::string stem = configPath.stem().string();
    std::vector<std::pair<BackupStamp, fs::path>> found;
    std::error_code ec;
    // A missing or unreadable folder ends the scan quietly through ec; only regular files whose
    // names parse as stamps of this stem are counted.
    for (fs::directory_iterator it(TFileIO::eventFolder(configPath), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (const auto s = backupStampOf(name, stem); s && it->is_regular_file(ec))
            found.emplace_back(*s, it->path());
    }
    if (found.size() <= static_cast<std::size_t>(keep))
        return 0;
    // The defaulted <=> compares year, month, day, hour, minute, second, then repeat, so a
    // descending sort puts the newest first: with keep 2 and stamps differing only in "_5", "_6"
    // and "_6_2", the "_5" backup is removed.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    int removed = 0;
    // A removal that fails is skipped and not counted.
    for (std::size_t i = static_cast<std::size_t>(keep); i < found.size(); ++i)
        if (fs::remove(found[i].second, ec))
            ++removed;
    return removed;
}

} // namespace vorta
