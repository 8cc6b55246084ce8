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
#include "cli/commands/say.hpp"
#include "core/app/structure_rules.hpp"
#include "core/controller/models.hpp"
#include "core/link/ports.hpp"
#include "core/sys/local_time.hpp"
#include "core/site/bus_session.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

constexpr int kNoModuleAnswered = 3; ///< the exit code when no module answered during the run

// Unrecognised codes in this function and the two below fall back to a generic text instead of
// failing.
std::string registrationText(int v) {
    switch (v) {
    case kRegFactory:
        return tr(txt::kToolStRegFactory);
    case kRegForeign:
        return tr(txt::kToolStRegForeign);
    case kRegOwn:
        return tr(txt::kToolStRegOwn);
    default:
        return tr(txt::kToolStUnknown);
    }
}

std::string identityText(int v) {
    switch (v) {
    case kIdSerialDiffers:
        return tr(txt::kToolStIdDiffers);
    case kIdNoSerial:
        return tr(txt::kToolStIdNoSerial);
    case kIdMalformed:
        return tr(txt::kToolStIdMalformed);
    case kIdMatches:
        return tr(txt::kToolStIdMatches);
    default:
        return tr(txt::kToolStUnknown);
    }
}

std::string stateText(int v) {
    switch (v) {
    case kModNoLink:
        return tr(txt::kToolStStateNoLink);
    case kModNotRegistered:
        return tr(txt::kToolStStateNotRegistered);
    case kModSynchronised:
        return tr(txt::kToolStStateSynchronised);
    case kModRegistered:
        return tr(txt::kToolStStateRegistered);
    default:
        return tr(txt::kToolStStateNotEvaluated);
    }
}

/// The names of the bits set in `bits` from a table of (bit, text), joined by ", "; "brak" for none.
std::string bitNames(unsigned bits, std::initializer_list<std::pair<unsigned, TextId>> names) {
    std::string s;
    for (const auto& [bit, id] : names)
        if ((bits & bit) != 0)
            s += (s.empty() ? "" : ", ") + tr(id);
    return s.empty() ? tr(txt::kToolStNone) : s;
}

// The order of this table is the order in which set change flags are printed.
std::string changesText(std::uint16_t flags) {
    return bitNames(flags, {{kChgNotAnswered, txt::kToolStChgNotAnswered},
                            {kChgNoOwnWrite, txt::kToolStChgNoOwnWrite},
                            {kChgOtherPc, txt::kToolStChgOtherPc},
                            {kChgPcOptions, txt::kToolStChgPcOptions},
                            {kChgPcSchedules, txt::kToolStChgPcSchedules},
                            {kChgPcUsers, txt::kToolStChgPcUsers},
                            {kChgModule, txt::kToolStChgModule},
                            {kChgModuleOptions, txt::kToolStChgModuleOptions},
                            {kChgModuleUsers, txt::kToolStChgModuleUsers},
                            {kChgModuleCat2, txt::kToolStChgModuleCat2},
                            {kChgModuleCat3, txt::kToolStChgModuleCat3}});
}

std::string summaryText(std::uint8_t summary) {
    return bitNames(summary, {{kSumModuleChanges, txt::kToolStSumModule},
                              {kSumOtherPc, txt::kToolStSumOtherPc},
                              {kSumComparePending, txt::kToolStSumCompare}});
}

// Gives the raw texts of active entries, which the JSON output uses, unlike the hint texts of
// activeEntryTexts.
std::vector<std::string> activeEntries(const TKlocLive& l) {
    std::vector<std::string> v;
    for (const TAlRecKKD& e : l.alarmTable)
        if (e.active != 0)
            v.push_back(e.text);
    return v;
}

// 0 stands for a clock that was not read, shown as an empty string.
std::string clockText(std::int64_t t) { return t == 0 ? "" : formatDateTime(fromLocalUnix(t)); }

// The model is known only from a valid power block; the two variant flags pick the model code.
std::string modelText(const TKlocLive& l) {
    if (l.power.valid == 0)
        return "";
    return std::string(modelName(modelCode(l.power.powerVariant != 0, l.power.wiegandVariant != 0)));
}

std::string volts(double v) {
    char buf[32];
    // Two decimals, so 13.8 prints as "13.80".
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// What became of the port during the run.
struct PortFate {
    // The port as given to --port.
    std::string name;
    bool lost = false; // closed by itself during the run
    std::string how;   // why, when lost
};

/// The state entries that are on, by their texts in the module list's hint.
std::vector<std::string> activeEntryTexts(const TKlocLive& l) {
    std::vector<std::string> v;
    for (std::size_t i = 0; i < l.alarmTable.size(); ++i)
        if (l.alarmTable[i].active != 0) {
            // The hint text is looked up by the entry's index, and the entry's own text is used
            // when the lookup gives none.
            std::string text = statusEntryText(i);
            v.push_back(text.empty() ? l.alarmTable[i].text : text);
        }
    return v;
}

// Prints the port-lost notice when the port was lost, then whether the converter answered. After
// that comes one block per module in address order; the name and firmware notice lines appear only
// when not empty.
void printText(std::ostream& os, TModuleSet& set, const WorkerShared& shared, const PortFate& port) {
    Say out(os);
    const auto field = [&](TextId label, const std::string& value) {
        out << "  " << tr(label) << ": " << value << '\n';
    };
    if (port.lost) {
        out << trf(txt::kToolStPortLost, {port.how}) << '\n';
        out << tr(txt::kToolStLastKnown) << '\n';
    }
    out << tr(txt::kToolStLabelConverter) << ": "
        << tr(shared.converterAnswers ? txt::kToolStAnswers : txt::kToolStNoAnswer) << '\n';
    for (TKloc* k : set.byAddress()) {
        // Every field of this module is read from this one copy of its live state.
        const TKlocLive l = k->liveSnapshot();
        out << trf(txt::kToolStModule, {k->address()}) << '\n';
        if (const std::string name = k->record().name(); !name.empty())
            field(txt::kToolStLabelName, name);
        field(txt::kToolStLabelLink, tr(l.link == 1 ? txt::kToolStLinkUp : txt::kToolStLinkDown));
        field(txt::kToolStLabelRegistration, registrationText(l.registration));
        field(txt::kToolStLabelIdentity, identityText(l.identity));
        field(txt::kToolStLabelState, stateText(l.moduleState));
        field(txt::kToolStLabelChanges, changesText(l.changeFlags));
        field(txt::kToolStLabelSummary, summaryText(l.changeSummary));
        std::string entries;
        for (const std::string& e : activeEntryTexts(l))
            entries += (entries.empty() ? "" : ", ") + e;
        field(txt::kToolStLabelAlarms, entries.empty() ? tr(txt::kToolStNone) : entries);
        // Prefers the version text, then the firmware number, then "not read".
        field(txt::kToolStLabelFirmware, !l.power.versionText.empty() ? l.power.versionText
                                         : l.power.firmware != 0      ? std::to_string(l.power.firmware)
                                                                      : tr(txt::kToolStNotRead));
        const std::string notice = firmwareNoticeText(static_cast<FirmwareCheck>(l.firmwareNotice));
        if (!notice.empty())
            field(txt::kToolStLabelNotice, notice);
        field(txt::kToolStLabelModel, l.power.valid != 0 ? modelText(l) : tr(txt::kToolStNotRead));
        field(txt::kToolStLabelSupply, volts(l.power.voltage) + " V");
        field(txt::kToolStLabelClock,
              l.moduleClock == 0 ? tr(txt::kToolStNotRead) : clockText(l.moduleClock));
    }
}

// Writes numeric codes instead of translated texts. lastKnown is true exactly when the port was
// lost, and "lost" appears under port only then.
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
        // Rounded to two decimals, so 13.846 becomes 13.85.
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
    // Port loss is checked at least every 100 ms.
    constexpr std::int64_t kStepMs = 100;
    const auto lost = [&] { return session.chn().portLosses() > 0; };
    const auto firstPassBy = Clock::now() + std::chrono::seconds(30);
    // Waits in 100 ms slices until the first pass completes or 30 s go by, returning at once if
    // the port is lost meanwhile.
    while (!session.waitPasses(1, kStepMs) && Clock::now() < firstPassBy)
        if (lost())
            return false;
    // Then runs for ms in steps. For example, 5000 ms gives 50 steps of 100 ms, and 250 ms gives
    // steps of 100, 100 and 50.
    for (std::int64_t left = ms; left > 0 && !lost(); left -= kStepMs)
        session.runFor(std::min(left, kStepMs));
    // Success needs no loss and a channel that is still open at the end.
    return !lost() && session.chn().isOpen();
}

} // namespace

// --seconds defaults to 5 and must be 0..3600. Exit 1 means the session failed to open or the port
// was lost. Exit 3 means no module ever had a link. Otherwise 0.
int runStatus(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::string error;
    Say complain(err);
    int seconds = 5;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const BusOption b = takeBusOption(args, i, options, error); b != BusOption::NotMine) {
            if (b == BusOption::Bad)
                return usageError(err, "status", error);
        } else if (args[i] == "--json") {
            json = true;
        } else if (args[i] == "--seconds" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            if (!(in >> seconds) || seconds < 0 || seconds > 3600)
                return usageError(err, "status", tr(txt::kToolStSecondsRange));
        } else {
            return usageError(err, "status", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
        }
    }
    if (!checkBusOptions(options, error))
        return usageError(err, "status", error);
    BusSession session;
    if (!session.open(options, error)) {
        complain << "vorta status: ";
        complain.lines(error);
        return 1;
    }
    PortFate port;
    port.name = options.port;
    port.lost = !runWatchingThePort(session, static_cast<std::int64_t>(seconds) * 1000);
    // The session is closed before printing; module state is then read from its module set.
    session.close();
    if (port.lost) {
        std::error_code ec;
        // A device path that cannot be resolved or no longer exists means the device went away;
        // otherwise the port closed after failures.
        const std::string device = resolvePortDevice(options.port);
        port.how =
            tr(device.empty() || !std::filesystem::exists(device, ec) ? txt::kToolStDeviceGone
                                                                      : txt::kToolStClosedAfterFailures);
    }
    if (json)
        printJson(out, session.modules(), session.shared(), port);
    else
        printText(out, session.modules(), session.shared(), port);
    // When the port was lost, the state is still printed first, then this sentence; the answered
    // check below is skipped.
    if (port.lost) {
        complain << "vorta status: " << trf(txt::kToolStPortLostSentence, {options.port, port.how}) << '\n';
        return 1;
    }
    const auto mods = session.modules().byAddress();
    // Any module whose link is not 0 counts as having answered.
    if (std::none_of(mods.begin(), mods.end(), [](TKloc* k) { return k->liveSnapshot().link != 0; })) {
        complain << "vorta status: " << tr(txt::kToolStNoModuleAnswered) << '\n';
        return kNoModuleAnswered;
    }
    return 0;
}

} // namespace vorta::cli
