#pragma once
// The open configuration: header settings and schedule images, information input names, the user
// store (users, groups and their per-module records), the module set and the exception lists. Loaded
// whole from a configuration file, edited in place, written whole back (TFileIO).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/config/config_header.hpp"
#include "core/config/module_blocks.hpp"
#include "core/schedules/schedule_records.hpp"
#include "core/users/user_store.hpp"

namespace vorta {

class Configuration {
public:
    static constexpr std::size_t kMaxModules = 255;

    TConfigHeader header;
    TInfoNames infoNames;
    TUserStore store;
    std::vector<TModuleBlocks> modules; ///< in load order, one per address 1..255
    std::vector<TRecWyjatek> exceptions;
    std::vector<TRecSchematWyj> excSchedules;
    std::vector<TRecRamkaWyj> excFrames;
    std::vector<TRecWartoscWyj> excValues;

    Configuration() { clear(); }

    /// Empties everything; the shared images become 255, the name tables 0.
    void clear();
    /// A new configuration: header defaults, information input names "Informacja 1".."Informacja 5",
    /// the system identifier (ten bytes 255 overwritten from the start), one module per address and the
    /// administrator.
    void makeNew(std::string_view name, std::string_view description, std::string_view portName,
                 std::span<const std::uint8_t> systemId, const std::vector<int>& addresses);

    TModuleBlocks* moduleByAddress(int address);
    const TModuleBlocks* moduleByAddress(int address) const;
    /// The modules sorted by address.
    std::vector<const TModuleBlocks*> modulesByAddress() const;
    /// Adds a new module at a free address 1..255 with default options and gives every user and group a
    /// per-module record for it; nullptr when the address is taken or out of range.
    TModuleBlocks* addModule(int address);
};

} // namespace vorta
