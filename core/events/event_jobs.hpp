#pragma once
// The worker's event download pass of the program: the download steps on the worker's link, run by the
// worker beside the transfer jobs (two objects, see job_procedures.hpp).
#include <atomic>
#include <functional>

#include "core/events/event_download.hpp"
#include "core/worker/job_procedures.hpp"

namespace vorta {

class TKloc;

/// What a download step needs of a module, read from its image (under the model lock, briefly) and its
/// live state.
DownloadModule downloadModuleOf(const TKloc& module);

class EventDownloadPass final : public DownloadProcedures {
public:
    /// enabled: whether the download runs now (the configuration's flag, and not while the list of data
    /// out of step is shown); asked once per pass. only: the one module downloaded (0: every module).
    EventDownloadPass(EventDownloader& events, std::function<bool()> enabled, int only = 0);

    bool enabled() override;
    void resetState(TKloc& module) override;
    bool step(TKloc& module, WorkerLink&) override;
    /// Waits (at most kStoreWaitMs) until the import took the module's page for storing.
    bool readMore(TKloc& module) override;
    static constexpr int kStoreWaitMs = 100;
    bool databaseReady() override { return m_events.primed(); }
    /// The worker's archive check (every 10 s while the database is ready) goes to the hook, if any.
    void checkArchive() override {
        if (m_archiveCheck)
            m_archiveCheck();
    }
    void setArchiveCheck(std::function<void()> hook) { m_archiveCheck = std::move(hook); }

    /// Steps that returned true since the start (tests, tools).
    long busySteps() const { return m_busySteps.load(); }

private:
    bool selected(const TKloc& module) const;

    EventDownloader& m_events;
    std::function<bool()> m_enabled;
    std::function<void()> m_archiveCheck;
    int m_only;
    std::atomic<long> m_busySteps{0};
};

} // namespace vorta
