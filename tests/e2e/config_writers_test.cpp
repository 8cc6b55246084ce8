// Configuration files against writers that meet and writers that die: two "vorta config import" processes
// racing for one file, a configuration held open the way VortaLight holds it, and imports and exports
// killed at random moments.
#include <gtest/gtest.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/config/config_json.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/json.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;
namespace fs = std::filesystem;

std::string fileText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& p, const std::string& t) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
}

void sleepMs(int ms) { ::poll(nullptr, 0, ms); }

/// Files in a folder that are neither expected nor this program's own temporary or lock files.
std::vector<std::string> strangers(const fs::path& folder, const std::vector<std::string>& expected,
                                   bool allowOwn) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string name = e.path().filename().string();
        if (std::find(expected.begin(), expected.end(), name) != expected.end())
            continue;
        const bool own =
            name.starts_with(".") && (name.ends_with(".vorta-tmp") || name.ends_with(".vorta-lock"));
        if (!(allowOwn && own))
            found.push_back(name);
    }
    return found;
}

/// A configuration with something to write: users and their per-module records.
std::string configJson(const std::string& name, const std::vector<int>& modules, int users) {
    Configuration c;
    c.makeNew(name, "", "COM1", identifierBytes("ABCD"), modules);
    for (int i = 0; i < users; ++i) {
        NewUser u;
        u.surname = name + " " + std::to_string(i);
        c.store.createUser(u);
    }
    return dumpJson(configToJson(c, TFileIO::kWrittenVersion)) + "\n";
}

class ConfigWriters : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_writers_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        std::random_device rd;
        seed = rd();
        random.seed(seed);
    }
    void TearDown() override {
        unsetenv("VORTA_TEST_SAVE_GATE");
        fs::remove_all(dir);
    }
    std::string p(const std::string& name) const { return (dir / name).string(); }
    /// The file an import of json writes (made once, in its own folder).
    std::string importedBytes(const std::string& json) {
        fs::create_directories(dir / "ref");
        put(dir / "ref" / "in.json", json);
        const auto r = test::runVorta({"config", "import", (dir / "ref" / "in.json").string(), "-o",
                                       (dir / "ref" / "out.kkd").string()});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const std::string bytes = fileText(dir / "ref" / "out.kkd");
        fs::remove_all(dir / "ref");
        return bytes;
    }
    int randomMs(int top) { return std::uniform_int_distribution<int>(0, top)(random); }

    fs::path dir;
    unsigned seed = 0;
    std::mt19937 random;
};

} // namespace

TEST_F(ConfigWriters, TwoImportsAtOnceLeaveOneWholeFileOneSuccessAndTheLockSentence) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string jsonA = configJson("Pierwsza", {1, 2, 3}, 40);
    const std::string jsonB = configJson("Druga", {4, 5}, 60);
    put(dir / "a.json", jsonA);
    put(dir / "b.json", jsonB);
    const std::string bytesA = importedBytes(jsonA), bytesB = importedBytes(jsonB);
    ASSERT_NE(bytesA, bytesB);
    // The writer that holds the lock waits at the gate until the other has given up, so the two always meet;
    // which of them gets there first is left to the randomised start.
    const fs::path gate = dir / "gate";
    setenv("VORTA_TEST_SAVE_GATE", gate.c_str(), 1);
    const std::string target = p("site.kkd");
    const std::string refusedStart =
        "vorta config: Plik " + target + " jest właśnie zapisywany przez program vorta-gated (proces ";
    int winsOfA = 0;
    for (int run = 0; run < 20; ++run) {
        SCOPED_TRACE("run " + std::to_string(run));
        fs::remove(gate);
        if (run % 2 == 1)
            put(target, bytesB); // every other run replaces an existing file
        const bool aFirst = randomMs(1) == 0;
        const int delay = randomMs(20);
        std::unique_ptr<test::VortaProcess> a, b;
        auto start = [&](bool isA) {
            auto proc = std::make_unique<test::VortaProcess>(
                test::gatedVortaProgram(),
                std::vector<std::string>{"config", "import", p(isA ? "a.json" : "b.json"), "-o", target});
            (isA ? a : b) = std::move(proc);
        };
        start(aFirst);
        sleepMs(delay);
        start(!aFirst);
        bool oneGaveUp = false;
        for (int i = 0; i < 300 && !oneGaveUp; ++i)
            oneGaveUp = a->readUntil(refusedStart, 100) || b->readUntil(refusedStart, 100);
        put(gate, "");
        const auto ra = a->finish(), rb = b->finish();
        ASSERT_TRUE(oneGaveUp) << ra.out << rb.out;
        const bool aWon = ra.exitCode == 0;
        const auto& winner = aWon ? ra : rb;
        const auto& loser = aWon ? rb : ra;
        EXPECT_EQ(winner.exitCode, 0) << winner.out;
        EXPECT_EQ(winner.out.rfind(target + ": ", 0), 0u) << winner.out;
        EXPECT_EQ(loser.exitCode, 1) << loser.out;
        EXPECT_EQ(loser.out.rfind(refusedStart, 0), 0u) << loser.out;
        EXPECT_TRUE(loser.out.ends_with(").\n")) << loser.out;
        EXPECT_EQ(std::count(loser.out.begin(), loser.out.end(), '\n'), 1) << loser.out;
        EXPECT_EQ(fileText(target), aWon ? bytesA : bytesB);
        winsOfA += aWon ? 1 : 0;
        EXPECT_EQ(strangers(dir, {"a.json", "b.json", "gate", "site.kkd", "site"}, false),
                  std::vector<std::string>{});
        fs::remove(target);
    }
    RecordProperty("winsOfA", winsOfA);
}

TEST_F(ConfigWriters, AConfigurationHeldTheWayTheProgramHoldsItRefusesAnImport) {
    put(dir / "a.json", configJson("Pierwsza", {1}, 2));
    const std::string target = p("site.kkd");
    ASSERT_EQ(test::runVorta({"config", "import", p("a.json"), "-o", target}).exitCode, 0);
    const std::string before = fileText(target);
    FileLock open; // what the window takes when it opens a configuration
    ASSERT_EQ(open.take(target, LockHolder::Use::Open), FileLock::Result::Taken);
    auto r = test::runVorta({"config", "import", p("a.json"), "-o", target});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "vorta config: Plik " + target + " jest otwarty w programie " + FileLock::processName() +
                         " (proces " + std::to_string(::getpid()) + ").\n");
    EXPECT_EQ(fileText(target), before);
    r = test::runVorta({"config", "info", target});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    open.release();
    r = test::runVorta({"config", "import", p("a.json"), "-o", target});
    EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(ConfigWriters, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // Large enough that a kill often falls inside the write.
    const std::string oldJson = configJson("Stara", {1, 2, 3, 4, 5, 6, 7, 8}, 1000);
    const std::string newJson = configJson("Nowa", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 1000);
    const std::string oldKkd = importedBytes(oldJson), newKkd = importedBytes(newJson);
    put(dir / "new.json", newJson);
    put(dir / "new.kkd", newKkd);
    ASSERT_EQ(test::runVorta({"config", "export", p("new.kkd"), "-o", p("out.json")}).exitCode, 0);
    const std::string newExport = fileText(dir / "out.json");
    // How long a whole run takes here sets the range of the kill moments (it is not checked).
    const auto t0 = std::chrono::steady_clock::now();
    put(dir / "X.old", oldKkd);
    ASSERT_EQ(test::runVorta({"config", "import", p("new.json"), "-o", p("X.old")}).exitCode, 0);
    const int span = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0).count());
    struct Row {
        std::vector<std::string> args;
        std::string target, before, after;
    };
    const Row rows[] = {
        {{"config", "import", p("new.json"), "-o", p("X.old")}, "X.old", oldKkd, newKkd},
        {{"config", "export", p("new.kkd"), "-o", p("out.json")}, "out.json", oldJson, newExport},
    };
    int leftBehind = 0; // runs killed between creating and renaming the temporary file (not checked)
    for (const auto& row : rows) {
        for (int run = 0; run < 8; ++run) {
            SCOPED_TRACE(row.target + " run " + std::to_string(run));
            put(dir / row.target, row.before);
            test::VortaProcess writer(row.args);
            sleepMs(randomMs(span + 20));
            writer.signal(SIGKILL);
            writer.finish();
            const std::string now = fileText(dir / row.target);
            EXPECT_TRUE(now == row.before || now == row.after) << now.size() << " bytes";
            if (row.target == "X.old") {
                Configuration c;
                TFileIO io(c);
                EXPECT_EQ(io.read(dir / row.target, kFixedKey), kReadOk);
            }
            // Only files with names no user file has may be left behind by a kill.
            EXPECT_EQ(strangers(dir, {"new.json", "new.kkd", "X.old", "X", "out.json"}, true),
                      std::vector<std::string>{});
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().filename().string().ends_with(".vorta-tmp")) {
                    ++leftBehind;
                    fs::remove(e.path());
                }
        }
    }
    RecordProperty("killedInsideTheWrite", leftBehind);
    RecordProperty("wholeRunMs", span);
}

TEST(ReleaseProgram, HasNoSaveGateOnlyTheTestProgramHas) {
    // The gate's variable is read only by a program that holds its name.
    const auto holds = [](const fs::path& program) {
        return fileText(program).find("VORTA_TEST_SAVE_GATE") != std::string::npos;
    };
    EXPECT_FALSE(holds(test::vortaProgram()));
    EXPECT_TRUE(holds(test::gatedVortaProgram()));
}
