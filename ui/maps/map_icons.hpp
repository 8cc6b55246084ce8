#pragma once
// The pictures of the map windows, painted as vector drawings at the sizes the map geometry expects: a
// point's icon (24 x 24) for each list (the level's colour: green, yellow, red; grey for a point whose
// module is not in the configuration) and image (0 a module, 1 a door, 2 a door unblocked or blocked, 3 a
// door whose terminal reports), the exclamation mark (10 x 20) and the web button's globe.
#include <QIcon>
#include <QImage>
#include <QRect>

#include "core/maps/map_state.hpp"

class QPainter;

namespace vorta::ui {

inline constexpr int kPointIconSize = 24;
inline constexpr int kImageModule = 0;
inline constexpr int kImageDoor = 1;
inline constexpr int kImageDoorMode = 2;
inline constexpr int kImageTerminal = 3;

/// The icon's colours: the three lists of the levels, and grey for a point without its module.
enum class IconTint : std::uint8_t { Green, Yellow, Red, Grey };
IconTint tintOf(maps::IconList list);

/// Draws a point's icon with its top-left corner at `at` (images outside 0..3 draw as a door).
void drawPointIcon(QPainter& g, QPoint at, IconTint tint, int image);
/// The icon alone on a transparent ground.
QImage pointIcon(IconTint tint, int image);

/// Draws the exclamation mark into its 10 x 20 rectangle.
void drawExclamation(QPainter& g, QRect mark);

/// The web button's picture: a globe.
QIcon webButtonIcon();

} // namespace vorta::ui
