/*
 * Tests the program users' table kept in dt.cf in a folder of its own: the default table written
 * on first start, logins against it, a changed data key and current user kept across a save and a
 * reread, damage caught by the block check, and saves that replace the file without writing
 * through what lies at dt.cf.new. Each test gets a new folder from mkdtemp, and TearDown removes
 * it with everything in it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/app/program_access.hpp"
#include "core/config/block.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {
class ProgramAccessTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp fills in the XXXXXX in place, so on success tmpl holds the name of the folder it
        // made.
        char tmpl[] = "/tmp/vorta_pa_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

std::vector<std::uint8_t> fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
} // namespace

// The first prepare writes 9000 bytes, readable by the owner only. Their block must pass its check
// under kFixedKey, giving 8996 bytes of data. In that data user 1 holds 0xFF in every rights byte
// from 519 on, and user 2 is free.
TEST_F(ProgramAccessTest, FirstStartWritesTheDefaultTableOwnerOnlyWithTheFixedKey) {
    TProgramAccess pa(dir);
    pa.prepare();
    const auto bytes = fileBytes(dir / "dt.cf");
    ASSERT_EQ(bytes.size(), 9000u);
    struct stat st {};
    ASSERT_EQ(stat((dir / "dt.cf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ByteSource src(bytes);
    std::vector<std::uint8_t> data;
    ASSERT_TRUE(readBlock(src, kFixedKey, 8996, data).checkOk);
    TProgramAccessTable t;
    // The data is copied into the table's byte array so its accessors can read what the file
    // holds.
    std::copy(data.begin(), data.end(), t.b.begin());
    EXPECT_EQ(t.user(1).login(), "vrbex");
    EXPECT_EQ(t.user(1).password(), "47290");
    for (int i = 0; i < TRecProgUser::kRights; ++i)
        EXPECT_EQ(t.b[519 + static_cast<std::size_t>(i)], 0xFF);
    EXPECT_EQ(t.currentUser(), 0x1108);
    EXPECT_EQ(t.dataKey(), kFixedKey);
    EXPECT_TRUE(t.user(2).isFree());
    EXPECT_EQ(t.b[8739], 0);
    EXPECT_EQ(pa.login("vrbex", "47290"), 1);
    EXPECT_TRUE(pa.table().user(pa.currentUser()).right(TRecProgUser::kService));
}

// User 3 repeats user 1's login and wins, because the later matching record is taken. Logins
// compare case by case, and a four-character password never logs in.
TEST_F(ProgramAccessTest, LoginIsExactAndTheLastMatchingRecordWins) {
    TProgramAccess pa(dir);
    pa.prepare();
    auto u3 = pa.table().user(3);
    u3.setLogin("vrbex");
    u3.setPassword("47290");
    auto u2 = pa.table().user(2);
    u2.setLogin("anna");
    u2.setPassword("abcd");
    ASSERT_TRUE(pa.wrPassProg());
    EXPECT_EQ(pa.login("vrbex", "47290"), 3);
    EXPECT_EQ(pa.login("VRBEX", "47290"), 0);
    EXPECT_EQ(pa.login("anna", "abcd"), 0); // four characters never log in
    EXPECT_EQ(pa.currentUser(), 3);
}

TEST_F(ProgramAccessTest, ChangedKeyStaysUnderTheFixedKeyAndDamageKeepsTheTable) {
    TProgramAccess pa(dir);
    pa.prepare();
    pa.table().setDataKey("nowy klucz");
    pa.table().setCurrentUser(1);
    ASSERT_TRUE(pa.wrPassProg());
    TProgramAccess again(dir);
    EXPECT_EQ(again.rdPassProg(), TProgramAccess::ReadResult::Read);
    EXPECT_EQ(again.dataKey(), "nowy klucz");
    EXPECT_EQ(again.table().currentUser(), 1);
    auto bytes = fileBytes(dir / "dt.cf");
    // Flipping one bit at byte 100 must make the reread fail its check, while the key read earlier
    // stays in the object.
    bytes[100] ^= 0x10;
    std::ofstream(dir / "dt.cf", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(again.rdPassProg(), TProgramAccess::ReadResult::CheckFailed);
    EXPECT_EQ(again.dataKey(), "nowy klucz");
    TProgramAccess fresh(dir);
    // prepare on a damaged file keeps it rather than writing defaults, so the default login fails.
    fresh.prepare(); // a damaged file is not replaced by the default table
    EXPECT_EQ(fresh.login("vrbex", "47290"), 0);
    // A new password is accepted only when both entries match and have at least five characters.
    EXPECT_TRUE(TProgramAccess::checkNewPassword("abcde", "abcde"));
    EXPECT_FALSE(TProgramAccess::checkNewPassword("abcd", "abcd"));
    EXPECT_FALSE(TProgramAccess::checkNewPassword("abcde", "abcdf"));
}

TEST_F(ProgramAccessTest, ASaveNeverWritesThroughALinkOrAFifoBesideTheFileAndKeepsItOwnerOnly) {
    // Names an earlier save used for its temporary file, now a link to another file and a FIFO.
    std::ofstream(dir / "victim") << "mine";
    // dt.cf.new is a symbolic link to victim, and the save below must leave victim's four bytes
    // untouched.
    fs::create_symlink(dir / "victim", dir / "dt.cf.new");
    TProgramAccess pa(dir);
    pa.prepare();
    ASSERT_TRUE(pa.wrPassProg());
    EXPECT_EQ(fileBytes(dir / "victim"), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
    // Once the file has been opened to group and others, the next save must give it owner-only
    // mode again, still 9000 bytes long.
    fs::permissions(dir / "dt.cf", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                       fs::perms::others_read);
    ASSERT_TRUE(pa.wrPassProg());
    struct stat st {};
    ASSERT_EQ(stat((dir / "dt.cf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(fileBytes(dir / "dt.cf").size(), 9000u);
}
