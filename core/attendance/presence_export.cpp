/*
 * Turns per-user, per-day presence data into export files: " ; "-separated text lines, a
 * spreadsheet through TFreeExcelS, fixed-width RCP lines, a PDF report and a JSON tree.
 * presenceDayValues and presencePassageValues build the row values shared by the text and
 * spreadsheet writers. Each writer walks users, then days, then each day's passages in reverse
 * stored order. Text files go through writeLines, which converts to CP1250, and failures return a
 * PresenceWrite whose error failed has logged.
 */
#include "core/attendance/presence_export.hpp"

#include <cstdio>

#include "core/reports/free_excel.hpp"
#include "core/reports/report_file.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/tfpdf.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_reports.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

// Limits s to n as truncateToCodePage measures it; used for the size-limited passage fields.
std::string cut(std::string s, std::size_t n) { return truncateToCodePage(s, n); }

std::string directionChar(int direction) {
    return direction == 1 ? "1" : direction == 0 ? "0" : "2"; // the first digit of 255
}

std::string passageTimeText(std::int64_t local) {
    return presenceClockText(local) + " " + presenceDayText(local);
}

// Logs every failure once, with the module prefix, so callers only need to return the result.
PresenceWrite failed(std::string why) {
    PresenceWrite w;
    w.error = std::move(why);
    logWrite("PresenceExport: " + w.error);
    return w;
}

/// Writes text lines (UTF-8) as CP1250 with CR LF through a temporary file.
PresenceWrite writeLines(const std::vector<std::string>& lines, const fs::path& path) {
    ReportFile file;
    if (!file.open(path))
        return failed(file.error());
    // Writing stops at the first failed write. The checks below then report it, and commit runs
    // only when nothing failed and complete holds.
    for (const std::string& line : lines)
        if (!file.write(fromUtf8(line, CodePage::Cp1250)) || !file.write("\r\n"))
            break;
    if (file.failed() || !file.complete() || !file.commit())
        return failed(file.error());
    PresenceWrite w;
    w.ok = true;
    // lines counts the lines given, which equals those written, because any failure has already
    // returned.
    w.lines = static_cast<std::int64_t>(lines.size());
    return w;
}

// Example: {"a", "b", "c"} gives "a ; b ; c"; values go in unchanged.
std::string joined(const std::vector<std::string>& values) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0)
            s += " ; ";
        s += values[i];
    }
    return s;
}

// Zero-pads to at least two digits: 7 gives "07", and 12 stays "12".
std::string twoDigits(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

} // namespace

// Day row: day text, shown duration, user number and name, in this column order for both the text
// and spreadsheet exports.
std::vector<std::string> presenceDayValues(const PresenceUser& user, const PresenceDay& day) {
    return {presenceDayText(day.dayStart), durationText(day.shown), std::to_string(user.number), user.name};
}

// Nine values: time text (cut to 30), direction, 2 for on duty else 1, address (cut to 3), user
// (cut to 6), an empty field, the direction again, 1 for a default passage else 0, and the text
// uncut.
std::vector<std::string> presencePassageValues(const PresencePassage& p) {
    const std::string dir = directionChar(p.direction);
    return {cut(passageTimeText(p.time), 30),
            dir,
            p.onDuty() ? "2" : "1",
            cut(std::to_string(p.address), 3),
            cut(std::to_string(p.user), 6),
            "",
            dir,
            p.isDefault ? "1" : "0",
            p.text};
}

std::string presenceRcpLine(const PresenceUser& user, const PresencePassage& p) {
    // The identifier as 13 decimal digits without the first three.
    char id[24];
    // Keeps the low ten decimal digits, zero-padded: identifier 1'234'567'890'123 gives
    // 4567890123, and 42 gives 0000000042.
    std::snprintf(id, sizeof id, "%010llu",
                  static_cast<unsigned long long>(user.identifier % 10'000'000'000ULL));
    const LocalDateTime dt = fromLocalUnix(p.time);
    char date[16];
    std::snprintf(date, sizeof date, "%04d", dt.year);
    // Layout: ten id digits, four of year, two each of month, day, hour and minute, one of
    // direction, 2 for on duty else 1, then the fixed 01000, 01000 and 00. That is 36 characters
    // for a four-digit year. The direction is written with to_string, so only 0 or 1 keeps it one
    // digit, which writePresenceRcp ensures.
    return std::string(id) + date + twoDigits(dt.month) + twoDigits(dt.day) + twoDigits(dt.hour) +
           twoDigits(dt.minute) + std::to_string(p.direction) + (p.onDuty() ? "2" : "1") + "01000" + "01000" +
           "00";
}

// Each day gives its day line followed by its passages, from last stored to first.
PresenceWrite writePresenceCsv(const std::vector<PresenceUser>& users, const fs::path& path) {
    std::vector<std::string> lines;
    for (const PresenceUser& u : users)
        for (const PresenceDay& d : u.days) {
            lines.push_back(joined(presenceDayValues(u, d)));
            for (auto it = d.passages.rbegin(); it != d.passages.rend(); ++it)
                lines.push_back(joined(presencePassageValues(*it)));
        }
    return writeLines(lines, path);
}

PresenceWrite writePresenceSylk(const std::vector<PresenceUser>& users, const fs::path& path) {
    TFreeExcelS xls(path);
    if (!xls.open())
        return failed(xls.error());
    int row = 0;
    // row is advanced before the cells are written, so it ends as the number of rows begun.
    // Columns start at 1.
    const auto put = [&](const std::vector<std::string>& values) {
        ++row;
        for (std::size_t c = 0; c < values.size(); ++c)
            if (!xls.cell(row, static_cast<int>(c) + 1, "", values[c]))
                return false;
        return true;
    };
    // The first failed cell ends the export with that error.
    for (const PresenceUser& u : users)
        for (const PresenceDay& d : u.days) {
            if (!put(presenceDayValues(u, d)))
                return failed(xls.error());
            for (auto it = d.passages.rbegin(); it != d.passages.rend(); ++it)
                if (!put(presencePassageValues(*it)))
                    return failed(xls.error());
        }
    if (!xls.close())
        return failed(xls.error());
    PresenceWrite w;
    w.ok = true;
    w.lines = row;
    return w;
}

// Writes passages only, with no day lines. leftOut is set on the result even when writing failed.
PresenceWrite writePresenceRcp(const std::vector<PresenceUser>& users, const fs::path& path) {
    std::vector<std::string> lines;
    int leftOut = 0;
    for (const PresenceUser& u : users)
        for (const PresenceDay& d : u.days)
            for (auto it = d.passages.rbegin(); it != d.passages.rend(); ++it) {
                // 255 would widen the one-digit direction field: such passages are left out and counted.
                if (it->direction != 0 && it->direction != 1) {
                    ++leftOut;
                    continue;
                }
                lines.push_back(presenceRcpLine(u, *it));
            }
    PresenceWrite w = writeLines(lines, path);
    w.leftOut = leftOut;
    return w;
}

// The report file takes the folder's own name as its base, stamped with now by stampedReportPath.
fs::path presencePdfPath(const fs::path& databaseFolder, const LocalDateTime& now) {
    return stampedReportPath(databaseFolder, now, databaseFolder.filename().string(), "pdf");
}

PresenceWrite writePresencePdf(const std::vector<PresenceUser>& users, const PresencePrintInfo& info,
                               const fs::path& path) {
    TFPdf pdf(info.fonts);
    // A missing font is reported by its path in preference to the general error.
    if (!pdf.beginDocument())
        return failed(pdf.missingFont().empty() ? pdf.error() : pdf.missingFont().string());
    pdf.setMargins(20, 0, 30, 20);
    pdf.newPage();
    pdf.title(tr(txt::kAttReportCaption) + " " + tr(txt::kAttSystem) + ": " + info.configBase);
    // Every report line goes through this helper, which starts a new page when the current one is
    // full. Text is size 8, with colour 0 unless one is given.
    const auto line = [&](const std::string& text, bool bold, int colour = 0) {
        if (pdf.pageFull())
            pdf.newPage();
        pdf.textLine(text, 0, colour, bold, 8);
    };
    const auto onOff = [](bool v) { return tr(v ? txt::kAttOn : txt::kAttOff); };
    // Shows hours and minutes of a seconds-of-day value, so 27'000 gives 7 and 30. When the option
    // is off, the not-entered text is shown instead.
    const auto timeOf = [](bool on, int seconds) {
        return on ? formatText("%00.2d:%00.2d", {seconds / 3600, seconds / 60 % 60})
                  : tr(txt::kAttNotEntered);
    };
    line(tr(txt::kAttParameters), true);
    line(formatText(" %s: %s", {tr(txt::kAttDate), formatDateTime(info.printed)}), false);
    line(formatText(" %s: %s", {tr(txt::kAttFromDay),
                                info.hasFrom ? presenceDayText(info.fromDay) : tr(txt::kAttNotEntered)}),
         false);
    line(formatText(" %s: %s",
                    {tr(txt::kAttToDay), info.hasTo ? presenceDayText(info.toDay) : tr(txt::kAttNotEntered)}),
         false);
    line(formatText(" %s: %s", {tr(txt::kAttDefaultEntryTime),
                                timeOf(info.options.defaultEntry, info.options.defaultEntryTime)}),
         false);
    line(formatText(" %s: %s", {tr(txt::kAttDefaultExitTime),
                                timeOf(info.options.defaultExit, info.options.defaultExitTime)}),
         false);
    line(formatText(" %s: %s", {tr(txt::kAttFirstLast), onOff(info.options.firstLast)}), false);
    line(formatText(" %s: %s", {tr(txt::kAttSkipOnDuty), onOff(info.options.skipOnDuty)}), false);
    line(formatText(" %s: %s", {tr(txt::kAttRule), info.ruleName}), false);
    // Pads with spaces and then truncates, both measured in code-page length, so the module
    // columns line up at widths 40, 15 and 15.
    const auto pad = [](std::string s, std::size_t n) {
        while (codePageLength(s) < n)
            s += ' ';
        return truncateToCodePage(s, n);
    };
    // Each terminal bit shows its letter, otherwise the no-terminal text; a mask with only
    // kTerminalA gives "A", a space, then that text.
    const auto terminals = [](int mask) {
        const std::string none = tr(txt::kAttNoTerminal);
        return std::string((mask & kTerminalA) != 0 ? "A" : none) + " " +
               ((mask & kTerminalB) != 0 ? "B" : none);
    };
    line(pad(tr(txt::kAttModules), 40) + pad(tr(txt::kAttEntrances), 15) + pad(tr(txt::kAttExits), 15), true);
    for (const auto& m : info.modules)
        line(pad(m.name, 40) + pad(terminals(m.entryMask), 15) + pad(terminals(m.exitMask), 15), false);
    line("", false);
    // Tree lines are indented six spaces per level, with level 0 in bold and red lines in colour
    // 255.
    for (const PresenceLine& l : presenceTree(users))
        line(std::string(static_cast<std::size_t>(l.level) * 6, ' ') + l.text, l.level == 0, l.red ? 255 : 0);
    // Drawing errors are checked only here, through pdf.ok, before saving.
    if (!pdf.ok() || !pdf.save(path))
        return failed(pdf.error());
    PresenceWrite w;
    w.ok = true;
    return w;
}

// Builds an object whose users array holds number, name and days. Each day holds its date, total,
// marked flag and passages, listed from last stored to first, with dates as year-month-day.
Json presenceJson(const std::vector<PresenceUser>& users) {
    Json list = Json::array();
    for (const PresenceUser& u : users) {
        Json days = Json::array();
        for (const PresenceDay& d : u.days) {
            Json passages = Json::array();
            for (auto it = d.passages.rbegin(); it != d.passages.rend(); ++it) {
                const LocalDateTime dt = fromLocalUnix(it->time);
                passages.push_back(
                    {{"time", formatText("%0000.4d-%00.2d-%00.2d %s",
                                         {dt.year, dt.month, dt.day, presenceClockText(it->time)})},
                     {"direction", it->direction},
                     {"default", it->isDefault},
                     {"address", it->address},
                     {"text", it->text},
                     {"anomaly", it->anomaly}});
            }
            const LocalDateTime day = fromLocalUnix(d.dayStart);
            days.push_back({{"date", formatText("%0000.4d-%00.2d-%00.2d", {day.year, day.month, day.day})},
                            {"total", durationText(d.shown)},
                            {"marked", d.mark},
                            {"passages", std::move(passages)}});
        }
        list.push_back({{"number", u.number}, {"name", u.name}, {"days", std::move(days)}});
    }
    return Json{{"users", std::move(list)}};
}

} // namespace vorta
