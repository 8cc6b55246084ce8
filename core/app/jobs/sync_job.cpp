// Job 14: the import of the users a module reports as changed (added or edited at its keypad).
#include <algorithm>
#include <cstdio>
#include <cstdio>

#include "core/app/jobs/jobs.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_users.hpp"

namespace vorta {

namespace {
constexpr int kSlotBitmapPage = 253;
constexpr int kUserIndexFirstPage = 21;
constexpr int kTries = 3;
} // namespace

std::optional<UserMergeResult> JobHost::mergeModuleUsers(Configuration& config, int address,
                                                         const std::vector<UserImportEntry>& entries) {
    auto lock = config.lock();
    return vorta::mergeModuleUsers(config.store, address, entries);
}

bool TransferJobs::syncModule(TKloc& module, TKlocTransfer& t, bool& usersChanged) {
    const int address = module.address();
    const std::string name = nameOf(module);
    if ((module.liveSnapshot().changeFlags & kChgModuleUsers) == 0) {
        // The module reports no user changed at it: its slot map also holds the users the program wrote,
        // whose data the program has already, so nothing is read.
        m_list.addLine(trf(txt::kUsrSyncSummary, {name, 0, 0, 0, 0}), address);
        return true;
    }
    std::vector<UserImportEntry> entries;
    const bool read = t.readUsersIntoPC(entries, [this](std::uint16_t id) {
        auto lock = m_config.lock();
        return m_config.store.userById(id) != nullptr;
    });
    if (!read || module.abortRequest().load()) {
        if (!module.abortRequest().load())
            m_list.addLine(trf(txt::kUsrSyncReadError, {name}), address, kLineError);
        return false;
    }
    const std::optional<UserMergeResult> merged = m_host.mergeModuleUsers(m_config, address, entries);
    if (!merged) {
        m_list.addLine(trf(txt::kUsrSyncCancelled, {name}), address, kLineError);
        module.abortRequest().store(true);
        return false;
    }
    m_list.addLine(
        trf(txt::kUsrSyncSummary, {name, merged->read, merged->created, merged->updated, merged->unchanged}),
        address);
    usersChanged = merged->knownChanged();
    // The module is told the identifiers the program gave to the users it numbered itself.
    for (const UserRenumbering& r : merged->renumberings) {
        if (module.abortRequest().load())
            return false;
        bool ok = m_link.cmd11(address, kUserOpChange, r.newId) == kReqOk &&
                  m_link.cmd11(address, kUserOpRelease, r.newId) == kReqOk;
        m_host.pause(10);
        for (int i = 0; ok && i < kTries; ++i) {
            if (m_link.wrCell(address, kUserIndexFirstPage + r.slot / 33, r.slot % 33, r.indexRecord()) ==
                kReqOk)
                break;
            ok = i + 1 < kTries;
        }
        if (!ok) {
            // The user keeps the module's identifier as its module-given one: a later run finds it again.
            m_list.addLine(trf(txt::kUsrSyncRenumberError, {name, static_cast<int>(r.newId)}), address,
                           kLineError);
            return false;
        }
        char moduleId[8];
        std::snprintf(moduleId, sizeof moduleId, "0x%04X", static_cast<unsigned>(r.moduleId));
        m_list.addLine(trf(txt::kUsrSyncRenumbered, {name, std::string(moduleId), static_cast<int>(r.newId)}),
                       address);
    }
    if (!merged->skipped.empty()) {
        // Left reported as changed, so a later run takes them once there is room.
        m_list.addLine(trf(txt::kUsrSyncSkipped, {name, static_cast<int>(merged->skipped.size())}), address,
                       kLineError);
        return false;
    }
    bool erased = false;
    for (int i = 0; i < kTries && !erased; ++i)
        erased = m_link.cmd16(address, kSlotBitmapPage) == kReqOk;
    if (!erased) {
        m_list.addLine(trf(txt::kUsrSyncEraseError, {name}), address, kLineError);
        return false;
    }
    return t.markSynchronised(0, 0x02, true);
}

bool TransferJobs::syncJob(const QueueItem& item) {
    // Looked up by address: a queued item may outlive the image it was queued for.
    TKloc* m = item.key > 0 ? m_config.moduleByAddress(item.key) : nullptr;
    if (m == nullptr || m->removed())
        return false;
    m_list.clearStop();
    m_list.beginJob(tr(txt::kUsrSyncTitle));
    m_list.addLine(tr(txt::kUsrSyncStart));
    m_host.setIdleState(kIdleJobStarted);
    m->abortRequest().store(false);
    bool interrupted = false;
    bool usersChanged = false;
    bool ok = false;
    if (!answers(*m, false)) {
        noAnswer(*m);
    } else if (const int state = m->moduleState(); state == kModNotRegistered) {
        notRegistered(*m);
    } else if (state == kModNotEvaluated || state > kModRegistered || state == kModNoLink) {
        noAnswer(*m);
    } else if (inEditMode(*m)) {
        skipEditMode(*m);
    } else if (stoppedBefore(*m)) {
        interrupted = true;
    } else {
        m_list.registerAbort(&m->abortRequest());
        TransferProgress& progress = m_list.openEntry(nameOf(*m), m->address());
        progress.total.store(1);
        TKlocTransfer t = transferOf(*m, progress);
        ok = syncModule(*m, t, usersChanged);
        interrupted = m->abortRequest().load();
        m_list.setOutcome(m->address(),
                          ok && !interrupted ? ModuleOutcome::Read : failureOf(*m, state, interrupted));
        m_list.closeEntry();
        m_list.unregisterAbort();
    }
    endJob(txt::kUsrSyncEnd, interrupted);
    if (ok && usersChanged) {
        m_host.pause(1000);
        m_list.addLine(tr(txt::kUsrSyncWriteQueued));
        m_host.queueUsersWrite();
    }
    logWrite(ok ? "syncJob end" : "syncJob failed");
    return ok && !interrupted;
}

} // namespace vorta
