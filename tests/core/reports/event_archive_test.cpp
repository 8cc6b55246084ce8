// The archive export over a real SQLite file with a manual clock: which rows, which names, what is stored
// afterwards, and that no row is lost, repeated or left behind by a failure.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <set>
#include <sstream>

#include "core/model/config_header.hpp"
#include "core/app/settings_apply.hpp"
#include "core/reports/event_archive.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/my_thr.hpp"
#include "report_test_support.hpp"

using namespace vorta;
using namespace vorta::test;
namespace fs = std::filesystem;

namespace {

// The fixture sets the manual clock to this moment, so archive names start with 2024_3_6_10_11_12
// and stored times are compared with toLocalUnix(kNow).
const LocalDateTime kNow{2024, 3, 6, 10, 11, 12, 0};

// Each test gets a fresh report database, a manual clock and an in-memory settings store, and
// job() points an ArchiveJob at all three, so the values the tests read back are the ones
// runArchive stored.
class ArchiveTest : public ::testing::Test {
protected:
    ArchiveTest() { clock.setLocal(kNow); }

    /// n rows with payroll numbers "n<from>".."n<from+n-1>" (their auto_inc follows in that order).
    void add(int n, int from) {
        std::vector<EventRow> rows;
        for (int i = from; i < from + n; ++i) {
            EventRow r = sampleRow(i);
            r.payroll = "n" + std::to_string(i);
            rows.push_back(r);
        }
        // Rows stored together get auto_inc values in vector order; a failing ASSERT here leaves
        // only add(), not the test.
        ASSERT_TRUE(storeEventRows(d.db, rows));
    }

    // Creates the folder "arch" beside the database on each call, so tests also call job() just to
    // read its folder. With a daily time of 06:00, the next export after 10:11:12 on 6 March falls
    // at 06:00 on 7 March.
    ArchiveJob job() {
        ArchiveJob j;
        j.db = &d.db;
        j.databasePath = d.path();
        j.configName = "Biuro";
        j.baseName = "Biuro";
        j.folder = d.dir.path() / "arch";
        fs::create_directories(j.folder);
        j.store = &store;
        j.clock = &clock;
        j.settings.newOnly = true;
        j.settings.schedule.autoExport = true;
        j.settings.schedule.dailyTime = "0600";
        return j;
    }

    std::string stored(const char* section, const char* name) {
        std::string v;
        return store.get(section, name, v) ? v : "<none>";
    }

    /// The payroll numbers in the CSV files (field 8).
    std::vector<std::string> payrolls(const std::vector<fs::path>& files) {
        // Splits each line at every ';' without regard to quotes; a line giving other than 11
        // cells fails the EXPECT and adds nothing.
        std::vector<std::string> out;
        for (const fs::path& f : files) {
            std::istringstream in(readFile(f));
            for (std::string line; std::getline(in, line);) {
                std::vector<std::string> cells;
                std::istringstream l(line);
                for (std::string c; std::getline(l, c, ';');)
                    cells.push_back(c);
                EXPECT_EQ(cells.size(), 11u) << line;
                if (cells.size() == 11)
                    out.push_back(cells[7]);
            }
        }
        return out;
    }

    // Both ends are included: range(500, 599) gives the 100 names n500 to n599.
    static std::vector<std::string> range(int from, int to) {
        std::vector<std::string> v;
        for (int i = from; i <= to; ++i)
            v.push_back("n" + std::to_string(i));
        return v;
    }

    ReportDb d;
    ManualClock clock;
    MemorySettings store;
};

} // namespace

TEST(ArchiveSettings, TakenFromTheConfigurationHeader) {
    TConfigHeader h;
    // kFlagExportExcel becomes sylk and kFlagExportNewOnly becomes newOnly; export flag 1 lets the
    // line count of 5000 through, and the period byte 0x83 is passed on unchanged as
    // periodSetting.
    h.setU16(TConfigHeader::kFlags, kFlagExportExcel | kFlagExportNewOnly | kFlagUserSync);
    h.setU16(TConfigHeader::kExportFlags, 1);
    h.setU32(TConfigHeader::kLinesPerFile, 5000);
    h.b[TConfigHeader::kAutoArchive] = 1;
    h.b[TConfigHeader::kArchivePeriod] = 2;
    h.b[TConfigHeader::kArchiveDay] = 15;
    h.b[TConfigHeader::kArchiveWeekday] = 3;
    h.b[TConfigHeader::kPeriod] = 0x83;
    h.setArchiveTime("0730");
    ArchiveSettings s = archiveSettingsOf(h);
    EXPECT_TRUE(s.sylk);
    EXPECT_TRUE(s.newOnly);
    EXPECT_EQ(s.linesPerFile, 5000);
    EXPECT_TRUE(s.schedule.autoExport);
    EXPECT_EQ(s.schedule.period, 2);
    EXPECT_EQ(s.schedule.monthDay, 15);
    EXPECT_EQ(s.schedule.weekday, 3);
    EXPECT_EQ(s.schedule.periodSetting, 0x83);
    EXPECT_EQ(s.schedule.dailyTime, "0730");
    h.setU16(TConfigHeader::kExportFlags, 0); // no split: the line count does not matter
    h.setU16(TConfigHeader::kFlags, 0);
    s = archiveSettingsOf(h);
    EXPECT_EQ(s.linesPerFile, 0);
    EXPECT_FALSE(s.sylk);
    EXPECT_FALSE(s.newOnly);
}

TEST_F(ArchiveTest, OnlyNewRowsAboveTheStoredNumberAndThenTheBound) {
    add(600, 0);
    // With 600 rows and 500 stored, only the 100 rows numbered above it are due; afterwards the
    // stored number is the highest one written, 600.
    store.wrTxReg("Arch\\Biuro", "lastAutoInc", "500");
    ArchiveResult r = runArchive(job());
    ASSERT_EQ(r.outcome, ArchiveResult::Outcome::Written) << r.error;
    ASSERT_EQ(r.files, std::vector<fs::path>{job().folder / "2024_3_6_10_11_12_Biuro.csv"});
    EXPECT_EQ(r.rows, 100);
    // Newest first: the rows stored last (n599 .. n500) are the oldest events here.
    auto got = payrolls(r.files);
    // Both sides are sorted because the export writes newest first; only the set of rows is
    // compared.
    std::sort(got.begin(), got.end());
    auto want = range(500, 599);
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    EXPECT_EQ(stored("Arch\\Biuro", "lastAutoInc"), "600");
    EXPECT_EQ(stored("Arch\\Biuro", "lastDtArch"), std::to_string(toLocalUnix(kNow)));
    // 06:00 today is already past at 10:11:12, so the next export is stored as 06:00 tomorrow.
    EXPECT_EQ(stored("arch", "arch"), std::to_string(toLocalUnix({2024, 3, 7, 6, 0, 0, 0})));

    // Nothing new: no file, but the time and the next export are stored.
    clock.setLocal({2024, 3, 7, 6, 0, 5, 0});
    // Five seconds after the due time nothing is above 600: the run still stores its time, moves
    // the next export to 06:00 on 8 March, and the folder keeps only the first file.
    r = runArchive(job());
    EXPECT_EQ(r.outcome, ArchiveResult::Outcome::NothingNew);
    EXPECT_TRUE(r.files.empty());
    EXPECT_EQ(namesIn(job().folder).size(), 1u);
    EXPECT_EQ(stored("Arch\\Biuro", "lastAutoInc"), "600");
    EXPECT_EQ(stored("Arch\\Biuro", "lastDtArch"), std::to_string(toLocalUnix({2024, 3, 7, 6, 0, 5, 0})));
    EXPECT_EQ(stored("arch", "arch"), std::to_string(toLocalUnix({2024, 3, 8, 6, 0, 0, 0})));
}

TEST_F(ArchiveTest, WithoutFlag32EveryRowAndSylkWithFlag16SplitIntoParts) {
    add(25, 0);
    store.wrTxReg("Arch\\Biuro", "lastAutoInc", "20");
    ArchiveJob j = job();
    // newOnly false exports all 25 rows despite the stored 20; ten lines per file gives parts of
    // 10, 10 and 5, named _p_1 to _p_3 with the .xls extension of SYLK.
    j.settings.newOnly = false;
    j.settings.sylk = true;
    j.settings.linesPerFile = 10;
    const ArchiveResult r = runArchive(j);
    ASSERT_EQ(r.outcome, ArchiveResult::Outcome::Written) << r.error;
    EXPECT_EQ(r.rows, 25);
    EXPECT_EQ(namesIn(j.folder),
              (std::vector<std::string>{"2024_3_6_10_11_12_Biuro_p_1.xls", "2024_3_6_10_11_12_Biuro_p_2.xls",
                                        "2024_3_6_10_11_12_Biuro_p_3.xls"}));
    EXPECT_EQ(readFile(r.files[0]).substr(0, 11), "ID;PWXL;N;E");
    // A full export also stores the highest number written, 25.
    EXPECT_EQ(stored("Arch\\Biuro", "lastAutoInc"), "25");
}

TEST_F(ArchiveTest, RowsStoredMeanwhileComeNextTimeAndNoneTwice) {
    add(2500, 0);
    ArchiveJob j = job();
    int batch = 0;
    // keepGoing is called between batches of the run; on its second call it stores 40 rows, n10000
    // to n10039, while the first export is under way.
    j.keepGoing = [&] {
        if (++batch == 2)
            add(40, 10'000); // stored while the archive runs (newer and older times mixed)
        return true;
    };
    ArchiveResult first = runArchive(j);
    ASSERT_EQ(first.outcome, ArchiveResult::Outcome::Written) << first.error;
    // The first run still counts 2500 rows and ends at auto_inc 2500, so rows stored after it
    // started are left for the next run.
    EXPECT_EQ(first.rows, 2500);
    EXPECT_EQ(first.lastAutoInc, 2500);
    clock.setLocal({2024, 3, 6, 10, 11, 13, 0});
    ArchiveResult second = runArchive(job());
    ASSERT_EQ(second.outcome, ArchiveResult::Outcome::Written) << second.error;
    EXPECT_EQ(second.rows, 40);
    auto all = payrolls(first.files);
    const auto more = payrolls(second.files);
    all.insert(all.end(), more.begin(), more.end());
    std::set<std::string> unique(all.begin(), all.end());
    // No payroll number appears twice across both runs, and 2500 plus 40 accounts for all 2540.
    EXPECT_EQ(unique.size(), all.size());
    EXPECT_EQ(all.size(), 2540u);
}

TEST_F(ArchiveTest, AFailedWriteLeavesNoFileAndKeepsTheProgress) {
    add(300, 0);
    // Rows above 100, plus the 60 long rows stored after them, are all new for this run.
    store.wrTxReg("Arch\\Biuro", "lastAutoInc", "100");
    // Older rows with long texts: the part they fall in is larger than the files may grow.
    std::vector<EventRow> rows;
    for (int i = 0; i < 60; ++i) {
        EventRow e = sampleRow(1000 + i);
        e.userText = std::string(200, 'x');
        rows.push_back(e);
    }
    ASSERT_TRUE(storeEventRows(d.db, rows));
    ArchiveJob j = job();
    j.settings.linesPerFile = 40; // the first parts are complete when a later one fails
    // SIGXFSZ is ignored so a write over the 8000-byte RLIMIT_FSIZE fails with an error instead of
    // ending the test process; the part holding the long texts then cannot be written.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 8000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const ArchiveResult r = runArchive(j);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(r.outcome, ArchiveResult::Outcome::Failed);
    EXPECT_FALSE(r.error.empty());
    // Parts already complete are removed too; the stored number stays 100, so the next run exports
    // the same rows again, while the run time and the next export are still stored.
    EXPECT_TRUE(namesIn(j.folder).empty());
    EXPECT_EQ(stored("Arch\\Biuro", "lastAutoInc"), "100");
    EXPECT_EQ(stored("Arch\\Biuro", "lastDtArch"), std::to_string(toLocalUnix(kNow)));
    EXPECT_NE(stored("arch", "arch"), "<none>");
}

TEST_F(ArchiveTest, AStoredNumberThatIsNoNumberCountsAsZero) {
    add(30, 0);
    MemoryLog log;
    // ScopedLogSink sends log output to the MemoryLog while in scope, so the warning for each bad
    // text can be checked.
    ScopedLogSink scoped(&log);
    // None of these texts is a plain non-negative number, "-5" and "12x" included; each makes the
    // run export all 30 rows and store 30.
    for (const char* text : {"0 OR 1=1", "abc", "-5", "12x"}) {
        SCOPED_TRACE(text);
        store.wrTxReg("Arch\\Biuro", "lastAutoInc", text);
        const ArchiveResult r = runArchive(job());
        ASSERT_EQ(r.outcome, ArchiveResult::Outcome::Written) << r.error;
        EXPECT_EQ(r.rows, 30); // every row, the text bound as nothing
        EXPECT_EQ(stored("Arch\\Biuro", "lastAutoInc"), "30");
        EXPECT_TRUE(log.contains("Export arch: lastAutoInc \"" + std::string(text) + "\" is not a number"));
        // Removes each case's files so the next case starts with an empty folder.
        for (const fs::path& f : r.files)
            fs::remove(f);
    }
}

TEST_F(ArchiveTest, TwoArchivesInOneSecondGetTwoNames) {
    add(5, 0);
    ArchiveJob j = job();
    j.settings.newOnly = false;
    const ArchiveResult a = runArchive(j);
    // Both runs fall in the same clock second; the second name gets _1 before the extension
    // instead of replacing the first file.
    const ArchiveResult b = runArchive(j);
    ASSERT_EQ(a.files.size(), 1u);
    ASSERT_EQ(b.files.size(), 1u);
    EXPECT_EQ(a.files[0].filename(), "2024_3_6_10_11_12_Biuro.csv");
    EXPECT_EQ(b.files[0].filename(), "2024_3_6_10_11_12_Biuro_1.csv");
}

TEST_F(ArchiveTest, AnotherArchiveOfTheDatabaseIsRefusedAndChangesNothing) {
    add(5, 0);
    FileLock other;
    // Another holder takes the lock file tied to this database path, so runArchive must report
    // Busy with that holder's program name, write no file and store no run time.
    ASSERT_EQ(other.take(archiveLockPath(d.path()), LockHolder::Use::Save, "vorta"), FileLock::Result::Taken);
    const ArchiveResult r = runArchive(job());
    EXPECT_EQ(r.outcome, ArchiveResult::Outcome::Busy);
    EXPECT_EQ(r.holder.program, "vorta");
    EXPECT_TRUE(namesIn(job().folder).empty());
    EXPECT_EQ(stored("Arch\\Biuro", "lastDtArch"), "<none>");
    // Once the lock is released, the same job writes normally.
    other.release();
    EXPECT_EQ(runArchive(job()).outcome, ArchiveResult::Outcome::Written);
}

TEST_F(ArchiveTest, NoTimeAfterNowStopsTheScheduleInsteadOfALoop) {
    add(5, 0);
    // archiveDue reads the global settings, so they point at this store for the test and are set
    // back at the end; EXPECT rather than ASSERT in the loop keeps that restore reachable.
    Settings* oldStore = setSettings(&store);
    struct Case {
        const char* dailyTime;
        int periodSetting;
    };
    // Cases: 06:00 with periodSetting 0x80, a daily time that is no time of day, and an empty
    // daily time; each must store kNoExportTime as the next export.
    for (const Case c : {Case{"0600", 0x80}, Case{"2575", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.dailyTime);
        ArchiveJob j = job();
        j.settings.schedule.dailyTime = c.dailyTime;
        j.settings.schedule.periodSetting = c.periodSetting;
        runArchive(j);
        EXPECT_EQ(stored("arch", "arch"), std::to_string(kNoExportTime));
        // Nothing is due again, however late it gets, until the settings store a time.
        EXPECT_FALSE(archiveDue(true, false, toLocalUnix(kNow) + 365 * 86400));
        // Resets the stored next time to "0" so each case has to write kNoExportTime itself.
        store.wrTxReg("arch", "arch", "0");
    }
    setSettings(oldStore);
}
