// vorta status: runs the worker for a while and prints what it learned of every module. When the port
// goes away during the run, the state is printed as the last known one and the command fails (exit 1);
// when no module answered it fails with exit 3.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/terminal_text.hpp"
#include "core/controller/models.hpp"
#include "core/link/ports.hpp"
#include "core/sys/local_time.hpp"
#include "core/site/bus_session.hpp"

namespace vorta::cli {

namespace {

constexpr int kNoModuleAnswered = 3; ///< the exit code when no module answered during the run

const char* registrationText(int v) {
    switch (v) {
    case kRegFactory:
        return "factory settings";
    case kRegForeign:
        return "another configuration";
    case kRegOwn:
        return "this configuration";
    default:
        return "unknown";
    }
}

const char* identityText(int v) {
    switch (v) {
    case kIdSerialDiffers:
        return "serial differs";
    case kIdNoSerial:
        return "no serial stored";
    case kIdMalformed:
        return "malformed answer";
    case kIdMatches:
        return "serial matches";
    default:
        return "unknown";
    }
}

const char* stateText(int v) {
    switch (v) {
    case kModNoLink:
        return "no link";
    case kModNotRegistered:
        return "not registered";
    case kModSynchronised:
        return "registered and synchronised";
    case kModRegistered:
        return "registered";
    default:
        return "not evaluated";
    }
}

std::vector<std::string> activeEntries(const TKlocLive& l) {
    std::vector<std::string> v;
    for (const TAlRecKKD& e : l.alarmTable)
        if (e.active != 0)
            v.push_back(e.text);
    return v;
}

std::string clockText(std::int64_t t) { return t == 0 ? "" : formatDateTime(fromLocalUnix(t)); }

std::string modelText(const TKlocLive& l) {
    if (l.power.valid == 0)
        return "";
    return std::string(modelName(modelCode(l.power.powerVariant != 0, l.power.wiegandVariant != 0)));
}

std::string volts(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// What became of the port during the run.
struct PortFate {
    std::string name;
    bool lost = false; // closed by itself during the run
    std::string how;   // why, when lost
};

void printText(std::ostream& out, TModuleSet& set, const WorkerShared& shared, const PortFate& port) {
    if (port.lost) {
        out << "port: lost during the run (" << port.how << ")\n";
        out << "last known state:\n";
    }
    out << "converter: " << (shared.converterAnswers ? "answers" : "does not answer") << "\n";
    for (TKloc* k : set.byAddress()) {
        const TKlocLive l = k->liveSnapshot();
        char flags[16];
        std::snprintf(flags, sizeof flags, "0x%04X", l.changeFlags);
        out << "module " << k->address() << "\n";
        if (const std::string name = k->record().name(); !name.empty())
            out << "  name: " << terminalText(name) << "\n";
        out << "  link: " << static_cast<int>(l.link) << "\n";
        out << "  registration: " << static_cast<int>(l.registration) << " ("
            << registrationText(l.registration) << ")\n";
        out << "  identity: " << static_cast<int>(l.identity) << " (" << identityText(l.identity) << ")\n";
        out << "  state: " << static_cast<int>(l.moduleState) << " (" << stateText(l.moduleState) << ")\n";
        out << "  change flags: " << flags << "\n";
        out << "  change summary: " << static_cast<int>(l.changeSummary) << "\n";
        out << "  alarm bits: " << l.alarmBits;
        for (const auto& e : activeEntries(l))
            out << " " << terminalText(e);
        out << "\n";
        out << "  firmware: " << l.power.firmware;
        if (!l.power.versionText.empty())
            out << " (" << terminalText(l.power.versionText) << ")";
        out << "\n";
        const std::string notice = firmwareNoticeText(static_cast<FirmwareCheck>(l.firmwareNotice));
        if (!notice.empty())
            out << "  firmware notice: " << terminalText(notice) << "\n";
        out << "  model: " << modelText(l) << "\n";
        out << "  supply: " << volts(l.power.voltage) << " V\n";
        out << "  clock: " << (l.moduleClock == 0 ? std::string("not read") : clockText(l.moduleClock))
            << "\n";
    }
}

void printJson(std::ostream& out, TModuleSet& set, const WorkerShared& shared, const PortFate& port) {
    using Json = nlohmann::ordered_json;
    Json doc;
    doc["port"] = Json{{"name", port.name}, {"open", !port.lost}};
    if (port.lost)
        doc["port"]["lost"] = port.how;
    doc["lastKnown"] = port.lost;
    doc["converter"] = shared.converterAnswers.load();
    doc["modules"] = Json::array();
    for (TKloc* k : set.byAddress()) {
        const TKlocLive l = k->liveSnapshot();
        Json m;
        m["address"] = k->address();
        m["link"] = static_cast<int>(l.link);
        m["registration"] = static_cast<int>(l.registration);
        m["identity"] = static_cast<int>(l.identity);
        m["state"] = static_cast<int>(l.moduleState);
        m["changeFlags"] = l.changeFlags;
        m["changeSummary"] = static_cast<int>(l.changeSummary);
        m["alarmBits"] = l.alarmBits;
        m["activeEntries"] = activeEntries(l);
        m["name"] = k->record().name();
        m["firmware"] = l.power.firmware;
        m["version"] = l.power.versionText;
        m["model"] = modelText(l);
        m["supplyVolts"] = std::round(l.power.voltage * 100.0) / 100.0;
        m["clock"] = clockText(l.moduleClock);
        doc["modules"].push_back(std::move(m));
    }
    // Bytes that are not UTF-8 (a module's answer) are replaced rather than ending the output.
    out << doc.dump(-1, ' ', false, Json::error_handler_t::replace) << "\n";
}

// Lets the worker run for the first polling pass and then for `ms`, and stops at once when the port
// closes by itself: what was learned until then is the last known state. (The worker would open the
// device path again, which after a pseudo-terminal went away may name another program's terminal.)
bool runWatchingThePort(BusSession& session, std::int64_t ms) {
    using Clock = std::chrono::steady_clock;
    constexpr std::int64_t kStepMs = 100;
    const auto lost = [&] { return session.chn().portLosses() > 0; };
    const auto firstPassBy = Clock::now() + std::chrono::seconds(30);
    while (!session.waitPasses(1, kStepMs) && Clock::now() < firstPassBy)
        if (lost())
            return false;
    for (std::int64_t left = ms; left > 0 && !lost(); left -= kStepMs)
        session.runFor(std::min(left, kStepMs));
    return !lost() && session.chn().isOpen();
}

} // namespace

int runStatus(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!parseBusOptions(args, options, rest, error)) {
        err << "vorta status: " << error << "\n";
        return 2;
    }
    int seconds = 5;
    bool json = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--json") {
            json = true;
        } else if (rest[i] == "--seconds" && i + 1 < rest.size()) {
            std::istringstream in(rest[++i]);
            if (!(in >> seconds) || seconds < 0 || seconds > 3600) {
                err << "vorta status: --seconds takes 0..3600\n";
                return 2;
            }
        } else {
            err << "vorta status: unknown option \"" << rest[i] << "\"\n";
            return 2;
        }
    }
    BusSession session;
    if (!session.open(options, error)) {
        err << "vorta status: " << error << "\n";
        return 1;
    }
    PortFate port;
    port.name = options.port;
    port.lost = !runWatchingThePort(session, static_cast<std::int64_t>(seconds) * 1000);
    session.close();
    if (port.lost) {
        std::error_code ec;
        const std::string device = resolvePortDevice(options.port);
        port.how = device.empty() || !std::filesystem::exists(device, ec)
                       ? "the device is gone"
                       : "it closed after repeated read or write failures";
    }
    if (json)
        printJson(out, session.modules(), session.shared(), port);
    else
        printText(out, session.modules(), session.shared(), port);
    if (port.lost) {
        err << "vorta status: the port " << terminalText(options.port) << " was lost during the run ("
            << port.how << "); the state shown is the last known\n";
        return 1;
    }
    const auto mods = session.modules().byAddress();
    if (std::none_of(mods.begin(), mods.end(), [](TKloc* k) { return k->liveSnapshot().link != 0; })) {
        err << "vorta status: no module answered\n";
        return kNoModuleAnswered;
    }
    return 0;
}

} // namespace vorta::cli
