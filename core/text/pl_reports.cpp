// Built-in Polish texts of the reports subsystem.
#include "core/text/ids_reports.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_reports{};

} // namespace vorta::detail
