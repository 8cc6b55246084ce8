#pragma once
// The modules grid of the users window and of the group panel as plain rows (one per module, ascending
// address), the choices of the schedule and entries-limit lists, the state texts and the module reader
// kind. UI-free; the caller holds the model lock.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/records/user_records.hpp"

namespace vorta {

class Configuration;
class TKloc;

struct GridRow {
    int address = 0;
    bool iButtonReader = false;
    bool present = false;
    std::string moduleName;
    std::uint8_t schedule = 0;
    std::string scheduleText;
    std::uint8_t rights = 0;
    std::uint8_t limit = 255;
    std::string limitText;
    std::string stateText;
};

/// The user's rows (userId > 0) or the group's rows (group > 0 with userId 0).
std::vector<GridRow> userGridRows(const Configuration& config, int userId);
std::vector<GridRow> groupGridRows(const Configuration& config, int group);

/// "Dostęp" (0), "Brak dostępu" (255), else "%000.3d:%s" with the weekly schedule's name.
std::string scheduleChoiceText(const Configuration& config, std::uint8_t schedule);
/// "Brak dostępu" (0), "Wyłączony" (255), else the number.
std::string limitText(std::uint8_t limit);
/// The "Status" column: "do dodania", "edycja", "do usunięcia" or empty.
std::string stateText(std::uint8_t state);
/// The schedule list: access, no access and every weekly schedule no module names for its door
/// unblocking or blocking.
std::vector<std::pair<std::uint8_t, std::string>> scheduleChoices(const Configuration& config);
/// Whether the module's reader is set to Dallas iButtons (terminal A's transmission format).
bool moduleReadsIButtons(const TKloc& module);
bool moduleReadsIButtons(const Configuration& config, int address);

} // namespace vorta
