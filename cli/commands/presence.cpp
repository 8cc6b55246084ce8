// vorta presence: attendance rules, the presence report and who is in.
#include <cstdio>
#include <cstdlib>

#include "cli/commands/presence_common.hpp"
#include "core/model/configuration.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

// The first argument picks the subcommand, and the rest are passed on without it. No argument, or
// an unknown one, gives the presence usage.
int runPresence(const Args& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        const Args rest(args.begin() + 1, args.end());
        if (args[0] == "rules")
            return runPresenceRules(rest, out, err);
        if (args[0] == "report")
            return runPresenceReport(rest, out, err);
        if (args[0] == "now")
            return runPresenceNow(rest, out, err);
    }
    return usageError(err, "presence");
}

// With create, a database is made only when the configuration is a regular file and the database
// does not exist. The database is a folder named after the configuration's base name, beside the
// file, holding base + ".s3db". If configBaseName gives "site" for /x/site.cfg, that is
// /x/site/site.s3db. Filesystem errors from the checks are only held in ec, so a failed check just
// skips the creation.
bool openPresenceSource(const EventSourceOptions& o, bool create, EventSource& source, std::string& error) {
    if (o.configPath.empty()) {
        error = trf(txt::kToolUnknownOrIncomplete, {"--config"});
        return false;
    }
    if (create) {
        const fs::path config(o.configPath);
        const std::string base = configBaseName(config);
        const fs::path db = config.parent_path() / base / (base + ".s3db");
        std::error_code ec;
        if (fs::is_regular_file(config, ec) && !fs::exists(db, ec)) {
            TFDataMod made;
            made.openDatabase(eventDatabasePath(config)); // a failure is named by the opening below
            made.closeDatabase();
        }
    }
    return openEventSource(o, source, error);
}

// The text must be exactly 5 characters, and the trailing %c must stay unfilled, so the count has
// to be 2. "07:30" gives 27000. "7:305" is also 5 characters but fills tail with '5', so it is
// rejected.
bool parseClock(const std::string& text, int& seconds) {
    int h = 0, m = 0;
    char tail = 0;
    if (text.size() != 5 || std::sscanf(text.c_str(), "%2d:%2d%c", &h, &m, &tail) != 2 || h < 0 || h > 23 ||
        m < 0 || m > 59)
        return false;
    seconds = h * 3600 + m * 60;
    return true;
}

} // namespace vorta::cli
