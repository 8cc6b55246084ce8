#pragma once
// The users report ("Raport o użytkownikach") as plain content: the heading, per user the labelled fields
// chosen by the operator and, optionally, the table of the modules the user is present in; and the report
// file's name. The PDF writer (core/reports) lays it out. UI-free; the caller holds the model lock.
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace vorta {

class Configuration;

struct UserReportOptions {
    bool description = false;
    bool ledger = false;
    bool card = false;
    bool code = false;
    bool modules = false;
    /// Identifiers and codes are printed only after the program password was given again.
    bool needsPassword() const { return card || code; }
};

struct UserReportEntry {
    std::vector<std::pair<std::string, std::string>> fields; ///< (label, value), printed "label: value"
    std::vector<std::vector<std::string>> modules;           ///< one row per module the user is present in
};

struct UserReport {
    std::string heading;              ///< "System: <name>   Raport o użytkownikach"
    std::vector<std::string> columns; ///< headers of the modules table (empty without the table)
    std::vector<UserReportEntry> users;
};

/// The report of the given users (in the given order; unknown identifiers are skipped).
UserReport buildUserReport(const Configuration& config, const std::vector<int>& ids,
                           const UserReportOptions& options);
/// The report file beside the configuration file: "<folder>/<name>_<y>_<m>_<d>_<h>_<min>_<s>.pdf".
std::string userReportPath(const std::string& configPath, const std::tm& local);

} // namespace vorta
