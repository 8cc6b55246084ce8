#pragma once
// The open configuration: header settings and schedule images, information input names, the user
// store (users, groups and their per-module records), the module set and the exception lists. Loaded
// whole from a configuration file, edited in place, written whole back (TFileIO, config_save.hpp).
//
// One lock guards all of it: lock() (the images' lockImage() is the same lock). The windows hold it for
// each change, the worker for each step; nobody holds it across a bus request. Structural changes (a module
// added or removed, users purged, the configuration cleared or read) happen under it; clearing or reading
// a whole configuration happens only with the worker stopped.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/config_header.hpp"
#include "core/controller/module_set.hpp"
#include "core/records/schedule_records.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

class Configuration {
    mutable std::mutex m_modelMutex; // first: the module set shares it from its construction on
    std::mutex m_saveMutex;

public:
    static constexpr std::size_t kMaxModules = 255;
    /// The largest lists the schedule editors make (exception values: one per weekly schedule and exception).
    static constexpr std::size_t kMaxExceptions = 60;
    static constexpr std::size_t kMaxExcSchedules = 128;
    static constexpr std::size_t kMaxExcFrames = 129;
    static constexpr std::size_t kMaxExceptionValues = 255 * kMaxExceptions;

    TConfigHeader header;
    TInfoNames infoNames;
    TUserStore store;
    TModuleSet modules; ///< in load order, one per address 1..255
    std::vector<TRecWyjatek> exceptions;
    std::vector<TRecSchematWyj> excSchedules;
    std::vector<TRecRamkaWyj> excFrames;
    std::vector<TRecWartoscWyj> excValues;

    explicit Configuration(const Clock& clock = systemClock());
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    /// The model lock (see above).
    [[nodiscard]] ModelLock lock() const { return ModelLock(m_modelMutex); }
    std::mutex& modelMutex() const { return m_modelMutex; }
    /// Held by a save from its start to the end of the file write: one save at a time.
    std::mutex& saveMutex() { return m_saveMutex; }

    /// Empties everything; the shared images become 255, the name tables 0.
    void clear();
    /// A new configuration: header defaults, information input names "Informacja 1".."Informacja 5",
    /// the system identifier (ten bytes 255 overwritten from the start), one module per address and the
    /// administrator.
    void makeNew(std::string_view name, std::string_view description, std::string_view portName,
                 std::span<const std::uint8_t> systemId, const std::vector<int>& addresses);

    TKloc* moduleByAddress(int address) const { return modules.moduleByAddress(address); }
    /// Adds a new module at a free address 1..255 ("Moduł o adresie %s", default options) and gives every
    /// user and group a per-module record for it; nullptr when the address is taken or out of range.
    TKloc* addModule(int address);
    /// Removes a module with its user and group per-module records. The image stays alive, marked removed
    /// and with no user records, until the configuration is cleared.
    bool removeModule(int address);
    /// Fills every image's list of user records from the store (done automatically on store changes).
    void relinkModuleRecords();
};

} // namespace vorta
