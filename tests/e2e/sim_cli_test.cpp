// The vorta-sim program's command line.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/e2e/run_vorta.hpp"

using vorta::test::runProgram;
using vorta::test::simProgram;

// Each case is one bad option after --no-alias. The run must end with exit code 2 and print that
// case's message. It must also print no "device " line before stopping.
TEST(SimCli, FaultValuesOutsideTheirRangeAreRefusedBeforeStarting) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const Case cases[] = {
        {{"--drop", "150"}, "vorta-sim: --drop przyjmuje procent 0..100, a nie „150”"},
        {{"--corrupt", "-5"}, "vorta-sim: --corrupt przyjmuje procent 0..100, a nie „-5”"},
        {{"--noise", "1000"}, "vorta-sim: --noise przyjmuje liczbę bajtów 0..64, a nie „1000”"},
        {{"--delay", "5s"}, "vorta-sim: --delay przyjmuje milisekundy 0..60000, a nie „5s”"},
        {{"--seed", "99999999999"}, "vorta-sim: --seed przyjmuje liczbę 0..4294967295, a nie „99999999999”"},
        {{"--delay"}, "vorta-sim: --delay wymaga wartości"},
        {{"--baud", "0"}, "vorta-sim: --baud przyjmuje prędkość 50..4000000"},
        {{"--colour"}, "vorta-sim: nieznana albo niepełna opcja „--colour”\nużycie: vorta-sim [opcje]"},
        {{"--module", "256"}, "vorta-sim: zły adres modułu „256” (1..255)"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--no-alias"};
        // The case's arguments go after --no-alias, so --no-alias is the first argument in every
        // run and each case differs only in its own option.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runProgram(simProgram(), args);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        // This is a substring search, not an equality check. The --colour refusal continues with a
        // usage line after the quoted text, and the output may hold other text around the message.
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("device "), std::string::npos) << r.out; // never started
    }
}

// Three ways of giving one address twice are tried: --module with the same value twice, a second
// --module with the same address plus a suffix, and a modules file. Each is refused with exit code
// 2 and the "podano dwa razy" message.
TEST(SimCli, AModuleGivenTwiceIsRefusedBeforeStarting) {
    const char* modulesFile = "/tmp/vorta_sim_twice.txt";
    {
        std::FILE* f = std::fopen(modulesFile, "w");
        ASSERT_NE(f, nullptr);
        // The first line "5" and the third line "5,factory" share address 5 although their
        // suffixes differ, so the duplicate is caught by address alone. The line "7,fw=v2.05" is a
        // distinct module between them.
        std::fputs("5\n7,fw=v2.05\n5,factory\n", f);
        std::fclose(f);
    }
    const std::vector<std::vector<std::string>> cases = {
        {"--module", "1", "--module", "1"},
        {"--module", "3", "--module", "3,factory"},
        {"--modules", modulesFile},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--no-alias"};
        args.insert(args.end(), c.begin(), c.end());
        const auto r = runProgram(simProgram(), args);
        EXPECT_EQ(r.exitCode, 2) << r.out;
        EXPECT_NE(r.out.find("podano dwa razy"), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("device "), std::string::npos) << r.out;
    }
    std::remove(modulesFile);
}
