#pragma once
// What a language catalog must hold: every program text, translated, with Polish's placeholders, in its
// code page; the texts the program stores in configuration files in Windows-1250 (the files keep that code
// page in every language, so a Russian catalog writes those names in Latin letters).
#include <string>
#include <vector>

#include "core/sys/codepage.hpp"
#include "core/text/text.hpp"

namespace vorta {

/// A text that may stay as in Polish (codes, model names, "CSV", "???", numbers and signs only).
bool isNeutralText(TextId id);
/// A text the program stores in a configuration file (a default name): it must fit Windows-1250.
bool isStoredText(TextId id);

enum class TextFault {
    Missing,      ///< no translation (and the text is not neutral)
    Placeholders, ///< other placeholders than the Polish text's
    CodePage,     ///< a character outside the catalog's code page
    Stored        ///< a stored text outside Windows-1250
};

struct TextProblem {
    TextId id;
    TextFault fault;
};

/// Every fault of a catalog (`find` gives nullptr for a text it lacks), in identifier order.
std::vector<TextProblem> checkCatalog(const TextSource& catalog, CodePage codePage);

/// True when a translation keeps the Polish text's placeholders: each "|"-separated form of the translation
/// has the placeholders of one of the Polish forms.
bool samePlaceholders(const std::string& polish, const std::string& translation);

} // namespace vorta
