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
#include "core/events/event_jobs.hpp"
#include "core/events/event_store.hpp"
#include "core/site/site.hpp"

namespace vorta::cli {

namespace {

class PassCounter final : public WorkerObserver {
public:
    void passCompleted(bool) override { ++passes; }
    std::atomic<int> passes{0};
};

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
    Site site;
    site.setKey(key.empty() ? std::string(kFixedKey) : key);
    if (const SiteOpened opened = site.open(configPath, SiteLock::None); !opened) {
        err << name << ": " << siteOpenSentence(opened, configPath) << "\n";
        return 1;
    }
    Configuration& config = site.configuration();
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

    if (!site.openEvents(ConfigOpening::Open, {}, Site::Priming::Now)) {
        err << name << ": " << eventDatabaseFailure(site.eventDbPath(), site.events()) << "\n";
        return 1;
    }
    TFDataMod& db = site.events();
    EventDownloader& downloader = site.downloader();
    std::vector<ModuleReport> reports;
    for (TKloc* k : selected)
        reports.push_back(
            {k->address(), downloadModuleOf(*k).name, countModuleEvents(db, k->address()), 0, 0, {}});
    site.setPortName(port);
    if (!site.openPort()) {
        err << name << ": " << portOpenSentence(port) << "\n";
        return 1;
    }
    TChn& chn = site.chn();
    PassCounter passes;
    site.setWorkerObserver(&passes);
    site.startWorker(WorkerRole::Download, only);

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
        if (!chn.isOpen() || !site.workerRunning())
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
    site.stopWorker();
    site.eventImport().stop(); // stores everything read
    site.setWorkerObserver(nullptr);
    const bool portLost = !chn.isOpen();
    chn.Close();

    bool allOk = true;
    for (ModuleReport& r : reports) {
        const TKloc* k = config.moduleByAddress(r.address);
        const std::int64_t after = countModuleEvents(db, r.address);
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
    const std::string dbPath = site.eventDbPath();
    site.closeEvents(false);
    if (json) {
        Json j = Json::object();
        j["database"] = dbPath;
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
