#pragma once
// Text identifiers of the app subsystem. Keep each identifier unique and inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
/// Shown when another copy runs in the same folder with the same instance parameter; %s is the caption.
inline constexpr TextId kAlreadyRunning = 64000;
} // namespace vorta::txt
