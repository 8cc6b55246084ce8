#pragma once
// The four module models, from the power-supply and wiegand variant bits the module reports.
#include <string_view>

namespace vorta {

/// Model code 1..4.
inline int modelCode(bool powerVariant, bool wiegandVariant) {
    return 1 + (wiegandVariant ? 1 : 0) + (powerVariant ? 2 : 0);
}

/// "VORTA-C2", "VORTA-C2W", "VORTA-C2-P", "VORTA-C2W-P" for codes 1..4; empty for others.
inline std::string_view modelName(int code) {
    constexpr std::string_view kNames[] = {"VORTA-C2", "VORTA-C2W", "VORTA-C2-P", "VORTA-C2W-P"};
    return code >= 1 && code <= 4 ? kNames[code - 1] : std::string_view{};
}

} // namespace vorta
