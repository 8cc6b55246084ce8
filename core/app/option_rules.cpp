/*
 * Converts between the bytes of a module's options page and the values the panel shows, and
 * applies the rules that link options. The page functions find each option through optionCatalogue
 * and write through setOptionByte or changeOptionBits, marking the cells they change. A negative
 * catalogue position makes the setters do nothing and the getters return -1 or empty. The
 * module-level functions lock the module's image for their one step. The time-pattern functions
 * lock each other module in turn.
 */
#include "core/app/option_rules.hpp"

#include <cctype>

#include "core/model/configuration.hpp"
#include "core/controller/kloc.hpp"
#include "core/controller/module_set.hpp"
#include "core/controller/options_page.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {

// Both bytes of a pair take this value when it is not set.
constexpr std::uint8_t kNotSet = 255;

/// Two digits at text[at], or -1.
int twoDigits(std::string_view text, std::size_t at) {
    if (at + 2 > text.size() || std::isdigit(static_cast<unsigned char>(text[at])) == 0 ||
        std::isdigit(static_cast<unsigned char>(text[at + 1])) == 0)
        return -1;
    // For example, "08" gives 8, and a non-digit or a short text gives -1.
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

/// Day and month of "dd<sep>mm" (exactly five characters), or false.
bool splitPair(std::string_view text, char sep, int& first, int& second) {
    // "07:30" gives 7 and 30; "7:30" fails on its length.
    if (text.size() != 5 || text[2] != sep)
        return false;
    first = twoDigits(text, 0);
    second = twoDigits(text, 3);
    return first >= 0 && second >= 0;
}

/// "aa<sep>bb" with two digits each (a and b 0..99).
std::string twoPairs(int a, int b, char sep) {
    std::string out(5, sep);
    // a and b are split into tens and units, so they must lie within 0..99.
    out[0] = static_cast<char>('0' + a / 10);
    out[1] = static_cast<char>('0' + a % 10);
    out[3] = static_cast<char>('0' + b / 10);
    out[4] = static_cast<char>('0' + b % 10);
    return out;
}

void storePair(CellImage& page, int position, std::uint8_t high, std::uint8_t low) {
    // The high byte goes first, then the low byte at the next position.
    setOptionByte(page, position, high, kMarkEdited);
    setOptionByte(page, position + 1, low, kMarkEdited);
}

} // namespace

int optionPosition(int identifier) { return optionCatalogue(identifier).position; }

std::string timeOfDayShown(int minutes) {
    if (!isTimeSet(minutes))
        return {};
    // For example, 90 gives "01:30" and 1440 gives "24:00".
    return twoPairs(minutes / 60, minutes % 60, ':');
}

int timeOfDayParsed(std::string_view text) {
    int h = 0;
    int m = 0;
    // "24:30" gets past this check as 1470, and isTimeSet decides on it.
    if (!splitPair(text, ':', h, m) || h > 24 || m > 59)
        return -1;
    const int minutes = h * 60 + m;
    return isTimeSet(minutes) ? minutes : -1;
}

int timePairMinutes(const CellImage& page, int identifier) {
    const int position = optionPosition(identifier);
    if (position < 0)
        return -1;
    const int v = optionTimeValue(page, position);
    return isTimeSet(v) ? v : -1;
}

void setTimePair(CellImage& page, int identifier, bool ticked, int minutes) {
    const int position = optionPosition(identifier);
    if (position < 0)
        return;
    // The minutes are stored big-endian: 1440 is 0x05A0, stored as 5, 160.
    if (ticked && isTimeSet(minutes))
        storePair(page, position, static_cast<std::uint8_t>(minutes >> 8),
                  static_cast<std::uint8_t>(minutes & 0xFF));
    else
        storePair(page, position, kNotSet, kNotSet);
}

bool bySchedule(const CellImage& page, int choiceIdentifier) {
    const int position = optionPosition(choiceIdentifier);
    // A first byte of 160 marks a schedule, and the weekly number sits in the next byte.
    return position >= 0 && getOptionByte(page, position) == kByScheduleMarker;
}

int chosenSchedule(const CellImage& page, int choiceIdentifier) {
    if (!bySchedule(page, choiceIdentifier))
        return -1;
    return getOptionByte(page, optionPosition(choiceIdentifier) + 1);
}

void setScheduleChoice(CellImage& page, int choiceIdentifier, int weekly) {
    const int position = optionPosition(choiceIdentifier);
    // The range 1..254 matches the numbers weeklyChoices lists; 255 would read as not set.
    if (position < 0 || weekly < 1 || weekly > 254)
        return;
    storePair(page, position, kByScheduleMarker, static_cast<std::uint8_t>(weekly));
}

void setTimeChoice(CellImage& page, int choiceIdentifier) {
    const int position = optionPosition(choiceIdentifier);
    if (position >= 0)
        storePair(page, position, kNotSet, kNotSet);
}

std::vector<WeeklyChoice> weeklyChoices(Configuration& config) {
    std::vector<WeeklyChoice> out;
    const WeeklyImage weekly = config.header.weekly();
    const ScheduleNames names = config.header.weeklyNames();
    for (int w = 1; w <= 254; ++w)
        if (weekly.exists(w))
            out.push_back({w, names.name(w)});
    return out;
}

bool summerDateValid(int day, int month) {
    // February allows 29 because no year is known.
    static constexpr int kDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 1 && month <= 12 && day >= 1 && day <= kDays[month - 1];
}

std::string summerDateShown(const CellImage& page, int identifier) {
    const int position = optionPosition(identifier);
    if (position < 0)
        return {};
    // The month is stored first and the day second, though the text shows day first.
    const int month = getOptionByte(page, position);
    const int day = getOptionByte(page, position + 1);
    if (!summerDateValid(day, month))
        return {};
    return twoPairs(day, month, '.');
}

void setSummerDate(CellImage& page, int identifier, std::string_view text) {
    const int position = optionPosition(identifier);
    if (position < 0)
        return;
    int day = 0;
    int month = 0;
    if (splitPair(text, '.', day, month) && summerDateValid(day, month))
        storePair(page, position, static_cast<std::uint8_t>(month), static_cast<std::uint8_t>(day));
    else
        storePair(page, position, kNotSet, kNotSet);
}

int backlightIndex(std::uint8_t stored, int terminal) {
    // Stored 0x21 gives 1 for terminal 0 and 2 for terminal 1; a nibble of 3..15 gives -1.
    const int v = terminal == 0 ? stored & 0x0F : stored >> 4;
    return v <= 2 ? v : -1;
}

std::uint8_t backlightStored(int a, int b) {
    const auto valid = [](int v) { return v >= 0 && v <= 2 ? v : 0; };
    // For example, a=1 and b=2 give 33 (0x21).
    return static_cast<std::uint8_t>(valid(a) + 16 * valid(b));
}

// The shift by 3 turns bits 3..4 into method 0..3.
int keypadMethod(const CellImage& page) { return optionBits(page, kOptKeypadMethod[0]) >> 3; }

void setKeypadMethod(CellImage& page, int method) {
    if (method < 0 || method > 3)
        return;
    // Identifier 54 clears the method bits first; methods 1..3 then set the mask of 55..57, and
    // method 0 leaves them clear.
    changeOptionBits(page, kOptKeypadMethod[0], 0);
    if (method > 0)
        changeOptionBits(page, kOptKeypadMethod[method], optionCatalogue(kOptKeypadMethod[method]).mask);
}

std::string inputTypeItemText(int item) {
    if (item < 0 || item >= kInputTypeCount)
        return {};
    return trf(txt::kPanelInputItemFormat, {item, tr(static_cast<TextId>(txt::kPanelInputTypeFirst + item))});
}

int inputTypeItemShown(std::uint8_t stored) {
    // Stored 0 gives item 0, 1 or 2 gives 1, 3 or 4 gives 2, and 25 gives 13, which is out of
    // range (-1).
    const int item = (stored + 1) / 2;
    return item < kInputTypeCount ? item : -1;
}

bool transmissionFormatEnabled(const TRecKloc& record) { return (record.modelBits() & 1) == 0; }

bool optionOn(const CellImage& page, int identifier) {
    const bool bits = optionBits(page, identifier) != 0;
    // Option 68 is a "disabled" bit, so it is shown inverted.
    return identifier == kOptDoorStatusDisabled ? !bits : bits;
}

void editOption(CellImage& page, int identifier, bool on) {
    const bool bits = identifier == kOptDoorStatusDisabled ? !on : on;
    changeOptionBits(page, identifier, bits ? optionCatalogue(identifier).mask : 0);
    // Turning door-status control off clears the event and the alarm; turning the event off clears
    // the alarm.
    if ((identifier == kOptDoorStatusDisabled || identifier == kOptUnauthorisedEvent) && !on) {
        if (identifier == kOptDoorStatusDisabled)
            changeOptionBits(page, kOptUnauthorisedEvent, 0);
        changeOptionBits(page, kOptUnauthorisedAlarm, 0);
    }
    if (identifier == kOptAntiPassback && on)
        changeOptionBits(page, kOptAntiPassbackEventOnly, 0);
}

bool outputTriggerEnabled(const CellImage& page, int output, int triggerIndex) {
    if (output < 0 || output > 1 || triggerIndex < 0 || triggerIndex >= kOutputTriggerCount)
        return false;
    if (triggerIndex != kTriggerOpenDoor && triggerIndex != kTriggerBell)
        return true;
    // "Open door" and "bell" depend on the door-status trigger of the same output row.
    return !optionOn(page, kOptOutputTrigger[output][kTriggerDoorStatus]);
}

bool unauthorisedEventEnabled(const CellImage& page) { return optionOn(page, kOptDoorStatusDisabled); }

bool unauthorisedAlarmEnabled(const CellImage& page) {
    return unauthorisedEventEnabled(page) && optionOn(page, kOptUnauthorisedEvent);
}

int timePatternOwner(const TModuleSet& modules, const TKloc* self) {
    for (const TKloc* k : modules.byAddress()) {
        if (k == self)
            continue;
        // The lock covers only the reading of this one module.
        const auto lock = k->lockImage();
        if (k->optionBits(kOptTimePattern) != 0)
            return k->address();
    }
    return -1;
}

std::vector<TKloc*> clearTimePatternElsewhere(const TModuleSet& modules, const TKloc* self) {
    std::vector<TKloc*> changed;
    for (TKloc* k : modules.byAddress()) {
        if (k == self)
            continue;
        const auto lock = k->lockImage();
        if (k->optionBits(kOptTimePattern) != 0) {
            // Each changed module is returned so the caller can act on it.
            k->changeOptionBits(kOptTimePattern, 0);
            changed.push_back(k);
        }
    }
    return changed;
}

void editModuleOptions(TKloc& module, const std::function<void(CellImage&)>& change) {
    const auto lock = module.lockImage();
    change(module.options());
}

void restoreDefaultOptions(TKloc& module) {
    const auto lock = module.lockImage();
    module.setDefaultOptions(true);
}

void setModuleName(TKloc& module, std::string_view name) {
    const auto lock = module.lockImage();
    module.record().setName(name);
}

void setModuleDescription(TKloc& module, std::string_view description) {
    const auto lock = module.lockImage();
    module.record().setDescription(description);
}

} // namespace vorta
