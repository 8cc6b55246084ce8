#pragma once
// Runs the command-line tool in process and keeps what it printed; reads a file whole.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "cli/commands/command.hpp"

namespace vorta::test {

struct CliRun {
    int code = -1;
    std::string out, err;
};

inline CliRun run(const cli::Args& args) {
    std::ostringstream out, err;
    CliRun r;
    r.code = cli::runCli(args, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

inline std::string fileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

} // namespace vorta::test
