#pragma once
// The columns of the events grid (TFEv): header text, stored width ("\Poz\dbev"/"K_0".."K_10") and the
// text each column shows for a row of tabEV.
#include <array>
#include <functional>
#include <string>

#include "core/events/event_store.hpp"
#include "core/events/event_texts.hpp"
#include "core/text/text.hpp"

namespace vorta {

struct EventColumn {
    TextId header = 0;
    int defaultWidth = 0;
};

inline constexpr int kEventColumnCount = 11;
/// Section and names of the stored widths.
inline constexpr const char* kEventWidthsSection = "\\Poz\\dbev";
std::string eventWidthKey(int column); ///< "K_<column>"

const std::array<EventColumn, kEventColumnCount>& eventColumns();

/// The widths stored (defaults when missing or not a positive number).
std::array<int, kEventColumnCount> loadEventColumnWidths();
void saveEventColumnWidths(const std::array<int, kEventColumnCount>& widths);
/// Widths that follow the grid's width: every column at least as wide as its content (minimums); the
/// events and details columns share what is left over, or give back what is missing down to their
/// minimums (the details first).
std::array<int, kEventColumnCount> fitEventColumns(std::array<int, kEventColumnCount> widths,
                                                   const std::array<int, kEventColumnCount>& minimums,
                                                   int available);

/// What a row's texts need besides the row.
struct EventGridNames {
    std::function<std::string(int address)> moduleName; ///< empty: no names
    EventNames eventNames;
};

/// The text of a column for a row: date "dd.mm.yyyy", time "hh:mm:ss", description, user text, details,
/// module name, address, payroll number, kind "%00.2d", user "%00000.5d", detail "%000.3d".
std::string eventCellText(const EventRow& row, int column, const EventGridNames& names = {});

} // namespace vorta
