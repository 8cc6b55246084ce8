/*
 * Checks the fixed alarm table. Rows 1..21 each carry a text, a group, a colour and a kind, and
 * rows outside that range have no entry. Groups 0..17 each name one or two rows sharing a text. A
 * row sounds only in state 1, and never for rows 1 and 5.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/controller/alarm_entries.hpp"

using namespace vorta;

namespace {

// One expected table row: its text, group index, colour, and the name alarmKindName gives.
struct RowCase {
    int row;
    const char* text;
    int group;
    AlarmColour colour;
    const char* kind;
};

} // namespace

TEST(AlarmEntries, RowsCarryTheirTextGroupColourAndKind) {
    // Row 5 has an empty text and group -1, so it belongs to no group. Rows 10 and 19, and rows 11
    // and 20, show pairs that share a group.
    const RowCase cases[] = {
        {1, "Otwarte drzwi", 0, AlarmColour::Green, "none"},
        {5, "", -1, AlarmColour::Black, "alarm"},
        {10, "Przejście odblokowane", 8, AlarmColour::Yellow, "state"},
        {19, "Przejście odblokowane", 8, AlarmColour::Yellow, "state"},
        {11, "Przejście zablokowane", 9, AlarmColour::Yellow, "state"},
        {20, "Przejście zablokowane", 9, AlarmColour::Yellow, "state"},
        {12, "Sabotaż modułu", 10, AlarmColour::Red, "alarm"},
        {13, "Brak obecności terminala A", 11, AlarmColour::Red, "alarm"},
        {14, "Brak obecności terminala B", 12, AlarmColour::Red, "alarm"},
        {17, "Sabotaż terminala A", 15, AlarmColour::Red, "alarm"},
        {18, "Sabotaż terminala B", 16, AlarmColour::Red, "alarm"},
        {21, "Awaria zasilania AC", 17, AlarmColour::Red, "alarm"},
    };
    for (const RowCase& c : cases) {
        // Adds the row number to every failure inside this loop iteration.
        SCOPED_TRACE(c.row);
        const AlarmEntry* e = alarmEntry(c.row);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(alarmEntryText(c.row), c.text);
        EXPECT_EQ(e->group, c.group);
        EXPECT_EQ(e->colour, c.colour);
        EXPECT_STREQ(alarmKindName(c.row), c.kind);
    }
    EXPECT_EQ(alarmEntry(0), nullptr);
    // 22 is the first row past the table: it gets no entry, and its text is empty.
    EXPECT_EQ(alarmEntry(22), nullptr);
    EXPECT_EQ(alarmEntryText(22), "");
}

TEST(AlarmEntries, EighteenGroupsEachWithItsOwnTextAndTheRowsThatShareIt) {
    std::set<std::string> texts;
    int rowsInGroups = 0;
    for (int g = 0; g < kAlarmGroups; ++g) {
        // Two row numbers per group; an unused second slot is 0.
        const auto rows = alarmGroupRows(g);
        ASSERT_NE(rows[0], 0) << g;
        EXPECT_EQ(alarmGroupFirstRow(g), rows[0]);
        for (const int row : rows)
            if (row != 0) {
                EXPECT_EQ(alarmEntry(row)->group, g);
                // Rows sharing a group must also share the group's text.
                EXPECT_EQ(alarmEntryText(row), alarmEntryText(rows[0]));
                ++rowsInGroups;
            }
        texts.insert(alarmEntryText(rows[0]));
    }
    // 18 distinct texts across 18 groups means no two groups share a text.
    EXPECT_EQ(texts.size(), std::size_t{18});
    // 21 rows less row 5, which has group -1, gives 20.
    EXPECT_EQ(rowsInGroups, 20); // every row but the supply row
    EXPECT_EQ(alarmGroupRows(8), (std::array<int, 2>{10, 19}));
    EXPECT_EQ(alarmGroupRows(9), (std::array<int, 2>{11, 20}));
    // Group 18 is one past the last group, and -1 is refused as well, even though row 5 carries
    // that value.
    EXPECT_EQ(alarmGroupRows(18), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(alarmGroupRows(-1), (std::array<int, 2>{0, 0})); // not the supply row
    EXPECT_EQ(alarmGroupFirstRow(-1), 0);
}

// Only state 1 sounds, and rows 1 and 5 stay silent even then. Rows 0 and 22 are outside the table
// and never sound.
TEST(AlarmEntries, OnlyUnacknowledgedRowsOtherThanTheOpenDoorSound) {
    for (int row = 1; row <= kAlarmRows; ++row)
        for (int state = 0; state <= 2; ++state)
            EXPECT_EQ(alarmEntrySounds(row, state), state == 1 && row != 1 && row != 5)
                << row << " " << state;
    EXPECT_FALSE(alarmEntrySounds(0, 1));
    EXPECT_FALSE(alarmEntrySounds(22, 1));
}
