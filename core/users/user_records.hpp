#pragma once
// The user store's fixed-layout records. Their bytes are stored as they are in the configuration file
// and (for TRecUsrKKD) exchanged with the modules, so the layouts never change.
#include <array>
#include <cstdint>

namespace vorta {

/// A user (495 bytes).
struct TRecUsr {
    static constexpr std::size_t kSize = 495;
    std::array<std::uint8_t, kSize> b{};
};

/// One per (user, module) and one per (group, module) (80 bytes).
struct TRecUsrMod {
    static constexpr std::size_t kSize = 80;
    std::array<std::uint8_t, kSize> b{};
};

/// A group (106 bytes).
struct TRecGrupa {
    static constexpr std::size_t kSize = 106;
    std::array<std::uint8_t, kSize> b{};
};

/// The user record as a module holds it (38 bytes).
struct TRecUsrKKD {
    static constexpr std::size_t kSize = 38;
    std::array<std::uint8_t, kSize> b{};
};

} // namespace vorta
