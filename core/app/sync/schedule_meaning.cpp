/*
 * Decodes the schedule areas of the PC configuration and of a module into one ScheduleMeaning
 * each, so the two sides can be compared by content and shown as text. Frame entries are gathered
 * per schedule number into sorted vectors, and weekly schedules are read as seven day bytes plus
 * an existence row. Exceptions are read until the first empty entry, each with a value byte per
 * weekly schedule. The PC side builds its exception areas from env's lists and takes values and
 * exceptional frames from env; the module side reads the copies it is passed and leaves parts
 * empty for missing ones.
 */
#include "core/app/sync/schedule_meaning.hpp"

#include <algorithm>
#include <cstdio>

#include "core/app/option_rules.hpp"
#include "core/controller/transfer/exception_areas.hpp"
#include "core/records/schedule_records.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {

// The three bytes are read most significant first: 0x12 0xC2 0xD0 gives 0x12C2D0 = 1229520.
std::uint32_t value24(const std::uint8_t* p) {
    return (static_cast<std::uint32_t>(p[0]) << 16) | (static_cast<std::uint32_t>(p[1]) << 8) | p[2];
}

// Bits 11..21 hold the start and bits 0..10 the end, each a minute of the day up to 1440; 1229520
// splits into 600 and 720, which is 10:00-12:00.
bool isFrameValue(std::uint32_t v) { return ((v >> 11) & 0x7FF) <= 1440 && (v & 0x7FF) <= 1440; }

/// Frames of 4-byte entries (number, 24-bit value) in cells; record 32 of a page never holds a frame slot.
FrameSets frameSets(std::span<const std::uint8_t> cells, int cellCount, bool skipRecord32) {
    FrameSets out;
    for (int c = 0; c < cellCount; ++c) {
        // The skip applies on every page, since the test is on the record index within the page.
        if (skipRecord32 && c % kRecordsPerPage == 32)
            continue;
        for (int half = 0; half < 2; ++half) {
            // Each cell holds two 4-byte entries, at offsets 0 and 4 of its kCellSize bytes; an
            // entry that would run past the span is skipped.
            const std::size_t off =
                static_cast<std::size_t>(c) * kCellSize + static_cast<std::size_t>(half) * 4;
            if (off + 4 > cells.size())
                continue;
            const int n = cells[off];
            const std::uint32_t v = value24(&cells[off + 1]);
            // Numbers 0 and 0xFF mark an unused entry, and a value with a field above 1440 is not
            // taken as a frame.
            if (n == 0 || n == 0xFF || !isFrameValue(v))
                continue;
            out[n].push_back(v);
        }
    }
    // Sorting makes the comparison independent of which slots the frames occupy.
    for (auto& [n, v] : out)
        std::sort(v.begin(), v.end());
    return out;
}

void readWeekly(std::span<const std::uint8_t> cells, ScheduleMeaning& m) {
    const auto at = [&](int day, int w) -> std::uint8_t {
        const std::size_t pos = static_cast<std::size_t>(day) * kPageSize + static_cast<std::size_t>(w);
        // Positions count only 8 data bytes per cell, so position 10 lands at byte 2 of the second
        // cell; bytes beyond the image read as 0xFF.
        const std::size_t off = (pos / 8) * kCellSize + pos % 8;
        return off < cells.size() ? cells[off] : 0xFF;
    };
    // Row 7 holds one existence byte per weekly schedule; index 0 of both arrays stays unused.
    for (int w = 1; w <= 254; ++w) {
        m.weeklyExists[static_cast<std::size_t>(w)] = at(7, w) != 0xFF;
        for (int d = 0; d < 7; ++d)
            m.weeklyDays[static_cast<std::size_t>(w)][static_cast<std::size_t>(d)] = at(d, w);
    }
}

/// Exceptions and values from area 12 and 13 images.
void readExceptions(const CellImage& a12, const CellImage* a13, ScheduleMeaning& m) {
    for (int i = 0;; ++i) {
        const int cell = exceptionCellOf(i);
        if (cell >= a12.cellCount())
            break;
        const auto d = a12.cellData(cell);
        // The list ends at the first entry whose six date bytes are all 0xFF, or when the cells
        // run out.
        if (d.size() < 6 || std::all_of(d.begin(), d.begin() + 6, [](std::uint8_t b) { return b == 0xFF; }))
            break;
        m.exceptions.push_back({d[0], d[1], d[2], d[3], d[4], d[5]});
        std::array<std::uint8_t, 255> v{};
        // Without an area 13 image, or past its pages, every value stays 0xFF.
        v.fill(0xFF);
        if (a13 != nullptr && i < areaPages(kAreaExceptionValues).count)
            for (int w = 1; w <= 254; ++w)
                v[static_cast<std::size_t>(w)] = a13->byteAt(i * kPageSize + w);
        m.values.push_back(v);
    }
}

std::string twoDigits(int v) {
    char b[8];
    // Only the last two digits are kept, zero-padded, so 5 gives "05".
    std::snprintf(b, sizeof b, "%02d", v % 100);
    return b;
}

std::string dateText(std::uint8_t d, std::uint8_t mo, std::uint8_t y) {
    std::string s = twoDigits(d) + "." + twoDigits(mo);
    // A year byte of 0xFF leaves the year out; otherwise the year counts from 2000, so 25 gives
    // 2025.
    if (y != 0xFF)
        s += "." + std::to_string(2000 + y);
    return s;
}

std::string nameOf(std::span<const std::uint8_t> names, int n) {
    // Names are fixed 33-byte slots indexed by schedule number; a table too short for slot n
    // yields an empty name.
    if (names.size() < static_cast<std::size_t>(n + 1) * 33)
        return {};
    return rec::getText(names.subspan(static_cast<std::size_t>(n) * 33, 33));
}

} // namespace

ScheduleMeaning pcScheduleMeaning(const TransferEnv& env) {
    ScheduleMeaning m;
    m.daily = frameSets(env.sharedTimeFrames, areaCells(kAreaTimeFrames), true);
    readWeekly(env.sharedWeekly, m);
    readExceptions(buildExceptionArea(env.exceptions), nullptr, m);
    const CellImage values = buildExceptionValueArea(env.excValues);
    // The 0xFF values left by readExceptions are overwritten from env's value area, for at most
    // the first 60 exceptions.
    for (std::size_t i = 0; i < m.values.size() && i < 60; ++i)
        for (int w = 1; w <= 254; ++w)
            m.values[i][static_cast<std::size_t>(w)] = values.byteAt(static_cast<int>(i) * kPageSize + w);
    for (const auto& f : env.excFrames) {
        const std::uint32_t v = value24(&f[1]);
        // Each entry holds the schedule number in byte 0 and the 24-bit value in bytes 1..3, and
        // is filtered as in frameSets.
        if (f[0] != 0 && f[0] != 0xFF && isFrameValue(v))
            m.exceptional[f[0]].push_back(v);
    }
    for (auto& [n, v] : m.exceptional)
        std::sort(v.begin(), v.end());
    return m;
}

ScheduleMeaning moduleScheduleMeaning(const CellImage& timeFrames, const CellImage& weekly,
                                      const CellImage* a11, const CellImage* a12, const CellImage* a13) {
    ScheduleMeaning m;
    m.daily = frameSets(timeFrames.bytes(), timeFrames.cellCount(), true);
    readWeekly(weekly.bytes(), m);
    if (a12 != nullptr)
        readExceptions(*a12, a13, m);
    if (a11 != nullptr) {
        // The list order skips the first record of the second page; record 32 of the first page is used.
        for (int i = 0; exceptionCellOf(i) < a11->cellCount(); ++i) {
            const auto d = a11->cellData(exceptionCellOf(i));
            for (int half = 0; half < 2; ++half) {
                const std::uint8_t* p = d.data() + half * 4;
                const std::uint32_t v = value24(p + 1);
                if (p[0] != 0 && p[0] != 0xFF && isFrameValue(v))
                    m.exceptional[p[0]].push_back(v);
            }
        }
        // Exceptional frames are sorted only here, as they are only read when area 11 is given.
        for (auto& [n, v] : m.exceptional)
            std::sort(v.begin(), v.end());
    }
    return m;
}

bool sameWeekly(const ScheduleMeaning& a, const ScheduleMeaning& b, int w) {
    const auto i = static_cast<std::size_t>(w);
    if (a.weeklyExists[i] != b.weeklyExists[i])
        return false;
    // Two missing schedules count as equal whatever their day bytes hold.
    return !a.weeklyExists[i] || a.weeklyDays[i] == b.weeklyDays[i];
}

std::uint8_t exceptionValueOf(const ScheduleMeaning& m, int i, int w) {
    // A side with fewer exceptions reads as all 0xFF, so a missing exception equals one whose
    // values are all 0xFF.
    return i < static_cast<int>(m.values.size())
               ? m.values[static_cast<std::size_t>(i)][static_cast<std::size_t>(w)]
               : 0xFF;
}

bool sameException(const ScheduleMeaning& a, const ScheduleMeaning& b, int i, bool& datesDiffer,
                   bool& valuesDiffer) {
    const auto n = static_cast<std::size_t>(i);
    const bool inA = n < a.exceptions.size(), inB = n < b.exceptions.size();
    // Dates differ when only one side has exception i, or when both have it with different bytes.
    datesDiffer = inA != inB || (inA && a.exceptions[n] != b.exceptions[n]);
    valuesDiffer = false;
    // The loop stops at the first differing weekly value; both out-parameters are set on every
    // call.
    for (int w = 1; w <= 254 && !valuesDiffer; ++w)
        valuesDiffer = exceptionValueOf(a, i, w) != exceptionValueOf(b, i, w);
    return !datesDiffer && !valuesDiffer;
}

std::string frameSetText(const std::vector<std::uint32_t>& frames) {
    std::string s;
    for (const std::uint32_t f : frames)
        s += (s.empty() ? "" : ", ") + timeOfDayShown(static_cast<int>((f >> 11) & 0x7FF)) + "-" +
             timeOfDayShown(static_cast<int>(f & 0x7FF));
    return s.empty() ? "-" : s;
}

std::string weeklyDaysText(const ScheduleMeaning& m, int w, std::span<const std::uint8_t> dailyNames) {
    if (!m.weeklyExists[static_cast<std::size_t>(w)])
        return tr(txt::kSchRowMissing);
    std::string s;
    for (int d = 0; d < 7; ++d) {
        const std::uint8_t v = m.weeklyDays[static_cast<std::size_t>(w)][static_cast<std::size_t>(d)];
        std::string value;
        if (v == 0)
            value = tr(txt::kSchAccess);
        else if (v == 0xFF)
            value = tr(txt::kSchNoAccess);
        else {
            const std::string name = nameOf(dailyNames, v);
            // Without a name only the number is shown, e.g. "3" instead of "3: name".
            value = std::to_string(v) + (name.empty() ? "" : ": " + name);
        }
        s += (d == 0 ? "" : ", ") + tr(txt::kSchDayMon + static_cast<TextId>(d)) + " " + value;
    }
    return s;
}

std::string exceptionText(const ScheduleMeaning& m, int i) {
    const auto n = static_cast<std::size_t>(i);
    if (n >= m.exceptions.size())
        return tr(txt::kSchRowMissing);
    const auto& e = m.exceptions[n];
    std::string s = dateText(e[0], e[1], e[2]);
    // A one-day exception shows a single date; the end is added when day or month differ, or when
    // the years differ and the end year is set, so 24.12 to 26.12 gives "24.12-26.12".
    if (e[0] != e[3] || e[1] != e[4] || (e[2] != e[5] && e[5] != 0xFF))
        s += "-" + dateText(e[3], e[4], e[5]);
    std::string values;
    for (int w = 1; w <= 254; ++w) {
        // Only weekly schedules that exist on this side are listed, and a value of 170 is left
        // out.
        if (!m.weeklyExists[static_cast<std::size_t>(w)])
            continue;
        const std::uint8_t v = exceptionValueOf(m, i, w);
        if (v == 170)
            continue;
        const std::string shown = v == 0      ? tr(txt::kSchAccess)
                                  : v == 0xFF ? tr(txt::kSchNoAccess)
                                              : std::to_string(v);
        values += (values.empty() ? "" : ", ") + std::to_string(w) + " " + shown;
    }
    return values.empty() ? s : s + ": " + values;
}

std::string exceptionalFramesText(const ScheduleMeaning& m) {
    std::string s;
    // Schedules appear in ascending number order because the map is ordered.
    for (const auto& [n, frames] : m.exceptional)
        s += (s.empty() ? "" : "; ") + std::to_string(n) + ": " + frameSetText(frames);
    return s.empty() ? "-" : s;
}

} // namespace vorta
