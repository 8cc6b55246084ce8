#pragma once
// The settings store seen by every subsystem: text values addressed by (section, name) under the
// program's key. The process installs one store (the folder-tree store of TSys); tests install a
// MemorySettings.
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace vorta {

class Settings {
public:
    virtual ~Settings() = default;
    /// Reads a value; a missing or empty value is stored with the default, which is returned.
    virtual std::string rdTxReg(std::string_view section, std::string_view name, std::string_view def) = 0;
    virtual void wrTxReg(std::string_view section, std::string_view name, std::string_view value) = 0;
    /// Writes under the maker-level key (section "busy", name "com" for the open serial device).
    virtual void wrTxRegS(std::string_view section, std::string_view name, std::string_view value) = 0;
};

/// The process-wide store; nullptr until the process installs one (reads then give the default).
Settings* settings();
Settings* setSettings(Settings* store);
std::string rdSetting(std::string_view section, std::string_view name, std::string_view def);
void wrSetting(std::string_view section, std::string_view name, std::string_view value);

/// A store in memory, for tests and for tools that must not touch the user's settings.
class MemorySettings final : public Settings {
public:
    std::string rdTxReg(std::string_view section, std::string_view name, std::string_view def) override;
    void wrTxReg(std::string_view section, std::string_view name, std::string_view value) override;
    void wrTxRegS(std::string_view section, std::string_view name, std::string_view value) override;
    /// Looks a value up without storing a default; false when it is missing.
    bool get(std::string_view section, std::string_view name, std::string& value,
             bool makerLevel = false) const;

private:
    mutable std::mutex m_mutex;
    std::map<std::pair<std::string, std::string>, std::string> m_values;
    std::map<std::pair<std::string, std::string>, std::string> m_makerValues;
};

} // namespace vorta
