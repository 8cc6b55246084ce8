// vorta central init: the central event store's schema and roles (run as the store's owner role).
#include "cli/commands/central_common.hpp"
#include "cli/commands/command.hpp"
#include "core/events/central_store.hpp"
#include "core/sys/json.hpp"

namespace vorta::cli {

bool checkConninfo(const std::string& conninfo, const char* command, std::ostream& err) {
    if (!central::hasPassword(conninfo))
        return true;
    err << command
        << ": the connection text holds a password; keep it in ~/.pgpass or use a client certificate "
           "instead.\n";
    return false;
}

std::string pgErrorText(const PgError& e) {
    return e.sqlState.empty() ? e.message : e.sqlState + ": " + e.message;
}

bool connectCentral(PgConnection& c, const std::string& conninfo, const char* command, std::ostream& err) {
    if (c.connect(central::connectParams(conninfo)))
        return true;
    err << command << ": cannot connect to the central store: " << pgErrorText(c.lastError()) << "\n";
    return false;
}

int runCentral(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> conninfo;
    bool json = false;
    bool ok = !args.empty() && args[0] == "init";
    for (std::size_t i = 1; ok && i < args.size(); ++i) {
        if (args[i] == "--json")
            json = true;
        else if (args[i] == "--central" && i + 1 < args.size())
            conninfo = args[++i];
        else
            ok = false;
    }
    if (!ok || !conninfo) {
        err << "usage: vorta central init --central C [--json]\n";
        return 2;
    }
    if (!checkConninfo(*conninfo, "vorta central init", err))
        return 2;
    PgConnection c;
    if (!connectCentral(c, *conninfo, "vorta central init", err))
        return 1;
    const central::InitResult r = central::initCentral(c);
    switch (r.outcome) {
    case central::InitOutcome::Created:
    case central::InitOutcome::AlreadyCurrent: {
        const bool created = r.outcome == central::InitOutcome::Created;
        if (json) {
            Json j;
            j["version"] = central::kSchemaVersion;
            j["created"] = created;
            out << dumpJson(j) << "\n";
        } else {
            out << (created ? "created" : "already present") << ": the central store, version "
                << central::kSchemaVersion << ", roles vorta_site and vorta_report\n";
        }
        return 0;
    }
    case central::InitOutcome::OtherVersion:
        err << "vorta central init: the store holds version " << r.foundVersion
            << ", this program makes version " << central::kSchemaVersion << "; nothing changed.\n";
        return 1;
    case central::InitOutcome::Failed:
        break;
    }
    err << "vorta central init: " << pgErrorText(r.error) << "\n";
    return 1;
}

} // namespace vorta::cli
