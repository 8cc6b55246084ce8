// End to end against the simulator: log in, create a new configuration whose module search finds
// the simulated modules, save, reopen, and watch the link come up (receive indicator and bus overview
// green), then close and exit. The simulator runs on a pseudo-terminal served by a thread of the test.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/config/file_io.hpp"
#include "core/sys/settings.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/controller/new_config_window.hpp"
#include "ui/link/bus_overview_window.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "ui/structure/options_panel.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr const char* kSimSystemId = "12AB34CD56";
} // namespace

class E2eSimTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testing::InProcessSim m_sim;
    MemorySettings m_settings;

    fs::path dir() const { return m_dir.path().toStdString(); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        setSettings(&m_settings);
        const QString id = QString::fromLatin1(kSimSystemId);
        const QString failure =
            m_sim.start(dir(), {"--module", "1,sysid=" + id + ",events=3", "--module", "2,sysid=" + id,
                                "--module", "3,factory", "--module", "4,sysid=FFFF000001"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase() {
        setSettings(nullptr);
        m_sim.stop();
    }

    void newConfigurationFindsTheModulesAndTheLinkComesUpAfterReopening() {
        ScriptedMessageBoxes boxes;
        MainWindowEnv env;
        env.mainPath = dir();
        int ended = -1;
        env.endProgram = [&ended](int code) { ended = code; };
        auto win = std::make_unique<MainWindow>(env);
        win->prepareLogin();
        win->show();
        win->startIdle();
        QTRY_VERIFY(win->passwordDialog()->isVisible());
        QTest::mouseClick(win->passwordDialog()->okButton(), Qt::LeftButton); // "vrbex" / "47290"
        QTRY_VERIFY(win->isEnabled());

        // New configuration: the port list probes the simulator's converter.
        win->newConfiguration();
        NewConfigWindow* nw = win->newConfigWindow();
        QVERIFY(nw->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy() && nw->portBox()->count() > 0, kWaitShort);
        const int entry =
            nw->portBox()->findText(m_sim.alias() + QStringLiteral(" Konwerter USB <--> RS485"));
        QVERIFY2(entry >= 0, qPrintable(nw->portBox()->itemText(0)));
        nw->portBox()->setCurrentIndex(entry);
        nw->nameField()->setText("Demo");
        nw->identifierField()->setText(QString::fromLatin1(kSimSystemId));
        // "Stop" ends a search of the whole bus early.
        QTest::mouseClick(nw->findButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(nw->progressBar()->value() >= 3, kWaitShort);
        QTest::mouseClick(nw->stopButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWaitShort);
        QVERIFY(nw->progressBar()->value() < 255);
        QVERIFY(nw->findButton()->isEnabled());
        nw->setSearchRange(1, 6);
        QTest::mouseClick(nw->findButton(), Qt::LeftButton);
        QVERIFY(nw->stopButton()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWaitShort);
        QCOMPARE(nw->foundAddresses(), (std::vector<int>{1, 2, 3, 4}));
        QCOMPARE(nw->modulesList()->count(), 4);
        QVERIFY(nw->ok());
        const std::string path = (dir() / "dane" / "Demo.kkd").string();
        QCOMPARE(win->site().path(), path);
        QVERIFY(fs::exists(path));
        QVERIFY(!win->modified());

        // Reopen: the link opens by itself and the registered modules answer.
        QVERIFY(win->closeConfiguration(true));
        QVERIFY(!win->site().chn().isOpen());
        QVERIFY(win->openPath(path));
        QCOMPARE(win->site().configuration().modules.count(), 4);
        QVERIFY(win->site().chn().isOpen());
        QVERIFY(win->site().workerRunning());
        QTRY_COMPARE_WITH_TIMEOUT(win->rxColour(), RxColour::Green, kWaitShort);
        BusOverviewWindow* bus = win->busOverview();
        bus->show();
        const QColor green(0, 255, 0);
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(1), green, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(2), green, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(0), green, kWaitShort); // the converter
        QCOMPARE(bus->cellColour(3), QColor(192, 192, 192)); // factory-fresh: identity not confirmed
        QCOMPARE(bus->cellColour(9), QColor(128, 128, 128)); // no module there
        QVERIFY(bus->cellSecondLine(1).toInt() > 0);
        bus->clearCounters();
        QCOMPARE(bus->cellSecondLine(9), QStringLiteral("0"));

        // The module list registers the factory-fresh module 3 through the worker.
        win->showStructure();
        TLstDev* list = win->structureWindow();
        QVERIFY(list->selectAddress(3));
        TKloc* fresh = win->site().configuration().moduleByAddress(3);
        QTRY_COMPARE_WITH_TIMEOUT(fresh->registration(), std::uint8_t{kRegFactory}, kWaitShort);
        boxes.answer(QMessageBox::Yes);
        list->registerSelected();
        QVERIFY(boxes.shown().back().text.startsWith(QStringLiteral("Wykryto moduł kontrolera przejścia")));
        QTRY_VERIFY_WITH_TIMEOUT(win->jobWindow() != nullptr && win->jobWindow()->isVisible(), kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->jobWindow()->jobRunning(), kWaitShort);
        QTest::mouseClick(win->jobWindow()->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!win->jobWindow()->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(fresh->identity(), std::uint8_t{kIdMatches}, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(3), green, kWaitShort);
        QTRY_COMPARE(win->idleState(), 2);

        // An access time changed on the PC differs from the module's once its options are read back; the
        // comparison takes the module's value into the program and the options panel shows it.
        QVERIFY(list->selectAddress(1));
        QSpinBox* access = list->optionsPanel()->accessTimeBox();
        const int moduleValue = access->value();
        access->setValue(moduleValue == 9 ? 8 : 9);
        QVERIFY(access->value() != moduleValue);
        boxes.answer(QMessageBox::Yes);
        list->readSelected();
        QTRY_VERIFY_WITH_TIMEOUT(win->jobWindow() != nullptr && win->jobWindow()->isVisible(), kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->jobWindow()->jobRunning(), kWaitShort);
        QTest::mouseClick(win->jobWindow()->okButton(), Qt::LeftButton);
        QTRY_COMPARE(win->idleState(), 2);
        win->openComparison(1);
        ComparisonWindow* compare = win->comparisonWindow();
        QVERIFY(compare != nullptr && compare->isVisible());
        const auto& rows = compare->rows(ComparisonWindow::OptionsPanel);
        QVERIFY(std::any_of(rows.begin(), rows.end(), [](const CompareRow& r) { return r.bit == kCatDoor; }));
        compare->decideAll(ComparisonWindow::OptionsPanel, Decision::ToProgram);
        compare->apply();
        QCOMPARE(access->value(), moduleValue);
        QVERIFY(win->modified());
        QTRY_COMPARE(win->idleState(), 2);
        list->hide();

        // Read all: the job runs on the worker and its progress window shows the lines.
        boxes.answer(QMessageBox::Yes);
        win->readAll();
        QTRY_VERIFY_WITH_TIMEOUT(win->jobWindow() != nullptr && win->jobWindow()->isVisible(), kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->jobWindow()->jobRunning(), kWaitShort);
        QVERIFY(win->jobWindow()->lines()->count() > 0);
        QTest::mouseClick(win->jobWindow()->okButton(), Qt::LeftButton);
        QTRY_VERIFY(!win->jobWindow()->isVisible());
        QTRY_COMPARE(win->idleState(), 2);
        // Closing the job list compares all modules under the mass progress window, which closes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(win->massProgressWindow() != nullptr, kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->massProgressWindow()->isVisible(), kWaitShort);

        // Close, then exit.
        QVERIFY(win->closeConfiguration(true));
        QVERIFY(!win->site().chn().isOpen());
        QVERIFY(!win->site().workerRunning());
        boxes.answer(QMessageBox::Yes);
        QVERIFY(win->close());
        QCOMPARE(ended, -1);
        for (const auto& shown : boxes.shown())
            QVERIFY2(shown.kind == QStringLiteral("question"), qPrintable(shown.text));
    }
};

VORTA_QTEST_MAIN(E2eSimTest)
#include "e2e_sim_test.moc"
