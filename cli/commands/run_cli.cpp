/*
 * Dispatches the tool's command line: the first argument picks an entry of cliCommands() by its
 * exact name, and the remaining arguments go to that entry's run function. Help for the whole tool
 * and for one command is built from each entry's usage lines and translated summary, wrapped at
 * 100 characters. usageError writes a command's syntax to the error stream and returns 2, the exit
 * code for a bad command line. runCli returns 0 after help and 2 when there are no arguments or
 * the command is unknown.
 */
#include <algorithm>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// Linear search over cliCommands(); the result points into that list, or is null when no entry's
// name matches exactly.
const CliCommand* commandNamed(const std::string& name) {
    for (const auto& c : cliCommands())
        if (name == c.name)
            return &c;
    return nullptr;
}

/// The syntax lines of a command, each after `indent`.
void syntax(Say& say, const CliCommand& c, const std::string& indent) {
    std::string_view u = c.usage;
    // find gives npos when no break remains, and min clamps it to the size so the last line is
    // printed too; a trailing '\n' adds no empty line because begin then equals the size.
    for (std::size_t begin = 0; begin < u.size();) {
        const std::size_t end = std::min(u.find('\n', begin), u.size());
        say << indent << u.substr(begin, end - begin) << '\n';
        begin = end + 1;
    }
}

/// A sentence cut at blanks into lines of at most `width` characters, each after `indent`.
void wrapped(Say& say, const std::string& text, const std::string& indent, std::size_t width = 100) {
    std::string line;
    std::size_t chars = 0; // UTF-8 characters in line
    const auto flush = [&] {
        say << indent << line << '\n';
        line.clear();
        chars = 0;
    };
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t end = text.find(' ', begin);
        if (end == std::string::npos)
            end = text.size();
        const std::string word = text.substr(begin, end - begin);
        // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte "é"
        // adds one to the width, not two.
        const auto wordChars = static_cast<std::size_t>(std::count_if(
            word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
        // A line breaks only if it already holds something: with width 100, a line of 95
        // characters and a 5-character word give 95+1+5=101, so the line is flushed first. A
        // single word longer than the width stays whole on its own line.
        if (chars > 0 && chars + 1 + wordChars > width)
            flush();
        if (chars > 0) {
            line += ' ';
            ++chars;
        }
        line += word;
        chars += wordChars;
        begin = end + 1;
    }
    // Empty text prints nothing.
    if (chars > 0)
        flush();
}

void printHelp(std::ostream& os) {
    Say say(os);
    say.line(tr(txt::kToolHelpUsage)).line("").line(tr(txt::kToolHelpCommands));
    say << "  vorta --help" << '\n';
    wrapped(say, tr(txt::kToolHelpHelp), "      ");
    for (const auto& c : cliCommands()) {
        syntax(say, c, "  ");
        wrapped(say, tr(c.summary), "      ");
    }
}

void printCommandHelp(std::ostream& os, const CliCommand& c) {
    Say say(os);
    say << tr(txt::kToolUsageWord) << '\n';
    syntax(say, c, "  ");
    say << '\n';
    wrapped(say, tr(c.summary), "");
}

} // namespace

int usageError(std::ostream& err, const char* command) {
    Say say(err);
    const CliCommand* c = commandNamed(command);
    if (c == nullptr)
        return 2;
    say << tr(txt::kToolUsageWord) << '\n';
    syntax(say, *c, "  ");
    return 2;
}

int usageError(std::ostream& err, const char* command, const std::string& sentence) {
    Say(err) << "vorta " << command << ": " << sentence << '\n';
    return usageError(err, command);
}

int runCli(const Args& args, std::ostream& out, std::ostream& err) {
    // No arguments at all: the full help goes to the error stream and the exit code is 2.
    if (args.empty()) {
        printHelp(err);
        return 2;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        printHelp(out);
        return 0;
    }
    const CliCommand* c = commandNamed(args[0]);
    if (c == nullptr) {
        Say(err) << "vorta: " << trf(txt::kToolUnknownCommand, {args[0]}) << '\n';
        return 2;
    }
    // An entry without a run function, or a "--help" anywhere after the command, shows that
    // command's help instead of running it. The one exception is a run-less entry given alone as
    // "--version", which prints the program identity and version.
    if (c->run == nullptr || std::find(args.begin() + 1, args.end(), "--help") != args.end()) {
        if (c->run == nullptr && args.size() == 1 && args[0] == "--version") {
            out << kProgramIdent << " " << kVersionText << "\n";
            return 0;
        }
        printCommandHelp(out, *c);
        return 0;
    }
    // The command gets its arguments without its own name.
    return c->run(Args(args.begin() + 1, args.end()), out, err);
}

} // namespace vorta::cli
