/*
 * Copies from a configuration what presence grouping needs: a name lookup by module address, and
 * each user's card identifier parsed as one hexadecimal number, keyed by user id.
 */
#include <cstdlib>
#include <map>
#include <memory>

#include "core/attendance/presence_report.hpp"
#include "core/model/configuration.hpp"

namespace vorta {

PresenceNames presenceNamesOf(const Configuration& config) {
    PresenceNames names;
    auto modules = std::make_shared<std::map<int, std::string>>();
    for (const TKloc* k : config.modules.byAddress())
        (*modules)[k->address()] = k->record().name();
    // The lambda holds its own share of the map, so lookups stay valid after the configuration is
    // released; an unknown address gives an empty name.
    names.moduleName = [modules](int a) {
        const auto it = modules->find(a);
        return it != modules->end() ? it->second : std::string();
    };
    for (const TRecUsr& u : config.store.users()) {
        // The identifier's hexadecimal digits read as one number (none: 0).
        const std::string hex = cardToText(u.card());
        names.identifiers[u.id()] = hex.empty() ? 0 : std::strtoull(hex.c_str(), nullptr, 16);
    }
    return names;
}

} // namespace vorta
