// vorta central init: the central event store's schema and roles (run as the store's owner role).
#include "cli/commands/central_common.hpp"
#include "cli/commands/command.hpp"
#include "cli/commands/say.hpp"
#include "core/events/central_store.hpp"
#include "core/sys/json.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Implements "vorta central init", which parses the subcommand and its options, refuses a conninfo
// that carries a password, connects, and asks central::initCentral to create or check the schema.
// The three helpers here are also declared in central_common.hpp, and their order matters:
// checkConninfo runs before any connection is tried, connectCentral reports its own failure, and
// pgErrorText formats server errors for both. Usage errors and a refused password exit with 2,
// connection or init failures exit with 1, and a created or already current schema exits with 0.
bool checkConninfo(const std::string& conninfo, const char* command, std::ostream& err) {
    if (!central::hasPassword(conninfo))
        return true;
    Say(err) << command << ": " << tr(txt::kToolCentralPassword) << '\n';
    return false;
}

std::string pgErrorText(const PgError& e) {
    // A state S and a message M give "S: M"; an empty state leaves the message alone.
    return e.sqlState.empty() ? e.message : e.sqlState + ": " + e.message;
}

bool connectCentral(PgConnection& c, const std::string& conninfo, const char* command, std::ostream& err) {
    if (c.connect(central::connectParams(conninfo)))
        return true;
    Say(err) << command << ": " << trf(txt::kToolCentralNoConnect, {pgErrorText(c.lastError())}) << '\n';
    return false;
}

int runCentral(const Args& args, std::ostream& out, std::ostream& err) {
    std::optional<std::string> conninfo;
    bool json = false;
    // The subcommand is checked before any option. With no arguments only the usage is printed;
    // any other first word is named as an unknown subcommand.
    if (args.empty() || args[0] != "init")
        return args.empty() ? usageError(err, "central")
                            : usageError(err, "central", trf(txt::kToolUnknownSubcommand, {args[0]}));
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json")
            json = true;
        else if (args[i] == "--central" && i + 1 < args.size())
            conninfo = args[++i];
        else
            return usageError(err, "central", trf(txt::kToolUnknownOrIncomplete, {args[i]}));
    }
    if (!conninfo)
        return usageError(err, "central", tr(txt::kToolCentralNeeded));
    // This check needs no connection, so it fails with exit code 2 like a usage error.
    if (!checkConninfo(*conninfo, "vorta central init", err))
        return 2;
    PgConnection c;
    if (!connectCentral(c, *conninfo, "vorta central init", err))
        return 1;
    const central::InitResult r = central::initCentral(c);
    // Created and AlreadyCurrent both succeed; the created flag chooses the sentence, or the
    // "created" field in the JSON.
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
            Say(out) << trf(created ? txt::kToolCentralCreated : txt::kToolCentralPresent,
                            {central::kSchemaVersion})
                     << '\n';
        }
        return 0;
    }
    case central::InitOutcome::OtherVersion:
        Say(err) << "vorta central init: "
                 << trf(txt::kToolCentralOtherVersion, {r.foundVersion, central::kSchemaVersion}) << '\n';
        return 1;
    // Failed drops out of the switch to the shared error line built from r.error.
    case central::InitOutcome::Failed:
        break;
    }
    Say(err) << "vorta central init: " << pgErrorText(r.error) << '\n';
    return 1;
}

} // namespace vorta::cli
