// The windows and the worker share the open configuration: what the windows do to it while the link is
// open and the worker polls or runs a job. Each test runs the program's main window against the simulator
// on a pseudo-terminal served by a thread of the test.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/app/settings_rules.hpp"
#include "core/config/file_io.hpp"
#include "core/sys/settings.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/app/settings_window.hpp"
#include "ui/controller/new_config_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr const char* kOwnerSystemId = "12AB34CD56";
constexpr std::array<int, 3> kUsers = {10, 11, 12}; // added in the program: written by the job

// Builds the four serial bytes of a module from its address; the address becomes the last byte
// through a uint8_t cast, so it matches the hex digits that moduleArg puts after "0A0B0C".
std::array<std::uint8_t, 4> serialOf(int address) {
    return {0x0A, 0x0B, 0x0C, static_cast<std::uint8_t>(address)};
}
// Formats one simulator "--module" argument: the decimal address, the serial with the address as
// two lowercase hex digits, and the given system id, so address 12 gives
// "12,serial=0A0B0C0c,sysid=" followed by sysid.
QString moduleArg(int address, const char* sysid) {
    return QStringLiteral("%1,serial=0A0B0C%2,sysid=%3")
        .arg(address)
        .arg(address, 2, 16, QLatin1Char('0'))
        .arg(QLatin1String(sysid));
}
} // namespace

// Each test builds its own directory, settings, scripted message boxes, simulator and main window
// in init, and cleanup frees them again.
class ModelOwnerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Installed as the global settings by init, and unregistered in cleanup before it is freed.
    std::unique_ptr<MemorySettings> m_settings;
    // Lets a test queue the answer to the next message box and count the boxes that were shown.
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<testing::InProcessSim> m_sim;
    // Kept in a field so that cleanup destroys the window before the simulator.
    std::unique_ptr<MainWindow> m_win;

    fs::path dir() const { return m_dir->path().toStdString(); }

    /// The simulator with modules on the bus (their identifier, or another one).
    void startSim(const std::vector<int>& addresses, const char* sysid = kOwnerSystemId) {
        // QVERIFY2 returns only from this helper: the test is marked failed, but the calling test
        // function still runs on.
        QStringList args;
        for (const int a : addresses)
            args << QStringLiteral("--module") << moduleArg(a, sysid);
        const QString failure = m_sim->start(dir(), args);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    /// A configuration on the simulator's port: its modules registered (their serials), users 1 and 10..12
    /// in every module.
    std::string makeConfig(const std::vector<int>& addresses) {
        Configuration c;
        // Creates the configuration on the simulator's alias, with the owner identifier and the
        // given module addresses.
        c.makeNew("Wspolny", "opis", m_sim->alias().toStdString(), identifierBytes(kOwnerSystemId),
                  addresses);
        // Each module gets the same serial that startSim gave the simulated module at that
        // address.
        for (const int a : addresses)
            c.moduleByAddress(a)->record().setSerial(serialOf(a));
        for (const int id : {10, 11, 12}) {
            NewUser nu;
            nu.id = id;
            nu.surname = "Uzytkownik " + std::to_string(id);
            // The code is "2345" followed by the id, so user 10 gets "234510".
            nu.code = "2345" + std::to_string(id);
            nu.present = true;
            c.store.createUser(nu);
        }
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / "Wspolny.kkd").string();
        TFileIO io(c);
        // Gives back the written path, or an empty string when writing with kFixedKey fails.
        return io.write(path, kFixedKey) ? path : std::string();
    }

    // The window stays in m_win, so cleanup frees it and the worker that opening starts.
    void loginAndOpen(const std::string& path) {
        m_win = testing::loggedInMainWindow(dir());
        QVERIFY(m_win != nullptr);
        QVERIFY(m_win->openPath(path));
        QVERIFY(m_win->site().workerRunning());
    }

    // True only while the module is still in the configuration, has link 1 and has the expected
    // identity; a removed module gives false, so this can be polled in QTRY_VERIFY.
    bool answers(int address, std::uint8_t identity = kIdMatches) {
        const TKloc* k = m_win->site().configuration().moduleByAddress(address);
        return k != nullptr && k->link() == 1 && k->identity() == identity;
    }

    // Compares only the last line of the job list, and gives false when the list is empty.
    bool jobEnded(const std::string& endLine) const {
        const auto lines = m_win->site().jobList().lines();
        return !lines.empty() && lines.back().text == endLine;
    }

private slots:
    // Runs before each test, so every test starts with a fresh directory, settings and simulator;
    // the settings are installed before any window reads them.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_sim = std::make_unique<testing::InProcessSim>();
    }

    // Destroys in reverse order of use: the window first, while the simulator it talks to still
    // exists, and the settings pointer is cleared before the object it points at is freed.
    void cleanup() {
        m_win.reset();
        m_sim.reset();
        m_boxes.reset();
        setSettings(nullptr);
        m_settings.reset();
        m_dir.reset();
    }

    void closingAfterTheConverterWasUnpluggedStopsTheWorkerFirst() {
        startSim({1, 2});
        const std::string path = makeConfig({1, 2});
        loginAndOpen(path);
        QTRY_VERIFY_WITH_TIMEOUT(answers(1) && answers(2), kWait);
        m_sim->stop(); // the converter is unplugged: the port closes itself
        // Waits until the program's own channel notices that the port is gone.
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->site().chn().isOpen(), kWait);
        // The worker may still be running against the closed port; closing frees the images it walks.
        QVERIFY(m_win->closeConfiguration(false));
        QVERIFY(!m_win->site().workerRunning());
        // Closing empties the module list, so nothing is left for the worker to walk.
        QCOMPARE(m_win->site().configuration().modules.count(), 0);
    }

    void moduleRemovedFromTheListDuringAWriteLeavesTheOtherModulesUsersIntact() {
        startSim({1, 2, 3});
        const std::string path = makeConfig({1, 2, 3});
        loginAndOpen(path);
        QTRY_VERIFY_WITH_TIMEOUT(answers(1) && answers(2) && answers(3), kWait);
        // Slows the write down so that the test can catch it in the middle of module 2.
        m_sim->setPace(true); // the write takes as long as on the wire
        QVERIFY(m_win->site().queue().add(0, nullptr, 1, kTransferAll, kJobWrite));
        // Polls the job list until it has an open entry for address 2, the moment module 2 is
        // being written.
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (const JobEntry& e : m_win->site().jobList().entries())
                    if (e.address == 2 && e.open)
                        return true;
                return false;
            }(),
            kWait);
        // Module 2 is written right now: the module list removes it.
        m_win->showStructure();
        TLstDev* list = m_win->structureWindow();
        QVERIFY(list->selectAddress(2));
        // The Yes goes to the confirmation that removeSelected asks before it removes the module.
        m_boxes->answer(QMessageBox::Yes);
        list->removeSelected();
        // The module is gone from the configuration at once, while the job is still running.
        QVERIFY(m_win->site().configuration().moduleByAddress(2) == nullptr);
        // Waits until the write job adds its closing line to the job list.
        QTRY_VERIFY_WITH_TIMEOUT(jobEnded("Zakończenie zapisu danych."), kWait);
        m_sim->setPace(false);
        Configuration& c = m_win->site().configuration();
        // Holds the configuration lock while the store is read, because the worker still shares
        // it.
        const auto lock = c.lock();
        // No user-module record may be left for the removed address.
        for (const TRecUsrMod& r : c.store.userMods())
            QVERIFY(r.address() != 2);
        // Modules 1 and 3 must each hold every user of kUsers as synced, and the bytes in the
        // simulated module must equal the record that makeRecUsrKKD builds.
        for (const int a : {1, 3})
            for (const int id : kUsers) {
                TRecUsrMod* r = c.store.userModRecord(id, a);
                QVERIFY(r != nullptr);
                QCOMPARE(int(r->state()), int(TRecUsrMod::kSynced));
                const auto expected = makeRecUsrKKD(*c.store.userById(id), *r).b;
                // Reads the user slot under the simulated bus's own lock, because the simulator's
                // thread also changes it.
                const auto inModule = m_sim->bus().locked(
                    [&] { return m_sim->bus().module(a)->user(userIndexOfSlot(r->slot())); });
                // On a mismatch, the first 38 bytes of both records are printed in hex.
                QVERIFY2(
                    inModule == expected,
                    qPrintable(
                        QStringLiteral("module %1 user %2: %3 / %4")
                            .arg(a)
                            .arg(id)
                            .arg(QByteArray(reinterpret_cast<const char*>(inModule.data()), 38).toHex())
                            .arg(QByteArray(reinterpret_cast<const char*>(expected.data()), 38).toHex())));
            }
    }

    void identifierChangedInTheSettingsCountsForPollingAtOnce() {
        // The simulator answers with an identifier other than kOwnerSystemId, so module 1 first
        // shows as foreign.
        startSim({1}, "77AB34CD56");
        const std::string path = makeConfig({1});
        loginAndOpen(path);
        QTRY_VERIFY_WITH_TIMEOUT(
            m_win->site().configuration().moduleByAddress(1)->registration() == kRegForeign, kWait);
        SettingsWindow* s = m_win->settingsWindow();
        s->showWindow();
        // Setting the identifier to the simulator's one should make polling accept the module.
        s->identifierField()->setText(QStringLiteral("77AB34CD56"));
        // Confirms the question that closing the settings window asks.
        m_boxes->answer(QMessageBox::Yes);
        QVERIFY(s->closeWindow());
        QVERIFY(m_win->site().chn().isOpen()); // the link was not reopened
        // The match shows up through polling on the link that is already open.
        QTRY_VERIFY_WITH_TIMEOUT(answers(1), kWait);
        QCOMPARE(int(m_win->site().configuration().moduleByAddress(1)->registration()), int(kRegOwn));
    }

    void fileOpenWaitsWhileTheNewConfigurationWindowHoldsTheLink() {
        startSim({1});
        const std::string path = makeConfig({1});
        loginAndOpen(path);
        // The configuration is closed first, so the new-configuration window starts probing ports
        // on the program's link.
        QVERIFY(m_win->closeConfiguration(false));
        m_win->newConfiguration();
        NewConfigWindow* nw = m_win->newConfigWindow();
        QVERIFY(nw->busy()); // probing the ports on the program's link
        QVERIFY(m_win->site().linkHeldBySearch());
        // Opening is refused while the search holds the link, and no worker starts.
        QVERIFY(!m_win->openPath(path));
        QVERIFY(!m_win->configurationOpen());
        QVERIFY(!m_win->site().workerRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWait);
        QVERIFY(!m_win->site().linkHeldBySearch());
        // A configuration opened while the window stays open: its search takes the link from the worker and
        // gives it back.
        QVERIFY(m_win->openPath(path));
        QVERIFY(m_win->site().workerRunning());
        // Limits the search to addresses 1 and 2 on the simulator's port, picked by its alias.
        nw->setSearchRange(1, 2);
        nw->portBox()->setCurrentIndex(nw->portBox()->findText(m_sim->alias(), Qt::MatchStartsWith));
        // Starting the search stops the worker at once and blocks any further opening.
        nw->findModules();
        QVERIFY(nw->busy());
        QVERIFY(!m_win->site().workerRunning());
        QVERIFY(!m_win->openPath(path));
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWait);
        // Only address 1 exists on the simulator, so that is the only address found.
        QCOMPARE(nw->foundAddresses(), std::vector<int>{1});
        QVERIFY(m_win->site().chn().isOpen());
        // When the search ends, the link is still open and the worker runs again.
        QVERIFY(m_win->site().workerRunning());
        nw->close();
    }

    void newThenCancelKeepsTheOpenConfigurationAndItsLink() {
        startSim({1});
        const std::string path = makeConfig({1});
        loginAndOpen(path);
        // The number of boxes shown so far, compared again at the end.
        const std::size_t boxes = m_boxes->shown().size();
        m_win->newConfiguration();
        NewConfigWindow* nw = m_win->newConfigWindow();
        QVERIFY(nw->isVisible());
        QVERIFY(m_win->configurationOpen());
        // Waits for the window's first probe to finish before cancelling.
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWait);
        QPushButton* cancel = nullptr;
        // Finds the cancel button by its caption; if several buttons have it, the last one wins.
        for (QPushButton* b : nw->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Anuluj"))
                cancel = b;
        QVERIFY(cancel != nullptr);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!nw->isVisible());
        QVERIFY(m_win->configurationOpen());
        QCOMPARE(m_win->site().path(), path);
        QVERIFY(m_win->site().chn().isOpen());
        QVERIFY(m_win->site().workerRunning());
        QCOMPARE(m_boxes->shown().size(), boxes); // nothing was asked
    }
};

VORTA_QTEST_MAIN(ModelOwnerTest)
#include "model_owner_test.moc"
