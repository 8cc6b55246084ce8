// Presence control in the program: the real main window with a simulated module in process; a card at
// the module's reader turns the user's cell of "Kontrola obecności" present, and the presence report of
// the same configuration shows the passage in its tree.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "core/app/jobs/jobs.hpp"
#include "core/attendance/attendance_rules.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/sys/settings.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/password_dialog.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/attendance/presence_control_window.hpp"
#include "ui/attendance/presence_report_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "ui/common/message_box.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

// A job host whose pause does nothing, so the transfer jobs can be run directly in the test.
class PresenceHost final : public JobHost {
public:
    void pause(int) override {}
};
} // namespace

class PresenceControlTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

private slots:
    // Runs once for the test case: creates the data folder, points the VORTA_SETTINGS environment
    // variable into the temporary directory, and installs the memory settings.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void aPassAtTheReaderTurnsTheUsersCellPresent() {
        testing::InProcessSim sim;
        // An empty string from start means the simulator runs with one module at address 1.
        QCOMPARE(sim.start(dir(), {"--module", "1"}), QString());
        const fs::path file = dir() / "dane" / "site.kkd";
        {
            Configuration config;
            const std::string id = "ABCD000001";
            // The characters of the identifier string are passed to makeNew as raw bytes.
            config.makeNew(
                "site", "", sim.alias().toStdString(),
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
                {1});
            NewUser nu;
            nu.id = 7;
            nu.surname = "Kowalski";
            nu.firstName = "Jan";
            // The same card number is presented at the reader below.
            nu.card = "000000ABCD";
            nu.present = true;
            QVERIFY(config.store.createUser(nu) != nullptr);
            config.relinkModuleRecords();
            TChn chn;
            QVERIFY(chn.setPort(sim.alias().toStdString()) && chn.init());
            ChnTransferRequests link(chn);
            JobList list;
            PresenceHost host;
            TransferJobs jobs(config, link, list, host);
            QueueItem item;
            item.type = kJobRegisterAll;
            // Registers the modules and then writes all users to them, before the file is saved.
            jobs.registerAll(item);
            item.type = kJobWrite;
            item.kind = kTransferAll;
            jobs.writeJob(item);
            // Closes the port so the main window can open it afterwards.
            chn.Close();
            TFileIO io(config);
            QVERIFY(io.write(file.string(), kFixedKey));
        }
        ScriptedMessageBoxes boxes;
        auto win = testing::loggedInMainWindow(dir(), kWait);
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        // Waits until there is no priming window or it is hidden.
        QTRY_VERIFY_WITH_TIMEOUT(win->primingWindow() == nullptr || !win->primingWindow()->isVisible(),
                                 kWait);
        AttendanceRule rule;
        rule.set(1, false, kTerminalA);
        rule.set(1, true, kTerminalB);
        // Stores the rule in the site's event database; the report later takes the first stored
        // rule.
        QCOMPARE(addRule(win->site().events(), rule), RuleSave::Saved);

        win->showPresenceControl();
        TFObec* obec = win->presenceControlWindow();
        QVERIFY(obec != nullptr && obec->isVisible());
        obec->setEntry(7, true);
        QVERIFY(obec->control().record(7) != nullptr);
        // Before any passage, user 7 is absent and the cell is grey 234,234,234.
        QCOMPARE(obec->control().record(7)->state, kStateAbsent);
        QCOMPARE(obec->grid()->item(0, 0)->background().color(), QColor(234, 234, 234));

        // Presents the card at reader A of module 1; the simulator's answer must begin with
        // "granted".
        QCOMPARE(QString::fromStdString(sim.control("pass 1 A 000000ABCD")).left(7),
                 QStringLiteral("granted"));
        QTRY_VERIFY_WITH_TIMEOUT(obec->control().record(7)->lastPassage != 0, kWait);
        // tick turns the recorded passage into the present state, the green cell and the count
        // label.
        obec->tick();
        QCOMPARE(obec->control().record(7)->state, kStatePresent);
        QCOMPARE(obec->grid()->item(0, 0)->background().color(), QColor(0, 255, 0));
        QCOMPARE(obec->presentLabel()->text(), QStringLiteral("Ilość użytkowników obecnych 1"));

        // The same passage in the presence report's tree once it is stored.
        win->showPresenceReport();
        TFStatEV* report = win->presenceReportWindow();
        report->chooseRule(listRules(win->site().events())->front());
        QSignalSpy ready(report, &TFStatEV::reportReady);
        // The import stores the passage a moment after it was read.
        for (int i = 0; i < 100 && report->tree()->topLevelItemCount() == 0; ++i) {
            QVERIFY(report->runReport());
            QVERIFY(ready.wait(kWait));
            if (report->tree()->topLevelItemCount() == 0)
                QTest::qWait(100);
        }
        QCOMPARE(report->tree()->topLevelItemCount(), 1);
        // The passage sits two levels below the report's single top item.
        QVERIFY(report->tree()->topLevelItem(0)->child(0)->child(0)->text(0).contains(
            QStringLiteral("Wejście 1:")));
        // Closes the configuration before the simulator goes out of scope.
        QVERIFY(win->closeConfiguration(true));
    }
};

VORTA_QTEST_MAIN(PresenceControlTest)
#include "presence_control_test.moc"
