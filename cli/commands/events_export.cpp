// vorta events export: every event (or those after an auto_inc) as one JSON object per line, in the order
// they were stored.
#include <charconv>

#include "cli/commands/events_common.hpp"
#include "cli/commands/output_file.hpp"
#include "cli/commands/say.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Rows are read oldest first, and --after keeps only the rows whose auto_inc is above the given
// value.
int runEventsExport(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    EventSelection sel;
    sel.newestFirst = false;
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--after" && hasValue) {
            const std::string& s = args[++i];
            std::int64_t v = 0;
            // The whole value must be a non-negative decimal number: "12x", "-1" and an empty
            // value are all refused.
            const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec != std::errc() || p != s.data() + s.size() || v < 0)
                return usageError(err, "events", tr(txt::kToolAfterRange));
            sel.afterAutoInc = v;
        } else if (a == "-o" && hasValue) {
            output = args[++i];
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    EventSource src;
    std::string error;
    Say complain(err);
    if (!openEventSource(source, src, error)) {
        complain << "vorta events export: " << error << '\n';
        // Exit 2 when both sources or neither were given, which is a usage mistake; exit 1 when
        // the one given source failed to open.
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    // The whole selection is read into memory before anything is written.
    const auto rows = readEventRows(src.db, sel);
    if (!rows) {
        complain << "vorta events export: " << trf(txt::kToolEventsNotRead, {src.path.string()}) << '\n';
        return 1;
    }
    const auto line = [&](const EventRow& r) {
        return dumpJson(eventJson(r, src.moduleName(r.address),
                                  describeEvent(r.kind, r.detail, r.user, src.names)),
                        -1) +
               "\n";
    };
    if (output.empty()) {
        for (const EventRow& r : *rows)
            out << line(r);
        return 0;
    }
    // Never onto what this command reads: the database (and its journal) and the configuration.
    std::vector<std::filesystem::path> inputs = {src.path, src.path.string() + "-journal",
                                                 src.path.string() + "-wal"};
    if (!source.configPath.empty())
        inputs.emplace_back(source.configPath);
    SafeOutput file;
    // Writing stops at the first problem, and the file is committed only when every line was
    // written. Any problem, commit included, is reported and ends with exit 1.
    ReplaceProblem problem = file.open(output, inputs);
    for (std::size_t i = 0; problem == ReplaceProblem::None && i < rows->size(); ++i)
        if (!file.write(line((*rows)[i])))
            problem = ReplaceProblem::Write;
    if (problem == ReplaceProblem::None)
        problem = file.commit();
    if (problem != ReplaceProblem::None) {
        complain << "vorta events export: " << outputRefusal(output, problem) << '\n';
        return 1;
    }
    const auto count = static_cast<long long>(rows->size());
    Say(out) << trn(txt::kToolEventsWritten, count, {count, output}) << '\n';
    return 0;
}

} // namespace vorta::cli
