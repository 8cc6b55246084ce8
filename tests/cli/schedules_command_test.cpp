/*
 * Tests the schedules edit and show commands and the explain command on a configuration with
 * modules 1 and 2 in a temporary folder. edit() runs "schedules edit" on the fixture file with one
 * operation. load() reads the file back with kFixedKey, so tests can check what was stored.
 * backups() counts the .bck files in the folder "s" beside s.kkd. The tests apply sequences of
 * edits and then check the saved values, the refusals that must leave the file unchanged, the
 * explain verdicts by user or by card, and the names the file cannot store.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"
#include "tests/cli/cli_run.hpp"
#include "core/config/file_io.hpp"
#include "core/config/block.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/json.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
using test::CliRun;
using test::fileText;
using test::run;
class SchedulesCommand : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_cli_sch_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = (dir / "s.kkd").string();
        ASSERT_EQ(run({"config", "new", file, "--name", "S", "--id", "ABCD01", "--modules", "1,2"}).code, 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    CliRun edit(std::vector<std::string> op) {
        cli::Args a{"schedules", "edit", file};
        a.insert(a.end(), op.begin(), op.end());
        return run(a);
    }
    std::unique_ptr<Configuration> load() {
        auto c = std::make_unique<Configuration>();
        TFileIO io(*c);
        EXPECT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
        return c;
    }
    // If the folder does not exist, the error_code overload ends the loop without throwing and the
    // count stays 0.
    std::size_t backups() const {
        std::size_t n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir / "s", ec))
            n += e.path().extension() == ".bck" ? 1 : 0;
        return n;
    }
    fs::path dir;
    std::string file;
};
} // namespace

TEST_F(SchedulesCommand, EditsAreSavedWithABackupAndShownByShow) {
    // Every operation is a separate command run that saves the file. Weekly schedule 3 gets daily
    // schedule 1 on Monday to Friday, none on Sunday, and 300 on Saturday. The checks below read
    // Saturday (day 5) as 255.
    const std::vector<std::vector<std::string>> ops = {
        {"daily-add"},
        {"frame-set", "1", "1", "08:00", "16:00"},
        {"frame-add", "1", "22:00", "02:00"},
        {"weekly-add", "3"},
        {"weekly-set", "3", "mon-fri", "1"},
        {"weekly-set", "3", "sun", "none"},
        {"weekly-set", "3", "sat", "300"},
        {"exception-add", "Wigilia", "24.12", "--every-year"},
        {"exception-add", "Remont", "01.07.2027", "14.07.2027"},
        {"exc-daily-add"},
        {"exc-frame-set", "1", "1", "10:00", "12:00"},
        {"exception-value", "3", "1", "1"},
        {"exception-value", "3", "2", "none"},
        {"exception-move", "2", "1"},
        {"assign", "--user", "1", "--module", "2", "--weekly", "3"},
    };
    // beforeLast is overwritten before each edit, so after the loop it holds the file as it was
    // just before the last save.
    std::string beforeLast;
    for (const auto& op : ops) {
        beforeLast = fileText(file);
        const CliRun r = edit(op);
        ASSERT_EQ(r.code, 0) << op[0] << ": " << r.err;
    }
    // The backup of the last save holds the file as it was before it.
    ASSERT_GE(backups(), 1u);
    bool found = false;
    for (const auto& e : fs::directory_iterator(dir / "s"))
        found = found || fileText(e.path()) == beforeLast;
    EXPECT_TRUE(found);
    auto c = load();
    EXPECT_EQ(frameCount(*c), 2);
    EXPECT_EQ(weeklyDayValue(*c, 3, 0), 1);
    EXPECT_EQ(weeklyDayValue(*c, 3, 5), 255);
    // The yearly exception was added first, but exception-move 2 1 put the second-added exception
    // in position 1, so index 0 holds the dated one.
    EXPECT_EQ(c->exceptions[0].name(), "Remont");
    // exception-value set 1 on exception 1 and none on exception 2 before the move. After the move
    // the values are found swapped, so each value travels with its exception.
    EXPECT_EQ(exceptionValue(*c, 3, 1), kExcNoAccess);
    EXPECT_EQ(exceptionValue(*c, 3, 2), 1);
    // assign with --module 2 changes only user 1's record for module 2, and the record for module
    // 1 keeps 0.
    EXPECT_EQ(c->store.userModRecord(1, 2)->schedule(), 3);
    EXPECT_EQ(c->store.userModRecord(1, 1)->schedule(), 0);
    // Every module ends with both low bits of pcChangeBits set after these edits.
    for (TKloc* k : c->modules.loadOrder())
        EXPECT_EQ(k->record().pcChangeBits() & 3, 3);

    CliRun r = run({"schedules", "show", file});
    ASSERT_EQ(r.code, 0) << r.err;
    // A daily schedule lists its frames in order, including the 22:00-02:00 frame that crosses
    // midnight.
    EXPECT_NE(r.out.find("  1 Sch. dzienny 1: 08:00-16:00, 22:00-02:00\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  3 Schem. tyg. 3: Pn 1: Sch. dzienny 1, "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  2 Wigilia 24.12 (co roku): 3 -> Sch. dzienny wyj. 1\n"), std::string::npos)
        << r.out;
    r = run({"schedules", "show", file, "--json"});
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    // Index 6 is Sunday, set to none, and it is shown as no access.
    EXPECT_EQ(j["weekly"][0]["days"][6]["shown"], "Brak dostępu");
    EXPECT_EQ(j["exceptions"][0]["dates"], "01.07.2027-14.07.2027");
}

TEST_F(SchedulesCommand, RefusalsPrintTheMessageExitNonZeroAndLeaveTheFile) {
    ASSERT_EQ(edit({"daily-add"}).code, 0);
    ASSERT_EQ(edit({"weekly-add"}).code, 0);
    ASSERT_EQ(edit({"weekly-set", "1", "mon", "1"}).code, 0);
    ASSERT_EQ(edit({"assign", "--user", "1", "--weekly", "1"}).code, 0);
    // Every case below must leave exactly this file content.
    const std::string before = fileText(file);
    // Exit 1 means a refused edit carrying the editor's message. Exit 2 means an argument that
    // does not parse, such as month 13 or hour 25. Values like 31.04, 29.02.2027 and 24:00 do
    // parse, but are refused as invalid.
    const struct {
        std::vector<std::string> op;
        int code;
        const char* text;
    } cases[] = {
        {{"daily-add", "1"}, 1, "Podany schemat czasowy już istnieje"},
        {{"daily-add", "255"}, 1, "Wyczerpano limit schematów dziennych!"},
        {{"weekly-add", "0"}, 1, "Wyczerpano limit schematów tygodniowych!"},
        {{"weekly-set", "1", "tue", "7"}, 1, "Schemat dzienny 7 nie istnieje"},
        {{"weekly-remove", "1"}, 1, "Schemat Schem. tyg. 1 został już przydzielony użytkownikom!"},
        {{"daily-remove", "1"}, 1, "jest używany w schematach tygodniowych: 1."},
        {{"exception-add", "X", "01.05.2026", "30.04.2026"}, 1, "Koniec wyjątku nie może być wcześniejszy"},
        {{"exception-add", "X", "31.04"}, 1, "Wprowadź poprawną datę!"},
        {{"exception-add", "X", "1.13"}, 2, "złe argumenty operacji"},
        {{"exception-add", "X", "29.02.2027"}, 1, "Wprowadź poprawną datę!"},
        {{"frame-set", "1", "1", "24:00", "10:00"}, 1, "Niepoprawny czas ramki"},
        {{"frame-set", "1", "1", "25:00", "10:00"}, 2, "złe argumenty operacji"},
        {{"no-such-op"}, 2, "nieznana operacja „no-such-op”"},
    };
    for (const auto& x : cases) {
        const CliRun r = edit(x.op);
        EXPECT_EQ(r.code, x.code) << x.op[0];
        EXPECT_NE(r.err.find(x.text), std::string::npos) << x.op[0] << ": " << r.err;
    }
    EXPECT_EQ(fileText(file), before);
    // With --yes the schedule goes and the user is left without access.
    ASSERT_EQ(run({"schedules", "edit", file, "--yes", "weekly-remove", "1"}).code, 0);
    auto c = load();
    // After the forced removal, the user's record for module 1 holds 255.
    EXPECT_EQ(c->store.userModRecord(1, 1)->schedule(), 255);
}

// explain exits 0 when access is granted, 1 when it is refused, and 2 for bad input such as the
// unknown user 7 or 30 February.
TEST_F(SchedulesCommand, ExplainExitsByTheVerdictAndListsWhoPasses) {
    ASSERT_EQ(edit({"daily-add"}).code, 0);
    ASSERT_EQ(edit({"frame-set", "1", "1", "08:00", "16:00"}).code, 0);
    ASSERT_EQ(edit({"weekly-add"}).code, 0);
    ASSERT_EQ(edit({"weekly-set", "1", "all", "1"}).code, 0);
    ASSERT_EQ(edit({"assign", "--user", "1", "--module", "1", "--weekly", "1"}).code, 0);
    CliRun r = run({"explain", "--config", file, "--user", "1", "--module", "1", "--at", "2026-12-14 08:00"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("ramka: Godzina 08:00 mieści się w ramce 08:00-16:00\n"), std::string::npos)
        << r.out;
    r = run(
        {"explain", "--config", file, "--user", "1", "--module", "1", "--at", "2026-12-14 16:01", "--json"});
    EXPECT_EQ(r.code, 1);
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(r.out, j, error)) << error;
    EXPECT_EQ(j["granted"], false);
    EXPECT_EQ(j["steps"].back()["rule"], "frame");
    EXPECT_EQ(
        run({"explain", "--config", file, "--user", "7", "--module", "1", "--at", "2026-12-14 08:00"}).code,
        2);
    EXPECT_EQ(
        run({"explain", "--config", file, "--user", "1", "--module", "1", "--at", "2026-02-30 08:00"}).code,
        2);
    // At 17:00 nobody passes module 1, and module 2 lists user 1.
    r = run({"explain", "--config", file, "--all-users", "--at", "2026-12-14 17:00"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "moduł 1: nikt nie przejdzie\nmoduł 2: 1\n");
}

TEST_F(SchedulesCommand, ExplainByCardAnswersForItsHolderOnly) {
    ASSERT_EQ(edit({"daily-add"}).code, 0);
    ASSERT_EQ(edit({"frame-set", "1", "1", "08:00", "16:00"}).code, 0);
    ASSERT_EQ(edit({"weekly-add"}).code, 0);
    ASSERT_EQ(edit({"weekly-set", "1", "all", "1"}).code, 0);
    // User 1 (no card) passes at 08:00; user 2 holds card 0A0B0C0D0E and passes too.
    ASSERT_EQ(edit({"assign", "--user", "1", "--module", "1", "--weekly", "1"}).code, 0);
    ASSERT_EQ(run({"users", "add", file, "--surname", "Karta", "--card", "0A0B0C0D0E", "--modules", "all",
                   "--schedule", "1", "--rights", "AK"})
                  .code,
              0);
    // A card is 10 hex digits, and either letter case and a leading * are accepted. All zeros, all
    // F, non-hex and 8-digit values are bad input (2), while a well-formed card that nobody holds
    // exits 1.
    const struct {
        const char* card;
        int code;
        const char* says;
    } rows[] = {
        {"GGGGGGGGGG", 2, "Niepoprawny numer karty \"GGGGGGGGGG\""},
        {"0000000000", 2, "Niepoprawny numer karty"}, // what a record holds without a card
        {"FFFFFFFFFF", 2, "Niepoprawny numer karty"},
        {"0A0B0C0D", 2, "Niepoprawny numer karty"},
        {"0102030405", 1, "Karta 0102030405 nie należy do żadnego użytkownika"},
        {"0a0b0c0d0e", 0, ""},
        {"*0A0B0C0D0E", 0, ""},
    };
    for (const auto& row : rows) {
        const CliRun r = run(
            {"explain", "--config", file, "--card", row.card, "--module", "1", "--at", "2026-12-14 08:00"});
        EXPECT_EQ(r.code, row.code) << row.card << "\n" << r.out << r.err;
        // Rows with a message check stderr; the rest check that a verdict was printed on stdout.
        if (*row.says != '\0')
            EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        else
            EXPECT_NE(r.out.find("werdykt: "), std::string::npos) << r.out;
    }
    const CliRun json = run({"explain", "--config", file, "--card", "0A0B0C0D0E", "--module", "1", "--at",
                             "2026-12-14 08:00", "--json"});
    ASSERT_EQ(json.code, 0) << json.err;
    Json j;
    std::string error;
    ASSERT_TRUE(parseJson(json.out, j, error)) << error;
    // The card resolves to user 2, the user added with users add.
    EXPECT_EQ(j["user"], 2);
}

// The two texts hold characters the configuration file cannot store: Cyrillic letters and an
// emoji. Every editor that stores a name must refuse them with the same message, which quotes the
// first such character.
TEST_F(SchedulesCommand, NamesTheFileCannotKeepAreRefusedWithTheMessageOfEveryOtherEditor) {
    ASSERT_EQ(edit({"daily-add"}).code, 0);
    ASSERT_EQ(edit({"weekly-add"}).code, 0);
    ASSERT_EQ(edit({"exception-add", "Święto", "01.05"}).code, 0);
    const std::string before = fileText(file);
    const struct {
        std::string text;
        const char* says;
    } texts[] = {
        {"Праздник", "znaku \"П\" nie można zapisać w pliku konfiguracyjnym"},
        {"Biuro \xF0\x9F\x98\x80", "znaku \"\xF0\x9F\x98\x80\" nie można zapisać w pliku konfiguracyjnym"},
    };
    for (const auto& t : texts) {
        // exc-daily-rename needs an exception daily schedule, so one is added inside the list; it
        // is removed after each pass so the next text starts from the same file.
        const CliRun runs[] = {
            edit({"daily-rename", "1", t.text}),
            edit({"weekly-rename", "1", t.text}),
            edit({"exception-edit", "1", t.text, "01.05"}),
            edit({"exception-add", t.text, "02.05"}),
            edit({"exc-daily-add"}).code == 0 ? edit({"exc-daily-rename", "1", t.text}) : CliRun{},
            run({"users", "add", file, "--surname", t.text}),
            run({"config", "new", (dir / "n.kkd").string(), "--name", t.text, "--id", "ABCD01"}),
        };
        for (const CliRun& r : runs) {
            EXPECT_NE(r.code, 0) << r.err; // 1, and 2 (bad arguments) for config new
            EXPECT_NE(r.err.find(t.says), std::string::npos) << r.err;
        }
        ASSERT_EQ(edit({"exc-daily-remove", "1"}).code, 0);
    }
    // Too long: never cut.
    const CliRun longer[] = {edit({"daily-rename", "1", std::string(33, 'd')}),
                             edit({"exception-edit", "1", std::string(65, 'e'), "01.05"}),
                             edit({"weekly-rename", "1", std::string(200, 'w')})};
    // Names of 33 and 65 characters, and a weekly name of 200, are all refused with exit 1 instead
    // of being shortened.
    for (const CliRun& r : longer) {
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find("tekst dłuższy niż"), std::string::npos) << r.err;
    }
    // None of the refusals wrote to the file, and config new created no file.
    EXPECT_EQ(fileText(file), before);
    EXPECT_FALSE(fs::exists(dir / "n.kkd"));
}
