/*
 * Tests how a module's read copies are compared with the PC-side data and how decisions move
 * differing categories. Options are compared against the module's options copy, and schedules
 * against frame and weekly images shared through `TransferEnv`. Each comparison yields a category
 * mask; `optionRows` or `scheduleRows` turn it into readable rows, and `applyDecisions` copies
 * categories toward the program or the module. Rows only exist after the matching read flag is set
 * on the live state, and the shared images use 9-byte cells whose first eight bytes carry data.
 */
#include <gtest/gtest.h>

#include "core/app/sync/compare.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/records/schedule_records.hpp"

namespace vorta {
namespace {

// Creates module 7 and points the environment at the fixture's frame and weekly vectors. Writing
// into `frames` or `weekly` afterwards therefore changes what the comparisons see.
class CompareTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.createModule(7, "Brama", ""));
        env.sharedTimeFrames = frames;
        env.sharedWeekly = weekly;
    }
    /// A module-side options copy equal to the PC page, with the options read flag set.
    CellImage& readOptions() {
        // The copy is made equal to the PC page and marked clean, so a test only needs to flip the
        // bytes it wants to differ.
        CellImage& copy = module.ensureModuleCopy(ModuleCopy::Options);
        copy = module.options();
        copy.fillMarks(kMarkClean);
        module.withLive([](TKlocLive& l) { l.readFlags[kReadFlagOptions] = 1; });
        return copy;
    }
    // Sets the live Wiegand-variant flag that decides whether transmission-format options take
    // part in the comparison.
    void setWiegand(bool on) {
        module.withLive([on](TKlocLive& l) { l.power.wiegandVariant = on ? 1 : 0; });
    }

    TKloc module;
    // 132 and 264 cells of 9 bytes each, all 0xFF.
    std::vector<std::uint8_t> frames = std::vector<std::uint8_t>(132 * 9, 0xFF);
    std::vector<std::uint8_t> weekly = std::vector<std::uint8_t>(264 * 9, 0xFF);
    TransferEnv env;
};

TEST_F(CompareTest, TransmissionFormatCountsOnlyForTheWiegandModel) {
    CellImage& copy = readOptions();
    // Option 94 is a transmission-format option. Flipping its mask bit in the copy creates exactly
    // one difference.
    const OptionBits ob = optionCatalogue(94);
    ASSERT_GE(ob.position, 0);
    setOptionByte(copy, ob.position, static_cast<std::uint8_t>(getOptionByte(copy, ob.position) ^ ob.mask),
                  255);
    // The same difference gives mask 0 on a non-Wiegand module and `kCatTransmission` on a Wiegand
    // one.
    for (const auto& [wiegand, mask] : {std::pair{false, 0}, std::pair{true, int{kCatTransmission}}}) {
        setWiegand(wiegand);
        EXPECT_EQ(compareOptions(module), mask) << wiegand;
    }
}

TEST_F(CompareTest, UncoveredCellDiffersButOptionsCompareEqualAndKeepItsMark) {
    CellImage& copy = readOptions();
    module.options().fillMarks(kMarkEdited);
    // Byte 200 falls in cell 200 / 8 = 25.
    copy.setByteAt(200, 0x42, kMarkClean); // cell 25: no option identifier lives there
    EXPECT_EQ(compareOptions(module), 0);
    // The comparison rewrites the PC page marks. A differing cell that no option covers keeps its
    // edited mark.
    EXPECT_EQ(module.options().mark(25), kMarkEdited);
    EXPECT_EQ(module.options().mark(0), kMarkClean); // identical cells need no write
}

TEST_F(CompareTest, ModuleWhoseCopiesWereNotReadIsNotCompared) {
    // No mask comes back until at least one read flag is set. Once options are read and equal, the
    // mask is 0.
    EXPECT_FALSE(comparisonMask(module, env).has_value());
    readOptions();
    ASSERT_TRUE(comparisonMask(module, env).has_value());
    EXPECT_EQ(*comparisonMask(module, env), 0);
}

TEST_F(CompareTest, OptionsDifferenceMakesRowsAndApplyMovesTheCategory) {
    CellImage& copy = readOptions();
    const OptionBits ob = optionCatalogue(27); // an "Opcje" option
    // The module value is the PC byte with the option's mask bit flipped.
    const std::uint8_t moduleValue = static_cast<std::uint8_t>(getOptionByte(copy, ob.position) ^ ob.mask);
    setOptionByte(copy, ob.position, moduleValue, kMarkClean);
    const std::uint8_t mask = compareOptions(module);
    EXPECT_TRUE(mask & kCatOptions);
    const auto rows = optionRows(module, mask);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0].caption, "Opcje");
    // With one differing category, `moduleDifference` reports 1 for this module.
    EXPECT_EQ(moduleDifference(module, env), 1);

    // To the program: the PC page takes the module's bits, nothing goes to the module.
    const ApplyResult r = applyDecisions(module, env, kCatOptions, 0, 0, 0);
    // Applying to the program writes the PC page only, so the comparison is equal again
    // afterwards.
    EXPECT_TRUE(r.anyToProgram);
    EXPECT_FALSE(r.anyToModule);
    EXPECT_EQ(optionBits(module.options(), 27), optionBits(copy, 27));
    EXPECT_EQ(compareOptions(module), 0);

    // To the module: the copy takes the PC's bits and is marked for the write-back.
    setOptionByte(module.options(), ob.position, static_cast<std::uint8_t>(moduleValue ^ ob.mask),
                  kMarkEdited);
    // Before applying toward the module, the PC bit is flipped back so the two sides differ again.
    const ApplyResult w = applyDecisions(module, env, 0, kCatOptions, 0, 0);
    EXPECT_TRUE(w.anyToModule);
    EXPECT_EQ(optionBits(copy, 27), optionBits(module.options(), 27));
    // The option's byte position divided by eight gives the cell that gets the edited mark for
    // write-back.
    EXPECT_EQ(copy.mark(ob.position / 8), kMarkEdited);
}

TEST_F(CompareTest, OptionRowsListOnlyTheDifferingOptionsAsThePanelShowsThem) {
    struct Case {
        int position;
        std::uint8_t moduleByte;
        std::uint8_t category;
        const char* pcText;
        const char* moduleText;
    };
    // The PC holds access time 5 s (stored 20), output 1 for 1 s and anti-scanner off.
    const Case cases[] = {
        {5, 12, kCatDoor, "Czas dostępu [s]: 5", "Czas dostępu [s]: 3"},
        {14, 130, kCatOutputs, "Wyjście 1 Czas działania: 1 s", "Wyjście 1 Czas działania: 2 min"},
        {16, 128, kCatOptions, "Antyskaner: Nie", "Antyskaner: Tak"},
    };
    // Each case rebuilds the read copy and the PC values, so only one option differs per
    // iteration.
    for (const Case& c : cases) {
        CellImage& copy = readOptions();
        // PC access time 20 / 4 = 5 s. Output 1 byte 1 means 1 s, and anti-scanner byte 0 means
        // off.
        setOptionByte(module.options(), 5, 20, kMarkClean);
        setOptionByte(module.options(), 14, 1, kMarkClean);
        setOptionByte(module.options(), 16, 0, kMarkClean);
        copy = module.options();
        // Module byte 12 shows as 3 s, 130 = 128 + 2 shows as 2 min, and 128 turns anti-scanner
        // on.
        setOptionByte(copy, c.position, c.moduleByte, kMarkClean);
        const auto rows = optionRows(module, compareOptions(module));
        ASSERT_EQ(rows.size(), 1u) << c.position;
        EXPECT_EQ(rows[0].bit, c.category);
        EXPECT_EQ(rows[0].pcText, c.pcText);
        EXPECT_EQ(rows[0].moduleText, c.moduleText);
    }
}

TEST_F(CompareTest, SchedulesCompareAgainstTheSharedImagesAndClearPcChangeBits) {
    module.withLive([](TKlocLive& l) { l.readFlags[kReadFlagSchedules] = 1; });
    // Both PC change bits are set. The comparison keeps the daily one because frames differ and
    // clears the weekly one because weekly images match.
    module.record().setPcChangeBits(TRecKloc::kPcChangedDaily | TRecKloc::kPcChangedWeekly);
    // Cell 3 of the PC frame image gets schedule 4 in its first byte and the frame value in the
    // next three bytes; 480 and 990 are minutes.
    frames[9 * 3 + 0] = 4; // daily schedule 4 gets the frame 08:00-16:30 on the PC
    writeFrameValue(std::span<std::uint8_t, 3>(&frames[9 * 3 + 1], 3), FrameValue{480, 990});
    EXPECT_EQ(compareSchedules(module, env), kSchTimeFrames);
    EXPECT_EQ(module.record().pcChangeBits(), TRecKloc::kPcChangedDaily);
    const auto rows = scheduleRows(module, env, kSchTimeFrames);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].caption, "Sch. dzienny 4");
    EXPECT_EQ(rows[0].pcText, "08:00-16:30");
    EXPECT_EQ(rows[0].moduleText, "-");
    // After applying to the program, the PC cell takes the module's 0xFF, which the row showed as
    // "-".
    applyDecisions(module, env, 0, 0, kSchTimeFrames, 0); // to the program
    EXPECT_EQ(frames[9 * 3], 0xFF);
    EXPECT_EQ(compareSchedules(module, env), 0);
}

} // namespace
} // namespace vorta

namespace vorta {
namespace {

/// Sets byte w of day page d in a 9-byte-cell weekly image.
void setWeeklyByte(std::span<std::uint8_t> cells, int day, int w, std::uint8_t v) {
    // Each 9-byte cell holds eight data bytes, so byte w of day d lands in cell pos / 8 at offset
    // pos % 8. For example, day 1 byte 5 gives pos 269, which is cell 33, offset 5.
    const std::size_t pos = static_cast<std::size_t>(day) * 264 + static_cast<std::size_t>(w);
    cells[(pos / 8) * 9 + pos % 8] = v;
}
// The module-side equivalent, using the image's own byte addressing.
void setModuleWeeklyByte(CellImage& img, int day, int w, std::uint8_t v) {
    img.setByteAt(day * 264 + w, v, kMarkClean);
}

// Builds a named exception record whose bytes 73 to 78 hold the start and end day, month and
// two-digit year.
std::array<std::uint8_t, 96> exceptionRecord(int d, int m, int y, int d2, int m2, int y2) {
    TRecWyjatek e = TRecWyjatek::blank();
    e.setName("Urlop");
    const std::array<int, 6> v{d, m, y, d2, m2, y2};
    for (int k = 0; k < 6; ++k)
        e.b[static_cast<std::size_t>(73 + k)] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(k)]);
    return e.b;
}

TEST_F(CompareTest, SchedulesCompareByMeaningWithReadableRowsAndEveryCategoryGoesToTheProgram) {
    module.withLive([](TKlocLive& l) { l.readFlags[kReadFlagSchedules] = 1; });
    // Both name tables view this one vector of 33-byte slots. Slot 3 is the daily name shown in
    // rows, and slot 5 later receives the weekly schedule's default name.
    std::vector<std::uint8_t> names(256 * 33, 0);
    env.dailyNames = names;
    env.weeklyNames = names;
    rec::setText(std::span(names).subspan(3 * 33, 33), "Zmiana I");
    // Frames: the same two frames of schedule 3 in other slots on the two sides compare equal.
    TimeFrameImage pcFrames(
        std::span<std::uint8_t, TimeFrameImage::kBytes>(frames.data(), TimeFrameImage::kBytes));
    // The PC puts schedule 3's two frames in slots 0 and 1 of the shared image.
    pcFrames.setSlot(0, 3, {480, 960});
    pcFrames.setSlot(1, 3, {1000, 1100});
    CellImage& modFrames = module.moduleTimeFrames();
    modFrames = CellImage(132);
    // The module holds the same frames in other records: record 5 uses its first 4-byte slot and
    // record 9 its second.
    modFrames.setRecord(5, std::array<std::uint8_t, 8>{3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}, kMarkClean);
    writeFrameValue(std::span<std::uint8_t, 3>(modFrames.bytes().data() + 5 * 9 + 1, 3),
                    FrameValue{1000, 1100});
    modFrames.setRecord(9, std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}, kMarkClean);
    writeFrameValue(std::span<std::uint8_t, 3>(modFrames.bytes().data() + 9 * 9 + 5, 3),
                    FrameValue{480, 960});
    // Weekly 5 exists on both sides (directory bytes 0 and 1: both mean "exists"); Tuesday differs.
    CellImage& modWeekly = module.moduleWeekly();
    // Day pages 0 to 6 mark weekly 5 the same on both sides. Page 7 differs only by 0 versus 1,
    // which the comparison treats as equal.
    modWeekly = CellImage(264);
    for (int d = 0; d < 7; ++d) {
        setWeeklyByte(weekly, d, 5, 0);
        setModuleWeeklyByte(modWeekly, d, 5, 0);
    }
    setWeeklyByte(weekly, 7, 5, 0);
    setModuleWeeklyByte(modWeekly, 7, 5, 1);
    setWeeklyByte(weekly, 1, 5, 3);
    // Exceptions: one on the PC, the module holds another date and a value for weekly 5.
    env.exceptions = {exceptionRecord(24, 12, 26, 26, 12, 26)};
    env.excValues = {{5, 1, 0, 170}};
    module.ensureModuleCopy(ModuleCopy::ExceptionFrames) =
        buildExceptionFrameArea(std::vector<std::array<std::uint8_t, 4>>{{2, 0x11, 0xD2, 0x58}});
    module.ensureModuleCopy(ModuleCopy::Exceptions) =
        buildExceptionArea(std::vector<std::array<std::uint8_t, 96>>{exceptionRecord(1, 5, 26, 1, 5, 26)});
    module.ensureModuleCopy(ModuleCopy::ExceptionValues) =
        buildExceptionValueArea(std::vector<std::array<std::uint8_t, 4>>{{5, 1, 0, 2}});

    // Frames compare equal by meaning. The weekly Tuesday entry differs, and all three exception
    // areas differ.
    const std::uint8_t mask = compareSchedules(module, env);
    EXPECT_EQ(mask, kSchWeekly | kSchExcFrames | kSchExceptions | kSchExcValues);
    const auto rows = scheduleRows(module, env, mask);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].caption, "Schem. tyg. 5");
    EXPECT_EQ(rows[0].pcText,
              "Pn Dostęp, Wt 3: Zmiana I, Śr Dostęp, Cz Dostęp, Pt Dostęp, So Dostęp, Nd Dostęp");
    // Only the prefix of the module text is checked, up to where Tuesday shows access instead of
    // schedule 3.
    EXPECT_EQ(rows[0].moduleText.substr(0, 19), "Pn Dostęp, Wt Dost");
    EXPECT_EQ(rows[1].caption, "Wyjątek 1");
    // The exception row carries both the exception and value bits, so one decision moves both
    // areas.
    EXPECT_EQ(rows[1].bit, kSchExceptions | kSchExcValues);
    EXPECT_EQ(rows[1].pcText, "24.12.2026-26.12.2026");
    EXPECT_EQ(rows[1].moduleText, "01.05.2026: 5 2");
    EXPECT_EQ(rows[2].moduleText, "2: 09:30-10:00");

    bool stored = false;
    env.storeExceptionLists = [&stored](const TransferEnv&) { stored = true; };
    // Applying every category to the program decodes the module's exception areas into the
    // environment lists and calls `storeExceptionLists`.
    applyDecisions(module, env, 0, 0, mask, 0);
    EXPECT_TRUE(stored);
    EXPECT_EQ(compareSchedules(module, env), 0);
    ASSERT_EQ(env.exceptions.size(), 1u);
    // The dates come from the module, but the record keeps the PC name it had at this position.
    EXPECT_EQ(TRecWyjatek{env.exceptions[0]}.name(), "Urlop"); // the name of that position is kept
    EXPECT_TRUE(TRecWyjatek{env.exceptions[0]}.oneDay());
    ASSERT_EQ(env.excSchedules.size(), 1u); // the exceptional schedule the module uses, with its default name
    EXPECT_EQ(TRecSchematWyj{env.excSchedules[0]}.name(), "Sch. dzienny wyj. 2");
    EXPECT_EQ(rec::getText(std::span(names).subspan(5 * 33, 33)), "Schem. tyg. 5");
}

} // namespace
} // namespace vorta
