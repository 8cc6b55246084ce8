// The module state window over a configuration whose modules' live states the test sets as the worker
// would: the sound follows the states at every update through a recording output, acknowledgements,
// blinking, the missing device, the pop-up and its refused close, the settings; and the built-in sounds.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>

#include "core/events/alarm_sound.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/events/fake_sound_output.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/notifier.hpp"
#include "ui/events/alarm_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;
using vorta::test::FakeSoundOutput;

namespace {

// Collects each desktop notification as one string "summary | body" in the list it is given, so
// the tests can count notifications and check how each one starts. It keeps only a reference, so
// the list must live at least as long as the window that owns this notifier.
class RecordingNotifier final : public DesktopNotifier {
public:
    explicit RecordingNotifier(QStringList& out) : m_out(out) {}
    void notify(const QString& summary, const QString& body) override { m_out << summary + " | " + body; }

private:
    QStringList& m_out;
};

// Group index for ackButton, textLabel and acknowledgeAlarm. In these tests it goes with
// alarm-table row 12: setRow(17, 12, 1) raises it, and acknowledging group 10 on module 17 turns
// that row's state from 1 to 2.
constexpr int kModuleTamperGroup = 10; // row 12
// Goes with row 21: acknowledgeAlarm on module 3 with this group clears the alarm that setRow(3,
// 21, 1) raised, and the sound stops at the next update.
constexpr int kAcFailureGroup = 17;    // row 21

} // namespace

// init gives each test slot a fresh configuration, and make builds the window over it. The test
// drives the window by writing live states and calling updateAlarms. cleanup destroys the window
// before the configuration its context points to.
class AlarmWindowTest : public QObject {
    Q_OBJECT

    MemorySettings m_settings;
    // Owned here. The window's context holds only the raw pointer, so cleanup must reset m_win
    // before this.
    std::unique_ptr<Configuration> m_config;
    // Non-owning pointer to the output after make moves it into the window. It is valid only while
    // m_win lives, and the tests read its starts, stops and playing from it.
    FakeSoundOutput* m_out = nullptr;
    QStringList m_notes;
    // Each acknowledgement the window asked for, as (address, group), in the order asked.
    QList<std::pair<int, int>> m_acks;
    // Counts configChanged calls, one per settings edit made in the window.
    int m_changed = 0;
    // The module list selection as the window sees it, read through selectedAddress and written
    // through chooseModule. 0 means nothing is selected, and then the alarming module is shown.
    int m_selected = 0;
    std::unique_ptr<TFSyg> m_win;

    // Writes one row's state through withLive, as the worker would. Rows are 1-based, so row 12 is
    // index 11. With answers false the link is set to 0, and such a module signals nothing.
    void setRow(int address, int row, int state, bool answers = true) {
        m_config->moduleByAddress(address)->withLive([&](TKlocLive& l) {
            l.link = answers ? 1 : 0;
            l.alarmTable[static_cast<std::size_t>(row - 1)].state = static_cast<std::uint8_t>(state);
        });
    }
    // Reads through a snapshot, so the test can see what the window's acknowledge path did to the
    // row.
    int state(int address, int row) {
        return m_config->moduleByAddress(address)
            ->liveSnapshot()
            .alarmTable[static_cast<std::size_t>(row - 1)]
            .state;
    }
    // The device flag decides whether the fake output has a device. The raw pointer is taken
    // before ownership moves. acknowledge records the request and then calls the real
    // acknowledgeAlarm, so the live row changes as it would in use.
    void make(bool device = true) {
        auto out = std::make_unique<FakeSoundOutput>();
        out->device = device;
        m_out = out.get();
        AlarmWindowContext ctx;
        ctx.config = m_config.get();
        ctx.selectedAddress = [this] { return m_selected; };
        ctx.chooseModule = [this](int address) { m_selected = address; };
        ctx.acknowledge = [this](int address, int group) {
            m_acks << std::make_pair(address, group);
            return acknowledgeAlarm(*m_config->moduleByAddress(address), group);
        };
        ctx.configChanged = [this] { ++m_changed; };
        m_win = std::make_unique<TFSyg>(std::move(ctx), std::move(out),
                                        std::make_unique<RecordingNotifier>(m_notes));
    }

private slots:
    // Settings stay installed for the whole run; cleanupTestCase clears the pointer before the
    // member goes away.
    void initTestCase() { setSettings(&m_settings); }
    void cleanupTestCase() { setSettings(nullptr); }

    // Builds two modules at addresses 3 and 17. Because setRow also sets link to 1, both modules
    // answer before any test starts.
    void init() {
        m_config = std::make_unique<Configuration>();
        const std::string id = "ABCD000001";
        m_config->makeNew(
            "site", "", "COM1",
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {3, 17});
        for (const int a : {3, 17})
            setRow(a, 1, 0);
        // Sound is on by default; the pop-up test switches it off before calling make.
        m_config->header.b[TConfigHeader::kSoundAlarms] = 1;
        m_notes.clear();
        m_acks.clear();
        m_changed = 0;
        m_selected = 0;
    }
    void cleanup() {
        // The window goes first because its context still points into m_config.
        m_win.reset();
        m_config.reset();
    }

    void theSoundFollowsTheStatesAtEveryUpdateAndStartsOnce() {
        make();
        // With no raised row, an update must not start the sound.
        m_win->updateAlarms();
        QCOMPARE(m_out->starts, 0);
        setRow(17, 12, 1);
        for (int i = 0; i < 4; ++i)
            m_win->updateAlarms();
        // Four updates over one standing alarm give one start, so starts counts transitions, not
        // updates.
        QCOMPARE(m_out->starts, 1);
        QCOMPARE(m_out->playing, std::string("resource:AL_1"));
        QCOMPARE(m_notes.size(), 1); // one notification per raised alarm
        QVERIFY(m_notes[0].startsWith(QStringLiteral("Sabotaż modułu | Moduł 17")));
        QCOMPARE(m_win->shownAddress(), 17); // nothing selected: the alarming module shows
        QVERIFY(m_win->alarmModules()->isVisibleTo(m_win.get()));
        QCOMPARE(m_win->alarmModules()->count(), 1);

        // A second alarm on another module; acknowledging one of them leaves the sound on.
        m_selected = 17;
        // Row 21 on module 3 is a second raised alarm; the window selection stays on 17.
        setRow(3, 21, 1);
        m_win->updateAlarms();
        QCOMPARE(m_notes.size(), 2);
        QCOMPARE(m_win->alarmModules()->count(), 2);
        QVERIFY(m_win->ackButton(kModuleTamperGroup)->isEnabled());
        // With 17 shown, the click acknowledges (17, group 10). The row becomes 2 and the button
        // turns off.
        QTest::mouseClick(m_win->ackButton(kModuleTamperGroup), Qt::LeftButton);
        QCOMPARE(m_acks, (QList<std::pair<int, int>>{{17, kModuleTamperGroup}}));
        QCOMPARE(state(17, 12), 2);
        QVERIFY(!m_win->ackButton(kModuleTamperGroup)->isEnabled());
        m_win->updateAlarms();
        // Row 21 on module 3 is still 1, so the sound neither stops nor starts again.
        QCOMPARE(m_out->stops, 0);
        QCOMPARE(m_out->starts, 1);

        // The other module's alarm is acknowledged elsewhere: the sound stops at the next update.
        acknowledgeAlarm(*m_config->moduleByAddress(3), kAcFailureGroup);
        m_win->updateAlarms();
        // One stop, and playing is emptied. The next update must not stop a second time.
        QCOMPARE(m_out->stops, 1);
        QCOMPARE(m_out->playing, std::string());
        m_win->updateAlarms();
        QCOMPARE(m_out->stops, 1);
        QCOMPARE(m_out->starts, 1);

        // A module without link signals nothing; the open door never sounds.
        setRow(3, 15, 1, false);
        setRow(17, 1, 1);
        m_win->updateAlarms();
        QCOMPARE(m_out->starts, 1);
        // Nothing counts toward the sound even though row 1 on module 17 holds 1.
        QVERIFY(!m_win->signal().sounds);
    }

    void theTableFollowsTheSelectionAndBlinksUnacknowledgedRows() {
        make();
        setRow(17, 12, 1);
        setRow(3, 15, 2);
        m_selected = 3;
        m_win->updateAlarms();
        // The selection wins over the alarming module when choosing what is shown.
        QCOMPARE(m_win->shownAddress(), 3);
        const int lowBattery = 13;
        // Row 15 of module 3 was set to 2. Here that lights group 13 steadily and leaves its
        // button off.
        QVERIFY(m_win->textLabel(lowBattery)->property("lit").toBool()); // acknowledged: steady
        QVERIFY(!m_win->ackButton(lowBattery)->isEnabled());
        // Module 3 has no tamper alarm, so that label stays dark.
        QVERIFY(!m_win->textLabel(kModuleTamperGroup)->property("lit").toBool());
        QCOMPARE(m_out->starts, 1); // another module's alarm sounds whichever module shows

        m_selected = 17;
        QList<bool> lit;
        for (int i = 0; i < 4; ++i) {
            m_win->updateAlarms();
            // An unacknowledged row alternates between lit and dark on each update. Its background
            // is red exactly when it is lit.
            lit << m_win->textLabel(kModuleTamperGroup)->property("lit").toBool();
            QCOMPARE(m_win->textLabel(kModuleTamperGroup)->palette().color(QPalette::Window) ==
                         QColor(255, 0, 0),
                     lit.back());
        }
        // Only the alternation is fixed; the starting phase may be either one.
        QCOMPARE(lit, (QList<bool>{lit[0], !lit[0], lit[0], !lit[0]}));

        // Inputs and the edit mode of the shown module.
        m_config->moduleByAddress(17)->withLive([](TKlocLive& l) {
            // Bits 2 and 7 drive indicators 2 and 7 to green. Indicator 0, left alone, stays grey.
            l.statusBits0[2] = 1;
            l.statusBits0[7] = 1;
            l.power.editMode = 1;
        });
        m_win->updateAlarms();
        QCOMPARE(m_win->indicator(2)->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(m_win->indicator(7)->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(m_win->indicator(0)->palette().color(QPalette::Window), QColor(128, 128, 128));
        QVERIFY(m_win->view().editMode);

        // A click in the list of alarming modules shows that one through the module list.
        m_selected = 0;
        // The list is made visible and the window shown so that the click reaches the list's
        // viewport.
        m_win->alarmModules()->setVisible(true);
        m_win->show();
        m_win->updateAlarms();
        // Item 0 is expected to be module 17, the one with a raised row.
        QListWidgetItem* item = m_win->alarmModules()->item(0);
        QVERIFY(item != nullptr);
        QTest::mouseClick(m_win->alarmModules()->viewport(), Qt::LeftButton, {},
                          m_win->alarmModules()->visualItemRect(item).center());
        QCOMPARE(m_selected, 17);
        QCOMPARE(m_win->shownAddress(), 17);
    }

    void withoutADeviceTheNoticeShowsOnceAndTheBlinkingGoesOn() {
        // The output reports no device.
        make(false);
        m_win->show();
        setRow(17, 12, 1);
        m_selected = 17;
        QList<bool> lit;
        for (int i = 0; i < 3; ++i) {
            m_win->updateAlarms();
            lit << m_win->textLabel(kModuleTamperGroup)->property("lit").toBool();
        }
        // Without a device nothing is started, yet the notice appears and the blinking goes on.
        QCOMPARE(m_out->starts, 0);
        QVERIFY(m_win->noticeLabel()->isVisible());
        QCOMPARE(m_win->noticeLabel()->text(),
                 QStringLiteral("Brak urządzenia dźwiękowego – sygnalizacja tylko na ekranie"));
        QCOMPARE(lit, (QList<bool>{lit[0], !lit[0], lit[0]}));
        QCOMPARE(m_notes.size(), 1); // the notification still goes out
        // VORTA_SHOT_DIR: a picture of the window for a look by eye (lit phase, an acknowledged row beside).
        if (const QByteArray out = qgetenv("VORTA_SHOT_DIR"); !out.isEmpty()) {
            // Row 21 acknowledged so that the picture shows a steady row beside the blinking one.
            setRow(17, 21, 2);
            m_win->updateAlarms();
            // The phase flips on each update, so one extra update lands on the lit phase.
            if (!m_win->textLabel(kModuleTamperGroup)->property("lit").toBool())
                m_win->updateAlarms();
            m_win->grab().save(QString::fromUtf8(out) + "/alarm.png");
        }
        // Never acknowledged, so the button stays enabled.
        QVERIFY(m_win->ackButton(kModuleTamperGroup)->isEnabled());
    }

    void soundOffPopupOnAndOnlyTheOperatorsCloseIsRefused() {
        m_config->header.b[TConfigHeader::kSoundAlarms] = 0;
        m_config->header.b[TConfigHeader::kPopupAlarms] = 1;
        make();
        // Hidden until an alarm arrives.
        QVERIFY(!m_win->isVisible());
        setRow(17, 12, 1);
        m_win->updateAlarms();
        QCOMPARE(m_out->starts, 0);  // the sound is off
        QVERIFY(m_win->isVisible()); // the window pops up
        QVERIFY(!m_win->close());    // the operator may not close it while the alarm waits
        QVERIFY(m_win->isVisible());
        m_win->stopSignalling(); // the configuration closes: it goes whatever the alarms
        QVERIFY(!m_win->isVisible());
        // Once acknowledged no alarm waits, so the later close is accepted.
        acknowledgeAlarm(*m_config->moduleByAddress(17), kModuleTamperGroup);
        m_win->show();
        m_win->updateAlarms();
        QVERIFY(m_win->close());
    }

    void closingTheConfigurationAndLosingTheLinkStopTheSound() {
        make();
        setRow(17, 12, 1);
        // Enabling runs an update at once, so the standing alarm starts the sound without
        // updateAlarms.
        m_win->enable(true);
        QVERIFY(m_win->enabled());
        QCOMPARE(m_out->starts, 1); // enabling updates at once
        m_win->enable(false);
        QVERIFY(!m_win->enabled());
        // Disabling stops the sound.
        QCOMPARE(m_out->stops, 1);
        m_win->enable(true);
        QCOMPARE(m_out->starts, 2);
        QCOMPARE(m_notes.size(), 2); // the link came back: the waiting alarm is told again
        m_win->stopSignalling();
        // stopSignalling stops the sound that the second enable started.
        QCOMPARE(m_out->stops, 2);
        m_win->enable(false);
    }

    void theSettingsAreEditedInTheWindowAndAnUnplayableFileFallsBack() {
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.wav");
        { std::ofstream(bad.toStdString()) << "not a wave"; }
        make();
        QVERIFY(m_win->soundBox()->isChecked());
        QVERIFY(!m_win->popupBox()->isChecked());
        m_win->popupBox()->setChecked(true);
        // Each checkbox writes the header immediately.
        QCOMPARE(int{m_config->header.b[TConfigHeader::kPopupAlarms]}, 1);
        m_win->soundBox()->setChecked(false);
        QCOMPARE(int{m_config->header.b[TConfigHeader::kSoundAlarms]}, 0);
        m_win->soundBox()->setChecked(true);
        ScriptedFileDialogs dialogs;
        dialogs.answer(bad);
        QTest::mouseClick(m_win->soundFileButton(), Qt::LeftButton);
        QCOMPARE(QString::fromStdString(m_config->header.alarmSound()), bad);
        QCOMPARE(m_win->soundFileEdit()->text(), bad);
        // Four changes: pop-up on, sound off, sound on, file chosen.
        QCOMPARE(m_changed, 4);
        QTest::mouseClick(m_win->soundFileButton(), Qt::LeftButton); // Cancel changes nothing
        QCOMPARE(m_changed, 4);

        setRow(17, 12, 1);
        m_win->updateAlarms();
        // The unplayable file falls back to the built-in alarm, and the notice reports the
        // failure.
        QCOMPARE(m_out->playing, std::string("resource:AL_1"));
        QVERIFY(m_win->noticeLabel()->text().startsWith(QStringLiteral("Nie można odtworzyć pliku")));

        // A configuration loaded shows its own settings without marking anything changed.
        m_config->header.b[TConfigHeader::kPopupAlarms] = 0;
        // Reloading takes the header value 0 into the box without a configChanged call.
        m_win->configurationLoaded();
        QVERIFY(!m_win->popupBox()->isChecked());
        QCOMPARE(m_changed, 4);
    }

    void theBuiltInSoundsArePcmLoopsThatAreNotSilent() {
        // Checks both built-in resources the same way.
        for (const char* name : {kAlarmSoundResource, kGongSoundResource}) {
            QFile f(QStringLiteral(":/sounds/%1.wav").arg(QString::fromLatin1(name)));
            QVERIFY2(f.open(QIODevice::ReadOnly), name);
            const QByteArray bytes = f.readAll();
            const auto w = parseWave(
                std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                              static_cast<std::size_t>(bytes.size())));
            QVERIFY2(w.has_value(), name);
            QCOMPARE(w->bitsPerSample, 16);
            QCOMPARE(w->channels, 1);
            QCOMPARE(w->sampleRate, 22050);
            // Length in seconds: for example 44100 frames at 22050 Hz give 2.0 s, which lies
            // within 0.5 to 3.0.
            const double seconds = static_cast<double>(w->frames()) / w->sampleRate;
            QVERIFY2(seconds >= 0.5 && seconds <= 3.0, name);
            double sum = 0;
            int peak = 0;
            for (const std::int16_t s : w->samples) {
                // Sum of squares for the RMS. An RMS above 1000 on the 16-bit scale rules out
                // silence.
                sum += static_cast<double>(s) * s;
                peak = std::max(peak, std::abs(static_cast<int>(s)));
            }
            QVERIFY2(std::sqrt(sum / static_cast<double>(w->samples.size())) > 1000.0, name); // not silent
            // No sample reaches full positive scale.
            QVERIFY2(peak < 32767, name);                                                     // not clipped
            // The loop is clean: it starts at zero and the step across the seam is no larger than the steps
            // beside it (no click).
            const std::size_t n = w->samples.size();
            const auto step = [&](std::size_t i, std::size_t j) {
                // The int16 values are promoted to int before subtracting, so the difference
                // cannot overflow.
                return std::abs(w->samples[i] - w->samples[j]);
            };
            // The loop must start near zero, within 300.
            QVERIFY2(std::abs(static_cast<int>(w->samples.front())) < 300, name);
            // The step from the last sample to the first may be at most 1.5 times the larger
            // neighbouring step. With neighbours 40 and 60 it may be up to 90. The 1 lets a flat
            // edge still allow a seam step of 1.
            QVERIFY2(2 * step(n - 1, 0) <= 3 * std::max({step(n - 2, n - 1), step(0, 1), 1}), name);
        }
    }
};

VORTA_QTEST_MAIN(AlarmWindowTest)
#include "alarm_window_test.moc"
