// The user comparison against the simulator on a pseudo-terminal: "vorta read" lists the user cases of a
// module, "vorta users settle" decides them and writes the module's copies back; the simulated module
// holds the result and a new read lists nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/json.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;

// Fixture for settling one user on module 11: the configuration file is made here, every step on
// the bus runs the vorta command as a separate process against the simulator's pseudo-terminal,
// and each check of the result reads either the simulator through its control commands or the
// saved file through a fresh load.
class UserSettle : public ::testing::Test {
protected:
    // The steps depend on their order: the file must exist before "register", and registration
    // must come before the write; the last assertion confirms that user 2 sits in slot 1, which
    // every test addresses as "user 11 1".
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {11});
        NewUser n;
        n.id = 2;
        n.moduleName = "Portier";
        n.surname = "Portier";
        n.code = "1234";
        n.present = true;
        ASSERT_NE(cfg.store.createUser(n), nullptr);
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        // Child runs find their settings through this variable, so they stay inside the scratch
        // folder that TearDown removes.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        ASSERT_EQ(onBus("register").exitCode, 0);
        const test::RunResult w = onBus("write", {"--kind", "users"});
        ASSERT_EQ(w.exitCode, 0) << w.out;
        // rfind at position 0 checks that the reply starts with the identifier, and the trailing
        // space stops a longer identifier from matching.
        ASSERT_EQ(control("user 11 1").rfind("id=0x0002 ", 0), 0u) << control("user 11 1");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The arguments are the command name, then port and configuration, then the caller's extra
    // options in their given order.
    test::RunResult onBus(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    test::RunResult settle(std::vector<std::string> more) {
        std::vector<std::string> a = {"users",    "settle",      "--port", sim.devicePath(),
                                      "--config", file.string(), "--json"};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    /// The user cases "vorta read --kind users --json" lists for module 11.
    Json readCases() {
        // Runs only the comparison and lists the cases, without settling anything.
        const test::RunResult r = onBus("read", {"--kind", "users", "--json", "--compare-only"});
        EXPECT_EQ(r.exitCode, 0) << r.out;
        const Json j = Json::parse(r.out, nullptr, false);
        // Each key is checked before it is indexed, so output that cannot be parsed or has no
        // users list gives null, and the caller's is_array assertion fails with that value
        // printed.
        if (j.is_discarded() || !j.contains("modules") || j["modules"].empty() ||
            !j["modules"][0].contains("users"))
            return Json(nullptr);
        return j["modules"][0]["users"];
    }
    std::string control(const std::string& line) {
        return sim::controlCommand(sim.bus(), faults, nullptr, line);
    }
    // Reads the file afresh, so each call shows what the last child run saved.
    std::unique_ptr<Configuration> load() {
        auto c = std::make_unique<Configuration>();
        TFileIO io(*c);
        EXPECT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
        return c;
    }

    sim::SimOnPty sim{{"11"}};
    sim::FaultInjector faults;
    // The process id in the folder name keeps test processes that run at the same time from
    // sharing a file.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_usettle_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

TEST_F(UserSettle, ACodeChangedAtTheModuleIsListedAndTheProgramsCodeWrittenBack) {
    ASSERT_EQ(control("user 11 1 code=9999"), "ok");
    Json cases = readCases();
    ASSERT_TRUE(cases.is_array()) << cases;
    ASSERT_EQ(cases.size(), 1u) << cases;
    EXPECT_EQ(cases[0]["kind"], "differs");
    EXPECT_EQ(cases[0]["slot"], 1);
    EXPECT_EQ(cases[0]["fields"], Json::array({"code"}));
    // The module's code is listed masked, not as 9999.
    EXPECT_EQ(cases[0]["module"]["code"], "****");

    // Automatic acceptance leaves two different codes to the operator; keeping the program's side
    // writes its code.
    test::RunResult r = settle({"--accept", "presence,card,code"});
    // Accepting code automatically still leaves two different codes undecided, so the module keeps
    // 9999.
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(control("user 11 1").find("code=9999 "), std::string::npos);
    // Only --keep program settles the code case, and the write puts 1234 back into slot 1.
    r = settle({"--accept", "presence", "--keep", "program"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(control("user 11 1").find("code=1234 "), std::string::npos) << control("user 11 1");
    // Once both sides agree, a new comparison lists no case.
    cases = readCases();
    EXPECT_TRUE(cases.is_array() && cases.empty()) << cases;
}

TEST_F(UserSettle, AKeypadUserAndAUserRemovedAtTheModuleAreSettledByEveryCriterion) {
    ASSERT_EQ(control("user 11 2 code=5555 name=Anna Lis"), "ok"); // the module numbers it 0x8003
    // Clearing slot 1 removes user 2 at the module, which the comparison lists as the "missing"
    // case.
    ASSERT_EQ(control("user 11 1 clear"), "ok");
    Json cases = readCases();
    ASSERT_EQ(cases.size(), 2u) << cases;
    EXPECT_EQ(cases[0]["kind"], "unknown");
    EXPECT_EQ(cases[0]["identifier"], 0x8003);
    EXPECT_EQ(cases[1]["kind"], "missing");
    EXPECT_EQ(cases[1]["identifier"], 2);

    // Empties the simulator's record of user operations, so the next check sees only what settle
    // sent.
    ASSERT_EQ(control("userops 11 clear"), "ok");
    const test::RunResult r = settle({"--accept", "presence,card,code"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The module was told: user 3 renumbered (change, release), user 2 added.
    EXPECT_EQ(control("userops 11"), "17:0x0002 19:0x0003 24:0x0003") << r.out;
    const Json j = Json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["modules"][0]["decided"].size(), 2u) << r.out;
    EXPECT_TRUE(j["modules"][0]["left"].empty()) << r.out;

    // The module holds user 3 where it had 0x8003, and user 2 again.
    EXPECT_EQ(control("user 11 2").rfind("id=0x0003 ", 0), 0u) << control("user 11 2");
    EXPECT_EQ(control("user 11 1").rfind("id=0x0002 ", 0), 0u) << control("user 11 1");
    // The name given at the keypad, "Anna Lis", is split into surname and first name, and the
    // module's own number 0x8003 is kept with the user.
    const auto c = load();
    const TRecUsr* u = c->store.userById(3);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->surname(), "Anna");
    EXPECT_EQ(u->firstName(), "Lis");
    EXPECT_EQ(u->moduleGivenId(), 0x8003);
    EXPECT_EQ(c->store.userModRecord(3, 11)->slot(), 2);
    cases = readCases();
    EXPECT_TRUE(cases.is_array() && cases.empty()) << cases;
}

TEST_F(UserSettle, KeepingTheModuleSideGivesTheProgramUserTheModulesCode) {
    ASSERT_EQ(control("user 11 1 code=9999"), "ok");
    // The count taken before settling shows that taking the module's code changes the existing
    // user and adds none.
    const std::size_t users = load()->store.users().size();
    const test::RunResult r = settle({"--accept", "presence", "--keep", "module"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const Json j = Json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    ASSERT_EQ(j["modules"][0]["decided"].size(), 1u) << r.out;
    EXPECT_EQ(j["modules"][0]["decided"][0]["decision"], "module's code taken") << r.out;
    EXPECT_NE(control("user 11 1").find("code=9999 "), std::string::npos) << control("user 11 1");
    const auto c = load();
    EXPECT_EQ(c->store.users().size(), users);
    const TRecUsr* u = c->store.userById(2);
    ASSERT_NE(u, nullptr);
    // Only the code changes; the names stay as they were created in SetUp.
    EXPECT_EQ(decodeCode(u->code()), "9999");
    EXPECT_EQ(u->moduleName(), "Portier");
    EXPECT_EQ(u->surname(), "Portier");
    const Json cases = readCases();
    EXPECT_TRUE(cases.is_array() && cases.empty()) << cases;
}

} // namespace
