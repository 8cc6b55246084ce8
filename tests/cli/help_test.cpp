/*
 * Checks the tool's help, version and usage-error output through runCli with in-memory streams.
 * The help tests walk cliCommands(), so each registered command's usage lines and the start of its
 * translated summary must be printed. A fixed list of forms makes sure none drops out of the help.
 * The error tests pin exit code 2, empty stdout and the first lines of stderr for no command, an
 * unknown command and an unknown option.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "cli/commands/command.hpp"
#include "core/text/text.hpp"

using namespace vorta::cli;
using vorta::tr;

namespace {
struct CliRun {
    int code;
    std::string out;
    std::string err;
};
// Captures the exit code and both streams of one in-process run.
CliRun run(const Args& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int code = runCli(args, out, err);
    return {code, out.str(), err.str()};
}
} // namespace

TEST(CliHelp, VersionPrintsIdentifierAndVersionText) {
    const CliRun r = run({"--version"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, "VORTA_Light v1.07.006   2018-01-02\n");
}

// All three spellings must print the same help. Each usage may span several lines, and each line
// must appear indented by two spaces and followed by a newline.
TEST(CliHelp, HelpListsEveryCommandWithItsUsage) {
    for (const char* flag : {"--help", "-h", "help"}) {
        const CliRun r = run({flag});
        EXPECT_EQ(r.code, 0) << flag;
        EXPECT_EQ(r.out.rfind("użycie: vorta <polecenie>", 0), 0u) << flag;
        for (const auto& c : cliCommands()) {
            // Every form of every command's syntax, and the beginning of its summary.
            std::string_view usage = c.usage;
            // When no newline is left, min clamps e to the end so the last line is still checked.
            // b then becomes size plus 1, which ends the loop.
            for (std::size_t b = 0; b < usage.size();) {
                const std::size_t e = std::min(usage.find('\n', b), usage.size());
                EXPECT_NE(r.out.find(std::string("  ") + std::string(usage.substr(b, e - b)) + "\n"),
                          std::string::npos)
                    << c.name;
                b = e + 1;
            }
            const std::string summary = tr(c.summary);
            // The summary is cut at the first space from position 20 on, or kept whole if there is
            // none, and it must appear indented by six spaces.
            EXPECT_NE(r.out.find("      " + summary.substr(0, summary.find(' ', 20))), std::string::npos)
                << c.name;
        }
    }
}

TEST(CliHelp, EveryCommandAndEveryFormIsListed) {
    const CliRun r = run({"--help"});
    for (const char* form : {"vorta ports",          "vorta scan",           "vorta status",
                             "vorta set-time",       "vorta door",           "vorta config new",
                             "vorta config set",     "vorta config info",    "vorta config export",
                             "vorta config import",  "vorta read",           "vorta write",
                             "vorta register",       "vorta events list",    "vorta events filters",
                             "vorta events export",  "vorta events decode",  "vorta events download",
                             "vorta events report",  "vorta events archive", "vorta schedules show",
                             "vorta schedules edit", "vorta users list",     "vorta users add",
                             "vorta users remove",   "vorta users export",   "vorta users import",
                             "vorta users sync",     "vorta users settle",   "vorta explain",
                             "vorta --version",      "vorta --help"})
        EXPECT_NE(r.out.find("\n  " + std::string(form)), std::string::npos) << form;
}

// A subcommand word before --help must still give the command's usage with code 0 and nothing on
// stderr. The output must begin with the first usage line.
TEST(CliHelp, EveryCommandPrintsItsUsageWithHelpAndExitsZero) {
    for (const auto& c : cliCommands()) {
        for (const Args& args : {Args{c.name, "--help"}, Args{c.name, "list", "--help"}}) {
            const CliRun r = run(args);
            EXPECT_EQ(r.code, 0) << c.name;
            EXPECT_TRUE(r.err.empty()) << c.name << r.err;
            EXPECT_EQ(r.out.rfind("użycie:\n  " + std::string(std::string_view(c.usage).substr(
                                                      0, std::string_view(c.usage).find('\n'))),
                                  0),
                      0u)
                << c.name << "\n"
                << r.out;
            EXPECT_NE(r.out.find(tr(c.summary).substr(0, 20)), std::string::npos) << c.name;
        }
    }
}

// With no arguments, only stderr is written, and it holds the usage.
TEST(CliHelp, NoCommandOrAnUnknownOneIsAUsageError) {
    const CliRun none = run({});
    EXPECT_EQ(none.code, 2);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("użycie: vorta"), std::string::npos);

    const CliRun unknown = run({"frobnicate"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "vorta: nieznane polecenie „frobnicate” (zobacz vorta --help)\n");
}

TEST(CliHelp, AWrongOptionNamesItAndShowsTheCommandsUsage) {
    const CliRun r = run({"scan", "--port", "COM1", "--colour"});
    EXPECT_EQ(r.code, 2);
    EXPECT_EQ(
        r.err.rfind("vorta scan: nieznana albo niepełna opcja „--colour”\nużycie:\n  vorta scan --port P", 0),
        0u)
        << r.err;
}

// --bogus is appended to each form. The first stderr line must name it, followed by the usage of
// the form's first word. This list also covers alarms, events push and central init.
TEST(CliHelp, EveryCommandNamesAnUnknownOptionBeforeAnythingElse) {
    // Required options left out and files that do not exist: the unknown option is still the first
    // thing said, with the command's usage, and nothing is opened.
    const std::vector<Args> forms = {
        {"ports"},
        {"scan"},
        {"status"},
        {"alarms"},
        {"set-time"},
        {"door"},
        {"config", "new", "/nonexistent/a.kkd"},
        {"config", "set", "/nonexistent/a.kkd"},
        {"config", "info", "/nonexistent/a.kkd"},
        {"config", "export", "/nonexistent/a.kkd"},
        {"config", "import", "/nonexistent/a.json"},
        {"read"},
        {"write"},
        {"register"},
        {"events", "list"},
        {"events", "list", "--central", "host=/nonexistent"},
        {"events", "filters"},
        {"events", "export"},
        {"events", "decode", "0102030405060708"},
        {"events", "download"},
        {"events", "report"},
        {"events", "archive"},
        {"events", "push"},
        {"central", "init"},
        {"schedules", "show", "/nonexistent/a.kkd"},
        {"schedules", "edit", "/nonexistent/a.kkd"},
        {"users", "list", "/nonexistent/a.kkd"},
        {"users", "add", "/nonexistent/a.kkd"},
        {"users", "remove", "/nonexistent/a.kkd"},
        {"users", "export", "/nonexistent/a.kkd"},
        {"users", "import", "/nonexistent/a.kkd", "/nonexistent/a.csv"},
        {"users", "sync", "/nonexistent/a.kkd"},
        {"users", "settle"},
        {"explain"},
    };
    // args is taken by value, so push_back changes a copy and forms stays as declared.
    for (Args args : forms) {
        std::string form;
        for (const auto& a : args)
            form += a + " ";
        args.push_back("--bogus");
        const CliRun r = run(args);
        EXPECT_EQ(r.code, 2) << form << "\n" << r.err;
        const std::string first = r.err.substr(0, r.err.find('\n'));
        EXPECT_NE(first.find("„--bogus”"), std::string::npos) << form << "\n" << r.err;
        EXPECT_NE(r.err.find("\nużycie:\n  vorta " + args[0]), std::string::npos) << form << "\n" << r.err;
        EXPECT_TRUE(r.out.empty()) << form << "\n" << r.out;
    }
}
