/*
 * Describes the events grid's columns and turns a stored event row into each column's text. Widths
 * go through the settings store under one section, with a K_<n> key per column, and fall back to
 * the defaults in eventColumns. fitEventColumns fits them to the grid's width by growing or
 * shrinking only the events and details columns.
 */
#include "core/events/event_grid.hpp"

#include <algorithm>
#include <charconv>

#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_events.hpp"

namespace vorta {

std::string eventWidthKey(int column) { return "K_" + std::to_string(column); }

const std::array<EventColumn, kEventColumnCount>& eventColumns() {
    static const std::array<EventColumn, kEventColumnCount> kColumns{{
        {txt::kEvColDate, 60},
        {txt::kEvColTime, 47},
        {txt::kEvColEvents, 250},
        {txt::kEvColUser, 120},
        {txt::kEvColDetails, 160},
        {txt::kEvColModuleName, 100},
        {txt::kEvColAddress, 40},
        {txt::kEvColPayroll, 75},
        {txt::kEvColE, 20},
        {txt::kEvColU, 36},
        {txt::kEvColS, 20},
    }};
    return kColumns;
}

std::array<int, kEventColumnCount> loadEventColumnWidths() {
    std::array<int, kEventColumnCount> w{};
    for (int c = 0; c < kEventColumnCount; ++c) {
        const int def = eventColumns()[static_cast<std::size_t>(c)].defaultWidth;
        const std::string text = rdSetting(kEventWidthsSection, eventWidthKey(c), std::to_string(def));
        int v = 0;
        const char* end = text.data() + text.size();
        const auto r = std::from_chars(text.data(), end, v);
        // A stored width counts only when it is wholly a number from 1 to 4999; 0, 5000 or 80px
        // falls back to the column's default.
        w[static_cast<std::size_t>(c)] = r.ec == std::errc() && r.ptr == end && v > 0 && v < 5000 ? v : def;
    }
    return w;
}

void saveEventColumnWidths(const std::array<int, kEventColumnCount>& widths) {
    for (int c = 0; c < kEventColumnCount; ++c)
        wrSetting(kEventWidthsSection, eventWidthKey(c), std::to_string(widths[static_cast<std::size_t>(c)]));
}

std::array<int, kEventColumnCount> fitEventColumns(std::array<int, kEventColumnCount> widths,
                                                   const std::array<int, kEventColumnCount>& minimums,
                                                   int available) {
    // Positions of the events and details columns in eventColumns.
    constexpr std::size_t kEvents = 2;
    constexpr std::size_t kDetails = 4;
    int sum = 0;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        widths[c] = std::max(widths[c], minimums[c]);
        sum += widths[c];
    }
    int delta = available - sum;
    if (delta > 0) {
        // Example: 7 spare pixels give 4 to events and 3 to details, so the odd pixel goes to
        // events.
        widths[kEvents] += delta - delta / 2;
        widths[kDetails] += delta / 2;
        return widths;
    }
    // Details gives back first, then events, each only down to its minimum; when both reach it the
    // sum can still exceed available.
    for (const std::size_t c : {kDetails, kEvents}) {
        const int take = std::min(-delta, widths[c] - minimums[c]);
        widths[c] -= take;
        delta += take;
    }
    return widths;
}

std::string eventCellText(const EventRow& row, int column, const EventGridNames& names) {
    // Columns 2 and 4 each call describeEvent; column 5 is empty without a moduleName function,
    // and a column outside 0..10 gives an empty text.
    switch (column) {
    case 0: {
        const LocalDateTime t = fromLocalUnix(row.data);
        return formatText("%.2d.%.2d.%.4d", {t.day, t.month, t.year});
    }
    case 1: {
        const LocalDateTime t = fromLocalUnix(row.data);
        return formatText("%.2d:%.2d:%.2d", {t.hour, t.minute, t.second});
    }
    case 2:
        return describeEvent(row.kind, row.detail, row.user, names.eventNames).description;
    case 3:
        return row.userText;
    case 4:
        return describeEvent(row.kind, row.detail, row.user, names.eventNames).details;
    case 5:
        return names.moduleName ? names.moduleName(row.address) : std::string();
    case 6:
        return std::to_string(row.address);
    case 7:
        return row.payroll;
    case 8:
        return formatText("%00.2d", {row.kind});
    case 9:
        return formatText("%00000.5d", {row.user});
    case 10:
        return formatText("%000.3d", {row.detail});
    default:
        return {};
    }
}

} // namespace vorta
