#pragma once
// A command of the "vorta" tool: its name, a usage line, a one-line summary and the function that runs it.
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/site/site_texts.hpp" // the sentences of the failures every command meets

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

/// Test seam: called by every save of "vorta config" once it holds the file's lock, before anything is
/// written (a test program holds two writers in a race with it). The release program never sets it.
void setConfigSaveGate(std::function<void()> gate);

/// Runs the tool on argv-style arguments (without the program name); returns the exit code.
int runCli(const Args& args, std::ostream& out, std::ostream& err);

} // namespace vorta::cli
