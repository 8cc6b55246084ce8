// Built-in Polish texts of the user comparison and the user conflict editor.
#include "core/text/ids_sync.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// Polish texts of the sync area. The \r characters inside kSyncAskUpdateProgram and
// kSyncUserOneKept are kept as part of the text. The compiler joins the two adjacent literals of
// kSyncUserOneKept into a single text, trailing spaces included.
constexpr TextEntry kEntries[] = {
    {txt::kSyncNewUser, "(Nowy)"},
    {txt::kSyncEditorTitle, "Dane użytkowników tworzące konflikty"},
    {txt::kSyncColId, "Numer ID"},
    {txt::kSyncColName, "Nazwa"},
    {txt::kSyncColCard, "Karta/pastylka"},
    {txt::kSyncColCode, "Kod"},
    {txt::kSyncColSchedule, "Schemat"},
    {txt::kSyncColPresent, "Obecny"},
    {txt::kSyncOk, "OK"},
    {txt::kSyncCancel, "Anuluj"},
    {txt::kSyncPrevious, "Poprzedni"},
    {txt::kSyncNext, "Następny"},
    {txt::kSyncRemove, "Usuń"},
    {txt::kSyncAskRemove, "Czy usunąć dane użytkownika z tego modułu?"},
    {txt::kSyncAskRemoveProgram, "Czy usunąć użytkownika również z programu?"},
    {txt::kSyncAskUpdateProgram,
     "Zmieniono dane użytkownika w module.\rCzy zaktualizować też dane uzytkownika w programie?"},
    {txt::kSyncUserOneKept, "Użytkownika o id 00001 nie można usunąć z modułu. \rNie można wyłączyć "
                            "uprawnienia ADMINISTRATOR,  \rani zablokować możliwości zmiany kodu.  "},
    {txt::kSyncNewWord, "Nowy"},
    {txt::kSyncNoFreeSlot, "W module nie ma wolnego miejsca dla użytkownika."},
    {txt::kSyncWrongName, "Wprowadź inna nazwę użytkownika"},
    {txt::kSyncWrongCard, "Niepoprawny numer karty"},
    {txt::kSyncOtherCard, "Wprowadź inny nr karty"},
    {txt::kSyncCodeLength, "Kod musi mieć od 4 do 12 cyfr"},
    {txt::kSyncOtherCode, "Wprowadź inny kod"},
    {txt::kSyncOtherIdentifier, "Ten sam użytkownik jest w programie pod innym numerem ID."},
};
} // namespace

// textAreas() registers this for the range 66650-66849. Because the array is static, the pointers
// it gives to polishTable() never dangle.
const std::span<const TextEntry> kPolish_sync{kEntries};

} // namespace vorta::detail
