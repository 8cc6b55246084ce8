// Built-in Polish texts of the link subsystem.
#include "core/text/ids_link.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
// kReaderA and kReaderB are single letters, so hasNoWords finds no word in them and a missing
// translation of either is no fault. kPortJoinGroup uses %s three times and kPortBusyBy uses %s,
// %s, %d. A translation must keep those lists in the same order, because samePlaceholders compares
// them element by element.
constexpr TextEntry kEntries[] = {
    {txt::kConverterName, "Konwerter USB <--> RS485"},
    {txt::kReaderA, "A"},
    {txt::kReaderB, "B"},
    {txt::kPortOpenError, "Błąd otwarcia portu "},
    {txt::kScanTitle, "Wyszukiwanie modułów kontrolera przejścia"},
    {txt::kScanCount, "Liczba wykrytych modułów:"},
    {txt::kScanPortLost, "Port %s zamknął się w trakcie wyszukiwania (przy adresie %d)."},
    {txt::kPortNotChosen, "Nie wybrano portu."},
    {txt::kPortNoAlias,
     "Nazwa %s nie wskazuje żadnego urządzenia; „vorta ports” pokazuje porty tego komputera i ich nazwy."},
    {txt::kPortNoDevice,
     "Urządzenie %s nie istnieje: sprawdź, czy konwerter jest podłączony; „vorta ports” pokazuje porty."},
    {txt::kPortJoinGroup, "Brak uprawnień do urządzenia %s: urządzenie należy do grupy %s; dodaj się "
                          "poleceniem `sudo usermod -aG %s $USER` i zaloguj się ponownie."},
    {txt::kPortNoPermission,
     "Brak uprawnień do urządzenia %s, a jego grupa %s też nie może go otwierać; zainstaluj regułę udev "
     "programu (70-vortalight.rules) i podłącz konwerter ponownie."},
    {txt::kPortBusyBy, "Urządzenie %s jest zajęte przez program %s (PID %d); zamknij ten program i spróbuj "
                       "ponownie."},
    {txt::kPortBusy, "Urządzenie %s jest zajęte przez inny program; zamknij go i spróbuj ponownie."},
    {txt::kPortNotSerial, "%s nie jest portem szeregowym."},
    {txt::kPortOpenFailed, "Urządzenie %s nie daje się otworzyć: %s."},
};
} // namespace

// A span over the table above.
const std::span<const TextEntry> kPolish_link{kEntries};

} // namespace vorta::detail
