/*
 * Decides, and explains step by step, whether a user passes a module's door at a local minute. It
 * reads the door's option bytes, the user's per-module record, the entries limit and the weekly,
 * exception and daily schedules held in a Configuration. explainAccess stops at the first rule
 * that decides, recording one AccessStep per rule it consulted. weeklyAllowedMinutes turns a
 * weekly schedule on a date into a 1441-entry minute map and is shared by explainAccess, whoPasses
 * and doorRuleActive. whoPasses applies the same checks to every record of one module, asking each
 * weekly schedule only once per call.
 */
#include "core/schedules/access_explainer.hpp"

#include <algorithm>
#include <cstdio>

#include "core/model/configuration.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/text/ids_schedules.hpp"

namespace vorta {

namespace {

// Option-byte positions where the door's unblocking and blocking rules begin. Each rule takes four
// bytes: either two big-endian minute pairs, or a marker byte followed by a weekly schedule
// number.
constexpr int kUnblockPos = 22;
constexpr int kBlockPos = 26;

// steps is null when the caller wants only the minute map.
void add(std::vector<AccessStep>* steps, AccessRule rule, std::string text) {
    if (steps != nullptr)
        steps->push_back({rule, std::move(text)});
}

// Marks each minute 0..kDayMinutes that any frame holds. A frame that runs over midnight marks
// both ends of the day.
MinuteMap framesMap(const std::vector<FrameValue>& frames) {
    MinuteMap m{};
    for (const FrameValue& f : frames)
        for (int i = 0; i <= kDayMinutes; ++i)
            if (frameHolds(f, i))
                m[static_cast<std::size_t>(i)] = true;
    return m;
}

MinuteMap filled(bool v) {
    MinuteMap m{};
    m.fill(v);
    return m;
}

std::vector<FrameValue> dailyFrames(const Configuration& c, int n) {
    std::vector<FrameValue> out;
    for (const FrameEntry& f : frameList(c, n))
        out.push_back(f.value);
    return out;
}

std::string dateText(const CalDate& d) {
    char buf[16];
    // The modulo on each field keeps it within its width, so "dd.mm.yyyy" (10 characters plus NUL)
    // always fits in 16 bytes.
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d", d.day % 100, d.month % 100, d.year % 10000);
    return buf;
}

// Reads two bytes as a big-endian minute count. For example, 0x02 0x1C gives 540 (09:00). Anything
// above kDayMinutes gives -1, which turns the rule off.
int pairMinutes(const TKloc& k, int pos) {
    const int v = (k.getOptionByte(pos) << 8) | k.getOptionByte(pos + 1);
    return v <= kDayMinutes ? v : -1;
}

/// Whether the door rule starting at pos (unblocking 22, blocking 26) is active at the minute.
bool doorRuleActive(const Configuration& c, const TKloc& k, int pos, const CalDate& date, int minute,
                    std::string& why, bool blocking) {
    // A first byte in 0xA0..0xAF means the rule follows the weekly schedule named by the next
    // byte. Otherwise the four bytes are a start pair and an end pair.
    const std::uint8_t first = k.getOptionByte(pos);
    if (first >= 0xA0 && first <= 0xAF) {
        const int w = k.getOptionByte(pos + 1);
        const MinuteMap m = weeklyAllowedMinutes(c, w, date);
        // The explanation is filled in whether or not the rule holds at this minute. Callers use
        // it only when the function returns true.
        why = trf(blocking ? txt::kExpDoorBlockedSchedule : txt::kExpDoorUnblockedSchedule,
                  {w, weeklyExists(c, w) ? weeklyName(c, w) : std::string("?")});
        return m[static_cast<std::size_t>(minute)];
    }
    const int start = pairMinutes(k, pos);
    const int end = pairMinutes(k, pos + 2);
    // A pair out of range leaves why unchanged and the rule inactive.
    if (start < 0 || end < 0)
        return false;
    why = trf(blocking ? txt::kExpDoorBlockedTime : txt::kExpDoorUnblockedTime,
              {minuteText(start), minuteText(end)});
    return frameHolds({start, end}, minute);
}

/// The frame step: which frame holds the minute, or none.
bool frameStep(const std::vector<FrameValue>& frames, int minute, const std::string& scheduleText,
               std::vector<AccessStep>& steps) {
    // The first frame in slot order that holds the minute is the one named.
    for (const FrameValue& f : frames)
        if (frameHolds(f, minute)) {
            add(&steps, AccessRule::Frame,
                trf(txt::kExpInFrame, {minuteText(minute), minuteText(f.start), minuteText(f.end)}));
            return true;
        }
    add(&steps, AccessRule::Frame, trf(txt::kExpNoFrame, {minuteText(minute), scheduleText}));
    return false;
}

} // namespace

// The returned names match the enum one to one; "?" is returned only for a value outside the enum.
const char* accessRuleName(AccessRule rule) {
    switch (rule) {
    case AccessRule::Module:
        return "module";
    case AccessRule::User:
        return "user";
    case AccessRule::Door:
        return "door";
    case AccessRule::Record:
        return "record";
    case AccessRule::State:
        return "state";
    case AccessRule::Group:
        return "group";
    case AccessRule::Limit:
        return "limit";
    case AccessRule::Weekly:
        return "weekly";
    case AccessRule::Exception:
        return "exception";
    case AccessRule::Day:
        return "day";
    case AccessRule::Frame:
        return "frame";
    }
    return "?";
}

MinuteMap weeklyAllowedMinutes(const Configuration& c, int w, const CalDate& date,
                               std::vector<AccessStep>* steps) {
    if (!weeklyExists(c, w)) {
        add(steps, AccessRule::Weekly, trf(txt::kExpWeeklyMissing, {w}));
        return filled(false);
    }
    // Exceptions come in priority order. Those whose value for w is "no change" are recorded and
    // skipped, and the first other one decides the whole day.
    for (int position : exceptionsCovering(c, date)) {
        // Exception positions are 1-based.
        const TRecWyjatek& e = c.exceptions[static_cast<std::size_t>(position - 1)];
        const std::uint8_t v = exceptionValue(c, w, position);
        if (v == kExcNoChange) {
            add(steps, AccessRule::Exception,
                trf(txt::kExpExceptionNoChange, {position, e.name(), dateText(date)}));
            continue;
        }
        std::string valueText;
        MinuteMap m{};
        if (v == kExcAccess) {
            valueText = tr(txt::kSchAccess);
            m = filled(true);
        } else if (v == kExcNoAccess || excSchedule(c, v) == nullptr) {
            valueText = tr(txt::kSchNoAccess);
            m = filled(false);
        } else {
            valueText = trf(txt::kExpExcDaily, {static_cast<int>(v), excScheduleName(c, v)});
            m = framesMap(excFramesOf(c, v));
        }
        add(steps, AccessRule::Exception,
            trf(txt::kExpException, {position, e.name(), dateText(date), valueText}));
        return m;
    }
    // With no deciding exception, the weekday (0 = Monday) selects the day value of w.
    const int day = dayOfWeekMonday0(LocalDateTime{date.year, date.month, date.day, 0, 0, 0, 0});
    const std::uint8_t v = weeklyDayValue(c, w, day);
    if (v == kDayAccess) {
        add(steps, AccessRule::Day, trf(txt::kExpDayValue, {weekdayText(day), tr(txt::kSchDoorOpenAllDay)}));
        return filled(true);
    }
    // A day value naming a daily schedule that does not exist closes the door for the whole day.
    if (v == kDayNoAccess || !dailyExists(c, v)) {
        add(steps, AccessRule::Day,
            trf(txt::kExpDayValue, {weekdayText(day), tr(txt::kSchDoorClosedAllDay)}));
        return filled(false);
    }
    add(steps, AccessRule::Day, trf(txt::kExpDayValue, {weekdayText(day), dayValueText(c, v)}));
    return framesMap(dailyFrames(c, v));
}

AccessVerdict explainAccess(const Configuration& c, int userId, int address, const LocalDateTime& at) {
    AccessVerdict out;
    const TKloc* k = c.moduleByAddress(address);
    if (k == nullptr || k->removed()) {
        out.error = true;
        out.steps.push_back({AccessRule::Module, trf(txt::kExpModuleMissing, {address})});
        return out;
    }
    const TRecUsr* user = c.store.userById(userId);
    if (user == nullptr) {
        out.error = true;
        out.steps.push_back({AccessRule::User, trf(txt::kExpUserMissing, {std::to_string(userId)})});
        return out;
    }
    const CalDate date{at.year, at.month, at.day};
    // Clamping keeps the minute a valid index into MinuteMap.
    const int minute = std::clamp(at.hour * 60 + at.minute, 0, kDayMinutes);
    std::string why;
    // Blocking is checked first, so a minute covered by both the blocking and the unblocking rule
    // is denied.
    if (doorRuleActive(c, *k, kBlockPos, date, minute, why, true)) {
        out.steps.push_back({AccessRule::Door, why});
        return out;
    }
    if (doorRuleActive(c, *k, kUnblockPos, date, minute, why, false)) {
        out.steps.push_back({AccessRule::Door, why});
        out.granted = true;
        return out;
    }
    const TRecUsrMod* r = c.store.userModRecord(userId, address);
    if (r == nullptr) {
        out.steps.push_back({AccessRule::Record, trf(txt::kExpNoRecord, {address})});
        return out;
    }
    // State steps only inform and never stop the evaluation; presence alone decides the next step.
    if (r->state() == TRecUsrMod::kToAdd)
        out.steps.push_back({AccessRule::State, tr(txt::kExpNotYetWritten)});
    else if (r->state() == TRecUsrMod::kEdit)
        out.steps.push_back({AccessRule::State, tr(txt::kExpChangeNotWritten)});
    else if (r->state() == TRecUsrMod::kToRemove)
        out.steps.push_back({AccessRule::State, tr(txt::kExpRemovalPending)});
    if (!r->present()) {
        out.steps.push_back({AccessRule::Record, trf(txt::kExpNotPresent, {address})});
        return out;
    }
    out.steps.push_back({AccessRule::Record, trf(txt::kExpPresent, {address})});
    // Group 0 adds no step. A group number with no matching group shows an empty name, and if
    // several match, the last one is used.
    if (r->group() != 0) {
        const TRecGrupa* g = nullptr;
        for (const TRecGrupa& x : c.store.groups())
            if (x.number() == r->group())
                g = &x;
        out.steps.push_back({AccessRule::Group, trf(txt::kExpGroup, {static_cast<int>(r->group()),
                                                                     g ? g->name() : std::string()})});
    }
    // The entries left as last set or read (255 = off); once written, the module counts them itself.
    const int limit = r->entriesLimit();
    // A limit of 0 denies. 255 means the limit is off, and any other value lets evaluation
    // continue.
    if (limit == 0) {
        out.steps.push_back({AccessRule::Limit, tr(txt::kExpLimitZero)});
        return out;
    }
    out.steps.push_back(
        {AccessRule::Limit, limit == 255 ? tr(txt::kExpLimitOff) : trf(txt::kExpLimitN, {limit})});
    const int w = r->schedule();
    // Weekly value 0 grants at any time, and 255 denies.
    if (w == kDayAccess) {
        out.steps.push_back({AccessRule::Weekly, tr(txt::kExpWeeklyAccess)});
        out.granted = true;
        return out;
    }
    if (w == kDayNoAccess) {
        out.steps.push_back({AccessRule::Weekly, tr(txt::kExpWeeklyNoAccess)});
        return out;
    }
    if (!weeklyExists(c, w)) {
        out.steps.push_back({AccessRule::Weekly, trf(txt::kExpWeeklyMissing, {w})});
        return out;
    }
    out.steps.push_back({AccessRule::Weekly, trf(txt::kExpWeeklyN, {w, weeklyName(c, w)})});
    std::vector<AccessStep> ruleSteps;
    // The rule steps are collected apart and then appended, so the last step is either the
    // deciding exception or the day value. The frame search below relies on this.
    const MinuteMap m = weeklyAllowedMinutes(c, w, date, &ruleSteps);
    out.steps.insert(out.steps.end(), ruleSteps.begin(), ruleSteps.end());
    const bool allDay = std::all_of(m.begin(), m.end(), [](bool b) { return b; });
    const bool none = std::none_of(m.begin(), m.end(), [](bool b) { return b; });
    // A frame step is added only when the day is partly open. An all-day or closed map has no
    // frame to name.
    if (!allDay && !none) {
        // Name the frame that holds the minute (or say none does).
        std::vector<FrameValue> frames;
        std::string scheduleText;
        // Repeats the exception search to find the exceptional schedule that decided. Access and
        // no-access values give full or empty maps and never reach this point.
        if (out.steps.back().rule == AccessRule::Exception) {
            for (int position : exceptionsCovering(c, date)) {
                const std::uint8_t v = exceptionValue(c, w, position);
                if (v != kExcNoChange) {
                    frames = excFramesOf(c, v);
                    scheduleText = excScheduleName(c, v);
                    break;
                }
            }
        } else {
            const std::uint8_t v = weeklyDayValue(c, w, dayOfWeekMonday0(at));
            frames = dailyFrames(c, v);
            scheduleText = dailyName(c, v);
        }
        frameStep(frames, minute, scheduleText, out.steps);
    }
    // The verdict comes from the minute map. The frame step only explains it.
    out.granted = m[static_cast<std::size_t>(minute)];
    return out;
}

std::vector<int> whoPasses(const Configuration& c, int address, const LocalDateTime& at) {
    std::vector<int> out;
    const TKloc* k = c.moduleByAddress(address);
    if (k == nullptr || k->removed())
        return out;
    const CalDate date{at.year, at.month, at.day};
    const int minute = std::clamp(at.hour * 60 + at.minute, 0, kDayMinutes);
    std::string why;
    if (doorRuleActive(c, *k, kBlockPos, date, minute, why, true))
        return out;
    if (doorRuleActive(c, *k, kUnblockPos, date, minute, why, false)) {
        // Unblocking admits every user in the store, records or not, just as explainAccess grants
        // before looking up the record.
        for (const TRecUsr& u : c.store.users())
            out.push_back(u.id());
        std::sort(out.begin(), out.end());
        return out;
    }
    // A per-call cache indexed by weekly number. It is valid because the date and minute are fixed
    // for the whole call.
    std::array<signed char, 256> allowed{}; // 0 not yet known, 1 allowed, -1 not
    std::vector<bool> exists(65536, false);
    // Records whose user is not in the store are left out, matching the missing-user error of
    // explainAccess.
    for (const TRecUsr& u : c.store.users())
        exists[u.id()] = true;
    const auto& mods = c.store.userMods();
    for (std::uint32_t i : c.store.moduleRecords(address)) {
        const TRecUsrMod& r = mods[i];
        const int limit = r.entriesLimit();
        // Absent records and records with a limit of 0 are denied, as in explainAccess.
        if (!r.present() || limit == 0 || !exists[r.userId()])
            continue;
        const int w = r.schedule();
        // Weekly value 0 passes and 255 fails; any other value is looked up in the cache or
        // computed once.
        bool pass = w == kDayAccess;
        if (w != kDayAccess && w != kDayNoAccess) {
            signed char& known = allowed[static_cast<std::size_t>(w)];
            if (known == 0)
                known = weeklyAllowedMinutes(c, w, date)[static_cast<std::size_t>(minute)] ? 1 : -1;
            pass = known > 0;
        }
        if (pass)
            out.push_back(r.userId());
    }
    // Records come in store order, so the result is sorted to give ascending identifiers.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace vorta
