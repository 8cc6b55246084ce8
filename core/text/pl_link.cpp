// Built-in Polish texts of the link subsystem.
#include "core/text/ids_link.hpp"
#include "core/text/tables.hpp"

namespace vorta::detail {

namespace {
constexpr TextEntry kEntries[] = {
    {txt::kConverterName, "Konwerter USB <--> RS485"},
    {txt::kReaderA, "A"},
    {txt::kReaderB, "B"},
    {txt::kPortOpenError, "Błąd otwarcia portu "},
    {txt::kScanTitle, "Wyszukiwanie modułów kontrolera przejścia"},
    {txt::kScanCount, "Liczba wykrytych modułów:"},
    {txt::kScanPortLost, "Port %s zamknął się w trakcie wyszukiwania (przy adresie %d)."},
};
} // namespace

const std::span<const TextEntry> kPolish_link{kEntries};

} // namespace vorta::detail
