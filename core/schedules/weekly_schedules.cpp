/*
 * Reads and edits weekly schedules kept in the configuration header's weekly image, where eight
 * pages (seven days and a directory page) hold one byte per schedule number, and a directory byte
 * of 0xFF marks the number free. The look-ups read that image directly. The editing functions take
 * the model lock, check numbers and day values against the daily schedules, write the image and
 * call markSchedulesChanged. Deletion and assignment also update per-module user and group
 * records, module door option bytes and the exception values list.
 */
#include "core/schedules/weekly_schedules.hpp"

#include <algorithm>

#include "core/model/configuration.hpp"
#include "core/model/record_state.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/text/ids_schedules.hpp"

namespace vorta {

namespace {

// Positions of the unblocking and blocking door options; each one is a byte pair at pos and pos +
// 1.
constexpr int kUnblockPos = 22;
constexpr int kBlockPos = 26;

// The image keeps eight values per cell of schedcell::kSize bytes, and each page spans 264
// positions. For day 1 and w 5: pos is 269, the cell is 33 and the slot is 5.
std::size_t weeklyOffset(int day, int w) {
    const std::size_t pos = static_cast<std::size_t>(day) * 264 + static_cast<std::size_t>(w);
    return TConfigHeader::kArea3 + (pos / 8) * schedcell::kSize + pos % 8;
}

// A door option pair names weekly w when its first byte lies in 0xA0..0xAF and its second byte
// equals w.
bool namesWeekly(std::uint8_t first, std::uint8_t second, int w) {
    return first >= 0xA0 && first <= 0xAF && second == w;
}

// A user or group may be given plain access, no access, or an existing weekly schedule that no
// door option of a module that is not removed names.
bool offered(const Configuration& c, int value) {
    return value == kDayAccess || value == kDayNoAccess ||
           (weeklyExists(c, value) && !anyDoorOptionNames(c, value));
}

// Repeats the test in offered, but gives a missing schedule and a door-reserved one separate
// refusals.
SchedResult checkOffered(const Configuration& c, int value) {
    if (value == kDayAccess || value == kDayNoAccess)
        return SchedResult::done(value);
    if (!weeklyExists(c, value))
        return SchedResult::refused(txt::kSchWeeklyMissing, {value});
    if (!offered(c, value))
        return SchedResult::refused(txt::kSchWeeklyForDoor, {weeklyName(c, value)});
    return SchedResult::done(value);
}

/// A user's per-module record takes a weekly value; present synchronised records become edit.
bool setRecordSchedule(TRecUsrMod& r, std::uint8_t value) {
    // Returns false without touching the state when the value is already set, so callers can tell
    // real changes apart.
    if (r.schedule() == value)
        return false;
    r.setState(nextState(r.present(), r.present(), false, r.state(), false, true));
    r.setSchedule(value);
    return true;
}

} // namespace

bool weeklyExists(const Configuration& c, int number) {
    // Existence is read from the directory page (day 7), and numbers outside 1..kMaxWeekly never
    // exist.
    return number >= 1 && number <= kMaxWeekly && c.header.b[weeklyOffset(7, number)] != 0xFF;
}

std::uint8_t weeklyDayValue(const Configuration& c, int number, int day) {
    return c.header.b[weeklyOffset(day, number)];
}

std::vector<WeeklyEntry> weeklyList(const Configuration& c) {
    std::vector<WeeklyEntry> out;
    for (int w = 1; w <= kMaxWeekly; ++w) {
        if (!weeklyExists(c, w))
            continue;
        WeeklyEntry e{w, {}};
        for (int d = 0; d < 7; ++d)
            e.days[static_cast<std::size_t>(d)] = weeklyDayValue(c, w, d);
        out.push_back(e);
    }
    return out;
}

std::string weeklyName(const Configuration& c, int number) {
    // Each number owns a 33-byte name slot at kWeeklyNames + number * 33. An empty slot shows the
    // default name followed by the number.
    const std::string n =
        rec::getText(std::span<const std::uint8_t>(c.header.b)
                         .subspan(TConfigHeader::kWeeklyNames + static_cast<std::size_t>(number) * 33, 33));
    return n.empty() ? tr(txt::kSchWeeklyDefaultName) + std::to_string(number) : n;
}

std::string weeklyCounters(const Configuration& c) {
    const int n = static_cast<int>(weeklyList(c).size());
    return trf(txt::kSchWeeklyCounters, {n, kMaxWeekly - n});
}

std::string dayValueText(const Configuration& c, std::uint8_t value) {
    if (value == kDayAccess)
        return tr(txt::kSchAccess);
    if (value == kDayNoAccess || !dailyExists(c, value))
        return tr(txt::kSchNoAccess);
    return std::to_string(value) + ": " + dailyName(c, value);
}

// Out-of-range days are clamped, so -1 shows Monday's text and 9 shows Sunday's.
std::string weekdayText(int day) { return tr(txt::kSchDayMon + static_cast<TextId>(std::clamp(day, 0, 6))); }

SchedResult createWeekly(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    // Number 0 picks the lowest free number. If every number is taken it stays 0, and the range
    // check below refuses it with the limit message.
    if (number == 0)
        for (int w = 1; w <= kMaxWeekly && number == 0; ++w)
            if (!weeklyExists(c, w))
                number = w;
    if (number < 1 || number > kMaxWeekly)
        return SchedResult::refused(txt::kSchWeeklyLimit);
    if (weeklyExists(c, number))
        return SchedResult::refused(txt::kSchExists);
    WeeklyImage img = c.header.weekly();
    // All eight pages get 0: the seven days become access, and the directory byte stops being
    // 0xFF, which is what weeklyExists reads.
    for (int d = 0; d < 8; ++d)
        img.setValue(d, number, 0);
    c.header.weeklyNames().setName(number, tr(txt::kSchWeeklyDefaultName) + std::to_string(number));
    // Every exception gets "no change" for the new weekly schedule.
    std::erase_if(c.excValues, [&](const TRecWartoscWyj& v) { return v.weekly() == number; });
    for (std::size_t i = 0; i < c.exceptions.size(); ++i) {
        TRecWartoscWyj v;
        v.set(static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(i + 1), TRecWartoscWyj::kNoChange);
        c.excValues.push_back(v);
    }
    markSchedulesChanged(c, kScheduleChangedWeekly);
    return SchedResult::done(number);
}

SchedResult renameWeekly(Configuration& c, int number, const std::string& name) {
    const ModelLock lock = c.lock();
    if (!weeklyExists(c, number))
        return SchedResult::refused(txt::kSchWeeklyMissing, {number});
    // An unchanged name returns success without being validated. A rename sets only the modified
    // flag, not the modules' change bits.
    if (c.header.weeklyNames().name(number) == name)
        return SchedResult::done(number);
    if (const SchedResult fits = nameFits(name, kScheduleNameChars); !fits.ok)
        return fits;
    c.header.weeklyNames().setName(number, name);
    c.store.setModified(true);
    return SchedResult::done(number);
}

SchedResult setWeeklyDay(Configuration& c, int number, int day, int value) {
    const ModelLock lock = c.lock();
    if (!weeklyExists(c, number))
        return SchedResult::refused(txt::kSchWeeklyMissing, {number});
    if (day < 0 || day > 6)
        return SchedResult::refused(txt::kSchWeeklyMissing, {number});
    // Values outside 0..255 become 255, which is no access, so they pass the daily check below.
    if (value < 0 || value > 255)
        value = 255;
    if (value != kDayAccess && value != kDayNoAccess && !dailyExists(c, value))
        return SchedResult::refused(txt::kSchDailyMissing, {value});
    // Only a real change marks the modules, so setting the same value again causes no schedules
    // write.
    if (weeklyDayValue(c, number, day) != value) {
        c.header.weekly().setValue(day, number, static_cast<std::uint8_t>(value));
        markSchedulesChanged(c, kScheduleChangedWeekly);
    }
    return SchedResult::done(number);
}

bool doorOptionNames(const TKloc& module, int weekly) {
    return namesWeekly(module.getOptionByte(kUnblockPos), module.getOptionByte(kUnblockPos + 1), weekly) ||
           namesWeekly(module.getOptionByte(kBlockPos), module.getOptionByte(kBlockPos + 1), weekly);
}

bool anyDoorOptionNames(const Configuration& c, int weekly) {
    // Removed modules are skipped, so their options do not keep a schedule from being offered.
    for (TKloc* k : c.modules.loadOrder())
        if (!k->removed() && doorOptionNames(*k, weekly))
            return true;
    return false;
}

bool usedByUsers(const Configuration& c, int weekly) {
    // Only user records are checked; group records with this schedule do not produce the users
    // warning.
    for (const TRecUsrMod& r : c.store.userMods())
        if (r.schedule() == weekly)
            return true;
    return false;
}

std::string weeklyDeletionQuestion(const Configuration& c, int weekly) {
    const std::string name = weeklyName(c, weekly);
    std::string warning;
    // The door warning takes precedence over the users warning, and either one is joined to the
    // question with a carriage return.
    if (anyDoorOptionNames(c, weekly))
        warning = trf(txt::kSchWeeklyUsedByDoor, {name});
    else if (usedByUsers(c, weekly))
        warning = trf(txt::kSchWeeklyUsedByUsers, {name});
    return warning.empty() ? tr(txt::kSchDeleteWeekly) : warning + "\r" + tr(txt::kSchDeleteWeekly);
}

SchedResult deleteWeekly(Configuration& c, int weekly) {
    const ModelLock lock = c.lock();
    if (!weeklyExists(c, weekly))
        return SchedResult::refused(txt::kSchWeeklyMissing, {weekly});
    // References go first: user and group records fall back to no access. Then door option pairs
    // naming the schedule are cleared on every module, removed ones included. The image and the
    // name are emptied last.
    for (TRecUsrMod& r : c.store.userModsForEdit())
        if (r.schedule() == weekly)
            setRecordSchedule(r, kDayNoAccess);
    for (TRecUsrMod& r : c.store.groupModsForEdit())
        if (r.schedule() == weekly)
            setRecordSchedule(r, kDayNoAccess);
    for (TKloc* k : c.modules.loadOrder()) {
        for (int pos : {kUnblockPos, kBlockPos})
            if (namesWeekly(k->getOptionByte(pos), k->getOptionByte(pos + 1), weekly)) {
                k->setOptionByte(pos, 0xFF, kMarkEdited);
                k->setOptionByte(pos + 1, 0xFF, kMarkEdited);
            }
    }
    WeeklyImage img = c.header.weekly();
    // 0xFF on all eight pages, including the directory page, makes weeklyExists false for this
    // number.
    for (int d = 0; d < 8; ++d)
        img.setValue(d, weekly, 0xFF);
    c.header.weeklyNames().setName(weekly, "");
    std::erase_if(c.excValues, [&](const TRecWartoscWyj& v) { return v.weekly() == weekly; });
    markSchedulesChanged(c, kScheduleChangedWeekly);
    return SchedResult::done(weekly);
}

std::vector<int> weeklyOfferedToUsers(const Configuration& c) {
    std::vector<int> out;
    for (const WeeklyEntry& e : weeklyList(c))
        if (!anyDoorOptionNames(c, e.number))
            out.push_back(e.number);
    return out;
}

SchedResult assignUserWeekly(Configuration& c, int userId, int address, int value) {
    const ModelLock lock = c.lock();
    TRecUsr* user = c.store.userById(userId);
    if (user == nullptr)
        return SchedResult::refused(txt::kSchUserMissing, {userId});
    if (address != 0 && c.moduleByAddress(address) == nullptr)
        return SchedResult::refused(txt::kSchModuleMissing, {address});
    if (SchedResult r = checkOffered(c, value); !r.ok)
        return r;
    bool changed = false;
    // changed comes after the call, so the || never skips a record and every matching one is
    // updated. Address 0 matches all of the user's modules.
    for (TRecUsrMod* r : c.store.recordsOfUser(userId))
        if (address == 0 || r->address() == address)
            changed = setRecordSchedule(*r, static_cast<std::uint8_t>(value)) || changed;
    // Only an actual change takes the user out of its group. Its records then get the group-leave
    // state transition and group 0.
    if (changed && user->group() != 0) {
        // A user whose schedule differs from its group's leaves the group.
        user->setGroup(0);
        for (TRecUsrMod* r : c.store.recordsOfUser(userId)) {
            r->setState(nextState(r->present(), r->present(), false, r->state(), true, false));
            r->setGroup(0);
        }
    }
    if (changed)
        c.store.setModified(true);
    return SchedResult::done(value);
}

SchedResult assignGroupWeekly(Configuration& c, int group, int address, int value) {
    const ModelLock lock = c.lock();
    if (c.store.groupByNumber(group) == nullptr)
        return SchedResult::refused(txt::kSchGroupMissing, {group});
    if (address != 0 && c.moduleByAddress(address) == nullptr)
        return SchedResult::refused(txt::kSchModuleMissing, {address});
    if (SchedResult r = checkOffered(c, value); !r.ok)
        return r;
    // Group records are updated first. The member ids are then gathered, and each member gets the
    // group's records through applyGroup.
    for (TRecUsrMod& r : c.store.groupModsForEdit())
        if (r.group() == group && (address == 0 || r.address() == address))
            setRecordSchedule(r, static_cast<std::uint8_t>(value));
    std::vector<int> members;
    for (const TRecUsr& u : c.store.users())
        if (u.group() == group)
            members.push_back(u.id());
    for (int id : members)
        c.store.applyGroup(id, group);
    // The modified flag is set even when no record changed.
    c.store.setModified(true);
    return SchedResult::done(value);
}

} // namespace vorta
