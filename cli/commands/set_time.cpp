// vorta set-time: writes the PC's local time into the registered modules that answer.
#include <sstream>

#include "cli/commands/command.hpp"
#include "core/sys/local_time.hpp"
#include "core/site/bus_session.hpp"

namespace vorta::cli {

int runSetTime(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::vector<std::string> rest;
    std::string error;
    if (!parseBusOptions(args, options, rest, error)) {
        err << "vorta set-time: " << error << "\n";
        return 2;
    }
    int only = 0;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == "--module" && i + 1 < rest.size()) {
            std::istringstream in(rest[++i]);
            if (!(in >> only) || only < kMinAddress || only > kMaxAddress) {
                err << "vorta set-time: --module takes an address 1..255\n";
                return 2;
            }
        } else {
            err << "vorta set-time: unknown option \"" << rest[i] << "\"\n";
            return 2;
        }
    }
    BusSession session;
    if (!session.open(options, error)) {
        err << "vorta set-time: " << error << "\n";
        return 1;
    }
    session.waitPasses(1, 30000);
    std::vector<TKloc*> targets;
    for (TKloc* k : session.modules().byAddress())
        if ((only == 0 || k->address() == only) && k->registration() == kRegOwn && k->link() == 1)
            targets.push_back(k);
    if (targets.empty()) {
        session.close();
        err << "vorta set-time: no registered module answers" << (only != 0 ? " at that address" : "")
            << "\n";
        return 1;
    }
    session.shared().massJobFinished = false;
    session.shared().progress = static_cast<int>(targets.size());
    for (TKloc* k : targets)
        session.queue().add(k->address(), k, 1, kTransferAll, kJobSetTime);
    const bool finished = session.waitMassJob(static_cast<std::int64_t>(targets.size()) * 15000);
    session.close();
    int failed = 0;
    for (TKloc* k : targets) {
        const std::int64_t clock = k->moduleClock();
        const bool ok = clock != 0 && std::llabs(clock - systemClock().localUnixNow()) <= 5;
        failed += ok ? 0 : 1;
        out << "module " << k->address() << ": "
            << (ok ? "clock set to " + formatDateTime(fromLocalUnix(clock)) : std::string("clock not set"))
            << "\n";
    }
    return finished && failed == 0 ? 0 : 1;
}

} // namespace vorta::cli
