#pragma once
// Before a tool runs a job on modules it has just loaded, polling passes of the worker bring every module
// to the state the program's polling would have given it (module information, registration, identity,
// link, and the status with the edit mode, which the pass after the one that learnt the firmware reads),
// so the job's rules see the same states as in the program.
#include "core/controller/module_set.hpp"
#include "core/controller/module_state.hpp"
#include "core/worker/worker_link.hpp"

namespace vorta {

/// Runs the worker cycle by cycle on the calling thread until `passes` polling passes over every module
/// have completed; false when the worker ended first (the link could not be kept open).
bool pollBeforeJob(TModuleSet& modules, WorkerLink& link, const SupervisionContext& context, int passes = 2);

} // namespace vorta
