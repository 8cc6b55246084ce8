#include <gtest/gtest.h>

#include <sstream>

#include "cli/commands/command.hpp"

using namespace vorta::cli;

namespace {
struct CliRun {
    int code;
    std::string out;
    std::string err;
};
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

TEST(CliHelp, HelpListsEveryCommandWithItsUsage) {
    for (const char* flag : {"--help", "-h", "help"}) {
        const CliRun r = run({flag});
        EXPECT_EQ(r.code, 0) << flag;
        EXPECT_EQ(r.out.rfind("usage: vorta <command>", 0), 0u) << flag;
        for (const auto& c : cliCommands()) {
            EXPECT_NE(r.out.find(std::string("  ") + c.usage + "\n"), std::string::npos) << c.name;
            EXPECT_NE(r.out.find(c.summary), std::string::npos) << c.name;
        }
    }
}

TEST(CliHelp, NoCommandOrAnUnknownOneIsAUsageError) {
    const CliRun none = run({});
    EXPECT_EQ(none.code, 2);
    EXPECT_TRUE(none.out.empty());
    EXPECT_NE(none.err.find("usage: vorta"), std::string::npos);

    const CliRun unknown = run({"frobnicate"});
    EXPECT_EQ(unknown.code, 2);
    EXPECT_EQ(unknown.err, "vorta: unknown command \"frobnicate\" (see vorta --help)\n");
}
