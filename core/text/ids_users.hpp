#pragma once
// Text identifiers of the users subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
inline constexpr TextId kUsrAdministrator = 64800;
inline constexpr TextId kUsrDefaultModuleName = 64801;
inline constexpr TextId kUsrLimitReached = 64802;
inline constexpr TextId kUsrNewGroupName = 64803;
inline constexpr TextId kUsrAlreadyExists = 64804;
inline constexpr TextId kUsrSaveData = 64805;
inline constexpr TextId kUsrWarning = 64806;
} // namespace vorta::txt
