#pragma once
// Where a window opens: its stored place or, without one, centred on its parent below the parent's title
// bar and menu (made lower, down to its least height, rather than covering that menu), or a window without
// a parent centred across the screen in its upper part (room below for the windows it opens); then moved
// (and made smaller when it is larger than the screen) so that its whole frame, title bar included, lies on
// one screen's available area.
#include <optional>
#include <span>
#include <string_view>

namespace vorta {

class Settings;

struct WinRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const WinRect&, const WinRect&) = default;
};

/// How far a window's frame reaches beyond its client area on each side (the title bar is in top).
struct FrameExtents {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct PlaceRequest {
    int width = 0; ///< client size
    int height = 0;
    FrameExtents frame;
    std::optional<WinRect> stored;      ///< the stored frame position (width and height not used)
    std::optional<WinRect> parentFrame; ///< the parent's frame when it is on the screen
    int parentKeep = 0;                 ///< the parent's top band (title bar, menu) left uncovered
    int minHeight = 0;                  ///< the least client height; a taller window may be made lower
};

/// The frame's top-left corner and the client size to use; screens are the available areas (the first is
/// the primary one). Without screens the request's place is returned unchanged.
WinRect placeWindow(const PlaceRequest& r, std::span<const WinRect> screens);

/// True when the store holds a position for the window ("l" and "t" of its placement section).
bool hasStoredPlace(Settings& store, std::string_view windowName);

} // namespace vorta
