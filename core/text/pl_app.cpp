// Built-in Polish texts of the app subsystem.
#include "core/text/ids_app.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_app{};

} // namespace vorta::detail
