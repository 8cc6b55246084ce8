// End to end: the program with a registered simulated module 17 at address 17. A module tamper raised in the
// simulator blinks red in the module state window within a pass, plays the alarm sound and tells the
// desktop once; the operator's acknowledgement is stored as the program event "Obsłużenie alarmu" /
// "Sabotaż modułu" with the module's address and the login, as `vorta events list` shows it, and the sound
// stops at the next update. The events window's "Podgląd użytkownika" shows that row in the user preview.
#include <QAction>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <memory>

#include "core/app/jobs/jobs.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/events/fake_sound_output.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/notifier.hpp"
#include "ui/events/alarm_window.hpp"
#include "ui/events/events_model.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/user_preview_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr int kAddress = 17;
constexpr int kE2eTamperGroup = 10; // row 12: status byte 6, bit 128

class AlarmHost final : public JobHost {
public:
    void pause(int) override {}
};

class E2eNotifier final : public DesktopNotifier {
public:
    explicit E2eNotifier(QStringList& out) : m_out(out) {}
    void notify(const QString& summary, const QString& body) override { m_out << summary + " | " + body; }

private:
    QStringList& m_out;
};

/// Forwards to an output the test keeps (the window owns what the environment makes).
class SharedOutput final : public SoundOutput {
public:
    explicit SharedOutput(SoundOutput& to) : m_to(to) {}
    bool deviceAvailable() const override { return m_to.deviceAvailable(); }
    bool playFile(const fs::path& path) override { return m_to.playFile(path); }
    bool playResource(const std::string& name) override { return m_to.playResource(name); }
    void stop() override { m_to.stop(); }

private:
    SoundOutput& m_to;
};

} // namespace

class AlarmE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

    /// A configuration whose module 17 is registered and holds its data, the alarm sound switched on.
    void makeSite(testing::InProcessSim& sim, const fs::path& file) {
        Configuration config;
        const std::string id = "ABCD000001";
        config.makeNew(
            "site", "", sim.alias().toStdString(),
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {kAddress});
        TChn chn;
        QVERIFY(chn.setPort(sim.alias().toStdString()) && chn.init());
        ChnTransferRequests link(chn);
        JobList list;
        AlarmHost host;
        TransferJobs jobs(config, link, list, host);
        QueueItem item;
        item.type = kJobRegisterAll;
        jobs.registerAll(item);
        item.type = kJobWrite;
        item.kind = kTransferAll;
        jobs.writeJob(item);
        chn.Close();
        config.header.b[TConfigHeader::kSoundAlarms] = 1;
        TFileIO io(config);
        QVERIFY(io.write(file.string(), kFixedKey));
    }

    std::vector<EventRow> programRows(const fs::path& database) {
        TFDataMod db;
        if (!fs::exists(database) || !db.openDatabase(database))
            return {};
        EventSelection s;
        s.newestFirst = false;
        auto r = readEventRows(db, s);
        db.closeDatabase();
        std::vector<EventRow> out;
        for (const EventRow& row : r.value_or(std::vector<EventRow>{}))
            if (row.kind == 101 && row.detail > 100)
                out.push_back(row);
        return out;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void aTamperIsSignalledHeardAcknowledgedAndRecorded() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", QStringLiteral("%1,sysid=ABCD000001").arg(kAddress)}),
                 QString());
        const fs::path file = dir() / "dane" / "site.kkd";
        makeSite(sim, file);

        test::FakeSoundOutput sound;
        QStringList notes;
        MainWindowEnv env;
        env.mainPath = dir();
        env.soundOutput = [&sound] { return std::make_unique<SharedOutput>(sound); };
        env.notifier = [&notes] { return std::make_unique<E2eNotifier>(notes); };
        ScriptedMessageBoxes boxes;
        auto win = testing::loggedInMainWindow(env, kWait);
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        TKloc* module = win->site().configuration().moduleByAddress(kAddress);
        QTRY_COMPARE_WITH_TIMEOUT(int{module->liveSnapshot().link}, 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(win->alarmWindow()->enabled(), kWait); // the timer follows the open link

        // "Stan modułu" of the module list opens the window on the selected module.
        win->showStructure();
        TLstDev* list = win->structureWindow();
        QVERIFY(list->selectAddress(kAddress));
        QVERIFY(list->moduleStateButton()->isEnabled());
        QTest::mouseClick(list->moduleStateButton(), Qt::LeftButton);
        TFSyg* alarms = win->alarmWindow();
        QVERIFY(alarms->isVisible());
        QCOMPARE(alarms->shownAddress(), kAddress);
        QCOMPARE(sound.starts, 0);

        QCOMPARE(sim.control(QStringLiteral("status %1 6 128 on").arg(kAddress).toStdString()).rfind("ok", 0),
                 0u);
        QLabel* text = alarms->textLabel(kE2eTamperGroup);
        QCOMPARE(text->text(), QStringLiteral("Sabotaż modułu"));
        QTRY_VERIFY_WITH_TIMEOUT(alarms->view().groups[kE2eTamperGroup].state == 1, kWait);
        // It blinks red: lit and plain in turn.
        QTRY_VERIFY_WITH_TIMEOUT(text->palette().color(QPalette::Window) == QColor(255, 0, 0), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(text->palette().color(QPalette::Window) != QColor(255, 0, 0), kWait);
        QCOMPARE(sound.playing, std::string("resource:AL_1"));
        QCOMPARE(sound.starts, 1);
        QCOMPARE(notes.size(), 1);
        QVERIFY2(notes[0].startsWith(QStringLiteral("Sabotaż modułu | Moduł 17")), qPrintable(notes[0]));

        // The acknowledgement: one program event, and the sound stops at the next update.
        QToolButton* ack = alarms->ackButton(kE2eTamperGroup);
        QVERIFY(ack->isEnabled());
        QTest::mouseClick(ack, Qt::LeftButton);
        QCOMPARE(int{module->liveSnapshot().alarmTable[11].state}, 2);
        QTRY_COMPARE_WITH_TIMEOUT(sound.stops, 1, kWait);
        QCOMPARE(sound.starts, 1);
        QCOMPARE(notes.size(), 1);
        const fs::path database = dir() / "dane" / "site" / "site.s3db";
        QTRY_COMPARE_WITH_TIMEOUT(programRows(database).size(), std::size_t{1}, kWait);
        const EventRow row = programRows(database).front();
        QCOMPARE(row.detail, 112);
        QCOMPARE(row.address, kAddress);
        QCOMPARE(QString::fromStdString(row.userText), QStringLiteral("vrbex"));

        // The events window's row in the user preview.
        win->showEvents(0);
        TFEv* events = win->eventsWindow();
        QTRY_VERIFY_WITH_TIMEOUT(events->model()->rowCount() > 0, kWait);
        int at = -1;
        for (int i = 0; i < events->model()->rowCount(); ++i)
            if (const EventRow* r = events->model()->rowAt(i);
                r != nullptr && r->kind == 101 && r->detail == 112)
                at = i;
        QVERIFY(at >= 0);
        events->grid()->setCurrentIndex(events->model()->index(at, 0));
        auto* previewAction = events->findChild<QAction*>(QStringLiteral("MenuUserPreview"));
        QVERIFY(previewAction != nullptr);
        QVERIFY(previewAction->isEnabled());
        previewAction->trigger();
        TForm2* preview = win->previewWindow();
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->cellText(0, 0), QStringLiteral("vrbex"));
        QVERIFY2(preview->cellText(4, 0).startsWith(QStringLiteral("Obsłużenie alarmu Sabotaż modułu")),
                 qPrintable(preview->cellText(4, 0)));
        QVERIFY(!preview->cellText(2, 0).isEmpty());

        // Closing the configuration ends the signalling.
        QVERIFY(win->closeConfiguration(true));
        QVERIFY(!alarms->isVisible());
        QVERIFY(!alarms->enabled());
        win.reset();

        // The command-line tool reads the row as the program does.
        QProcess cli;
        cli.start(QString(VORTA_CLI_PROGRAM),
                  {"events", "list", "--db", QString::fromStdString(database.string())});
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitCode(), 0);
        const QString listed = QString::fromUtf8(cli.readAllStandardOutput());
        QVERIFY2(listed.contains(QStringLiteral("Obsłużenie alarmu")) &&
                     listed.contains(QStringLiteral("Sabotaż modułu")),
                 qPrintable(listed));
    }
};

VORTA_QTEST_MAIN(AlarmE2eTest)
#include "alarm_e2e_test.moc"
