// Copying one module's settings onto another: what the target takes, what it keeps and what it marks.
#include <gtest/gtest.h>

#include "core/config/module_copy.hpp"

using namespace vorta;

namespace {

// Fixture with one module at address 4. Every part that the copy is expected to carry holds
// non-default bytes, so a part left uncopied shows up as a mismatch on the target.
class ModuleCopy : public ::testing::Test {
protected:
    Configuration config;
    // Points into config, which owns the module. It is set in SetUp from addModule.
    TKloc* source = nullptr;

    void SetUp() override {
        source = config.addModule(4);
        ASSERT_NE(source, nullptr);
        // Distinct settings in every copied part of the source.
        for (int cell = 0; cell < source->options().cellCount(); ++cell) {
            // Each cell gets its own byte value. For example, cell 0 holds eight 1s and cell 3
            // holds eight 4s, so a cell copied to the wrong index fails the comparison.
            const std::uint8_t v = static_cast<std::uint8_t>(cell + 1);
            const std::array<std::uint8_t, kRecordSize> data{v, v, v, v, v, v, v, v};
            // Stored with kMarkClean, so any kMarkEdited later seen on the target comes from the
            // copy and not from this setup.
            source->options().setRecord(cell, data, kMarkClean);
        }
        // The first and last bytes of the reserved block are set, so a copy that covers only part
        // of the block is caught.
        source->reservedBlock()[0] = 0x5A;
        source->reservedBlock()[kReservedBlockSize - 1] = 0xA5;
        source->userIndexImage().setByteAt(100, 0x11, 2);
        source->userCodeImage().setByteAt(7, 0x22, 2);
        source->userDescriptionImage().setByteAt(3000, 0x33, 2);
        // This byte sits at index kCopyKeptRecordBytes, the first one after the prefix an existing
        // target keeps. A new target is expected to receive it.
        source->record().bytes()[kCopyKeptRecordBytes] = 0x77;
        const std::array<std::uint8_t, 4> serial{1, 2, 3, 4};
        // The source has a serial, so a new target reporting no serial shows that the serial is
        // not carried over.
        source->record().setSerial(serial);
    }

    // Finds a cell's mark byte in a header area: cells are kCellSize apart from the area start,
    // and the mark follows the kRecordSize data bytes. For example, cell 2 of area A is at A + 2 *
    // kCellSize + kRecordSize.
    std::uint8_t headerMark(std::size_t area, std::size_t cell) const {
        return config.header.b[area + cell * kCellSize + kRecordSize];
    }
};

TEST_F(ModuleCopy, NewTargetIsCreatedWithTheSourceSettingsAndItsOwnRecord) {
    TKloc* target = copyModule(config, 4, 9);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(config.moduleByAddress(9), target);
    EXPECT_EQ(target->address(), 9);
    // A new target gets a name built from its own address instead of the source name.
    EXPECT_EQ(target->record().name(), "Moduł o adresie 9");
    EXPECT_FALSE(target->record().hasSerial());
    EXPECT_EQ(target->record().bytes()[kCopyKeptRecordBytes], 0x77);
    for (int cell = 0; cell < target->options().cellCount(); ++cell)
        EXPECT_EQ(target->options().record(cell), source->options().record(cell)) << cell;
    EXPECT_TRUE(std::ranges::equal(target->reservedBlock(), source->reservedBlock()));
    EXPECT_EQ(target->userIndexImage(), source->userIndexImage());
    EXPECT_EQ(target->userCodeImage(), source->userCodeImage());
    EXPECT_EQ(target->userDescriptionImage(), source->userDescriptionImage());
}

// Cell 3 is the one option cell that keeps the source's clean mark. The time-frame and weekly
// areas of the shared header get mark 1 on every cell.
TEST_F(ModuleCopy, TargetOptionsExceptCellThreeAndTheSharedSchedulesAreMarkedChanged) {
    TKloc* target = copyModule(config, 4, 9);
    ASSERT_NE(target, nullptr);
    for (int cell = 0; cell < target->options().cellCount(); ++cell)
        EXPECT_EQ(target->options().mark(cell), cell == 3 ? kMarkClean : kMarkEdited) << cell;
    for (std::size_t cell = 0; cell < TimeFrameImage::kCells; ++cell)
        ASSERT_EQ(headerMark(TConfigHeader::kArea2, cell), 1) << cell;
    for (std::size_t cell = 0; cell < WeeklyImage::kCells; ++cell)
        ASSERT_EQ(headerMark(TConfigHeader::kArea3, cell), 1) << cell;
    // The data of the shared images is left as it was; the byte after area 3 too.
    EXPECT_EQ(config.header.b[TConfigHeader::kArea2], 255);
    // This byte lies just past the last weekly cell, so it shows the marking stops at
    // WeeklyImage::kCells.
    EXPECT_EQ(config.header.b[TConfigHeader::kArea3 + WeeklyImage::kBytes], 0);
    // The source itself is untouched.
    EXPECT_EQ(source->options().mark(0), kMarkClean);
}

TEST_F(ModuleCopy, ExistingTargetKeepsNameIdentityAndAddress) {
    TKloc* existing = config.addModule(12);
    ASSERT_NE(existing, nullptr);
    existing->record().setName("Drzwi główne");
    const std::array<std::uint8_t, 4> serial{9, 8, 7, 6};
    existing->record().setSerial(serial);
    const auto keptBefore = std::vector<std::uint8_t>(
        existing->record().bytes().begin(), existing->record().bytes().begin() + kCopyKeptRecordBytes);
    // Copying onto an address already in use returns that same module and adds none; the count
    // stays at 2.
    EXPECT_EQ(copyModule(config, 4, 12), existing);
    EXPECT_EQ(config.modules.count(), 2);
    // The first kCopyKeptRecordBytes bytes of the target record are compared before and after the
    // copy.
    EXPECT_TRUE(std::ranges::equal(keptBefore, existing->record().bytes().first(kCopyKeptRecordBytes)));
    EXPECT_EQ(existing->record().name(), "Drzwi główne");
    // Cell 20 is one sample of the option cells being overwritten.
    EXPECT_EQ(existing->options().record(20), source->options().record(20));
}

TEST_F(ModuleCopy, RefusedCopiesChangeNothing) {
    const TConfigHeader headerBefore = config.header;
    // The refused pairs are: source 5, which does not exist; a module copied onto its own address;
    // and targets 0 and 256, which lie outside the bus addresses 1..255.
    for (const auto& [from, to] : std::vector<std::pair<int, int>>{{5, 9}, {4, 4}, {4, 0}, {4, 256}}) {
        EXPECT_EQ(copyModule(config, from, to), nullptr) << from << "->" << to;
        EXPECT_EQ(config.modules.count(), 1);
    }
    // The header is compared byte for byte, so a refused copy must not even mark the shared
    // schedules.
    EXPECT_EQ(config.header.b, headerBefore.b);
    // Copying a module's settings onto itself leaves the header and the option marks as they were.
    copyModuleSettings(*source, *source, config.header);
    EXPECT_EQ(config.header.b, headerBefore.b);
    EXPECT_EQ(source->options().mark(0), kMarkClean);
}

} // namespace
