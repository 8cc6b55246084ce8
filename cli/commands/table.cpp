#include "cli/commands/command.hpp"

namespace vorta::cli {

// Each command file declares its run function here; keep the list in the order of --help.
int runPorts(const Args& args, std::ostream& out, std::ostream& err);
int runScan(const Args& args, std::ostream& out, std::ostream& err);

std::span<const CliCommand> cliCommands() {
    static const CliCommand kCommands[] = {
        {"--version", "vorta --version", "print the program identifier and version", nullptr},
        {"ports", "vorta ports [--json]", "list the serial ports and mark the USB <--> RS485 converter",
         runPorts},
        {"scan", "vorta scan --port P [--from A] [--to B] [--json] [--interval MS] [--limit MS]",
         "search the bus for modules: address and serial number of each", runScan},
    };
    return kCommands;
}

} // namespace vorta::cli
