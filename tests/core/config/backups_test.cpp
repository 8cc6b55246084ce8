// A save and what lies beside the file: a time-stamped backup of every version replaced (never one
// overwritten), only the newest kept, a read-only file left alone, a backup that cannot be made said, the
// owner and permissions kept, and the temporary files of a killed save cleared away by the next save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/config/config_backups.hpp"
#include "core/config/file_io.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/config/sample_config.hpp"

using namespace vorta;
using namespace vorta::cfgtest;
namespace fs = std::filesystem;

namespace {

// Collects every log line so a test can look for the error that a failed backup writes.
struct CaptureLog : LogSink {
    std::vector<std::string> lines;
    void write(std::string_view t) override { lines.emplace_back(t); }
};

// Reads the whole file as bytes; the result is empty if the file cannot be opened.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Sorted so that comparisons do not depend on the directory's iteration order.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// SetUp makes a fresh folder under /tmp and swaps in the capturing log and the in-memory settings.
// It keeps the previous ones so TearDown can restore them. Every test starts from the sample
// configuration.
class Backups : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_bck_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        prevLog = setLogSink(&log);
        prevSettings = setSettings(&settings);
        buildSample(c);
    }
    void TearDown() override {
        setSettings(prevSettings);
        setLogSink(prevLog);
        // Owner permissions on the folder come back first so that remove_all can delete its
        // entries.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    fs::path dir;
    CaptureLog log;
    LogSink* prevLog = nullptr;
    MemorySettings settings;
    Settings* prevSettings = nullptr;
    ManualClock clock;
    Configuration c;
};

} // namespace

TEST(BackupNames, OnlyTheNamesASaveGivesCarryATime) {
    struct Row {
        const char* name;
        bool isBackup;
        BackupStamp stamp;
    };
    const Row rows[] = {
        {"site_2026_3_4_5_6_7.bck", true, {2026, 3, 4, 5, 6, 7, 1}},
        {"site_2026_12_31_23_59_59_2.bck", true, {2026, 12, 31, 23, 59, 59, 2}},
        {"site_2026_3_4_5_6_7_1.bck", false, {}},   // a repeat starts at 2
        {"site_2026_3_4_5_6.bck", false, {}},       // a number missing
        {"site_2026_3_4_5_6_7_2_2.bck", false, {}}, // one too many
        {"site_2026_3_4_5_6_x.bck", false, {}},
        {"site_2026_3_4_5_6_7_.bck", false, {}},
        {"site_2026_3_4_5_6_7.bak", false, {}},
        {"other_2026_3_4_5_6_7.bck", false, {}}, // another configuration's
        {"site2_2026_3_4_5_6_7.bck", false, {}},
        {"site_notes.bck", false, {}},
    };
    for (const Row& r : rows) {
        // A name counts only with base "site", six numbers, an optional repeat number of 2 or
        // more, and the .bck ending. Without a repeat number, the stamp's last field is 1.
        const auto s = backupStampOf(r.name, "site");
        EXPECT_EQ(s.has_value(), r.isBackup) << r.name;
        if (s && r.isBackup) {
            EXPECT_EQ(*s, r.stamp) << r.name;
        }
    }
}

TEST_F(Backups, OnlyTheNewestAreKeptOrderedByTheTimeInTheirNamesAndNothingElseIsTouched) {
    const fs::path path = dir / "site.kkd";
    const fs::path folder = dir / "site";
    fs::create_directory(folder);
    // Another configuration's backup, an unrelated .bck and a non-backup file must all survive
    // pruning.
    for (const char* other : {"other_2026_3_4_5_6_1.bck", "site_notes.bck", "site.s3db"})
        put(folder / other, other);
    settings.wrTxReg("", "bckKeep", "3");
    TFileIO io(c, clock);
    // Saves at 8 s (a new file), 9, 10, 10, 11 and 11 s: five backups, the names of 10 s and 11 s sort
    // before the name of 9 s as text.
    const int seconds[] = {8, 9, 10, 10, 11, 11};
    for (int s : seconds) {
        clock.setLocal({2026, 3, 4, 5, 6, s});
        c.header.setName("Wersja " + std::to_string(s));
        ASSERT_TRUE(io.write(path, kFixedKey));
    }
    // Each backup takes the clock time of its save, and a second save within the same second gets
    // _2. Of the five backups, 9, 10, 10_2, 11 and 11_2, bckKeep 3 keeps the three newest by time.
    EXPECT_EQ(entries(folder),
              (std::vector<std::string>{"other_2026_3_4_5_6_1.bck", "site.s3db", "site_2026_3_4_5_6_10_2.bck",
                                        "site_2026_3_4_5_6_11.bck", "site_2026_3_4_5_6_11_2.bck",
                                        "site_notes.bck"}));
    settings.wrTxReg("", "bckKeep", "0"); // keeps every backup
    clock.setLocal({2026, 3, 4, 5, 6, 12});
    ASSERT_TRUE(io.write(path, kFixedKey));
    // The three unrelated files, the three kept backups and the new backup make seven.
    EXPECT_EQ(entries(folder).size(), 7u);
}

TEST_F(Backups, TheNumberKeptIsASettingOf50ByDefault) {
    // Empty, negative and non-numeric texts fall back to 50, while 0 is taken as given.
    const std::pair<const char*, int> rows[] = {{"", 50}, {"7", 7}, {"0", 0}, {"-3", 50}, {"many", 50}};
    for (const auto& [text, kept] : rows) {
        settings.wrTxReg("", "bckKeep", text);
        EXPECT_EQ(backupsKept(), kept) << text;
    }
}

TEST_F(Backups, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    const fs::path path = dir / "site.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = fileText(path);
    c.header.setName("Zmieniona");
    EXPECT_FALSE(io.write(path, kFixedKey));
    EXPECT_EQ(io.lastWriteProblem(), WriteProblem::ReadOnly);
    EXPECT_EQ(fileText(path), before);
    // Neither the first save of a new file nor the refused save made a backup folder or left a
    // temporary file.
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"site.kkd"})); // no backup, no temporary file
}

TEST_F(Backups, ABackupThatCannotBeMadeIsSaidAndTheSaveGoesOn) {
    const fs::path path = dir / "site.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    // A plain file with the backup folder's name stops the folder from being made. The save must
    // still succeed and report why the backup failed.
    put(dir / "site", "a file where the event folder would be"); // no folder can be made there
    c.header.setName("Druga");
    ASSERT_TRUE(io.write(path, kFixedKey));
    ASSERT_TRUE(io.lastBackup().has_value());
    EXPECT_FALSE(io.lastBackup()->made);
    EXPECT_EQ(io.lastBackup()->folder, dir / "site");
    EXPECT_FALSE(io.lastBackup()->reason.empty());
    EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(), [](const std::string& l) {
        return l.starts_with("err : TFileIO.write backup ");
    }));
    // Reading the file back shows that the new content was written although no backup was made.
    Configuration back;
    TFileIO rd(back);
    ASSERT_EQ(rd.read(path, kFixedKey), kReadOk);
    EXPECT_EQ(back.header.name(), "Druga");
    if (::geteuid() != 0) { // root writes into a folder without write permission
        fs::remove(dir / "site");
        fs::create_directory(dir / "site");
        // Read and execute only: the folder exists, but no backup file can be created inside it.
        fs::permissions(dir / "site", fs::perms::owner_read | fs::perms::owner_exec);
        ASSERT_TRUE(io.write(path, kFixedKey));
        ASSERT_TRUE(io.lastBackup().has_value());
        EXPECT_FALSE(io.lastBackup()->made);
        // Restored here because TearDown widens only the top folder, and remove_all could not
        // empty this one.
        fs::permissions(dir / "site", fs::perms::owner_all);
    }
}

TEST_F(Backups, TheOwnerAndPermissionsOfTheFileAndItsBackupAreKept) {
    const fs::path path = dir / "site.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    // Owner read-write and group read is the 0640 that the file and its backup must both keep
    // after the save, along with the owner and group.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat before {};
    if (::geteuid() == 0) {
        // Root saves a file of another user, as an administrator's script would.
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    c.header.setName("Druga");
    ASSERT_TRUE(io.write(path, kFixedKey));
    ASSERT_TRUE(io.lastBackup() && io.lastBackup()->made);
    for (const fs::path& p : {path, io.lastBackup()->path}) {
        struct stat after {};
        ASSERT_EQ(::stat(p.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, before.st_uid) << p;
        EXPECT_EQ(after.st_gid, before.st_gid) << p;
        EXPECT_EQ(after.st_mode & 07777, 0640u) << p;
    }
}

TEST_F(Backups, TemporaryFilesAKilledSaveLeftAreRemovedByTheNextSaveOfThatFile) {
    const fs::path path = dir / "site.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    // Leftovers have a leading dot, this file's name, six characters and .vorta-tmp. Each kept
    // name breaks one of these, so only the first two may be deleted.
    const char* leftovers[] = {".site.kkd.aB3xYz.vorta-tmp", ".site.kkd.QQQQQQ.vorta-tmp"};
    const char* kept[] = {".site.kkd.abc.vorta-tmp", ".other.kkd.aB3xYz.vorta-tmp",
                          "site.kkd.aB3xYz.vorta-tmp", ".site.kkd.aB3xYz.tmp"};
    for (const char* n : leftovers)
        put(dir / n, std::string(4096, 'x'));
    for (const char* n : kept)
        put(dir / n, "mine");
    ASSERT_TRUE(io.write(path, kFixedKey));
    for (const char* n : leftovers)
        EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const char* n : kept)
        EXPECT_EQ(fileText(dir / n), "mine") << n;
}
