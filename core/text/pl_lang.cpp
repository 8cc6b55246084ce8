// Built-in Polish texts of the lang subsystem.
#include "core/text/ids_lang.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

const std::span<const TextEntry> kPolish_lang{};

} // namespace vorta::detail
