/*
 * Implements the configuration's lifecycle. The constructor wires the user store's callbacks to
 * the module set, so each added per-module record is appended to its module's list and each index
 * rebuild relinks all modules from scratch. makeNew builds a new configuration on top of clear().
 * addModule and removeModule change the module set and the store's per-module records together.
 */
#include "core/model/configuration.hpp"

#include <algorithm>

#include "core/text/ids_controller.hpp"

namespace vorta {

void TConfigHeader::clear() {
    b.fill(0);
    std::fill_n(&b[kArea2], TimeFrameImage::kBytes, 255);
    std::fill_n(&b[kArea3], WeeklyImage::kBytes, 255);
}

Configuration::Configuration(const Clock& clock) : modules(clock, &m_modelMutex) {
    store.attachModelMutex(m_modelMutex);
    store.onRecordAdded = [this](TRecUsrMod& r) {
        if (TKloc* k = modules.moduleByAddress(r.address()))
            k->userRecords().push_back(&r);
    };
    store.onRecordsRemoved = [this] { relinkModuleRecords(); };
    // This runs after the callbacks are set, so the store's clear, which rebuilds its index,
    // already relinks through them.
    clear();
}

void Configuration::relinkModuleRecords() {
    for (TKloc* k : modules.loadOrder())
        k->userRecords().clear();
    for (const auto& r : store.userMods())
        if (TKloc* k = modules.moduleByAddress(r.address()))
            k->userRecords().push_back(const_cast<TRecUsrMod*>(&r));
}

void Configuration::clear() {
    header.clear();
    infoNames.b.fill(0);
    modules.clear();
    store.clear();
    exceptions.clear();
    excSchedules.clear();
    excFrames.clear();
    excValues.clear();
}

void Configuration::makeNew(std::string_view name, std::string_view description, std::string_view portName,
                            std::span<const std::uint8_t> systemId, const std::vector<int>& addresses) {
    clear();
    header.setName(name);
    header.setDescription(description);
    header.setPortName(portName);
    header.b[TConfigHeader::kConverter] = 0;
    header.b[TConfigHeader::kAutoArchive] = 0;
    header.b[TConfigHeader::kAutoDownload] = 1;
    header.b[TConfigHeader::kSettingFlag] = 1;
    header.setArchiveTime("0600");
    header.setSelectedModule(-1);
    for (int i = 0; i < 5; ++i)
        infoNames.setName(i, "Informacja " + std::to_string(i + 1));
    auto id = header.systemId();
    std::fill(id.begin(), id.end(), 0xFF);
    // At most ten bytes are copied; a shorter identifier, say 4 bytes, leaves bytes 4..9 at 255.
    std::copy_n(systemId.begin(), std::min<std::size_t>(systemId.size(), 10), id.begin());
    // Modules come before the administrator: each addModule puts the address into the store's
    // module list, and createUser makes one record per listed address.
    for (int a : addresses)
        addModule(a);
    store.ensureAdministrator();
}

TKloc* Configuration::addModule(int address) {
    TKloc* k = modules.createModule(address, trf(txt::kModuleOfAddress, {std::to_string(address)}),
                                    tr(txt::kModuleDescription));
    // A taken or out-of-range address leaves the store untouched.
    if (k == nullptr)
        return nullptr;
    store.addModuleToUsers(address);
    return k;
}

bool Configuration::removeModule(int address) {
    TKloc* k = modules.moduleByAddress(address);
    if (k == nullptr || !modules.remove(address))
        return false;
    k->userRecords().clear(); // the records go with the store's next line; a job holding k finds none
    store.dropModuleRecords(address);
    return true;
}

} // namespace vorta
