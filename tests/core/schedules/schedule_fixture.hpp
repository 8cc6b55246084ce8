#pragma once
// A small configuration for the schedule tests: modules 1..3, the administrator and users 2..4, the
// change flags and the modified flag cleared so each test sees only what its operation marks.
#include <memory>

#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/exception_calendar.hpp"
#include "core/schedules/weekly_schedules.hpp"

namespace vorta::test {

/// Clears the modified flag and every module's PC change bits.
inline void settleChanges(Configuration& c) {
    c.store.setModified(false);
    for (TKloc* k : c.modules.loadOrder())
        k->record().setPcChangeBits(0);
}

inline std::unique_ptr<Configuration> scheduleConfig(int users = 3, const Clock& clock = systemClock()) {
    auto c = std::make_unique<Configuration>(clock);
    const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
    c->makeNew("t", "", "COM1", id, {1, 2, 3});
    for (int i = 0; i < users; ++i) {
        NewUser n;
        n.id = 2 + i;
        n.surname = "U" + std::to_string(i);
        n.present = true;
        c->store.createUser(n);
    }
    for (TRecUsrMod& r : c->store.userModsForEdit())
        r.setState(TRecUsrMod::kSynced);
    settleChanges(*c);
    return c;
}

inline bool allModulesMarked(const Configuration& c, std::uint8_t bits) {
    for (TKloc* k : c.modules.loadOrder())
        if ((k->record().pcChangeBits() & bits) != bits)
            return false;
    return c.store.modified();
}

} // namespace vorta::test
