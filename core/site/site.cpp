#include "core/site/site.hpp"

#include <chrono>
#include <system_error>

#include "core/app/access_rules.hpp"
#include "core/app/jobs/merge_hand_over.hpp"
#include "core/app/jobs/register_question.hpp"
#include "core/app/worker_values.hpp"
#include "core/config/block.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/events/alarms.hpp"
#include "core/events/event_jobs.hpp"
#include "core/events/event_link.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/users/user_merge.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {

namespace fs = std::filesystem;

/// What the jobs on the worker need from the site. Saving runs on the worker with the path and key as they
/// are, through the same saveConfiguration as the site's own save; the question of register all and the
/// merge of job 14 go to the owner thread when there is one.
class Site::Host final : public JobHost {
public:
    explicit Host(Site& site) : m_site(site) {}
    void setIdleState(int state) override {
        if (SiteListener* l = m_site.m_listener)
            l->idleStateWanted(state);
    }
    bool saveConfiguration() override { return m_site.saveForJob(); }
    bool writeOnlyChanges() override { return m_site.m_writeOnlyChanges.load(); }
    void setWriteOnlyChanges(bool on) override { m_site.m_writeOnlyChanges = on; }

    /// Asked on the owner thread while the worker waits ("Przerwij" once the worker is being stopped or
    /// the question cannot be posted).
    RegisterDecision registerDecision(const TKloc& module) override {
        SiteListener* l = m_site.m_listener;
        if (l == nullptr || !l->hasOwnerThread())
            return RegisterDecision::Yes;
        std::string name;
        {
            const auto lock = module.lockImage();
            name = module.record().name();
        }
        return question.ask([l, name](RegisterQuestion::Answer answer) {
            return l->post([l, name, answer = std::move(answer)] { answer(l->registerDecision(name)); });
        });
    }

    /// Job 14's merge runs on the owner thread, which owns the users the windows show, while the worker
    /// waits; stopping the worker cancels a merge not yet run (nothing merged).
    std::optional<UserMergeResult> mergeModuleUsers(Configuration& config, int address,
                                                    const std::vector<UserImportEntry>& entries) override {
        SiteListener* l = m_site.m_listener;
        if (l == nullptr || !l->hasOwnerThread())
            return JobHost::mergeModuleUsers(config, address, entries);
        return merge.merge([l](MergeHandOver::Run run) { return l->post(std::move(run)); },
                           [this, l, &config, address, &entries] {
                               UserMergeResult r;
                               {
                                   auto lock = config.lock();
                                   r = vorta::mergeModuleUsers(config.store, address, entries);
                               }
                               if (r.created > 0 || r.updated > 0) {
                                   m_site.noteChange();
                                   l->changedByMerge();
                               }
                               return r;
                           });
    }
    /// A known user changed at a module: the users are written to all modules.
    void queueUsersWrite() override { m_site.m_queue.add(0, nullptr, 0, kTransferUsers, kJobWrite); }

    RegisterQuestion question;
    MergeHandOver merge;

private:
    Site& m_site;
};

/// The worker's observer: firmware notices to the listener, everything to a tool's observer.
class Site::Observer final : public WorkerObserver {
public:
    explicit Observer(Site& site) : m_site(site) {}
    void moduleStateChanged(TKloc& k) override {
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->moduleStateChanged(k);
    }
    void firmwareNotice(TKloc& k, FirmwareCheck check) override {
        if (SiteListener* l = m_site.m_listener)
            l->firmwareNotice(check);
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->firmwareNotice(k, check);
    }
    void converterChanged(bool answers, bool readerReady) override {
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->converterChanged(answers, readerReady);
    }
    void passCompleted(bool allAnswered) override {
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->passCompleted(allAnswered);
    }
    void jobDone(const QueueItem& item, bool ok) override {
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->jobDone(item, ok);
    }
    void workerEnded() override {
        if (WorkerObserver* o = m_site.m_extraObserver.load())
            o->workerEnded();
    }

private:
    Site& m_site;
};

Site::Site(SiteOptions options)
    : m_options(std::move(options)), m_clock(m_options.clock != nullptr ? m_options.clock : &systemClock()),
      m_config(*m_clock), m_events(m_options.eventMutexName) {
    m_key = std::string(kFixedKey);
    m_chn = m_options.makeLink ? m_options.makeLink(*m_clock) : std::make_unique<TChn>(*m_clock);
    m_link = std::make_unique<ChnWorkerLink>(*m_chn);
    m_xferLink = std::make_unique<ChnTransferRequests>(*m_chn);
    m_host = std::make_unique<Host>(*this);
    m_jobs = std::make_unique<TransferJobs>(m_config, *m_xferLink, m_jobList, *m_host);
    m_eventLink = std::make_unique<ChnEventLink>(*m_chn);
    m_downloader = std::make_unique<EventDownloader>(m_events, *m_eventLink, *m_clock);
    m_downloader->decoder().setObserver(&m_recent);
    m_import = std::make_unique<EventImport>(m_events, m_downloader->storeQueue());
    m_import->setOnStored([this](std::int64_t) {
        const std::lock_guard lock(m_pushMutex);
        if (m_push)
            m_push->wake();
    });
    m_import->setOnLastingFailure([this](const SqlError& e) {
        if (SiteListener* l = m_listener)
            l->eventStoreFailed(e);
    });
    m_observer = std::make_unique<Observer>(*this);
}

Site::~Site() {
    stopWorker();
    closeEvents();
    m_import->stop();
    m_chn->setTraceObserver(nullptr);
    m_chn->Close();
    m_fileLock.release();
}

void Site::setListener(SiteListener* listener) { m_listener = listener; }

// ---------------------------------------------------------------------------------------------------------
// The configuration

bool Site::isOpen() const { return m_open; }

std::string Site::path() const {
    const std::lock_guard lock(m_pathMutex);
    return m_path;
}

std::string Site::key() const {
    const std::lock_guard lock(m_pathMutex);
    return m_key;
}

void Site::setKey(std::string key) {
    const std::lock_guard lock(m_pathMutex);
    m_key = std::move(key);
}

void Site::setPath(std::string path) {
    const std::lock_guard lock(m_pathMutex);
    m_path = std::move(path);
}

bool Site::takeLock(FileLock& lock, const std::string& path, LockHolder::Use use, LockHolder& holder) {
    switch (lock.take(path, use)) {
    case FileLock::Result::Taken:
        return true;
    case FileLock::Result::Held:
        holder = lock.holder();
        return false;
    case FileLock::Result::Failed:
        // A lock file that cannot be made (a folder without write permission): the file still opens.
        logWrite("KKd lock " + FileLock::lockPathOf(path).string());
        return true;
    }
    return true;
}

SiteOpened Site::open(const std::string& path, SiteLock lock) { return open(path, key(), lock); }

SiteOpened Site::open(const std::string& path, std::string_view readKey, SiteLock lock) {
    // Reading replaces every image: the worker stops first (and whatever was open is closed).
    close();
    SiteOpened result;
    if (lock != SiteLock::None &&
        !takeLock(m_fileLock, path, lock == SiteLock::Open ? LockHolder::Use::Open : LockHolder::Use::Save,
                  result.holder)) {
        const auto l = m_config.lock();
        m_config.clear();
        result.failure = SiteOpened::Failure::LockHeld;
        return result;
    }
    {
        const auto l = m_config.lock();
        TFileIO io(m_config, *m_clock);
        result.readResult = io.readWithFallback(path, readKey);
        result.detail = io.lastReadDetail();
        if (result.readResult != kReadOk)
            m_config.clear();
    }
    if (result.readResult != kReadOk) {
        m_fileLock.release();
        result.failure = SiteOpened::Failure::Read;
        return result;
    }
    setPath(path);
    m_open = true;
    return result;
}

SiteOpened Site::adopt(const std::string& path) {
    SiteOpened result;
    if (!takeLock(m_fileLock, path, LockHolder::Use::Open, result.holder)) {
        result.failure = SiteOpened::Failure::LockHeld;
        return result;
    }
    setPath(path);
    m_open = true;
    return result;
}

bool Site::save(SaveProblem* problem) {
    if (!m_open)
        return false;
    // The same save as the worker's at the end of a job: one at a time, never while the model changes.
    return saveConfiguration(m_config, path(), key(), *m_clock, {}, &m_fileLock, problem);
}

SiteSavedAs Site::saveAs(const std::string& newPath) {
    SiteSavedAs result;
    if (!m_open) {
        result.failure = SiteSavedAs::Failure::Save;
        return result;
    }
    // The new file's lock is taken first and becomes the open configuration's once the save succeeded.
    std::error_code ec;
    const std::string oldPath = path();
    FileLock newLock;
    const bool otherFile = !fs::equivalent(newPath, oldPath, ec);
    if (otherFile && !takeLock(newLock, newPath, LockHolder::Use::Open, result.holder)) {
        result.failure = SiteSavedAs::Failure::LockHeld;
        return result;
    }
    if (otherFile)
        m_fileLock.swap(newLock);
    const std::string oldDb = eventDbPath();
    std::string oldName;
    {
        const auto lock = m_config.lock();
        oldName = m_config.header.name();
        m_config.header.setName(firstChars(TFileIO::baseName(newPath), 64));
    }
    setPath(newPath);
    if (!save(&result.problem)) {
        if (otherFile)
            m_fileLock.swap(newLock);
        setPath(oldPath);
        const auto lock = m_config.lock();
        m_config.header.setName(oldName);
        result.failure = SiteSavedAs::Failure::Save;
        return result;
    }
    newLock.release();
    openEvents(ConfigOpening::SaveAs, oldDb);
    return result;
}

void Site::close(bool programEvent) {
    closeLink(); // stops the worker: nothing holds the images any more
    closeEvents(programEvent);
    m_recent.clear(); // the next configuration's modules may have the same addresses
    {
        const auto lock = m_config.lock();
        m_config.clear();
    }
    m_open = false;
    setPath({});
    {
        const std::lock_guard lock(m_pathMutex);
        m_eventDbPath.clear();
    }
    m_fileLock.release();
    m_outOfStep = {};
}

SupervisionContext Site::supervision() const { return supervisionOf(m_config, m_writeOnlyChanges.load()); }

// ---------------------------------------------------------------------------------------------------------
// The event database

std::string Site::eventDbPath() const {
    const std::lock_guard lock(m_pathMutex);
    return m_eventDbPath;
}

void Site::setOperator(std::string login) { m_login = std::move(login); }

void Site::refreshEventUsers() {
    const auto lock = m_config.lock();
    m_downloader->decoder().setUsers(
        std::make_shared<const EventUserSnapshot>(EventUserSnapshot::of(m_config.store)));
}

std::vector<int> Site::acknowledgeAlarm(int address, int group) {
    TKloc* k = m_config.modules.moduleByAddress(address);
    if (k == nullptr)
        return {};
    std::vector<int> rows = vorta::acknowledgeAlarm(*k, group);
    if (!rows.empty()) {
        logWrite("TFSyg acknowledged adr=" + std::to_string(address) +
                 " row=" + std::to_string(rows.front()));
        if (m_events.isOpen())
            m_downloader->queueProgramEvent(100 + rows.front(), address, m_login);
    }
    return rows;
}

bool Site::openEvents(ConfigOpening how, const std::string& previousDb, Priming priming) {
    closeEvents(how != ConfigOpening::SaveAs); // the same configuration goes on under its new name
    std::string name;
    {
        const auto lock = m_config.lock();
        name = m_config.header.name();
    }
    const EventDatabaseOpened opened = openEventDatabase(m_events, {path(), name, how, previousDb});
    {
        const std::lock_guard lock(m_pathMutex);
        m_eventDbPath = opened.path.string();
    }
    if (!opened.connected)
        return false;
    {
        const auto lock = m_config.lock();
        m_downloader->decoder().setUsers(
            std::make_shared<const EventUserSnapshot>(EventUserSnapshot::of(m_config.store)));
        EventNames names;
        for (int i = 0; i < 4; ++i)
            names.infoInputs[static_cast<std::size_t>(i)] = m_config.infoNames.name(i);
        m_downloader->decoder().setNames(std::move(names));
    }
    if (!m_import->running())
        m_import->start();
    restartPush();
    if (priming == Priming::Now) {
        m_downloader->primeNow("", false);
        return true;
    }
    // The download states are restored on a thread of their own (program event 0 follows).
    logWrite("TForm1.openEvents priming");
    m_downloader->startPriming(m_login, [this](bool ok) {
        if (!ok)
            logWrite("Err: TMyThr_OPEN_DB priming");
        if (SiteListener* l = m_listener)
            l->primingEnded(ok);
    });
    return true;
}

void Site::restartPush() {
    std::unique_ptr<EventPush> old;
    {
        const std::lock_guard lock(m_pushMutex);
        old = std::move(m_push);
    }
    old.reset(); // cancelled and joined outside the lock the import's wake takes
    if (!m_events.isOpen())
        return;
    std::string name;
    {
        const auto lock = m_config.lock();
        name = m_config.header.name();
    }
    const CentralSettings settings = readCentralSettings(name);
    if (!settings.push || settings.conninfo.empty() || central::hasPassword(settings.conninfo))
        return;
    auto push = std::make_unique<EventPush>(m_events, settings.conninfo, m_options.pushTiming);
    push->start();
    const std::lock_guard lock(m_pushMutex);
    m_push = std::move(push);
}

std::optional<EventPush::Status> Site::pushStatus() const {
    const std::lock_guard lock(m_pushMutex);
    if (!m_push)
        return std::nullopt;
    return m_push->status();
}

void Site::closeEvents(bool programEvent) {
    waitArchive(true); // an archive reads this database
    {
        std::unique_ptr<EventPush> push;
        {
            const std::lock_guard lock(m_pushMutex);
            push = std::move(m_push);
        }
    } // the push in progress is cancelled (its batch rolls back) and its thread joined
    m_downloader->joinPriming();
    if (programEvent && m_events.isOpen() && m_downloader->primed())
        m_downloader->queueProgramEvent(kProgramClosed, 0, m_login);
    m_downloader->unprime();
    // Everything read for this database goes into it before it closes (not waited for while the database
    // takes no events: they stay in the modules).
    bool stored = false;
    for (int waited = 0; waited < 30'000 && !stored; waited += 100) {
        stored = m_downloader->storeQueue().waitEmpty(std::chrono::milliseconds(100));
        if (!stored && (m_import->lastingFailure() || !m_import->running()))
            break;
    }
    if (!stored)
        logWrite("Err: TForm1.closeEvents events not stored " +
                 std::to_string(m_downloader->storeQueue().size()));
    m_downloader->storeQueue().clear();
    m_events.closeDatabase();
}

// ---------------------------------------------------------------------------------------------------------
// The archive export

bool Site::startArchive(std::function<void(const ArchiveResult&)> done) {
    Settings* store = settings();
    if (!m_events.isOpen() || store == nullptr || m_archive.running())
        return false;
    const std::string configPath = path();
    ArchiveJob job;
    {
        const auto lock = m_config.lock();
        job = archiveJobOf(m_config, configPath, m_events, *store, *m_clock);
    }
    return m_archive.start(
        [this, job = std::move(job), done = std::move(done)](const std::atomic<bool>& stop) mutable {
            job.keepGoing = [&stop] { return !stop.load(); };
            const ArchiveResult r = runArchive(job);
            {
                const std::lock_guard lock(m_archiveMutex);
                m_lastArchive = r;
            }
            if (done)
                done(r);
        });
}

ArchiveResult Site::lastArchive() const {
    const std::lock_guard lock(m_archiveMutex);
    return m_lastArchive;
}

void Site::waitArchive(bool stop) {
    if (stop)
        m_archive.requestStop();
    m_archive.join();
}

// ---------------------------------------------------------------------------------------------------------
// The link and the worker

std::string Site::portName() const {
    const std::lock_guard lock(m_pathMutex);
    return m_portName;
}

void Site::setPortName(std::string port) {
    const std::lock_guard lock(m_pathMutex);
    m_portName = std::move(port);
}

WorkerLink& Site::workerLink() { return *m_link; }

bool Site::linkOpen() const { return m_chn->isOpen(); }

bool Site::openPort() { return m_chn->setPort(portName(), kDefaultSpeedIndex) && m_chn->init(); }

bool Site::openLink() {
    if (m_config.modules.count() == 0)
        return false;
    if (m_linkSearch) {
        // A window searching the bus holds the port until its search ends.
        logWrite("TForm1.OpenCloseCom: port held by a search");
        return false;
    }
    logWrite("TForm1.OpenCloseCom->Chn.init()");
    if (openPort())
        logWrite("TForm1.OpenCloseCom->Chn.init()=true");
    else
        logWrite("TForm1.OpenCloseCom->Chn.init()=false");
    const bool isOpen = m_chn->isOpen();
    for (TKloc* k : m_config.modules.loadOrder())
        k->resetLiveState(true);
    if (isOpen) {
        m_queue.clear();
        startWorker();
    } else {
        m_shared.converterAnswers = false;
        m_shared.converterReaderReady = false;
    }
    return isOpen;
}

void Site::closeLink() {
    // The worker stops also when the port already closed itself (a converter unplugged): the images may be
    // freed next.
    stopWorker();
    m_queue.clear();
    if (m_chn->isOpen() && !m_linkSearch) {
        logWrite("TForm1.OpenCloseCom->Chn.Close()");
        m_chn->Close();
    }
    for (TKloc* k : m_config.modules.loadOrder())
        k->resetLiveState(true);
    m_shared.converterAnswers = false;
    m_shared.converterReaderReady = false;
}

bool Site::beginLinkSearch() {
    if (m_linkSearch)
        return false;
    m_searchReopens = m_chn->isOpen() && m_open;
    closeLink();
    m_linkSearch = true;
    return true;
}

bool Site::endLinkSearch() {
    if (!m_linkSearch)
        return false;
    m_linkSearch = false;
    const bool reopen = m_searchReopens && m_open;
    m_searchReopens = false;
    return reopen;
}

void Site::startWorker(WorkerRole role, int downloadOnly) {
    if (m_worker != nullptr && m_worker->running())
        return;
    m_worker.reset();
    WorkerConfig wc;
    wc.supervision.linkOpen = true;
    wc.supervision.queueJob = [this](int type, TKloc& module) {
        m_queue.add(module.address(), &module, 0, kTransferNone, static_cast<std::uint8_t>(type));
    };
    // The identifier, the flags and "Zapisz tylko zmiany" as they are at each poll.
    wc.current = [this, role](WorkerConfig& c) {
        takeWorkerValues(m_config, m_writeOnlyChanges.load(), c);
        if (role == WorkerRole::Download) {
            // A worker without jobs asks for none (user synchronisation, the clock setting of all).
            c.supervision.userSync = false;
            c.autoClockSync = false;
        }
    };
    JobProcedures* jobs = &m_noJobs;
    if (role == WorkerRole::Program) {
        jobs = m_jobs.get();
        // The download follows the configuration's "Odczyt zdarzeń" only: no window rests it.
        m_download = std::make_unique<EventDownloadPass>(*m_downloader, [this] {
            const auto lock = m_config.lock();
            return m_config.header.b[TConfigHeader::kAutoDownload] != 0;
        });
        m_download->setArchiveCheck([this] {
            if (SiteListener* l = m_listener)
                l->archiveCheck();
        });
    } else if (role == WorkerRole::Download) {
        m_download =
            std::make_unique<EventDownloadPass>(*m_downloader, std::function<bool()>{}, downloadOnly);
    } else {
        m_download.reset();
    }
    m_host->question.allow();
    m_host->merge.allow();
    if (m_download)
        m_worker = std::make_unique<TMyThr>(m_config.modules, m_queue, *m_link, *jobs, *m_download, m_shared,
                                            *m_clock);
    else
        m_worker = std::make_unique<TMyThr>(m_config.modules, m_queue, *m_link, *jobs, m_shared, *m_clock);
    m_worker->setConfig(wc);
    m_worker->setObserver(m_observer.get());
    m_worker->start();
}

void Site::stopWorker() {
    if (m_worker == nullptr)
        return;
    m_host->question.cancel(); // a job waiting for an answer ends
    m_host->merge.cancel();    // and one waiting for its merge
    m_jobList.requestAbort();  // the transfer in progress ends after its current request
    m_worker->stop();
    m_worker.reset();
}

bool Site::workerRunning() const { return m_worker != nullptr && m_worker->running(); }

bool Site::jobRunning() const {
    // The status reads the module state window asks for every second (job 28) change no data.
    for (const QueueItem& item : m_queue.items())
        if (item.type != kJobReadState)
            return true;
    return m_worker != nullptr && m_worker->jobActive();
}

int Site::modulesWithoutLink() const {
    const auto modules = m_config.modules.loadOrder();
    if (!m_chn->isOpen() || modules.empty())
        return -1;
    int n = 0;
    for (TKloc* k : modules)
        if (k->liveSnapshot().link == 0)
            ++n;
    return n;
}

void Site::resetModuleIdentities() {
    for (TKloc* k : m_config.modules.loadOrder())
        k->withLive([](TKlocLive& l) { l.identity = kIdUnknown; });
}

int Site::queueSetTimeAll() {
    m_queue.clear();
    m_shared.massJobFinished = false;
    return TMyThr::queueSetTimeAll(m_config.modules, m_queue, m_shared);
}

int Site::queueCompareAll(int priority) {
    if (!m_chn->isOpen())
        return -1; // no worker to run it: a progress window would wait for ever
    const int total = static_cast<int>(m_config.modules.loadOrder().size());
    m_shared.massJobFinished = false;
    m_shared.progress = total;
    if (!m_queue.add(0, nullptr, static_cast<std::uint8_t>(priority), kTransferCopies, kJobCompareAll))
        return -1;
    return total;
}

int Site::queueSystemIdJob() {
    int answering = 0;
    for (TKloc* k : m_config.modules.loadOrder())
        if (k->liveSnapshot().link != 0)
            ++answering;
    m_queue.clear();
    m_shared.progress = answering;
    m_shared.massJobFinished = false;
    if (!m_queue.add(0, nullptr, 1, kTransferNone, kJobWriteSystemId))
        return -1;
    return answering;
}

// ---------------------------------------------------------------------------------------------------------
// The jobs' saves

bool Site::saveForJob() {
    {
        const std::lock_guard lock(m_saveMutex);
        if (m_deferSaves) {
            m_savePending = true; // saved once after the last module
            return true;
        }
        m_savePending = false;
    }
    std::string path, key;
    {
        const std::lock_guard lock(m_pathMutex);
        path = m_path;
        key = m_key;
    }
    if (path.empty())
        return false;
    // A change noted after this point is not cleared by this save's end.
    const unsigned changes = m_changeCount.load();
    SaveProblem problem;
    const bool ok = saveConfiguration(m_config, path, key, *m_clock, {}, &m_fileLock, &problem);
    {
        const std::lock_guard lock(m_saveMutex);
        m_jobSaves.attempted = true;
        m_jobSaves.saved = ok;
        m_jobSaves.problem = problem;
    }
    if (ok)
        if (SiteListener* l = m_listener)
            l->savedByJob(changes);
    return ok;
}

void Site::deferJobSaves(bool on) {
    const std::lock_guard lock(m_saveMutex);
    m_deferSaves = on;
}

bool Site::saveDeferred() {
    {
        const std::lock_guard lock(m_saveMutex);
        if (!m_savePending)
            return true;
    }
    return saveForJob();
}

JobSaves Site::jobSaves() const {
    const std::lock_guard lock(m_saveMutex);
    return m_jobSaves;
}

} // namespace vorta
