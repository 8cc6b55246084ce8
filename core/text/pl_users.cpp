// Built-in Polish texts of the users subsystem.
#include "core/text/ids_users.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
constexpr TextEntry kEntries[] = {
    {txt::kUsrAdministrator, "Administrator"},
    {txt::kUsrDefaultModuleName, "Użytk.    %00000.5d"},
    {txt::kUsrLimitReached, "Nie można dodać użytkownika.\rPrzekroczono limit użytkowników."},
    {txt::kUsrNewGroupName, "Nowa grupa "},
    {txt::kUsrAlreadyExists, "W systemie już istnieje użytkownik %s%s!"},
    {txt::kUsrSaveData, "Czy zapisać dane?"},
    {txt::kUsrWarning, "Uwaga!"},
};
} // namespace

const std::span<const TextEntry> kPolish_users{kEntries};

} // namespace vorta::detail
