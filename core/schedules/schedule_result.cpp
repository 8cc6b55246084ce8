#include "core/schedules/schedule_result.hpp"

#include "core/model/configuration.hpp"

namespace vorta {

void markSchedulesChanged(Configuration& config, std::uint8_t bits) {
    config.store.setModified(true);
    for (TKloc* k : config.modules.loadOrder())
        k->record().setPcChangeBits(static_cast<std::uint8_t>(k->record().pcChangeBits() | bits));
}

} // namespace vorta
