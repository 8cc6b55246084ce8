#pragma once
// Rules of the module list window: which state pictures a row shows, its hint lines, which module actions
// are enabled, the new-address check and the conversions between option bytes and the values shown.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controller/live_state.hpp"
#include "core/text/text.hpp"

namespace vorta {

/// State pictures of the module list.
enum class StatePicture : std::uint8_t {
    None,
    Ok,
    Exclaim,
    Ask,
    NotRegistered,
    ChangesPc,
    ChangesModule,
    ChangesBoth
};

/// Column "K": the module answers or not.
StatePicture linkPicture(const TKlocLive& live);
/// Column "S": registration/identity trouble, an alarm, or unknown without link.
StatePicture statePicture(const TKlocLive& live);
/// Column "D": the pictures drawn over each other, first one at the bottom.
std::vector<StatePicture> changePictures(std::uint16_t changeFlags);
/// The hint lines of a row (status-table lines and the last connection are added by the caller).
std::vector<TextId> rowHint(const TKlocLive& live);

/// Enabled module actions of the selected module.
struct StructureButtons {
    bool read = false;
    bool write = false;
    bool door = false;
    bool setClock = false;
    bool menuReadWrite = true; ///< the read/write menu items
    friend bool operator==(const StructureButtons&, const StructureButtons&) = default;
};
StructureButtons structureButtons(const TKlocLive& live, bool portOpen);

// --- Module actions ------------------------------------------------------------------------------------

/// The questions "Rejestruj moduł" asks, in order, chosen by the registration and identity states; the
/// registration job is queued only when every one of them is answered yes.
std::vector<TextId> registerQuestions(const TKlocLive& live);

/// The prompt of "Kopiuj moduł": the source address with three digits.
std::string copyPrompt(int sourceAddress);

/// The door button: its caption and, when pressed, the question, the job and the log line.
struct DoorAction {
    TextId caption;
    TextId question;
    std::uint8_t job;
    std::string_view logLine; // compared by its text
    friend bool operator==(const DoorAction&, const DoorAction&) = default;
};
/// While the module reports the door unblocked or blocked the button ends the unblocking, else starts it.
DoorAction doorAction(const TKlocLive& live);

/// The firmware versions seen per model: the first module whose version text differs from the one
/// remembered for its model is reported once.
class FirmwareVersions {
public:
    /// Remembers the text for the model; true the first time a different text was seen for any model.
    bool differs(int model, const std::string& versionText);
    void clear();

private:
    std::vector<std::pair<int, std::string>> m_seen;
    bool m_reported = false;
};

// --- Status bar and hints --------------------------------------------------------------------------------

/// Local Unix seconds as "hh:mm:ss dd.mm.yyyy".
std::string clockText(std::int64_t localUnix);
/// Panel 0: "Czas modułu", the weekday name when it is 1..7, and the module clock; empty while the clock
/// was not read.
std::string moduleTimePanel(const TKlocLive& live);
/// Panel 1: when the module's last PC write time and whether it was a write or a read; empty for time 0.
std::string lastTransferPanel(const TKlocLive& live);
/// "Napięcie %s V DC" with one decimal; empty without link or without a measured voltage.
std::string voltagePanel(const TKlocLive& live);
/// The converter label, with " + " and the card reader when one is attached.
std::string converterLabel(bool cardReader);
/// The text of entry `index` (0-based) of the status table; empty for an entry without one.
std::string statusEntryText(std::size_t index);
/// The whole hint of a row: the change lines, then (with link) one line per active status-table entry,
/// and when nothing else was written the last connection (lastConnectionLocal in local Unix seconds).
std::vector<std::string> rowHintLines(const TKlocLive& live, std::int64_t lastConnectionLocal);
/// The local Unix time of the last connection: live.lastConnection is a tick of the clock.
std::int64_t lastConnectionLocal(const TKlocLive& live, std::int64_t nowTickMs, std::int64_t nowLocalUnix);

/// The new-address check of "add module".
enum class AddressCheck : std::uint8_t { Ok, Invalid, Taken };
/// `taken(address)` tells whether an address already has a module.
template <class Taken> AddressCheck checkNewAddress(const std::string& text, Taken taken);
/// The number of a text 1..255, or -1.
int parseAddress(const std::string& text);

/// Option identifiers bound by the module list window.
inline constexpr int kOptAccessTime = 1;
inline constexpr int kOptDoorOpenTime = 2;
inline constexpr int kOptOutputTime[2] = {3, 4};
inline constexpr int kOptClockCorrection = 66;
/// Input sensitivities of inputs 1..5, stored as entered.
inline constexpr int kOptInputSensitivity[5] = {61, 62, 63, 64, 65};

/// Access and door-open times: stored in quarter seconds.
int accessTimeShown(std::uint8_t stored);
std::uint8_t accessTimeStored(int seconds);
/// Output times: bit 7 chooses minutes.
int outputTimeShown(std::uint8_t stored);
bool outputTimeMinutes(std::uint8_t stored);
std::uint8_t outputTimeStored(int value, bool minutes);
/// Clock correction -15..15 as a byte (negative values as 256 + value).
std::uint8_t clockCorrectionStored(int value);
int clockCorrectionShown(std::uint8_t stored);
/// Input type combo: item and normally-closed choice from the byte and back.
int inputTypeItem(std::uint8_t stored);
bool inputNormallyClosed(std::uint8_t stored);
std::uint8_t inputTypeStored(int item, bool normallyClosed);

template <class Taken> AddressCheck checkNewAddress(const std::string& text, Taken taken) {
    const int address = parseAddress(text);
    if (address < 0)
        return AddressCheck::Invalid;
    return taken(address) ? AddressCheck::Taken : AddressCheck::Ok;
}

} // namespace vorta
