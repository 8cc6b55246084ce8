#pragma once
// The schedule data the configuration keeps: the shared time-frame and weekly images (9-byte cells),
// the two 256-entry name tables, and the exception lists' fixed-layout records.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/records/user_records.hpp"

namespace vorta {

/// A time frame value: start and end minute (0..1440) packed as start * 2048 + end, 24 bits big-endian.
struct FrameValue {
    int start = 0;
    int end = 0;
    bool isFrame() const { return start <= 1440 && end <= 1440; }
    friend bool operator==(const FrameValue&, const FrameValue&) = default;
};
FrameValue readFrameValue(std::span<const std::uint8_t, 3> b);
void writeFrameValue(std::span<std::uint8_t, 3> b, FrameValue v);

/// Area images are cells of 8 data bytes and a mark byte (255 = clean, 1 = changed by an editor).
namespace schedcell {
inline constexpr std::size_t kSize = 9;
inline constexpr std::uint8_t kChanged = 1;
} // namespace schedcell

/// The shared time-frame image (area 2: 132 cells, 264 frame slots of 4 bytes).
class TimeFrameImage {
public:
    static constexpr std::size_t kCells = 132;
    static constexpr std::size_t kBytes = kCells * schedcell::kSize;
    static constexpr std::size_t kSlots = 264;
    explicit TimeFrameImage(std::span<std::uint8_t, kBytes> bytes) : m_b(bytes) {}
    /// Daily schedule number of a slot (0 or 255 = free).
    std::uint8_t slotSchedule(std::size_t slot) const { return m_b[offset(slot)]; }
    FrameValue slotFrame(std::size_t slot) const;
    void setSlot(std::size_t slot, std::uint8_t schedule, FrameValue v);

private:
    static std::size_t offset(std::size_t slot) { return (slot / 2) * schedcell::kSize + (slot % 2) * 4; }
    std::span<std::uint8_t, kBytes> m_b;
};

/// The shared weekly image (area 3: 8 pages of 33 cells). Day 0..6 Monday..Sunday, day 7 the directory.
class WeeklyImage {
public:
    static constexpr std::size_t kCells = 264;
    static constexpr std::size_t kBytes = kCells * schedcell::kSize;
    explicit WeeklyImage(std::span<std::uint8_t, kBytes> bytes) : m_b(bytes) {}
    std::uint8_t value(int day, int weekly) const { return m_b[offset(day, weekly)]; }
    void setValue(int day, int weekly, std::uint8_t v);
    bool exists(int weekly) const { return value(7, weekly) != 0xFF; }

private:
    static std::size_t offset(int day, int w) {
        const std::size_t pos = static_cast<std::size_t>(day) * 264 + static_cast<std::size_t>(w);
        return (pos / 8) * schedcell::kSize + pos % 8;
    }
    std::span<std::uint8_t, kBytes> m_b;
};

/// 256 names of 32 characters (33 bytes each), entry n for schedule n.
class ScheduleNames {
public:
    static constexpr std::size_t kBytes = 256 * 33;
    explicit ScheduleNames(std::span<std::uint8_t, kBytes> bytes) : m_b(bytes) {}
    std::string name(int n) const { return rec::getText(m_b.subspan(static_cast<std::size_t>(n) * 33, 33)); }
    void setName(int n, std::string_view v) {
        rec::setText(m_b.subspan(static_cast<std::size_t>(n) * 33, 33), v);
    }

private:
    std::span<std::uint8_t, kBytes> m_b;
};

/// An exception: a named period of dates (96 bytes).
struct TRecWyjatek {
    static constexpr std::size_t kSize = 96;
    std::array<std::uint8_t, kSize> b{};
    std::string name() const { return rec::getText(std::span(b).subspan(0, 65)); }
    void setName(std::string_view v) { rec::setText(std::span(b).subspan(0, 65), v); }
    bool oneDay() const { return b[71] == 1; }
    bool everyYear() const { return b[72] == 1; }
    // Start: day, month, year code (year - 2000, 255 = every year); end the same at 76..78.
    std::uint8_t startDay() const { return b[73]; }
    std::uint8_t startMonth() const { return b[74]; }
    std::uint8_t startYear() const { return b[75]; }
    std::uint8_t endDay() const { return b[76]; }
    std::uint8_t endMonth() const { return b[77]; }
    std::uint8_t endYear() const { return b[78]; }
    /// A record as a new exception starts (name empty, the -1 marker set).
    static TRecWyjatek blank();
};

/// An exceptional daily schedule (70 bytes): name, row number, number.
struct TRecSchematWyj {
    static constexpr std::size_t kSize = 70;
    std::array<std::uint8_t, kSize> b{};
    std::string name() const { return rec::getText(std::span(b).subspan(0, 65)); }
    void setName(std::string_view v) { rec::setText(std::span(b).subspan(0, 65), v); }
    std::uint32_t row() const { return rec::getU32(&b[65]); }
    void setRow(std::uint32_t v) { rec::setU32(&b[65], v); }
    std::uint8_t number() const { return b[69]; }
    void setNumber(std::uint8_t v) { b[69] = v; }
};

/// An exceptional time frame (4 bytes): schedule number and frame value.
struct TRecRamkaWyj {
    static constexpr std::size_t kSize = 4;
    std::array<std::uint8_t, kSize> b{};
    std::uint8_t schedule() const { return b[0]; }
    FrameValue frame() const { return readFrameValue(std::span<const std::uint8_t, 3>(&b[1], 3)); }
    void set(std::uint8_t schedule, FrameValue v) {
        b[0] = schedule;
        writeFrameValue(std::span<std::uint8_t, 3>(&b[1], 3), v);
    }
};

/// An exception value (4 bytes): weekly schedule, exception position (1-based), reserved, value
/// (0 access, 255 no access, 170 no change, 1..128 exceptional daily schedule).
struct TRecWartoscWyj {
    static constexpr std::size_t kSize = 4;
    static constexpr std::uint8_t kNoChange = 170;
    std::array<std::uint8_t, kSize> b{};
    std::uint8_t weekly() const { return b[0]; }
    std::uint8_t position() const { return b[1]; }
    std::uint8_t value() const { return b[3]; }
    void set(std::uint8_t weekly, std::uint8_t position, std::uint8_t value) {
        b[0] = weekly;
        b[1] = position;
        b[3] = value;
    }
};

} // namespace vorta
