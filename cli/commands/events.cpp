// vorta events list | filters | export | decode | download: the event database and the controllers' event
// records from the command line.
#include "cli/commands/events_common.hpp"

namespace vorta::cli {

int runEvents(const Args& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        const Args rest(args.begin() + 1, args.end());
        if (args[0] == "list")
            return runEventsList(rest, out, err);
        if (args[0] == "export")
            return runEventsExport(rest, out, err);
        if (args[0] == "decode")
            return runEventsDecode(rest, out, err);
        if (args[0] == "download")
            return runEventsDownload(rest, out, err);
        if (args[0] == "filters")
            return runEventsFilters(rest, out, err);
        if (args[0] == "report")
            return runEventsReport(rest, out, err);
        if (args[0] == "archive")
            return runEventsArchive(rest, out, err);
        if (args[0] == "push")
            return runEventsPush(rest, out, err);
    }
    return usageError(err, "events");
}

} // namespace vorta::cli
