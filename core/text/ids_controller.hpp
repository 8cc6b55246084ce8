#pragma once
// Text identifiers of the controller subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
inline constexpr TextId kModuleOfAddress = 64401;
inline constexpr TextId kModuleDescription = 64402;
inline constexpr TextId kNotSupportedModules = 64403;
inline constexpr TextId kUpdateFirmware = 64404;
inline constexpr TextId kOmitted = 64405;
inline constexpr TextId kDataEditMode = 64406;
inline constexpr TextId kListModel1 = 64407;
inline constexpr TextId kListModel2 = 64408;
inline constexpr TextId kListModel3 = 64409;
inline constexpr TextId kListModel4 = 64410;
// A job line: "The module's firmware %s is too old for this; update it to %s or newer".
inline constexpr TextId kFirmwareTooOldLine = 64411;
} // namespace vorta::txt
