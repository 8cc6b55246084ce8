// Events from a simulated module on a real pseudo-terminal, downloaded by "vorta events download" and
// written by "vorta events report" in the four formats: PDF, CSV, SYLK and xlsx read back with their real
// readers show the same rows.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/events/event_texts.hpp"
#include "core/model/configuration.hpp"
#include "core/model/user_store.hpp"
#include "core/sys/clock.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/core/reports/report_test_support.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;
namespace fs = std::filesystem;

/// An event record of a kind at a local time (the module's own layout), as "event A HEX16" takes it.
std::string recordHex(int kind, const LocalDateTime& t, int user, int detail) {
    // The record keeps only minutes since midnight, so seconds are dropped here. The largest
    // value, 23*60+59 = 1439 = 0x59F, still fits in eleven bits: three bits in byte 2 and eight in
    // byte 3.
    const int m = t.hour * 60 + t.minute;
    // Eight bytes: kind; year mod 4 in the high nibble with the month below it; day shifted left
    // by 3 with the top three bits of the minutes; the low minute byte; a zero; the user high then
    // low; detail. For 14 December 2026 at 14:35: m = 875 = 0x36B; 2026 % 4 = 2 gives 0x2C; (14 <<
    // 3) | 3 gives 0x73; the low minute byte is 0x6B.
    const std::uint8_t b[8] = {static_cast<std::uint8_t>(kind),
                               static_cast<std::uint8_t>((t.year % 4) << 4 | t.month),
                               static_cast<std::uint8_t>(t.day << 3 | m >> 8),
                               static_cast<std::uint8_t>(m & 0xFF),
                               0,
                               static_cast<std::uint8_t>(user >> 8),
                               static_cast<std::uint8_t>(user & 0xFF),
                               static_cast<std::uint8_t>(detail)};
    // Each byte becomes two uppercase hex digits, high nibble first, so the result is always 16
    // characters long.
    std::string hex;
    for (std::uint8_t v : b) {
        static constexpr char kDigits[] = "0123456789ABCDEF";
        hex.push_back(kDigits[v >> 4]);
        hex.push_back(kDigits[v & 15]);
    }
    return hex;
}

// Each test gets a fresh directory holding a configuration registered against a simulated module
// on a pseudo-terminal.
class EventsReportE2e : public ::testing::Test {
protected:
    void SetUp() override {
        // The test is skipped, not failed, when any of the readers used to check the output
        // formats is missing.
        for (const char* tool : {"python3", "pdftotext", "ssconvert"})
            if (!test::haveTool(tool))
                GTEST_SKIP() << tool << " is not installed (scripts/deps.sh)";
        ASSERT_TRUE(sim.ok()) << sim.error();
        fs::create_directories(dir);
        Configuration cfg;
        // The configuration has a single module, 11, which matches the module the simulator is
        // created with.
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000002"), {11});
        NewUser nu;
        nu.id = 42;
        // The surname and first name carry Polish diacritics, so every format must keep UTF-8
        // intact for the later name checks to pass.
        nu.surname = "Żółć";
        nu.firstName = "Łukasz";
        nu.moduleName = "ZL";
        nu.ledger = "K-42";
        nu.code = "2468";
        nu.present = true;
        ASSERT_NE(cfg.store.createUser(nu), nullptr);
        cfg.relinkModuleRecords();
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        // The settings path points inside the temporary directory, so TearDown removes it together
        // with everything else.
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        // Registration must succeed before any events command in the test body runs against this
        // configuration.
        ASSERT_EQ(
            test::runVorta({"register", "--port", sim.devicePath(), "--config", file.string()}).exitCode, 0);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string control(const std::string& line) {
        // Sends one control line to the simulator and returns its reply; the test treats "ok" as
        // success.
        return sim::controlCommand(sim.bus(), sim.pty().faults(), nullptr, line);
    }

    sim::SimOnPty sim{{"11"}};
    // The process id in the name keeps concurrent runs of this binary from sharing a directory.
    fs::path dir = fs::temp_directory_path() / ("vorta_evrep_" + std::to_string(getpid()));
    fs::path file = dir / "site.kkd";
};

} // namespace

TEST_F(EventsReportE2e, FourFormatsShowTheSameDownloadedRows) {
    // The module starts with no events, so the download yields exactly the three events added
    // below.
    ASSERT_EQ(control("clear-events 11"), "ok");
    LocalDateTime t = systemClock().localNow();
    // Seconds are zeroed because the record stores only hours and minutes; the expected times
    // therefore end in ":00".
    t.second = 0;
    // The events fall at base, base+60 and base+120, that is three, two and one minutes ago, so
    // all of them lie in the past and after "yesterday".
    const std::int64_t base = toLocalUnix(t) - 3 * 60;
    struct Kind {
        int kind, user, detail;
    };
    const Kind kinds[] = {{1, 42, 1}, {7, 0, 0}, {22, 0, 0x80}}; // oldest first
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(control("event 11 " + recordHex(kinds[i].kind, fromLocalUnix(base + i * 60), kinds[i].user,
                                                  kinds[i].detail)),
                  "ok");
    test::RunResult r =
        test::runVorta({"events", "download", "--port", sim.devicePath(), "--config", file.string()});
    ASSERT_EQ(r.exitCode, 0) << r.out;

    std::map<std::string, fs::path> out;
    for (const char* f : {"pdf", "csv", "slk", "xlsx"}) {
        // The SYLK output is written under an ".xls" name, while the other formats keep their own
        // extension.
        out[f] = dir / (std::string("r.") + (std::string(f) == "slk" ? "xls" : f));
        r = test::runVorta({"events", "report", "--config", file.string(), std::string("--") + f, "-o",
                            out[f].string(), "--from", "yesterday"});
        ASSERT_EQ(r.exitCode, 0) << f << ": " << r.out;
    }
    // CSV as Python reads it: three rows, newest first, 11 values each.
    const std::string csv = test::python(dir, test::kReadCsv, test::quoted(out["csv"]));
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream l(line);
        for (std::string c; std::getline(l, c, '|');)
            cells.push_back(c);
        // Each line from the Python reader has the value count first, then 11 values, all
        // separated by '|'.
        ASSERT_EQ(cells.size(), 12u) << line; // the count, then the values
        rows.emplace_back(cells.begin() + 1, cells.end());
    }
    ASSERT_EQ(rows.size(), 3u) << csv;
    const char* descriptions[3];
    for (int i = 0; i < 3; ++i) {
        // The report lists the newest event first, so row i matches kinds[2 - i]; row 0 is kind 22
        // and row 2 is kind 1.
        const Kind& k = kinds[2 - i];
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(i)];
        const LocalDateTime at = fromLocalUnix(base + (2 - i) * 60);
        EXPECT_EQ(row[1], formatText("%.2d:%.2d:00", {at.hour, at.minute}));
        EXPECT_EQ(row[2], describeEvent(k.kind, k.detail, k.user).description);
        EXPECT_EQ(row[6], "11");
        EXPECT_EQ(row[8], formatText("%000.3d", {k.kind}));
        EXPECT_EQ(row[9], formatText("%00000.5d", {k.user}));
        // These pointers point into the strings held by rows, which is not modified again, so they
        // stay valid for the PDF check.
        descriptions[i] = row[2].c_str();
    }
    // Only the oldest row, kind 1 with user 42, names a user, so its cell must start with the
    // surname followed by the first name.
    EXPECT_EQ(rows[2][3].rfind("Żółć Łukasz", 0), 0u) << rows[2][3];
    EXPECT_EQ(rows[2][7], "K-42");
    // SYLK and xlsx in gnumeric: the same values (the workbook with its title row first).
    const std::string sylk = test::python(
        dir, test::kSsconvert, test::quoted(out["slk"]) + " " + test::quoted(dir / "s.csv") + " 1");
    const std::string xlsx = test::python(
        dir, test::kSsconvert, test::quoted(out["xlsx"]) + " " + test::quoted(dir / "x.csv") + " 0");
    std::string expected;
    for (const auto& row : rows)
        expected += test::joined(row);
    EXPECT_EQ(sylk, expected);
    // The workbook's first line is its title row, so the comparison starts after the first
    // newline.
    EXPECT_EQ(xlsx.substr(xlsx.find('\n') + 1), expected);
    // The PDF: the same rows in the same order.
    const std::string pdf = test::run("pdftotext -layout -enc UTF-8 " + test::quoted(out["pdf"]) + " -");
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::string>& row = rows[static_cast<std::size_t>(i)];
        // Each search starts where the previous row was found, which enforces the newest-first
        // order in the PDF too.
        at = pdf.find(row[1], at);
        ASSERT_NE(at, std::string::npos) << row[1] << "\n" << pdf;
        // The line is taken from the time up to the next newline; the description and the kind and
        // user codes must appear in that span.
        const std::string line = pdf.substr(at, pdf.find('\n', at) - at);
        EXPECT_NE(line.find(descriptions[i]), std::string::npos) << line;
        EXPECT_NE(line.find(row[8] + " " + row[9]), std::string::npos) << line;
    }
    EXPECT_NE(pdf.find("Żółć Łukasz"), std::string::npos);
}
