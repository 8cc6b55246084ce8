#include "cli/commands/command.hpp"

namespace vorta::cli {

// Each command file declares its run function here; keep the list in the order of --help.

std::span<const CliCommand> cliCommands() {
    static const CliCommand kCommands[] = {
        {"--version", "vorta --version", "print the program identifier and version", nullptr},
    };
    return kCommands;
}

} // namespace vorta::cli
