// vorta events download: the program's event download on the command line. The worker polls the
// configuration's modules and runs its download pass on its own thread, the import thread stores what it
// reads, until every module that is ours has been read to its end (or --seconds passed, or Ctrl+C).
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include "cli/commands/events_common.hpp"
#include "cli/commands/interrupt_watch.hpp"
#include "cli/commands/say.hpp"
#include "core/controller/module_state.hpp"
#include "core/events/event_jobs.hpp"
#include "core/events/event_store.hpp"
#include "core/site/site.hpp"
#include "core/text/ids_tool.hpp"
#include "core/site/site_texts.hpp"

namespace vorta::cli {

namespace {

// Counts the worker's completed download passes. The count is atomic because the worker thread
// increments it while the main loop reads it.
class PassCounter final : public WorkerObserver {
public:
    void passCompleted(bool) override { ++passes; }
    std::atomic<int> passes{0};
};

// One line of the final report: before is the module's event count in the database at the start,
// and stored is the growth of that count by the end.
struct ModuleReport {
    int address = 0;
    std::string name;
    std::int64_t before = 0;
    std::int64_t stored = 0;
    int toRead = 0;
    std::string result;
};

/// Why a module was not read to its end, for a person (the JSON keeps the word).
std::string resultText(const std::string& result) {
    // Each known result word maps to its translated sentence; any other word, "read" among them,
    // is returned unchanged.
    static const std::pair<const char*, TextId> kWords[] = {
        {"no answer", txt::kToolDlNoAnswer},
        {"firmware too old", txt::kToolDlFirmwareTooOld},
        {"not registered in this system", txt::kToolDlNotRegistered},
        {"not stored", txt::kToolDlNotStored},
        {"interrupted", txt::kToolDlInterrupted},
        {"time limit", txt::kToolDlTimeLimit},
        {"port closed", txt::kToolDlPortClosed},
        {"not read", txt::kToolDlNotRead},
    };
    for (const auto& [word, id] : kWords)
        if (result == word)
            return tr(id);
    return result;
}

} // namespace

// The order is: parse the options, open the configuration, open the event database, open the port,
// start the worker, poll until done, then stop the worker and the import thread and report per
// module. It exits 1 when any module was not read to its end or storing failed.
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
            // The value must be a whole number from 1 to 255. Leaving --module out keeps only at
            // 0, which selects every module.
            std::istringstream in(args[++i]);
            if (!(in >> only) || only < 1 || only > 255)
                return usageError(err, "events", tr(txt::kToolModuleRange));
        } else if (args[i] == "--seconds" && hasValue) {
            std::istringstream in(args[++i]);
            if (!(in >> seconds) || seconds < 1)
                return usageError(err, "events", tr(txt::kToolSecondsAbove0));
        } else if (args[i] == "--json") {
            json = true;
        } else {
            return usageError(err, "events", trf(txt::kToolUnknownOption, {args[i]}));
        }
    }
    if (port.empty() || configPath.empty())
        return usageError(err, "events", tr(txt::kToolPortConfigRequired));
    Say say(out), complain(err);
    Site site;
    // Without --key the fixed key is used to open the configuration.
    site.setKey(key.empty() ? std::string(kFixedKey) : key);
    if (const SiteOpened opened = site.open(configPath, SiteLock::None); !opened) {
        complain << name << ": " << siteOpenSentence(opened, configPath) << '\n';
        return 1;
    }
    Configuration& config = site.configuration();
    std::vector<TKloc*> selected;
    for (TKloc* k : config.modules.byAddress())
        if (only == 0 || k->address() == only)
            selected.push_back(k);
    if (selected.empty())
        return usageError(err, "events",
                          only != 0 ? trf(txt::kToolNoSuchModule, {only}) : tr(txt::kToolNoModules));

    // Created before any other thread, so Ctrl+C reaches only the watcher.
    std::mutex waitMutex;
    std::condition_variable wake;
    std::atomic<bool> interrupted{false};
    // The watcher only sets the flag and wakes the polling loop; the loop itself stops the worker.
    InterruptWatch interrupts([&] {
        interrupted = true;
        wake.notify_all();
    });

    if (!site.openEvents(ConfigOpening::Open, {}, Site::Priming::Now)) {
        complain << name << ": " << eventDatabaseFailure(site.eventDbPath(), site.events()) << '\n';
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
        complain << name << ": ";
        complain.lines(portOpenSentence(port));
        return 1;
    }
    TChn& chn = site.chn();
    std::mutex overrunMutex;
    std::vector<std::pair<int, int>> overruns; // address, events lost: found by the worker, said here
    // Runs on the worker thread, so it only records the overrun under the mutex; the main thread
    // prints it in tellOverruns.
    downloader.setOnOverrun([&](int address, int lost) {
        std::lock_guard g(overrunMutex);
        overruns.emplace_back(address, lost);
    });
    std::map<int, int> lostOf;
    // Drains the recorded overruns and adds them per address. For example, losses of 5 and then 3
    // on module 7 leave lostOf[7] at 8, which the JSON reports as overwritten. Text mode prints
    // each overrun as it is drained.
    const auto tellOverruns = [&] {
        std::lock_guard g(overrunMutex);
        for (const auto& [a, lost] : overruns) {
            lostOf[a] += lost;
            if (!json)
                out << a << ": " << trn(txt::kToolOverwritten, lost, {lost}) << '\n' << std::flush;
        }
        overruns.clear();
    };
    std::optional<SqlError> storeFailure;
    PassCounter passes;
    site.setWorkerObserver(&passes);
    site.startWorker(WorkerRole::Download, only);

    const auto started = std::chrono::steady_clock::now();
    std::map<int, int> shown;
    bool timeUp = false;
    // Only a module whose identity matches and whose link is 1 is watched and waited for; any
    // other module never holds up the end.
    const auto eligible = [](const TKloc* k) { return k->identity() == kIdMatches && k->link() == 1; };
    for (;;) {
        {
            std::unique_lock g(waitMutex);
            // Waits up to 250 ms, or less when Ctrl+C sets the flag, so progress and the end
            // conditions are checked about four times a second.
            wake.wait_for(g, std::chrono::milliseconds(250), [&] { return interrupted.load(); });
        }
        tellOverruns();
        if (interrupted)
            break;
        if (!chn.isOpen() || !site.workerRunning())
            break;
        if ((storeFailure = site.eventImport().lastingFailure()))
            break; // the database takes no events: reading on would only fill the queue
        if (!json)
            for (TKloc* k : selected) {
                const int a = k->address();
                const DownloadState st = downloader.state(a);
                if (!eligible(k) || st.writeIndex < 0 || st.nextIndex < 0)
                    continue;
                // What is still on the module plus what was read but not yet stored. The line is
                // printed only when this number changes, so an idle module prints nothing.
                const int n = downloader.eventsToRead(a) + downloader.storeQueue().pendingCount(a);
                if (shown.count(a) == 0 || shown[a] != n) {
                    shown[a] = n;
                    say << a << ": " << trn(txt::kToolToRead, n, {n}) << '\n';
                    say.flush();
                }
            }
        // The loop ends only after at least three completed passes, every watched module up to
        // date and an empty store queue.
        const bool settled = passes.passes.load() >= 3;
        const bool allRead = std::all_of(selected.begin(), selected.end(), [&](const TKloc* k) {
            return !eligible(k) || downloader.upToDate(k->address());
        });
        if (settled && allRead && downloader.storeQueue().empty())
            break;
        // With seconds at 0 there is no time limit.
        if (seconds > 0 && std::chrono::steady_clock::now() - started >= std::chrono::seconds(seconds)) {
            timeUp = true;
            break;
        }
    }
    // The worker is stopped first so nothing more is read. Stopping the import thread then stores
    // what is queued, and the observer and overrun callback are cleared before the last overruns
    // are drained.
    site.stopWorker();
    site.eventImport().stop(); // stores everything read
    site.setWorkerObserver(nullptr);
    downloader.setOnOverrun({});
    tellOverruns();
    // Storing that failed while the import thread was finishing is caught here as well.
    if (!storeFailure)
        storeFailure = site.eventImport().lastingFailure();
    // Taken before Close, so a port lost during the run is told apart from the close this command
    // makes.
    const bool portLost = !chn.isOpen();
    chn.Close();

    bool allOk = true;
    for (ModuleReport& r : reports) {
        const TKloc* k = config.moduleByAddress(r.address);
        const std::int64_t after = countModuleEvents(db, r.address);
        // A negative count afterwards means the rows could not be counted, and the module is then
        // reported as having stored nothing.
        r.stored = after >= 0 ? after - r.before : 0;
        r.toRead = downloader.eventsToRead(r.address);
        // The first case that fits wins. For example, a linked and matching module with nothing
        // pending that is not up to date gets "interrupted" after Ctrl+C, "time limit" after
        // --seconds, and otherwise "port closed" or "not read".
        if (k != nullptr &&
            static_cast<FirmwareCheck>(k->liveSnapshot().firmwareNotice) == FirmwareCheck::TooOld)
            r.result = "firmware too old";
        else if (k == nullptr || k->link() != 1)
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
    // The database is closed before anything is reported. A store failure ends with exit 1 and its
    // sentence, and no per-module report is printed.
    site.closeEvents(false);
    if (storeFailure) {
        complain << name << ": " << eventStoreSentence(dbPath, *storeFailure) << '\n';
        return 1;
    }
    if (json) {
        Json j = Json::object();
        j["database"] = dbPath;
        Json modules = Json::array();
        for (const ModuleReport& r : reports)
            modules.push_back({{"address", r.address},
                               {"name", r.name},
                               {"stored", r.stored},
                               {"toRead", r.toRead},
                               {"overwritten", lostOf.count(r.address) != 0 ? lostOf[r.address] : 0},
                               {"result", r.result}});
        j["modules"] = std::move(modules);
        j["interrupted"] = interrupted.load();
        out << dumpJson(j, -1) << "\n";
    } else {
        for (const ModuleReport& r : reports) {
            const auto stored = static_cast<long long>(r.stored);
            say << r.address << ": " << r.name << ": " << trn(txt::kToolStored, stored, {stored}) << ", ";
            if (r.result == "read")
                say << tr(txt::kToolReadToEnd) << '\n';
            else
                say << trn(txt::kToolNotReadToEnd, r.toRead, {resultText(r.result), r.toRead}) << '\n';
        }
    }
    return allOk ? 0 : 1;
}

} // namespace vorta::cli
