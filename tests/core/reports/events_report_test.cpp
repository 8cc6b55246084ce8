// The events report as PDF readers see it: page size, embedded fonts, rows per page, the texts read back
// (also under another time zone and another code page), and the failures that leave no file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "core/events/event_grid.hpp"
#include "core/reports/events_report.hpp"
#include "core/reports/report_names.hpp"
#include "core/reports/tfpdf.hpp"
#include "report_test_support.hpp"

using namespace vorta;
using namespace vorta::test;
namespace fs = std::filesystem;

namespace {

// Each test gets its own ReportDb in d, which is a fresh event database in its own temporary
// folder. The helpers run the poppler tools on a written PDF and return what a reader would see.
class EventsReportTest : public ::testing::Test {
protected:
    /// Pixels darker than mid grey in a region of page 1 drawn at 72 dpi (pdftoppm, grey PGM).
    int darkPixels(const fs::path& pdf, int x, int y, int w, int h) {
        // With -singlefile, pdftoppm appends ".pgm" to base, which is why the file read below is
        // base + ".pgm". At -r 72 one pixel is one PDF point, so x, y, w and h are points measured
        // from the page's top-left corner.
        const fs::path base = d.dir.path() / "pixels";
        run("pdftoppm -f 1 -l 1 -r 72 -gray -singlefile -x " + std::to_string(x) + " -y " +
            std::to_string(y) + " -W " + std::to_string(w) + " -H " + std::to_string(h) + " " + quoted(pdf) +
            " " + quoted(base));
        const std::string pgm = readFile(base.string() + ".pgm");
        std::istringstream in(pgm);
        std::string magic;
        int pw = 0, ph = 0, max = 0;
        in >> magic >> pw >> ph >> max;
        // Consumes the single whitespace byte between the header's maxval and the binary samples;
        // without it that byte (a newline is 10) would be counted as one dark pixel.
        in.get();
        EXPECT_EQ(magic, "P5");
        // The product is checked so the count below covers exactly the requested region.
        EXPECT_EQ(pw * ph, w * h);
        int dark = 0;
        // Each byte is one grey sample. Values below 128 count as dark, so a black glyph pixel (0)
        // counts and white paper (255) does not.
        for (char c; in.get(c);)
            dark += static_cast<unsigned char>(c) < 128 ? 1 : 0;
        return dark;
    }

    // GTEST_SKIP in SetUp skips the test body, so machines without poppler-utils report skipped
    // tests rather than failures.
    void SetUp() override {
        for (const char* tool : {"pdfinfo", "pdftotext", "pdffonts", "pdftoppm"})
            if (!haveTool(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/deps.sh: poppler-utils)";
    }

    // moduleName turns address 2 into "Drzwi 2", which a later test looks for. The printed time
    // appears in the header as "Data wydruku 10:11:12 06.03.2024". The path comes from
    // eventsReportPath, so it lies in the database's folder.
    EventsReportJob job() {
        EventsReportJob j;
        j.db = &d.db;
        j.names.moduleName = [](int a) { return "Drzwi " + std::to_string(a); };
        j.header = {"Biuro", "Zdarzenia", ""};
        j.printed = {2024, 3, 6, 10, 11, 12, 0};
        j.path = eventsReportPath(d.path(), j.printed);
        return j;
    }
    std::string info(const fs::path& pdf) { return run("pdfinfo " + quoted(pdf)); }
    /// The fonts pdffonts lists, each checked to be embedded ("emb" yes), without the subset prefix.
    std::vector<std::string> embeddedFonts(const fs::path& pdf) {
        std::vector<std::string> names;
        std::istringstream in(run("pdffonts " + quoted(pdf)));
        for (std::string line; std::getline(in, line);) {
            // Only lines naming TrueType are taken as font rows; the header and separator lines
            // are skipped.
            if (line.find("TrueType") == std::string::npos)
                continue;
            std::istringstream words(line);
            std::string name, type, encoding, emb;
            // The fourth whitespace-separated word is taken as the "emb" column.
            words >> name >> type >> encoding >> emb;
            EXPECT_EQ(emb, "yes") << line;
            // Subset fonts carry a prefix ending in '+'. When there is no '+', find returns npos,
            // and npos + 1 wraps to 0, so the whole name is kept.
            names.push_back(name.substr(name.find('+') + 1));
        }
        // Sorting and removing duplicates makes a face listed more than once count once, so
        // results compare as plain sorted lists.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        return names;
    }
    int pages(const fs::path& pdf) {
        const std::string i = info(pdf);
        const auto at = i.find("Pages:");
        // "Pages:" is 6 characters long, and atoi skips the padding, so "Pages:     3" gives 3.
        // The result is -1 when pdfinfo printed nothing, since run discards standard error.
        return at == std::string::npos ? -1 : std::atoi(i.c_str() + at + 6);
    }
    /// The text with every run of blanks and line breaks as one blank (pdftotext's spacing varies).
    std::string text(const fs::path& pdf) {
        std::string out;
        // Spaces, newlines and form feeds (page breaks) collapse to one blank, and leading blanks
        // are dropped; tabs are kept. "Lp.\n\nUżytkownik" becomes "Lp. Użytkownik", so multi-word
        // searches match across line breaks.
        for (char c : run("pdftotext -enc UTF-8 " + quoted(pdf) + " -"))
            if (c != ' ' && c != '\n' && c != '\f')
                out.push_back(c);
            else if (!out.empty() && out.back() != ' ')
                out.push_back(' ');
        return out;
    }

    ReportDb d;
};

} // namespace

// The name is year_month_day_hour_minute_second without zero padding, followed by the database's
// stem. A clash adds _1, _2 and so on, and a file with a part suffix (_1_p_1) also takes its
// number, so the next free name is _2.
TEST_F(EventsReportTest, NameIsTheTimeAndTheDatabaseFolderAndATakenNameGetsANumber) {
    const LocalDateTime at{2024, 3, 6, 9, 5, 0, 0};
    EXPECT_EQ(eventsReportPath(d.path(), at), d.folder() / "2024_3_6_9_5_0_Biuro.pdf");
    std::ofstream(d.folder() / "2024_3_6_9_5_0_Biuro.pdf") << "x";
    EXPECT_EQ(eventsReportPath(d.path(), at), d.folder() / "2024_3_6_9_5_0_Biuro_1.pdf");
    // A part of a split report takes the name too.
    std::ofstream(d.folder() / "2024_3_6_9_5_0_Biuro_1_p_1.pdf") << "x";
    EXPECT_EQ(eventsReportPath(d.path(), at), d.folder() / "2024_3_6_9_5_0_Biuro_2.pdf");
}

TEST_F(EventsReportTest, EmptyReportIsOneA4PageWithTheHeaderAndItsFontEmbedded) {
    const EventsReportJob j = job();
    const EventsReportResult r = writeEventsReport(j);
    ASSERT_EQ(r.outcome, EventsReportResult::Outcome::Written) << r.error;
    ASSERT_EQ(r.files, std::vector<fs::path>{j.path});
    EXPECT_EQ(r.pages, 1);
    const std::string i = info(j.path);
    EXPECT_NE(i.find("595.276 x 841.89 pts (A4)"), std::string::npos) << i;
    EXPECT_EQ(pages(j.path), 1);
    const std::string t = text(j.path);
    for (const char* s : {"System kontroli dostępu", "System: Biuro Zdarzenia",
                          "Data wydruku 10:11:12 06.03.2024", "Strona: 1", "Lp.", "Użytkownik"})
        EXPECT_NE(t.find(s), std::string::npos) << s << "\n" << t;
    EXPECT_EQ(embeddedFonts(j.path), std::vector<std::string>{"LiberationSans"});
}

// Bold and regular text must embed two faces. They sort regular first because "LiberationSans" is
// a prefix of the bold name, and the bold one is matched only as a prefix.
TEST_F(EventsReportTest, BothFacesAreEmbedded) {
    TFPdf pdf;
    ASSERT_TRUE(pdf.beginDocument());
    pdf.setMargins(10, 0, 10, 10);
    pdf.newPage();
    pdf.title("Raport obecności");
    pdf.textLine("Łukasz", 0, 255, true, 10);
    pdf.textLine("Żółć", 2, 0, false, 10);
    EXPECT_FLOAT_EQ(pdf.lineOffset(), 5 + 13 + 13);
    const fs::path out = d.folder() / "faces.pdf";
    ASSERT_TRUE(pdf.save(out));
    const auto fonts = embeddedFonts(out);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0], "LiberationSans");
    EXPECT_EQ(fonts[1].rfind("LiberationSans-Bold", 0), 0u) << fonts[1];
    const std::string t = text(out);
    for (const char* s : {"Raport obecności", "Łukasz", "Żółć"})
        EXPECT_NE(t.find(s), std::string::npos) << s;
}

// A page holds 114 rows, so 115 rows need a second page, 228 fill exactly two and 229 start a
// third. Each case writes its own ReportDb to r.pdf, and the footer "Strona: N" confirms the
// numbering reaches the last page.
TEST_F(EventsReportTest, A4PageHolds114Rows) {
    struct Case {
        int rows;
        int pages;
    };
    for (const Case c : {Case{114, 1}, Case{115, 2}, Case{228, 2}, Case{229, 3}}) {
        SCOPED_TRACE(c.rows);
        ReportDb db;
        db.add(c.rows);
        EventsReportJob j = job();
        // job() points at the fixture's database, so each case swaps in its own one.
        j.db = &db.db;
        j.path = db.folder() / "r.pdf";
        const EventsReportResult r = writeEventsReport(j);
        ASSERT_EQ(r.outcome, EventsReportResult::Outcome::Written) << r.error;
        EXPECT_EQ(r.rows, c.rows);
        EXPECT_EQ(pages(j.path), c.pages);
        const std::string t = text(j.path);
        EXPECT_NE(t.find("Strona: " + std::to_string(c.pages)), std::string::npos);
    }
}

// The expected clock texts stay the same under UTC and New York. TZ is saved first and restored,
// or unset if it was absent, so later tests run in the zone they started with.
TEST_F(EventsReportTest, TextsReadBackInTheWindowsOrderAlsoUnderAnotherTimeZone) {
    d.add(6);
    const char* old = std::getenv("TZ");
    const std::string saved = old != nullptr ? old : "";
    for (const char* tz : {"UTC", "America/New_York"}) {
        SCOPED_TRACE(tz);
        ::setenv("TZ", tz, 1);
        ::tzset();
        EventsReportJob j = job();
        // Gives one file per zone, tz1.pdf for UTC and tz2.pdf for New York, chosen by the zone
        // name's first letter.
        j.path = d.folder() / (std::string("tz") + (tz[0] == 'U' ? "1" : "2") + ".pdf");
        ASSERT_EQ(writeEventsReport(j).outcome, EventsReportResult::Outcome::Written);
        const std::string t = text(j.path);
        // The newest row first: row 0 at 08:07:09, then 08:07:08 ...
        const auto first = t.find("08:07:09");
        // sampleRow(i) lies i seconds before kDay, so row 0 is the newest.
        const auto second = t.find("08:07:08");
        EXPECT_NE(first, std::string::npos) << t;
        EXPECT_LT(first, second);
        EXPECT_NE(t.find("05.03.2024"), std::string::npos);
        EXPECT_NE(t.find("Żółć Łukasz"), std::string::npos) << t;
        EXPECT_NE(t.find("Drzwi 2"), std::string::npos);
        // User 42 prints as the five-digit "00042", and its payroll number is "K-42".
        EXPECT_NE(t.find("00042"), std::string::npos);
        EXPECT_NE(t.find("K-42"), std::string::npos);
        // The first three sample rows cover kinds 1, 7 and 22, and each description from
        // describeEvent must appear in the text.
        for (int i = 0; i < 3; ++i) {
            const EventRow r = sampleRow(i);
            const std::string description = describeEvent(r.kind, r.detail, r.user).description;
            EXPECT_NE(t.find(description), std::string::npos) << description;
        }
        EXPECT_NE(t.find("001"), std::string::npos); // typ_E with three digits
    }
    if (old != nullptr)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

// The user text mixes Cyrillic and Polish letters, and all of them must read back intact with the
// job's code page set to Cp1251.
TEST_F(EventsReportTest, PolishTextPrintsUnderAnotherCodePageThroughTheCompanionFace) {
    EventRow r = sampleRow(0);
    r.userText = "Жук Żółć Łukasz";
    d.add(r);
    EventsReportJob j = job();
    j.codePage = CodePage::Cp1251;
    ASSERT_EQ(writeEventsReport(j).outcome, EventsReportResult::Outcome::Written);
    EXPECT_NE(text(j.path).find("Жук Żółć Łukasz"), std::string::npos) << text(j.path);
}

TEST_F(EventsReportTest, CellsClipTheirTextAtTheirEdges) {
    TFPdf pdf;
    ASSERT_TRUE(pdf.beginDocument());
    pdf.setMargins(10, 0, 10, 10);
    pdf.newPage();
    // The horizontal margins take 20 points in total.
    EXPECT_FLOAT_EQ(pdf.usableWidth(), 595.276F - 20);
    pdf.beginRow(2);
    pdf.addCell("a", 0, true, 1, 10, 50, 6); // half the usable width
    pdf.addCell("b", 0, false, 1, 10, 20, 6);
    pdf.flushHeaderRow();
    ASSERT_EQ(pdf.columnTemplate().size(), 2u);
    // The header's first cell takes half the usable width, (595.276 - 20) / 2 = 287.638 points.
    EXPECT_FLOAT_EQ(pdf.columnTemplate()[0].width, (595.276F - 20) / 2);
    pdf.beginRow(2);
    pdf.addDataCell("x", 0, 7, 6);
    pdf.addDataCell(std::string(80, 'W'), 0, 7, 6); // far wider than 20 points
    pdf.flushDataRow();
    const fs::path out = d.folder() / "clip.pdf";
    ASSERT_TRUE(pdf.save(out));
    // Drawn at 72 dpi (a pixel a point): the data row lies 25..32 points below the top of the page, the
    // second cell from 297.6 to 317.6 points. Text ink inside the cell, none to the right of it.
    EXPECT_GT(darkPixels(out, 300, 25, 15, 7), 0);
    // The 270-pixel band right of the second cell must be blank, so the 80 W's are clipped rather
    // than running on.
    EXPECT_EQ(darkPixels(out, 322, 20, 270, 15), 0);
}

TEST_F(EventsReportTest, FailuresLeaveNoFile) {
    // 300 rows let the progress callback below check the total it is given.
    d.add(300);
    // A missing font is named with its package, before anything is made.
    EventsReportJob j = job();
    // Points the font lookup at a folder that does not exist.
    j.fonts = pdfFontFiles(d.dir.path() / "nofonts");
    EventsReportResult r = writeEventsReport(j);
    EXPECT_EQ(r.outcome, EventsReportResult::Outcome::NoFont);
    EXPECT_NE(eventsReportProblem(r, j.path).find("fonts-liberation"), std::string::npos);
    EXPECT_NE(eventsReportProblem(r, j.path).find("LiberationSans-Regular.ttf"), std::string::npos);
    // A folder that cannot be written.
    j = job();
    j.path = d.dir.path() / "missing" / "r.pdf";
    r = writeEventsReport(j);
    EXPECT_EQ(r.outcome, EventsReportResult::Outcome::Failed);
    EXPECT_NE(eventsReportProblem(r, j.path).find(j.path.string()), std::string::npos);
    EXPECT_FALSE(fs::exists(j.path));
    // Stopped on the way: nothing left, no temporary file either.
    j = job();
    j.progress = [](std::int64_t done, std::int64_t total) {
        EXPECT_EQ(total, 300);
        // Returning false stops the work once 150 rows are done.
        return done < 150;
    };
    r = writeEventsReport(j);
    EXPECT_EQ(r.outcome, EventsReportResult::Outcome::Stopped);
    // The folder must hold only the database: no report and no temporary file.
    EXPECT_EQ(namesIn(d.folder()), (std::vector<std::string>{"Biuro.s3db"}));
}

TEST_F(EventsReportTest, SplitReportGoesIntoPartsAndNumbersRunOn) {
    d.add(250);
    EventsReportJob j = job();
    j.splitRows = 100;
    const EventsReportResult r = writeEventsReport(j);
    ASSERT_EQ(r.outcome, EventsReportResult::Outcome::Written);
    ASSERT_EQ(r.files.size(), 3u);
    EXPECT_EQ(r.files[2], partPath(j.path, 3));
    EXPECT_EQ(r.pages, 3);
    EXPECT_FALSE(fs::exists(j.path));
    const std::string last = text(r.files[2]);
    EXPECT_NE(last.find("250"), std::string::npos);
    EXPECT_NE(last.find("Strona: 1"), std::string::npos);
}
