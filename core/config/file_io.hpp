#pragma once
// TFileIO: reads a configuration file ("*.kkd") into a Configuration and writes it back.
// The file is a sequence of blocks (core/config/block.hpp): header, information input names, users,
// groups, group assignments, user assignments, modules, exceptions, exceptional daily schedules,
// exceptional time frames, exception values. A save takes the file's lock (core/sys/file_lock.hpp),
// checks the model against the format's limits, writes a temporary file beside the target
// (core/sys/safe_file.hpp), reads it back and compares it with the model, keeps the previous file as a
// time-stamped ".bck" copy in the event database folder (core/config/config_backups.hpp) and only then
// renames the new file over it. A read-only file is not replaced; the temporary files a killed save left
// beside the file are removed by the next save of it (under its lock).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/block.hpp"
#include "core/config/config_backups.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/safe_file.hpp"

namespace vorta {

class Clock;

/// Read results.
enum ReadResult : int {
    kReadNoFile = 0,   ///< the file does not exist or cannot be opened
    kReadOk = 1,       ///< read
    kReadInvalid = 2,  ///< not a valid configuration file (also: damaged)
    kReadWrongKey = 4, ///< the header check failed with this key (or the key is unusable)
    kReadVersion = 6,  ///< a version the program does not support
};

/// What a read found besides its result.
struct ReadDetail {
    enum class Problem {
        None,
        TooShort,  ///< fewer bytes than the smallest configuration: cut short or not a configuration
        Header,    ///< the header's check fails: a wrong key or a damaged header
        Truncated, ///< the header is sound and announces more bytes than the file has
        Damaged,   ///< a block's check fails or a count is beyond what the format allows
    };
    Problem problem = Problem::None;
    std::uint64_t fileSize = 0;      ///< bytes read
    std::uint64_t announcedSize = 0; ///< bytes the header announces (Truncated)
    std::uint64_t extraBytes = 0;    ///< bytes after the last block of a file read
};

/// Why a save did not happen.
enum class WriteProblem {
    None,
    Key,        ///< the key is unusable
    Limits,     ///< the model is beyond what the file format holds (checkWritable())
    NotRegular, ///< the target is a device, folder, fifo or socket
    NoFolder,   ///< the target's folder does not exist
    Unusable,   ///< the target path cannot be examined (a link loop)
    ReadOnly,   ///< the target is a read-only file (no write bit, or not writable by whoever saves)
    Locked,     ///< another writer holds the file (lockHolder())
    Lock,       ///< the lock file cannot be made
    Create,     ///< the temporary file cannot be made
    Write,      ///< writing or syncing the temporary file failed
    Verify,     ///< the file read back differs from the model
    Replace,    ///< the rename over the target failed
};

/// An output file being written; close() reports whether everything reached the disk.
class OutputFile : public ByteSink {
public:
    virtual bool close() = 0;
};

/// A real file, created (or emptied) for writing; close() syncs it. A new file gets mode less the umask;
/// with exactMode the file gets exactly mode (the program-access file: owner only).
std::unique_ptr<OutputFile> openOutputFile(const std::filesystem::path& path, unsigned mode = 0644,
                                           bool exactMode = false);

/// Indexes of the user (group) per-module records in the order the file keeps them: each user's (group's)
/// records together, in list order, then records of no listed owner.
std::vector<std::size_t> writeOrderOfUserMods(const TUserStore& store);
std::vector<std::size_t> writeOrderOfGroupMods(const TUserStore& store);

class TFileIO {
public:
    static constexpr std::size_t kMaxUsers = 1024;
    static constexpr const char* kWrittenVersion = "1.0h";
    /// The smallest complete file: the older header and the information input names.
    static constexpr std::size_t kMinFileSize = TConfigHeader::kOldSize + 4 + TInfoNames::kSize + 4;

    explicit TFileIO(Configuration& model);
    TFileIO(Configuration& model, const Clock& clock);

    /// Reads the file into the model (cleared first, whatever the result).
    int read(const std::filesystem::path& path, std::string_view key);
    /// Reads with the data encoding key and, when that key does not fit (4), once more with the fixed key.
    int readWithFallback(const std::filesystem::path& path, std::string_view dataKey);
    /// Same, from the bytes of a file.
    int readBytes(std::span<const std::uint8_t> bytes, std::string_view key);
    /// Saves the model (see the top of this file); true when the new file replaced the old one. Nothing
    /// is written when the key is unusable, the model is beyond the format (checkWritable()), the target
    /// is not a regular file or another writer holds the lock; lastWriteProblem() says why.
    /// (A program with more than one thread saves through saveConfiguration, config_save.hpp: build under
    /// the model lock, writeBytes after it.)
    bool write(const std::filesystem::path& path, std::string_view key);
    /// The whole file image of the model (the caller holds the model lock when the model is shared): false
    /// (and lastWriteProblem()) when the key is unusable, the model is beyond the format or the image does
    /// not read back as the model.
    bool build(std::string_view key, std::vector<std::uint8_t>& out);
    /// Replaces the file by a built file image (reads nothing of the model): the target's checks, the lock,
    /// a unique temporary file read back byte for byte before it replaces the target, the backup.
    bool writeBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    /// Writes every block of the model to a sink; false when the key is unusable or the sink fails.
    /// Record bytes the reader resets are written as the reader takes them, so a file read and written
    /// again keeps its bytes. Unlike write() it checks no limits (tests make damaged files with it).
    bool writeTo(ByteSink& sink, std::string_view key);
    /// Empty when the file format holds the model; otherwise what it cannot hold ("users 1025 > 1024").
    std::string checkWritable() const;

    /// The version text of the last file read.
    const std::string& lastVersion() const { return m_version; }
    /// What the last read found (sizes, truncation, bytes after the last block).
    const ReadDetail& lastReadDetail() const { return m_detail; }
    WriteProblem lastWriteProblem() const { return m_writeProblem; }
    /// The holder named by the lock file when the last write found it Locked.
    const LockHolder& lockHolder() const { return m_lockHolder; }
    /// The backup of the file the last write replaced (made, or why not); nullopt when the write made
    /// none (a new file, or the write stopped before).
    std::optional<BackupResult> lastBackup() const;

    /// A lock the caller holds for the file (the window holds the open configuration's); a write of the
    /// file it covers uses it, any other write takes the file's lock itself for the time of the write.
    FileLock* heldLock = nullptr;
    /// Test seam: called once a write holds the lock, before anything is written.
    std::function<void()> onLocked;
    /// The seam that creates output files (tests inject failing ones); it is given the temporary file,
    /// already created.
    std::function<std::unique_ptr<OutputFile>(const std::filesystem::path&)> openOutput;

    static bool isAcceptedVersion(std::string_view version);
    /// The file name up to the first "." with each character taken as its Windows-1250 byte, a byte of
    /// 0x83 or more shifted down by 0x83 and then anything that is not a letter or digit made "_"
    /// ("Biuro ąłó.kkd" gives "Biuro_60p"). The event database and the backups live in a folder of this name.
    static std::string baseName(const std::filesystem::path& configPath);
    /// The event database folder of a configuration file: its folder + "/" + baseName.
    static std::filesystem::path eventFolder(const std::filesystem::path& configPath);

private:
    int readBody(std::span<const std::uint8_t> rest, std::string_view key, int versionRank,
                 const std::vector<std::uint8_t>& header);
    bool writeLocked(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    /// Resolves the target of a save; false (and refused) when it is no place for the file.
    bool checkTarget(const std::filesystem::path& path, ReplaceTarget& target);
    /// Reads the written file back: it must hold exactly the image written.
    bool verifyWritten(const std::filesystem::path& written, std::span<const std::uint8_t> bytes);
    /// Reads an image as the reader will: it must read, hold nothing more and give the model's records.
    bool verifyImage(std::span<const std::uint8_t> image, std::span<const BlockSpan> blocks,
                     std::string_view key);
    /// Hands every block's data of the model to block, in the file's order; false when block refuses one.
    bool forEachBlock(const std::function<bool(std::span<const std::uint8_t>)>& block);
    /// The next block of a read: from the decoded image when there is one, else decoded from src.
    BlockRead readNext(ByteSource& src, std::string_view key, std::size_t size,
                       std::vector<std::uint8_t>& data);
    /// The bytes of the model's file image.
    std::uint64_t imageSize() const;
    bool refuse(WriteProblem problem, const std::string& logText);

    Configuration& m_model;
    const Clock* m_clock;
    std::string m_version;
    ReadDetail m_detail;
    bool m_quiet = false;                     ///< no log lines while reading (the read-back of a save)
    const DecodedBlocks* m_decoded = nullptr; ///< the read-back of a save: its blocks decoded beforehand
    std::size_t m_decodedBase = 0;            ///< where the part being read begins in the image
    std::size_t m_decodedNext = 0;
    WriteProblem m_writeProblem = WriteProblem::None;
    LockHolder m_lockHolder;
    BackupResult m_backup;
};

} // namespace vorta
