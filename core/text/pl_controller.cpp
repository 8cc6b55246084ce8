// Built-in Polish texts of the controller subsystem.
#include "core/text/ids_controller.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// Each Polish text is keyed by its identifier. kModuleOfAddress and kModuleDescription are stored
// texts under language_check.cpp, so their translations must fit Windows-1250. The %s placeholders
// set what every translation must keep, in this order.
constexpr TextEntry kEntries[] = {
    {txt::kModuleOfAddress, "Moduł o adresie %s"},
    {txt::kModuleDescription, "Opis modułu kontrolera przejścia"},
    {txt::kNotSupportedModules,
     "Ten program nie obsługuje tych modułów.\rMusisz zainstalować nowszą wersję!"},
    {txt::kUpdateFirmware, "Zaktualizuj oprogramowanie modułów do wersji %s lub nowszej!"},
    {txt::kOmitted, "Pominięto"},
    {txt::kDataEditMode, "Tryb edycji danych"},
    {txt::kListModel1, "%s  VORTA-C2   %s"},
    {txt::kListModel2, "%s  VORTA-C2W   %s"},
    {txt::kListModel3, "%s  VORTA-C2-P   %s"},
    {txt::kListModel4, "%s  VORTA-C2W-P   %s"},
    {txt::kFirmwareTooOldLine,
     "Oprogramowanie modułu (%s) jest za stare do tej operacji; zaktualizuj je do wersji %s lub nowszej"},
};
} // namespace

// A span over the table. Subsystems with no texts export an empty span instead.
const std::span<const TextEntry> kPolish_controller{kEntries};

} // namespace vorta::detail
