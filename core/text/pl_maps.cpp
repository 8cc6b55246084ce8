// Built-in Polish texts of the maps subsystem.
#include "core/text/ids_maps.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_maps{};

} // namespace vorta::detail
