// vorta events report: the events as the program's report (PDF) or export (CSV, SYLK, xlsx) files.
// vorta events archive: the configuration's archive export, the one the program runs ("Eksportuj", the
// schedule), sharing its progress in the program's settings.
#include <charconv>

#include "cli/commands/events_common.hpp"
#include "cli/commands/say.hpp"
#include "core/config/file_io.hpp"
#include "core/events/event_filter.hpp"
#include "core/reports/event_archive.hpp"
#include "core/reports/event_export.hpp"
#include "core/reports/events_report.hpp"
#include "core/reports/report_names.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/folder_settings.hpp"
#include "core/sys/safe_file.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

namespace {

// Builds the names used by the PDF and export grids. The moduleName lambda captures src by
// reference, so the result must not outlive src.
EventGridNames gridNames(const EventSource& src) {
    EventGridNames n;
    n.moduleName = [&src](int a) { return src.moduleName(a); };
    n.eventNames = src.names;
    return n;
}

// Returns the written paths as a JSON array of strings, in the order of files.
Json filesJson(const std::vector<fs::path>& files) {
    Json list = Json::array();
    for (const fs::path& f : files)
        list.push_back(f.string());
    return list;
}

} // namespace

// Turns a --from or --to day into the Unix time of that local day's midnight. "today", "yesterday"
// and "-N" (N days back, 0 to 100,000) are counted back from today's midnight, and any other text
// goes to parseDay. For example, "-3" gives midnight minus 3 * 86'400 = 259,200 seconds.
bool parseReportDay(const std::string& text, const LocalDateTime& today, std::int64_t& out) {
    LocalDateTime midnight = today;
    midnight.hour = midnight.minute = midnight.second = midnight.millisecond = 0;
    std::int64_t back = -1;
    if (text == "today")
        back = 0;
    else if (text == "yesterday")
        back = 1;
    else if (text.size() > 1 && text[0] == '-' && !toNumber(text.substr(1), back, 0, 100'000))
        return false;
    if (back >= 0) {
        out = toLocalUnix(midnight) - back * 86'400;
        return true;
    }
    // back is still -1 here, so the text was none of the relative forms.
    return parseDay(text, out);
}

// Parses the options and builds one SQL condition from a saved filter plus the module and day
// bounds. It then picks the output path, writes either a PDF report or a CSV, SYLK or xlsx export,
// and lists the files written.
int runEventsReport(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    std::optional<ExportFormat> format;
    bool pdf = false;
    std::string output;
    std::optional<int> module;
    std::optional<std::int64_t> from, before;
    std::optional<std::string> filterName;
    std::int64_t split = 0;
    bool json = false;
    // The time is read once, so the relative days, the stamped file name and the printed time all
    // agree.
    const LocalDateTime now = systemClock().localNow();
    int formats = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        std::int64_t v = 0;
        if (takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--pdf") {
            pdf = true;
            ++formats;
        } else if (a == "--csv" || a == "--slk" || a == "--xlsx") {
            format = a == "--csv"   ? ExportFormat::Csv
                     : a == "--slk" ? ExportFormat::Sylk
                                    : ExportFormat::Xlsx;
            ++formats;
        } else if (a == "-o" && hasValue) {
            output = args[++i];
        } else if (a == "--module" && hasValue && toNumber(args[i + 1], v, 0, 255)) {
            module = static_cast<int>(v);
            ++i;
        } else if (a == "--from" && hasValue && parseReportDay(args[i + 1], now, v)) {
            from = v;
            ++i;
        } else if (a == "--to" && hasValue && parseReportDay(args[i + 1], now, v)) {
            // The bound is exclusive, for "data<?". So --from today --to today covers midnight up
            // to, but not including, the midnight 86'400 seconds later.
            before = v + 86'400; // the whole day
            ++i;
        } else if (a == "--filter" && hasValue) {
            filterName = args[++i];
        } else if (a == "--split" && hasValue && toNumber(args[i + 1], v, 1, INT64_MAX)) {
            split = v;
            ++i;
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    // Exactly one format flag is allowed, and a repeated flag counts twice. This check also
    // guarantees that format is set whenever pdf is false, which *format relies on below.
    if (formats != 1)
        return usageError(err, "events", tr(txt::kToolReportOneFormat));
    Say complain(err);
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        complain << "vorta events report: " << error << '\n';
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    // The rows `vorta events list` selects, in the events window's order.
    SqlCondition condition;
    std::string status;
    // The saved filter is looked up in the event database. Group members come from the
    // configuration when one was opened and are empty otherwise.
    if (filterName) {
        const auto saved = findSavedFilter(src.db, *filterName);
        if (!saved) {
            complain << "vorta events report: "
                     << trf(txt::kToolNoSavedFilter, {*filterName, src.path.string()}) << '\n';
            return 1;
        }
        EventFilter filter;
        applySavedFilter(*saved, filter);
        const auto where =
            filterCondition(filter, src.config ? groupMembersOf(src.config->store) : GroupMembers{});
        // filterCondition gives nothing when the filter cannot select any row. That case is
        // reported as an error instead of writing an empty file.
        if (!where) {
            complain << "vorta events report: " << trf(txt::kToolFilterSelectsNothing, {*filterName}) << '\n';
            return 1;
        }
        condition = *where;
        status = filterSummary(filter);
    }
    // The module and day bounds are added to the same condition the saved filter may have started.
    if (module)
        condition.add("adres=?", {std::int64_t{*module}});
    if (from)
        condition.add("data>=?", {*from});
    if (before)
        condition.add("data<?", {*before});
    const std::string extension = pdf ? "pdf" : exportExtension(*format);
    // Without -o, the file goes next to the database and is named by stampedReportPath from the
    // database folder's name, the time and the extension.
    const fs::path path = output.empty()
                              ? stampedReportPath(src.path.parent_path(), now,
                                                  src.path.parent_path().filename().string(), extension)
                              : fs::path(output);
    // Never onto what this command reads.
    for (const fs::path& input :
         {src.path, fs::path(src.path.string() + "-journal"), fs::path(source.configPath)})
        if (!input.empty() && (sameFile(path, input) || path == input)) {
            // The database, its "-journal" file and the configuration are all checked. An empty
            // configuration path is skipped, and either test matching is enough to refuse.
            complain << "vorta events report: " << trf(txt::kToolOutputIsInput, {path.string()}) << '\n';
            return 1;
        }
    std::vector<fs::path> files;
    std::int64_t rows = 0;
    int pages = 0;
    if (pdf) {
        EventsReportJob job;
        job.db = &src.db;
        job.condition = condition;
        job.names = gridNames(src);
        // The header names the configuration when one was given, otherwise the database folder.
        job.header.configBase = source.configPath.empty() ? src.path.parent_path().filename().string()
                                                          : configBaseName(source.configPath);
        job.header.caption = tr(txt::kEvWindowTitle);
        job.header.status = status;
        job.path = path;
        job.printed = now;
        // A splitRows of 0 keeps every row in one report.
        job.splitRows = split;
        const EventsReportResult r = writeEventsReport(job);
        if (r.outcome != EventsReportResult::Outcome::Written) {
            complain << "vorta events report: " << eventsReportProblem(r, path) << '\n';
            return 1;
        }
        files = r.files;
        rows = r.rows;
        pages = r.pages;
    } else {
        EventExportJob job;
        job.db = &src.db;
        job.condition = condition;
        job.names = gridNames(src);
        job.format = *format;
        job.path = path;
        // The same --split value, counted as lines per file for exports.
        job.linesPerFile = split;
        const EventExportResult r = exportEvents(job);
        // Only Failed stops here. Every other outcome goes on to print, including one that wrote
        // no files.
        if (r.outcome == EventExportResult::Outcome::Failed) {
            complain << "vorta events report: " << trf(txt::kToolReportCannotWrite, {path.string(), r.error})
                     << '\n';
            return 1;
        }
        files = r.files;
        rows = r.rows;
    }
    // pages stays 0 for exports, because only the PDF branch sets it.
    if (json) {
        Json j;
        j["files"] = filesJson(files);
        j["rows"] = rows;
        j["pages"] = pages;
        out << dumpJson(j) << "\n";
    } else if (files.empty()) {
        // No file was written, so a plain notice is printed instead of a list.
        Say(out).line(tr(txt::kToolReportNothing));
    } else {
        Say say(out);
        for (const fs::path& f : files)
            say.line(f.string());
        // The page count is appended only for a PDF.
        say.line(trn(txt::kToolReportRows, rows, {rows}) +
                 (pdf ? " " + trn(txt::kToolReportPages, pages, {pages}) : std::string()));
    }
    return 0;
}

// Runs the configuration's archive export with the program's stored progress and schedule, then
// prints the files and row count.
int runEventsArchive(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    std::string prm;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // --db is excluded from takeSourceOption, so it ends in the unknown-option error. The
        // archive works only from a configuration.
        if (a != "--db" && takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--prm" && i + 1 < args.size()) {
            prm = args[++i];
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOrIncomplete, {a}));
        }
    }
    if (source.configPath.empty())
        return usageError(err, "events", tr(txt::kToolArchiveNeedsConfig));
    Say complain(err);
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        complain << "vorta events archive: " << error << '\n';
        // This returns 1 rather than 2, because the usage-level case, a missing configuration, was
        // handled above.
        return 1;
    }
    // The program's settings (VORTA_Light or VORTA_Light_<prm>): its export folder, progress and schedule.
    FolderSettings store(settingsRootFromEnv(), programKeyPath(kProgramIdent, prm));
    const ArchiveJob job = archiveJobOf(*src.config, source.configPath, src.db, store, systemClock());
    const ArchiveResult r = runArchive(job);
    switch (r.outcome) {
    // Another process holds the archive. The message names that program, or a generic text when
    // the name is empty, and adds its process id when one above 0 is known.
    case ArchiveResult::Outcome::Busy: {
        const std::string program =
            r.holder.program.empty() ? tr(txt::kToolAnotherProgram) : r.holder.program;
        const std::string who =
            r.holder.pid > 0 ? trf(txt::kToolProgramProcess, {program, static_cast<long long>(r.holder.pid)})
                             : program;
        complain << "vorta events archive: " << trf(txt::kToolArchiveBusy, {src.path.string(), who}) << '\n';
    }
        return 1;
    case ArchiveResult::Outcome::Failed:
        complain << "vorta events archive: " << trf(txt::kToolArchiveFailed, {job.folder.string(), r.error})
                 << '\n';
        return 1;
    case ArchiveResult::Outcome::Written:
    // NothingNew still reaches the printing below and exits 0. With no files, it prints the
    // nothing-to-archive text.
    case ArchiveResult::Outcome::NothingNew:
        break;
    }
    if (json) {
        Json j;
        j["files"] = filesJson(r.files);
        j["rows"] = r.rows;
        // These are the progress values runArchive returned with its result.
        j["lastAutoInc"] = r.lastAutoInc;
        j["lastDtArch"] = r.lastDtArch;
        out << dumpJson(j) << "\n";
    } else if (r.files.empty()) {
        Say(out).line(tr(txt::kToolArchiveNothing));
    } else {
        Say say(out);
        for (const fs::path& f : r.files)
            say.line(f.string());
        say.line(trn(txt::kToolArchiveRows, r.rows, {r.rows}));
    }
    return 0;
}

} // namespace vorta::cli
