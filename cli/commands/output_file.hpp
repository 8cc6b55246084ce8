#pragma once
// Files the command-line tool writes for the user (exports): always through the safe replacement of
// core/sys/safe_file.hpp, never onto a file the command reads, a device, a FIFO, a folder or a read-only
// file; one sentence when it is refused.
#include <filesystem>
#include <span>
#include <string>

#include "core/sys/safe_file.hpp"

namespace vorta::cli {

/// "cannot write F: it is a file this command reads." and the like; "" for ReplaceProblem::None.
std::string outputRefusal(const std::string& path, ReplaceProblem problem);

} // namespace vorta::cli
