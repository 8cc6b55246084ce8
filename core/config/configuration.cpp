/*
 * Puts the open configuration into its empty state, fills a new one with defaults, and finds or
 * adds modules by address; each added module also gets a per-module record for every user and
 * group in the store.
 */
#include "core/config/configuration.hpp"

#include <algorithm>

#include "core/sys/format.hpp"

namespace vorta {

void TConfigHeader::clear() {
    b.fill(0);
    // After the zero fill, the two schedule image areas are set to 255, so an empty header holds
    // 255 rather than 0 in them.
    std::fill_n(&b[kArea2], TimeFrameImage::kBytes, 255);
    std::fill_n(&b[kArea3], WeeklyImage::kBytes, 255);
}

void Configuration::clear() {
    header.clear();
    infoNames.b.fill(0);
    store.clear();
    modules.clear();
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
    // All identifier bytes become 255, then up to ten given bytes overwrite them from the start:
    // four given bytes leave the last six at 255.
    std::fill(id.begin(), id.end(), 0xFF);
    std::copy_n(systemId.begin(), std::min<std::size_t>(systemId.size(), 10), id.begin());
    for (int a : addresses)
        addModule(a);
    store.ensureAdministrator();
}

TModuleBlocks* Configuration::moduleByAddress(int address) {
    // Zero and negative addresses return nullptr without searching.
    if (address <= 0)
        return nullptr;
    for (auto& m : modules)
        if (m.address() == address)
            return &m;
    return nullptr;
}

const TModuleBlocks* Configuration::moduleByAddress(int address) const {
    // The non-const lookup does not modify anything, so the const version reuses it.
    return const_cast<Configuration*>(this)->moduleByAddress(address);
}

std::vector<const TModuleBlocks*> Configuration::modulesByAddress() const {
    std::vector<const TModuleBlocks*> out;
    for (const auto& m : modules)
        out.push_back(&m);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->address() < b->address(); });
    return out;
}

TModuleBlocks* Configuration::addModule(int address) {
    // Duplicate or out-of-range addresses are refused, which keeps at most one module per address
    // in 1..255.
    if (address < 1 || address > 255 || moduleByAddress(address) != nullptr)
        return nullptr;
    modules.push_back(TModuleBlocks::create(address,
                                            formatText("Moduł o adresie %s", {std::to_string(address)}),
                                            "Opis modułu kontrolera przejścia"));
    store.addModuleToUsers(address);
    return &modules.back();
}

} // namespace vorta
