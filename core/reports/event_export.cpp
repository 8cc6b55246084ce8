/*
 * Turns event rows into export files in one of three formats. fillEventLine formats each row as
 * eleven text values, and EventExport hands that line to a Sheet for CSV, SYLK or XLSX.
 * EventExport opens a new numbered part when the lines per file are reached and keeps completed
 * parts as temporary files until finish() commits them all. If a commit fails, finish() removes
 * the parts already renamed. exportEvents drives EventExport from database batches, with a
 * progress callback that can also stop it.
 */
#include "core/reports/event_export.hpp"

#include <map>
#include <memory>

#include "core/events/event_batches.hpp"
#include "core/model/configuration.hpp"
#include "core/events/event_texts.hpp"
#include "core/reports/free_excel.hpp"
#include "core/reports/report_file.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/xlsx_writer.hpp"
#include "core/sys/codepage.hpp"
#include "core/sys/csv.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_events.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {

/// v with at least `digits` digits (zeros in front), a minus sign before them.
void setPadded(std::string& out, std::int64_t v, int digits) {
    out.clear();
    const bool negative = v < 0;
    // The magnitude is taken in unsigned arithmetic, so even the lowest int64 negates without
    // overflow. Example: v = -7, digits = 3 gives "-007".
    std::uint64_t u = negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    char buf[24];
    int n = 0;
    // Digits are gathered lowest first and written out in reverse; the do loop makes 0 give "0".
    do {
        buf[n++] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0);
    while (n < digits)
        buf[n++] = '0';
    if (negative)
        out.push_back('-');
    while (n > 0)
        out.push_back(buf[--n]);
}

// Writes the last two decimal digits of v: 2024/100 = 20 gives "20", 2024%100 = 24 gives "24", and
// 123 gives "23".
void two(std::string& s, int v) {
    s.push_back(static_cast<char>('0' + v / 10 % 10));
    s.push_back(static_cast<char>('0' + v % 10));
}

} // namespace

EventGridNames eventGridNamesOf(const Configuration& config) {
    EventGridNames names;
    // The map is held by a shared_ptr captured in the lambda, so copies of the names keep it alive
    // after the configuration is gone.
    auto modules = std::make_shared<std::map<int, std::string>>();
    for (const TKloc* k : config.modules.byAddress())
        (*modules)[k->address()] = k->record().name();
    // An address with no module gives an empty name.
    names.moduleName = [modules](int a) {
        const auto it = modules->find(a);
        return it != modules->end() ? it->second : std::string();
    };
    // Only the four info inputs are named.
    for (int i = 0; i < 4; ++i)
        names.eventNames.infoInputs[static_cast<std::size_t>(i)] = config.infoNames.name(i);
    return names;
}

const char* exportExtension(ExportFormat format) {
    switch (format) {
    case ExportFormat::Sylk:
        return "xls";
    case ExportFormat::Xlsx:
        return "xlsx";
    case ExportFormat::Csv:
        break;
    }
    return "csv";
}

void fillEventLine(const EventRow& row, const EventGridNames& names, EventLine& out) {
    // The date is written as dd.mm.yyyy, the year in two halves: 5 March 2024 gives "05.03.2024".
    const LocalDateTime t = fromLocalUnix(row.data);
    std::string& date = out[0];
    date.clear();
    two(date, t.day);
    date.push_back('.');
    two(date, t.month);
    date.push_back('.');
    two(date, t.year / 100);
    two(date, t.year % 100);
    std::string& time = out[1];
    time.clear();
    two(time, t.hour);
    time.push_back(':');
    two(time, t.minute);
    time.push_back(':');
    two(time, t.second);
    EventTexts texts = describeEvent(row.kind, row.detail, row.user, names.eventNames);
    out[2] = std::move(texts.description);
    out[3] = row.userText;
    out[4] = std::move(texts.details);
    // moduleName may be an empty function, which leaves the module cell empty.
    out[5] = names.moduleName ? names.moduleName(row.address) : std::string();
    // The address is unpadded, kind and detail get three digits and user five: kind 7 gives "007"
    // and user 42 gives "00042".
    setPadded(out[6], row.address, 1);
    out[7] = row.payroll;
    setPadded(out[8], row.kind, 3);
    setPadded(out[9], row.user, 5);
    setPadded(out[10], row.detail, 3);
}

EventLine eventLine(const EventRow& row, const EventGridNames& names) {
    EventLine l;
    fillEventLine(row, names, l);
    return l;
}

// ---- the three formats ----------------------------------------------------------------------------------

class EventExport::Sheet {
public:
    virtual ~Sheet() = default;
    virtual bool open(const fs::path& path) = 0;
    virtual bool add(const EventRow& row, const EventLine& line) = 0;
    virtual bool complete() = 0;
    virtual bool commit() = 0;
    virtual std::string error() const = 0;
};

namespace {

class CsvSheet final : public EventExport::Sheet {
public:
    explicit CsvSheet(CodePage cp) : m_codePage(cp) {}
    bool open(const fs::path& path) override { return m_file.open(path); }
    // The row is ignored; CSV writes only the text line.
    bool add(const EventRow&, const EventLine& line) override {
        m_csv.row(line);
        const std::string text = m_csv.take();
        // ASCII needs no conversion (the usual line of numbers and dates).
        for (char c : text)
            if (static_cast<unsigned char>(c) >= 0x80)
                return m_file.write(fromUtf8(text, m_codePage));
        return m_file.write(text);
    }
    bool complete() override { return m_file.complete(); }
    bool commit() override { return m_file.commit(); }
    std::string error() const override { return m_file.error(); }

private:
    CodePage m_codePage;
    CsvWriter m_csv{';', "\r\n"};
    ReportFile m_file;
};

class SylkSheet final : public EventExport::Sheet {
public:
    explicit SylkSheet(CodePage cp) : m_cp(cp) {}
    bool open(const fs::path& path) override {
        m_xls = std::make_unique<TFreeExcelS>(path, m_cp);
        return m_xls->open();
    }
    bool add(const EventRow&, const EventLine& line) override {
        // SYLK rows and columns count from 1; m_row is raised before the first cell, so the first
        // line is row 1.
        ++m_row;
        for (int c = 0; c < kEventLineValues; ++c)
            if (!m_xls->cell(m_row, c + 1, {}, line[static_cast<std::size_t>(c)]))
                return false;
        return true;
    }
    bool complete() override { return m_xls->complete(); }
    bool commit() override { return m_xls->commit(); }
    // Before open() no writer exists, so the error is empty.
    std::string error() const override { return m_xls ? m_xls->error() : std::string(); }

private:
    CodePage m_cp;
    std::unique_ptr<TFreeExcelS> m_xls;
    int m_row = 0;
};

std::vector<XlsxWriter::Column> workbookColumns() {
    const auto& cols = eventColumns();
    // Both arrays are indexed by column. The formats give the numbers the same look as the padded
    // text of fillEventLine ("000" for kind and detail, "00000" for user), and nullptr gives no
    // number format.
    static constexpr double kWidths[kEventLineValues] = {11, 9, 45, 24, 32, 18, 7, 12, 5, 7, 5};
    static constexpr const char* kFormats[kEventLineValues] = {
        "dd.mm.yyyy", "hh:mm:ss", nullptr, nullptr, nullptr, nullptr, "0", nullptr, "000", "00000", "000"};
    std::vector<XlsxWriter::Column> out;
    for (int c = 0; c < kEventLineValues; ++c) {
        const auto i = static_cast<std::size_t>(c);
        out.push_back({tr(cols[i].header), kWidths[i], kFormats[i]});
    }
    return out;
}

class XlsxSheet final : public EventExport::Sheet {
public:
    // A rowsPerSheet of 0 or less means XlsxWriter::kMaxRowsPerSheet.
    explicit XlsxSheet(std::int64_t rowsPerSheet)
        : m_x(workbookColumns(), tr(txt::kEvWindowTitle),
              rowsPerSheet > 0 ? rowsPerSheet : XlsxWriter::kMaxRowsPerSheet) {}
    bool open(const fs::path& path) override { return m_x.open(path); }
    bool add(const EventRow& row, const EventLine& line) override {
        // XLSX takes date, time, address, kind, user and detail as numbers straight from the row
        // instead of the padded text; && stops at the first failing cell.
        return m_x.number(0, XlsxWriter::dateSerial(row.data)) &&
               m_x.number(1, XlsxWriter::timeOfDay(row.data)) && m_x.text(2, line[2]) &&
               m_x.text(3, line[3]) && m_x.text(4, line[4]) && m_x.text(5, line[5]) &&
               m_x.number(6, row.address) && m_x.text(7, line[7]) && m_x.number(8, row.kind) &&
               m_x.number(9, row.user) && m_x.number(10, row.detail) && m_x.endRow();
    }
    bool complete() override { return m_x.complete(); }
    bool commit() override { return m_x.commit(); }
    std::string error() const override { return m_x.error(); }

private:
    XlsxWriter m_x;
};

} // namespace

// ---- EventExport ----------------------------------------------------------------------------------------

EventExport::EventExport(ExportFormat format, fs::path path, std::int64_t linesPerFile, CodePage codePage)
    : m_format(format), m_path(std::move(path)), m_linesPerFile(linesPerFile > 0 ? linesPerFile : 0),
      m_codePage(codePage) {}

EventExport::~EventExport() = default;

// Only the first error is kept and logged, but every call drops all sheets and clears m_files, so
// files() lists nothing after a failure.
bool EventExport::fail(const std::string& text) {
    if (m_error.empty()) {
        m_error = text;
        logWrite("EventExport: " + text);
    }
    m_current.reset();
    m_done.clear(); // their temporary files go
    m_files.clear();
    return false;
}

bool EventExport::startFile() {
    // The open part is completed before the next one starts; m_done holds completed parts that are
    // not yet committed.
    if (m_current) {
        if (!m_current->complete())
            return fail(m_current->error());
        m_done.push_back(std::move(m_current));
    }
    switch (m_format) {
    case ExportFormat::Csv:
        m_current = std::make_unique<CsvSheet>(m_codePage);
        break;
    case ExportFormat::Sylk:
        m_current = std::make_unique<SylkSheet>(m_codePage);
        break;
    case ExportFormat::Xlsx:
        m_current = std::make_unique<XlsxSheet>(m_rowsPerSheet);
        break;
    }
    // Part numbers start at 1. Each call pushes one path here and later one sheet into m_done, so
    // both share an index.
    const fs::path path = m_linesPerFile > 0 ? partPath(m_path, ++m_part) : m_path;
    m_files.push_back(path);
    m_rowsInFile = 0;
    if (!m_current->open(path))
        return fail(m_current->error());
    return true;
}

bool EventExport::add(const EventRow& row, const EventGridNames& names) {
    // After any failure, every later add refuses.
    if (!m_error.empty())
        return false;
    // With 1,000 lines per file, row 1,001 finds m_rowsInFile at 1,000 and opens part 2.
    if (!m_current || (m_linesPerFile > 0 && m_rowsInFile >= m_linesPerFile))
        if (!startFile())
            return false;
    fillEventLine(row, names, m_line);
    if (!m_current->add(row, m_line))
        return fail(m_current->error());
    ++m_rows;
    ++m_rowsInFile;
    return true;
}

bool EventExport::finish() {
    if (!m_error.empty())
        return false;
    // With no rows, finish succeeds and files() stays empty.
    if (!m_current) // no rows: no file
        return true;
    if (!m_current->complete())
        return fail(m_current->error());
    m_done.push_back(std::move(m_current));
    // Parts are committed in order; when part i fails, the paths of parts 0 to i-1 are removed.
    for (std::size_t i = 0; i < m_done.size(); ++i)
        if (!m_done[i]->commit()) {
            // The files renamed before are taken back: all or none.
            const std::string why = m_done[i]->error();
            for (std::size_t k = 0; k < i; ++k) {
                std::error_code ec;
                fs::remove(m_files[k], ec);
            }
            return fail(why);
        }
    // m_files stays, so files() lists the committed parts.
    m_done.clear();
    return true;
}

} // namespace vorta

namespace vorta {

EventExportResult exportEvents(const EventExportJob& job) {
    EventExportResult result;
    if (job.db == nullptr) {
        result.error = "no database";
        return result;
    }
    EventBatches batches(*job.db, job.condition, job.batchRows);
    // Unlike the archive, start(true) is used, and total() then gives the count used for progress.
    if (!batches.start(true)) {
        result.error = "the events cannot be read";
        return result;
    }
    const std::int64_t total = batches.total();
    // A total of 0 ends as NothingToExport without making a file.
    if (total == 0) {
        result.outcome = EventExportResult::Outcome::NothingToExport;
        return result;
    }
    EventExport out(job.format, job.path, job.linesPerFile, job.codePage);
    // A progressEvery of 0 or less reports after every row; with 500, progress is reported at 500,
    // 1,000 and so on.
    const std::int64_t every = job.progressEvery > 0 ? job.progressEvery : 1;
    for (;;) {
        const auto rows = batches.next();
        if (!rows) {
            result.error = "the events cannot be read";
            return result;
        }
        if (rows->empty())
            break;
        for (const EventRow& r : *rows) {
            if (!out.add(r, job.names)) {
                result.error = out.error();
                return result;
            }
            // A false return stops the export; the parts not yet committed are destroyed with out
            // on return.
            if (job.progress && out.rows() % every == 0 && !job.progress(out.rows(), total)) {
                result.outcome = EventExportResult::Outcome::Stopped;
                logWrite("EventExport: stopped");
                return result;
            }
        }
    }
    if (!out.finish()) {
        result.error = out.error();
        return result;
    }
    // The last report comes after the commit, and its return value is ignored.
    if (job.progress)
        job.progress(out.rows(), total);
    result.rows = out.rows();
    result.files = out.files();
    // Empty files means no row reached add, even though total was above 0.
    result.outcome = result.files.empty() ? EventExportResult::Outcome::NothingToExport
                                          : EventExportResult::Outcome::Written;
    return result;
}

} // namespace vorta
