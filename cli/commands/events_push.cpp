// vorta events push: the local event database's new rows into the central PostgreSQL store.
#include <charconv>

#include "cli/commands/central_common.hpp"
#include "cli/commands/events_common.hpp"
#include "cli/commands/interrupt_watch.hpp"
#include "core/events/central_store.hpp"

namespace vorta::cli {

int runEventsPush(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    central::PushOptions options;
    std::optional<std::string> conninfo;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::int64_t v = 0;
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--new-source") {
            options.newSource = true;
        } else if (a == "--central" && hasValue) {
            conninfo = args[++i];
        } else if (a == "--batch" && hasValue && toNumber(args[i + 1], v, 1, central::kMaxBatch)) {
            options.batch = v;
            ++i;
        } else if (a == "--retry-for" && hasValue && toNumber(args[i + 1], v, 0, 7 * 86'400)) {
            options.retryForSeconds = static_cast<int>(v);
            ++i;
        } else {
            err << "vorta events push: unknown or incomplete option \"" << a
                << "\" (--config F.kkd [--key K] | --db F.s3db, --central C, --batch 1..100000, --retry-for "
                   "S, "
                   "--new-source, --json)\n";
            return 2;
        }
    }
    if (!conninfo) {
        err << "vorta events push: give the central store with --central C.\n";
        return 2;
    }
    if (!checkConninfo(*conninfo, "vorta events push", err))
        return 2;
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        err << "vorta events push: " << error << "\n";
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    options.conninfo = *conninfo;
    central::PushControl control;
    options.control = &control;
    central::PushResult r;
    {
        // Ctrl+C cancels the statement in progress: its batch rolls back, the committed ones stay.
        InterruptWatch watch([&control] { control.interrupt(); });
        r = central::pushEvents(src.db, options);
    }
    const central::PushReport& p = r.report;
    if (json) {
        Json j;
        j["site"] = p.site;
        j["source"] = p.source;
        j["sent"] = p.sent;
        j["inserted"] = p.inserted;
        j["duplicates"] = p.duplicates;
        j["repaired"] = p.repaired;
        j["mark"] = p.mark;
        j["newest"] = p.newest;
        out << dumpJson(j) << "\n";
    } else {
        out << "site " << p.site << ", source " << p.source << ": sent " << p.sent << ", inserted "
            << p.inserted << ", duplicates " << p.duplicates << ", repaired " << p.repaired << ", mark "
            << p.mark << " of newest " << p.newest << "\n";
    }
    switch (r.outcome) {
    case central::PushOutcome::Done:
        return 0;
    case central::PushOutcome::Diverged:
        err << "vorta events push: " << r.error.message
            << "; push it as a new source with --new-source (its program events are sent again).\n";
        return 1;
    case central::PushOutcome::Interrupted:
        err << "vorta events push: interrupted; the batch in progress was rolled back.\n";
        return 1;
    case central::PushOutcome::LocalFailed:
        err << "vorta events push: the event database " << src.path.string()
            << " cannot be read or written.\n";
        return 1;
    case central::PushOutcome::Failed:
        break;
    }
    err << "vorta events push: " << pgErrorText(r.error) << "\n";
    return 1;
}

} // namespace vorta::cli
