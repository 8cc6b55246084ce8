#pragma once
// The presence report: granted passages (kinds 1, 26, 193, 218) of chosen users, modules and days, read in
// one go (the rows are copied and the lock released before anything else), grouped into users, days and
// passages, then the day computation: default passages, pairing (or first entry and last exit),
// corrections, shown totals. No Qt; runs on any thread, stops when asked.
//
// Times: `time` is the stored local wall-clock second; every duration is a difference of real instants
// (real_time.hpp). In the repeated autumn hour a module's passages keep their spec_dt order: a time going
// back is the second occurrence.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/attendance/attendance_rules.hpp"
#include "core/events/event_filter.hpp"
#include "core/events/event_store.hpp"

namespace vorta {

class TFDataMod;

/// The kinds that are granted passages.
inline constexpr int kPassageKinds[4] = {1, 26, 193, 218};
inline constexpr int kOnDutyBit = 0x40;
inline constexpr int kTerminalBBit = 0x80;

struct PresencePassage {
    bool isDefault = false;
    int direction = 255;      ///< 1 entry, 0 exit, 255 unknown
    std::int64_t time = 0;    ///< local wall-clock seconds
    std::int64_t instant = 0; ///< real instant (computed by the day computation)
    std::int64_t autoInc = 0;
    std::int64_t orderKey = 0; ///< spec_dt
    std::string text;          ///< at most 64 characters
    int address = 0;
    int kind = 0;
    int user = 0;
    int detail = 0;
    bool anomaly = false;
    bool onDuty() const { return (detail & kOnDutyBit) != 0; }
};

struct PresenceDay {
    std::int64_t key = 0; ///< data of the first row seen for the day
    std::int64_t dayStart = 0;
    std::int64_t total = 0; ///< paired presence, seconds
    std::int64_t shown = 0; ///< shown total, seconds
    std::int64_t firstEntry = 0;
    std::int64_t lastExit = 0;
    std::int64_t startCorrection = 0;
    std::int64_t endCorrection = 0;
    std::vector<PresencePassage> passages; ///< newest first
    bool mark = false;                     ///< drawn red
};

struct PresenceUser {
    std::string name;     ///< display name (at most 128 characters)
    std::string captured; ///< last user text seen
    int number = 0;       ///< typ_U
    std::int64_t firstEvent = 0;
    std::vector<PresenceDay> days; ///< newest first
    bool known = false;            ///< in the user list
    std::uint64_t identifier = 0;  ///< the user's identifier bytes read as a 40-bit number (known only)
};

/// Which users: a name text (pieces cut at commas and trimmed, as the events filter), else numbers and
/// groups, else every user.
struct PresenceUsers {
    std::string names;
    std::vector<int> numbers;
    std::vector<int> groups;
    bool all = false;
    bool byName() const;
    bool any() const { return byName() || all || !numbers.empty() || !groups.empty(); }
};

struct PresenceQuery {
    AttendanceRule rule;
    PresenceUsers users;
    bool hasFrom = false;
    std::int64_t fromDay = 0; ///< local midnight
    bool hasTo = false;
    std::int64_t toDay = 0; ///< local midnight (the whole day counts)
};

struct PresenceOptions {
    bool defaultEntry = false;
    int defaultEntryTime = 8 * 3600; ///< seconds of the day
    bool defaultExit = false;
    int defaultExitTime = 16 * 3600;
    bool firstLast = false;
    bool skipOnDuty = false;
};

/// What grouping needs of the configuration, copied under the model lock: module names and the users'
/// identifiers.
struct PresenceNames {
    std::function<std::string(int address)> moduleName;
    std::unordered_map<int, std::uint64_t> identifiers; ///< user number -> identifier (known users)
};

class Configuration;
/// The names of a configuration's modules and its users' identifiers (the caller holds the model lock or
/// owns the configuration).
PresenceNames presenceNamesOf(const Configuration& config);

/// The condition of the query (kinds, modules of the rule, users, days), every value bound.
SqlCondition presenceCondition(const PresenceQuery& query, const GroupMembers& groupMembers = {});

enum class PresenceStatus { Ok, NoPassage, NoUser, Failed, Stopped };

struct PresenceReport {
    PresenceStatus status = PresenceStatus::Ok;
    std::vector<PresenceUser> users;
    std::int64_t rows = 0; ///< rows read
};

/// Reads and groups; the day computation is computePresence's. stop (may be null) ends the work early
/// (Stopped); progress (may be null) counts rows grouped.
PresenceReport readPresence(TFDataMod& db, const PresenceQuery& query, const PresenceOptions& options,
                            const PresenceNames& names, const GroupMembers& groupMembers = {},
                            const std::atomic<bool>* stop = nullptr,
                            std::atomic<std::int64_t>* progress = nullptr);

/// Groups rows (newest first) into users, days and passages.
std::vector<PresenceUser> groupPresence(const std::vector<EventRow>& rows, const PresenceQuery& query,
                                        const PresenceOptions& options, const PresenceNames& names,
                                        const std::atomic<bool>* stop = nullptr,
                                        std::atomic<std::int64_t>* progress = nullptr);

/// The day computation and shown totals for every day (also the recalculation: default passages of an
/// earlier computation and their edited times are kept). now: local wall-clock seconds.
void computePresence(std::vector<PresenceUser>& users, const PresenceOptions& options, std::int64_t now);
void computeDay(PresenceDay& day, int user, const PresenceOptions& options, std::int64_t now);

/// A passage's text: "Wejście"/"Wyjście"/"----" (", służbowe" when on duty), " <address>:<module name>",
/// cut to 64 characters.
std::string passageText(int direction, bool onDuty, int address, const std::string& moduleName);

/// "hh:mm:ss" of a duration (hours may pass 23).
std::string durationText(std::int64_t seconds);
/// "dd.mm.yyyy" and "hh:mm:ss" of local seconds.
std::string presenceDayText(std::int64_t local);
std::string presenceClockText(std::int64_t local);

/// One node of the tree: level 0 user, 1 day, 2 passage.
struct PresenceLine {
    int level = 0;
    std::string text;
    bool red = false;
    int direction = 255;
    const PresenceUser* user = nullptr;
    const PresenceDay* day = nullptr;
    const PresencePassage* passage = nullptr;
};
/// The tree in its order: user, its days newest first, each day's passages oldest first.
std::vector<PresenceLine> presenceTree(const std::vector<PresenceUser>& users);

} // namespace vorta
