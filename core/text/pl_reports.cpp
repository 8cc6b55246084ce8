// Built-in Polish texts of the reports subsystem.
#include "core/text/ids_reports.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// The trailing spaces in kRepPrintDate and kRepPage are part of the texts. kRepPdfError contains
// letters and is not in kNeutral, so a catalog without it gets a Missing fault. kRepSylkCell has
// the placeholders %s, %d, %d, %s, and its translation must keep that order. The "\r\n" sequences
// are plain characters of the texts, and the placeholder check ignores them.
constexpr TextEntry kEntries[] = {
    {txt::kRepProgressCaption, "Raport"},
    {txt::kRepAbort, "Przerwij"},
    {txt::kRepAccessSystem, "System kontroli dostępu"},
    {txt::kRepSystem, "System"},
    {txt::kRepPrintDate, "Data wydruku "},
    {txt::kRepPage, "Strona:  "},
    {txt::kRepRowNumber, "Lp."},
    {txt::kRepPdfError, "ERROR: %d-%d"},
    {txt::kRepFontMissing, "Brak czcionki %s (pakiet %s)"},
    {txt::kRepNoPdfViewer, "W systemie nie znaleziono przeglądarki plików PDF"},
    {txt::kRepCannotWrite, "Nie można zapisać pliku %s"},
    {txt::kRepFileName, "Plik: %s"},
    {txt::kRepSaved, "Raport został zapisany do pliku:"},
    {txt::kRepNothingToExport, "Brak zdarzeń do eksportu"},
    {txt::kRepDataName, "dane%s."},
    {txt::kRepDataFilter, "Eksport danych %s"},
    {txt::kRepXlsx, "Excel (xlsx)"},
    {txt::kRepSylkCreate, "Soubor \"%s\" nelze vytvořit - chyba:\r\n%s"},
    {txt::kRepSylkHeader, "Nelze zapsat počáteční hodnoty do souboru \"%s\" - chyba:\r\n%s"},
    {txt::kRepSylkCell,
     "Chyba zápisu  textové hodnoty do souboru %s na řádku %d a sloupci %d - chyba:\r\n%s"},
    {txt::kRepSylkClose, "Soubor \"%s\" nelze uzavřít - chyba:\r\n%s"},
    {txt::kRepSylkZero, "Hodnoty (X,Y) nesmějí dosáhnout hodnotu 0"},
    {txt::kRepWriteFailed, "Zapis pliku %s nie powiódł się: %s"},
    {txt::kRepExportStopped, "Eksport został przerwany"},
    {txt::kRepAskArchive, "Czy chcesz wyeksportować aktualne zdarzenia?"},
    {txt::kRepArchiveBusy, "Eksport zdarzeń już trwa (%s)"},
    {txt::kRepArchiveNothing, "Brak nowych zdarzeń do eksportu"},
    {txt::kRepArchiveWritten, "Wyeksportowano zdarzeń: %d, pliki:"},
    {txt::kRepArchiveFailed, "Eksport zdarzeń nie powiódł się: %s"},
    {txt::kRepTargetFifo, "to potok nazwany (FIFO), a nie zwykły plik"},
    {txt::kRepTargetDevice, "to urządzenie, a nie zwykły plik"},
    {txt::kRepTargetSocket, "to gniazdo, a nie zwykły plik"},
    {txt::kRepTargetOther, "to nie jest zwykły plik"},
};
} // namespace

// A span over the table above.
const std::span<const TextEntry> kPolish_reports{kEntries};

} // namespace vorta::detail
