#pragma once
// Decoding of what modules report (module information, clock, supply voltage) and the context the
// supervision operations of TKloc run in.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/sys/local_time.hpp"

namespace vorta {

class TKloc;

/// What the supervision of one module needs to know about the configuration and the program.
struct SupervisionContext {
    int moduleCount = 1;
    std::array<std::uint8_t, 10> systemId{}; // the configuration's system identifier
    bool linkOpen = true;
    bool userSync = false;         // configuration flag 128: import module-side user changes
    bool writeOnlyChanged = false; // the setting that writes only changed data
    std::string configName;        // for the "dtKKD" settings section
    /// Queues a job (type) for a module; used for the user synchronisation request (kJobSync).
    std::function<void(int type, TKloc& module)> queueJob;
};

/// The time after which a module that does not answer counts as lost: max(n x 10000, 30000) ms.
inline std::int64_t lossTimeMs(int moduleCount) {
    const std::int64_t t = static_cast<std::int64_t>(moduleCount) * 10000;
    return t > 30000 ? t : 30000;
}

/// Supply voltage from status byte 5.
inline double supplyVolts(std::uint8_t b) { return b * 73.5 / 1203.2; }

/// The decoded module information answer.
struct ModuleInfo {
    bool powerVariant = false;
    bool wiegandVariant = false;
    bool newGeneration = false;
    int firmware = 0;  // e.g. 301
    int buildDate = 0; // yyyymmdd, 0 when the date characters are not digits
    std::string versionText;
    int model() const { return 1 + (wiegandVariant ? 1 : 0) + (powerVariant ? 2 : 0); }
};

/// Decodes the 14-byte module information; nothing when byte 0 is 0 or a version character is not a digit.
std::optional<ModuleInfo> decodeModuleInfo(std::span<const std::uint8_t, 14> info);
/// yyyymmdd from bytes 3..10 of the module information, 0 when they are not digits.
int buildDateOf(std::span<const std::uint8_t, 14> info);

/// Result of the firmware compatibility check.
enum class FirmwareCheck : std::uint8_t { Ok = 0, Unsupported = 1, TooOld = 2 };
inline constexpr int kSupportedMajor = 30;
inline constexpr const char* kRequiredFirmwareText = "v3.01 05.08.2016";
/// The text the program shows for a firmware notice (empty for Ok).
std::string firmwareNoticeText(FirmwareCheck check);
/// The required build date: 20110105 for the model with both variant bits, 20091123 for the others.
int requiredBuildDate(bool powerVariant, bool wiegandVariant);

/// A module clock: the seven packed-decimal bytes year (within the century), month, day, day of week
/// (1 = Monday), hour, minute, second.
struct ModuleClock {
    LocalDateTime at;
    int dayOfWeek = 0;
};
/// Decodes the seven clock bytes; nothing when they fail the plausibility test (day and month non-zero,
/// hours, minutes and seconds at most 60, day of week 1..7).
std::optional<ModuleClock> decodeClockBytes(std::span<const std::uint8_t, 7> bytes);
/// The seven clock bytes of a local time (the inverse of decodeClockBytes).
std::array<std::uint8_t, 7> encodeClockBytes(const LocalDateTime& at);

} // namespace vorta
