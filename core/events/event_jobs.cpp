#include "core/events/event_jobs.hpp"

#include "core/controller/kloc.hpp"
#include "core/controller/model_lock.hpp"

namespace vorta {

DownloadModule downloadModuleOf(const TKloc& k) {
    DownloadModule m;
    const TKlocLive live = k.liveSnapshot();
    m.address = k.address();
    m.infoValid = live.power.valid != 0;
    m.firmware = live.power.firmware;
    m.oldYearCode = live.oldFirmware != 0;
    m.statusCount = live.eventCount;
    {
        const ModelLock lock = k.lockImage();
        m.name = k.record().name();
    }
    return m;
}

DownloadJobs::DownloadJobs(JobProcedures& jobs, EventDownloader& events, std::function<bool()> enabled)
    : m_jobs(jobs), m_events(events), m_enabled(std::move(enabled)) {}

bool DownloadJobs::eventDownloadEnabled() { return m_events.primed() && (!m_enabled || m_enabled()); }

void DownloadJobs::resetDownloadState(TKloc& module) { m_events.resetDownloadState(module.address()); }

bool DownloadJobs::downloadEvents(TKloc& module, WorkerLink&) {
    const bool busy = m_events.downloadStep(downloadModuleOf(module));
    if (busy)
        ++m_busySteps;
    return busy;
}

} // namespace vorta
