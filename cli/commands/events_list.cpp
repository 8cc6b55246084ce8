// vorta events list: the events newest first, in the events window's eleven columns and texts.
#include <algorithm>
#include <charconv>

#include "cli/commands/events_common.hpp"
#include "cli/commands/say.hpp"
#include "core/events/event_filter.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

bool toNumber(const std::string& s, std::int64_t& v, std::int64_t lo, std::int64_t hi) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// The eleven cells of a row: date, time, description, user, details, module name, address, payroll
/// number, E, U, S.
std::vector<std::string> cells(const EventRow& r, const std::string& moduleName, const EventTexts& t) {
    const LocalDateTime dt = fromLocalUnix(r.data);
    return {formatText("%00.2d.%00.2d.%0000.4d", {dt.day, dt.month, dt.year}),
            formatText("%00.2d:%00.2d:%00.2d", {dt.hour, dt.minute, dt.second}),
            t.description,
            r.userText,
            t.details,
            moduleName,
            std::to_string(r.address),
            r.payroll,
            formatText("%00.2d", {r.kind}),
            formatText("%00000.5d", {r.user}),
            formatText("%000.3d", {r.detail})};
}

} // namespace

int runEventsList(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    EventSelection sel;
    std::optional<std::string> filterName;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::int64_t v = 0;
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--module" && hasValue && toNumber(args[i + 1], v, 0, 255)) {
            sel.address = static_cast<int>(v);
            ++i;
        } else if (a == "--from" && hasValue && parseDay(args[i + 1], v)) {
            sel.from = v;
            ++i;
        } else if (a == "--to" && hasValue && parseDay(args[i + 1], v)) {
            sel.before = v + 86'400; // the whole day
            ++i;
        } else if (a == "--filter" && hasValue) {
            filterName = args[++i];
        } else if (a == "--limit" && hasValue && toNumber(args[i + 1], v, 1, INT64_MAX)) {
            sel.limit = v;
            ++i;
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    EventSource src;
    std::string error;
    Say complain(err);
    if (!openEventSource(source, src, error)) {
        complain << "vorta events list: " << error << '\n';
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    if (filterName) {
        const auto saved = findSavedFilter(src.db, *filterName);
        if (!saved) {
            complain << "vorta events list: "
                     << trf(txt::kToolNoSavedFilter, {*filterName, src.path.string()}) << '\n';
            return 1;
        }
        EventFilter filter;
        applySavedFilter(*saved, filter);
        const auto where =
            filterCondition(filter, src.config ? groupMembersOf(src.config->store) : GroupMembers{});
        if (!where) {
            complain << "vorta events list: " << trf(txt::kToolFilterSelectsNothing, {*filterName}) << '\n';
            return 1;
        }
        sel.condition = *where; // --module, --from and --to narrow it further
    }
    const auto rows = readEventRows(src.db, sel);
    if (!rows) {
        complain << "vorta events list: " << trf(txt::kToolEventsNotRead, {src.path.string()}) << '\n';
        return 1;
    }
    if (json) {
        Json list = Json::array();
        for (const EventRow& r : *rows)
            list.push_back(
                eventJson(r, src.moduleName(r.address), describeEvent(r.kind, r.detail, r.user, src.names)));
        out << dumpJson(list) << "\n";
        return 0;
    }
    std::vector<std::vector<std::string>> table;
    table.push_back({tr(txt::kEvColDate), tr(txt::kEvColTime), tr(txt::kEvColEvents), tr(txt::kEvColUser),
                     tr(txt::kEvColDetails), tr(txt::kEvColModuleName), tr(txt::kEvColAddress),
                     tr(txt::kEvColPayroll), tr(txt::kEvColE), tr(txt::kEvColU), tr(txt::kEvColS)});
    for (const EventRow& r : *rows) {
        // User texts, module and input names come from outside: escaped before the columns are measured.
        std::vector<std::string> line =
            cells(r, src.moduleName(r.address), describeEvent(r.kind, r.detail, r.user, src.names));
        for (std::string& cell : line)
            cell = terminalText(cell);
        table.push_back(std::move(line));
    }
    std::vector<std::size_t> widths(11, 0);
    for (const auto& line : table)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], characters(line[c]));
    for (const auto& line : table) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            if (c + 1 < line.size())
                text += std::string(widths[c] - characters(line[c]) + 2, ' ');
        }
        out << text << "\n";
    }
    return 0;
}

} // namespace vorta::cli
