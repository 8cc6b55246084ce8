#pragma once
// The settings window's apply rules over plain values: what is refused, what counts as a change and what
// has to follow (identity reset, export progress reset, link reopening, the identifier job, the next
// export time). The window asks the operator's question between checkApply() and finishApply(). The edits
// of the open configuration at the end take the model lock themselves (the caller holds none).
#include <string>
#include <string_view>

namespace vorta {

class Configuration;
struct TConfigHeader;

/// Configuration flags edited by the settings window.
inline constexpr int kFlagUserSync = 128;
inline constexpr int kFlagTimeSync = 64;
inline constexpr int kFlagExportNewOnly = 32;
inline constexpr int kFlagExportExcel = 16;
inline constexpr int kFlagUniqueLedger = 8;

/// The values of the settings window, and the same values as stored in the configuration.
struct SettingsValues {
    std::string description;
    std::string identifier; ///< field text: upper-case hexadecimal digits
    std::string portName;
    int flags = 0;
    bool autoDownload = false;
    bool autoArchive = false;
    int archivePeriod = 0; ///< 0 every day, 1 weekday, 2 day of month
    bool linesLimit = false;
    int linesPerFile = 10000;
    std::string dailyTime; ///< "hhmm"
    int weekday = 0;
    int monthDay = 1;
    int hours = 0;         ///< period setting bits 0-6
    bool interval = false; ///< period setting bit 7
    bool saveOnlyChanges = true;
    int periodSetting() const { return (hours & 0x7F) | (interval ? 0x80 : 0); }
};

enum class ApplyCheck {
    Refused,       ///< identifier shorter than 4 characters: warn, keep the window open
    Ok,            ///< go on without a question
    AskIdentifier, ///< some modules do not answer: ask before changing the identifier
};

/// modulesWithoutLink: modules without communication, -1 when the link is closed or there are no modules.
ApplyCheck checkApply(const SettingsValues& stored, const SettingsValues& window, int modulesWithoutLink);

struct ApplyPlan {
    bool identifierChanged = false;
    bool resetIdentities = false;     ///< every module's identity becomes "not yet known"
    bool resetExportProgress = false; ///< "lastAutoInc" := "0"
    bool modified = false;            ///< enable the save command
    bool reopenLink = false;
    bool queueIdentifierJob = false; ///< job 25 with the progress window
    bool scheduleExport = false;     ///< run nextExportTime
};

/// identifierConfirmed: false when the operator answered No to the question (the identifier then counts as
/// unchanged).
ApplyPlan finishApply(const SettingsValues& stored, const SettingsValues& window, int modulesWithoutLink,
                      bool identifierConfirmed, bool linkOpen);

/// The values of a configuration header (the program switch comes from outside).
SettingsValues valuesFromHeader(const TConfigHeader& header, bool saveOnlyChanges);
/// Stores the values into the header; the identifier bytes only when storeIdentifier is set.
void storeValues(TConfigHeader& header, const SettingsValues& v, bool storeIdentifier);

/// The value the line number field keeps when it is left: at least 1000.
int clampLines(int lines);

// --- Edits of the open configuration (each one step under the model lock it takes) ------------------------
/// "Zastosuj": storeValues into the configuration's header. With markIdentifierJob the modules that are ours
/// are marked for the identifier job (markForNewIdentifier) in the same step, since the worker reads the
/// identifier at each poll.
void applySettings(Configuration& config, const SettingsValues& v, bool storeIdentifier,
                   bool markIdentifierJob);
/// The name of information input index (0..4).
void setInformationName(Configuration& config, int index, std::string_view name);
/// The information names, the configuration's name and its description emptied (the window's reset).
void clearConfigurationNames(Configuration& config);
/// "Odczyt zdarzeń" (the events window's switch, the header byte the settings window shows as well).
void setAutoDownload(Configuration& config, bool on);
/// The module selected in the module list, kept in the header so a loaded configuration restores it.
void storeSelectedModule(Configuration& config, int address);

} // namespace vorta
