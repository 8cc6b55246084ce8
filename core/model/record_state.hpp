#pragma once
// Moving a per-module user record to its next state after an edit, with what goes with the state.
#include "core/records/user_records.hpp"

namespace vorta {

/// Sets the record's next state (nextState); a record still to be removed that becomes present again also
/// gets its code marked, so the code is written with it. Call with the model lock held.
void advanceState(TRecUsrMod& r, bool newPresent, bool oldPresent, bool rightsChanged, bool groupChanged,
                  bool scheduleChanged);

} // namespace vorta
