/*
 * Exercises FolderSettings, which keeps each setting as one file at <root>/KKD/<program
 * key>/<section>/<name>, along with escapeSettingName and settingsRootFrom. Tests either write
 * through wrTxReg and wrTxRegS and check the files with readFile, or plant files with writeFile
 * and read them back with rdTxReg. The fixture installs a MemoryLog as the log sink for each test,
 * so errors that FolderSettings logs can be asserted as exact lines. The program key is
 * "VORTA_Light", with "_<instance>" appended when the instance parameter is non-empty.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/sys/folder_settings.hpp"
#include "core/sys/log.hpp"
#include "temp_dir.hpp"

using namespace vorta;
using vorta::test::readFile;
using vorta::test::writeFile;
namespace fs = std::filesystem;

namespace {
class FolderSettingsTest : public ::testing::Test {
protected:
    test::TempDir dir;
    MemoryLog log;
    // sink is declared after log, so it is built after the MemoryLog it points at and destroyed
    // before it.
    ScopedLogSink sink{&log};
};
} // namespace

TEST_F(FolderSettingsTest, ProgramKeyWithAndWithoutInstanceParameter) {
    FolderSettings plain(dir.path(), programKeyPath("VORTA_Light", ""));
    FolderSettings north(dir.path(), programKeyPath("VORTA_Light", "north"));
    // An empty section writes straight into the program key folder; a non-empty one, as on the
    // next lines, adds a subfolder.
    plain.wrTxReg("", "resp", "0");
    north.wrTxReg("", "resp", "5A4B3C2D");
    north.wrTxReg("Okna", "x", "12");
    EXPECT_EQ(readFile(dir.path() / "KKD/VORTA_Light/resp"), "0");
    EXPECT_EQ(readFile(dir.path() / "KKD/VORTA_Light_north/resp"), "5A4B3C2D");
    EXPECT_EQ(readFile(dir.path() / "KKD/VORTA_Light_north/Okna/x"), "12");
    // The default "1" is not used because the file exists and holds "0".
    EXPECT_EQ(plain.rdTxReg("", "resp", "1"), "0");
}

TEST_F(FolderSettingsTest, MakerLevelValueLiesBesideTheProgramKeys) {
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", ""));
    // wrTxRegS resolves its section against the root itself, not against KKD/<program key>, so the
    // file lands at <root>/busy/com.
    s.wrTxRegS("busy", "com", "COM1");
    EXPECT_EQ(readFile(dir.path() / "busy/com"), "COM1");
}

TEST_F(FolderSettingsTest, MissingOrEmptyValueStoresAndReturnsTheDefault) {
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", ""));
    // A missing value is returned as the default and is also written to its file, so the next read
    // finds it there.
    EXPECT_EQ(s.rdTxReg("", "resproc", "0"), "0");
    EXPECT_EQ(readFile(s.valueFile("", "resproc")), "0");

    // A file that exists but is empty counts as missing, so it is overwritten with the default.
    writeFile(s.valueFile("Sec", "empty"), "");
    EXPECT_EQ(s.rdTxReg("Sec", "empty", "Yes"), "Yes");
    EXPECT_EQ(readFile(s.valueFile("Sec", "empty")), "Yes");

    s.wrTxReg("Sec", "kept", "No");
    EXPECT_EQ(s.rdTxReg("Sec", "kept", "Yes"), "No");
    // None of these reads or writes is an error, so the sink stays empty.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(FolderSettingsTest, ValueWrittenByAnOutsideToolLosesItsLineEnd) {
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", ""));
    // The trailing CR LF is stripped on read, so "3E9\r\n" reads back as "3E9".
    writeFile(s.valueFile("", "resproc"), "3E9\r\n");
    EXPECT_EQ(s.rdTxReg("", "resproc", "0"), "3E9");
}

TEST_F(FolderSettingsTest, NamesAreEscapedIntoSafeFileNames) {
    // Escaping hits '/', '%' and a leading '.', and an empty name becomes "%". Inner dots and
    // non-ASCII letters pass through unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"a/b", "a%2Fb"}, {".hidden", "%2Ehidden"}, {"..", "%2E."},       {"", "%"},
        {"50%", "50%25"}, {"a.b", "a.b"},           {"Zażółć", "Zażółć"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(escapeSettingName(name), file) << name;

    // The instance parameter is escaped as well, so "../up" becomes the single folder
    // "VORTA_Light_..%2Fup" inside KKD.
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", "../up"));
    s.wrTxReg("../../x", "../y", "v");
    // Each name is escaped as one piece, so "../../x" becomes the single folder "%2E.%2F..%2Fx"
    // rather than climbing two levels.
    EXPECT_EQ(readFile(dir.path() / "KKD/VORTA_Light_..%2Fup/%2E.%2F..%2Fx/%2E.%2Fy"), "v");
    EXPECT_EQ(s.rdTxReg("../../x", "../y", "d"), "v");
}

TEST_F(FolderSettingsTest, BackslashInASectionNestsKeys) {
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", ""));
    // Unlike '/', a backslash in a section acts as a nesting separator, giving the folders
    // Okna/Main.
    s.wrTxReg("Okna\\Main", "left", "10");
    EXPECT_EQ(readFile(dir.path() / "KKD/VORTA_Light/Okna/Main/left"), "10");
}

TEST_F(FolderSettingsTest, FailuresAreLoggedAndNeverThrown) {
    writeFile(dir.path() / "file", "x");
    // The root is a regular file, so no folder can be made beneath it and every call fails.
    FolderSettings broken(dir.path() / "file", programKeyPath("VORTA_Light", ""));
    broken.wrTxReg("", "a", "1");
    broken.wrTxRegS("busy", "com", "COM1");
    EXPECT_EQ(broken.rdTxReg("", "a", "def"), "def"); // nothing to read: the caller keeps its default
    // Each failing call logs "except <method>" once and returns normally instead of throwing.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"except wrTxReg", "except wrTxRegS", "except rdTxReg"}));

    log.clear();
    FolderSettings s(dir.path() / "ok", programKeyPath("VORTA_Light", ""));
    // A directory stands where the value file should be, so the read itself fails.
    fs::create_directories(s.valueFile("", "isdir")); // a value that cannot be read
    // Here the failed read returns an empty string rather than the default, unlike the broken-root
    // case above.
    EXPECT_EQ(s.rdTxReg("", "isdir", "def"), "");
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"except rdTxReg"}));
}

TEST_F(FolderSettingsTest, ReaderNeverSeesHalfAValueAndNoTemporaryFileRemains) {
    FolderSettings s(dir.path(), programKeyPath("VORTA_Light", ""));
    const std::string a(8192, 'A');
    const std::string b(8192, 'B');
    s.wrTxReg("", "v", a);
    std::atomic<bool> done{false};
    // The writer alternates two 8192-byte values a hundred times while this thread keeps reading.
    // Any result other than a or b would be a partly written value.
    std::thread writer([&] {
        for (int i = 0; i < 100; ++i)
            s.wrTxReg("", "v", i % 2 != 0 ? a : b);
        done = true;
    });
    int torn = 0;
    while (!done) {
        const std::string v = s.rdTxReg("", "v", "x");
        if (v != a && v != b)
            ++torn;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    int files = 0;
    // Only the value file "v" should remain in the key folder, with no other file, such as a
    // temporary one, left beside it.
    for (const auto& e : fs::directory_iterator(s.keyFolder())) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(SettingsRoot, ChosenFromTheEnvironment) {
    // The first argument wins when non-empty. Otherwise the second plus "Brisko" is used, and
    // failing that the third plus ".config/Brisko"; nullptr and "" are treated alike.
    EXPECT_EQ(settingsRootFrom("/s", "/x", "/h"), fs::path("/s"));
    EXPECT_EQ(settingsRootFrom("", "/x", "/h"), fs::path("/x/Brisko"));
    EXPECT_EQ(settingsRootFrom(nullptr, nullptr, "/h"), fs::path("/h/.config/Brisko"));
    EXPECT_EQ(settingsRootFrom(nullptr, "", "/h"), fs::path("/h/.config/Brisko"));
}
