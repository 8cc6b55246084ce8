/*
 * Ownership and lookup for the map collection: TMaps owns maps, each TMapa owns its points and web
 * buttons through unique pointers, and removal by raw pointer destroys the object, so pointers to
 * it held elsewhere dangle afterwards. Points are tied to modules by the four identity bytes at
 * the start of their records; each point's module pointer stays as last set until bindModules runs
 * again. freeNumber and addMap number new maps, and doorPointAt builds a new door point with
 * default geometry and options.
 */
#include "core/maps/maps.hpp"

#include <algorithm>

#include "core/controller/module_set.hpp"
#include "core/sys/codepage.hpp"

namespace vorta::maps {

bool TMapa::removePoint(const TAL_Pnt* point) {
    const auto it =
        std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.get() == point; });
    if (it == points.end())
        return false;
    points.erase(it);
    return true;
}

bool TMapa::removeButton(const TWeb_Button* button) {
    const auto it =
        std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.get() == button; });
    if (it == buttons.end())
        return false;
    buttons.erase(it);
    return true;
}

PointRecord doorPointAt(std::span<const std::uint8_t, 4> serial, std::uint16_t mapNumber, int x, int y) {
    PointRecord p;
    p.setSerial(serial);
    p.setMapNumber(mapNumber);
    p.setKind(kKindDoor);
    // The icon goes at the drop position, the symbol's ends 15 pixels left of it and 20 above and
    // below, the user picture 60 right and 30 down; a drop at (100, 100) gives ends (85, 80) and
    // (85, 120).
    p.setI32(PointRecord::kOffIconLeft, x);
    p.setI32(PointRecord::kOffIconTop, y);
    p.setI32(PointRecord::kOffEnd1X, x - 15);
    p.setI32(PointRecord::kOffEnd1Y, y - 20);
    p.setI32(PointRecord::kOffEnd2X, x - 15);
    p.setI32(PointRecord::kOffEnd2Y, y + 20);
    p.setI32(PointRecord::kOffUserLeft, x + 60);
    p.setI32(PointRecord::kOffUserTop, y + 30);
    p.setI32(PointRecord::kOffSize1, 60);
    p.setI32(PointRecord::kOffSize2, 80);
    // Long-open as alarm, unblocking, user picture and reversal start off.
    for (const int on : {kOptDoorState, kOptGong, kOptNew, kOptLongAsGong, kOptModule, kOptPower,
                         kOptTerminals, kOptReserved55})
        p.setOption(on, true);
    return p;
}

std::optional<std::array<std::uint8_t, 4>> moduleSerial(const TKloc& module) {
    // Without a serial the module has nothing to match a point record against, so it is never
    // placed.
    if (!module.record().hasSerial())
        return std::nullopt;
    const auto id = module.record().identity();
    return std::array<std::uint8_t, 4>{id[0], id[1], id[2], id[3]};
}

std::optional<std::uint16_t> TMaps::freeNumber() const {
    if (maps.empty())
        return std::uint16_t{1};
    // Highest plus one is tried first, e.g. numbers 3 and 7 give 8; only when 65535 is taken are
    // gaps searched from 1 up, then 0, and none when all 65536 are taken.
    std::vector<bool> taken(65536, false);
    int highest = -1;
    for (const auto& m : maps) {
        taken[m->number()] = true;
        highest = std::max(highest, static_cast<int>(m->number()));
    }
    if (highest < 65535)
        return static_cast<std::uint16_t>(highest + 1);
    for (int n = 1; n <= 65535; ++n)
        if (!taken[static_cast<std::size_t>(n)])
            return static_cast<std::uint16_t>(n);
    if (!taken[0])
        return std::uint16_t{0};
    return std::nullopt;
}

TMapa* TMaps::addMap(std::string_view name, std::string_view text, std::string_view picture,
                     std::optional<std::uint16_t> number) {
    // A given number is used as it is; when numbers repeat, mapByNumber finds the last one added.
    if (!number)
        number = freeNumber();
    if (!number)
        return nullptr;
    auto m = std::make_unique<TMapa>();
    m->rec.setName(name);
    m->rec.setText(text);
    m->rec.setPicture(picture);
    m->rec.setNumber(*number);
    maps.push_back(std::move(m));
    return maps.back().get();
}

bool TMaps::removeMap(const TMapa* map) {
    const auto it = std::find_if(maps.begin(), maps.end(), [&](const auto& m) { return m.get() == map; });
    if (it == maps.end())
        return false;
    maps.erase(it);
    return true;
}

TMapa* TMaps::mapByNumber(std::uint16_t number) const {
    for (auto it = maps.rbegin(); it != maps.rend(); ++it)
        if ((*it)->number() == number)
            return it->get();
    return nullptr;
}

// The first match in map order wins; an empty Placed with a null point means the module is on no
// map.
TMaps::Placed TMaps::pointOfModule(std::span<const std::uint8_t, 4> serial) const {
    for (const auto& m : maps)
        for (const auto& p : m->points)
            if (std::equal(serial.begin(), serial.end(), p->rec.b.begin()))
                return {p.get(), m->number()};
    return {};
}

bool TMaps::modulePlaced(const TKloc& module) const {
    const auto serial = moduleSerial(module);
    return serial && pointOfModule(*serial).point != nullptr;
}

void TMaps::clearMaps() {
    maps.clear();
    // The header becomes a fresh one with version and check value set, not all zeros.
    header = HeaderRecord::fresh();
    damagedFile.clear();
}

void TMaps::bindModules(const TModuleSet& modules) {
    const std::vector<TKloc*> all = modules.loadOrder();
    for (const auto& m : maps)
        for (const auto& p : m->points) {
            // Cleared first so a point whose module is gone or removed ends up null; the first
            // match in load order wins.
            p->module = nullptr;
            for (TKloc* k : all) {
                const auto serial = moduleSerial(*k);
                if (!k->removed() && serial && std::equal(serial->begin(), serial->end(), p->rec.b.begin())) {
                    p->module = k;
                    break;
                }
            }
        }
}

int TMaps::buttonCount() const {
    int n = 0;
    for (const auto& m : maps)
        n += static_cast<int>(m->buttons.size());
    return n;
}

} // namespace vorta::maps
