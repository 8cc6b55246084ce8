/*
 * Tests the rules behind the settings window and the configuration header. Window placement is
 * kept in settings, along with the list of recent files, the main path, setting defaults and
 * switches. The system identifier field, export times and the export folder are covered too, as
 * are the checks and plan for applying changed settings and for a new configuration. Settings live
 * in a MemorySettings object per test. Times come from at(), a local date and time in Unix
 * seconds, so the export expectations follow the local calendar.
 */
#include "core/app/settings_rules.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/app/new_config_rules.hpp"
#include "core/app/settings_apply.hpp"
#include "core/model/config_header.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"

namespace vorta {
namespace {
namespace fs = std::filesystem;

// The seconds and the last field are 0, so every time here falls on a whole minute.
std::int64_t at(int y, int mo, int d, int h, int mi) { return toLocalUnix({y, mo, d, h, mi, 0, 0}); }

// With nothing saved, the position is 0, 0 and the current size is kept. A saved width or height
// of 40 or less is not applied: 40 leaves 300, while 41 is taken.
TEST(Placement, SizesOf40OrLessAreIgnoredAndMissingValuesGiveOrigin) {
    MemorySettings s;
    const Placement current{5, 6, 300, 200};
    EXPECT_EQ(restorePlacement(s, "Setings", true, current), (Placement{0, 0, 300, 200}));
    savePlacement(s, "Setings", true, {10, 20, 40, 41});
    EXPECT_EQ(restorePlacement(s, "Setings", true, current), (Placement{10, 20, 300, 41}));
    // Without size only the position is applied.
    savePlacement(s, "Setings", true, {11, 21, 500, 400});
    // Restoring without size applies x and y only, though a width of 500 was saved under
    // "\Poz\Setings".
    EXPECT_EQ(restorePlacement(s, "Setings", false, current), (Placement{11, 21, 300, 200}));
    std::string v;
    EXPECT_TRUE(s.get("\\Poz\\Setings", "w", v));
    EXPECT_EQ(v, "500");
}

// Saving without size writes h but no w.
TEST(Placement, SavingWithoutSizeLeavesWidthAlone) {
    MemorySettings s;
    savePlacement(s, "FKolorki", false, {1, 2, 333, 444});
    std::string v;
    EXPECT_FALSE(s.get("\\Poz\\FKolorki", "w", v));
    EXPECT_TRUE(s.get("\\Poz\\FKolorki", "h", v));
    EXPECT_EQ(v, "444");
}

// The pushed name moves to the front, an earlier copy of it is dropped, and the list is cut to
// five, so pushing "f" drops "e".
TEST(RecentFiles, NewestFirstWithoutDuplicatesAtMostFive) {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    EXPECT_EQ(pushRecentFile(five, "c"), (std::vector<std::string>{"c", "a", "b", "d", "e"}));
    EXPECT_EQ(pushRecentFile(five, "f"), (std::vector<std::string>{"f", "a", "b", "c", "d"}));
    EXPECT_EQ(pushRecentFile({}, "x"), (std::vector<std::string>{"x"}));
}

// Clearing the history keeps only the first entry of the list.
TEST(RecentFiles, ClearingTheHistoryKeepsTheNewest) {
    MemorySettings s;
    writeRecentFiles(s, {"/a.kkd", "/b.kkd", "/c.kkd"});
    EXPECT_EQ(readRecentFiles(s), (std::vector<std::string>{"/a.kkd", "/b.kkd", "/c.kkd"}));
    clearRecentHistory(s);
    EXPECT_EQ(readRecentFiles(s), (std::vector<std::string>{"/a.kkd"}));
}

// A stored main path whose folder does not exist falls back to the program folder, and the setting
// is rewritten with a path inside that folder. A path directly under "/" falls back as well.
TEST(SettingsList, MainPathFallsBackToTheProgramFolderAndStoresIt) {
    MemorySettings s;
    const auto program = std::filesystem::temp_directory_path();
    s.wrTxReg("", "pth", "/no/such/folder/VortaLight");
    EXPECT_EQ(mainPathFrom(s, program), program);
    std::string v;
    ASSERT_TRUE(s.get("", "pth", v));
    EXPECT_EQ(std::filesystem::path(v).parent_path(), program);
    MemorySettings root;
    root.wrTxReg("", "pth", "/VortaLight"); // "/" is too short a main path
    EXPECT_EQ(mainPathFrom(root, program), program);
}

// settingDefault gives the default text, or nullptr for an unknown name. isYes ignores case but
// not a trailing space. selectedModuleSetting accepts 256, and gives -1 for 257, -2 and text that
// is no number.
TEST(SettingsList, DefaultsAndSwitches) {
    EXPECT_STREQ(settingDefault("", "chSaveAll"), "Yes");
    EXPECT_STREQ(settingDefault("c", "i8"), "15");
    EXPECT_EQ(settingDefault("", "nothing"), nullptr);
    EXPECT_TRUE(isYes("yEs"));
    EXPECT_FALSE(isYes("Yes "));
    EXPECT_FALSE(isYes("No"));
    EXPECT_EQ(selectedModuleSetting("256"), 256);
    EXPECT_EQ(selectedModuleSetting("257"), -1);
    EXPECT_EQ(selectedModuleSetting("-2"), -1);
    EXPECT_EQ(selectedModuleSetting("x"), -1);
}

// Only hex digits are kept, in upper case, and at most ten of them, so "0123456789ABCDEF" keeps
// its first ten. Three digits are refused and four accepted. identifierBytes pads to ten bytes
// with 0xFF, and identifierText drops the padding again.
TEST(SystemIdentifier, FieldAcceptsHexDigitsInUpperCaseAndStoresFFAfterThem) {
    EXPECT_EQ(identifierFieldText("12ab"), "12AB");
    EXPECT_EQ(identifierFieldText("1g2-h3z4"), "1234");
    EXPECT_EQ(identifierFieldText("0123456789ABCDEF"), "0123456789");
    EXPECT_FALSE(identifierAccepted(identifierFieldText("12a")));
    EXPECT_TRUE(identifierAccepted(identifierFieldText("12ab")));
    const auto b = identifierBytes("12AB");
    EXPECT_EQ(b, (std::array<std::uint8_t, 10>{'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(identifierText(b), "12AB");
    EXPECT_TRUE(identifierValidForLink(b));
    EXPECT_FALSE(identifierValidForLink(identifierBytes("12A")));
}

// The field is HHMM with hours up to 23 and minutes up to 59. The value is written through the
// pointer on Ok, and empty text has its own result.
TEST(ExportTime, TimeField) {
    int v = -1;
    EXPECT_EQ(checkTimeField("2359", &v), TimeFieldCheck::Ok);
    EXPECT_EQ(v, 2359);
    EXPECT_EQ(checkTimeField("2360"), TimeFieldCheck::Invalid);
    EXPECT_EQ(checkTimeField("1260"), TimeFieldCheck::Invalid);
    EXPECT_EQ(checkTimeField("0000"), TimeFieldCheck::Ok);
    EXPECT_EQ(checkTimeField(""), TimeFieldCheck::Empty);
    EXPECT_EQ(checkTimeField("12a0"), TimeFieldCheck::Invalid);
}

// A daily 06:00 export seen at 07:00 is due the next morning, at 05:00 the same day, and on 31
// December in the new year. The interval 0x80 | 3 taken at 10:25 gives 13:00. Monthly (period 2)
// on day 15 moves to the next month or the next year as needed. Weekly (period 1) with weekday 0
// is Monday.
TEST(ExportTime, NextExportTime) {
    ExportSchedule daily;
    daily.autoExport = true;
    daily.dailyTime = "0600";
    EXPECT_EQ(nextExportTime(daily, at(2026, 3, 10, 7, 0)), at(2026, 3, 11, 6, 0));
    EXPECT_EQ(nextExportTime(daily, at(2026, 3, 10, 5, 0)), at(2026, 3, 10, 6, 0));
    EXPECT_EQ(nextExportTime(daily, at(2026, 12, 31, 23, 0)), at(2027, 1, 1, 6, 0));

    ExportSchedule interval = daily;
    interval.periodSetting = 0x80 | 3;
    EXPECT_EQ(nextExportTime(interval, at(2026, 3, 10, 10, 25)), at(2026, 3, 10, 13, 0));

    ExportSchedule monthly = daily;
    monthly.period = 2;
    monthly.monthDay = 15;
    EXPECT_EQ(nextExportTime(monthly, at(2026, 12, 20, 9, 0)), at(2027, 1, 15, 6, 0));
    EXPECT_EQ(nextExportTime(monthly, at(2026, 3, 2, 9, 0)), at(2026, 3, 15, 6, 0));
    monthly.monthDay = 31; // a month without day 31 exports on its last day
    EXPECT_EQ(nextExportTime(monthly, at(2026, 4, 1, 9, 0)), at(2026, 4, 30, 6, 0));

    ExportSchedule weekly = daily;
    weekly.period = 1;
    weekly.weekday = 0;                                                              // Monday
    EXPECT_EQ(nextExportTime(weekly, at(2026, 3, 11, 9, 0)), at(2026, 3, 16, 6, 0)); // Wednesday
    EXPECT_EQ(nextExportTime(weekly, at(2026, 3, 9, 5, 0)), at(2026, 3, 9, 6, 0));   // Monday before 6
    EXPECT_EQ(nextExportTime(weekly, at(2026, 3, 9, 7, 0)), at(2026, 3, 16, 6, 0));  // Monday after 6
}

TEST(ExportTime, TheNextTimeIsAlwaysAfterNow) {
    // At the export time itself the next one is a period later, so an archive that finishes within its
    // second is not due again at once.
    ExportSchedule daily;
    daily.autoExport = true;
    daily.dailyTime = "0600";
    EXPECT_EQ(nextExportTime(daily, at(2026, 3, 10, 6, 0)), at(2026, 3, 11, 6, 0));
    ExportSchedule weekly = daily;
    weekly.period = 1; // Monday
    EXPECT_EQ(nextExportTime(weekly, at(2026, 3, 9, 6, 0)), at(2026, 3, 16, 6, 0));
    ExportSchedule monthly = daily;
    monthly.period = 2;
    monthly.monthDay = 10;
    // A monthly export seen at its own time moves a whole month on, here from 10 March to 10
    // April.
    EXPECT_EQ(nextExportTime(monthly, at(2026, 3, 10, 6, 0)), at(2026, 4, 10, 6, 0));
    // An interval of 0 hours has no time after now.
    ExportSchedule interval = daily;
    interval.periodSetting = 0x80;
    EXPECT_EQ(nextExportTime(interval, at(2026, 3, 10, 10, 25)), std::nullopt);
    EXPECT_EQ(nextExportTime(interval, at(2026, 3, 10, 10, 0)), std::nullopt);
}

// The export folder is the database's folder unless the dirArch stored under "Syg\<name>" for that
// configuration names a folder that exists.
TEST(ExportTime, ExportFolderIsTheStoredOneWhenItExists) {
    MemorySettings s;
    const fs::path db = fs::path("/data/site/Biuro/Biuro.s3db");
    EXPECT_EQ(exportFolder(s, "Biuro", db), fs::path("/data/site/Biuro"));
    const fs::path there = fs::temp_directory_path();
    s.wrTxReg("Syg\\Biuro", "dirArch", there.string());
    EXPECT_EQ(exportFolder(s, "Biuro", db), there);
    EXPECT_EQ(exportFolder(s, "Other", db), fs::path("/data/site/Biuro")); // per configuration
    s.wrTxReg("Syg\\Biuro", "dirArch", "/nonexistent/arch");
    EXPECT_EQ(exportFolder(s, "Biuro", db), fs::path("/data/site/Biuro"));
}

// Nothing is stored, and false is returned, while automatic export is off or the daily time is not
// HHMM ("6:00"). Otherwise the next time goes under "arch", "arch" as decimal Unix seconds.
TEST(ExportTime, NothingIsStoredWhenOffOrNotATime) {
    MemorySettings s;
    ExportSchedule e;
    e.dailyTime = "0600";
    EXPECT_FALSE(storeNextExportTime(s, e, at(2026, 3, 10, 7, 0)));
    e.autoExport = true;
    e.dailyTime = "6:00";
    EXPECT_FALSE(storeNextExportTime(s, e, at(2026, 3, 10, 7, 0)));
    std::string v;
    EXPECT_FALSE(s.get("arch", "arch", v));
    e.dailyTime = "0600";
    EXPECT_TRUE(storeNextExportTime(s, e, at(2026, 3, 10, 7, 0)));
    ASSERT_TRUE(s.get("arch", "arch", v));
    EXPECT_EQ(v, std::to_string(at(2026, 3, 11, 6, 0)));
}

// The values taken as already stored, which each apply test compares the window's values against.
SettingsValues stored() {
    SettingsValues v;
    v.identifier = "12AB";
    v.portName = "COM3";
    v.dailyTime = "0600";
    return v;
}

// A three-digit identifier is refused. A changed identifier needs a question only when the third
// argument is positive (2); 0 and -1 give Ok, and an unchanged identifier never asks.
TEST(SettingsApply, RefusesShortIdentifierAndAsksWhenModulesAreSilent) {
    SettingsValues w = stored();
    w.identifier = identifierFieldText("12a");
    EXPECT_EQ(checkApply(stored(), w, 0), ApplyCheck::Refused);
    w.identifier = "12AC";
    EXPECT_EQ(checkApply(stored(), w, 0), ApplyCheck::Ok);
    EXPECT_EQ(checkApply(stored(), w, -1), ApplyCheck::Ok);
    EXPECT_EQ(checkApply(stored(), w, 2), ApplyCheck::AskIdentifier);
    EXPECT_EQ(checkApply(stored(), stored(), 2), ApplyCheck::Ok);
}

// Unchanged values plan nothing. A new identifier with every module answering is stored and queues
// the identifier job; with the link closed it resets identities instead; answered No, it changes
// nothing. A new port reopens the link, the export-new-only flag resets export progress, and
// clampLines raises 999 to 1000.
TEST(SettingsApply, Plan) {
    SettingsValues w = stored();
    ApplyPlan p = finishApply(stored(), w, 0, true, true);
    EXPECT_FALSE(p.modified || p.identifierChanged || p.reopenLink || p.queueIdentifierJob);

    w.identifier = "12AC";
    p = finishApply(stored(), w, 0, true, true); // every module answers
    EXPECT_TRUE(p.identifierChanged && p.modified && p.queueIdentifierJob);
    EXPECT_FALSE(p.resetIdentities);
    p = finishApply(stored(), w, -1, true, false); // link closed
    EXPECT_TRUE(p.resetIdentities);
    EXPECT_FALSE(p.queueIdentifierJob);
    p = finishApply(stored(), w, 2, false, true); // answered No
    EXPECT_FALSE(p.identifierChanged || p.resetIdentities || p.modified);

    w = stored();
    w.portName = "COM4";
    w.flags = kFlagExportNewOnly;
    p = finishApply(stored(), w, 0, true, true);
    EXPECT_TRUE(p.modified && p.reopenLink && p.resetExportProgress);
    EXPECT_EQ(clampLines(999), 1000);
}

// An empty name, or one holding "../", counts as missing. The path is <main>/dane/<name>.kkd.
TEST(NewConfiguration, Checks) {
    EXPECT_EQ(checkNewConfiguration("", "12AB"), NewConfigCheck::NameMissing);
    EXPECT_EQ(checkNewConfiguration("../x", "12AB"), NewConfigCheck::NameMissing);
    EXPECT_EQ(checkNewConfiguration("Biuro", "12A"), NewConfigCheck::IdentifierInvalid);
    EXPECT_EQ(checkNewConfiguration("Biuro", "12AB"), NewConfigCheck::Ok);
    EXPECT_EQ(newConfigurationPath("/m", "Biuro"), std::filesystem::path("/m/dane/Biuro.kkd"));
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

// storeValues pads the identifier with six 0xFF bytes. It adds the window's flags to the flag bits
// the window does not edit, so 0x0103 stays. Interval and hours share the period byte: 0x80 | 3 =
// 0x83. Reading the header back gives the same values, so finishApply sees nothing modified.
TEST(SettingsApply, HeaderRoundTripStoresTheIdentifierWithSixFF) {
    TConfigHeader h;
    h.clear();
    h.setU16(TConfigHeader::kFlags, 0x0103); // bits the window does not edit
    SettingsValues v = valuesFromHeader(h, true);
    v.identifier = identifierFieldText("12ab");
    v.flags = kFlagUserSync | kFlagExportExcel;
    v.dailyTime = "2359";
    v.hours = 3;
    v.interval = true;
    v.linesLimit = true;
    v.linesPerFile = 20000;
    v.portName = "COM12";
    storeValues(h, v, true);
    const auto id = h.systemId();
    EXPECT_EQ(std::vector<std::uint8_t>(id.begin(), id.end()),
              (std::vector<std::uint8_t>{'1', '2', 'A', 'B', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(h.u16(TConfigHeader::kFlags), 0x0103 | kFlagUserSync | kFlagExportExcel);
    EXPECT_EQ(h.b[TConfigHeader::kPeriod], 0x83);
    const SettingsValues back = valuesFromHeader(h, true);
    EXPECT_EQ(back.identifier, "12AB");
    EXPECT_EQ(back.dailyTime, "2359");
    EXPECT_EQ(back.portName, "COM12");
    EXPECT_EQ(back.linesPerFile, 20000);
    EXPECT_FALSE(finishApply(back, back, 0, true, true).modified);
}

} // namespace
} // namespace vorta
