#include "core/events/event_colours.hpp"

#include <charconv>

#include "core/app/settings_rules.hpp"
#include "core/events/event_decoding.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

int colourSettingOf(int kind, int detail) {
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
    if (r.ec != std::errc() || r.ptr != end || v < 0 || v >= kPaletteSize)
        return fallback;
    return v;
}

Rgb readableTextColour(Rgb text, Rgb background) {
    if (text != background)
        return text;
    return {(text.r + 150) % 256, (text.g + 150) % 256, (text.b + 150) % 256};
}

EventColourSettings EventColourSettings::load() {
    EventColourSettings s;
    s.on = rdSetting("c", "cke", settingDefault("c", "cke")) == "+";
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "i" + std::to_string(i);
        const char* def = settingDefault("c", name);
        s.index[static_cast<std::size_t>(i)] = paletteIndex(rdSetting("c", name, def), paletteIndex(def, 0));
    }
    return s;
}

} // namespace vorta
