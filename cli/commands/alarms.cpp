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
#include "cli/commands/terminal_text.hpp"
#include "core/events/alarms.hpp"
#include "core/site/bus_session.hpp"
#include "core/sys/local_time.hpp"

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

std::string entryText(const AlarmEntryReport& e) {
    std::ostringstream s;
    s << "row " << e.row << " " << terminalText(alarmEntryText(e.row)) << ": state " << e.state << ", "
      << (e.active ? "active" : "inactive") << ", " << alarmKindName(e.row) << (e.sounds ? ", sounds" : "");
    return s.str();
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
        out << time << " module " << k.address() << " " << terminalText(k.record().name()) << " "
            << entryText(e) << "\n";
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
    std::vector<std::string> rest;
    std::string error;
    if (!parseBusOptions(args, options, rest, error)) {
        err << "vorta alarms: " << error << "\n";
        return 2;
    }
    std::optional<int> seconds;
    int only = 0;
    bool json = false;
    bool follow = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const bool hasValue = i + 1 < rest.size();
        if (rest[i] == "--json") {
            json = true;
        } else if (rest[i] == "--follow") {
            follow = true;
        } else if (rest[i] == "--seconds" && hasValue) {
            std::istringstream in(rest[++i]);
            int v = 0;
            if (!(in >> v) || !in.eof() || v < 0 || v > 86400) {
                err << "vorta alarms: --seconds takes 0..86400\n";
                return 2;
            }
            seconds = v;
        } else if (rest[i] == "--module" && hasValue) {
            std::istringstream in(rest[++i]);
            if (!(in >> only) || !in.eof() || only < 1 || only > 255) {
                err << "vorta alarms: --module takes an address 1..255\n";
                return 2;
            }
        } else {
            err << "vorta alarms: unknown option \"" << rest[i] << "\"\n";
            return 2;
        }
    }
    // Signals end a follow in order; they are watched before the worker's thread starts.
    std::atomic<bool> stop{false};
    std::optional<InterruptWatch> watch;
    if (follow)
        watch.emplace([&stop] { stop = true; });

    BusSession session;
    if (!session.open(options, error)) {
        err << "vorta alarms: " << error << "\n";
        return 1;
    }
    if (only != 0 && session.modules().moduleByAddress(only) == nullptr) {
        session.close();
        err << "vorta alarms: module " << only << " is not among the modules\n";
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
            for (TKloc* k : modules) {
                out << "module " << k->address() << " " << terminalText(k->record().name()) << "\n";
                for (const AlarmEntryReport& e : raisedEntries(k->liveSnapshot()))
                    out << "  " << entryText(e) << "\n";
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
        err << "vorta alarms: the port " << terminalText(options.port) << " was lost during the run\n";
        return 1;
    }
    return 0;
}

} // namespace vorta::cli
