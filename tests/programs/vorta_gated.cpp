// vorta-gated: the vorta tool for the tests only (never installed). With VORTA_TEST_SAVE_GATE set to a
// path, a "vorta config" save that holds its lock waits (at most a minute) until that file exists, so a
// test can hold two writers in a race. The release program has no such wait.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "cli/commands/command.hpp"

int main(int argc, char** argv) {
    if (const char* gate = std::getenv("VORTA_TEST_SAVE_GATE"); gate != nullptr && *gate != '\0')
        vorta::cli::setConfigSaveGate([path = std::string(gate)] {
            std::error_code ec;
            for (int i = 0; i < 12000 && !std::filesystem::exists(path, ec); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    vorta::cli::Args args(argv + 1, argv + argc);
    return vorta::cli::runCli(args, std::cout, std::cerr);
}
