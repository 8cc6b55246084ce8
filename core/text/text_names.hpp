#pragma once
// The name of every text identifier ("kModuleOfAddress"), the key of a text in the language catalogs.
#include <span>
#include <string_view>

#include "core/text/text.hpp"

namespace vorta {

struct TextName {
    const char* name;
    TextId id;
};

/// Every identifier with its name, generated from the ids_<area>.hpp headers.
std::span<const TextName> textNames();

/// The identifier of a name; false when no identifier has it.
bool textIdOfName(std::string_view name, TextId& id);
/// The name of an identifier, nullptr when it has none.
const char* textNameOf(TextId id);

} // namespace vorta
