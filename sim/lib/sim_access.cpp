/*
 * Decides an access attempt from a SimModule's memory pages alone. decidePass looks up the card
 * among the user records. It then checks door blocking (options byte 26), door unblocking (byte
 * 22), the user's entries byte and the user's weekly schedule. weeklyAllows looks first for an
 * exception date range that covers the day, then falls back to the weekday page, whose value picks
 * a daily schedule made of time frames. The outcome is packed into an 8-byte event and stored
 * through addEvent.
 */
#include "sim/lib/sim_access.hpp"

#include <algorithm>

#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

namespace {

constexpr int kDay = 1440;
constexpr int kFramePages = 1, kWeeklyPages = 5, kDirectoryPage = 12;
constexpr int kExcFramePage = 188, kExceptionPage = 190, kValuePage = 192;

// Both ends are inclusive, and start > end wraps past midnight. Take 1320..360 (22:00 to 06:00):
// minute 30 holds, minute 720 does not. Any end above 1440 never holds.
bool holds(int start, int end, int minute) {
    if (start > kDay || end > kDay)
        return false;
    return start <= end ? (minute >= start && minute <= end) : (minute >= start || minute <= end);
}

// Three bytes carry two 11-bit minutes: start in bits 11..21, end in bits 0..10. Bytes 29 41 68
// give 0x294168, so start = 0x294168 >> 11 = 1320 and end = 0x168 = 360.
int frameStart(const std::uint8_t* p) { return ((p[0] << 16 | p[1] << 8 | p[2]) >> 11) & 0x7FF; }
int frameEnd(const std::uint8_t* p) { return (p[0] << 16 | p[1] << 8 | p[2]) & 0x7FF; }

/// Whether any frame of daily schedule n (pages 1..4, two 4-byte slots per record) holds the minute.
bool dailyHolds(SimModule& m, int n, int minute) {
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < 33; ++r)
            for (int half = 0; half < 2; ++half) {
                // 4 pages × 33 records × 2 halves gives 264 slots. A slot's first byte is the
                // schedule number it belongs to.
                const std::uint8_t* s = m.record(kFramePages + p, r) + half * 4;
                if (s[0] == n && holds(frameStart(s + 1), frameEnd(s + 1), minute))
                    return true;
            }
    return false;
}

/// Record i of the two-page exception areas, skipping the first record of the second page.
const std::uint8_t* areaRecord(SimModule& m, int firstPage, int i) {
    // Spans 65 records over two pages. For i = 33, cell 34 gives page first + 1, record 1. For i =
    // 64, cell 65 gives page first + 1, record 32.
    const int cell = i < 33 ? i : i + 1;
    return m.record(firstPage + cell / 33, cell % 33);
}

bool exceptionalHolds(SimModule& m, int n, int minute) {
    for (int i = 0; i < 65; ++i)
        for (int half = 0; half < 2; ++half) {
            const std::uint8_t* s = areaRecord(m, kExcFramePage, i) + half * 4;
            if (s[0] == n && holds(frameStart(s + 1), frameEnd(s + 1), minute))
                return true;
        }
    return false;
}

// e holds day, month, year - 2000 (255 for every year) for the start, then the same three for the
// end. For an every-year range from 15 Dec to 10 Jan: s = 1215 and t = 110, so 5 Jan (105) is
// covered through md <= t.
bool covers(const std::uint8_t* e, const LocalDateTime& at) {
    const int md = at.month * 100 + at.day;
    const int s = e[1] * 100 + e[0];
    const int t = e[4] * 100 + e[3];
    if (e[2] == 255) // every year: a range whose end precedes its start runs over the year end
        return t >= s ? (md >= s && md <= t) : (md >= s || md <= t);
    const long d = at.year * 10000L + md;
    return d >= (2000L + e[2]) * 10000 + s && d <= (2000L + e[5]) * 10000 + t;
}

/// Whether weekly schedule w allows the minute of the moment.
bool weeklyAllows(SimModule& m, int w, const LocalDateTime& at) {
    // A directory byte of 0xFF marks schedule w as not defined.
    if (w < 1 || w > 254 || m.page(kDirectoryPage)[static_cast<std::size_t>(w)] == 0xFF)
        return false;
    const int minute = at.hour * 60 + at.minute;
    // Exceptions are scanned in order, stopping at the first all-0xFF entry. The first covering
    // entry whose value for w is not 170 decides. 0 allows the whole day, 255 forbids it, and any
    // other value names an exceptional schedule.
    for (int i = 0; i < 60; ++i) {
        const std::uint8_t* e = areaRecord(m, kExceptionPage, i);
        if (std::all_of(e, e + 6, [](std::uint8_t b) { return b == 0xFF; }))
            break;
        if (!covers(e, at))
            continue;
        const std::uint8_t v = m.page(kValuePage + i)[static_cast<std::size_t>(w)];
        if (v == 170)
            continue;
        if (v == 0)
            return true;
        if (v == 255)
            return false;
        return exceptionalHolds(m, v, minute);
    }
    // Weekday pages 5..11 (Monday first) give the daily schedule for w, with the same meaning of 0
    // and 255.
    const std::uint8_t day = m.page(kWeeklyPages + dayOfWeekMonday0(at))[static_cast<std::size_t>(w)];
    if (day == 0)
        return true;
    if (day == 255)
        return false;
    return dailyHolds(m, day, minute);
}

/// The door rule at options byte pos (unblocking 22, blocking 26): by schedule or by a start and end time.
bool doorRule(SimModule& m, int pos, const LocalDateTime& at) {
    const auto o = m.page(0);
    const auto b = [&](int i) { return o[static_cast<std::size_t>(i)]; };
    // 0xA0..0xAF means the next byte is a weekly schedule number. Otherwise the four bytes are
    // big-endian start and end minutes. With the default options, bytes 22..23 and 26..27 are FF
    // FF, so start 65535 exceeds kDay and the rule never holds.
    if (b(pos) >= 0xA0 && b(pos) <= 0xAF)
        return weeklyAllows(m, b(pos + 1), at);
    const int start = b(pos) << 8 | b(pos + 1);
    const int end = b(pos + 2) << 8 | b(pos + 3);
    return start <= kDay && end <= kDay && holds(start, end, at.hour * 60 + at.minute);
}

} // namespace

PassOutcome decidePass(SimModule& m, char reader, const std::array<std::uint8_t, 5>& card,
                       const LocalDateTime& at) {
    const std::uint8_t terminal = reader == 'B' ? 0x80 : 0x00;
    PassOutcome out;
    int user = 0;
    int index = -1;
    // The first of the 1024 present user slots whose first five bytes equal the card wins.
    for (int i = 0; i < 1024 && index < 0; ++i)
        if (m.userPresent(i) && std::equal(card.begin(), card.end(), m.user(i).begin()))
            index = i;
    std::uint8_t kind = 12;
    std::uint8_t detail = 0x06;
    if (index >= 0) {
        const auto rec = m.user(index);
        user = rec[6] << 8 | rec[7];
        const int w = rec[5];
        // Blocking is tested before unblocking, so a blocked door refuses even a valid card. A
        // card not found among the users still passes through an unblocked door, with user 0.
        if (doorRule(m, 26, at)) {
            detail = 0x66;
        } else if (doorRule(m, 22, at)) {
            kind = 1;
            detail = 0x17;
        } else if (rec[15] == 0) {
            kind = 37;
            detail = 0x07;
        } else if (w == 0 || (w != 255 && weeklyAllows(m, w, at))) {
            kind = 1;
            detail = 0x07;
        } else {
            detail = 0x0E;
        }
    } else if (doorRule(m, 26, at)) {
        detail = 0x66;
    } else if (doorRule(m, 22, at)) {
        kind = 1;
        detail = 0x17;
    }
    out.granted = kind == 1;
    // Packs year mod 4 with the month, and the day with minute bits 8..10. On 9 May 2025 at
    // 14:35:20, minute 875 = 0x36B gives bytes 0x15, 0x4B, 0x6B, 20.
    const int minute = at.hour * 60 + at.minute;
    out.event = {kind,
                 static_cast<std::uint8_t>((at.year % 4) << 4 | at.month),
                 static_cast<std::uint8_t>(at.day << 3 | minute >> 8),
                 static_cast<std::uint8_t>(minute & 0xFF),
                 static_cast<std::uint8_t>(at.second),
                 static_cast<std::uint8_t>(user >> 8),
                 static_cast<std::uint8_t>(user & 0xFF),
                 static_cast<std::uint8_t>(detail | terminal)};
    m.addEvent(out.event);
    return out;
}

} // namespace vorta::sim
