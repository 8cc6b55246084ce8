#pragma once
// Every text a user sees is fetched by its identifier (64000-65535). The built-in table holds the Polish
// texts; a language module can replace the current table. Identifiers are named constants in the
// ids_<area>.hpp headers, one per subsystem, each with its own range:
//   app 64000-64299, link 64300-64399, controller 64400-64599, structure 64600-64799,
//   users 64800-65049, schedules 65050-65149, events 65150-65349, attendance 65350-65429,
//   maps 65430-65479, reports 65480-65519, lang 65520-65535.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/sys/format.hpp"

namespace vorta {

using TextId = std::uint16_t;

struct TextEntry {
    TextId id;
    const char* text; // UTF-8
};

/// The text of an identifier in the current language (the built-in Polish one unless a language module
/// was chosen); an unknown identifier gives an empty text.
std::string tr(TextId id);
/// tr() filled through the crash-proof formatter.
std::string trf(TextId id, std::initializer_list<FormatArg> args);

} // namespace vorta
