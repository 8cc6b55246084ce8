/*
 * Tests the presence command on a configuration with modules 9 and 11 and user 7, who holds card
 * 000000ABCD. Rules are managed with add, edit, remove and list. store() writes events straight
 * into the configuration's event database. The report subcommand turns those events into JSON, CSV
 * and payroll output, and now replays per-user presence settings up to a given moment. args()
 * appends --config so that every call targets the fixture's file.
 */
#include <gtest/gtest.h>

#include "core/attendance/presence_control.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/json.hpp"
#include "core/sys/local_time.hpp"
#include "tests/cli/cli_run.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using vorta::test::fileText;
using vorta::test::run;
namespace fs = std::filesystem;

namespace {

// Turns a local wall-clock date and time into Unix seconds, so that the hours in the expected
// output match the stored events.
std::int64_t at(int y, int mo, int d, int h, int mi = 0) { return toLocalUnix({y, mo, d, h, mi, 0, 0}); }

class PresenceCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            run({"config", "new", config.string(), "--name", "Biuro", "--id", "0A1B", "--modules", "9,11"})
                .code,
            0);
        ASSERT_EQ(run({"users", "add", config.string(), "--id", "7", "--surname", "Kowalski", "--first-name",
                       "Jan", "--card", "000000ABCD"})
                      .code,
                  0);
    }
    // Opens the event database that belongs to the configuration and appends the rows; any failure
    // ends the test.
    void store(std::vector<EventRow> rows) {
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(eventDatabasePath(config)));
        ASSERT_TRUE(storeEventRows(data, rows));
    }
    // Every row has kind 1 and an orderKey equal to its timestamp. Under rule 1, a 0x00 row on
    // module 9 at 08:00 and a 0x80 row at 16:30 give a day total of 08:30:00.
    static EventRow row(int user, const char* name, int address, std::int64_t data, int detail) {
        EventRow r;
        r.user = user;
        r.userText = name;
        r.address = address;
        r.kind = 1;
        r.data = data;
        r.detail = detail;
        r.orderKey = data;
        return r;
    }
    cli::Args args(std::initializer_list<std::string> more) {
        cli::Args a(more);
        a.push_back("--config");
        a.push_back(config.string());
        return a;
    }
    test::TempDir dir;
    // The configuration lives inside the TempDir, so it goes away with the fixture.
    fs::path config = dir.path() / "Biuro.kkd";
};

} // namespace

TEST_F(PresenceCommand, RulesAreAddedEditedRemovedAndRefusedLikeTheWindows) {
    // Terminals are written as module number plus letter. In the JSON list below, entry 9A,11B and
    // exit 9B become address 9 with entryMask 1 and exitMask 2, and address 11 with entryMask 2
    // and exitMask 0.
    auto r = run(args({"presence", "rules", "add", "--entry", "9A,11B", "--exit", "9B"}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Zapisano regułę nr 1\n");
    r = run(args({"presence", "rules", "add", "--entry", "11A", "--name", "Magazyn"}));
    ASSERT_EQ(r.code, 0) << r.err;
    struct Refusal {
        cli::Args args;
        int code;
        std::string err;
    };
    // Each refusal exits 1 with its exact stderr text. The cases are an empty rule, a copy of rule
    // 1 with its entries in another order, an edit that would make rule 2 equal to rule 1, and
    // removal of a number that does not exist.
    const Refusal refusals[] = {
        {args({"presence", "rules", "add"}), 1, "Nie wybrano żadnego przejścia\n"},
        {args({"presence", "rules", "add", "--entry", "11B,9A", "--exit", "9B"}), 1,
         "Ta reguła już istnieje!\n"},
        {args({"presence", "rules", "edit", "2", "--entry", "9A,11B", "--exit", "9B"}), 1,
         "Ta reguła już istnieje!\n"},
        {args({"presence", "rules", "remove", "5"}), 1, "Nie ma reguły nr 5\n"},
    };
    for (const Refusal& f : refusals) {
        const auto x = run(f.args);
        EXPECT_EQ(x.code, f.code) << f.err;
        EXPECT_EQ(x.err, f.err);
    }
    // The same terminal used as both entry and exit is a bad argument (exit 2), and the message
    // names that terminal.
    const auto both = run(args({"presence", "rules", "add", "--entry", "9A", "--exit", "9A"}));
    EXPECT_EQ(both.code, 2);
    EXPECT_NE(both.err.find("Terminal A modułu 9"), std::string::npos);

    ASSERT_EQ(run(args({"presence", "rules", "edit", "1", "--name", "Główne"})).code, 0); // roles kept
    r = run(args({"presence", "rules", "list", "--json"}));
    ASSERT_EQ(r.code, 0);
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j.dump(),
              R"([{"number":1,"name":"Główne","modules":[{"address":9,"entryMask":1,"exitMask":2},)"
              R"({"address":11,"entryMask":2,"exitMask":0}]},{"number":2,"name":"Magazyn","modules":)"
              R"([{"address":11,"entryMask":1,"exitMask":0}]}])");
    // After rule 1 is removed only rule 2 is left, so the next rule gets 3 instead of the freed 1.
    ASSERT_EQ(run(args({"presence", "rules", "remove", "1"})).code, 0);
    r = run(args({"presence", "rules", "add", "--entry", "9A"}));
    EXPECT_EQ(r.out, "Zapisano regułę nr 3\n"); // highest + 1
}

TEST_F(PresenceCommand, ReportAsJsonCsvAndPayrollAndAnEmptyResult) {
    ASSERT_EQ(run(args({"presence", "rules", "add", "--entry", "9A", "--exit", "9B"})).code, 0);
    // User 7 enters at 08:00 and leaves at 16:30 on module 9, user 8 only enters at 09:00, and
    // user 7's 12:00 passage is on module 11, which rule 1 does not cover.
    store({row(7, "Kowalski Jan", 9, at(2025, 3, 3, 8), 0x00),
           row(7, "Kowalski Jan", 9, at(2025, 3, 3, 16, 30), 0x80),
           row(8, "Nowak Anna", 9, at(2025, 3, 3, 9), 0x00),
           row(7, "Kowalski Jan", 11, at(2025, 3, 3, 12), 0x00)});
    auto r = run(args({"presence", "report", "--rule", "1", "--users", "7", "--format", "json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    ASSERT_EQ(j["users"].size(), 1u);
    EXPECT_EQ(j["users"][0]["number"], 7);
    EXPECT_EQ(j["users"][0]["days"][0]["date"], "2025-03-03");
    // From 08:00 to 16:30 is 08:30:00.
    EXPECT_EQ(j["users"][0]["days"][0]["total"], "08:30:00");
    EXPECT_EQ(j["users"][0]["days"][0]["passages"].size(), 2u); // module 11 is not in the rule

    // Lower-case surnames in a comma-separated list select both user 7 and user 8, and -o sends
    // the report to a file and prints its path.
    r = run(args({"presence", "report", "--rule", "1", "--name", "nowak, kowalski", "--format", "csv", "-o",
                  (dir.path() / "r.csv").string()}));
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "Raport został zapisany do pliku:\n" + (dir.path() / "r.csv").string() + "\n");
    // The file is converted with toUtf8 before searching, and its lines use " ; " between fields
    // and CRLF endings. User 8's lone 09:00 entry runs to midnight, which gives 15:00:00.
    const std::string csv = toUtf8(fileText(dir.path() / "r.csv")); // 09:00 alone: to the end of its day
    EXPECT_NE(csv.find("03.03.2025 ; 08:30:00 ; 7 ; Kowalski Jan\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("03.03.2025 ; 15:00:00 ; 8 ; Nowak Anna\r\n"), std::string::npos) << csv;

    r = run(args({"presence", "report", "--rule", "1", "--all-users", "--format", "rcp", "-o",
                  (dir.path() / "r.rcp").string()}));
    ASSERT_EQ(r.code, 0) << r.err;
    // User 7's identifier 000000ABCD is 43981; user 8 is unknown: zeros.
    EXPECT_EQ(fileText(dir.path() / "r.rcp"), "0000043981202503030800110100001000"
                                              "00\r\n"
                                              "0000043981202503031630010100001000"
                                              "00\r\n"
                                              "0000000000202503030900110100001000"
                                              "00\r\n");

    // Starting the day after the only stored day finds nothing: exit 0, with a message on stdout.
    r = run(args(
        {"presence", "report", "--rule", "1", "--users", "7", "--from", "2025-03-04", "--format", "csv"}));
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "Nie znaleziono przejść\n");
    // --users together with --all-users is a bad argument (2), while a rule number that does not
    // exist exits 1.
    EXPECT_EQ(run(args({"presence", "report", "--rule", "1", "--users", "7", "--all-users"})).code, 2);
    EXPECT_EQ(run(args({"presence", "report", "--rule", "4", "--users", "7"})).code, 1);
}

TEST_F(PresenceCommand, NowReplaysTheStoredSettingsUpToTheMoment) {
    ASSERT_EQ(run(args({"presence", "rules", "add", "--entry", "9A", "--exit", "9B"})).code, 0);
    // User 1 passes module 9 at 09:00 with detail 0x00 and at 11:00 with 0x80, while user 7 has
    // only the 08:00 row.
    store({row(7, "Kowalski Jan", 9, at(2025, 3, 3, 8), 0x00),
           row(1, "Administrator", 9, at(2025, 3, 3, 9), 0x00),
           row(1, "Administrator", 9, at(2025, 3, 3, 11), 0x80)});
    {
        TFDataMod data;
        ASSERT_TRUE(data.openDatabase(eventDatabasePath(config)));
        // The settings go straight into the database; user 300 gets one although the configuration
        // has no such user.
        PresenceSettings a, b, ghost;
        a.user = 7;
        a.rule = 1;
        a.timeControl = 1;
        b.user = 1;
        b.rule = 1;
        b.timeControl = 1;
        ghost.user = 300; // not in the user list: not shown
        ASSERT_TRUE(addPresenceUsers(data, {a, b, ghost}));
    }
    // At 10:00, user 7 (since 08:00) and user 1 (since 09:00) are counted present, and user 300 is
    // not counted as absent either.
    auto r = run(args({"presence", "now", "--at", "2025-03-03 10:00", "--json"}));
    ASSERT_EQ(r.code, 0) << r.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["at"], "2025-03-03 10:00");
    EXPECT_EQ(j["presentCount"], 2);
    EXPECT_EQ(j["absentCount"], 0);
    // By 12:00 user 1's 11:00 row has taken effect, so only user 7 is present, and --present keeps
    // the list to present users.
    r = run(args({"presence", "now", "--at", "2025-03-03 12:00", "--present", "--json"}));
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["presentCount"], 1);
    ASSERT_EQ(j["users"].size(), 1u); // the roll call: only who is in
    EXPECT_EQ(j["users"][0]["user"], 7);
    EXPECT_EQ(j["users"][0]["lastPassage"], "2025-03-03 08:00:00");
    EXPECT_EQ(j["users"][0]["address"], 9);
}
