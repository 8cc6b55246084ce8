#pragma once
// The archive export ("Eksportuj", the schedule, `vorta events archive`): every event, or with
// configuration flag 32 only those above the stored "lastAutoInc", into a new file in the export folder
// named "%d_%d_%d_%d_%d_%d_<base name>.csv|xls" (flag 16: SYLK), split into parts "_p_1", ... of the lines
// per export file when export flags bit 0 is set. One operation for all three callers.
//
// No event is lost, repeated or shifted:
//   - the rows are those up to the highest auto_inc read at the start (rows stored meanwhile come next
//     time), above the stored "lastAutoInc" parsed as a number and bound as a value (a value that is not
//     a number counts as 0 and is logged: the whole table is archived, never a condition pasted in);
//   - every part is a temporary file until all are complete; then all are renamed and only then
//     "lastAutoInc" becomes that bound. A failure removes them and keeps "lastAutoInc" (the log says why);
//   - two archives of one event database never run at once, in one program or two (the program and
//     `vorta`): a lock file beside the database; the second is refused (Busy) and changes nothing.
// In every case but Busy "lastDtArch" (now, local seconds) and the next export time ("arch"/"arch") are
// stored; when automatic export is on but no time after now exists, kNoExportTime is stored (with a log
// line) and nothing is due until the settings give a time. The archive leaves the command queue and the
// polling alone: it only reads the database, in batches, with the lock released between them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/app/settings_rules.hpp"
#include "core/events/event_grid.hpp"
#include "core/reports/event_export.hpp"
#include "core/sys/file_lock.hpp"

namespace vorta {

class Clock;
class Configuration;
class Settings;
class TFDataMod;
struct TConfigHeader;

/// What the configuration says about its archive.
struct ArchiveSettings {
    bool sylk = false;             ///< configuration flag 16 ("Excel")
    bool newOnly = false;          ///< configuration flag 32
    std::int64_t linesPerFile = 0; ///< export flags bit 0: lines per export file; 0: one file
    ExportSchedule schedule;       ///< automatic export and its period
};
/// The archive settings in a configuration header.
ArchiveSettings archiveSettingsOf(const TConfigHeader& header);

struct ArchiveJob {
    TFDataMod* db = nullptr;
    std::filesystem::path databasePath;
    std::string configName;       ///< "Arch\" + this keeps the progress
    std::string baseName;         ///< the configuration's base name (in the file name)
    std::filesystem::path folder; ///< exportFolder()
    ArchiveSettings settings;
    Settings* store = nullptr; ///< the program's settings
    const Clock* clock = nullptr;
    EventGridNames names;
    CodePage codePage = activeCodePage();
    std::int64_t batchRows = 1'000;
    /// Asked before every batch; false stops the archive (as a failure: no file, progress kept).
    std::function<bool()> keepGoing;
};

struct ArchiveResult {
    enum class Outcome {
        Written,    ///< files written, "lastAutoInc" moved on
        NothingNew, ///< no rows: no file
        Busy,       ///< another archive of this database runs (holder)
        Failed,     ///< error says why; no file
    };
    Outcome outcome = Outcome::Failed;
    std::vector<std::filesystem::path> files;
    std::int64_t rows = 0;
    std::int64_t lastAutoInc = 0;         ///< as stored afterwards
    std::int64_t lastDtArch = 0;          ///< as stored afterwards
    std::optional<std::int64_t> nextTime; ///< the next export time stored (none: off or no time)
    std::string error;
    LockHolder holder;
};

/// The archive of an open configuration: its header's settings, name and base name, the export folder of
/// the settings, the names its rows need (copied, so the archive may run on another thread). The caller
/// holds the model lock (or owns the configuration alone).
ArchiveJob archiveJobOf(const Configuration& config, const std::filesystem::path& configPath, TFDataMod& db,
                        Settings& store, const Clock& clock);

/// Runs the archive on the calling thread.
ArchiveResult runArchive(const ArchiveJob& job);
/// The file whose lock file keeps two archives of a database apart.
std::filesystem::path archiveLockPath(const std::filesystem::path& databasePath);
/// The settings section of a configuration's archive progress.
std::string archiveSection(const std::string& configName);

} // namespace vorta
