/*
 * Runs the worker thread. Each cycle pauses, checks the link, then polls the modules in load
 * order, taking at most one queued job. When a job is taken the pass stops and the job runs
 * afterwards. A pass that finishes without taking a job ends with the event download, held within
 * a time budget. The pause is a condition wait that any queue add or a stop cuts short. A module's
 * shown values are packed per address, so the observer hears only of changes. Shared progress
 * counters count mass jobs down and flag their end.
 */
#include "core/worker/my_thr.hpp"

#include <pthread.h>

#include <algorithm>
#include <sstream>

#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

namespace {
// begin() sets the cycle pause to 20 ms; runCycle lowers it to 1 ms once the last answer is less
// than 50 s old.
constexpr std::int64_t kSlowPauseMs = 20;
constexpr std::int64_t kFastPauseMs = 1;
constexpr std::int64_t kRecentAnswerMs = 50000;
constexpr std::int64_t kProbeIntervalMs = 5000;
constexpr std::int64_t kClockSyncIntervalMs = 10000;
constexpr std::int64_t kArchiveIntervalMs = 10000;
// While the link is open, the count of closed-link checks is reset at most once per second.
constexpr std::int64_t kCountResetMs = 1000;
constexpr std::int64_t kModulePauseMs = 10;
constexpr std::int64_t kDownloadBusyPauseMs = 5;
constexpr std::int64_t kDownloadIdlePauseMs = 1500;

// The values a window shows of a module, packed; bit 63 marks a stored value.
std::uint64_t shownOf(const TKloc& k) {
    // Each field is shifted to its own position, from link at bit 48 down to the low 16 alarm
    // bits. Comparing two packed values therefore detects a change in any field, and bit 63 keeps
    // every packed value nonzero.
    const TKlocLive l = k.liveSnapshot();
    return (1ULL << 63) | (static_cast<std::uint64_t>(l.link) << 48) |
           (static_cast<std::uint64_t>(l.registration) << 40) |
           (static_cast<std::uint64_t>(l.identity) << 32) |
           (static_cast<std::uint64_t>(l.moduleState) << 24) |
           (static_cast<std::uint64_t>(l.changeSummary) << 16) | (l.alarmBits & 0xFFFF);
}
} // namespace

// --- pauses ------------------------------------------------------------------------------------------------

void RealPause::pause(std::int64_t ms) {
    // The wake flag is consumed whether the wait timed out or was woken. A wake that arrives
    // before a pause makes that pause return at once, and it serves only one pause.
    std::unique_lock lock(m_mutex);
    m_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_woken; });
    m_woken = false;
}

void RealPause::wake() {
    {
        std::lock_guard lock(m_mutex);
        m_woken = true;
    }
    m_cv.notify_all();
}

// --- TimerPool ---------------------------------------------------------------------------------------------

void TimerPool::tickIfDue(std::int64_t nowMs) {
    // m_last moves to the current time, not by one period, so late calls do not catch up with
    // several hand-overs.
    if (nowMs - m_last < kPeriodMs)
        return;
    m_last = nowMs;
    handOver();
}

void TimerPool::handOver() {
    for (TKloc* k : m_modules.loadOrder())
        if (!k->removed())
            handOver(*k);
}

void TimerPool::handOver(TKloc& module) {
    // The module is told only when takeAnswered is true for its address, and it gets the link's
    // open state with it.
    if (m_link.takeAnswered(module.address()))
        module.noteAnswer(m_link.isOpen());
}

bool archiveDue(bool autoArchiveOn, bool archivingRunning, std::int64_t nowSeconds) {
    if (!autoArchiveOn || archivingRunning)
        return false;
    // The due time is read as seconds. Text that does not parse gives 0, which is due whenever
    // nowSeconds is not negative, unless it equals kNoExportTime.
    const std::string text = rdSetting("arch", "arch", "0");
    std::int64_t due = 0;
    std::istringstream in(text);
    if (!(in >> due))
        due = 0;
    return due != kNoExportTime && nowSeconds >= due;
}

// --- TMyThr ------------------------------------------------------------------------------------------------

TMyThr::TMyThr(TModuleSet& modules, TKolejka& queue, WorkerLink& link, JobProcedures& procs,
               DownloadProcedures& download, WorkerShared& shared, const Clock& clock, WorkerPause* pause)
    : m_modules(modules), m_queue(queue), m_link(link), m_procs(procs), m_download(download),
      m_shared(shared), m_clock(clock), m_pause(pause != nullptr ? pause : &m_realPause),
      m_pool(modules, link) {}

// Without download procedures, m_download is bound to the member m_noDownload. In both
// constructors a null pause selects the internal m_realPause.
TMyThr::TMyThr(TModuleSet& modules, TKolejka& queue, WorkerLink& link, JobProcedures& procs,
               WorkerShared& shared, const Clock& clock, WorkerPause* pause)
    : m_modules(modules), m_queue(queue), m_link(link), m_procs(procs), m_download(m_noDownload),
      m_shared(shared), m_clock(clock), m_pause(pause != nullptr ? pause : &m_realPause),
      m_pool(modules, link) {}

// Destruction stops and joins a running thread, so run() never outlives the object.
TMyThr::~TMyThr() { stop(); }

void TMyThr::setConfig(const WorkerConfig& config) {
    std::lock_guard lock(m_configMutex);
    m_config = config;
}

// The copy is taken under the lock, and the optional current hook refreshes it outside the lock.
// The hook may therefore call setConfig without deadlocking.
WorkerConfig TMyThr::currentConfig() const {
    WorkerConfig config;
    {
        std::lock_guard lock(m_configMutex);
        config = m_config;
    }
    if (config.current)
        config.current(config);
    return config;
}

// Adds the live module count and link state to the configured context. Without a configured
// queueJob, one is supplied that queues the type for the module's address with priority 0, so the
// queue refuses a second copy of the same type and address.
SupervisionContext TMyThr::contextOf(const WorkerConfig& config) const {
    SupervisionContext ctx = config.supervision;
    ctx.moduleCount = m_modules.count();
    ctx.linkOpen = m_link.isOpen();
    if (!ctx.queueJob) {
        TKolejka* q = &m_queue;
        ctx.queueJob = [q](int type, TKloc& m) {
            q->add(m.address(), &m, 0, kTransferNone, static_cast<std::uint8_t>(type));
        };
    }
    return ctx;
}

// A second start while the thread is joinable does nothing. The add callback is installed before
// the thread starts, so a job queued at any point ends the worker's current pause.
void TMyThr::start() {
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_ended = false;
    m_running = true;
    m_queue.setOnAdd([this] { m_pause->wake(); });
    m_thread = std::thread([this] { run(); });
}

// Waking the pause lets the thread see m_stop at the end of its current wait. The add callback is
// removed only after the join.
void TMyThr::stop() {
    if (!m_thread.joinable())
        return;
    logWrite("TMyThr.stop() syg ....");
    m_stop = true;
    m_pause->wake();
    m_thread.join();
    m_queue.setOnAdd({});
}

void TMyThr::run() {
    // The handle is the running thread's own: m_thread may still be being assigned by start().
    std::ostringstream id;
    id << std::this_thread::get_id();
    logWrite("TMyThr HD" + std::to_string(static_cast<unsigned long long>(pthread_self())) + " ID" +
             id.str());
    // begin resets the per-run state; runCycle returns false once end() has run or a stop was
    // seen.
    begin();
    while (runCycle()) {
    }
}

void TMyThr::begin() {
    m_pauseMs = kSlowPauseMs;
    // m_signalled starts true while m_passAllAnswered starts false. If the converter answers, the
    // first converterProbe sees a difference, sends kSignalSomeSilent and sets m_signalled to
    // false.
    m_signalled = true;
    m_passAllAnswered = false;
    m_interrupt = false;
    m_job = QueueItem{};
    m_jobActive = false;
    m_ended = false;
    const std::int64_t now = m_clock.tickMs();
    m_lastCountReset = now;
    m_lastClockSyncCheck = now;
    m_lastArchiveCheck = now;
    m_lastSecond = now;
    converterProbe();
    m_link.clearCounters();
}

void TMyThr::end() {
    // The exchange lets only the first caller log and tell the observer, whichever of the several
    // exits in runCycle reaches end first.
    if (m_ended.exchange(true))
        return;
    m_stop = false;
    m_jobActive = false;
    m_running = false;
    logWrite(" TMyThr.Execute is closing ok....");
    if (auto* o = m_observer.load())
        o->workerEnded();
}

bool TMyThr::runCycle() {
    if (m_ended)
        return false;
    try {
        // betweenPasses is true while the worker pauses or has no usable link, and false during a
        // pass.
        m_shared.betweenPasses = true;
        m_pause->pause(m_pauseMs);
        if (m_stop) {
            end();
            return false;
        }
        // check is -1 when the link could not be reinitialised (the worker ends), 0 when it is not
        // usable this cycle (no pass), and 1 when it is open.
        const int check = linkCheck();
        if (check < 0) {
            m_stop = true;
            end();
            return false;
        }
        if (check > 0) {
            // A tick of 0 is not taken as an answer.
            const std::int64_t last = m_link.lastAnswerTick();
            if (last != 0 && m_clock.tickMs() - last < kRecentAnswerMs)
                m_pauseMs = kFastPauseMs;
            m_shared.betweenPasses = false;
            pollingPass();
            tickSecond();
            // A job taken during the pass runs only after the pass and the once-a-second work. A
            // kJobEndWorker job ends the worker instead of running.
            if (m_interrupt) {
                m_interrupt = false;
                const QueueItem job = m_job;
                m_job = QueueItem{};
                if (job.type == kJobEndWorker) {
                    m_jobActive = false;
                    end();
                    return false;
                }
                executeJob(job);
                m_jobActive = false;
            }
            // The archive check runs only in cycles with an open link, at most every 10 s.
            const std::int64_t now = m_clock.tickMs();
            if (now - m_lastArchiveCheck >= kArchiveIntervalMs) {
                m_lastArchiveCheck = now;
                if (m_download.databaseReady())
                    m_download.checkArchive();
            }
        }
        m_shared.betweenPasses = true;
    } catch (...) {
        logWrite("TMyThr.Execute: except ");
        m_jobActive = false;
    }
    if (m_stop) {
        end();
        return false;
    }
    return true;
}

int TMyThr::linkCheck() {
    const std::int64_t now = m_clock.tickMs();
    // A faulty link is closed and reinitialised at once; failing init ends the worker.
    if (m_link.linkFaulty()) {
        m_link.Close();
        return m_link.init() ? 0 : -1;
    }
    if (m_link.isOpen()) {
        if (now - m_lastCountReset >= kCountResetMs) {
            m_closedCount = 0;
            m_lastCountReset = now;
        }
        return 1;
    }
    // Closed checks are counted. Checks 1 to 9 only return 0; from the tenth on, each closed check
    // closes and reinitialises the link until an open check at least 1 s after the last reset
    // clears the count.
    ++m_closedCount;
    if (m_closedCount > 9) {
        m_link.Close();
        if (!m_link.init())
            return -1;
    }
    return 0;
}

void TMyThr::pollingPass() {
    const std::int64_t started = m_clock.tickMs();
    bool allAnswered = true;
    bool sawPending = false;
    bool interrupted = false;
    // The list is taken once per pass; a module removed since (it stays alive, marked) is skipped.
    for (TKloc* k : m_modules.loadOrder()) {
        if (m_stop || m_interrupt)
            break;
        if (k->removed())
            continue;
        QueueItem item;
        // The queue is checked before each module. A taken job ends the pass, so it runs right
        // after the module last polled.
        if (m_queue.take(item) && item.type != kJobNone) {
            // A status read (job 28) changes no data: the editors stay usable meanwhile.
            m_jobActive = item.type != kJobReadState;
            m_job = item;
            m_interrupt = true;
            interrupted = true;
            ++m_interruptedPasses;
            break;
        }
        m_pool.tickIfDue(m_clock.tickMs());
        const int n = m_modules.count();
        // A module whose checkLink fails is not polled in this pass.
        if (!k->checkLink(n)) {
            // A lost module that is not asked in this pass still counts as not answering.
            if (k->link() == 0)
                allAnswered = false;
            continue;
        }
        pollModule(*k, allAnswered, sawPending);
        // After a complete pass with no pending changes, the pass continues even when the queue is
        // urgent. Otherwise urgency or a stop ends it here, the pass still counts as complete, and
        // eventPass returns at its first active module because the queue is not empty.
        if (!m_completePass || m_lastPassSawPending || sawPending) {
            if (m_queue.urgent() || m_stop)
                break;
        }
    }
    if (!interrupted && m_modules.count() == 0) {
        // With no module to poll the queue is still served.
        QueueItem item;
        if (m_queue.take(item) && item.type != kJobNone) {
            // A status read (job 28) changes no data: the editors stay usable meanwhile.
            m_jobActive = item.type != kJobReadState;
            m_job = item;
            m_interrupt = true;
            interrupted = true;
        }
    }
    // The all-answered result is what converterProbe signals to the converter.
    m_passAllAnswered = allAnswered;
    m_lastPassSawPending = sawPending;
    if (auto* o = m_observer.load())
        o->passCompleted(allAnswered);
    // An interrupted pass leaves m_lastPollMs and m_completePass unchanged and skips both the
    // download and the probe.
    if (interrupted)
        return;
    // This duration is the download budget used by downloadBudgetMs.
    m_lastPollMs = m_clock.tickMs() - started;
    m_completePass = true;
    // Changes not yet written hold back the user synchronisation above, never the download: a module that
    // can never be written (another system's, one not registered) would stop event collection for the
    // whole site, and a module's event memory wraps.
    eventPass();
    if (m_clock.tickMs() - m_lastProbe > kProbeIntervalMs)
        converterProbe();
}

void TMyThr::pollModule(TKloc& k, bool& allAnswered, bool& sawPending) {
    // The config is read for every module, so a change applies in the middle of a pass.
    const WorkerConfig config = currentConfig();
    const SupervisionContext ctx = contextOf(config);
    m_pause->pause(kModulePauseMs);
    const int rc = k.checkRegistration(m_link, ctx, false);
    m_pool.handOver(k);
    // -1 from the registration check counts as not answering, and any firmware notice comes from
    // the live snapshot.
    if (rc == -1) {
        allAnswered = false;
        const FirmwareCheck f = static_cast<FirmwareCheck>(k.liveSnapshot().firmwareNotice);
        if (f != FirmwareCheck::Ok)
            if (auto* o = m_observer.load())
                o->firmwareNotice(k, f);
    } else if (k.liveSnapshot().power.valid == 0) {
        k.readModuleInfo(m_link);
        const FirmwareCheck f = k.checkFirmware();
        if (f != FirmwareCheck::Ok)
            if (auto* o = m_observer.load())
                o->firmwareNotice(k, f);
    }
    k.evaluateState(ctx);
    if (k.pcChanges(false))
        sawPending = true;
    const std::int64_t now = m_clock.tickMs();
    const bool autoSync = config.autoClockSync;
    // At most every 10 s, and only while no mass-job progress is outstanding, one module reporting
    // clock deviation queues a clock setting for every own, linked module.
    if (now - m_lastClockSyncCheck >= kClockSyncIntervalMs && m_shared.progress.load() <= 0) {
        m_lastClockSyncCheck = now;
        if (autoSync && k.liveSnapshot().clockDeviationFlag != 0)
            queueSetTimeAll(m_modules, m_queue, m_shared);
    }
    // Pending changes on the previous complete pass or earlier in this one hold back setCMD_put
    // for this module.
    if (m_completePass && !m_lastPassSawPending && !sawPending)
        k.setCMD_put(ctx);
    notifyIfChanged(k);
}

void TMyThr::tickSecond() {
    const std::int64_t now = m_clock.tickMs();
    // Runs at most once a second: answers are handed over for all modules, then every module not
    // removed is evaluated and notified. Drift and own writes are noted only for linked ones.
    if (now - m_lastSecond < 1000)
        return;
    m_lastSecond = now;
    m_pool.handOver();
    const SupervisionContext ctx = context();
    for (TKloc* k : m_modules.loadOrder()) {
        if (k->removed())
            continue;
        if (k->link() == 1) {
            k->clockDrift();
            k->noteOwnWrite(ctx);
        }
        k->evaluateState(ctx);
        notifyIfChanged(*k);
    }
}

void TMyThr::notifyIfChanged(TKloc& k) {
    const std::uint64_t now = shownOf(k);
    const int a = k.address();
    // Addresses outside 1..255 are never notified; m_shown is indexed by address.
    if (a < 1 || a > 255)
        return;
    auto& prev = m_shown[static_cast<std::size_t>(a)];
    if (prev == now)
        return;
    prev = now;
    if (auto* o = m_observer.load())
        o->moduleStateChanged(k);
}

// The download may take as long as the last complete polling pass, but never less than
// kDownloadBudgetMinMs.
std::int64_t TMyThr::downloadBudgetMs() const { return std::max(kDownloadBudgetMinMs, m_lastPollMs.load()); }

void TMyThr::eventPass() {
    if (!m_download.enabled())
        return;
    // A module with a backlog is read as long as it has one and the pass has time left (reading page after
    // page, each visit starting after the designed pause); the pass that runs out of time ends and the next
    // one begins at the module after the last one read, so every module gets its turn. The pass, its
    // closing pause included, stays within the budget: the next polling pass comes in time.
    const std::vector<TKloc*> modules = m_modules.loadOrder();
    const std::size_t n = modules.size();
    // Example: with a last poll of 300 ms (assuming this exceeds kDownloadBudgetMinMs) and a 20 ms
    // cycle pause, the deadline is now + 300 - 5 - 20 = now + 275 ms.
    const std::int64_t deadline =
        m_clock.tickMs() + downloadBudgetMs() - kDownloadBusyPauseMs - m_pauseMs.load();
    const auto interrupted = [this] {
        return m_stop || m_queue.urgent() || !m_queue.empty() || !m_link.isOpen();
    };
    const auto fits = [&](std::int64_t before) {
        // m_stepEstimate is the duration of the last step that took more than 0 ms, so it also
        // predicts the next one.
        return m_clock.tickMs() + before + m_stepEstimate <= deadline;
    };
    // The modulo keeps the resume position valid when the module list has shrunk since the last
    // pass.
    const std::size_t first = n == 0 ? 0 : m_downloadFrom % n;
    bool busy = false;
    bool stepped = false; // the first visit of a pass always takes place, so a slow module is read too
    bool outOfTime = false;
    std::size_t done = 0; // modules of the pass handled, from first on
    for (; done < n && !outOfTime; ++done) {
        TKloc* k = modules[(first + done) % n];
        if (k->removed())
            continue;
        if (interrupted()) {
            // The pass returns without advancing, so this module is the first of the next pass.
            m_downloadFrom = (first + done) % n; // a job came first: this module is read next time
            return;
        }
        // A module whose identity does not match loses its download state and is skipped.
        if (k->identity() != kIdMatches) {
            m_download.resetState(*k);
            continue;
        }
        if (k->link() != 1)
            continue;
        // break leaves done unchanged, so m_downloadFrom points at this module.
        if (stepped && !fits(kModulePauseMs))
            break; // this module begins the next pass
        m_pause->pause(kModulePauseMs);
        stepped = true;
        for (;;) {
            const std::int64_t before = m_clock.tickMs();
            if (!m_download.step(*k, m_link))
                break;
            busy = true;
            if (const std::int64_t took = m_clock.tickMs() - before; took > 0)
                m_stepEstimate = took;
            if (interrupted()) {
                m_downloadFrom = (first + done) % n;
                return;
            }
            if (!fits(0)) {
                // After this break the loop still increments done before its condition ends it, so
                // the next pass begins with the following module.
                outOfTime = true; // the next pass begins with the next module
                break;
            }
            // The import takes the page just read (instead of a fixed pause): then the next one is read.
            if (!m_download.readMore(*k))
                break;
        }
    }
    // A pass over every module wraps back to first, so the rotation resumes where it began.
    m_downloadFrom = n == 0 ? 0 : (first + done) % n;
    // A backlog keeps the reading fast; otherwise the bus rests. A stop or a queued job ends the pause.
    if (!m_stop && m_queue.empty())
        m_pause->pause(busy ? kDownloadBusyPauseMs : kDownloadIdlePauseMs);
}

void TMyThr::converterProbe() {
    m_lastProbe = m_clock.tickMs();
    const bool before = m_shared.converterAnswers.load();
    const bool readyBefore = m_shared.converterReaderReady.load();
    // A converter that does not answer clears only converterAnswers; the reader-ready flag keeps
    // its last value.
    if (m_link.probeConverter() != kReqOk) {
        m_shared.converterAnswers = false;
    } else {
        m_shared.converterAnswers = true;
        char kind = 0;
        // The card is read with a 100 ms interval and 400 ms in all. Only kind 'U' marks the
        // reader ready, and a failed read leaves the flag unchanged.
        if (m_link.converterCard(kind, 100, 400))
            m_shared.converterReaderReady = kind == 'U';
        const bool all = m_passAllAnswered.load();
        // The converter is signalled only when the all-answered state differs from the last signal
        // sent.
        if (all != m_signalled) {
            m_link.converterCmd(all ? kSignalAllAnswered : kSignalSomeSilent);
            m_signalled = all;
        }
    }
    // The observer hears of a change in either flag, with both current values.
    if (before != m_shared.converterAnswers.load() || readyBefore != m_shared.converterReaderReady.load())
        if (auto* o = m_observer.load())
            o->converterChanged(m_shared.converterAnswers.load(), m_shared.converterReaderReady.load());
}

bool TMyThr::readModuleState(TKloc& k) {
    // Firmware 202 and later gives a 41-byte extended status read; older modules use readStatus.
    // Both paths hand over answers afterwards.
    if (k.liveSnapshot().power.firmware >= 202) {
        std::array<std::uint8_t, 41> a{};
        if (m_link.rdStatusEx(k.address(), a) != kReqOk)
            return false;
        k.takeStatus(a, context(), &m_link);
        m_pool.handOver(k);
        return true;
    }
    const bool ok = k.readStatus(m_link) == kReqOk;
    m_pool.handOver(k);
    return ok;
}

int TMyThr::queueSetTimeAll(TModuleSet& modules, TKolejka& queue, WorkerShared& shared) {
    int n = 0;
    for (TKloc* k : modules.loadOrder())
        if (!k->removed() && k->registration() == kRegOwn && k->link() == 1 &&
            queue.add(k->address(), k, 1, kTransferAll, kJobSetTime))
            ++n;
    // When nothing was queued, progress and massJobFinished are left as they were.
    if (n > 0) {
        shared.massJobFinished = false;
        shared.progress = n;
    }
    return n;
}

void TMyThr::executeJob(const QueueItem& item) {
    bool ok = false;
    // Looked up by address: a queued item may outlive the image it was queued for.
    TKloc* k = item.key > 0 ? m_modules.moduleByAddress(item.key) : nullptr;
    switch (item.type) {
    case kJobReadOptions:
    case kJobReadSchedules:
    case kJobReadUsers:
    case kJobReadAll:
    case kJobReadCompare:
        ok = m_procs.readJob(item, m_link);
        break;
    case kJobWriteOptions:
    case kJobWriteSchedules:
    case kJobWrite:
    case kJobWriteCompared:
        ok = m_procs.writeJob(item, m_link);
        break;
    case kJobSync:
        ok = m_procs.syncJob(item, m_link);
        break;
    case kJobRegister:
        ok = m_procs.registerModule(item, m_link);
        break;
    case kJobRegisterAll:
        ok = m_procs.registerAll(item, m_link);
        break;
    case kJobSetTime:
        if (k != nullptr) {
            ok = k->setClock(m_link) == kReqOk;
            m_link.cmd29(k->address());
            m_pool.handOver(*k);
        }
        // progress counts down even when the module is gone, so the last set-time job still sets
        // massJobFinished.
        if (m_shared.progress.load() > 0 && --m_shared.progress <= 0)
            m_shared.massJobFinished = true;
        break;
    case kJobDoorUnblockOn:
    case kJobDoorUnblockOff:
        if (k != nullptr) {
            const int rc = item.type == kJobDoorUnblockOn ? m_link.SET_DOOR_UNB_ON(k->address())
                                                          : m_link.SET_DOOR_UNB_OFF(k->address());
            ok = rc == kReqOk;
            // The state is read after the door command whether or not the command succeeded.
            readModuleState(*k);
        }
        break;
    case kJobWriteSystemId: {
        m_procs.massJobStarts();
        ok = true;
        for (TKloc* m : m_modules.loadOrder()) {
            if (m_stop)
                break;
            // Ours, or ours under the identifier before the change (polling compares with the new one).
            if (m->removed() || (m->registration() != kRegOwn && !m->systemIdRewrite()) || m->link() != 1)
                continue;
            m_pause->pause(5);
            // progress counts down per module visited, and massJobFinished is set even when a stop
            // ends the loop early.
            if (m_shared.progress.load() > 0)
                --m_shared.progress;
            if (m_procs.writeSystemId(*m, m_link)) {
                // The rewrite mark is cleared only after a successful write, so a failed module
                // stays eligible the next time.
                m->setSystemIdRewrite(false);
                m_link.cmd12(m->address());
            } else {
                ok = false;
            }
        }
        m_shared.massJobFinished = true;
        m_procs.massJobEnds();
        break;
    }
    case kJobCompareAll: {
        m_procs.compareStarts();
        ok = true;
        for (TKloc* m : m_modules.loadOrder()) {
            if (m_stop)
                break;
            if (m->removed())
                continue;
            m_pause->pause(10);
            if (m_shared.progress.load() > 0)
                --m_shared.progress;
            // Every module that is not removed is marked as compared, but only own, linked modules
            // are read.
            m->withLive([](TKlocLive& l) { l.comparisonActive = 1; });
            if (m->registration() == kRegOwn && m->link() == 1)
                ok = m_procs.readForComparison(*m, m_link) && ok;
        }
        m_shared.massJobFinished = true;
        m_procs.compareEnds();
        break;
    }
    case kJobReadState:
        if (k != nullptr)
            ok = readModuleState(*k);
        break;
    default:
        break;
    }
    if (k != nullptr)
        notifyIfChanged(*k);
    // The observer hears of every job, including types with no case, which report failure.
    if (auto* o = m_observer.load())
        o->jobDone(item, ok);
}

} // namespace vorta
