// Built-in Polish texts of the controller subsystem.
#include "core/text/ids_controller.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_controller{};

} // namespace vorta::detail
