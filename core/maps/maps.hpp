#pragma once
// The site maps of one configuration: TMaps holds the maps (TMapa) in creation order, each with its door
// points (TAL_Pnt: a module placed on the map, found by its identity serial) and web buttons (TWeb_Button),
// and the header fields of the map file. Everything here runs on the user-interface thread; the points read
// their module's live state through liveSnapshot().
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/maps/map_records.hpp"
#include "core/maps/map_state.hpp"

namespace vorta {
class TKloc;
class TModuleSet;
} // namespace vorta

namespace vorta::maps {

struct TAL_Pnt {
    PointRecord rec;         ///< the persistent part, as stored
    TKloc* module = nullptr; ///< the module with the point's serial; none when it is not in the configuration
    PointState state;        ///< the last evaluation
};

struct TWeb_Button {
    ButtonRecord rec;
};

struct TMapa {
    MapRecord rec; ///< name, second text, number, picture path (the point count is set when written)
    std::vector<std::unique_ptr<TAL_Pnt>> points;
    std::vector<std::unique_ptr<TWeb_Button>> buttons;

    std::uint16_t number() const { return rec.number(); }
    std::string name() const { return rec.name(); }
    /// Removes a point of this map; false when it is not one.
    bool removePoint(const TAL_Pnt* point);
    bool removeButton(const TWeb_Button* button);
};

/// The default point of a module placed at (x, y): kind 4, the door symbol's geometry and the default
/// options.
PointRecord doorPointAt(std::span<const std::uint8_t, 4> serial, std::uint16_t mapNumber, int x, int y);

/// The serial a point stores for a module: its identity bytes 0..3; none for a module without a stored
/// serial (added by hand, not registered), which cannot be placed: serial 0 would name every such module.
std::optional<std::array<std::uint8_t, 4>> moduleSerial(const TKloc& module);

class TMaps {
public:
    HeaderRecord header = HeaderRecord::fresh();
    std::vector<std::unique_ptr<TMapa>> maps;
    /// A file that failed to read and is kept (copied aside) before the next write replaces it.
    std::filesystem::path damagedFile;

    /// The number addMap gives when none is asked for: the highest + 1, or the lowest free one once 65535
    /// is taken; none when every number is taken.
    std::optional<std::uint16_t> freeNumber() const;
    /// Appends a map: the name cut to 64 characters, the second text and the picture path to 255. number:
    /// freeNumber() when none is given. nullptr when no number is free.
    TMapa* addMap(std::string_view name, std::string_view text, std::string_view picture,
                  std::optional<std::uint16_t> number = std::nullopt);
    /// Takes the map out of the list and frees it; false when it is not one of the set.
    bool removeMap(const TMapa* map);
    /// The last map in list order with the number.
    TMapa* mapByNumber(std::uint16_t number) const;
    struct Placed {
        TAL_Pnt* point = nullptr;
        std::uint16_t mapNumber = 0;
    };
    /// The first point on any map whose serial matches; point nullptr when none.
    Placed pointOfModule(std::span<const std::uint8_t, 4> serial) const;
    /// Whether a module is on some map (a module without serial never is).
    bool modulePlaced(const TKloc& module) const;
    /// Frees every map and resets the header (a new, empty set).
    void clearMaps();
    /// Points every point at the module with its serial (none when no module of the set has it).
    void bindModules(const TModuleSet& modules);
    int buttonCount() const;
};

} // namespace vorta::maps
