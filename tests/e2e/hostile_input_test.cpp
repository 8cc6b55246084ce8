// Hostile and careless input over the real programs: exports aimed at their own inputs, at devices and
// FIFOs; formula cells; cards that are no cards; names the file cannot keep; read-only files and quick
// saves; NUL characters; a database locked by another program. Every row must end (no hang), fail when
// it cannot do what was asked (no false success) and leave every file it must not change as it was (no
// data lost). The counts are recorded as the properties "rows", "dataLost", "falseSuccess" and "hangs".
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/events/event_database.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace fs = std::filesystem;
using vorta::test::RunResult;

namespace {

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
// Replaces the file's content with the given bytes, creating the file if needed.
void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

/// What a row checks besides the exit code and the sentence.
struct Row {
    std::string what;
    // These are built only when the row runs, because building them may also prepare files,
    // permissions or locks for that row.
    std::function<std::vector<std::string>()> args; ///< the vorta arguments, made when the row runs
    int exitCode;
    // An empty string is found at position 0 of any output, so "" makes the output check always
    // pass.
    std::string says;                                  ///< a part of the output ("" = nothing asked)
    // Their bytes are read just before the run and compared just after it; any difference counts
    // as lost data.
    std::vector<fs::path> keep;                        ///< files that must be left byte for byte
    // This also runs as cleanup after a row; a false result counts as lost data.
    std::function<bool()> after = [] { return true; }; ///< anything else that must hold afterwards
};

class HostileInput : public ::testing::Test {
protected:
    void SetUp() override {
        // The random suffix that mkdtemp fills in gives each test its own directory.
        char tmpl[] = "/tmp/vorta_hostile_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        ASSERT_EQ(
            vorta({"config", "new", p("site.kkd"), "--name", "Biuro", "--id", "0A1B2C", "--modules", "1,2"})
                .exitCode,
            0);
        ASSERT_EQ(vorta({"users", "add", p("site.kkd"), "--surname", "Nowak", "--card", "0A0B0C0D0E",
                         "--modules", "all"})
                      .exitCode,
                  0);
        // The database path is derived from the configuration path; it is opened and closed once
        // so that it exists before any row reads or snapshots it.
        db = vorta::eventDatabasePath(dir / "site.kkd");
        vorta::TFDataMod data;
        ASSERT_TRUE(data.openDatabase(db));
        data.closeDatabase();
        // This FIFO and the folder below are the non-regular targets the export rows aim at.
        ASSERT_EQ(::mkfifo(p("fifo").c_str(), 0600), 0);
        fs::create_directory(dir / "folder");
    }
    void TearDown() override {
        // Owner permissions are added back first so remove_all can get into the directory and
        // delete what it holds.
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string p(const std::string& name) const { return (dir / name).string(); }
    static RunResult vorta(const std::vector<std::string>& args) { return vorta::test::runVorta(args); }

    /// Runs the rows; each failure is counted under its kind.
    void runRows(const std::vector<Row>& rows) {
        for (const Row& row : rows) {
            // This must come before the snapshot, so files the row writes or re-permissions while
            // setting up are recorded in their prepared state.
            const std::vector<std::string> args = row.args(); // sets the row's scene up
            std::map<fs::path, std::string> before;
            for (const fs::path& f : row.keep)
                before[f] = fileText(f);
            const RunResult r = vorta(args);
            ++counted;
            // An exit code of -1 is counted as a program that did not end; the row's other checks
            // are skipped.
            if (r.exitCode == -1) {
                ++hangs;
                ADD_FAILURE() << row.what << ": did not end\n" << r.out;
                continue;
            }
            if (r.exitCode != row.exitCode) {
                // Only a wrong exit code of 0 counts as a false success; any other wrong code
                // fails the test without being counted.
                if (r.exitCode == 0)
                    ++falseSuccess;
                ADD_FAILURE() << row.what << ": exit " << r.exitCode << ", not " << row.exitCode << "\n"
                              << r.out;
            }
            EXPECT_NE(r.out.find(row.says), std::string::npos) << row.what << "\n" << r.out;
            // A row counts at most once toward dataLost, however many kept files changed and
            // whether or not its after check also failed.
            bool lost = false;
            for (const fs::path& f : row.keep)
                if (fileText(f) != before[f]) {
                    lost = true;
                    ADD_FAILURE() << row.what << ": " << f << " changed";
                }
            // The after check runs even when the exit code was wrong, so the cleanup it does
            // always happens.
            if (!row.after()) {
                lost = true;
                ADD_FAILURE() << row.what << ": what must hold afterwards does not";
            }
            dataLost += lost ? 1 : 0;
        }
        // The totals are recorded once, after every row has run, then all three failure counts
        // must add up to zero.
        RecordProperty("rows", counted);
        RecordProperty("dataLost", dataLost);
        RecordProperty("falseSuccess", falseSuccess);
        RecordProperty("hangs", hangs);
        EXPECT_EQ(dataLost + falseSuccess + hangs, 0);
    }

    fs::path dir;
    fs::path db;
    int counted = 0, dataLost = 0, falseSuccess = 0, hangs = 0;
};

} // namespace

TEST_F(HostileInput, EveryRowEndsFailsWhenItMustAndLosesNothing) {
    const fs::path kkd = dir / "site.kkd";
    const std::string s3db = db.string();
    // Succeeds only while the FIFO is still a FIFO, which fails if an export replaced it with a
    // regular file.
    const auto fifoStays = [this] { return fs::is_fifo(dir / "fifo"); };
    const auto nullStays = [] { return fs::is_character_file("/dev/null"); };
    // A file with formula cells and one with NUL in a name; one with a ";" header and "," rows.
    put(dir / "formulas.csv", "surname,first_name,description\n"
                              "\"=HYPERLINK(\"\"http://x.example\"\",\"\"Kliknij\"\")\",+cmd|' /C calc'!A0,"
                              "@SUM(A1)\n"
                              "-2+3+cmd|' /C calc'!A0,\"\tTab\",'=1\n");
    // The explicit length of 15 keeps the NUL byte inside "Ko\0wal"; a C-string constructor would
    // stop at the NUL.
    put(dir / "nul.csv", std::string("surname\nKo\0wal\n", 15));
    put(dir / "mixed.csv", "surname;first_name\nZieli\xC5\x84ski;Adam\n7,Kowalski,Jan\n");
    put(dir / "cr.csv", "surname,first_name\rKowalska,Anna\rWi\xC5\x9Bniewska,Ewa\r");
    // Most rows must leave both the configuration and the event database byte for byte unchanged.
    const std::vector<fs::path> inputs = {kkd, db};
    const std::vector<Row> rows = {
        // Exports onto their inputs, devices, FIFOs and folders.
        {"users export onto its configuration",
         [&] {
             return std::vector<std::string>{"users", "export", kkd, "-o", kkd};
         },
         1, "to plik, który to polecenie czyta", inputs},
        {"users export into a device",
         [&] {
             return std::vector<std::string>{"users", "export", kkd, "-o", "/dev/null"};
         },
         1, "to nie jest zwykły plik", inputs, nullStays},
        {"users export into a FIFO",
         [&] {
             return std::vector<std::string>{"users", "export", kkd, "-o", p("fifo")};
         },
         1, "to nie jest zwykły plik", inputs, fifoStays},
        {"users export onto a folder",
         [&] {
             return std::vector<std::string>{"users", "export", kkd, "-o", p("folder")};
         },
         1, "to nie jest zwykły plik", inputs},
        {"events export onto its database",
         [&] { return std::vector<std::string>{"events", "export", "--config", kkd, "-o", s3db}; }, 1,
         "to plik, który to polecenie czyta", inputs},
        {"events export onto its configuration",
         [&] { return std::vector<std::string>{"events", "export", "--config", kkd, "-o", kkd}; }, 1,
         "to plik, który to polecenie czyta", inputs},
        {"events export into a FIFO",
         [&] { return std::vector<std::string>{"events", "export", "--db", s3db, "-o", p("fifo")}; }, 1,
         "to nie jest zwykły plik", inputs, fifoStays},
        {"events export into a device",
         [&] { return std::vector<std::string>{"events", "export", "--db", s3db, "-o", "/dev/zero"}; }, 1,
         "to nie jest zwykły plik", inputs},
        {"config export into a FIFO",
         [&] {
             return std::vector<std::string>{"config", "export", kkd, "-o", p("fifo")};
         },
         1, "to nie jest zwykły plik", inputs, fifoStays},
        // Formula cells: taken as values, written guarded, read back exactly.
        {"formula cells imported",
         [&] {
             // The import changes the configuration, so this row keeps no files and checks only
             // the reply counting two added users.
             return std::vector<std::string>{"users", "import", kkd, p("formulas.csv")};
         },
         0,
         "dodanych 2, zmienionych 0",
         {}},
        {"formula cells exported guarded",
         [&] {
             return std::vector<std::string>{"users", "export", kkd, "-o", p("out.csv")};
         },
         0, "", inputs,
         [&] {
             const std::string out = fileText(dir / "out.csv");
             // Each formula-like cell must come back with a leading apostrophe; "\n,=" is a line
             // whose second cell starts with a bare "=", and no such line may appear.
             return out.find(",\"'=HYPERLINK(") != std::string::npos &&
                    out.find(",'+cmd|") != std::string::npos && out.find(",'@SUM(A1)") != std::string::npos &&
                    out.find("\n,=") == std::string::npos &&
                    out.find(",'=1,") != std::string::npos; // read as "=1": the hand-made guard
         }},
        {"the export imported again changes nothing",
         [&] {
             // Re-importing the guarded export must add or change nothing, which shows the guard
             // is removed again on reading.
             return std::vector<std::string>{"users", "import", kkd, p("out.csv")};
         },
         0, "dodanych 0, zmienionych 0", inputs},
        // Cards that are no cards, and one nobody holds.
        {"a card of letters",
         [&] {
             // The letters and the all-zero card are rejected as input with exit 2; a well-formed
             // card that nobody holds gets exit 1 instead.
             return std::vector<std::string>{"explain",  "--config", kkd,    "--card",          "GGGGGGGGGG",
                                             "--module", "1",        "--at", "2026-12-14 08:00"};
         },
         2, "Niepoprawny numer karty", inputs},
        {"the card of no card",
         [&] {
             return std::vector<std::string>{"explain",  "--config", kkd,    "--card",          "0000000000",
                                             "--module", "1",        "--at", "2026-12-14 08:00"};
         },
         2, "Niepoprawny numer karty", inputs},
        {"a card nobody holds",
         [&] {
             return std::vector<std::string>{"explain",  "--config", kkd,    "--card",          "0102030405",
                                             "--module", "1",        "--at", "2026-12-14 08:00"};
         },
         1, "nie należy do żadnego użytkownika", inputs},
        // Names the file cannot keep.
        {"a Cyrillic schedule name",
         [&] {
             return std::vector<std::string>{"schedules", "edit", kkd, "exception-add", "Праздник", "01.05"};
         },
         1, "nie można zapisać w pliku konfiguracyjnym", inputs},
        {"an emoji user name",
         [&] {
             return std::vector<std::string>{"users", "add", kkd, "--surname", "Biuro \xF0\x9F\x98\x80"};
         },
         1, "nie można zapisać w pliku konfiguracyjnym", inputs},
        {"an exception name of 200 characters",
         [&] {
             // Two hundred characters is above the 64-character limit that the expected message
             // names.
             return std::vector<std::string>{"schedules",           "edit", kkd, "exception-add",
                                             std::string(200, 'x'), "01.05"};
         },
         1, "tekst dłuższy niż 64 znaków", inputs},
        {"a NUL in a name",
         [&] {
             return std::vector<std::string>{"users", "import", kkd, p("nul.csv")};
         },
         1, "znaku \"U+0000\"", inputs},
        {"a \";\" header with \",\" rows",
         [&] {
             // The header is split by ';' and the data row by ',', and the import must refuse this
             // instead of guessing.
             return std::vector<std::string>{"users", "import", kkd, p("mixed.csv")};
         },
         1, "Wiersz rozdzielony znakiem \",\", a nagłówek znakiem \";\"", inputs},
        {"CR-only lines",
         [&] {
             // Lines ended only by CR must still be read as two users.
             return std::vector<std::string>{"users", "import", kkd, p("cr.csv")};
         },
         0,
         "dodanych 2, zmienionych 0",
         {}},
    };
    runRows(rows);
}

TEST_F(HostileInput, QuickSavesReadOnlyFilesAndLockedDatabases) {
    const fs::path kkd = dir / "site.kkd";
    // The backups are counted as the ".bck" files in this folder next to the configuration.
    const fs::path events = dir / "site";
    const auto backups = [&] {
        return std::count_if(fs::directory_iterator(events), fs::directory_iterator{},
                             [](const fs::directory_entry& e) { return e.path().extension() == ".bck"; });
    };
    // The count taken before the first save lets each save row check that exactly one more backup
    // now exists.
    const auto before = backups();
    std::vector<Row> rows;
    // Six saves in a row (mostly within one second): six backups, none overwritten.
    for (int i = 0; i < 6; ++i)
        rows.push_back({"quick save " + std::to_string(i),
                        [&, i] {
                            // i is captured by value, so save i expects before + i + 1 backups.
                            return std::vector<std::string>{"users", "add", kkd, "--surname",
                                                            "Szybki " + std::to_string(i)};
                        },
                        0,
                        "Dodano użytkownika",
                        {},
                        [&, i] { return backups() == before + i + 1; }});
    // A temporary file a killed save left is gone after the next save.
    rows.push_back({"the next save clears a killed save's leftovers",
                    [&] {
                        // A 1 MiB file with a name like the temporary files that saves leave
                        // behind; the next save must delete it.
                        put(dir / ".site.kkd.AbCdEf.vorta-tmp", std::string(1 << 20, 'x'));
                        return std::vector<std::string>{"users", "add", kkd, "--surname", "Po awarii"};
                    },
                    0,
                    "Dodano użytkownika",
                    {},
                    [&] { return !fs::exists(dir / ".site.kkd.AbCdEf.vorta-tmp"); }});
    // A read-only file is refused with one sentence.
    rows.push_back({"a save onto a read-only file",
                    [&] {
                        // The permissions are set during the row's own setup, so the snapshot of
                        // kkd is taken from the read-only file.
                        fs::permissions(kkd, fs::perms::owner_read | fs::perms::group_read |
                                                 fs::perms::others_read);
                        return std::vector<std::string>{"users", "add", kkd, "--surname", "Nie"};
                    },
                    1,
                    "plik jest tylko do odczytu",
                    {kkd},
                    [&] {
                        // Owner write is restored so the rows after this one, and TearDown, can
                        // change the file again.
                        fs::permissions(kkd, fs::perms::owner_read | fs::perms::owner_write);
                        return true;
                    }});
    // A backup that cannot be made is said; the save is made.
    rows.push_back({"a save without room for its backup",
                    [&] {
                        // Moving the folder away and putting a plain file at its path leaves no
                        // place for a backup; the save must still succeed and print a warning.
                        fs::rename(events, dir / "events.away");
                        put(events, "not a folder");
                        return std::vector<std::string>{"users", "add", kkd, "--surname", "Bez kopii"};
                    },
                    0,
                    "uwaga: nie udało się zrobić kopii zapasowej",
                    {events},
                    [&] {
                        // The file is removed and the real folder moved back, so the later rows
                        // count backups in the right place again.
                        fs::remove(events);
                        fs::rename(dir / "events.away", events);
                        return true;
                    }});
    // A database locked by another program: said to be locked, by whom (the listing, and the download
    // before it touches the port).
    pid_t holder = -1;
    int ready[2] = {-1, -1};
    // A forked child opens the database and holds an exclusive transaction, then pauses until it
    // is killed.
    const auto lockDatabase = [&] {
        if (::pipe(ready) != 0)
            return;
        holder = ::fork();
        if (holder == 0) {
            sqlite3* h = nullptr;
            const char ok = sqlite3_open(db.c_str(), &h) == SQLITE_OK &&
                                    sqlite3_exec(h, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK
                                ? 1
                                : 0;
            // The child writes one byte to say it has finished trying to take the lock.
            [[maybe_unused]] const auto n = ::write(ready[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        char ok = 0;
        // Blocking on that byte means vorta runs only after the child has tried to take the lock.
        [[maybe_unused]] const auto n = ::read(ready[0], &ok, 1);
    };
    // Used as the row's after check: kills the lock holder, reaps it and closes both pipe ends, so
    // each locked row starts with a new pipe and a new child.
    const auto unlockDatabase = [&] {
        ::kill(holder, SIGKILL);
        ::waitpid(holder, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        return true;
    };
    const std::vector<std::vector<std::string>> onLocked = {
        {"events", "list", "--db", db.string()},
        {"events", "download", "--port", "/dev/null", "--config", kkd.string(), "--seconds", "1"}};
    for (const auto& args : onLocked)
        rows.push_back({"a database locked by another program: " + args[1],
                        [&, args] {
                            // The lock is taken in the row's setup, so it is held during the run
                            // and released by the after check.
                            lockDatabase();
                            return args;
                        },
                        1,
                        "jest zablokowana przez ",
                        {db},
                        unlockDatabase});
    runRows(rows);
}

TEST_F(HostileInput, TheSimulatorOutlivesCarelessControlClientsAndAnswersEveryOther) {
    const std::string control = p("sim.sock");
    vorta::test::VortaProcess sim(vorta::test::simProgram(),
                                  {"--no-alias", "--control", control, "--module", "3"});
    // The simulator counts as ready only once its output names module 3.
    ASSERT_TRUE(sim.readUntil("modules 3", 30000)) << sim.output();
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // This copies the path and its terminating NUL into sun_path, so together they must fit in its
    // size.
    std::memcpy(addr.sun_path, control.c_str(), control.size() + 1);
    const auto connectTo = [&] {
        const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // Returns the connected socket, or -1 when creating or connecting it fails.
        return s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 ? s : -1;
    };
    // This client never sends anything and stays connected until the end of the test.
    const int silent = connectTo();
    ASSERT_GE(silent, 0);
    // Each of these clients sends two requests and closes without reading any reply.
    for (int i = 0; i < 5; ++i) { // gone before their replies
        const int gone = connectTo();
        ASSERT_GE(gone, 0);
        const std::string lines = "list\nlist\n";
        // MSG_NOSIGNAL keeps a broken connection from raising SIGPIPE in the test process.
        ASSERT_EQ(::send(gone, lines.data(), lines.size(), MSG_NOSIGNAL), static_cast<ssize_t>(lines.size()));
        ::close(gone);
    }
    for (int i = 0; i < 3; ++i) {
        const RunResult r = vorta::test::runProgram(vorta::test::simProgram(), {"--send", control, "list"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        // Every later client must still get a full answer, starting with "3 ", even though the
        // silent client is still connected.
        EXPECT_EQ(r.out.rfind("3 ", 0), 0u) << r.out;
    }
    ::close(silent);
    sim.signal(SIGTERM);
    const RunResult end = sim.finish();
    // An exit code of 0 after SIGTERM shows that the simulator kept running until the signal,
    // despite the clients that left early.
    EXPECT_EQ(end.exitCode, 0) << "the simulator ended by SIGTERM, not by a dead client: " << end.out;
}
