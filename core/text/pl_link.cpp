// Built-in Polish texts of the link subsystem.
#include "core/text/ids_link.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_link{};

} // namespace vorta::detail
