#pragma once
// Daily schedules: numbered sets of time frames kept in the shared time-frame image (area 2), with their
// names in the header's name table. A daily schedule exists while a frame carries its number.
//
// Frame slots: two 4-byte slots per record; record 32 of every page is never used (half-page transfers
// never carry it), which leaves 256 slots, the frame limit. Every operation that changes the configuration
// takes the model lock itself (the caller does not hold it); the look-ups expect it held.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/schedule_records.hpp"
#include "core/schedules/schedule_result.hpp"

namespace vorta {

inline constexpr int kMaxFrames = 256;
inline constexpr int kDayMinutes = 1440;

struct FrameEntry {
    int schedule = 0; ///< daily schedule number 1..254
    int ordinal = 0;  ///< 1, 2, ... within its schedule, in slot order
    int slot = 0;     ///< slot index 0..263
    FrameValue value;
};

/// Whether a slot may carry a frame (its record is not record 32 of a page).
bool usableFrameSlot(int slot);
/// The frames of one schedule (or of all when schedule is 0), in slot order.
std::vector<FrameEntry> frameList(const Configuration& config, int schedule = 0);
int frameCount(const Configuration& config);
/// Existing daily schedules (having frames), ascending.
std::vector<int> dailySchedules(const Configuration& config);
bool dailyExists(const Configuration& config, int number);
/// The name; a schedule without one (read from a module, emptied) is "Sch. dzienny N".
std::string dailyName(const Configuration& config, int number);
/// "Liczba ramek czasowych %d   pozostało wolnych %d".
std::string frameCounters(const Configuration& config);

/// Creates a daily schedule (number 0 = the lowest free 1..254) with the frame 00:00-00:30.
SchedResult createDaily(Configuration& config, int number = 0);
SchedResult renameDaily(Configuration& config, int number, const std::string& name);
/// The weekly schedules whose day values name the daily schedule (the question before deleting it).
std::vector<int> weeklyUsingDaily(const Configuration& config, int number);
/// The question asked before deleting (names the weekly schedules that use it).
std::string dailyDeletionQuestion(const Configuration& config, int number);
/// Deletes every frame and the name; day values naming it become 255 at once.
SchedResult deleteDaily(Configuration& config, int number);

/// The free frame proposed for a schedule; nothing when none can be proposed.
std::optional<FrameValue> proposeFrame(const Configuration& config, int number);
/// Adds the proposed frame. number = the frame's ordinal.
SchedResult addFrame(Configuration& config, int number);
/// Adds a given frame (start 0..1439, end 0..1440).
SchedResult addFrame(Configuration& config, int number, FrameValue value);
/// Rewrites the frame with that ordinal (start 0..1439, end 0..1440; start may be after end).
SchedResult setFrame(Configuration& config, int number, int ordinal, FrameValue value);
/// Clears the frame; the last frame takes the schedule with it (as deleteDaily).
SchedResult removeFrame(Configuration& config, int number, int ordinal);
/// Sorts the frames by start (stable), writes them back from the first usable slot, frees the rest.
void reorderFrames(Configuration& config);

/// How many frames of a schedule cover each minute 0..1440 (a frame covers start..end inclusive; one
/// whose start is after its end runs to 1440 and on from 0).
std::array<int, kDayMinutes + 1> minuteCoverage(const Configuration& config, int number);
bool hasOverlap(const Configuration& config, int number);
/// A minute drawn as an overlap: it and a neighbour covered at least twice (never 0 or 1440).
bool czyTenCzasJestWzwarciu(const std::array<int, kDayMinutes + 1>& coverage, int minute);
/// Whether a frame holds a minute (inclusive; over midnight when start > end).
bool frameHolds(FrameValue f, int minute);
/// "hh:mm" of 0..1440.
std::string minuteText(int minute);

} // namespace vorta
