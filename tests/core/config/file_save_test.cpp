// Saving a configuration file: the format's limits before anything is written, the read-back before the
// file is replaced, the temporary file beside the target, symbolic links, targets that are no files, the
// one-writer lock and what a read says about a damaged, cut or overlong file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/config/file_io.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "tests/core/config/sample_config.hpp"

using namespace vorta;
using namespace vorta::cfgtest;
namespace fs = std::filesystem;

namespace {

// Log sink the fixture installs for every test; it keeps each written line, and has() matches a
// line's start so a test can check a logged error without its exact tail.
struct CaptureLog : LogSink {
    std::vector<std::string> lines;
    void write(std::string_view t) override { lines.emplace_back(t); }
    bool has(std::string_view start) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.starts_with(start); });
    }
};

// Reads the whole file as raw bytes; tests compare these before and after a refused save to prove
// the target was not touched.
std::vector<std::uint8_t> fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Truncates and writes the given bytes; used to plant a user's own file and to hand damaged files
// to the reader.
void putBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Lists one folder level by file name, sorted so a comparison does not depend on directory order;
// a leftover temporary or backup file shows up here as an extra name.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the file into a fresh configuration with the fixed key; a failed read gives
// "(unreadable)", so the test fails on a mismatch instead of reading a half-filled header.
std::string nameIn(const fs::path& file) {
    Configuration c;
    TFileIO io(c);
    return io.read(file, kFixedKey) == kReadOk ? c.header.name() : "(unreadable)";
}

// Each test gets its own new folder and captured log; TearDown puts the previous sink back before
// removing the folder.
class FileSave : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/vorta_save_XXXXXX";
        // mkdtemp fills the Xs of tmpl in place, so tmpl holds the created path only after this
        // call succeeds.
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        prev = setLogSink(&log);
    }
    void TearDown() override {
        setLogSink(prev);
        fs::remove_all(dir);
    }
    fs::path dir;
    CaptureLog log;
    LogSink* prev = nullptr;
    // Clock handed to every writer here; it moves only when a test advances it.
    ManualClock clock;
};

/// Passes every write (one block each) on to a real file but one, which it changes or leaves out.
struct CorruptingOutput : OutputFile {
    // Checked flips a byte in the middle of the data, Unchecked flips the last byte, and Lost
    // erases 500 bytes from the middle.
    enum class Harm { Checked, Unchecked, Lost };
    std::unique_ptr<OutputFile> real;
    Harm harm = Harm::Checked;
    // Each call's data is copied, altered as harm says, and then passed on; the real file's result
    // is returned, so the writer believes the write succeeded. For a 1000-byte buffer, Checked
    // flips index 500, Unchecked flips index 999, and Lost removes indexes 500 to 999.
    bool write(std::span<const std::uint8_t> b) override {
        std::vector<std::uint8_t> changed(b.begin(), b.end());
        if (harm == Harm::Lost) // a piece in the middle goes missing
            changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(changed.size() / 2),
                          changed.begin() + static_cast<std::ptrdiff_t>(changed.size() / 2 + 500));
        else // a byte under a block's check, or one of the last four, which the check does not cover
            changed[harm == Harm::Checked ? changed.size() / 2 : changed.size() - 1] ^= 0x01;
        return real->write(changed);
    }
    bool close() override { return real->close(); }
};

} // namespace

// Each row breaks one limit of the format; the write must fail with Limits, log the reason, and
// leave the folder exactly as before.
TEST_F(FileSave, WhatTheFormatCannotHoldIsRefusedBeforeAnythingIsWritten) {
    struct Row {
        const char* what;
        std::function<void(Configuration&)> change;
        const char* logged;
    };
    const Row rows[] = {
        {"1025 users",
         [](Configuration& c) {
             // Each copy of the last user gets the next id, so ids stay distinct; the loop stops
             // once the count passes kMaxUsers, giving 1025 when the limit is 1024 as logged.
             TRecUsr u = c.store.users().back();
             while (c.store.users().size() <= TFileIO::kMaxUsers) {
                 u.setId(static_cast<std::uint16_t>(u.id() + 1));
                 c.store.users().push_back(u);
             }
         },
         "err : TFileIO.write limit users 1025 > 1024"},
        {"a user id repeated at once (the reader keeps one)",
         [](Configuration& c) { c.store.users().insert(c.store.users().begin() + 2, c.store.users()[1]); },
         "err : TFileIO.write limit users[2] repeats id"},
        {"256 groups (one byte)",
         [](Configuration& c) {
             // Adds 255 copies of the first group; the expected count of 256 assumes the sample
             // starts with one group.
             for (int i = 0; i < 255; ++i)
                 c.store.groups().push_back(c.store.groups()[0]);
         },
         "err : TFileIO.write limit groups 256 > 255"},
        {"groups without per-module records (the reader takes 0 as groups x modules)",
         [](Configuration& c) {
             const std::uint8_t id[] = {0x41, 0x42, 0x43, 0x44};
             // makeNew rebuilds the configuration with modules 1 and 2; the group added next has
             // no per-module records.
             c.makeNew("Bez rekordów", "", "COM1", id, {1, 2});
             TRecGrupa g;
             g.setNumber(1);
             c.store.groups().push_back(g);
         },
         "err : TFileIO.write limit 1 groups without per-module records"},
        {"65536 exceptions (16-bit count)", [](Configuration& c) { c.exceptions.resize(65536); },
         "err : TFileIO.write limit exceptions 65536 > 65535"},
        {"65536 exception values (16-bit count)", [](Configuration& c) { c.excValues.resize(65536); },
         "err : TFileIO.write limit exception values 65536 > 65535"},
        {"a module with address 0 (the reader skips it)",
         [](Configuration& c) { c.modules.loadOrder()[1]->record().setAddress(0); },
         "err : TFileIO.write limit module address 0"},
    };
    // A baseline file written once from the intact sample; every refused write below must leave
    // these exact bytes.
    const auto path = dir / "biuro.kkd";
    {
        Configuration c;
        buildSample(c);
        TFileIO io(c, clock);
        ASSERT_TRUE(io.write(path, kFixedKey));
    }
    const auto original = fileBytes(path);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Configuration c;
        buildSample(c);
        row.change(c);
        TFileIO io(c, clock);
        // checkWritable reports the broken limit without writing anything.
        EXPECT_FALSE(io.checkWritable().empty());
        // An existing target and a missing one are both tried, so the refusal has to come before
        // any file is opened or created.
        for (const fs::path& target : {path, dir / "nowy.kkd"}) {
            // Clearing the log means has() sees only what this write logged.
            log.lines.clear();
            EXPECT_FALSE(io.write(target, kFixedKey));
            EXPECT_EQ(io.lastWriteProblem(), WriteProblem::Limits);
            EXPECT_TRUE(log.has(row.logged)) << (log.lines.empty() ? "" : log.lines.back());
        }
        EXPECT_EQ(fileBytes(path), original);
        EXPECT_EQ(entries(dir), std::vector<std::string>{"biuro.kkd"});
    }
}

// Each harm makes the written bytes differ from the model; the read-back must catch it before the
// rename, so the old file and the folder stay unchanged.
TEST_F(FileSave, AFileThatDoesNotReadBackAsTheModelNeverReplacesTheTarget) {
    Configuration c;
    buildSample(c);
    const auto path = dir / "biuro.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    const auto original = fileBytes(path);
    // A changed name lets the final, unharmed save be told apart from the original file.
    c.header.setName("Zmieniona");
    // A disk that changes a byte, or loses a user record while saying it wrote it.
    using Harm = CorruptingOutput::Harm;
    for (const Harm harm : {Harm::Checked, Harm::Unchecked, Harm::Lost}) {
        SCOPED_TRACE(static_cast<int>(harm));
        // The openOutput hook replaces how the writer opens its output; here a real file is
        // wrapped in the corrupting one.
        io.openOutput = [harm](const fs::path& p) {
            auto f = std::make_unique<CorruptingOutput>();
            f->real = openOutputFile(p);
            f->harm = harm;
            return f;
        };
        EXPECT_FALSE(io.write(path, kFixedKey));
        EXPECT_EQ(io.lastWriteProblem(), WriteProblem::Verify);
        EXPECT_EQ(log.lines.back(), "err : TFileIO.write verify " + path.string());
        EXPECT_EQ(fileBytes(path), original);
        EXPECT_EQ(entries(dir), std::vector<std::string>{"biuro.kkd"});
    }
    // With the hook cleared, the same writer saves normally, which shows the failures came from
    // the wrapper and left no state behind.
    io.openOutput = nullptr;
    ASSERT_TRUE(io.write(path, kFixedKey));
    EXPECT_EQ(nameIn(path), "Zmieniona");
}

TEST_F(FileSave, RecordBytesTheReaderResetsAreWrittenAsItTakesThem) {
    // Values the reader changes would make every save fail its read-back; the file holds what is read.
    Configuration c;
    buildSample(c);
    // Sets a user record byte that the reader resets, as the test's comment says; the round trip
    // below must still give the same bytes.
    c.store.users()[1].b[481] = 7;
    const auto bytes = serialize(c);
    Configuration back;
    TFileIO rd(back);
    ASSERT_EQ(rd.readBytes(bytes, kFixedKey), kReadOk);
    // The serializer already writes what the reader yields, so a save's read-back compares equal.
    EXPECT_EQ(serialize(back), bytes);
    TFileIO io(c, clock);
    EXPECT_TRUE(io.write(dir / "a.kkd", kFixedKey));
}

TEST_F(FileSave, TheTargetIsReplacedWithoutTouchingAnyOtherFile) {
    Configuration c;
    buildSample(c);
    TFileIO io(c, clock);
    // A user's own "site.old" (the name the temporary file once had) survives a new file and a save.
    putBytes(dir / "site.old", {'m', 'i', 'n', 'e'});
    ASSERT_TRUE(io.write(dir / "site.kkd", kFixedKey));
    ASSERT_TRUE(io.write(dir / "site.kkd", kFixedKey));
    EXPECT_EQ(fileBytes(dir / "site.old"), (std::vector<std::uint8_t>{'m', 'i', 'n', 'e'}));
    // A target that is itself named "X.old" is replaced like any other.
    c.header.setName("Stara nazwa");
    ASSERT_TRUE(io.write(dir / "X.old", kFixedKey));
    c.header.setName("Nowa nazwa");
    clock.advanceMs(1000);
    ASSERT_TRUE(io.write(dir / "X.old", kFixedKey));
    EXPECT_EQ(nameIn(dir / "X.old"), "Nowa nazwa");
    // Besides the targets, only "site" and "X" (named after each saved target's stem) appear; no
    // temporary file is left behind.
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"X", "X.old", "site", "site.kkd", "site.old"}));
}

TEST_F(FileSave, ASymbolicLinkIsFollowedAndStaysALink) {
    Configuration c;
    buildSample(c);
    TFileIO io(c, clock);
    fs::create_directories(dir / "real");
    ASSERT_TRUE(io.write(dir / "real" / "x.kkd", kFixedKey));
    // The link's relative target is resolved against the link's own folder, dir.
    fs::create_symlink("real/x.kkd", dir / "site.kkd");
    // A dangling link with an absolute target: saving through it creates the file it points to.
    fs::create_symlink(dir / "real" / "later.kkd", dir / "dangling.kkd");
    c.header.setName("Przez link");
    ASSERT_TRUE(io.write(dir / "site.kkd", kFixedKey));
    ASSERT_TRUE(io.write(dir / "dangling.kkd", kFixedKey));
    EXPECT_TRUE(fs::is_symlink(dir / "site.kkd"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.kkd"));
    EXPECT_EQ(nameIn(dir / "real" / "x.kkd"), "Przez link");
    EXPECT_EQ(nameIn(dir / "real" / "later.kkd"), "Przez link");
    // Only the two targets end up in the link's destination folder; nothing temporary remains
    // there.
    EXPECT_EQ(entries(dir / "real"), (std::vector<std::string>{"later.kkd", "x.kkd"}));
    // The backup of the file the link led to lies beside the name that was saved.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "site"), fs::directory_iterator{}), 1);
}

TEST_F(FileSave, TargetsThatAreNoRegularFilesAreRefused) {
    Configuration c;
    buildSample(c);
    TFileIO io(c, clock);
    fs::create_directory(dir / "folder.kkd");
    // Creates a named pipe with owner read and write only; a write must refuse it rather than open
    // it.
    ASSERT_EQ(::mkfifo((dir / "fifo.kkd").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", dir / "null.kkd");
    const auto before = entries(dir);
    // The first four rows are not regular files, whether named directly or reached through a link;
    // the last row has a missing parent folder, so it is reported as NoFolder.
    const std::pair<fs::path, WriteProblem> rows[] = {
        {"/dev/null", WriteProblem::NotRegular},          {dir / "folder.kkd", WriteProblem::NotRegular},
        {dir / "fifo.kkd", WriteProblem::NotRegular},     {dir / "null.kkd", WriteProblem::NotRegular},
        {dir / "none" / "x.kkd", WriteProblem::NoFolder},
    };
    for (const auto& [target, problem] : rows) {
        EXPECT_FALSE(io.write(target, kFixedKey)) << target;
        EXPECT_EQ(io.lastWriteProblem(), problem) << target;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_fifo(dir / "fifo.kkd"));
    EXPECT_TRUE(fs::is_empty(dir / "folder.kkd"));
    // A refused target leaves no new entry in the folder.
    EXPECT_EQ(entries(dir), before);
}

TEST_F(FileSave, ASecondWriterIsRefusedWithTheHoldersNameAndTheHolderWrites) {
    Configuration c;
    buildSample(c);
    const auto path = dir / "site.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    fs::create_symlink("site.kkd", dir / "link.kkd");
    const auto original = fileBytes(path);
    // The lock is taken in this same process under another program name; io has no lock of its own
    // here, so it is still refused and reports this process's pid.
    FileLock window; // as the window holds an open configuration
    ASSERT_EQ(window.take(path, LockHolder::Use::Open, "VortaLight"), FileLock::Result::Taken);
    c.header.setName("Druga");
    // The file is named directly, through a link, and through "."; each must resolve to the same
    // locked file.
    for (const fs::path& target : {path, dir / "link.kkd", dir / "." / "site.kkd"}) {
        EXPECT_FALSE(io.write(target, kFixedKey)) << target;
        EXPECT_EQ(io.lastWriteProblem(), WriteProblem::Locked);
        EXPECT_EQ(io.lockHolder().program, "VortaLight");
        EXPECT_EQ(io.lockHolder().pid, static_cast<long>(::getpid()));
        EXPECT_EQ(io.lockHolder().use, LockHolder::Use::Open);
    }
    EXPECT_EQ(fileBytes(path), original);
    // The holder's own saves go through its lock, also through the link.
    io.heldLock = &window;
    ASSERT_TRUE(io.write(dir / "link.kkd", kFixedKey));
    EXPECT_EQ(nameIn(path), "Druga");
    // A write of another file takes that file's lock for itself.
    ASSERT_TRUE(io.write(dir / "other.kkd", kFixedKey));
    window.release();
    io.heldLock = nullptr;
    // Once the lock is released and unset, a plain save of the file works again.
    EXPECT_TRUE(io.write(path, kFixedKey));
    // "link" holds the backup of the save through the link.
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"link", "link.kkd", "other.kkd", "site", "site.kkd"}));
}

TEST_F(FileSave, ReadsNameDamageCutsAndBytesAfterTheLastBlock) {
    Configuration c;
    buildSample(c);
    const auto bytes = serialize(c);
    Configuration m;
    TFileIO io(m);

    // Seven bytes after the last block still read as the full configuration; the count of extra
    // bytes is only reported and logged.
    auto longer = bytes;
    longer.insert(longer.end(), 7, 0x5A);
    putBytes(dir / "longer.kkd", longer);
    ASSERT_EQ(io.read(dir / "longer.kkd", kFixedKey), kReadOk);
    EXPECT_EQ(m.store.users().size(), 3u);
    EXPECT_EQ(io.lastReadDetail().extraBytes, 7u);
    EXPECT_EQ(log.lines.back(), "KKd 7 bytes after the last block");
    // Reading clean bytes resets extraBytes to 0, so the detail describes only the last read.
    ASSERT_EQ(io.readBytes(bytes, kFixedKey), kReadOk);
    EXPECT_EQ(io.lastReadDetail().extraBytes, 0u);

    struct Row {
        const char* what;
        std::vector<std::uint8_t> file;
        int result;
        ReadDetail::Problem problem;
    };
    // Returns the first n bytes of the intact serialized file.
    auto cut = [&](std::size_t n) {
        return std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + long(n));
    };
    auto header = bytes;
    // The offset of 4 skips the header's check bytes; the flipped data byte makes the header fail
    // its check, and the read reports this with the wrong-key result.
    header[4 + 500] ^= 0x10; // a header byte under its check
    const Row rows[] = {
        {"cut inside the header", cut(10000), kReadInvalid, ReadDetail::Problem::TooShort},
        {"cut in the last block", cut(bytes.size() - 3), kReadInvalid, ReadDetail::Problem::Truncated},
        {"cut after the header", cut(TConfigHeader::kSize + 4 + 5000), kReadInvalid,
         ReadDetail::Problem::Truncated},
        {"damaged header", header, kReadWrongKey, ReadDetail::Problem::Header},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // For every row, fileSize is the length that was actually given.
        EXPECT_EQ(io.readBytes(row.file, kFixedKey), row.result);
        EXPECT_EQ(io.lastReadDetail().problem, row.problem);
        EXPECT_EQ(io.lastReadDetail().fileSize, row.file.size());
        if (row.problem == ReadDetail::Problem::Truncated) {
            // For a cut file, the reader still learns the full size from the header; for example,
            // cutting 3 bytes from the last block logs "cut short N-3 of N bytes".
            EXPECT_EQ(io.lastReadDetail().announcedSize, bytes.size());
            EXPECT_EQ(log.lines.back(), "KKd cut short " + std::to_string(row.file.size()) + " of " +
                                            std::to_string(bytes.size()) + " bytes");
        }
    }
}
