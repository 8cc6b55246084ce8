#pragma once
// The program's identity as it appears in the settings key, the log banner and "vorta --version".
namespace vorta {
inline constexpr const char* kProgramIdent = "VORTA_Light";
inline constexpr const char* kVersionText = "v1.07.006   2018-01-02";
inline constexpr const char* kWindowCaption = "VORTA-SOFT-LT";
} // namespace vorta
