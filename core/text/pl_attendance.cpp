// Built-in Polish texts of the attendance subsystem.
#include "core/text/ids_attendance.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_attendance{};

} // namespace vorta::detail
