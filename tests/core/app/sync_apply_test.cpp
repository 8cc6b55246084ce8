#include <gtest/gtest.h>

#include "core/app/sync/apply_comparison.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {
namespace {

class ApplyComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(module.createModule(7, "Brama", ""));
        env.sharedTimeFrames = frames;
        env.sharedWeekly = weekly;
        // The module's options copy differs from the PC page in one "Opcje" and one "LCD" option.
        CellImage& copy = module.ensureModuleCopy(ModuleCopy::Options);
        copy = module.options();
        copy.fillMarks(kMarkClean);
        module.withLive([](TKlocLive& l) { l.readFlags[kReadFlagOptions] = 1; });
        for (int id : {27, 69}) {
            const OptionBits ob = optionCatalogue(id);
            setOptionByte(copy, ob.position,
                          static_cast<std::uint8_t>(getOptionByte(copy, ob.position) ^ ob.mask), kMarkClean);
        }
        rows = optionRows(module, compareOptions(module));
        ASSERT_EQ(rows.size(), 2u);
        queue.add(0, nullptr, 0, kTransferAll, kJobReadAll); // something already waiting
    }
    const CellImage& copy() { return *module.moduleCopy(ModuleCopy::Options); }
    ApplyOutcome apply(std::vector<Decision> decisions, bool portOpen) {
        return applyComparison(module, env, collectDecisions(rows, decisions), portOpen, queue);
    }

    TKloc module;
    std::vector<std::uint8_t> frames = std::vector<std::uint8_t>(132 * 9, 0xFF);
    std::vector<std::uint8_t> weekly = std::vector<std::uint8_t>(264 * 9, 0xFF);
    TransferEnv env;
    std::vector<CompareRow> rows;
    TKolejka queue;
};

TEST_F(ApplyComparisonTest, OnlyToTheProgramWritesNothingToTheModuleAndMarksTheConfigurationChanged) {
    const auto before = std::vector<std::uint8_t>(copy().bytes().begin(), copy().bytes().end());
    const ApplyOutcome out = apply({Decision::ToProgram, Decision::ToProgram}, true);
    EXPECT_TRUE(out.configurationChanged);
    EXPECT_FALSE(out.writeQueued || out.portError);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), copy().bytes().begin())); // copy untouched
    for (int c = 0; c < kPageCells; ++c)
        EXPECT_EQ(copy().mark(c), kMarkClean) << c; // nothing marked for a write-back
    EXPECT_EQ(compareOptions(module), 0);           // the PC page took the module's values
    // The queue keeps what waited and only gets the module's verifying read, never a write.
    const auto items = queue.items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].type, kJobReadCompare);
    EXPECT_EQ(items[1].key, 7);
    EXPECT_TRUE(out.verifyQueued);
}

TEST_F(ApplyComparisonTest, ToTheModuleQueuesTheSynchronisationWriteOrReportsTheClosedPort) {
    const ApplyOutcome closed = apply({Decision::Undecided, Decision::ToModule}, false);
    EXPECT_TRUE(closed.portError);
    EXPECT_FALSE(closed.writeQueued || closed.configurationChanged);
    EXPECT_EQ(queue.size(), 1); // nothing queued, nothing cleared

    const ApplyOutcome open = apply({Decision::ToProgram, Decision::ToModule}, true);
    EXPECT_TRUE(open.writeQueued && open.configurationChanged);
    EXPECT_FALSE(open.portError || open.verifyQueued);
    const auto items = queue.items();
    ASSERT_EQ(items.size(), 1u); // the queue was cleared first
    EXPECT_EQ(items[0].type, kJobWriteCompared);
    EXPECT_EQ(items[0].kind, kTransferCopies);
    EXPECT_EQ(items[0].key, 7);
    EXPECT_EQ(items[0].module, &module);
    EXPECT_EQ(optionBits(copy(), 69), optionBits(module.options(), 69)); // LCD goes to the module
}

TEST(CollectDecisions, DecidedRowsBecomeCategoryBitsPerDirection) {
    using K = CompareRow::Kind;
    const std::vector<CompareRow> rows = {
        {K::Options, kCatOptions, 0, "", "", ""},
        {K::Options, kCatLcd, 0, "", "", ""},
        {K::Options, kCatDst, 0, "", "", ""},
        {K::TimeFrames, kSchTimeFrames, 4, "", "", ""},
        {K::TimeFrames, kSchTimeFrames, 9, "", "", ""},
        {K::Weekly, kSchWeekly, 1, "", "", ""},
        {K::Exception, kSchExceptions | kSchExcValues, 2, "", "", ""},
    };
    using D = Decision;
    // Two daily schedule rows of one category decided both ways: the category goes to the program.
    // An exception row goes to the program too: the module's exception areas are decoded into the lists.
    const DecidedBits b =
        collectDecisions(rows, std::vector<D>{D::ToProgram, D::ToModule, D::Undecided, D::ToModule,
                                              D::ToProgram, D::Undecided, D::ToProgram});
    EXPECT_EQ(b.optionsToProgram, kCatOptions);
    EXPECT_EQ(b.optionsToModule, kCatLcd);
    EXPECT_EQ(b.schedulesToProgram, kSchTimeFrames | kSchExceptions | kSchExcValues);
    EXPECT_EQ(b.schedulesToModule, 0); // the weekly row has no decision
    EXPECT_FALSE(collectDecisions(rows, {}).any());
    EXPECT_EQ(collectDecisions(rows, std::vector<D>(rows.size(), D::ToModule)).schedulesToModule,
              kSchTimeFrames | kSchWeekly | kSchExceptions | kSchExcValues);
}

} // namespace
} // namespace vorta
