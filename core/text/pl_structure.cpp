// Built-in Polish texts of the structure subsystem.
#include "core/text/ids_structure.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_structure{};

} // namespace vorta::detail
