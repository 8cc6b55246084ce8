// vorta events download: the program's event download on the command line. The worker polls the
// configuration's modules and runs its download pass on its own thread, the import thread stores what it
// reads, until every module that is ours has been read to its end (or --seconds passed, or Ctrl+C).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <sstream>
#include <thread>

#include "cli/commands/events_common.hpp"
#include "cli/commands/interrupt_watch.hpp"
#include "cli/commands/terminal_text.hpp"
#include "core/config/file_io.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_jobs.hpp"
#include "core/link/ports.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/my_thr.hpp"

namespace vorta::cli {

namespace fs = std::filesystem;

namespace {

/// The download of the selected modules only; no other job runs.
class SelectedDownload final : public JobProcedures {
public:
    SelectedDownload(DownloadJobs& jobs, int only) : m_jobs(jobs), m_only(only) {}
    bool eventDownloadEnabled() override { return m_jobs.eventDownloadEnabled(); }
    void resetDownloadState(TKloc& k) override {
        if (selected(k))
            m_jobs.resetDownloadState(k);
    }
    bool downloadEvents(TKloc& k, WorkerLink& l) override {
        return selected(k) && m_jobs.downloadEvents(k, l);
    }

private:
    bool selected(const TKloc& k) const { return m_only == 0 || k.address() == m_only; }
    DownloadJobs& m_jobs;
    int m_only;
};

class PassCounter final : public WorkerObserver {
public:
    void passCompleted(bool) override { ++passes; }
    std::atomic<int> passes{0};
};

std::int64_t storedRows(TFDataMod& db, int address) {
    if (!db.runQuery("SELECT Count() FROM tabEV WHERE adres=?", {std::int64_t{address}}))
        return -1;
    const std::int64_t n = db.next() ? db.int64(0) : -1;
    if (db.holdsLock())
        db.finishQuery();
    return n;
}

struct ModuleReport {
    int address = 0;
    std::string name;
    std::int64_t before = 0;
    std::int64_t stored = 0;
    int toRead = 0;
    std::string result;
};

} // namespace

int runEventsDownload(const Args& args, std::ostream& out, std::ostream& err) {
    const std::string name = "vorta events download";
    std::string port, configPath, key;
    int only = 0;
    int seconds = 0;
    bool json = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--port" && hasValue) {
            port = args[++i];
        } else if (args[i] == "--config" && hasValue) {
            configPath = args[++i];
        } else if (args[i] == "--key" && hasValue) {
            key = args[++i];
        } else if (args[i] == "--module" && hasValue) {
            std::istringstream in(args[++i]);
            if (!(in >> only) || only < 1 || only > 255) {
                err << name << ": --module takes an address 1..255\n";
                return 2;
            }
        } else if (args[i] == "--seconds" && hasValue) {
            std::istringstream in(args[++i]);
            if (!(in >> seconds) || seconds < 1) {
                err << name << ": --seconds takes a number of seconds above 0\n";
                return 2;
            }
        } else if (args[i] == "--json") {
            json = true;
        } else {
            err << name << ": unknown option \"" << args[i] << "\"\n";
            return 2;
        }
    }
    if (port.empty() || configPath.empty()) {
        err << name << ": --port and --config are required\n";
        return 2;
    }
    Configuration config;
    {
        TFileIO io(config);
        const int r = io.read(configPath, key.empty() ? std::string(kFixedKey) : key);
        if (r != kReadOk) {
            err << name << ": the configuration file " << configPath
                << (r == kReadWrongKey ? " cannot be read with this key\n" : " cannot be read\n");
            return 1;
        }
    }
    std::vector<TKloc*> selected;
    for (TKloc* k : config.modules.byAddress())
        if (only == 0 || k->address() == only)
            selected.push_back(k);
    if (selected.empty()) {
        err << name << ": the configuration has no module" << (only != 0 ? " " + std::to_string(only) : "")
            << "\n";
        return 2;
    }

    // Created before any other thread, so Ctrl+C reaches only the watcher.
    std::mutex waitMutex;
    std::condition_variable wake;
    std::atomic<bool> interrupted{false};
    InterruptWatch interrupts([&] {
        interrupted = true;
        wake.notify_all();
    });

    TFDataMod db;
    const EventDatabaseOpened opened =
        openEventDatabase(db, {fs::path(configPath), config.header.name(), ConfigOpening::Open, {}});
    if (!opened.connected) {
        err << name << ": the event database " << opened.path.string() << " cannot be opened\n";
        return 1;
    }
    TChn chn;
    if (!chn.setPort(port) || !chn.init()) {
        err << name << ": the serial port " << port << " cannot be opened\n";
        if (const std::string why = portProblemText(diagnosePort(port)); !why.empty())
            err << why << "\n";
        return 1;
    }
    ChnEventLink eventLink(chn);
    EventDownloader downloader(db, eventLink, systemClock());
    {
        const ModelLock lock = config.lock();
        downloader.decoder().setUsers(
            std::make_shared<const EventUserSnapshot>(EventUserSnapshot::of(config.store)));
    }
    EventImport import(db, downloader.storeQueue());
    std::vector<ModuleReport> reports;
    for (TKloc* k : selected)
        reports.push_back({k->address(), downloadModuleOf(*k).name, storedRows(db, k->address()), 0, 0, {}});
    downloader.primeNow("", false);
    import.start();

    JobProcedures none;
    DownloadJobs jobs(none, downloader, {});
    SelectedDownload procs(jobs, only);
    TKolejka queue;
    WorkerShared shared;
    ChnWorkerLink workerLink(chn);
    TMyThr worker(config.modules, queue, workerLink, procs, shared, systemClock());
    WorkerConfig wc;
    std::copy(config.header.systemId().begin(), config.header.systemId().end(),
              wc.supervision.systemId.begin());
    wc.supervision.configName = config.header.name();
    wc.downloadDespitePendingChanges = true;
    worker.setConfig(wc);
    PassCounter passes;
    worker.setObserver(&passes);
    worker.start();

    const auto started = std::chrono::steady_clock::now();
    std::map<int, int> shown;
    bool timeUp = false;
    const auto eligible = [](const TKloc* k) { return k->identity() == kIdMatches && k->link() == 1; };
    for (;;) {
        {
            std::unique_lock g(waitMutex);
            wake.wait_for(g, std::chrono::milliseconds(250), [&] { return interrupted.load(); });
        }
        if (interrupted)
            break;
        if (!chn.isOpen() || !worker.running())
            break;
        if (!json)
            for (TKloc* k : selected) {
                const int a = k->address();
                const DownloadState st = downloader.state(a);
                if (!eligible(k) || st.writeIndex < 0 || st.nextIndex < 0)
                    continue;
                const int n = downloader.eventsToRead(a) + downloader.storeQueue().pendingCount(a);
                if (shown.count(a) == 0 || shown[a] != n) {
                    shown[a] = n;
                    out << a << ": " << n << " events to read\n" << std::flush;
                }
            }
        const bool settled = passes.passes.load() >= 3;
        const bool allRead = std::all_of(selected.begin(), selected.end(), [&](const TKloc* k) {
            return !eligible(k) || downloader.upToDate(k->address());
        });
        if (settled && allRead && downloader.storeQueue().empty())
            break;
        if (seconds > 0 && std::chrono::steady_clock::now() - started >= std::chrono::seconds(seconds)) {
            timeUp = true;
            break;
        }
    }
    worker.stop();
    import.stop(); // stores everything read
    const bool portLost = !chn.isOpen();
    chn.Close();

    bool allOk = true;
    for (ModuleReport& r : reports) {
        const TKloc* k = config.moduleByAddress(r.address);
        const std::int64_t after = storedRows(db, r.address);
        r.stored = after >= 0 ? after - r.before : 0;
        r.toRead = downloader.eventsToRead(r.address);
        if (k == nullptr || k->link() != 1)
            r.result = "no answer";
        else if (k->identity() != kIdMatches)
            r.result = "not registered in this system";
        else if (downloader.storeQueue().pendingCount(r.address) > 0)
            r.result = "not stored";
        else if (downloader.upToDate(r.address))
            r.result = "read";
        else if (interrupted)
            r.result = "interrupted";
        else if (timeUp)
            r.result = "time limit";
        else if (portLost)
            r.result = "port closed";
        else
            r.result = "not read";
        if (r.result != "read")
            allOk = false;
    }
    db.closeDatabase();
    if (json) {
        Json j = Json::object();
        j["database"] = opened.path.string();
        Json modules = Json::array();
        for (const ModuleReport& r : reports)
            modules.push_back({{"address", r.address},
                               {"name", r.name},
                               {"stored", r.stored},
                               {"toRead", r.toRead},
                               {"result", r.result}});
        j["modules"] = std::move(modules);
        j["interrupted"] = interrupted.load();
        out << dumpJson(j, -1) << "\n";
    } else {
        for (const ModuleReport& r : reports) {
            out << r.address << ": " << terminalText(r.name) << ": " << r.stored << " events stored, ";
            if (r.result == "read")
                out << "read to the end\n";
            else
                out << "not read to the end (" << r.result << "), " << r.toRead << " events to read\n";
        }
    }
    return allOk ? 0 : 1;
}

} // namespace vorta::cli
