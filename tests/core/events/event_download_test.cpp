/*
 * Drives EventDownloader against MemoryEventLink, an in-memory event memory, and stores rows
 * through EventImport into a real SQLite database in a temporary directory. A fixture test writes
 * records into the link, primes (each module's resume point is read from the database), calls
 * downloadStep and drains the store queue with storeBatch, then reads rows back per module.
 * Standalone tests cover the index arithmetic of the page ring, which database errors count as
 * lasting, and the event-moment comparison used when resuming. Failures are produced by unanswered
 * link requests, SQLite triggers, a second reading connection and a damaged file.
 */
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "core/events/event_database.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "event_download_support.hpp"
#include "event_test_support.hpp"

using namespace vorta;
using test::eventAt;
using test::MemoryEventLink;

namespace {

// Indices run 33 per page starting at page 256 (66 is page 258, slot 0), but only slots 0-31 hold
// records. So stepIndex skips slot 32, and 25342, the last slot of page 1023, wraps to 0.
// countToIndex spreads a counter of 32 records per page over this layout: 64 maps to 66.
TEST(EventIndex, Rules) {
    EXPECT_EQ(stepIndex(31), 33);
    EXPECT_EQ(stepIndex(25342), 0);
    EXPECT_EQ(stepIndex(0), 1);
    EXPECT_EQ(previousIndex(0), 25342);
    EXPECT_EQ(previousIndex(33), 31);
    EXPECT_EQ(previousIndex(-1), -1);
    EXPECT_EQ(countToIndex(64), 66);
    EXPECT_EQ(splitIndex(66).page, 258);
    EXPECT_EQ(splitIndex(66).slot, 0);
    EXPECT_EQ(splitIndex(-1).page, -1);
    EXPECT_EQ(splitIndex(25342).page, 1023);
    EXPECT_EQ(splitIndex(25342).slot, 31);
    for (int n : {0, 31, 32, 24575})
        EXPECT_EQ(indexToCount(countToIndex(n)), n);
}

// Counts from next to write modulo the counter range of 24576: from 24500 to 50 that is 76 + 50 =
// 126. A position of -1 on either side gives 0.
TEST(EventIndex, EventsToReadCountModuloTheCounter) {
    struct Case {
        int next, write, expected;
    } cases[] = {
        {-1, 10, 0},
        {10, -1, 0},
        {0, countToIndex(100), 100},
        {countToIndex(24500), countToIndex(50), 126}, // wrapped: 76 to the end, 50 after it
        {countToIndex(24575), 0, 1},
        {countToIndex(7), countToIndex(7), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eventsToRead(c.next, c.write), c.expected) << c.next << " " << c.write;
}

// Installs memory settings and opens a database in a temporary directory for module 5, which has
// valid information and firmware 301. Members are built in declaration order, so the downloader
// finds db and link ready, and the import finds the downloader's store queue.
class EventDownload : public ::testing::Test {
protected:
    void SetUp() override {
        previousSettings = setSettings(&store);
        ASSERT_TRUE(db.openDatabase(dir.path() / "B" / "B.s3db"));
        module.address = 5;
        module.infoValid = true;
        module.firmware = 301;
        module.name = "Drzwi";
    }
    void TearDown() override {
        import.stop();
        db.closeDatabase();
        setSettings(previousSettings);
    }
    std::int64_t minutesAgo(int m) const { return clock.localUnixNow() - m * 60; }
    void addEvents(int n) {
        for (int i = 0; i < n; ++i)
            link.add(eventAt(1 + i % 20, minutesAgo(n - i), 1 + i % 7, i % 256));
    }
    /// Steps and stores until the module has nothing more to read; the number of steps taken.
    int downloadAll(int limit = 5000) {
        // The loop ends only once a step is not busy, the queue is empty and the module is up to
        // date. Before each check, storeBatch is repeated until it stores nothing or fails.
        int steps = 0;
        while (steps < limit) {
            ++steps;
            const bool busy = downloader.downloadStep(module);
            while (import.storeBatch() > 0) {
            }
            if (!busy && downloader.storeQueue().empty() && downloader.upToDate(module.address))
                break;
        }
        return steps;
    }
    std::vector<EventRow> rows() {
        EventSelection s;
        s.address = module.address;
        s.newestFirst = false;
        return readEventRows(db, s).value_or(std::vector<EventRow>{});
    }
    void prime() { downloader.primeNow("admin", false); }

    test::TempDir dir;
    test::OwnLockName lockName;
    MemorySettings store;
    Settings* previousSettings = nullptr;
    MemoryLog log;
    ScopedLogSink logSink{&log};
    TFDataMod db{lockName.name()};
    ManualClock clock;
    MemoryEventLink link;
    EventDownloader downloader{db, link, clock};
    EventImport import{db, downloader.storeQueue()};
    DownloadModule module;
};

TEST_F(EventDownload, OneEventGivesOneRowAndASecondRunAddsNothing) {
    link.add(eventAt(1, minutesAgo(3), 12, 4));
    prime();
    downloadAll();
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].kind, 1);
    EXPECT_EQ(stored[0].user, 12);
    EXPECT_EQ(stored[0].detail, 4);
    EXPECT_EQ(stored[0].bufferIndex, 0);
    EXPECT_EQ(stored[0].data, minutesAgo(3));
    // The ordering key (minute x 10000) lies far beyond 32 bits and is stored whole.
    const std::int64_t key = eventOrderValue(eventAt(1, minutesAgo(3), 12, 4), clock.localNow().year);
    EXPECT_GT(key, std::int64_t{1} << 32);
    EXPECT_EQ(stored[0].orderKey, key);
    EXPECT_EQ(link.cmd1a, std::vector<std::uint16_t>{1});

    // A new download (a restart) resumes from the database.
    EventDownloader again{db, link, clock};
    again.primeNow("admin", false);
    EXPECT_EQ(again.state(5).nextIndex, 1);
    for (int i = 0; i < 5; ++i)
        again.downloadStep(module);
    while (import.storeBatch() > 0) {
    }
    EXPECT_EQ(rows().size(), 1u);
}

// 24676 writes wrap the counter once and leave it at 100 (page 3, slot 4). Reading starts two
// pages past the write page, at count 160, so 24576 - 160 + 100 = 24516 rows are kept, each at its
// own index and never in slot 32.
TEST_F(EventDownload, WrappedMemoryIsReadFromItsOldestKeptPage) {
    ASSERT_TRUE(db.runLockedAndRelease("PRAGMA synchronous=OFF")); // 768 small commits
    addEvents(24676);
    prime();
    downloadAll(2000);
    const auto stored = rows();
    EXPECT_EQ(stored.size(), 24516u);
    std::set<int> indices;
    for (const EventRow& r : stored) {
        indices.insert(r.bufferIndex);
        EXPECT_NE(r.bufferIndex % 33, 32);
    }
    EXPECT_EQ(indices.size(), stored.size());
    EXPECT_EQ(downloader.eventsToRead(5), 0);
}

// Firmware 200 is read through rdCell one record at a time instead of in 16-record blocks.
TEST_F(EventDownload, OlderFirmwareReadsRecordByRecord) {
    module.firmware = 200;
    addEvents(40);
    prime();
    downloadAll();
    EXPECT_EQ(rows().size(), 40u);
    EXPECT_EQ(link.blockReads, 0);
}

// The counter stands at 2, so index 1 is the last before the write position. It is empty, so only
// index 0 is stored, the records left at indices 2 and 3 are never read, and nextIndex stops at 2.
TEST_F(EventDownload, TheWalkStopsAtTheWritePositionAlsoAfterAnEmptySlot) {
    link.add(eventAt(1, minutesAgo(5)));
    link.add(eventAt(2, minutesAgo(4)));
    link.at(1).fill(0xFF);                  // the record before the write position is empty
    link.at(2) = eventAt(3, minutesAgo(2)); // left over beyond the write position
    link.at(3) = eventAt(3, minutesAgo(1));
    prime();
    downloadAll();
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].bufferIndex, 0);
    EXPECT_EQ(downloader.state(5).nextIndex, 2);
}

// Priming resumes at stepIndex of the stored index: 31 skips slot 32, and 25342 wraps to 0. A row
// with index -1 leaves the position unknown. The table is emptied before each case.
TEST_F(EventDownload, PrimingResumesAfterEveryStoredIndex) {
    struct Case {
        std::optional<int> stored;
        int next;
    } cases[] = {{0, 1}, {30, 31}, {31, 33}, {25342, 0}, {std::nullopt, -1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(db.runLockedAndRelease("DELETE FROM tabEV"));
        EventRow r;
        r.address = 5;
        r.data = minutesAgo(10);
        r.kind = 1;
        r.bufferIndex = c.stored.value_or(-1);
        ASSERT_TRUE(storeEventRows(db, std::span(&r, 1)));
        prime();
        EXPECT_EQ(downloader.state(5).nextIndex, c.next) << c.stored.value_or(-1);
    }
}

TEST_F(EventDownload, AStoredInvalidDateDoesNotRereadTheMemory) {
    // A record whose date the decoding cannot take is stored with data 0; the same record still in the
    // module passes the check, so the download goes on after it.
    test::Record bad = eventAt(7, minutesAgo(9), 0, 3);
    bad[1] = 0x0F; // month 15
    link.add(eventAt(1, minutesAgo(10)));
    link.add(bad);
    prime();
    downloadAll();
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[1].data, 0);

    link.add(eventAt(2, minutesAgo(1)));
    prime();
    downloadAll();
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].kind, 2);
}

// After erase the counter restarts at 0, behind the 50 stored rows. The two new records are still
// stored, at indices 0 and 1, which gives 52 rows.
TEST_F(EventDownload, AClearedMemoryIsDetectedAfterPriming) {
    addEvents(50);
    prime();
    downloadAll();
    ASSERT_EQ(rows().size(), 50u);
    link.erase();
    link.add(eventAt(9, minutesAgo(2)));
    link.add(eventAt(10, minutesAgo(1)));
    prime();
    downloadAll();
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 52u);
    EXPECT_EQ(stored[50].kind, 9);
    EXPECT_EQ(stored[50].bufferIndex, 0);
    EXPECT_EQ(stored[51].kind, 10);
}

TEST_F(EventDownload, AnUnansweredContinuityReadRereadsNothing) {
    addEvents(10);
    prime();
    downloadAll();
    link.add(eventAt(2, minutesAgo(0)));
    prime();
    // The first step fails in the resume check, returns false and leaves checkedSincePriming
    // false. Later steps repeat the check, and only the one new event is added, with none of the
    // first 10 read again.
    link.failCells = 1; // the check's read is not answered
    EXPECT_FALSE(downloader.downloadStep(module));
    EXPECT_FALSE(downloader.state(5).checkedSincePriming);
    downloadAll();
    EXPECT_EQ(rows().size(), 11u);
}

TEST_F(EventDownload, ACounterBeyondTheMemoryIsLoggedNotWalked) {
    addEvents(3);
    // 24600 lies past the counter range of 24576, so no write index is set and nothing is read;
    // the step only logs.
    link.reportedCount = 24600;
    prime();
    EXPECT_FALSE(downloader.downloadStep(module));
    EXPECT_EQ(downloader.state(5).writeIndex, -1);
    EXPECT_EQ(link.blockReads, 0);
    EXPECT_TRUE(log.contains("downloadStep adr=5 counter beyond the event memory 24600"));
}

TEST_F(EventDownload, TheOldestRecordSearchGivesUpAfterElevenAttempts) {
    addEvents(3);
    prime();
    // With 11 unanswered cell reads, the search for the oldest record stops after exactly 11
    // requests and leaves nextIndex at -1. After that failCells is 0, so later steps start the
    // search again and store all 3 events.
    link.failCells = 11;
    downloader.downloadStep(module);
    EXPECT_EQ(downloader.state(5).nextIndex, -1);
    EXPECT_EQ(link.cellReads, 11);
    downloadAll(); // the next steps start over
    EXPECT_EQ(rows().size(), 3u);
}

TEST_F(EventDownload, NothingIsReadBeforePrimingOrWithoutTheModuleInformation) {
    addEvents(3);
    EXPECT_FALSE(downloader.downloadStep(module));
    prime();
    // Neither a step before priming nor a step with infoValid false sends any request to the link.
    module.infoValid = false;
    EXPECT_FALSE(downloader.downloadStep(module));
    EXPECT_EQ(link.requests(), 0);
}

TEST_F(EventDownload, AFailedInsertLosesNothingAndTheModuleWaitsBehindItsPendingEvents) {
    addEvents(70);
    prime();
    // The first step reads a page; the import's INSERT fails while the trigger is there.
    ASSERT_TRUE(db.runLockedAndRelease("CREATE TEMP TRIGGER refuse BEFORE INSERT ON tabEV BEGIN SELECT "
                                       "RAISE(ABORT, 'refused'); END;"));
    EXPECT_TRUE(downloader.downloadStep(module));
    EXPECT_EQ(downloader.storeQueue().pendingCount(5), 32);
    EXPECT_EQ(import.storeBatch(), -1);
    EXPECT_EQ(downloader.storeQueue().size(), 32u);
    EXPECT_EQ(downloader.storeQueue().pendingCount(5), 32);
    const int before = link.requests();
    EXPECT_TRUE(downloader.downloadStep(module)); // busy: nothing read
    EXPECT_EQ(link.requests(), before);
    EXPECT_FALSE(db.holdsLock());
    ASSERT_TRUE(db.runLockedAndRelease("DROP TRIGGER refuse;"));
    downloadAll();
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 70u);
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].bufferIndex, countToIndex(static_cast<int>(i)));
}

TEST_F(EventDownload, ACommitRefusedWhileAnotherConnectionReadsLosesNothing) {
    addEvents(5);
    prime();
    // The 10 ms busy timeout makes the write give up quickly. A row for address 9 is stored first
    // so that the reader's SELECT yields a row and its open statement keeps a shared lock. The
    // import's commit then fails, and the 5 rows stay queued until the reader closes.
    db.setBusyTimeout(10);
    downloader.downloadStep(module);
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() / "B" / "B.s3db").c_str(), &reader), SQLITE_OK);
    EventRow first;
    first.address = 9;
    ASSERT_TRUE(storeEventRows(db, std::span(&first, 1)));
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(reader, "SELECT * FROM tabEV", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW); // the reader holds its shared lock
    EXPECT_EQ(import.storeBatch(), -1);
    EXPECT_EQ(downloader.storeQueue().size(), 5u);
    sqlite3_finalize(st);
    sqlite3_close(reader);
    EXPECT_EQ(import.storeBatch(), 5);
    EXPECT_EQ(rows().size(), 5u);
}

TEST_F(EventDownload, TwoDownloadersOfOneModuleStoreEachOfItsEventsOnce) {
    // A second program on the same database reads the same module (another converter on the same bus):
    // both resume from the same stored events.
    addEvents(40);
    // After each round both downloaders must be up to date, and the 310 rows must hold each index
    // once, in counter order. Together the two imports leave out 270 rows, one for each event that
    // both of them read.
    prime();
    downloadAll();
    TFDataMod otherDb{lockName.name()};
    ASSERT_TRUE(otherDb.openDatabase(dir.path() / "B" / "B.s3db"));
    EventDownloader other{otherDb, link, clock};
    EventImport otherImport{otherDb, other.storeQueue()};
    other.primeNow("admin", false);
    prime();
    for (int round = 0; round < 3; ++round) {
        addEvents(90);
        for (int i = 0; i < 60; ++i) {
            downloader.downloadStep(module);
            other.downloadStep(module);
            // Either stores first.
            EventImport& first = i % 2 == 0 ? import : otherImport;
            EventImport& second = i % 2 == 0 ? otherImport : import;
            EXPECT_GE(first.storeBatch(), 0);
            EXPECT_GE(second.storeBatch(), 0);
        }
        ASSERT_TRUE(downloader.upToDate(module.address) && other.upToDate(module.address)) << round;
    }
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 40u + 3 * 90u);
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].bufferIndex, countToIndex(static_cast<int>(i)));
    EXPECT_EQ(import.leftOutRows() + otherImport.leftOutRows(), 3 * 90);
    otherDb.closeDatabase();
}

TEST_F(EventDownload, EventsOverwrittenBeforeTheyWereReadAreReportedOnce) {
    // 50 events read, the program stopped, then the module writes more; it clears the page after its write
    // position, so the oldest event kept begins two pages on. Lost: from the 51st to that one.
    struct Case {
        int added;
        int lost; ///< 0: nothing lost, nothing reported
    };
    // After 50 + 24536 writes the counter is at 10 (page 0), so the oldest kept record is at page
    // 2, count 64, and counts 50-63 (14 events) are lost. After 50 + 24576 writes the counter is
    // back at 50 (page 1), the oldest kept is count 96, and 46 are lost. After 150 writes the
    // memory has not wrapped, so nothing is lost.
    const Case cases[] = {{100, 0}, {24536, 14}, {24576, 46}};
    int address = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        MemoryEventLink memory;
        EventDownloader d{db, memory, clock};
        EventImport store{db, d.storeQueue()};
        DownloadModule m = module;
        m.address = ++address;
        const auto write = [&](int n) {
            for (int i = 0; i < n; ++i)
                memory.add(eventAt(1 + i % 20, minutesAgo(n - i), 1 + i % 7, i % 256));
            // Clears the 32 record slots of the page after the write page, as the module does.
            const int page = countToIndex(memory.count) / kEventSlotsPerPage;
            for (int slot = 0; slot < kEventSlotsPerPage - 1; ++slot)
                memory.at((page + 1) % kEventPageCount * kEventSlotsPerPage + slot).fill(0xFF);
        };
        write(50);
        d.primeNow("admin", false);
        for (int i = 0; i < 10 && !d.upToDate(m.address); ++i) {
            d.downloadStep(m);
            while (store.storeBatch() > 0) {
            }
        }
        ASSERT_TRUE(d.upToDate(m.address));
        write(c.added);
        std::vector<std::pair<int, int>> told;
        d.setOnOverrun([&](int a, int lost) { told.emplace_back(a, lost); });
        // Priming again with a new login. The next steps report the overrun once: through the
        // callback, in the log, and as a program event for this address with the lost count as its
        // user and the login as its text.
        d.primeNow("kasia", false); // the next start
        for (int i = 0; i < 3; ++i)
            d.downloadStep(m);
        while (store.storeBatch() > 0) {
        }
        EventSelection s;
        s.address = m.address;
        std::vector<EventRow> program = readEventRows(db, s).value_or(std::vector<EventRow>{});
        // Keeps only the program events of this module.
        std::erase_if(program, [](const EventRow& r) { return r.kind != kProgramEventKind; });
        const std::string line = formatText("downloadStep adr=%d events overwritten before they were read %d",
                                            {m.address, c.lost});
        if (c.lost == 0) {
            EXPECT_TRUE(told.empty());
            EXPECT_TRUE(program.empty());
            EXPECT_FALSE(log.contains(formatText("downloadStep adr=%d events overwritten", {m.address})));
            continue;
        }
        EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{m.address, c.lost}}));
        EXPECT_TRUE(log.contains(line));
        ASSERT_EQ(program.size(), 1u);
        EXPECT_EQ(program[0].detail, kProgramMemoryOverrun);
        EXPECT_EQ(program[0].user, c.lost);
        EXPECT_EQ(program[0].userText, "kasia");
        // The download goes on from the oldest event kept.
        EXPECT_EQ(d.eventsToRead(m.address) + d.storeQueue().pendingCount(m.address) +
                      static_cast<int>(countModuleEvents(db, m.address)) - 50 - 1,
                  c.added - c.lost);
    }
}

TEST(EventImportFailure, OnlyWhatRetryingCannotMendIsALastingFailure) {
    // Busy, locked and constraint errors can clear on a retry, so they are not lasting.
    // Corruption, a file that is not a database, a full disk, I/O errors and read-only access are
    // lasting.
    const std::pair<int, bool> cases[] = {
        {SQLITE_BUSY, false},  {SQLITE_LOCKED, false}, {SQLITE_CONSTRAINT, false}, {SQLITE_CORRUPT, true},
        {SQLITE_NOTADB, true}, {SQLITE_FULL, true},    {SQLITE_IOERR, true},       {SQLITE_READONLY, true}};
    for (const auto& [code, lasting] : cases)
        EXPECT_EQ(lastingDatabaseError(SqlError{code, code, 0, ""}), lasting) << code;
}

TEST_F(EventDownload, ADamagedDatabaseIsToldOnceAndLosesNothingQueued) {
    // 3000 rows with 60-character texts spread the table over many pages. Writing 0x7F at offset 0
    // of each 4096-byte page from the third one on puts an invalid page type into every such
    // b-tree page header of SQLite's file format.
    std::vector<EventRow> filler(3000);
    for (EventRow& r : filler) {
        r.address = 9;
        r.userText = std::string(60, 'x');
    }
    ASSERT_TRUE(storeEventRows(db, filler));
    db.closeDatabase();
    {
        // Every page after the first two gets a page type that does not exist.
        std::fstream f(dir.path() / "B" / "B.s3db", std::ios::in | std::ios::out | std::ios::binary);
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(dir.path() / "B" / "B.s3db"));
        for (std::int64_t at = 2 * 4096; at < size; at += 4096) {
            f.seekp(at);
            f.put('\x7F');
        }
    }
    ASSERT_TRUE(db.openDatabase(dir.path() / "B" / "B.s3db"));
    addEvents(40);
    prime();
    std::vector<SqlError> told;
    import.setOnLastingFailure([&](const SqlError& e) { told.push_back(e);
});
downloader.downloadStep(module);
const std::size_t queued = downloader.storeQueue().size();
ASSERT_GT(queued, 0u);
// Two failing batches give one callback and one log line with SQLITE_CORRUPT, and the queue keeps
// all of its rows.
EXPECT_EQ(import.storeBatch(), -1);
EXPECT_EQ(import.storeBatch(), -1);
ASSERT_EQ(told.size(), 1u);
EXPECT_EQ(told[0].code, SQLITE_CORRUPT);
ASSERT_TRUE(import.lastingFailure().has_value());
EXPECT_EQ(import.lastingFailure()->code, SQLITE_CORRUPT);
EXPECT_TRUE(log.contains("Err: TThrImpEV the event database takes no events: " + told[0].message));
EXPECT_EQ(downloader.storeQueue().size(), queued);
} // namespace

TEST_F(EventDownload, TheImportThreadStoresEverythingQueuedBeforeItStops) {
    addEvents(200);
    prime();
    import.start();
    for (int i = 0; i < 10; ++i) {
        downloader.downloadStep(module);
        downloader.storeQueue().waitEmpty(std::chrono::seconds(10));
    }
    downloader.queueProgramEvent(kProgramClosed, 0, "admin");
    import.stop();
    EXPECT_TRUE(downloader.storeQueue().empty());
    EXPECT_EQ(rows().size(), 200u);
    EventSelection s;
    s.address = 0;
    const auto program = readEventRows(db, s).value();
    ASSERT_EQ(program.size(), 1u);
    EXPECT_EQ(program[0].kind, 101);
    EXPECT_EQ(program[0].detail, kProgramClosed);
    EXPECT_EQ(program[0].userText, "admin");
}

TEST_F(EventDownload, PrimingOnItsOwnThreadQueuesProgramEventOpened) {
    std::atomic<bool> done{false};
    // Priming runs on its own thread and reports success through the callback, and joinPriming
    // waits for it. Afterwards one opened program event with the login is queued, and storeBatch
    // stores exactly that row.
    downloader.startPriming("kasia", [&](bool ok) { done = ok; });
    downloader.joinPriming();
    EXPECT_TRUE(done.load());
    EXPECT_TRUE(downloader.primed());
    ASSERT_EQ(import.storeBatch(), 1);
    EventSelection s;
    s.address = 0;
    const auto program = readEventRows(db, s).value();
    ASSERT_EQ(program.size(), 1u);
    EXPECT_EQ(program[0].detail, kProgramOpened);
    EXPECT_EQ(program[0].userText, "kasia");
}

// Two times match when both are 0, or when month, day, hour and minute agree. Seconds and the year
// are not compared: t + 731 days is 4 March 2020, the same moment two years on.
TEST(EventMoment, StoredTimeAgainstTheRecordsOwnTime) {
    const std::int64_t t = toLocalUnix({2018, 3, 4, 10, 20, 30, 0});
    EXPECT_TRUE(sameEventMoment(0, 0));
    EXPECT_TRUE(sameEventMoment(t, t));
    EXPECT_TRUE(sameEventMoment(t, t + 5));             // seconds are not compared
    EXPECT_TRUE(sameEventMoment(t, t + 731LL * 86400)); // another year, same day
    EXPECT_FALSE(sameEventMoment(0, t));
    EXPECT_FALSE(sameEventMoment(t, t + 60));
}

} // namespace
