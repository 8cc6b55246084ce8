#pragma once
// Text identifiers of the link subsystem. Keep each identifier unique and inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
inline constexpr TextId kConverterName = 64300; // "Konwerter USB <--> RS485"
inline constexpr TextId kReaderA = 64301;       // "A": card reader A
inline constexpr TextId kReaderB = 64302;       // "B": card reader B
inline constexpr TextId kPortOpenError = 64303; // "Błąd otwarcia portu "
inline constexpr TextId kScanTitle = 64304;     // module search window title
inline constexpr TextId kScanCount = 64305;     // "Liczba wykrytych modułów:"
inline constexpr TextId kScanPortLost =
    64306; // "Port %s ... (przy adresie %d)": the port closed during the search
} // namespace vorta::txt
