// The open site over real files, a real SQLite event database and, for the worker, the simulator on a
// pseudo-terminal: opening (key fallback, damaged files, held files), saving, save-as onto a file another
// writer holds, and closing while a job runs.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

#include "core/app/jobs/jobs.hpp"
#include "core/config/file_io.hpp"
#include "core/site/site.hpp"
#include "core/site/site_texts.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_structure.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/core/events/event_test_support.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

const std::string kId = "ABCD000001";

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

struct SiteTest : ::testing::Test {
    QuietLog log;
    ScopedLogSink sink{&log};
    MemorySettings settings;
    Settings* oldSettings = setSettings(&settings);
    test::TempDir dir;
    test::OwnLockName eventLock;

    ~SiteTest() override { setSettings(oldSettings); }

    SiteOptions options() {
        SiteOptions o;
        o.eventMutexName = eventLock.name();
        return o;
    }
    fs::path file(const std::string& name) const { return dir.path() / name; }
    /// A configuration of modules 1 and 2 written under name with key.
    std::string writeConfig(const std::string& name, std::string_view key,
                            const std::string& system = "site") {
        Configuration c;
        c.makeNew(
            system, "test", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(kId.data()), kId.size()),
            {1, 2});
        TFileIO io(c);
        EXPECT_TRUE(io.write(file(name), key)) << name;
        return file(name).string();
    }
    /// Whether another writer could take the file's lock now (the lock of the site is released).
    static bool lockFree(const std::string& path) {
        FileLock other;
        return other.take(path, LockHolder::Use::Save) == FileLock::Result::Taken;
    }
    static std::string nameIn(const std::string& path, std::string_view key) {
        Configuration c;
        TFileIO io(c);
        if (io.read(path, key) != kReadOk)
            return "(unreadable)";
        return c.header.name();
    }
};

TEST_F(SiteTest, OpeningTakesTheKeyThenTheFixedKeyAndAFailureHoldsNothing) {
    const std::string fixedFile = writeConfig("fixed.kkd", kFixedKey);
    const std::string keyed = writeConfig("keyed.kkd", "sekret");
    const std::string cut = file("cut.kkd").string();
    {
        const std::string bytes = test::readFile(keyed);
        test::writeFile(cut, bytes.substr(0, bytes.size() / 2));
    }
    const std::string junk = file("junk.kkd").string();
    test::writeFile(junk, "not a configuration");
    const std::string held = writeConfig("held.kkd", kFixedKey);
    FileLock otherWriter;
    ASSERT_EQ(otherWriter.take(held, LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);

    struct Case {
        const char* what;
        std::string path;
        std::string key;
        SiteOpened::Failure failure;
        int readResult;
    };
    const Case cases[] = {
        {"the data key fits", keyed, "sekret", SiteOpened::Failure::None, kReadOk},
        {"an older file under the fixed key", fixedFile, "sekret", SiteOpened::Failure::None, kReadOk},
        {"a wrong key", keyed, "other", SiteOpened::Failure::Read, kReadWrongKey},
        {"no file", file("none.kkd").string(), "sekret", SiteOpened::Failure::Read, kReadNoFile},
        {"a file cut short", cut, "sekret", SiteOpened::Failure::Read, kReadInvalid},
        {"not a configuration", junk, "sekret", SiteOpened::Failure::Read, kReadInvalid},
        {"open in another program", held, "sekret", SiteOpened::Failure::LockHeld, kReadOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Site site(options());
        site.setKey(c.key);
        const SiteOpened opened = site.open(c.path);
        EXPECT_EQ(opened.failure, c.failure);
        EXPECT_EQ(opened.readResult, c.readResult);
        EXPECT_FALSE(siteOpenSentence(opened, c.path).empty());
        if (c.failure == SiteOpened::Failure::None) {
            EXPECT_TRUE(site.isOpen());
            EXPECT_EQ(site.path(), c.path);
            EXPECT_EQ(site.configuration().modules.count(), 2);
            EXPECT_FALSE(lockFree(c.path)) << "held while open";
            site.close();
            EXPECT_TRUE(lockFree(c.path)) << "released at the close";
        } else {
            EXPECT_FALSE(site.isOpen());
            EXPECT_TRUE(site.path().empty());
            EXPECT_EQ(site.configuration().modules.count(), 0);
            if (c.failure == SiteOpened::Failure::LockHeld)
                EXPECT_EQ(opened.holder.program, "VortaLight");
            else
                EXPECT_TRUE(lockFree(c.path)) << "a failed open keeps no lock";
        }
    }
}

TEST_F(SiteTest, SavingKeepsTheChangeUnderTheDataKey) {
    const std::string path = writeConfig("a.kkd", kFixedKey);
    Site site(options());
    site.setKey("sekret");
    ASSERT_TRUE(site.open(path));
    {
        const auto lock = site.configuration().lock();
        site.configuration().header.setName("changed");
    }
    SaveProblem problem;
    ASSERT_TRUE(site.save(&problem));
    EXPECT_EQ(nameIn(path, "sekret"), "changed") << "an older file takes the data key at its save";
}

TEST_F(SiteTest, SaveAsOntoAFileAnotherWriterHoldsIsRolledBackAndTheOldLockKept) {
    const std::string path = writeConfig("a.kkd", kFixedKey);
    const std::string target = writeConfig("b.kkd", kFixedKey, "other");
    Site site(options());
    ASSERT_TRUE(site.open(path));
    FileLock otherWriter;
    ASSERT_EQ(otherWriter.take(target, LockHolder::Use::Save, "vorta"), FileLock::Result::Taken);

    const SiteSavedAs r = site.saveAs(target);
    EXPECT_EQ(r.failure, SiteSavedAs::Failure::LockHeld);
    EXPECT_EQ(r.holder.program, "vorta");
    EXPECT_EQ(site.path(), path);
    EXPECT_EQ(site.configuration().header.name(), "site");
    EXPECT_EQ(nameIn(target, kFixedKey), "other") << "the held file is untouched";
    EXPECT_FALSE(lockFree(path)) << "the old file stays held";

    // A save that fails after the lock swap (the target is a folder) gives the old lock back too.
    const std::string folder = file("folder.kkd").string();
    fs::create_directories(folder);
    const SiteSavedAs failed = site.saveAs(folder);
    EXPECT_EQ(failed.failure, SiteSavedAs::Failure::Save);
    EXPECT_EQ(failed.problem.problem, WriteProblem::NotRegular);
    EXPECT_EQ(site.path(), path);
    EXPECT_EQ(site.configuration().header.name(), "site");
    EXPECT_FALSE(lockFree(path));

    // Once the other writer is gone the save-as goes through: the new file is held, the old one free, the
    // event database follows the new name.
    otherWriter.release();
    ASSERT_TRUE(site.saveAs(target));
    EXPECT_EQ(site.path(), target);
    EXPECT_EQ(nameIn(target, kFixedKey), "b");
    EXPECT_FALSE(lockFree(target));
    EXPECT_TRUE(lockFree(path));
    EXPECT_EQ(fs::path(site.eventDbPath()).filename(), "b.s3db");
}

/// Signals when a long job has begun on the worker.
struct JobStart final : SiteListener {
    void idleStateWanted(int state) override {
        if (state != kIdleJobStarted)
            return;
        const std::lock_guard lock(mutex);
        started = true;
        cv.notify_all();
    }
    bool wait() {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(60), [this] { return started; });
    }
    std::mutex mutex;
    std::condition_variable cv;
    bool started = false;
};

TEST_F(SiteTest, ClosingWhileAJobRunsStopsTheWorkerFirstAndWritesNothingAfter) {
    sim::PtyOptions pace;
    pace.pace = true; // the bus as slow as a real one: the job is still writing when the site closes
    sim::SimOnPty sim({"1"}, pace);
    ASSERT_TRUE(sim.ok()) << sim.error();
    const std::string path = writeConfig("a.kkd", kFixedKey);
    Site site(options());
    JobStart listener;
    site.setListener(&listener);
    ASSERT_TRUE(site.open(path));
    ASSERT_TRUE(site.openEvents(ConfigOpening::Open, {}, Site::Priming::Now));
    site.setPortName(sim.devicePath());
    ASSERT_TRUE(site.openLink());
    EXPECT_TRUE(site.workerRunning());
    // Register all writes every option, schedule and user area into the factory module.
    ASSERT_TRUE(site.queue().add(0, nullptr, 1, kTransferAll, kJobRegisterAll));
    ASSERT_TRUE(listener.wait());
    EXPECT_TRUE(site.jobRunning());

    site.close();
    EXPECT_FALSE(site.workerRunning());
    EXPECT_FALSE(site.jobRunning());
    EXPECT_FALSE(site.linkOpen());
    EXPECT_FALSE(site.events().isOpen());
    EXPECT_FALSE(site.isOpen());
    EXPECT_EQ(site.configuration().modules.count(), 0);
    EXPECT_TRUE(lockFree(path));
    const std::int64_t requests = sim.pty().requestsHandled();
    // The job ended interrupted, and its save (if any) came before the model was cleared: the file still
    // holds both modules.
    bool interrupted = false;
    for (const JobLine& l : site.jobList().lines())
        interrupted = interrupted || l.text == tr(txt::kJobInterrupted);
    EXPECT_TRUE(interrupted);
    Configuration back;
    TFileIO io(back);
    ASSERT_EQ(io.read(path, kFixedKey), kReadOk);
    EXPECT_EQ(back.modules.count(), 2);
    // Nothing reaches the bus any more: the port is closed and the worker joined.
    sim.stop();
    EXPECT_EQ(sim.pty().requestsHandled(), requests);
}

} // namespace

TEST_F(SiteTest, TheArchiveRunsOnItsOwnThreadWithTheConfigurationsSettingsAndOneAtATime) {
    const std::string path = writeConfig("arch.kkd", kFixedKey);
    Site site(options());
    ASSERT_TRUE(site.open(path));
    ASSERT_TRUE(site.openEvents(ConfigOpening::Open, {}, Site::Priming::Now));
    std::vector<EventRow> rows(3000);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].data = 1'700'000'000 + static_cast<std::int64_t>(i);
        rows[i].address = 1 + static_cast<int>(i % 2);
        rows[i].kind = 7;
    }
    ASSERT_TRUE(storeEventRows(site.events(), rows));
    std::mutex m;
    std::condition_variable cv;
    std::optional<ArchiveResult> result;
    const auto done = [&](const ArchiveResult& r) {
        std::lock_guard l(m);
        result = r;
        cv.notify_all();
    };
    ASSERT_TRUE(site.startArchive(done));
    EXPECT_FALSE(site.startArchive(done)); // one at a time (or it ended already)
    {
        std::unique_lock l(m);
        ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] { return result.has_value(); }));
    }
    site.waitArchive(false);
    EXPECT_FALSE(site.archiving());
    ASSERT_EQ(result->outcome, ArchiveResult::Outcome::Written) << result->error;
    EXPECT_EQ(site.lastArchive().files, result->files); // kept for the program, beside the one told
    EXPECT_EQ(result->rows, static_cast<std::int64_t>(rows.size())); // a tool's opening adds no program event
    ASSERT_EQ(result->files.size(), 1u);
    EXPECT_EQ(result->files[0].parent_path(), fs::path(site.eventDbPath()).parent_path());
    EXPECT_TRUE(result->files[0].filename().string().ends_with("_arch.csv")) << result->files[0];
    std::string stored;
    ASSERT_TRUE(settings.get("Arch\\site", "lastAutoInc", stored));
    EXPECT_EQ(stored, std::to_string(result->lastAutoInc));
    // Closing waits for a running archive.
    ASSERT_TRUE(site.startArchive(nullptr));
    site.close();
    EXPECT_FALSE(site.archiving());
    EXPECT_FALSE(site.startArchive(nullptr)); // no database
}

TEST_F(SiteTest, WhatTheOperatorClosedTheOutOfStepListOnIsForgottenWithTheConfiguration) {
    const std::string path = writeConfig("steps.kkd", kFixedKey);
    Site site(options());
    ASSERT_TRUE(site.open(path));
    const std::vector<StepState> differs = {{1, kSumModuleChanges, true, true}};
    ASSERT_TRUE(site.outOfStep().wanted(differs));
    site.outOfStep().closed(differs);
    EXPECT_FALSE(site.outOfStep().wanted(differs));
    site.close();
    ASSERT_TRUE(site.open(path));
    EXPECT_TRUE(site.outOfStep().wanted(differs)); // the same difference in a configuration opened anew
}
