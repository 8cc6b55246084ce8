// vorta ports [--json]: the serial ports of this machine with their COM names; converters that answer the
// converter probe are marked.
#include "cli/commands/command.hpp"
#include "core/link/chn.hpp"
#include "core/link/ports.hpp"
#include "core/text/ids_link.hpp"

namespace vorta::cli {

namespace {
std::string jsonText(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}
} // namespace

int runPorts(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json") {
            json = true;
        } else {
            err << "usage: vorta ports [--json]\n";
            return 2;
        }
    }
    TChn chn;
    const std::vector<PortEntry> ports = scanPorts(chn);
    if (json) {
        out << "[";
        for (std::size_t i = 0; i < ports.size(); ++i) {
            const PortEntry& p = ports[i];
            out << (i == 0 ? "\n" : ",\n") << "  {\"name\": " << jsonText(p.name)
                << ", \"device\": " << jsonText(p.device)
                << ", \"converter\": " << (p.converter ? "true" : "false") << "}";
        }
        out << (ports.empty() ? "]\n" : "\n]\n");
        return 0;
    }
    for (const PortEntry& p : ports)
        out << p.name << " " << p.device << (p.converter ? " " + tr(txt::kConverterName) : std::string())
            << "\n";
    return 0;
}

} // namespace vorta::cli
