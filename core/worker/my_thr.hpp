#pragma once
// TMyThr: the worker that owns the bus while the link is open. Each cycle it checks the link, polls the
// modules that are due (a queued job interrupts the pass), runs the event download pass and the
// converter probe, then executes the job it took. TimerPool hands the link's answered marks to the images.
//
// The worker runs on its own std::thread (start/stop) or, in tests, cycle by cycle on the caller's thread
// (begin/runCycle) with a ManualClock and a WorkerPause that moves it.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

#include "core/controller/module_set.hpp"
#include "core/controller/module_state.hpp"
#include "core/worker/job_procedures.hpp"
#include "core/worker/kolejka.hpp"
#include "core/worker/worker_link.hpp"

namespace vorta {

/// The download budget: the longest rest of the worker after a download pass (one that found nothing to
/// read). New events at a module that is ours are read at most one polling pass plus this after they were
/// made; nothing else holds the download back but a job on the bus.
inline constexpr std::int64_t kDownloadBudgetMs = 1500;

/// Values the worker shares with the user interface.
struct WorkerShared {
    std::atomic<int> progress{0}; // modules still to be handled by the running mass job
    std::atomic<bool> massJobFinished{false};
    std::atomic<bool> betweenPasses{false};
    std::atomic<bool> converterAnswers{false};
    std::atomic<bool> converterReaderReady{false};
};

/// The configuration values the worker works with.
struct WorkerConfig {
    SupervisionContext supervision; // moduleCount is taken from the module set
    bool autoClockSync = false;     // configuration flag 64
    /// When set, called at each use on the worker: fills in the values that follow the open configuration
    /// and the settings as they are now (system identifier, name, flags, write-only-changes), so a change
    /// takes effect at the next poll. It takes the model lock itself.
    std::function<void(WorkerConfig&)> current;
};

/// How the worker lets time pass. The real one waits on a condition variable that stop() wakes.
class WorkerPause {
public:
    virtual ~WorkerPause() = default;
    virtual void pause(std::int64_t ms) = 0;
    virtual void wake() = 0;
};

class RealPause final : public WorkerPause {
public:
    void pause(std::int64_t ms) override;
    void wake() override;

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_woken = false;
};

/// Advances a ManualClock instead of waiting.
class ManualPause final : public WorkerPause {
public:
    explicit ManualPause(ManualClock& clock) : m_clock(clock) {}
    void pause(std::int64_t ms) override { m_clock.advanceMs(ms); }
    void wake() override {}

private:
    ManualClock& m_clock;
};

/// Observers of the worker; called on the worker thread (a GUI marshals them onto its own thread).
class WorkerObserver {
public:
    virtual ~WorkerObserver() = default;
    /// A module's shown state (link, registration, identity, module state, alarm bits or change summary)
    /// changed.
    virtual void moduleStateChanged(TKloc&) {}
    virtual void firmwareNotice(TKloc&, FirmwareCheck) {}
    virtual void converterChanged(bool /*answers*/, bool /*readerReady*/) {}
    virtual void passCompleted(bool /*allAnswered*/) {}
    virtual void jobDone(const QueueItem&, bool /*ok*/) {}
    virtual void workerEnded() {}
};

/// Converter signalling values.
inline constexpr std::array<std::uint8_t, 4> kSignalAllAnswered = {0x00, 0x00, 0xFF, 0x00};
inline constexpr std::array<std::uint8_t, 4> kSignalSomeSilent = {0x00, 0x0F, 0xFF, 0x00};

/// Hands the answered marks of the link to the images (noteAnswer), for every module of the set.
class TimerPool {
public:
    TimerPool(TModuleSet& modules, WorkerLink& link) : m_modules(modules), m_link(link) {}
    static constexpr std::int64_t kPeriodMs = 300;
    /// Hands over when kPeriodMs passed since the last hand-over.
    void tickIfDue(std::int64_t nowMs);
    void handOver();
    void handOver(TKloc& module);

private:
    TModuleSet& m_modules;
    WorkerLink& m_link;
    std::int64_t m_last = 0;
};

/// The value of "arch"/"arch" when no export time after now exists (an interval of 0 hours, a daily time
/// that is not a time): nothing is due until the settings store a time.
inline constexpr std::int64_t kNoExportTime = -1;
/// True when automatic archiving is on, none is running and the local time in seconds has reached the
/// setting "arch" of section "arch" (default "0"; kNoExportTime is never reached).
bool archiveDue(bool autoArchiveOn, bool archivingRunning, std::int64_t nowSeconds);

class TMyThr {
public:
    /// The jobs and the event download pass are two objects; without a download pass none runs.
    TMyThr(TModuleSet& modules, TKolejka& queue, WorkerLink& link, JobProcedures& procs,
           DownloadProcedures& download, WorkerShared& shared, const Clock& clock,
           WorkerPause* pause = nullptr);
    TMyThr(TModuleSet& modules, TKolejka& queue, WorkerLink& link, JobProcedures& procs, WorkerShared& shared,
           const Clock& clock, WorkerPause* pause = nullptr);
    ~TMyThr();
    TMyThr(const TMyThr&) = delete;
    TMyThr& operator=(const TMyThr&) = delete;

    void setConfig(const WorkerConfig& config);
    void setObserver(WorkerObserver* observer) { m_observer.store(observer); }

    /// Starts the worker thread.
    void start();
    /// Logs "TMyThr.stop() syg ....", sets the stop flag, wakes the worker and waits for it to end.
    void stop();
    bool running() const { return m_running.load(); }
    /// A job taken from the queue is being run (from its taking to its end).
    bool jobActive() const { return m_jobActive.load(); }

    // --- cycle by cycle (tests, tools) ----------------------------------------------------------------
    /// The start of the worker: pause 20 ms, the first converter probe, counters cleared.
    void begin();
    /// One cycle; false once the worker has ended (stop flag, job 27, link not reopened).
    bool runCycle();

    // --- state ----------------------------------------------------------------------------------------
    bool lastPassAllAnswered() const { return m_passAllAnswered.load(); }
    bool completePassDone() const { return m_completePass.load(); }
    std::int64_t pauseMs() const { return m_pauseMs.load(); }
    /// Number of polling passes that a job interrupted.
    int interruptedPasses() const { return m_interruptedPasses.load(); }
    /// How long the last complete polling pass took (the worker's clock).
    std::int64_t lastPollMs() const { return m_lastPollMs.load(); }
    /// The time an event pass may take, its closing pauses included: the last polling pass, at least
    /// kDownloadBudgetMinMs. So no module's state gets older than a polling pass plus this.
    std::int64_t downloadBudgetMs() const;
    static constexpr std::int64_t kDownloadBudgetMinMs = 1000;

    /// Queues set-time (job 19) for every registered module that answers; sets the progress counter.
    static int queueSetTimeAll(TModuleSet& modules, TKolejka& queue, WorkerShared& shared);

private:
    void run();
    int linkCheck();
    void pollingPass();
    void pollModule(TKloc& module, bool& allAnswered, bool& sawPending);
    void eventPass();
    void converterProbe();
    void executeJob(const QueueItem& item);
    bool readModuleState(TKloc& module);
    void tickSecond();
    /// The configuration values as they are now.
    WorkerConfig currentConfig() const;
    SupervisionContext context() const { return contextOf(currentConfig()); }
    SupervisionContext contextOf(const WorkerConfig& config) const;
    void notifyIfChanged(TKloc& module);
    void end();

    TModuleSet& m_modules;
    TKolejka& m_queue;
    WorkerLink& m_link;
    JobProcedures& m_procs;
    DownloadProcedures m_noDownload;
    DownloadProcedures& m_download;
    WorkerShared& m_shared;
    const Clock& m_clock;
    RealPause m_realPause;
    WorkerPause* m_pause;
    TimerPool m_pool;
    std::atomic<WorkerObserver*> m_observer{nullptr};

    mutable std::mutex m_configMutex;
    WorkerConfig m_config;

    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_jobActive{false};
    std::atomic<std::int64_t> m_pauseMs{20};
    std::atomic<bool> m_passAllAnswered{false};
    std::atomic<bool> m_completePass{false};
    std::atomic<int> m_interruptedPasses{0};
    std::atomic<std::int64_t> m_lastPollMs{0};
    std::size_t m_downloadFrom = 0;  // where in the load order the next event pass begins
    std::int64_t m_stepEstimate = 0; // how long the last download step that read took
    bool m_signalled = true;         // value last signalled to the converter: all answered
    bool m_lastPassSawPending = false;
    bool m_interrupt = false;
    QueueItem m_job;
    int m_closedCount = 0;
    std::int64_t m_lastCountReset = 0;
    std::int64_t m_lastProbe = 0;
    std::int64_t m_lastClockSyncCheck = 0;
    std::int64_t m_lastArchiveCheck = 0;
    std::int64_t m_lastSecond = 0;
    std::array<std::uint64_t, 256> m_shown{}; // last notified state per address
};

} // namespace vorta
