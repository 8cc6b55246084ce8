#pragma once
// Helpers of the report tests: an event database in a fresh folder with rows of known texts, and the real
// readers of the files written (poppler's pdfinfo/pdftotext/pdffonts, gnumeric's ssconvert, Python's csv
// and zipfile) run as programs.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/local_time.hpp"
#include "tests/core/events/event_test_support.hpp"
#include "tests/core/sys/temp_dir.hpp"

namespace vorta::test {

/// Runs a shell command; its standard output (standard error joins it when withErrors).
inline std::string run(const std::string& command, int* status = nullptr, bool withErrors = false) {
    std::string out;
    FILE* p = ::popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (p == nullptr)
        return out;
    char buf[4096];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    const int rc = ::pclose(p);
    if (status != nullptr)
        *status = rc;
    return out;
}

inline bool haveTool(const std::string& tool) { return !run("command -v " + tool).empty(); }

inline std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

/// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

/// Runs a Python script with arguments; its output.
inline std::string python(const std::filesystem::path& folder, const std::string& script,
                          const std::string& args) {
    const std::filesystem::path file = folder / "check.py";
    std::ofstream(file) << script;
    return run("python3 " + quoted(file) + " " + args, nullptr, true);
}

/// Reads CSV with Python's csv module (";" in cp1250); one output line per row, cells joined with "|".
inline const char* kReadCsv = R"py(import csv, sys
for path in sys.argv[1:]:
    with open(path, newline='', encoding='cp1250') as f:
        for row in csv.reader(f, delimiter=';'):
            print(str(len(row)) + '|' + '|'.join(row))
)py";

/// ssconvert's CSV of a file, each line's cells joined with "|" (ssconvert reads SYLK as ISO-8859-1: its
/// bytes are taken back as Windows-1250).
inline const char* kSsconvert = R"py(import csv, subprocess, sys, io
src, dst, recode = sys.argv[1], sys.argv[2], sys.argv[3] == '1'
subprocess.run(['ssconvert', '--export-type=Gnumeric_stf:stf_assistant', '-O', 'separator=, format=preserve',
                src, dst], check=True, capture_output=True)
text = open(dst, encoding='utf-8').read()
if recode:
    text = text.encode('latin-1').decode('cp1250')
for row in csv.reader(io.StringIO(text)):
    print(str(len(row)) + '|' + '|'.join(row))
)py";

inline std::string joined(const std::vector<std::string>& cells) {
    std::string s = std::to_string(cells.size());
    for (const auto& c : cells)
        s += "|" + c;
    return s + "\n";
}

inline const std::int64_t kDay = toLocalUnix({2024, 3, 5, 8, 7, 9, 0});

/// A row of a known kind: 1 (access granted, user 42 "Żółć Łukasz"), 7 or 22, at kDay - i seconds.
inline EventRow sampleRow(int i) {
    EventRow r;
    r.data = kDay - i;
    r.orderKey = r.data * 10'000 + i % 7;
    r.address = 1 + i % 3;
    const int kinds[] = {1, 7, 22};
    r.kind = kinds[i % 3];
    if (r.kind == 1) {
        r.user = 42;
        r.detail = 1;
        r.userText = "Żółć Łukasz";
        r.payroll = "K-42";
    } else {
        r.detail = i % 3 == 1 ? 0 : 0x80;
    }
    return r;
}

/// An event database in a fresh folder "<temp>/Biuro/Biuro.s3db".
class ReportDb {
public:
    ReportDb() {
        std::filesystem::create_directories(folder());
        EXPECT_TRUE(db.openDatabase(path()));
    }
    std::filesystem::path folder() const { return dir.path() / "Biuro"; }
    std::filesystem::path path() const { return folder() / "Biuro.s3db"; }
    void add(int n, int from = 0) {
        std::vector<EventRow> rows;
        for (int i = from; i < from + n; ++i)
            rows.push_back(sampleRow(i));
        ASSERT_TRUE(storeEventRows(db, rows));
    }
    void add(const EventRow& r) { ASSERT_TRUE(storeEventRows(db, std::vector<EventRow>{r})); }

    OwnLockName lock;
    TempDir dir;
    TFDataMod db{lock.name()};
};

} // namespace vorta::test
