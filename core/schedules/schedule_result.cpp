/*
 * Checks whether a name fits a schedule record, and marks the configuration and every module after
 * a schedule change so that the next schedules write sends the areas.
 */
#include "core/schedules/schedule_result.hpp"

#include "core/model/configuration.hpp"
#include "core/sys/codepage.hpp"
#include "core/text/ids_app.hpp"

namespace vorta {

SchedResult nameFits(const std::string& name, std::size_t maxChars) {
    // Characters are checked before length, so a name with both faults reports the unfit
    // character.
    if (const std::string bad = firstUnfitCharacter(name); !bad.empty())
        return SchedResult::refused(txt::kFieldCharacterUnfit, {std::string("name"), bad});
    if (codePageLength(name) > maxChars)
        return SchedResult::refused(txt::kFieldTooLong, {std::string("name"), static_cast<int>(maxChars)});
    return SchedResult::done();
}

void markSchedulesChanged(Configuration& config, std::uint8_t bits) {
    requireModelLock(config.modelMutex());
    config.store.setModified(true);
    for (TKloc* k : config.modules.loadOrder())
        k->record().setPcChangeBits(static_cast<std::uint8_t>(k->record().pcChangeBits() | bits));
}

} // namespace vorta
