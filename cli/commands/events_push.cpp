// vorta events push: the local event database's new rows into the central PostgreSQL store.
#include <charconv>

#include "cli/commands/central_common.hpp"
#include "cli/commands/events_common.hpp"
#include "cli/commands/interrupt_watch.hpp"
#include "cli/commands/say.hpp"
#include "core/events/central_store.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Parses the options, opens the local event source and pushes its new rows through
// central::pushEvents while an interrupt watch is active. It then prints the push report and turns
// the outcome into the exit code, which is 0 only for Done.
int runEventsPush(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    central::PushOptions options;
    std::optional<std::string> conninfo;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::int64_t v = 0;
        // Source options (database or configuration) are consumed by takeSourceOption, which moves
        // i past their value itself.
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--new-source") {
            options.newSource = true;
        } else if (a == "--central" && hasValue) {
            conninfo = args[++i];
        } else if (a == "--batch" && hasValue) {
            // The batch size must lie between 1 and central::kMaxBatch. A value outside that range
            // is a usage error and is not clamped.
            if (!toNumber(args[++i], v, 1, central::kMaxBatch))
                return usageError(err, "events", tr(txt::kToolPushBatchRange));
            options.batch = v;
        } else if (a == "--retry-for" && hasValue) {
            // The limit is 7 * 86'400 = 604,800 seconds, one week. 0 is allowed.
            if (!toNumber(args[++i], v, 0, 7 * 86'400))
                return usageError(err, "events", tr(txt::kToolPushRetryRange));
            options.retryForSeconds = static_cast<int>(v);
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    // The connection string has no default, so --central is required.
    if (!conninfo)
        return usageError(err, "events", tr(txt::kToolCentralNeeded));
    if (!checkConninfo(*conninfo, "vorta events push", err))
        return 2;
    Say complain(err);
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        complain << "vorta events push: " << error << '\n';
        // Exits 2 when both or neither of the configuration and database paths were given, and 1
        // when a single given source failed to open.
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    options.conninfo = *conninfo;
    central::PushControl control;
    // pushEvents reaches this stack object through the pointer, so control must outlive the call,
    // which it does.
    options.control = &control;
    central::PushResult r;
    {
        // Ctrl+C cancels the statement in progress: its batch rolls back, the committed ones stay.
        InterruptWatch watch([&control] { control.interrupt(); });
        // The watch lives only in this block. Its destructor stops the watcher thread and restores
        // the signal mask before anything is printed, so Ctrl+C during the output below behaves as
        // usual.
        r = central::pushEvents(src.db, options);
    }
    const central::PushReport& p = r.report;
    // The report is printed whatever the outcome, so a failed or interrupted push still shows what
    // was sent before it stopped.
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
        Say(out) << trf(txt::kToolPushLine,
                        {p.site, p.source, p.sent, p.inserted, p.duplicates, p.repaired, p.mark, p.newest})
                 << '\n';
    }
    switch (r.outcome) {
    case central::PushOutcome::Done:
        return 0;
    case central::PushOutcome::Diverged:
        complain << "vorta events push: " << trf(txt::kToolPushDiverged, {r.error.message}) << '\n';
        return 1;
    case central::PushOutcome::Interrupted:
        complain << "vorta events push: " << tr(txt::kToolPushInterrupted) << '\n';
        return 1;
    case central::PushOutcome::LocalFailed:
        complain << "vorta events push: " << trf(txt::kToolPushLocalFailed, {src.path.string()}) << '\n';
        return 1;
    // Failed leaves the switch and ends at the PostgreSQL error text below. So would any outcome
    // value not listed here.
    case central::PushOutcome::Failed:
        break;
    }
    complain << "vorta events push: " << pgErrorText(r.error) << '\n';
    return 1;
}

} // namespace vorta::cli
