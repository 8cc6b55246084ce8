// The program downloads a registered simulated module's events into the configuration's event database
// while the configuration is open, and notes its own opening and closing of the configuration there
// (program events 0 and 1 with the login).
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

#include "core/app/jobs/jobs.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/settings.hpp"
#include "tests/ui/logged_in.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/events/events_model.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/lines_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include <QTableWidget>
#include "tests/ui/sim_in_process.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

class Host final : public JobHost {
public:
    explicit Host(Configuration&) {}
    void pause(int) override {}
};
} // namespace

class EventsDownloadTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

    std::vector<EventRow> rows(const fs::path& database, int address) {
        TFDataMod db;
        if (!fs::exists(database) || !db.openDatabase(database))
            return {};
        EventSelection s;
        s.address = address;
        s.newestFirst = false;
        auto r = readEventRows(db, s);
        db.closeDatabase();
        return r.value_or(std::vector<EventRow>{});
    }

    /// A configuration file whose module 1 is registered and holds the configuration, as after "register"
    /// and "write"; the modules `others` are in the file but never registered.
    void makeSite(testing::InProcessSim& sim, const fs::path& file, bool autoArchive = false,
                  const std::vector<int>& others = {}) {
        Configuration config;
        const std::string id = "ABCD000001";
        config.makeNew(
            "site", "", sim.alias().toStdString(),
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {1});
        TChn chn;
        QVERIFY(chn.setPort(sim.alias().toStdString()) && chn.init());
        ChnTransferRequests link(chn);
        JobList list;
        Host host(config);
        TransferJobs jobs(config, link, list, host);
        QueueItem item;
        item.type = kJobRegisterAll;
        jobs.registerAll(item);
        item.type = kJobWrite;
        item.kind = kTransferAll;
        jobs.writeJob(item);
        chn.Close();
        if (autoArchive) { // every day at 06:00, all events, CSV
            config.header.b[TConfigHeader::kAutoArchive] = 1;
            config.header.setArchiveTime("0600");
        }
        for (int a : others)
            config.addModule(a);
        TFileIO io(config);
        QVERIFY(io.write(file.string(), kFixedKey));
    }

    std::unique_ptr<MainWindow> loggedIn() { return testing::loggedInMainWindow(dir(), kWait); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void theOpenConfigurationStoresItsModulesEventsAndTheProgramsOwn() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25"}), QString());
        const fs::path file = dir() / "dane" / "site.kkd";
        makeSite(sim, file);
        ScriptedMessageBoxes boxes;
        auto win = loggedIn();
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        const fs::path database = dir() / "dane" / "site" / "site.s3db";
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{25}, kWait);
        // The wait window of the priming is gone and the idle machine is back in its running state.
        QVERIFY(win->primingWindow() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!win->primingWindow()->isVisible(), kWait);
        QTRY_COMPARE(win->idleState(), 2);
        const auto stored = rows(database, 1);
        for (std::size_t i = 0; i < stored.size(); ++i)
            QCOMPARE(stored[i].bufferIndex, static_cast<int>(i));
        QVERIFY(win->closeConfiguration(true));

        const auto program = rows(database, 0);
        QCOMPARE(program.size(), std::size_t{2});
        QCOMPARE(program[0].kind, 101);
        QCOMPARE(program[0].detail, 0); // opened
        QCOMPARE(program[1].detail, 1); // closed
        QCOMPARE(program[0].userText, std::string("vrbex"));
        QCOMPARE(rows(database, 1).size(), std::size_t{25}); // nothing twice
    }

    void aDatabaseThatTakesNoEventsIsShownOnceAndKeepsWhatWasRead() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25"}), QString());
        const fs::path file = dir() / "dane" / "damaged.kkd";
        makeSite(sim, file);
        const fs::path database = dir() / "dane" / "damaged" / "damaged.s3db";
        {
            TFDataMod db;
            QVERIFY(db.openDatabase(database));
            std::vector<EventRow> filler(3000);
            for (EventRow& r : filler) {
                r.address = 9;
                r.userText = std::string(60, 'x');
            }
            QVERIFY(storeEventRows(db, filler));
            db.closeDatabase();
        }
        {
            // Every page after the first two gets a page type that does not exist.
            std::fstream f(database, std::ios::in | std::ios::out | std::ios::binary);
            const auto size = static_cast<std::int64_t>(fs::file_size(database));
            for (std::int64_t at = 2 * 4096; at < size; at += 4096) {
                f.seekp(at);
                f.put('\x7F');
            }
        }
        ScriptedMessageBoxes boxes;
        auto win = loggedIn();
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        QTRY_COMPARE_WITH_TIMEOUT(boxes.shown().size(), std::size_t{1}, kWait);
        QCOMPARE(boxes.shown()[0].kind, QString("warning"));
        QVERIFY(
            boxes.shown()[0].text.contains(QString::fromUtf8("nie przyjmuje zdarzeń: database disk image is "
                                                             "malformed")));
        // Tried again (every 5 s), never said again; what was read stays queued.
        const std::int64_t failed = win->site().eventImport().failedBatches();
        QTRY_VERIFY_WITH_TIMEOUT(win->site().eventImport().failedBatches() > failed, kWait);
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QVERIFY(win->site().downloader().storeQueue().size() > 0);
        QVERIFY(win->closeConfiguration(true));
    }

    /// Nothing the windows show stops the collection of events: another system's module in the file (its
    /// changes can never be written) and the list of modules out of step, open or closed by the operator.
    void aForeignModuleAndTheOutOfStepListNeverStopTheDownload() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25", "--module", "7,sysid=FFFF000001"}), QString());
        const fs::path file = dir() / "dane" / "foreign.kkd";
        makeSite(sim, file, false, {7});
        ScriptedMessageBoxes boxes;
        auto win = loggedIn();
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        win->showStructure(); // its refresh shows the out-of-step list by itself
        const fs::path database = dir() / "dane" / "foreign" / "foreign.s3db";
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{25}, kWait);

        // Module 1's options changed at the module: the list opens; the events go on arriving.
        QCOMPARE(sim.control("change 1 0").substr(0, 2), std::string("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(win->nonSyncWindow() != nullptr && win->nonSyncWindow()->isVisible(), kWait);
        QCOMPARE(win->nonSyncWindow()->addresses(), std::vector<int>{1}); // 7 can never be in step
        sim.bus().locked([&] { sim.bus().module(1)->generateEvents(3); });
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{28}, kWait);

        // Closed by the operator it stays closed, and the download goes on.
        win->nonSyncWindow()->close();
        sim.bus().locked([&] { sim.bus().module(1)->generateEvents(4); });
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{32}, kWait);
        QTest::qWait(2500); // more than two refreshes of the module list
        QVERIFY(!win->nonSyncWindow()->isVisible());
        QVERIFY(win->closeConfiguration(true));
    }

    void eventsAddedToTheModuleAppearInTheOpenEventsWindow() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25"}), QString());
        const fs::path file = dir() / "dane" / "window.kkd";
        makeSite(sim, file);
        ScriptedMessageBoxes boxes;
        auto win = loggedIn();
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        win->action("ButEvents")->trigger();
        TFEv* ev = win->eventsWindow();
        QVERIFY(ev != nullptr && ev->isVisible());
        TFLinesGetEv* lines = ev->linesWindow();
        QCOMPARE(lines->grid()->rowCount(), 1);
        // The module's 25 events and the program's "opened" event.
        QTRY_COMPARE_WITH_TIMEOUT(ev->model()->total(), std::int64_t{26}, kWait);
        sim.bus().locked([&] { sim.bus().module(1)->generateEvents(7); });
        QTRY_COMPARE_WITH_TIMEOUT(ev->model()->total(), std::int64_t{33}, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(ev->model()->rowAt(0) != nullptr, kWait);
        // The window shows every stored record of the module once: buffer positions 0..31.
        QCOMPARE(rows(dir() / "dane" / "window" / "window.s3db", 1).size(), std::size_t{32});
        std::set<int> shown;
        for (int r = 0; r < 33; ++r)
            if (const EventRow* row = ev->model()->rowAt(r); row != nullptr && row->address == 1)
                shown.insert(row->bufferIndex);
        QCOMPARE(shown.size(), std::size_t{32});
        QCOMPARE(*shown.rbegin(), 31);
        QTRY_COMPARE_WITH_TIMEOUT(ev->eventsToRead(), 0, kWait);
        QCOMPARE(lines->count(1), 0);
        QCOMPARE(ev->toReadPanel()->text(), QString::fromUtf8(" Liczba zdarzeń do pobrania: 0"));
        // The module list's "Zdarzenia" shows that module's events.
        win->showStructure();
        QVERIFY(win->structureWindow()->selectAddress(1));
        win->structureWindow()->refresh();
        win->structureWindow()->eventsButton()->click();
        QCOMPARE(ev->filter().modules, std::string("1"));
        QTRY_COMPARE_WITH_TIMEOUT(ev->model()->total(), std::int64_t{32}, kWait);
        ev->close();
        win->action("MenuEventsList")->trigger();
        QVERIFY(ev->isVisible());
        QVERIFY(win->closeConfiguration(true));
    }

    void aPastArchiveTimeArchivesWhilePollingGoesOn() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25"}), QString());
        const fs::path file = dir() / "dane" / "arch.kkd";
        makeSite(sim, file, true);
        m_settings.wrTxReg("arch", "arch", "1"); // long past
        ScriptedMessageBoxes boxes;
        auto win = loggedIn();
        QVERIFY(win != nullptr);
        QSignalSpy ended(win.get(), &MainWindow::archiveFinished);
        QVERIFY(win->openPath(file.string()));
        const fs::path database = dir() / "dane" / "arch" / "arch.s3db";
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{25}, kWait);
        // The worker's check (every 10 s) finds the time passed: idle states 7 and 8, the archive, state 2.
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWait);
        const ArchiveResult first = win->lastArchive();
        QCOMPARE(static_cast<int>(first.outcome), static_cast<int>(ArchiveResult::Outcome::Written));
        QVERIFY(first.rows >= 25);
        QCOMPARE(first.files.size(), std::size_t{1});
        QCOMPARE(first.files[0].parent_path(), database.parent_path());
        QVERIFY(first.files[0].filename().string().ends_with("_arch.csv"));
        QTRY_COMPARE(win->idleState(), 2);
        std::string next;
        QVERIFY(m_settings.get("arch", "arch", next));
        QVERIFY(std::stoll(next) > m_site_now());
        QVERIFY(boxes.shown().empty()); // the schedule says nothing
        // The polling went on all the while: new events of the module still arrive.
        sim.bus().locked([&] { sim.bus().module(1)->generateEvents(4); });
        QTRY_COMPARE_WITH_TIMEOUT(rows(database, 1).size(), std::size_t{29}, kWait);
        // "Eksportuj" by hand: only the events since (no flag 32: all of them again, in a new file).
        win->action("ButEvents")->trigger();
        TFEv* ev = win->eventsWindow();
        boxes.answer(QMessageBox::Yes);
        ev->menuAction("MenuBackup")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, kWait);
        QCOMPARE(static_cast<int>(win->lastArchive().outcome),
                 static_cast<int>(ArchiveResult::Outcome::Written));
        QVERIFY(win->lastArchive().files[0] != first.files[0]);
        QTRY_VERIFY(boxes.shown().back().text.startsWith(QString::fromUtf8("Wyeksportowano zdarzeń: ")));
        QVERIFY(win->closeConfiguration(true));
    }

    static std::int64_t m_site_now() { return systemClock().localUnixNow(); }
};

VORTA_QTEST_MAIN(EventsDownloadTest)
#include "events_download_test.moc"
