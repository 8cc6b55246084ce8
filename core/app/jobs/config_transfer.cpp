/*
 * Adapts the open configuration to the transfer layer. ConfigUserStore answers the transfer's user
 * questions through the configuration's user store. fillTransferEnv loads a TransferEnv from the
 * configuration before a transfer. The time-frame, weekly and schedule-name areas are spans over
 * the header's own bytes, so a transfer that writes them changes the configuration in place. The
 * four exception lists are copied out, and they return only through the storeExceptionLists
 * callback, which replaces them whole.
 */
#include "core/app/jobs/config_transfer.hpp"

#include <algorithm>

#include "core/controller/user_area_image.hpp"

namespace vorta {

std::optional<TRecUsrKKD> ConfigUserStore::moduleRecord(TRecUsrMod& assignment) {
    // A missing user and a user marked deleted both give no record, so such an assignment yields
    // nothing for the module.
    TRecUsr* user = m_config.store.userById(assignment.userId());
    if (user == nullptr || user->recordState() == TRecUsr::kRecordDeleted)
        return std::nullopt;
    return makeRecUsrKKD(*user, assignment);
}

bool ConfigUserStore::userExists(std::uint16_t identifier) {
    return m_config.store.userById(identifier) != nullptr;
}

// Hands out usable slots in the order of the module's assignments, skipping slots isUsableSlot
// rejects. Null entries are left as they are. Absent assignments, and any assignment left when the
// slots run out, get -1. Example: if only slot 1 is unusable, three present assignments get 0, 2
// and 3.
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
    buildUserAreaImages(module, [this](int id) -> const TRecUsr* { return m_config.store.userById(id); });
}

// Purges only users marked deleted. A listed identifier whose user is live or unknown is left
// alone.
void ConfigUserStore::removeUnheldUsers(std::span<const std::uint16_t> ids) {
    for (std::uint16_t id : ids) {
        const TRecUsr* user = m_config.store.userById(id);
        if (user != nullptr && user->recordState() == TRecUsr::kRecordDeleted)
            m_config.store.purgeUser(id);
    }
}

void fillTransferEnv(TransferEnv& env, Configuration& config, ConfigUserStore& users) {
    // The model lock is held for the whole fill. The callback stored below runs later and takes no
    // lock of its own.
    const auto lock = config.lock();
    auto& h = config.header;
    std::copy_n(h.systemId().begin(), env.systemId.size(), env.systemId.begin());
    env.configName = h.name();
    // These spans alias header bytes, so they stay valid only while the header's buffer is not
    // moved. Sizes are counts of cells times kCellSize.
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
    env.excSchedules.clear();
    for (const auto& x : config.excSchedules)
        env.excSchedules.push_back(x.b);
    env.dailyNames = std::span<std::uint8_t>(&h.b[TConfigHeader::kDailyNames], ScheduleNames::kBytes);
    env.weeklyNames = std::span<std::uint8_t>(&h.b[TConfigHeader::kWeeklyNames], ScheduleNames::kBytes);
    // Captures config by reference, so env must not outlive the configuration. Each list is
    // rebuilt from the transfer's copies and the store is marked modified.
    env.storeExceptionLists = [&config](const TransferEnv& e) {
        config.exceptions.clear();
        for (const auto& b : e.exceptions)
            config.exceptions.push_back(TRecWyjatek{b});
        config.excFrames.clear();
        for (const auto& b : e.excFrames)
            config.excFrames.push_back(TRecRamkaWyj{b});
        config.excValues.clear();
        for (const auto& b : e.excValues)
            config.excValues.push_back(TRecWartoscWyj{b});
        config.excSchedules.clear();
        for (const auto& b : e.excSchedules)
            config.excSchedules.push_back(TRecSchematWyj{b});
        config.store.setModified(true);
    };
    env.users = &users;
}

} // namespace vorta
