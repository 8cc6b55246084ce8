#pragma once
// What a schedule operation reports: success, or the message that refuses it (the same words in the windows
// and the command-line tool), and the number it made or changed.
#include <cstdint>
#include <string>
#include <vector>

#include "core/sys/format.hpp"
#include "core/text/text.hpp"

namespace vorta {

class Configuration;

struct SchedResult {
    bool ok = true;
    TextId message = 0;          ///< the refusal's text (0 when none)
    std::vector<FormatArg> args; ///< its placeholders
    int number = 0;              ///< the schedule, frame or exception made or changed

    static SchedResult done(int number = 0) { return {true, 0, {}, number}; }
    static SchedResult refused(TextId message, std::vector<FormatArg> args = {}) {
        return {false, message, std::move(args), 0};
    }
    /// The message as shown ("" when there is none).
    std::string text() const { return message == 0 ? std::string() : trf(message, args); }
};

/// Bits of a module's PC change flags that a schedule change sets.
inline constexpr std::uint8_t kScheduleChangedWeekly = 1; ///< weekly schedules and exception areas
inline constexpr std::uint8_t kScheduleChangedDaily = 2;  ///< time frames

/// After every schedule change: the configuration is modified and every module's PC change flags get
/// the bits, so the next schedules write sends the areas. The caller holds the model lock.
void markSchedulesChanged(Configuration& config, std::uint8_t bits);

} // namespace vorta
