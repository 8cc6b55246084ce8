// vorta presence report: the presence report of the window, as text, JSON or one of its files.
#include <sstream>

#include "cli/commands/presence_common.hpp"
#include "cli/commands/say.hpp"
#include "core/attendance/presence_export.hpp"
#include "core/model/configuration.hpp"
#include "core/reports/report_file.hpp"
#include "core/reports/report_names.hpp"
#include "core/sys/clock.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_reports.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

namespace {

// Splits on commas and checks each piece against [lo, hi], appending to out. Repeating an option
// therefore adds to the earlier numbers. std::getline yields no empty last piece, so "3," gives
// [3]. An empty text gives no numbers and so returns false.
bool parseNumbers(const std::string& text, std::vector<int>& out, std::int64_t lo, std::int64_t hi) {
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        std::int64_t v = 0;
        if (!toNumber(piece, v, lo, hi))
            return false;
        out.push_back(static_cast<int>(v));
    }
    return !out.empty();
}

} // namespace

// Reads a rule's presence report for one user choice and an optional day range. It prints text or
// JSON, or writes them to -o, or writes a CSV, SYLK, RCP or PDF file.
int runPresenceReport(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    PresenceQuery query;
    PresenceOptions options;
    std::int64_t ruleNumber = 0;
    int userChoices = 0;
    std::string format = "text";
    std::string output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        // The value is looked up in advance, but i moves past it only in branches that use it.
        const std::string value = hasValue ? args[i + 1] : std::string();
        if (takeSourceOption(args, i, source))
            continue;
        bool ok = true;
        if (a == "--rule" && hasValue) {
            // Since the lowest accepted rule number is 1, ruleNumber stays 0 only when --rule was
            // not given; that is checked after the loop.
            ok = toNumber(value, ruleNumber, 1, INT32_MAX);
            ++i;
        } else if (a == "--users" && hasValue) {
            ok = parseNumbers(value, query.users.numbers, 0, 65535);
            ++userChoices;
            ++i;
        } else if (a == "--groups" && hasValue) {
            ok = parseNumbers(value, query.users.groups, 1, 255);
            ++userChoices;
            ++i;
        } else if (a == "--name" && hasValue) {
            query.users.names = value;
            // The names text is stored first, and byName() then decides whether it is acceptable.
            ok = query.users.byName();
            ++userChoices;
            ++i;
        } else if (a == "--all-users") {
            query.users.all = true;
            ++userChoices;
        } else if (a == "--from" && hasValue) {
            ok = parseDay(value, query.fromDay);
            query.hasFrom = true;
            ++i;
        } else if (a == "--to" && hasValue) {
            ok = parseDay(value, query.toDay);
            query.hasTo = true;
            ++i;
        } else if ((a == "--default-entry" || a == "--default-exit") && hasValue) {
            const bool entry = a == "--default-entry";
            // parseClock writes into the entry or exit time picked by the option. The matching
            // flag is set only after the time parsed.
            if (!parseClock(value, entry ? options.defaultEntryTime : options.defaultExitTime))
                return usageError(err, "presence", trf(txt::kAttCmdBadTime, {value}));
            (entry ? options.defaultEntry : options.defaultExit) = true;
            ++i;
        } else if (a == "--first-last") {
            options.firstLast = true;
        } else if (a == "--skip-on-duty") {
            options.skipOnDuty = true;
        } else if (a == "--format" && hasValue) {
            format = value;
            // Only these six formats pass. Any other name, such as "xls", is a usage fault.
            ok = format == "text" || format == "csv" || format == "sylk" || format == "rcp" ||
                 format == "pdf" || format == "json";
            ++i;
        } else if (a == "-o" && hasValue) {
            output = value;
            ++i;
        } else {
            ok = false;
        }
        if (!ok)
            return usageError(err, "presence", trf(txt::kToolUnknownOrIncomplete, {a}));
    }
    if (ruleNumber == 0)
        return usageError(err, "presence", trf(txt::kToolUnknownOrIncomplete, {"--rule"}));
    // Exactly one of --users, --groups, --name and --all-users must be used, once. "--users 1
    // --users 2" counts 2 and is refused.
    if (userChoices != 1)
        return usageError(err, "presence", tr(txt::kAttCmdOneUserChoice));

    Say say(out);
    Say sayErr(err);
    EventSource src;
    std::string error;
    // The database is opened without creating it: a report needs stored rules and passages.
    if (!openPresenceSource(source, false, src, error)) {
        if (source.configPath.empty()) // a missing option is a usage fault: usage, exit 2
            return usageError(err, "presence", error);
        sayErr.line("vorta presence: " + error);
        return 1;
    }
    const auto rules = listRules(src.db);
    if (!rules) {
        sayErr.line(trf(txt::kAttDbFailed, {src.db.lastError().message}));
        return 1;
    }
    const auto rule = findRule(*rules, static_cast<int>(ruleNumber));
    if (!rule) {
        sayErr.line(trf(txt::kAttRuleMissing, {ruleNumber}));
        return 1;
    }
    query.rule = *rule;
    const PresenceNames names = presenceNamesOf(*src.config);
    // Each status other than Ok stops the command with exit 1. Failed and Stopped both report the
    // database's last error.
    PresenceReport report = readPresence(src.db, query, options, names, groupMembersOf(src.config->store));
    switch (report.status) {
    case PresenceStatus::Ok:
        break;
    case PresenceStatus::NoPassage:
        sayErr.line(tr(txt::kAttNoPassage));
        return 1;
    case PresenceStatus::NoUser:
        sayErr.line(tr(txt::kAttNoUser));
        return 1;
    case PresenceStatus::Failed:
    case PresenceStatus::Stopped:
        sayErr.line(trf(txt::kAttReportFailed, {src.db.lastError().message}));
        return 1;
    }
    const LocalDateTime now = systemClock().localNow();
    // Presence is computed up to the current local time, which is passed as local Unix seconds.
    computePresence(report.users, options, toLocalUnix(now));

    if (format == "json" || format == "text") {
        std::ostringstream text;
        if (format == "json") {
            text << dumpJson(presenceJson(report.users)) << "\n";
        } else {
            for (const PresenceLine& l : presenceTree(report.users))
                text << std::string(static_cast<std::size_t>(l.level) * 2, ' ') << l.text << "\n";
        }
        if (output.empty()) {
            if (format == "json")
                say.raw() << text.str();
            else
                say.lines(text.str().empty() ? tr(txt::kAttCmdEmpty)
                                             : text.str().substr(0, text.str().size() - 1));
            return 0;
        }
        ReportFile file;
        // The steps stop at the first one that fails, and file.error() then names the failure.
        if (!file.open(output) || !file.write(text.str()) || !file.complete() || !file.commit()) {
            sayErr.line(trf(txt::kRepCannotWrite, {output}) + ": " + file.error());
            return 1;
        }
        say.line(tr(txt::kRepSaved)) << output << '\n';
        return 0;
    }
    // The file formats need at least one user; otherwise no file is made and the exit code is
    // still 0.
    if (report.users.empty()) { // nothing to export: no file
        say.line(tr(txt::kAttCmdEmpty));
        return 0;
    }
    const fs::path folder = src.path.parent_path();
    // SYLK is written with the "xls" extension; the other formats keep their own names.
    const std::string ext = format == "csv"    ? "csv"
                            : format == "sylk" ? "xls"
                            : format == "rcp"  ? "rcp"
                                               : "pdf";
    fs::path path = output;
    // Without -o, a PDF gets a name built from the folder and the current time. The other formats
    // get a proposed export name in the folder beside src.path.
    if (path.empty())
        path = format == "pdf" ? presencePdfPath(folder, now)
                               : proposedExportPath(folder, tr(txt::kRepDataName), ext);
    PresenceWrite w;
    if (format == "csv") {
        w = writePresenceCsv(report.users, path);
    } else if (format == "sylk") {
        w = writePresenceSylk(report.users, path);
    } else if (format == "rcp") {
        w = writePresenceRcp(report.users, path);
    } else {
        PresencePrintInfo info;
        info.configBase = configBaseName(source.configPath);
        info.printed = now;
        info.hasFrom = query.hasFrom;
        info.fromDay = query.fromDay;
        info.hasTo = query.hasTo;
        info.toDay = query.toDay;
        info.options = options;
        info.ruleName = rule->name;
        // The PDF lists each module, in load order, that has a role in the rule, with the entry
        // and exit masks at its address.
        for (const TKloc* k : src.config->modules.loadOrder())
            if (rule->hasRole(k->address()))
                info.modules.push_back({k->record().name(),
                                        rule->entryMask[static_cast<std::size_t>(k->address())],
                                        rule->exitMask[static_cast<std::size_t>(k->address())]});
        w = writePresencePdf(report.users, info, path);
    }
    if (!w.ok) {
        sayErr.line(trf(txt::kRepCannotWrite, {path.string()}) + ": " + w.error);
        return 1;
    }
    say.line(tr(txt::kRepSaved)) << path.string() << '\n';
    // A positive leftOut from the writer is reported after the saved path.
    if (w.leftOut > 0)
        say.line(trf(txt::kAttRcpLeftOut, {w.leftOut}));
    return 0;
}

} // namespace vorta::cli
