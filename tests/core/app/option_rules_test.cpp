/*
 * Tests the rules that read and write a controller module's option page: times of day as text and
 * as stored byte pairs, a schedule instead of a time, summer-time dates, backlight nibbles,
 * options that switch other options off or make them unavailable, and the time pattern that only
 * one module of a set keeps. Most tests start from a page filled by setDefaultOptions and check
 * single bytes through getOptionByte, so the expected numbers show where each option lives. Some
 * tests also check the page's mark 2, which an edit sets to kMarkEdited. The last test works on a
 * whole TModuleSet rather than one page.
 */
#include "core/app/option_rules.hpp"

#include <gtest/gtest.h>

#include "core/model/configuration.hpp"
#include "core/controller/kloc.hpp"
#include "core/controller/module_set.hpp"
#include "core/controller/options_page.hpp"

namespace vorta {
namespace {

// Every option test starts from the defaults, so each expected byte is a default value plus the
// one change the test makes.
CellImage defaultPage() {
    CellImage page(33);
    setDefaultOptions(page, false);
    return page;
}

// Minutes 0 to 1440 show as HH:MM, with 1440 as "24:00", and anything outside gives empty text.
// Parsing takes exactly two digits, a colon and two digits, up to 24:00, and gives -1 for the
// rest, including one-digit hours and a trailing space.
TEST(OptionRules, TimeOfDayTextBothWays) {
    const struct {
        int minutes;
        const char* text;
    } shown[] = {{0, "00:00"}, {75, "01:15"}, {1439, "23:59"}, {1440, "24:00"},
                 {1441, ""},   {4095, ""},    {-1, ""}};
    for (const auto& c : shown)
        EXPECT_EQ(timeOfDayShown(c.minutes), c.text) << c.minutes;
    const struct {
        const char* text;
        int minutes;
    } parsed[] = {{"00:00", 0}, {"23:59", 1439}, {"24:00", 1440}, {"24:01", -1}, {"12:60", -1},
                  {"7:30", -1}, {"07:30 ", -1},  {"ab:cd", -1},   {"07.30", -1}, {"", -1}};
    for (const auto& c : parsed)
        EXPECT_EQ(timeOfDayParsed(c.text), c.minutes) << c.text;
}

// A time pair is stored high byte first: 1000 = 3 * 256 + 232 gives bytes 22 and 23 the values 3
// and 232. Switching it off, or a value above 1440, writes 255 into both bytes, which read back as
// -1.
TEST(OptionRules, TimePairIsStoredBigEndianOrAsNotSet) {
    CellImage page = defaultPage();
    EXPECT_EQ(timePairMinutes(page, kOptDoorTime[1]), -1); // the default 15, 255 reads as not set
    setTimePair(page, kOptDoorTime[0], true, 1000);
    EXPECT_EQ(getOptionByte(page, 22), 3);
    EXPECT_EQ(getOptionByte(page, 23), 232);
    EXPECT_EQ(page.mark(2), kMarkEdited);
    // kOptDoorTime[0] occupies bytes 22 and 23 only, so byte 24, where the next pair starts, keeps
    // its default.
    EXPECT_EQ(getOptionByte(page, 24), 15); // the end pair stays
    EXPECT_EQ(timePairMinutes(page, kOptDoorTime[0]), 1000);
    // 1440 is the largest value kept; 1441 is refused further down.
    setTimePair(page, kOptAntiPassbackReset, true, 1440);
    EXPECT_EQ(timePairMinutes(page, kOptAntiPassbackReset), 1440);
    setTimePair(page, kOptDoorTime[0], false, 1000);
    EXPECT_EQ(getOptionByte(page, 22), 255);
    EXPECT_EQ(getOptionByte(page, 23), 255);
    setTimePair(page, kOptDoorTime[3], true, 1441); // out of range: not set
    EXPECT_EQ(getOptionByte(page, 28), 255);
    EXPECT_EQ(timePairMinutes(page, kOptDoorTime[3]), -1);
}

// Choosing a schedule writes 160 into the first byte of the pair and the weekly number into the
// second. The same pair then reads as no time of day. Schedule number 0 is refused and leaves byte
// 27 as it was, and setTimeChoice puts 255 back into both bytes.
TEST(OptionRules, ScheduleChoiceStores160AndTheWeeklyNumber) {
    CellImage page = defaultPage();
    setScheduleChoice(page, kOptDoorChoice[1], 7);
    EXPECT_EQ(getOptionByte(page, 26), 160);
    EXPECT_EQ(getOptionByte(page, 27), 7);
    EXPECT_TRUE(bySchedule(page, kOptDoorChoice[1]));
    EXPECT_EQ(chosenSchedule(page, kOptDoorChoice[1]), 7);
    EXPECT_EQ(timePairMinutes(page, kOptDoorTime[2]), -1); // a schedule is no time of day
    EXPECT_FALSE(bySchedule(page, kOptDoorChoice[0]));
    setScheduleChoice(page, kOptDoorChoice[1], 0); // no such schedule: nothing changes
    EXPECT_EQ(getOptionByte(page, 27), 7);
    setTimeChoice(page, kOptDoorChoice[1]);
    EXPECT_EQ(getOptionByte(page, 26), 255);
    EXPECT_EQ(getOptionByte(page, 27), 255);
    EXPECT_EQ(chosenSchedule(page, kOptDoorChoice[1]), -1);
}

// weeklyChoices lists, in rising order, each weekly schedule number that holds a value, with its
// name or empty text when it has none. Values set for 0 and 255 are left out.
TEST(OptionRules, WeeklyChoicesListTheSchedulesThatExistInOrder) {
    Configuration config;
    config.clear();
    EXPECT_TRUE(weeklyChoices(config).empty());
    WeeklyImage weekly = config.header.weekly();
    for (int w : {254, 3, 0, 255})
        weekly.setValue(7, w, 1);
    config.header.weeklyNames().setName(3, "Noc");
    const std::vector<WeeklyChoice> expected{{3, "Noc"}, {254, ""}}; // 0 and 255 are no schedule numbers
    EXPECT_EQ(weeklyChoices(config), expected);
}

// For the summer end, "DD.MM" text stores the month in byte 44 and the day in byte 45. An
// impossible date (31.02, 31.04, day or month 0, month 13), single digits or empty text stores 255
// in both and shows as empty text. 29.02 is accepted, and byte 42 of the start date never changes.
TEST(OptionRules, SummerDatesStoreMonthAndDayOrBoth255) {
    const struct {
        const char* text;
        int month;
        int day;
    } cases[] = {{"29.02", 2, 29},    {"31.12", 12, 31},   {"01.01", 1, 1},     {"31.02", 255, 255},
                 {"31.04", 255, 255}, {"00.05", 255, 255}, {"15.13", 255, 255}, {"15.00", 255, 255},
                 {"1.5", 255, 255},   {"", 255, 255}};
    for (const auto& c : cases) {
        CellImage page = defaultPage();
        setSummerDate(page, kOptSummerEnd, c.text);
        EXPECT_EQ(getOptionByte(page, 44), c.month) << c.text;
        EXPECT_EQ(getOptionByte(page, 45), c.day) << c.text;
        EXPECT_EQ(summerDateShown(page, kOptSummerEnd), c.month == 255 ? "" : c.text);
        EXPECT_EQ(getOptionByte(page, 42), 0); // the start date stays
    }
    EXPECT_EQ(summerDateShown(defaultPage(), kOptSummerStart), ""); // the default 0, 0 is no date
}

// backlightIndex reads nibble 0 or 1 of a stored byte: 0x21 gives 1 and 2, while the nibbles 3 and
// F give -1. backlightStored packs its first argument low and its second high, so 2 and 1 give
// 0x12 = 18, and a negative index gives 0.
TEST(OptionRules, BacklightNibbles) {
    EXPECT_EQ(backlightIndex(17, 0), 1);
    EXPECT_EQ(backlightIndex(0x21, 0), 1);
    EXPECT_EQ(backlightIndex(0x21, 1), 2);
    EXPECT_EQ(backlightIndex(0x03, 0), -1);
    EXPECT_EQ(backlightIndex(0xF0, 1), -1);
    EXPECT_EQ(backlightStored(2, 1), 18);
    EXPECT_EQ(backlightStored(0, 2), 32);
    EXPECT_EQ(backlightStored(-1, 5), 0);
}

// For every method and every earlier value, byte 17 starts with all bits but 3 and 4 set (0xE7).
// The bits under 0xE7 must stay set, so only bits 3 and 4 (mask 0x18) carry the method.
TEST(OptionRules, KeypadMethodChangesOnlyBitsThreeAndFour) {
    for (int method = 0; method < 4; ++method) {
        for (int from = 0; from < 4; ++from) {
            CellImage page = defaultPage();
            setOptionByte(page, 17, static_cast<std::uint8_t>(0xE7 | (from << 3)), kMarkClean);
            setKeypadMethod(page, method);
            EXPECT_EQ(keypadMethod(page), method) << from;
            EXPECT_EQ(getOptionByte(page, 17) & 0xE7, 0xE7);
        }
    }
}

// Items 0 to 12 have text. A stored value maps to an item: 0 to 0, 1 and 2 to 1, 23 and 24 to 12,
// and 25 or more to -1.
TEST(OptionRules, InputTypeItems) {
    EXPECT_EQ(inputTypeItemText(0), "00:Niewykorzystane");
    EXPECT_EQ(inputTypeItemText(12), "12:Informacja 4");
    EXPECT_EQ(inputTypeItemText(13), "");
    const std::pair<int, int> shown[] = {{0, 0}, {1, 1}, {2, 1}, {23, 12}, {24, 12}, {25, -1}, {255, -1}};
    for (const auto& [stored, item] : shown)
        EXPECT_EQ(inputTypeItemShown(static_cast<std::uint8_t>(stored)), item) << stored;
}

// Setting kOptDoorStatusDisabled to false turns byte 9 from 48 to 128, dropping bits 16 and 32 and
// making the event option unavailable. Setting it true again clears 128 but brings neither bit
// back, and the alarm option stays unavailable.
TEST(OptionRules, DoorStatusControlOffClearsBothUnauthorisedOpeningOptions) {
    CellImage page = defaultPage(); // byte 9 = 48: control on, event and alarm on
    EXPECT_TRUE(optionOn(page, kOptDoorStatusDisabled));
    editOption(page, kOptDoorStatusDisabled, false);
    EXPECT_EQ(getOptionByte(page, 9), 128);
    EXPECT_FALSE(unauthorisedEventEnabled(page));
    editOption(page, kOptDoorStatusDisabled, true);
    EXPECT_EQ(getOptionByte(page, 9), 0); // switching it on restores nothing
    EXPECT_TRUE(unauthorisedEventEnabled(page));
    EXPECT_FALSE(unauthorisedAlarmEnabled(page));
}

// With 48 | 64 in byte 9, switching the event off clears both 32 and 16 and keeps 64. The alarm
// asked for while the event is off is kept, so once the event is back byte 9 holds 64, 32 and 16.
TEST(OptionRules, EventOffClearsTheAlarmOnly) {
    CellImage page = defaultPage();
    setOptionByte(page, 9, 48 | 64, kMarkClean); // also the time pattern
    editOption(page, kOptUnauthorisedEvent, false);
    EXPECT_EQ(getOptionByte(page, 9), 64);
    editOption(page, kOptUnauthorisedAlarm, true); // the alarm alone is kept as asked
    editOption(page, kOptUnauthorisedEvent, true);
    EXPECT_EQ(getOptionByte(page, 9), 64 | 32 | 16);
}

// Switching anti-passback off leaves event-only as it is. Switching it on clears event-only, so
// byte 16 holds just 1, and marks the page as edited.
TEST(OptionRules, AntiPassbackOnClearsEventOnly) {
    CellImage page = defaultPage();
    editOption(page, kOptAntiPassbackEventOnly, true);
    editOption(page, kOptAntiPassback, false);
    EXPECT_TRUE(optionOn(page, kOptAntiPassbackEventOnly));
    editOption(page, kOptAntiPassback, true);
    EXPECT_FALSE(optionOn(page, kOptAntiPassbackEventOnly));
    EXPECT_EQ(getOptionByte(page, 16), 1);
    EXPECT_EQ(page.mark(2), kMarkEdited);
}

// Every trigger of outputs 0 and 1 starts available. The door-status trigger of output 0 makes
// byte 10 equal 5 | 32 and makes open-door and bell unavailable for output 0 only.
TEST(OptionRules, DoorStatusTriggerLocksOpenDoorAndBellOfTheSameOutput) {
    CellImage page = defaultPage();
    for (int t = 0; t < kOutputTriggerCount; ++t)
        EXPECT_TRUE(outputTriggerEnabled(page, 0, t)) << t;
    editOption(page, kOptOutputTrigger[0][kTriggerDoorStatus], true);
    EXPECT_EQ(getOptionByte(page, 10), 5 | 32);
    for (int t = 0; t < kOutputTriggerCount; ++t) {
        const bool locked = t == kTriggerOpenDoor || t == kTriggerBell;
        EXPECT_EQ(outputTriggerEnabled(page, 0, t), !locked) << t;
        EXPECT_TRUE(outputTriggerEnabled(page, 1, t)) << t;
    }
}

// Model bits 0 and 2 allow the transmission format; bits 1 and 3 do not.
TEST(OptionRules, TransmissionFormatOnlyForTheWiegandModel) {
    TRecKloc record;
    for (const auto& [bits, enabled] : {std::pair{0, true}, {1, false}, {2, true}, {3, false}}) {
        record.setModelBits(static_cast<std::uint8_t>(bits));
        EXPECT_EQ(transmissionFormatEnabled(record), enabled) << bits;
    }
}

// timePatternOwner gives the address of another module whose time pattern bit (64) is set, or -1
// when there is none; here module 2 sees 5 and module 5 sees 9. clearTimePatternElsewhere clears
// the bit in every other module and returns only the modules it changed, keeping their other bits
// of byte 9 (48).
TEST(OptionRules, TimePatternIsClearedInEveryOtherModule) {
    TModuleSet set;
    for (int a : {9, 2, 5})
        ASSERT_NE(set.createModule(a, "m", "d"), nullptr);
    TKloc* self = set.moduleByAddress(2);
    EXPECT_EQ(timePatternOwner(set, self), -1);
    for (int a : {9, 5})
        set.moduleByAddress(a)->changeOptionBits(kOptTimePattern, 64);
    EXPECT_EQ(timePatternOwner(set, self), 5);
    EXPECT_EQ(timePatternOwner(set, set.moduleByAddress(5)), 9);
    const auto changed = clearTimePatternElsewhere(set, set.moduleByAddress(9));
    ASSERT_EQ(changed.size(), 1U);
    EXPECT_EQ(changed.front(), set.moduleByAddress(5));
    EXPECT_EQ(set.moduleByAddress(5)->optionBits(kOptTimePattern), 0);
    EXPECT_EQ(set.moduleByAddress(5)->getOptionByte(9), 48); // the other bits stay
    EXPECT_EQ(set.moduleByAddress(9)->optionBits(kOptTimePattern), 64);
    EXPECT_EQ(timePatternOwner(set, self), 9);
}

} // namespace
} // namespace vorta
