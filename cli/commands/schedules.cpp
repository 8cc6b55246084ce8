// vorta schedules show | edit: the daily and weekly schedules and the exceptions calendar of a
// configuration file, and one model operation per edit (the same rules and messages as the windows).
#include <algorithm>
#include <chrono>
#include <functional>
#include <map>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "cli/commands/schedules_common.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/ids_tool.hpp"
#include "core/sys/json.hpp"
#include "core/sys/local_time.hpp"

namespace vorta::cli {

namespace {

// Prefix of every message this command writes.
constexpr const char* kName = "vorta schedules";
// Frames are joined as "start-end, start-end"; an empty list gives empty text.
std::string framesText(const std::vector<FrameValue>& frames) {
    std::string s;
    for (const FrameValue& f : frames)
        s += (s.empty() ? "" : ", ") + minuteText(f.start) + "-" + minuteText(f.end);
    return s;
}

// Only the values of daily schedule n's frame entries, in frameList order.
std::vector<FrameValue> dailyFramesOf(const Configuration& c, int n) {
    std::vector<FrameValue> v;
    for (const FrameEntry& f : frameList(c, n))
        v.push_back(f.value);
    return v;
}

Json framesJson(const std::vector<FrameValue>& frames) {
    Json a = Json::array();
    for (const FrameValue& f : frames)
        a.push_back({{"from", minuteText(f.start)}, {"to", minuteText(f.end)}});
    return a;
}

// The whole schedule model, either as one JSON document or as four headed text sections: daily,
// weekly, exceptions and exceptional daily schedules. It always returns 0.
int show(const Configuration& c, bool json, std::ostream& out) {
    if (json) {
        Json j;
        // free is kMaxFrames minus the frames in use across all daily schedules.
        j["frames"] = {{"count", frameCount(c)}, {"free", kMaxFrames - frameCount(c)}};
        j["daily"] = Json::array();
        for (int n : dailySchedules(c))
            j["daily"].push_back(
                {{"number", n}, {"name", dailyName(c, n)}, {"frames", framesJson(dailyFramesOf(c, n))}});
        j["weekly"] = Json::array();
        for (const WeeklyEntry& w : weeklyList(c)) {
            Json days = Json::array();
            // Index d runs over the seven entries of w.days; the same index names the day through
            // weekdayText.
            for (int d = 0; d < 7; ++d)
                days.push_back({{"day", weekdayText(d)},
                                {"value", w.days[static_cast<std::size_t>(d)]},
                                {"shown", dayValueText(c, w.days[static_cast<std::size_t>(d)])}});
            j["weekly"].push_back({{"number", w.number}, {"name", weeklyName(c, w.number)}, {"days", days}});
        }
        j["exceptions"] = Json::array();
        for (std::size_t i = 0; i < c.exceptions.size(); ++i) {
            const TRecWyjatek& e = c.exceptions[i];
            Json values = Json::array();
            for (const WeeklyEntry& w : weeklyList(c)) {
                // Exception positions are 1-based: index i is position i+1, the same numbering
                // that the edit operations accept.
                const std::uint8_t v = exceptionValue(c, w.number, static_cast<int>(i + 1));
                values.push_back({{"weekly", w.number}, {"value", v}, {"shown", exceptionValueText(c, v)}});
            }
            j["exceptions"].push_back({{"position", i + 1},
                                       {"name", e.name()},
                                       {"dates", exceptionDatesText(e)},
                                       {"everyYear", e.everyYear()},
                                       {"oneDay", e.oneDay()},
                                       {"values", values}});
        }
        j["exceptionalDaily"] = Json::array();
        for (const TRecSchematWyj& s : c.excSchedules)
            j["exceptionalDaily"].push_back({{"number", s.number()},
                                             {"name", excScheduleName(c, s.number())},
                                             {"frames", framesJson(excFramesOf(c, s.number()))}});
        out << dumpJson(j) << "\n";
        return 0;
    }
    // Text form: each entry on one indented line under its section header.
    Say say(out);
    say << trf(txt::kToolSchDailyHeader, {frameCounters(c)}) << '\n';
    for (int n : dailySchedules(c))
        say << "  " << n << " " << dailyName(c, n) << ": " << framesText(dailyFramesOf(c, n)) << '\n';
    say << trf(txt::kToolSchWeeklyHeader, {weeklyCounters(c)}) << '\n';
    for (const WeeklyEntry& w : weeklyList(c)) {
        say << "  " << w.number << " " << weeklyName(c, w.number) << ":";
        for (int d = 0; d < 7; ++d)
            say << (d == 0 ? " " : ", ") << weekdayText(d) << " "
                << dayValueText(c, w.days[static_cast<std::size_t>(d)]);
        say << '\n';
    }
    say << tr(txt::kToolSchExceptionsHeader) << '\n';
    for (std::size_t i = 0; i < c.exceptions.size(); ++i) {
        const TRecWyjatek& e = c.exceptions[i];
        say << "  " << static_cast<long long>(i + 1) << " " << e.name() << " " << exceptionDatesText(e);
        if (e.everyYear())
            say << " " << tr(txt::kToolSchEveryYear);
        say << ":";
        bool any = false;
        for (const WeeklyEntry& w : weeklyList(c)) {
            const std::uint8_t v = exceptionValue(c, w.number, static_cast<int>(i + 1));
            // Weekly schedules that this exception leaves unchanged are skipped. If every one is
            // skipped, the "no change" word is printed instead.
            if (v == kExcNoChange)
                continue;
            say << (any ? ", " : " ") << w.number << " -> " << exceptionValueText(c, v);
            any = true;
        }
        if (!any)
            say << " " << tr(txt::kToolSchNoChange);
        say << '\n';
    }
    say << tr(txt::kToolSchExcDailyHeader) << '\n';
    for (const TRecSchematWyj& s : c.excSchedules)
        say << "  " << static_cast<int>(s.number()) << " " << excScheduleName(c, s.number()) << ": "
            << framesText(excFramesOf(c, s.number())) << '\n';
    return 0;
}

/// "DD.MM" or "DD.MM.YYYY": day, month, year (0 when not given); false for other texts.
bool parseDate(const std::string& text, int& day, int& month, int& year) {
    // The text is split at every '.'. "24.12" gives day 24, month 12 and year 0; "24.12.2030"
    // gives year 2030. Years outside 2000..2255 and any fourth part are rejected.
    std::vector<std::string> parts;
    std::string cur;
    for (char ch : text) {
        if (ch == '.') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts.push_back(cur);
    // year is cleared first so a two-part date leaves it 0; on failure, day and month may already
    // be partly set.
    year = 0;
    if (parts.size() < 2 || parts.size() > 3 || !parseNumber(parts[0], 1, 31, day) ||
        !parseNumber(parts[1], 1, 12, month))
        return false;
    return parts.size() == 2 || parseNumber(parts[2], 2000, 2255, year);
}

// "access" maps to 0, "none" to 255, "same" to kExcNoChange only when allowSame is set, and a
// number to itself within 1..254. Any other text gives -1.
int weeklyValueArg(const std::string& text, bool allowSame) {
    if (text == "access")
        return 0;
    if (text == "none")
        return 255;
    if (allowSame && text == "same")
        return kExcNoChange;
    int n = 0;
    return parseNumber(text, 1, 254, n) ? n : -1;
}

// Day names map to weekday indexes with Monday as 0; "mon-fri" gives five and "all" gives seven.
// Unknown text gives an empty vector, which weekly-set treats as a usage error.
std::vector<int> daysArg(const std::string& text) {
    static const std::map<std::string, std::vector<int>> kDays = {{"mon", {0}},
                                                                  {"tue", {1}},
                                                                  {"wed", {2}},
                                                                  {"thu", {3}},
                                                                  {"fri", {4}},
                                                                  {"sat", {5}},
                                                                  {"sun", {6}},
                                                                  {"mon-fri", {0, 1, 2, 3, 4}},
                                                                  {"all", {0, 1, 2, 3, 4, 5, 6}}};
    const auto it = kDays.find(text);
    return it == kDays.end() ? std::vector<int>{} : it->second;
}

// State shared by runOp and its helpers: the model being edited, the arguments after the
// operation, the --yes flag, both streams and the success text.
struct EditContext {
    Configuration& c;
    std::vector<std::string> args; // after OP
    bool yes = false;
    std::ostream& out;
    std::ostream& err;
    std::string done; // what changed, for the success line
};

// Exit codes: 2 for a bad command line, 1 for an edit that the model refused or that waits for
// --yes.
constexpr int kUsageError = 2;
constexpr int kRefused = 1;

// The reason may span several lines; lines() keeps its breaks after the one-line prefix.
int refuse(EditContext& e, const SchedResult& r) {
    Say(e.err) << kName << ": ";
    Say(e.err).lines(r.text());
    return kRefused;
}

/// A question the window would ask before a removal: said, and the way to answer it.
int ask(EditContext& e, const std::string& question) {
    Say(e.err) << kName << ": ";
    Say(e.err).lines(question).line(tr(txt::kToolSchGiveYes));
    return kRefused;
}

int usage(EditContext& e, const std::string& op) {
    return usageError(e.err, "schedules", trf(txt::kToolSchWrongArgs, {op}));
}

/// Runs one operation; 0 when the model changed and is to be saved.
int runOp(const std::string& op, EditContext& e) {
    auto& a = e.args;
    int n = 0, m = 0, k = 0;
    // num fails when the argument is absent or is not a number within [lo, hi].
    const auto num = [&](std::size_t i, int lo, int hi, int& out) {
        return i < a.size() && parseNumber(a[i], lo, hi, out);
    };
    // ok turns a model result into an exit code. A refusal is printed and gives 1; a success
    // records its text in e.done and gives 0.
    const auto ok = [&](const SchedResult& r, const std::string& what) {
        if (!r.ok)
            return refuse(e, r);
        e.done = what;
        return 0;
    };
    if (op == "daily-add") {
        // An optional number within ±100000 is passed on. No argument becomes 0 and a typed 0
        // becomes -1, so createDaily can tell the two apart.
        if (a.size() > 1 || (a.size() == 1 && !num(0, -100000, 100000, n)))
            return usage(e, op);
        const SchedResult r = createDaily(e.c, a.empty() ? 0 : (n == 0 ? -1 : n));
        return ok(r, trf(txt::kToolSchDailyAdded, {r.number}));
    }
    if (op == "daily-remove") {
        if (a.size() != 1 || !num(0, 1, 254, n))
            return usage(e, op);
        // A missing schedule is refused before any question is asked about it.
        if (!dailyExists(e.c, n))
            return refuse(e, SchedResult::refused(txt::kSchDailyMissing, {n}));
        // A daily schedule used by any weekly schedule is removed only with --yes; otherwise the
        // removal question is shown.
        if (!weeklyUsingDaily(e.c, n).empty() && !e.yes) {
            return ask(e, dailyDeletionQuestion(e.c, n));
        }
        return ok(deleteDaily(e.c, n), trf(txt::kToolSchDailyRemoved, {n}));
    }
    if (op == "daily-rename") {
        if (a.size() != 2 || !num(0, 1, 254, n))
            return usage(e, op);
        return ok(renameDaily(e.c, n, a[1]), trf(txt::kToolSchDailyRenamed, {n}));
    }
    if (op == "frame-add") {
        // Either the daily number alone, or the number with a start and end time; a negative
        // parseMinutes result means a bad time.
        if ((a.size() != 1 && a.size() != 3) || !num(0, 1, 254, n))
            return usage(e, op);
        SchedResult r;
        if (a.size() == 1) {
            r = addFrame(e.c, n);
        } else {
            const int from = parseMinutes(a[1]), to = parseMinutes(a[2]);
            if (from < 0 || to < 0)
                return usage(e, op);
            r = addFrame(e.c, n, {from, to});
        }
        return ok(r, trf(txt::kToolSchFrameAdded, {r.number, n}));
    }
    if (op == "frame-set") {
        if (a.size() != 4 || !num(0, 1, 254, n) || !num(1, 1, 256, k))
            return usage(e, op);
        const int from = parseMinutes(a[2]), to = parseMinutes(a[3]);
        if (from < 0 || to < 0)
            return usage(e, op);
        return ok(setFrame(e.c, n, k, {from, to}), trf(txt::kToolSchFrameSet, {k, n}));
    }
    if (op == "frame-remove") {
        if (a.size() != 2 || !num(0, 1, 254, n) || !num(1, 1, 256, k))
            return usage(e, op);
        // Removing the only frame of a daily schedule that weekly schedules use asks the same
        // question as daily-remove.
        if (frameList(e.c, n).size() == 1 && !weeklyUsingDaily(e.c, n).empty() && !e.yes) {
            return ask(e, dailyDeletionQuestion(e.c, n));
        }
        return ok(removeFrame(e.c, n, k), trf(txt::kToolSchFrameRemoved, {k, n}));
    }
    if (op == "weekly-add") {
        if (a.size() > 1 || (a.size() == 1 && !num(0, -100000, 100000, n)))
            return usage(e, op);
        const SchedResult r = createWeekly(e.c, a.empty() ? 0 : (n == 0 ? -1 : n));
        return ok(r, trf(txt::kToolSchWeeklyAdded, {r.number}));
    }
    if (op == "weekly-remove") {
        if (a.size() != 1 || !num(0, 1, 254, n))
            return usage(e, op);
        if (!weeklyExists(e.c, n))
            return refuse(e, SchedResult::refused(txt::kSchWeeklyMissing, {n}));
        // The question is asked when users rely on the weekly schedule or any door option names
        // it.
        if ((usedByUsers(e.c, n) || anyDoorOptionNames(e.c, n)) && !e.yes) {
            return ask(e, weeklyDeletionQuestion(e.c, n));
        }
        return ok(deleteWeekly(e.c, n), trf(txt::kToolSchWeeklyRemoved, {n}));
    }
    if (op == "weekly-rename") {
        if (a.size() != 2 || !num(0, 1, 254, n))
            return usage(e, op);
        return ok(renameWeekly(e.c, n, a[1]), trf(txt::kToolSchWeeklyRenamed, {n}));
    }
    if (op == "weekly-set") {
        if (a.size() != 3 || !num(0, 1, 254, n))
            return usage(e, op);
        const std::vector<int> days = daysArg(a[1]);
        int value = weeklyValueArg(a[2], false);
        // A typed number from 255 to 100000 that no word matches is stored as 255, so "300" gives
        // 255.
        if (value < 0 && parseNumber(a[2], 255, 100000, value))
            value = 255; // a typed number above 255 stores no access
        if (days.empty() || value < 0)
            return usage(e, op);
        // Days are set one at a time. If a later day is refused, the earlier days are already
        // changed in memory, but the nonzero result keeps the file unchanged.
        for (int d : days)
            if (SchedResult r = setWeeklyDay(e.c, n, d, value); !r.ok)
                return refuse(e, r);
        e.done = trf(txt::kToolSchWeeklySet, {n});
        return 0;
    }
    if (op == "exception-add" || op == "exception-edit") {
        const bool add = op == "exception-add";
        bool everyYear = false;
        std::vector<std::string> rest;
        for (const std::string& s : a)
            (s == "--every-year" ? everyYear = true, void() : rest.push_back(s));
        std::size_t i = 0;
        // exception-edit first takes the exception's position, 1..60; exception-add has no
        // position.
        if (!add && (rest.empty() || !parseNumber(rest[0], 1, 60, k)))
            return usage(e, op);
        if (!add)
            i = 1;
        // After the position come the name, the start date and an optional end date.
        if (rest.size() < i + 2 || rest.size() > i + 3)
            return usage(e, op);
        ExceptionEdit x;
        x.name = rest[i];
        x.everyYear = everyYear;
        int sy = 0, ey = 0;
        if (!parseDate(rest[i + 1], x.startDay, x.startMonth, sy))
            return usage(e, op);
        // Without an end date the exception lasts one day.
        x.oneDay = rest.size() == i + 2;
        if (!x.oneDay && !parseDate(rest[i + 2], x.endDay, x.endMonth, ey))
            return usage(e, op);
        // Missing years are filled in: the start year becomes the current local year, and the end
        // year becomes the start year. For example, "24.12.2030 26.12" gives 2030 for both.
        const int thisYear = systemLocalNow().year;
        x.startYear = sy != 0 ? sy : thisYear;
        x.endYear = ey != 0 ? ey : x.startYear;
        // add first creates a new exception for the start year and takes its position, then
        // applies the fields to it. A refusal at either step leaves the file unchanged.
        if (add) {
            const SchedResult r = addException(e.c, x.startYear);
            if (!r.ok)
                return refuse(e, r);
            k = r.number;
        }
        return ok(applyException(e.c, k, x),
                  trf(add ? txt::kToolSchExceptionAdded : txt::kToolSchExceptionChanged, {k}));
    }
    if (op == "exception-remove") {
        if (a.size() != 1 || !num(0, 1, 60, k))
            return usage(e, op);
        return ok(removeException(e.c, k), trf(txt::kToolSchExceptionRemoved, {k}));
    }
    if (op == "exception-move") {
        if (a.size() != 2 || !num(0, 1, 60, k) || !num(1, 1, 60, m))
            return usage(e, op);
        return ok(moveException(e.c, k, m), trf(txt::kToolSchExceptionMoved, {k, m}));
    }
    if (op == "exception-value") {
        if (a.size() != 3 || !num(0, 1, 254, n) || !num(1, 1, 60, k))
            return usage(e, op);
        int value = weeklyValueArg(a[2], true);
        // Numbers above 128 are refused, except 170 and 255.
        if (value < 0 || (value > 128 && value != 170 && value != 255))
            return usage(e, op);
        return ok(setExceptionValue(e.c, n, k, value), trf(txt::kToolSchExceptionValueSet, {n, k}));
    }
    if (op == "exc-daily-add") {
        if (!a.empty())
            return usage(e, op);
        const SchedResult r = addExcSchedule(e.c);
        return ok(r, trf(txt::kToolSchExcDailyAdded, {r.number}));
    }
    if (op == "exc-daily-remove") {
        if (a.size() != 1 || !num(0, 1, 128, n))
            return usage(e, op);
        return ok(removeExcSchedule(e.c, n), trf(txt::kToolSchExcDailyRemoved, {n}));
    }
    if (op == "exc-daily-rename") {
        if (a.size() != 2 || !num(0, 1, 128, n))
            return usage(e, op);
        return ok(renameExcSchedule(e.c, n, a[1]), trf(txt::kToolSchExcDailyRenamed, {n}));
    }
    if (op == "exc-frame-add") {
        if (a.size() != 1 || !num(0, 1, 128, n))
            return usage(e, op);
        const SchedResult r = addExcFrame(e.c, n);
        return ok(r, trf(txt::kToolSchExcFrameAdded, {r.number, n}));
    }
    if (op == "exc-frame-set") {
        // Frame positions of an exceptional daily schedule run from 1 to 129.
        if (a.size() != 4 || !num(0, 1, 128, n) || !num(1, 1, 129, k))
            return usage(e, op);
        const int from = parseMinutes(a[2]), to = parseMinutes(a[3]);
        if (from < 0 || to < 0)
            return usage(e, op);
        return ok(setExcFrame(e.c, n, k, {from, to}), trf(txt::kToolSchExcFrameSet, {k, n}));
    }
    if (op == "exc-frame-remove") {
        if (a.size() != 2 || !num(0, 1, 128, n) || !num(1, 1, 129, k))
            return usage(e, op);
        return ok(removeExcFrame(e.c, n, k), trf(txt::kToolSchExcFrameRemoved, {k, n}));
    }
    if (op == "assign") {
        // Exactly one of --user or --group is required, along with --weekly. --module is optional
        // and stays 0 when not given.
        int user = 0, group = 0, address = 0, value = -1;
        for (std::size_t i = 0; i < a.size(); ++i) {
            const bool hasValue = i + 1 < a.size();
            if (a[i] == "--user" && hasValue && parseNumber(a[i + 1], 1, 65534, user))
                ++i;
            else if (a[i] == "--group" && hasValue && parseNumber(a[i + 1], 1, 255, group))
                ++i;
            else if (a[i] == "--module" && hasValue && parseNumber(a[i + 1], 1, 255, address))
                ++i;
            else if (a[i] == "--weekly" && hasValue && (value = weeklyValueArg(a[i + 1], false)) >= 0)
                ++i;
            else
                return usage(e, op);
        }
        // The test is true when both --user and --group are given or when neither is.
        if ((user == 0) == (group == 0) || value < 0)
            return usage(e, op);
        const SchedResult r = user != 0 ? assignUserWeekly(e.c, user, address, value)
                                        : assignGroupWeekly(e.c, group, address, value);
        return ok(r, user != 0 ? trf(txt::kToolSchUserAssigned, {user})
                               : trf(txt::kToolSchGroupAssigned, {group}));
    }
    // An operation with no branch above is a usage error with exit code 2.
    return usageError(e.err, "schedules", trf(txt::kToolSchUnknownOp, {op}));
}

} // namespace

int runSchedules(const Args& args, std::ostream& out, std::ostream& err) {
    // The first argument must be "show" or "edit", and the second is the configuration path.
    if (args.size() < 2 || (args[0] != "show" && args[0] != "edit"))
        return usageError(err, "schedules");
    const bool edit = args[0] == "edit";
    const std::string path = args[1];
    std::string key;
    bool json = false;
    bool yes = false;
    std::size_t i = 2;
    // --json is accepted only with show and --yes only with edit. The loop stops at the first
    // other argument, which for edit is the operation.
    for (; i < args.size(); ++i) {
        if (args[i] == "--key" && i + 1 < args.size())
            key = args[++i];
        else if (args[i] == "--json" && !edit)
            json = true;
        else if (args[i] == "--yes" && edit)
            yes = true;
        else
            break;
    }
    if (!edit) {
        // show accepts nothing else after its options.
        if (i != args.size())
            return usageError(err, "schedules", trf(txt::kToolUnknownOption, {args[i]}));
        Configuration c;
        if (!readConfigFile(kName, path, key, c, err))
            return 1;
        return show(c, json, out);
    }
    if (i >= args.size())
        return usageError(err, "schedules", tr(txt::kToolSchNoOp));
    // An option where the operation belongs is named before the file is opened.
    if (args[i].rfind("--", 0) == 0)
        return usageError(err, "schedules", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
    FileLock lock;
    // The save lock is taken before reading and held through saving, so another holder makes the
    // command exit with 1 before the file is read.
    if (lock.take(path, LockHolder::Use::Save) == FileLock::Result::Held) {
        Say(err) << kName << ": " << lockSentence(path, lock.holder()) << '\n';
        return 1;
    }
    Configuration c;
    if (!readConfigFile(kName, path, key, c, err))
        return 1;
    // The operation's own arguments are the ones after it.
    EditContext e{
        c,   std::vector<std::string>(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end()),
        yes, out,
        err, {}};
    const std::string op = args[i];
    // Each schedule operation takes the model lock itself.
    const int r = runOp(op, e);
    // Any refusal, question or usage error returns without saving, so the file stays as it was.
    if (r != 0)
        return r;
    if (!saveConfigFile(kName, path, key, c, lock, err))
        return 1;
    // On success the path and the operation's success text go to stdout.
    Say(out) << path << ": " << e.done << '\n';
    return 0;
}

} // namespace vorta::cli
