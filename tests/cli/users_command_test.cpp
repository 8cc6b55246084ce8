/*
 * Drives the users subcommands end to end through run(). Each test works on a fresh configuration
 * made by config new in its own temporary directory, and load() reads the saved file back to check
 * what was stored. The tests cover add, list, remove, import and export. They often compare the
 * file's bytes before and after a refused command to show that a failure writes nothing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"
#include "tests/cli/cli_run.hpp"
#include "core/config/block.hpp"
#include "core/config/file_io.hpp"
#include "core/sys/json.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
using test::CliRun;
using test::fileText;
using test::run;
// Replaces the whole file; the import test uses it to rewrite the CSV between runs.
void writeText(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

class UsersCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the XXXXXX in place and returns null on failure, so dir is only set
        // once the directory exists.
        char tmpl[] = "/tmp/vorta_cli_usr_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        file = (dir / "s.kkd").string();
        // The new configuration has modules 1 and 2 and already holds user 1, listed later as
        // Administrator, so the first user added gets identifier 2.
        ASSERT_EQ(run({"config", "new", file, "--name", "S", "--id", "ABCD01", "--modules", "1,2"}).code, 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::unique_ptr<Configuration> load() {
        auto c = std::make_unique<Configuration>();
        TFileIO io(*c);
        // load reads with the same kFixedKey the command uses. A failed read fails the
        // expectation, but the configuration is still returned.
        EXPECT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
        return c;
    }
    fs::path dir;
    std::string file;
};
} // namespace

TEST_F(UsersCommand, AddListAndRemove) {
    // The leading * marks an iButton; it is not part of the stored number, since list shows
    // "0A0B0C0D0E" with iButton true.
    CliRun r = run({"users", "add", file, "--surname", "Nowak", "--first-name", "Anna", "--card",
                    "*0A0B0C0D0E", "--code", "123456", "--modules", "2", "--rights", "AK", "--limit", "7"});
    ASSERT_EQ(r.code, 0) << r.err;
    {
        auto c = load();
        const TRecUsr* u = c->store.userById(2);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->moduleName(), "Nowak Anna");
        EXPECT_TRUE(u->isIButton());
        EXPECT_EQ(decodeCode(u->code()), "123456");
        // Only module 2 was named, so module 1 has no present record, and the new record waits in
        // kToAdd with its entry limit of 7.
        EXPECT_TRUE(c->store.userModRecord(2, 2)->present());
        EXPECT_EQ(c->store.userModRecord(2, 2)->state(), TRecUsrMod::kToAdd);
        EXPECT_EQ(c->store.userModRecord(2, 2)->entriesLimit(), 7);
        EXPECT_FALSE(c->store.userModRecord(2, 1)->present());
    }
    // The same code or card again is refused and the file stays as it was.
    const std::string before = fileText(file);
    // The error names user 2, which owns the code already in use; the next run reuses identifier
    // 2. Neither run changes a byte of the file.
    r = run({"users", "add", file, "--surname", "Inny", "--code", "123456"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("użytkownika 2"), std::string::npos) << r.err;
    r = run({"users", "add", file, "--id", "2", "--surname", "Inny"});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(fileText(file), before);

    r = run({"users", "list", file, "--json"});
    ASSERT_EQ(r.code, 0);
    const Json j = Json::parse(r.out);
    // Two users: the administrator at index 0 and Nowak at index 1.
    ASSERT_EQ(j.size(), 2u);
    EXPECT_EQ(j[1]["name"], "Nowak Anna");
    EXPECT_EQ(j[1]["card"], "0A0B0C0D0E");
    EXPECT_EQ(j[1]["iButton"], true);
    // list reports codeState but never the code itself, neither as a JSON field nor anywhere in
    // the output text.
    EXPECT_EQ(j[1]["codeState"], 172);
    EXPECT_FALSE(j[1].contains("code"));
    EXPECT_EQ(r.out.find("123456"), std::string::npos);
    // modules is zero-based, so index 1 is module 2.
    EXPECT_EQ(j[1]["modules"][1]["present"], true);
    EXPECT_EQ(j[1]["modules"][1]["state"], TRecUsrMod::kToAdd);
    // With --module 2, only that module's line is printed for each user.
    r = run({"users", "list", file, "--module", "2"});
    EXPECT_EQ(r.out.find("moduł 1:"), std::string::npos);
    EXPECT_NE(r.out.find("moduł 2: obecny"), std::string::npos);

    // User 1 is refused; user 2 was never written to a module, so it is gone at once.
    r = run({"users", "remove", file, "--id", "1"});
    EXPECT_EQ(r.code, 1);
    r = run({"users", "remove", file, "--id", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The message says the user was removed at once.
    EXPECT_NE(r.out.find("usunięty"), std::string::npos) << r.out;
    EXPECT_EQ(load()->store.userById(2), nullptr);
}

TEST_F(UsersCommand, RemovingAWrittenUserWithdrawsItUntilTheWrite) {
    ASSERT_EQ(run({"users", "add", file, "--surname", "Nowak", "--modules", "all"}).code, 0);
    {
        auto c = load();
        // Marking every module record kSynced and saving imitates a user already written to its
        // modules, which changes what remove does.
        for (auto* r : c->store.recordsOfUser(2))
            r->setState(TRecUsrMod::kSynced);
        TFileIO io(*c);
        ASSERT_TRUE(io.write(file, std::string(kFixedKey)));
    }
    const CliRun r = run({"users", "remove", file, "--id", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    // Instead of vanishing, the user stays with kRecordDeleted, each module record turns
    // kToRemove, and the message says the removal happens at the write.
    EXPECT_NE(r.out.find("przy zapisie"), std::string::npos) << r.out;
    auto c = load();
    ASSERT_NE(c->store.userById(2), nullptr);
    EXPECT_EQ(c->store.userById(2)->recordState(), TRecUsr::kRecordDeleted);
    EXPECT_EQ(c->store.userModRecord(2, 1)->state(), TRecUsrMod::kToRemove);
}

TEST_F(UsersCommand, ExportThenImportIsUnchangedAndAFailingImportLeavesTheFile) {
    const fs::path csv = dir / "u.csv";
    // The file is semicolon separated, "all" assigns every module, and an empty card is accepted.
    writeText(csv, "surname;first_name;card;code;modules;rights\n"
                   "Kowalski;Jan;0102030405;1111;1;K\n"
                   "Nowak;Anna;;2222;all;AP\n");
    // --dry-run checks and reports without writing, so the store still holds only the
    // administrator.
    CliRun r = run({"users", "import", file, csv.string(), "--dry-run"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(load()->store.users().size(), 1u);
    r = run({"users", "import", file, csv.string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // Kowalski, the first data row, becomes user 2, after the administrator.
    EXPECT_NE(r.out.find("dodanie użytkownika 2"), std::string::npos) << r.out;
    EXPECT_EQ(load()->store.users().size(), 3u);

    const fs::path exported = dir / "e.csv";
    // --with-codes puts the codes into the export, as the check for 1111 shows.
    ASSERT_EQ(run({"users", "export", file, "-o", exported.string(), "--with-codes"}).code, 0);
    EXPECT_NE(fileText(exported).find("1111"), std::string::npos);
    const std::string before = fileText(file);
    // Re-importing the export finds all three users, the administrator included, unchanged, and
    // leaves the file byte for byte as it was.
    r = run({"users", "import", file, exported.string(), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_EQ(j["unchanged"], 3);
    EXPECT_EQ(j["adds"], 0);
    EXPECT_EQ(j["updates"], 0);
    EXPECT_EQ(fileText(file), before);

    // One good row and one bad: nothing is written, exit 1, the line and reason are printed.
    writeText(csv, "id,surname,code\n2,Zmieniony,\n,Trzeci,12\n");
    r = run({"users", "import", file, csv.string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("wiersz 3"), std::string::npos) << r.err;
    EXPECT_EQ(fileText(file), before);
    EXPECT_EQ(load()->store.userById(2)->surname(), "Kowalski");
}

TEST_F(UsersCommand, ExportNeverWritesOntoItsConfigurationNorOntoWhatIsNoFile) {
    ASSERT_EQ(run({"users", "add", file, "--surname", "Nowak"}).code, 0);
    const std::string before = fileText(file);
    // The symlink resolves to the configuration itself and the directory carries a .csv name; both
    // must be refused just like the file itself and /dev/null.
    fs::create_symlink(file, dir / "link.csv");
    fs::create_directory(dir / "folder.csv");
    const struct {
        std::string output;
        std::string says;
    } rows[] = {
        {file, "to plik, który to polecenie czyta"},
        {(dir / "link.csv").string(), "to plik, który to polecenie czyta"},
        {"/dev/null", "to nie jest zwykły plik"},
        {(dir / "folder.csv").string(), "to nie jest zwykły plik"},
    };
    for (const auto& row : rows) {
        const CliRun r = run({"users", "export", file, "-o", row.output});
        EXPECT_EQ(r.code, 1) << row.output;
        // Each refusal is exactly one line naming the output path as given and the reason, so the
        // link is reported under its own name.
        EXPECT_NE(r.err.find("vorta users: Nie można zapisać " + row.output + ": " + row.says),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(fileText(file), before);
    // /dev/null is still a character device, so export did not replace it.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    // A plain new file in the directory is accepted and receives the user.
    const CliRun ok = run({"users", "export", file, "-o", (dir / "users.csv").string()});
    ASSERT_EQ(ok.code, 0) << ok.err;
    EXPECT_NE(fileText(dir / "users.csv").find("Nowak"), std::string::npos);
}

TEST_F(UsersCommand, ListOfAModuleShowsOnlyItsUsersWithStateNames) {
    ASSERT_EQ(run({"users", "add", file, "--surname", "Tylko1", "--modules", "1"}).code, 0);
    ASSERT_EQ(run({"users", "add", file, "--surname", "Tylko2", "--modules", "2"}).code, 0);
    CliRun r = run({"users", "list", file, "--module", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.find("Tylko1"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Tylko2"), std::string::npos) << r.out;
    // The text form names the state of a record not yet written as "do dodania".
    EXPECT_NE(r.out.find("moduł 2: obecny, stan do dodania,"), std::string::npos) << r.out;
    r = run({"users", "list", file, "--module", "1", "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    const Json j = Json::parse(r.out);
    std::vector<std::string> names;
    for (const auto& u : j)
        names.push_back(u["name"]);
    // The administrator belongs to module 1 and is listed first; Tylko2, only on module 2, is left
    // out.
    EXPECT_EQ(names, (std::vector<std::string>{"Administrator", "Tylko1"}));
    EXPECT_EQ(j[0]["modules"][0]["stateName"], "do dodania"); // the administrator, never written yet
}
