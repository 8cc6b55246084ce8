// Built-in Polish texts of the users subsystem.
#include "core/text/ids_users.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// Polish texts of the users area, many of them filled by the formatter. Each %s or %d needs its
// argument in the order it appears. For example, kUsrCsvCardHeld takes the card text first and the
// user number second, and kUsrCliImported and kUsrCliDryRun take the added, changed and unchanged
// counts in that order. kUsrAlreadyExists takes two strings placed side by side.
// kUsrDefaultModuleName has the same text and numeric field as kUserConflictRow of the structure
// area. The ranges quoted in kUsrCsvBadId, kUsrCsvBadLimit and kUsrCsvCodeLength are only words;
// nothing in this table enforces them.
constexpr TextEntry kEntries[] = {
    {txt::kUsrAdministrator, "Administrator"},
    {txt::kUsrDefaultModuleName, "Użytk.    %00000.5d"},
    {txt::kUsrLimitReached, "Nie można dodać użytkownika.\rPrzekroczono limit użytkowników."},
    {txt::kUsrNewGroupName, "Nowa grupa "},
    {txt::kUsrAlreadyExists, "W systemie już istnieje użytkownik %s%s!"},
    {txt::kUsrSaveData, "Czy zapisać dane?"},
    {txt::kUsrWarning, "Uwaga!"},
    {txt::kUsrCsvNoHeader, "Plik nie zawiera wiersza nagłówka"},
    {txt::kUsrCsvUnknownColumn, "Nieznana kolumna \"%s\""},
    {txt::kUsrCsvDuplicateColumn, "Kolumna \"%s\" występuje dwa razy"},
    {txt::kUsrCsvTooManyCells, "Więcej komórek niż kolumn nagłówka"},
    {txt::kUsrCsvNotUtf8, "Tekst nie jest w kodowaniu UTF-8"},
    {txt::kUsrCsvCodePage, "Kolumna %s: znak spoza strony kodowej Windows-1250"},
    {txt::kUsrCsvTooLong, "Kolumna %s: tekst dłuższy niż %d znaków"},
    {txt::kUsrCsvBadId, "Niepoprawny identyfikator \"%s\" (1-65534)"},
    {txt::kUsrCsvIdRepeated, "Użytkownik %d występuje we wcześniejszym wierszu %d"},
    {txt::kUsrCsvCodeLength, "Kod musi mieć od 4 do 12 cyfr"},
    {txt::kUsrCsvCardFormat, "Niepoprawny numer karty \"%s\" (10 cyfr szesnastkowych, \"*\" przed pastylką)"},
    {txt::kUsrCsvCardHeld, "Karta %s należy już do użytkownika %d"},
    {txt::kUsrCsvCardEarlier, "Karta %s występuje we wcześniejszym wierszu %d"},
    {txt::kUsrCsvCodeHeld, "Kod należy już do użytkownika %d"},
    {txt::kUsrCsvCodeEarlier, "Kod występuje we wcześniejszym wierszu %d"},
    {txt::kUsrCsvNameHeld, "Nazwa \"%s\" należy już do użytkownika %d"},
    {txt::kUsrCsvNameEarlier, "Nazwa \"%s\" występuje we wcześniejszym wierszu %d"},
    {txt::kUsrCsvUnknownModule, "Nieznany moduł \"%s\""},
    {txt::kUsrCsvUnknownGroup, "Nieznana grupa \"%s\""},
    {txt::kUsrCsvUnknownSchedule, "Nieznany schemat tygodniowy \"%s\""},
    {txt::kUsrCsvBadRights, "Niepoprawne uprawnienia \"%s\" (litery A, P, K)"},
    {txt::kUsrCsvBadLimit, "Niepoprawny limit wejść \"%s\" (0-254 lub \"-\")"},
    {txt::kUsrCsvAdminFixed, "Użytkownikowi 00001 nie można odebrać obecności ani uprawnień A i K"},
    {txt::kUsrCsvListFull, "Przekroczono limit użytkowników"},
    {txt::kUsrCsvEmptyName, "Niepoprawna nazwa uzytkownika"},
    {txt::kUsrCsvUnclosedQuote, "Niezamknięty cudzysłów"},
    {txt::kUsrCsvAdminGroup, "Użytkownik 00001 nie może należeć do grupy"},
    {txt::kUsrCliRemoved, "Użytkownik %d usunięty"},
    {txt::kUsrCliWithdrawn, "Użytkownik %d zostanie usunięty z modułów przy zapisie"},
    {txt::kUsrCliAdminKept, "Użytkownika 00001 nie można usunąć"},
    {txt::kUsrCliNoUser, "Brak użytkownika %d"},
    {txt::kUsrCliAdded, "Dodano użytkownika %d"},
    {txt::kUsrCliImportRefused, "Import przerwany: %d błędnych wierszy, plik nie został zmieniony"},
    {txt::kUsrCliImported, "Zaimportowano: dodanych %d, zmienionych %d, bez zmian %d"},
    {txt::kUsrCliDryRun, "Podgląd: dodanych %d, zmienionych %d, bez zmian %d (nic nie zapisano)"},
    {txt::kUsrCsvLineAdd, "wiersz %d: dodanie użytkownika %d%s"},
    {txt::kUsrCsvLineUpdate, "wiersz %d: zmiana użytkownika %d: %s"},
    {txt::kUsrCsvLineUnchanged, "wiersz %d: użytkownik %d bez zmian"},
    {txt::kUsrCsvLineError, "wiersz %d: błąd: %s"},
    {txt::kUsrCliIdTaken, "Użytkownik %d już istnieje"},
    {txt::kUsrCsvLedgerHeld, "Nr księgowy %s należy już do użytkownika %d"},
    {txt::kUsrCsvLedgerEarlier, "Nr księgowy %s występuje we wcześniejszym wierszu %d"},
};
} // namespace

// textAreas() places this in the users range 64800-65149. The static array keeps every text
// pointer valid for the program's lifetime, which TableTextSource requires of the entries it is
// given.
const std::span<const TextEntry> kPolish_users{kEntries};

} // namespace vorta::detail
