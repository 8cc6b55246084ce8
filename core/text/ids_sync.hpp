#pragma once
// Text identifiers of the user comparison and the user conflict editor. Keep each identifier unique and
// inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {

inline constexpr TextId kSyncNewUser = 66650; ///< after the number of a user the module made itself

} // namespace vorta::txt
