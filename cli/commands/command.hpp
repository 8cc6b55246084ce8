#pragma once
// A command of the "vorta" tool: its name, its usage (the syntax, the same for --help and a usage error),
// a summary (a sentence of the string table) and the function that runs it.
#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "core/site/site_texts.hpp" // the sentences of the failures every command meets
#include "core/text/text.hpp"

namespace vorta::cli {

using Args = std::vector<std::string>;

struct CliCommand {
    const char* name;
    /// The syntax, one line per form; words in capitals stand for values, [ ] is optional, | a choice.
    const char* usage;
    TextId summary;
    int (*run)(const Args& args, std::ostream& out, std::ostream& err);
};

/// Every command, in the order "vorta --help" lists them.
std::span<const CliCommand> cliCommands();

/// Test seam: called by every save of "vorta config" once it holds the file's lock, before anything is
/// written (a test program holds two writers in a race with it). The release program never sets it.
void setConfigSaveGate(std::function<void()> gate);

/// Runs the tool on argv-style arguments (without the program name); returns the exit code.
/// "vorta X --help" prints X's usage and summary and exits 0.
int runCli(const Args& args, std::ostream& out, std::ostream& err);

/// "użycie: <the command's syntax>" (each further form on its own line) to err; returns 2, the exit code
/// of a usage error.
int usageError(std::ostream& err, const char* command);
/// "vorta <command>: <sentence>" and the command's usage to err; returns 2.
int usageError(std::ostream& err, const char* command, const std::string& sentence);

} // namespace vorta::cli
