#pragma once
// The one rule for the state of a per-module user record (byte 8) after an edit, with what goes with the
// state, and which states wait for a write. Every editor of the model goes through it.
#include <cstdint>

#include "core/records/user_records.hpp"

namespace vorta {

/// The next state of a per-module record after an edit. A record still to be removed that becomes
/// present again turns edit: the module holds older data (a pending edit or code change is kept).
std::uint8_t nextState(bool newPresent, bool oldPresent, bool rightsChanged, std::uint8_t state,
                       bool groupChanged, bool scheduleChanged);

/// Sets the record's next state (nextState); a record still to be removed that becomes present again also
/// gets its code marked, so the code is written with it. Call with the model lock held.
void advanceState(TRecUsrMod& r, bool newPresent, bool oldPresent, bool rightsChanged, bool groupChanged,
                  bool scheduleChanged);

/// The state after the operator switched the record's presence (users window, group panel): nextState of
/// that change, with a state 0 (left by older files) taken as synchronised.
std::uint8_t presenceState(bool nowPresent, std::uint8_t state);

/// The operator switched a user's record's presence: the state from presenceState, the code marked as
/// advanceState marks it, the presence set. (A group's record takes presenceState alone.)
void switchUserPresence(TRecUsrMod& r, bool on);

/// Whether a record's state waits for a write to its module (the users tree's pending colour).
inline bool waitsForWrite(std::uint8_t state) {
    return state != TRecUsrMod::kSynced && state != TRecUsrMod::kWithdrawn && state != 0;
}

} // namespace vorta
