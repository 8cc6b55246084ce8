/*
 * Pure pixel geometry for the map windows, with no state kept between calls. rotateAbout turns a
 * point about a centre and rounds to whole pixels, and doorLeaf builds the door leaf on it. The
 * hit tests, clamps and drop check compare positions against fixed pixel margins, and webButtonUrl
 * turns a button's text into an http link or refuses it.
 */
#include "core/maps/map_geometry.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

namespace vorta::maps {

Pt rotateAbout(Pt p, Pt centre, double degrees) {
    const double dx = p.x - centre.x;
    const double dy = p.y - centre.y;
    const double d = std::hypot(dx, dy);
    if (d == 0.0)
        return centre;
    // The point keeps its distance d and its angle gains the turn in radians; e.g. (10, 0) about
    // (0, 0) by 90 degrees gives (0, 10) once cos rounds to 0.
    const double a = std::atan2(dy, dx) + degrees * std::numbers::pi / 180.0;
    return {centre.x + static_cast<int>(std::lround(d * std::cos(a))),
            centre.y + static_cast<int>(std::lround(d * std::sin(a)))};
}

Leaf doorLeaf(Pt end1, Pt end2, bool reversed) {
    // 340 degrees is minus 20, so the reversed leaf swings the other way, hinged on end 1.
    if (reversed)
        return {end1, rotateAbout(end2, end1, 340.0)};
    return {end2, rotateAbout(end1, end2, 20.0)};
}

int hitEnd(Pt mouse, Pt end1, Pt end2) {
    // A 7 by 7 pixel square around each end; end 1 is tried first, so overlapping ends give 1.
    auto near = [&](Pt e) { return std::abs(mouse.x - e.x) <= 3 && std::abs(mouse.y - e.y) <= 3; };
    if (near(end1))
        return 1;
    if (near(end2))
        return 2;
    return 0;
}

bool hitDoorway(Pt mouse, Pt end1, Pt end2) {
    const int dx = end2.x - end1.x;
    // A near-vertical segment would make the slope below divide by a tiny dx, so it is tested as a
    // box instead.
    if (std::abs(dx) <= 4) {
        const int lo = std::min(end1.y, end2.y), hi = std::max(end1.y, end2.y);
        return mouse.y >= lo - 5 && mouse.y <= hi + 5 && std::abs(mouse.x - (end1.x + end2.x) / 2) <= 6;
    }
    const int lo = std::min(end1.x, end2.x), hi = std::max(end1.x, end2.x);
    if (mouse.x < lo - 5 || mouse.x > hi + 5)
        return false;
    // The segment's y at the mouse's x; e.g. ends (0,0) and (10,10) with mouse (4,9) give y 4, off
    // by 5, a hit.
    const double y = end1.y + static_cast<double>(end2.y - end1.y) * (mouse.x - end1.x) / dx;
    return std::abs(mouse.y - y) <= 6.0;
}

Pt clampIcon(Pt p, int w, int h, int width, int height) {
    // The upper bound first, the lower one last: an area smaller than the icon puts it at 5, 5.
    return {std::max(5, std::min(p.x, width - w - 5)), std::max(5, std::min(p.y, height - h - 5))};
}

Pt clampEnd(Pt p, int width, int height) {
    return {std::max(4, std::min(p.x, width - 10)), std::max(4, std::min(p.y, height - 10))};
}

bool dropAccepted(Pt p, int width, int height) {
    return p.x >= 15 && p.y >= 20 && p.x <= width - 10 && p.y <= height - 20;
}

int mapWindowAlpha(int position) {
    // Position 240 gives 15, raised to 38; out-of-range positions act as 0 or 255.
    const int alpha = 255 - std::clamp(position, 0, 255);
    return std::max(alpha, 38);
}

std::optional<std::string> webButtonUrl(std::string_view link) {
    std::string s(link);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.erase(s.begin());
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    if (s.empty())
        return std::nullopt;
    std::string lower = s;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.starts_with("http://") || lower.starts_with("https://"))
        return lower.size() > (lower[4] == 's' ? 8u : 7u) ? std::optional(s) : std::nullopt;
    const auto colon = s.find(':');
    const auto slash = s.find('/');
    // A scheme ("file:", "javascript:", "mailto:") is refused; "host:8080/path" is a host with a port.
    if (colon != std::string::npos && (slash == std::string::npos || colon < slash)) {
        const std::string_view after = std::string_view(s).substr(colon + 1);
        const bool port = !after.empty() && std::isdigit(static_cast<unsigned char>(after.front()));
        if (!port)
            return std::nullopt;
    }
    if (s.starts_with("/") || s.find_first_of(" \t\\") != std::string::npos)
        return std::nullopt;
    return "http://" + s;
}

} // namespace vorta::maps
