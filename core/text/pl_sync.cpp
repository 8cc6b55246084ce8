// Built-in Polish texts of the user comparison and the user conflict editor.
#include "core/text/ids_sync.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
constexpr TextEntry kEntries[] = {
    {txt::kSyncNewUser, "(Nowy)"},
};
} // namespace

const std::span<const TextEntry> kPolish_sync{kEntries};

} // namespace vorta::detail
