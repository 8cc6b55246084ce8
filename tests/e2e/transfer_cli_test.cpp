// "vorta register", "write" and "read" against the simulator on a real pseudo-terminal: what reaches the
// module's memory and the configuration file, and a result for every module of the job.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/controller/options_page.hpp"
#include "core/sys/file_lock.hpp"
#include "core/sys/json.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;
using Result = test::RunResult;
// This shorthand runs the vorta program with the given arguments.
Result vorta(const std::vector<std::string>& args) { return test::runVorta(args); }

constexpr int kOption = 27; // an option of the options page, toggled by the tests

// The function reads the whole file as bytes. A refused job must leave the file byte for byte as
// it was.
std::string fileBytesOf(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test gets a fresh simulator with modules 11 and 12, which have no options. It also gets a
// new configuration file listing both modules with identifier ABCD000001. Members are initialised
// before SetUp, so the simulator already exists when SetUp checks it.
class TransferCli : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11, 12});
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        // The settings store of the program runs in the test folder.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::vector<std::string> args(const std::string& command, std::vector<std::string> more = {}) {
        // Every job reaches the simulator through --port and reads the fixture's file through
        // --config. Extra options are added after these.
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return a;
    }
    /// The per-module results of a --json run.
    std::map<int, std::string> results(const Result& r) {
        Json j;
        std::string err;
        EXPECT_TRUE(parseJson(r.out, j, err)) << err << "\n" << r.out;
        // The map is left empty when the output has no "modules" array. A comparison with the
        // expected results then fails and prints the output.
        std::map<int, std::string> m;
        if (j.is_object() && j.contains("modules"))
            for (const auto& e : j["modules"])
                m[e["address"].get<int>()] = e["result"].get<std::string>();
        return m;
    }
    std::vector<std::uint8_t> record(int address, int page, int rec) {
        // The eight record bytes are copied inside the lock. The returned vector stays valid after
        // the lock is released.
        return sim.bus().locked([&] {
            const std::uint8_t* r = sim.bus().module(address)->record(page, rec);
            return std::vector<std::uint8_t>(r, r + 8);
        });
    }
    // The helper reads the file, lets the test change the configuration, and writes it back with
    // the same key.
    template <class F> void withConfig(F f) {
        Configuration cfg;
        TFileIO io(cfg);
        ASSERT_EQ(io.read(file, kFixedKey), kReadOk);
        f(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
    }
    void registerAll() {
        const Result r = vorta(args("register"));
        ASSERT_EQ(r.exitCode, 0) << r.out;
    }

    sim::SimOnPty sim{{"11", "12"}};
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_xfer_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(TransferCli, RegisterPutsTheIdentifierAsCharactersIntoEveryModule) {
    // A write before any registration is refused for both modules with exit code 1.
    Result r = vorta(args("write", {"--json"}));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(results(r), (std::map<int, std::string>{{11, "not registered"}, {12, "not registered"}}));

    r = vorta(args("register"));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 11: odczytano\nmoduł 12: odczytano\n"), std::string::npos) << r.out;
    for (int a : {11, 12}) {
        // The identifier's first eight characters sit in record kRecSystemIdA. The first two bytes
        // of kRecSystemIdB hold the rest: "ABCD0000" + "01" = "ABCD000001".
        const auto r15 = record(a, 0, kRecSystemIdA), r16 = record(a, 0, kRecSystemIdB);
        EXPECT_EQ(std::string(r15.begin(), r15.end()) + std::string(r16.begin(), r16.begin() + 2),
                  "ABCD000001");
    }
    Configuration saved;
    TFileIO io(saved);
    ASSERT_EQ(io.read(file, kFixedKey), kReadOk);
    // The serial read from module 11 during registration must be stored in the file as that
    // module's identity.
    const auto serial = sim.bus().locked([&] { return sim.bus().module(11)->serial(); });
    EXPECT_TRUE(
        std::equal(serial.begin(), serial.end(), saved.moduleByAddress(11)->record().identity().begin()));

    // Registered already: nothing to do, and said so.
    r = vorta(args("register", {"--json"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(results(r),
              (std::map<int, std::string>{{11, "already registered"}, {12, "already registered"}}));
}

/// Registration leaves no record marked synchronised that no write sent: whichever way a module is
/// registered, the next write (only the changes, or all) puts the administrator into it, and the comparison
/// then finds no user case.
TEST(TransferCliAdministrator, RegisteredThenWrittenTheModuleHoldsTheAdministratorAndNothingDiffers) {
    struct Path {
        const char* what;
        const char* module; // the simulated module
        std::vector<std::string> registerArgs;
        std::vector<std::string> writeArgs;
        const char* written; // the write's result
    };
    // There are four paths: two for a factory-fresh module, one for a module already in this
    // system, and one for another system's module. Only the last ends with nothing to write,
    // because the registration itself resets and writes that module.
    const Path paths[] = {
        {"factory-fresh, register all (by reading), only the changes",
         "11",
         {},
         {"--only-changes"},
         "zapisano"},
        {"factory-fresh, register one (by reading), write all", "11", {"--module", "11"}, {}, "zapisano"},
        {"already in this system, register one, only the changes",
         "11,sysid=ABCD000001",
         {"--module", "11"},
         {"--only-changes"},
         "zapisano"},
        {"another system's: reset and written by the registration",
         "11,sysid=FFFF000001",
         {},
         {"--only-changes"},
         "brak zmian do zapisania"},
    };
    for (const Path& p : paths) {
        SCOPED_TRACE(p.what);
        // Every path gets its own simulator and a new file, so no path sees state from an earlier
        // one. The folder is removed at the end of each iteration.
        sim::SimOnPty sim({p.module});
        ASSERT_TRUE(sim.ok()) << sim.error();
        const auto dir = std::filesystem::temp_directory_path() / ("vorta_admin_" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        const std::string file = (dir / "site.kkd").string();
        {
            Configuration cfg;
            cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
            TFileIO io(cfg);
            ASSERT_TRUE(io.write(file, kFixedKey));
        }
        const auto onBus = [&](const std::string& command, std::vector<std::string> more) {
            std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file};
            a.insert(a.end(), more.begin(), more.end());
            return vorta(a);
        };
        Result r = onBus("register", p.registerArgs);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        r = onBus("write", p.writeArgs);
        ASSERT_EQ(r.exitCode, 0) << r.out;
        EXPECT_NE(r.out.find(std::string("moduł 11: ") + p.written + "\n"), std::string::npos) << r.out;
        // The module holds user 00001 in slot 0.
        const bool held = sim.bus().locked([&] { return sim.bus().module(11)->userPresent(0); });
        EXPECT_TRUE(held);
        // A compare-only read of the users must return an empty users array for the module,
        // meaning nothing differs.
        r = onBus("read", {"--compare-only", "--kind", "users", "--json"});
        ASSERT_EQ(r.exitCode, 0) << r.out;
        Json j;
        std::string err;
        ASSERT_TRUE(parseJson(r.out, j, err)) << err;
        EXPECT_EQ(j["modules"][0]["users"], Json::array()) << r.out;
        std::filesystem::remove_all(dir);
    }
}

/// A module that answers but whose firmware is too old for the jobs is reported as that, never as a module
/// that does not answer.
TEST(TransferCliFirmware, AModuleWhoseFirmwareIsTooOldIsSaidSo) {
    // Module 11 runs old firmware and module 12 current firmware. All three commands must fail
    // with exit code 1.
    sim::SimOnPty sim({"11,fw=v2.05", "12"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const auto dir = std::filesystem::temp_directory_path() / ("vorta_oldfw_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "site.kkd").string();
    {
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11, 12});
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
    }
    for (const char* command : {"register", "write", "read"}) {
        SCOPED_TRACE(command);
        const Result r = vorta({command, "--port", sim.devicePath(), "--config", file, "--json"});
        EXPECT_EQ(r.exitCode, 1) << r.out;
        Json j;
        std::string err;
        ASSERT_TRUE(parseJson(r.out, j, err)) << err << r.out;
        // Entry 0 is expected to be module 11. Its first line must name both versions and must not
        // fall back to the no-communication text.
        EXPECT_EQ(j["modules"][0]["result"], "firmware too old") << r.out;
        ASSERT_FALSE(j["modules"][0]["lines"].empty()) << r.out;
        const std::string line = j["modules"][0]["lines"][0].get<std::string>();
        EXPECT_NE(line.find("v2.05"), std::string::npos) << line;
        EXPECT_NE(line.find("v3.01"), std::string::npos) << line;
        EXPECT_EQ(line.find("Brak komunikacji"), std::string::npos) << line;
    }
    std::filesystem::remove_all(dir);
}

TEST_F(TransferCli, AJobOnAFileHeldOpenElsewhereIsRefusedBeforeItTouchesAModule) {
    const auto before = fileBytesOf(file);
    // The lock is taken by this test process. The refusal therefore names this process's id, and
    // the exact message is compared whole.
    FileLock open; // as VortaLight holds the configuration it has open
    ASSERT_EQ(open.take(file, LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);
    Result r = vorta(args("register"));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(r.out, "vorta register: Plik " + file.string() +
                         " jest otwarty w programie VortaLight (proces " + std::to_string(getpid()) + ").\n");
    // The file bytes are unchanged, and module 11's identifier record does not begin with "ABCD".
    // So the refusal came before any module or file was touched.
    EXPECT_EQ(fileBytesOf(file), before);
    const auto r15 = record(11, 0, kRecSystemIdA);
    EXPECT_NE(std::string(r15.begin(), r15.begin() + 4), "ABCD"); // not registered
    open.release();
    // After the lock is released, the same registration succeeds. This shows the lock alone caused
    // the refusal.
    registerAll();
}

TEST_F(TransferCli, AnOptionChangedInTheFileReachesTheModuleAndBack) {
    registerAll();
    const OptionBits ob = optionCatalogue(kOption);
    std::uint8_t wanted = 0;
    withConfig([&](Configuration& c) {
        TKloc& k = *c.moduleByAddress(12);
        // The wanted value flips the option's current state. A set bit becomes 0, and a clear one
        // becomes ob.mask.
        wanted = k.optionBits(kOption) != 0 ? 0 : ob.mask;
        k.changeOptionBits(kOption, wanted);
    });
    // Record 17 of page 0 is saved before the write. The write must then change it.
    const auto markerBefore = record(12, 0, 17);
    Result r = vorta(args("write", {"--module", "12", "--kind", "options"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 12: zapisano\n"), std::string::npos) << r.out;
    const auto page0 = [&] {
        return sim.bus().locked([&] {
            auto p = sim.bus().module(12)->page(0);
            return std::vector<std::uint8_t>(p.begin(), p.end());
        });
    };
    EXPECT_EQ(page0()[static_cast<std::size_t>(ob.position)] & ob.mask, wanted);
    EXPECT_NE(record(12, 0, 17), markerBefore); // the synchronisation marker was written
    // The new marker must also not be eight 0xFF bytes.
    EXPECT_NE(record(12, 0, 17), std::vector<std::uint8_t>(8, 0xFF));

    // The changes left (the administrator, never written since the registration) go out; then nothing
    // is left to write: said so, and it is a success.
    r = vorta(args("write", {"--only-changes", "--json"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(results(r)[12], "written");
    r = vorta(args("write", {"--only-changes", "--json"}));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(results(r)[12], "nothing to save");

    // The installer changes the option at the module; a read brings it into the file.
    sim.bus().locked([&] {
        // XOR flips the option bit in the module's page 0, back to the value it had before the
        // write.
        sim.bus().module(12)->page(0)[static_cast<std::size_t>(ob.position)] ^= ob.mask;
        sim.bus().module(12)->changeCategory(0);
    });
    // A compare-only read reports the difference without taking it into the file. The plain read
    // after it does take it.
    r = vorta(args("read", {"--module", "12", "--compare-only"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 12, różni się: "), std::string::npos) << r.out;
    r = vorta(args("read", {"--module", "12"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 12, przyjęto do pliku: "), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("moduł 12: odczytano\n"), std::string::npos) << r.out;
    r = vorta({"config", "export", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    Json j;
    std::string err;
    ASSERT_TRUE(parseJson(r.out, j, err)) << err;
    // Entry 1 is module 12, the second of 11 and 12. The page is hex text with two characters per
    // byte, so position 5 would be read from characters 10 and 11.
    const std::string page = j["modules"][1]["optionsPage"].get<std::string>();
    const int byte = std::stoi(page.substr(static_cast<std::size_t>(ob.position) * 2, 2), nullptr, 16);
    // The file now holds the value set at the module, which is wanted with the option bit flipped.
    EXPECT_EQ(byte & ob.mask, wanted ^ ob.mask);
    // In step again: nothing differs, nothing to take.
    r = vorta(args("read", {"--module", "12"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out.find("moduł 12, przyjęto"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("moduł 12, różni się"), std::string::npos) << r.out;
}

TEST_F(TransferCli, EveryModuleEndsWithWhatHappenedToIt) {
    registerAll();
    // Module 11 is put into edit mode and module 12 is taken off the bus. Write and read must both
    // end with a result for each module and exit code 1.
    sim.bus().locked([&] {
        sim.bus().module(11)->setEditMode(true);
        sim.bus().setOnBus(12, false);
    });
    for (const char* command : {"write", "read"}) {
        const Result r = vorta(args(command, {"--json"}));
        EXPECT_EQ(r.exitCode, 1) << command << r.out;
        EXPECT_EQ(results(r), (std::map<int, std::string>{{11, "edit mode"}, {12, "no answer"}})) << command;
        EXPECT_NE(r.out.find("Brak komunikacji z modułem"), std::string::npos) << r.out;
    }
    // One module asked for by address is checked the same way.
    Result r = vorta(args("write", {"--module", "12"}));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("12: Brak komunikacji z modułem"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("moduł 12: brak odpowiedzi\n"), std::string::npos) << r.out;
    r = vorta(args("register", {"--module", "12"}));
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("moduł 12: brak odpowiedzi\n"), std::string::npos) << r.out;
}

TEST_F(TransferCli, APortWithNothingBehindItAnswersNothing) {
    // Opening /dev/ptmx creates a new pseudo-terminal with nothing on its other side. Both modules
    // of the file must end as "no answer".
    const Result r = vorta({"write", "--port", "/dev/ptmx", "--config", file.string(), "--json"});
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_EQ(results(r), (std::map<int, std::string>{{11, "no answer"}, {12, "no answer"}}));
}

TEST_F(TransferCli, RefusesIncompleteOptions) {
    // Exit code 2 is expected for a missing --port, an unknown --kind, or a --module address that
    // the file does not list.
    EXPECT_EQ(vorta({"read", "--config", file.string()}).exitCode, 2);
    EXPECT_EQ(vorta(args("write", {"--kind", "everything"})).exitCode, 2);
    EXPECT_EQ(vorta(args("write", {"--module", "99"})).exitCode, 2);
}

// TransferCliPaced uses the same fixture under a separate name.
class TransferCliPaced : public TransferCli {};

TEST_F(TransferCliPaced, CtrlCStopsTheJobAfterTheRequestInProgressAndSaves) {
    // A write of everything at wire speed takes long enough to be stopped half-way.
    registerAll();
    // Pacing makes the simulator answer at wire speed. The full write therefore lasts long enough
    // to be interrupted after its start line.
    sim.pty().setPace(true);
    test::VortaProcess p(args("write"));
    ASSERT_TRUE(p.readUntil("Rozpoczęcie zapisu danych\n")) << p.output();
    p.signal(SIGINT);
    const Result r = p.finish();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("Proces przerwany przez użytkownika"), std::string::npos) << r.out;
    // Both modules must end as "przerwano". The file written on the way out must still read back
    // without error.
    EXPECT_NE(r.out.find("moduł 11: przerwano\nmoduł 12: przerwano\n"), std::string::npos) << r.out;
    Configuration saved;
    TFileIO io(saved);
    EXPECT_EQ(io.read(file, kFixedKey), kReadOk);
}

} // namespace
