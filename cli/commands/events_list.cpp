// vorta events list: the events newest first, in the events window's eleven columns and texts.
#include <algorithm>
#include <charconv>

#include "cli/commands/central_common.hpp"
#include "cli/commands/events_common.hpp"
#include "cli/commands/say.hpp"
#include "core/events/central_store.hpp"
#include "core/events/event_filter.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace {

// Counts UTF-8 code points by skipping continuation bytes (10xxxxxx), so "„" counts as 1
// character, not 3. Column widths rest on this count, not on display width.
std::size_t characters(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(
        s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

/// The eleven cells of a row: date, time, description, user, details, module name, address, payroll
/// number, E, U, S.
std::vector<std::string> cells(const EventRow& r, const std::string& moduleName, const EventTexts& t) {
    // The date prints as day.month.year and the time as hh:mm:ss, zero-padded. The kind, user and
    // detail columns are padded to 2, 5 and 3 digits, so a kind of 5 shows as "05" and a user of
    // 42 as "00042".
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

/// Prints rows as the table of the eleven columns (and the site's before them when given).
void printTable(std::ostream& out, std::vector<std::vector<std::string>> table) {
    // User texts, module and input names come from outside: escaped before the columns are measured.
    for (auto& line : table)
        for (std::string& cell : line)
            cell = terminalText(cell);
    // The column count is taken from the first row, the header. Each width is the largest
    // character count in that column over all rows, the header included.
    std::vector<std::size_t> widths(table.empty() ? 0 : table.front().size(), 0);
    for (const auto& line : table)
        for (std::size_t c = 0; c < line.size(); ++c)
            widths[c] = std::max(widths[c], characters(line[c]));
    for (const auto& line : table) {
        std::string text;
        for (std::size_t c = 0; c < line.size(); ++c) {
            text += line[c];
            // Each column except the last is padded to its width plus two spaces, so lines end
            // without trailing blanks. A column of width 5 holding "abc" is followed by 4 spaces.
            if (c + 1 < line.size())
                text += std::string(widths[c] - characters(line[c]) + 2, ' ');
        }
        out << text << "\n";
    }
}

std::vector<std::string> header() {
    return {tr(txt::kEvColDate),    tr(txt::kEvColTime),       tr(txt::kEvColEvents),  tr(txt::kEvColUser),
            tr(txt::kEvColDetails), tr(txt::kEvColModuleName), tr(txt::kEvColAddress), tr(txt::kEvColPayroll),
            tr(txt::kEvColE),       tr(txt::kEvColU),          tr(txt::kEvColS)};
}

/// The central store's rows (report role), newest first.
int listCentral(const std::string& conninfo, const central::CentralSelection& sel, bool json,
                std::ostream& out, std::ostream& err) {
    // A connection string that fails the check is a usage error (exit 2); a failed connection or
    // read is exit 1.
    if (!checkConninfo(conninfo, "vorta events list", err))
        return 2;
    PgConnection c;
    if (!connectCentral(c, conninfo, "vorta events list", err))
        return 1;
    PgError error;
    const auto rows = central::readCentralRows(c, sel, error);
    if (!rows) {
        Say(err) << "vorta events list: " << pgErrorText(error) << '\n';
        return 1;
    }
    // Central rows come without a configuration, so descriptions are built with empty names and
    // the module name column stays empty.
    const EventNames names;
    if (json) {
        Json list = Json::array();
        for (const central::CentralRow& r : *rows) {
            Json j = eventJson(r.row, {}, describeEvent(r.row.kind, r.row.detail, r.row.user, names));
            j["site"] = r.site;
            j["source"] = r.source;
            list.push_back(std::move(j));
        }
        out << dumpJson(list) << "\n";
        return 0;
    }
    std::vector<std::vector<std::string>> table;
    auto head = header();
    // The site column is put first, in the header and in every row alike.
    head.insert(head.begin(), tr(txt::kToolColSite));
    table.push_back(std::move(head));
    for (const central::CentralRow& r : *rows) {
        auto line = cells(r.row, {}, describeEvent(r.row.kind, r.row.detail, r.row.user, names));
        line.insert(line.begin(), r.site);
        table.push_back(std::move(line));
    }
    printTable(out, table);
    return 0;
}

} // namespace

int runEventsList(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    EventSelection sel;
    std::optional<std::string> filterName;
    bool json = false;
    std::optional<std::string> conninfo;
    std::optional<std::string> site;
    bool limitGiven = false;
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
            // before is exclusive: midnight of the given day plus 86400 seconds, so every event of
            // that day is included.
            sel.before = v + 86'400; // the whole day
            ++i;
        } else if (a == "--central" && hasValue) {
            conninfo = args[++i];
        } else if (a == "--site" && hasValue) {
            site = args[++i];
        } else if (a == "--filter" && hasValue) {
            filterName = args[++i];
        } else if (a == "--limit" && hasValue && toNumber(args[i + 1], v, 1, INT64_MAX)) {
            sel.limit = v;
            limitGiven = true;
            ++i;
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    // Central mode takes no local source and no saved filter. Without --limit it reads at most
    // 1000 rows, while a local listing has no default limit here.
    if (conninfo) {
        if (!source.configPath.empty() || !source.dbPath.empty() || filterName) {
            return usageError(err, "events", tr(txt::kToolCentralOnly));
        }
        central::CentralSelection csel;
        csel.site = site;
        csel.address = sel.address;
        csel.from = sel.from;
        csel.before = sel.before;
        csel.limit = limitGiven ? sel.limit : 1000;
        return listCentral(*conninfo, csel, json, out, err);
    }
    // --site narrows only the central store, so on its own it is refused.
    if (site) {
        return usageError(err, "events", tr(txt::kToolSiteNeedsCentral));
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
        // Group members come from the configuration when one was opened; with only --db they are
        // empty. A filter that yields no condition selects nothing and is reported as an error
        // instead of an empty list.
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
    table.push_back(header());
    for (const EventRow& r : *rows)
        table.push_back(
            cells(r, src.moduleName(r.address), describeEvent(r.kind, r.detail, r.user, src.names)));
    printTable(out, table);
    return 0;
}

} // namespace vorta::cli
