#include "core/app/jobs/poll_before_job.hpp"

#include "core/sys/clock.hpp"
#include "core/worker/my_thr.hpp"

namespace vorta {

namespace {
class PassCounter final : public WorkerObserver {
public:
    void passCompleted(bool) override { ++passes; }
    int passes = 0;
};
} // namespace

bool pollBeforeJob(TModuleSet& modules, WorkerLink& link, const SupervisionContext& context, int passes) {
    TKolejka queue;
    WorkerShared shared;
    JobProcedures procs;
    TMyThr worker(modules, queue, link, procs, shared, systemClock());
    WorkerConfig config;
    config.supervision = context;
    // Jobs the pass would queue (a user synchronisation request) are not the tool's to run.
    config.supervision.queueJob = [](int, TKloc&) {};
    worker.setConfig(config);
    PassCounter counter;
    worker.setObserver(&counter);
    worker.begin();
    while (counter.passes < passes)
        if (!worker.runCycle())
            return false;
    worker.setObserver(nullptr);
    return true;
}

} // namespace vorta
