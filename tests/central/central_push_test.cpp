// The central store against a real PostgreSQL server: one throwaway server for the whole program (CTest
// runs the program as one test), one fresh database per test. The commands run as a user meets them
// (vorta central init, vorta events push, vorta events list --central) on real SQLite files; the faults
// in the middle of a batch come from a pushing child process killed with SIGKILL at a chosen moment.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "cli/commands/command.hpp"
#include "core/events/central_store.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/json.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/cli/cli_run.hpp"
#include "tests/core/sys/temp_dir.hpp"
#include "tests/support/pg_throwaway.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Set by the environment's SetUp and reset to null in TearDown; each fixture SetUp asserts it is
// set before using it.
test::PgThrowaway* g_server = nullptr;

class ServerEnvironment : public ::testing::Environment {
public:
    // Runs once for the program: starts the server, creates the central schema and group roles in
    // the admin database, then adds the tests' login roles.
    void SetUp() override {
        m_server = std::make_unique<test::PgThrowaway>();
        ASSERT_TRUE(m_server->ok()) << m_server->error();
        g_server = m_server.get();
        PgConnection admin;
        ASSERT_TRUE(admin.connect({{"dbname", g_server->conninfo("vorta_admin")}}))
            << admin.lastError().message;
        // The roles are the cluster's: init makes the group roles, the tests' logins join them.
        ASSERT_EQ(central::initCentral(admin).outcome, central::InitOutcome::Created);
        // site_a and site_b log in as vorta_site members, reporter as a vorta_report member; the
        // role tests below depend on exactly these memberships.
        ASSERT_TRUE(
            admin.execScript("CREATE ROLE site_a LOGIN IN ROLE vorta_site; CREATE ROLE site_b LOGIN IN ROLE "
                             "vorta_site; CREATE ROLE reporter LOGIN IN ROLE vorta_report"))
            << admin.lastError().message;
    }
    void TearDown() override {
        g_server = nullptr;
        m_server.reset();
    }

private:
    std::unique_ptr<test::PgThrowaway> m_server;
};

// Registration happens during static initialisation, before main runs the tests; googletest owns
// the environment object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ServerEnvironment);

// Each i gives a distinct row: orderKey and bufferIndex equal i, detail cycles 0..6, and the date
// grows by five days per step, e.g. i = 3 gives 1,700,000,000 + 3 x 432,000 = 1,701,296,000.
EventRow controllerEvent(int i, int address = 1) {
    EventRow r;
    r.data = 1'700'000'000 + static_cast<std::int64_t>(i) * 86'400 * 5; // about six a month
    r.userText = "Kowalski Jan";
    r.address = address;
    r.payroll = "P" + std::to_string(i);
    r.kind = 1;
    r.user = 42;
    r.detail = i % 7;
    r.orderKey = i;
    r.bufferIndex = i;
    return r;
}

std::vector<EventRow> controllerEvents(int from, int count, int address = 1) {
    std::vector<EventRow> rows;
    for (int i = from; i < from + count; ++i)
        rows.push_back(controllerEvent(i, address));
    return rows;
}

// Opens (or creates) the SQLite file and appends the rows; a failed ASSERT returns from this
// helper only, not from the calling test.
void store(const fs::path& file, const std::vector<EventRow>& rows) {
    TFDataMod db;
    ASSERT_TRUE(db.openDatabase(file));
    ASSERT_TRUE(storeEventRows(db, rows));
}

class CentralPush : public ::testing::Test {
protected:
    // Each test gets its own database named t<pid>_<n>, created from template0 and initialised
    // through the command line as vorta_admin; m_admin then stays connected for checks.
    void SetUp() override {
        ASSERT_NE(g_server, nullptr);
        static int counter = 0;
        m_db = "t" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        PgConnection admin;
        ASSERT_TRUE(admin.connect({{"dbname", g_server->conninfo("vorta_admin")}}));
        ASSERT_TRUE(admin.execScript("CREATE DATABASE " + m_db + " TEMPLATE template0"));
        const auto init = test::run({"central", "init", "--central", as("vorta_admin"), "--json"});
        ASSERT_EQ(init.code, 0) << init.err;
        ASSERT_TRUE(m_admin.connect({{"dbname", as("vorta_admin")}}));
    }

    // The connection text for a login role in this test's database.
    std::string as(const std::string& user) const { return g_server->conninfo(user, m_db); }

    // Runs "events push" with --json; extra arguments such as --batch are appended after the fixed
    // ones.
    test::CliRun push(const fs::path& file, const std::string& user, std::vector<std::string> more = {}) {
        cli::Args args{"events", "push", "--db", file.string(), "--central", as(user), "--json"};
        args.insert(args.end(), more.begin(), more.end());
        return test::run(args);
    }

    static Json report(const test::CliRun& r) {
        Json j;
        std::string error;
        EXPECT_TRUE(parseJson(r.out, j, error)) << r.out << r.err;
        return j;
    }

    /// The local ids stored for a source, ascending.
    std::vector<std::int64_t> stored(const std::string& source) {
        std::vector<std::int64_t> ids;
        const auto r =
            m_admin.exec("SELECT local_id FROM vorta.events WHERE source = $1 ORDER BY local_id", {source});
        EXPECT_TRUE(r.has_value()) << m_admin.lastError().message;
        // The "r &&" guard stops at once when the query failed, returning an empty list after the
        // expectation above has recorded the failure.
        for (int i = 0; r && i < r->rows(); ++i)
            ids.push_back(r->int64(i, 0));
        return ids;
    }
    // The condition is pasted into the SQL as text; -1 signals a failed query.
    std::int64_t count(const std::string& where = "true") {
        const auto r = m_admin.exec("SELECT count(*) FROM vorta.events WHERE " + where);
        return r ? r->int64(0, 0) : -1;
    }

    void waitUntilNoSession(const std::string& user) {
        // Polls up to 3000 times every 10 ms, about 30 s, before failing.
        for (int i = 0; i < 3000; ++i) {
            const auto r = m_admin.exec("SELECT count(*) FROM pg_stat_activity WHERE usename = $1", {user});
            ASSERT_TRUE(r.has_value());
            if (r->int64(0, 0) == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        FAIL() << "the session of " << user << " did not end";
    }

    // E.g. upTo(3) is {1, 2, 3}; upTo(0) is empty.
    static std::vector<std::int64_t> upTo(std::int64_t n) {
        std::vector<std::int64_t> ids;
        for (std::int64_t i = 1; i <= n; ++i)
            ids.push_back(i);
        return ids;
    }

    test::TempDir m_dir;
    std::string m_db;
    PgConnection m_admin;
};

// A second init must succeed with created false, a third gives the readable message; a store
// marked with another version is refused with exit 1, and a conninfo holding a password is refused
// as a usage error with exit 2.
TEST_F(CentralPush, InitIsIdempotentAndRefusesAnotherVersion) {
    const auto again = test::run({"central", "init", "--central", as("vorta_admin"), "--json"});
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_EQ(report(again)["created"], false);
    const auto said = test::run({"central", "init", "--central", as("vorta_admin")});
    EXPECT_EQ(said.out, "magazyn centralny w wersji 1 już istnieje (role vorta_site i vorta_report)\n");
    // Changing the stored version makes the existing store look like one made by another program
    // version.
    ASSERT_TRUE(m_admin.execScript("UPDATE vorta.meta SET value = '2' WHERE key = 'version'"));
    const auto other = test::run({"central", "init", "--central", as("vorta_admin")});
    EXPECT_EQ(other.code, 1);
    EXPECT_NE(other.err.find("ma wersję 2, a ten program tworzy wersję 1"), std::string::npos) << other.err;
    const auto withPassword = test::run({"central", "init", "--central", as("vorta_admin") + " password=x"});
    EXPECT_EQ(withPassword.code, 2);
    EXPECT_EQ(withPassword.err, "vorta central init: tekst połączenia zawiera hasło; trzymaj je w ~/.pgpass "
                                "albo użyj certyfikatu klienta.\n");
}

// 23 controller events plus one program event, pushed in batches of five (5, 5, 5, 5, 4); local
// ids start at 1, so local id n holds rows[n - 1].
TEST_F(CentralPush, RowsArriveOnceInBatchesAndASecondPushSendsNothing) {
    const fs::path file = m_dir.path() / "a.s3db";
    auto rows = controllerEvents(0, 23);
    rows[3].userText = "tab\there\r\nback\\slash";
    // A byte sequence that is not valid UTF-8; the check below expects it stored with the
    // replacement character.
    rows[4].userText = "bad \xC3\x28 byte";
    rows[5].data = 0; // undated: 1970-01-01, data kept
    rows[6].bufferIndex = -1;
    EventRow program;
    program.data = 1'700'000'100;
    program.kind = 101;
    program.detail = 3;
    rows.push_back(program);
    store(file, rows);

    const auto first = push(file, "site_a", {"--batch", "5"});
    ASSERT_EQ(first.code, 0) << first.err;
    const Json j = report(first);
    EXPECT_EQ(j["site"], "site_a");
    EXPECT_EQ(j["sent"], 24);
    EXPECT_EQ(j["inserted"], 24);
    EXPECT_EQ(j["duplicates"], 0);
    EXPECT_EQ(j["repaired"], 1);
    EXPECT_EQ(j["mark"], 24);
    EXPECT_EQ(j["newest"], 24);
    const std::string source = j["source"];
    EXPECT_EQ(stored(source), upTo(24));

    // Local ids 4..7 are rows[3..6]: escaped text, invalid bytes, the undated row and the row
    // without a buffer index.
    const auto r =
        m_admin.exec("SELECT user_tx, local_time::text, data, ev_cntr IS NULL, site FROM vorta.events "
                     "WHERE local_id IN (4, 5, 6, 7) ORDER BY local_id");
    ASSERT_TRUE(r && r->rows() == 4);
    EXPECT_EQ(r->text(0, 0), "tab\there\r\nback\\slash");
    EXPECT_EQ(r->text(1, 0), "bad \xEF\xBF\xBD( byte");
    EXPECT_EQ(r->text(2, 1), "1970-01-01 00:00:00");
    EXPECT_EQ(r->text(2, 2), "0");
    // bufferIndex -1 is stored as a NULL ev_cntr.
    EXPECT_EQ(r->text(3, 3), "t");
    EXPECT_EQ(r->text(0, 4), "site_a");

    const auto second = push(file, "site_a");
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(report(second)["sent"], 0);
    EXPECT_EQ(count(), 24);

    // The list is newest first: rows[22] is dated 1,700,000,000 + 22 x 432,000 = 1,709,504,000,
    // later than the program event's 1,700,000,100, so the first entry is autoInc 23.
    const auto list = test::run({"events", "list", "--central", as("reporter"), "--limit", "3", "--json"});
    ASSERT_EQ(list.code, 0) << list.err;
    Json l;
    std::string error;
    ASSERT_TRUE(parseJson(list.out, l, error));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0]["autoInc"], 23); // the newest: the last controller event
    EXPECT_EQ(l[0]["site"], "site_a");
    EXPECT_EQ(l[0]["source"], source);
    EXPECT_GE(l[0]["data"].get<std::int64_t>(), l[1]["data"].get<std::int64_t>());
    const auto all =
        test::run({"events", "list", "--central", as("reporter"), "--to", "2099-12-31", "--json"});
    ASSERT_TRUE(parseJson(all.out, l, error)) << all.err;
    EXPECT_EQ(l.size(), 24u);
    // Module 0, a start date and the site together are expected to leave only the program event.
    const auto programOnly = test::run({"events", "list", "--central", as("reporter"), "--module", "0",
                                        "--from", "2023-11-01", "--site", "site_a", "--json"});
    ASSERT_TRUE(parseJson(programOnly.out, l, error)) << programOnly.err;
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0]["kind"], 101);
    // Asking for the central store and a local database at once is a usage error, exit 2.
    const auto mixed = test::run({"events", "list", "--central", as("reporter"), "--db", file.string()});
    EXPECT_EQ(mixed.code, 2);
}

// Each stage gets its own file and module address 10 + stage, hence its own source; the push runs
// in a forked child that kills itself the second time the fault hook sees that stage, after the
// first batch of ten has committed.
TEST_F(CentralPush, AKillInsideABatchLeavesTheRowsUpToTheMark) {
    for (const central::PushStage stage :
         {central::PushStage::AfterCopy, central::PushStage::BeforeCommit, central::PushStage::CommitSent}) {
        const fs::path file = m_dir.path() / ("k" + std::to_string(static_cast<int>(stage)) + ".s3db");
        store(file, controllerEvents(0, 30, 10 + static_cast<int>(stage)));
        std::string source;
        {
            TFDataMod db;
            ASSERT_TRUE(db.openDatabase(file));
            source = central::localSource(db, false);
        }
        const std::string conninfo = as("site_a");
        // The child must never return into googletest: it either dies by SIGKILL inside the hook
        // or leaves through _exit, whose status 3 makes the WIFSIGNALED assertion fail.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TFDataMod db;
            central::PushOptions o;
            o.conninfo = conninfo;
            o.batch = 10;
            int batches = 0;
            // Only the chosen stage is counted, so the kill falls in the second batch.
            o.fault = [&](central::PushStage s, PgConnection&) {
                if (s == stage && ++batches == 2)
                    ::kill(::getpid(), SIGKILL);
            };
            if (db.openDatabase(file))
                central::pushEvents(db, o);
            ::_exit(3); // never reached when the fault fired
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "stage " << static_cast<int>(stage);
        // The server ends the killed connection's transaction; a COMMIT already sent may still complete:
        // the state is final once the killed session's backend has gone.
        waitUntilNoSession("site_a");
        // Returns one row only when the stored mark equals the highest local id stored for the
        // source (0 when none), i.e. mark and rows agree.
        const auto mark = m_admin.exec(
            "SELECT last_local_id FROM vorta.push_progress WHERE source = $1 AND last_local_id = (SELECT "
            "coalesce(max(local_id), 0) FROM vorta.events WHERE source = $1)",
            {source});
        const std::vector<std::int64_t> ids = stored(source);
        // A kill after the COMMIT was sent may still let the second batch commit, so only that
        // stage may end with 20 rows.
        ASSERT_TRUE(ids == upTo(10) || (stage == central::PushStage::CommitSent && ids == upTo(20)))
            << "stage " << static_cast<int>(stage) << ": " << ids.size() << " rows";
        ASSERT_TRUE(mark && mark->rows() == 1) << "the mark is not the last row stored";

        // A normal push afterwards sends exactly the missing rows, e.g. 30 - 10 = 20, ending with
        // ids 1..30.
        const auto rest = push(file, "site_a", {"--batch", "10"});
        ASSERT_EQ(rest.code, 0) << rest.err;
        EXPECT_EQ(report(rest)["sent"], 30 - static_cast<std::int64_t>(ids.size()));
        EXPECT_EQ(stored(source), upTo(30));
    }
}

TEST_F(CentralPush, EventsDownloadedFromTheSimulatorAreStoredOnceAcrossAReplacedPc) {
    // One simulated module at address 11 holding 20 generated events, served on a pseudo-terminal
    // for the command-line runs.
    sim::SimOnPty sim{{"11,events=20"}};
    ASSERT_TRUE(sim.ok()) << sim.error();
    setenv("VORTA_SETTINGS", (m_dir.path() / "settings").c_str(), 1);
    Json reports[2];
    std::int64_t programRows[2] = {0, 0};
    // Two configurations in separate directories play an old and a replacing PC: each registers,
    // downloads the same module's events and pushes them as site_a.
    for (int pc = 0; pc < 2; ++pc) {
        const fs::path config = m_dir.path() / (pc == 0 ? "old" : "new") / "site.kkd";
        fs::create_directories(config.parent_path());
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(config, kFixedKey));
        const auto reg = test::run({"register", "--port", sim.devicePath(), "--config", config.string()});
        ASSERT_EQ(reg.code, 0) << reg.out << reg.err;
        const auto down =
            test::run({"events", "download", "--port", sim.devicePath(), "--config", config.string()});
        ASSERT_EQ(down.code, 0) << down.out << down.err;
        const auto pushed =
            test::run({"events", "push", "--config", config.string(), "--central", as("site_a"), "--json"});
        ASSERT_EQ(pushed.code, 0) << pushed.err;
        reports[pc] = report(pushed);
        TFDataMod db;
        ASSERT_TRUE(db.openDatabase(config.parent_path() / "site" / "site.s3db"));
        // Program events (kind 101) are made locally by each PC, so their count is read back to
        // know how many rows each push should insert.
        ASSERT_TRUE(db.runQuery("SELECT count(*) FROM tabEV WHERE typ_E = 101"));
        ASSERT_TRUE(db.next());
        programRows[pc] = db.int64(0);
        db.finishQuery();
    }
    EXPECT_EQ(reports[0]["inserted"], reports[0]["sent"]);
    // The first push sends the 20 controller events plus that PC's program events, all new.
    EXPECT_EQ(reports[0]["sent"].get<std::int64_t>(), 20 + programRows[0]);
    // The new PC read the same 20 controller events again: they are duplicates; its program events are
    // its own.
    EXPECT_EQ(reports[1]["duplicates"], 20);
    EXPECT_EQ(reports[1]["inserted"], programRows[1]);
    EXPECT_EQ(count("kind <> 101"), 20);
    unsetenv("VORTA_SETTINGS");
}

// The stop is requested in-process at the second batch of each run, on the same file: the
// AfterCopy run commits ids 1..10 (mark 10); the BeforeCommit run starts there, commits 11..20 and
// stops, so the mark reaches 20 and ids 1..20 are stored.
TEST_F(CentralPush, AStopInsideABatchRollsItBack) {
    const fs::path file = m_dir.path() / "a.s3db";
    store(file, controllerEvents(0, 30));
    for (const central::PushStage stage : {central::PushStage::AfterCopy, central::PushStage::BeforeCommit}) {
        TFDataMod db;
        ASSERT_TRUE(db.openDatabase(file));
        central::PushControl control;
        central::PushOptions o;
        o.conninfo = as("site_a");
        o.batch = 10;
        o.control = &control;
        int batches = 0;
        o.fault = [&](central::PushStage s, PgConnection&) {
            if (s == stage && ++batches == 2)
                control.interrupt();
        };
        const auto r = central::pushEvents(db, o);
        EXPECT_EQ(r.outcome, central::PushOutcome::Interrupted);
        EXPECT_EQ(r.report.sent, 10); // the first batch of each run, then the stop
        EXPECT_EQ(r.report.mark, stage == central::PushStage::AfterCopy ? 10 : 20);
    }
    TFDataMod db;
    ASSERT_TRUE(db.openDatabase(file));
    EXPECT_EQ(stored(central::localSource(db, false)), upTo(20));
}

TEST_F(CentralPush, ServerDownFailsAndRetryingFinishesAfterARestart) {
    const fs::path file = m_dir.path() / "a.s3db";
    store(file, controllerEvents(0, 12));
    // The admin connection is closed before the server stops and reconnected after the restart.
    m_admin.close();
    ASSERT_TRUE(g_server->stop());
    // With the server stopped a plain push fails at once with exit 1 and an error text.
    const auto down = push(file, "site_a");
    EXPECT_EQ(down.code, 1);
    EXPECT_FALSE(down.err.empty());

    test::CliRun retried;
    // Runs on its own thread because it blocks, retrying for up to 120 s while the server is
    // started again below.
    std::thread pusher([&] { retried = push(file, "site_a", {"--retry-for", "120"}); });
    // The push is waiting between attempts (or not yet started: it then succeeds at once either way).
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const bool started = g_server->start();
    pusher.join();
    ASSERT_TRUE(started) << g_server->error();
    EXPECT_EQ(retried.code, 0) << retried.err;
    EXPECT_EQ(report(retried)["inserted"], 12);
    ASSERT_TRUE(m_admin.connect({{"dbname", as("vorta_admin")}}));
    EXPECT_EQ(count(), 12);
}

// The same 15 events stored in reverse order get other local ids in a second database, yet the
// central store recognises all 15 as duplicates for site_a.
TEST_F(CentralPush, AModuleReadAgainIntoANewDatabaseIsStoredOnce) {
    const fs::path first = m_dir.path() / "old-pc.s3db";
    const fs::path second = m_dir.path() / "new-pc.s3db";
    store(first, controllerEvents(0, 15));
    auto again = controllerEvents(0, 15);
    std::reverse(again.begin(), again.end()); // read in another order: other auto_inc values
    store(second, again);
    ASSERT_EQ(push(first, "site_a").code, 0);
    const auto r = push(second, "site_a");
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = report(r);
    EXPECT_EQ(j["sent"], 15);
    EXPECT_EQ(j["inserted"], 0);
    EXPECT_EQ(j["duplicates"], 15);
    EXPECT_EQ(count(), 15);
    // Another site's identical events are its own.
    EXPECT_EQ(report(push(second, "site_b"))["inserted"], 15);
}

// After the local database diverges from what was pushed, push exits 1 and points to --new-source;
// with it all 11 rows are sent under a new source: the 7 unchanged rows are duplicates and the 4
// new ones are inserted, 10 + 4 = 14 in all.
TEST_F(CentralPush, ADivergedDatabaseStopsAndANewSourceSendsOnlyItsNewRows) {
    const fs::path file = m_dir.path() / "a.s3db";
    store(file, controllerEvents(0, 10));
    ASSERT_EQ(push(file, "site_a").code, 0);
    {
        // Restored from an older copy, then new events: rows 8..10 are other rows now.
        TFDataMod db;
        ASSERT_TRUE(db.openDatabase(file));
        // Removes local rows 8..10 so the next stored rows take ids the central store already
        // holds with other contents.
        ASSERT_TRUE(db.runLockedAndRelease("DELETE FROM tabEV WHERE auto_inc > 7"));
        ASSERT_TRUE(storeEventRows(db, controllerEvents(100, 4)));
    }
    const auto diverged = push(file, "site_a");
    EXPECT_EQ(diverged.code, 1);
    EXPECT_NE(diverged.err.find("--new-source"), std::string::npos) << diverged.err;
    EXPECT_EQ(count(), 10);
    const auto renewed = push(file, "site_a", {"--new-source"});
    ASSERT_EQ(renewed.code, 0) << renewed.err;
    const Json j = report(renewed);
    EXPECT_EQ(j["sent"], 11);
    EXPECT_EQ(j["inserted"], 4);
    EXPECT_EQ(j["duplicates"], 7);
    EXPECT_EQ(count(), 14);
}

// Three pushes at once with different batch sizes: the file and its copy share one source, the
// third file has its own source but the same 60 events; every run must succeed and 60 rows remain.
TEST_F(CentralPush, ConcurrentPushesStoreEachRowOnce) {
    const fs::path a = m_dir.path() / "a.s3db";
    store(a, controllerEvents(0, 60));
    {
        TFDataMod db;
        ASSERT_TRUE(db.openDatabase(a));
        // Called before the copy so that the copied file carries the same source.
        ASSERT_FALSE(central::localSource(db, false).empty());
    }
    const fs::path copy = m_dir.path() / "copy.s3db"; // the same source
    fs::copy_file(a, copy);
    const fs::path other = m_dir.path() / "other.s3db"; // another source, the same events
    store(other, controllerEvents(0, 60));
    test::CliRun r[3];
    {
        std::thread t0([&] { r[0] = push(a, "site_a", {"--batch", "7"}); });
        std::thread t1([&] { r[1] = push(copy, "site_a", {"--batch", "5"}); });
        std::thread t2([&] { r[2] = push(other, "site_a", {"--batch", "9", "--retry-for", "60"}); });
        t0.join();
        t1.join();
        t2.join();
    }
    for (const auto& x : r)
        EXPECT_EQ(x.code, 0) << x.err;
    EXPECT_EQ(count(), 60);
    EXPECT_EQ(count("site = 'site_a'"), 60);
}

// Each statement in the list must fail with SQLSTATE 42501 (insufficient privilege): a site may
// not read events, change or delete rows, insert for another site or change the schema, and the
// report role may not write.
TEST_F(CentralPush, ASiteWritesOnlyItsOwnRowsAndTheReportRoleOnlyReads) {
    const fs::path file = m_dir.path() / "b.s3db";
    store(file, controllerEvents(0, 3));
    const std::string sourceB = report(push(file, "site_b"))["source"];
    PgConnection site;
    ASSERT_TRUE(site.connect({{"dbname", as("site_a")}}));
    PgConnection reporter;
    ASSERT_TRUE(reporter.connect({{"dbname", as("reporter")}}));
    const struct {
        PgConnection* who;
        std::string sql;
    } refused[] = {
        {&site, "SELECT count(*) FROM vorta.events"},
        {&site, "UPDATE vorta.events SET detail = 0"},
        {&site, "DELETE FROM vorta.events"},
        {&site,
         "INSERT INTO vorta.events (site, source, local_id, local_time) VALUES ('site_b', gen_random_uuid(), "
         "1, now())"},
        {&site, "CREATE TABLE vorta.mine (x int)"},
        {&site, "DROP TABLE vorta.push_progress"},
        {&reporter,
         "INSERT INTO vorta.events (source, local_id, local_time) VALUES (gen_random_uuid(), 1, now())"},
        {&reporter, "DELETE FROM vorta.events"},
        {&reporter, "UPDATE vorta.push_progress SET last_local_id = 0"},
    };
    for (const auto& c : refused) {
        EXPECT_FALSE(c.who->exec(c.sql).has_value()) << c.sql;
        EXPECT_EQ(c.who->lastError().sqlState, "42501") << c.sql << ": " << c.who->lastError().message;
    }
    // Row security: another site's progress row is neither seen nor changed.
    const auto seen = site.exec("SELECT count(*) FROM vorta.push_progress WHERE source = $1", {sourceB});
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->int64(0, 0), 0);
    const auto moved =
        site.exec("UPDATE vorta.push_progress SET last_local_id = 0 WHERE source = $1", {sourceB});
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->affected(), 0);
    const auto read = reporter.exec("SELECT count(*) FROM vorta.events");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->int64(0, 0), 3);
}

} // namespace

// TLS: the server's certificate is verified against the CA given in the conninfo.
TEST(CentralTls, OnlyTheRightCaPassesAndAServerWithoutTlsFails) {
    // A separate TLS-enabled server for this test only: the right CA file lets init through,
    // another CA fails with exit 1, and after TLS is switched off and the server restarted the
    // same conninfo fails with an error mentioning SSL.
    test::PgThrowaway server(test::PgThrowaway::Options{.tls = true});
    ASSERT_TRUE(server.ok()) << server.error();
    const std::string base = server.conninfo("vorta_admin");
    const auto right =
        test::run({"central", "init", "--central", base + " sslrootcert=" + server.caFile().string()});
    EXPECT_EQ(right.code, 0) << right.err;
    const auto wrong =
        test::run({"central", "init", "--central", base + " sslrootcert=" + server.otherCaFile().string()});
    EXPECT_EQ(wrong.code, 1);
    PgConnection admin;
    ASSERT_TRUE(admin.connect({{"dbname", base}, {"sslrootcert", server.caFile().string()}}));
    // ALTER SYSTEM only takes effect after the restart below.
    ASSERT_TRUE(admin.execScript("ALTER SYSTEM SET ssl = off"));
    admin.close();
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start()) << server.error();
    const auto plain =
        test::run({"central", "init", "--central", base + " sslrootcert=" + server.caFile().string()});
    EXPECT_EQ(plain.code, 1);
    EXPECT_NE(plain.err.find("SSL"), std::string::npos) << plain.err;
}
