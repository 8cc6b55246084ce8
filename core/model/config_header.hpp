/*
 * Holds the configuration header as one fixed byte array and reads or writes every field in place
 * at constant offsets. Text fields go through rec::getText and rec::setText on a subspan of a
 * fixed width, and numbers go through rec::getU16 and rec::getU32. The shared images and the name
 * tables are spans over their ranges of b. The views returned by timeFrames, weekly, dailyNames
 * and weeklyNames write straight into b, so they are valid only while this header object lives.
 * TInfoNames handles the five information input names the same way.
 */
#pragma once
// The configuration header (21104 bytes, little-endian): settings, counts, the shared time-frame and
// weekly images and the two schedule-name tables. Reserved ranges are kept as they are.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/records/schedule_records.hpp"
#include "core/records/user_records.hpp"

namespace vorta {

struct TConfigHeader {
    static constexpr std::size_t kSize = 21104;
    // Two bytes short of kSize: kSoundAlarms (21102) and kArchivePeriod (21103) lie just past it.
    static constexpr std::size_t kOldSize = 21102;
    std::array<std::uint8_t, kSize> b{};

    // Offsets of the fields.
    static constexpr std::size_t kVersion = 0, kName = 21, kDescription = 86, kSystemId = 215, kFlags = 225,
                                 kPeriod = 324, kGroupAssignments = 325, kExceptions = 329,
                                 kExceptionValues = 331, kExcSchedules = 333, kExcFrames = 335,
                                 kExportFlags = 337, kLinesPerFile = 339, kPortName = 343, kConverter = 349,
                                 kHeaderSize = 358, kModules = 360, kUsers = 362, kGroups = 364,
                                 kUserAssignments = 366, kSelectedModule = 370, kArea2 = 374, kArea3 = 1562,
                                 kDailyNames = 3938, kWeeklyNames = 12386, kAlarmSound = 20834,
                                 kArchiveTime = 21090, kArchiveWeekday = 21095, kArchiveDay = 21096,
                                 kAutoDownload = 21097, kSettingFlag = 21098, kPopupAlarms = 21099,
                                 kAutoArchive = 21101, kSoundAlarms = 21102, kArchivePeriod = 21103;

    // The text fields sit back to back: version 0 + 21 ends at kName 21, name 21 + 65 ends at
    // kDescription 86, and description 86 + 129 ends at kSystemId 215.
    std::string version() const { return text(kVersion, 21); }
    void setVersion(std::string_view v) { setText(kVersion, 21, v); }
    std::string name() const { return text(kName, 65); }
    void setName(std::string_view v) { setText(kName, 65, v); }
    std::string description() const { return text(kDescription, 129); }
    void setDescription(std::string_view v) { setText(kDescription, 129, v); }
    // A writable view of the ten system identifier bytes, kept as raw bytes rather than text.
    std::span<std::uint8_t, 10> systemId() { return std::span<std::uint8_t, 10>(&b[kSystemId], 10); }
    std::span<const std::uint8_t, 10> systemId() const {
        return std::span<const std::uint8_t, 10>(&b[kSystemId], 10);
    }
    std::string portName() const { return text(kPortName, 6); }
    void setPortName(std::string_view v) { setText(kPortName, 6, v); }
    std::string archiveTime() const { return text(kArchiveTime, 5); }
    void setArchiveTime(std::string_view v) { setText(kArchiveTime, 5, v); }
    std::string alarmSound() const { return text(kAlarmSound, 256); }
    void setAlarmSound(std::string_view v) { setText(kAlarmSound, 256, v); }

    // Fields without their own accessor are read and written through these with an offset
    // constant, e.g. u16(kModules) for the two bytes before kUsers.
    std::uint16_t u16(std::size_t off) const { return rec::getU16(&b[off]); }
    void setU16(std::size_t off, std::uint16_t v) { rec::setU16(&b[off], v); }
    std::uint32_t u32(std::size_t off) const { return rec::getU32(&b[off]); }
    void setU32(std::size_t off, std::uint32_t v) { rec::setU32(&b[off], v); }
    // The value is stored as an unsigned 32-bit number and cast back to a signed one, so the -1
    // that makeNew stores reads back as -1.
    int selectedModule() const { return static_cast<std::int32_t>(u32(kSelectedModule)); }
    void setSelectedModule(int v) { setU32(kSelectedModule, static_cast<std::uint32_t>(v)); }

    TimeFrameImage timeFrames() {
        return TimeFrameImage(
            std::span<std::uint8_t, TimeFrameImage::kBytes>(&b[kArea2], TimeFrameImage::kBytes));
    }
    WeeklyImage weekly() {
        return WeeklyImage(std::span<std::uint8_t, WeeklyImage::kBytes>(&b[kArea3], WeeklyImage::kBytes));
    }
    ScheduleNames dailyNames() {
        return ScheduleNames(
            std::span<std::uint8_t, ScheduleNames::kBytes>(&b[kDailyNames], ScheduleNames::kBytes));
    }
    ScheduleNames weeklyNames() {
        return ScheduleNames(
            std::span<std::uint8_t, ScheduleNames::kBytes>(&b[kWeeklyNames], ScheduleNames::kBytes));
    }

    /// The state of a cleared model: zero, with the area 2 and 3 images filled with 255.
    void clear();

private:
    // Each text accessor passes its field width, and the subspan keeps getText and setText inside
    // that field.
    std::string text(std::size_t off, std::size_t n) const {
        return rec::getText(std::span(b).subspan(off, n));
    }
    void setText(std::size_t off, std::size_t n, std::string_view v) {
        rec::setText(std::span(b).subspan(off, n), v);
    }
};

/// The five information input names (block 2: 5 x string[45]).
struct TInfoNames {
    // Five slots of 46 bytes each (5 × 46 = 230); name(i) and setName(i) use bytes i*46 to
    // i*46+45, so i must lie in 0..4.
    static constexpr std::size_t kSize = 230;
    std::array<std::uint8_t, kSize> b{};
    std::string name(int i) const {
        return rec::getText(std::span(b).subspan(static_cast<std::size_t>(i) * 46, 46));
    }
    void setName(int i, std::string_view v) {
        rec::setText(std::span(b).subspan(static_cast<std::size_t>(i) * 46, 46), v);
    }
};

} // namespace vorta
