// "Kontrola obecności" on a real event database without a link: the properties dialog stores the log-out at
// the exit hour and shows it again, with its controls enabled as the stored time control asks; the cells
// show the user's photo, and the placeholder for a user without one or whose file is gone; the details
// name the weekly schedule and the rule.
#include <QCheckBox>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <filesystem>
#include <memory>

#include "core/attendance/attendance_rules.hpp"
#include "core/events/event_database.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/settings.hpp"
#include "core/users/user_edit.hpp"
#include "ui/attendance/presence_control_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "ui/common/message_box.hpp"

using namespace vorta;
using namespace vorta::ui;

class PresencePropertiesTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    std::unique_ptr<TFDataMod> m_db;

    void addUser(int id, const char* surname, const QString& photo) {
        {
            const ModelLock lock = m_cfg->lock();
            NewUser u;
            u.id = id;
            u.surname = surname;
            QVERIFY(m_cfg->store.createUser(u) != nullptr);
        }
        if (!photo.isEmpty()) // takes the lock itself
            QVERIFY(storeUserPhoto(m_cfg->store, id, photo.toStdString()));
    }
    std::unique_ptr<TFObec> window() {
        PresenceControlContext ctx;
        ctx.db = m_db.get();
        ctx.config = m_cfg.get();
        auto w = std::make_unique<TFObec>(ctx);
        w->showWindow();
        return w;
    }
    static QTableWidgetItem* cellOf(const TFObec& w, const QString& name) {
        for (int r = 0; r < w.grid()->rowCount(); ++r)
            for (int c = 0; c < w.grid()->columnCount(); ++c)
                if (QTableWidgetItem* item = w.grid()->item(r, c); item && item->text().startsWith(name))
                    return item;
        return nullptr;
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("t", "", "COM1", id, {1});
        m_db = std::make_unique<TFDataMod>("vorta-ui-presence-props-" +
                                           std::to_string(QCoreApplication::applicationPid()));
        // A database of its own for each test.
        QVERIFY(m_db->openDatabase(std::filesystem::path(m_dir.path().toStdString()) /
                                   (std::string(QTest::currentTestFunction()) + ".s3db")));
    }
    void cleanup() {
        m_db.reset();
        m_cfg.reset();
        setSettings(nullptr);
    }

    void theLogOutAtTheExitHourIsStoredAndShownAgain() {
        addUser(7, "Nowak", {});
        auto w = window();
        w->setEntry(7, true);
        w->grid()->setCurrentCell(0, 0);
        w->tick(); // the timer's redraw keeps the selection the dialog works on
        TFPropObec* dialog = w->openProperties();
        QVERIFY(dialog != nullptr);
        auto* byHours = dialog->findChild<QRadioButton*>("RadioControl1");
        auto* byWeekly = dialog->findChild<QRadioButton*>("RadioControl2");
        auto* atTime = dialog->findChild<QRadioButton*>("RadioLogOutAtTime");
        auto* atHourOut = dialog->findChild<QRadioButton*>("RadioLogOutAtHourOut");
        auto* logOutTime = dialog->findChild<QTimeEdit*>("TimeLogOut");
        QVERIFY(byHours && byWeekly && atTime && atHourOut && logOutTime);
        QVERIFY(!atHourOut->isEnabled()); // no time control: no hour out
        byHours->click();
        QVERIFY(atHourOut->isEnabled());
        dialog->findChild<QCheckBox*>("ChBoxLogOut")->setChecked(true);
        logOutTime->setTime(QTime(20, 0));
        atHourOut->click();
        QVERIFY(!logOutTime->isEnabled());
        dialog->accept();

        const auto stored = loadPresenceSettings(*m_db).value();
        QCOMPARE(stored.size(), std::size_t{1});
        QCOMPARE(stored[0].timeControl, 1);
        QCOMPARE(stored[0].logOutKind, kLogOutAtHourOut);
        QCOMPARE(stored[0].logOut, std::int64_t{16 * 3600}); // the hour out, not the 20:00 picked before
        QCOMPARE(stored[0].options & 1, 1);

        // Read back in a new window: the choice and the enabling of the stored time control.
        w.reset();
        w = window();
        w->grid()->setCurrentCell(0, 0);
        dialog = w->openProperties();
        QVERIFY(dialog != nullptr);
        atHourOut = dialog->findChild<QRadioButton*>("RadioLogOutAtHourOut");
        QVERIFY(atHourOut->isChecked() && atHourOut->isEnabled());
        QVERIFY(!dialog->findChild<QTimeEdit*>("TimeLogOut")->isEnabled());
        QVERIFY(dialog->findChild<QCheckBox*>("ChBoxLogOut")->isChecked());
        // A weekly schedule has no hour out: the choice falls back to the picker's time.
        dialog->findChild<QRadioButton*>("RadioControl2")->click();
        QVERIFY(!atHourOut->isEnabled());
        QVERIFY(dialog->findChild<QRadioButton*>("RadioLogOutAtTime")->isChecked());
        QVERIFY(dialog->findChild<QTimeEdit*>("TimeLogOut")->isEnabled());
        dialog->reject();
    }

    void cellsShowThePhotoOrThePlaceholder() {
        QImage red(40, 40, QImage::Format_RGB32);
        red.fill(Qt::red);
        const QString photo = m_dir.filePath("nowak.png");
        QVERIFY(red.save(photo));
        addUser(7, "Nowak", photo);
        addUser(8, "Kowal", {});
        addUser(9, "Lis", m_dir.filePath("gone.png")); // the file was deleted
        auto w = window();
        w->setEntry(0, true);
        const auto picture = [&](const char* name) {
            const QTableWidgetItem* item = cellOf(*w, QString::fromLatin1(name));
            return item != nullptr ? item->data(Qt::DecorationRole).value<QPixmap>().toImage() : QImage();
        };
        const QImage nowak = picture("Nowak");
        QVERIFY(!nowak.isNull());
        QCOMPARE(nowak.pixelColor(nowak.width() / 2, nowak.height() / 2), QColor(Qt::red));
        const QImage placeholder = picture("Kowal");
        QVERIFY(!placeholder.isNull());
        QCOMPARE(placeholder.pixelColor(0, 0), QColor(235, 235, 235)); // the placeholder's background
        QCOMPARE(picture("Lis"), placeholder);
    }

    void detailsShowTheWeeklyScheduleAndTheRuleByName() {
        addUser(7, "Nowak", {});
        {
            const ModelLock lock = m_cfg->lock();
            m_cfg->header.weeklyNames().setName(3, "Zmiana II");
        }
        AttendanceRule rule;
        rule.name = "Biuro";
        rule.set(1, false, kTerminalA);
        QCOMPARE(addRule(*m_db, rule), RuleSave::Saved);
        PresenceSettings s;
        s.user = 7;
        QVERIFY(addPresenceUsers(*m_db, {s}));
        s.rule = rule.number;
        s.timeControl = 2;
        s.weekly = 3;
        QVERIFY(updatePresenceSettings(*m_db, {s}));
        auto w = window();
        w->findChild<QCheckBox*>("ChBoxSzczegolu")->setChecked(true);
        QVERIFY(w->grid()->item(0, 0)->text().endsWith(QStringLiteral("\nZmiana II\nBiuro")));
    }
};

VORTA_QTEST_MAIN(PresencePropertiesTest)
#include "presence_properties_test.moc"
