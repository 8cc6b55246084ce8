#pragma once
// The worker's procedures of the program: the transfer jobs combined with the event download on the
// same link. DownloadJobs forwards every job to the jobs it wraps and runs the download steps itself.
#include <atomic>
#include <functional>

#include "core/events/event_download.hpp"
#include "core/worker/job_procedures.hpp"

namespace vorta {

class TKloc;

/// What a download step needs of a module, read from its image (under the model lock, briefly) and its
/// live state.
DownloadModule downloadModuleOf(const TKloc& module);

class DownloadJobs final : public JobProcedures {
public:
    /// enabled: whether the download runs now (the configuration's flag, and not while the list of data
    /// out of step is shown); asked once per pass.
    DownloadJobs(JobProcedures& jobs, EventDownloader& events, std::function<bool()> enabled);

    bool readJob(const QueueItem& i, WorkerLink& l) override { return m_jobs.readJob(i, l); }
    bool writeJob(const QueueItem& i, WorkerLink& l) override { return m_jobs.writeJob(i, l); }
    bool syncJob(const QueueItem& i, WorkerLink& l) override { return m_jobs.syncJob(i, l); }
    bool registerModule(const QueueItem& i, WorkerLink& l) override { return m_jobs.registerModule(i, l); }
    bool registerAll(const QueueItem& i, WorkerLink& l) override { return m_jobs.registerAll(i, l); }
    void massJobStarts() override { m_jobs.massJobStarts(); }
    bool writeSystemId(TKloc& k, WorkerLink& l) override { return m_jobs.writeSystemId(k, l); }
    void massJobEnds() override { m_jobs.massJobEnds(); }
    void compareStarts() override { m_jobs.compareStarts(); }
    bool readForComparison(TKloc& k, WorkerLink& l) override { return m_jobs.readForComparison(k, l); }
    void compareEnds() override { m_jobs.compareEnds(); }
    bool eventDatabaseReady() override { return m_events.primed(); }
    void checkArchive() override { m_jobs.checkArchive(); }

    bool eventDownloadEnabled() override;
    void resetDownloadState(TKloc& module) override;
    bool downloadEvents(TKloc& module, WorkerLink&) override;

    /// Steps that returned true since the start (tests, tools).
    long busySteps() const { return m_busySteps.load(); }

private:
    JobProcedures& m_jobs;
    EventDownloader& m_events;
    std::function<bool()> m_enabled;
    std::atomic<long> m_busySteps{0};
};

} // namespace vorta
