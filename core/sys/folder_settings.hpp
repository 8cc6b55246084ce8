#pragma once
// The settings store on disk: a folder tree with one folder per key and one UTF-8 file per value.
//   <root>/KKD/VORTA_Light[_<prm>]/<value>            values directly in the program key
//   <root>/KKD/VORTA_Light[_<prm>]/<section>/<value>  values of a section (a '\' in a section nests keys)
//   <root>/<section>/<value>                           values written with wrTxRegS (maker level)
// Each value is written to a temporary file and renamed over the old one, so a reader (also an outside
// program reading "resp" or writing "resproc") never sees half a value. Names are escaped so that any text
// is a safe file name: '%' -> "%25", '/' -> "%2F", NUL -> "%00", a leading '.' -> "%2E", an empty name ->
// "%".
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/sys/settings.hpp"

namespace vorta {

/// The root of the store: $VORTA_SETTINGS, else $XDG_CONFIG_HOME/Brisko, else $HOME/.config/Brisko
/// (empty or unset variables are skipped).
std::filesystem::path settingsRootFromEnv();
std::filesystem::path settingsRootFrom(const char* vortaSettings, const char* xdgConfigHome,
                                       const char* home);

/// The program key below the root: "KKD/<ident>" or "KKD/<ident>_<prm>" (the parameter escaped).
std::filesystem::path programKeyPath(std::string_view ident, std::string_view prm);

/// One path element for a key or value name (see the escaping rules above).
std::string escapeSettingName(std::string_view name);

class FolderSettings final : public Settings {
public:
    /// keyPath is relative to root, normally programKeyPath(ident, prm).
    FolderSettings(std::filesystem::path root, std::filesystem::path keyPath);

    /// Reads a value; a missing or empty value is stored with the default and the default returned. A value
    /// that cannot be read logs "except rdTxReg" and gives an empty text. Trailing CR/LF written by outside
    /// tools ("echo 3E9 > resproc") are not part of the value.
    std::string rdTxReg(std::string_view section, std::string_view name, std::string_view def) override;
    /// Writes a value atomically; a failure logs "except wrTxReg" and the value is lost.
    void wrTxReg(std::string_view section, std::string_view name, std::string_view value) override;
    /// Writes a value under the maker-level key (root/<section>); a failure logs "except wrTxRegS".
    void wrTxRegS(std::string_view section, std::string_view name, std::string_view value) override;

    /// The file of a value in the program key (for tests and for tools).
    std::filesystem::path valueFile(std::string_view section, std::string_view name) const;
    std::filesystem::path makerValueFile(std::string_view section, std::string_view name) const;
    const std::filesystem::path& root() const { return m_root; }
    std::filesystem::path keyFolder() const { return m_root / m_keyPath; }

private:
    std::filesystem::path m_root;
    std::filesystem::path m_keyPath;
};

/// Reads a whole value file; nullopt when it does not exist; throws std::filesystem::filesystem_error on
/// other failures.
std::optional<std::string> readValueFile(const std::filesystem::path& file);
/// Writes a value file atomically (temporary file in the same folder, then rename), creating the folders;
/// throws std::filesystem::filesystem_error on failure.
void writeValueFile(const std::filesystem::path& file, std::string_view value);

} // namespace vorta
