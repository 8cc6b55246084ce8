/*
 * Keeps the exceptions calendar in the configuration: the ordered exception records, the
 * exceptional daily schedules with their frames, and one value per (weekly schedule, exception
 * position) pair. Values point at exceptions by 1-based position, so any operation that adds,
 * removes or reorders exceptions also rewrites the values to keep each one with its exception.
 * Values can also name an exceptional schedule by number; removing that schedule turns those
 * values into no access. Each changing operation takes the model lock, edits the lists, then calls
 * markSchedulesChanged with the weekly flag; the look-ups read the lists without locking.
 */
#include "core/schedules/exception_calendar.hpp"

#include <algorithm>
#include <cstdio>

#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_schedules.hpp"

namespace vorta {

namespace {

constexpr int kMaxExceptions = static_cast<int>(Configuration::kMaxExceptions);
// Cap on exceptional daily schedules; the exception and exceptional-frame caps come from
// Configuration.
constexpr int kMaxExcSchedules = 128;
constexpr int kMaxExcFrames = static_cast<int>(Configuration::kMaxExcFrames);

// Whole days since the epoch for a local midnight, so consecutive calendar days differ by exactly
// one.
std::int64_t dayNumber(const CalDate& d) {
    return toLocalUnix(LocalDateTime{d.year, d.month, d.day, 0, 0, 0, 0}) / 86400;
}

// Month is checked first, so daysInMonth is only asked about months 1..12.
bool validDay(int day, int month, int year) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

// Packs a date so integer order is month-then-day order: 3 February gives 203, which is below 15
// March at 315.
int monthDay(int month, int day) { return month * 100 + day; }

void changed(Configuration& c) { markSchedulesChanged(c, kScheduleChangedWeekly); }

// The name numbers the new exception by the count after adding it, so after removals two
// exceptions can get the same default name. Years are stored as year minus 2000 in one byte; byte
// 72 (every year) starts at 0.
TRecWyjatek newException(const Configuration& c, const CalDate& start, const CalDate& end) {
    TRecWyjatek e = TRecWyjatek::blank();
    e.setName(tr(txt::kSchExceptionDefaultName) + " " + std::to_string(c.exceptions.size() + 1));
    const bool oneDay = start == end;
    e.b[71] = oneDay ? 1 : 0;
    e.b[72] = 0;
    e.b[73] = static_cast<std::uint8_t>(start.day);
    e.b[74] = static_cast<std::uint8_t>(start.month);
    e.b[75] = static_cast<std::uint8_t>(start.year - 2000);
    e.b[76] = static_cast<std::uint8_t>(end.day);
    e.b[77] = static_cast<std::uint8_t>(end.month);
    e.b[78] = static_cast<std::uint8_t>(end.year - 2000);
    return e;
}

// The new exception goes last, at position = new list size, which gives it the lowest priority.
// Each existing weekly schedule gets a "no change" value for it.
SchedResult append(Configuration& c, const TRecWyjatek& e) {
    c.exceptions.push_back(e);
    const auto position = static_cast<std::uint8_t>(c.exceptions.size());
    for (const WeeklyEntry& w : weeklyList(c)) {
        TRecWartoscWyj v;
        v.set(static_cast<std::uint8_t>(w.number), position, kExcNoChange);
        c.excValues.push_back(v);
    }
    changed(c);
    return SchedResult::done(position);
}

// Keeps year minus 2000 within one byte.
bool validYear(int year) { return year >= 2000 && year <= 2255; }

std::vector<std::size_t> framesIndexesOf(const Configuration& c, int number) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < c.excFrames.size(); ++i)
        if (c.excFrames[i].schedule() == number)
            out.push_back(i);
    return out;
}

// Rows are 1..n in list order and must be rewritten after any insert or erase.
void renumberRows(Configuration& c) {
    for (std::size_t i = 0; i < c.excSchedules.size(); ++i)
        c.excSchedules[i].setRow(static_cast<std::uint32_t>(i + 1));
}

/// removeExcSchedule under the lock its caller holds.
SchedResult dropExcSchedule(Configuration& c, int number) {
    // Callers already hold the model lock; this only checks that it is held.
    requireModelLock(c.modelMutex());
    if (excSchedule(c, number) == nullptr)
        return SchedResult::refused(txt::kSchExcScheduleMissing, {number});
    std::erase_if(c.excFrames, [&](const TRecRamkaWyj& f) { return f.schedule() == number; });
    std::erase_if(c.excSchedules, [&](const TRecSchematWyj& s) { return s.number() == number; });
    renumberRows(c);
    // Values still naming the removed schedule become no access, the same text exceptionValueText
    // shows for an unknown schedule number.
    for (TRecWartoscWyj& v : c.excValues)
        if (v.value() == number)
            v.set(v.weekly(), v.position(), kExcNoAccess);
    changed(c);
    return SchedResult::done(number);
}

} // namespace

SchedResult addException(Configuration& c, int shownYear) {
    const ModelLock lock = c.lock();
    if (static_cast<int>(c.exceptions.size()) >= kMaxExceptions)
        return SchedResult::refused(txt::kSchExceptionLimit);
    // A shown year outside 2000..2255 falls back to 2000.
    const int year = validYear(shownYear) ? shownYear : 2000;
    return append(c, newException(c, {year, 1, 1}, {year, 1, 1}));
}

SchedResult createExceptionFromDays(Configuration& c, std::vector<CalDate> marked) {
    const ModelLock lock = c.lock();
    if (marked.empty())
        return SchedResult::refused(txt::kSchNoMarkedDays);
    // Sorting and deduplicating means the order of the marked days and any repeats do not matter;
    // only the set of days counts.
    std::sort(marked.begin(), marked.end());
    marked.erase(std::unique(marked.begin(), marked.end()), marked.end());
    for (const CalDate& d : marked)
        if (!validYear(d.year) || !validDay(d.day, d.month, d.year))
            return SchedResult::refused(txt::kSchEnterCorrectDate);
    // Days must form one run: 31.12.2023 followed by 01.01.2024 passes, but 01.01 followed by
    // 03.01 is refused. The limit is checked only after this, so a bad date is reported before a
    // full list.
    for (std::size_t i = 1; i < marked.size(); ++i)
        if (dayNumber(marked[i]) != dayNumber(marked[i - 1]) + 1)
            return SchedResult::refused(txt::kSchNotContinuous);
    if (static_cast<int>(c.exceptions.size()) >= kMaxExceptions)
        return SchedResult::refused(txt::kSchExceptionLimit);
    return append(c, newException(c, marked.front(), marked.back()));
}

ExceptionEdit exceptionEdit(const TRecWyjatek& e) {
    ExceptionEdit x;
    x.name = e.name();
    x.everyYear = e.everyYear();
    x.oneDay = e.oneDay();
    x.startDay = e.startDay();
    x.startMonth = e.startMonth();
    // Year code 255 marks an every-year exception; the editor shows it as 2000.
    x.startYear = e.startYear() == 255 ? 2000 : 2000 + e.startYear();
    x.endDay = e.endDay();
    x.endMonth = e.endMonth();
    x.endYear = e.endYear() == 255 ? 2000 : 2000 + e.endYear();
    return x;
}

SchedResult applyException(Configuration& c, int position, const ExceptionEdit& x) {
    const ModelLock lock = c.lock();
    if (position < 1 || position > static_cast<int>(c.exceptions.size()))
        return SchedResult::refused(txt::kSchExceptionMissing, {position});
    if (x.name.empty())
        return SchedResult::refused(txt::kSchEnterExceptionName);
    // The name length is checked only when the name changes, so an unchanged name is kept even if
    // it would not fit.
    if (x.name != c.exceptions[static_cast<std::size_t>(position - 1)].name())
        if (const SchedResult fits = nameFits(x.name, kExceptionNameChars); !fits.ok)
            return fits;
    // Every-year dates are checked in a leap year, so 29 February is accepted.
    const int startCheckYear = x.everyYear ? 2000 : x.startYear;
    const int endCheckYear = x.everyYear ? 2000 : x.endYear;
    // For an every-year exception the year fields are ignored and only day and month are
    // validated.
    if ((!x.everyYear && !validYear(x.startYear)) || !validDay(x.startDay, x.startMonth, startCheckYear))
        return SchedResult::refused(txt::kSchEnterCorrectDate);
    if (!x.oneDay) {
        if ((!x.everyYear && !validYear(x.endYear)) || !validDay(x.endDay, x.endMonth, endCheckYear))
            return SchedResult::refused(txt::kSchEnterCorrectDate);
        // The end must not come before the start only for a dated range. An every-year range may
        // wrap past the year end, which exceptionCovers handles.
        if (!x.everyYear &&
            CalDate{x.endYear, x.endMonth, x.endDay} < CalDate{x.startYear, x.startMonth, x.startDay})
            return SchedResult::refused(txt::kSchEndBeforeStart);
    }
    TRecWyjatek& e = c.exceptions[static_cast<std::size_t>(position - 1)];
    const TRecWyjatek before = e;
    e.setName(x.name);
    e.b[71] = x.oneDay ? 1 : 0;
    e.b[72] = x.everyYear ? 1 : 0;
    e.b[73] = static_cast<std::uint8_t>(x.startDay);
    e.b[74] = static_cast<std::uint8_t>(x.startMonth);
    // A one-day exception stores its start as its end, so the end bytes never keep a stale date.
    e.b[76] = static_cast<std::uint8_t>(x.oneDay ? x.startDay : x.endDay);
    e.b[77] = static_cast<std::uint8_t>(x.oneDay ? x.startMonth : x.endMonth);
    if (x.everyYear) {
        e.b[75] = 255;
        e.b[78] = 255;
    } else {
        e.b[75] = static_cast<std::uint8_t>(x.startYear - 2000);
        e.b[78] = static_cast<std::uint8_t>((x.oneDay ? x.startYear : x.endYear) - 2000);
    }
    // Only a real byte change marks the schedules changed, so applying an unchanged editor leaves
    // the configuration unmodified.
    if (e.b != before.b)
        changed(c);
    return SchedResult::done(position);
}

SchedResult removeException(Configuration& c, int position) {
    const ModelLock lock = c.lock();
    if (position < 1 || position > static_cast<int>(c.exceptions.size()))
        return SchedResult::refused(txt::kSchExceptionMissing, {position});
    c.exceptions.erase(c.exceptions.begin() + (position - 1));
    // Values of the removed exception are dropped. Each later position is lowered by one so it
    // still points at the same exception.
    std::erase_if(c.excValues, [&](const TRecWartoscWyj& v) { return v.position() == position; });
    for (TRecWartoscWyj& v : c.excValues)
        if (v.position() > position)
            v.set(v.weekly(), static_cast<std::uint8_t>(v.position() - 1), v.value());
    changed(c);
    return SchedResult::done(position);
}

SchedResult moveException(Configuration& c, int from, int to) {
    const ModelLock lock = c.lock();
    const int n = static_cast<int>(c.exceptions.size());
    if (from < 1 || from > n)
        return SchedResult::refused(txt::kSchExceptionMissing, {from});
    if (to < 1 || to > n)
        return SchedResult::refused(txt::kSchExceptionMissing, {to});
    if (from == to)
        return SchedResult::done(to);
    // newPosition[old] after taking the exception out at `from` and putting it in at `to`.
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i + 1;
    order.erase(order.begin() + (from - 1));
    order.insert(order.begin() + (to - 1), from);
    std::vector<int> newPosition(static_cast<std::size_t>(n + 1));
    std::vector<TRecWyjatek> moved;
    for (int i = 0; i < n; ++i) {
        const int old = order[static_cast<std::size_t>(i)];
        newPosition[static_cast<std::size_t>(old)] = i + 1;
        moved.push_back(c.exceptions[static_cast<std::size_t>(old - 1)]);
    }
    c.exceptions = std::move(moved);
    // Every stored value is renumbered through newPosition, so each value moves with its
    // exception. Positions outside 1..n are left as they are.
    for (TRecWartoscWyj& v : c.excValues)
        if (v.position() >= 1 && v.position() <= n)
            v.set(v.weekly(), static_cast<std::uint8_t>(newPosition[v.position()]), v.value());
    changed(c);
    return SchedResult::done(to);
}

bool exceptionCovers(const TRecWyjatek& e, const CalDate& d) {
    if (e.everyYear()) {
        const int md = monthDay(d.month, d.day);
        const int s = monthDay(e.startMonth(), e.startDay());
        if (e.oneDay())
            return md == s;
        const int t = monthDay(e.endMonth(), e.endDay());
        // Example: start 20 December (1220) and end 5 January (105). Because end < start, the
        // range covers dates from 1220 onward or up to 105.
        return t >= s ? (md >= s && md <= t) : (md >= s || md <= t); // a range over the year end wraps
    }
    // A dated exception compares whole dates, years included.
    const CalDate start{2000 + e.startYear(), e.startMonth(), e.startDay()};
    if (e.oneDay())
        return d == start;
    const CalDate end{2000 + e.endYear(), e.endMonth(), e.endDay()};
    return d >= start && d <= end;
}

std::vector<int> exceptionsCovering(const Configuration& c, const CalDate& d) {
    std::vector<int> out;
    for (std::size_t i = 0; i < c.exceptions.size(); ++i)
        if (exceptionCovers(c.exceptions[i], d))
            out.push_back(static_cast<int>(i + 1));
    return out;
}

// One entry per day of the given year, 365 or 366 in all, at index day-of-year minus one.
std::vector<std::vector<int>> yearCoverage(const Configuration& c, int year) {
    std::vector<std::vector<int>> out;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= daysInMonth(year, m); ++d)
            out.push_back(exceptionsCovering(c, {year, m, d}));
    return out;
}

std::string exceptionDatesText(const TRecWyjatek& e) {
    const auto one = [&](int day, int month, int yearCode) {
        char buf[16];
        // The % 100 keeps each day and month field to two digits within the 16-byte buffer.
        if (e.everyYear() || yearCode == 255)
            std::snprintf(buf, sizeof buf, "%02d.%02d", day % 100, month % 100);
        else
            std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", day % 100, month % 100, 2000 + yearCode);
        return std::string(buf);
    };
    std::string s = one(e.startDay(), e.startMonth(), e.startYear());
    if (!e.oneDay())
        s += "-" + one(e.endDay(), e.endMonth(), e.endYear());
    return s;
}

std::uint8_t exceptionValue(const Configuration& c, int weekly, int position) {
    for (const TRecWartoscWyj& v : c.excValues)
        if (v.weekly() == weekly && v.position() == position)
            return v.value();
    // A pair with no stored value reads as "no change"; append stores that same value explicitly.
    return kExcNoChange;
}

SchedResult setExceptionValue(Configuration& c, int weekly, int position, int value) {
    const ModelLock lock = c.lock();
    if (!weeklyExists(c, weekly))
        return SchedResult::refused(txt::kSchWeeklyMissing, {weekly});
    if (position < 1 || position > static_cast<int>(c.exceptions.size()))
        return SchedResult::refused(txt::kSchExceptionMissing, {position});
    // A value is accepted only if it is one of the three constants or the number of an existing
    // exceptional schedule.
    if (value != kExcAccess && value != kExcNoAccess && value != kExcNoChange &&
        excSchedule(c, value) == nullptr)
        return SchedResult::refused(txt::kSchExcScheduleMissing, {value});
    // An existing pair is updated in place, and only a real change marks the schedules changed.
    // Otherwise a new value record is appended.
    for (TRecWartoscWyj& v : c.excValues)
        if (v.weekly() == weekly && v.position() == position) {
            if (v.value() != value) {
                v.set(v.weekly(), v.position(), static_cast<std::uint8_t>(value));
                changed(c);
            }
            return SchedResult::done(value);
        }
    TRecWartoscWyj v;
    v.set(static_cast<std::uint8_t>(weekly), static_cast<std::uint8_t>(position),
          static_cast<std::uint8_t>(value));
    c.excValues.push_back(v);
    changed(c);
    return SchedResult::done(value);
}

std::string exceptionValueText(const Configuration& c, std::uint8_t value) {
    if (value == kExcAccess)
        return tr(txt::kSchAccess);
    if (value == kExcNoAccess)
        return tr(txt::kSchNoAccess);
    if (value == kExcNoChange)
        return tr(txt::kSchNoChange);
    // A number that names no exceptional schedule is shown as no access.
    return excSchedule(c, value) != nullptr ? excScheduleName(c, value) : tr(txt::kSchNoAccess);
}

const TRecSchematWyj* excSchedule(const Configuration& c, int number) {
    for (const TRecSchematWyj& s : c.excSchedules)
        if (s.number() == number && number >= 1)
            return &s;
    return nullptr;
}

std::string excScheduleName(const Configuration& c, int number) {
    const TRecSchematWyj* s = excSchedule(c, number);
    const std::string n = s != nullptr ? s->name() : std::string();
    // An empty or missing name falls back to the default name followed by the number.
    return n.empty() ? tr(txt::kSchExcDailyDefaultName) + std::to_string(number) : n;
}

std::vector<FrameValue> excFramesOf(const Configuration& c, int number) {
    std::vector<FrameValue> out;
    for (std::size_t i : framesIndexesOf(c, number))
        out.push_back(c.excFrames[i].frame());
    return out;
}

SchedResult addExcSchedule(Configuration& c) {
    const ModelLock lock = c.lock();
    if (static_cast<int>(c.excSchedules.size()) >= kMaxExcSchedules)
        return SchedResult::refused(txt::kSchExcScheduleLimit);
    // The frame limit is checked too, because a new schedule always brings one frame.
    if (static_cast<int>(c.excFrames.size()) >= kMaxExcFrames)
        return SchedResult::refused(txt::kSchExcFrameLimit);
    // Takes the lowest unused number starting from 1.
    int number = 1;
    while (excSchedule(c, number) != nullptr)
        ++number;
    TRecSchematWyj s;
    s.setName(tr(txt::kSchExcDailyDefaultName) + std::to_string(number));
    s.setNumber(static_cast<std::uint8_t>(number));
    c.excSchedules.push_back(s);
    renumberRows(c);
    TRecRamkaWyj f;
    // The first frame runs from minute 0 to 30, that is 00:00-00:30.
    f.set(static_cast<std::uint8_t>(number), {0, 30});
    c.excFrames.push_back(f);
    changed(c);
    return SchedResult::done(number);
}

SchedResult renameExcSchedule(Configuration& c, int number, const std::string& name) {
    const ModelLock lock = c.lock();
    for (TRecSchematWyj& s : c.excSchedules)
        if (s.number() == number) {
            if (s.name() == name)
                return SchedResult::done(number);
            if (const SchedResult fits = nameFits(name, kExceptionNameChars); !fits.ok)
                return fits;
            s.setName(name);
            // A rename sets only the store's modified flag; it does not call markSchedulesChanged.
            c.store.setModified(true);
            return SchedResult::done(number);
        }
    return SchedResult::refused(txt::kSchExcScheduleMissing, {number});
}

SchedResult removeExcSchedule(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    return dropExcSchedule(c, number);
}

SchedResult addExcFrame(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    if (excSchedule(c, number) == nullptr)
        return SchedResult::refused(txt::kSchExcScheduleMissing, {number});
    if (static_cast<int>(c.excFrames.size()) >= kMaxExcFrames)
        return SchedResult::refused(txt::kSchExcFrameLimit);
    FrameValue v{0, 30};
    const auto frames = excFramesOf(c, number);
    if (!frames.empty()) {
        int latest = 0;
        for (const FrameValue& f : frames)
            latest = std::max(latest, f.end);
        // Nothing is added after a frame that ends at 23:59 or later: it would start at midnight or after.
        if (latest >= kDayMinutes - 1)
            return SchedResult::refused(txt::kSchExcFrameAfterEnd);
        // The new frame starts one minute after the latest end and lasts up to 30 minutes, capped
        // at 1440. A latest end of 100 gives 101..130; a latest end of 1420 gives 1421..1440.
        v = {latest + 1, std::min(latest + 30, kDayMinutes)};
    }
    TRecRamkaWyj f;
    f.set(static_cast<std::uint8_t>(number), v);
    c.excFrames.push_back(f);
    changed(c);
    // The result is the new frame's ordinal: the count before adding plus one.
    return SchedResult::done(static_cast<int>(frames.size()) + 1);
}

SchedResult setExcFrame(Configuration& c, int number, int ordinal, FrameValue value) {
    const ModelLock lock = c.lock();
    const auto idx = framesIndexesOf(c, number);
    if (idx.empty())
        return SchedResult::refused(txt::kSchExcScheduleMissing, {number});
    if (ordinal < 1 || ordinal > static_cast<int>(idx.size()))
        return SchedResult::refused(txt::kSchFrameMissing, {ordinal});
    // Only ranges are checked, so a start after its end is stored as given.
    if (value.start < 0 || value.start >= kDayMinutes || value.end < 0 || value.end > kDayMinutes)
        return SchedResult::refused(txt::kSchInvalidTime);
    // Ordinals count a schedule's frames in list order, which framesIndexesOf maps back to list
    // indexes.
    c.excFrames[idx[static_cast<std::size_t>(ordinal - 1)]].set(static_cast<std::uint8_t>(number), value);
    changed(c);
    return SchedResult::done(ordinal);
}

SchedResult removeExcFrame(Configuration& c, int number, int ordinal) {
    const ModelLock lock = c.lock();
    const auto idx = framesIndexesOf(c, number);
    if (excSchedule(c, number) == nullptr)
        return SchedResult::refused(txt::kSchExcScheduleMissing, {number});
    if (ordinal < 1 || ordinal > static_cast<int>(idx.size()))
        return SchedResult::refused(txt::kSchFrameMissing, {ordinal});
    // Removing the only frame removes the whole schedule through dropExcSchedule, under the lock
    // taken above.
    if (idx.size() == 1)
        return dropExcSchedule(c, number);
    c.excFrames.erase(c.excFrames.begin() +
                      static_cast<std::ptrdiff_t>(idx[static_cast<std::size_t>(ordinal - 1)]));
    changed(c);
    return SchedResult::done(number);
}

std::vector<int> calendarTabYears(int shownYear) {
    // Eleven consecutive years starting five before the shown year, but never before 2006: 2008
    // gives 2006..2016 and 2020 gives 2015..2025.
    const int first = std::max(2006, shownYear - 5);
    std::vector<int> out;
    for (int y = first; y < first + 11; ++y)
        out.push_back(y);
    return out;
}

bool yearHasException(const Configuration& c, int year) {
    for (const TRecWyjatek& e : c.exceptions)
        if (e.everyYear() || 2000 + e.startYear() == year || 2000 + e.endYear() == year)
            return true;
    return false;
}

} // namespace vorta
