/*
 * Computes a window's outer frame from its client size and frame extents, and picks a start
 * position from the stored place, the parent or the primary screen. It then shrinks and clamps the
 * frame onto the screen it overlaps most. The result is the frame's top-left corner with the
 * client size. hasStoredPlace only checks that both coordinates exist in the settings.
 */
#include "core/app/window_place.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/app/settings_rules.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace {

// Gives the intersection area, or 0 when the rectangles only touch or lie apart. The long long
// type keeps the product from overflowing int.
long long overlap(const WinRect& a, const WinRect& b) {
    const long long w = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
    const long long h = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
    return w > 0 && h > 0 ? w * h : 0;
}

// Squared distance between centres, which is enough for comparing without a square root.
long long distance(const WinRect& a, const WinRect& b) {
    const long long dx = (a.left + a.width / 2) - (b.left + b.width / 2);
    const long long dy = (a.top + a.height / 2) - (b.top + b.height / 2);
    return dx * dx + dy * dy;
}

/// The screen the frame lies on most, else the nearest one.
const WinRect& screenOf(const WinRect& frame, std::span<const WinRect> screens) {
    // The first screen is the default, so the span must not be empty; both calls here check for
    // that first.
    const WinRect* best = &screens.front();
    long long bestOverlap = 0;
    for (const WinRect& s : screens) {
        if (const long long o = overlap(frame, s); o > bestOverlap) {
            bestOverlap = o;
            best = &s;
        }
    }
    if (bestOverlap > 0)
        return *best;
    // With no overlap the nearest centre wins, and ties keep the earlier screen.
    for (const WinRect& s : screens) {
        if (distance(frame, s) < distance(frame, *best))
            best = &s;
    }
    return *best;
}

} // namespace

WinRect placeWindow(const PlaceRequest& r, std::span<const WinRect> screens) {
    const FrameExtents& f = r.frame;
    // The frame is the client size plus the extents. A 400x300 client with 8-pixel sides, a
    // 30-pixel top and an 8-pixel bottom gives a 416x338 frame.
    WinRect frame{0, 0, r.width + f.left + f.right, r.height + f.top + f.bottom};
    if (r.stored) {
        // Only the stored position is used; the size still comes from the request.
        frame.left = r.stored->left;
        frame.top = r.stored->top;
    } else if (r.parentFrame) {
        const WinRect& p = *r.parentFrame;
        frame.left = p.left + (p.width - frame.width) / 2;
        // Centred on the parent, but never higher than the parent's top plus parentKeep, so its
        // title bar and menu stay visible.
        frame.top = std::max(p.top + (p.height - frame.height) / 2, p.top + r.parentKeep);
        if (!screens.empty()) {
            // Lower rather than over the parent's menu, as far as the window's least height allows.
            const WinRect& s = screenOf(frame, screens);
            const int room = s.top + s.height - frame.top;
            // The least frame height is minHeight plus the top and bottom extents, capped at the
            // current height. Without minHeight the window is not made lower here.
            const int least =
                r.minHeight > 0 ? std::min(frame.height, r.minHeight + f.top + f.bottom) : frame.height;
            // With room 250, frame 338 and least 130, the height becomes 250. With least 300 it
            // stays 300, and the later clamp moves the window up.
            if (frame.height > room)
                frame.height = std::max(room, least);
        }
    } else if (!screens.empty()) {
        const WinRect& s = screens.front();
        frame.left = s.left + (s.width - frame.width) / 2;
        // Centred horizontally, with the top at a quarter of the free height. A screen 1000 high
        // and a frame 338 high put the top 165 below the screen's top.
        frame.top = s.top + std::max(0, s.height - frame.height) / 4;
    }
    // Without screens the position is not clamped and the client size is returned as requested.
    if (screens.empty())
        return {frame.left, frame.top, r.width, r.height};
    const WinRect& s = screenOf(frame, screens);
    // Shrinking before clamping keeps each clamp's low bound at or below its high bound.
    frame.width = std::min(frame.width, s.width);
    frame.height = std::min(frame.height, s.height);
    frame.left = std::clamp(frame.left, s.left, s.left + s.width - frame.width);
    frame.top = std::clamp(frame.top, s.top, s.top + s.height - frame.height);
    // The extents are taken off again so the caller gets the client size.
    return {frame.left, frame.top, frame.width - f.left - f.right, frame.height - f.top - f.bottom};
}

bool hasStoredPlace(Settings& store, std::string_view windowName) {
    const std::string sec = placementSection(windowName);
    // Both "l" and "t" must be non-empty; one alone does not count as a stored place.
    return !store.rdTxReg(sec, "l", "").empty() && !store.rdTxReg(sec, "t", "").empty();
}

} // namespace vorta
