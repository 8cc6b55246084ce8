#pragma once
// What the worker and the jobs read of the open configuration, taken as it is at each use under the model
// lock: a change in the settings (the system identifier, user synchronisation, automatic clock setting,
// "Zapisz tylko zmiany") takes effect at the next poll, without reopening the link.
#include "core/model/configuration.hpp"
#include "core/worker/my_thr.hpp"

namespace vorta {

/// The supervision values: system identifier, configuration name, user synchronisation (flag 128), module
/// count and write-only-changes.
SupervisionContext supervisionOf(const Configuration& config, bool writeOnlyChanges);
/// The worker's values: the supervision values and the automatic clock setting (flag 64).
void takeWorkerValues(const Configuration& config, bool writeOnlyChanges, WorkerConfig& out);

/// When the system identifier changes while the link is open (under the model lock, together with the
/// change): the modules that are ours and answer are marked for the identifier job, which gives them the
/// new identifier although polling no longer takes them for ours.
void markForNewIdentifier(const TModuleSet& modules);

} // namespace vorta
