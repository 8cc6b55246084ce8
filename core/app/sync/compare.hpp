#pragma once
// Comparison of PC data with the module-side copies of one module, category by category, and the
// decisions that bring both sides into agreement.
//
// A category whose module-side copy was not read is "not compared": it never counts as equal, so a module
// whose copies could not be read is never taken for synchronised.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/controller/kloc.hpp"
#include "core/controller/transfer/transfer_link.hpp"
#include "core/text/text.hpp"

namespace vorta {

/// Options categories (bits of the options mask).
enum : std::uint8_t {
    kCatOutputs = 1,
    kCatInputs = 2,
    kCatDoor = 4,
    kCatOptions = 8,
    kCatLcd = 16,
    kCatKeypad = 32,
    kCatDst = 64,
    kCatTransmission = 128,
};
/// Schedules categories (bits of the schedules mask).
enum : std::uint8_t {
    kSchTimeFrames = 1,
    kSchWeekly = 2,
    kSchExcFrames = 4,
    kSchExceptions = 8,
    kSchExcValues = 16,
};

/// The option identifiers of an options category bit, and the whole page bytes it also covers.
struct OptionCategory {
    std::uint8_t bit;
    TextId caption;
    std::vector<int> identifiers;
    std::vector<int> wholeBytes;
};
const std::vector<OptionCategory>& optionCategories();

/// Options mask: the categories whose options differ. Options-page cells equal on both sides are marked
/// clean. 0 without an options copy.
std::uint8_t compareOptions(TKloc& module);
/// Schedules mask against the shared images and the exception lists of env; clears the PC change bits
/// of equal areas. 0 without a schedules read.
std::uint8_t compareSchedules(TKloc& module, const TransferEnv& env);
/// 1 options (or schedules) differ, 2 user conflicts, 0 nothing differs.
int moduleDifference(TKloc& module, const TransferEnv& env, int userConflicts = 0);
/// Whether anything was read to compare with (the options, schedules or users read flag).
bool comparable(const TKloc& module);
/// The marker category mask for markComparison: nothing when the module could not be compared.
std::optional<std::uint8_t> comparisonMask(TKloc& module, const TransferEnv& env, int userConflicts = 0);

/// One row of the comparison lists.
struct CompareRow {
    enum class Kind { Options, TimeFrames, Weekly, Exception } kind = Kind::Options;
    std::uint8_t bit = 0; // options category or schedules category
    int number = 0;       // schedule or exception number
    std::string caption;
    std::string pcText;
    std::string moduleText;
};
std::vector<CompareRow> optionRows(const TKloc& module, std::uint8_t optionsMask);
std::vector<CompareRow> scheduleRows(const TKloc& module, const TransferEnv& env, std::uint8_t schedulesMask);

enum class Decision { Undecided, ToProgram, ToModule };

struct ApplyResult {
    bool anyToProgram = false;
    bool anyToModule = false;
};
/// Applies the decisions of the options categories (bits) and schedules categories (bits): "to the
/// program" takes the module's data into the PC images, "to the module" puts the PC's into the
/// module-side copies (marked, for the write-back).
ApplyResult applyDecisions(TKloc& module, TransferEnv& env, std::uint8_t optionsToProgram,
                           std::uint8_t optionsToModule, std::uint8_t schedulesToProgram,
                           std::uint8_t schedulesToModule);

} // namespace vorta
