#include "core/app/structure_rules.hpp"

#include <algorithm>
#include <cctype>

#include "core/text/ids_structure.hpp"

namespace vorta {

StatePicture linkPicture(const TKlocLive& live) {
    return live.link == 1 ? StatePicture::Ok : StatePicture::Exclaim;
}

StatePicture statePicture(const TKlocLive& live) {
    if (live.link != 1)
        return StatePicture::Ask;
    if (live.registration <= kRegForeign || (live.identity >= 1 && live.identity <= 3))
        return StatePicture::NotRegistered;
    if (live.alarmBits != 0)
        return StatePicture::Exclaim;
    return StatePicture::None;
}

std::vector<StatePicture> changePictures(std::uint16_t flags) {
    std::vector<StatePicture> out;
    const bool pcAny = (flags & (kChgPcOptions | kChgPcSchedules | kChgPcUsers)) != 0;
    const bool module = (flags & kChgModule) != 0;
    for (unsigned bit = 1; bit <= kChgModuleOptions; bit <<= 1) {
        if ((flags & bit) == 0)
            continue;
        switch (bit) {
        case kChgNotAnswered:
            out.push_back(StatePicture::Ask);
            break;
        case kChgOtherPc:
            out.push_back(StatePicture::ChangesBoth);
            break;
        case kChgPcOptions:
        case kChgPcSchedules:
        case kChgPcUsers:
            out.push_back(StatePicture::ChangesPc);
            if (module)
                out.push_back(StatePicture::ChangesBoth);
            break;
        case kChgModule:
        case kChgModuleOptions:
            out.push_back(StatePicture::ChangesModule);
            if (pcAny)
                out.push_back(StatePicture::ChangesBoth);
            break;
        default:
            break;
        }
    }
    return out;
}

std::vector<TextId> rowHint(const TKlocLive& live) {
    if (live.moduleState == kModNoLink)
        return {txt::kStructHintNoLink};
    if (live.moduleState == kModNotRegistered)
        return {txt::kStructHintNotRegistered};
    std::vector<TextId> out;
    const auto f = live.changeFlags;
    if ((f & kChgOtherPc) != 0)
        out.push_back(txt::kStructHintDifferentData);
    if ((f & kChgPcOptions) != 0)
        out.push_back(txt::kStructHintPcOptions);
    if ((f & kChgPcSchedules) != 0)
        out.push_back(txt::kStructHintPcSchedules);
    if ((f & kChgPcUsers) != 0)
        out.push_back(txt::kStructHintPcUsers);
    if ((f & kChgModuleOptions) != 0)
        out.push_back(txt::kStructHintModuleOptions);
    if ((f & (kChgModuleUsers | kChgModuleCat2 | kChgModuleCat3)) != 0)
        out.push_back(txt::kStructHintModuleUsers);
    return out;
}

StructureButtons structureButtons(const TKlocLive& live, bool portOpen) {
    StructureButtons b;
    const bool bad = live.registration == kRegFactory || live.registration == kRegForeign ||
                     (live.registration == kRegOwn && live.identity >= 1 && live.identity <= 3);
    if (bad) {
        b.menuReadWrite = false;
        return b;
    }
    if (live.registration == kRegOwn && live.identity == kIdMatches && portOpen) {
        b.read = true;
        b.setClock = true;
        b.door = live.link == 1;
        b.write = (live.changeFlags & kChgPcOptions) != 0;
    }
    return b;
}

int parseAddress(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t end = text.size();
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i == end || end - i > 3)
        return -1;
    int value = 0;
    for (std::size_t k = i; k < end; ++k) {
        if (std::isdigit(static_cast<unsigned char>(text[k])) == 0)
            return -1;
        value = value * 10 + (text[k] - '0');
    }
    return value >= 1 && value <= 255 ? value : -1;
}

int accessTimeShown(std::uint8_t stored) { return std::clamp<int>(stored, 4, 240) / 4; }

std::uint8_t accessTimeStored(int seconds) {
    return static_cast<std::uint8_t>(std::clamp(seconds * 4, 0, 255));
}

int outputTimeShown(std::uint8_t stored) { return std::clamp(stored & 127, 1, 120); }

bool outputTimeMinutes(std::uint8_t stored) { return (stored & 128) != 0; }

std::uint8_t outputTimeStored(int value, bool minutes) {
    return static_cast<std::uint8_t>(std::clamp(value, 1, 120) + (minutes ? 128 : 0));
}

std::uint8_t clockCorrectionStored(int value) {
    const int v = std::clamp(value, -15, 15);
    return static_cast<std::uint8_t>(v < 0 ? 256 + v : v);
}

int clockCorrectionShown(std::uint8_t stored) { return stored > 127 ? stored - 256 : stored; }

int inputTypeItem(std::uint8_t stored) { return (stored + 1) / 2; }

bool inputNormallyClosed(std::uint8_t stored) { return stored != 0 && stored % 2 == 0; }

std::uint8_t inputTypeStored(int item, bool normallyClosed) {
    if (item <= 0)
        return 0;
    return static_cast<std::uint8_t>(normallyClosed ? 2 * item : 2 * item - 1);
}

} // namespace vorta
