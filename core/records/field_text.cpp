/*
 * Turns text that a fixed-length code-page string field cannot keep into one translated refusal
 * message.
 */
#include "core/records/field_text.hpp"

#include "core/text/ids_app.hpp"
#include "core/text/text.hpp"

namespace vorta {

std::string fieldTextRefusal(std::string_view field, std::string_view utf8, std::size_t maxChars,
                             CodePage cp) {
    // An unfit character is reported before the length, so a text with both faults names only the
    // character.
    if (const std::string bad = firstUnfitCharacter(utf8, cp); !bad.empty())
        return trf(txt::kFieldCharacterUnfit, {std::string(field), bad});
    if (codePageLength(utf8, cp) > maxChars)
        return trf(txt::kFieldTooLong, {std::string(field), static_cast<int>(maxChars)});
    return {};
}

} // namespace vorta
