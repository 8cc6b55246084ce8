#pragma once
// Rules of the module options panel: the option identifiers of its controls, the conversions between
// option bytes and the values shown (time-of-day pairs, schedule choices, summer-time dates, backlight,
// keypad method, input types) and the rules between options (interlocks, options cleared by others, the
// one time pattern of the module set). Edits go through the option catalogue and mark their cells; the
// panel's edits of a module (its options, defaults, name and description) are the operations at the end,
// which take the model lock themselves (the functions over a CellImage expect it held).
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/controller/cell_image.hpp"
#include "core/text/text.hpp"

namespace vorta {

class Configuration;
class TKloc;
class TModuleSet;
class TRecKloc;

// --- Option identifiers of the panel's controls -----------------------------------------------------------
inline constexpr int kOptInputType[5] = {6, 7, 8, 51, 52};
inline constexpr int kOptOutputPolarity[2] = {11, 17};
inline constexpr int kOptOutputMinutes[2] = {47, 49};
/// Output trigger check boxes in the order they are shown: forced entry, long open door, scanning, no
/// terminal presence, door status, bell signal, AC failure, low battery, open door, tamper, access from A,
/// access from B.
inline constexpr int kOutputTriggerCount = 12;
inline constexpr int kOptOutputTrigger[2][kOutputTriggerCount] = {
    {12, 13, 14, 15, 35, 71, 72, 73, 78, 96, 97, 98},
    {19, 20, 21, 22, 36, 74, 75, 76, 79, 99, 100, 101},
};
inline constexpr int kTriggerDoorStatus = 4; // index in kOptOutputTrigger
inline constexpr int kTriggerBell = 5;
inline constexpr int kTriggerOpenDoor = 8;
inline constexpr int kOptAntiScanner = 24;
inline constexpr int kOptRelayOffOnOpening = 25;
inline constexpr int kOptRelayOffOnClosing = 26;
inline constexpr int kOptPresenceA = 27;
inline constexpr int kOptPresenceB = 28;
inline constexpr int kOptAntiPassback = 31;
inline constexpr int kOptAntiPassbackEventOnly = 34;
/// Time-of-day pairs: the time field and its check box (unblocking start/end, blocking start/end).
inline constexpr int kOptDoorTime[4] = {37, 38, 39, 40};
inline constexpr int kOptDoorTimeTicked[4] = {41, 42, 43, 44};
inline constexpr int kOptAntiPassbackReset = 45;
inline constexpr int kOptAntiPassbackResetTicked = 46;
/// Unblocking / blocking by time or by schedule.
inline constexpr int kOptDoorChoice[2] = {90, 91};
inline constexpr int kOptKeypadMethod[4] = {54, 55, 56, 57};
inline constexpr int kOptNameOnLcd = 58;
inline constexpr int kOptNameOnSecondLcd = 59;
inline constexpr int kOptOnDutyPassage = 60;
inline constexpr int kOptLcdTimeFormat = 67;
inline constexpr int kOptDoorStatusDisabled = 68; // the check box shows the inverted bit
inline constexpr int kOptBacklight = 69;
inline constexpr int kOptTimePattern = 70;
inline constexpr int kOptAcLossDelay = 77;
inline constexpr int kOptSummerMode = 80;
inline constexpr int kOptSummerStart = 81; // month byte, the day follows
inline constexpr int kOptSummerEnd = 83;
inline constexpr int kOptUnauthorisedEvent = 92;
inline constexpr int kOptUnauthorisedAlarm = 93;
inline constexpr int kOptTransmissionFormat[2] = {94, 95};

/// The page position of an option (-1 outside the catalogue).
int optionPosition(int identifier);

// --- Time-of-day pairs ------------------------------------------------------------------------------------
/// "hh:mm" for 0..1440 (1440 is "24:00", the end of the day), empty for a value that is not set.
std::string timeOfDayShown(int minutes);
/// Minutes 0..1440 of a "hh:mm" text (hours 0..24, minutes 0..59, at most 24:00), -1 for anything else.
int timeOfDayParsed(std::string_view text);
/// The minutes of the pair at the option's position, or -1 when it is not set (not 0..1440).
int timePairMinutes(const CellImage& page, int identifier);
/// Stores the pair of a time option: the minutes big-endian when ticked and 0..1440, else 255 255.
void setTimePair(CellImage& page, int identifier, bool ticked, int minutes);

// --- Unblocking / blocking by schedule ---------------------------------------------------------------------
inline constexpr std::uint8_t kByScheduleMarker = 160;
/// Whether the choice option (90, 91) holds a schedule, and the weekly schedule number it holds.
bool bySchedule(const CellImage& page, int choiceIdentifier);
int chosenSchedule(const CellImage& page, int choiceIdentifier);
/// "Harmonogram": 160 and the weekly schedule number in the start pair.
void setScheduleChoice(CellImage& page, int choiceIdentifier, int weekly);
/// Back to "by time": the start pair becomes "not set" (255 255).
void setTimeChoice(CellImage& page, int choiceIdentifier);
struct WeeklyChoice {
    int number = 0;
    std::string name;
    friend bool operator==(const WeeklyChoice&, const WeeklyChoice&) = default;
};
/// The weekly schedules of a configuration that exist (numbers 1..254, in order).
std::vector<WeeklyChoice> weeklyChoices(Configuration& config);

// --- Summer time ---------------------------------------------------------------------------------------
/// Month 1..12 and day within the month (February accepts 29).
bool summerDateValid(int day, int month);
/// "dd.mm" of the date option (81, 83) when it holds a valid date, else empty.
std::string summerDateShown(const CellImage& page, int identifier);
/// Stores month and day of a "dd.mm" text; both 255 when the text is not a valid date.
void setSummerDate(CellImage& page, int identifier, std::string_view text);

// --- Combo boxes -----------------------------------------------------------------------------------------
/// Backlight of terminal 0 (A, low nibble) or 1 (B, high nibble): 0 off, 1 automatic, 2 permanent; -1 for
/// a nibble outside 0..2.
int backlightIndex(std::uint8_t stored, int terminal);
/// A's index + 16 x B's index (an index outside 0..2 counts as 0).
std::uint8_t backlightStored(int a, int b);
/// Keypad access method 0 card or code, 1 card only, 2 code only, 3 card and code (bits 3..4 of byte 17).
int keypadMethod(const CellImage& page);
/// Writes the method through identifiers 54..57; the other bits of the byte stay.
void setKeypadMethod(CellImage& page, int method);
/// Number of input types and the item text "NN:name".
inline constexpr int kInputTypeCount = 13;
std::string inputTypeItemText(int item);
/// The combo item of an input byte, -1 for a byte above the last type.
int inputTypeItemShown(std::uint8_t stored);
/// The transmission formats can be chosen only for the wiegand model (model bit 0 clear).
bool transmissionFormatEnabled(const TRecKloc& record);

// --- Rules between options -----------------------------------------------------------------------------
/// Writes a check-box option (value 0 clears its bits, any other sets them) and applies the rules that
/// follow it: door-status control off clears the event and the alarm on opening without authorisation,
/// clearing that event clears the alarm too, and anti-passback on clears "event only".
void editOption(CellImage& page, int identifier, bool on);
/// Whether a check-box option is on; door-status control is on while its "disabled" bit is clear.
bool optionOn(const CellImage& page, int identifier);
/// Whether an output trigger can be changed: "open door" and "bell signal" are locked while "door
/// status" of the same output is on.
bool outputTriggerEnabled(const CellImage& page, int output, int triggerIndex);
/// Whether the unauthorised-opening event / alarm can be changed (door-status control on; the alarm also
/// needs the event).
bool unauthorisedEventEnabled(const CellImage& page);
bool unauthorisedAlarmEnabled(const CellImage& page);

/// The address of the first other module (by address) that is the time pattern, or -1.
int timePatternOwner(const TModuleSet& modules, const TKloc* self);
/// Clears the time pattern in every module but self, each under its image lock (the caller holds none);
/// returns the modules that changed.
std::vector<TKloc*> clearTimePatternElsewhere(const TModuleSet& modules, const TKloc* self);

// --- The panel's edits of one module (each takes the model lock for its one step; the caller holds none) --
/// One edit of the module's options page: change edits it with the functions above.
void editModuleOptions(TKloc& module, const std::function<void(CellImage&)>& change);
/// "Opcje domyślne": the default options, every cell marked to be written.
void restoreDefaultOptions(TKloc& module);
/// The module record's name and description (cut to what the record holds).
void setModuleName(TKloc& module, std::string_view name);
void setModuleDescription(TKloc& module, std::string_view description);

} // namespace vorta
