// Built-in Polish texts of the events subsystem.
#include "core/text/ids_events.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_events{};

} // namespace vorta::detail
