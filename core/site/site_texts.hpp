#pragma once
// The command-line tool's sentences for what opening, locking and saving a configuration and opening a port
// found: one sentence per failure, each with its reason, whichever command met it.
#include <optional>
#include <string>

#include "core/config/config_save.hpp"
#include "core/config/file_io.hpp"
#include "core/events/event_database.hpp"
#include "core/sys/file_lock.hpp"

namespace vorta {

struct SiteOpened;

/// A read result other than kReadOk with what the read found.
std::string readFailureSentence(int result, const ReadDetail& detail, const std::string& path);
/// Another program holds the file.
std::string lockSentence(const std::string& path, const LockHolder& holder);
/// What opening a site found (lock held or read failed).
std::string siteOpenSentence(const SiteOpened& opened, const std::string& path);
/// A save that did not happen; limits: what the format cannot hold (WriteProblem::Limits).
std::string saveFailureSentence(const std::string& path, WriteProblem problem, const LockHolder& holder,
                                const std::string& limits = {});
std::string saveFailureSentence(const std::string& path, const SaveProblem& problem);
/// The event database that takes no events (EventImport::lastingFailure): SQLite's words and the system's.
std::string eventStoreSentence(const std::string& dbPath, const SqlError& error);
/// A save that replaced the file without a backup ("warning: no backup of P could be made in F (reason)."):
/// "" when the backup was made or none was due.
std::string backupWarning(const std::string& path, const std::optional<BackupResult>& backup);
/// A serial port that does not open, with the reason found when there is one (on a second line).
std::string portOpenSentence(const std::string& port);

} // namespace vorta
