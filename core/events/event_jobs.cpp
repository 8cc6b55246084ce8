/*
 * Adapts the events downloader to the worker's module-by-module download procedures. Each step
 * builds a DownloadModule from the module's live snapshot and image, then hands it to the
 * downloader. readMore holds the worker back until the import has taken the module's queued
 * events.
 */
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
        // The model lock is held only for this block, while the name is copied.
        const ModelLock lock = k.lockImage();
        m.name = k.record().name();
    }
    return m;
}

EventDownloadPass::EventDownloadPass(EventDownloader& events, std::function<bool()> enabled, int only)
    : m_events(events), m_enabled(std::move(enabled)), m_only(only) {}

bool EventDownloadPass::selected(const TKloc& module) const {
    return m_only == 0 || module.address() == m_only;
}

// The download runs only after the downloader is primed; an empty enabled function counts as
// enabled.
bool EventDownloadPass::enabled() { return m_events.primed() && (!m_enabled || m_enabled()); }

void EventDownloadPass::resetState(TKloc& module) {
    if (selected(module))
        m_events.resetDownloadState(module.address());
}

bool EventDownloadPass::step(TKloc& module, WorkerLink&) {
    if (!selected(module))
        return false;
    const bool busy = m_events.downloadStep(downloadModuleOf(module));
    // Only steps that report more work are counted, so busySteps shows how many steps actually did
    // something.
    if (busy)
        ++m_busySteps;
    return busy;
}

bool EventDownloadPass::readMore(TKloc& module) {
    return m_events.storeQueue().waitTaken(module.address(), kMaxPendingEvents,
                                           std::chrono::milliseconds(kStoreWaitMs));
}

} // namespace vorta
