/*
 * Tests drive TKlocTransfer against a FakeModule link that logs each request by op name, page,
 * record and value, and that can fail requests or run a hook on them. SetUp installs in-memory
 * settings, creates module 5 at firmware 301, and fills the transfer environment with a system
 * identifier, the shared areas, the FakeUsers store and a pause that only advances the manual
 * clock. Each test builds a fresh transfer from this state, runs one read or write, then checks
 * request counts, the bytes the link now holds and the marks left on cell images. Firmware decides
 * between block requests and single-record requests, so many tests set it first.
 */
#include "core/controller/transfer/transfer.hpp"

#include <gtest/gtest.h>

#include "core/sys/settings.hpp"
#include "fake_module.hpp"

namespace vorta {
namespace {

using test::FakeModule;
using test::Request;

// In-memory user store. It keys records by user id, counts renumberSlots calls and collects every
// id passed to removeUnheldUsers so tests can check which users the write dropped.
class FakeUsers final : public TransferUserStore {
public:
    std::map<std::uint16_t, TRecUsrKKD> records;
    std::vector<std::uint16_t> removed;
    int renumbered = 0;
    std::optional<TRecUsrKKD> moduleRecord(TRecUsrMod& a) override {
        // The key is the little-endian id in bytes 2 and 3, the same place assignment() writes it;
        // for example, id 200 gives b[2] = 200 and b[3] = 0.
        auto it = records.find(static_cast<std::uint16_t>(a.b[2] | (a.b[3] << 8)));
        if (it == records.end())
            return std::nullopt;
        return it->second;
    }
    bool userExists(std::uint16_t id) override { return records.count(id) != 0; }
    void renumberSlots(TKloc&) override { ++renumbered; }
    void rebuildUserAreas(TKloc&) override {}
    void removeUnheldUsers(std::span<const std::uint16_t> ids) override {
        removed.insert(removed.end(), ids.begin(), ids.end());
    }
};

// Builds an assignment record. Byte 0 is the presence flag, bytes 2–3 hold the id and bytes 4–5
// the slot (both little-endian), byte 6 equals the module number SetUp creates, and byte 8 is the
// state. Byte 10 starts as 0x61, and the per-user write test expects 0x20 and 0x40 to be cleared
// from it.
TRecUsrMod assignment(std::uint16_t id, int slot, std::uint8_t state, bool present = true) {
    TRecUsrMod a;
    a.b.fill(0);
    a.b[0] = present ? 1 : 0;
    a.b[2] = static_cast<std::uint8_t>(id & 0xFF);
    a.b[3] = static_cast<std::uint8_t>(id >> 8);
    a.b[4] = static_cast<std::uint8_t>(slot & 0xFF);
    a.b[5] = static_cast<std::uint8_t>(slot >> 8);
    a.b[6] = 5;
    a.b[8] = state;
    a.b[10] = 0x20 | 0x40 | 0x01;
    return a;
}

// Builds a user record with every byte set to 0x20, bytes 0–4 set to 0x10..0x14, and the id
// big-endian in bytes 6–7. This is the opposite byte order to assignment(). Passing 0xFFFF leaves
// both id bytes at 0xFF.
TRecUsrKKD userRecord(std::uint16_t id) {
    TRecUsrKKD r;
    r.b.fill(0x20);
    for (int i = 0; i < 5; ++i)
        r.b[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(0x10 + i);
    r.b[6] = static_cast<std::uint8_t>(id >> 8);
    r.b[7] = static_cast<std::uint8_t>(id & 0xFF);
    return r;
}

class TransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are global, so they are installed before the module is created. TearDown clears
        // them because the MemorySettings they point to is a fixture member that dies with the
        // test.
        setSettings(&settings);
        ASSERT_TRUE(module.createModule(5, "Drzwi", ""));
        setFirmware(301);
        env.systemId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        env.configName = "biuro";
        env.sharedTimeFrames = frames;
        env.sharedWeekly = weekly;
        env.users = &users;
        // Retries and waits in the transfer go through this pause, so they advance the manual
        // clock instead of sleeping.
        env.pause = [this](int ms) { clock.advanceMs(ms); };
    }
    void TearDown() override { setSettings(nullptr); }
    void setFirmware(int fw) {
        module.withLive([fw](TKlocLive& l) { l.power.firmware = fw; });
    }
    // Each call gives a new transfer over the fixture's shared module, link, environment and
    // progress, so state changes made between calls are visible to the next transfer.
    TKlocTransfer transfer() { return TKlocTransfer(module, link, env, progress); }

    // The clock is declared before module because module is constructed with it.
    ManualClock clock;
    MemorySettings settings;
    TKloc module{clock};
    FakeModule link;
    FakeUsers users;
    // Shared area sources filled with 0xFF: 132 × 9 bytes for the time frames and 264 × 9 for the
    // weekly area.
    std::vector<std::uint8_t> frames = std::vector<std::uint8_t>(132 * 9, 0xFF);
    std::vector<std::uint8_t> weekly = std::vector<std::uint8_t>(264 * 9, 0xFF);
    TransferEnv env;
    TransferProgress progress;
};

// On firmware 301 the area of 132 records (4 pages of 33) is read as 8 block requests, two per
// page. On firmware 201 it is read as 131 single-record requests. Progress counts all 132 records
// in both cases.
TEST_F(TransferTest, AreaReadUsesHalfPagesOrRecordsByFirmware) {
    struct Case {
        int firmware;
        bool blocks;
        int blockRequests;
        int recordRequests;
    };
    for (const Case c : {Case{301, true, 8, 0}, Case{201, false, 0, 131}}) {
        link.log.clear();
        // The seeded record is set again on each pass because the link is shared between both
        // cases.
        link.setRecordAt(3, 0, {9, 9, 9, 9, 9, 9, 9, 9});
        setFirmware(c.firmware);
        CellImage dest;
        auto t = transfer();
        // Reset so that each case's progress count starts at zero.
        progress.count = 0;
        ASSERT_TRUE(t.readArea(kAreaTimeFrames, dest, c.blocks));
        EXPECT_EQ(link.count("rdBlock"), c.blockRequests) << c.firmware;
        EXPECT_EQ(link.count("rdCell"), c.recordRequests) << c.firmware;
        // Page 3 record 0 lands at cell 66 = 2 × 33, so this area starts on page 1.
        EXPECT_EQ(dest.record(2 * 33).at(0), 9); // page 3 record 0
        EXPECT_EQ(progress.count.load(), 132);   // the area's records, whatever was skipped
    }
}

TEST_F(TransferTest, RecordReadGivesUpAfterFourFailuresInARow) {
    for (const auto& [failures, ok] : {std::pair{3, true}, std::pair{4, false}}) {
        int left = failures;
        // The post-decrement makes the predicate true for the first `failures` matching reads.
        // With 3 failures the fourth read of page 1 record 7 succeeds; with 4 failures the read
        // gives up.
        link.fail = [&left](const Request& r) {
            return r.op == "rdCell" && r.page == 1 && r.record == 7 && left-- > 0;
        };
        CellImage dest;
        EXPECT_EQ(transfer().readArea(kAreaTimeFrames, dest, false), ok) << failures;
    }
}

// All 33 option cells are marked edited. Firmware 200 writes only page 0 records 0..14 as single
// records. Firmware 201 sends one block starting at page 0 record 0, and the first 8 bytes of the
// system identifier end up in record 15. Afterwards all 33 cells are clean, and cmd12 and
// applyWrite are each sent once.
TEST_F(TransferTest, OptionsWriteByFirmware) {
    for (int c = 0; c < 33; ++c)
        module.options().setMark(c, kMarkEdited);
    setFirmware(200);
    ASSERT_TRUE(transfer().writeModule(kTransferOptions));
    EXPECT_EQ(link.count("wrBlock"), 0);
    int highest = -1;
    for (const auto& r : link.log)
        if (r.op == "wrCell" && r.page == 0)
            highest = std::max(highest, r.record);
    EXPECT_EQ(highest, 14);
    EXPECT_EQ(link.count("wrCell"), 15);

    link.log.clear();
    for (int c = 0; c < 33; ++c)
        module.options().setMark(c, kMarkEdited);
    setFirmware(201);
    ASSERT_TRUE(transfer().writeModule(kTransferOptions));
    ASSERT_EQ(link.count("wrBlock"), 1);
    EXPECT_EQ(link.log[0].page, 0);
    EXPECT_EQ(link.log[0].record, 0);
    const auto rec15 = link.recordAt(0, 15);
    EXPECT_EQ(std::vector<std::uint8_t>(rec15.begin(), rec15.end()),
              std::vector<std::uint8_t>(env.systemId.begin(), env.systemId.begin() + 8));
    for (int c = 0; c < 33; ++c)
        EXPECT_TRUE(module.options().isClean(c)) << c;
    EXPECT_EQ(link.count("cmd12"), 1);
    EXPECT_EQ(link.count("applyWrite"), 1);
}

// With writeOnlyChanges and nothing marked, no cell or block is written, but options still send
// cmd12 and applyWrite on both firmwares. Schedules send cmd29 instead. The schedules part runs on
// firmware 301, which the loop left set.
TEST_F(TransferTest, IncrementalWriteWithNothingMarkedStillSendsTheTakeOver) {
    env.writeOnlyChanges = true;
    for (int fw : {200, 301}) {
        link.log.clear();
        setFirmware(fw);
        ASSERT_TRUE(transfer().writeModule(kTransferOptions));
        EXPECT_EQ(link.count("wrCell") + link.count("wrBlock"), 0) << fw;
        EXPECT_EQ(link.count("cmd12"), 1) << fw;
        EXPECT_EQ(link.count("applyWrite"), 1) << fw;
    }
    link.log.clear();
    ASSERT_TRUE(transfer().writeModule(kTransferSchedules));
    EXPECT_EQ(link.count("cmd29"), 1);
    EXPECT_EQ(link.count("cmd12"), 0);
}

// Page 1 record 3 always fails: records 0..2 are written once and record 3 is tried 11 times,
// giving 14 wrCell requests. The area then reports kWriteFailed. Cells written before the failure
// stay clean, and the failing cell keeps its mark.
TEST_F(TransferTest, ElevenFailuresOnOneRecordEndTheWriteAndEarlierCellsStayClean) {
    setFirmware(200);
    CellImage img(132, 0x11, kMarkEdited);
    link.fail = [](const Request& r) { return r.op == "wrCell" && r.page == 1 && r.record == 3; };
    EXPECT_EQ(transfer().writeArea(kAreaTimeFrames, img, false, false), kWriteFailed);
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(img.isClean(c)) << c;
    EXPECT_FALSE(img.isClean(3));
    EXPECT_EQ(link.count("wrCell"), 3 + 11);

    // Ten failures in a row are still survived.
    int left = 10;
    link.fail = [&left](const Request& r) { return r.op == "wrCell" && left-- > 0; };
    // Only the first ten wrCell requests fail, and the write succeeds. The expected count is 132
    // minus the 3 cells already cleaned by the first run, minus one more.
    EXPECT_EQ(transfer().writeArea(kAreaTimeFrames, img, false, false), 132 - 3 - 1);
}

// The 70 frames fill two per 8-byte record with frame i+1 in byte 0 of its half, and cell 33 is
// skipped. Frame 67 would have gone to cell 33, so it starts cell 34, and frames 69 and 70 fill
// cell 35. On firmware 200, cell 0 is page 188 record 0, so the skipped cell 33 is page 189 record
// 0 and stays all 0xFF. Cell 32's second half, frame 66, is page 188 record 32 byte 4.
TEST_F(TransferTest, SeventyExceptionalFramesLeaveCellThirtyThreeEmpty) {
    for (int i = 0; i < 70; ++i)
        env.excFrames.push_back({static_cast<std::uint8_t>(i + 1), 0, 8, 0});
    const CellImage a11 = buildExceptionFrameArea(env.excFrames);
    for (int c = 0; c < 36; ++c) {
        EXPECT_EQ(a11.mark(c), c == 33 ? kMarkClean : kMarkBuilt) << c;
    }
    EXPECT_EQ(a11.record(34)[0], 67);
    EXPECT_EQ(a11.record(35)[4], 70);
    EXPECT_EQ(a11.mark(36), kMarkClean);

    setFirmware(200); // records: cell 33 is page 189 record 0
    ASSERT_TRUE(transfer().writeModule(kTransferSchedules));
    EXPECT_EQ(link.recordAt(189, 0),
              (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(link.recordAt(189, 1)[0], 67);
    EXPECT_EQ(link.recordAt(188, 32)[4], 66);
}

// A one-day exception, e[71] = 1, repeats its start bytes 73..75 as its end and pads the record
// with 0xFF. 35 exceptions need cell 35 because cell 33 is left clean. Value {3, 2, 0, 170} goes
// to byte 1 × 264 + 3: exception index 1, weekly 3. Writing erases one page per exception from
// page 192, so the value sits on page 193. The read-back subtracts the fixed block reads and
// expects two per exception.
TEST_F(TransferTest, ExceptionsSkipCellThirtyThreeAndValuesGoOnePagePerException) {
    std::array<std::uint8_t, 96> e{};
    e[73] = 24;
    e[74] = 12;
    e[75] = 26;
    e[71] = 1; // one day: the end repeats the start
    env.exceptions.assign(35, e);
    env.excValues.push_back({3, 2, 0, 170}); // weekly 3, second exception
    const CellImage a12 = buildExceptionArea(env.exceptions);
    EXPECT_EQ(a12.record(0), (std::array<std::uint8_t, 8>{24, 12, 26, 24, 12, 26, 0xFF, 0xFF}));
    EXPECT_EQ(a12.mark(33), kMarkClean);
    EXPECT_EQ(a12.mark(35), kMarkBuilt);
    const CellImage a13 = buildExceptionValueArea(env.excValues);
    EXPECT_EQ(a13.byteAt(1 * 264 + 3), 170);

    ASSERT_TRUE(transfer().writeModule(kTransferSchedules));
    int erased = 0;
    for (const auto& r : link.log)
        erased += r.op == "cmd16" && r.page >= 192 ? 1 : 0;
    EXPECT_EQ(erased, 35); // one page per exception
    EXPECT_EQ(link.at(193, 0)[3], 170);

    // Reading them back finds all 35 exceptions despite the empty cell.
    ASSERT_TRUE(transfer().readModule(kTransferSchedules));
    EXPECT_EQ(module.moduleCopy(ModuleCopy::ExceptionValues)->byteAt(264 + 3), 170);
    EXPECT_EQ(link.count("rdBlock") - 2 * (4 + 8 + 1 + 2 + 2), 35 * 2);
}

TEST_F(TransferTest, UserReadByIndexLeavesEmptyAnswersOut) {
    // User 3 gets a real record. User 40 is listed in the map but answers with id 0xFFFF. The
    // index must hold the big-endian id for user 3 and all 0xFF for user 40. Eight map reads and
    // one read per listed user are expected.
    link.users[3] = userRecord(777).b;
    link.users[40] = userRecord(0xFFFF).b;
    link.alsoInMap.insert(40); // the map says user 40 is there, its answer carries the empty identifier
    auto t = transfer();
    ASSERT_TRUE(t.readModule(kTransferUsers));
    const CellImage* index = module.moduleCopy(ModuleCopy::UserIndex);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->record(slotOfUserIndex(3))[0], 777 >> 8);
    EXPECT_EQ(index->record(slotOfUserIndex(3))[1], 777 & 0xFF);
    EXPECT_EQ(index->record(slotOfUserIndex(40)),
              (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(link.count("rdUserMap"), 8);
    EXPECT_EQ(link.count("rdUser"), 2);
    EXPECT_EQ(module.liveSnapshot().readFlags[kReadFlagUsers], 1);
}

// User 100 is added at slot 0 and user 200 is deleted at slot 1. The link receives user 100's
// record in slot 0 and 38 bytes of 0xFF in slot 1. The add settles to state 255 with rights 0x20
// and 0x40 cleared, and the delete settles to 8. User 200 goes to removeUnheldUsers. cmd11 is sent
// with record 17 for the added id and record 18 for the removed id.
TEST_F(TransferTest, PerUserWriteSendsRecordsAndSettlesStates) {
    users.records[100] = userRecord(100);
    users.records[200] = userRecord(200);
    TRecUsrMod add = assignment(100, 0, 6);
    TRecUsrMod del = assignment(200, 1, 4);
    module.userRecords() = {&add, &del};
    env.writeOnlyChanges = true;
    ASSERT_TRUE(transfer().writeModule(kTransferUsers));
    EXPECT_EQ(link.users[0], users.records[100].b);
    std::array<std::uint8_t, 38> ff{};
    ff.fill(0xFF);
    EXPECT_EQ(link.users[1], ff);
    EXPECT_EQ(add.b[8], 255);
    EXPECT_EQ(add.b[10], 0x01);  // rights 32 and 64 cleared
    EXPECT_EQ(add.b[17] & 1, 1); // the next write uses the other variant
    EXPECT_EQ(del.b[8], 8);
    EXPECT_EQ(users.removed, std::vector<std::uint16_t>{200});
    std::vector<std::pair<int, int>> ops;
    for (const auto& r : link.log)
        if (r.op == "cmd11")
            ops.emplace_back(r.record, r.value);
    EXPECT_EQ(ops, (std::vector<std::pair<int, int>>{{17, 100}, {18, 200}}));
}

TEST_F(TransferTest, PerUserWriteStopsAfterThreeFailedAttemptsAndKeepsStates) {
    users.records[100] = userRecord(100);
    users.records[101] = userRecord(101);
    TRecUsrMod a = assignment(100, 0, 6);
    TRecUsrMod b = assignment(101, 1, 6);
    module.userRecords() = {&a, &b};
    env.writeOnlyChanges = true;
    // Every write to slot 0 fails, so the job stops after three attempts. User 101 is never sent,
    // and both states stay at 6.
    link.fail = [](const Request& r) { return r.op == "wrUser" && r.record == 0; };
    EXPECT_FALSE(transfer().writeModule(kTransferUsers));
    EXPECT_EQ(link.count("wrUser"), 3);
    EXPECT_EQ(a.b[8], 6);
    EXPECT_EQ(b.b[8], 6);
}

TEST_F(TransferTest, AssignmentThatIsNotPresentIsNeverWrittenAsAUser) {
    users.records[100] = userRecord(100);
    // Not present, with state 255: the write does not send this user.
    TRecUsrMod a = assignment(100, 0, 255, false);
    module.userRecords() = {&a};
    ASSERT_TRUE(transfer().writeModule(kTransferUsers));
    EXPECT_EQ(link.count("wrUser"), 0);
}

TEST_F(TransferTest, AbortStopsAWriteAndReportsFailure) {
    setFirmware(200);
    CellImage img(132, 0x11, kMarkEdited);
    // The abort flag is raised while record 5 is being written. Records 0..5 are sent, nothing
    // after, and the area reports kWriteNothing.
    link.onRequest = [this](const Request& r) {
        if (r.op == "wrCell" && r.record == 5)
            module.abortRequest() = true;
    };
    EXPECT_EQ(transfer().writeArea(kAreaTimeFrames, img, false, false), kWriteNothing);
    EXPECT_EQ(link.count("wrCell"), 6);
}

TEST_F(TransferTest, SystemIdentifierIsWrittenAndVerified) {
    int corrupt = 2;
    // The first two read-backs of record 15 have byte 0 flipped, so verification fails twice and
    // the write is repeated. The 10-byte id spans record 15 and the first two bytes of record 16,
    // and the rest of record 16 is padded with 0xFF.
    link.onRequest = [&](const Request& r) {
        if (r.op == "rdCell" && r.record == 15 && corrupt-- > 0)
            link.at(0, 15)[0] ^= 0xFF; // the read-back differs twice
    };
    const std::array<std::uint8_t, 10> id{9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    ASSERT_TRUE(transfer().writeSystemIdentifier(id));
    EXPECT_EQ(link.recordAt(0, 15), (std::array<std::uint8_t, 8>{9, 8, 7, 6, 5, 4, 3, 2}));
    EXPECT_EQ(link.recordAt(0, 16), (std::array<std::uint8_t, 8>{1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(module.systemId(), id);
    EXPECT_GE(link.count("wrCell"), 3);
}

TEST_F(TransferTest, SynchronisedMarkerCarriesTimeOperationAndCategories) {
    link.setRecordAt(0, 17, {0xF0, 0, 0, 0, 0, 0, 0, 0});
    // The marker keeps the high bits of byte 0 and sets the given categories: 0xF0 becomes 0xF3.
    // Bytes 1..6 hold the local time with byte 1 least significant, and byte 7 holds the
    // operation. The same time is saved in the module record and under the module's settings key.
    ASSERT_TRUE(transfer().markSynchronised(1, 0x03, true));
    const auto m = link.recordAt(0, 17);
    std::int64_t t = 0;
    for (int i = 6; i >= 1; --i)
        t = (t << 8) | m[static_cast<std::size_t>(i)];
    EXPECT_EQ(t, clock.localUnixNow());
    EXPECT_EQ(m[0], 0xF3);
    EXPECT_EQ(m[7], 1);
    EXPECT_EQ(module.record().lastWrite(), t);
    EXPECT_EQ(settings.rdTxReg("Syg\\biuro\\5", "dtKKD", ""), std::to_string(t));

    // Not in sync and still different: the marker is left alone.
    link.log.clear();
    // Not synchronised, and the callback reports a difference, so markSynchronised returns false
    // without writing.
    module.withLive([](TKlocLive& l) { l.changeSummary = kSumModuleChanges; });
    EXPECT_FALSE(transfer().markSynchronised(0, 0, false, [] { return true; }));
    EXPECT_EQ(link.count("wrCell"), 0);
}

TEST_F(TransferTest, ComparisonMarkerClearsDifferingBitsThenRestores) {
    link.setRecordAt(0, 17, {0xFF, 1, 2, 3, 4, 5, 6, 0});
    // A differing category clears its bit in byte 0: 0xFF becomes 0xFE, and a comparison is
    // pending. When the callback then reports 0, the byte is restored with one cmd16, the user
    // index copy is dropped, and the comparison ends.
    ASSERT_TRUE(transfer().markComparison([] { return std::uint8_t{1}; }));
    EXPECT_EQ(link.at(0, 17)[0], 0xFE);
    EXPECT_EQ(module.liveSnapshot().changeSummary, kSumComparePending);
    module.ensureModuleCopy(ModuleCopy::UserIndex);
    EXPECT_FALSE(transfer().markComparison([] { return std::uint8_t{0}; }));
    EXPECT_EQ(link.at(0, 17)[0], 0xFF);
    EXPECT_EQ(link.count("cmd16"), 1);
    EXPECT_EQ(module.moduleCopy(ModuleCopy::UserIndex), nullptr);
    EXPECT_EQ(module.liveSnapshot().comparisonActive, 0);
}

TEST_F(TransferTest, ResetToDefaultsRunsOnlyWhenPending) {
    // With no reset pending, the link gets no request at all. Once pending, record 4 on page 0 is
    // erased to 0xFF, applyWrite is sent once, the flag is cleared and options cell 0 is marked
    // edited.
    EXPECT_FALSE(transfer().resetToDefaults());
    EXPECT_TRUE(link.log.empty());
    module.withLive([](TKlocLive& l) { l.resetPending = 1; });
    ASSERT_TRUE(transfer().resetToDefaults());
    EXPECT_EQ(link.recordAt(0, 4),
              (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(link.count("applyWrite"), 1);
    EXPECT_EQ(module.liveSnapshot().resetPending, 0);
    EXPECT_EQ(module.options().mark(0), kMarkEdited);
}

TEST_F(TransferTest, SerialIsStoredAtRegistration) {
    ASSERT_TRUE(transfer().wrSerial2FL());
    const auto id = module.record().identity();
    EXPECT_EQ(id[0], 0x12);
    // Byte 4 of the stored identity is the bitwise complement of byte 0.
    EXPECT_EQ(id[4], static_cast<std::uint8_t>(~0x12));
    EXPECT_EQ(module.liveSnapshot().identity, kIdMatches);
    EXPECT_EQ(module.liveSnapshot().registration, kRegOwn);
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

// Pairs are unordered, so (7, 3) duplicates (3, 7). A pair with a zero member is refused. Pairs
// that share one member, like (3, 9), are allowed. takeUserPairs hands over the whole queue and
// empties it.
TEST(UserPairs, APairIsQueuedOnceInEitherOrderAndNeverHalf) {
    ManualClock clock;
    TKloc k{clock};
    EXPECT_TRUE(k.queueUserPair(3, 7));
    EXPECT_FALSE(k.queueUserPair(3, 7));
    EXPECT_FALSE(k.queueUserPair(7, 3));
    EXPECT_FALSE(k.queueUserPair(0, 9)); // a missing first member
    EXPECT_FALSE(k.queueUserPair(9, 0));
    EXPECT_TRUE(k.queueUserPair(3, 9));
    ASSERT_EQ(k.userPairs().size(), 2u);
    EXPECT_EQ(k.takeUserPairs().size(), 2u);
    EXPECT_TRUE(k.userPairs().empty());
}

// writeModuleCopies does not send the pairs. sendUserPairs sends each pair in queue order as cmd11
// record 22 with the first member, then record 23 with the second.
TEST_F(TransferTest, SendingTheUserPairsSendsTheFirstThenTheSecondMemberAndEmptiesTheQueue) {
    module.queueUserPair(3, 7);
    module.queueUserPair(4, 8);
    ASSERT_TRUE(transfer().writeModuleCopies());
    EXPECT_EQ(link.count("cmd11"), 0); // the copies' write leaves the pairs to the job
    ASSERT_TRUE(transfer().sendUserPairs());
    std::vector<std::pair<int, int>> ops;
    for (const auto& r : link.log)
        if (r.op == "cmd11")
            ops.emplace_back(r.record, r.value);
    EXPECT_EQ(ops, (std::vector<std::pair<int, int>>{{22, 3}, {23, 7}, {22, 4}, {23, 8}}));
    EXPECT_TRUE(module.userPairs().empty());
}

TEST_F(TransferTest, AUserPairNotSentStaysQueued) {
    module.queueUserPair(3, 7);
    module.queueUserPair(4, 8);
    // Only the second member of the second pair fails. The first pair leaves the queue, and the
    // whole second pair stays queued.
    link.fail = [](const Request& r) { return r.op == "cmd11" && r.record == 23 && r.value == 8; };
    EXPECT_FALSE(transfer().sendUserPairs());
    ASSERT_EQ(module.userPairs().size(), 1u);
    EXPECT_EQ(module.userPairs()[0].first, 4);
    EXPECT_EQ(module.userPairs()[0].second, 8);
}

} // namespace
} // namespace vorta
