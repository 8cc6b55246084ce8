/*
 * Keeps daily schedules as time frames in the slot area kArea2 of the configuration header. Each
 * 4-byte slot holds a schedule number followed by a 3-byte frame value. Two slots share a cell
 * whose byte 8 is set to schedcell::kChanged when either slot is written. A daily schedule exists
 * exactly while some slot holds a valid frame with its number. Names live at kDailyNames, and
 * weekly day values in kArea3. Editing functions take the model lock, write slots through
 * writeSlot, repack every frame with reorder, and flag the change with markSchedulesChanged.
 */
#include "core/schedules/daily_schedules.hpp"

#include <algorithm>
#include <cstdio>

#include "core/model/configuration.hpp"
#include "core/text/ids_schedules.hpp"

namespace vorta {

namespace {

constexpr std::size_t kCell = schedcell::kSize;

// Slot s sits in cell s/2 at byte (s%2)*4. For example, slot 5 is at byte 4 of cell 2.
std::size_t slotOffset(int slot) {
    return TConfigHeader::kArea2 + static_cast<std::size_t>(slot / 2) * kCell +
           static_cast<std::size_t>(slot % 2) * 4;
}

/// Writes a slot's 4 bytes and marks its cell to be written.
void writeSlot(Configuration& c, int slot, const std::array<std::uint8_t, 4>& bytes) {
    const std::size_t o = slotOffset(slot);
    std::copy(bytes.begin(), bytes.end(), c.header.b.begin() + static_cast<std::ptrdiff_t>(o));
    // Byte 8 follows the cell's two 4-byte slots and flags the whole cell for writing.
    c.header.b[TConfigHeader::kArea2 + static_cast<std::size_t>(slot / 2) * kCell + 8] = schedcell::kChanged;
}

std::array<std::uint8_t, 4> slotBytes(std::uint8_t schedule, FrameValue v) {
    std::array<std::uint8_t, 4> b{schedule, 0, 0, 0};
    writeFrameValue(std::span<std::uint8_t, 3>(&b[1], 3), v);
    return b;
}

// A freed slot is all 0xFF. Readers also treat a schedule byte of 0 as empty.
constexpr std::array<std::uint8_t, 4> kFreeSlot{0xFF, 0xFF, 0xFF, 0xFF};

// Returns the lowest usable slot whose schedule byte is 0 or 0xFF.
std::optional<int> firstFreeSlot(const Configuration& c) {
    for (int s = 0; s < static_cast<int>(TimeFrameImage::kSlots); ++s) {
        if (!usableFrameSlot(s))
            continue;
        const std::uint8_t n = c.header.b[slotOffset(s)];
        if (n == 0 || n == 0xFF)
            return s;
    }
    return std::nullopt;
}

// Weekly values are stored 264 per day row and packed 8 to a cell. For example, day 1 of weekly 3
// is position 267, which is byte 3 of cell 33. Row 7 is read only by weeklyUsingDaily.
std::size_t weeklyOffset(int day, int w) {
    const std::size_t pos = static_cast<std::size_t>(day) * 264 + static_cast<std::size_t>(w);
    return TConfigHeader::kArea3 + (pos / 8) * kCell + pos % 8;
}

/// reorderFrames under the lock its caller holds.
void reorder(Configuration& c) {
    // Sorts all frames by start, keeping slot order for equal starts, then packs them into usable
    // slots from the lowest and frees the rest. Every slot is rewritten, so every cell is marked
    // changed. Afterwards ordinals follow start times.
    requireModelLock(c.modelMutex());
    std::vector<FrameEntry> frames = frameList(c);
    std::stable_sort(frames.begin(), frames.end(),
                     [](const FrameEntry& a, const FrameEntry& b) { return a.value.start < b.value.start; });
    std::size_t next = 0;
    for (int s = 0; s < static_cast<int>(TimeFrameImage::kSlots); ++s) {
        if (usableFrameSlot(s) && next < frames.size()) {
            writeSlot(c, s, slotBytes(static_cast<std::uint8_t>(frames[next].schedule), frames[next].value));
            ++next;
        } else {
            writeSlot(c, s, kFreeSlot);
        }
    }
}

// Only frees the slots. Renaming, reordering and change flags are left to the caller.
void clearFramesOf(Configuration& c, int number) {
    for (const FrameEntry& f : frameList(c, number))
        writeSlot(c, f.slot, kFreeSlot);
}

/// Deletes a schedule whose frames are already cleared: name emptied, day values naming it 255.
void dropDaily(Configuration& c, int number) {
    // Day values pointing at the deleted schedule become 0xFF, which is no access.
    c.header.dailyNames().setName(number, "");
    WeeklyImage weekly = c.header.weekly();
    bool weeklyTouched = false;
    for (int w = 1; w <= 254; ++w)
        for (int day = 0; day < 7; ++day)
            if (weekly.value(day, w) == number) {
                weekly.setValue(day, w, 0xFF);
                weeklyTouched = true;
            }
    reorder(c);
    markSchedulesChanged(
        c, static_cast<std::uint8_t>(kScheduleChangedDaily | (weeklyTouched ? kScheduleChangedWeekly : 0)));
}

// The start must be within 0..1439 and the end within 0..1440. A start after the end is allowed
// and means a frame over midnight.
bool validFrame(FrameValue v) {
    return v.start >= 0 && v.start < kDayMinutes && v.end >= 0 && v.end <= kDayMinutes;
}

/// addFrame with a value, under the lock its caller holds.
SchedResult addFrameHeld(Configuration& c, int number, FrameValue value) {
    if (!dailyExists(c, number))
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    if (!validFrame(value))
        return SchedResult::refused(txt::kSchInvalidTime);
    // Both a full frame count and no free usable slot are refused with the same text.
    const auto slot = frameCount(c) < kMaxFrames ? firstFreeSlot(c) : std::nullopt;
    if (!slot)
        return SchedResult::refused(txt::kSchDailyLimit);
    writeSlot(c, *slot, slotBytes(static_cast<std::uint8_t>(number), value));
    reorder(c);
    markSchedulesChanged(c, kScheduleChangedDaily);
    // Ordinals change in reorder, so the new frame's ordinal is looked up afterwards by its value.
    // If an equal frame already exists, the last match is taken.
    int ordinal = 0;
    for (const FrameEntry& f : frameList(c, number))
        if (f.value == value)
            ordinal = f.ordinal;
    return SchedResult::done(ordinal);
}

} // namespace

// 264 slots make 132 cells. Cells whose index modulo 33 is 32 (cells 32, 65, 98 and 131) are
// skipped, which leaves 256 usable slots.
bool usableFrameSlot(int slot) { return slot >= 0 && slot < 264 && (slot / 2) % 33 != 32; }

// A schedule of 0 lists every frame. Ordinals start at 1 and are counted per schedule in slot
// order over all slots, even when the list is filtered, so a frame keeps the same ordinal in both
// kinds of call.
std::vector<FrameEntry> frameList(const Configuration& c, int schedule) {
    std::vector<FrameEntry> out;
    std::array<int, 256> ordinals{};
    for (int s = 0; s < static_cast<int>(TimeFrameImage::kSlots); ++s) {
        const std::size_t o = slotOffset(s);
        const std::uint8_t n = c.header.b[o];
        if (n == 0 || n == 0xFF)
            continue;
        const FrameValue v = readFrameValue(std::span<const std::uint8_t, 3>(&c.header.b[o + 1], 3));
        if (!v.isFrame())
            continue;
        const int ordinal = ++ordinals[n];
        if (schedule == 0 || schedule == n)
            out.push_back({n, ordinal, s, v});
    }
    return out;
}

int frameCount(const Configuration& c) { return static_cast<int>(frameList(c).size()); }

// Lists schedules in ascending order, taken only from numbers 1..254 that have at least one frame.
std::vector<int> dailySchedules(const Configuration& c) {
    std::array<bool, 256> seen{};
    for (const FrameEntry& f : frameList(c))
        seen[static_cast<std::size_t>(f.schedule)] = true;
    std::vector<int> out;
    for (int n = 1; n <= 254; ++n)
        if (seen[static_cast<std::size_t>(n)])
            out.push_back(n);
    return out;
}

// A number outside 1..254 never exists, and frames are not even read for it.
bool dailyExists(const Configuration& c, int number) {
    if (number < 1 || number > 254)
        return false;
    return !frameList(c, number).empty();
}

std::string dailyName(const Configuration& c, int number) {
    const std::string n =
        rec::getText(std::span<const std::uint8_t>(c.header.b)
                         .subspan(TConfigHeader::kDailyNames + static_cast<std::size_t>(number) * 33, 33));
    // An empty stored name shows the default name with the number appended.
    return n.empty() ? tr(txt::kSchDailyDefaultName) + std::to_string(number) : n;
}

std::string frameCounters(const Configuration& c) {
    const int n = frameCount(c);
    // Shows how many frames are used and how many are still free.
    return trf(txt::kSchFrameCounters, {n, kMaxFrames - n});
}

SchedResult createDaily(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    if (frameCount(c) >= kMaxFrames)
        return SchedResult::refused(txt::kSchDailyLimit);
    // A number of 0 picks the lowest unused one. If 1..254 are all taken, it stays 0 and is
    // refused below.
    if (number == 0) {
        const auto existing = dailySchedules(c);
        for (int n = 1; n <= 254 && number == 0; ++n)
            if (std::find(existing.begin(), existing.end(), n) == existing.end())
                number = n;
    }
    if (number < 1 || number > 254)
        return SchedResult::refused(txt::kSchDailyLimit);
    if (dailyExists(c, number))
        return SchedResult::refused(txt::kSchExists);
    const auto slot = firstFreeSlot(c);
    if (!slot)
        return SchedResult::refused(txt::kSchDailyLimit);
    // A new schedule needs a frame to exist, so it starts with 00:00–00:30. A name already stored
    // for the number is kept.
    writeSlot(c, *slot, slotBytes(static_cast<std::uint8_t>(number), {0, 30}));
    if (c.header.dailyNames().name(number).empty())
        c.header.dailyNames().setName(number, tr(txt::kSchDailyDefaultName) + std::to_string(number));
    reorder(c);
    markSchedulesChanged(c, kScheduleChangedDaily);
    return SchedResult::done(number);
}

SchedResult renameDaily(Configuration& c, int number, const std::string& name) {
    const ModelLock lock = c.lock();
    if (!dailyExists(c, number))
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    // An unchanged name succeeds without the length check and without marking the store modified.
    if (c.header.dailyNames().name(number) == name)
        return SchedResult::done(number);
    if (const SchedResult fits = nameFits(name, kScheduleNameChars); !fits.ok)
        return fits;
    c.header.dailyNames().setName(number, name);
    c.store.setModified(true);
    return SchedResult::done(number);
}

std::vector<int> weeklyUsingDaily(const Configuration& c, int number) {
    std::vector<int> out;
    for (int w = 1; w <= 254; ++w) {
        // Weekly numbers whose byte in row 7 is 0xFF are skipped.
        if (c.header.b[weeklyOffset(7, w)] == 0xFF)
            continue;
        for (int day = 0; day < 7; ++day)
            if (c.header.b[weeklyOffset(day, w)] == number) {
                out.push_back(w);
                break;
            }
    }
    return out;
}

std::string dailyDeletionQuestion(const Configuration& c, int number) {
    const auto users = weeklyUsingDaily(c, number);
    if (users.empty())
        return tr(txt::kSchDeleteDaily);
    std::string list;
    for (int w : users)
        list += (list.empty() ? "" : ", ") + std::to_string(w);
    // "\r" separates the usage notice from the deletion question.
    return trf(txt::kSchDailyUsedBy, {dailyName(c, number), list}) + "\r" + tr(txt::kSchDeleteDaily);
}

SchedResult deleteDaily(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    if (!dailyExists(c, number))
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    // Frames are cleared before dropDaily, because its reorder then packs the remaining frames.
    clearFramesOf(c, number);
    dropDaily(c, number);
    return SchedResult::done(number);
}

// Searches for the first free minute from the end of the last frame in slot order, wrapping round
// to midnight. It proposes up to 30 minutes from there, with the end rounded down to a multiple of
// 5 and cut before the next covered minute. For example, with one frame 08:00–09:00 (480..540,
// ends included), m = 541 and the end is (571/5)*5 = 570, so the proposal is 09:01–09:30.
std::optional<FrameValue> proposeFrame(const Configuration& c, int number) {
    const auto frames = frameList(c, number);
    if (frames.empty())
        return FrameValue{0, 30};
    std::array<bool, kDayMinutes + 1> covered{};
    int lastEnd = 0;
    for (const FrameEntry& f : frames) {
        for (int m = 0; m <= kDayMinutes; ++m)
            if (frameHolds(f.value, m))
                covered[static_cast<std::size_t>(m)] = true;
        lastEnd = f.value.end;
    }
    int m = -1;
    for (int i = lastEnd; i < kDayMinutes && m < 0; ++i)
        if (!covered[static_cast<std::size_t>(i)])
            m = i;
    for (int i = 0; i < kDayMinutes && m < 0; ++i)
        if (!covered[static_cast<std::size_t>(i)])
            m = i;
    // Every minute from 00:00 to 23:59 is already covered.
    if (m < 0)
        return std::nullopt;
    int end = std::min(((m + 30) / 5) * 5, kDayMinutes);
    // The proposal ends before the first covered minute after its start.
    for (int i = m + 1; i <= end; ++i)
        if (covered[static_cast<std::size_t>(i)]) {
            end = i - 1;
            break;
        }
    // A covered minute right after m leaves no room for a frame.
    if (end <= m)
        return std::nullopt;
    return FrameValue{std::min(m, kDayMinutes - 1), end};
}

SchedResult addFrame(Configuration& c, int number) {
    const ModelLock lock = c.lock();
    if (!dailyExists(c, number))
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    if (frameCount(c) >= kMaxFrames)
        return SchedResult::refused(txt::kSchDailyLimit);
    const auto v = proposeFrame(c, number);
    if (!v)
        return SchedResult::refused(txt::kSchFrameNotAdded);
    return addFrameHeld(c, number, *v);
}

SchedResult addFrame(Configuration& c, int number, FrameValue value) {
    const ModelLock lock = c.lock();
    return addFrameHeld(c, number, value);
}

// An ordinal of -1 sets every frame of the schedule to the same value. A missing ordinal is
// refused without writing anything.
SchedResult setFrame(Configuration& c, int number, int ordinal, FrameValue value) {
    const ModelLock lock = c.lock();
    if (!dailyExists(c, number))
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    if (!validFrame(value))
        return SchedResult::refused(txt::kSchInvalidTime);
    bool found = false;
    for (const FrameEntry& f : frameList(c, number))
        if (ordinal == -1 || f.ordinal == ordinal) {
            writeSlot(c, f.slot, slotBytes(static_cast<std::uint8_t>(number), value));
            found = true;
        }
    if (!found)
        return SchedResult::refused(txt::kSchFrameMissing, {ordinal});
    markSchedulesChanged(c, kScheduleChangedDaily);
    return SchedResult::done(ordinal);
}

// A schedule with no frames is reported as missing. Removing its only frame deletes the whole
// schedule through dropDaily, which also reorders and marks the change.
SchedResult removeFrame(Configuration& c, int number, int ordinal) {
    const ModelLock lock = c.lock();
    const auto frames = frameList(c, number);
    if (frames.empty())
        return SchedResult::refused(txt::kSchDailyMissing, {number});
    const auto it =
        std::find_if(frames.begin(), frames.end(), [&](const FrameEntry& f) { return f.ordinal == ordinal; });
    if (it == frames.end())
        return SchedResult::refused(txt::kSchFrameMissing, {ordinal});
    writeSlot(c, it->slot, kFreeSlot);
    if (frames.size() == 1) {
        dropDaily(c, number);
        return SchedResult::done(number);
    }
    reorder(c);
    markSchedulesChanged(c, kScheduleChangedDaily);
    return SchedResult::done(number);
}

void reorderFrames(Configuration& c) {
    const ModelLock lock = c.lock();
    reorder(c);
}

bool frameHolds(FrameValue f, int minute) {
    if (!f.isFrame())
        return false;
    if (f.start <= f.end)
        return minute >= f.start && minute <= f.end;
    return minute >= f.start || minute <= f.end;
}

// Counts how many frames of the schedule hold each minute 0..1440.
std::array<int, kDayMinutes + 1> minuteCoverage(const Configuration& c, int number) {
    std::array<int, kDayMinutes + 1> cov{};
    for (const FrameEntry& f : frameList(c, number))
        for (int m = 0; m <= kDayMinutes; ++m)
            if (frameHolds(f.value, m))
                ++cov[static_cast<std::size_t>(m)];
    return cov;
}

bool hasOverlap(const Configuration& c, int number) {
    const auto cov = minuteCoverage(c, number);
    return std::any_of(cov.begin(), cov.end(), [](int n) { return n > 1; });
}

// True only for a minute covered at least twice whose neighbour on either side is also covered at
// least twice. For example, 08:00–09:00 and 09:00–10:00 share only minute 540, so the result there
// is false. Minutes 0 and 1440 always give false.
bool czyTenCzasJestWzwarciu(const std::array<int, kDayMinutes + 1>& cov, int minute) {
    if (minute <= 0 || minute >= kDayMinutes)
        return false;
    const auto at = [&](int m) { return cov[static_cast<std::size_t>(m)]; };
    return at(minute) >= 2 && (at(minute - 1) >= 2 || at(minute + 1) >= 2);
}

// The hour's modulo keeps the text within 8 bytes. 1440 prints as "24:00".
std::string minuteText(int minute) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d:%02d", (minute / 60) % 100, minute % 60);
    return buf;
}

} // namespace vorta
