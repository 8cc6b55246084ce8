#pragma once
// What "vorta schedules" and "vorta explain" share: reading a configuration file (with its lock held when
// it is to be saved), saving it with a backup, and the value and time texts of the command line.
#include <memory>
#include <ostream>
#include <string>

#include "core/model/configuration.hpp"
#include "core/sys/file_lock.hpp"

namespace vorta {
class TFileIO;
}

namespace vorta::cli {

/// Reads path with key (the fixed key when empty); false with one sentence on err.
bool readConfigFile(const std::string& command, const std::string& path, const std::string& key,
                    Configuration& config, std::ostream& err);
/// Saves config over path (the old file kept as a backup) with the held lock; false with one sentence.
/// A backup that could not be made is said on err after a save that succeeded.
bool saveConfigFile(const std::string& command, const std::string& path, const std::string& key,
                    Configuration& config, FileLock& lock, std::ostream& err);
/// Says on err when the last write of io replaced the file without a backup: "<command>: warning: no
/// backup of PATH could be made in FOLDER (reason)."
void warnMissingBackup(const std::string& command, const std::string& path, const TFileIO& io,
                       std::ostream& err);
/// "HH:MM" (00:00..24:00) as minutes; -1 when it is not a time.
int parseMinutes(const std::string& text);
/// A whole number in [lo, hi]; false otherwise.
bool parseNumber(const std::string& text, int lo, int hi, int& out);

} // namespace vorta::cli
