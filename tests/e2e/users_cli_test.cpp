// Users from a CSV file to the module: "vorta users import" (a cp1250 file) puts a user into the
// configuration, "vorta write --kind users" puts its 38-byte record into the simulator's slot, and
// "vorta users remove" marks it to be removed, and the next write of the changes withdraws it from its slot.
// A failing import leaves the file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/codepage.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class UsersCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    test::RunResult onBus(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    std::array<std::uint8_t, 38> moduleUser(int slot) {
        return sim.bus().locked([&] { return sim.bus().module(11)->user(slot); });
    }

    sim::SimOnPty sim{{"11"}};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_usr_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(UsersCli, AnImportedUserReachesTheModuleAndRemovingItWithdrawsItAtTheNextWrite) {
    ASSERT_EQ(onBus("register").exitCode, 0);
    const std::filesystem::path csv = dir / "u.csv";
    std::ofstream(csv, std::ios::binary) << fromUtf8("surname;first_name;card;code;modules;rights\n"
                                                     "Żółw;Łucja;0A0B0C0D0E;123456;11;PK\n");

    // A bad second row: exit 1, the file byte for byte.
    const std::string before = fileBytes(file);
    std::ofstream(dir / "bad.csv", std::ios::binary) << "surname,modules\nA,11\nB,12\n";
    test::RunResult r = test::runVorta({"users", "import", file.string(), (dir / "bad.csv").string()});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("wiersz 3"), std::string::npos) << r.out;
    EXPECT_EQ(fileBytes(file), before);

    r = test::runVorta({"users", "import", file.string(), csv.string(), "--encoding", "cp1250"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    int slot = -1;
    {
        Configuration cfg;
        TFileIO io(cfg);
        ASSERT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
        ASSERT_NE(cfg.store.userById(2), nullptr);
        EXPECT_EQ(cfg.store.userById(2)->moduleName(), "Żółw Łucja");
        slot = cfg.store.userModRecord(2, 11)->slot();
    }
    ASSERT_GE(slot, 0);
    r = onBus("write", {"--kind", "users"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto rec = moduleUser(slot);
    EXPECT_EQ(std::vector<std::uint8_t>(rec.begin(), rec.begin() + 5),
              (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C, 0x0D, 0x0E}));
    EXPECT_EQ(rec[6] * 256 + rec[7], 2);
    EXPECT_EQ(rec[8], 0x12); // code 123456, packed
    EXPECT_EQ(rec[14] & 0x13, 0x12);
    EXPECT_EQ(std::string(rec.begin() + 21, rec.begin() + 31), fromUtf8("Żółw Łucja"));

    // Written, so removing withdraws it from the module at the next write.
    r = test::runVorta({"users", "remove", file.string(), "--id", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("przy zapisie"), std::string::npos) << r.out;
    Configuration cfg;
    TFileIO io(cfg);
    ASSERT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
    ASSERT_NE(cfg.store.userById(2), nullptr);
    EXPECT_EQ(cfg.store.userModRecord(2, 11)->state(), TRecUsrMod::kToRemove);

    // Writing the changes withdraws the user from its slot.
    r = onBus("write", {"--kind", "users", "--only-changes"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const auto gone = moduleUser(slot);
    EXPECT_EQ(gone[6] * 256 + gone[7], 0xFFFF) << r.out;
}

} // namespace
