#pragma once
// Site: one open configuration with everything that lives while it is open — the model with its path,
// key, file lock and change counter; the event database, its download and the import thread; the link
// (TChn), the job queue, the worker with its shared values and the transfer jobs; the link hold of a
// window's search. The main window is a shell over one Site and every command of the tool builds what it
// needs through one, so opening, saving, the lock swap of a save-as, the order of a close (the worker
// stops first) and the supervision values are written once.
//
// Threads: the operations are called on one thread, the owner (the main window's thread, the tool's main
// thread). The worker, the priming and the jobs' saves call the listener on their own threads; a window
// program marshals onto its own. Without a listener the site asks no questions (register all takes every
// module) and merges imported users on the worker under the model lock.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/jobs/job_list.hpp"
#include "core/app/program_session.hpp"
#include "core/app/ui_mode.hpp"
#include "core/app/jobs/jobs.hpp"
#include "core/app/sync/sync_lists.hpp"
#include "core/config/config_save.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/events/recent_events.hpp"
#include "core/reports/event_archive.hpp"
#include "core/reports/report_thread.hpp"
#include "core/site/event_push.hpp"
#include "core/link/chn.hpp"
#include "core/sys/file_lock.hpp"
#include "core/worker/kolejka.hpp"
#include "core/worker/my_thr.hpp"

namespace vorta {

class ChnWorkerLink;
class ChnTransferRequests;
class ChnEventLink;
class EventDownloadPass;

/// What a site tells the program around it. Each call says on which thread it comes.
class SiteListener {
public:
    virtual ~SiteListener() = default;
    /// A long job asks for an idle state (kIdleJobStarted, kIdleJobEnded); on the worker.
    virtual void idleStateWanted(int /*state*/) {}
    /// A job's save replaced the file; on the worker. changes: the change count when that save began, so a
    /// change noted since is not taken for saved.
    virtual void savedByJob(unsigned /*changes*/) {}
    /// A module reported firmware the program cannot work with; on the worker.
    virtual void firmwareNotice(FirmwareCheck) {}
    /// The download state of the event database opened last is restored; on the priming thread.
    virtual void primingEnded(bool /*ok*/) {}
    /// The event database stopped taking events for a reason retrying does not mend (damaged, full, a file
    /// size limit); once until a batch is stored again, on the import thread. The events stay queued.
    virtual void eventStoreFailed(const SqlError& /*error*/) {}

    /// True when the model's structure has an owner thread of its own (a window program): register all's
    /// question and job 14's merge then run there, through post().
    virtual bool hasOwnerThread() const { return false; }
    /// Runs task on the owner thread; false when it cannot be posted (the task then never runs).
    virtual bool post(std::function<void()> /*task*/) { return false; }
    /// Register all's question for one module; on the owner thread.
    virtual RegisterDecision registerDecision(const std::string& /*moduleName*/) {
        return RegisterDecision::Yes;
    }
    /// Job 14 changed users or made new ones; on the owner thread.
    virtual void changedByMerge() {}
    /// The worker's archive check, every 10 s while the event database is ready; on the worker. The program
    /// asks archiveDue on its own thread and starts the archive from its idle state machine.
    virtual void archiveCheck() {}
};

/// Which lock an opened file is held with: none (a command that only reads), "open" (the program keeps it
/// until the configuration is closed) or "save" (a command that saves before it ends).
enum class SiteLock { None, Open, Save };

/// The result of opening a file (or adopting a new configuration).
struct SiteOpened {
    enum class Failure { None, LockHeld, Read };
    Failure failure = Failure::None;
    int readResult = kReadOk; ///< Read: what the file read gave
    ReadDetail detail;        ///< Read: what it found
    LockHolder holder;        ///< LockHeld: who holds the file
    explicit operator bool() const { return failure == Failure::None; }
};

/// The result of a save-as.
struct SiteSavedAs {
    enum class Failure { None, LockHeld, Save };
    Failure failure = Failure::None;
    LockHolder holder;   ///< LockHeld: who holds the new file
    SaveProblem problem; ///< Save: why the save failed
    explicit operator bool() const { return failure == Failure::None; }
};

/// What the jobs' saves did (the tool reports it).
struct JobSaves {
    bool attempted = false;
    bool saved = false;
    SaveProblem problem;
};

/// What the worker of a site does besides polling.
enum class WorkerRole {
    Program,  ///< the transfer jobs and the event download pass (the main window)
    Bus,      ///< no transfer jobs and no download: status, clock and door commands
    Download, ///< only the event download pass, also with changes not yet written; it asks for no job
};

struct SiteOptions {
    Clock* clock = nullptr; ///< nullptr: the system clock
    /// Makes the site's link (tests put the simulator behind it); empty: a serial port.
    std::function<std::unique_ptr<TChn>(Clock&)> makeLink;
    std::string eventMutexName = kEventMutexName;
    /// The push thread's pauses (tests shorten them).
    EventPush::Timing pushTiming{};
};

class Site {
public:
    explicit Site(SiteOptions options = {});
    ~Site();
    Site(const Site&) = delete;
    Site& operator=(const Site&) = delete;

    void setListener(SiteListener* listener);

    // ---- the configuration ----
    Configuration& configuration() { return m_config; }
    const Configuration& configuration() const { return m_config; }
    Clock& clock() { return *m_clock; }
    bool isOpen() const;
    /// The open configuration's file (empty when none is open).
    std::string path() const;
    /// The data encoding key saves use and opening tries first.
    std::string key() const;
    void setKey(std::string key);
    /// Opens a file: the worker stops and the link closes, the lock is taken, the file is read with the key
    /// and, when that does not fit, with the fixed key (TFileIO::readWithFallback). A failure holds nothing:
    /// no lock, an empty model, no path.
    SiteOpened open(const std::string& path, SiteLock lock = SiteLock::Open);
    /// The same with another key for this one read (the file key dialog); saves keep key().
    SiteOpened open(const std::string& path, std::string_view readKey, SiteLock lock);
    /// Makes the model as it is (a new configuration) the open one under path: takes path's lock.
    SiteOpened adopt(const std::string& path);
    /// Saves under the open path with the held lock (saveConfiguration); false with the problem filled.
    bool save(SaveProblem* problem = nullptr);
    /// Saves under another path and makes it the open one: the new file's lock is taken first and becomes
    /// the configuration's once the save succeeded; a failure keeps the old path, name and lock. The event
    /// database follows the new name.
    SiteSavedAs saveAs(const std::string& newPath);
    /// Closes the open configuration: the worker stops first (a job in progress ends after its request),
    /// then the link, the event database (program event "closed" unless programEvent is false), the model
    /// and the lock.
    void close(bool programEvent = true);
    /// What the operator closed the list of modules out of step on (owner thread); forgotten when the
    /// configuration closes.
    OutOfStepShowing& outOfStep() { return m_outOfStep; }
    /// Counts a change of the model (a job's save clears no newer change).
    void noteChange() { ++m_changeCount; }
    unsigned changeCount() const { return m_changeCount.load(); }
    /// "Zapisz tylko zmiany" (read by the worker at each use).
    bool writeOnlyChanges() const { return m_writeOnlyChanges.load(); }
    void setWriteOnlyChanges(bool on) { m_writeOnlyChanges = on; }
    /// The supervision values as they are now (supervisionOf).
    SupervisionContext supervision() const;

    // ---- the event database ----
    enum class Priming { Background, Now };
    /// Opens the configuration's event database (closing the one open, with its program event unless the
    /// same configuration goes on under a new name) and restores the download state: on a thread of its
    /// own (program event 0 follows; the listener hears when it ended) or at once (tools; no program
    /// event). False when the database could not be opened.
    bool openEvents(ConfigOpening how, const std::string& previousDb = {},
                    Priming priming = Priming::Background);
    /// Queues program event 1 when a database is open (unless programEvent is false), stores everything
    /// queued and closes the database.
    void closeEvents(bool programEvent = true);
    TFDataMod& events() { return m_events; }
    EventDownloader& downloader() { return *m_downloader; }
    /// Every module's events as they are decoded (the site maps' user windows take them).
    RecentEvents& recentEvents() { return m_recent; }
    EventImport& eventImport() { return *m_import; }
    std::string eventDbPath() const;
    /// The program user logged in (program events carry it).
    void setOperator(std::string login);
    /// Renews the decoding's copy of the users.
    void refreshEventUsers();
    /// The operator acknowledges a group of the module state window for the module it shows: its rows in
    /// state 1 become 2 (acknowledgeAlarm) and the first of them is recorded as program event 100 + row with
    /// that module's address and the operator's login ("Obsłużenie alarmu"). The rows changed.
    std::vector<int> acknowledgeAlarm(int address, int group);
    /// The push into the central store ("Central\<configuration>": push on, a conninfo): started with the
    /// event database, stopped with it; restartPush takes changed settings. Its status when it runs.
    void restartPush();
    std::optional<EventPush::Status> pushStatus() const;

    // ---- the archive export ----
    /// Starts the archive export of the open configuration (runArchive with its settings and the program's
    /// settings store) on a thread of its own; done gets the result on that thread. False (nothing started)
    /// while an archive runs or no event database is open. The queue and the polling go on meanwhile.
    bool startArchive(std::function<void(const ArchiveResult&)> done);
    /// An archive started here is running.
    bool archiving() const { return m_archive.running(); }
    /// The result of the archive that ended last (recorded before done is called).
    ArchiveResult lastArchive() const;
    /// Waits for a running archive (it is asked to stop first when stop is true).
    void waitArchive(bool stop);

    // ---- the link and the worker ----
    TChn& chn() { return *m_chn; }
    std::string portName() const;
    void setPortName(std::string port);
    /// OpenCloseCom(true): the port opens and the worker starts (role Program); false when there is no
    /// module, a search holds the link or the port does not open.
    bool openLink();
    /// Opens only the port (tools that run jobs on their own thread); false when it does not open.
    bool openPort();
    /// OpenCloseCom(false): the worker stops (always, also when the port already closed itself), the queue
    /// is emptied and the port closes unless a search holds it.
    void closeLink();
    bool linkOpen() const;
    /// A window searching the bus takes the link: the worker stops, the port closes and the link is not
    /// opened again meanwhile. False when another search holds it.
    bool beginLinkSearch();
    /// The search gives the link back; true when the link was open before and should open again.
    bool endLinkSearch();
    bool linkHeldBySearch() const { return m_linkSearch; }

    void startWorker(WorkerRole role = WorkerRole::Program, int downloadOnly = 0);
    void stopWorker();
    bool workerRunning() const;
    /// The worker was started and not stopped since (it may have ended by itself: the link was lost).
    bool workerStarted() const { return m_worker != nullptr; }
    /// A job runs: one is queued or the worker is running one (a worker fact); status reads (job 28) do not
    /// count.
    bool jobRunning() const;
    /// Another observer of the worker (tools waiting for passes and jobs); called on the worker.
    void setWorkerObserver(WorkerObserver* observer) { m_extraObserver = observer; }

    TKolejka& queue() { return m_queue; }
    WorkerShared& shared() { return m_shared; }
    JobList& jobList() { return m_jobList; }
    TransferJobs& jobs() { return *m_jobs; }
    WorkerLink& workerLink();

    /// Modules without communication: -1 when the link is closed or there are no modules.
    int modulesWithoutLink() const;
    /// Sets the identity of every module unknown (the settings were applied).
    void resetModuleIdentities();
    /// Queues job 19 for every registered module that answers; how many (the progress count).
    int queueSetTimeAll();
    /// Queues job 26 over every module; its progress count, or -1 when refused (the link is closed).
    int queueCompareAll(int priority);
    /// Queues job 25 with the answering modules as its progress count; that count, or -1 when refused.
    int queueSystemIdJob();

    // ---- the jobs' saves (tools) ----
    /// Saves the way a job's end does (recorded in jobSaves(); only noted while deferred).
    bool saveForJob();
    /// While deferred, a job's save only notes that one is due (jobs on several modules in a row).
    void deferJobSaves(bool on);
    /// Saves when a deferred save is due; true when none was due or it succeeded.
    bool saveDeferred();
    JobSaves jobSaves() const;

    /// The program's login session (its users' file, the logged-in user, the mode); it outlives every
    /// configuration this site opens. GUI thread only.
    ProgramSession& session() { return m_session; }
    const ProgramSession& session() const { return m_session; }
    /// The link's answer lamp, as the main window's status bar shows it. GUI thread only.
    RxLamp& rxLamp() { return m_rxLamp; }
    const RxLamp& rxLamp() const { return m_rxLamp; }

private:
    class Host;
    class Observer;
    void setPath(std::string path);
    /// Takes path's lock into lock; false (holder filled) when another holds it.
    bool takeLock(FileLock& lock, const std::string& path, LockHolder::Use use, LockHolder& holder);

    SiteOptions m_options;
    ProgramSession m_session;
    RxLamp m_rxLamp;
    Clock* m_clock;
    SiteListener* m_listener = nullptr;
    Configuration m_config;
    mutable std::mutex m_pathMutex; ///< the path and key as the jobs' saves read them
    std::string m_path;
    std::string m_key;
    bool m_open = false;
    /// The open configuration's file lock, held from open to close (saves use it; it outlives the worker).
    FileLock m_fileLock;
    std::atomic<unsigned> m_changeCount{0};
    std::atomic<bool> m_writeOnlyChanges{false};
    OutOfStepShowing m_outOfStep;

    TFDataMod m_events;
    std::string m_eventDbPath;
    std::string m_login;

    std::unique_ptr<TChn> m_chn;
    std::string m_portName;
    bool m_linkSearch = false;
    bool m_searchReopens = false;
    TKolejka m_queue;
    WorkerShared m_shared;
    JobList m_jobList;
    std::unique_ptr<ChnWorkerLink> m_link;
    std::unique_ptr<ChnTransferRequests> m_xferLink;
    std::unique_ptr<ChnEventLink> m_eventLink;
    RecentEvents m_recent; ///< outlives the decoder that feeds it
    std::unique_ptr<EventDownloader> m_downloader;
    std::unique_ptr<EventImport> m_import;
    std::unique_ptr<Host> m_host;
    std::unique_ptr<TransferJobs> m_jobs;
    std::unique_ptr<EventDownloadPass> m_download;
    JobProcedures m_noJobs;
    std::unique_ptr<Observer> m_observer;
    std::atomic<WorkerObserver*> m_extraObserver{nullptr};
    std::unique_ptr<TMyThr> m_worker;
    mutable std::mutex m_archiveMutex; ///< m_lastArchive: written on the archive's thread
    ArchiveResult m_lastArchive;
    ReportThread m_archive;            ///< declared after the database and settings it uses, so it ends first
    mutable std::mutex m_pushMutex;    ///< m_push: the import thread wakes it
    std::unique_ptr<EventPush> m_push; ///< after the database it reads, so it ends first

    mutable std::mutex m_saveMutex; ///< the jobs' save record and deferral
    bool m_deferSaves = false;
    bool m_savePending = false;
    JobSaves m_jobSaves;
};

} // namespace vorta
