// Built-in Polish texts of the structure subsystem.
#include "core/text/ids_structure.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// Maps each identifier of the structure area to its Polish UTF-8 text. The trailing spaces in
// texts such as kJobReadOptions, kJobWriteOptions and kRowDaily are part of the text and are
// returned exactly as stored. kUserConflictRow holds a numeric format field. kProgressAbort and
// kSearchAbort share one text under two identifiers. Lookups go by identifier, so the row order
// here does not matter, but if an identifier were repeated, polishTable() would keep only its
// first row.
constexpr TextEntry kEntries[] = {
    {txt::kJobReadOptions, "Odczyt opcji "},
    {txt::kJobReadSchedules, "Odczyt harmonogramów"},
    {txt::kJobReadUsers, "Odczyt użytkowników"},
    {txt::kJobReadAll, "Odczyt wszystkich danych"},
    {txt::kJobReadStart, "Rozpoczęcie odczytu danych"},
    {txt::kJobReadEnd, "Zakończenie odczytu danych."},
    {txt::kJobWriteOptions, "Zapis opcji "},
    {txt::kJobWriteSchedules, "Zapis harmonogramów"},
    {txt::kJobWriteUsers, "Zapis użytkowników"},
    {txt::kJobWriteAll, "Zapis wszystkich danych"},
    {txt::kJobSynchronise, "Synchronizacja danych"},
    {txt::kJobWriteStart, "Rozpoczęcie zapisu danych"},
    {txt::kJobWriteEnd, "Zakończenie zapisu danych."},
    {txt::kJobSchedulesWord, "Harmonogramy"},
    {txt::kJobRegisterAll, "Rejestracja wszystkich modułów"},
    {txt::kJobRegisterStart, "Rozpoczęcie procedury rejestracji modułów"},
    {txt::kJobRegisterEnd, "Zakończenie procedury rejestracji modułów"},
    {txt::kJobNotRegistered, "Moduł nie jest zarejestrowany"},
    {txt::kJobNoLink, "Brak komunikacji z modułem"},
    {txt::kJobWriteError, "Błąd zapisu danych do modułu"},
    {txt::kJobNothingToWrite, "Nie ma nic do zapisu"},
    {txt::kJobInterrupted, "Proces przerwany przez użytkownika"},
    {txt::kCatOutputs, "Wyjścia"},
    {txt::kCatInputs, "Wejścia"},
    {txt::kCatDoor, "Przejście"},
    {txt::kCatOptions, "Opcje"},
    {txt::kCatLcd, "LCD"},
    {txt::kCatKeypad, "Sposób dostępu z terminala"},
    {txt::kCatDst, "Czas letni/zimowy:"},
    {txt::kCatTransmission, "Format transmisji"},
    {txt::kRowDaily, "Sch. dzienny "},
    {txt::kRowWeekly, "Schem. tyg. "},
    {txt::kRowException, "Wyjątek"},
    {txt::kCompareTitle, "Porównanie danych"},
    {txt::kLackOfSync, "Brak synchronizacji danych!"},
    {txt::kNoEventsUntilSync, "Do czasu zakończenia synchronizacji niemożliwe jest pobieranie zdarzeń!"},
    {txt::kUserConflictRow, "Użytk.    %00000.5d"},
    {txt::kProgressAbort, "Przerwij"},
    {txt::kProgressTracking, "Śledzenie"},
    {txt::kProgressColModule, "Moduł"},
    {txt::kProgressColState, "Stan procesu"},
    {txt::kProgressOk, "OK"},
    {txt::kAutoAccept, "Automatycznie akceptuj"},
    {txt::kAutoPresence, "Obecność w kontrolerze"},
    {txt::kAutoCard, "Kartę/pastylkę"},
    {txt::kAutoCode, "Kod"},
    {txt::kNoneChosen, "Nie wybrano żadnej opcji"},
    {txt::kSearchTitle, "Wyszukiwanie modułów kontrolera przejścia"},
    {txt::kSearchFoundCount, "Liczba wykrytych modułów:"},
    {txt::kSearchAbort, "Przerwij"},
    {txt::kSearchCancel, "Anuluj"},
};
} // namespace

// The span views the file's static array, so the text pointers it hands out stay valid for the
// whole run. textAreas() pairs it with the structure range 64500-64799, and polishTable() copies
// only the pointers, never the texts.
const std::span<const TextEntry> kPolish_structure{kEntries};

} // namespace vorta::detail
