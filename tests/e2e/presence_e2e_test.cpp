// Attendance end to end: cards written into a simulated module on a real pseudo-terminal by "vorta write
// --kind users", passages made at its readers, "vorta events download", then "vorta presence report" in
// CSV, JSON and payroll form and "vorta presence now" give the expected lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/attendance/presence_control.hpp"
#include "core/events/event_database.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/json.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/cli/cli_run.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;
namespace fs = std::filesystem;

// Each test starts from a configuration file with users 7 and 8 whose cards are already written
// into simulated module 9, so the tests only have to make passages and read reports.
class PresenceE2e : public ::testing::Test {
protected:
    // Each step runs the real program and must exit with 0 before the next one starts; the users
    // are written to module 9 only after "register" has put the module into the configuration
    // file.
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        fs::create_directories(dir);
        // The spawned programs inherit this environment through posix_spawn, so their settings
        // land under the temporary directory that TearDown removes.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        ASSERT_EQ(
            vorta({"config", "new", file.string(), "--name", "Biuro", "--id", "ABCD000002", "--modules", "9"})
                .exitCode,
            0);
        // Cards 000000ABCD and 000000BCDE belong to users 7 and 8; the passages in the test use
        // these same card texts.
        for (const auto& [id, surname, card] :
             {std::tuple{"7", "Kowalski", "000000ABCD"}, std::tuple{"8", "Nowak", "000000BCDE"}})
            ASSERT_EQ(vorta({"users", "add", file.string(), "--id", id, "--surname", surname, "--first-name",
                             "Jan", "--card", card, "--modules", "all"})
                          .exitCode,
                      0);
        ASSERT_EQ(vorta({"register", "--port", sim.devicePath(), "--config", file.string()}).exitCode, 0);
        const test::RunResult w =
            vorta({"write", "--port", sim.devicePath(), "--config", file.string(), "--kind", "users"});
        ASSERT_EQ(w.exitCode, 0) << w.out;
    }
    void TearDown() override { fs::remove_all(dir); }
    static test::RunResult vorta(std::vector<std::string> args) { return test::runVorta(args); }
    std::string control(const std::string& line) {
        return sim::controlCommand(sim.bus(), sim.pty().faults(), nullptr, line);
    }

    // One simulated module at address 9, reached through the simulator's pseudo-terminal device.
    sim::SimOnPty sim{{"9"}};
    // The process id in the name keeps directories of test processes running at the same time
    // apart.
    fs::path dir = fs::temp_directory_path() / ("vorta_presence_" + std::to_string(getpid()));
    fs::path file = dir / "Biuro.kkd";
};

} // namespace

TEST_F(PresenceE2e, PassagesAtTheReadersBecomeTheReportAndWhoIsIn) {
    // Empties the module's event memory, so the download below sees only the four passages made
    // here.
    ASSERT_EQ(control("clear-events 9"), "ok");
    // Reader A is the entry and reader B the exit: user 7 goes in at 08:00 and out at 16:30, user
    // 8 goes in at 09:00 and out at 12:00. The reply must start with "granted", which rfind with
    // position 0 checks.
    for (const char* line :
         {"pass 9 A 000000ABCD at 2025-03-03 08:00", "pass 9 A 000000BCDE at 2025-03-03 09:00",
          "pass 9 B 000000ABCD at 2025-03-03 16:30", "pass 9 B 000000BCDE at 2025-03-03 12:00"})
        ASSERT_EQ(control(line).rfind("granted", 0), 0u) << line;
    test::RunResult r = vorta({"events", "download", "--port", sim.devicePath(), "--config", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // Entry at 9A and exit at 9B become a rule; the reports below select it as rule 1.
    ASSERT_EQ(vorta({"presence", "rules", "add", "--config", file.string(), "--entry", "9A", "--exit", "9B"})
                  .exitCode,
              0);

    const fs::path csv = dir / "r.csv";
    r = vorta({"presence", "report", "--config", file.string(), "--rule", "1", "--all-users", "--from",
               "2025-03-03", "--to", "2025-03-03", "--format", "csv", "-o", csv.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The report file is converted with toUtf8 before searching, so that Polish text such as
    // "Wyjście" matches the UTF-8 literals.
    const std::string text = toUtf8(test::fileText(csv));
    // 16:30 minus 08:00 gives user 7 a day total of 08:30:00; 12:00 minus 09:00 gives user 8
    // 03:00:00.
    EXPECT_NE(text.find("03.03.2025 ; 08:30:00 ; 7 ; "), std::string::npos) << text;
    EXPECT_NE(text.find("03.03.2025 ; 03:00:00 ; 8 ; "), std::string::npos) << text;
    EXPECT_NE(text.find("16:30:00 03.03.2025 ; 0 ; 1 ; 9 ; 7 ;  ; 0 ; 0 ; Wyjście 9:"), std::string::npos)
        << text;

    r = vorta(
        {"presence", "report", "--config", file.string(), "--rule", "1", "--users", "7", "--format", "json"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error << r.out;
    // The same 08:30:00 total appears in JSON; passages[1] is the second passage of the day, the
    // exit.
    EXPECT_EQ(j["users"][0]["days"][0]["total"], "08:30:00");
    EXPECT_EQ(j["users"][0]["days"][0]["passages"][1]["time"], "2025-03-03 16:30:00");

    const fs::path rcp = dir / "r.rcp";
    r = vorta({"presence", "report", "--config", file.string(), "--rule", "1", "--users", "8", "--format",
               "rcp", "-o", rcp.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The payroll form gives one CRLF-terminated line per passage of user 8, carrying the date and
    // time 202503030900 and 202503031200.
    EXPECT_EQ(test::fileText(rcp), "0000048350202503030900110100001000"
                                   "00\r\n"
                                   "0000048350202503031200010100001000"
                                   "00\r\n");

    {
        // Presence settings go straight into the event database beside the configuration file; b
        // copies a and changes only the user. The block ends db's lifetime before "presence now"
        // runs.
        TFDataMod db;
        ASSERT_TRUE(db.openDatabase(eventDatabasePath(file)));
        PresenceSettings a, b;
        a.user = 7;
        a.rule = 1;
        a.timeControl = 1;
        b = a;
        b.user = 8;
        ASSERT_TRUE(addPresenceUsers(db, {a, b}));
    }
    // At 13:00 user 7 has been in since 08:00 and user 8 has been out since 12:00; --present lists
    // only the present users, hence exactly one entry.
    r = vorta(
        {"presence", "now", "--config", file.string(), "--at", "2025-03-03 13:00", "--present", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error << r.out;
    EXPECT_EQ(j["presentCount"], 1);
    EXPECT_EQ(j["absentCount"], 1); // 8 left at 12:00 during the working time
    ASSERT_EQ(j["users"].size(), 1u);
    EXPECT_EQ(j["users"][0]["user"], 7);
}
