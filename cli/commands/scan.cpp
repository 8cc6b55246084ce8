// vorta scan --port P [--from A] [--to B] [--json] [--interval MS] [--limit MS]: the module search.
#include <charconv>

#include "cli/commands/command.hpp"
#include "core/link/chn.hpp"
#include "core/link/ports.hpp"
#include "core/link/scan.hpp"
#include "core/text/ids_link.hpp"

namespace vorta::cli {

namespace {
bool number(const std::string& s, int lo, int hi, int& v) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}
constexpr const char* kScanUsage =
    "usage: vorta scan --port P [--from A] [--to B] [--json] [--interval MS] [--limit MS]\n";
} // namespace

int runScan(const Args& args, std::ostream& out, std::ostream& err) {
    ScanOptions o;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--json") {
            json = true;
        } else if (a == "--port" && hasValue) {
            o.port = args[++i];
        } else if (a == "--from" && hasValue && number(args[i + 1], 1, 255, o.from)) {
            ++i;
        } else if (a == "--to" && hasValue && number(args[i + 1], 1, 255, o.to)) {
            ++i;
        } else if (a == "--interval" && hasValue && number(args[i + 1], 1, 60000, o.intervalMs)) {
            ++i;
        } else if (a == "--limit" && hasValue && number(args[i + 1], 1, 60000, o.totalMs)) {
            ++i;
        } else {
            err << kScanUsage;
            return 2;
        }
    }
    if (o.port.empty() || o.from > o.to) {
        err << kScanUsage;
        return 2;
    }
    TChn chn;
    const BusScan r = searchModules(chn, o);
    if (r.outcome == ScanOutcome::PortOpenFailed) {
        err << portOpenError(o.port) << "\n";
        return 1;
    }
    if (json) {
        out << "[";
        for (std::size_t i = 0; i < r.modules.size(); ++i)
            out << (i == 0 ? "\n" : ",\n") << "  {\"address\": " << r.modules[i].address << ", \"serial\": \""
                << r.modules[i].serialText() << "\"}";
        out << (r.modules.empty() ? "]\n" : "\n]\n");
    } else {
        for (const FoundModule& m : r.modules)
            out << m.address << " " << m.serialText() << "\n";
    }
    if (r.outcome == ScanOutcome::PortLost) {
        err << "vorta scan: " << trf(txt::kScanPortLost, {o.port, r.lastAddress}) << "\n";
        return 1;
    }
    if (r.modules.empty()) {
        // Nothing answered: tell an empty bus from a port where nothing answers at all.
        const bool converter =
            chn.setPort(o.port, o.speedIndex) && chn.init() && chn.probeConverter() == SND_OK;
        chn.Close();
        if (!converter) {
            err << "vorta scan: no module answered on " << o.port
                << ", and not even the converter answered\n";
            return 1;
        }
        err << "vorta scan: no module answered on " << o.port << "; the converter answers\n";
    }
    return 0;
}

} // namespace vorta::cli
