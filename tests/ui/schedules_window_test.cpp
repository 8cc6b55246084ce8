// The schedules window (TFHarmon) on a small configuration: the weekly grid and the daily list follow the
// model, the commands change it through the core operations and say the core's messages, the read and
// write commands queue the schedules jobs, and the window only shows while a job runs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QSpinBox>
#include <QTabBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/model/configuration.hpp"
#include "core/schedules/daily_schedules.hpp"
#include "core/schedules/weekly_schedules.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/message_box.hpp"
#include "ui/schedules/exception_details_window.hpp"
#include "ui/schedules/exceptions_window.hpp"
#include "ui/schedules/schedules_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

class SchedulesWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    TKolejka m_queue;

private slots:
    void init() {
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("t", "", "COM1", id, {1, 2});
        m_queue.clear();
    }
    void cleanup() {
        m_cfg.reset();
        setSettings(nullptr);
    }

    void commandsChangeTheModelAndTheGridFollows() {
        ScriptedMessageBoxes boxes;
        SchedulesWindow w(*m_cfg, m_queue);
        int changes = 0;
        connect(&w, &SchedulesWindow::configurationChanged, [&changes] { ++changes; });
        w.addDaily();
        w.dailyNumber()->setText("5");
        w.addDaily();
        QCOMPARE(w.dailyList()->rowCount(), 2);
        QCOMPARE(w.dailyList()->item(1, 1)->text(), QString::fromUtf8("Sch. dzienny 5"));
        QCOMPARE(w.selectedDaily(), 5);
        w.addFrame();
        QCOMPARE(w.frameList()->rowCount(), 2);
        QCOMPARE(w.frameList()->item(1, 1)->text(), QString("00:31"));
        QCOMPARE(w.dayBar()->frames().size(), std::size_t(2));
        w.weeklyNumber()->setText("3");
        w.addWeekly();
        QCOMPARE(w.weeklyGrid()->rowCount(), 1);
        QCOMPARE(w.weeklyOfRow(0), 3);
        QCOMPARE(w.weeklyGrid()->item(0, 2)->text(), QString::fromUtf8("Dostęp"));
        w.setDayValue(0, 1, 5);
        QCOMPARE(w.weeklyGrid()->item(0, 3)->text(), QString::fromUtf8("5: Sch. dzienny 5"));
        QVERIFY(w.weeklyGrid()->item(0, 3)->toolTip().contains("00:00 - 00:30"));
        // The day cell carries its daily schedule's frames for the bar under the text.
        QCOMPARE(w.weeklyGrid()->item(0, 3)->data(Qt::UserRole + 1).toList().size(), 2);
        // A daily schedule dropped from the daily list onto a day cell becomes that day's value; a drop
        // onto the name column or while read-only is refused.
        {
            w.resize(900, 700);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QMimeData mime;
            mime.setData(SchedulesWindow::kDailyMime, "5");
            QWidget* grid = w.weeklyGrid()->viewport();
            const auto dropAt = [&](int column) {
                const QPoint at = w.weeklyGrid()->visualItemRect(w.weeklyGrid()->item(0, column)).center();
                QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
                drop.setAccepted(false);
                static_cast<QObject&>(w).eventFilter(grid, &drop);
                return drop.isAccepted();
            };
            QVERIFY(!dropAt(1));
            QVERIFY(dropAt(2));
            QCOMPARE(weeklyDayValue(*m_cfg, 3, 0), 5);
            QCOMPARE(w.weeklyGrid()->item(0, 2)->text(), QString::fromUtf8("5: Sch. dzienny 5"));
        }
        // Typing a number above 255 into a day cell stores no access.
        w.weeklyGrid()->item(0, 4)->setText("300");
        QTRY_COMPARE(w.weeklyGrid()->item(0, 4)->text(), QString::fromUtf8("Brak dostępu"));
        QCOMPARE(weeklyDayValue(*m_cfg, 3, 2), 255);
        QVERIFY(w.statusLine()->text().contains(
            QString::fromUtf8("Liczba ramek czasowych 3   pozostało wolnych 253")));
        QVERIFY(changes >= 5);
        QVERIFY(m_cfg->store.modified());

        // A taken number is refused with the core's message; nothing changes.
        w.weeklyNumber()->setText("3");
        w.addWeekly();
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Podany schemat czasowy już istnieje"));
        QCOMPARE(w.weeklyGrid()->rowCount(), 1);

        // Removing daily schedule 5 asks, naming the weekly schedule, and turns that Tuesday into no access.
        boxes.answer(QMessageBox::Yes);
        w.dailyList()->selectRow(1);
        w.removeDaily();
        QVERIFY(boxes.shown().back().text.contains(QString::fromUtf8("schematach tygodniowych: 3")));
        QCOMPARE(w.dailyList()->rowCount(), 1);
        QCOMPARE(weeklyDayValue(*m_cfg, 3, 1), 255);
        QCOMPARE(w.weeklyGrid()->item(0, 3)->text(), QString::fromUtf8("Brak dostępu"));
    }

    void readAndWriteQueueTheSchedulesJobsAndAJobMakesTheWindowReadOnly() {
        ScriptedMessageBoxes boxes;
        SchedulesWindow w(*m_cfg, m_queue);
        bool running = false;
        w.setJobRunning([&running] { return running; });
        w.setCanWrite([] { return true; });
        boxes.answer(QMessageBox::Yes);
        w.writeSchedules();
        QCOMPARE(m_queue.size(), 1);
        QueueItem item;
        QVERIFY(m_queue.take(item));
        QCOMPARE(int(item.type), int(kJobWriteSchedules));
        QCOMPARE(int(item.kind), 2);
        boxes.answer(QMessageBox::Yes);
        w.readSchedules();
        QVERIFY(m_queue.take(item));
        QCOMPARE(int(item.type), int(kJobReadSchedules));

        running = true;
        w.refresh();
        QVERIFY(w.readOnly());
        QVERIFY(!w.button("ButAddDaily")->isEnabled());
        w.addDaily(); // refused silently: nothing changes while the job runs
        QCOMPARE(w.dailyList()->rowCount(), 0);
        QCOMPARE(w.weeklyGrid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        running = false;
        QTRY_VERIFY(!w.readOnly());
        QVERIFY(w.button("ButAddDaily")->isEnabled());
    }

    void theCalendarMarksCreatesEditsAndOrdersExceptions() {
        ScriptedMessageBoxes boxes;
        SchedulesWindow harmon(*m_cfg, m_queue);
        harmon.showExceptions();
        ExceptionsWindow& w = *harmon.exceptionsWindow();
        w.showYear(2026);
        QCOMPARE(w.yearTabs()->count(), 11);
        QCOMPARE(w.yearTabs()->tabText(0), QString("2021"));
        // 30 April and 2 May are not continuous; 30 April and 1 May are.
        w.toggleMark(4, 30);
        w.toggleMark(5, 2);
        w.createFromMarks();
        QCOMPARE(boxes.shown().back().text,
                 QString::fromUtf8(
                     "Nie można utworzyć wyjątku ponieważ\nzaznaczony przedział czasu nie jest ciągły!"));
        QCOMPARE(w.list()->count(), 0);
        w.toggleMark(5, 2);
        w.toggleMark(5, 1);
        w.createFromMarks();
        QCOMPARE(w.list()->count(), 1);
        QCOMPARE(w.coverageOf(5, 1), std::vector<int>{1});
        QCOMPARE(w.month(5)->item(0, 4)->text(), QString("1")); // 1 May 2026 is a Friday
        QVERIFY(w.month(5)->item(0, 4)->font().bold());
        QCOMPARE(w.yearTabs()->tabTextColor(5), QColor(255, 0, 0));
        // The editor: every year from 24 December to 2 January covers both ends of the year.
        w.addException();
        QCOMPARE(w.list()->currentRow(), 1);
        w.nameField()->setText(QString::fromUtf8("Święta"));
        w.oneDayBox()->setChecked(false);
        w.everyYearBox()->setChecked(true);
        w.startField()->setText("24/12");
        w.endField()->setText("02/01");
        w.applyEditor();
        QCOMPARE(w.list()->item(1)->text(), QString::fromUtf8("Święta"));
        QCOMPARE(w.coverageOf(1, 2), std::vector<int>{2});
        QCOMPARE(w.coverageOf(12, 31), std::vector<int>{2});
        // An empty name is refused with the window's message.
        w.nameField()->clear();
        w.applyEditor();
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Wprowadź nazwę wyjątku!"));
        QCOMPARE(w.list()->item(1)->text(), QString::fromUtf8("Święta"));
        // Priority: the second goes up.
        w.moveUp();
        QCOMPARE(w.list()->item(0)->text(), QString::fromUtf8("Święta"));
        QCOMPARE(w.list()->currentRow(), 0);
        QCOMPARE(m_cfg->exceptions[0].name(), std::string("Święta"));
    }

    void atTheirDefaultSizesSundayEveryWeekAndEveryHeaderShowWhole() {
        QVERIFY(createWeekly(*m_cfg, 1).ok);
        QVERIFY(addException(*m_cfg, 2026).ok);
        SchedulesWindow w(*m_cfg, m_queue);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The last column ends inside the view: nothing hides behind a scroll bar.
        const auto lastColumnShows = [](QTableWidget* t) {
            const int last = t->columnCount() - 1;
            return t->columnViewportPosition(last) + t->columnWidth(last) <= t->viewport()->width();
        };
        QVERIFY(lastColumnShows(w.weeklyGrid()));
        QCOMPARE(w.weeklyGrid()->horizontalHeaderItem(8)->text(), QStringLiteral("Nd"));
        w.showExceptions();
        ExceptionsWindow& e = *w.exceptionsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        e.resize(1100, 640); // its default size, which the test platform's 800 x 600 screen clamps
        QTRY_VERIFY(e.month(1)->viewport()->width() > 120);
        for (int m = 1; m <= 12; ++m) {
            QTableWidget* t = e.month(m);
            QVERIFY2(lastColumnShows(t), qPrintable(QStringLiteral("%1: %2+%3 > %4, window %5")
                                                        .arg(m)
                                                        .arg(t->columnViewportPosition(6))
                                                        .arg(t->columnWidth(6))
                                                        .arg(t->viewport()->width())
                                                        .arg(e.width())));
            QVERIFY2(t->rowViewportPosition(5) + t->rowHeight(5) <= t->viewport()->height(),
                     qPrintable(QString::number(m)));
        }
        w.showExceptionDetails(1);
        ExceptionDetailsWindow& d = *w.detailsWindow();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (QTableWidget* t : {d.scheduleList(), d.frameList(), d.valueGrid()})
            for (int c = 0; c < t->columnCount(); ++c) {
                const QString text = t->horizontalHeaderItem(c)->text();
                QVERIFY2(t->columnWidth(c) >=
                             t->horizontalHeader()->fontMetrics().horizontalAdvance(text) + 6,
                         qPrintable(text));
            }
    }

    void theDetailsShowAndSetTheValuesOfWeeklySchedulesAndExceptions() {
        ScriptedMessageBoxes boxes;
        QVERIFY(createWeekly(*m_cfg, 1).ok); // each takes the model lock
        QVERIFY(createWeekly(*m_cfg, 4).ok);
        QVERIFY(addException(*m_cfg, 2026).ok);
        QVERIFY(addException(*m_cfg, 2026).ok);
        SchedulesWindow harmon(*m_cfg, m_queue);
        harmon.weeklyGrid()->setCurrentCell(1, 0);
        QVERIFY(harmon.button("ButExceptionDetails")->isEnabled());
        harmon.showExceptionDetails(harmon.weeklyOfRow(1));
        ExceptionDetailsWindow& d = *harmon.detailsWindow();
        QCOMPARE(d.shownWeekly(), 4);
        QCOMPARE(d.valueGrid()->rowCount(), 2); // one row per exception
        QCOMPARE(d.valueBox(0)->currentText(), QString("   -----"));
        d.addSchedule();
        QCOMPARE(d.scheduleList()->rowCount(), 1);
        QCOMPARE(d.valueBox(1)->count(), 4); // Dostęp, Brak dostępu, -----, the exceptional schedule
        d.setRowValue(1, 1);
        QCOMPARE(exceptionValue(*m_cfg, 4, 2), 1);
        QTRY_COMPARE(d.valueBox(1)->currentText(), QString::fromUtf8("Sch. dzienny wyj. 1"));
        // Per exception: one row per weekly schedule; previous / next step through the exceptions.
        d.toggleView();
        QVERIFY(!d.perWeekly());
        QCOMPARE(d.valueGrid()->rowCount(), 2);
        d.next();
        QCOMPARE(d.shownException(), 2);
        QCOMPARE(d.valueBox(1)->currentText(), QString::fromUtf8("Sch. dzienny wyj. 1"));
        d.setRowValue(0, kExcNoAccess);
        QCOMPARE(exceptionValue(*m_cfg, 1, 2), kExcNoAccess);
        // Frames: added after the latest, the selected one removed; the schedule's removal turns its values
        // into no access.
        d.addFrame();
        d.addFrame();
        QCOMPARE(d.frameList()->rowCount(), 3);
        d.frameList()->setCurrentCell(1, 1);
        d.removeFrame();
        QCOMPARE(d.frameList()->item(1, 1)->text(), QString("01:01"));
        boxes.answer(QMessageBox::Yes);
        d.removeSchedule();
        QCOMPARE(d.scheduleList()->rowCount(), 0);
        QCOMPARE(exceptionValue(*m_cfg, 4, 2), kExcNoAccess);
    }
};

VORTA_QTEST_MAIN(SchedulesWindowTest)
#include "schedules_window_test.moc"
