/*
 * Holds the process-wide settings store as an atomic pointer. rdSetting and wrSetting forward to
 * it, returning the default or doing nothing while none is installed. MemorySettings keeps
 * ordinary and maker-level values in two maps guarded by one mutex.
 */
#include "core/sys/settings.hpp"

#include <atomic>

namespace vorta {

namespace {
std::atomic<Settings*> g_settings{nullptr};
}

Settings* settings() { return g_settings.load(); }
// Returns the store it replaces, so a caller can put it back later.
Settings* setSettings(Settings* store) { return g_settings.exchange(store); }

std::string rdSetting(std::string_view section, std::string_view name, std::string_view def) {
    // The pointer is loaded without being held, so an installed store must outlive every call that
    // may use it.
    if (Settings* s = g_settings.load())
        return s->rdTxReg(section, name, def);
    return std::string(def);
}

void wrSetting(std::string_view section, std::string_view name, std::string_view value) {
    if (Settings* s = g_settings.load())
        s->wrTxReg(section, name, value);
}

std::string MemorySettings::rdTxReg(std::string_view section, std::string_view name, std::string_view def) {
    std::lock_guard lock(m_mutex);
    // operator[] creates an empty entry for a missing key. Empty and missing are treated alike:
    // stored "" with def "5" stores and returns "5".
    auto& v = m_values[{std::string(section), std::string(name)}];
    if (v.empty())
        v = def;
    return v;
}

void MemorySettings::wrTxReg(std::string_view section, std::string_view name, std::string_view value) {
    std::lock_guard lock(m_mutex);
    m_values[{std::string(section), std::string(name)}] = value;
}

// Maker-level values live in their own map, which rdTxReg never reads.
void MemorySettings::wrTxRegS(std::string_view section, std::string_view name, std::string_view value) {
    std::lock_guard lock(m_mutex);
    m_makerValues[{std::string(section), std::string(name)}] = value;
}

bool MemorySettings::get(std::string_view section, std::string_view name, std::string& value,
                         bool makerLevel) const {
    std::lock_guard lock(m_mutex);
    const auto& map = makerLevel ? m_makerValues : m_values;
    // find does not insert, unlike rdTxReg.
    const auto it = map.find({std::string(section), std::string(name)});
    if (it == map.end())
        return false;
    value = it->second;
    return true;
}

} // namespace vorta
