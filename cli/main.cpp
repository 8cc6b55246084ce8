#include <iostream>

#include "cli/commands/command.hpp"
#include "core/text/language_module.hpp"

int main(int argc, char** argv) {
    // The language comes first: every sentence of the tool is taken from the string table.
    vorta::activateRunningToolLanguage();
    vorta::cli::Args args(argv + 1, argv + argc);
    return vorta::cli::runCli(args, std::cout, std::cerr);
}
