#pragma once
// The state of a map point at each tick of its map window, as pure functions: what the module's alarm-state
// table, its door flags and the point's options make of the point (level, door flags, icon, blink, the gong
// and alarm requests, whether it changed), the map's sound from the requests of all its points, and the
// operator's acknowledgement of a group from the point's menu.
#include <array>
#include <cstdint>

#include "core/controller/live_state.hpp"
#include "core/maps/map_records.hpp"

namespace vorta {
class TKloc;
}

namespace vorta::maps {

/// The three groups of entries a point signals by option.
enum MapGroup : int { kGroupModule = 0, kGroupPower = 1, kGroupTerminals = 2 };
inline constexpr int kMapGroups = 3;

/// An entry's level (0 green, 1 yellow, 2 red) for entries 1..21; 0 outside.
int entryLevel(int entry);

/// The flags whose change brings the map window to the front.
struct RedrawFlags {
    bool doorOpen = false;
    bool forced = false;
    bool longOpen = false;
    int doorMode = 0; ///< 0 normal, 1 unblocked or blocked, 2 the terminal flag
    std::array<bool, kMapGroups> groupActive{};
    friend bool operator==(const RedrawFlags&, const RedrawFlags&) = default;
};

/// The icon lists by level.
enum class IconList : std::uint8_t { Green = 0, Yellow = 1, Red = 2 };

struct PointState {
    RedrawFlags flags;
    RedrawFlags previous;
    int level = 0;
    bool blink = false; ///< the blink bit, inverted at every tick while the level is not 0
    std::array<bool, kMapGroups> groupUnacknowledged{};
    bool unacknowledged = false; ///< some signalled entry is not acknowledged
    bool gong = false;           ///< the point asks for the gong
    bool alarm = false;          ///< the point asks for the alarm sound
    bool changed = false;        ///< a redraw flag changed (only while changes are compared)
    IconList list = IconList::Green;
    int image = -1;           ///< the image of the list to show; -1 keeps the point's picture
    bool exclamation = false; ///< the exclamation mark shows (level above green)
};

/// One tick of a point. compareChanges: the link is open and the identifier reading window is not showing
/// (otherwise the point never counts as changed, but its previous flags are still updated).
PointState evaluatePoint(const TKlocLive& live, const PointRecord& point, const PointState& before,
                         bool compareChanges);

/// What the map's sound is.
enum class MapSound : std::uint8_t { Off, Gong, Alarm };
enum class SoundAction : std::uint8_t { Keep, PlayAlarm, PlayGong, Stop };
struct SoundDecision {
    SoundAction action = SoundAction::Keep;
    MapSound now = MapSound::Off;
};
/// The sound after a tick from the requests of all points: the alarm before the gong, the gong before
/// silence; in edit mode a request changes nothing.
SoundDecision decideSound(bool editMode, bool alarmRequested, bool gongRequested, MapSound current);

/// What the operator acknowledges from a point's menu.
enum class PointAck : std::uint8_t { Module, Power, Terminals, Forced, LongOpen, Unblocked, Blocked };
/// The entries an acknowledgement covers (entry numbers 1..21), zero-terminated.
std::array<int, 6> ackEntries(PointAck what);
/// Sets every active entry (state not 0) that the acknowledgement covers to 2 under the live state's lock;
/// the module clears it to 0 at its next status answer when its bit is off.
void acknowledgePoint(TKloc& module, PointAck what);
/// Whether a menu item is checked: the entry is acknowledged (entry items), or the group has no
/// unacknowledged signalled entry (group items).
bool ackChecked(const TKlocLive& live, const PointState& state, PointAck what);

} // namespace vorta::maps
