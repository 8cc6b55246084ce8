#pragma once
// Rules of the module list window: which state pictures a row shows, its hint lines, which module actions
// are enabled, the new-address check and the conversions between option bytes and the values shown.
#include <cstdint>
#include <string>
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
