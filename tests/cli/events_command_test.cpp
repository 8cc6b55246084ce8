/*
 * Runs the events subcommands of the command-line tool in-process through runCli and checks their
 * exit codes, standard output and standard error. The EventsCommand fixture first creates a
 * configuration with modules 1 and 2. It then decodes records with EventDecoder under a manual
 * clock and stores them through storeEventRows, so every test starts from the same rows with
 * autoInc 1 to 5. The tests call list, export, decode, filters, report and archive with --config
 * or --db. Throughout, exit code 0 means success, 1 a failure while running and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sqlite3.h>

#include "cli/commands/command.hpp"
#include "cli/commands/events_common.hpp"
#include "core/config/file_io.hpp"
#include "core/model/configuration.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_decoding.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/json.hpp"
#include "core/sys/local_time.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
// Holds the result of one CLI run. The code starts at -1 so that a result never filled in cannot
// pass for success.
struct CliRun {
    int code = -1;
    std::string out, err;
};
// Runs the tool with string streams in place of stdout and stderr. This lets a test compare exact
// texts and count the lines of an error.
CliRun run(const cli::Args& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = cli::runCli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Converts a wall-clock time through toLocalUnix. Expected timestamps therefore follow the local
// time zone, as the stored rows do.
std::int64_t at(int y, int mo, int d, int h, int mi, int s = 0) {
    return toLocalUnix({y, mo, d, h, mi, s, 0});
}

// Packs an 8-byte record: the kind; the year modulo 4 in the high nibble with the month in the low
// nibble; the day shifted left by 3 joined with the top bits of the minute of the day; that
// minute's low byte; a zero; the user number high byte first; and the detail. For 1 May 2024
// 08:00, m is 480. The year and month byte is 0<<4|5 = 0x05, the next is 1<<3|480>>8 = 0x09, and
// the low byte is 480&0xFF = 0xE0.
EventRecord record(int kind, int year, int month, int day, int hour, int minute, int user, int detail) {
    const int m = hour * 60 + minute;
    return {static_cast<std::uint8_t>(kind),
            static_cast<std::uint8_t>((year % 4) << 4 | month),
            static_cast<std::uint8_t>(day << 3 | m >> 8),
            static_cast<std::uint8_t>(m & 0xFF),
            0,
            static_cast<std::uint8_t>(user >> 8),
            static_cast<std::uint8_t>(user & 0xFF),
            static_cast<std::uint8_t>(detail)};
}

// Splits the text at newlines. A trailing newline adds no empty last entry, which keeps the line
// counts in the tests exact.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

/// A configuration with modules 1 and 2 and its event database filled the way the import stores rows:
/// records decoded and stored through the batch INSERT.
class EventsCommand : public ::testing::Test {
protected:
    // Builds the configuration through the CLI itself, so a failure here shows up as a nonzero
    // code. Rows are numbered 1 to 5 in the order they are stored, and the tests below refer to
    // them by those autoInc values.
    void SetUp() override {
        ASSERT_EQ(
            run({"config", "new", config.string(), "--name", "Biuro", "--id", "0A1B", "--modules", "1,2"})
                .code,
            0);
        ManualClock clock;
        // Records carry only the year modulo 4, so the decoder resolves each year against this
        // clock; 1 June 2024 puts every May record in 2024.
        clock.setLocal({2024, 6, 1, 12, 0, 0, 0});
        EventDecoder decoder(clock);
        // User 42 gets a name, a quoted first name and a text with %. Those characters show how
        // the stored user text is rewritten, as the list test checks.
        auto users = std::make_shared<EventUserSnapshot>();
        users->add({42, 0, "Kowalski", "Jan \"Szef\"", "JK 100%", "P-042"});
        decoder.setUsers(users);
        std::vector<EventRow> rows;
        // ASSERT_TRUE inside this lambda leaves only the lambda on failure. SetUp goes on, and the
        // row counts checked later then fail instead.
        const auto add = [&](const EventRecord& r, int index, int address) {
            const auto e = decoder.prepareEvent(r, index, address, nullptr);
            ASSERT_TRUE(e);
            rows.push_back(storedRow(*e));
        };
        add(record(1, 2024, 5, 1, 8, 0, 42, 0x02), 0, 1);   // row 1
        add(record(12, 2024, 5, 2, 23, 59, 7, 0x68), 0, 2); // row 2: the last minute of 2 May
        add(record(9, 2024, 5, 3, 11, 0, 0, 0), 1, 1);      // row 3
        EXPECT_FALSE(
            decoder.prepareEvent(record(100, 2024, 5, 3, 11, 1, 0, 0), 2, 1, nullptr)); // never stored
        add(record(5, 2024, 4, 31, 11, 2, 0, 0), 2, 1); // row 4: an impossible date, stored as 0
        // The clock moves back to 3 May 10:00 before the program event. Row 5 thus falls between
        // rows 2 and 3 in time, although it is stored last.
        clock.setLocal({2024, 5, 3, 10, 0, 0, 0});
        // Row 5 comes from the program, not from a module record. It is listed with kind 101, user
        // 0 and detail 0.
        rows.push_back(storedRow(addProgramEvent(kProgramOpened, 0, "admin", clock))); // row 5
        // The database path is derived from the configuration path, so --config and --db reach the
        // same file in the tests.
        db = eventDatabasePath(config);
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(db));
        ASSERT_TRUE(storeEventRows(data, rows));
    }

    // The temporary directory holds both files for the life of the test. It is declared before
    // config because config's initializer calls dir.path(), and members are initialized in
    // declaration order.
    test::TempDir dir;
    fs::path config = dir.path() / "Biuro.kkd";
    fs::path db;
};
} // namespace

// The output has a header and five rows, newest time first. The program event at 10:00 sits
// between rows 3 and 2, and row 4, whose time is 0, comes last.
TEST_F(EventsCommand, ListShowsTheWindowColumnsNewestFirst) {
    const CliRun r = run({"events", "list", "--config", config.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto l = lines(r.out);
    ASSERT_EQ(l.size(), 6u) << r.out;
    // rfind with position 0 only matches at the start, so this is a prefix check on the header's
    // first columns.
    EXPECT_EQ(l[0].rfind("Data        Czas      Zdarzenia", 0), 0u) << l[0];
    for (const char* header :
         {"Użytkownik", "Szczegóły", "Nazwa modułu", "Adres", "Nr księgowy", "  E  ", "U ", "S"})
        EXPECT_NE(l[0].find(header), std::string::npos) << header;
    EXPECT_EQ(l[1].rfind("03.05.2024  11:00:00  Długo otwarte drzwi", 0), 0u) << l[1];
    EXPECT_NE(l[1].find("Moduł o adresie 1"), std::string::npos) << l[1];
    EXPECT_EQ(l[2].rfind("03.05.2024  10:00:00  Otwarcie pliku konfiguracyjnego", 0), 0u) << l[2];
    EXPECT_NE(l[2].find("admin"), std::string::npos);
    // Shows the program event's kind, user and detail columns.
    EXPECT_NE(l[2].find("101  00000  000"), std::string::npos) << l[2];
    EXPECT_EQ(l[3].rfind("02.05.2024  23:59:00  Odmowa dostępu - wejście.", 0), 0u) << l[3];
    EXPECT_NE(l[3].find("A, Przejście zablokowane"), std::string::npos) << l[3];
    EXPECT_NE(l[3].find("12   00007  104"), std::string::npos) << l[3]; // E is as wide as "101"
    EXPECT_EQ(l[4].rfind("01.05.2024  08:00:00  Przejście uprawnione", 0), 0u) << l[4];
    // The stored text has its double quotes turned into single quotes and % turned into _, as the
    // expected string shows.
    EXPECT_NE(l[4].find("Kowalski Jan 'Szef' (JK 100_)"), std::string::npos)
        << "quotes and % as stored: " << l[4];
    EXPECT_NE(l[4].find("P-042"), std::string::npos);
    EXPECT_EQ(l[5].rfind("01.01.1970  00:00:00   Wejście siłowe", 0), 0u) << "an invalid date: " << l[5];
}

// Checks JSON output for a day window and for a module selection with a limit. The --db source
// alone gives no configuration to name modules from.
TEST_F(EventsCommand, ListSelectsModuleDaysAndLimitAsJson) {
    CliRun r =
        run({"events", "list", "--db", db.string(), "--from", "2024-05-02", "--to", "2024-05-02", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    // Row 2 at 23:59 on 2 May is the only row of that day, and it is found even though --from and
    // --to name the same day.
    ASSERT_EQ(j.size(), 1u) << "--to takes in its whole day";
    const Json& e = j[0];
    std::vector<std::string> keys;
    for (const auto& [k, v] : e.items())
        keys.push_back(k);
    // Pins the order of the object's keys as well as their names.
    EXPECT_EQ(keys, (std::vector<std::string>{"autoInc", "time", "data", "address", "moduleName", "user",
                                              "nks", "kind", "userNumber", "detail", "orderKey",
                                              "bufferIndex", "description", "details"}));
    EXPECT_EQ(e["autoInc"], 2);
    EXPECT_EQ(e["time"], "2024-05-02 23:59:00");
    EXPECT_EQ(e["data"], at(2024, 5, 2, 23, 59));
    EXPECT_EQ(e["address"], 2);
    EXPECT_EQ(e["moduleName"], "") << "no configuration given, no module names";
    // The double space before "id" is part of the expected text.
    EXPECT_EQ(e["user"], "Użytkownik o  id 00007");
    EXPECT_EQ(e["kind"], 12);
    EXPECT_EQ(e["userNumber"], 7);
    EXPECT_EQ(e["detail"], 0x68);
    // For a row whose bufferIndex is 0, the order key is the time multiplied by 10,000.
    EXPECT_EQ(e["orderKey"], at(2024, 5, 2, 23, 59) * 10'000);
    EXPECT_EQ(e["bufferIndex"], 0);
    EXPECT_EQ(e["details"], "A, Przejście zablokowane");

    // Module 1 holds rows 1, 3 and 4. Row 4's time is 0, so with --limit 2 the two newest are row
    // 3 and then row 1.
    r = run({"events", "list", "--config", config.string(), "--module", "1", "--limit", "2", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[0]["autoInc"], 3);
    EXPECT_EQ(j[0]["moduleName"], "Moduł o adresie 1");
    EXPECT_EQ(j[1]["autoInc"], 1);
}

// --after 2 keeps rows whose autoInc is above 2. Export writes them in ascending autoInc, not
// newest first, with one JSON object per line, and prints a count message.
TEST_F(EventsCommand, ExportWritesOneObjectPerRowInStoredOrder) {
    const fs::path out = dir.path() / "events.jsonl";
    CliRun r = run({"events", "export", "--config", config.string(), "--after", "2", "-o", out.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Zapisano 3 zdarzenia do " + out.string() + "\n");
    const auto l = lines(test::readFile(out));
    ASSERT_EQ(l.size(), 3u);
    for (std::size_t i = 0; i < l.size(); ++i) {
        Json e;
        std::string error;
        ASSERT_TRUE(parseJson(l[i], e, error)) << error;
        EXPECT_EQ(e["autoInc"], 3 + static_cast<int>(i));
    }
    // Without -o the rows go to stdout. The first line is row 1, whose user text keeps its
    // rewritten quotes and % inside the JSON string.
    r = run({"events", "export", "--db", db.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(lines(r.out).size(), 5u);
    EXPECT_NE(lines(r.out)[0].find("\"user\":\"Kowalski Jan 'Szef' (JK 100_)\""), std::string::npos) << r.out;
}

// Every case must exit with 1, write exactly one error line and print nothing on stdout. The files
// read before the loop must be byte-identical afterwards, and the final list shows the database
// still opens.
TEST_F(EventsCommand, ExportNeverWritesOntoWhatItReadsNorOntoWhatIsNoFile) {
    const std::string kkd = test::readFile(config), s3db = test::readFile(db);
    fs::create_directory(dir.path() / "folder.jsonl");
    const fs::path readOnly = dir.path() / "kept.jsonl";
    // The file exists before the test, so the read-only case sees a file it has no right to write.
    std::ofstream(readOnly) << "mine\n";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The link has a .jsonl name but points at the database. The refusal must therefore look at
    // what the path resolves to, not at its text.
    fs::create_symlink(db, dir.path() / "db-link.jsonl");
    const struct {
        cli::Args args;
        std::string says;
    } rows[] = {
        {{"--config", config.string(), "-o", db.string()}, "to plik, który to polecenie czyta"},
        {{"--config", config.string(), "-o", config.string()}, "to plik, który to polecenie czyta"},
        {{"--db", db.string(), "-o", (dir.path() / "db-link.jsonl").string()},
         "to plik, który to polecenie czyta"},
        {{"--db", db.string(), "-o", "/dev/null"}, "to nie jest zwykły plik"},
        {{"--db", db.string(), "-o", (dir.path() / "folder.jsonl").string()}, "to nie jest zwykły plik"},
        {{"--db", db.string(), "-o", readOnly.string()}, "plik jest tylko do odczytu"},
        {{"--db", db.string(), "-o", (dir.path() / "none" / "x.jsonl").string()}, "jego folder nie istnieje"},
    };
    // Each case's options are appended after "events export" to make a complete command line.
    for (const auto& row : rows) {
        cli::Args args = {"events", "export"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        const CliRun r = run(args);
        // The last option is the -o target and identifies the failing case.
        EXPECT_EQ(r.code, 1) << row.args.back();
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.out, "") << r.out;
    }
    EXPECT_EQ(test::readFile(config), kkd);
    EXPECT_EQ(test::readFile(db), s3db);
    EXPECT_EQ(test::readFile(readOnly), "mine\n");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_EQ(run({"events", "list", "--config", config.string()}).code, 0);
}

// A second SQLite connection holds an exclusive transaction, so the tool cannot read the database.
TEST_F(EventsCommand, ADatabaseLockedByAnotherProgramIsSaidToBeLocked) {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    const CliRun r = run({"events", "list", "--db", db.string()});
    // The lock is released right after the run and before any check. A failed expectation then
    // cannot leave the database locked, and the last run shows the tool keeps no lock either.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(r.code, 1);
    // Only the prefix up to "przez" is checked. The text that follows is not fixed by this test.
    EXPECT_EQ(r.err.rfind("vorta events list: baza zdarzeń " + db.string() + " jest zablokowana przez ", 0),
              0u)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(run({"events", "list", "--db", db.string()}).code, 0);
}

// Decodes hex records without a database. --now gives the date that the year is resolved against,
// and --old-year-code changes how the year is read. The same bytes give 2009 in the first run and
// 2011 in the plain run.
TEST_F(EventsCommand, DecodeTellsWhatTheProgramMakesOfARecord) {
    CliRun r =
        run({"events", "decode", "013C231C00002A00", "--now", "2012-03-01", "--old-year-code", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    // The object has the same 14 keys as a listed event. autoInc and bufferIndex are null because
    // the record was never stored.
    EXPECT_EQ(j.size(), 14u) << "the keys of a listed event";
    EXPECT_EQ(j["autoInc"], nullptr);
    EXPECT_EQ(j["bufferIndex"], nullptr);
    EXPECT_EQ(j["time"], "2009-12-04 13:16:00");
    EXPECT_EQ(j["kind"], 1);
    EXPECT_EQ(j["userNumber"], 42);
    EXPECT_EQ(j["user"], "Użytkownik o  id 00042");
    EXPECT_EQ(j["description"], "Wejście uprawnione ");
    EXPECT_EQ(j["details"], "A");
    // The bytes may be separated by spaces.
    r = run({"events", "decode", "01 3C 23 1C 00 00 2A 00", "--now", "2011-03-01"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("czas: 2011-12-04 13:16:00"), std::string::npos) << r.out;
    r = run({"events", "decode", "0134F80000000000", "--now", "2011-03-01"}); // 31 April
    EXPECT_NE(r.out.find("błędna data"), std::string::npos) << r.out;
    // The text output reports the bad date, while the JSON output shows the row as storage would
    // keep it.
    r = run({"events", "decode", "0134F80000000000", "--now", "2011-03-01", "--json"});
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["data"], 0) << "stored as 0, shown as the stored row would be";
    EXPECT_EQ(j["time"], "1970-01-01 00:00:00");
    // A record of a skipped kind is reported as not stored, not refused as input. No exit code is
    // checked here.
    r = run({"events", "decode", "643C231C00002A00"});
    EXPECT_NE(r.out.find("nie zapisywany: program pomija rekordy tego rodzaju"), std::string::npos) << r.out;
}

// Usage errors return 2: no source, both sources, 30 February, a module address of 256, a record
// of only two bytes, and an unknown subcommand.
TEST_F(EventsCommand, WrongSourcesAndOptionsSayWhy) {
    EXPECT_EQ(run({"events", "list"}).code, 2);
    EXPECT_EQ(run({"events", "list", "--config", config.string(), "--db", db.string()}).code, 2);
    // A database that does not exist is a failure while running, code 1, and the file must not
    // appear afterwards.
    EXPECT_EQ(run({"events", "list", "--db", (dir.path() / "none.s3db").string()}).code, 1);
    EXPECT_FALSE(fs::exists(dir.path() / "none.s3db")) << "listing never creates a database";
    EXPECT_EQ(run({"events", "list", "--db", db.string(), "--to", "2024-02-30"}).code, 2);
    EXPECT_EQ(run({"events", "list", "--db", db.string(), "--module", "256"}).code, 2);
    EXPECT_EQ(run({"events", "decode", "0102"}).code, 2);
    EXPECT_EQ(run({"events", "frobnicate"}).code, 2);
}

// Saves two filters straight into the database. It then selects them by name with --filter,
// overwrites one of them, and checks how the list options narrow a filter.
TEST_F(EventsCommand, ListAppliesASavedFilterNarrowedByItsOptions) {
    std::int64_t szef = 0, office = 0;
    {
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(db));
        EventFilter f;
        // Clears every box and then ticks only the first. The first filter thus keeps granted
        // passages whose user matches one of the comma-separated names; only row 1 has such a
        // user.
        f.tickAll(false);
        f.boxes[0] = true; // granted passages
        f.userNames = " 'Szef' , nobody";
        // The name contains an apostrophe and %, so lookup by name must handle both as plain
        // characters.
        const auto id = saveFilter(data, toSavedFilter(f, "Szef's 100%"));
        EventFilter g;
        g.modules = "1";
        g.allUsers = false;
        // Group 3 has no users, so user 42 alone decides, together with module 1.
        g.users = {42};
        g.groups = {3};
        const auto id2 = saveFilter(data, toSavedFilter(g, "Biuro"));
        ASSERT_TRUE(id && id2);
        szef = *id;
        office = *id2;
    }
    const auto autoIncs = [](const std::string& out) {
        Json j;
        std::string error;
        EXPECT_TRUE(parseJson(out, j, error)) << error;
        std::vector<int> ids;
        for (const auto& e : j)
            ids.push_back(e["autoInc"].get<int>());
        return ids;
    };
    CliRun r = run({"events", "list", "--db", db.string(), "--filter", "Szef's 100%", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(autoIncs(r.out), (std::vector<int>{1}));
    r = run({"events", "list", "--config", config.string(), "--filter", "Biuro", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(autoIncs(r.out), (std::vector<int>{1})) << "module 1 and user 42 (group 3 has no users)";
    // A default filter limited to module 1 is saved with the existing id. saveFilter returns that
    // same id, so the "Biuro" filter is replaced rather than added.
    SavedFilter wider = toSavedFilter(EventFilter{}, "Biuro");
    wider.id = office;
    wider.modules = "1";
    {
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(db));
        ASSERT_EQ(saveFilter(data, wider), office);
    }
    r = run({"events", "list", "--db", db.string(), "--filter", "Biuro", "--json"});
    // Module 1 holds rows 3, 1 and 4, newest first. Row 4's time of 0 puts it last.
    EXPECT_EQ(autoIncs(r.out), (std::vector<int>{3, 1, 4}));
    r = run({"events", "list", "--db", db.string(), "--filter", "Biuro", "--from", "2024-05-02", "--json"});
    EXPECT_EQ(autoIncs(r.out), (std::vector<int>{3}));
    r = run({"events", "list", "--db", db.string(), "--filter", "Biuro", "--module", "2", "--json"});
    EXPECT_EQ(autoIncs(r.out), (std::vector<int>{})) << "--module adds to the filter's modules";

    r = run({"events", "filters", "--config", config.string(), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    ASSERT_EQ(j.size(), 2u);
    std::vector<std::string> keys;
    for (const auto& [k, v] : j[0].items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "name", "mask", "modules", "users"}));
    EXPECT_EQ(j[0]["id"], szef);
    EXPECT_EQ(j[0]["name"], "Szef's 100%");
    // Bits above the 25 boxes are set too. Compared as signed 32-bit, 0xFE000001 is -33554431.
    EXPECT_EQ(j[0]["mask"], static_cast<std::int32_t>(0xFE00'0001u)); // only the first of 25 boxes ticked
    EXPECT_EQ(j[0]["users"]["names"], " 'Szef' , nobody");
    EXPECT_EQ(j[1]["modules"], "1");
    // The user entries are empty because the wider filter replaced the one that listed user 42.
    EXPECT_EQ(j[1]["users"]["entries"], Json::array());
    r = run({"events", "filters", "--db", db.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(lines(r.out).size(), 2u) << r.out;
    // The text form prints one line per filter, with the name in quotation marks and the event
    // kinds it keeps.
    EXPECT_NE(r.out.find("„Szef's 100%”  zdarzenia: Przejście uprawnione; moduły: "), std::string::npos)
        << r.out;

    // An unknown filter name is a failure while running, code 1, and the error names it.
    r = run({"events", "list", "--db", db.string(), "--filter", "none"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("nie ma zapisanego filtra „none”"), std::string::npos) << r.err;
}

/// Texts from outside (module and configuration names, user texts, saved filter names) reach a terminal
/// escaped, never as control bytes: the one output helper of the tool escapes them in every listing.
TEST_F(EventsCommand, ControlBytesFromOutsideAreShownEscapedInEveryListing) {
    // The expected form writes each control byte as backslash, x and two hex digits, and keeps the
    // other characters as they are.
    const std::string attack = "\x1b]0;x\x07\x1b[2J";
    const std::string shown = "\\x1b]0;x\\x07\\x1b[2J";
    {
        // Puts the control bytes into the configuration name, a module name, a stored row's user
        // text and a saved filter name. Each of these reaches one of the listings below.
        Configuration c;
        TFileIO io(c);
        ASSERT_EQ(io.read(config, kFixedKey), kReadOk);
        c.header.setName("Biuro" + attack);
        c.moduleByAddress(1)->record().setName("Brama" + attack);
        ASSERT_TRUE(io.write(config, kFixedKey));
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(db));
        EventRow row;
        row.data = at(2024, 5, 4, 9, 0);
        row.address = 1;
        row.kind = 1;
        row.user = 43;
        row.userText = "Nowak" + attack;
        // The order key is set by hand because this row does not go through the decoder.
        row.orderKey = 1;
        ASSERT_TRUE(storeEventRows(data, std::vector<EventRow>{row}));
        ASSERT_GT(saveFilter(data, toSavedFilter(EventFilter{}, "Filtr" + attack)), 0);
    }
    struct Listing {
        cli::Args args;
        std::vector<std::string> texts; // each shown escaped
    };
    const Listing listings[] = {
        {{"config", "info", config.string()}, {"Biuro" + shown, "Brama" + shown}},
        {{"events", "list", "--config", config.string()}, {"Nowak" + shown, "Brama" + shown}},
        {{"events", "filters", "--config", config.string()}, {"Filtr" + shown}},
    };
    for (const Listing& l : listings) {
        const CliRun r = run(l.args);
        ASSERT_EQ(r.code, 0) << l.args[1] << r.err;
        // No raw ESC or BEL byte may reach stdout, whichever listing prints.
        for (const char raw : {'\x1b', '\x07'})
            EXPECT_EQ(r.out.find(raw), std::string::npos) << l.args[1] << ": " << r.out;
        for (const std::string& text : l.texts)
            EXPECT_NE(r.out.find(text), std::string::npos) << l.args[1] << ": " << r.out;
    }
}

// today and yesterday resolve to local midnight, and -N counts N days back. From 1 March 2024, -1
// lands on 29 February and -7 on 23 February, and -0 is today. A calendar date is also accepted.
// An empty text, a bare minus, non-digits, a plus sign, tomorrow, month 13 and a unit suffix are
// rejected.
TEST(EventsReportDay, DaysAsCrontabsWriteThem) {
    const LocalDateTime today{2024, 3, 1, 10, 20, 30, 0};
    std::int64_t v = 0;
    ASSERT_TRUE(cli::parseReportDay("today", today, v));
    EXPECT_EQ(v, at(2024, 3, 1, 0, 0));
    ASSERT_TRUE(cli::parseReportDay("yesterday", today, v));
    EXPECT_EQ(v, at(2024, 2, 29, 0, 0));
    ASSERT_TRUE(cli::parseReportDay("-7", today, v));
    EXPECT_EQ(v, at(2024, 2, 23, 0, 0));
    ASSERT_TRUE(cli::parseReportDay("-0", today, v));
    EXPECT_EQ(v, at(2024, 3, 1, 0, 0));
    ASSERT_TRUE(cli::parseReportDay("2023-12-31", today, v));
    EXPECT_EQ(v, at(2023, 12, 31, 0, 0));
    for (const char* bad : {"", "-", "-x", "+1", "tomorrow", "2023-13-01", "-1d"})
        EXPECT_FALSE(cli::parseReportDay(bad, today, v)) << bad;
}

// Every format gets module 1 and 1 to 3 May, which selects rows 1 and 3. Only the PDF counts
// pages; the other formats report 0.
TEST_F(EventsCommand, ReportWritesEachFormatWithTheListsRows) {
    struct Case {
        const char* flag;
        const char* name;
    };
    for (const Case c :
         {Case{"--pdf", "r.pdf"}, Case{"--csv", "r.csv"}, Case{"--slk", "r.xls"}, Case{"--xlsx", "r.xlsx"}}) {
        SCOPED_TRACE(c.flag);
        const fs::path out = dir.path() / c.name;
        const CliRun r = run({"events", "report", "--config", config.string(), c.flag, "-o", out.string(),
                              "--module", "1", "--from", "2024-05-01", "--to", "2024-05-03", "--json"});
        ASSERT_EQ(r.code, 0) << r.err;
        Json j;
        std::string error;
        ASSERT_TRUE(parseJson(r.out, j, error)) << error;
        EXPECT_EQ(j["rows"], 2); // module 1 within the days: rows 1 and 3
        ASSERT_EQ(j["files"].size(), 1u);
        EXPECT_EQ(j["files"][0], out.string());
        EXPECT_EQ(j["pages"], std::string(c.flag) == "--pdf" ? 1 : 0);
        EXPECT_TRUE(fs::exists(out));
    }
    const std::string csv = test::readFile(dir.path() / "r.csv");
    // The CSV uses semicolons and CRLF line ends and starts with the newest row. Row 3's kind,
    // user and detail appear as 009, 00000 and 000.
    EXPECT_EQ(csv.find("03.05.2024;11:00:00;"), 0u) << csv;
    EXPECT_NE(csv.find("\r\n01.05.2024;08:00:00;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";009;00000;000\r\n"), std::string::npos) << csv;
}

// Without -o, the report files go into the database's folder. --split 2 turns five rows into three
// files, numbered _p_1 to _p_3.
TEST_F(EventsCommand, ReportWithoutAFileNameGoesBesideTheDatabaseAndSplits) {
    const CliRun r = run({"events", "report", "--db", db.string(), "--csv", "--split", "2", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["rows"], 5);
    ASSERT_EQ(j["files"].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const fs::path f = j["files"][static_cast<std::size_t>(i)].get<std::string>();
        EXPECT_EQ(f.parent_path(), db.parent_path());
        const std::string name = f.filename().string();
        EXPECT_NE(name.find("_Biuro_p_" + std::to_string(i + 1) + ".csv"), std::string::npos) << name;
    }
}

// The summary line uses the plural that fits each count: 5 gives "zdarzeń", 2 gives "zdarzenia"
// and 1 page gives "stronie". An empty selection writes no file and still exits with 0.
TEST_F(EventsCommand, ReportSaysWhatItWroteInOneLanguageWithThePluralOfItsCounts) {
    const fs::path csv = dir.path() / "t.csv", pdf = dir.path() / "t.pdf";
    CliRun r = run({"events", "report", "--db", db.string(), "--csv", "-o", csv.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, csv.string() + "\n5 zdarzeń\n");
    r = run({"events", "report", "--db", db.string(), "--pdf", "-o", pdf.string(), "--module", "1", "--from",
             "2024-05-01", "--to", "2024-05-03"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, pdf.string() + "\n2 zdarzenia na 1 stronie\n");
    r = run({"events", "report", "--db", db.string(), "--xlsx", "--from", "2030-01-01"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "brak zdarzeń do raportu: nie zapisano pliku\n");
}

// Choosing two formats is a usage error. Writing onto the database, or into a folder that does not
// exist, fails with code 1 and a single error line.
TEST_F(EventsCommand, ReportRefusesWithOneSentence) {
    CliRun r = run({"events", "report", "--db", db.string(), "--csv", "--pdf"});
    EXPECT_EQ(r.code, 2);
    r = run({"events", "report", "--db", db.string(), "--csv", "-o", db.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("jest plikiem wejściowym polecenia"), std::string::npos) << r.err;
    r = run({"events", "report", "--db", db.string(), "--pdf", "-o", (dir.path() / "no" / "r.pdf").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    // With --json an empty report lists no files instead of printing the sentence.
    r = run({"events", "report", "--db", db.string(), "--xlsx", "--from", "2030-01-01", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"files\": []"), std::string::npos) << r.out;
}

// VORTA_SETTINGS points the settings tree at a temporary folder. --prm picks the branch where the
// archive progress is kept, as lastAutoInc and lastDtArch files under the configuration's name.
TEST_F(EventsCommand, ArchiveSharesTheProgramsProgressAndStoresIt) {
    const test::TempDir settings;
    ::setenv("VORTA_SETTINGS", settings.path().c_str(), 1);
    CliRun r = run({"events", "archive", "--config", config.string(), "--prm", "north", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["rows"], 5);
    ASSERT_EQ(j["files"].size(), 1u);
    const fs::path file = j["files"][0].get<std::string>();
    // Without a dirArch setting, the archive is written into the database's folder.
    EXPECT_EQ(file.parent_path(), db.parent_path()); // no "dirArch": the database folder
    EXPECT_EQ(file.extension(), ".csv");
    EXPECT_EQ(j["lastAutoInc"], 5);
    const fs::path key = settings.path() / "KKD" / "VORTA_Light_north" / "Arch" / "Biuro";
    EXPECT_EQ(test::readFile(key / "lastAutoInc"), "5");
    EXPECT_EQ(test::readFile(key / "lastDtArch"), std::to_string(j["lastDtArch"].get<std::int64_t>()));
    // Everything is archived again without flag 32; with it only what is new (nothing here).
    r = run({"events", "archive", "--config", config.string(), "--db", db.string()});
    EXPECT_EQ(r.code, 2);
    r = run({"events", "archive", "--config", config.string(), "--prm", "north"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(".csv\nzarchiwizowano 5 zdarzeń\n"), std::string::npos) << r.out;
    ::unsetenv("VORTA_SETTINGS");
}
