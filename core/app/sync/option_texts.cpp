/*
 * Turns option identifiers of a controller's options page into the caption and the displayed value
 * that the comparison rows show. optionLabel tries a fixed caption table first, then the output,
 * input, transmission, door choice and door time families, and falls back to a numbered generic
 * caption. optionValueText reads the option's byte from the page and formats it by option kind,
 * using the panel's own rules for scaled or coded values. optionLineIdentifier folds companion
 * identifiers onto the one line that shows them, and optionLine joins caption and value.
 */
#include "core/app/sync/option_texts.hpp"

#include <map>

#include "core/app/option_rules.hpp"
#include "core/app/structure_rules.hpp"
#include "core/controller/options_page.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {

// Indices are 0-based and the text shows them from 1, so output 0 reads as output 1.
std::string outputN(int output) { return trf(txt::kPanelOutputN, {output + 1}); }
std::string inputN(int input) { return trf(txt::kPanelInputN, {input + 1}); }

/// Captions of the options shown by a single control with its own text.
const std::map<int, TextId>& plainCaptions() {
    // The table is built once on first call and shared afterwards; several identifiers map to the
    // same caption (the ticked daily reset variant and all four keypad methods), so their rows
    // read alike.
    static const std::map<int, TextId> captions = {
        {kOptAccessTime, txt::kPanelAccessTime},
        {kOptDoorOpenTime, txt::kPanelDoorOpenTime},
        {kOptAntiScanner, txt::kPanelAntiScanner},
        {kOptRelayOffOnOpening, txt::kPanelRelayOffOpening},
        {kOptRelayOffOnClosing, txt::kPanelRelayOffClosing},
        {kOptPresenceA, txt::kPanelPresenceA},
        {kOptPresenceB, txt::kPanelPresenceB},
        {kOptAntiPassback, txt::kPanelAntiPassback},
        {kOptAntiPassbackEventOnly, txt::kPanelEventOnly},
        {kOptAntiPassbackReset, txt::kPanelDailyReset},
        {kOptAntiPassbackResetTicked, txt::kPanelDailyReset},
        {kOptNameOnLcd, txt::kPanelNameOnLcd},
        {kOptNameOnSecondLcd, txt::kPanelNameOnSecondLcd},
        {kOptOnDutyPassage, txt::kPanelOnDutyPassage},
        {kOptLcdTimeFormat, txt::kPanelTimeFormat},
        {kOptDoorStatusDisabled, txt::kPanelDoorStatusControl},
        {kOptTimePattern, txt::kPanelTimePattern},
        {kOptAcLossDelay, txt::kPanelAcLossDelay},
        {kOptClockCorrection, txt::kPanelClockCorrection},
        {kOptSummerMode, txt::kPanelSummerMode},
        {kOptSummerStart, txt::kPanelSummerStart},
        {kOptSummerEnd, txt::kPanelSummerEnd},
        {kOptUnauthorisedEvent, txt::kPanelUnauthorisedEvent},
        {kOptUnauthorisedAlarm, txt::kPanelUnauthorisedAlarm},
        {kOptKeypadMethod[0], txt::kPanelKeypad},
        {kOptKeypadMethod[1], txt::kPanelKeypad},
        {kOptKeypadMethod[2], txt::kPanelKeypad},
        {kOptKeypadMethod[3], txt::kPanelKeypad},
    };
    return captions;
}

/// Unblocking (0) or blocking (1) and start (0) or end (1) of a door time identifier, else -1.
int doorTimeIndex(int identifier) {
    // The position i in either door time array is the result: i / 2 selects unblocking or blocking
    // and i % 2 start or end, so index 3 is the blocking end.
    for (int i = 0; i < 4; ++i)
        if (identifier == kOptDoorTime[i] || identifier == kOptDoorTimeTicked[i])
            return i;
    if (identifier == 85)
        return 1; // low byte of the unblocking end
    if (identifier == 86)
        return 3; // low byte of the blocking end
    return -1;
}

std::string yesNo(bool on) { return tr(on ? txt::kRegisterYes : txt::kRegisterNo); }

} // namespace

std::string optionLabel(int identifier) {
    if (const auto it = plainCaptions().find(identifier); it != plainCaptions().end())
        return tr(it->second);
    // Only two outputs are checked; each output's time, minutes, polarity and trigger identifiers
    // get the output prefix, e.g. the polarity of output index 1 reads as the output 2 caption
    // followed by the polarity caption.
    for (int o = 0; o < 2; ++o) {
        if (identifier == kOptOutputTime[o])
            return outputN(o) + " " + tr(txt::kPanelOutputTime);
        if (identifier == kOptOutputMinutes[o])
            return outputN(o) + " " + tr(txt::kPanelMinutes);
        if (identifier == kOptOutputPolarity[o])
            return outputN(o) + " " + tr(txt::kPanelPolarity);
        for (int t = 0; t < kOutputTriggerCount; ++t)
            if (identifier == kOptOutputTrigger[o][t])
                return outputN(o) + " " + tr(static_cast<TextId>(txt::kPanelTriggerFirst + t));
    }
    for (int i = 0; i < 5; ++i) {
        if (identifier == kOptInputType[i])
            return inputN(i);
        if (identifier == kOptInputSensitivity[i])
            return inputN(i) + " " + tr(txt::kPanelSensitivity);
    }
    for (int t = 0; t < 2; ++t) {
        if (identifier == kOptTransmissionFormat[t])
            return tr(txt::kPanelTransmission) + " " +
                   tr(t == 0 ? txt::kPanelTerminalA : txt::kPanelTerminalB);
        if (identifier == kOptDoorChoice[t])
            return tr(t == 0 ? txt::kPanelUnblocking : txt::kPanelBlocking);
    }
    // This is reached only after the fixed table and the families above miss; d = 2 gives the
    // blocking caption followed by the start caption.
    if (const int d = doorTimeIndex(identifier); d >= 0)
        return tr(d / 2 == 0 ? txt::kPanelUnblocking : txt::kPanelBlocking) + " " +
               tr(d % 2 == 0 ? txt::kPanelStart : txt::kPanelEnd);
    if (identifier == kOptBacklight)
        return tr(txt::kPanelBacklightA) + " / " + tr(txt::kPanelBacklightB);
    // Any identifier that no branch knows still gets a line, with its number in the generic
    // caption.
    return trf(txt::kCompareOptionN, {std::to_string(identifier)});
}

std::string optionValueText(const CellImage& page, int identifier) {
    // This is the raw option byte; branches below that need more than one byte read the page
    // themselves.
    const std::uint8_t v = optionBits(page, identifier);
    if (identifier == kOptAccessTime || identifier == kOptDoorOpenTime)
        return std::to_string(accessTimeShown(v));
    for (int o = 0; o < 2; ++o)
        if (identifier == kOptOutputTime[o])
            return std::to_string(outputTimeShown(v)) + " " +
                   tr(outputTimeMinutes(v) ? txt::kCompareMinutes : txt::kCompareSeconds);
    for (int i = 0; i < 5; ++i)
        if (identifier == kOptInputType[i]) {
            // A negative item means the panel has no list entry for this byte, so the raw number
            // is shown instead.
            const int item = inputTypeItemShown(v);
            if (item < 0)
                return std::to_string(v);
            return inputTypeItemText(item) + " " +
                   tr(inputNormallyClosed(v) ? txt::kPanelNormallyClosed : txt::kPanelNormallyOpen);
        }
    if (identifier == kOptClockCorrection)
        return std::to_string(clockCorrectionShown(v));
    if (identifier == kOptBacklight)
        return std::to_string(backlightIndex(v, 0)) + " / " + std::to_string(backlightIndex(v, 1));
    if (identifier == kOptSummerStart || identifier == kOptSummerEnd)
        return summerDateShown(page, identifier);
    // All four keypad identifiers show the same page-wide method, as an offset from
    // kPanelKeypadFirst.
    if (identifier == kOptKeypadMethod[0] || identifier == kOptKeypadMethod[1] ||
        identifier == kOptKeypadMethod[2] || identifier == kOptKeypadMethod[3])
        return tr(static_cast<TextId>(txt::kPanelKeypadFirst + keypadMethod(page)));
    // A door choice that is not set to a schedule gets no text here and goes on to the generic
    // rules below.
    for (int t = 0; t < 2; ++t)
        if (identifier == kOptDoorChoice[t] && bySchedule(page, identifier))
            return tr(txt::kPanelBySchedule) + " " + std::to_string(chosenSchedule(page, identifier));
    if (const int d = doorTimeIndex(identifier); d >= 0) {
        // Every door time identifier, start or end, reads its pair through kOptDoorTime[d], so 85
        // and 86 show the same time as the ends they stand beside.
        const int start = kOptDoorTime[d];
        // Only the starts (even d) are replaced by the chosen schedule when the matching door
        // choice uses one.
        if (d % 2 == 0 && bySchedule(page, kOptDoorChoice[d / 2]))
            return tr(txt::kPanelBySchedule) + " " +
                   std::to_string(chosenSchedule(page, kOptDoorChoice[d / 2]));
        const int minutes = timePairMinutes(page, start);
        // A negative minute count from the pair reads as "-".
        return minutes < 0 ? "-" : timeOfDayShown(minutes);
    }
    if (identifier == kOptAntiPassbackReset || identifier == kOptAntiPassbackResetTicked) {
        // Both reset identifiers read the same time pair.
        const int minutes = timePairMinutes(page, kOptAntiPassbackReset);
        return minutes < 0 ? "-" : timeOfDayShown(minutes);
    }
    const OptionBits bits = optionCatalogue(identifier);
    // A mask that selects only some bits marks a flag, shown as yes or no; a full or empty mask
    // falls through to the plain number.
    if (bits.mask != 255 && bits.mask != 0)
        return yesNo(optionOn(page, identifier));
    return std::to_string(v);
}

int optionLineIdentifier(int identifier) {
    static const std::map<int, int> lineOf = {
        {47, 3},  {48, 3},  {49, 4},  {50, 4},  {41, 37}, {42, 38}, {43, 39}, {44, 40}, {85, 38},
        {86, 40}, {90, 37}, {91, 39}, {46, 45}, {55, 54}, {56, 54}, {57, 54}, {10, 11},
    };
    const auto it = lineOf.find(identifier);
    return it != lineOf.end() ? it->second : identifier;
}

std::string optionLine(const CellImage& page, int identifier) {
    return optionLabel(identifier) + ": " + optionValueText(page, identifier);
}

} // namespace vorta
