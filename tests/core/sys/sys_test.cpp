/*
 * Tests TSys, the process start-up object, together with the free helpers for the instance
 * parameter, the program folder and the lock file path. The fixture builds each SysEnv with fake
 * arguments, folders under a temp dir, a ManualClock, and installGlobals off, so tests leave the
 * process-wide log and store alone. init takes an identifier and a version, creates a lock file
 * and a log in the program folder, writes the ver and start settings, and starts a heartbeat loop
 * that stop ends. Beats are driven by advancing the clock and calling wakeHeartbeat, which keeps
 * beat counts deterministic.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "core/sys/folder_settings.hpp"
#include "core/sys/sys.hpp"
#include "temp_dir.hpp"

using namespace vorta;
using vorta::test::readFile;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

constexpr const char* kIdent = "VORTA_Light";
constexpr const char* kVersion = "v1.07.006   2018-01-02";

class SysTest : public ::testing::Test {
protected:
    test::TempDir dir;
    // The local time is 2018-01-02 09:05:07, which matches the start value and the log stamps
    // checked below.
    ManualClock clock{1'000'000, toLocalUnix({2018, 1, 2, 9, 5, 7})};

    SysEnv env(std::vector<std::string> args = {}, fs::path folder = {}) {
        SysEnv e;
        e.args = std::move(args);
        e.exePath = dir.path() / "bin" / "VortaLight";
        // An empty folder means the shared home folder. Tests pass another folder to get a
        // separate lock file and log.
        e.programFolder = folder.empty() ? dir.path() / "home" : folder;
        e.settingsRoot = dir.path() / "settings";
        e.clock = &clock;
        e.installGlobals = false;
        return e;
    }
    std::string value(const std::string& key, const std::string& name) {
        // Reads what the settings store wrote for this key and name.
        return readFile(dir.path() / "settings" / "KKD" / key / name);
    }
    static std::string hexOf(std::int64_t v) {
        char buf[24];
        // Eight zero-padded upper-case hex digits, the form the heartbeat writes into resp.
        std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(v));
        return buf;
    }
};

// The texts of a log file, without the time stamp and the closing " \r".
std::vector<std::string> logTexts(const fs::path& file) {
    std::vector<std::string> out;
    std::istringstream in(readFile(file));
    std::string line;
    while (std::getline(in, line))
        out.push_back(line.substr(22, line.size() - 24));
    return out;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

} // namespace

TEST(InstanceParameter, OnlyALeadingExactPrefixOfTheFirstArgumentCounts) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, ""},
        {{"prm=/north"}, "north"},
        {{"prm=/"}, ""},
        {{"xprm=/north"}, ""},
        {{"PRM=/north"}, ""},
        {{"Prm=/north"}, ""},
        {{"typ_deb=1", "prm=/north"}, ""},
        {{"prm=/north", "typ_deb=1"}, "north"},
    };
    // Only a first argument that starts with exactly "prm=/" yields a name, namely the rest of
    // that argument. Other case or another position yield "".
    for (const auto& [args, prm] : cases)
        EXPECT_EQ(instanceParameter(args), prm) << (args.empty() ? "(none)" : args[0]);
}

TEST(ProgramFolder, HomeVariableThenWritableExeFolderThenUserDataFolder) {
    test::TempDir d;
    // A non-empty first argument wins. An empty or null one falls to the second when that folder
    // is usable (d exists, "missing" does not), and otherwise to the third plus
    // .local/share/VortaLight.
    EXPECT_EQ(programFolderFrom("/v", d.path(), "/h"), fs::path("/v"));
    EXPECT_EQ(programFolderFrom("", d.path(), "/h"), d.path());
    EXPECT_EQ(programFolderFrom(nullptr, d.path() / "missing", "/h"), fs::path("/h/.local/share/VortaLight"));
}

TEST(LockFile, PathIsCutTo255Characters) {
    EXPECT_EQ(lockFilePath("/x", "VortaLight", ""), "/x/#VortaLight#.blk");
    EXPECT_EQ(lockFilePath("/x", "VortaLight", "north"), "/x/#VortaLight#north.blk");
    // The name is "#<program>#<prm>.blk", and a 300-character prm is cut so the whole path is
    // exactly 255 characters.
    EXPECT_EQ(lockFilePath("/x", "VortaLight", std::string(300, 'p')).size(), 255u);
}

TEST_F(SysTest, NamesWithoutAnInstanceParameter) {
    TSys sys(env());
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    EXPECT_EQ(sys.getPrm(), "");
    EXPECT_EQ(sys.getLogName(), "VortaLight_");
    EXPECT_TRUE(fs::exists(dir.path() / "home" / "#VortaLight#.blk"));
    EXPECT_TRUE(fs::exists(dir.path() / "home" / "logs" / "VortaLight_.lg0"));
    // ver joins the identifier and version with a blank; start is the clock's time in
    // formatDateTime form.
    EXPECT_EQ(value("VORTA_Light", "ver"), "VORTA_Light v1.07.006   2018-01-02");
    EXPECT_EQ(value("VORTA_Light", "start"), "02-01-2018 09:05:07");
}

TEST_F(SysTest, NamesWithAnInstanceParameter) {
    TSys sys(env({"prm=/north"}));
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    EXPECT_EQ(sys.getPrm(), "north");
    EXPECT_TRUE(fs::exists(dir.path() / "home" / "#VortaLight#north.blk"));
    EXPECT_TRUE(fs::exists(dir.path() / "home" / "logs" / "VortaLight_north.lg0"));
    EXPECT_EQ(value("VORTA_Light_north", "ver"), "VORTA_Light v1.07.006   2018-01-02");
    // With an instance parameter nothing is written under the plain key.
    EXPECT_FALSE(fs::exists(dir.path() / "settings" / "KKD" / "VORTA_Light"));
}

TEST_F(SysTest, StartBannerThenInitOk) {
    TSys sys(env({"prm=/north"}));
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    sys.stop();
    const auto lines = logTexts(dir.path() / "home" / "logs" / "VortaLight_north.lg0");
    const std::string dashes(58, '-');
    const std::vector<std::string> expected = {
        "TSys.Create()",
        "_dir " + (dir.path() / "home").string(),
        "",
        dashes,
        " Start program VORTA_Light  v1.07.006   2018-01-02  prm=/north PID=" + std::to_string(sys.getPid()) +
            " start",
        "ParamStr(0) " + (dir.path() / "bin" / "VortaLight").string(),
        " pth " + (dir.path() / "home").string() + "/",
        dashes,
    };
    ASSERT_GE(lines.size(), expected.size());
    // The first eight log texts are the banner in fixed order; the " pth " line carries the
    // program folder with a trailing slash.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 8), expected);
    EXPECT_TRUE(hasLine(lines, "TSys.init ok"));
    EXPECT_TRUE(hasLine(lines, "TSys.loop() is runnig ...."));
    EXPECT_EQ(lines.back(), "TSys.loop() is closed ok....");
}

TEST_F(SysTest, EmptyIdentifierIsRefused) {
    TSys sys(env());
    // An empty identifier fails before any lock is taken or loop started, so refusedByLock stays
    // false.
    EXPECT_FALSE(sys.init("", kVersion));
    EXPECT_FALSE(sys.heartbeatRunning());
    EXPECT_FALSE(sys.refusedByLock());
}

TEST_F(SysTest, SameFolderAndArgumentCannotRunTwiceOtherArgumentsCan) {
    auto first = std::make_unique<TSys>(env({"prm=/north"}));
    ASSERT_TRUE(first->init(kIdent, kVersion));
    {
        // Same folder and same prm as first, so the lock is held: init fails and the refusal is
        // logged to that instance's log.
        TSys second(env({"prm=/north"}));
        EXPECT_FALSE(second.init(kIdent, kVersion));
        EXPECT_TRUE(second.refusedByLock());
        EXPECT_FALSE(second.heartbeatRunning());
        EXPECT_TRUE(hasLine(logTexts(dir.path() / "home" / "logs" / "VortaLight_north.lg0"),
                            "Program w tym katalogu o tym prm juz dziala"));
    }
    // A different prm, no prm, or another program folder each mean another lock file, so all three
    // start.
    TSys south(env({"prm=/south"}));
    EXPECT_TRUE(south.init(kIdent, kVersion));
    TSys plain(env());
    EXPECT_TRUE(plain.init(kIdent, kVersion));
    TSys elsewhere(env({"prm=/north"}, dir.path() / "other"));
    EXPECT_TRUE(elsewhere.init(kIdent, kVersion));

    first.reset(); // the lock goes with the process (here: the object)
    TSys again(env({"prm=/north"}));
    EXPECT_TRUE(again.init(kIdent, kVersion));
}

TEST_F(SysTest, HeartbeatEveryFiveSecondsOfTheClock) {
    TSys sys(env());
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    // The first beat needs no clock advance. It writes resp as the current local second in hex,
    // and resproc reads "0".
    ASSERT_TRUE(sys.waitForBeats(1, 10s));
    const std::int64_t t0 = clock.localUnixNow();
    EXPECT_EQ(value("VORTA_Light", "resp"), hexOf(t0));
    EXPECT_EQ(value("VORTA_Light", "resproc"), "0");

    // Beats fall due every 5000 ms of the clock. After 4999 ms a wake does nothing; one more ms
    // triggers the second beat, which writes t0 + 5.
    clock.advanceMs(4999);
    sys.wakeHeartbeat();
    EXPECT_EQ(sys.beats(), 1u);
    clock.advanceMs(1);
    sys.wakeHeartbeat();
    EXPECT_EQ(sys.beats(), 2u);
    EXPECT_EQ(value("VORTA_Light", "resp"), hexOf(t0 + 5));
}

TEST_F(SysTest, OutsideStopRequestAbove1000EndsTheLoop) {
    TSys sys(env());
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    ASSERT_TRUE(sys.waitForBeats(1, 10s));
    FolderSettings outside(dir.path() / "settings", programKeyPath(kIdent, ""));

    // "3E8" is 1000 in hex, not above 1000, so the loop keeps running and resproc is left as
    // written.
    outside.wrTxReg("", "resproc", "3E8");
    clock.advanceMs(5000);
    sys.wakeHeartbeat();
    EXPECT_EQ(sys.beats(), 2u);
    EXPECT_TRUE(sys.heartbeatRunning());
    EXPECT_EQ(value("VORTA_Light", "resproc"), "3E8");
    EXPECT_NE(value("VORTA_Light", "resp"), "0");

    // "3E9" is 1001, which ends the loop; on the way out both resproc and resp are set to "0".
    outside.wrTxReg("", "resproc", "3E9");
    clock.advanceMs(5000);
    sys.wakeHeartbeat();
    ASSERT_TRUE(sys.waitForLoopEnd(10s));
    EXPECT_EQ(value("VORTA_Light", "resproc"), "0");
    EXPECT_EQ(value("VORTA_Light", "resp"), "0");
    const auto lines = logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0");
    EXPECT_TRUE(hasLine(lines, "TSys.loop() syg stop()"));
    EXPECT_EQ(lines.back(), "TSys.loop() is closed ok....");

    sys.stop(); // the loop is gone: the main window's stop must not wait for it
    // With the loop already closed, stop only logs its own line and adds no second closing line.
    EXPECT_EQ(logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0").back(), " TSys.stop()");
}

TEST_F(SysTest, StopWaitsForTheLoopAndASecondStopReturnsAtOnce) {
    TSys sys(env());
    sys.stop(); // before init: nothing to wait for
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    EXPECT_TRUE(sys.heartbeatRunning());
    sys.stop();
    EXPECT_FALSE(sys.heartbeatRunning());
    // The second stop returns without logging another closing line, as the count below confirms.
    sys.stop();
    const auto lines = logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TSys.loop() is closed ok...."), 1);
}

namespace {
// Throws on every read of resproc, so every beat of the loop fails.
class FailingStore final : public Settings {
public:
    std::string rdTxReg(std::string_view, std::string_view name, std::string_view def) override {
        if (name == "resproc")
            throw std::runtime_error("store gone");
        return std::string(def);
    }
    void wrTxReg(std::string_view, std::string_view, std::string_view) override {}
    void wrTxRegS(std::string_view, std::string_view, std::string_view) override {}
};
} // namespace

TEST_F(SysTest, FailingBeatIsLoggedAndTheLoopGoesOn) {
    FailingStore store;
    SysEnv e = env();
    e.store = &store;
    TSys sys(e);
    ASSERT_TRUE(sys.init(kIdent, kVersion));
    ASSERT_TRUE(sys.waitForBeats(1, 10s));
    clock.advanceMs(5000);
    sys.wakeHeartbeat();
    EXPECT_EQ(sys.beats(), 2u);
    EXPECT_TRUE(sys.heartbeatRunning());
    const auto lines = logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0");
    // Two beats give two logged exceptions: each failure is caught within its beat and the loop
    // keeps going.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "TSys.loop() Exception"), 2);
}

TEST_F(SysTest, MyExceptionLogsClassAndMessage) {
    TSys sys(env());
    // The exception form logs the type name, here std::runtime_error; the two-string form logs the
    // class and message as given.
    sys.MyException(std::runtime_error("boom"));
    sys.MyException("EAccessViolation", "bad address");
    const auto lines = logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0");
    EXPECT_TRUE(hasLine(lines, "TSys.MyException std::runtime_error boom"));
    EXPECT_TRUE(hasLine(lines, "TSys.MyException EAccessViolation bad address"));
}

TEST_F(SysTest, InstalledGlobalsAreTheProcessLogAndStoreUntilDestroyed) {
    SysEnv e = env();
    // With installGlobals on, the TSys's log and store become the process-wide ones behind
    // logWrite, wrSetting and rdSetting.
    e.installGlobals = true;
    {
        TSys sys(e);
        ASSERT_TRUE(sys.init(kIdent, kVersion));
        logWrite("from elsewhere");
        wrSetting("Sec", "n", "v");
        EXPECT_EQ(rdSetting("Sec", "n", "d"), "v");
        EXPECT_TRUE(hasLine(logTexts(dir.path() / "home" / "logs" / "VortaLight_.lg0"), "from elsewhere"));
    }
    // After the TSys is destroyed both globals are null.
    EXPECT_EQ(logSink(), nullptr);
    EXPECT_EQ(settings(), nullptr);
}
