#pragma once
// Why a user passes a door or not at a given local time, as the configuration says it (the module decides
// the same way from what was written into it). The steps name the rules in the order they are applied:
//  1. the door's blocking (by time or by weekly schedule) denies everyone; its unblocking lets everyone pass;
//  2. the user's per-module record: present (its state says what is not yet written), group;
//  3. the entries limit as last set or read: 0 denies, 255 is off (the counting is the module's);
//  4. the weekly value: 0 access at any time, 255 no access, else weekly schedule w;
//  5. the first exception (priority order) covering the date whose value for w is not "no change":
//     0 all day, 255 nothing, else the frames of that exceptional daily schedule;
//  6. otherwise the day value of w: 0 all day, 255 nothing, else the frames of that daily schedule;
//  7. a frame holds the minute when start <= minute <= end; a frame whose start is after its end runs
//     over midnight (start..24:00 and 00:00..end).
// Expects the model lock held (or a configuration nobody else uses).
#include <array>
#include <string>
#include <vector>

#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/sys/local_time.hpp"

namespace vorta {

enum class AccessRule { Module, User, Door, Record, State, Group, Limit, Weekly, Exception, Day, Frame };
/// "module", "user", "door", "record", "state", "group", "limit", "weekly", "exception", "day", "frame".
const char* accessRuleName(AccessRule rule);

struct AccessStep {
    AccessRule rule = AccessRule::Module;
    std::string text;
};

struct AccessVerdict {
    bool granted = false;
    bool error = false; ///< the module or the user does not exist
    std::vector<AccessStep> steps;
};

/// The allowed minutes (0..1440) of a weekly schedule on a date, exceptions included; steps (may be null)
/// receive the rules that decided.
using MinuteMap = std::array<bool, kDayMinutes + 1>;
MinuteMap weeklyAllowedMinutes(const Configuration& config, int weekly, const CalDate& date,
                               std::vector<AccessStep>* steps = nullptr);

AccessVerdict explainAccess(const Configuration& config, int userId, int address, const LocalDateTime& at);

/// The users (ascending identifiers) that pass the door of a module at a time: the verdicts of
/// explainAccess for every user, computed once per weekly schedule.
std::vector<int> whoPasses(const Configuration& config, int address, const LocalDateTime& at);

} // namespace vorta
