// Users changed at a module's keypad come into the configuration, against the simulator on a
// pseudo-terminal: through the program's worker (polling with "Synchronizacja użytkowników" on queues
// job 14) and through "vorta users sync". A user the module numbered itself (0x8005) becomes program user
// 5 and the simulated module holds 5 afterwards; a second run changes nothing. A full write of the users
// leaves no user the program does not hold in the module.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/jobs/jobs.hpp"
#include "core/app/settings_apply.hpp"
#include "core/app/worker_values.hpp"
#include "core/config/block.hpp"
#include "core/model/configuration.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/chn_link.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/e2e/run_vorta.hpp"

namespace {

using namespace vorta;

std::string fileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

template <int... Addresses> class UsersSyncOn : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sim.ok()) << sim.error();
        std::filesystem::create_directories(dir);
        Configuration cfg;
        cfg.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {Addresses...});
        cfg.header.setU16(TConfigHeader::kFlags,
                          static_cast<std::uint16_t>(cfg.header.u16(TConfigHeader::kFlags) | kFlagUserSync));
        TFileIO io(cfg);
        ASSERT_TRUE(io.write(file, kFixedKey));
        setenv("VORTA_SETTINGS", (dir / "settings").c_str(), 1);
        // Registered and written, as an installer leaves a new site: the modules hold the administrator.
        ASSERT_EQ(onBus("register").exitCode, 0);
        ASSERT_EQ(onBus("write").exitCode, 0);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    test::RunResult onBus(const std::string& command, std::vector<std::string> more = {}) {
        std::vector<std::string> a = {command, "--port", sim.devicePath(), "--config", file.string()};
        a.insert(a.end(), more.begin(), more.end());
        return test::runVorta(a);
    }
    test::RunResult usersSync() {
        return test::runVorta({"users", "sync", file.string(), "--port", sim.devicePath()});
    }
    std::string control(const std::string& line) {
        return sim::controlCommand(sim.bus(), faults, nullptr, line);
    }
    std::unique_ptr<Configuration> load() {
        auto c = std::make_unique<Configuration>();
        TFileIO io(*c);
        EXPECT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
        return c;
    }
    /// The identifiers the simulated module holds, by user index.
    std::map<int, int> moduleUsers(int address = 11) {
        return sim.bus().locked([&] {
            std::map<int, int> out;
            for (int i = 0; i < 1024; ++i)
                if (sim.bus().module(address)->userPresent(i)) {
                    const auto u = sim.bus().module(address)->user(i);
                    out[i] = u[6] << 8 | u[7];
                }
            return out;
        });
    }
    void expectUserFiveTaken(const Configuration& c) {
        const TRecUsr* u = c.store.userById(5);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->moduleGivenId(), 0x8005);
        EXPECT_EQ(decodeCode(u->code()), "1234");
        EXPECT_EQ(u->moduleName(), "Jan Nowak");
        const TRecUsrMod* r = c.store.userModRecord(5, 11);
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->present());
        EXPECT_EQ(r->state(), TRecUsrMod::kSynced);
        EXPECT_EQ(r->slot(), 4);
        EXPECT_EQ(control("user 11 4").rfind("id=0x0005 ", 0), 0u) << control("user 11 4");
        EXPECT_EQ(control("peek 11 253 0"), "FF FF FF FF FF FF FF FF "); // changed-users map erased
        EXPECT_EQ(control("peek 11 0 17").substr(0, 2), "FF");           // marker: nothing changed
    }

    sim::SimOnPty sim{{std::to_string(Addresses)...}};
    sim::FaultInjector faults;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vorta_usync_" + std::to_string(getpid()));
    std::filesystem::path file = dir / "site.kkd";
};

/// Saves as the program does at a job's end.
class SavingHost final : public JobHost {
public:
    SavingHost(Configuration& config, std::filesystem::path file)
        : m_config(config), m_file(std::move(file)) {}
    bool saveConfiguration() override {
        TFileIO io(m_config);
        std::vector<std::uint8_t> image;
        {
            auto lock = m_config.lock();
            if (!io.build(std::string(kFixedKey), image))
                return false;
        }
        return io.writeBytes(m_file, image);
    }

private:
    Configuration& m_config;
    std::filesystem::path m_file;
};

using UsersSync = UsersSyncOn<11>;
using UsersSyncTwoModules = UsersSyncOn<11, 12>;

class CountingObserver final : public WorkerObserver {
public:
    void jobDone(const QueueItem& item, bool ok) override {
        if (item.type == kJobSync) {
            ++syncJobs;
            lastOk = ok;
        }
    }
    int syncJobs = 0;
    bool lastOk = false;
};

TEST_F(UsersSync, ThePollingWorkerWithTheSettingOnTakesAKeypadUserAsUserFive) {
    ASSERT_EQ(control("user 11 4 code=1234 name=Jan Nowak"), "ok");
    MemorySettings settings;
    setSettings(&settings);
    Configuration config;
    {
        TFileIO io(config);
        ASSERT_EQ(io.read(file, std::string(kFixedKey)), kReadOk);
    }
    TChn chn;
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    ChnWorkerLink workerLink(chn);
    ChnTransferRequests transferLink(chn);
    JobList list;
    SavingHost host(config, file);
    TransferJobs jobs(config, transferLink, list, host);
    TKolejka queue;
    WorkerShared shared;
    TMyThr worker(config.modules, queue, workerLink, jobs, shared, systemClock());
    WorkerConfig wc;
    wc.current = [&config](WorkerConfig& c) { takeWorkerValues(config, false, c); };
    worker.setConfig(wc);
    CountingObserver observer;
    worker.setObserver(&observer);
    worker.begin();
    // A module is asked for its users at most every 10 s; the last request is dated back so the test
    // does not wait for that.
    config.moduleByAddress(11)->withLive(
        [](TKlocLive& l) { l.lastSyncRequest = systemClock().tickMs() - 60000; });
    for (int cycle = 0; cycle < 3000 && observer.syncJobs == 0; ++cycle)
        ASSERT_TRUE(worker.runCycle());
    worker.setObserver(nullptr);
    ASSERT_EQ(observer.syncJobs, 1);
    EXPECT_TRUE(observer.lastOk);
    chn.Close();
    setSettings(nullptr);
    {
        auto lock = config.lock();
        expectUserFiveTaken(config);
    }
    expectUserFiveTaken(*load()); // the job saved the file
}

TEST_F(UsersSync, TheCommandTakesAKeypadUserOnceAndAFullWriteLeavesNoUserTheProgramLacks) {
    ASSERT_EQ(control("user 11 4 code=1234 name=Jan Nowak"), "ok");
    test::RunResult r = usersSync();
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 11: odczytano"), std::string::npos) << r.out;
    expectUserFiveTaken(*load());
    const std::size_t users = load()->store.users().size();

    // Nothing changed at the module: a second run adds and changes nothing.
    const auto before = moduleUsers();
    const std::string fileBefore = fileBytes(file);
    r = usersSync();
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(fileBytes(file), fileBefore);
    EXPECT_EQ(load()->store.users().size(), users);
    EXPECT_EQ(moduleUsers(), before);
    expectUserFiveTaken(*load());

    // A user the program does not hold (put in by hand, its slot not reported) is gone after a full
    // write of the users: the user pages are erased and only the program's users come back.
    ASSERT_EQ(control("poke 11 21 7 8008FFFFFFFFFF00"), "ok");
    ASSERT_EQ(moduleUsers().count(7), 1u);
    r = onBus("write", {"--kind", "users"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    std::set<int> ids;
    for (const auto& [index, id] : moduleUsers())
        ids.insert(id);
    EXPECT_EQ(ids, (std::set<int>{1, 5})) << r.out;
}

} // namespace

TEST_F(UsersSyncTwoModules, ACodeChangedAtOneKeypadReachesTheOtherModule) {
    test::RunResult r = test::runVorta(
        {"users", "add", file.string(), "--surname", "Kowal", "--code", "1111", "--modules", "all"});
    ASSERT_EQ(r.exitCode, 0) << r.out;
    ASSERT_EQ(onBus("write", {"--kind", "users"}).exitCode, 0);
    const int slot = load()->store.userModRecord(2, 11)->slot();
    ASSERT_EQ(control("user 11 " + std::to_string(slot) + " code=2222"), "ok");

    r = usersSync();
    ASSERT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("moduł 11: odczytano\nmoduł 12: odczytano\n"), std::string::npos) << r.out;
    const auto c = load();
    const TRecUsr* u = c->store.userById(2);
    EXPECT_EQ(decodeCode(u->code()), "2222") << r.out;
    EXPECT_EQ(u->codeState(), TRecUsr::kCodeFromModule);
    EXPECT_EQ(c->store.userModRecord(2, 12)->state(), TRecUsrMod::kSynced); // written by the follow-up
    const int slot12 = c->store.userModRecord(2, 12)->slot();
    EXPECT_NE(control("user 12 " + std::to_string(slot12)).find(" code=2222 "), std::string::npos)
        << control("user 12 " + std::to_string(slot12));
}
