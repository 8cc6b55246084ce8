#pragma once
// A user as a module holds it, put into the module-side user copies of an image (index, code and the three
// description records of its slot) the way a read for comparison leaves them: every cell clean. Shared by
// the comparison, conflict editor and window tests and the comparison benchmark.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "core/controller/kloc.hpp"
#include "core/users/user_compare.hpp"
#include "core/model/user_store.hpp"

namespace vorta::test {

struct ModuleUser {
    std::uint16_t id = 0;
    std::string card; // 10 hex digits or empty
    std::string code; // digits or empty
    std::string name;
    std::uint8_t schedule = 0;
    std::uint8_t rights = 0x10;
    std::uint8_t limit = 0xFF;
};

/// Gives the image empty user copies, as a read for comparison of an empty module leaves them.
inline void readEmptyUserCopies(TKloc& k) {
    for (ModuleCopy c : {ModuleCopy::UserIndex, ModuleCopy::UserCode, ModuleCopy::UserDescription})
        k.ensureModuleCopy(c).fillMarks(kMarkClean);
}

/// Puts u into slot `slot` of the image's user copies (which must exist).
inline void putModuleUser(TKloc& k, int slot, const ModuleUser& u) {
    const auto card = textToCard(u.card);
    const std::array<std::uint8_t, 8> index = {static_cast<std::uint8_t>(u.id >> 8),
                                               static_cast<std::uint8_t>(u.id & 0xFF),
                                               card[0],
                                               card[1],
                                               card[2],
                                               card[3],
                                               card[4],
                                               0};
    k.moduleCopy(ModuleCopy::UserIndex)->setRecord(slot, index, kMarkClean);
    const auto c = encodeCode(u.code);
    k.moduleCopy(ModuleCopy::UserCode)
        ->setRecord(slot, std::array<std::uint8_t, 8>{0, 0, c[0], c[1], c[2], c[3], c[4], c[5]}, kMarkClean);
    CellImage& desc = *k.moduleCopy(ModuleCopy::UserDescription);
    const int d = descriptionRecordOfSlot(slot);
    std::string name = u.name;
    name.resize(16, ' ');
    std::array<std::uint8_t, 8> d1{}, d2{};
    std::copy_n(name.begin(), 8, d1.begin());
    std::copy_n(name.begin() + 8, 8, d2.begin());
    desc.setRecord(d, std::array<std::uint8_t, 8>{u.schedule, u.rights, u.limit, 0xFF, 0xFF, 0xFF, 0xFF, 0},
                   kMarkClean);
    desc.setRecord(d + 1, d1, kMarkClean);
    desc.setRecord(d + 2, d2, kMarkClean);
}

} // namespace vorta::test
