/*
 * Exercises the daily schedule operations on a fresh fixture configuration: numbering and limits
 * on creation, proposals for new frames in free minutes, the ordering of frames across schedules
 * into the record area, deletion that rewrites weekly days, and time, name and overlap checks.
 * Each test builds schedules through createDaily, setFrame and addFrame, then reads them back
 * through frameList, the name helpers or the raw header bytes. settleChanges runs before the
 * operation under test so that allModulesMarked sees only the change bits and modified flag set by
 * that operation.
 */
#include <gtest/gtest.h>

#include "core/text/ids_schedules.hpp"
#include "tests/core/schedules/schedule_fixture.hpp"

using namespace vorta;
using vorta::test::allModulesMarked;
using vorta::test::scheduleConfig;
using vorta::test::settleChanges;

namespace {

// Returns schedule n's frames as (start, end) minute pairs in frameList order, so expectations can
// be written as plain vectors.
std::vector<std::pair<int, int>> framesOf(const Configuration& c, int n) {
    std::vector<std::pair<int, int>> out;
    for (const FrameEntry& f : frameList(c, n))
        out.emplace_back(f.value.start, f.value.end);
    return out;
}

/// Makes daily schedule n with exactly the given frames.
void makeDaily(Configuration& c, int n, const std::vector<std::pair<int, int>>& frames) {
    // A new schedule already has one frame, so the first wanted frame overwrites frame 1 and only
    // the rest are added; frames must hold at least one pair or at(0) throws.
    ASSERT_TRUE(createDaily(c, n).ok);
    ASSERT_TRUE(setFrame(c, n, 1, {frames.at(0).first, frames.at(0).second}).ok);
    for (std::size_t i = 1; i < frames.size(); ++i)
        ASSERT_TRUE(addFrame(c, n, {frames[i].first, frames[i].second}).ok);
}

} // namespace

TEST(DailySchedules, CreationTakesTheLowestFreeNumberAndRefusesBadOrTakenNumbers) {
    auto c = scheduleConfig();
    for (int n = 1; n <= 4; ++n)
        ASSERT_TRUE(createDaily(*c, n).ok);
    settleChanges(*c);
    // With 1..4 taken and no number given, the lowest free number 5 is chosen; it gets a single
    // 00:00-00:30 frame and a default name.
    const SchedResult r = createDaily(*c);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, 5);
    EXPECT_EQ(framesOf(*c, 5), (std::vector<std::pair<int, int>>{{0, 30}}));
    EXPECT_EQ(dailyName(*c, 5), "Sch. dzienny 5");
    EXPECT_TRUE(allModulesMarked(*c, kScheduleChangedDaily));

    const struct {
        int number;
        TextId message;
    } refusals[] = {{3, txt::kSchExists},
                    {255, txt::kSchDailyLimit},
                    {300, txt::kSchDailyLimit},
                    {-1, txt::kSchDailyLimit}};
    // A taken number gives the exists message; 255, 300 and -1 all give the limit message.
    for (const auto& x : refusals) {
        const SchedResult bad = createDaily(*c, x.number);
        EXPECT_FALSE(bad.ok) << x.number;
        EXPECT_EQ(bad.message, x.message) << x.number;
    }
    EXPECT_EQ(createDaily(*c, 3).text(), "Podany schemat czasowy już istnieje");
}

TEST(DailySchedules, ProposalsStayInTheFreeMinutes) {
    const struct {
        std::vector<std::pair<int, int>> frames;
        bool proposed;
        int start, end;
    } cases[] = {
        // After 00:00-00:30 the next free minute is 00:31; the frame at 00:40 shortens the proposal.
        {{{0, 30}, {40, 45}, {1000, 1440}}, true, 31, 39},
        {{{0, 30}}, true, 31, 60},
        {{{600, 1430}}, true, 1431, 1440},         // ends at 23:50 -> 23:51-24:00
        {{{0, 1440}}, false, 0, 0},                // the whole day is covered
        {{{0, 100}, {110, 1440}}, true, 101, 109}, // only a gap before the remembered end is left
        {{{1300, 60}}, true, 61, 90},              // over midnight: 21:40-01:00 covers 00:00..01:00
    };
    // Each case starts from a fresh configuration so frames from earlier cases cannot shape the
    // proposal.
    for (const auto& x : cases) {
        auto c = scheduleConfig();
        makeDaily(*c, 7, x.frames);
        const auto p = proposeFrame(*c, 7);
        ASSERT_EQ(p.has_value(), x.proposed) << x.frames.size();
        if (p) {
            EXPECT_EQ(p->start, x.start) << x.frames.size();
            EXPECT_EQ(p->end, x.end) << x.frames.size();
        }
    }
    // With the whole day covered there is no proposal, so addFrame without an explicit frame
    // refuses instead of adding.
    auto c = scheduleConfig();
    makeDaily(*c, 7, {{0, 1440}});
    const SchedResult r = addFrame(*c, 7);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, txt::kSchFrameNotAdded);
}

TEST(DailySchedules, FramesAreReorderedByStartAcrossSchedules) {
    auto c = scheduleConfig();
    makeDaily(*c, 1, {{600, 700}});
    makeDaily(*c, 3, {{800, 900}});
    // The added 100-200 frame starts earliest, so it takes slot 0 ahead of schedule 1's frame, and
    // schedule 3's 800-900 frame becomes its ordinal 2.
    ASSERT_TRUE(addFrame(*c, 3, {100, 200}).ok);
    const auto all = frameList(*c);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].schedule, 3);
    EXPECT_EQ(all[0].value.start, 100);
    EXPECT_EQ(all[0].slot, 0);
    EXPECT_EQ(all[1].schedule, 1);
    EXPECT_EQ(all[2].schedule, 3);
    EXPECT_EQ(all[2].ordinal, 2);
}

TEST(DailySchedules, TwoHundredFiftySixFramesFillEverySlotButRecord32OfEachPage) {
    auto c = scheduleConfig();
    // 64 schedules of 4 frames give 256 frames, which fill every usable slot.
    for (int n = 1; n <= 64; ++n) {
        ASSERT_TRUE(createDaily(*c, n).ok) << n;
        for (int k = 1; k < 4; ++k)
            ASSERT_TRUE(addFrame(*c, n).ok) << n;
    }
    EXPECT_EQ(frameCount(*c), 256);
    EXPECT_EQ(frameCounters(*c), "Liczba ramek czasowych 256   pozostało wolnych 0");
    for (int page = 0; page < 4; ++page)
        for (int half = 0; half < 2; ++half) {
            // Each page has 33 records of two 4-byte slots in 9 bytes. For page 0, half 1: slot
            // (0*33+32)*2+1 = 65, offset kArea2 + 32*9 + 4 = kArea2 + 292, which must still read
            // 0xFF with all 256 frames placed.
            const int slot = (page * 33 + 32) * 2 + half;
            const std::size_t off =
                TConfigHeader::kArea2 + static_cast<std::size_t>(slot / 2) * 9 + (slot % 2) * 4;
            EXPECT_EQ(c->header.b[off], 0xFF) << slot;
        }
    // Once full, adding to an existing schedule and creating a new one both fail with the daily
    // limit message.
    const SchedResult more = addFrame(*c, 1);
    EXPECT_FALSE(more.ok);
    EXPECT_EQ(more.message, txt::kSchDailyLimit);
    EXPECT_EQ(createDaily(*c).message, txt::kSchDailyLimit);
}

TEST(DailySchedules, DeletingASchedulePutsNoAccessIntoTheDaysUsingItAtOnce) {
    auto c = scheduleConfig();
    makeDaily(*c, 4, {{480, 960}});
    ASSERT_TRUE(createWeekly(*c, 2).ok);
    ASSERT_TRUE(createWeekly(*c, 9).ok);
    ASSERT_TRUE(setWeeklyDay(*c, 2, 0, 4).ok);
    ASSERT_TRUE(setWeeklyDay(*c, 9, 6, 4).ok);
    // The question lists every weekly schedule whose days use schedule 4, here 2 and 9.
    EXPECT_EQ(
        dailyDeletionQuestion(*c, 4),
        "Schemat dzienny Sch. dzienny 4 jest używany w schematach tygodniowych: 2, 9.\rTe dni otrzymają "
        "brak dostępu.\rCzy usunąć schemat dzienny?");
    settleChanges(*c);
    ASSERT_TRUE(deleteDaily(*c, 4).ok);
    // Days that pointed at the deleted schedule become 255 at once, while day 0 of schedule 9
    // keeps the 0 it was created with.
    EXPECT_EQ(weeklyDayValue(*c, 2, 0), 255);
    EXPECT_EQ(weeklyDayValue(*c, 9, 6), 255);
    EXPECT_EQ(weeklyDayValue(*c, 9, 0), 0);
    EXPECT_FALSE(dailyExists(*c, 4));
    EXPECT_TRUE(allModulesMarked(*c, kScheduleChangedDaily | kScheduleChangedWeekly));
}

TEST(DailySchedules, RemovingTheLastFrameRemovesTheScheduleAndItsName) {
    auto c = scheduleConfig();
    makeDaily(*c, 6, {{60, 90}, {100, 120}});
    ASSERT_TRUE(createWeekly(*c, 1).ok);
    ASSERT_TRUE(setWeeklyDay(*c, 1, 2, 6).ok);
    // Removing frame 2 leaves frame 1; removing that one too deletes the schedule, clears its
    // stored name and sets the weekly day that used it to 255.
    ASSERT_TRUE(removeFrame(*c, 6, 2).ok);
    EXPECT_EQ(framesOf(*c, 6), (std::vector<std::pair<int, int>>{{60, 90}}));
    ASSERT_TRUE(removeFrame(*c, 6, 1).ok);
    EXPECT_TRUE(dailySchedules(*c).empty());
    EXPECT_EQ(c->header.dailyNames().name(6), "");
    EXPECT_EQ(weeklyDayValue(*c, 1, 2), 255);
    // Once the schedule is gone, the same call reports the schedule as missing rather than the
    // frame.
    EXPECT_EQ(removeFrame(*c, 6, 1).message, txt::kSchDailyMissing);
}

TEST(DailySchedules, EditedTimesOutsideTheDayAreRefusedAndNothingChanges) {
    auto c = scheduleConfig();
    makeDaily(*c, 2, {{60, 90}});
    settleChanges(*c);
    // A start of 1440, an end of 1441 and a start of -1 are each refused, while start 0 and end
    // 1440 are accepted elsewhere; refusals leave the modified flag clear.
    for (FrameValue bad : {FrameValue{1440, 1440}, FrameValue{0, 1441}, FrameValue{-1, 10}}) {
        const SchedResult r = setFrame(*c, 2, 1, bad);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, txt::kSchInvalidTime);
    }
    EXPECT_FALSE(c->store.modified());
    EXPECT_TRUE(setFrame(*c, 2, 1, {1380, 60}).ok); // over midnight is allowed
    // Schedule 2 has only one frame, so frame 5 is reported missing.
    EXPECT_EQ(setFrame(*c, 2, 5, {1, 2}).message, txt::kSchFrameMissing);
}

TEST(DailySchedules, OverlapsAreMinutesCoveredTwiceWithANeighbourCoveredTwice) {
    auto c = scheduleConfig();
    makeDaily(*c, 1, {{60, 120}, {120, 180}});
    // Frames 60-120 and 120-180 share minute 120, which hasOverlap counts, yet the drawing check
    // also needs a neighbouring minute covered twice.
    auto cov = minuteCoverage(*c, 1);
    EXPECT_TRUE(hasOverlap(*c, 1));
    EXPECT_FALSE(czyTenCzasJestWzwarciu(cov, 120)); // one minute alone is not drawn
    // Moving frame 2 to start at 100 covers 100..120 twice, so 110 is drawn while 99, covered
    // once, and 0, not covered, are not.
    ASSERT_TRUE(setFrame(*c, 1, 2, {100, 180}).ok);
    cov = minuteCoverage(*c, 1);
    EXPECT_TRUE(czyTenCzasJestWzwarciu(cov, 110));
    EXPECT_FALSE(czyTenCzasJestWzwarciu(cov, 99));
    EXPECT_FALSE(czyTenCzasJestWzwarciu(cov, 0));
    // A single frame covering the whole day overlaps nothing.
    makeDaily(*c, 2, {{0, 1440}});
    EXPECT_FALSE(hasOverlap(*c, 2));
}

TEST(DailySchedules, NamelessSchedulesReadFromAModuleGetTheDefaultName) {
    auto c = scheduleConfig();
    makeDaily(*c, 12, {{1, 2}});
    // An empty stored name is shown as the default name built from the schedule number.
    c->header.dailyNames().setName(12, "");
    EXPECT_EQ(dailyName(*c, 12), "Sch. dzienny 12");
    ASSERT_TRUE(renameDaily(*c, 12, "Biuro").ok);
    EXPECT_EQ(dailyName(*c, 12), "Biuro");
}

TEST(DailySchedules, NamesTheFileCannotKeepAreRefusedAndNothingIsCut) {
    auto c = scheduleConfig();
    makeDaily(*c, 3, {{1, 2}});
    ASSERT_TRUE(createWeekly(*c, 4).ok);
    ASSERT_TRUE(addException(*c, 2026).ok);
    ASSERT_TRUE(addExcSchedule(*c).ok);
    const int excSchedule = c->excSchedules.front().number();
    settleChanges(*c);
    const std::string dailyBefore = dailyName(*c, 3), weeklyBefore = weeklyName(*c, 4);
    const std::string excBefore = c->exceptions.front().name();
    const std::string excScheduleBefore = excScheduleName(*c, excSchedule);
    struct Row {
        std::string name;
        bool longName; // 33..64 characters: too long only for daily and weekly schedules
        const char* says;
    };
    // Each row is tried on all four kinds of name: 33 characters exceed the 32 kept for daily and
    // weekly schedules but fit the 64 of exceptions and exceptional schedules; 65 and 200
    // characters, Cyrillic, an emoji and an embedded NUL are refused everywhere.
    const Row rows[] = {
        {std::string(33, 'd'), true, "tekst dłuższy niż 32 znaków"},
        {std::string(65, 'e'), false, "tekst dłuższy niż"},
        {std::string(200, 'f'), false, "tekst dłuższy niż"},
        {"Праздник", false, "znaku \"П\" nie można zapisać"},
        {"Święto \xF0\x9F\x8E\x89", false, "nie można zapisać"},
        {std::string("Pr\0zerwa", 8), false, "znaku \"U+0000\""},
    };
    for (const Row& r : rows) {
        const SchedResult results[] = {renameDaily(*c, 3, r.name), renameWeekly(*c, 4, r.name)};
        for (const SchedResult& x : results) {
            EXPECT_FALSE(x.ok) << r.name;
            EXPECT_NE(x.text().find(r.says), std::string::npos) << x.text();
        }
        ExceptionEdit e = exceptionEdit(c->exceptions.front());
        e.name = r.name;
        const SchedResult exc[] = {applyException(*c, 1, e), renameExcSchedule(*c, excSchedule, r.name)};
        for (const SchedResult& x : exc) {
            EXPECT_EQ(x.ok, r.longName) << r.name;
            if (!r.longName) {
                EXPECT_NE(x.text().find(r.says), std::string::npos) << x.text();
            }
        }
        if (r.longName) { // fits the 64 characters of an exception: taken back for the next row
            e.name = excBefore;
            ASSERT_TRUE(applyException(*c, 1, e).ok);
            ASSERT_TRUE(renameExcSchedule(*c, excSchedule, excScheduleBefore).ok);
        }
    }
    // Every refusal left the four names as they were; nothing was shortened to fit.
    EXPECT_EQ(dailyName(*c, 3), dailyBefore);
    EXPECT_EQ(weeklyName(*c, 4), weeklyBefore);
    EXPECT_EQ(c->exceptions.front().name(), excBefore);
    EXPECT_EQ(excScheduleName(*c, excSchedule), excScheduleBefore);
    // The longest names that fit are kept whole.
    ASSERT_TRUE(renameDaily(*c, 3, std::string(31, 'x') + "ż").ok);
    // 31 ASCII letters plus one two-byte character make 32 characters in 33 bytes, so the limit
    // counts characters, not bytes.
    EXPECT_EQ(dailyName(*c, 3), std::string(31, 'x') + "ż");
}
