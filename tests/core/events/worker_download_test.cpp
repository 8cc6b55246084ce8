// The worker's download pass with the program's procedures on a TChn (the simulator behind the link, in
// the same process, a ManualClock): what a simulated module holds reaches the database once.
#include <gtest/gtest.h>

#include "core/events/event_database.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/events/event_jobs.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/chn_link.hpp"
#include "core/worker/my_thr.hpp"
#include "event_test_support.hpp"
#include "sim/lib/sim_bus.hpp"
#include "sim/lib/sim_transport.hpp"

using namespace vorta;

namespace {

// The same ten bytes go to the simulated module's spec and to the worker's supervision config, so
// module and worker carry one system id.
const std::array<std::uint8_t, 10> kId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Discards every line, so the pass writes no log output while ScopedLogSink holds it.
struct QuietLog : LogSink {
    void write(std::string_view) override {}
};

TEST(WorkerDownload, ASimulatedModulesEventsReachTheDatabaseOnce) {
    QuietLog log;
    ScopedLogSink sink(&log);
    MemorySettings settings;
    // The previous settings are kept here and put back at the end of the test.
    Settings* oldSettings = setSettings(&settings);
    test::TempDir dir;
    test::OwnLockName lockName;
    ManualClock clock;
    ManualWaiter waiter{clock};
    ManualPause pause{clock};
    sim::SimBus bus{clock};
    sim::ModuleSpec spec;
    spec.address = 3;
    spec.serial = {0x10, 0x20, 0x30, 3};
    spec.factory = false;
    spec.systemId = kId;
    // The module holds 70 events, the number the row count, lastCmd1A and countEvents checks all
    // expect.
    spec.events = 70;
    bus.addModule(spec);
    TChn chn(clock, std::make_unique<sim::SimTransport>(bus), &waiter);
    ASSERT_TRUE(chn.setPort("sim") && chn.init());
    TModuleSet set{clock};
    set.createModule(3, "Wejście", "d")->record().setSerial(spec.serial);

    TFDataMod db{lockName.name()};
    ASSERT_TRUE(db.openDatabase(dir.path() / "S" / "S.s3db"));
    ChnEventLink eventLink(chn);
    EventDownloader downloader(db, eventLink, clock);
    EventImport import(db, downloader.storeQueue());
    downloader.primeNow("", false);
    JobProcedures none;
    EventDownloadPass procs(downloader, {});
    TKolejka queue;
    WorkerShared shared;
    ChnWorkerLink workerLink(chn);
    TMyThr worker(set, queue, workerLink, none, procs, shared, clock, &pause);
    WorkerConfig cfg;
    cfg.supervision.systemId = kId;
    worker.setConfig(cfg);
    worker.begin();
    // At most 40 cycles, stopping once address 3 is up to date and the store queue is empty; after
    // each cycle storeBatch is called until it returns zero, which moves the queued events into
    // the database.
    for (int i = 0; i < 40 && !(downloader.upToDate(3) && downloader.storeQueue().empty()); ++i) {
        ASSERT_TRUE(worker.runCycle());
        while (import.storeBatch() > 0) {
        }
    }
    EventSelection s;
    s.address = 3;
    s.newestFirst = false;
    const auto rows = readEventRows(db, s).value();
    ASSERT_EQ(rows.size(), 70u);
    const int year = clock.localNow().year;
    // Row i must carry buffer index countToIndex(i), and its kind and time must match the module's
    // record at that index, read under the bus lock and timed with the clock's current year.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int index = countToIndex(static_cast<int>(i));
        EXPECT_EQ(rows[i].bufferIndex, index);
        const EventPosition at = splitIndex(index);
        EventRecord r{};
        bus.locked([&] { std::copy_n(bus.module(3)->record(at.page, at.slot), 8, r.begin()); });
        EXPECT_EQ(rows[i].kind, r[0]);
        EXPECT_EQ(rows[i].data, eventTime(r, year, false));
    }
    EXPECT_EQ(bus.locked([&] { return bus.module(3)->lastCmd1A(); }), 70);
    // More passes read nothing again.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(worker.runCycle());
    while (import.storeBatch() > 0) {
    }
    // The count stays at 70 after the extra cycles and another drain, so no event is stored twice.
    EXPECT_EQ(countEvents(db), 70);
    db.closeDatabase();
    setSettings(oldSettings);
}

} // namespace
