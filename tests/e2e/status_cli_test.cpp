// The "vorta" program against the simulator on a real pseudo-terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <memory>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/link/ports.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using vorta::test::RunResult;
using vorta::test::runVorta;

// The block of one module in the text output.
std::string moduleBlock(const std::string& out, int address) {
    // The trailing newline keeps a search for module 1 from matching the heading "moduł 12".
    // "moduł 1\n" is not a prefix of "moduł 12\n".
    const std::string head = "moduł " + std::to_string(address) + "\n";
    const auto at = out.find(head);
    if (at == std::string::npos)
        return "";
    // A block runs from its heading to the next module heading. The last block runs to the end of
    // the output. An absent module gives "", so any find() expecting text in it fails, and the
    // message shows the empty block.
    const auto end = out.find("\nmoduł ", at + head.size());
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

} // namespace

TEST(StatusCli, ShowsRegisteredFactoryFreshAndForeignModules) {
    // There are three simulated modules. Module 1 carries a serial and this system's identifier.
    // Module 2 has no options. Module 3 carries a different identifier. Only module 1 is given an
    // expected serial in --modules.
    vorta::sim::SimOnPty sim({"1,serial=10203001,sysid=ABCD000001", "2", "3,sysid=FFFF000009"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const RunResult r = runVorta({"status", "--port", sim.devicePath(), "--modules", "1:10203001,2,3",
                                  "--system-id", "ABCD000001", "--seconds", "1"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string own = moduleBlock(r.out, 1), fresh = moduleBlock(r.out, 2),
                      foreign = moduleBlock(r.out, 3);
    EXPECT_NE(own.find("rejestracja: ten system"), std::string::npos) << own;
    EXPECT_NE(own.find("tożsamość: numer seryjny zgodny"), std::string::npos) << own;
    EXPECT_NE(own.find("stan: zarejestrowany\n"), std::string::npos) << own;
    EXPECT_NE(own.find("model: VORTA-C2"), std::string::npos) << own;
    EXPECT_NE(own.find("oprogramowanie: VL2  v3.01"), std::string::npos) << own;
    EXPECT_NE(own.find("zasilanie: 10.02 V"), std::string::npos) << own;
    // Module 1's block must not report its clock as unread. The other lines above check the
    // registration, identity, state, model, firmware and supply readings.
    EXPECT_EQ(own.find("zegar: nie odczytano"), std::string::npos) << own;
    EXPECT_NE(fresh.find("rejestracja: ustawienia fabryczne"), std::string::npos) << fresh;
    EXPECT_NE(fresh.find("stan: niezarejestrowany"), std::string::npos) << fresh;
    EXPECT_NE(foreign.find("rejestracja: inny system"), std::string::npos) << foreign;
    // The converter line is searched in the whole output, because it sits outside every module
    // block.
    EXPECT_NE(r.out.find("konwerter: odpowiada"), std::string::npos);
}

TEST(StatusCli, JsonListsActiveStatusEntries) {
    vorta::sim::SimOnPty sim({"4,serial=0A0B0C0D,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // The status bit is set through the bus's locked() call, because the test reaches into the
    // simulator while it is running. This one bit must surface below as the single active entry
    // and as the alarm bits value.
    sim.bus().locked([&] { sim.bus().module(4)->setStatusBit(6, 128, true); }); // tamper
    const RunResult r = runVorta({"status", "--port", sim.devicePath(), "--modules", "4:0A0B0C0D",
                                  "--system-id", "ABCD000001", "--seconds", "0", "--json"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The fields are matched as one contiguous substring. Their order and the compact formatting
    // without spaces are therefore part of what is checked.
    EXPECT_NE(r.out.find("\"address\":4,\"link\":1,\"registration\":3,\"identity\":5,\"state\":4"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\"activeEntries\":[\"ST_sabotKKD\"]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\"alarmBits\":2"), std::string::npos) << r.out;
}

TEST(StatusCli, RefusesIncompleteOptions) {
    // Exit code 2 is expected for a missing --port, a missing --system-id or module address 0. A
    // port that cannot be opened is a run-time failure with exit code 1, and the port's path
    // appears in the message.
    EXPECT_EQ(runVorta({"status", "--modules", "1", "--system-id", "AB12"}).exitCode, 2);
    EXPECT_EQ(runVorta({"status", "--port", "/dev/null", "--modules", "1"}).exitCode, 2);
    EXPECT_EQ(runVorta({"status", "--port", "/dev/null", "--modules", "0", "--system-id", "AB12"}).exitCode,
              2);
    const RunResult r =
        runVorta({"status", "--port", "/nonexistent/tty", "--modules", "1", "--system-id", "AB12"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Błąd otwarcia portu /nonexistent/tty"), std::string::npos) << r.out;
}

TEST(DoorCli, UnblocksAndEndsUnblockingAtTheModule) {
    vorta::sim::SimOnPty sim({"5,serial=01020304,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // Both runs share these arguments and differ only in the last flag, --unblock or --end.
    const std::vector<std::string> base = {"door",       "--port",     sim.devicePath(),
                                           "--modules",  "5:01020304", "--system-id",
                                           "ABCD000001", "--module",   "5"};
    auto args = base;
    args.push_back("--unblock");
    RunResult r = runVorta(args);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 5: włączono odblokowanie przejścia. Przejście jest odblokowane."),
              std::string::npos)
        << r.out;
    // The lambda reads the module's flag afresh under the bus lock on each call. It therefore
    // reflects the simulator's state after each run rather than the program's output.
    const auto unblocked = [&sim] {
        return sim.bus().locked([&] { return sim.bus().module(5)->doorUnblocked(); });
    };
    EXPECT_TRUE(unblocked());
    args = base;
    args.push_back("--end");
    r = runVorta(args);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_FALSE(unblocked());
}

TEST(SetTimeCli, WritesThePcTimeIntoRegisteredModules) {
    // Module 7 has neither serial nor identifier. It must not appear in the output at all, because
    // only the registered module 6 gets its clock set.
    vorta::sim::SimOnPty sim({"6,serial=01020306,sysid=ABCD000001", "7"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const RunResult r = runVorta(
        {"set-time", "--port", sim.devicePath(), "--modules", "6:01020306,7", "--system-id", "ABCD000001"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 6: zegar ustawiony na"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("moduł 7"), std::string::npos) << r.out; // factory-fresh: not set
    const std::int64_t clock = sim.bus().locked([&] { return sim.bus().module(6)->clockUnix(); });
    // The module's clock is compared with the PC's local Unix time. Up to 5 seconds of difference
    // are allowed for the run's duration.
    EXPECT_LE(std::llabs(clock - vorta::systemClock().localUnixNow()), 5);
}

TEST(StatusCli, TakesModulesSerialsAndIdentifierFromAConfigurationFile) {
    // The configuration file supplies the modules, serials and identifier that other tests pass as
    // options. Module 9's file serial ends in 0x77, while the simulated module's serial ends in
    // 09. So 9 must be reported with a different serial and as unregistered, while 8 matches.
    vorta::sim::SimOnPty sim({"8,serial=0A0B0C08,sysid=ABCD000001", "9,serial=0A0B0C09,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // The folder name includes the process id, so test processes running side by side use separate
    // folders.
    const auto dir = std::filesystem::temp_directory_path() / ("vorta_status_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "site.kkd";
    {
        vorta::Configuration cfg;
        const std::string id = "ABCD000001";
        cfg.makeNew(
            "site", "test", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {8, 9});
        cfg.moduleByAddress(8)->record().setSerial(std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x08});
        cfg.moduleByAddress(9)->record().setSerial(std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x77});
        vorta::TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, vorta::kFixedKey));
    }
    const RunResult r =
        runVorta({"status", "--port", sim.devicePath(), "--config", file.string(), "--seconds", "0"});
    // The folder is removed before the assertions, so a failing ASSERT does not leave it behind.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string ok = moduleBlock(r.out, 8), other = moduleBlock(r.out, 9);
    EXPECT_NE(ok.find("stan: zarejestrowany\n"), std::string::npos) << ok;
    EXPECT_NE(other.find("tożsamość: inny numer seryjny"), std::string::npos) << other;
    EXPECT_NE(other.find("stan: niezarejestrowany"), std::string::npos) << other;
}

TEST(StatusCli, MissingConverterIsReportedAndNeverSignalled) {
    vorta::sim::SimOnPty sim({"10,serial=0A0B0C10,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    // The converter stops answering before the run. The module behind it must still answer and be
    // reported as registered.
    sim.bus().locked([&] { sim.bus().setConverterPresent(false); });
    const RunResult r = runVorta({"status", "--port", sim.devicePath(), "--modules", "10:0A0B0C10",
                                  "--system-id", "ABCD000001", "--seconds", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("konwerter: nie odpowiada"), std::string::npos) << r.out;
    // The simulator must hold no converter signal. Its four signal bytes must compare equal to a
    // value-initialised array.
    EXPECT_EQ(sim.bus().converterSignal(), (std::array<std::uint8_t, 4>{}));
    EXPECT_NE(moduleBlock(r.out, 10).find("stan: zarejestrowany\n"), std::string::npos) << r.out;
}

TEST(StatusCli, TooOldFirmwareIsReported) {
    // fw=v2.05 makes module 11 report older firmware. The block must show that version and a
    // warning naming v3.01.
    vorta::sim::SimOnPty sim({"11,serial=0A0B0C11,sysid=ABCD000001,fw=v2.05"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const RunResult r = runVorta({"status", "--port", sim.devicePath(), "--modules", "11:0A0B0C11",
                                  "--system-id", "ABCD000001", "--seconds", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    const std::string block = moduleBlock(r.out, 11);
    EXPECT_NE(block.find("oprogramowanie: VL2  v2.05"), std::string::npos) << block;
    EXPECT_NE(block.find("uwaga: Zaktualizuj oprogramowanie modułów do wersji v3.01 05.08.2016"),
              std::string::npos)
        << block;
}

TEST(StatusCli, SimulatorKilledMidRunFailsAndShowsTheLastKnownStateAsSuch) {
    const std::string kGone = "urządzenie zniknęło";
    const std::string kFailing = "zamknął się po powtarzających się błędach odczytu albo zapisu";
    // The same scenario runs once with text output and once with JSON.
    for (const bool json : {false, true}) {
        auto sim = std::make_unique<vorta::sim::SimOnPty>(
            std::vector<std::string>{"12,serial=0A0B0C12,sysid=ABCD000001"});
        ASSERT_TRUE(sim->ok()) << sim->error();
        // The simulator goes away once the run is under way: its terminal hangs up as on a kill.
        std::thread killer([&] {
            // The killer thread waits until the simulator has handled 20 requests, or at most 3000
            // × 10 ms = 30 s. It then stops the simulator. The program was given 60 seconds, so it
            // is still polling when its port vanishes.
            for (int i = 0; i < 3000 && sim->pty().requestsHandled() < 20; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            sim->stop();
        });
        std::vector<std::string> args = {"status",     "--port",      sim->devicePath(),
                                         "--modules",  "12:0A0B0C12", "--system-id",
                                         "ABCD000001", "--seconds",   "60"};
        if (json)
            args.push_back("--json");
        const RunResult r = runVorta(args);
        // The thread captures sim by reference, so it is joined before sim is destroyed at the end
        // of this iteration.
        killer.join();
        EXPECT_EQ(r.exitCode, 1) << r.out;
        // A hung-up terminal is seen either as gone or as failing reads first, whichever the link meets
        // first; both are a lost port.
        const auto lostAs = [&](const std::string& reason) {
            return r.out.find("vorta status: port " + sim->devicePath() + " zniknął w trakcie (" + reason +
                              "); pokazany stan jest ostatnim znanym") != std::string::npos;
        };
        // Whichever reason appears is taken. If neither appears, reason falls to kFailing and the
        // next EXPECT fails with the output shown.
        const std::string reason = lostAs(kGone) ? kGone : kFailing;
        EXPECT_TRUE(lostAs(reason)) << r.out;
        if (json) {
            EXPECT_NE(r.out.find("{\"port\":{\"name\":\"" + sim->devicePath() +
                                 "\",\"open\":false,\"lost\":\"" + reason + "\"},\"lastKnown\":true"),
                      std::string::npos)
                << r.out;
            EXPECT_NE(r.out.find("\"address\":12,"), std::string::npos) << r.out;
        } else {
            // rfind(..., 0) == 0 holds only when the output begins with the lost-port line. That
            // line must be followed directly by the last-known heading and the converter line.
            EXPECT_EQ(
                r.out.rfind("port: utracony w trakcie (" + reason + ")\nostatni znany stan:\nkonwerter: ", 0),
                0u)
                << r.out;
            EXPECT_NE(moduleBlock(r.out, 12).find("tożsamość: numer seryjny zgodny"), std::string::npos)
                << r.out;
        }
    }
}

TEST(StatusCli, ModuleNamesCannotSendEscapeSequencesToTheTerminal) {
    vorta::sim::SimOnPty sim({"13,serial=0A0B0C13,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const auto dir = std::filesystem::temp_directory_path() / ("vorta_names_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const auto file = dir / "site.kkd";
    // The name holds raw ESC and BEL control bytes. A terminal would act on them if they were
    // printed as they are.
    const std::string name = "\x1b]0;owned\x07\x1b[2JDoor";
    {
        vorta::Configuration cfg;
        const std::string id = "ABCD000001";
        cfg.makeNew(
            "site", "test", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {13});
        cfg.moduleByAddress(13)->record().setSerial(std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x13});
        cfg.moduleByAddress(13)->record().setName(name);
        vorta::TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, vorta::kFixedKey));
    }
    RunResult r =
        runVorta({"status", "--port", sim.devicePath(), "--config", file.string(), "--seconds", "0"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    // The whole output is checked, not just the module's block. Neither byte may appear anywhere.
    EXPECT_EQ(r.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(r.out.find('\x07'), std::string::npos);
    // In text output the control bytes appear as the four-character escapes \x1b and \x07, and the
    // rest of the name stays as it is.
    EXPECT_NE(moduleBlock(r.out, 13).find("  nazwa: \\x1b]0;owned\\x07\\x1b[2JDoor\n"), std::string::npos)
        << r.out;
    // JSON carries the name exactly, escaped the JSON way.
    r = runVorta(
        {"status", "--port", sim.devicePath(), "--config", file.string(), "--seconds", "0", "--json"});
    // The folder is removed only after the second run, because that run still reads the file.
    std::filesystem::remove_all(dir);
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("\"name\":\"\\u001b]0;owned\\u0007\\u001b[2JDoor\""), std::string::npos) << r.out;
}

// One of our programs at a time on a port: a second one is refused with the holder's name, also when root
// runs it, and the hold ends with its holder however it ends (a kill -9 included), so the next program opens
// the port, whoever runs it.
TEST(PortHold, ASecondProgramIsRefusedWithTheHoldersNameAndAKilledHolderLeavesNoHold) {
    vorta::sim::SimOnPty sim({"1,serial=10203001,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const std::vector<std::string> status = {"status",     "--port",     sim.devicePath(),
                                             "--modules",  "1:10203001", "--system-id",
                                             "ABCD000001", "--seconds",  "0"};
    // Once, and again: nothing of the first run stays behind.
    for (int run = 0; run < 2; ++run) {
        // Two back-to-back runs must both succeed. This shows that a finished run leaves no hold
        // on the port.
        const RunResult r = runVorta(status);
        ASSERT_EQ(r.exitCode, 0) << run << r.out;
    }

    std::vector<std::string> longer = status;
    // The last argument is the --seconds value, raised from 0 to 600. The holder therefore keeps
    // the port for the rest of the test.
    longer.back() = "600";
    vorta::test::VortaProcess holder(longer);
    // The holder has the port once the diagnosis sees its hold.
    vorta::PortDiagnosis held;
    // The test polls up to 600 × 50 ms = 30 s until the diagnosis names a holder's process id.
    for (int i = 0; i < 600 && held.holderPid == 0; ++i) {
        held = vorta::diagnosePort(sim.devicePath());
        if (held.holderPid == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(held.problem, vorta::PortProblem::Busy);
    EXPECT_EQ(held.holder, "vorta");
    // The second program must exit with 1. Its message must name the holder's process id that the
    // diagnosis found.
    const RunResult refused = runVorta(status);
    EXPECT_EQ(refused.exitCode, 1) << refused.out;
    EXPECT_NE(
        refused.out.find("jest zajęte przez program vorta (PID " + std::to_string(held.holderPid) + ")"),
        std::string::npos)
        << refused.out;

    // SIGKILL gives the holder no chance to clean up. finish() waits for it, and only then is the
    // port diagnosed again.
    holder.signal(SIGKILL);
    holder.finish();
    EXPECT_EQ(vorta::diagnosePort(sim.devicePath()).problem, vorta::PortProblem::None);
    const RunResult after = runVorta(status);
    EXPECT_EQ(after.exitCode, 0) << after.out;
}

TEST(StatusCli, ExitsWith3WhenNoModuleAnswered) {
    vorta::sim::SimOnPty sim({"12,serial=0A0B0C12,sysid=ABCD000001"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    const struct {
        const char* modules;
        int exitCode;
    } rows[] = {{"40,41", 3}, {"12:0A0B0C12,40", 0}};
    for (const auto& row : rows) {
        const RunResult r = runVorta({"status", "--port", sim.devicePath(), "--modules", row.modules,
                                      "--system-id", "ABCD000001", "--seconds", "0"});
        EXPECT_EQ(r.exitCode, row.exitCode) << row.modules << "\n" << r.out;
        // The "no module answered" message must appear exactly when the exit code is 3.
        EXPECT_EQ(r.out.find("vorta status: żaden moduł nie odpowiedział") != std::string::npos,
                  row.exitCode == 3)
            << r.out;
    }
}
