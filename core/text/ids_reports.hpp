#pragma once
// Text identifiers of the reports subsystem (66400-66599). One identifier per distinct text; the English
// wording follows each. The range is parted by use:
//   66400-66449 PDF reports (page writer, events report, progress window, viewer)
//   66450-66499 spreadsheet and CSV export, the SYLK writer's errors
//   66500-66549 archive export
#include "core/text/text.hpp"

namespace vorta::txt {
// PDF reports.
inline constexpr TextId kRepProgressCaption = 66400; // "Report"
inline constexpr TextId kRepAbort = 66401;           // "Abort"
inline constexpr TextId kRepAccessSystem = 66402;    // "Access control system"
inline constexpr TextId kRepSystem = 66403;          // "System"
inline constexpr TextId kRepPrintDate = 66404;       // "Printout date "
inline constexpr TextId kRepPage = 66405;            // "Page"
inline constexpr TextId kRepRowNumber = 66406;       // "No."
inline constexpr TextId kRepPdfError = 66407;        // "ERROR: %d-%d"
inline constexpr TextId kRepFontMissing = 66408;     // "Font %s is missing (package %s)"
inline constexpr TextId kRepNoPdfViewer = 66409;     // "No PDF viewer was found in the system"
inline constexpr TextId kRepCannotWrite = 66410;     // "Cannot write the file %s"
inline constexpr TextId kRepFileName = 66411;        // "File: %s"

// Spreadsheet and CSV export.
inline constexpr TextId kRepSaved = 66450;           // "Report has been saved to file:"
inline constexpr TextId kRepNothingToExport = 66451; // "There are no events to export"
inline constexpr TextId kRepDataName = 66452;        // "data%s."
inline constexpr TextId kRepDataFilter = 66453;      // "Data export %s"
inline constexpr TextId kRepXlsx = 66454;            // "Excel (xlsx)"
inline constexpr TextId kRepSylkCreate = 66455;      // "File \"%s\" cannot be created - error:\r\n%s"
inline constexpr TextId kRepSylkHeader =
    66456; // "Cannot write the initial values to file \"%s\" - error:\r\n%s"
inline constexpr TextId kRepSylkCell =
    66457; // "Error writing a text value to file %s at row %d and column %d - error:\r\n%s"
inline constexpr TextId kRepSylkClose = 66458;     // "File \"%s\" cannot be closed - error:\r\n%s"
inline constexpr TextId kRepSylkZero = 66459;      // "The values (X,Y) must not reach 0"
inline constexpr TextId kRepWriteFailed = 66460;   // "Writing file %s failed: %s"
inline constexpr TextId kRepExportStopped = 66461; // "The export was stopped"

// Archive export.
inline constexpr TextId kRepAskArchive = 66500;     // "Do you want to export the current events?"
inline constexpr TextId kRepArchiveBusy = 66501;    // "Events are being exported already (%s)"
inline constexpr TextId kRepArchiveNothing = 66502; // "No new events to export"
inline constexpr TextId kRepArchiveWritten = 66503; // "%d events exported to:"
inline constexpr TextId kRepArchiveFailed = 66504;  // "The events export failed: %s"
// Why a report's file cannot be made where a non-regular file stands.
inline constexpr TextId kRepTargetFifo = 66570;   // "it is a named pipe (FIFO), not a regular file"
inline constexpr TextId kRepTargetDevice = 66571; // "it is a device, not a regular file"
inline constexpr TextId kRepTargetSocket = 66572; // "it is a socket, not a regular file"
inline constexpr TextId kRepTargetOther = 66573;  // "it is not a regular file"
} // namespace vorta::txt
