/*
 * Tests weekly schedules: their defaults on creation, day values and their range, deletion with
 * the cleanup it does in user and group module records, door option bytes and exception values,
 * and the rule that schedules used by a door are not offered to users. Option bytes are set with
 * kMarkClean so that a changed mark afterwards shows what deletion touched.
 */
#include <gtest/gtest.h>

#include "core/controller/transfer/exception_areas.hpp"
#include "core/text/ids_schedules.hpp"
#include "tests/core/schedules/schedule_fixture.hpp"

using namespace vorta;
using vorta::test::allModulesMarked;
using vorta::test::scheduleConfig;
using vorta::test::settleChanges;

TEST(WeeklySchedules, CreationGivesAccessEveryDayAndNoChangeForEveryException) {
    auto c = scheduleConfig();
    ASSERT_TRUE(addException(*c, 2026).ok);
    ASSERT_TRUE(addException(*c, 2026).ok);
    settleChanges(*c);
    // With no number given and none taken, 1 is chosen; each day starts at 0, shown as access, and
    // one no-change value is added per existing exception.
    const SchedResult r = createWeekly(*c);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.number, 1);
    EXPECT_EQ(weeklyName(*c, 1), "Schem. tyg. 1");
    for (int d = 0; d < 7; ++d)
        EXPECT_EQ(weeklyDayValue(*c, 1, d), 0);
    EXPECT_EQ(exceptionValue(*c, 1, 1), kExcNoChange);
    EXPECT_EQ(exceptionValue(*c, 1, 2), kExcNoChange);
    EXPECT_EQ(c->excValues.size(), 2u);
    EXPECT_TRUE(allModulesMarked(*c, kScheduleChangedWeekly));
    EXPECT_EQ(createWeekly(*c, 1).message, txt::kSchExists);
    EXPECT_EQ(createWeekly(*c, 255).message, txt::kSchWeeklyLimit);
    EXPECT_EQ(createWeekly(*c, 255).text(), "Wyczerpano limit schematów tygodniowych!");
}

TEST(WeeklySchedules, DayValuesChangeOnlyTheirScheduleAndTypedNumbersAbove255StoreNoAccess) {
    auto c = scheduleConfig();
    ASSERT_TRUE(createDaily(*c, 3).ok);
    ASSERT_TRUE(createWeekly(*c, 1).ok);
    ASSERT_TRUE(createWeekly(*c, 5).ok);
    ASSERT_EQ(weeklyList(*c).size(), 2u);
    ASSERT_TRUE(setWeeklyDay(*c, 5, 1, 3).ok);
    EXPECT_EQ(weeklyDayValue(*c, 5, 1), 3);
    EXPECT_EQ(weeklyDayValue(*c, 1, 1), 0);
    EXPECT_FALSE(weeklyExists(*c, 2));
    // A weekly schedule that does not exist reads 255 for every day.
    EXPECT_EQ(weeklyDayValue(*c, 2, 1), 255);
    // A number above 255 is accepted but stored as 255, while a daily schedule that does not exist
    // is refused.
    ASSERT_TRUE(setWeeklyDay(*c, 5, 2, 300).ok);
    EXPECT_EQ(weeklyDayValue(*c, 5, 2), 255);
    EXPECT_EQ(setWeeklyDay(*c, 5, 3, 7).message, txt::kSchDailyMissing);
    EXPECT_EQ(dayValueText(*c, 3), "3: Sch. dzienny 3");
    EXPECT_EQ(dayValueText(*c, 0), "Dostęp");
}

TEST(WeeklySchedules, DeletionTakesTheScheduleFromUsersGroupsDoorsAndExceptions) {
    auto c = scheduleConfig();
    ASSERT_TRUE(createWeekly(*c, 4).ok);
    ASSERT_TRUE(createWeekly(*c, 6).ok);
    ASSERT_TRUE(addException(*c, 2026).ok);
    // Users 2 and 3 use 4 in modules 1 and 2; user 3 is not present in module 2.
    ASSERT_TRUE(assignUserWeekly(*c, 2, 1, 4).ok);
    ASSERT_TRUE(assignUserWeekly(*c, 3, 2, 4).ok);
    c->store.userModRecord(3, 2)->setPresent(false);
    TRecGrupa* g = c->store.addGroup();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(assignGroupWeekly(*c, g->number(), 3, 4).ok);
    for (TRecUsrMod& r : c->store.userModsForEdit())
        r.setState(TRecUsrMod::kSynced);
    // Module 2 blocks the door by schedule 4; module 3 by schedule 6.
    c->moduleByAddress(2)->setOptionByte(26, 0xA0, kMarkClean);
    c->moduleByAddress(2)->setOptionByte(27, 4, kMarkClean);
    c->moduleByAddress(3)->setOptionByte(26, 0xA0, kMarkClean);
    c->moduleByAddress(3)->setOptionByte(27, 6, kMarkClean);
    // Both schedules are used by doors, so none is offered to users.
    EXPECT_EQ(weeklyOfferedToUsers(*c), (std::vector<int>{}));
    EXPECT_EQ(weeklyDeletionQuestion(*c, 4),
              "Schemat Schem. tyg. 4 jest wykorzystywany do sterowania odblokowaniem/zablokowaniem "
              "przejścia!\rCzy usunąć schemat tygodniowy?");
    settleChanges(*c);

    // Deletion sets 255 in every user and group record that named 4; only present users' records
    // go to edit state, and module 2's option bytes return to 0xFF with their mark no longer
    // clean.
    ASSERT_TRUE(deleteWeekly(*c, 4).ok);
    EXPECT_EQ(c->store.userModRecord(2, 1)->schedule(), 255);
    EXPECT_EQ(c->store.userModRecord(2, 1)->state(), TRecUsrMod::kEdit);
    EXPECT_EQ(c->store.userModRecord(3, 2)->schedule(), 255);
    EXPECT_EQ(c->store.userModRecord(3, 2)->state(), TRecUsrMod::kSynced); // not present: nothing to write
    EXPECT_EQ(c->store.userModRecord(2, 2)->schedule(), 0);                // other modules untouched
    EXPECT_EQ(c->store.groupModRecord(g->number(), 3)->schedule(), 255);
    EXPECT_EQ(c->moduleByAddress(2)->getOptionByte(26), 0xFF);
    EXPECT_EQ(c->moduleByAddress(2)->getOptionByte(27), 0xFF);
    EXPECT_NE(c->moduleByAddress(2)->options().mark(26 / 8), kMarkClean);
    EXPECT_EQ(c->moduleByAddress(3)->getOptionByte(27), 6);
    EXPECT_FALSE(weeklyExists(*c, 4));
    EXPECT_EQ(c->header.weeklyNames().name(4), "");
    for (const TRecWartoscWyj& v : c->excValues)
        EXPECT_NE(v.weekly(), 4);
    EXPECT_TRUE(allModulesMarked(*c, kScheduleChangedWeekly));
    // Schedule 6 is still used by module 3's door, so its question still warns; an unused schedule
    // gets only the plain question.
    EXPECT_EQ(weeklyDeletionQuestion(*c, 6).substr(0, 14), "Schemat Schem.");
    ASSERT_TRUE(createWeekly(*c, 8).ok);
    EXPECT_EQ(weeklyDeletionQuestion(*c, 8), "Czy usunąć schemat tygodniowy?");
}

TEST(WeeklySchedules, UsersAreOfferedOnlySchedulesNoDoorUsesAndLeaveTheirGroupOnAChange) {
    auto c = scheduleConfig();
    ASSERT_TRUE(createWeekly(*c, 1).ok);
    ASSERT_TRUE(createWeekly(*c, 2).ok);
    c->moduleByAddress(1)->setOptionByte(22, 0xA0, kMarkClean);
    c->moduleByAddress(1)->setOptionByte(23, 2, kMarkClean);
    // Module 1's bytes 22 and 23 name schedule 2, leaving 1 as the only schedule offered to users.
    EXPECT_EQ(weeklyOfferedToUsers(*c), (std::vector<int>{1}));
    EXPECT_EQ(assignUserWeekly(*c, 2, 0, 2).message, txt::kSchWeeklyForDoor);
    EXPECT_EQ(assignUserWeekly(*c, 2, 0, 9).message, txt::kSchWeeklyMissing);
    EXPECT_EQ(assignUserWeekly(*c, 99, 0, 1).message, txt::kSchUserMissing);

    TRecGrupa* g = c->store.addGroup();
    ASSERT_EQ(c->store.applyGroup(3, g->number()), 1);
    // Module 0 in the group call reaches user 3's records in modules 1, 2 and 3.
    ASSERT_TRUE(assignGroupWeekly(*c, g->number(), 0, 1).ok);
    for (int a : {1, 2, 3})
        EXPECT_EQ(c->store.userModRecord(3, a)->schedule(), 1);
    // The user's own change takes them out of the group and touches only module 2.
    ASSERT_TRUE(assignUserWeekly(*c, 3, 2, 255).ok);
    EXPECT_EQ(c->store.userById(3)->group(), 0);
    EXPECT_EQ(c->store.userModRecord(3, 2)->schedule(), 255);
    EXPECT_EQ(c->store.userModRecord(3, 1)->schedule(), 1);
}
