/*
 * Tests TFileIO, which reads and writes the configuration file as a sequence of keyed blocks. The
 * blocks are, in order, a header, a names block, users, groups, assignment records, three blocks
 * per module, then exceptions, their schedules, frames and values. Helpers re-encode a file block
 * by block to change its header or copy an older version's layout. The tests cover read results,
 * refusal of damaged files, a failed write leaving the existing file alone, the backups kept on
 * each save, and how older versions are adjusted when read. A captured log sink records the lines
 * written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <mutex>

#include "core/config/file_io.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "tests/core/config/sample_config.hpp"

using namespace vorta;
using namespace vorta::cfgtest;
namespace fs = std::filesystem;

namespace {

struct CaptureLog : LogSink {
    std::vector<std::string> lines;
    // Keeps every line so that tests can look for a specific message.
    void write(std::string_view t) override { lines.emplace_back(t); }
};

std::vector<std::uint8_t> fileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// The names in a folder, sorted.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void putBytes(const fs::path& p, const std::vector<std::uint8_t>& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

/// Block sizes of a file written by this program, in order.
std::vector<std::size_t> blockSizes(const Configuration& c) {
    // The order here must be the file's block order, because withHeader and legacyFile walk the
    // file using these sizes.
    std::vector<std::size_t> s = {TConfigHeader::kSize, TInfoNames::kSize};
    s.insert(s.end(), c.store.users().size(), TRecUsr::kSize);
    s.insert(s.end(), c.store.groups().size(), TRecGrupa::kSize);
    // Group and user assignment records have the same size, so they are counted together.
    s.insert(s.end(), c.store.groupMods().size() + c.store.userMods().size(), TRecUsrMod::kSize);
    for (int i = 0; i < c.modules.count(); ++i)
        s.insert(s.end(), {757, 297, 297});
    s.insert(s.end(), c.exceptions.size(), 96);
    s.insert(s.end(), c.excSchedules.size(), 70);
    s.insert(s.end(), c.excFrames.size() + c.excValues.size(), 4);
    return s;
}

/// Re-encodes the blocks of a file with a changed header (counts, version, size field).
std::vector<std::uint8_t> withHeader(const std::vector<std::uint8_t>& file,
                                     const std::vector<std::size_t>& sizes,
                                     const std::function<void(TConfigHeader&)>& change) {
    ByteSource src(file);
    VectorSink out;
    bool first = true;
    for (auto size : sizes) {
        std::vector<std::uint8_t> data;
        // Every block is decoded and written again with the fixed key, so the changed header gets
        // a check that matches its new bytes.
        EXPECT_TRUE(readBlock(src, kFixedKey, size, data).checkOk);
        if (first) {
            TConfigHeader h;
            std::copy(data.begin(), data.end(), h.b.begin());
            change(h);
            data.assign(h.b.begin(), h.b.end());
            first = false;
        }
        writeBlock(out, kFixedKey, data);
    }
    return out.bytes();
}

class FileIoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's with a unique name and creates the folder. The log sink swapped
        // in here is put back in TearDown.
        char tmpl[] = "/tmp/vorta_cfg_XXXXXX";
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
    ManualClock clock;
};

} // namespace

TEST_F(FileIoTest, WriteThenReadGivesTheSameModelAndTheSameBytes) {
    Configuration c;
    buildSample(c);
    const auto path = dir / "biuro.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    const auto first = fileBytes(path);
    Configuration back;
    TFileIO rd(back, clock);
    ASSERT_EQ(rd.read(path, kFixedKey), kReadOk);
    // A file just written carries the current version.
    EXPECT_EQ(rd.lastVersion(), "1.0h");
    EXPECT_EQ(back.header.name(), "Biuro");
    EXPECT_EQ(back.header.portName(), "COM3");
    ASSERT_EQ(back.store.users().size(), 3u);
    EXPECT_EQ(back.store.users()[1].surname(), "Kowalski");
    EXPECT_EQ(back.store.userMods().size(), 9u);
    EXPECT_EQ(back.store.groupMods().size(), 3u);
    ASSERT_EQ(back.modules.count(), 3);
    EXPECT_EQ(back.modules.loadOrder()[2]->address(), 5);
    EXPECT_EQ(back.exceptions.size(), 1u);
    EXPECT_EQ(back.excFrames[0].frame(), (FrameValue{0, 30}));
    EXPECT_EQ(back.header.timeFrames().slotFrame(0), (FrameValue{60, 120}));
    // Serializing the model that was read gives back the written file byte for byte.
    EXPECT_EQ(serialize(back), first);
    // Each block adds its four check bytes to its size, so the file length is the sum of size + 4
    // over all blocks.
    EXPECT_EQ(first.size(), [&] {
        std::size_t n = 0;
        for (auto s : blockSizes(back))
            n += s + 4;
        return n;
    }());
}

TEST_F(FileIoTest, ReadResultsForMissingFileKeysAndVersions) {
    Configuration c;
    buildSample(c);
    const auto bytes = serialize(c);
    Configuration m;
    TFileIO io(m);
    // A missing file, another key, the empty key and a one-character key each have their own
    // result, distinct from damage.
    EXPECT_EQ(io.read(dir / "none.kkd", kFixedKey), kReadNoFile);
    EXPECT_EQ(io.readBytes(bytes, "another key"), kReadWrongKey);
    EXPECT_EQ(io.readBytes(bytes, ""), kReadWrongKey);
    EXPECT_EQ(io.readBytes(bytes, "W"), kReadWrongKey);
    // The refusals leave the model without users.
    EXPECT_TRUE(m.store.users().empty());
    const auto sizes = blockSizes(c);
    // Both an earlier version (1.0a) and a later one (2.0) give kReadVersion.
    EXPECT_EQ(
        io.readBytes(withHeader(bytes, sizes, [](TConfigHeader& h) { h.setVersion("1.0a"); }), kFixedKey),
        kReadVersion);
    EXPECT_EQ(
        io.readBytes(withHeader(bytes, sizes, [](TConfigHeader& h) { h.setVersion("2.0"); }), kFixedKey),
        kReadVersion);
    // The same TFileIO then reads the untouched bytes.
    EXPECT_EQ(io.readBytes(bytes, kFixedKey), kReadOk);
}

TEST_F(FileIoTest, DamagedFilesAreRefusedAsInvalid) {
    Configuration c;
    buildSample(c);
    const auto bytes = serialize(c);
    const auto sizes = blockSizes(c);
    Configuration m;
    TFileIO io(m);
    // Truncated at every block boundary (and inside the header).
    std::size_t boundary = 0;
    // Besides the block boundaries, cuts at 0, 100 and 21105 hit the very start and the inside of
    // the header.
    std::vector<std::size_t> cuts = {0, 100, 21105};
    for (auto s : sizes) {
        boundary += s + 4;
        // Only boundaries short of the end are used, since a cut at the full length would be the
        // whole file.
        if (boundary < bytes.size())
            cuts.push_back(boundary);
    }
    for (auto cut : cuts) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_EQ(io.readBytes(part, kFixedKey), kReadInvalid) << "cut at " << cut;
        // A refused read leaves no modules in the model.
        EXPECT_EQ(m.modules.count(), 0);
    }
    struct Case {
        const char* what;
        std::function<void(TConfigHeader&)> change;
    };
    // Each header claims a size, or a count of records, that the following blocks do not match or
    // that is beyond a limit. The reader must refuse the file rather than follow the claim.
    const Case cases[] = {
        {"wrong size field", [](TConfigHeader& h) { h.setU16(TConfigHeader::kHeaderSize, 21000); }},
        {"more users than the file holds", [](TConfigHeader& h) { h.setU16(TConfigHeader::kUsers, 900); }},
        {"more users than the store takes", [](TConfigHeader& h) { h.setU16(TConfigHeader::kUsers, 2000); }},
        {"huge assignment count",
         [](TConfigHeader& h) { h.setU32(TConfigHeader::kUserAssignments, 0xFFFFFFFF); }},
        {"huge group assignment count",
         [](TConfigHeader& h) { h.setU32(TConfigHeader::kGroupAssignments, 0x7FFFFFFF); }},
        {"more modules", [](TConfigHeader& h) { h.setU16(TConfigHeader::kModules, 60000); }},
        {"more exception values", [](TConfigHeader& h) { h.setU16(TConfigHeader::kExceptionValues, 65535); }},
    };
    for (const auto& k : cases)
        EXPECT_EQ(io.readBytes(withHeader(bytes, sizes, k.change), kFixedKey), kReadInvalid) << k.what;
    // A data byte of a user record changed under its check.
    auto bad = bytes;
    // Skips the header and names blocks with their checks, plus the first user block's check, to
    // land on data byte 30 of the first user record. That byte is covered by the check.
    bad[TConfigHeader::kSize + 4 + TInfoNames::kSize + 4 + 4 + 30] ^= 0x40;
    EXPECT_EQ(io.readBytes(bad, kFixedKey), kReadInvalid);
}

TEST_F(FileIoTest, AWriterThatFailsMidwayLeavesTheOriginalUntouched) {
    Configuration c;
    buildSample(c);
    const auto path = dir / "biuro.kkd";
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(path, kFixedKey));
    const auto original = fileBytes(path);
    c.store.createUser(NewUser{});
    struct FailAfter : OutputFile {
        std::unique_ptr<OutputFile> real;
        std::size_t left;
        // A write that would go past the remaining allowance fails whole. Otherwise the allowance
        // shrinks and the bytes pass to the real file.
        bool write(std::span<const std::uint8_t> b) override {
            if (b.size() > left)
                return false;
            left -= b.size();
            return real->write(b);
        }
        bool close() override { return real->close(); }
    };
    // Failures at the first write, partway through and just before the end.
    for (std::size_t limit : {std::size_t{0}, std::size_t{21200}, original.size() - 10}) {
        io.openOutput = [limit](const fs::path& p) {
            auto f = std::make_unique<FailAfter>();
            f->real = openOutputFile(p);
            f->left = limit;
            return f;
        };
        EXPECT_FALSE(io.write(path, kFixedKey)) << limit;
        EXPECT_EQ(io.lastWriteProblem(), WriteProblem::Write);
        // After each failure the file holds its original bytes, even though the model changed.
        EXPECT_EQ(fileBytes(path), original);
        // No other file remains in the folder after a failed write.
        EXPECT_EQ(entries(dir), std::vector<std::string>{"biuro.kkd"}); // no temporary file left
    }
    // An opener that gives no file fails the write, and the error line in the log names the path.
    io.openOutput = [](const fs::path&) { return std::unique_ptr<OutputFile>(); };
    EXPECT_FALSE(io.write(path, kFixedKey));
    EXPECT_EQ(log.lines.back(), "err : TFileIO.write pth" + path.string());
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"biuro.kkd"});
}

TEST_F(FileIoTest, EverySaveKeepsThePreviousVersionAsABackupBesideTheEventDatabase) {
    Configuration c;
    buildSample(c);
    const auto path = dir / "my conf.v2.kkd";
    clock.setLocal({2026, 3, 4, 5, 6, 7});
    TFileIO io(c, clock);
    // The first save of a new file has nothing to back up and creates no backup folder.
    ASSERT_TRUE(io.write(path, kFixedKey)); // new file: nothing to back up
    EXPECT_FALSE(io.lastBackup().has_value());
    // For "my conf.v2.kkd" the backup folder is "my_conf".
    const auto folder = dir / "my_conf";
    EXPECT_FALSE(fs::exists(folder));
    const auto firstSave = fileBytes(path);
    // Three saves within one second: each keeps the version before it, none overwrites another.
    for (const char* name : {"Druga", "Trzecia", "Czwarta"}) {
        c.header.setName(name);
        ASSERT_TRUE(io.write(path, kFixedKey));
        ASSERT_TRUE(io.lastBackup().has_value() && io.lastBackup()->made);
    }
    std::vector<std::string> backups;
    for (const auto& e : fs::directory_iterator(folder))
        backups.push_back(e.path().filename().string());
    std::sort(backups.begin(), backups.end());
    // Backups are named after the file stem and the clock's local time. The second and third
    // backups in the same second get _2 and _3 instead of overwriting the first.
    EXPECT_EQ(backups,
              (std::vector<std::string>{"my conf.v2_2026_3_4_5_6_7.bck", "my conf.v2_2026_3_4_5_6_7_2.bck",
                                        "my conf.v2_2026_3_4_5_6_7_3.bck"}));
    // The first backup holds the bytes of the first save.
    EXPECT_EQ(fileBytes(folder / backups[0]), firstSave);
    const std::pair<const char*, const char*> held[] = {{"my conf.v2_2026_3_4_5_6_7_2.bck", "Druga"},
                                                        {"my conf.v2_2026_3_4_5_6_7_3.bck", "Trzecia"}};
    // Each later backup holds the name set before the save that made it.
    for (const auto& [file, name] : held) {
        Configuration b;
        TFileIO rd(b);
        ASSERT_EQ(rd.read(folder / file, kFixedKey), kReadOk);
        EXPECT_EQ(b.header.name(), name) << file;
    }
    // The permissions set here must survive the save that replaces the file.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // One second later the backup takes the new time without a suffix, which makes four backups.
    clock.advanceMs(1000);
    ASSERT_TRUE(io.write(path, kFixedKey));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}), 4);
    EXPECT_TRUE(fs::exists(folder / "my conf.v2_2026_3_4_5_6_8.bck"));
}

TEST_F(FileIoTest, ConsecutiveDuplicateUsersAreDroppedAndLogged) {
    Configuration c;
    buildSample(c);
    auto& users = c.store.users();
    const TRecUsr dup = users[1];
    // The user list becomes 1, 2, 2 (copy), 3, 1 (copy).
    users.insert(users.begin() + 2, dup); // consecutive duplicate of the second user
    users.push_back(users[0]);            // non-consecutive duplicate of user 1
    const auto bytes = serialize(c);
    Configuration m;
    TFileIO io(m);
    ASSERT_EQ(io.readBytes(bytes, kFixedKey), kReadOk);
    // Of the five records only the consecutive copy is dropped. The repeat of user 1 at the end
    // stays, as the fourth user.
    ASSERT_EQ(m.store.users().size(), 4u);
    EXPECT_EQ(m.store.users()[3].id(), 1);
    // The dropped record is logged with its id.
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "Skipped usr id=" + std::to_string(dup.id())),
              log.lines.end());
}

TEST_F(FileIoTest, ModuleWithAddressZeroIsSkippedAndTheNextStillLoads) {
    Configuration c;
    buildSample(c);
    // The middle module gets address 0. The first module's identity byte is set so that its log
    // line can be recognised.
    c.modules.loadOrder()[1]->record().setAddress(0);
    c.modules.loadOrder()[0]->record().identity()[0] = 0xAB;
    const auto bytes = serialize(c);
    Configuration m;
    TFileIO io(m);
    ASSERT_EQ(io.readBytes(bytes, kFixedKey), kReadOk);
    ASSERT_EQ(m.modules.count(), 2);
    EXPECT_EQ(m.modules.loadOrder()[0]->address(), 1);
    EXPECT_EQ(m.modules.loadOrder()[1]->address(), 5);
    // The module after the skipped one still gets its three user records, so skipping used up
    // exactly the blocks of that module.
    EXPECT_EQ(m.modules.loadOrder()[1]->userRecords().size(), 3u);
    EXPECT_NE(std::find(log.lines.begin(), log.lines.end(), "KKd adr=1  sn=AB00000000000000"),
              log.lines.end());
    // The store's module addresses leave out the skipped module.
    EXPECT_EQ(m.store.moduleAddresses(), (std::vector<int>{1, 5}));
}

TEST_F(FileIoTest, AOneCharacterKeyCannotWrite) {
    Configuration c;
    buildSample(c);
    TFileIO io(c, clock);
    // A one-character key fails before any file is created.
    EXPECT_FALSE(io.write(dir / "a.kkd", "k"));
    EXPECT_FALSE(fs::exists(dir / "a.kkd"));
}

namespace {

/// A file as an older program version wrote it: the version text, 16-byte assignments in "1.0d", no
/// reserved page block before "1.0d" and, optionally, the older 21102-byte header.
std::vector<std::uint8_t> legacyFile(Configuration& c, const std::string& version, bool oldHeader) {
    const auto bytes = serialize(c);
    const auto sizes = blockSizes(c);
    // 1.0d wrote 16-byte assignment records, and 1.0b and 1.0c wrote no third block per module.
    const bool shortAssign = version == "1.0d";
    const bool noReserved = version == "1.0b" || version == "1.0c";
    // Index of the first assignment block: the header and names blocks come first, then one block
    // per user and one per group.
    const std::size_t firstAssign = 2 + c.store.users().size() + c.store.groups().size();
    const std::size_t assignCount = c.store.groupMods().size() + c.store.userMods().size();
    const std::size_t firstModule = firstAssign + assignCount;
    ByteSource src(bytes);
    VectorSink out;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        std::vector<std::uint8_t> data;
        EXPECT_TRUE(readBlock(src, kFixedKey, sizes[i], data).checkOk);
        if (i == 0) {
            TConfigHeader h;
            std::copy(data.begin(), data.end(), h.b.begin());
            h.setVersion(version);
            if (oldHeader) {
                h.setU16(TConfigHeader::kHeaderSize, TConfigHeader::kOldSize);
                // Replaces header bytes 366 to 369 with two filler bytes, so the block is two
                // bytes shorter than the current header.
                data.assign(h.b.begin(), h.b.begin() + 366);
                data.insert(data.end(), {0xEE, 0xEE});
                data.insert(data.end(), h.b.begin() + 370, h.b.end());
            } else {
                data.assign(h.b.begin(), h.b.end());
            }
        } else if (shortAssign && i >= firstAssign && i < firstModule) {
            // Assignment blocks in the range keep only their first 16 bytes.
            data.resize(16);
        } else if (noReserved && i >= firstModule && (i - firstModule) % 3 == 2 &&
                   i < firstModule + 3 * static_cast<std::size_t>(c.modules.count())) {
            // The third block of each module is left out of the output.
            continue;
        }
        writeBlock(out, kFixedKey, data);
    }
    return out.bytes();
}

} // namespace

TEST_F(FileIoTest, OlderVersionsAreReadWithTheirAdjustments) {
    struct Expect {
        const char* version;
        bool oldHeader;
        bool reservedKept;
        bool oldUserRules; // "1.0b".."1.0e"
        bool givenIdCleared;
        bool cardFlagsCleared;
    };
    // One row per version gives which adjustments apply. For example, 1.0f keeps the reserved
    // block and the newer user rules but still clears the module-given id and the card flags.
    const Expect table[] = {
        {"1.0b", true, false, true, true, true},    {"1.0c", false, false, true, true, true},
        {"1.0d", false, true, true, true, true},    {"1.0e", true, true, true, true, true},
        {"1.0f", false, true, false, true, true},   {"1.0g", false, true, false, false, true},
        {"1.0h", false, true, false, false, false},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.version);
        Configuration c;
        buildSample(c);
        auto& u = c.store.users()[1];
        // Each value that an older reader resets is given a value other than its reset value, so
        // the reset shows.
        u.setCardFlags(0x80);
        u.setModuleGivenId(0x8003);
        u.setCodeState(TRecUsr::kCodeCollision);
        // The record for the user's second module is marked absent and under edit, with a limit of
        // 7.
        TRecUsrMod* absentEdit = c.store.userModRecord(u.id(), 2);
        absentEdit->setPresent(false);
        absentEdit->setState(TRecUsrMod::kEdit);
        absentEdit->setEntriesLimit(7);
        c.modules.loadOrder()[0]->setOptionByte(9, 0, 255);
        // The reserved block is filled with 0x3C, so whether it was kept shows in its first byte.
        std::ranges::fill(c.modules.loadOrder()[0]->reservedBlock(), 0x3C);
        const auto file = legacyFile(c, e.version, e.oldHeader);
        putBytes(dir / "old.kkd", file);
        Configuration m;
        TFileIO io(m);
        ASSERT_EQ(io.read(dir / "old.kkd", kFixedKey), kReadOk);
        EXPECT_EQ(io.lastVersion(), e.version);
        ASSERT_EQ(m.store.users().size(), 3u);
        const auto& r = m.store.users()[1];
        EXPECT_EQ(r.cardFlags(), e.cardFlagsCleared ? 0 : 0x80);
        EXPECT_EQ(r.moduleGivenId(), e.givenIdCleared ? 0 : 0x8003);
        EXPECT_EQ(r.codeState(), e.oldUserRules ? TRecUsr::kCodeFromModule : TRecUsr::kCodeCollision);
        const TRecUsrMod* mod = m.store.userModRecord(r.id(), 2);
        ASSERT_NE(mod, nullptr);
        EXPECT_EQ(mod->state(), e.oldUserRules ? TRecUsrMod::kSynced : TRecUsrMod::kEdit);
        EXPECT_EQ(mod->entriesLimit(), e.oldUserRules ? 255 : 7);
        EXPECT_EQ(m.store.userMods().size(), 9u);
        EXPECT_EQ(m.store.groupMods().size(), 3u);
        // Group records read back with an entries limit of 255 in every version.
        EXPECT_EQ(m.store.groupMods()[0].entriesLimit(), 255);
        ASSERT_EQ(m.modules.count(), 3);
        const TKloc* k = m.modules.loadOrder()[0];
        // Option byte 9 and mark 1 read back differently depending on whether the old user rules
        // apply.
        EXPECT_EQ(k->getOptionByte(9), e.oldUserRules ? 48 : 0);
        EXPECT_EQ(k->options().mark(1), e.oldUserRules ? 1 : 255);
        EXPECT_EQ(k->reservedBlock()[0], e.reservedKept ? 0x3C : 0);
        EXPECT_EQ(m.header.name(), "Biuro");
        // These header values come out the same for every version.
        EXPECT_EQ(m.header.selectedModule(), -1);
        EXPECT_EQ(m.header.archiveTime(), "0600");
        EXPECT_EQ(m.exceptions.size(), 1u);
        EXPECT_EQ(m.excValues.size(), 1u);
        // Written back as the current version, read again unchanged.
        const auto again = serialize(m);
        Configuration n;
        TFileIO io2(n);
        ASSERT_EQ(io2.readBytes(again, kFixedKey), kReadOk);
        // After being read, the file is written in the current version.
        EXPECT_EQ(io2.lastVersion(), "1.0h");
        EXPECT_EQ(serialize(n), again);
    }
}

TEST_F(FileIoTest, ReadingFallsBackToTheFixedKeyOnce) {
    Configuration c;
    buildSample(c);
    TFileIO io(c, clock);
    ASSERT_TRUE(io.write(dir / "f.kkd", kFixedKey));
    ASSERT_TRUE(io.write(dir / "d.kkd", "data key"));
    Configuration m;
    TFileIO rd(m);
    // A file written with the fixed key still reads when another key is given, through the
    // fallback.
    EXPECT_EQ(rd.readWithFallback(dir / "f.kkd", "data key"), kReadOk);
    EXPECT_EQ(rd.readWithFallback(dir / "d.kkd", "data key"), kReadOk);
    // When neither the given key nor the fixed key fits, the result is kReadWrongKey and no
    // modules are loaded.
    EXPECT_EQ(rd.readWithFallback(dir / "d.kkd", "other key"), kReadWrongKey);
    EXPECT_EQ(m.modules.count(), 0);
}
