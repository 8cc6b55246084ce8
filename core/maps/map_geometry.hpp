#pragma once
// The geometry of the map windows without Qt: the door symbol's leaf, the hit tests of the symbol's ends and
// doorway, the clamps that keep icons and ends inside the drawing area, the drop rule, the window's
// translucency and the web button's link.
#include <optional>
#include <string>
#include <string_view>

namespace vorta::maps {

struct Pt {
    int x = 0, y = 0;
    friend bool operator==(const Pt&, const Pt&) = default;
};

/// p rotated about centre by degrees (counter-clockwise in a y-up frame, as the angle adds), rounded to
/// whole pixels. The angle comes from atan2, which equals the arcsine rule (mirrored for dx < 0) wherever
/// that is defined; a point on the centre stays the centre.
Pt rotateAbout(Pt p, Pt centre, double degrees);

struct Leaf {
    Pt hinge;
    Pt free;
};
/// The door leaf: from end 2 to end 1 rotated about end 2 by 20 degrees; reversed, from end 1 to end 2
/// rotated about end 1 by 340 degrees.
Leaf doorLeaf(Pt end1, Pt end2, bool reversed);

/// Which end the mouse is on (within 3 pixels in x and in y): 1, 2 or 0.
int hitEnd(Pt mouse, Pt end1, Pt end2);
/// The mouse is on the doorway: within 5 pixels of the segment's x extent and within 6 pixels of its y at
/// that x; a nearly vertical segment (|dx| <= 4) uses its y extent instead.
bool hitDoorway(Pt mouse, Pt end1, Pt end2);

/// An icon of size w x h moved to p stays at least 5 pixels inside an area of width x height (a picture
/// smaller than the icon puts it at 5, 5).
Pt clampIcon(Pt p, int w, int h, int width, int height);
/// A door-symbol end stays at least 4 pixels from the left and top and 10 from the right and bottom (a
/// picture too small for that puts it at 4, 4).
Pt clampEnd(Pt p, int width, int height);

/// A module dropped at p onto a drawing area of width x height is placed: x >= 15, y >= 20,
/// x <= width - 10 and y <= height - 20.
bool dropAccepted(Pt p, int width, int height);

/// The window's opacity (0..255) for a track bar position 0..255: 255 - position, never below 15 % (38) so
/// the window never vanishes.
int mapWindowAlpha(int position);

/// The link a web button opens: http and https links as they are, a bare host with "http://" in front;
/// none for anything else (another scheme, an empty text).
std::optional<std::string> webButtonUrl(std::string_view link);

} // namespace vorta::maps
