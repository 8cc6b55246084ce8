// Built-in Polish texts of the users subsystem.
#include "core/text/ids_users.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_users{};

} // namespace vorta::detail
