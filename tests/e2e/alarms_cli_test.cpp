// "vorta alarms" against the simulator on a real pseudo-terminal: the raised entries once, and a follow
// that prints an alarm's raise and its end as they happen and ends on SIGINT.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using vorta::test::RunResult;
using vorta::test::runVorta;
using vorta::test::VortaProcess;
using Json = nlohmann::json;

// Base arguments for the alarms command. Modules 4 and 9 are given the same serials and system
// identifier as the simulated ones in the tests, so both count as registered; the extra arguments
// are appended.
std::vector<std::string> busArgs(const vorta::sim::SimOnPty& sim, std::vector<std::string> more) {
    std::vector<std::string> a = {
        "alarms",      "--port",    sim.devicePath(), "--modules", "4:0A0B0C0D,9:0A0B0C0E",
        "--system-id", "ABCD000001"};
    a.insert(a.end(), more.begin(), more.end());
    return a;
}

// Keeps only lines that begin with '{', so the text lines in follow output are skipped. A
// malformed JSON line throws from parse and fails the test.
std::vector<Json> jsonLines(const std::string& out) {
    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{')
            lines.push_back(Json::parse(line));
    return lines;
}

} // namespace

TEST(AlarmsCli, ListsEachModulesRaisedEntries) {
    vorta::sim::SimOnPty sim({"4,serial=0A0B0C0D,sysid=ABCD000001", "9,serial=0A0B0C0E,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // The module's status is changed under the bus's lock. The same bit is checked in the output
    // as row 12.
    sim.bus().locked([&] { sim.bus().module(4)->setStatusBit(6, 128, true); }); // module tamper
    // With --json the whole output is parsed as one document below.
    const RunResult r = runVorta(busArgs(sim, {"--seconds", "0", "--json"}));
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const Json doc = Json::parse(r.out);
    ASSERT_EQ(doc["modules"].size(), 2u) << r.out;
    // Module 4 is expected first, which is also its position in --modules.
    const Json& m4 = doc["modules"][0];
    EXPECT_EQ(m4["address"], 4);
    ASSERT_EQ(m4["entries"].size(), 1u) << r.out;
    const Json& e = m4["entries"][0];
    EXPECT_EQ(e["row"], 12);
    EXPECT_EQ(e["text"], "Sabotaż modułu");
    EXPECT_EQ(e["kind"], "alarm");
    EXPECT_EQ(e["state"], 1);
    EXPECT_EQ(e["active"], true);
    EXPECT_EQ(e["sounds"], true);
    // Nothing was raised on module 9, so its entry list is empty.
    EXPECT_TRUE(doc["modules"][1]["entries"].empty()) << r.out;

    // One module only, in text.
    const RunResult one = runVorta(busArgs(sim, {"--seconds", "0", "--module", "4"}));
    ASSERT_EQ(one.exitCode, 0) << one.out;
    // The text form names only the module picked with --module.
    EXPECT_NE(one.out.find("moduł 4"), std::string::npos) << one.out;
    EXPECT_EQ(one.out.find("moduł 9"), std::string::npos) << one.out;
    EXPECT_NE(one.out.find("wiersz 12 Sabotaż modułu: stan 1, aktywny, alarm, z dźwiękiem"),
              std::string::npos)
        << one.out;
}

TEST(AlarmsCli, FollowPrintsTheRaiseAndTheEndUntilInterrupted) {
    vorta::sim::SimOnPty sim({"4,serial=0A0B0C0D,sysid=ABCD000001", "9,serial=0A0B0C0E,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // Runs in the background, so the test can change the bus while the command prints.
    VortaProcess p(busArgs(sim, {"--follow", "--json"}));
    // The first pass has run once the door of module 9 opens and is reported.
    sim.bus().locked([&] { sim.bus().module(9)->setStatusBit(1, 1, true); });
    // Waits for the door entry of module 9; its presence shows that the first pass has been
    // printed.
    ASSERT_TRUE(p.readUntil("\"row\":1,")) << p.output();
    // Tamper is raised only after the first pass, so it has to appear as a change seen while
    // following.
    sim.bus().locked([&] { sim.bus().module(4)->setStatusBit(6, 128, true); });
    ASSERT_TRUE(p.readUntil("\"row\":12,")) << p.output();
    sim.bus().locked([&] { sim.bus().module(4)->setStatusBit(6, 128, false); });
    // The end: no longer active, still waiting for its acknowledgement.
    ASSERT_TRUE(
        p.readUntil("\"row\":12,\"text\":\"Sabotaż modułu\",\"kind\":\"alarm\",\"state\":1,\"active\":false"))
        << p.output();
    // SIGINT is the expected way to end following, and it leads to exit code 0.
    p.signal(SIGINT);
    const RunResult r = p.finish();
    EXPECT_EQ(r.exitCode, 0) << r.out;
    std::vector<Json> tamper;
    for (const Json& line : jsonLines(r.out))
        if (line["row"] == 12)
            tamper.push_back(line);
    // At least the raise and the end are expected; further lines for row 12 are allowed.
    ASSERT_GE(tamper.size(), 2u) << r.out;
    EXPECT_EQ(tamper.front()["address"], 4);
    EXPECT_EQ(tamper.front()["state"], 1);
    EXPECT_EQ(tamper.front()["active"], true);
    EXPECT_EQ(tamper.front()["sounds"], true);
    // The raise line carries a non-empty time.
    EXPECT_FALSE(tamper.front()["time"].get<std::string>().empty());
    EXPECT_EQ(tamper.back()["active"], false);
    // The state stays 1 after the end, while active turns false.
    EXPECT_EQ(tamper.back()["state"], 1);
}

TEST(AlarmsCli, FollowEndsWithFailureWhenThePortGoes) {
    auto sim = std::make_unique<vorta::sim::SimOnPty>(
        std::vector<std::string>{"4,serial=0A0B0C0D,sysid=ABCD000001"});
    ASSERT_TRUE(sim->ok()) << sim->error();
    VortaProcess p({"alarms", "--port", sim->devicePath(), "--modules", "4:0A0B0C0D", "--system-id",
                    "ABCD000001", "--follow"});
    sim->bus().locked([&] { sim->bus().module(4)->setStatusBit(6, 128, true); });
    ASSERT_TRUE(p.readUntil("Sabotaż modułu")) << p.output();
    // Destroying the simulator removes its pseudo-terminal under the running command, which must
    // then end with code 1 and the vanished-port sentence.
    sim.reset();
    const RunResult r = p.finish();
    EXPECT_EQ(r.exitCode, 1) << r.out;
    EXPECT_NE(r.out.find("zniknął w trakcie działania"), std::string::npos) << r.out;
}

TEST(AlarmsCli, RefusesBadArguments) {
    // Each case must end with code 2: no --port, a non-numeric --seconds, --module 0, and an
    // unknown option.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"alarms", "--modules", "1", "--system-id", "AB12"},
          {"alarms", "--port", "/dev/null", "--modules", "1", "--system-id", "AB12", "--seconds", "x"},
          {"alarms", "--port", "/dev/null", "--modules", "1", "--system-id", "AB12", "--module", "0"},
          {"alarms", "--port", "/dev/null", "--modules", "1", "--system-id", "AB12", "--wrong"}})
        EXPECT_EQ(runVorta(args).exitCode, 2) << args.back();
}
