// Saving from any thread: one save at a time, the file image built under the model lock, the file written
// after the lock is released.
#include "core/config/config_save.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/sys/clock.hpp"
#include "tests/core/config/sample_config.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using namespace vorta::cfgtest;
namespace fs = std::filesystem;

namespace {

/// A real output file that runs a step before its first write.
struct HookedFile final : OutputFile {
    // The file that actually receives the bytes.
    std::unique_ptr<OutputFile> real;
    std::function<void()> beforeFirstWrite;
    bool write(std::span<const std::uint8_t> b) override {
        if (beforeFirstWrite) {
            // The step is moved out and cleared before it runs, so it runs only on the first
            // write.
            auto step = std::move(beforeFirstWrite);
            beforeFirstWrite = nullptr;
            step();
        }
        return real->write(b);
    }
    bool close() override { return real->close(); }
};

struct ConfigSaveTest : ::testing::Test {
    test::TempDir dir;
    fs::path path = dir.path() / "biuro.kkd";
    ManualClock clock;
    Configuration config{clock};
    void SetUp() override { buildSample(config); }
};

TEST_F(ConfigSaveTest, ChangesMadeWhileTheFileIsWrittenNeitherWaitNorEnterIt) {
    const std::size_t users = config.store.users().size();
    const std::string name = config.moduleByAddress(1)->record().name();
    bool changed = false;
    // The last argument opens the output file, which lets the test hook into the first write.
    const bool saved = saveConfiguration(config, path, kFixedKey, clock, [&](const fs::path& p) {
        auto f = std::make_unique<HookedFile>();
        f->real = openOutputFile(p);
        f->beforeFirstWrite = [&] {
            // A window's edit while the worker's save writes the file: the model lock is free.
            ModelLock lock(config.modelMutex(), std::try_to_lock);
            ASSERT_TRUE(lock.owns_lock());
            NewUser nu;
            nu.surname = "Później";
            config.store.createUser(nu);
            config.moduleByAddress(1)->record().setName("Po zapisie");
            changed = true;
        };
        return f;
    });
    ASSERT_TRUE(saved);
    ASSERT_TRUE(changed);
    Configuration back;
    TFileIO io(back);
    ASSERT_EQ(io.read(path, kFixedKey), kReadOk); // the counts match the blocks that follow them
    // The saved file shows the model as it was when the image was built. The user added and the
    // name set during the write are not in it.
    EXPECT_EQ(back.store.users().size(), users);
    EXPECT_EQ(back.moduleByAddress(1)->record().name(), name);
    EXPECT_EQ(config.store.users().size(), users + 1); // kept for the next save
}

TEST_F(ConfigSaveTest, SavesFromTwoThreadsWhileAThirdEditsEachLeaveAValidFile) {
    // 10 saves on each of two threads against 2000 edits, with one new user every 100 edits.
    constexpr int kSaves = 10;
    constexpr int kEdits = 2000;
    std::atomic<int> failed{0};
    const auto saver = [&] {
        for (int i = 0; i < kSaves; ++i)
            if (!saveConfiguration(config, path, kFixedKey, clock))
                ++failed;
    };
    std::thread a(saver), b(saver);
    std::thread editor([&] {
        for (int i = 0; i < kEdits; ++i) {
            // Each edit holds the model lock, so a save builds its image either before or after
            // that edit, never during it.
            const auto lock = config.lock();
            config.moduleByAddress(2)->record().setName("Nazwa " + std::to_string(i));
            if (i % 100 == 0) {
                NewUser nu;
                nu.surname = "U" + std::to_string(i);
                config.store.createUser(nu);
            }
        }
    });
    a.join();
    b.join();
    editor.join();
    EXPECT_EQ(failed.load(), 0);
    Configuration back;
    TFileIO io(back);
    // Whichever save finished last, the file on disk reads back.
    EXPECT_EQ(io.read(path, kFixedKey), kReadOk);
    // No .old file is left next to the saved one.
    EXPECT_FALSE(fs::exists(dir.path() / "biuro.old"));
}

TEST_F(ConfigSaveTest, FailedWriteLeavesTheFileAndTheModifiedMarkAsTheyWere) {
    ASSERT_TRUE(saveConfiguration(config, path, kFixedKey, clock));
    const auto before = fs::file_size(path);
    config.store.setModified(true);
    config.store.createUser(NewUser{});
    EXPECT_FALSE(saveConfiguration(config, path, kFixedKey, clock,
                                   [](const fs::path&) { return std::unique_ptr<OutputFile>(); }));
    EXPECT_TRUE(config.store.modified());
    EXPECT_EQ(fs::file_size(path), before);
}

} // namespace
