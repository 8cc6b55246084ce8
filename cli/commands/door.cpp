// vorta door: switches the door unblocking of one module on or off.
#include <sstream>

#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/site/bus_session.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Switches the door unblocking of one module on or off over the bus. Arguments are first offered
// to takeBusOption; --module and --unblock/--end are the command's own. After checkBusOptions, a
// BusSession is opened, the module is looked up by address, and one pass is waited for. The queue
// is then cleared, a single door job is queued, and the command waits for its result before
// closing the session. The output gives the job's outcome together with the door state in the
// module's live snapshot, and only a successful job exits with 0.
int runDoor(const Args& args, std::ostream& out, std::ostream& err) {
    BusSessionOptions options;
    std::string error;
    int address = 0;
    int type = -1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // Bus options are tried first; only NotMine lets an argument reach the door options below.
        if (const BusOption b = takeBusOption(args, i, options, error); b != BusOption::NotMine) {
            if (b == BusOption::Bad)
                return usageError(err, "door", error);
        } else if (args[i] == "--module" && i + 1 < args.size()) {
            std::istringstream in(args[++i]);
            // The address must lie between kMinAddress and kMaxAddress, otherwise the command ends
            // with a usage error.
            if (!(in >> address) || address < kMinAddress || address > kMaxAddress)
                return usageError(err, "door", tr(txt::kToolModuleRange));
        } else if (args[i] == "--unblock") {
            // --unblock and --end may both be given; the last one decides the job type.
            type = kJobDoorUnblockOn;
        } else if (args[i] == "--end") {
            type = kJobDoorUnblockOff;
        } else {
            return usageError(err, "door", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
        }
    }
    if (!checkBusOptions(options, error))
        return usageError(err, "door", error);
    // address 0 and type -1 are the starting values, so this requires both a module and an action.
    if (address == 0 || type < 0)
        return usageError(err, "door", tr(txt::kToolDoorWhat));
    Say say(out), complain(err);
    BusSession session;
    if (!session.open(options, error)) {
        complain << "vorta door: ";
        complain.lines(error);
        return 1;
    }
    TKloc* k = session.modules().moduleByAddress(address);
    if (k == nullptr) {
        // The session is closed on this path as well before the error is reported.
        session.close();
        complain << "vorta door: " << trf(txt::kToolDoorNoModule, {address}) << '\n';
        return 1;
    }
    session.waitPasses(1, 30000);
    // Clearing the queue makes the door job the only entry that waitJob waits on.
    session.queue().clear();
    session.queue().add(address, k, 1, kTransferAll, static_cast<std::uint8_t>(type));
    const auto result = session.waitJob(static_cast<std::uint8_t>(type), 30000);
    session.close();
    // An empty result counts as a failure.
    const bool ok = result.value_or(false);
    // Read after the session has closed, so the second sentence reports the door state
    // independently of whether the job succeeded.
    const bool unblocked = k->liveSnapshot().doorUnblocked != 0;
    const TextId what = type == kJobDoorUnblockOn ? (ok ? txt::kToolDoorOnDone : txt::kToolDoorOnFailed)
                                                  : (ok ? txt::kToolDoorOffDone : txt::kToolDoorOffFailed);
    say << trf(what, {address}) << ' '
        << tr(unblocked ? txt::kToolDoorNowUnblocked : txt::kToolDoorNowNotUnblocked) << '\n';
    return ok ? 0 : 1;
}

} // namespace vorta::cli
