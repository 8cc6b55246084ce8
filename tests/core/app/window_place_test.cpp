// Where windows open: centred on the parent below its menu, or at their stored place moved wholly onto a
// screen (title bar included), made smaller only when larger than the screen.
#include <gtest/gtest.h>

#include <vector>

#include "core/app/settings_rules.hpp"
#include "core/app/window_place.hpp"
#include "core/sys/settings.hpp"

using namespace vorta;

namespace {
// The frame adds 4 to the width and 32 to the height: a 400 x 300 client area needs a 404 x 332
// frame.
const FrameExtents kFrame{2, 30, 2, 2};
const std::vector<WinRect> kOneScreen{{0, 0, 1280, 800}};
// The second screen lies to the right of the first, starting at x 1280.
const std::vector<WinRect> kTwoScreens{{0, 0, 1280, 800}, {1280, 0, 1920, 1080}};

struct Case {
    const char* what;
    PlaceRequest request;
    std::vector<WinRect> screens;
    WinRect expected; ///< frame corner and client size
};
} // namespace

TEST(WindowPlace, TableOfPlaces) {
    const WinRect mainFrame{100, 0, 824, 156};
    const Case cases[] = {
        {"no stored place: centred across the parent, below its title bar and menu",
         {400, 300, kFrame, {}, mainFrame, 90},
         kOneScreen,
         {100 + (824 - 404) / 2, 90, 400, 300}},
        {"a small window centred on a tall parent stays centred",
         {200, 100, kFrame, {}, WinRect{0, 0, 1000, 700}, 90},
         kOneScreen,
         {398, 284, 200, 100}},
        {"stored with the title bar above the screen: moved down onto it",
         {400, 300, kFrame, WinRect{50, -20, 0, 0}, mainFrame, 90},
         kOneScreen,
         {50, 0, 400, 300}},
        {"stored off the right and bottom edges: moved back whole",
         {400, 300, kFrame, WinRect{1200, 700, 0, 0}, {}, 0},
         kOneScreen,
         {1280 - 404, 800 - 332, 400, 300}},
        {"stored on a screen that is gone: onto the nearest one",
         {400, 300, kFrame, WinRect{3000, 100, 0, 0}, {}, 0},
         kOneScreen,
         {1280 - 404, 100, 400, 300}},
        {"stored on the second screen: stays there",
         {400, 300, kFrame, WinRect{1500, 200, 0, 0}, {}, 0},
         kTwoScreens,
         {1500, 200, 400, 300}},
        {"larger than the screen: made to fit at its corner",
         {1400, 900, kFrame, WinRect{10, 10, 0, 0}, {}, 0},
         kOneScreen,
         {0, 0, 1276, 768}},
        {"no parent and no stored place: centred across the primary screen in its upper part",
         {400, 300, kFrame, {}, {}, 0},
         kTwoScreens,
         {(1280 - 404) / 2, (800 - 332) / 4, 400, 300}},
        {"a parent low on the screen: the window below its menu would leave the screen, so it rises",
         {400, 300, kFrame, {}, WinRect{0, 600, 824, 156}, 90},
         kOneScreen,
         {210, 800 - 332, 400, 300}},
        {"a tall window below the parent's menu is made lower instead of covering it",
         {900, 560, kFrame, {}, WinRect{100, 160, 824, 156}, 90, 200},
         kOneScreen,
         {100 + (824 - 904) / 2, 250, 900, 800 - 250 - 32}},
        {"but not below its least height: then it rises over the parent",
         {900, 560, kFrame, {}, WinRect{100, 160, 824, 156}, 90, 520},
         kOneScreen,
         {100 + (824 - 904) / 2, 800 - 552, 900, 520}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placeWindow(c.request, c.screens), c.expected) << c.what;
}

TEST(WindowPlace, WithoutScreensThePlaceIsKept) {
    const PlaceRequest r{400, 300, kFrame, WinRect{-50, -60, 0, 0}, {}, 0};
    // With no screens known, even negative coordinates are kept as stored.
    EXPECT_EQ(placeWindow(r, {}), (WinRect{-50, -60, 400, 300}));
}

TEST(WindowPlace, AStoredPlaceIsOneWithBothCoordinates) {
    MemorySettings s;
    EXPECT_FALSE(hasStoredPlace(s, "FEv"));
    // Restoring a place that was never saved must not write one.
    restorePlacement(s, "FEv", true, {});
    EXPECT_FALSE(hasStoredPlace(s, "FEv")) << "reading a place leaves none behind";
    savePlacement(s, "FEv", false, {0, 0, 10, 10});
    EXPECT_TRUE(hasStoredPlace(s, "FEv")) << "0,0 written by the program is a place";
    EXPECT_FALSE(hasStoredPlace(s, "FObecKKD"));
}
