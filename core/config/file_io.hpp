#pragma once
// TFileIO: reads a configuration file ("*.kkd") into a Configuration and writes it back.
// The file is a sequence of blocks (core/config/block.hpp): header, information input names, users,
// groups, group assignments, user assignments, modules, exceptions, exceptional daily schedules,
// exceptional time frames, exception values. Writing goes to "<name>.old" first and replaces the file
// only when the new content is complete; the previous file is kept as a time-stamped ".bck" copy in
// the event database folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/block.hpp"
#include "core/config/configuration.hpp"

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

    explicit TFileIO(Configuration& model);
    TFileIO(Configuration& model, const Clock& clock);

    /// Reads the file into the model (cleared first, whatever the result).
    int read(const std::filesystem::path& path, std::string_view key);
    /// Reads with the data encoding key and, when that key does not fit (4), once more with the fixed key.
    int readWithFallback(const std::filesystem::path& path, std::string_view dataKey);
    /// Same, from the bytes of a file.
    int readBytes(std::span<const std::uint8_t> bytes, std::string_view key);
    /// Writes the model to the file through "<name>.old"; true when the new file replaced the old one.
    bool write(const std::filesystem::path& path, std::string_view key);
    /// Writes every block of the model to a sink; false when the key is unusable or the sink fails.
    bool writeTo(ByteSink& sink, std::string_view key);

    /// The version text of the last file read.
    const std::string& lastVersion() const { return m_version; }
    /// The seam that creates output files (tests inject failing ones).
    std::function<std::unique_ptr<OutputFile>(const std::filesystem::path&)> openOutput;

    static bool isAcceptedVersion(std::string_view version);
    /// The file name up to the first "." with each character taken as its Windows-1250 byte, a byte of
    /// 0x83 or more shifted down by 0x83 and then anything that is not a letter or digit made "_"
    /// ("Biuro ąłó.kkd" gives "Biuro_60p"). The event database and the backups live in a folder of this name.
    static std::string baseName(const std::filesystem::path& configPath);
    /// The event database folder of a configuration file: its folder + "/" + baseName.
    static std::filesystem::path eventFolder(const std::filesystem::path& configPath);
    /// The backup path of a save at the given local time.
    std::filesystem::path backupPath(const std::filesystem::path& configPath) const;

private:
    int readBody(std::span<const std::uint8_t> rest, std::string_view key, int versionRank,
                 const std::vector<std::uint8_t>& header);

    Configuration& m_model;
    const Clock* m_clock;
    std::string m_version;
};

} // namespace vorta
