/*
 * Implements the photo rules of the header without any window: path checks, what the picture area
 * shows, save names and the crop frame's geometry. choosePhoto runs checkPhotoPath first and takes
 * the folder from photoFolder only for a file that can be read. The crop frame's rectangle changes
 * only through take, which stores a candidate only when valid accepts it. So moveCorner and moveBy
 * keep the last valid frame when a drag is refused.
 */
#include "core/users/photo_rules.hpp"

#include <algorithm>
#include <cctype>

#include "core/sys/codepage.hpp"

namespace vorta {

namespace {

// Compares the last tail.size() characters without regard to case. The size test comes first so
// the start iterator stays inside s. The cast to unsigned char keeps tolower defined for bytes
// above 127.
bool endsWithNoCase(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size())
        return false;
    return std::equal(
        tail.begin(), tail.end(), s.end() - static_cast<std::ptrdiff_t>(tail.size()), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
}

/// a / b rounded half away from zero (b > 0).
int roundDiv(int a, int b) { return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b); }

} // namespace

PhotoPathCheck checkPhotoPath(std::string_view utf8Path) {
    const std::string bytes = fromUtf8(utf8Path);
    // A path whose code-page form does not convert back to the same UTF-8 is refused. This runs
    // before the length test so the limit counts code-page bytes: 255 passes, 256 gives TooLong.
    if (toUtf8(bytes) != utf8Path)
        return PhotoPathCheck::OutsideCodePage;
    if (bytes.size() > kPhotoPathMax)
        return PhotoPathCheck::TooLong;
    return PhotoPathCheck::Ok;
}

PhotoShown photoShown(std::string_view path, bool exists, bool loads) {
    PhotoShown s;
    if (path.empty() || !exists)
        return s; // placeholder, "X" disabled; the path stays in the record
    s.deleteEnabled = true;
    // A file that exists but cannot be read still enables "X" and shows the load message instead
    // of the picture.
    s.picture = loads;
    s.loadError = !loads;
    return s;
}

std::string photoFolder(std::string_view path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string_view::npos)
        return {};
    // A slash at position 0 keeps the root: "/a.jpg" gives "/", "d/a.jpg" gives "d", "a.jpg" gives
    // "".
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

PhotoChoice choosePhoto(std::string_view chosenPath, bool loads) {
    PhotoChoice c;
    if (chosenPath.empty())
        return c; // cancelled
    // The path is checked before changed is set, so a refused path leaves the record untouched.
    c.pathCheck = checkPhotoPath(chosenPath);
    if (c.pathCheck != PhotoPathCheck::Ok)
        return c;
    c.changed = true;
    if (!loads) {
        c.loadError = true; // the photo path is emptied
        return c;
    }
    c.path = std::string(chosenPath);
    c.folder = photoFolder(chosenPath);
    return c;
}

PhotoFormat photoFormatOf(std::string_view chosen) {
    return endsWithNoCase(chosen, ".bmp") ? PhotoFormat::Bitmap : PhotoFormat::Jpeg;
}

std::string photoSaveName(std::string_view chosen, PhotoFormat format) {
    if (format == PhotoFormat::Bitmap)
        return endsWithNoCase(chosen, ".bmp") ? std::string(chosen) : std::string(chosen) + ".bmp";
    const auto slash = chosen.find_last_of('/');
    const auto dot = chosen.find_last_of('.');
    // An extension is a dot after the last slash but not directly after it: "x.png" gives "x.jpg",
    // "a.b/c" gives "a.b/c.jpg", "d/.x" gives "d/.x.jpg".
    const bool hasExtension =
        dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash + 1);
    return std::string(hasExtension ? chosen.substr(0, dot) : chosen) + ".jpg";
}

bool CropFrame::valid(const CropRect& r) {
    return r.width() > 9 && r.height() > 9 && r.left >= kMinEdge && r.top >= kMinEdge &&
           r.right <= kMaxRight && r.bottom <= kMaxBottom;
}

CropRect CropFrame::dragCorner(const CropRect& r, CropCorner corner, int x, int y) {
    // The fixed corner is the opposite one; the moved corner may not cross it.
    const bool movesLeft = corner == CropCorner::TopLeft || corner == CropCorner::BottomLeft;
    const bool movesTop = corner == CropCorner::TopLeft || corner == CropCorner::TopRight;
    const int fixedX = movesLeft ? r.right : r.left;
    const int fixedY = movesTop ? r.bottom : r.top;
    // Sizes are distances from the fixed corner to the pointer. A pointer dragged past the fixed
    // corner gives a negative size, which is clamped to 0.
    int w = movesLeft ? fixedX - x : x - fixedX;
    int h = movesTop ? fixedY - y : y - fixedY;
    if (w < 0)
        w = 0;
    if (h < 0)
        h = 0;
    // width : height = 19 : 24
    if (w * 24 < h * 19)
        w = roundDiv(h * 19, 24);
    else if (w * 24 > h * 19)
        h = roundDiv(w * 24, 19);
    // Example: TopLeft dragged to (100, 60) with right 200 and bottom 200 gives w 100 and h 140.
    // Since 2400 < 2660, w becomes roundDiv(2660, 24) = 111, so left is 89 and top 60.
    CropRect out;
    out.left = movesLeft ? fixedX - w : fixedX;
    out.right = movesLeft ? fixedX : fixedX + w;
    out.top = movesTop ? fixedY - h : fixedY;
    out.bottom = movesTop ? fixedY : fixedY + h;
    return out;
}

void CropFrame::reset(int previewLeft, int previewTop, int previewWidth) {
    // Halving is integer division: a 384-pixel preview puts left at previewLeft + 116.
    m_rect.left = previewLeft + (previewWidth - kStartWidth) / 2;
    m_rect.top = previewTop + 10;
    m_rect.right = m_rect.left + kStartWidth;
    m_rect.bottom = m_rect.top + kStartHeight;
}

bool CropFrame::take(const CropRect& r) {
    if (!valid(r))
        return false;
    m_rect = r;
    return true;
}

bool CropFrame::moveCorner(CropCorner corner, int x, int y) { return take(dragCorner(m_rect, corner, x, y)); }

bool CropFrame::moveBy(int dx, int dy) {
    // A shift keeps the size. A shift that pushes any edge past the bounds is refused whole rather
    // than clamped.
    CropRect r = m_rect;
    r.left += dx;
    r.right += dx;
    r.top += dy;
    r.bottom += dy;
    return take(r);
}

} // namespace vorta
