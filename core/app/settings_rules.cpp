/*
 * Holds the program frame's settings-store logic: the defaults table, the main path lookup, small
 * text parsers, window placement, the recent file list and the automatic export schedule. Reads
 * and writes go through the store's rdTxReg and wrTxReg by section and name, and toNumber is the
 * shared strict parser for stored numbers. nextExportTime relies on checkTimeField to validate the
 * daily time before it builds any date, and storeNextExportTime records its result under
 * "arch"/"arch".
 */
#include "core/app/settings_rules.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace {

// Section, name and default of each value; settingDefault searches the entries in this order.
constexpr SettingDefault kList[] = {
    {"", "pth", ""},       {"", "pthdn", ""},        {"", "adr", "-1"},
    {"", "bxspyev", "No"}, {"", "chSaveAll", "Yes"}, {"", "img", ""},
    {"", "exp", ""},       {"lang", "pth", ""},      {"lang", "hlp", ".\\lang\\VORTA_PL.HLP"},
    {"h", "h1", ""},       {"h", "h2", ""},          {"h", "h3", ""},
    {"h", "h4", ""},       {"h", "h5", ""},          {"c", "cke", "+"},
    {"c", "i1", "0"},      {"c", "i2", "0"},         {"c", "i3", "9"},
    {"c", "i4", "10"},     {"c", "i5", "13"},        {"c", "i6", "11"},
    {"c", "i7", "9"},      {"c", "i8", "15"},        {"c", "i9", "2"},
    {"c", "i10", "8"},     {"c", "ckm", "+"},        {"c", "cks", "+"},
    {"arch", "arch", "0"},
};

// Strict parse: one optional '+', then the whole rest must be a decimal number (from_chars also
// takes '-'). "+12" gives 12, while "", "+" and "12a" give nullopt.
std::optional<long long> toNumber(std::string_view s) {
    long long v = 0;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    if (b != e && *b == '+')
        ++b;
    const auto r = std::from_chars(b, e, v);
    if (b == e || r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return v;
}

} // namespace

std::span<const SettingDefault> settingsList() { return kList; }

// Linear search; the first entry whose section and name are both equal wins.
const char* settingDefault(std::string_view section, std::string_view name) {
    for (const auto& s : kList)
        if (section == s.section && name == s.name)
            return s.def;
    return nullptr;
}

std::filesystem::path mainPathFrom(Settings& store, const std::filesystem::path& programFolder) {
    const std::filesystem::path exe = programFolder / "VortaLight";
    // "pth" holds a file path, so its parent is the folder: a stored ".../VortaLight" gives the
    // folder that contains it.
    std::filesystem::path folder =
        std::filesystem::path(store.rdTxReg("", "pth", exe.string())).parent_path();
    std::error_code ec;
    // A failed check sets ec instead of throwing and counts as not a directory; the program
    // folder's file path is then written back.
    if (folder.empty() || !std::filesystem::is_directory(folder, ec)) {
        folder = programFolder;
        store.wrTxReg("", "pth", exe.string());
    }
    // This second fallback is not written to the store.
    if (folder.string().size() < 3)
        folder = programFolder;
    return folder;
}

bool isYes(std::string_view t) {
    return t.size() == 3 && std::toupper(static_cast<unsigned char>(t[0])) == 'Y' &&
           std::toupper(static_cast<unsigned char>(t[1])) == 'E' &&
           std::toupper(static_cast<unsigned char>(t[2])) == 'S';
}

int selectedModuleSetting(std::string_view text) {
    const auto v = toNumber(text);
    // "256" passes, while "257" and "abc" give -1.
    if (!v || *v < -1 || *v > 256)
        return -1;
    return static_cast<int>(*v);
}

std::string placementSection(std::string_view windowName) { return "\\Poz\\" + std::string(windowName); }

Placement restorePlacement(Settings& store, std::string_view windowName, bool withSize, Placement current) {
    const std::string sec = placementSection(windowName);
    // Read without a default: a store keeps the default it was asked with, and a 0 kept so would later
    // count as a place the user chose (hasStoredPlace).
    auto read = [&](const char* name) { return toNumber(store.rdTxReg(sec, name, "")); };
    Placement p = current;
    // A missing or non-numeric value gives 0.
    p.left = read("l").value_or(0);
    p.top = read("t").value_or(0);
    if (withSize) {
        if (const auto w = read("w"); w && *w > 40)
            p.width = static_cast<int>(*w);
        if (const auto h = read("h"); h && *h > 40)
            p.height = static_cast<int>(*h);
    }
    return p;
}

void savePlacement(Settings& store, std::string_view windowName, bool withSize, const Placement& p) {
    const std::string sec = placementSection(windowName);
    store.wrTxReg(sec, "l", std::to_string(p.left));
    store.wrTxReg(sec, "t", std::to_string(p.top));
    if (withSize)
        store.wrTxReg(sec, "w", std::to_string(p.width));
    store.wrTxReg(sec, "h", std::to_string(p.height));
}

std::vector<std::string> readRecentFiles(Settings& store) {
    std::vector<std::string> files;
    // Empty slots are skipped, so when h2 is empty h3 moves up to index 1.
    for (int i = 1; i <= kRecentFiles; ++i) {
        std::string v = store.rdTxReg("h", "h" + std::to_string(i), "");
        if (!v.empty())
            files.push_back(std::move(v));
    }
    return files;
}

void writeRecentFiles(Settings& store, const std::vector<std::string>& files) {
    for (int i = 1; i <= kRecentFiles; ++i) {
        const auto idx = static_cast<std::size_t>(i - 1);
        // Slots beyond the list are written empty, which removes older entries.
        store.wrTxReg("h", "h" + std::to_string(i), idx < files.size() ? files[idx] : std::string());
    }
}

// With {A,B,C,D,E} and path C the result is {C,A,B,D,E}; with path F it is {F,A,B,C,D}. The
// comparison is on exact text, so letter case matters.
std::vector<std::string> pushRecentFile(const std::vector<std::string>& files, std::string_view path) {
    std::vector<std::string> out;
    if (!path.empty())
        out.emplace_back(path);
    for (const auto& f : files) {
        if (out.size() >= static_cast<std::size_t>(kRecentFiles))
            break;
        if (!f.empty() && f != path)
            out.push_back(f);
    }
    return out;
}

void clearRecentHistory(Settings& store) {
    // Starts at 2, so the newest entry survives.
    for (int i = 2; i <= kRecentFiles; ++i)
        store.wrTxReg("h", "h" + std::to_string(i), "");
}

TimeFieldCheck checkTimeField(std::string_view digits, int* value) {
    if (digits.empty())
        return TimeFieldCheck::Empty;
    // Up to four digits, so "930" passes as 9:30.
    if (digits.size() > 4 || !std::all_of(digits.begin(), digits.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        return TimeFieldCheck::Invalid;
    // Safe to dereference: 1..4 digits always parse.
    const int v = static_cast<int>(*toNumber(digits));
    // "2360" and "1275" fail: the value must stay below 2360 and the minutes below 60.
    if (v < 0 || v >= 2360 || v % 100 >= 60)
        return TimeFieldCheck::Invalid;
    if (value != nullptr)
        *value = v;
    return TimeFieldCheck::Ok;
}

std::optional<std::int64_t> nextExportTime(const ExportSchedule& s, std::int64_t now) {
    int v = 0;
    // The daily time must be valid even when the interval setting decides the time.
    if (!s.autoExport || checkTimeField(s.dailyTime, &v) != TimeFieldCheck::Ok)
        return std::nullopt;
    // Seconds after midnight: 0930 gives 9 × 3600 + 30 × 60 = 34200.
    const std::int64_t hm =
        static_cast<std::int64_t>(v / 100) * 3600 + static_cast<std::int64_t>(v % 100) * 60;
    const LocalDateTime nowDt = fromLocalUnix(now);
    LocalDateTime midnight = nowDt;
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    const std::int64_t today = toLocalUnix(midnight);
    std::int64_t next = 0;
    switch (s.period) {
    case 2: {
        auto at = [&](int year, int month) {
            // monthDay is clamped to the month's length, so 31 in a 28-day February falls on the
            // 28th.
            LocalDateTime d{year, month, std::clamp(s.monthDay, 1, daysInMonth(year, month)), 0, 0, 0, 0};
            return toLocalUnix(d) + hm;
        };
        next = at(nowDt.year, nowDt.month);
        if (now >= next)
            next = nowDt.month == 12 ? at(nowDt.year + 1, 1) : at(nowDt.year, nowDt.month + 1);
        break;
    }
    case 1: {
        // Days ahead in 0..6: Monday (0) seen on a Wednesday (2) gives ((0 − 2) % 7 + 7) % 7 = 5.
        // The outer +7 and % 7 turn a negative remainder positive.
        const int days = ((std::clamp(s.weekday, 0, 6) - dayOfWeekMonday0(nowDt)) % 7 + 7) % 7;
        next = today + static_cast<std::int64_t>(days) * 86400 + hm;
        // On the same weekday with the time reached, the export moves to next week.
        if (now >= next)
            next += 7 * 86400;
        break;
    }
    // Period 0 and any value other than 1 or 2 take the daily rule.
    default:
        next = today + hm;
        if (now >= next)
            next += 86400;
        // With bit 7 set the daily result is replaced by the start of the current hour plus the
        // interval: 2 hours at 10:20 gives 12:00.
        if ((s.periodSetting & 0x80) != 0)
            next = now - now % 3600 + static_cast<std::int64_t>(s.periodSetting & 0x7F) * 3600;
        break;
    }
    // An interval of 0 hours gives no time after now: nothing is due until the settings give one (the
    // archive would otherwise run again at every check).
    if (next <= now)
        return std::nullopt;
    return next;
}

bool storeNextExportTime(Settings& store, const ExportSchedule& s, std::int64_t now) {
    const auto next = nextExportTime(s, now);
    if (!next)
        return false;
    // Written only when a time exists; otherwise the previously stored time stays.
    store.wrTxReg("arch", "arch", std::to_string(*next));
    return true;
}

std::filesystem::path exportFolder(Settings& store, std::string_view baseName,
                                   const std::filesystem::path& databasePath) {
    const std::string stored = store.rdTxReg("Syg\\" + std::string(baseName), "dirArch", "");
    std::error_code ec;
    // A stored folder that no longer exists falls back to the event database's folder.
    if (!stored.empty() && std::filesystem::is_directory(stored, ec))
        return stored;
    return databasePath.parent_path();
}

// With no space the whole text is returned: "COM3 (USB)" gives "COM3", and "COM3" stays "COM3".
std::string portNameOfEntry(std::string_view entry) { return std::string(entry.substr(0, entry.find(' '))); }

} // namespace vorta
