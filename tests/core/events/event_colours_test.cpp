#include <gtest/gtest.h>

#include "core/events/event_colours.hpp"
#include "core/events/event_grid.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "core/text/text.hpp"

using namespace vorta;

TEST(EventColours, GroupOfEveryKind) {
    struct Case {
        int kind, detail, setting;
    };
    const Case cases[] = {
        {5, 0, 3},       {34, 0, 3}, {1, 0, 4},  {26, 0, 4}, {1 + 0xC0, 0, 4}, {6, 0, 5},     {140, 0, 5},
        {155, 0, 5},     {37, 0, 5}, {17, 0, 6}, {25, 0, 6}, {25, 0x0F, 6},    {25, 0x10, 7}, {25, 0xFF, 7},
        {0xD9, 0x10, 6}, {14, 0, 7}, {29, 0, 7}, {18, 0, 8}, {32, 0, 8},       {21, 0, 9},    {101, 0, 10},
        {3, 0, 0},       {15, 0, 0}, {28, 0, 0}, {0, 0, 0},  {255, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(colourSettingOf(c.kind, c.detail), c.setting)
            << "kind " << c.kind << " detail " << c.detail;
}

TEST(EventColours, TextThatDoesNotReadOnTheBackgroundIsMixedTowardsWhiteOrBlackKeepingItsHue) {
    struct Case {
        Rgb text, background;
        bool kept;
    };
    const Case cases[] = {
        {{255, 0, 0}, {0, 0, 0}, true}, // red on black reads: kept
        {{0, 0, 0}, {0, 0, 0}, false},  // black on black
        {{255, 255, 255}, {255, 255, 255}, false},
        {{255, 255, 0}, {255, 255, 255}, false}, // yellow on white
        {{0, 128, 0}, {0, 0, 0}, false},         // the default green on the default black
        {{128, 0, 128}, {128, 0, 128}, false},
        {{128, 128, 128}, {192, 192, 192}, false}, // grey on silver
    };
    for (const Case& c : cases) {
        const Rgb r = readableTextColour(c.text, c.background);
        EXPECT_GE(contrastRatio(r, c.background), kReadableContrast) << r.r << "," << r.g << "," << r.b;
        EXPECT_EQ(r == c.text, c.kept) << r.r << "," << r.g << "," << r.b;
    }
    // Mixed with white or black only: the channels that were equal stay equal.
    const Rgb yellow = readableTextColour({255, 255, 0}, {255, 255, 255});
    EXPECT_EQ(yellow.r, yellow.g);
    EXPECT_EQ(yellow.b, 0);
    const Rgb green = readableTextColour({0, 128, 0}, {0, 0, 0});
    EXPECT_EQ(green.r, green.b);
    EXPECT_GT(green.g, 128);
    EXPECT_DOUBLE_EQ(contrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
}

TEST(EventColours, PaletteStandardAndDesktopEntries) {
    EXPECT_EQ(standardPaletteColour(0), (Rgb{0, 0, 0}));
    EXPECT_EQ(standardPaletteColour(9), (Rgb{255, 0, 0}));
    EXPECT_EQ(standardPaletteColour(12), (Rgb{0, 0, 255}));
    EXPECT_EQ(standardPaletteColour(15), (Rgb{255, 255, 255}));
    struct Case {
        int index;
        SchemeColour colour;
    };
    const Case cases[] = {{16, SchemeColour::ScrollBar},      {21, SchemeColour::Window},
                          {24, SchemeColour::WindowText},     {29, SchemeColour::Highlight},
                          {31, SchemeColour::ButtonFace},     {34, SchemeColour::ButtonText},
                          {40, SchemeColour::InfoBackground}, {45, SchemeColour::MenuBar}};
    for (const Case& c : cases) {
        EXPECT_FALSE(isStandardColour(c.index));
        EXPECT_EQ(schemeColourOf(c.index), c.colour) << c.index;
    }
    EXPECT_EQ(paletteIndex("45", 3), 45);
    EXPECT_EQ(paletteIndex("46", 3), 3);
    EXPECT_EQ(paletteIndex("-1", 3), 3);
    EXPECT_EQ(paletteIndex("9x", 3), 3);
}

TEST(EventColours, SettingsWithTheirDefaults) {
    MemorySettings store;
    Settings* previous = setSettings(&store);
    EventColourSettings s = EventColourSettings::load();
    EXPECT_TRUE(s.on);
    const int defaults[] = {0, 0, 0, 9, 10, 13, 11, 9, 15, 2, 8};
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(s.index[static_cast<std::size_t>(i)], defaults[i]) << i;
    store.wrTxReg("c", "cke", "-");
    store.wrTxReg("c", "i3", "12");
    store.wrTxReg("c", "i4", "junk");
    s = EventColourSettings::load();
    EXPECT_FALSE(s.on);
    EXPECT_EQ(s.index[3], 12);
    EXPECT_EQ(s.index[4], 10);
    setSettings(previous);
}

TEST(EventGrid, CellTextsOfEveryColumn) {
    EventRow row;
    row.data = toLocalUnix({2024, 3, 7, 9, 5, 4, 0});
    row.userText = "Kowalski Jan";
    row.address = 7;
    row.payroll = "P-12";
    row.kind = 1;
    row.user = 42;
    row.detail = 3;
    EventGridNames names;
    names.moduleName = [](int a) { return a == 7 ? std::string("Wejście") : std::string(); };
    const char* expected[kEventColumnCount] = {"07.03.2024", "09:05:04", nullptr, "Kowalski Jan",
                                               nullptr,      "Wejście",  "7",     "P-12",
                                               "01",         "00042",    "003"};
    for (int c = 0; c < kEventColumnCount; ++c) {
        if (expected[c] != nullptr) {
            EXPECT_EQ(eventCellText(row, c, names), expected[c]) << c;
        }
    }
    const EventTexts texts = describeEvent(1, 3, 42);
    EXPECT_EQ(eventCellText(row, 2, names), texts.description);
    EXPECT_EQ(eventCellText(row, 4, names), texts.details);
    EXPECT_FALSE(texts.description.empty());
}

TEST(EventGrid, WidthsStoredPerColumn) {
    MemorySettings store;
    Settings* previous = setSettings(&store);
    auto w = loadEventColumnWidths();
    const int defaults[] = {60, 47, 250, 120, 160, 100, 40, 75, 20, 36, 20};
    for (int c = 0; c < kEventColumnCount; ++c)
        EXPECT_EQ(w[static_cast<std::size_t>(c)], defaults[c]);
    w[2] = 300;
    saveEventColumnWidths(w);
    std::string v;
    ASSERT_TRUE(store.get("\\Poz\\dbev", "K_2", v));
    EXPECT_EQ(v, "300");
    store.wrTxReg("\\Poz\\dbev", "K_3", "-5");
    w = loadEventColumnWidths();
    EXPECT_EQ(w[2], 300);
    EXPECT_EQ(w[3], 120);
    setSettings(previous);
}
