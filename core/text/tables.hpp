/*
 * Declares one span per area, each defined in its own pl_<area>.cpp over a static array.
 * textAreas() pairs each span with its identifier range. A span may be empty, as the schedules one
 * is, and then contributes no texts.
 */
#pragma once
// The per-subsystem Polish tables that together form the built-in string table.
#include <span>

#include "core/text/text.hpp"

namespace vorta::detail {
extern const std::span<const TextEntry> kPolish_app;
extern const std::span<const TextEntry> kPolish_link;
extern const std::span<const TextEntry> kPolish_controller;
extern const std::span<const TextEntry> kPolish_structure;
extern const std::span<const TextEntry> kPolish_users;
extern const std::span<const TextEntry> kPolish_schedules;
extern const std::span<const TextEntry> kPolish_events;
extern const std::span<const TextEntry> kPolish_attendance;
extern const std::span<const TextEntry> kPolish_maps;
extern const std::span<const TextEntry> kPolish_reports;
extern const std::span<const TextEntry> kPolish_lang;
extern const std::span<const TextEntry> kPolish_sync;
extern const std::span<const TextEntry> kPolish_tool;
} // namespace vorta::detail
