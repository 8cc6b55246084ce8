// vorta alarms: runs the worker and reports the modules' alarm and state entries as the module state window
// sees them. Without --follow: after the first polling pass and N seconds, each module's entries whose
// state is not 0. With --follow: those entries, then every change of an entry's state or active flag as it
// happens, until Ctrl+C or SIGTERM (exit 0), --seconds, or a lost port (exit 1).
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/interrupt_watch.hpp"
#include "cli/commands/say.hpp"
#include "core/events/alarms.hpp"
#include "core/site/bus_session.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

using Json = nlohmann::ordered_json;
using SteadyClock = std::chrono::steady_clock;
constexpr std::int64_t kStepMs = 100;

/// The entry's fields, in the order the output shows them.
void addEntry(Json& j, const AlarmEntryReport& e) {
    j["row"] = e.row;
    j["text"] = alarmEntryText(e.row);
    j["kind"] = alarmKindName(e.row);
    j["state"] = e.state;
    j["active"] = e.active;
    j["sounds"] = e.sounds;
}

/// The entry as a sentence of the string table (the JSON form keeps the words of its data).
std::string entryText(const AlarmEntryReport& e) {
    const std::string kind = alarmKindName(e.row);
    const TextId kindText = kind == "state"   ? txt::kToolAlarmsKindState
                            : kind == "alarm" ? txt::kToolAlarmsKindAlarm
                                              : txt::kToolAlarmsKindNone;
    std::string text = trf(txt::kToolAlarmsEntry,
                           {e.row, alarmEntryText(e.row), e.state,
                            tr(e.active ? txt::kToolAlarmsActive : txt::kToolAlarmsInactive), tr(kindText)});
    if (e.sounds)
        text += ", " + tr(txt::kToolAlarmsSounds);
    return text;
}

void printLine(std::ostream& out, bool json, TKloc& k, const AlarmEntryReport& e) {
    const std::string time = formatDateTime(systemLocalNow());
    if (json) {
        Json line;
        line["time"] = time;
        line["address"] = k.address();
        line["name"] = k.record().name();
        addEntry(line, e);
        out << line.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
    } else {
        Say(out) << time << ' ' << trf(txt::kToolAlarmsModule, {k.address(), k.record().name()}) << ' '
                 << entryText(e) << '\n';
    }
    out.flush(); // a reader of the pipe sees each change as it happens
}

std::vector<TKloc*> chosenModules(TModuleSet& set, int only) {
    std::vector<TKloc*> out;
    for (TKloc* k : set.byAddress())
        if (only == 0 || k->address() == only)
            out.push_back(k);
    return out;
}

bool lost(BusSession& session) { return session.chn().portLosses() > 0 || !session.chn().isOpen(); }

/// The first polling pass; false when the port went away first.
bool firstPass(BusSession& session) {
    const auto by = SteadyClock::now() + std::chrono::seconds(30);
    while (!session.waitPasses(1, kStepMs) && SteadyClock::now() < by)
        if (lost(session))
            return false;
    return !lost(session);
}

} // namespace

int runAlarms(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::string error;
    std::optional<int> seconds;
    int only = 0;
    bool json = false;
    bool follow = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (const BusOption b = takeBusOption(args, i, options, error); b != BusOption::NotMine) {
            if (b == BusOption::Bad)
                return usageError(err, "alarms", error);
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--follow") {
            follow = true;
        } else if (args[i] == "--seconds" && hasValue) {
            std::istringstream in(args[++i]);
            int v = 0;
            if (!(in >> v) || !in.eof() || v < 0 || v > 86400)
                return usageError(err, "alarms", tr(txt::kToolAlarmsSecondsRange));
            seconds = v;
        } else if (args[i] == "--module" && hasValue) {
            std::istringstream in(args[++i]);
            if (!(in >> only) || !in.eof() || only < 1 || only > 255)
                return usageError(err, "alarms", tr(txt::kToolModuleRange));
        } else {
            return usageError(err, "alarms", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
        }
    }
    if (!checkBusOptions(options, error))
        return usageError(err, "alarms", error);
    Say complain(err);
    // Signals end a follow in order; they are watched before the worker's thread starts.
    std::atomic<bool> stop{false};
    std::optional<InterruptWatch> watch;
    if (follow)
        watch.emplace([&stop] { stop = true; });

    BusSession session;
    if (!session.open(options, error)) {
        complain << "vorta alarms: ";
        complain.lines(error);
        return 1;
    }
    if (only != 0 && session.modules().moduleByAddress(only) == nullptr) {
        session.close();
        complain << "vorta alarms: " << trf(txt::kToolDoorNoModule, {only}) << '\n';
        return 2;
    }
    const std::vector<TKloc*> modules = chosenModules(session.modules(), only);
    bool portLost = !firstPass(session);

    if (!follow) {
        for (std::int64_t left = std::int64_t{seconds.value_or(5)} * 1000; left > 0 && !portLost;
             left -= kStepMs) {
            session.runFor(std::min(left, kStepMs));
            portLost = lost(session);
        }
        session.close();
        if (json) {
            Json doc{{"modules", Json::array()}};
            for (TKloc* k : modules) {
                Json m{{"address", k->address()}, {"name", k->record().name()}, {"entries", Json::array()}};
                for (const AlarmEntryReport& e : raisedEntries(k->liveSnapshot())) {
                    Json entry;
                    addEntry(entry, e);
                    m["entries"].push_back(std::move(entry));
                }
                doc["modules"].push_back(std::move(m));
            }
            out << doc.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
        } else {
            Say say(out);
            for (TKloc* k : modules) {
                say << trf(txt::kToolAlarmsModule, {k->address(), k->record().name()}) << '\n';
                for (const AlarmEntryReport& e : raisedEntries(k->liveSnapshot()))
                    say << "  " << entryText(e) << '\n';
            }
        }
    } else {
        std::vector<TKlocLive> last;
        for (TKloc* k : modules) {
            last.push_back(k->liveSnapshot());
            if (!portLost)
                for (const AlarmEntryReport& e : raisedEntries(last.back()))
                    printLine(out, json, *k, e);
        }
        // A plain flag and time rather than an optional: GCC's sanitizer builds warn falsely on the optional.
        const bool timed = seconds.has_value();
        const SteadyClock::time_point end = SteadyClock::now() + std::chrono::seconds(timed ? *seconds : 0);
        while (!portLost && !stop && (!timed || SteadyClock::now() < end)) {
            session.runFor(kStepMs);
            for (std::size_t i = 0; i < modules.size(); ++i) {
                TKlocLive now = modules[i]->liveSnapshot();
                for (const AlarmEntryReport& e : changedEntries(last[i], now))
                    printLine(out, json, *modules[i], e);
                last[i] = std::move(now);
            }
            portLost = lost(session);
        }
        session.close();
    }
    if (portLost) {
        complain << "vorta alarms: " << trf(txt::kToolAlarmsPortLost, {options.port}) << '\n';
        return 1;
    }
    return 0;
}

} // namespace vorta::cli
