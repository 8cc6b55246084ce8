#pragma once
// Time-stamped backups of a configuration file: before a save replaces the file, its previous content is
// copied to "<stem>_<Y>_<M>_<D>_<h>_<m>_<s>.bck" in the file's event folder. A name already taken (a
// second save within the same second) gets "_2", "_3", ... before ".bck": a backup is never overwritten.
// Only the newest backups are kept (the setting "bckKeep", default 50, 0 keeps all), ordered by the time
// in their names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/sys/local_time.hpp"

namespace vorta {

inline constexpr int kDefaultBackupsKept = 50;

/// How many backups of a file to keep: the setting "bckKeep" of the program (default 50; 0 keeps all).
int backupsKept();

/// The time and repeat number a backup name of the configuration stem carries; nullopt for any other name.
struct BackupStamp {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int repeat = 1; ///< 1 without a suffix, n for "_n"
    auto operator<=>(const BackupStamp&) const = default;
};
std::optional<BackupStamp> backupStampOf(std::string_view fileName, std::string_view stem);

struct BackupResult {
    bool made = false;
    std::filesystem::path path;   ///< the backup written (when made)
    std::filesystem::path folder; ///< where it was to go
    std::string reason;           ///< why it was not made (the system's words)
};

/// Copies `source` (the file a save is about to replace) as a backup of the configuration at
/// `configPath` taken at `at`: in its event folder (made when missing, with the owner of the source where
/// the system allows), under the first free name; the copy keeps the source's owner and permissions where
/// the system allows. Then removes the oldest backups beyond `keep` (0: none).
BackupResult makeBackup(const std::filesystem::path& source, const std::filesystem::path& configPath,
                        const LocalDateTime& at, int keep);

/// Removes the oldest backups of the configuration beyond the newest `keep`; the number removed.
int pruneBackups(const std::filesystem::path& configPath, int keep);

} // namespace vorta
