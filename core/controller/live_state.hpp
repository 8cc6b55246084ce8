#pragma once
// The live state of one module: what polling and jobs learned from it (link, registration, identity,
// module state, change flags, status and alarm bits, clock, power and version information).
#include <array>
#include <cstdint>
#include <string>

namespace vorta {

/// Registration states.
enum : std::uint8_t { kRegUnknown = 0, kRegFactory = 1, kRegForeign = 2, kRegOwn = 3 };
/// Identity states.
enum : std::uint8_t {
    kIdUnknown = 0,
    kIdSerialDiffers = 1,
    kIdNoSerial = 2,
    kIdMalformed = 4,
    kIdMatches = 5,
};
/// Module states.
enum : std::uint8_t {
    kModNotEvaluated = 0,
    kModNoLink = 1,
    kModNotRegistered = 2,
    kModSynchronised = 3,
    kModRegistered = 4,
};
/// Change flags.
enum : std::uint16_t {
    kChgNotAnswered = 1,
    kChgNoOwnWrite = 2,
    kChgOtherPc = 4,
    kChgPcOptions = 8,
    kChgPcSchedules = 16,
    kChgPcUsers = 32,
    kChgModule = 64,
    kChgModuleOptions = 128,
    kChgModuleUsers = 256,
    kChgModuleCat2 = 512,
    kChgModuleCat3 = 1024,
    kChgModuleAny = kChgModule | kChgModuleOptions | kChgModuleUsers | kChgModuleCat2 | kChgModuleCat3,
};
/// Change summary bits.
enum : std::uint8_t { kSumModuleChanges = 1, kSumOtherPc = 2, kSumComparePending = 4 };
/// Alarm bits.
enum : std::uint32_t { kAlarmState = 1, kAlarmAlarm = 2 };

/// Power and version information of a module.
struct TypPower {
    std::uint8_t valid = 0;
    std::uint8_t spare = 1;
    std::uint8_t newGeneration = 0; // model byte & 0x7F >= 50
    std::uint8_t powerVariant = 0;
    std::uint8_t statusBit0 = 0; // status byte 3 bit 0
    std::uint8_t wiegandVariant = 0;
    std::uint8_t statusBit1 = 0; // status byte 3 bit 1
    std::uint8_t statusBit6 = 0; // status byte 3 bit 6
    std::uint8_t editMode = 0;
    double voltage = 0.0;
    std::int32_t firmware = 0; // e.g. 202
    std::string listText;
    std::string versionText;
    friend bool operator==(const TypPower&, const TypPower&) = default;
};

/// One entry of the alarm-state table.
struct TAlRecKKD {
    std::uint8_t state = 0; // 0 off, 1 active and not acknowledged, 2 acknowledged
    std::uint8_t active = 0;
    std::string text; // the entry's identifier
    friend bool operator==(const TAlRecKKD&, const TAlRecKKD&) = default;
};

/// Kinds of status-table entries: what they add to the alarm bits.
enum class StatusKind : std::uint8_t { None = 0, State = 1, Alarm = 2 };

struct StatusEntry {
    int statusByte;
    std::uint8_t mask;
    StatusKind kind;
    const char* identifier;
};

inline constexpr int kStatusEntries = 21;
inline constexpr int kAlarmTableSize = 23;
/// Entries 1..21 of the status table (index 0 is entry 1).
const std::array<StatusEntry, kStatusEntries>& statusTable();

/// Every field of the live state; copied whole for readers (see TKloc::liveSnapshot).
struct TKlocLive {
    std::int32_t eventWriteIndex = -1;
    std::int32_t eventCount = -1;
    std::array<std::uint8_t, 3> readFlags{}; // options, schedules, users read
    std::array<std::uint8_t, 8> statusBits0{};
    std::uint8_t registration = kRegUnknown;
    std::uint8_t prevRegistration = kRegUnknown;
    std::uint8_t identity = kIdUnknown;
    std::uint8_t prevIdentity = kIdUnknown;
    std::uint8_t moduleState = kModNotEvaluated;
    std::uint8_t prevModuleState = kModNotEvaluated;
    std::uint8_t link = 0;
    std::uint8_t prevLink = 0;
    std::int64_t lastLinkCheck = 0;
    std::array<std::uint8_t, 24> reservedCounters{};
    std::int64_t lastSyncRequest = 0;
    std::int64_t lastAnswer = 0;
    std::int64_t lastPollDecision = 0;
    std::int64_t lastConnection = 0;
    std::array<std::uint8_t, 1024> userPresence{};
    std::array<std::uint8_t, 41> statusAnswer{};
    std::array<std::uint8_t, 23> clockScratch{};
    bool clockScratchRead = false;
    std::int64_t lastClockRead = 0;
    std::int64_t lastAnswerTime = 0; // local Unix seconds
    std::int64_t moduleClock = 0;    // local Unix seconds, 0 = not read
    std::int64_t moduleLastPcWrite = 0;
    std::int64_t moduleLastPcWriteCopy = 0;
    std::uint8_t dayOfWeek = 0;
    std::int32_t clockDeviationCount = 0;
    std::uint8_t clockDeviationFlag = 0;
    std::uint8_t resetPending = 0;
    std::uint8_t changeSummary = 0;
    std::uint8_t prevChangeSummary = 0;
    std::uint8_t comparisonActive = 0;
    std::uint8_t comparisonRequested = 0;
    std::uint32_t alarmBits = 0;
    std::uint32_t prevAlarmBits = 0;
    std::uint16_t changeFlags = kChgNotAnswered;
    std::uint16_t prevChangeFlags = 0;
    std::array<std::uint8_t, 14> moduleInfo{};
    TypPower power;
    TypPower prevPower;
    std::uint8_t lastOperation = 0;
    std::uint8_t clockInvalid = 0;
    std::uint8_t doorUnblocked = 0;
    std::uint8_t doorBlocked = 0;
    std::uint8_t terminalFlag = 0;
    std::array<std::uint8_t, 10> statusBytes{};
    std::array<TAlRecKKD, kAlarmTableSize> alarmTable{};
    std::uint8_t oldFirmware = 0;
    std::uint8_t firmwareNotice = 0; // FirmwareCheck of the last check
};

} // namespace vorta
