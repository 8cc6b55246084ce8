// vorta events report: the events as the program's report (PDF) or export (CSV, SYLK, xlsx) files.
// vorta events archive: the configuration's archive export, the one the program runs ("Eksportuj", the
// schedule), sharing its progress in the program's settings.
#include <charconv>

#include "cli/commands/events_common.hpp"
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

namespace vorta::cli {

namespace fs = std::filesystem;

namespace {

bool toNumber(const std::string& s, std::int64_t& v, std::int64_t lo, std::int64_t hi) {
    const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && v >= lo && v <= hi;
}

EventGridNames gridNames(const EventSource& src) {
    EventGridNames n;
    n.moduleName = [&src](int a) { return src.moduleName(a); };
    n.eventNames = src.names;
    return n;
}

Json filesJson(const std::vector<fs::path>& files) {
    Json list = Json::array();
    for (const fs::path& f : files)
        list.push_back(f.string());
    return list;
}

} // namespace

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
    return parseDay(text, out);
}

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
            before = v + 86'400; // the whole day
            ++i;
        } else if (a == "--filter" && hasValue) {
            filterName = args[++i];
        } else if (a == "--split" && hasValue && toNumber(args[i + 1], v, 1, INT64_MAX)) {
            split = v;
            ++i;
        } else {
            err << "vorta events report: unknown or incomplete option \"" << a
                << "\" (--pdf|--csv|--slk|--xlsx, -o FILE, --module 0..255, --from/--to YYYY-MM-DD, today, "
                   "yesterday or -N, --filter NAME, --split N)\n";
            return 2;
        }
    }
    if (formats != 1) {
        err << "vorta events report: give one of --pdf, --csv, --slk and --xlsx.\n";
        return 2;
    }
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        err << "vorta events report: " << error << "\n";
        return source.configPath.empty() == source.dbPath.empty() ? 2 : 1;
    }
    // The rows `vorta events list` selects, in the events window's order.
    SqlCondition condition;
    std::string status;
    if (filterName) {
        const auto saved = findSavedFilter(src.db, *filterName);
        if (!saved) {
            err << "vorta events report: there is no saved filter \"" << *filterName << "\" in "
                << src.path.string() << ".\n";
            return 1;
        }
        EventFilter filter;
        applySavedFilter(*saved, filter);
        const auto where =
            filterCondition(filter, src.config ? groupMembersOf(src.config->store) : GroupMembers{});
        if (!where) {
            err << "vorta events report: the filter \"" << *filterName << "\" selects no kind of event.\n";
            return 1;
        }
        condition = *where;
        status = filterSummary(filter);
    }
    if (module)
        condition.add("adres=?", {std::int64_t{*module}});
    if (from)
        condition.add("data>=?", {*from});
    if (before)
        condition.add("data<?", {*before});
    const std::string extension = pdf ? "pdf" : exportExtension(*format);
    const fs::path path = output.empty()
                              ? stampedReportPath(src.path.parent_path(), now,
                                                  src.path.parent_path().filename().string(), extension)
                              : fs::path(output);
    // Never onto what this command reads.
    for (const fs::path& input :
         {src.path, fs::path(src.path.string() + "-journal"), fs::path(source.configPath)})
        if (!input.empty() && (sameFile(path, input) || path == input)) {
            err << "vorta events report: " << path.string() << " is one of the files this command reads.\n";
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
        job.header.configBase = source.configPath.empty() ? src.path.parent_path().filename().string()
                                                          : configBaseName(source.configPath);
        job.header.caption = tr(txt::kEvWindowTitle);
        job.header.status = status;
        job.path = path;
        job.printed = now;
        job.splitRows = split;
        const EventsReportResult r = writeEventsReport(job);
        if (r.outcome != EventsReportResult::Outcome::Written) {
            err << "vorta events report: " << eventsReportProblem(r, path) << "\n";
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
        job.linesPerFile = split;
        const EventExportResult r = exportEvents(job);
        if (r.outcome == EventExportResult::Outcome::Failed) {
            err << "vorta events report: " << path.string() << " cannot be written (" << r.error << ").\n";
            return 1;
        }
        files = r.files;
        rows = r.rows;
    }
    if (json) {
        Json j;
        j["files"] = filesJson(files);
        j["rows"] = rows;
        j["pages"] = pages;
        out << dumpJson(j) << "\n";
    } else if (files.empty()) {
        out << "no events to report: no file written\n";
    } else {
        for (const fs::path& f : files)
            out << f.string() << "\n";
        out << rows << " events" << (pdf ? " on " + std::to_string(pages) + " pages" : std::string()) << "\n";
    }
    return 0;
}

int runEventsArchive(const Args& args, std::ostream& out, std::ostream& err) {
    EventSourceOptions source;
    std::string prm;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--db" && takeSourceOption(args, i, source))
            continue;
        if (a == "--json") {
            json = true;
        } else if (a == "--prm" && i + 1 < args.size()) {
            prm = args[++i];
        } else {
            err << "vorta events archive: unknown or incomplete option \"" << a
                << "\" (--config F.kkd [--key K] [--prm X] [--json])\n";
            return 2;
        }
    }
    if (source.configPath.empty()) {
        err << "vorta events archive: give --config F.kkd (the archive follows its settings).\n";
        return 2;
    }
    EventSource src;
    std::string error;
    if (!openEventSource(source, src, error)) {
        err << "vorta events archive: " << error << "\n";
        return 1;
    }
    // The program's settings (VORTA_Light or VORTA_Light_<prm>): its export folder, progress and schedule.
    FolderSettings store(settingsRootFromEnv(), programKeyPath(kProgramIdent, prm));
    const ArchiveJob job = archiveJobOf(*src.config, source.configPath, src.db, store, systemClock());
    const ArchiveResult r = runArchive(job);
    switch (r.outcome) {
    case ArchiveResult::Outcome::Busy:
        err << "vorta events archive: the events of " << src.path.string() << " are being archived by "
            << (r.holder.program.empty() ? std::string("another program") : r.holder.program)
            << (r.holder.pid > 0 ? " (process " + std::to_string(r.holder.pid) + ")" : std::string())
            << ".\n";
        return 1;
    case ArchiveResult::Outcome::Failed:
        err << "vorta events archive: the archive into " << job.folder.string() << " failed (" << r.error
            << "); no file was left and the next archive starts from the same event.\n";
        return 1;
    case ArchiveResult::Outcome::Written:
    case ArchiveResult::Outcome::NothingNew:
        break;
    }
    if (json) {
        Json j;
        j["files"] = filesJson(r.files);
        j["rows"] = r.rows;
        j["lastAutoInc"] = r.lastAutoInc;
        j["lastDtArch"] = r.lastDtArch;
        out << dumpJson(j) << "\n";
    } else if (r.files.empty()) {
        out << "no new events: no file written\n";
    } else {
        for (const fs::path& f : r.files)
            out << f.string() << "\n";
        out << r.rows << " events archived\n";
    }
    return 0;
}

} // namespace vorta::cli
