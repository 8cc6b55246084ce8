// "vorta events download" against the simulator on a real pseudo-terminal after "vorta register": the
// rows that reach the configuration's event database, compared with the records in the module's memory.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/events/event_decoding.hpp"
#include "core/events/event_index.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/format.hpp"
#include "core/model/user_store.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;
using Result = test::RunResult;
// Shorthand for running the program and collecting its exit code and output.
Result vorta(const std::vector<std::string>& args) { return test::runVorta(args); }

// One tabEV row as the test reads it back; evCntr starts at -1 until it is filled from the column.
struct Row {
    std::int64_t data = 0;
    std::string user;
    int address = 0;
    std::string nks;
    int kind = 0, userNumber = 0, detail = 0;
    std::int64_t orderKey = 0;
    int evCntr = -1;
};

class EventsDownload : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11, 12});
        // createUser returns null on failure, which stops SetUp.
        NewUser nu; // user 2: quotes and a percent sign in the names
        nu.surname = "O\"Brien";
        nu.firstName = "100%";
        nu.moduleName = "OB";
        nu.code = "2468";
        nu.present = true;
        ASSERT_NE(cfg.store.createUser(nu), nullptr);
        cfg.relinkModuleRecords();
        // Snapshot of the users taken from the store as it is before the file is written, for
        // comparing the user text of stored rows.
        users = EventUserSnapshot::of(cfg.store);
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        // Settings go to a path inside the temporary folder, which TearDown removes.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        // The modules are registered first; a module whose system identifier does not match is
        // refused, as AModuleOfAnotherSystemIsNotRead shows.
        const Result r = vorta({"register", "--port", sim.devicePath(), "--config", file.string()});
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> args(std::vector<std::string> more = {}) {
        std::vector<std::string> a = {"events",         "download", "--port",
                                      sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    /// The rows of a module in the order stored, read with a connection of the test's own.
    std::vector<Row> rows(int address) {
        std::vector<Row> out;
        sqlite3* db = nullptr;
        // sqlite3_open_v2 may return a handle even when it fails, so it is closed; the empty
        // result then shows up as a size mismatch in the test.
        if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            return out;
        }
        sqlite3_stmt* st = nullptr;
        // Ordering by auto_inc gives the rows in the order the download inserted them.
        sqlite3_prepare_v2(db,
                           "SELECT data,user_tx,adres,nks,typ_E,typ_U,typ_S,spec_dt,evCntr FROM tabEV WHERE "
                           "adres=? ORDER BY auto_inc",
                           -1, &st, nullptr);
        // Parameter indexes in SQLite start at 1.
        sqlite3_bind_int(st, 1, address);
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row r;
            r.data = sqlite3_column_int64(st, 0);
            r.user = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            r.address = sqlite3_column_int(st, 2);
            r.nks = reinterpret_cast<const char*>(sqlite3_column_text(st, 3));
            r.kind = sqlite3_column_int(st, 4);
            r.userNumber = sqlite3_column_int(st, 5);
            r.detail = sqlite3_column_int(st, 6);
            r.orderKey = sqlite3_column_int64(st, 7);
            r.evCntr = sqlite3_column_int(st, 8);
            out.push_back(std::move(r));
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }
    // The page and slot come from splitIndex of the event index, and the eight record bytes are
    // copied under the bus's lock.
    EventRecord simRecord(int address, int index) {
        return sim.bus().locked([&] {
            const EventPosition p = splitIndex(index);
            const std::uint8_t* r = sim.bus().module(address)->record(p.page, p.slot);
            EventRecord e{};
            std::copy(r, r + 8, e.begin());
            return e;
        });
    }
    /// Every row carries what the module's record at its evCntr says.
    void expectRowsMatchMemory(int address, const std::vector<Row>& stored) {
        // The current local year is passed to eventTime together with the record.
        const int year = systemClock().localNow().year;
        std::int64_t lastKey = 0;
        for (const Row& r : stored) {
            const EventRecord e = simRecord(address, r.evCntr);
            // A wrong kind means the row points at a different record, so the rest of that row's
            // checks are skipped.
            ASSERT_EQ(r.kind, e[0]) << r.evCntr;
            EXPECT_EQ(r.address, address);
            // User number from bytes 5 and 6, high byte first; << binds tighter than |, so e[5]=0
            // and e[6]=2 give 2.
            EXPECT_EQ(r.userNumber, e[5] << 8 | e[6]);
            EXPECT_EQ(r.detail, e[7]);
            EXPECT_EQ(r.data, eventTime(e, year, false));
            EXPECT_NE(r.data, 0);
            const bool user = carriesUser(r.kind);
            // Only kinds that carry a user get user text; every other row has an empty user
            // column.
            EXPECT_EQ(r.user, user ? storedUserText(eventUser(r.userNumber, users).text) : "");
            EXPECT_EQ(r.nks, "");
            // Order keys must rise strictly along the stored order.
            EXPECT_GT(r.orderKey, lastKey);
            lastKey = r.orderKey;
        }
    }
    void generate(int address, int n) {
        sim.bus().locked([&] { sim.bus().module(address)->generateEvents(n); });
    }

    EventUserSnapshot users;
    // Module 11 starts with 30 events and module 12 with one.
    sim::SimOnPty sim{{"11,events=30", "12,events=1"}};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_evdl_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
    // The event database sits in a folder named after the configuration, next to its file.
    std::filesystem::path database = dir / "site" / "site.s3db";
};

TEST_F(EventsDownload, RowsCarryTheModulesRecordsAndASecondRunAddsNothing) {
    Result r = vorta(args());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("11: Moduł o adresie 11: zapisano 30 zdarzeń, odczytano do końca\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("12: Moduł o adresie 12: zapisano 1 zdarzenie, odczytano do końca\n"),
              std::string::npos)
        << r.out;
    const auto eleven = rows(11);
    ASSERT_EQ(eleven.size(), 30u);
    // Row i carries index countToIndex(i), so the rows keep the module's order with no gaps and no
    // repeats.
    for (std::size_t i = 0; i < eleven.size(); ++i)
        EXPECT_EQ(eleven[i].evCntr, countToIndex(static_cast<int>(i)));
    expectRowsMatchMemory(11, eleven);
    const auto twelve = rows(12);
    ASSERT_EQ(twelve.size(), 1u); // one event, one row
    EXPECT_EQ(twelve[0].evCntr, 0);
    expectRowsMatchMemory(12, twelve);
    // Each module's lastCmd1A value is expected to equal the number of events it held.
    EXPECT_EQ(sim.bus().locked([&] { return sim.bus().module(11)->lastCmd1A(); }), 30);
    EXPECT_EQ(sim.bus().locked([&] { return sim.bus().module(12)->lastCmd1A(); }), 1);

    // A second run over unchanged memory stores nothing.
    r = vorta(args({"--json"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("\"stored\":0"), std::string::npos) << r.out;
    EXPECT_EQ(rows(11).size(), 30u);
    EXPECT_EQ(rows(12).size(), 1u);

    // Five generated events plus the one built below: 1 + 6 = 7 rows for module 12.
    generate(12, 5);
    sim.bus().locked([&] {
        auto e = sim.bus().module(12)->generatedEvent(systemClock().localUnixNow());
        e[0] = 1; // access granted to user 2
        // Bytes 5 and 6 give user number 2.
        e[5] = 0;
        e[6] = 2;
        sim.bus().module(12)->addEvent(e);
    });
    r = vorta(args({"--module", "12"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto all = rows(12);
    ASSERT_EQ(all.size(), 7u);
    expectRowsMatchMemory(12, all);
    EXPECT_EQ(all.back().userNumber, 2);
    // The stored text starts with "O'Brien 100_": the double quote became a single quote and the
    // percent sign an underscore.
    EXPECT_EQ(all.back().user.rfind("O'Brien 100_", 0), 0u) << all.back().user;
}

TEST_F(EventsDownload, AWrappedMemoryGivesEveryKeptRecordOnce) {
    sim.bus().locked([&] { sim.bus().module(11)->clearEvents(); });
    // After clearing, more events are generated than the memory keeps, and 24516 of them are
    // expected to be read.
    generate(11, 24676);
    const Result r = vorta(args({"--module", "11"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto stored = rows(11);
    EXPECT_EQ(stored.size(), 24516u);
    std::set<int> indices;
    for (const Row& row : stored) {
        indices.insert(row.evCntr);
        // No stored index has remainder 32 when divided by 33.
        EXPECT_NE(row.evCntr % 33, 32);
    }
    // Equal sizes show that no index was stored twice.
    EXPECT_EQ(indices.size(), stored.size());
    expectRowsMatchMemory(11, stored);
}

TEST_F(EventsDownload, AClearedMemoryIsDetectedAndItsNewEventsStored) {
    ASSERT_EQ(vorta(args()).exitCode, 0);
    ASSERT_EQ(rows(11).size(), 30u);
    // A cleared memory restarts at index 0, so the three new events follow the 30 old rows as
    // indices 0, 1 and 2.
    sim.bus().locked([&] { sim.bus().module(11)->clearEvents(); });
    generate(11, 3);
    const Result r = vorta(args());
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto stored = rows(11);
    ASSERT_EQ(stored.size(), 33u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(stored[static_cast<std::size_t>(30 + i)].evCntr, i);
    expectRowsMatchMemory(11, std::vector<Row>(stored.begin() + 30, stored.end()));
}

TEST_F(EventsDownload, AModuleOfAnotherSystemIsNotRead) {
    // Module 12 loses its system identifier. The run ends with code 1, but module 11 is still
    // stored.
    sim.bus().locked([&] { sim.bus().module(12)->setSystemId(std::nullopt); });
    const Result r = vorta(args());
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("12: Moduł o adresie 12: zapisano 0 zdarzeń, nie odczytano do końca (moduł nie jest "
                         "zarejestrowany w tym systemie)"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(rows(11).size(), 30u);
    EXPECT_TRUE(rows(12).empty());
}

TEST_F(EventsDownload, CtrlCStoresWhatWasReadAndSaysTheModuleWasNotReadToItsEnd) {
    generate(11, 3000);
    // The pseudo-terminal is paced so that the interrupt can arrive while the 3030 events are
    // still being read.
    sim.pty().setPace(true);
    test::VortaProcess p(args({"--module", "11"}));
    ASSERT_TRUE(p.readUntil("11: ")) << p.output();
    ASSERT_TRUE(p.readUntil("do odczytu\n11: ")) << p.output(); // reading has begun
    p.signal(SIGINT);
    const Result r = p.finish();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("nie odczytano do końca (przerwano)"), std::string::npos) << r.out;
    const auto stored = rows(11);
    ASSERT_FALSE(stored.empty());
    // Fewer than the 30 earlier events plus the 3000 new ones.
    EXPECT_LT(stored.size(), 3030u);
    for (std::size_t i = 0; i < stored.size(); ++i)
        EXPECT_EQ(stored[i].evCntr, countToIndex(static_cast<int>(i))); // nothing read was lost
    sim.pty().setPace(false);
    // With pacing off, a second run stores the rest, bringing the total to 3030.
    ASSERT_EQ(vorta(args({"--module", "11"})).exitCode, 0);
    EXPECT_EQ(rows(11).size(), 3030u);
}

TEST_F(EventsDownload, ADatabaseThatTakesNoMoreEventsStopsTheDownloadWithOneSentence) {
    ASSERT_EQ(vorta(args()).exitCode, 0);
    generate(11, 20000);
    // Under a file size limit a little above the file's size (bash counts it in KiB): SIGXFSZ must not end
    // the program; the database's error does.
    const auto kib = std::filesystem::file_size(database) / 1024 + 64;
    // bash applies the file size limit and then execs the program, passing its path as $0 and the
    // download arguments as "$@".
    std::vector<std::string> limited = {"-c", "ulimit -f " + std::to_string(kib) + " && exec \"$0\" \"$@\"",
                                        test::vortaProgram().string()};
    for (const std::string& a : args())
        limited.push_back(a);
    const Result r = test::runProgram("/bin/bash", limited);
    EXPECT_EQ(r.exitCode, 1) << r.out;
    const std::string sentence = "vorta events download: baza zdarzeń " + database.string() +
                                 " nie może zapisać odczytanych zdarzeń: ";
    EXPECT_NE(r.out.find(sentence), std::string::npos) << r.out;
    // The first place the sentence appears is also the last place the command's prefix appears, so
    // the error is printed once.
    EXPECT_EQ(r.out.find(sentence), r.out.rfind("vorta events download:")) << r.out; // said once
    const auto part = rows(11);
    // Fewer than the 30 earlier events plus the 20000 new ones.
    EXPECT_LT(part.size(), 20030u);
    // Without the limit the next download stores the rest: nothing was lost.
    ASSERT_EQ(vorta(args({"--module", "11"})).exitCode, 0);
    const auto all = rows(11);
    ASSERT_EQ(all.size(), 20030u);
    for (std::size_t i = 0; i < all.size(); ++i)
        ASSERT_EQ(all[i].evCntr, countToIndex(static_cast<int>(i)));
}

TEST_F(EventsDownload, ADamagedDatabaseStopsTheDownloadWithOneSentence) {
    generate(11, 3000);
    ASSERT_EQ(vorta(args()).exitCode, 0);
    {
        // Every page after the first two gets a page type that does not exist.
        std::fstream f(database, std::ios::in | std::ios::out | std::ios::binary);
        const auto size = static_cast<std::int64_t>(std::filesystem::file_size(database));
        // Writes 0x7F at the start of each 4096-byte block from offset 8192 onward.
        for (std::int64_t at = 2 * 4096; at < size; at += 4096) {
            f.seekp(at);
            f.put('\x7F');
        }
    }
    generate(11, 100);
    const Result r = vorta(args({"--seconds", "60"}));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("nie może zapisać odczytanych zdarzeń: database disk image is malformed"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("vorta events download:"), r.out.rfind("vorta events download:")) << r.out;
}

TEST_F(EventsDownload, EventsOverwrittenBeforeTheyWereReadAreSaid) {
    ASSERT_EQ(vorta(args({"--module", "11"})).exitCode, 0);
    // A whole counter modulus of events is written while no download runs.
    generate(11, kEventCounterModulus); // a whole memory more while no download ran
    const Result r = vorta(args({"--module", "11"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("11: "), std::string::npos);
    // The module's last event read before was at index 29; the page after the write position (index 30)
    // counts as cleared, so the oldest kept is the first of the page after it: index 66, the 64th event.
    EXPECT_NE(r.out.find("11: 34 nieodczytane zdarzenia nadpisane w pamięci modułu\n"), std::string::npos)
        << r.out;
    const auto stored = rows(11);
    // Exactly one program event records the overrun, with the number of lost events, 34, stored in
    // its user number.
    const auto overrun = std::count_if(stored.begin(), stored.end(), [](const Row& row) {
        return row.kind == kProgramEventKind && row.detail == kProgramMemoryOverrun && row.userNumber == 34;
    });
    EXPECT_EQ(overrun, 1);
}

TEST_F(EventsDownload, RefusesIncompleteOptions) {
    // No --port, then --module 300, then --module 99, an address the configuration does not hold;
    // each must end with code 2.
    EXPECT_EQ(vorta({"events", "download", "--config", file.string()}).exitCode, 2);
    EXPECT_EQ(vorta(args({"--module", "300"})).exitCode, 2);
    EXPECT_EQ(vorta(args({"--module", "99"})).exitCode, 2);
}

} // namespace
