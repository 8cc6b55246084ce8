/*
 * Tests TLog, which appends time-stamped lines to a ring of files <folder>/logs/<prefix>.lg0 to
 * .lg9. Each write picks the file with the newest modification time and keeps appending while it
 * holds 1 to 99999 bytes. Otherwise the line goes to the next index, wrapping from 9 to 0, and
 * that file is emptied first. Stamps come from the injected clock, so the fixture's ManualClock
 * makes every stamp "02-01-2018 09:05:07". The file also checks that concurrent writers never
 * split lines and that ScopedLogSink installs and restores the process-wide sink.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <sstream>
#include <thread>

#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "temp_dir.hpp"

using namespace vorta;
using vorta::test::readFile;
using vorta::test::writeFile;
namespace fs = std::filesystem;

namespace {
class LogRing : public ::testing::Test {
protected:
    test::TempDir dir;
    ManualClock clock{0, toLocalUnix({2018, 1, 2, 9, 5, 7})};
    TLog log{dir.path(), "VortaLight_", &clock};

    fs::path file(int i) const { return log.fileOfIndex(i); }
    // Gives the file its size and a time stamp `age` hours in the past (smaller age = newer).
    void prepare(int index, std::size_t size, int age) {
        writeFile(file(index), std::string(size, 'x'));
        // Times are set relative to the file clock's present, so only their order decides which
        // file counts as newest.
        fs::last_write_time(file(index), fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
};
// Each line is the time stamp, " : ", the text, one blank, then CR LF.
constexpr const char* kLine = "02-01-2018 09:05:07 : hello \r\n";
} // namespace

TEST_F(LogRing, FirstLineGoesToIndexZeroWithTimeStampAndBlankBeforeCrLf) {
    log.write("hello");
    // An empty text still makes a line, leaving two blanks between the colon and the CR.
    log.write("");
    EXPECT_EQ(file(0), dir.path() / "logs" / "VortaLight_.lg0");
    EXPECT_EQ(readFile(file(0)), std::string(kLine) + "02-01-2018 09:05:07 :  \r\n");
    EXPECT_EQ(log.newestIndex(), 0);
}

TEST_F(LogRing, FileIsWrittenUntilItExceeds99999Bytes) {
    struct Case {
        std::size_t size;
        int target;
    };
    // At 99999 bytes lg0 is still below the limit and gets the line. At 100000 the line goes to
    // lg1, which is emptied first although it held 77 bytes.
    for (const Case c : {Case{99'999, 0}, Case{100'000, 1}, Case{1, 0}}) {
        fs::remove_all(dir.path() / "logs");
        prepare(0, c.size, 1);
        prepare(1, 77, 5); // older, so never chosen as the newest
        log.write("hello");
        const std::string tail = readFile(file(c.target));
        EXPECT_EQ(tail.substr(tail.size() - std::strlen(kLine)), kLine) << c.size;
        if (c.target == 1) {
            EXPECT_EQ(tail, kLine) << "the next file starts empty";
            EXPECT_EQ(fs::file_size(file(0)), c.size);
        }
    }
}

TEST_F(LogRing, FullNinthFileWrapsToAnEmptiedIndexZero) {
    for (int i = 0; i <= 9; ++i)
        prepare(i, 100'000, 20 - i); // lg9 newest
    log.write("hello");
    EXPECT_EQ(readFile(file(0)), kLine);
    EXPECT_EQ(fs::file_size(file(9)), 100'000u);

    // Coarse file times: the fresh lg0 and the full lg9 may carry the same time stamp.
    fs::last_write_time(file(9), fs::last_write_time(file(0)));
    // Even with equal times the fresh lg0 is picked again, so the second line joins the first
    // instead of starting another file.
    log.write("hello");
    EXPECT_EQ(readFile(file(0)), std::string(kLine) + kLine);
}

TEST_F(LogRing, EmptyNewestFileStartsTheNextIndex) {
    prepare(2, 500, 3);
    prepare(3, 0, 1);
    // The newest file, lg3, is empty, so it is passed over just like a full one: it stays empty
    // and the line goes to lg4.
    log.write("hello");
    EXPECT_EQ(readFile(file(4)), kLine);
    EXPECT_EQ(fs::file_size(file(3)), 0u);
    EXPECT_EQ(log.newestIndex(), 4);
}

TEST_F(LogRing, NewestFileIsFoundByTimeNotByIndex) {
    prepare(7, 10, 9);
    prepare(2, 10, 1);
    // lg2 is only 1 hour old against lg7's 9, so lg2 gets the line despite its lower index.
    log.write("hello");
    EXPECT_EQ(fs::file_size(file(2)), 10 + std::strlen(kLine));
    EXPECT_EQ(fs::file_size(file(7)), 10u);
}

TEST_F(LogRing, LineIsDroppedWhenTheFolderCannotBeMade) {
    writeFile(dir.path() / "blocked", "x");
    // The log's folder is a regular file, so logs/ cannot be created and the line is dropped.
    TLog blocked(dir.path() / "blocked", "VortaLight_", &clock);
    blocked.write("lost"); // no crash, nothing written
    EXPECT_EQ(readFile(dir.path() / "blocked"), "x");
}

TEST_F(LogRing, ThreeThreadsNeverSplitOrMixALine) {
    // Each line is about 155 bytes, so 3 × 600 lines come to roughly 280000 bytes, which must
    // spread over several 100000-byte files.
    constexpr int kPerThread = 600;
    const std::string pad(120, '.');
    std::vector<std::thread> threads;
    for (int t = 0; t < 3; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i)
                log.write("T" + std::to_string(t) + " " + std::to_string(i) + " " + pad + " end");
        });
    for (auto& th : threads)
        th.join();

    // Each line: time stamp, "T<thread> <number> <pad> end", blank, CR (getline takes the LF).
    const std::string head = "02-01-2018 09:05:07 : T";
    // getline removes only the LF, so each line read here still ends in " end \r".
    const std::string tail = " " + pad + " end \r";
    std::set<std::pair<int, int>> seen;
    int files = 0;
    for (int i = 0; i < TLog::kFiles; ++i) {
        if (!fs::exists(file(i)))
            continue;
        ++files;
        std::istringstream in(readFile(file(i)));
        std::string line;
        while (std::getline(in, line)) {
            ASSERT_EQ(line.rfind(head, 0), 0u) << line;
            ASSERT_GT(line.size(), head.size() + tail.size()) << line;
            ASSERT_EQ(line.substr(line.size() - tail.size()), tail) << line;
            // What lies between head and tail must be exactly two integers and nothing else.
            std::istringstream fields(line.substr(head.size(), line.size() - head.size() - tail.size()));
            int thread = -1;
            int number = -1;
            std::string rest;
            ASSERT_TRUE(fields >> thread >> number) << line;
            ASSERT_FALSE(fields >> rest) << line;
            ASSERT_TRUE(thread >= 0 && thread <= 2 && number >= 0 && number < kPerThread) << line;
            seen.insert({thread, number});
        }
    }
    // Reaching 1800 distinct (thread, number) pairs shows that every written line was found intact
    // in some file.
    EXPECT_EQ(seen.size(), 3u * kPerThread) << "every line arrives exactly once";
    EXPECT_GE(files, 2) << "the lines filled more than one file";
}

TEST(LogSinkSeam, LogWriteGoesToTheInstalledSinkAndScopeRestoresThePrevious) {
    MemoryLog outer;
    ScopedLogSink a(&outer);
    {
        MemoryLog inner;
        // Each ScopedLogSink installs its sink and, when destroyed, puts back the one before it,
        // so after this block logWrite reaches outer again.
        ScopedLogSink b(&inner);
        logWrite("inside");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"inside"});
    }
    logWrite("outside");
    EXPECT_EQ(outer.lines(), std::vector<std::string>{"outside"});
}
