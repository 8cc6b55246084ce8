/*
 * Checks the fixed layout of a module's memory. It covers the page ranges of areas 1..13, the
 * mapping between user indices, slots and description records, and the option page's defaults with
 * its byte and bit access. It also checks the byte layout of TRecKloc, loading stored blocks,
 * image sizes and the address bookkeeping of TModuleSet. Modules come from createModule on one
 * shared ManualClock that these tests never advance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "core/controller/kloc.hpp"
#include "core/controller/models.hpp"
#include "core/controller/module_set.hpp"

using namespace vorta;

namespace {
ManualClock gClock;

// Uses EXPECT_TRUE because gtest ASSERT macros cannot be used in a function that returns a value.
std::unique_ptr<TKloc> newModule(int address) {
    auto k = std::make_unique<TKloc>(gClock);
    EXPECT_TRUE(k->createModule(address, "m", "d"));
    return k;
}
} // namespace

// Each entry is {first page, last page, page count}, with count = last - first + 1; for example,
// area 8 is 187 - 85 + 1 = 103. Numbers outside 1..13 give all -1.
TEST(AreaPages, TableOfAreasAndOutOfRangeNumbers) {
    struct Case {
        int area;
        AreaPages want;
    } cases[] = {
        {1, {0, 0, 1}},        {2, {1, 4, 4}},      {3, {5, 12, 8}},     {4, {12, 12, 1}},
        {5, {13, 20, 8}},      {6, {21, 52, 32}},   {7, {53, 84, 32}},   {8, {85, 187, 103}},
        {9, {256, 1023, 768}}, {10, {253, 253, 1}}, {11, {188, 189, 2}}, {12, {190, 191, 2}},
        {13, {192, 251, 60}},  {0, {-1, -1, -1}},   {14, {-1, -1, -1}},  {-3, {-1, -1, -1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areaPages(c.area), c.want) << "area " << c.area;
    // Cells are pages times 33 records: 103 * 33 = 3399 and 768 * 33 = 25344.
    EXPECT_EQ(areaCells(8), 3399);
    EXPECT_EQ(areaCells(9), 25344);
    EXPECT_EQ(areaCells(0), -1);
}

TEST(AreaPages, WeeklyDirectoryIsTheLastPageOfTheWeeklyArea) {
    const AreaPages weekly = areaPages(3), dir = areaPages(4);
    // Page 12 belongs to both area 3 and area 4.
    EXPECT_EQ(weekly.last, dir.first);
    // Cell 0 of the directory is cell (12 - 5) * 33 of the weekly image.
    EXPECT_EQ((dir.first - weekly.first) * kRecordsPerPage, 231);
}

// Each page has 33 records and the last one (index 32) is no user slot, so user u maps to (u / 32)
// * 33 + u % 32. For example, user 1023 maps to 31 * 33 + 31 = 1054, and page ends such as 32, 65
// and 98 map back to -1.
TEST(UserSlots, SlotsSkipTheLastRecordOfEveryPage) {
    EXPECT_EQ(slotOfUserIndex(0), 0);
    EXPECT_EQ(slotOfUserIndex(31), 31);
    EXPECT_EQ(slotOfUserIndex(32), 33);
    EXPECT_EQ(slotOfUserIndex(1023), 1054);
    EXPECT_EQ(slotOfUserIndex(1024), -1);
    EXPECT_EQ(slotOfUserIndex(-1), -1);
    for (int s : {32, 65, 98, 1055, 1056, -1})
        EXPECT_EQ(userIndexOfSlot(s), -1) << s;
    // Round trip over every user index up to kMaxUsers.
    for (int u = 0; u < kMaxUsers; ++u)
        ASSERT_EQ(userIndexOfSlot(slotOfUserIndex(u)), u);
}

// Ten users of three cells each fill 30 records of a page, so slot 10 starts the next page at
// record 33. A page-end slot such as 32 has no description.
TEST(UserSlots, DescriptionRecordsTakeThreeCellsAndTenUsersPerPage) {
    EXPECT_EQ(descriptionRecordOfSlot(0), 0);
    EXPECT_EQ(descriptionRecordOfSlot(9), 27); // records 27..29 of the first page
    EXPECT_EQ(descriptionRecordOfSlot(10), 33);
    EXPECT_EQ(descriptionRecordOfSlot(33), descriptionRecordOfSlot(slotOfUserIndex(32)));
    EXPECT_EQ(descriptionRecordOfSlot(32), -1);
    // The three records of the last slot, 1054, still fall inside area 8's 3399 cells.
    EXPECT_LE(descriptionRecordOfSlot(1054) + 2, areaCells(8) - 1);
}

// With slots 0..31 taken, the next free one is 33, not page end 32. Entries outside the slot
// range, such as -1 and 5000, are ignored.
TEST(UserSlots, FreeSlotNeverReturnsAPageEnd) {
    std::vector<int> used(32);
    std::iota(used.begin(), used.end(), 0); // slots 0..31
    EXPECT_EQ(firstFreeSlot(used), 33);
    used.push_back(-1);
    used.push_back(5000);
    EXPECT_EQ(firstFreeSlot(used), 33);
    std::vector<int> all;
    for (int s = 0; s < kSlotCount; ++s)
        if (isUsableSlot(s))
            all.push_back(s);
    // 32 pages of 32 usable slots give 1024; with every one taken, the answer is kNoFreeSlot.
    EXPECT_EQ(all.size(), 1024u);
    EXPECT_EQ(firstFreeSlot(all), kNoFreeSlot);
}

// A user record keeps its slot little-endian in bytes 4..5. Slots 0 and 1 are taken, and the third
// record holds -1, stored as 0xFF 0xFF, so 2 is free.
TEST(UserSlots, ImageFreeSlotReadsTheSlotsOfItsUserRecords) {
    auto k = newModule(3);
    std::vector<TRecUsrMod> recs(3);
    const int slots[] = {0, 1, -1};
    for (std::size_t i = 0; i < recs.size(); ++i) {
        recs[i].b[4] = static_cast<std::uint8_t>(slots[i] & 0xFF);
        recs[i].b[5] = static_cast<std::uint8_t>((slots[i] >> 8) & 0xFF);
        // The image holds pointers to records owned by recs.
        k->userRecords().push_back(&recs[i]);
    }
    EXPECT_EQ(k->freeSlot(), 2);
}

// Only bytes 0..47, which are cells 0..5, hold defaults other than 255. The rest of the page reads
// 255.
TEST(OptionsPage, NewImageHasDefaultsAndUnsetEndTimes) {
    auto k = newModule(7);
    const std::uint8_t want[48] = {1,  3,   5,   0,   0,  20,  80,  0,   0,   48,  5,   0,
                                   10, 0,   10,  10,  0,  0,   255, 255, 255, 255, 255, 255,
                                   15, 255, 255, 255, 15, 255, 255, 255, 118, 84,  5,   5,
                                   5,  5,   5,   17,  0,  0,   0,   0,   0,   0,   0,   0};
    for (int p = 0; p < 48; ++p)
        EXPECT_EQ(k->getOptionByte(p), want[p]) << "byte " << p;
    for (int p = 48; p < kPageSize; ++p)
        ASSERT_EQ(k->getOptionByte(p), 255) << "byte " << p;
    // Both end times read 4095, which isTimeSet treats as not set.
    EXPECT_EQ(optionTimeValue(k->options(), kPosUnblockEnd), 4095);
    EXPECT_EQ(optionTimeValue(k->options(), kPosBlockEnd), 4095);
    EXPECT_FALSE(isTimeSet(4095));
    for (int c = 0; c < kPageCells; ++c)
        ASSERT_TRUE(k->options().isClean(c)) << "cell " << c;
    // A new record has state 3 and no serial, and its live state starts as not answered.
    EXPECT_EQ(k->record().recordState(), 3);
    EXPECT_FALSE(k->record().hasSerial());
    EXPECT_EQ(k->liveSnapshot().changeFlags, kChgNotAnswered);
}

// Restoring the defaults puts byte 5 back to 20 and marks cells 0..5 (bytes 0..47) as edited, even
// where a byte was already at its default.
TEST(OptionsPage, DefaultsAtTheUsersRequestMarkCellsZeroToFive) {
    auto k = newModule(7);
    k->setOptionByte(5, 99, kMarkClean);
    k->setDefaultOptions(true);
    EXPECT_EQ(k->getOptionByte(5), 20);
    for (int c = 0; c < kPageCells; ++c)
        EXPECT_EQ(k->options().mark(c), c <= 5 ? kMarkEdited : kMarkClean) << "cell " << c;
}

// Byte 263 is the last byte of cell 32 (263 / 8 = 32), and the given mark 9 is stored as is.
// Positions 264 and -1 are ignored on write and read as 0.
TEST(OptionsPage, ByteAccessRefusesPositionsBeyondThePage) {
    auto k = newModule(7);
    k->setOptionByte(263, 7, 9);
    EXPECT_EQ(k->getOptionByte(263), 7);
    EXPECT_EQ(k->options().mark(32), 9);
    const auto before = k->options();
    k->setOptionByte(264, 1, 1);
    k->setOptionByte(-1, 1, 1);
    EXPECT_TRUE(k->options() == before);
    EXPECT_EQ(k->getOptionByte(264), 0);
    EXPECT_EQ(k->getOptionByte(-1), 0);
}

// Options 57 and 54 write both bits of mask 0x18 in byte 17; the set call marks cell 2 (17 / 8) as
// edited.
TEST(OptionCatalogue, AccessMethodOptionsSetAndClearBothBits) {
    auto k = newModule(1);
    k->changeOptionBits(57, 24); // card and code
    EXPECT_EQ(k->getOptionByte(17) & 0x18, 0x18);
    EXPECT_EQ(k->options().mark(2), kMarkEdited);
    EXPECT_EQ(k->optionBits(57), 24);
    EXPECT_EQ(k->optionBits(55), 8);
    k->changeOptionBits(54, 0); // card or code
    EXPECT_EQ(k->getOptionByte(17) & 0x18, 0);
}

TEST(OptionCatalogue, MaskedBitsLeaveTheOthersAndWholeBytesStoreTheValue) {
    auto k = newModule(1);
    k->setOptionByte(10, 0x05, kMarkClean);
    // With 0x05 in byte 10, a value with no bit in common with option 11's mask leaves bit 7
    // clear.
    k->changeOptionBits(11, 1); // a value outside the mask clears: callers pass the mask bits
    EXPECT_EQ(k->getOptionByte(10), 0x05);
    k->changeOptionBits(11, 0xFF); // output 1 reversed polarity, bit 7
    EXPECT_EQ(k->getOptionByte(10), 0x85);
    k->changeOptionBits(12, 0); // forced entry, bit 0
    // Clearing bit 0 turns 0x85 into 0x84.
    EXPECT_EQ(k->getOptionByte(10), 0x84);
    k->changeOptionBits(1, 37); // access time, whole byte
    // Option 1 owns the whole of byte 5, which lies in cell 0, so cell 0 is marked edited.
    EXPECT_EQ(k->getOptionByte(5), 37);
    EXPECT_EQ(k->options().mark(0), kMarkEdited);
    k->changeOptionBits(85, 0x12); // low byte of unblocking end
    EXPECT_EQ(k->getOptionByte(25), 0x12);
    EXPECT_EQ(k->optionBits(23), 0); // no bits
    EXPECT_EQ(k->optionBits(102), 0);
    EXPECT_EQ(k->optionBits(-1), 0);
    // The true flag reads the module-side copy, which reads as 0 until ensureModuleCopy creates
    // it.
    EXPECT_EQ(k->optionBits(1, true), 0); // no module-side copy read yet
    k->ensureModuleCopy(ModuleCopy::Options).setByteAt(5, 44, kMarkClean);
    EXPECT_EQ(k->optionBits(1, true), 44);
}

// Byte 0 holds the name length in code-page bytes: 14 for this 14-letter name. The address is
// little-endian in bytes 305..308, the last write in 297..304, and the serial starts at 309. Names
// longer than 32 bytes are cut to 32.
TEST(ModuleRecord, LayoutIsByteExact) {
    TRecKloc r;
    r.setName("Wejście główne");
    r.setAddress(0x01020304);
    r.setLastWrite(0x1122334455667788LL);
    const std::uint8_t serial[4] = {0x10, 0x20, 0x30, 0x40};
    r.setSerial(std::span<const std::uint8_t, 4>(serial));
    r.setRecordState(255);
    EXPECT_EQ(r.b[0], 14); // code-page length: one byte per Polish letter
    EXPECT_EQ(r.b[305], 0x04);
    EXPECT_EQ(r.b[308], 0x01);
    EXPECT_EQ(r.b[297], 0x88);
    EXPECT_EQ(r.b[304], 0x11);
    EXPECT_EQ(r.b[309], 0x10);
    EXPECT_EQ(r.b[313], 0xEF);
    EXPECT_EQ(r.b[318], 255);
    EXPECT_EQ(r.name(), "Wejście główne");
    EXPECT_TRUE(r.hasSerial());
    r.setName(std::string(40, 'x'));
    EXPECT_EQ(r.name().size(), 32u);
}

// Loading the stored bytes of one module into another reproduces the record, the options and the
// reserved block, including record bytes that no setter touches.
TEST(ModuleRecord, StoredBlocksRoundTripAndBadAddressesAreRefused) {
    auto src = newModule(42);
    src->changeOptionBits(1, 9);
    src->reservedBlock()[100] = 0xAB;
    src->record().b[700] = 0x5A; // reserved bytes survive untouched
    TKloc dst(gClock);
    ASSERT_TRUE(dst.loadStored(src->record().bytes(), src->options().bytes(), src->reservedBlock()));
    EXPECT_TRUE(std::ranges::equal(dst.record().bytes(), src->record().bytes()));
    EXPECT_TRUE(std::ranges::equal(dst.options().bytes(), src->options().bytes()));
    EXPECT_TRUE(std::ranges::equal(dst.reservedBlock(), src->reservedBlock()));

    // A stored address of 0, 256 or -1 makes loadStored refuse the record.
    for (int bad : {0, 256, -1}) {
        TRecKloc r = src->record();
        r.setAddress(bad);
        TKloc k(gClock);
        EXPECT_FALSE(k.loadStored(r.bytes(), src->options().bytes(), {})) << bad;
    }
    TKloc older(gClock); // files without the reserved block
    // An empty reserved block is accepted and leaves the block zeroed; options shorter than 297
    // bytes are refused.
    ASSERT_TRUE(older.loadStored(src->record().bytes(), src->options().bytes(), {}));
    EXPECT_EQ(older.reservedBlock()[100], 0);
    EXPECT_FALSE(older.loadStored(src->record().bytes(), src->options().bytes().first(200), {}));
}

TEST(ModuleRecord, CreateModuleRefusesAddressesOutsideTheBus) {
    TKloc k(gClock);
    EXPECT_FALSE(k.createModule(0, "a", "b"));
    EXPECT_FALSE(k.createModule(256, "a", "b"));
    EXPECT_TRUE(k.createModule(255, "a", "b"));
    EXPECT_EQ(k.address(), 255);
}

// Sizes: 297 = 33 cells × 9 bytes, 1056 = 32 pages × 33, and 3399 = 103 × 33. The exception-values
// copy exists only between ensureModuleCopy and releaseModuleCopy.
TEST(ImageSizes, ImagesHaveTheirStoredSizes) {
    TKloc k(gClock);
    EXPECT_EQ(k.options().bytes().size(), 297u);
    EXPECT_EQ(k.reservedBlock().size(), 297u);
    EXPECT_EQ(k.userIndexImage().cellCount(), 1056);
    EXPECT_EQ(k.userDescriptionImage().cellCount(), 3399);
    EXPECT_EQ(k.moduleTimeFrames().cellCount(), 132);
    EXPECT_EQ(k.moduleWeekly().cellCount(), 264);
    EXPECT_EQ(k.moduleCopy(ModuleCopy::ExceptionValues), nullptr);
    EXPECT_EQ(k.ensureModuleCopy(ModuleCopy::ExceptionValues).cellCount(), 1980);
    k.releaseModuleCopy(ModuleCopy::ExceptionValues);
    EXPECT_EQ(k.moduleCopy(ModuleCopy::ExceptionValues), nullptr);
}

// Address 0 and unknown addresses find nothing. A duplicate or zero address is refused. loadOrder
// keeps creation order while byAddress sorts, and changeAddress refuses an address already in use.
TEST(ModuleSet, ModuleByAddressZeroIsNoneAndAddressesAreUnique) {
    TModuleSet set(gClock);
    EXPECT_EQ(set.moduleByAddress(0), nullptr);
    for (int a : {9, 2, 200})
        ASSERT_NE(set.createModule(a, "m", "d"), nullptr);
    EXPECT_EQ(set.moduleByAddress(0), nullptr);
    EXPECT_EQ(set.moduleByAddress(-5), nullptr);
    EXPECT_EQ(set.moduleByAddress(3), nullptr);
    ASSERT_NE(set.moduleByAddress(200), nullptr);
    EXPECT_EQ(set.moduleByAddress(200)->address(), 200);
    EXPECT_EQ(set.createModule(9, "dup", "d"), nullptr);
    EXPECT_EQ(set.createModule(0, "bad", "d"), nullptr);
    EXPECT_EQ(set.count(), 3);

    std::vector<int> order, sorted;
    for (auto* k : set.loadOrder())
        order.push_back(k->address());
    for (auto* k : set.byAddress())
        sorted.push_back(k->address());
    EXPECT_EQ(order, (std::vector<int>{9, 2, 200}));
    EXPECT_EQ(sorted, (std::vector<int>{2, 9, 200}));

    EXPECT_FALSE(set.changeAddress(set.moduleByAddress(2), 200));
    EXPECT_TRUE(set.changeAddress(set.moduleByAddress(2), 250));
    EXPECT_EQ(set.moduleByAddress(2), nullptr);
    EXPECT_EQ(set.byAddress().back()->address(), 250);
    TKloc* removed = set.moduleByAddress(9);
    EXPECT_TRUE(set.remove(9));
    EXPECT_FALSE(set.remove(9));
    EXPECT_EQ(removed->address(), 9); // still readable by whoever held it
    EXPECT_EQ(set.count(), 2);
}

// The code is 1 plus 2 for the first bit plus 1 for the second, so (true, false) gives 3. Code 0
// has no name.
TEST(Models, CodesAndNamesFromTheVariantBits) {
    EXPECT_EQ(modelCode(false, false), 1);
    EXPECT_EQ(modelCode(false, true), 2);
    EXPECT_EQ(modelCode(true, false), 3);
    EXPECT_EQ(modelCode(true, true), 4);
    EXPECT_EQ(modelName(4), "VORTA-C2W-P");
    EXPECT_EQ(modelName(2), "VORTA-C2W");
    EXPECT_EQ(modelName(0), "");
}
