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

/// The longest names the file keeps: daily and weekly schedules 32 characters, exceptions and exceptional
/// daily schedules 64.
inline constexpr std::size_t kScheduleNameChars = 32;
inline constexpr std::size_t kExceptionNameChars = 64;

/// The refusal of a name a schedule record cannot keep (longer than maxChars code-page characters, or a
/// character the file cannot hold), with the message every editor and import gives; ok when it fits.
SchedResult nameFits(const std::string& name, std::size_t maxChars);

/// Bits of a module's PC change flags that a schedule change sets.
inline constexpr std::uint8_t kScheduleChangedWeekly = 1; ///< weekly schedules and exception areas
inline constexpr std::uint8_t kScheduleChangedDaily = 2;  ///< time frames

/// After every schedule change: the configuration is modified and every module's PC change flags get
/// the bits, so the next schedules write sends the areas. The caller holds the model lock.
void markSchedulesChanged(Configuration& config, std::uint8_t bits);

} // namespace vorta
