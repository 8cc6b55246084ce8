#pragma once
// The two texts of every event, shown wherever events are listed (the events window, exports, reports,
// attendance): the description ("Zdarzenia") and the details ("Szczegóły"). Texts come from the string
// table, so they follow the chosen language.
#include <array>
#include <functional>
#include <string>

#include "core/text/text.hpp"

namespace vorta {

/// Names the texts take from the configuration and from the alarm window.
struct EventNames {
    /// The configuration's information-input names 1..4 (kind 16).
    std::array<std::string, 4> infoInputs;
    /// The alarm row's text for the "Obsłużenie alarmu" program events (row 1..21); empty function: the
    /// row's text in the module state window (alarmEntryText); an empty text: "program".
    std::function<std::string(int row)> alarmName;
};

struct EventTexts {
    std::string description;
    std::string details;
    friend bool operator==(const EventTexts&, const EventTexts&) = default;
};

/// The texts of an event: unfolded kind, detail byte and user number.
EventTexts describeEvent(int kind, int detail, int user, const EventNames& names = {});

/// The text identifier of slot 0..3 of kind 1..37 (eventTexts); 0 for an empty slot.
TextId eventTextId(int kind, int slot);
/// The text of a slot (kind 24 slot 3 "???" and kind 25 slot 0 "%s" are fixed, not translated).
std::string eventText(int kind, int slot);
/// The identifier of a kind's name (eventKindNames, the filter's check boxes; trim before use); 0 when
/// the kind has none. The toggle captions of entry 0 are txt::kSelectAll and txt::kDeselectAll.
TextId eventKindNameId(int kind);

// The rules the descriptions are made of (K: unfolded kind, s: detail byte, u: user number).
/// "A" when bit 7 of s is clear, "B" when set (the reader's letter text).
std::string terminalLetter(int s);
/// y when x is empty, else x + ", " + y.
std::string appendPart(const std::string& x, const std::string& y);
std::string passageDetailText(int K, int s, bool openDoorRemark);
std::string denialDetailText(int K, int s);
std::string extendedDenialDetailText(int s);
std::string doorModeSourceText(int s, int u);

} // namespace vorta
