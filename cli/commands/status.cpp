// vorta status: runs the worker for a while and prints what it learned of every module.
#include <cstdio>
#include <sstream>

#include "cli/commands/command.hpp"
#include "core/controller/models.hpp"
#include "core/sys/local_time.hpp"
#include "core/worker/bus_session.hpp"

namespace vorta::cli {

namespace {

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

std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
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

void printText(std::ostream& out, TModuleSet& set, const WorkerShared& shared) {
    out << "converter: " << (shared.converterAnswers ? "answers" : "does not answer") << "\n";
    for (TKloc* k : set.byAddress()) {
        const TKlocLive l = k->liveSnapshot();
        char flags[16];
        std::snprintf(flags, sizeof flags, "0x%04X", l.changeFlags);
        out << "module " << k->address() << "\n";
        out << "  link: " << static_cast<int>(l.link) << "\n";
        out << "  registration: " << static_cast<int>(l.registration) << " ("
            << registrationText(l.registration) << ")\n";
        out << "  identity: " << static_cast<int>(l.identity) << " (" << identityText(l.identity) << ")\n";
        out << "  state: " << static_cast<int>(l.moduleState) << " (" << stateText(l.moduleState) << ")\n";
        out << "  change flags: " << flags << "\n";
        out << "  change summary: " << static_cast<int>(l.changeSummary) << "\n";
        out << "  alarm bits: " << l.alarmBits;
        for (const auto& e : activeEntries(l))
            out << " " << e;
        out << "\n";
        out << "  firmware: " << l.power.firmware;
        if (!l.power.versionText.empty())
            out << " (" << l.power.versionText << ")";
        out << "\n";
        const std::string notice = firmwareNoticeText(static_cast<FirmwareCheck>(l.firmwareNotice));
        if (!notice.empty())
            out << "  firmware notice: " << notice << "\n";
        out << "  model: " << modelText(l) << "\n";
        out << "  supply: " << volts(l.power.voltage) << " V\n";
        out << "  clock: " << (l.moduleClock == 0 ? std::string("not read") : clockText(l.moduleClock))
            << "\n";
    }
}

void printJson(std::ostream& out, TModuleSet& set, const WorkerShared& shared) {
    out << "{\"converter\":" << (shared.converterAnswers ? "true" : "false") << ",\"modules\":[";
    bool first = true;
    for (TKloc* k : set.byAddress()) {
        const TKlocLive l = k->liveSnapshot();
        out << (first ? "" : ",") << "{\"address\":" << k->address()
            << ",\"link\":" << static_cast<int>(l.link)
            << ",\"registration\":" << static_cast<int>(l.registration)
            << ",\"identity\":" << static_cast<int>(l.identity)
            << ",\"state\":" << static_cast<int>(l.moduleState) << ",\"changeFlags\":" << l.changeFlags
            << ",\"changeSummary\":" << static_cast<int>(l.changeSummary) << ",\"alarmBits\":" << l.alarmBits
            << ",\"activeEntries\":[";
        bool firstEntry = true;
        for (const auto& e : activeEntries(l)) {
            out << (firstEntry ? "" : ",") << jsonText(e);
            firstEntry = false;
        }
        out << "],\"firmware\":" << l.power.firmware << ",\"version\":" << jsonText(l.power.versionText)
            << ",\"model\":" << jsonText(modelText(l)) << ",\"supplyVolts\":" << volts(l.power.voltage)
            << ",\"clock\":" << jsonText(clockText(l.moduleClock)) << "}";
        first = false;
    }
    out << "]}\n";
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
    session.waitPasses(1, 30000);
    session.runFor(static_cast<std::int64_t>(seconds) * 1000);
    session.close();
    if (json)
        printJson(out, session.modules(), session.shared());
    else
        printText(out, session.modules(), session.shared());
    return 0;
}

} // namespace vorta::cli
