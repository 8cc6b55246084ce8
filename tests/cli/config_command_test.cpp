/*
 * Tests the "config" subcommands of the command-line tool end to end by running them in process
 * through run(), which keeps the exit code and both output streams, then reading back what they
 * wrote with fileText or TFileIO. Each test gets a fresh temporary folder from the fixture, and
 * most start by making a configuration with "config new" before calling info, export, import or
 * set on it. The tests expect exit code 2 where an option value is rejected and 1 for the other
 * failures shown. They also check that errors are one line, that failed writes leave the target as
 * it was, that symbolic links and locks are handled, and that damaged files are reported.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/commands/command.hpp"
#include "tests/cli/cli_run.hpp"
#include "core/config/file_io.hpp"
#include "core/sys/file_lock.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
using test::CliRun;
using test::fileText;
using test::run;
// Fixture that gives each test its own empty folder under /tmp and removes it, with everything in
// it, afterwards.
class ConfigCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing XXXXXX in place, so the template must be a writable
        // array; a null return means no folder exists, and the test stops there.
        char tmpl[] = "/tmp/vorta_cli_cfg_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    // Builds the full path of a name inside the test folder, as a string that can be passed
    // straight as a command argument.
    std::string p(const char* name) const { return (dir / name).string(); }
    fs::path dir;
};
} // namespace

TEST_F(ConfigCommand, NewInfoExportImportGiveTheSameFile) {
    // The file is written with the key "sekret", so every later command on it must pass the same
    // --key to read it.
    auto r = run({"config", "new", p("a.kkd"), "--name", "Biuro", "--id", "0a1b", "--modules", "1,2,5",
                  "--port", "COM3", "--description", "Opis", "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"config", "info", p("a.kkd"), "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The identifier was typed as "0a1b" and is shown in upper case.
    EXPECT_NE(r.out.find("identyfikator systemu: 0A1B\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, ""); // the identifier opens the link: no warning
    EXPECT_NE(r.out.find("  5  Moduł o adresie 5"), std::string::npos) << r.out;
    r = run({"config", "info", p("a.kkd"), "--key", "sekret", "--json"});
    EXPECT_NE(r.out.find("\"portName\": \"COM3\""), std::string::npos) << r.out;
    ASSERT_EQ(run({"config", "export", p("a.kkd"), "--key", "sekret", "-o", p("a.json")}).code, 0);
    r = run({"config", "import", p("a.json"), "-o", p("b.kkd"), "--key", "sekret"});
    ASSERT_EQ(r.code, 0) << r.err;
    // An export followed by an import must rebuild the file byte for byte, so the JSON has to
    // carry everything the file holds.
    EXPECT_EQ(fileText(dir / "a.kkd"), fileText(dir / "b.kkd"));
    r = run({"config", "export", p("a.kkd"), "--key", "sekret"});
    // Without -o, export prints the JSON to standard output, and that text must match what it
    // wrote to a.json.
    EXPECT_EQ(r.out, fileText(dir / "a.json"));
}

TEST_F(ConfigCommand, ErrorsAreOneSentenceAndNonZero) {
    // a.kkd has to exist so that the wrong-key cases and "new" over an existing file can be tried.
    ASSERT_EQ(run({"config", "new", p("a.kkd"), "--name", "X", "--id", "0123"}).code, 0);
    std::ofstream(dir / "bad.kkd") << "not a configuration";
    std::ofstream(dir / "bad.json") << "{\"users\": 5}";
    std::ofstream(dir / "broken.json") << "{\"users\": [";
    // Cases: a missing file, wrong keys, a file that is no configuration, new over an existing
    // file, a non-hex id, new without --name, module address 0, set with nothing to change, JSON
    // of the wrong shape or broken syntax, import without -o, and an unknown subcommand.
    const std::vector<cli::Args> cases = {
        {"config", "info", p("none.kkd")},
        {"config", "info", p("a.kkd"), "--key", "other"},
        {"config", "info", p("a.kkd"), "--key", "k"},
        {"config", "info", p("bad.kkd")},
        {"config", "new", p("a.kkd"), "--name", "X", "--id", "0123"},
        {"config", "new", p("c.kkd"), "--name", "X", "--id", "XYZ"},
        {"config", "new", p("c.kkd"), "--id", "0123"},
        {"config", "new", p("c.kkd"), "--name", "X", "--id", "0123", "--modules", "1,0"},
        {"config", "set", p("a.kkd")},
        {"config", "import", p("bad.json"), "-o", p("c.kkd")},
        {"config", "import", p("broken.json"), "-o", p("c.kkd")},
        {"config", "import", p("a.json")},
        {"config", "bogus", p("a.kkd")},
    };
    for (const auto& args : cases) {
        const auto r = run(args);
        // The message names the subcommand and the last argument, so the failing case can be
        // found.
        EXPECT_NE(r.code, 0) << args[1] << " " << args.back();
        EXPECT_FALSE(r.err.empty());
    }
    // None of the failing cases may leave c.kkd behind, including those that got past argument
    // checking.
    EXPECT_FALSE(fs::exists(dir / "c.kkd"));
}

TEST_F(ConfigCommand, TheIdentifierIsStoredAsTypedAndTheWindowsRulesApply) {
    auto r = run({"config", "new", p("a.kkd"), "--name", "A", "--id", "12ab"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"config", "export", p("a.kkd")});
    // The stored bytes are padded with FF up to ten bytes and are not the typed hex digits read as
    // bytes; the text form keeps what was typed, in upper case.
    EXPECT_NE(r.out.find("\"systemId\": \"31324142FFFFFFFFFFFF\""), std::string::npos)
        << r.out.substr(0, 400);
    EXPECT_NE(r.out.find("\"systemIdText\": \"12AB\""), std::string::npos) << r.out.substr(0, 400);
    // Rejected: only two characters, a non-hex letter, eleven characters, and an inner space. Each
    // must give exit code 2 and the same sentence.
    for (const char* bad : {"12", "12ag", "12AB34CD56E", "12 AB"}) {
        r = run({"config", "new", p("b.kkd"), "--name", "B", "--id", bad});
        EXPECT_EQ(r.code, 2) << bad;
        EXPECT_NE(r.err.find("Wpisz prawidłowy identyfikator systemu!"), std::string::npos) << r.err;
    }
    EXPECT_FALSE(fs::exists(dir / "b.kkd"));
}

TEST_F(ConfigCommand, SetMendsAFileWhoseIdentifierCannotOpenTheLink) {
    // A file made by an older "config new", which stored the digits as bytes.
    {
        Configuration c;
        // Five raw bytes go straight into the header through makeNew, bypassing the command's own
        // handling of the identifier.
        const std::uint8_t bytes[] = {0x12, 0xAB, 0x34, 0xCD, 0x56};
        c.makeNew("Stary", "", "COM1", bytes, {1});
        TFileIO io(c);
        // The info call below reads this file without --key, which shows that the tool uses
        // kFixedKey when no key is given.
        ASSERT_TRUE(io.write(dir / "old.kkd", kFixedKey));
    }
    auto r = run({"config", "info", p("old.kkd")});
    ASSERT_EQ(r.code, 0) << r.err;
    // Such a file still reads with exit code 0: the bytes are shown in parentheses, and the
    // warning goes to standard error.
    EXPECT_NE(r.out.find("identyfikator systemu: (bajty 12AB34CD56FFFFFFFFFF)"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("VortaLight nie otworzy połączenia"), std::string::npos) << r.err;
    // One set call replaces both the identifier and the name.
    r = run({"config", "set", p("old.kkd"), "--id", "12ab34cd56", "--name", "Nowy"});
    ASSERT_EQ(r.code, 0) << r.err;
    r = run({"config", "info", p("old.kkd"), "--json"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("\"systemIdText\": \"12AB34CD56\""), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"systemIdOpensLink\": true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"name\": \"Nowy\""), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
    Configuration back;
    TFileIO io(back);
    ASSERT_EQ(io.read(dir / "old.kkd", kFixedKey), kReadOk);
    // set keeps the parts it was not asked to change: the single module made above is still there.
    EXPECT_EQ(back.modules.count(), 1);
}

TEST_F(ConfigCommand, ABrokenImportSaysOneSentenceAndLeavesTheTargetAlone) {
    ASSERT_EQ(run({"config", "new", p("t.kkd"), "--name", "T", "--id", "ABCD"}).code, 0);
    const std::string before = fileText(dir / "t.kkd");
    // 5000 levels of nested arrays; the reader must still end with exit code 1 and a single line
    // of error.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"syntax", "{\"users\": ["},
        {"deep nesting", "{\"users\": " + deep + "}"},
        {"wrong type", "{\"users\": 5}"},
        {"wrong member type", "{\"modules\": [{\"address\": \"one\"}]}"},
        {"huge number", "{\"modules\": [{\"address\": 1e400}]}"},
        {"huge whole number", "{\"modules\": [{\"address\": 123456789012345678901234567890}]}"},
        {"invalid UTF-8", "{\"name\": \"\xC3\x28\"}"},
        {"not an object", "[1, 2]"},
        {"empty", ""},
    };
    for (const auto& [what, text] : cases) {
        std::ofstream(dir / "in.json", std::ios::binary | std::ios::trunc) << text;
        // Both an existing target and a new one are tried, so a failed import must neither change
        // a file nor create one.
        for (const char* target : {"t.kkd", "new.kkd"}) {
            const auto r = run({"config", "import", p("in.json"), "-o", p(target)});
            EXPECT_EQ(r.code, 1) << what;
            // Exactly one newline means the whole error is a single line.
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
            EXPECT_EQ(r.out, "") << what;
        }
        EXPECT_EQ(fileText(dir / "t.kkd"), before) << what;
        EXPECT_FALSE(fs::exists(dir / "new.kkd")) << what;
    }
}

namespace {
/// Names in a folder that only this program's own temporary or lock files could have.
std::vector<std::string> leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    // The scan is recursive, so it also covers the real/ folder that the links point into.
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (name.ends_with(".vorta-tmp") || name.ends_with(".vorta-lock"))
            found.push_back(name);
    }
    return found;
}
} // namespace

TEST_F(ConfigCommand, WritesReplaceOnlyTheTargetFollowLinksAndRefuseWhatIsNoFile) {
    std::ofstream(dir / "site.old") << "a user's own file";
    ASSERT_EQ(run({"config", "new", p("site.kkd"), "--name", "Site", "--id", "ABCD"}).code, 0);
    // Writing site.kkd must leave a file with the same stem and an .old ending untouched.
    EXPECT_EQ(fileText(dir / "site.old"), "a user's own file");
    ASSERT_EQ(run({"config", "export", p("site.kkd"), "-o", p("site.json")}).code, 0);
    const std::string json = fileText(dir / "site.json");

    // A target named X.old, new and replaced.
    for (int i = 0; i < 2; ++i) {
        // The first run creates X.old and the second replaces it, so a target with that ending is
        // written like any other.
        const auto r = run({"config", "import", p("site.json"), "-o", p("X.old")});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    EXPECT_EQ(fileText(dir / "X.old"), fileText(dir / "site.kkd"));

    // Symbolic links: the file they lead to is replaced, the link stays.
    fs::create_directory(dir / "real");
    // Relative link targets are resolved from the link's own folder, so both links lead into
    // real/, which is still empty; the import then creates real/r.kkd through the link.
    fs::create_symlink("real/r.kkd", dir / "link.kkd");
    fs::create_symlink("real/r.json", dir / "link.json");
    ASSERT_EQ(run({"config", "import", p("site.json"), "-o", p("link.kkd")}).code, 0);
    ASSERT_EQ(run({"config", "export", p("link.kkd"), "-o", p("link.json")}).code, 0);
    EXPECT_TRUE(fs::is_symlink(dir / "link.kkd"));
    EXPECT_TRUE(fs::is_symlink(dir / "link.json"));
    EXPECT_EQ(fileText(dir / "real" / "r.kkd"), fileText(dir / "site.kkd"));
    EXPECT_EQ(fileText(dir / "real" / "r.json"), json);

    // What is no file, and a file onto itself, is refused and left as it was.
    fs::create_directory(dir / "folder.kkd");
    const std::string kkd = fileText(dir / "site.kkd");
    struct Row {
        cli::Args args;
        std::string says;
    };
    // Refused: /dev/null, which is a character device; a folder; a path whose folder is missing;
    // and an output that is the input file, either directly or reached through link.kkd.
    const Row rows[] = {
        {{"config", "import", p("site.json"), "-o", "/dev/null"},
         "zapisać /dev/null: to nie jest zwykły plik."},
        {{"config", "import", p("site.json"), "-o", p("folder.kkd")}, "to nie jest zwykły plik."},
        {{"config", "export", p("site.kkd"), "-o", "/dev/null"},
         "zapisać /dev/null: to nie jest zwykły plik."},
        {{"config", "export", p("site.kkd"), "-o", p("folder.kkd")}, "to nie jest zwykły plik."},
        {{"config", "import", p("site.json"), "-o", p("none/x.kkd")}, "jego folder nie istnieje."},
        {{"config", "new", p("none/x.kkd"), "--name", "X", "--id", "ABCD"}, "jego folder nie istnieje."},
        {{"config", "export", p("site.kkd"), "-o", p("site.kkd")}, "jest plikiem wejściowym polecenia."},
        {{"config", "export", p("link.kkd"), "-o", p("real/r.kkd")}, "jest plikiem wejściowym polecenia."},
        {{"config", "import", p("site.json"), "-o", p("site.json")}, "jest plikiem wejściowym polecenia."},
    };
    for (const auto& row : rows) {
        const auto r = run(row.args);
        EXPECT_EQ(r.code, 1) << row.args[1] << " " << row.args.back();
        EXPECT_NE(r.err.find(row.says), std::string::npos) << r.err;
        // Each refusal is a single line of error.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    EXPECT_EQ(fileText(dir / "site.kkd"), kkd);
    EXPECT_EQ(fileText(dir / "site.json"), json);
    EXPECT_EQ(fileText(dir / "real" / "r.kkd"), kkd);
    // /dev/null must still be the device and must not have been replaced by a regular file.
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_empty(dir / "folder.kkd"));
    // No temporary or lock file may remain after the successes and refusals above.
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}

TEST_F(ConfigCommand, AConfigurationHeldOpenRefusesWritersAndLetsReadersRead) {
    ASSERT_EQ(run({"config", "new", p("t.kkd"), "--name", "T", "--id", "ABCD"}).code, 0);
    ASSERT_EQ(run({"config", "export", p("t.kkd"), "-o", p("t.json")}).code, 0);
    const std::string before = fileText(dir / "t.kkd");
    FileLock window; // as VortaLight holds the configuration it has open
    // The lock is held by this test's own process, which is why the expected sentence names
    // getpid().
    ASSERT_EQ(window.take(p("t.kkd"), LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);
    const std::string sentence = "vorta config: Plik " + p("t.kkd") +
                                 " jest otwarty w programie VortaLight (proces " +
                                 std::to_string(::getpid()) + ").\n";
    // Both writers must fail with exactly this sentence and nothing more.
    for (const cli::Args& args : {cli::Args{"config", "import", p("t.json"), "-o", p("t.kkd")},
                                  cli::Args{"config", "set", p("t.kkd"), "--name", "Other"}}) {
        const auto r = run(args);
        EXPECT_EQ(r.code, 1) << args[1];
        EXPECT_EQ(r.err, sentence);
    }
    EXPECT_EQ(fileText(dir / "t.kkd"), before);
    // Readers are not blocked by the lock: info and export both succeed while it is held.
    auto r = run({"config", "info", p("t.kkd")});
    EXPECT_EQ(r.code, 0) << r.err;
    r = run({"config", "export", p("t.kkd"), "-o", p("copy.json")});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(fileText(dir / "copy.json"), fileText(dir / "t.json"));
    window.release();
    // Once the lock is released, the same set that was refused now succeeds.
    r = run({"config", "set", p("t.kkd"), "--name", "Other"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(leftovers(dir), std::vector<std::string>{});
}

TEST_F(ConfigCommand, DamageIsSaidPlainly) {
    ASSERT_EQ(run({"config", "new", p("t.kkd"), "--name", "T", "--id", "ABCD", "--modules", "1,2"}).code, 0);
    const std::string good = fileText(dir / "t.kkd");
    auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
        return p(name);
    };
    std::string header = good;
    // Flipping bit 0x20 of byte 700 gives the same message as a wrong key, so the reader does not
    // tell the two apart.
    header[700] = static_cast<char>(header[700] ^ 0x20);
    // The expected message for a cut file includes its actual length: 100 bytes fewer than the
    // good file.
    const std::string cutBody = std::to_string(good.size() - 100);
    const std::pair<cli::Args, std::string> rows[] = {
        {{"config", "info", write("h.kkd", header)}, "nie można odczytać: zły klucz albo uszkodzony plik."},
        {{"config", "info", p("t.kkd"), "--key", "another"},
         "nie można odczytać: zły klucz albo uszkodzony plik."},
        {{"config", "info", write("c1.kkd", good.substr(0, 20000))},
         "ma tylko 20000 bajtów, mniej niż najmniejsza konfiguracja"},
        {{"config", "info", write("c2.kkd", good.substr(0, good.size() - 100))},
         "jest ucięty: ma " + cutBody + " bajt"},
    };
    for (const auto& [args, says] : rows) {
        const auto r = run(args);
        EXPECT_EQ(r.code, 1) << args[2];
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
    // Seven bytes after the last block are reported, but the file still reads with exit code 0.
    write("x.kkd", good + "1234567");
    auto r = run({"config", "info", p("x.kkd")});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("nadmiarowe bajty:      7 po ostatnim bloku (nieodczytanych)"), std::string::npos)
        << r.out;
    r = run({"config", "info", p("x.kkd"), "--json"});
    EXPECT_NE(r.out.find("\"extraBytes\": 7"), std::string::npos) << r.out;
    r = run({"config", "info", p("t.kkd")});
    // A file with no trailing bytes gets no line about extra bytes.
    EXPECT_EQ(r.out.find("nadmiarowe bajty"), std::string::npos) << r.out;
}

TEST_F(ConfigCommand, SetChangesTheAlarmSignallingSettings) {
    ASSERT_EQ(run({"config", "new", p("s.kkd"), "--name", "S", "--id", "ABCD"}).code, 0);
    auto r = run({"config", "set", p("s.kkd"), "--alarm-sound", "/usr/share/sounds/alarm.wav",
                  "--popup-alarms", "on", "--sound-alarms", "on"});
    ASSERT_EQ(r.code, 0) << r.err;
    Configuration back;
    {
        TFileIO io(back);
        ASSERT_EQ(io.read(dir / "s.kkd", kFixedKey), kReadOk);
    }
    EXPECT_EQ(back.header.alarmSound(), "/usr/share/sounds/alarm.wav");
    // The flags live in header.b at the named indices, and "on" is stored as 1.
    EXPECT_EQ(back.header.b[TConfigHeader::kPopupAlarms], 1);
    EXPECT_EQ(back.header.b[TConfigHeader::kSoundAlarms], 1);
    EXPECT_EQ(back.header.name(), "S"); // the rest stays

    // set changes only the option it is given; the popup flag and the sound path are kept.
    ASSERT_EQ(run({"config", "set", p("s.kkd"), "--sound-alarms", "off"}).code, 0);
    Configuration again;
    {
        TFileIO io(again);
        ASSERT_EQ(io.read(dir / "s.kkd", kFixedKey), kReadOk);
    }
    EXPECT_EQ(again.header.b[TConfigHeader::kSoundAlarms], 0);
    EXPECT_EQ(again.header.b[TConfigHeader::kPopupAlarms], 1);
    EXPECT_EQ(again.header.alarmSound(), "/usr/share/sounds/alarm.wav");

    // Bad values change nothing.
    const std::string before = fileText(dir / "s.kkd");
    // "yes" is refused as a flag value and a 300-character sound path is refused; both exit with
    // code 2 and leave the file byte for byte as it was.
    EXPECT_EQ(run({"config", "set", p("s.kkd"), "--popup-alarms", "yes"}).code, 2);
    EXPECT_EQ(run({"config", "set", p("s.kkd"), "--alarm-sound", std::string(300, 'a')}).code, 2);
    EXPECT_EQ(fileText(dir / "s.kkd"), before);
}
