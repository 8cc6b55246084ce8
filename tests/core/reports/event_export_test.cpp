// The exports as spreadsheet programs and Python read them: SYLK byte by byte and through gnumeric's
// ssconvert, CSV through Python's csv module, the workbook through zipfile and ssconvert; split parts,
// names, and failures that leave no file.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "core/reports/event_export.hpp"
#include "core/reports/free_excel.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/xlsx_writer.hpp"
#include "core/sys/csv.hpp"
#include "core/text/ids_reports.hpp"
#include "report_test_support.hpp"

using namespace vorta;
using namespace vorta::test;
namespace fs = std::filesystem;

namespace {

// Only the module name is set, and it holds a ';' and quotes, so column 6 of every line needs
// escaping.
EventGridNames names() {
    EventGridNames n;
    n.moduleName = [](int a) { return "Drzwi; \"" + std::to_string(a) + "\""; };
    return n;
}

/// Rows whose texts hold what CSV and SYLK must escape.
std::vector<EventRow> trickyRows(int n) {
    std::vector<EventRow> rows;
    for (int i = 0; i < n; ++i) {
        EventRow r = sampleRow(i);
        r.autoInc = i + 1;
        if (i % 4 == 1)
            r.userText = "Kowalski; \"Jan\"";
        if (i % 4 == 2)
            r.userText = "=HYPERLINK(\"x\")";
        rows.push_back(r);
    }
    return rows;
}

// Copies the EventLine into a vector so joined() can build the line a reader is expected to print.
std::vector<std::string> lineOf(const EventRow& r) {
    const EventLine l = eventLine(r, names());
    return {l.begin(), l.end()};
}

class ExportTest : public ::testing::Test {
protected:
    // Every test of this fixture reads its output through python(), so all of them are skipped
    // without python3.
    void SetUp() override {
        if (!haveTool("python3"))
            GTEST_SKIP() << "python3 is not installed";
    }
    TempDir dir;
};

} // namespace

TEST(EventLine, ElevenValuesWithThreeDigitKinds) {
    const EventRow r = sampleRow(0);
    const EventLine l = eventLine(r, names());
    EXPECT_EQ(l[0], "05.03.2024");
    EXPECT_EQ(l[1], "08:07:09");
    EXPECT_EQ(l[2], describeEvent(r.kind, r.detail, r.user).description);
    EXPECT_EQ(l[3], "Żółć Łukasz");
    EXPECT_EQ(l[4], describeEvent(r.kind, r.detail, r.user).details);
    EXPECT_EQ(l[5], "Drzwi; \"1\"");
    EXPECT_EQ(l[6], "1");
    EXPECT_EQ(l[7], "K-42");
    // Kind and detail are padded to three digits and user to five; wider values are written whole,
    // as the second line shows with 1234, 65535 and 255.
    EXPECT_EQ(l[8], "001");
    EXPECT_EQ(l[9], "00042");
    EXPECT_EQ(l[10], "001");
    EventRow big = r;
    big.kind = 1234;
    big.user = 65535;
    big.detail = 255;
    // Called without names here; only the three number columns are checked.
    const EventLine b = eventLine(big);
    EXPECT_EQ(b[8], "1234");
    EXPECT_EQ(b[9], "65535");
    EXPECT_EQ(b[10], "255");
}

TEST(CsvCell, QuotesSeparatorsAndQuotesAndGuardsFormulas) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A cell starting with =, +, -, @ or a tab gets a leading apostrophe, an apostrophe is doubled
    // only when a formula character follows it, and a cell holding ';', ',', a quote or a line
    // break is quoted with inner quotes doubled; the last case shows the guard applied before the
    // quoting.
    const Case cases[] = {
        {"plain", "plain"},
        {"", ""},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"a,b", "\"a,b\""}, // the other separator is quoted too: a reader that guesses it splits nothing
        {"=1+2", "'=1+2"},
        {"+48 600", "'+48 600"},
        {"-5", "'-5"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\tx", "'\tx"},
        {"'quoted", "'quoted"},    // an apostrophe before no formula character reads back as it is
        {"'=quoted", "''=quoted"}, // before one it is doubled: the reader takes one off
        {"=A1;B1", "\"'=A1;B1\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csvCell(c.in, ';'), c.out) << c.in;
        // A reader that removes the guard gets the value back.
        std::string cell = c.out;
        if (cell.size() >= 2 && cell.front() == '"')
            cell = cell.substr(1, cell.size() - 2);
        std::string unquoted;
        for (std::size_t i = 0; i < cell.size(); ++i) {
            unquoted.push_back(cell[i]);
            if (cell[i] == '"' && i + 1 < cell.size() && cell[i + 1] == '"')
                ++i;
        }
        EXPECT_EQ(csvUnguard(unquoted), c.in) << c.in;
    }
}

TEST(Sylk, GoldenTwoRowFile) {
    TempDir dir;
    const fs::path path = dir.path() / "golden.xls";
    TFreeExcelS xls(path);
    ASSERT_TRUE(xls.open());
    EXPECT_EQ(xls.fontNumber(), 5);
    ASSERT_TRUE(xls.cell(1, 1, "", "05.03.2024"));
    ASSERT_TRUE(xls.cell(1, 2, "", "Żółć; Łukasz"));
    ASSERT_TRUE(xls.cell(2, 1, "", "line\nbreak\x1b"));
    // The third argument is written after ";A" on that cell's C record.
    ASSERT_TRUE(xls.cell(2, 2, "uwaga", "x"));
    EXPECT_FALSE(fs::exists(path)); // only close() makes the file
    ASSERT_TRUE(xls.close()) << xls.error();
    // In the expected bytes a ';' inside a value is doubled, a line break and an ESC each become a
    // space, and the non-ASCII letters are single bytes rather than UTF-8.
    const std::string expected = std::string(TFreeExcelS::header()) +
                                 "P;ECourier New CE;M200\r\n"
                                 "F;P0;DG0G8;M255\r\n"
                                 "B;Y4;X2;D0 1 3 1\r\n"
                                 "O;D;V0;K47;G100 0.001\r\n"
                                 "F;SM5;Y1;X1 \r\n"
                                 "C;Y1;X1;K\"05.03.2024\"\r\n"
                                 "F;SM5;Y1;X2 \r\n"
                                 "C;Y1;X2;K\"\xAF\xF3\xB3\xE6;; \xA3ukasz\"\r\n"
                                 "F;SM5;Y2;X1 \r\n"
                                 "C;Y2;X1;K\"line break \"\r\n"
                                 "F;SM5;Y2;X2 \r\n"
                                 "C;Y2;X2;K\"x\";Auwaga \x1b :\r\n"
                                 "E\r\n";
    EXPECT_EQ(readFile(path), expected);
    // The header: 41 lines, 970 bytes, from "ID;PWXL;N;E" to four Arial CE fonts.
    const std::string_view h = TFreeExcelS::header();
    EXPECT_EQ(h.size(), 970u);
    EXPECT_EQ(std::count(h.begin(), h.end(), '\n'), 41);
    EXPECT_EQ(h.substr(0, 13), "ID;PWXL;N;E\r\n");
    // The last 72 bytes are four copies of the 18-byte font line.
    EXPECT_EQ(h.substr(h.size() - 72),
              "P;FArial CE;M200\r\nP;FArial CE;M200\r\nP;FArial CE;M200\r\nP;FArial CE;M200\r\n");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"golden.xls"}); // no temporary file left
}

TEST(Sylk, RowOrColumnZeroIsRefusedAndNothingIsLeft) {
    TempDir dir;
    // Rows and columns start at 1: zero or a negative value in either is refused with the same
    // message, and close() then fails and leaves no file.
    for (auto [row, column] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 3}}) {
        TFreeExcelS xls(dir.path() / "z.xls");
        ASSERT_TRUE(xls.open());
        EXPECT_FALSE(xls.cell(row, column, "", "x"));
        EXPECT_EQ(xls.error(), "Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0");
        EXPECT_FALSE(xls.close());
    }
    EXPECT_TRUE(namesIn(dir.path()).empty());
    // A folder that does not exist makes open() fail; rfind(..., 0) == 0 checks that the error
    // starts with the message naming the path.
    TFreeExcelS nowhere(dir.path() / "missing" / "z.xls");
    EXPECT_FALSE(nowhere.open());
    EXPECT_EQ(nowhere.error().rfind("Soubor \"" + (dir.path() / "missing" / "z.xls").string() +
                                        "\" nelze vytvořit - chyba:\r\n",
                                    0),
              0u)
        << nowhere.error();
}

TEST_F(ExportTest, SylkReadsBackInGnumericWithElevenColumns) {
    if (!haveTool("ssconvert"))
        GTEST_SKIP() << "ssconvert is not installed (scripts/deps.sh: gnumeric)";
    const auto rows = trickyRows(5);
    EventExport out(ExportFormat::Sylk, dir.path() / "e.xls");
    for (const EventRow& r : rows)
        ASSERT_TRUE(out.add(r, names()));
    ASSERT_TRUE(out.finish()) << out.error();
    // SYLK cells read back as text, so the expected lines hold the raw values with no apostrophe
    // guard.
    std::string expected;
    for (const EventRow& r : rows)
        expected += joined(lineOf(r));
    EXPECT_EQ(python(dir.path(), kSsconvert,
                     quoted(dir.path() / "e.xls") + " " + quoted(dir.path() / "o.csv") + " 1"),
              expected);
}

TEST_F(ExportTest, CsvReadsBackInPythonAndSplitsIntoThreeParts) {
    const auto rows = trickyRows(25);
    const fs::path path = dir.path() / "e.csv";
    // Ten lines per part: 25 rows give parts of 10, 10 and 5.
    EventExport out(ExportFormat::Csv, path, 10);
    for (const EventRow& r : rows)
        ASSERT_TRUE(out.add(r, names()));
    // Before finish() only the temporary files exist; the _p_N names that partPath gives appear
    // only once finish() succeeds.
    EXPECT_TRUE(namesIn(dir.path()).size() == 3u); // three temporary files, no part yet
    for (const std::string& n : namesIn(dir.path()))
        EXPECT_NE(n.find(".vorta-tmp"), std::string::npos) << n;
    ASSERT_TRUE(out.finish()) << out.error();
    EXPECT_EQ(out.files(), (std::vector<fs::path>{partPath(path, 1), partPath(path, 2), partPath(path, 3)}));
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"e_p_1.csv", "e_p_2.csv", "e_p_3.csv"}));
    std::string expected;
    for (const EventRow& r : rows) {
        std::vector<std::string> cells = lineOf(r);
        for (auto& c : cells)
            c = csvGuard(c); // a cell a spreadsheet would take for a formula gets its apostrophe
        expected += joined(cells);
    }
    const std::string got =
        python(dir.path(), kReadCsv,
               quoted(partPath(path, 1)) + " " + quoted(partPath(path, 2)) + " " + quoted(partPath(path, 3)));
    EXPECT_EQ(got, expected);
    // Both tricky texts appear whole between the '|' separators of the reader's output.
    EXPECT_NE(got.find("|Kowalski; \"Jan\"|"), std::string::npos);
    EXPECT_NE(got.find("|'=HYPERLINK(\"x\")|"), std::string::npos); // no formula cell
    // Five lines, each ending with CR LF.
    const std::string last = readFile(partPath(path, 3));
    // Counting CR LF pairs and every '\n' shows that each of the five lines of the last part ends
    // with CR LF and no lone LF occurs.
    std::size_t crlf = 0;
    for (std::size_t at = last.find("\r\n"); at != std::string::npos; at = last.find("\r\n", at + 2))
        ++crlf;
    EXPECT_EQ(crlf, 5u);
    EXPECT_EQ(std::count(last.begin(), last.end(), '\n'), 5);
}

TEST_F(ExportTest, WorkbookHoldsTheSameRowsWithNumericDates) {
    if (!haveTool("ssconvert"))
        GTEST_SKIP() << "ssconvert is not installed (scripts/deps.sh: gnumeric)";
    const auto rows = trickyRows(7);
    const fs::path path = dir.path() / "e.xlsx";
    EventExport out(ExportFormat::Xlsx, path);
    out.setRowsPerSheet(5); // the 6th and 7th rows go on a second sheet
    for (const EventRow& r : rows)
        ASSERT_TRUE(out.add(r, names()));
    ASSERT_TRUE(out.finish()) << out.error();
    // Reads the zip directly: sheet names, a frozen pane, the autofilter range, the stored value
    // of A2 and the four number formats in styles.xml.
    const char* kZip = R"py(import sys, zipfile, re
z = zipfile.ZipFile(sys.argv[1])
names = sorted(n for n in z.namelist() if n.startswith('xl/worksheets/sheet'))
print(' '.join(names))
s = z.read('xl/worksheets/sheet1.xml').decode('utf-8')
print('frozen' if 'state="frozen"' in s else 'not frozen')
print(re.search(r'<autoFilter ref="([^"]+)"', s).group(1))
a2 = re.search(r'<c r="A2"[^>]*>(.*?)</c>', s).group(1)
print(a2)
styles = z.read('xl/styles.xml').decode('utf-8')
for f in ['dd.mm.yyyy', 'hh:mm:ss', '000', '00000']:
    print(f, f in styles)
)py";
    const std::string zip = python(dir.path(), kZip, quoted(path));
    // A1:K6 is the title row plus five data rows across the eleven columns A to K; A2 holds a day
    // number, not a date text.
    EXPECT_EQ(zip, "xl/worksheets/sheet1.xml xl/worksheets/sheet2.xml\n"
                   "frozen\n"
                   "A1:K6\n"
                   "<v>45356</v>\n" // 2024-03-05 as a day number
                   "dd.mm.yyyy True\nhh:mm:ss True\n000 True\n00000 True\n");
    // gnumeric shows both sheets as the other formats write the lines, each under the title row.
    const std::string titles = joined({"Data", "Czas", "Zdarzenia", "Użytkownik", "Szczegóły", "Nazwa modułu",
                                       "Adres", "Nr księgowy", "E", "U", "S"});
    // Each sheet starts with the title row, so the titles go in again before the sixth row, index
    // 5.
    std::string expected = titles;
    for (std::size_t i = 0; i < rows.size(); ++i)
        expected += (i == 5 ? titles : "") + joined(lineOf(rows[i]));
    EXPECT_EQ(python(dir.path(), kSsconvert, quoted(path) + " " + quoted(dir.path() / "o.csv") + " 0"),
              expected);
}

TEST_F(ExportTest, AFailedWriteLeavesNoFileOfAnyPart) {
    // The process may not make files larger than 8 KiB: the first part (10 short rows) is complete, the
    // second (long texts) cannot be written; the first goes too.
    std::vector<EventRow> rows = trickyRows(30);
    // Rows 10 to 29 get 1000 letters from a linear congruential sequence with the fixed seed 1, so
    // the output is the same on every run and the workbook's zip compression does not shrink it
    // below the limit.
    unsigned seed = 1;
    for (std::size_t i = 10; i < rows.size(); ++i) {
        rows[i].userText.clear();
        for (int k = 0; k < 1000; ++k) // letters that do not compress much
            rows[i].userText.push_back(
                static_cast<char>('a' + (seed = seed * 1103515245u + 12345u) / 65536u % 26));
    }
    // Ignoring SIGXFSZ makes a write past RLIMIT_FSIZE return an error instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    for (ExportFormat f : {ExportFormat::Csv, ExportFormat::Sylk, ExportFormat::Xlsx}) {
        SCOPED_TRACE(exportExtension(f));
        const fs::path folder = dir.path() / exportExtension(f);
        fs::create_directory(folder);
        // Each format writes into its own folder, so the check that nothing remains sees only that
        // format's files.
        EventExport out(f, folder / (std::string("f.") + exportExtension(f)), 10);
        rlimit small = old;
        small.rlim_cur = 8192;
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        bool ok = true;
        std::int64_t written = 0;
        for (const EventRow& r : rows) {
            // Short-circuit: after the first failing add no further add runs, so written counts
            // the rows accepted before the failure, at least the 10 of the first part.
            ok = ok && out.add(r, names());
            written += ok ? 1 : 0;
        }
        ok = ok && out.finish();
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(ok);
        EXPECT_GE(written, 10);
        EXPECT_FALSE(out.error().empty());
        // A failure removes the finished first part as well, not only the part being written.
        EXPECT_TRUE(out.files().empty());
        EXPECT_TRUE(namesIn(folder).empty());
    }
}

TEST_F(ExportTest, AReadOnlyFileIsNotReplaced) {
    for (ExportFormat f : {ExportFormat::Csv, ExportFormat::Sylk, ExportFormat::Xlsx}) {
        SCOPED_TRACE(exportExtension(f));
        const fs::path path = dir.path() / (std::string("ro.") + exportExtension(f));
        { std::ofstream(path) << "keep"; }
        fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        EventExport out(f, path);
        const bool ok = out.add(trickyRows(1)[0], names()) && out.finish();
        EXPECT_FALSE(ok);
        EXPECT_FALSE(out.error().empty());
        EXPECT_EQ(readFile(path), "keep");
        EXPECT_EQ(namesIn(dir.path()).size(), 1u) << "a temporary file was left";
        // Removed so the next format's count of exactly one file holds.
        fs::remove(path);
    }
}

TEST(ExportEvents, TheViewsRowsInItsOrderWithProgressEveryTenRows) {
    ReportDb d;
    d.add(35);
    EventExportJob job;
    job.db = &d.db;
    job.condition.add("adres<>?", {std::int64_t{2}}); // a filter: 23 of the 35 rows
    job.path = d.folder() / "dane.csv";
    std::vector<std::int64_t> calls;
    // Called every ten rows and once at the end, giving 10, 20 and 23, each time with the filtered
    // total of 23.
    job.progress = [&](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 23);
        calls.push_back(done);
        return true;
    };
    const EventExportResult r = exportEvents(job);
    ASSERT_EQ(r.outcome, EventExportResult::Outcome::Written) << r.error;
    EXPECT_EQ(r.rows, 23);
    EXPECT_EQ(calls, (std::vector<std::int64_t>{10, 20, 23}));
    // Newest first, as the window shows them.
    std::string expected;
    for (int i = 0; i < 35; ++i)
        if (sampleRow(i).address != 2) {
            const EventLine l = eventLine(sampleRow(i));
            std::vector<std::string> cells(l.begin(), l.end());
            for (std::size_t c = 0; c < cells.size(); ++c)
                expected += (c ? ";" : "") + csvCell(cells[c], ';');
            expected += "\r\n";
        }
    // The file's bytes go through toUtf8 before they are compared with the UTF-8 expected text.
    EXPECT_EQ(toUtf8(readFile(job.path)), expected);

    // Nothing in the view: no file. Stopped: no file either.
    job.condition = {};
    job.condition.add("adres=?", {std::int64_t{99}});
    job.path = d.folder() / "none.csv";
    EXPECT_EQ(exportEvents(job).outcome, EventExportResult::Outcome::NothingToExport);
    job.condition = {};
    job.path = d.folder() / "stopped.csv";
    // Returning false once done reaches 20 stops the export; neither the empty result nor the
    // stopped one leaves a file, as the final listing shows.
    job.progress = [](std::int64_t done, std::int64_t) { return done < 20; };
    EXPECT_EQ(exportEvents(job).outcome, EventExportResult::Outcome::Stopped);
    EXPECT_EQ(namesIn(d.folder()), (std::vector<std::string>{"Biuro.s3db", "dane.csv"}));
}

TEST(ReportNames, ManualExportProposesTheFirstFreeDataName) {
    TempDir dir;
    // The %s in the pattern takes "" first, then 1, 2 and so on until a name is free.
    EXPECT_EQ(proposedExportPath(dir.path(), "dane%s.", "csv"), dir.path() / "dane.csv");
    std::ofstream(dir.path() / "dane.csv") << "x";
    EXPECT_EQ(proposedExportPath(dir.path(), "dane%s.", "csv"), dir.path() / "dane1.csv");
    std::ofstream(dir.path() / "dane1_p_2.csv") << "x"; // a part takes the name too
    // dane1 is skipped because its part dane1_p_2.csv exists, so the next free name is dane2.
    EXPECT_EQ(proposedExportPath(dir.path(), "dane%s.", "csv"), dir.path() / "dane2.csv");
    // Each extension is checked on its own: no .xls exists, so dane.xls is free.
    EXPECT_EQ(proposedExportPath(dir.path(), "dane%s.", "xls"), dir.path() / "dane.xls");
    // Part names.
    EXPECT_EQ(partPath("/a/b/x.csv", 3), fs::path("/a/b/x_p_3.csv"));
    std::ofstream(dir.path() / "r_p_x.csv") << "x"; // not a part: the name is free
    EXPECT_FALSE(nameTaken(dir.path() / "r.csv"));
    // freeReportPath adds _1 before the extension when the name is taken, the same rule the
    // archive uses for two runs in one second.
    EXPECT_EQ(freeReportPath(dir.path() / "dane.csv"), dir.path() / "dane_1.csv");
}
