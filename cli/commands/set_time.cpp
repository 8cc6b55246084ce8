// vorta set-time: writes the PC's local time into the registered modules that answer.
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/site/bus_session.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Walks the arguments: bus options go to takeBusOption, "--module A" sets one address, and
// anything else is a usage error. only == 0 means every module. The exit code is 0 only when the
// mass job finished and every target's clock reads back within 5 seconds of the PC's local time.
int runSetTime(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::string error;
    int only = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const BusOption b = takeBusOption(args, i, options, error); b != BusOption::NotMine) {
            if (b == BusOption::Bad)
                return usageError(err, "set-time", error);
        } else if (args[i] == "--module" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            if (!(in >> only) || only < kMinAddress || only > kMaxAddress)
                return usageError(err, "set-time", tr(txt::kToolModuleRange));
        } else {
            return usageError(err, "set-time", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
        }
    }
    if (!checkBusOptions(options, error))
        return usageError(err, "set-time", error);
    Say say(out), complain(err);
    BusSession session;
    if (!session.open(options, error)) {
        complain << "vorta set-time: ";
        complain.lines(error);
        return 1;
    }
    // One polling pass, waited for up to 30000 ms, fills in the link and registration state that
    // the target filter below relies on.
    session.waitPasses(1, 30000);
    std::vector<TKloc*> targets;
    // Only modules registered as own and with link == 1 get the time.
    for (TKloc* k : session.modules().byAddress())
        if ((only == 0 || k->address() == only) && k->registration() == kRegOwn && k->link() == 1)
            targets.push_back(k);
    if (targets.empty()) {
        session.close();
        complain << "vorta set-time: "
                 << (only != 0 ? trf(txt::kToolSetTimeNoneAt, {only}) : tr(txt::kToolSetTimeNone)) << '\n';
        return 1;
    }
    // Clearing massJobFinished and setting progress to the target count must happen before
    // queueing, since waitMassJob waits on this shared state.
    session.shared().massJobFinished = false;
    session.shared().progress = static_cast<int>(targets.size());
    for (TKloc* k : targets)
        session.queue().add(k->address(), k, 1, kTransferAll, kJobSetTime);
    // The wait allows 15 s per target, so 3 targets get 45000 ms.
    const bool finished = session.waitMassJob(static_cast<std::int64_t>(targets.size()) * 15000);
    session.close();
    int failed = 0;
    for (TKloc* k : targets) {
        const std::int64_t clock = k->moduleClock();
        // A clock of 0 means the module's clock was never read back, so that module counts as not
        // set.
        const bool ok = clock != 0 && std::llabs(clock - systemClock().localUnixNow()) <= 5;
        failed += ok ? 0 : 1;
        say << (ok ? trf(txt::kToolSetTimeSet, {k->address(), formatDateTime(fromLocalUnix(clock))})
                   : trf(txt::kToolSetTimeNotSet, {k->address()}))
            << '\n';
    }
    return finished && failed == 0 ? 0 : 1;
}

} // namespace vorta::cli
