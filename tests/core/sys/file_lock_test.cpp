// The one-writer lock beside a file and the safe replacement of a file through a temporary file.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>

#include "core/sys/file_lock.hpp"
#include "core/sys/safe_file.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened reads as empty.
std::string text(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& p, const std::string& t) {
    // Creates or overwrites the file with exactly t, in binary so line ends stay as given.
    std::ofstream(p, std::ios::binary | std::ios::trunc) << t;
}

// Lists names only, hidden ones included, so lock files and temporary files show up.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    // Sorted, because directory_iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// The lock file records the holder's process id, so expectations compare it with this process's.
const std::string kPid = std::to_string(::getpid());

} // namespace

TEST(FileLock, TheHolderIsNamedAndReleasingLeavesNoLockFile) {
    test::TempDir dir;
    const fs::path file = dir.path() / "site.kkd";
    // The lock file sits beside the file and is named after it, with a leading dot and a suffix.
    const fs::path lockFile = dir.path() / ".site.kkd.vorta-lock";
    EXPECT_EQ(FileLock::lockPathOf(file), lockFile);
    FileLock window, writer;
    ASSERT_EQ(window.take(file, LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);
    // The lock file holds one line: the use, the pid and the program name.
    EXPECT_EQ(text(lockFile), "open " + kPid + " VortaLight\n");
    // Two FileLock objects in one process still shut each other out. The refused one reads the
    // holder from the lock file.
    EXPECT_EQ(writer.take(file, LockHolder::Use::Save), FileLock::Result::Held);
    EXPECT_FALSE(writer.held());
    EXPECT_EQ(writer.holder().use, LockHolder::Use::Open);
    EXPECT_EQ(writer.holder().pid, ::getpid());
    EXPECT_EQ(writer.holder().program, "VortaLight");
    window.release();
    // Release deletes the lock file, so nothing is left beside the file.
    EXPECT_FALSE(fs::exists(lockFile));
    ASSERT_EQ(writer.take(file, LockHolder::Use::Save), FileLock::Result::Taken);
    // With no program name given, take writes processName().
    EXPECT_EQ(text(lockFile), "save " + kPid + " " + FileLock::processName() + "\n");
    EXPECT_EQ(window.take(file, LockHolder::Use::Open), FileLock::Result::Held);
    EXPECT_EQ(window.holder().use, LockHolder::Use::Save);
}

TEST(FileLock, ALockFileNobodyHoldsIsTakenOver) {
    test::TempDir dir;
    const fs::path file = dir.path() / "site.kkd";
    // What a killed holder leaves: a line, but no lock.
    put(FileLock::lockPathOf(file), "save 999999 a much longer program name than this one\n");
    FileLock lock;
    // A line with nothing holding the lock does not count, so take succeeds.
    ASSERT_EQ(lock.take(file, LockHolder::Use::Save, "vorta"), FileLock::Result::Taken);
    // The shorter new line replaces the longer old one entirely, with no leftover tail.
    EXPECT_EQ(text(FileLock::lockPathOf(file)), "save " + kPid + " vorta\n");
}

TEST(FileLock, AHolderThatSaysNothingIsStillAHolder) {
    test::TempDir dir;
    const fs::path file = dir.path() / "site.kkd";
    const int fd = ::open(FileLock::lockPathOf(file).c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // A bare flock with no line written: the lock, not the text, decides who holds the file.
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);
    FileLock lock;
    EXPECT_EQ(lock.take(file, LockHolder::Use::Save), FileLock::Result::Held);
    // With no line to read, the holder's pid reads as 0.
    EXPECT_EQ(lock.holder().pid, 0);
    ::close(fd);
}

TEST(FileLock, EverySpellingOfOneFileSharesItsLock) {
    test::TempDir dir;
    fs::create_directory(dir.path() / "real");
    const fs::path file = dir.path() / "real" / "x.kkd";
    put(file, "x");
    fs::create_symlink("real/x.kkd", dir.path() / "link.kkd");
    FileLock held;
    ASSERT_EQ(held.take(dir.path() / "link.kkd", LockHolder::Use::Open), FileLock::Result::Taken);
    // The lock is placed beside the link's target, not beside the link.
    EXPECT_EQ(held.lockPath(), dir.path() / "real" / ".x.kkd.vorta-lock");
    // A direct path, a path with a '.' component and a symlink all reach the same lock.
    for (const fs::path& spelling : {file, dir.path() / "real" / "." / "x.kkd", dir.path() / "link.kkd"}) {
        FileLock other;
        EXPECT_EQ(other.take(spelling, LockHolder::Use::Save), FileLock::Result::Held) << spelling;
        EXPECT_TRUE(held.guardFor(spelling).owns_lock()) << spelling;
    }
    // A file the lock was not taken for gives a guard that owns nothing.
    EXPECT_FALSE(held.guardFor(dir.path() / "other.kkd").owns_lock());
    FileLock other;
    ASSERT_EQ(other.take(dir.path() / "other.kkd", LockHolder::Use::Open), FileLock::Result::Taken);
    // swap exchanges what the two objects hold, so each one's guard now answers for the other's
    // file.
    held.swap(other);
    EXPECT_TRUE(held.guardFor(dir.path() / "other.kkd").owns_lock());
    EXPECT_TRUE(other.guardFor(file).owns_lock());
    other.release();
    EXPECT_FALSE(other.guardFor(file).owns_lock());
    // After the release no lock file remains in the folder, only the file itself.
    EXPECT_EQ(entries(dir.path() / "real"), std::vector<std::string>{"x.kkd"});
}

TEST(SafeFile, TargetsAreResolvedThroughLinks) {
    test::TempDir dir;
    const fs::path d = dir.path();
    put(d / "file", "f");
    // Fixed permissions, so the mode read back through the link can be compared.
    fs::permissions(d / "file", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("file", d / "link");
    fs::create_symlink(d / "link", d / "link2");
    fs::create_symlink("missing", d / "dangling");
    // A link to itself, which can never resolve.
    fs::create_symlink("loop", d / "loop");
    fs::create_directory(d / "dir");
    struct Row {
        fs::path path;
        TargetCheck check;
        fs::path resolved;
        bool exists;
    };
    // A dangling link resolves to its missing target and a new name is accepted. A loop, a folder,
    // a device and a path in a missing folder are refused.
    const Row rows[] = {
        {d / "file", TargetCheck::Ok, d / "file", true},
        {d / "link2", TargetCheck::Ok, d / "file", true},
        {d / "dangling", TargetCheck::Ok, d / "missing", false},
        {d / "new", TargetCheck::Ok, d / "new", false},
        {d / "loop", TargetCheck::Unusable, {}, false},
        {d / "dir", TargetCheck::NotRegular, {}, false},
        {"/dev/null", TargetCheck::NotRegular, {}, false},
        {d / "none" / "x", TargetCheck::NoFolder, {}, false},
    };
    for (const auto& row : rows) {
        ReplaceTarget t;
        EXPECT_EQ(resolveTarget(row.path, t), row.check) << row.path;
        if (row.check != TargetCheck::Ok)
            continue;
        // Compared after lexically_normal, so only the place the path names counts, not its
        // spelling.
        EXPECT_EQ(t.path.lexically_normal(), row.resolved) << row.path;
        EXPECT_EQ(t.exists, row.exists) << row.path;
    }
    ReplaceTarget t;
    ASSERT_EQ(resolveTarget(d / "link", t), TargetCheck::Ok);
    // The mode is the target file's, reached through the link.
    EXPECT_EQ(t.mode, 0600u);
    EXPECT_TRUE(sameFile(d / "link2", d / "file"));
    EXPECT_FALSE(sameFile(d / "file", d / "dir"));
    // A path that does not exist is not the same file, even as itself.
    EXPECT_FALSE(sameFile(d / "new", d / "new"));
}

TEST(SafeFile, TheTemporaryFileHasItsOwnNameAndGoesAwayUnlessCommitted) {
    test::TempDir dir;
    const fs::path d = dir.path();
    put(d / "site.kkd", "old");
    fs::permissions(d / "site.kkd", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ReplaceTarget t;
    ASSERT_EQ(resolveTarget(d / "site.kkd", t), TargetCheck::Ok);
    {
        auto temp = TempFile::create(t);
        ASSERT_NE(temp, nullptr);
        const std::string name = temp->path().filename().string();
        // The temporary name is the target's name after a dot, then a dot, six characters and
        // kTempSuffix, as the size check below counts.
        EXPECT_TRUE(name.starts_with(".site.kkd.")) << name;
        EXPECT_TRUE(name.ends_with(kTempSuffix)) << name;
        EXPECT_EQ(name.size(), std::string(".site.kkd.").size() + 6 + kTempSuffix.size());
        // The temporary file lies in the target's own folder, beside it.
        EXPECT_EQ(entries(d).size(), 2u);
    }
    // Dropping the TempFile without a commit removes it.
    EXPECT_EQ(entries(d), std::vector<std::string>{"site.kkd"});
    auto temp = TempFile::create(t);
    ASSERT_NE(temp, nullptr);
    // The descriptor is taken out of the TempFile and closed here, before the commit.
    const int fd = temp->takeFd();
    ASSERT_TRUE(writeAll(fd, std::vector<std::uint8_t>{'n', 'e', 'w'}));
    ::close(fd);
    ASSERT_TRUE(temp->commit());
    EXPECT_EQ(text(d / "site.kkd"), "new");
    // The replaced file keeps the permissions the old one had.
    EXPECT_EQ(fs::status(d / "site.kkd").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    temp.reset();
    // After a commit, destroying the TempFile leaves only the target.
    EXPECT_EQ(entries(d), std::vector<std::string>{"site.kkd"});
}

TEST(SafeFile, ReplacingContentsFollowsLinksAndRefusesWhatIsNoFile) {
    test::TempDir dir;
    const fs::path d = dir.path();
    put(d / "a.json", "old");
    put(d / "a.old", "mine");
    fs::create_symlink("a.json", d / "link.json");
    fs::create_directory(d / "dir.json");
    // Writing through a link changes the file it points to, and the link stays a link.
    EXPECT_EQ(replaceFileContents(d / "link.json", "new"), ReplaceProblem::None);
    // A target that does not exist yet is created.
    EXPECT_EQ(replaceFileContents(d / "b.json", "fresh"), ReplaceProblem::None);
    EXPECT_EQ(replaceFileContents(d / "dir.json", "x"), ReplaceProblem::NotRegular);
    EXPECT_EQ(replaceFileContents("/dev/null", "x"), ReplaceProblem::NotRegular);
    EXPECT_EQ(replaceFileContents(d / "no" / "c.json", "x"), ReplaceProblem::NoFolder);
    EXPECT_TRUE(fs::is_symlink(d / "link.json"));
    EXPECT_EQ(text(d / "a.json"), "new");
    EXPECT_EQ(text(d / "b.json"), "fresh");
    EXPECT_EQ(text(d / "a.old"), "mine");
    // Neither the successful nor the refused calls leave temporary files, and the unrelated a.old
    // is untouched.
    EXPECT_EQ(entries(d), (std::vector<std::string>{"a.json", "a.old", "b.json", "dir.json", "link.json"}));
}
