// vorta door: switches the door unblocking of one module on or off.
#include <sstream>

#include "cli/commands/command.hpp"
#include "core/site/bus_session.hpp"

namespace vorta::cli {

int runDoor(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!parseBusOptions(args, options, rest, error)) {
        err << "vorta door: " << error << "\n";
        return 2;
    }
    int address = 0;
    int type = -1;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--module" && i + 1 < rest.size()) {
            std::istringstream in(rest[++i]);
            if (!(in >> address) || address < kMinAddress || address > kMaxAddress) {
                err << "vorta door: --module takes an address 1..255\n";
                return 2;
            }
        } else if (rest[i] == "--unblock") {
            type = kJobDoorUnblockOn;
        } else if (rest[i] == "--end") {
            type = kJobDoorUnblockOff;
        } else {
            err << "vorta door: unknown option \"" << rest[i] << "\"\n";
            return 2;
        }
    }
    if (address == 0 || type < 0) {
        err << "vorta door: give --module A and either --unblock or --end\n";
        return 2;
    }
    BusSession session;
    if (!session.open(options, error)) {
        err << "vorta door: " << error << "\n";
        return 1;
    }
    TKloc* k = session.modules().moduleByAddress(address);
    if (k == nullptr) {
        session.close();
        err << "vorta door: module " << address << " is not in the module list\n";
        return 1;
    }
    session.waitPasses(1, 30000);
    session.queue().clear();
    session.queue().add(address, k, 1, kTransferAll, static_cast<std::uint8_t>(type));
    const auto result = session.waitJob(static_cast<std::uint8_t>(type), 30000);
    session.close();
    const bool ok = result.value_or(false);
    out << "module " << address << ": door unblocking " << (type == kJobDoorUnblockOn ? "on" : "off") << " "
        << (ok ? "done" : "failed")
        << "; door unblocked: " << (k->liveSnapshot().doorUnblocked != 0 ? "yes" : "no") << "\n";
    return ok ? 0 : 1;
}

} // namespace vorta::cli
