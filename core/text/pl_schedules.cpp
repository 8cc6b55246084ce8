// Built-in Polish texts of the schedules subsystem.
#include "core/text/ids_schedules.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_schedules{};

} // namespace vorta::detail
