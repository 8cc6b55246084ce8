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
// Why a port does not open (the top of the link range, so texts added below stay apart). English:
//   "No port is chosen."
//   "The name %s points to no device; `vorta ports` lists this computer's ports and their names."
//   "The device %s does not exist: check that the converter is plugged in; `vorta ports` lists the ports."
//   "No permission for the device %s: the device belongs to group %s; add yourself with
//    `sudo usermod -aG %s $USER` and log in again."
//   "No permission for the device %s, and its group %s may not open it either; install the program's udev
//    rule (70-vortalight.rules) and plug the converter in again."
//   "The device %s is held by the program %s (PID %d); close that program and try again."
//   "The device %s is held by another program; close it and try again."
//   "%s is not a serial port."
//   "The device %s does not open: %s."
inline constexpr TextId kPortNotChosen = 64390;
inline constexpr TextId kPortNoAlias = 64391;
inline constexpr TextId kPortNoDevice = 64392;
inline constexpr TextId kPortJoinGroup = 64393;
inline constexpr TextId kPortNoPermission = 64394;
inline constexpr TextId kPortBusyBy = 64395;
inline constexpr TextId kPortBusy = 64396;
inline constexpr TextId kPortNotSerial = 64397;
inline constexpr TextId kPortOpenFailed = 64398;
} // namespace vorta::txt
