#include <gtest/gtest.h>

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "event_test_support.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

std::int64_t at(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return toLocalUnix({y, mo, d, h, mi, s, 0});
}

EventRow row(int address, std::int64_t data, int kind = 1, std::string user = {}) {
    EventRow r;
    r.address = address;
    r.data = data;
    r.kind = kind;
    r.userText = std::move(user);
    r.orderKey = data * 10'000;
    r.bufferIndex = 7;
    return r;
}

/// The SQL texts of the file's objects, read with a connection of their own.
std::map<std::string, std::string> schemaOf(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

/// What SQLite keeps of a CREATE statement: the text without "IF NOT EXISTS" and the closing ";".
std::string asStored(std::string sql) {
    for (const std::string ine : {"IF NOT EXISTS ", "IF NOT EXISTS"})
        if (const auto p = sql.find(ine); p != std::string::npos)
            sql.erase(p, ine.size());
    if (!sql.empty() && sql.back() == ';')
        sql.pop_back();
    return sql;
}

class EventDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        previousSettings = setSettings(&store);
        ASSERT_TRUE(db.openDatabase(file));
    }
    void TearDown() override {
        db.closeDatabase();
        setSettings(previousSettings);
    }
    bool lockFreeForAnotherThread() {
        bool taken = false;
        std::thread([&] {
            CMutex other(lockName.name());
            taken = other.tryLock();
            if (taken)
                other.unlock();
        }).join();
        return taken;
    }

    test::TempDir dir;
    test::OwnLockName lockName;
    MemorySettings store;
    Settings* previousSettings = nullptr;
    fs::path file = dir.path() / "Biuro" / "Biuro.s3db";
    TFDataMod db{lockName.name()};
};

} // namespace

TEST(EventDatabasePath, BaseNameShiftsCodePageBytesAndStopsAtTheFirstDot) {
    const struct {
        const char* file;
        const char* base;
    } cases[] = {
        {"Biuro ąłó.kkd", "Biuro_60p"},
        {"a.b.c.kkd", "a"},
        {"Zażółć-gęślą.kkd", "Za_p0c_gg_l6"}, // ż 0xBF -> "<" -> _, ć 0xE6 -> c, ę 0xEA -> g, ś 0x9C -> _
        {"plain", "plain"},
        {"Ąę 1.kkd", "_g_1"}, // Ą 0xA5 -> '"' -> _
    };
    for (const auto& c : cases)
        EXPECT_EQ(configBaseName(fs::path("/x") / c.file), c.base) << c.file;
}

TEST(EventDatabasePath, IsAFolderNamedAfterTheConfigurationBesideIt) {
    test::TempDir dir;
    MemoryLog log;
    ScopedLogSink sink(&log);
    const fs::path p = eventDatabasePath(dir.path() / "Biuro ąłó.kkd");
    EXPECT_EQ(p, dir.path() / "Biuro_60p" / "Biuro_60p.s3db");
    EXPECT_TRUE(fs::is_directory(dir.path() / "Biuro_60p"));
    EXPECT_TRUE(log.contains("TForm1.setNazwyPth EvPth =" + p.string()));
}

TEST_F(EventDatabase, SchemaIsStoredExactlyAndReopeningKeepsRowsWithoutDuplicates) {
    ASSERT_TRUE(db.runLockedAndRelease(kCreateTabAofPUsersTmp)); // one text with two statements
    const auto schema = schemaOf(file);
    EXPECT_EQ(schema.at("tabEV"), asStored(kCreateTabEV));
    EXPECT_EQ(schema.at("IDX_TABEV_"), asStored(kCreateIndexTabEV));
    EXPECT_EQ(schema.at("tabFilters"), asStored(kCreateTabFilters));
    EXPECT_EQ(schema.at("tabUsersFiltr"), asStored(kCreateTabUsersFiltr));
    EXPECT_EQ(
        schema.at("tabA_of_P_Users_TMP").rfind("CREATE TABLE [tabA_of_P_Users_TMP] ([typ]     INTEGER", 0),
        0u);
    EXPECT_EQ(schema.at("IDX_TABA_OF_P_USERS_TMP_"),
              "CREATE UNIQUE INDEX [IDX_TABA_OF_P_USERS_TMP_] ON [tabA_of_P_Users_TMP]([id]  ASC)");

    const EventRow rows[] = {row(3, at(2011, 12, 4), 1, "Kowalski Jan (JK)"), row(0, at(2011, 12, 5), 101)};
    ASSERT_TRUE(storeEventRows(db, rows));
    db.closeDatabase();
    ASSERT_TRUE(db.openDatabase(file));
    EXPECT_EQ(schemaOf(file).size(), schema.size());
    EXPECT_EQ(countEvents(db), 2);
    // Per module: the controller's row and the program's row (address 0) apart, none of another module.
    EXPECT_EQ(countModuleEvents(db, 3), 1);
    EXPECT_EQ(countModuleEvents(db, 0), 1);
    EXPECT_EQ(countModuleEvents(db, 4), 0);
}

TEST_F(EventDatabase, ValuesAreStoredAsBoundNeverAsStatementText) {
    EventRow tricky = row(9, 4'102'444'800, 1, "O'Brien \"Bob\" 100% '); DROP TABLE tabEV; --");
    tricky.orderKey = 41'024'448'000'000; // beyond 32 bits, as an ordering key is
    tricky.payroll = "N'1";
    const EventRow rows[] = {tricky};
    ASSERT_TRUE(storeEventRows(db, rows));
    const auto back = readEventRows(db, {});
    ASSERT_TRUE(back && back->size() == 1);
    EventRow expected = tricky;
    expected.autoInc = 1;
    EXPECT_EQ(back->front(), expected);
}

TEST_F(EventDatabase, AFailingStatementLeavesNoLockNoTransactionAndTheBatchIsStoredWholeLater) {
    MemoryLog log;
    ScopedLogSink sink(&log);
    ASSERT_TRUE(db.runLockedAndRelease("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tabEV WHEN NEW.typ_E = "
                                       "99 BEGIN SELECT RAISE(ABORT, 'no'); END"));
    std::vector<EventRow> batch;
    for (int i = 0; i < 5; ++i)
        batch.push_back(row(1, at(2012, 1, 1, 10, i), i == 3 ? 99 : 1));
    EXPECT_FALSE(storeEventRows(db, batch));
    EXPECT_FALSE(db.holdsLock());
    EXPECT_FALSE(db.inTransaction());
    EXPECT_TRUE(lockFreeForAnotherThread());
    EXPECT_TRUE(log.contains("Err: TFDataMod.runUnlocked"));
    db.finishQuery(); // a caller's finish after the failure does nothing
    EXPECT_EQ(countEvents(db), 0) << "nothing of a failed batch is stored";

    // A read and a failing read release the lock too.
    EXPECT_FALSE(db.runQuery("SELECT nothing FROM tabEV"));
    EXPECT_TRUE(lockFreeForAnotherThread());

    ASSERT_TRUE(db.runLockedAndRelease("DROP TRIGGER refuse"));
    EXPECT_TRUE(storeEventRows(db, batch));
    EXPECT_EQ(countEvents(db), 5);
    EXPECT_TRUE(lockFreeForAnotherThread());
}

TEST_F(EventDatabase, ABatchHoldsTheLockFromBeginToFinishAndOtherThreadsWait) {
    ASSERT_TRUE(db.runLocked("BEGIN TRANSACTION;"));
    EXPECT_TRUE(db.holdsLock());
    EXPECT_FALSE(lockFreeForAnotherThread());
    bool otherRan = false;
    std::thread other([&] { otherRan = countEvents(db) == 1; }); // waits for the lock
    const EventRow r = row(2, at(2013, 3, 3));
    ASSERT_TRUE(db.runUnlocked(kInsertEvent, {r.data, std::string_view(), std::int64_t{2}, std::string_view(),
                                              std::int64_t{1}, std::int64_t{0}, std::int64_t{0}, r.orderKey,
                                              std::int64_t{5}}));
    ASSERT_TRUE(db.runUnlocked("COMMIT;"));
    db.finishQuery();
    other.join();
    EXPECT_TRUE(otherRan);
}

TEST_F(EventDatabase, StatementsRunOnlyOnTheThreadThatHoldsTheBatchAndNotWhenClosed) {
    EXPECT_FALSE(db.runUnlocked("DELETE FROM tabEV")) << "outside a batch";
    db.closeDatabase();
    EXPECT_FALSE(db.runQuery("SELECT * FROM tabEV"));
    EXPECT_FALSE(db.runLockedAndRelease("DELETE FROM tabEV"));
    EXPECT_TRUE(lockFreeForAnotherThread());
    EXPECT_EQ(db.lastStatement(), "DELETE FROM tabEV");
}

TEST_F(EventDatabase, AnImportKilledDuringItsBatchesLeavesWholeBatchesAndASoundFile) {
    constexpr int kBatch = 1000;
    std::vector<EventRow> batch;
    for (int i = 0; i < kBatch; ++i)
        batch.push_back(row(1 + i % 255, at(2020, 1, 1) + i, 1, "Kowalski Jan"));
    db.closeDatabase();
    std::int64_t before = 0;
    for (const int ms : {30, 120, 250}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Another program storing batches until it is killed (it may be killed holding the lock).
            TFDataMod writer(lockName.name());
            if (!writer.openDatabase(file))
                _exit(2);
            for (;;)
                storeEventRows(writer, batch);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
        ASSERT_TRUE(db.openDatabase(file));
        ASSERT_TRUE(db.runQuery("PRAGMA integrity_check"));
        ASSERT_TRUE(db.next());
        EXPECT_EQ(db.text(0), "ok");
        db.finishQuery();
        const std::int64_t n = countEvents(db);
        EXPECT_EQ(n % kBatch, 0) << "a batch is stored whole or not at all";
        EXPECT_GE(n, before);
        before = n;
        EXPECT_TRUE(storeEventRows(db, batch)) << "the file takes rows again";
        before += kBatch;
        db.closeDatabase();
    }
    EXPECT_GT(before, 3 * kBatch) << "the writer stored batches before it was killed";
}

TEST_F(EventDatabase, YearCorrectionMovesOnlyLaterRowsOf2007And2008OfModulesWithARowInTheWindow) {
    // Module 1: row 1 (2008-06-01) before its newest in-window row 2 (2009-12-31); rows 3..6 after it.
    // Module 2: nothing in the window. Program events (address 0) are never moved.
    const EventRow rows[] = {
        row(1, at(2008, 6, 1)),               // 1 stays: written before the in-window row
        row(1, at(2009, 12, 31)),             // 2 the newest in-window row of module 1
        row(1, at(2008, 1, 2)),               // 3 moved to 2010-01-02
        row(1, at(2007, 1, 1, 0, 0, 0)),      // 4 moved to 2009-01-01 00:00:00 (first moved second)
        row(1, 0),                            // 5 an invalid date: never moved
        row(1, at(2006, 12, 31, 23, 59, 59)), // 6 before 2007: not a shifted year, stays
        row(2, at(2008, 1, 2)),               // 7 module without an in-window row: stays
        row(0, at(2008, 1, 2), 101),          // 8 program event: stays
        row(1, at(2011, 5, 5)),               // 9 a correct later row: stays
    };
    ASSERT_TRUE(storeEventRows(db, rows));
    EXPECT_EQ(fixEventYears(db), 2);
    const auto back = readEventRows(db, {.newestFirst = false});
    ASSERT_TRUE(back && back->size() == 9);
    const std::int64_t expected[] = {at(2008, 6, 1),
                                     at(2009, 12, 31),
                                     at(2010, 1, 2),
                                     at(2009, 1, 1, 0, 0, 0),
                                     0,
                                     at(2006, 12, 31, 23, 59, 59),
                                     at(2008, 1, 2),
                                     at(2008, 1, 2),
                                     at(2011, 5, 5)};
    for (std::size_t i = 0; i < 9; ++i)
        EXPECT_EQ((*back)[i].data, expected[i]) << "row " << i + 1;
    EXPECT_FALSE(db.holdsLock());
    EXPECT_FALSE(db.inTransaction());

    // A second opening moves nothing: every moved row now lies in 2009 or 2010.
    db.closeDatabase();
    ASSERT_TRUE(db.openDatabase(file));
    EXPECT_EQ(fixEventYears(db), 0);
    EXPECT_EQ(readEventRows(db, {.newestFirst = false}), back);
}

TEST_F(EventDatabase, OpeningSequenceStartsNewCopiesOnSaveAsWithoutOverwritingAndResetsExportProgress) {
    db.closeDatabase();
    const fs::path config = dir.path() / "Firma.kkd";
    EventDatabaseOpening open{config, "Firma", ConfigOpening::Open, {}};
    auto opened = openEventDatabase(db, open);
    ASSERT_TRUE(opened.connected);
    EXPECT_TRUE(opened.created);
    EXPECT_EQ(opened.path, dir.path() / "Firma" / "Firma.s3db");
    std::string v;
    EXPECT_TRUE(store.get("Arch\\Firma", "lastAutoInc", v) && v == "0");
    const EventRow rows[] = {row(4, at(2015, 2, 2))};
    ASSERT_TRUE(storeEventRows(db, rows));

    // Opening again keeps the rows and the export progress.
    store.wrTxReg("Arch\\Firma", "lastAutoInc", "1");
    opened = openEventDatabase(db, open);
    EXPECT_FALSE(opened.created);
    EXPECT_EQ(countEvents(db), 1);
    EXPECT_TRUE(store.get("Arch\\Firma", "lastAutoInc", v) && v == "1");

    // Save as: the database is copied after closing.
    const fs::path copyConfig = dir.path() / "Kopia.kkd";
    opened = openEventDatabase(db, {copyConfig, "Kopia", ConfigOpening::SaveAs, opened.path});
    EXPECT_TRUE(opened.copied);
    EXPECT_EQ(countEvents(db), 1);

    // Save as onto a name whose database exists: that database stays as it is.
    ASSERT_TRUE(storeEventRows(db, rows)); // Kopia now has 2 rows
    opened =
        openEventDatabase(db, {config, "Firma", ConfigOpening::SaveAs, dir.path() / "Kopia" / "Kopia.s3db"});
    EXPECT_FALSE(opened.copied);
    EXPECT_EQ(countEvents(db), 1);

    // A new configuration over an old one of the same name starts empty (a stale journal goes too).
    db.closeDatabase();
    test::writeFile(dir.path() / "Firma" / "Firma.s3db-journal", "stale");
    store.wrTxReg("Arch\\Firma", "lastAutoInc", "1");
    opened = openEventDatabase(db, {config, "Firma", ConfigOpening::New, {}});
    EXPECT_TRUE(opened.created);
    EXPECT_EQ(countEvents(db), 0);
    EXPECT_FALSE(fs::exists(dir.path() / "Firma" / "Firma.s3db-journal"));
    EXPECT_TRUE(store.get("Arch\\Firma", "lastAutoInc", v) && v == "0");
}

TEST_F(EventDatabase, ReadsSelectByModuleDayRangeAndExportPosition) {
    std::vector<EventRow> rows;
    for (int d = 1; d <= 5; ++d)
        rows.push_back(row(d % 2 == 0 ? 2 : 1, at(2014, 3, d)));
    ASSERT_TRUE(storeEventRows(db, rows));
    auto r = readEventRows(db, {.address = 1});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 3u);
    EXPECT_EQ((*r)[0].data, at(2014, 3, 5)) << "newest first";
    r = readEventRows(db, {.from = at(2014, 3, 2, 0, 0, 0), .before = at(2014, 3, 4, 0, 0, 0)});
    ASSERT_TRUE(r && r->size() == 2);
    r = readEventRows(db, {.afterAutoInc = 3, .newestFirst = false});
    ASSERT_TRUE(r && r->size() == 2);
    EXPECT_EQ((*r)[0].autoInc, 4);
    r = readEventRows(db, {.limit = 2});
    ASSERT_TRUE(r && r->size() == 2);
}
