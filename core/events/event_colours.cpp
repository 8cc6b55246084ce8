/*
 * Maps an event row's kind and detail to a colour setting, turns a setting's text into a palette
 * index and an index into a standard colour or a desktop scheme role, and moves a group's text
 * colour towards black or white until it reads on the background. EventColourSettings::load reads
 * the switch and ten indices from section "c", falling back to the settings list's defaults.
 */
#include "core/events/event_colours.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/app/settings_rules.hpp"
#include "core/events/event_decoding.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

int colourSettingOf(int kind, int detail) {
    // The detail bit is tested on the raw kind before folding, so it wins over the folded kind's
    // group; with the bit clear the folded kind decides.
    if (kind == 25 && (detail & 0x10) != 0)
        return 7;
    switch (foldKind(kind)) {
    case 5:
    case 7:
    case 8:
    case 9:
    case 33:
    case 34:
        return 3;
    case 1:
    case 2:
    case 4:
    case 10:
    case 11:
    case 16:
    case 26:
        return 4;
    case 6:
    case 12:
    case 13:
    case 27:
    case 37:
    case 140:
    case 155:
        return 5;
    case 17:
    case 19:
    case 23:
    case 24:
    case 25:
    case 35:
    case 36:
        return 6;
    case 14:
    case 29:
        return 7;
    case 18:
    case 20:
    case 22:
    case 30:
    case 31:
    case 32:
        return 8;
    case 21:
        return 9;
    case 101:
        return 10;
    default:
        return 0;
    }
}

Rgb standardPaletteColour(int index) {
    static constexpr std::array<Rgb, kStandardColours> kColours{{
        {0, 0, 0},
        {128, 0, 0},
        {0, 128, 0},
        {128, 128, 0},
        {0, 0, 128},
        {128, 0, 128},
        {0, 128, 128},
        {128, 128, 128},
        {192, 192, 192},
        {255, 0, 0},
        {0, 255, 0},
        {255, 255, 0},
        {0, 0, 255},
        {255, 0, 255},
        {0, 255, 255},
        {255, 255, 255},
    }};
    // An index outside 0..15, a desktop entry or a bad value, yields entry 0 (black).
    return kColours[static_cast<std::size_t>(index >= 0 && index < kStandardColours ? index : 0)];
}

SchemeColour schemeColourOf(int index) {
    const int i = index - kStandardColours;
    if (i < 0 || i > static_cast<int>(SchemeColour::MenuBar))
        return SchemeColour::Window;
    return static_cast<SchemeColour>(i);
}

int paletteIndex(const std::string& text, int fallback) {
    int v = 0;
    const char* end = text.data() + text.size();
    const auto r = std::from_chars(text.data(), end, v);
    // from_chars must consume the whole text, so an empty text, "3x" or " 3" fails, as does any
    // number outside 0..45.
    if (r.ec != std::errc() || r.ptr != end || v < 0 || v >= kPaletteSize)
        return fallback;
    return v;
}

namespace {
double luminance(Rgb c) {
    const auto channel = [](int v) {
        const double x = std::clamp(v, 0, 255) / 255.0;
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
} // namespace

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableTextColour(Rgb text, Rgb background) {
    if (contrastRatio(text, background) >= kReadableContrast)
        return text;
    // Black and white contrast equally with a luminance of about 0.18: above it black reads better.
    const Rgb target = luminance(background) < 0.18 ? Rgb{255, 255, 255} : Rgb{0, 0, 0};
    constexpr int kSteps = 32;
    // Tries 31 mixes in steps of 1/32 and returns the first that reads, so the colour moves no
    // farther than needed; e.g. a channel of 128 towards 255 at step 8 is lround(128 + 127*8/32) =
    // lround(159.75) = 160. When no mix reads, the pure target is returned.
    for (int step = 1; step < kSteps; ++step) {
        const auto mix = [step](int from, int to) {
            return static_cast<int>(std::lround(from + (to - from) * static_cast<double>(step) / kSteps));
        };
        const Rgb mixed{mix(text.r, target.r), mix(text.g, target.g), mix(text.b, target.b)};
        if (contrastRatio(mixed, background) >= kReadableContrast)
            return mixed;
    }
    return target;
}

EventColourSettings EventColourSettings::load() {
    EventColourSettings s;
    s.on = rdSetting("c", "cke", settingDefault("c", "cke")) == "+";
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "i" + std::to_string(i);
        const char* def = settingDefault("c", name);
        // A stored text that is no valid index takes the default's index, and 0 when the default
        // is none either; index[0] is never set and stays 0.
        s.index[static_cast<std::size_t>(i)] = paletteIndex(rdSetting("c", name, def), paletteIndex(def, 0));
    }
    return s;
}

} // namespace vorta
