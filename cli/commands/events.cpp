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
    }
    err << "usage: vorta events list (--config F.kkd [--key K] | --db F.s3db) [--module A] [--from "
           "YYYY-MM-DD] "
           "[--to YYYY-MM-DD] [--filter NAME] [--limit N] [--json]\n"
           "       vorta events filters (--config F.kkd [--key K] | --db F.s3db) [--json]\n"
           "       vorta events export (--config F.kkd [--key K] | --db F.s3db) [--after AUTO_INC] [-o F]\n"
           "       vorta events decode HEX16 [--now YYYY-MM-DD] [--old-year-code] [--json]\n"
           "       vorta events download --port P --config F.kkd [--key K] [--module A] [--seconds N] "
           "[--json]\n"
           "       vorta events report (--config F.kkd [--key K] | --db F.s3db) (--pdf|--csv|--slk|--xlsx) "
           "[-o FILE] "
           "[--module A] [--from D] [--to D] [--filter NAME] [--split N] [--json]\n"
           "         (D: YYYY-MM-DD, today, yesterday or -N days)\n"
           "       vorta events archive --config F.kkd [--key K] [--prm X] [--json]\n";
    return 2;
}

} // namespace vorta::cli
