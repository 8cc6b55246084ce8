// The worker polls and runs jobs against the simulator on a pseudo-terminal while this thread, as the
// windows do, edits options and names, adds and removes modules and users, changes the system identifier,
// saves, queues jobs and closes and reopens the configuration: a fixed number of operations from a fixed
// seed. Every file this thread saves reads back valid with the values it set last. Run under
// ThreadSanitizer, it shows that the worker and the windows never touch the model at the same time.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "core/app/jobs/jobs.hpp"
#include "core/app/worker_values.hpp"
#include "core/config/config_save.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/link/chn.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/chn_link.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
namespace fs = std::filesystem;

namespace {

constexpr int kOperations = 400;
constexpr int kPoolAddresses = 7; // modules 1..7 are on the bus; the configuration starts with 1..4
const std::array<std::array<std::uint8_t, 10>, 2> kIdentifiers = {{
    {'5', '1', 'A', 'B', '0', '0', '0', '0', '0', '1'},
    {'5', '2', 'C', 'D', '0', '0', '0', '0', '0', '2'},
}};
// Options the test edits: none of them is in the records the transfers set themselves.
constexpr std::array<int, 4> kOptions = {27, 28, 31, 54};

std::array<std::uint8_t, 4> serialOf(int address) {
    return {0x5A, 0x00, 0x00, static_cast<std::uint8_t>(address)};
}

struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

/// Counts what the worker reports, so the test thread can let it make progress between operations.
struct Progress : WorkerObserver {
    std::mutex mutex;
    std::condition_variable cv;
    long events = 0;
    void passCompleted(bool) override { note(); }
    void jobDone(const QueueItem&, bool) override { note(); }
    void note() {
        {
            const std::lock_guard lock(mutex);
            ++events;
        }
        cv.notify_all();
    }
    /// Waits for the worker's next pass or job (a stopped worker does not make the test hang).
    void waitNext() {
        std::unique_lock lock(mutex);
        const long seen = events;
        cv.wait_for(lock, std::chrono::seconds(30), [&] { return events != seen; });
    }
};

/// The program around the jobs: saving to the configuration's file through the one save routine.
struct StressHost : JobHost {
    Configuration* config = nullptr;
    fs::path path;
    std::atomic<bool> writeOnly{true};
    std::atomic<int> saves{0};
    std::atomic<int> failedSaves{0};
    bool saveConfiguration() override {
        const bool ok = vorta::saveConfiguration(*config, path, kFixedKey, systemClock());
        ++(ok ? saves : failedSaves);
        return ok;
    }
    bool writeOnlyChanges() override { return writeOnly.load(); }
    void setWriteOnlyChanges(bool on) override { writeOnly = on; }
    void pause(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ms, 2))); }
};

class ModelStress : public ::testing::Test {
protected:
    void SetUp() override {
        oldLog = setLogSink(&log);
        setSettings(&settings);
        std::vector<std::string> modules;
        for (int a = 1; a <= kPoolAddresses; ++a)
            modules.push_back(std::to_string(a) + ",serial=5A0000" + (a < 16 ? "0" : "") + std::to_string(a) +
                              ",sysid=51AB000001");
        sim = std::make_unique<sim::SimOnPty>(modules);
        ASSERT_TRUE(sim->ok()) << sim->error();
        host.config = &config;
        host.path = dir.path() / "stress.kkd";
        {
            const auto lock = config.lock();
            config.makeNew("Stress", "", sim->devicePath(), kIdentifiers[0], {1, 2, 3, 4});
            for (int a = 1; a <= 4; ++a)
                config.moduleByAddress(a)->record().setSerial(serialOf(a));
            for (int id = 10; id < 14; ++id)
                addUser(id);
        }
        identifier = 0;
        for (int a = 1; a <= 4; ++a)
            names[a] = config.moduleByAddress(a)->record().name();
        chn = std::make_unique<TChn>();
        ASSERT_TRUE(chn->setPort(sim->devicePath()));
        ASSERT_TRUE(chn->init());
        link = std::make_unique<ChnWorkerLink>(*chn);
        transfers = std::make_unique<ChnTransferRequests>(*chn);
        jobs = std::make_unique<TransferJobs>(config, *transfers, list, host);
        startWorker();
    }
    void TearDown() override {
        stopWorker();
        chn.reset();
        sim.reset();
        setSettings(nullptr);
        setLogSink(oldLog);
    }

    void startWorker() {
        worker = std::make_unique<TMyThr>(config.modules, queue, *link, *jobs, shared, systemClock());
        WorkerConfig wc;
        wc.supervision.linkOpen = true;
        wc.supervision.queueJob = [this](int type, TKloc& m) {
            queue.add(m.address(), &m, 0, kTransferNone, static_cast<std::uint8_t>(type));
        };
        wc.current = [this](WorkerConfig& c) { takeWorkerValues(config, host.writeOnly.load(), c); };
        worker->setConfig(wc);
        worker->setObserver(&progress);
        worker->start();
    }
    void stopWorker() {
        if (!worker)
            return;
        list.requestAbort();
        worker->stop();
        worker.reset();
        queue.clear();
    }

    // The caller holds the model lock.
    void addUser(int id) {
        NewUser nu;
        nu.id = id;
        nu.surname = "S" + std::to_string(id);
        nu.code = "9" + std::to_string(1000 + id);
        nu.present = true;
        config.store.createUser(nu);
    }

    std::vector<int> present() const {
        std::vector<int> out;
        for (const TKloc* k : config.modules.byAddress())
            out.push_back(k->address());
        return out;
    }

    /// The file holds the module set, names, edited options and identifier as this thread set them last.
    void expectFileAsLastSet(const char* what, int op) {
        Configuration back;
        TFileIO io(back);
        ASSERT_EQ(io.read(host.path, kFixedKey), kReadOk) << what << " " << op;
        EXPECT_EQ(back.modules.count(), static_cast<int>(names.size())) << what << " " << op;
        for (const auto& [a, name] : names) {
            const TKloc* k = back.moduleByAddress(a);
            ASSERT_NE(k, nullptr) << what << " " << op << " module " << a;
            EXPECT_EQ(k->record().name(), name) << what << " " << op << " module " << a;
            for (const auto& [id, value] : options[a])
                EXPECT_EQ(k->optionBits(id), value)
                    << what << " " << op << " module " << a << " option " << id;
        }
        const auto id = back.header.systemId();
        EXPECT_TRUE(
            std::equal(id.begin(), id.end(), kIdentifiers[static_cast<std::size_t>(identifier)].begin()))
            << what << " " << op;
    }

    QuietLog log;
    LogSink* oldLog = nullptr;
    MemorySettings settings;
    test::TempDir dir;
    std::unique_ptr<sim::SimOnPty> sim;
    Configuration config;
    StressHost host;
    std::unique_ptr<TChn> chn;
    std::unique_ptr<ChnWorkerLink> link;
    std::unique_ptr<ChnTransferRequests> transfers;
    JobList list;
    std::unique_ptr<TransferJobs> jobs;
    TKolejka queue;
    WorkerShared shared;
    Progress progress;
    std::unique_ptr<TMyThr> worker;

    // What this thread set last.
    std::map<int, std::string> names;
    std::map<int, std::map<int, std::uint8_t>> options;
    int identifier = 0;
};

} // namespace

TEST_F(ModelStress, WindowsAndWorkerShareTheConfiguration) {
    std::mt19937 random(20260405);
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    int saves = 0, closes = 0, removals = 0, jobsQueued = 0;
    for (int op = 0; op < kOperations; ++op) {
        const std::vector<int> modules = present();
        const int address = modules[static_cast<std::size_t>(pick(static_cast<int>(modules.size())))];
        switch (pick(12)) {
        case 0:
        case 1: { // an option in the options panel
            const int id = kOptions[static_cast<std::size_t>(pick(static_cast<int>(kOptions.size())))];
            const auto lock = config.lock();
            TKloc* k = config.moduleByAddress(address);
            k->changeOptionBits(id, static_cast<std::uint8_t>(pick(256)));
            options[address][id] = k->optionBits(id);
            break;
        }
        case 2: { // the module's name
            const std::string name = "Modul " + std::to_string(op);
            const auto lock = config.lock();
            config.moduleByAddress(address)->record().setName(name);
            names[address] = name;
            break;
        }
        case 3: { // save
            ASSERT_TRUE(saveConfiguration(config, host.path, kFixedKey, systemClock())) << op;
            ++saves;
            expectFileAsLastSet("save", op);
            break;
        }
        case 4: { // add a module that is on the bus
            int free = 0;
            for (int a = 1; a <= kPoolAddresses && free == 0; ++a)
                if (config.moduleByAddress(a) == nullptr)
                    free = a;
            if (free == 0)
                break;
            const auto lock = config.lock();
            TKloc* k = config.addModule(free);
            k->record().setSerial(serialOf(free));
            names[free] = k->record().name();
            break;
        }
        case 5: { // remove a module (one stays)
            if (modules.size() < 2)
                break;
            const auto lock = config.lock();
            ASSERT_TRUE(config.removeModule(address));
            names.erase(address);
            options.erase(address);
            ++removals;
            break;
        }
        case 6: { // the system identifier in the settings, and its job
            const int next = 1 - identifier;
            {
                const auto lock = config.lock();
                markForNewIdentifier(config.modules);
                const auto& id = kIdentifiers[static_cast<std::size_t>(next)];
                std::copy(id.begin(), id.end(), config.header.systemId().begin());
            }
            identifier = next;
            queue.add(0, nullptr, 1, kTransferNone, kJobWriteSystemId);
            break;
        }
        case 7: { // users: one more, or one deleted
            const auto lock = config.lock();
            if (pick(2) == 0) {
                addUser(100 + op);
            } else if (config.store.users().size() > 2) {
                const auto& users = config.store.users();
                config.store.markUserDeleted(
                    users[static_cast<std::size_t>(1 + pick(static_cast<int>(users.size()) - 1))].id());
            }
            break;
        }
        case 8:
        case 9: { // a job from the module list or the main window
            static constexpr std::uint8_t kJobs[] = {kJobWrite, kJobWriteOptions, kJobReadAll, kJobCompareAll,
                                                     kJobRegister};
            const std::uint8_t type = kJobs[pick(5)];
            const TransferKind kind = type == kJobWriteOptions ? kTransferOptions : kTransferAll;
            const int key = type == kJobWrite || type == kJobReadAll || type == kJobCompareAll ? 0 : address;
            if (queue.add(key, nullptr, 1, kind, type))
                ++jobsQueued;
            break;
        }
        case 10: { // the module list's selection, kept in the header
            const auto lock = config.lock();
            config.header.setSelectedModule(address);
            break;
        }
        case 11: { // close the configuration and open the saved file again
            if (pick(3) != 0)
                break;
            ASSERT_TRUE(saveConfiguration(config, host.path, kFixedKey, systemClock())) << op;
            stopWorker();
            {
                const auto lock = config.lock();
                config.clear();
                TFileIO io(config);
                ASSERT_EQ(io.read(host.path, kFixedKey), kReadOk) << op;
            }
            ++closes;
            expectFileAsLastSet("reopen", op);
            startWorker();
            break;
        }
        }
        if (op % 3 == 0)
            progress.waitNext(); // the worker takes its turn
    }
    ASSERT_TRUE(worker->running());
    stopWorker();
    ASSERT_TRUE(saveConfiguration(config, host.path, kFixedKey, systemClock()));
    expectFileAsLastSet("last save", kOperations);
    RecordProperty("worker_events", static_cast<int>(progress.events));
    RecordProperty("job_saves", host.saves.load());
    RecordProperty("saves", saves);
    RecordProperty("closes", closes);
    RecordProperty("jobs", jobsQueued);
    EXPECT_EQ(host.failedSaves.load(), 0);
    EXPECT_GT(host.saves.load(), 0); // the jobs saved too
    EXPECT_GT(saves, 0);
    EXPECT_GT(closes, 0);
    EXPECT_GT(removals, 0);
    EXPECT_GT(jobsQueued, 0);
}
