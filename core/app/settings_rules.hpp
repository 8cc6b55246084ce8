#pragma once
// What the program keeps in the settings store outside the configuration file, and the rules around it:
// the list of values with their defaults, window placement, the recent configuration files, the system
// identifier field, the daily export time field and the time of the next automatic export.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/system_id.hpp"

namespace vorta {

class Settings;

/// One value of the settings store with its default ("" when the value has none).
struct SettingDefault {
    const char* section;
    const char* name;
    const char* def;
};
/// Every value the program frame reads, with its default.
std::span<const SettingDefault> settingsList();
/// The default of a listed value; nullptr for a value not in the list.
const char* settingDefault(std::string_view section, std::string_view name);

/// The main path: the folder of the stored "pth" (default: a file in the program folder); a folder that no
/// longer exists, or a result shorter than 3 characters, falls back to the program folder, which is then
/// stored as "pth".
std::filesystem::path mainPathFrom(Settings& store, const std::filesystem::path& programFolder);

/// "YES" in any letter case.
bool isYes(std::string_view text);
/// The module selected at start from "adr": -1 for values that are not numbers or lie outside -1..256.
int selectedModuleSetting(std::string_view text);

// ---- window placement: section "\Poz\" + window name, values "l", "t", "w", "h" ----
struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Placement&, const Placement&) = default;
};
std::string placementSection(std::string_view windowName);
/// The placement to apply: left and top always (default 0); width and height only with withSize and only
/// when the stored value is above 40, otherwise the current ones stay.
Placement restorePlacement(Settings& store, std::string_view windowName, bool withSize, Placement current);
/// Writes "l", "t" and "h" always and "w" only with withSize.
void savePlacement(Settings& store, std::string_view windowName, bool withSize, const Placement& p);

// ---- recent files: section "h", values "h1" (newest) .. "h5" ----
inline constexpr int kRecentFiles = 5;
std::vector<std::string> readRecentFiles(Settings& store);
void writeRecentFiles(Settings& store, const std::vector<std::string>& files);
/// path first, then the previous entries without it, at most five (empty entries dropped).
std::vector<std::string> pushRecentFile(const std::vector<std::string>& files, std::string_view path);
/// Empties "h2" .. "h5"; "h1" stays.
void clearRecentHistory(Settings& store);

// ---- system identifier: core/config/system_id.hpp ----

// ---- export schedule ----
enum class TimeFieldCheck { Ok, Empty, Invalid };
/// The daily time field (four digits hhmm): empty, or a value of 0..2359 whose minutes are below 60.
TimeFieldCheck checkTimeField(std::string_view digits, int* value = nullptr);

struct ExportSchedule {
    bool autoExport = false;
    int period = 0;        ///< 0 every day, 1 every week, 2 every month
    std::string dailyTime; ///< "hhmm"
    int periodSetting = 0; ///< bits 0-6 interval hours, bit 7 interval chosen
    int weekday = 0;       ///< 0 Monday .. 6 Sunday
    int monthDay = 1;      ///< 1..31
};
/// The next export time in local Unix seconds, always after now; nullopt when automatic export is off, the
/// daily time is not a valid time or no time after now exists (an interval of 0 hours).
std::optional<std::int64_t> nextExportTime(const ExportSchedule& s, std::int64_t nowLocalUnix);
/// nextExportTime stored as decimal text in "arch"/"arch"; false when nothing was stored.
bool storeNextExportTime(Settings& store, const ExportSchedule& s, std::int64_t nowLocalUnix);

/// The folder archives go to: the configuration's stored "Syg\<base name>"/"dirArch" when that folder
/// exists, otherwise the folder of the event database.
std::filesystem::path exportFolder(Settings& store, std::string_view baseName,
                                   const std::filesystem::path& databasePath);

/// The port name of a port list entry: its text up to the first space.
std::string portNameOfEntry(std::string_view entry);

} // namespace vorta
