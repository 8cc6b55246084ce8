#include "cli/commands/output_file.hpp"

namespace vorta::cli {

std::string outputRefusal(const std::string& path, ReplaceProblem problem) {
    switch (problem) {
    case ReplaceProblem::None:
        return {};
    case ReplaceProblem::IsInput:
        return "cannot write " + path + ": it is a file this command reads, so it was left as it was.";
    case ReplaceProblem::NotRegular:
        return "cannot write " + path + ": it is not a regular file.";
    case ReplaceProblem::NoFolder:
        return "cannot write " + path + ": its folder does not exist.";
    case ReplaceProblem::ReadOnly:
        return "cannot write " + path + ": the file is read-only, so it was left as it was.";
    case ReplaceProblem::Unusable:
        return "cannot write " + path + ": the path cannot be followed (a loop of symbolic links).";
    case ReplaceProblem::Create:
    case ReplaceProblem::Write:
    case ReplaceProblem::Replace:
        break;
    }
    return "cannot write " + path + "; it was left as it was.";
}

} // namespace vorta::cli
