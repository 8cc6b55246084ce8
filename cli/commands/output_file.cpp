/*
 * Turns a ReplaceProblem from the safe replacement into the one sentence shown when an output file
 * is refused. None gives an empty string, each specific refusal has its own sentence naming the
 * path, and the plain input/output failures share one general save-failed sentence.
 */
#include "cli/commands/output_file.hpp"

#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta::cli {

std::string outputRefusal(const std::string& path, ReplaceProblem problem) {
    switch (problem) {
    case ReplaceProblem::None:
        return {};
    case ReplaceProblem::IsInput:
        return trf(txt::kToolOutputIsReadInput, {path});
    case ReplaceProblem::NotRegular:
        return trf(txt::kToolSaveNotRegular, {path});
    case ReplaceProblem::NoFolder:
        return trf(txt::kToolSaveNoFolder, {path});
    case ReplaceProblem::ReadOnly:
        return trf(txt::kToolSaveReadOnly, {path});
    case ReplaceProblem::Unusable:
        return trf(txt::kToolOutputLoop, {path});
    // The three input/output failures fall out of the switch to the general save-failed sentence
    // below. That sentence also covers any value not listed.
    case ReplaceProblem::Create:
    case ReplaceProblem::Write:
    case ReplaceProblem::Replace:
        break;
    }
    return trf(txt::kToolSaveFailed, {path});
}

} // namespace vorta::cli
