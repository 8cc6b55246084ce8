// Built-in Polish texts of the user comparison and the user conflict editor.
#include "core/text/ids_sync.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_sync{};

} // namespace vorta::detail
