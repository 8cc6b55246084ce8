#pragma once
// The colours of the events grid: which colour setting ("c"/"i3".."i10") a row's kind belongs to, the
// palette of 46 entries the settings index (16 standard colours, then 30 colours of the desktop's
// scheme), and the text colour kept readable on the grid's background.
#include <array>
#include <cstdint>
#include <string>

namespace vorta {

struct Rgb {
    int r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

/// Grey: the text colour of kinds outside every group.
inline constexpr Rgb kOtherKindsColour{128, 128, 128};

/// The colour setting of a row: 3..10 for "i3".."i10"; 0 for kinds outside every group (grey). The kind
/// is folded first; kind code 25 (not folded) with detail bit 4 set counts as a tamper (7).
int colourSettingOf(int kind, int detail);

/// The desktop colours the palette entries 16..45 stand for (a platform maps each to its own colour).
enum class SchemeColour {
    ScrollBar,
    Desktop,
    ActiveCaption,
    InactiveCaption,
    Menu,
    Window,
    WindowFrame,
    MenuText,
    WindowText,
    CaptionText,
    ActiveBorder,
    InactiveBorder,
    AppWorkspace,
    Highlight,
    HighlightText,
    ButtonFace,
    ButtonShadow,
    GrayText,
    ButtonText,
    InactiveCaptionText,
    ButtonHighlight,
    DarkShadow3D,
    Light3D,
    InfoText,
    InfoBackground,
    HotLight,
    GradientActiveCaption,
    GradientInactiveCaption,
    MenuHighlight,
    MenuBar,
};

inline constexpr int kPaletteSize = 46;
inline constexpr int kStandardColours = 16;

/// The 16 standard colours: black, maroon, green, olive, navy, purple, teal, grey, silver, red, lime,
/// yellow, blue, fuchsia, aqua, white.
Rgb standardPaletteColour(int index);
/// The desktop colour of entries 16..45 (entry 16 + i is the i-th of SchemeColour).
SchemeColour schemeColourOf(int index);
/// Whether an entry is one of the 16 standard colours (else a desktop colour; out of range counts as 0).
inline bool isStandardColour(int index) { return index < kStandardColours; }
/// A setting's text as a palette index; anything not a number 0..45 gives the fallback.
int paletteIndex(const std::string& text, int fallback);

/// The contrast ratio of two colours by their relative luminance (1 for equal colours, 21 for black on
/// white).
double contrastRatio(Rgb a, Rgb b);
/// The least contrast a row's text keeps on the grid's background (that of small body text).
inline constexpr double kReadableContrast = 4.5;
/// The text colour of a row drawn on the background: the group colour when it reads (contrast at least
/// kReadableContrast), else the group colour mixed towards white on a dark background or towards black on
/// a light one, just far enough to read.
Rgb readableTextColour(Rgb text, Rgb background);

/// The colour settings of the events grid as the settings store keeps them (section "c").
struct EventColourSettings {
    bool on = true;              ///< "cke" is "+"
    std::array<int, 11> index{}; ///< index[1..10] = "i1".."i10" (palette indices)
    /// Reads "cke" and "i1".."i10" (defaults of the settings list).
    static EventColourSettings load();
};

} // namespace vorta
