#pragma once
// Presence control: which of the shown users are in today. One record per user, fed by today's granted
// passages (replayed from the event database, then live), evaluated against the user's allowed minutes on
// every tick. Time comes from an injected Clock. No Qt; one owner thread (live events from the worker are
// marshalled to it).
//
// Sound behaviours: a live event older than the user's last passage changes nothing; only today's passages
// count, except an entry inside an allowed range that runs over midnight, until that range ends (a replay
// reads the day before for it); the automatic log-out applies to a passage before today's log-out time,
// so a live record and a fresh replay agree; time control 2 takes the weekly schedule's allowed minutes of
// the date (day value 0 all day, exception days).
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <tuple>
#include <unordered_map>
#include <optional>
#include <string>
#include <vector>

#include "core/attendance/attendance_rules.hpp"
#include "core/schedules/access_explainer.hpp"
#include "core/sys/clock.hpp"

namespace vorta {

class TFDataMod;
class Configuration;

/// State bits.
inline constexpr int kStateAbsent = 1;
inline constexpr int kStateMissing = 2;
inline constexpr int kStatePresent = 4;
inline constexpr int kStateCameIn = 16;
inline constexpr int kStateLeft = 0x20;
inline constexpr int kStateLeftOnDuty = 0x80;
inline bool countsPresent(int state) { return state == kStatePresent || state == kStateCameIn; }

/// One row of tabA_of_P_Users (the stored settings of a shown user).
struct PresenceSettings {
    int kind = 1; ///< typ: 0 all users, 1 a user, 2 a group entry
    int user = 0; ///< id
    int group = 0;
    int rule = -1;
    int timeControl = 0; ///< 0 none, 1 by hours, 2 by weekly schedule
    int weekly = 0;
    int hourIn = 28'800; ///< seconds of the day
    int hourOut = 57'600;
    int options = 0; ///< bit 0: automatic log-out
    std::int64_t logOut = 0;
    int logOutKind = 0; ///< kLogOutAtTime or kLogOutAtHourOut
    friend bool operator==(const PresenceSettings&, const PresenceSettings&) = default;
};

/// Where the automatic log-out's time comes from: the time chosen for it, or the hour out.
inline constexpr int kLogOutAtTime = 0;
inline constexpr int kLogOutAtHourOut = 1;
/// The settings as they are stored: "at the exit hour" takes the hour out as the log-out time. Only time
/// control 1 has an hour out, so under any other control the kind falls back to the chosen time.
PresenceSettings settledLogOut(PresenceSettings s);

/// Creates tabA_of_P_Users and tabA_of_P_Users_TMP when missing.
bool ensurePresenceTables(TFDataMod& db);
/// The shown users' settings; rows with a negative hour or log-out value or a user above 65535 are
/// skipped. nullopt when the read failed.
std::optional<std::vector<PresenceSettings>> loadPresenceSettings(TFDataMod& db);
/// Adds users to the shown set (their earlier settings from tabA_of_P_Users_TMP when there, else the given
/// ones) in one transaction.
bool addPresenceUsers(TFDataMod& db, const std::vector<PresenceSettings>& users);
bool removePresenceUsers(TFDataMod& db, const std::vector<int>& users);
/// Stores changed settings of shown users (both tables, the log-out settled) in one transaction.
bool updatePresenceSettings(TFDataMod& db, const std::vector<PresenceSettings>& users);

/// A granted passage as the control takes it.
struct PresenceEvent {
    int user = 0;
    std::int64_t time = 0; ///< local seconds
    int kind = 0;
    int detail = 0;
    int address = 0;
    std::int64_t orderKey = 0;
    std::string userText;
};

struct PresenceRecord {
    PresenceSettings settings;
    std::int64_t lastPassage = 0; ///< 0: none
    int address = 0;
    int kind = 0;
    int detail = 255;
    int direction = -1; ///< 1 entry, 0 exit, -1 none
    int state = kStateAbsent;
    bool frozen = false;
    std::int64_t day = 0;
    std::string userText;
};

/// The allowed minutes of a weekly schedule on a date (time control 2); the caller's lock rules apply.
using WeeklyMinutes = std::function<MinuteMap(int weekly, const CalDate& date)>;
/// weeklyAllowedMinutes over a configuration, taking its model lock for each call.
WeeklyMinutes weeklyMinutesOf(const Configuration& config);
/// Time control 1's map: hour in to hour out (minutes, both inclusive), over midnight when in > out.
MinuteMap hoursMinutes(int hourIn, int hourOut);

class PresenceControl {
public:
    explicit PresenceControl(const Clock& clock, WeeklyMinutes weekly = {});

    void setRules(std::vector<AttendanceRule> rules) { m_rules = std::move(rules); }
    /// Rebuilds the records from the settings (no passage, absent).
    void load(const std::vector<PresenceSettings>& settings);
    /// Replays the stored passages up to now (today's, and the day before's for an overnight range);
    /// only one user when user >= 0. False when the read failed.
    bool replay(TFDataMod& db, int user = -1);
    /// A live event (kinds 1, 26, 193, 218 of a shown user); true when it changed the record.
    bool apply(const PresenceEvent& event);
    /// Every record (the timer's tick).
    void evaluateAll();
    /// "Resetuj stan": absent and frozen until the next passage or the next day.
    void resetState(int user);

    const std::vector<PresenceRecord>& records() const { return m_records; }
    const PresenceRecord* record(int user) const;
    /// What the properties dialog shows for these users: their settings when every one has the same (who
    /// the user is and how they got into the list aside), else the defaults; the defaults too when one of
    /// them has no record or none is given.
    PresenceSettings sharedSettings(const std::vector<int>& users) const;
    int presentCount() const;
    int absentCount() const;

private:
    PresenceRecord* find(int user);
    bool applyTo(PresenceRecord& r, const PresenceEvent& e);
    void evaluate(PresenceRecord& r);
    MinuteMap allowed(const PresenceRecord& r, std::int64_t dayStart) const;
    bool stillCounts(const PresenceRecord& r, std::int64_t now) const;

    const Clock& m_clock;
    WeeklyMinutes m_weekly;
    std::vector<AttendanceRule> m_rules;
    std::vector<PresenceRecord> m_records;
    std::unordered_map<int, std::size_t> m_byUser;
    /// The allowed minutes computed so far: by hours per (in, out), by schedule per (weekly, day).
    mutable std::map<std::tuple<int, int, std::int64_t>, MinuteMap> m_allowed;
};

} // namespace vorta
