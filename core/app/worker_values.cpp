/*
 * Copies what the worker needs from the configuration header under the model lock, and marks the
 * own answering modules for the identifier rewrite. takeWorkerValues builds on supervisionOf and
 * leaves the module count out of the worker config.
 */
#include "core/app/worker_values.hpp"

#include <algorithm>

#include "core/app/settings_apply.hpp"

namespace vorta {

SupervisionContext supervisionOf(const Configuration& config, bool writeOnlyChanges) {
    SupervisionContext c;
    const auto lock = config.lock();
    const auto id = config.header.systemId();
    std::copy(id.begin(), id.end(), c.systemId.begin());
    c.configName = config.header.name();
    c.userSync = (config.header.u16(TConfigHeader::kFlags) & kFlagUserSync) != 0;
    // A configuration without modules still counts as one module.
    c.moduleCount = std::max(1, config.modules.count());
    c.writeOnlyChanged = writeOnlyChanges;
    return c;
}

void takeWorkerValues(const Configuration& config, bool writeOnlyChanges, WorkerConfig& out) {
    // supervisionOf takes and releases its own lock before the lock below is taken, so the two
    // reads are not one snapshot.
    const SupervisionContext now = supervisionOf(config, writeOnlyChanges);
    out.supervision.systemId = now.systemId;
    out.supervision.configName = now.configName;
    out.supervision.userSync = now.userSync;
    out.supervision.writeOnlyChanged = now.writeOnlyChanged;
    const auto lock = config.lock();
    out.autoClockSync = (config.header.u16(TConfigHeader::kFlags) & kFlagTimeSync) != 0;
}

void markForNewIdentifier(const TModuleSet& modules) {
    // Only modules registered as kRegOwn with link 1 are marked; the flag of every other module is
    // left as it is.
    for (TKloc* k : modules.loadOrder())
        if (k->registration() == kRegOwn && k->link() == 1)
            k->setSystemIdRewrite(true);
}

} // namespace vorta
