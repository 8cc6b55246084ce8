// Built-in Polish texts of the app subsystem.
#include "core/text/ids_app.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
constexpr TextEntry kEntries[] = {
    {txt::kAlreadyRunning, "Program \"%s\" jest już uruchomiony!"},
};
} // namespace

const std::span<const TextEntry> kPolish_app{kEntries};

} // namespace vorta::detail
