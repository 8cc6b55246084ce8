#include "core/app/jobs/config_transfer.hpp"

#include <algorithm>

namespace vorta {

std::optional<TRecUsrKKD> ConfigUserStore::moduleRecord(TRecUsrMod& assignment) {
    TRecUsr* user = m_config.store.userById(assignment.userId());
    if (user == nullptr || user->recordState() == TRecUsr::kRecordDeleted)
        return std::nullopt;
    return makeRecUsrKKD(*user, assignment);
}

bool ConfigUserStore::userExists(std::uint16_t identifier) {
    return m_config.store.userById(identifier) != nullptr;
}

void ConfigUserStore::renumberSlots(TKloc& module) {
    int next = 0;
    for (TRecUsrMod* a : module.userRecords()) {
        if (a == nullptr)
            continue;
        if (!a->present()) {
            a->setSlot(-1);
            continue;
        }
        while (next < kSlotCount && !isUsableSlot(next))
            ++next;
        a->setSlot(next < kSlotCount ? next++ : -1);
    }
}

void ConfigUserStore::rebuildUserAreas(TKloc& module) {
    CellImage& index = module.userIndexImage();
    CellImage& code = module.userCodeImage();
    CellImage& desc = module.userDescriptionImage();
    const std::array<std::uint8_t, 8> ff{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    for (int s = 0; s < index.cellCount(); ++s) {
        index.setRecord(s, ff, kMarkClean);
        code.setRecord(s, ff, kMarkClean);
    }
    desc.fill(0xFF, kMarkClean);
    for (TRecUsrMod* a : module.userRecords()) {
        if (a == nullptr || !isUsableSlot(a->slot()))
            continue;
        const int s = a->slot();
        const int r = descriptionRecordOfSlot(s);
        if (a->state() == TRecUsrMod::kToRemove || !a->present()) {
            // An empty place that still has to reach the module.
            if (a->state() == TRecUsrMod::kToRemove) {
                index.setRecord(s, ff, kMarkBuilt);
                code.setRecord(s, ff, kMarkBuilt);
            }
            continue;
        }
        TRecUsr* user = m_config.store.userById(a->userId());
        if (user == nullptr)
            continue;
        const TRecUsrKKD k = makeRecUsrKKD(*user, *a);
        const std::uint8_t mark = a->state() == TRecUsrMod::kSynced ? kMarkClean : kMarkBuilt;
        index.setRecord(
            s, std::array<std::uint8_t, 8>{k.b[6], k.b[7], k.b[0], k.b[1], k.b[2], k.b[3], k.b[4], k.b[37]},
            mark);
        code.setRecord(s,
                       std::array<std::uint8_t, 8>{user->b[8], user->b[9], k.b[8], k.b[9], k.b[10], k.b[11],
                                                   k.b[12], k.b[13]},
                       mark);
        desc.setRecord(r,
                       std::array<std::uint8_t, 8>{a->schedule(), a->rights(), a->b[11], a->b[12], a->b[13],
                                                   a->b[14], a->b[15], a->group()},
                       mark);
        desc.setRecord(r + 1, std::span<const std::uint8_t, 8>(&k.b[21], 8), mark);
        desc.setRecord(r + 2, std::span<const std::uint8_t, 8>(&k.b[29], 8), mark);
    }
}

void ConfigUserStore::removeUnheldUsers(std::span<const std::uint16_t> ids) {
    for (std::uint16_t id : ids) {
        const TRecUsr* user = m_config.store.userById(id);
        if (user != nullptr && user->recordState() == TRecUsr::kRecordDeleted)
            m_config.store.purgeUser(id);
    }
}

void fillTransferEnv(TransferEnv& env, Configuration& config, ConfigUserStore& users) {
    auto& h = config.header;
    std::copy_n(h.systemId().begin(), env.systemId.size(), env.systemId.begin());
    env.configName = h.name();
    env.sharedTimeFrames = std::span<std::uint8_t>(&h.b[TConfigHeader::kArea2], 132 * kCellSize);
    env.sharedWeekly = std::span<std::uint8_t>(&h.b[TConfigHeader::kArea3], 264 * kCellSize);
    env.exceptions.clear();
    for (const auto& e : config.exceptions)
        env.exceptions.push_back(e.b);
    env.excFrames.clear();
    for (const auto& f : config.excFrames)
        env.excFrames.push_back(f.b);
    env.excValues.clear();
    for (const auto& v : config.excValues)
        env.excValues.push_back(v.b);
    env.users = &users;
}

} // namespace vorta
