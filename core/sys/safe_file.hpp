#pragma once
// Replacing a file without ever leaving a broken one: the new content goes to a temporary file beside the
// target, created exclusively under a name no user file has (".<name>.<6 random letters>.vorta-tmp"), is
// synced, renamed over the target and the folder is synced. A kill at any moment leaves the old or the
// new file; a failure removes the temporary file. A symbolic link is followed and the file it leads to is
// replaced (the link stays a link); a target that exists and is not a regular file is refused, and so is a
// read-only file and, for an export, a file the command reads (its own input). A replacement keeps the
// owner, group and permissions of the file it replaces where the system allows.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorta {

/// Where a write of a path lands.
struct ReplaceTarget {
    std::filesystem::path path; ///< the file that is replaced: every symbolic link followed
    bool exists = false;        ///< a regular file is there now
    unsigned mode = 0;          ///< its permission bits (when it exists)
    unsigned uid = 0, gid = 0;  ///< its owner and group (when it exists)
    /// It exists and must not be replaced: no write permission bit is set (also for root), or whoever
    /// runs this may not write it.
    bool readOnly = false;
};

enum class TargetCheck {
    Ok,
    NotRegular, ///< a device, folder, fifo or socket
    NoFolder,   ///< the folder it would go into does not exist
    Unusable,   ///< a link loop or a path that cannot be examined
};

/// Follows symbolic links (at most 40) from path and examines what is there.
TargetCheck resolveTarget(const std::filesystem::path& path, ReplaceTarget& out);

/// Whether two paths name the same existing file (symbolic links followed).
bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b);

/// The suffix of every temporary file this program writes beside a target.
inline constexpr std::string_view kTempSuffix = ".vorta-tmp";

/// A temporary file beside a target, created exclusively (O_EXCL): never an existing file. Removed when
/// destroyed unless commit() renamed it over the target.
class TempFile {
public:
    /// nullptr when the file cannot be created. A new file gets 0666 less the umask, a replacement the
    /// owner, group and permissions of the file it replaces (the owner only where the system allows:
    /// root may give it away, others keep a file of their own).
    static std::unique_ptr<TempFile> create(const ReplaceTarget& target);
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    /// Hands the open descriptor over (the caller closes it); -1 once taken.
    int takeFd();
    /// Renames the file over the target and syncs the folder; false (and the file removed) on failure.
    bool commit();

private:
    TempFile(std::filesystem::path path, std::filesystem::path target, int fd);

    std::filesystem::path m_path;
    std::filesystem::path m_target;
    int m_fd;
    bool m_committed = false;
};

/// Writes all bytes to fd (EINTR retried); false on any failure.
bool writeAll(int fd, std::span<const std::uint8_t> bytes);

/// Why a safe replacement did not happen.
enum class ReplaceProblem {
    None,
    NotRegular, ///< a device, folder, fifo or socket
    NoFolder,   ///< the folder it would go into does not exist
    Unusable,   ///< a link loop or a path that cannot be examined
    ReadOnly,   ///< a read-only file (ReplaceTarget::readOnly)
    IsInput,    ///< one of the files the writer reads
    Create,     ///< the temporary file cannot be made
    Write,      ///< writing or syncing the temporary file failed
    Replace,    ///< the rename over the target failed
};

/// An output of any length written safely: open() checks the target and makes the temporary file,
/// write() appends, commit() syncs it and renames it over the target. Destroyed uncommitted, it leaves the
/// target as it was.
class SafeOutput {
public:
    SafeOutput() = default;
    ~SafeOutput();
    SafeOutput(const SafeOutput&) = delete;
    SafeOutput& operator=(const SafeOutput&) = delete;

    /// inputs: files the writer reads; a target that is one of them (by any name) is refused. exactMode: the
    /// permissions the file gets whatever it had or the umask says (the program-access file: owner only).
    ReplaceProblem open(const std::filesystem::path& path, std::span<const std::filesystem::path> inputs = {},
                        std::optional<unsigned> exactMode = std::nullopt);
    /// False once anything failed (commit() then reports Write).
    bool write(std::string_view bytes);
    ReplaceProblem commit();

private:
    std::unique_ptr<TempFile> m_temp;
    int m_fd = -1;
    bool m_failed = false;
};

/// Replaces the file at path with bytes through a temporary file (see above); inputs as for SafeOutput.
ReplaceProblem replaceFileContents(const std::filesystem::path& path, std::string_view bytes,
                                   std::span<const std::filesystem::path> inputs = {},
                                   std::optional<unsigned> exactMode = std::nullopt);

/// Removes the temporary files a killed writer of target left beside it (".<name>.<6 letters>.vorta-tmp");
/// only a writer that holds the file's lock may call it. The number removed.
int removeLeftoverTempFiles(const std::filesystem::path& target);

} // namespace vorta
