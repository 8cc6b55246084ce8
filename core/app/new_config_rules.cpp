/*
 * Checks the name and identifier typed for a new configuration and builds the new file's path
 * under the main path's "dane" folder.
 */
#include "core/app/new_config_rules.hpp"

#include "core/app/settings_rules.hpp"

namespace vorta {

bool nameUsableAsFile(std::string_view name) {
    // With no separators or NUL, and not "." or "..", the name stays a single component inside
    // "dane".
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

NewConfigCheck checkNewConfiguration(std::string_view name, std::string_view identifierField) {
    if (!nameUsableAsFile(name))
        return NewConfigCheck::NameMissing;
    // The field must also equal what identifierFieldText makes of it, so text that display would
    // rewrite is refused.
    if (!identifierAccepted(identifierField) || identifierFieldText(identifierField) != identifierField)
        return NewConfigCheck::IdentifierInvalid;
    return NewConfigCheck::Ok;
}

std::filesystem::path newConfigurationPath(const std::filesystem::path& mainPath, std::string_view name) {
    return mainPath / "dane" / (std::string(name) + ".kkd");
}

} // namespace vorta
