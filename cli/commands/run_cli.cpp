#include "cli/commands/command.hpp"
#include "core/sys/version.hpp"

namespace vorta::cli {

namespace {
void printHelp(std::ostream& out) {
    out << "usage: vorta <command> [options]\n\ncommands:\n"
        << "  vorta --help\n      list the commands\n";
    for (const auto& c : cliCommands())
        out << "  " << c.usage << "\n      " << c.summary << "\n";
}
} // namespace

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        printHelp(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(out);
        return 0;
    }
    if (args[0] == "--version") {
        out << kProgramIdent << " " << kVersionText << "\n";
        return 0;
    }
    for (const auto& c : cliCommands()) {
        if (args[0] == c.name && c.run != nullptr)
            return c.run(Args(args.begin() + 1, args.end()), out, err);
    }
    err << "vorta: unknown command \"" << args[0] << "\" (see vorta --help)\n";
    return 2;
}

} // namespace vorta::cli
