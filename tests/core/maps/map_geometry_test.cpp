// The door symbol, the hit tests, the clamps, the drop rule, the translucency and the web button's link.
#include <gtest/gtest.h>

#include <cmath>

#include "core/maps/map_geometry.hpp"

using namespace vorta::maps;

// The hinge is the end that stays fixed; the free end is turned about it. Worked case: end 1 (85,
// 80) lies at -90 degrees from (85, 120), radius 40. Turning by 20 degrees gives -70 degrees, so x
// = 85 + 40 cos(-70) = 98.7, rounded to 99, and y = 120 + 40 sin(-70) = 82.4, rounded to 82.
TEST(DoorLeaf, BothWaysTheHingeMovesWhenReversedAndCoincidingEndsGiveTheHinge) {
    struct Case {
        Pt end1, end2;
        bool reversed;
        Pt hinge, free;
    };
    const Case cases[] = {
        // Vertical doorway of 40 (the default symbol): end 1 turned about end 2 by 20 degrees.
        {{85, 80}, {85, 120}, false, {85, 120}, {99, 82}},
        // Reversed: end 2 turned about end 1 by 340 degrees.
        {{85, 80}, {85, 120}, true, {85, 80}, {99, 118}},
        // Horizontal, leftwards (dx < 0 from the centre: the mirrored arcsine branch).
        {{100, 50}, {140, 50}, false, {140, 50}, {102, 36}},
        {{100, 50}, {140, 50}, true, {100, 50}, {138, 36}},
        {{60, 60}, {60, 60}, false, {60, 60}, {60, 60}},
        {{60, 60}, {60, 60}, true, {60, 60}, {60, 60}},
    };
    for (const Case& c : cases) {
        const Leaf l = doorLeaf(c.end1, c.end2, c.reversed);
        EXPECT_EQ(l.hinge, c.hinge);
        EXPECT_EQ(l.free, c.free) << l.free.x << "," << l.free.y;
    }
}

// This compares rotateAbout with the arcsine form at grid points around the origin.
TEST(DoorLeaf, AtanEqualsTheArcsineRuleWhereItIsDefined) {
    // The arcsine rule: angle asin(dy / d), mirrored to pi - asin(dy / d) when dx < 0.
    auto arcsine = [](Pt p, Pt c, double deg) {
        const double dx = p.x - c.x, dy = p.y - c.y, d = std::hypot(dx, dy);
        double a = std::asin(dy / d);
        if (dx < 0)
            a = M_PI - a;
        a += deg * M_PI / 180.0;
        return Pt{c.x + static_cast<int>(std::lround(d * std::cos(a))),
                  c.y + static_cast<int>(std::lround(d * std::sin(a)))};
    };
    for (int x = -30; x <= 30; x += 7)
        for (int y = -30; y <= 30; y += 9) {
            // The origin is skipped because d = 0 there, which would make dy / d undefined in the
            // arcsine form.
            if (x == 0 && y == 0)
                continue;
            EXPECT_EQ(rotateAbout({x, y}, {0, 0}, 20.0), arcsine({x, y}, {0, 0}, 20.0)) << x << "," << y;
            EXPECT_EQ(rotateAbout({x, y}, {0, 0}, 340.0), arcsine({x, y}, {0, 0}, 340.0)) << x << "," << y;
        }
}

TEST(MapHits, EndsAndDoorway) {
    const Pt e1{100, 100}, e2{140, 120};
    // (103, 97) is 3 off end 1 on each axis and counts as a hit, while (104, 100) is 4 off in x
    // and does not.
    EXPECT_EQ(hitEnd({103, 97}, e1, e2), 1);
    EXPECT_EQ(hitEnd({104, 100}, e1, e2), 0);
    EXPECT_EQ(hitEnd({138, 122}, e1, e2), 2);
    EXPECT_TRUE(hitDoorway({120, 110}, e1, e2));
    // At x = 120 the doorway line runs through y = 110. A point 6 below it still hits, and one 7
    // below misses. Beyond end 1, 5 units out in x is accepted and 6 is not.
    EXPECT_TRUE(hitDoorway({120, 116}, e1, e2));
    EXPECT_FALSE(hitDoorway({120, 117}, e1, e2));
    EXPECT_TRUE(hitDoorway({95, 98}, e1, e2));
    EXPECT_FALSE(hitDoorway({94, 98}, e1, e2));
    // Nearly vertical: the y extent decides.
    const Pt v1{50, 20}, v2{53, 60};
    EXPECT_TRUE(hitDoorway({51, 40}, v1, v2));
    EXPECT_TRUE(hitDoorway({52, 64}, v1, v2));
    EXPECT_FALSE(hitDoorway({52, 66}, v1, v2));
    EXPECT_FALSE(hitDoorway({60, 40}, v1, v2));
}

TEST(MapClamps, InsideTheAreaAlsoForPicturesSmallerThanAnIcon) {
    // The upper clamp is the area size minus the icon size minus 5: 400 - 32 - 5 = 363 and 300 -
    // 32 - 5 = 263. The lower bound 5 wins when the picture is smaller than an icon.
    EXPECT_EQ(clampIcon({-20, 500}, 32, 32, 400, 300), (Pt{5, 263}));
    EXPECT_EQ(clampIcon({390, 2}, 32, 32, 400, 300), (Pt{363, 5}));
    EXPECT_EQ(clampIcon({10, 10}, 32, 32, 20, 20), (Pt{5, 5}));
    // End points stay within 4 of the top and left and within 10 of the far sides: 400 - 10 = 390
    // and 300 - 10 = 290.
    EXPECT_EQ(clampEnd({0, 400}, 400, 300), (Pt{4, 290}));
    EXPECT_EQ(clampEnd({500, -3}, 400, 300), (Pt{390, 4}));
    EXPECT_EQ(clampEnd({9, 9}, 8, 8), (Pt{4, 4}));
}

TEST(MapDrop, TheBordersOfTheDrawingArea) {
    // Drops are accepted for x from 15 to width - 10 and y from 20 to height - 20: here 15 to 390
    // and 20 to 280.
    EXPECT_FALSE(dropAccepted({10, 100}, 400, 300));
    EXPECT_TRUE(dropAccepted({15, 20}, 400, 300));
    EXPECT_FALSE(dropAccepted({15, 19}, 400, 300));
    EXPECT_TRUE(dropAccepted({390, 280}, 400, 300));
    EXPECT_FALSE(dropAccepted({391, 280}, 400, 300));
    EXPECT_FALSE(dropAccepted({390, 281}, 400, 300));
    EXPECT_FALSE(dropAccepted({20, 30}, 20, 30)); // a picture too small takes no module
}

TEST(MapWindow, TranslucencyNeverBelowFifteenPercent) {
    // Alpha is 255 minus the value, floored at 38, which is 15 percent of 255 (38.25). So 100
    // gives 155, 255 gives 38, and a negative value gives 255.
    EXPECT_EQ(mapWindowAlpha(0), 255);
    EXPECT_EQ(mapWindowAlpha(100), 155);
    EXPECT_EQ(mapWindowAlpha(255), 38);
    EXPECT_EQ(mapWindowAlpha(-5), 255);
}

TEST(WebButton, OnlyHttpAndHttpsABareHostGetsHttp) {
    struct Case {
        const char* link;
        const char* url; // nullptr: refused
    };
    // Surrounding spaces are trimmed. A scheme given in any letter case is kept exactly as typed.
    const Case cases[] = {
        {"http://kamera.local/view", "http://kamera.local/view"},
        {"HTTPS://x.pl", "HTTPS://x.pl"},
        {"kamera.local", "http://kamera.local"},
        {"192.168.1.20:8080/mjpg", "http://192.168.1.20:8080/mjpg"},
        {"  kamera.local ", "http://kamera.local"},
        {"", nullptr},
        {"http://", nullptr},
        {"file:///etc/passwd", nullptr},
        {"javascript:alert(1)", nullptr},
        {"mailto:a@b.pl", nullptr},
        {"/etc/passwd", nullptr},
        {"smb://serwer/udzial", nullptr},
    };
    for (const Case& c : cases) {
        const auto url = webButtonUrl(c.link);
        if (c.url == nullptr)
            EXPECT_FALSE(url.has_value()) << c.link;
        else
            EXPECT_EQ(url.value_or("?"), c.url) << c.link;
    }
}
