// vorta ports [--json]: the serial ports of this machine with their COM names, by-id names and USB product
// texts; converters that answer the converter probe are marked, and a port the user may not open says why.
#include <nlohmann/json.hpp>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/link/chn.hpp"
#include "core/link/ports.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {
nlohmann::json textOrNull(const std::string& s) { return s.empty() ? nlohmann::json() : nlohmann::json(s); }

nlohmann::json portJson(const PortEntry& p) {
    return {{"alias", p.name},
            {"path", p.path},
            {"byId", textOrNull(p.byId)},
            {"product", textOrNull(p.product)},
            {"readable", p.readable},
            {"writable", p.writable},
            {"converter", p.converter}};
}
} // namespace

int runPorts(const Args& args, std::ostream& out, std::ostream& err) {
    bool json = false;
    for (const std::string& a : args) {
        if (a == "--json")
            json = true;
        else
            return usageError(err, "ports", trf(txt::kToolUnknownOption, {a}));
    }
    TChn chn;
    const std::vector<PortEntry> ports = scanPorts(chn);
    if (json) {
        nlohmann::json list = nlohmann::json::array();
        for (const PortEntry& p : ports)
            list.push_back(portJson(p));
        out << list.dump(2) << "\n";
        return 0;
    }
    Say say(out);
    for (const PortEntry& p : ports) {
        say << p.name << ' ' << p.path;
        if (p.converter)
            say << ' ' << tr(txt::kConverterName);
        say << '\n';
        if (!p.byId.empty())
            say << "    " << p.byId << '\n';
        if (!p.product.empty())
            say << "    " << p.product << '\n';
        if (!p.readable || !p.writable) {
            const std::string why = portProblemText(diagnosePort(p.device));
            if (!why.empty())
                say << "    " << why << '\n';
        }
    }
    return 0;
}

} // namespace vorta::cli
