/*
 * Computes the next state of a per-module user record from whether its presence changed and which
 * data changed. advanceState and switchUserPresence store that state and mark the code when a
 * record waiting for removal comes back.
 */
#include "core/model/record_state.hpp"

namespace vorta {

std::uint8_t nextState(bool newPresent, bool oldPresent, bool rightsChanged, std::uint8_t state,
                       bool groupChanged, bool scheduleChanged) {
    using R = TRecUsrMod;
    const bool syncedOrEdit = state == R::kSynced || state == R::kEdit;
    if (newPresent != oldPresent) {
        // Leaving the module: a record never sent (kToAdd) falls back to kSynced, while a synced
        // or edited one must be removed.
        if (!newPresent) {
            if (syncedOrEdit)
                return R::kToRemove;
            if (state == R::kToAdd)
                return R::kSynced;
            return state;
        }
        // Still on the module with older data: written again, not taken as synchronised.
        if (state == R::kToRemove)
            return R::kEdit;
        if (state == R::kWithdrawn || state == R::kSynced)
            return R::kToAdd;
        return state;
    }
    if (!syncedOrEdit)
        return state;
    // With presence unchanged, only a synced or edit record moves, and it goes to kEdit when it is
    // present and anything changed.
    if (newPresent && (rightsChanged || groupChanged || scheduleChanged))
        return R::kEdit;
    if (rightsChanged && !newPresent)
        return R::kSynced;
    return state;
}

namespace {
/// A record still to be removed that becomes present again: its code is written with it.
void markCodeOnReturn(TRecUsrMod& r, bool newPresent, bool oldPresent, std::uint8_t before) {
    if (newPresent && !oldPresent && before == TRecUsrMod::kToRemove)
        r.setCodeMark(1);
}
} // namespace

void advanceState(TRecUsrMod& r, bool newPresent, bool oldPresent, bool rightsChanged, bool groupChanged,
                  bool scheduleChanged) {
    const std::uint8_t before = r.state();
    r.setState(nextState(newPresent, oldPresent, rightsChanged, before, groupChanged, scheduleChanged));
    markCodeOnReturn(r, newPresent, oldPresent, before);
}

std::uint8_t presenceState(bool nowPresent, std::uint8_t state) {
    // The old presence is passed as the opposite of the new one, so this always takes the
    // presence-changed branch.
    return nextState(nowPresent, !nowPresent, false, state == 0 ? TRecUsrMod::kSynced : state, false, false);
}

void switchUserPresence(TRecUsrMod& r, bool on) {
    const std::uint8_t before = r.state();
    r.setState(presenceState(on, before));
    markCodeOnReturn(r, on, !on, before);
    r.setPresent(on);
}

} // namespace vorta
