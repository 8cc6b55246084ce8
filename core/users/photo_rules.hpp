#pragma once
// User photos without a window: which photo path a user record may take, what the picture area shows for
// a path, the names a saved shot gets, when saving asks for a file, and the crop frame of the camera
// window (its start, dragging a corner or the whole frame, the 19 : 24 shape and the bounds a frame must
// keep). The windows only draw what these rules say.
#include <cstdint>
#include <string>
#include <string_view>

namespace vorta {

/// The longest photo path a user record holds, in code-page bytes.
inline constexpr std::size_t kPhotoPathMax = 255;

enum class PhotoPathCheck { Ok, TooLong, OutsideCodePage };
/// A path is refused when it has characters the record's code page cannot hold (it would come back as a
/// different path) or more than 255 bytes in that code page (cut, it would name another file).
PhotoPathCheck checkPhotoPath(std::string_view utf8Path);

/// What the picture area shows for a user.
struct PhotoShown {
    bool picture = false;       ///< the picture is drawn; otherwise the placeholder
    bool deleteEnabled = false; ///< "X"
    bool loadError = false;     ///< the file-opening message is shown
};
/// `exists`: the path names an existing file; `loads`: reading the picture succeeded. A user whose file
/// has been deleted shows the placeholder with "X" disabled and keeps its path.
PhotoShown photoShown(std::string_view path, bool exists, bool loads);

/// The outcome of choosing a picture file for a user.
struct PhotoChoice {
    bool changed = false;   ///< the record's path changes (to `path`) and the configuration is modified
    std::string path;       ///< the new photo path ("" when the chosen file could not be read)
    std::string folder;     ///< the new value of the setting "img" ("" = unchanged)
    bool loadError = false; ///< show the file-opening message
    PhotoPathCheck pathCheck = PhotoPathCheck::Ok; ///< a refused path changes nothing
};
PhotoChoice choosePhoto(std::string_view chosenPath, bool loads);

/// The folder part of a path ("" when it has none).
std::string photoFolder(std::string_view path);

enum class PhotoFormat { Jpeg, Bitmap };
/// The format a chosen save name asks for: ".bmp" (any case) a bitmap, anything else JPEG.
PhotoFormat photoFormatOf(std::string_view chosen);
/// The file a shot is written to: JPEG replaces the name's extension by ".jpg" (a dot in a folder name is
/// no extension); a bitmap gets ".bmp" only when the name does not already end in it.
std::string photoSaveName(std::string_view chosen, PhotoFormat format);

/// The camera window's save state: the path label (the file chosen or saved since the window was opened)
/// and the file saved last.
class PhotoSaveState {
public:
    /// The window was opened: the label is emptied.
    void opened() { m_label.clear(); }
    /// Nothing is saved unless a still picture exists and a photo is pending.
    static bool wouldSave(bool stillPicture, bool photoPending) { return stillPicture && photoPending; }
    /// A save asks for a file unless the label names the file saved last.
    bool needsDialog() const { return m_label.empty() || m_label != m_lastSaved; }
    /// The file that a save without a dialog writes.
    const std::string& lastSaved() const { return m_lastSaved; }
    const std::string& label() const { return m_label; }
    void saved(std::string path) {
        m_label = path;
        m_lastSaved = std::move(path);
    }

private:
    std::string m_label;
    std::string m_lastSaved;
};

/// A crop rectangle in preview coordinates; right and bottom are exclusive (width = right - left).
struct CropRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const CropRect&) const = default;
};

enum class CropCorner { TopLeft, TopRight, BottomLeft, BottomRight };

/// The crop frame of the camera window.
class CropFrame {
public:
    static constexpr int kStartWidth = 152;
    static constexpr int kStartHeight = 192;
    static constexpr int kMinEdge = 7;    ///< left and top at least
    static constexpr int kMaxRight = 390; ///< right edge at most
    static constexpr int kMaxBottom = 247;

    /// Wider and higher than 9 pixels and inside the bounds.
    static bool valid(const CropRect& r);
    /// A corner moved to (x, y) with the opposite corner fixed, then brought to width : height = 19 : 24
    /// from the fixed corner (a narrower frame gets its width from the height, a wider one its height from
    /// the width, both rounded).
    static CropRect dragCorner(const CropRect& r, CropCorner corner, int x, int y);

    /// The frame starts 152 x 192, centred horizontally in the preview area, 10 pixels below its top.
    void reset(int previewLeft, int previewTop, int previewWidth);
    /// "Kadrowanie": toggles cropping when a photo is pending, forces it off otherwise.
    void toggle(bool photoPending) { m_on = photoPending && !m_on; }
    void setOn(bool on) { m_on = on; }
    bool on() const { return m_on; }
    /// A corner dragged / the frame moved by (dx, dy): an invalid result is not taken (false) and the last
    /// valid frame stays.
    bool moveCorner(CropCorner corner, int x, int y);
    bool moveBy(int dx, int dy);
    const CropRect& rect() const { return m_rect; }

private:
    bool take(const CropRect& r);
    CropRect m_rect{};
    bool m_on = false;
};

} // namespace vorta
