// vorta presence now: the stored presence control settings replayed over the day up to a moment.
#include <cstdio>

#include "cli/commands/presence_common.hpp"
#include "cli/commands/say.hpp"
#include "core/attendance/presence_control.hpp"
#include "core/model/configuration.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// Takes exactly "YYYY-MM-DD HH:MM" (16 characters) with seconds set to zero. Any trailing
// character fills tail and fails the count, and isValidDateTime rejects impossible values such as
// a day past the end of its month.
bool parseMoment(const std::string& text, LocalDateTime& out) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    char tail = 0;
    if (text.size() != 16 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d%c", &y, &mo, &d, &h, &mi, &tail) != 5)
        return false;
    out = LocalDateTime{y, mo, d, h, mi, 0, 0};
    return isValidDateTime(out);
}

// The exact Present and CameIn values are tested first. The bit tests then check LeftOnDuty before
// Left, so a state with both bits reads as left on duty. Anything else that is not exactly Missing
// reads as absent.
std::string stateWord(int state) {
    if (state == kStatePresent)
        return tr(txt::kAttStatePresent);
    if (state == kStateCameIn)
        return tr(txt::kAttStateCameIn);
    if ((state & kStateLeftOnDuty) != 0)
        return tr(txt::kAttStateLeftOnDuty);
    if ((state & kStateLeft) != 0)
        return tr(txt::kAttStateLeft);
    if (state == kStateMissing)
        return tr(txt::kAttStateMissing);
    return tr(txt::kAttStateAbsent);
}

} // namespace

// Replays the stored presence settings over the rules with either the real clock or the --at
// moment. The output is one line per shown user, or JSON, followed by the present and absent
// counts.
int runPresenceNow(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    bool json = false;
    bool onlyPresent = false;
    ManualClock moment;
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (takeSourceOption(args, i, source))
            continue;
        LocalDateTime at;
        if (a == "--json") {
            json = true;
        } else if (a == "--present") {
            onlyPresent = true;
        } else if (a == "--at" && i + 1 < args.size() && parseMoment(args[i + 1], at)) {
            moment.setLocal(at);
            atGiven = true;
            ++i;
        } else {
            return usageError(err, "presence", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    Say say(out);
    Say sayErr(err);
    EventSource src;
    std::string error;
    if (!openPresenceSource(source, false, src, error)) {
        if (source.configPath.empty()) // a missing option is a usage fault: usage, exit 2
            return usageError(err, "presence", error);
        sayErr.line("vorta presence: " + error);
        return 1;
    }
    // The manual clock is used only when --at parsed; it then stands for the current time
    // everywhere below.
    const Clock& clock = atGiven ? static_cast<const Clock&>(moment) : systemClock();
    const auto settings = loadPresenceSettings(src.db);
    const auto rules = listRules(src.db);
    if (!settings || !rules) {
        sayErr.line(trf(txt::kAttDbFailed, {src.db.lastError().message}));
        return 1;
    }
    // A user the user list does not know is not shown (its row stays).
    std::vector<PresenceSettings> shown;
    std::map<int, std::string> names;
    // Settings of users missing from the configuration are dropped from the replay. Display names
    // are gathered in the same pass for the output.
    for (const PresenceSettings& s : *settings)
        if (const TRecUsr* u = src.config->store.userById(s.user)) {
            shown.push_back(s);
            names[s.user] = userDisplayName(*u);
        }
    // The rules and the filtered settings must be given to the control before replay reads the
    // passages from the database.
    PresenceControl control(clock, weeklyMinutesOf(*src.config));
    control.setRules(*rules);
    control.load(shown);
    if (!control.replay(src.db)) {
        sayErr.line(trf(txt::kAttDbFailed, {src.db.lastError().message}));
        return 1;
    }
    const LocalDateTime now = clock.localNow();
    const std::string atText = formatText("%0000.4d-%00.2d-%00.2d %00.2d:%00.2d",
                                          {now.year, now.month, now.day, now.hour, now.minute});
    // Stored passage times are local Unix seconds and are shown to the second, unlike the
    // minute-precision "at" text.
    const auto passageText = [](std::int64_t t) {
        const LocalDateTime dt = fromLocalUnix(t);
        return formatText("%0000.4d-%00.2d-%00.2d %00.2d:%00.2d:%00.2d",
                          {dt.year, dt.month, dt.day, dt.hour, dt.minute, dt.second});
    };
    if (json) {
        Json users = Json::array();
        for (const PresenceRecord& r : control.records()) {
            // countsPresent decides both the --present filter and the "present" flag.
            const bool present = countsPresent(r.state);
            if (onlyPresent && !present)
                continue;
            users.push_back(
                {{"user", r.settings.user},
                 {"name", names[r.settings.user]},
                 {"state", r.state},
                 {"present", present},
                 {"lastPassage", r.lastPassage != 0 ? Json(passageText(r.lastPassage)) : Json(nullptr)},
                 {"address", r.lastPassage != 0 ? Json(r.address) : Json(nullptr)}});
        }
        // The counts come from the control over all loaded users, so --present does not change
        // them.
        say.raw() << dumpJson(Json{{"at", atText},
                                   {"presentCount", control.presentCount()},
                                   {"absentCount", control.absentCount()},
                                   {"users", std::move(users)}})
                  << "\n";
        return 0;
    }
    for (const PresenceRecord& r : control.records()) {
        if (onlyPresent && !countsPresent(r.state))
            continue;
        say << r.settings.user << "  " << names[r.settings.user] << "  " << stateWord(r.state);
        if (r.lastPassage != 0)
            say << "  " << passageText(r.lastPassage) << "  " << r.address;
        say << '\n';
    }
    say.line(formatText("%s %d", {tr(txt::kAttPresentCount), control.presentCount()}));
    say.line(formatText("%s %d", {tr(txt::kAttAbsentCount), control.absentCount()}));
    return 0;
}

} // namespace vorta::cli
