/*
 * Turns an event's unfolded kind K, detail byte s and user number u into its description and
 * details texts. A per-kind table of up to four translated fragments feeds eventText, which
 * answers two fixed slots itself. describeByRule folds kinds above 0xC0 down by 0xC0 and picks one
 * rule per kind, building texts from slots, bit fields of s and the exported passage, denial and
 * door-mode helpers. describeEvent runs the rule and, when the description comes out blank, falls
 * back to a text quoting the kind's name and the detail byte, or the raw kind.
 */
#include "core/events/event_texts.hpp"

#include <array>

#include "core/events/event_decoding.hpp"
#include "core/controller/alarm_entries.hpp"
#include "core/sys/format.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_link.hpp"

namespace vorta {

namespace {
using namespace txt;

// eventTexts: up to four texts per kind 1..37 (0: empty slot).
constexpr std::array<std::array<TextId, 4>, 38> kKindTexts = {{
    {0, 0, 0, 0},
    {kEvGranted, kEvEntryWord, kEvExitWord, kEvThroughOpenDoor}, // 1
    {kEvResigned, kEvOfEntry, kEvOfExit, 0},                     // 2
    {kEvButtonOpen, 0, 0, 0},                                    // 3
    {0, 0, 0, 0},                                                // 4
    {kEvForcedEntry, 0, 0, 0},                                   // 5
    {kEvOutOfSchedule, 0, 0, 0},                                 // 6
    {kEvClosedAfterForced, 0, 0, 0},                             // 7
    {kEvClosedLongOpen, 0, 0, 0},                                // 8
    {kEvLongOpen, 0, 0, 0},                                      // 9
    {kEvPassOpenDoor, 0, 0, 0},                                  // 10
    {kEvPassFireAlarm, 0, 0, 0},                                 // 11
    {kEvDenied, kEvEntry, kEvExit, kEvDotDoorBlocked},           // 12
    {kEvDeniedShort, kEvEntry, kEvExit, kEvDotDoorBlocked},      // 13
    {kEvDeviceTamper, 0, kEvTerminalWord, kEvTamperEnd},         // 14
    {kEvNoReader, 0, 0, 0},                                      // 15
    {0, kEvInfoInput, 0, 0},                                     // 16
    {kEvBufferInfo, kEvBuffer50, kEvBuffer90, 0},                // 17
    {kEvUnblocking, kEvStart, kEvEnd, 0},                        // 18
    {kEvModuleRestart, kEvProgram, 0, 0},                        // 19
    {kEvBlocking, kEvStart, kEvEnd, 0},                          // 20
    {kEvUserChange, kEvAdding, kEvRemoving, kEvModifying},       // 21
    {kEvConfigChange, 0, 0, 0},                                  // 22
    {kEvServiceMode, kEvStart, kEvEnd, 0},                       // 23
    {kEvNewTime, kEvClockFailure, kEvNewTimeCommand, 0},         // 24 (slot 3 fixed)
    {0, kEvKeypadRestart, kEvNoKeypad, kEvKeypadDetected},       // 25 (slot 0 fixed)
    {kEvGrantedNoDoor, kEvEntryWord, kEvExitWord, 0},            // 26
    {kEvDeniedNoDoor, kEvEntry, kEvExit, 0},                     // 27
    {kEvAntiPassbackReset, 0, 0, 0},                             // 28
    {kEvKeypadTamper, kEvKeypadTamperEnd, 0, 0},                 // 29
    {kEvFireUnblock, 0, 0, 0},                                   // 30
    {kEvAlarmBlock, 0, 0, 0},                                    // 31
    {kEvBell, 0, 0, 0},                                          // 32
    {kEvAcFailure, kEvAcRestored, 0, 0},                         // 33
    {kEvLowBattery, kEvBatteryOk, 0, 0},                         // 34
    {kEvSummerEnded, kEvSummerStarted, 0, 0},                    // 35
    {kEvTerminalUnblocked, kEvAntiScannerEnd, 0, 0},             // 36
    {kEvEntriesLimit, 0, 0, 0},                                  // 37
}};

// Goes through eventText so the fixed slots of kinds 24 and 25 apply; a kind outside 1..37 or a
// slot outside 0..3 gives an empty text.
std::string slot(int kind, int i) { return eventText(kind, i); }

// Strips spaces only, not tabs or newlines; an empty or all-space text gives an empty string, e.g.
// "  ab " gives "ab".
std::string trimmed(std::string s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

/// The first character (UTF-8) of a text.
std::string firstChar(const std::string& s) {
    if (s.empty())
        return {};
    // UTF-8 continuation bytes have 10 in their top two bits, so the loop stops at the next lead
    // byte: for "Ćx" the bytes 0xC4 0x86 give n = 2.
    std::size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80)
        ++n;
    return s.substr(0, n);
}

std::string inputText(int n) {
    static constexpr TextId kInputs[] = {kEvInput1, kEvInput2, kEvInput3, kEvInput4, kEvInput5};
    // Only inputs 1..5 have texts; any other n, including 0, gives an empty string.
    return n >= 1 && n <= 5 ? tr(kInputs[n - 1]) : std::string();
}

/// The flags of a denial's detail byte (bits 6, 5, 4 unless the kind is exactly 27).
std::string denialFlags(std::string t, int s, bool withFlags) {
    // Bits 6 and 5 both set mean a blocked door, and that text is returned alone: s = 0x68 gives
    // only the door text even though bit 3 is set too.
    if ((s & 0x60) == 0x60)
        return appendPart(t, tr(kEvDoorBlocked));
    if ((s & 0x08) != 0)
        t = appendPart(t, tr(kEvOutOfSchedule)); // a part of its own: never ", ." after the reader
    // withFlags is false only for the plain kind 27 (denialDetailText passes K != 27); a folded
    // kind 0xC0 + 27 keeps the flags.
    if (withFlags) {
        if ((s & 0x40) != 0)
            t = appendPart(t, tr(kEvSluice));
        if ((s & 0x20) != 0)
            t = appendPart(t, tr(kEvAntiPassback));
        if ((s & 0x10) != 0)
            t = appendPart(t, tr(kEvAtOpenDoor));
    }
    return t;
}

/// Slot 0 of a kind formatted with slot 1 (or 2 when the bit is set in s) and two empty texts.
std::string directionText(int kind, int s, int bit) {
    // For kind 12 with s = 0x80 and bit 0x80, slot 0 is formatted with slot 2 (the exit text);
    // with bit 7 clear it takes slot 1 (the entry text).
    return formatText(slot(kind, 0), {slot(kind, (s & bit) != 0 ? 2 : 1), "", ""});
}

EventTexts programEventTexts(int s, int u, const EventNames& names) {
    static constexpr TextId kSubCodes[] = {kEvConfigOpened, kEvConfigClosed, kEvDataReadout, kEvDataSaving,
                                           kEvSystemIdChanged};
    EventTexts t;
    t.details = tr(kEvProgram);
    if (s >= 0 && s <= 4) {
        t.description = tr(kSubCodes[s]);
    } else if (s == kProgramMemoryOverrun) {
        t.description = trf(kEvMemoryOverrun, {u}); // the user number carries how many were lost
    } else if (s >= 101 && s <= 121) {
        t.description = tr(kEvAlarmHandled);
        // The row's text in the module state window, unless the caller names the rows otherwise.
        const std::string name = names.alarmName ? names.alarmName(s - 100) : alarmEntryText(s - 100);
        // An empty name keeps the program text in details, as EventNames documents.
        if (!name.empty())
            t.details = name;
    }
    return t;
}
} // namespace

TextId eventTextId(int kind, int slotIndex) {
    // Rejects kind 0 as well, although the table has a padding row for it, so callers always get 0
    // outside kinds 1..37.
    if (kind < 1 || kind > 37 || slotIndex < 0 || slotIndex > 3)
        return 0;
    return kKindTexts[static_cast<std::size_t>(kind)][static_cast<std::size_t>(slotIndex)];
}

std::string eventText(int kind, int slotIndex) {
    // Checked before the table, which holds 0 in these two slots and would otherwise give an empty
    // text.
    if (kind == 24 && slotIndex == 3)
        return "???";
    if (kind == 25 && slotIndex == 0)
        return "%s";
    const TextId id = eventTextId(kind, slotIndex);
    return id != 0 ? tr(id) : std::string();
}

TextId eventKindNameId(int kind) {
    // Kinds without a case (4, 26..31, 35..37 and any other value) give 0, which makes
    // describeEvent use its unknown-kind text.
    switch (kind) {
    case 1:
        return kKindGranted;
    case 2:
        return kKindResigned;
    case 3:
        return kKindButton;
    case 5:
        return kKindForcedEntry;
    case 6:
        return kEvOutOfSchedule;
    case 7:
        return kEvClosedAfterForced;
    case 8:
        return kEvClosedLongOpen;
    case 9:
        return kEvLongOpen;
    case 10:
        return kEvPassOpenDoor;
    case 11:
        return kEvPassFireAlarm;
    case 12:
        return kKindDenied;
    case 13:
        return kKindFiveAttempts;
    case 14:
        return kKindModuleTamper;
    case 15:
        return kEvNoReader;
    case 16:
        return kKindInfoInput;
    case 17:
        return kEvBufferInfo;
    case 18:
        return kKindUnblocking;
    case 19:
        return kKindRestart;
    case 20:
        return kKindBlocking;
    case 21:
        return kKindUsersData;
    case 22:
        return kEvConfigChange;
    case 23:
        return kKindServiceMode;
    case 24:
        return kKindClock;
    case 25:
        return kKindTerminalState;
    case 32:
        return kEvBell;
    case 33:
        return kKindAcState;
    case 34:
        return kKindBatteryState;
    default:
        return 0;
    }
}

// Bit 7 of the detail byte selects the reader: set gives B, clear gives A.
std::string terminalLetter(int s) { return tr((s & 0x80) != 0 ? kReaderB : kReaderA); }

std::string appendPart(const std::string& x, const std::string& y) { return x.empty() ? y : x + ", " + y; }

// The low nibble names the passage's source: 0 the reader letter (iButton wording when K >= 0xC0),
// 1..5 an input, 6 door unblocking, 7 a card, 8 a code, 9 card and code ("---" when K >= 0xC0),
// 10..15 "-". Bits 4..6 are then read as one group, e.g. s = 0x87 gives reader B's card text and
// no remark.
std::string passageDetailText(int K, int s, bool openDoorRemark) {
    const std::string letterText = terminalLetter(s);
    // Only the first character of the letter text goes into these texts; the card texts take the
    // whole letter text.
    const std::string letter = firstChar(letterText);
    std::string t;
    const int n = s & 0x0F;
    if (n == 0)
        t = K >= 0xC0 ? trf(kEvIButton, {letter}) : formatText("%s", {letter});
    else if (n <= 5)
        t = inputText(n);
    else if (n == 6)
        t = tr(kEvDoorUnblocking);
    else if (n == 7)
        t = K >= 0xC0 ? trf(kEvDallasReader, {letterText}) : trf(kEvTerminalCard, {letterText});
    else if (n == 8)
        t = trf(kEvTerminalCode, {letter});
    else if (n == 9)
        t = K >= 0xC0 ? std::string("---") : trf(kEvTerminalCardCode, {letterText});
    else
        t = "-";
    // Only the exact patterns below add to the text; other combinations such as 0x30 or 0x50 add
    // nothing.
    switch (s & 0x70) {
    case 0x10:
        if (openDoorRemark)
            t = appendPart(t, tr(kEvAtOpenDoor));
        break;
    case 0x20:
        t = appendPart(t, tr(kEvAntiPassback));
        break;
    case 0x40:
        t = appendPart(t, tr(kEvOnDuty));
        break;
    case 0x60:
        // Pattern 0x60 leaves the details empty whatever the source was.
        t.clear();
        break;
    default:
        break;
    }
    return t;
}

// Only the low three bits name the source here; bit 3 and above are left to denialFlags. A card
// denial (n == 6) has no text when K >= 0x80.
std::string denialDetailText(int K, int s) {
    const std::string letterText = terminalLetter(s);
    std::string t;
    const int n = s & 7;
    if (n == 0)
        t = K >= 0xC0 ? trf(kEvIButton, {letterText}) : letterText;
    else if (n <= 5)
        t = trf(kEvInputN, {n});
    else if (n == 6)
        t = K >= 0x80 ? std::string() : trf(kEvTerminalCard, {letterText});
    else
        t = trf(kEvTerminalCode, {letterText});
    return denialFlags(t, s, K != 27);
}

// Bit 7 picks the source form: clear gives card and code with reader A's letter; set gives iButton
// wording from 0xC0 up, else the bare letter B. An input 1..5 in the low bits is appended, and
// denialFlags always reads all flags.
std::string extendedDenialDetailText(int s) {
    const std::string letter = firstChar(terminalLetter(s));
    std::string t;
    if ((s & 0x80) == 0)
        t = trf(kEvTerminalCardCode, {letter});
    else
        t = s >= 0xC0 ? trf(kEvIButton, {letter}) : formatText("%s", {letter});
    const int n = s & 7;
    if (n >= 1 && n <= 5)
        t = appendPart(t, trf(kEvInputN, {n}));
    return denialFlags(t, s, true);
}

// Later steps overwrite earlier ones: s = 0x23 with u = 5 gives input 3, then the bare letter
// because u is set, then anti-passback because bit 5 is set. Only n == 6 returns before these
// overrides.
std::string doorModeSourceText(int s, int u) {
    const int n = s & 0x0F;
    std::string t;
    if (n >= 1 && n <= 5)
        t = trf(kEvInputN, {n});
    else if (n == 6)
        return tr(kEvTimeParameter);
    else if (n == 8)
        t = tr(kEvProgram);
    // u values 0 and 0xFFFF leave the input or empty text in place.
    if (n != 8 && u != 0 && u != 0xFFFF)
        t = n == 7 ? trf(kEvTerminalN, {terminalLetter(s)}) : formatText("%s", {terminalLetter(s)});
    if ((s & 0x20) != 0)
        t = tr(kEvAntiPassback);
    return t;
}

namespace {

// K == 0xC0 itself is not folded and matches no case, so it reaches the fallback; folded and
// unfolded kinds share every rule below.
EventTexts describeByRule(int K, int s, int u, const EventNames& names) {
    const int k = K > 0xC0 ? K - 0xC0 : K;
    EventTexts t;
    switch (k) {
    case 0:
    case 170:
        t.description = tr(kEvDiscontinuity);
        break;
    case 1:
    case 2:
    case 26:
        // A passage through an input (s 1..5) names the kind instead of a direction.
        if (s >= 1 && s <= 5) {
            if (k == 1)
                t.description = trimmed(tr(kKindGranted));
            else if (k == 2)
                t.description = trimmed(tr(kKindResigned));
            else
                t.description = formatText(slot(26, 0), {tr(kEvPassage), "", ""});
        } else {
            t.description = directionText(k, s, 0x80);
        }
        // Kind 26 never gets the open-door remark, only kinds 1 and 2 do.
        t.details = passageDetailText(K, s, k != 26);
        break;
    case 12:
    case 27:
        t.description = directionText(k, s, 0x80);
        t.details = denialDetailText(K, s);
        break;
    case 13:
        // Bit 0 chooses between the anti-scanner and the five-attempts text appended to slot 0,
        // and bit 7 picks the direction slot. Unlike the other rules, iButton wording here needs K
        // strictly above 0xC0.
        t.description = formatText(slot(13, 0) + " " + tr((s & 0x01) != 0 ? kEvAntiScanner : kEvFiveAttempts),
                                   {slot(13, (s & 0x80) != 0 ? 2 : 1)});
        t.details = K > 0xC0 ? trf(kEvIButton, {terminalLetter(s)}) : terminalLetter(s);
        break;
    case 37:
        t.description = slot(37, 0);
        t.details = passageDetailText(K, s, true);
        break;
    case 14: {
        // b == 3 sets neither text, so describeEvent falls back to the unknown-detail text.
        const int b = s & 3;
        const bool detected = (s & 0x40) != 0;
        if (b <= 1)
            t.description = tr(detected ? kEvReaderDetected : kEvNoReader);
        else if (b == 2)
            t.description = slot(14, detected ? 3 : 0);
        if (b == 0)
            t.details = terminalLetter(s);
        else if (b == 1)
            t.details = trf(kEvTerminalN, {terminalLetter(s)});
        else if (b == 2)
            t.details = tr(kEvModuleWord);
        break;
    }
    case 16:
        // Bits 3..4 index the four configured input names; the details show slot 1, two spaces and
        // bits 0..2 as a number.
        t.description = names.infoInputs[static_cast<std::size_t>((s & 0x18) >> 3)];
        t.details = slot(16, 1) + "  " + std::to_string(s & 7);
        break;
    case 17:
        t.description = slot(17, 0);
        if ((s & 0xF0) == 0)
            t.details = slot(17, 1);
        break;
    case 18:
    case 20:
        // Bit 6 set selects the end slot, clear the start slot.
        t.description = formatText(slot(k, 0), {slot(k, (s & 0x40) != 0 ? 2 : 1)});
        t.details = doorModeSourceText(s, u);
        break;
    case 19:
        t.description = slot(19, 0);
        // Bit 0 marks a restart by command and replaces the generic slot-0 text.
        if ((s & 0x01) != 0) {
            t.description = tr(kEvRestartCommand);
            t.details = slot(19, 1);
        }
        break;
    case 21: {
        static constexpr TextId kUserTexts[] = {kEvCodeChange, kEvCodeChangeAdmin, kEvCodeHit,
                                                kEvCodeRecognised, kEvIdChange};
        // Codes 9..15 set no description and fall back like code 0.
        const int n = s & 0x0F;
        // Code 0 names no action: the slot-0 text formatted with itself would show a raw "%s".
        if (n >= 1 && n <= 3)
            t.description = formatText(slot(21, 0), {slot(21, n)});
        else if (n >= 4 && n <= 8)
            t.description = tr(kUserTexts[n - 4]);
        t.details = tr((s & 0x10) != 0 ? kEvProgram : kEvTerminalCap);
        break;
    }
    case 23:
        t.description = formatText(slot(23, 0), {slot(23, (s & 0x01) != 0 ? 2 : 1)});
        break;
    case 24:
        // Only s 0..3 have a slot; s 2 and 3 also name who set the clock.
        if (s <= 3)
            t.description = slot(24, s);
        if (s == 2)
            t.details = tr(kEvProgram);
        else if (s == 3)
            t.details = tr(kEvTerminalCap);
        break;
    case 25: {
        const int m = s & 0x70;
        // Patterns from 0x30 upward give an empty description and so the fallback text.
        t.description = m == 0x00 ? slot(25, 1) : m == 0x10 ? slot(25, 2) : m == 0x20 ? slot(25, 3) : "";
        t.details = tr((s & 0x01) != 0 ? kReaderB : kReaderA);
        break;
    }
    case 28:
    case 30:
    case 31:
    case 32:
        t.description = slot(k, 0);
        // Kind 28 has no input, so only kinds 30..32 show one.
        if (k != 28)
            t.details = inputText(s);
        break;
    case 29:
        t.description = slot(29, (s & 0x40) != 0 ? 1 : 0);
        t.details = terminalLetter(s);
        break;
    case 33:
    case 34:
        t.description = slot(k, (s & 0x40) != 0 ? 1 : 0);
        break;
    case 35:
        t.description = slot(35, (s & 0x01) != 0 ? 1 : 0);
        break;
    case 36:
        t.description = slot(36, 0);
        t.details = slot(36, 1);
        break;
    case 140:
    case 155: {
        // Kinds 140 and 155 reuse the direction texts of kinds 12 and 27 with the extended detail
        // layout.
        const int base = k == 140 ? 12 : 27;
        t.description = directionText(base, s, 0x80);
        t.details = extendedDenialDetailText(s);
        break;
    }
    case 101:
        // Returns directly, since the program rule sets its own details.
        return programEventTexts(s, u, names);
    case 3:
        // The button's number is the detail byte (its text has a place for it that no rule filled).
        t.description = formatText(slot(3, 0), {std::to_string(s)});
        break;
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 15:
    case 22:
        // Kind 4 has an empty slot 0, so its description stays empty and reaches the fallback.
        t.description = slot(k, 0);
        break;
    default:
        break;
    }
    return t;
}

} // namespace

EventTexts describeEvent(int K, int s, int u, const EventNames& names) {
    EventTexts t = describeByRule(K, s, u, names);
    // Trimmed, so a description of spaces only counts as empty too.
    if (trimmed(t.description).empty()) {
        // No rule names this kind or this detail: the codes are shown, so the row never reads as nothing.
        const int k = K > 0xC0 ? K - 0xC0 : K;
        const TextId name = k == 101 ? kEvProgramEvent : eventKindNameId(k);
        // E.g. K = 0xC0 + 24 with s = 7: no clock slot covers 7, so the text quotes the clock
        // kind's name and 7; K = 50 has no name and the text quotes 50.
        t.description = name != 0 ? trf(kEvUnknownDetail, {trimmed(tr(name)), s}) : trf(kEvUnknownKind, {K});
    }
    return t;
}

} // namespace vorta
