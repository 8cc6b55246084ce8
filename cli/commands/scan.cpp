// vorta scan --port P [--from A] [--to B] [--config F.kkd [--key K]] [--json] [--interval MS] [--limit MS]:
// the module search. Each module is printed as it is found (address, serial number, the system it is
// registered in); a terminal sees the progress on stderr; the summary ends the search.
#include <charconv>
#include <nlohmann/json.hpp>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/app/module_search.hpp"
#include "core/config/config_json.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/link/chn.hpp"
#include "core/link/ports.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// from_chars must consume the whole text, so empty text, trailing characters and overflow fail, as
// does a value outside [lo, hi]. v is written once the digits parse, even when the range check
// then fails, but the caller stops with a usage error in that case.
bool number(const std::string& s, int lo, int hi, int& v) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

/// The system column of a found module: its identifier as typed, "-" for factory settings, "?" unread.
std::string systemColumn(const FoundModule& m) {
    // Without a system of our own, foundKind is used here only to tell unread modules and factory
    // settings apart.
    if (foundKind(m, std::nullopt) == FoundKind::Unread)
        return "?";
    if (foundKind(m, std::nullopt) == FoundKind::Factory)
        return "-";
    const std::string text = identifierText(*m.systemId);
    // An identifier whose text is shorter than kSystemIdMinDigits is shown as hex digits instead.
    return text.size() >= kSystemIdMinDigits ? text : toHexDigits(*m.systemId);
}

const char* kindWord(FoundKind k) {
    switch (k) {
    case FoundKind::Factory:
        return "factory";
    case FoundKind::Ours:
        return "ours";
    case FoundKind::Registered:
        return "registered";
    case FoundKind::Unread:
        break;
    }
    // Unread, and any value that no case names, falls through to "unread".
    return "unread";
}

/// The progress line on a terminal, drawn over itself and wiped before anything else is printed.
class ProgressLine {
public:
    ProgressLine(std::ostream& os, bool on) : m_os(os), m_on(on) {}
    // When off, nothing is drawn. '\r' returns to the start of the line, and text shorter than the
    // widest one drawn so far is padded with blanks to cover what is left of it. For example,
    // "9/255" after "12/255" gets one blank.
    void show(const std::string& text) {
        if (!m_on)
            return;
        m_os << '\r' << terminalText(text);
        if (text.size() < m_width)
            m_os << std::string(m_width - text.size(), ' ');
        // The width only grows until wipe resets it, so every redraw covers the longest line
        // drawn.
        m_width = std::max(m_width, text.size());
        m_os.flush();
    }
    void wipe() {
        // A zero width means nothing has been drawn since the last wipe, so a line printed by the
        // caller is not preceded by blanks.
        if (m_width == 0)
            return;
        m_os << '\r' << std::string(m_width, ' ') << '\r';
        m_os.flush();
        m_width = 0;
    }

private:
    std::ostream& m_os;
    bool m_on;
    std::size_t m_width = 0;
};

} // namespace

int runScan(const Args& args, std::ostream& out, std::ostream& err) {
    ScanOptions o;
    bool json = false;
    std::string configPath, key;
    // Options may come in any order, and a value option takes the next argument. A value option
    // given last, or a number that fails its range, falls to the else branch and gives a usage
    // error naming that option.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--port" && hasValue) {
            o.port = args[++i];
        } else if (a == "--config" && hasValue) {
            configPath = args[++i];
        } else if (a == "--key" && hasValue) {
            key = args[++i];
        } else if (a == "--from" && hasValue && number(args[i + 1], 1, 255, o.from)) {
            ++i;
        } else if (a == "--to" && hasValue && number(args[i + 1], 1, 255, o.to)) {
            ++i;
        } else if (a == "--interval" && hasValue && number(args[i + 1], 1, 60000, o.intervalMs)) {
            ++i;
        } else if (a == "--limit" && hasValue && number(args[i + 1], 1, 60000, o.totalMs)) {
            ++i;
        } else {
            return usageError(err, "scan", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    // A port is required and the range must not run backwards; from and to keep the ScanOptions
    // defaults when not given.
    if (o.port.empty() || o.from > o.to)
        return usageError(err, "scan");
    Say say(out), complain(err);
    // The configuration the modules are counted against: its addresses and its system.
    std::optional<std::array<std::uint8_t, 10>> own;
    std::vector<int> configured;
    if (!configPath.empty()) {
        Configuration c;
        TFileIO io(c);
        const int r = io.read(configPath, key.empty() ? std::string(kFixedKey) : key);
        if (r != kReadOk) {
            complain << "vorta scan: " << readFailureSentence(r, io.lastReadDetail(), configPath) << '\n';
            return 1;
        }
        std::array<std::uint8_t, 10> id{};
        // The first 10 bytes of the configuration header's system identifier become our own
        // system, against which each found module is classified.
        std::copy_n(c.header.systemId().begin(), id.size(), id.begin());
        own = id;
        for (const TKloc* k : c.modules.byAddress())
            configured.push_back(k->address());
    }
    // The progress line is drawn only in text mode and only when stderr is a terminal.
    ProgressLine progress(err, !json && isTerminal(err));
    o.inspect = readFoundSystemId;
    // In text mode each module is printed the moment it is found, after the progress line is
    // wiped, and flushed so a pipe sees it at once. JSON mode prints the whole list only after the
    // search ends.
    o.onFound = [&](const FoundModule& m) {
        if (json)
            return;
        progress.wipe();
        say << m.address << ' ' << m.serialText() << ' ' << systemColumn(m) << '\n';
        say.flush();
    };
    const int span = o.to - o.from + 1;
    TChn chn;
    const BusScan r = searchModules(chn, o, [&](int address, int found) {
        // The position within the range: from 10 to 20 and address 15 give 6 of span 11.
        progress.show(trn(txt::kToolScanProgress, found, {address - o.from + 1, span, address, found}));
    });
    progress.wipe();
    if (r.outcome == ScanOutcome::PortOpenFailed) {
        complain.lines(portOpenError(o.port));
        return 1;
    }
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const FoundModule& m : r.modules) {
            // Unlike the text column, JSON classifies each module against our own system; systemId
            // is null for unread modules and factory settings.
            const FoundKind kind = foundKind(m, own);
            list.push_back({{"address", m.address},
                            {"serial", m.serialText()},
                            {"systemId", kind == FoundKind::Unread || kind == FoundKind::Factory
                                             ? nlohmann::json()
                                             : nlohmann::json(systemColumn(m))},
                            {"registration", kindWord(kind)}});
        }
        say.raw() << list.dump(2) << "\n";
    }
    // The summary and the silent addresses go to stderr in both modes, so JSON on stdout stays
    // parseable.
    const ScanSummary summary = summarizeScan(r, own, configured, o.from, o.to);
    complain.line(scanSummaryText(summary, own.has_value()));
    if (!summary.silent.empty()) {
        std::string list;
        for (const int a : summary.silent)
            list += (list.empty() ? "" : ", ") + std::to_string(a);
        complain.line(trf(txt::kToolScanSilent, {list}));
    }
    // A port lost during the search still prints the summary first, then exits with 1.
    if (r.outcome == ScanOutcome::PortLost) {
        complain << "vorta scan: " << trf(txt::kScanPortLost, {o.port, r.lastAddress}) << '\n';
        return 1;
    }
    // The port is reopened and probed because an empty result cannot tell these cases apart. No
    // converter gives exit 1; a converter with an empty bus gives a message and exit 0.
    if (r.modules.empty()) {
        // Nothing answered: tell an empty bus from a port where nothing answers at all.
        const bool converter =
            chn.setPort(o.port, o.speedIndex) && chn.init() && chn.probeConverter() == SND_OK;
        chn.Close();
        if (!converter) {
            complain << "vorta scan: " << trf(txt::kToolScanNoConverter, {o.port}) << '\n';
            return 1;
        }
        complain << "vorta scan: " << trf(txt::kToolScanEmptyBus, {o.port}) << '\n';
    }
    return 0;
}

} // namespace vorta::cli
