/*
 * Tests the scan command against a simulated bus served on a pseudo-terminal. The local run()
 * calls runCli with string streams and collects the exit code, stdout and stderr. scanBoth scans
 * two address windows and joins their output. Each test builds a SimOnPty from module specs such
 * as "3,serial=..." or "18,badcomp". It then checks the line printed for each module, the JSON
 * form, the stderr summary with and without a configuration, and the exit codes for bad arguments,
 * a silent bus and a port that cannot be opened.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands/command.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "tests/core/sys/temp_dir.hpp"
#include <nlohmann/json.hpp>
#include "sim/lib/pty_sim.hpp"

using namespace vorta;

namespace {
// code starts at -1, so a result that runCli never filled in stands out.
struct CliRun {
    int code = -1;
    std::string out, err;
};
CliRun run(const cli::Args& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = cli::runCli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}
// Two windows of the address range, so the test covers low and high addresses without asking all 255.
std::string scanBoth(const std::string& dev, const char* interval, const char* limit) {
    std::string out;
    // Windows 1-20 and 195-205 run in that order, so the joined lines come out in ascending
    // address order.
    for (auto [from, to] : {std::pair{"1", "20"}, std::pair{"195", "205"}}) {
        const CliRun r = run(
            {"scan", "--port", dev, "--from", from, "--to", to, "--interval", interval, "--limit", limit});
        EXPECT_EQ(r.code, 0) << r.err;
        out += r.out;
    }
    return out;
}
} // namespace

TEST(ScanCommand, FindsExactlyTheModulesWhoseIdentityPassesTheComplementTest) {
    // Module 18's identity fails the complement check and is left out of the output. Each printed
    // line has the address, the serial, and a dash where no system identifier is set.
    sim::SimOnPty sim({"3,serial=0A0B0C0D", "17", "18,badcomp", "200"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    EXPECT_EQ(scanBoth(sim.devicePath(), "20", "60"), "3 0A0B0C0D -\n17 5A100111 -\n200 5A100CC8 -\n");
}

TEST(ScanCommand, StillFindsEveryModuleWithDroppedAndCorruptedAnswers) {
    sim::PtyOptions o;
    // The faults are 5% dropped answers, 2% corrupted answers, 2 noise bytes and fragmented
    // writes. The fixed seed 11 makes every run see the same faults, and the interval and limit
    // are wider than in the first test.
    o.faults.dropPercent = 5;
    o.faults.corruptPercent = 2;
    o.faults.noiseBytes = 2;
    o.faults.fragment = true;
    o.faults.seed = 11;
    sim::SimOnPty sim({"3", "17", "200"}, o);
    ASSERT_TRUE(sim.ok()) << sim.error();
    EXPECT_EQ(scanBoth(sim.devicePath(), "15", "100"), "3 5A100003 -\n17 5A100111 -\n200 5A100CC8 -\n");
}

TEST(ScanCommand, JsonListsOneObjectPerModule) {
    // Module 4 has a system identifier and is listed as registered with it; module 2 has none, so
    // its systemId is null and its registration is "factory".
    sim::SimOnPty sim({"2", "4,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const CliRun r =
        run({"scan", "--port", sim.devicePath(), "--to", "5", "--interval", "20", "--limit", "60", "--json"});
    EXPECT_EQ(r.code, 0);
    const nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j, nlohmann::json::parse(R"([{"address": 2, "serial": "5A100002", "systemId": null,
                                             "registration": "factory"},
                                            {"address": 4, "serial": "5A100004", "systemId": "ABCD000001",
                                             "registration": "registered"}])"));
}

TEST(ScanCommand, SaysWhenNotEvenTheConverterAnswered) {
    sim::SimOnPty sim({"50"}); // outside the range asked: no module answers
    ASSERT_TRUE(sim.ok()) << sim.error();
    const cli::Args args = {"scan",       "--port", sim.devicePath(), "--to", "3",
                            "--interval", "20",     "--limit",        "60"};
    CliRun r = run(args);
    EXPECT_EQ(r.code, 0) << r.err; // an empty bus behind a converter that answers
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("na porcie " + sim.devicePath() + " nie odpowiada żaden moduł; konwerter odpowiada"),
              std::string::npos)
        << r.err;
    // Turning the converter off under the bus lock leaves the same empty bus, but now scan exits 1
    // and says that even the converter is silent.
    sim.bus().locked([&] { sim.bus().setConverterPresent(false); });
    r = run(args);
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("na porcie " + sim.devicePath() +
                         " nie odpowiada żaden moduł, nie odpowiada nawet "
                         "konwerter"),
              std::string::npos)
        << r.err;
}

// A missing port, --port without a value, from 0, to 256, from above to, and an unknown option
// each exit 2, so addresses run from 1 to 255. A path that does not open exits 1.
TEST(ScanCommand, RefusesBadArgumentsAndReportsAPortThatDoesNotOpen) {
    for (const cli::Args& a :
         std::vector<cli::Args>{{"scan"},
                                {"scan", "--port"},
                                {"scan", "--port", "/dev/null", "--from", "0"},
                                {"scan", "--port", "/dev/null", "--to", "256"},
                                {"scan", "--port", "/dev/null", "--from", "9", "--to", "3"},
                                {"scan", "--port", "x", "--color"}})
        EXPECT_EQ(run(a).code, 2) << a.size();
    const CliRun r = run({"scan", "--port", "/nonexistent/tty"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("Błąd otwarcia portu /nonexistent/tty"), std::string::npos) << r.err;
}

TEST(ScanCommand, EachModuleShowsItsSystemAndTheSummaryCountsThemAgainstTheConfiguration) {
    // Module 1 has the configuration's system identifier, module 3 has another one, and module 2
    // has none.
    sim::SimOnPty sim({"1,sysid=ABCD000001", "2", "3,sysid=FFFF000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    test::TempDir dir;
    const std::string file = (dir.path() / "site.kkd").string();
    Configuration c;
    // The configuration lists modules 1 and 5, so with --config, module 5 is counted as not
    // answering.
    c.makeNew("site", "", "COM1", identifierBytes("ABCD000001"), {1, 5});
    TFileIO io(c);
    ASSERT_TRUE(io.write(file, kFixedKey));
    const cli::Args plain = {"scan",       "--port", sim.devicePath(), "--to", "6",
                             "--interval", "20",     "--limit",        "60"};
    CliRun r = run(plain);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "1 5A100001 ABCD000001\n2 5A100002 -\n3 5A100003 FFFF000001\n");
    // Without a configuration, modules are only split into new (module 2) and registered (1 and
    // 3), and no module counts as missing.
    EXPECT_EQ(r.err, "Znaleziono modułów: 3 (nowe: 1, zarejestrowane w systemie: 2); nie odpowiada: 0.\n");
    cli::Args withConfig = plain;
    withConfig.insert(withConfig.end(), {"--config", file});
    r = run(withConfig);
    EXPECT_EQ(r.code, 0) << r.err;
    // With the configuration, the registered modules split into this system (1) and foreign (3),
    // and module 5 is named as a configured module that does not answer.
    EXPECT_EQ(r.err, "Znaleziono modułów: 3 (nowe: 1, z tego systemu: 1, obce: 1); nie odpowiada: 1.\n"
                     "Moduły konfiguracji, które nie odpowiadają: 5.\n");
    // In a pipe (here a string) no progress line is drawn.
    EXPECT_EQ(r.err.find('\r'), std::string::npos);
}
