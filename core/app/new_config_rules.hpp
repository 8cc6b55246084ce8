#pragma once
// The checks of the new configuration window and where the new file goes.
#include <filesystem>
#include <string_view>

namespace vorta {

enum class NewConfigCheck { Ok, NameMissing, IdentifierInvalid };
/// The name must not be empty and the identifier must hold at least 4 hexadecimal digits.
NewConfigCheck checkNewConfiguration(std::string_view name, std::string_view identifierField);
/// A name that can be a file name: not empty, no path separators, not "." or "..".
bool nameUsableAsFile(std::string_view name);
/// main path + "dane/" + name + ".kkd".
std::filesystem::path newConfigurationPath(const std::filesystem::path& mainPath, std::string_view name);

} // namespace vorta
