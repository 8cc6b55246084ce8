/*
 * Tests the exception calendar: date coverage of dated, one-day and every-year exceptions, the
 * checks applyException makes before writing, exceptions built from marked days, priority moves
 * and removals with their per-weekly values, exceptional schedules and their frames, the limits,
 * the layout of the transfer area and the year tabs. Most tests rewrite one exception in place
 * through applyException and read it back through exceptionCovers, exceptionDatesText or the raw
 * record bytes.
 */
#include <gtest/gtest.h>

#include "core/controller/transfer/exception_areas.hpp"
#include "core/text/ids_schedules.hpp"
#include "tests/core/schedules/schedule_fixture.hpp"

using namespace vorta;
using vorta::test::allModulesMarked;
using vorta::test::scheduleConfig;
using vorta::test::settleChanges;

namespace {

// Builds a named multi-day edit; the every-year cases below pass 0 for both years.
ExceptionEdit range(int sd, int sm, int sy, int ed, int em, int ey, bool everyYear) {
    ExceptionEdit e;
    e.name = "X";
    e.startDay = sd;
    e.startMonth = sm;
    e.startYear = sy;
    e.endDay = ed;
    e.endMonth = em;
    e.endYear = ey;
    e.everyYear = everyYear;
    e.oneDay = false;
    return e;
}

} // namespace

TEST(ExceptionCalendar, CoverageOfRangesOneDaysAndEveryYearRanges) {
    auto c = scheduleConfig();
    ASSERT_TRUE(addException(*c, 2026).ok);
    const struct {
        ExceptionEdit edit;
        CalDate date;
        bool covered;
    } cases[] = {
        {range(24, 12, 0, 2, 1, 0, true), {2026, 12, 31}, true}, // over the year end, both ends
        {range(24, 12, 0, 2, 1, 0, true), {2026, 1, 1}, true},
        {range(24, 12, 0, 2, 1, 0, true), {2026, 1, 3}, false},
        {range(24, 12, 0, 2, 1, 0, true), {2026, 12, 23}, false},
        {range(10, 3, 0, 20, 3, 0, true), {2031, 3, 20}, true},
        {range(30, 12, 2026, 2, 1, 2027, false), {2027, 1, 2}, true},
        {range(30, 12, 2026, 2, 1, 2027, false), {2027, 12, 30}, false}, // dated ranges do not repeat
        {range(5, 5, 2026, 5, 5, 2026, false), {2026, 5, 5}, true},
    };
    // The same exception 1 is rewritten for each case, so each check sees only that case's dates.
    for (const auto& x : cases) {
        ASSERT_TRUE(applyException(*c, 1, x.edit).ok);
        EXPECT_EQ(exceptionCovers(c->exceptions[0], x.date), x.covered)
            << x.date.day << "." << x.date.month << "." << x.date.year;
    }
    // A one-day every-year exception on 29 February covers it in 2028 but does not spill over to 1
    // March in 2027, and its text shows day and month without a year.
    ExceptionEdit leap;
    leap.name = "29 lutego";
    leap.startDay = 29;
    leap.startMonth = 2;
    leap.everyYear = true;
    leap.oneDay = true;
    ASSERT_TRUE(applyException(*c, 1, leap).ok);
    EXPECT_TRUE(exceptionCovers(c->exceptions[0], {2028, 2, 29}));
    EXPECT_FALSE(exceptionCovers(c->exceptions[0], {2027, 3, 1}));
    EXPECT_EQ(exceptionDatesText(c->exceptions[0]), "29.02");
}

TEST(ExceptionCalendar, TheEditorRefusesEmptyNamesBadDatesAndDatedEndsBeforeStarts) {
    auto c = scheduleConfig();
    ASSERT_TRUE(addException(*c, 2026).ok);
    // A copy of the record is kept so each refusal can be checked to leave its bytes untouched.
    const TRecWyjatek before = c->exceptions[0];
    ExceptionEdit noName = range(1, 1, 2026, 2, 1, 2026, false);
    noName.name = "";
    ExceptionEdit feb29 = range(29, 2, 2027, 1, 3, 2027, false);
    const struct {
        ExceptionEdit edit;
        TextId message;
    } cases[] = {
        {noName, txt::kSchEnterExceptionName},
        {feb29, txt::kSchEnterCorrectDate},
        {range(31, 4, 2026, 1, 5, 2026, false), txt::kSchEnterCorrectDate},
        {range(1, 13, 2026, 1, 1, 2027, false), txt::kSchEnterCorrectDate},
        {range(1, 5, 2026, 30, 4, 2026, false), txt::kSchEndBeforeStart},
        {range(1, 1, 2027, 31, 12, 2026, false), txt::kSchEndBeforeStart},
    };
    // 29.02.2027 is refused because 2027 is not a leap year, as are 31 April and month 13; the
    // last two cases end before they start.
    for (const auto& x : cases) {
        const SchedResult r = applyException(*c, 1, x.edit);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, x.message);
        EXPECT_EQ(c->exceptions[0].b, before.b);
    }
    EXPECT_EQ(applyException(*c, 1, noName).text(), "Wprowadź nazwę wyjątku!");
}

TEST(ExceptionCalendar, MarkedDaysMustBeContinuous) {
    auto c = scheduleConfig();
    // 30 April and 2 May skip 1 May, so nothing is created; the same days given in reverse order
    // are continuous and become a 30.04-01.05 range.
    EXPECT_EQ(createExceptionFromDays(*c, {{2026, 4, 30}, {2026, 5, 2}}).message, txt::kSchNotContinuous);
    EXPECT_TRUE(c->exceptions.empty());
    ASSERT_TRUE(createExceptionFromDays(*c, {{2026, 5, 1}, {2026, 4, 30}}).ok);
    ASSERT_EQ(c->exceptions.size(), 1u);
    EXPECT_EQ(c->exceptions[0].name(), "Wyjątek 1");
    EXPECT_EQ(exceptionDatesText(c->exceptions[0]), "30.04.2026-01.05.2026");
    ASSERT_TRUE(createExceptionFromDays(*c, {{2026, 12, 31}, {2027, 1, 1}}).ok); // over the year end
    // A single marked day becomes a one-day exception, the third one created.
    ASSERT_TRUE(createExceptionFromDays(*c, {{2026, 6, 1}}).ok);
    EXPECT_TRUE(c->exceptions[2].oneDay());
}

TEST(ExceptionCalendar, PriorityMovesAndRemovalsKeepEveryValueWithItsException) {
    auto c = scheduleConfig();
    ASSERT_TRUE(createWeekly(*c, 1).ok);
    ASSERT_TRUE(createWeekly(*c, 2).ok);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(addException(*c, 2026).ok);
    // Weekly 1 gets access for exception 1 and no access for exception 3, weekly 2 no access for
    // exception 1; every other pair stays no change.
    ASSERT_TRUE(setExceptionValue(*c, 1, 1, kExcAccess).ok);
    ASSERT_TRUE(setExceptionValue(*c, 2, 1, kExcNoAccess).ok);
    ASSERT_TRUE(setExceptionValue(*c, 1, 3, kExcNoAccess).ok);
    settleChanges(*c);
    // Moving exception 3 to position 1 shifts the others down by one, and each value follows its
    // exception rather than its position.
    ASSERT_TRUE(moveException(*c, 3, 1).ok);
    EXPECT_EQ(c->exceptions[0].name(), "Wyjątek 3");
    EXPECT_EQ(c->exceptions[1].name(), "Wyjątek 1");
    EXPECT_EQ(exceptionValue(*c, 1, 1), kExcNoAccess); // the old third
    EXPECT_EQ(exceptionValue(*c, 1, 2), kExcAccess);   // the old first, unchanged
    EXPECT_EQ(exceptionValue(*c, 2, 2), kExcNoAccess);
    EXPECT_EQ(exceptionValue(*c, 2, 3), kExcNoChange);
    EXPECT_TRUE(allModulesMarked(*c, kScheduleChangedWeekly));
    // Removing the new first, the old third, brings the old first back to position 1 with its
    // values; two weeklies times two exceptions leave 4 values.
    ASSERT_TRUE(removeException(*c, 1).ok);
    EXPECT_EQ(c->exceptions[0].name(), "Wyjątek 1");
    EXPECT_EQ(exceptionValue(*c, 1, 1), kExcAccess);
    EXPECT_EQ(exceptionValue(*c, 2, 1), kExcNoAccess);
    EXPECT_EQ(c->excValues.size(), 4u);
}

TEST(ExceptionCalendar, ExceptionalSchedulesFramesAndValues) {
    auto c = scheduleConfig();
    ASSERT_TRUE(createWeekly(*c, 1).ok);
    ASSERT_TRUE(addException(*c, 2026).ok);
    ASSERT_EQ(addExcSchedule(*c).number, 1);
    ASSERT_EQ(addExcSchedule(*c).number, 2);
    EXPECT_EQ(excScheduleName(*c, 2), "Sch. dzienny wyj. 2");
    // The new schedule starts with 0-30 and each added frame follows the last one: 31-60, then
    // 61-90.
    ASSERT_TRUE(addExcFrame(*c, 1).ok);
    ASSERT_TRUE(addExcFrame(*c, 1).ok);
    EXPECT_EQ(excFramesOf(*c, 1), (std::vector<FrameValue>{{0, 30}, {31, 60}, {61, 90}}));
    // The selected frame goes, not the first one.
    ASSERT_TRUE(removeExcFrame(*c, 1, 2).ok);
    EXPECT_EQ(excFramesOf(*c, 1), (std::vector<FrameValue>{{0, 30}, {61, 90}}));
    // Nothing is added after a frame ending at 23:59 or later.
    ASSERT_TRUE(setExcFrame(*c, 2, 1, {1000, 1439}).ok);
    EXPECT_EQ(addExcFrame(*c, 2).message, txt::kSchExcFrameAfterEnd);
    ASSERT_TRUE(setExcFrame(*c, 2, 1, {1000, 1438}).ok);
    // Ending at 1438 leaves one minute, so the added frame is 1439-1440.
    ASSERT_TRUE(addExcFrame(*c, 2).ok);
    EXPECT_EQ(excFramesOf(*c, 2).back(), (FrameValue{1439, 1440}));
    // Removing a schedule turns the values naming it into no access.
    ASSERT_TRUE(setExceptionValue(*c, 1, 1, 2).ok);
    EXPECT_EQ(exceptionValueText(*c, 2), "Sch. dzienny wyj. 2");
    // Value 2 names exceptional schedule 2; 9 names no schedule and is refused.
    EXPECT_EQ(setExceptionValue(*c, 1, 1, 9).message, txt::kSchExcScheduleMissing);
    ASSERT_TRUE(removeExcSchedule(*c, 2).ok);
    // The value that named schedule 2 is now no access, and schedule 2 has no frames.
    EXPECT_EQ(exceptionValue(*c, 1, 1), kExcNoAccess);
    EXPECT_TRUE(excFramesOf(*c, 2).empty());
    // The last frame takes its schedule with it.
    ASSERT_TRUE(removeExcFrame(*c, 1, 1).ok);
    ASSERT_TRUE(removeExcFrame(*c, 1, 1).ok);
    // Schedule 1 had two frames left, so the second removal deletes it and the lookup returns
    // null.
    EXPECT_EQ(excSchedule(*c, 1), nullptr);
}

TEST(ExceptionCalendar, LimitsRefuseFurtherAdditions) {
    auto c = scheduleConfig();
    // 60 exceptions are allowed; both ways of adding refuse a 61st.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(addException(*c, 2026).ok);
    EXPECT_EQ(addException(*c, 2026).message, txt::kSchExceptionLimit);
    EXPECT_EQ(createExceptionFromDays(*c, {{2026, 1, 1}}).message, txt::kSchExceptionLimit);
    // Each of the 128 schedules brings one frame, so 128 frames exist; one more fits and the next
    // is refused.
    for (int i = 0; i < 128; ++i)
        ASSERT_TRUE(addExcSchedule(*c).ok) << i;
    EXPECT_EQ(addExcSchedule(*c).message, txt::kSchExcScheduleLimit);
    ASSERT_TRUE(addExcFrame(*c, 1).ok); // the 129th frame
    EXPECT_EQ(addExcFrame(*c, 1).message, txt::kSchExcFrameLimit);
}

TEST(ExceptionCalendar, The34thExceptionGoesToRecord34AndRecord33StaysEmpty) {
    auto c = scheduleConfig();
    // Exception i is the single day 1 + i % 28 of month 1 + i / 28; for i = 33 that is 6 February.
    for (int i = 0; i < 34; ++i) {
        ASSERT_TRUE(addException(*c, 2026).ok);
        ASSERT_TRUE(applyException(*c, i + 1,
                                   range(1 + i % 28, 1 + i / 28, 2026, 1 + i % 28, 1 + i / 28, 2026, false))
                        .ok);
    }
    std::vector<std::array<std::uint8_t, 96>> raw;
    for (const TRecWyjatek& e : c->exceptions)
        raw.push_back(e.b);
    const CellImage area = buildExceptionArea(raw);
    const auto r33 = area.record(33);
    // Record 33 stays all 0xFF even though 34 exceptions exist.
    EXPECT_TRUE(std::all_of(r33.begin(), r33.end(), [](std::uint8_t b) { return b == 0xFF; }));
    const auto r34 = area.record(34);
    EXPECT_EQ(r34[0], 6); // the 34th: 6 February 2026
    EXPECT_EQ(r34[1], 2);
    // The year is stored as 2026 - 2000 = 26.
    EXPECT_EQ(r34[2], 26);
}

TEST(ExceptionCalendar, YearTabsStartFiveYearsBackButNotBefore2006AndMarkYearsWithExceptions) {
    // Tabs run from five years before the given year, 2021..2031 for 2026, but never start before
    // 2006.
    EXPECT_EQ(calendarTabYears(2026).front(), 2021);
    EXPECT_EQ(calendarTabYears(2026).size(), 11u);
    EXPECT_EQ(calendarTabYears(2008).front(), 2006);
    auto c = scheduleConfig();
    // A range over the year end marks both years.
    ASSERT_TRUE(createExceptionFromDays(*c, {{2026, 12, 31}, {2027, 1, 1}}).ok);
    EXPECT_TRUE(yearHasException(*c, 2026));
    EXPECT_TRUE(yearHasException(*c, 2027));
    EXPECT_FALSE(yearHasException(*c, 2028));
    // There is one entry per day of 2026, 365 in this non-leap year, each listing the exceptions
    // covering that day: 31 December has exception 1, 1 January none.
    const auto coverage = yearCoverage(*c, 2026);
    ASSERT_EQ(coverage.size(), 365u);
    EXPECT_EQ(coverage.back(), (std::vector<int>{1}));
    EXPECT_TRUE(coverage.front().empty());
}
