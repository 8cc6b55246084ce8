#pragma once
// Text identifiers of the controller subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
inline constexpr TextId kModulesList = 64400;
inline constexpr TextId kModuleOfAddress = 64401;
inline constexpr TextId kModuleDescription = 64402;
inline constexpr TextId kNotSupportedModules = 64403;
inline constexpr TextId kUpdateFirmware = 64404;
inline constexpr TextId kOmitted = 64405;
inline constexpr TextId kDataEditMode = 64406;
} // namespace vorta::txt
