#pragma once
// A command of the "vorta" tool: its name, a usage line, a one-line summary and the function that runs it.
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace vorta {
struct LockHolder;
}

namespace vorta::cli {

using Args = std::vector<std::string>;

struct CliCommand {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const Args& args, std::ostream& out, std::ostream& err);
};

/// Every command, in the order "vorta --help" lists them.
std::span<const CliCommand> cliCommands();

/// The sentence that names the holder of a configuration file's lock ("site.kkd is open in VortaLight
/// (process 4711).").
std::string lockSentence(const std::string& path, const LockHolder& holder);

/// Runs the tool on argv-style arguments (without the program name); returns the exit code.
int runCli(const Args& args, std::ostream& out, std::ostream& err);

} // namespace vorta::cli
