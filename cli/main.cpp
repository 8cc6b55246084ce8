#include <iostream>

#include "cli/commands/command.hpp"

int main(int argc, char** argv) {
    vorta::cli::Args args(argv + 1, argv + argc);
    return vorta::cli::runCli(args, std::cout, std::cerr);
}
