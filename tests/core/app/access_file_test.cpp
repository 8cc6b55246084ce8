/*
 * Tests writeAccessFile and readAccessFile on a file in a per-process temporary directory. They
 * cover the default table's size, its owner-only mode and its default values, and a round trip of
 * an edited table. They also show what a damaged or missing file does to the table passed in.
 */
#include "core/app/access_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/config/block.hpp"

namespace vorta {
namespace {

namespace fs = std::filesystem;

class AccessFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps concurrent runs from sharing a directory.
        m_dir = fs::temp_directory_path() / ("vorta_access_" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path file() const { return m_dir / "dt.cf"; }
    fs::path m_dir;
};

TEST_F(AccessFile, DefaultTableIsWrittenAsOneOwnerOnlyBlockOf9000Bytes) {
    ASSERT_TRUE(writeAccessFile(file(), AccessTable::makeDefault()));
    EXPECT_EQ(fs::file_size(file()), 9000u);
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    // Only the permission bits are compared; 0600 is owner read and write.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    AccessTable t;
    ASSERT_EQ(readAccessFile(file(), t), AccessRead::Ok);
    EXPECT_EQ(t.users[0].login, "vrbex");
    EXPECT_EQ(t.users[0].password, "47290");
    EXPECT_TRUE(t.users[0].rights[kRightService]);
    EXPECT_EQ(t.currentUser, 0x1108);
    EXPECT_EQ(t.dataKey, kFixedKey);
    const auto bytes = t.toBytes();
    // currentUser 0x1108 is stored low byte first: 0x08 at offset 8608, then 0x11 at 8609.
    EXPECT_EQ(bytes[8608], 0x08);
    EXPECT_EQ(bytes[8609], 0x11);
}

TEST_F(AccessFile, AnExistingGroupReadableFileBecomesOwnerOnly) {
    { std::ofstream(file()) << "x"; }
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                fs::perms::others_read);
    ASSERT_TRUE(writeAccessFile(file(), AccessTable::makeDefault()));
    struct stat st {};
    ASSERT_EQ(::stat(file().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(AccessFile, RoundTripKeepsUsersAndTheFileStaysUnderTheFixedKey) {
    AccessTable t = AccessTable::makeDefault();
    t.users[3].login = "łukasz";
    t.users[3].name = "Łukasz Żak";
    t.users[3].file = "/dane/a.kkd";
    t.users[3].typedFileChars = 11;
    t.users[3].rights[kRightEvents] = true;
    t.currentUser = 4;
    t.dataKey = "nowyklucz";
    ASSERT_TRUE(writeAccessFile(file(), t));
    AccessTable back;
    ASSERT_EQ(readAccessFile(file(), back), AccessRead::Ok);
    // Comparing the whole byte image covers every field, not only the ones asserted after it.
    EXPECT_EQ(back.toBytes(), t.toBytes());
    EXPECT_EQ(back.users[3].name, "Łukasz Żak");
    EXPECT_EQ(back.dataKey, "nowyklucz");
}

TEST_F(AccessFile, ADamagedFileLeavesTheTableAsItWas) {
    ASSERT_TRUE(writeAccessFile(file(), AccessTable::makeDefault()));
    {
        std::fstream f(file(), std::ios::in | std::ios::out | std::ios::binary);
        // Changing the one byte at offset 100 must make the check fail.
        f.seekp(100);
        f.put('\x5A');
    }
    AccessTable t;
    EXPECT_EQ(readAccessFile(file(), t), AccessRead::BadCheck);
    // On BadCheck the table passed in keeps its constructed, empty state.
    EXPECT_TRUE(t.users[0].login.empty());
    EXPECT_EQ(readAccessFile(m_dir / "none", t), AccessRead::NoFile);
}

} // namespace
} // namespace vorta
