// The job progress window: rows per module with their percentage, the lines, "Przerwij" and closing.
#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ui/common/ui_text.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

class StructureProgressTest : public QObject {
    Q_OBJECT
private slots:
    // Trace of the percentage: total 200 and count 50 give 50 * 100 / 200 = 25, so the bar holds
    // 25 and its text reads "25%". Raising count to 200 later gives 100.
    void rowsFollowTheEntriesAndLines() {
        JobList list;
        list.setTitle("Zapis wszystkich danych");
        list.addLine("Rozpoczęcie zapisu danych");
        TransferProgress& p = list.openEntry("Brama", 3);
        p.total = 200;
        p.count = 50;
        // The window reads the JobList it is given. Entries and lines added afterwards reach the
        // window only when refresh() is called.
        JobProgressWindow w(list);
        QCOMPARE(w.windowTitle(), QString("Zapis wszystkich danych"));
        QCOMPARE(w.rows()->rowCount(), 1);
        QCOMPARE(w.rows()->item(0, 0)->text(), QString("Brama"));
        auto* bar = qobject_cast<QProgressBar*>(w.rows()->cellWidget(0, 1));
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->value(), 25);
        QCOMPARE(bar->format(), QString("25%"));
        // Together with the opening line, these make three lines: the opening line, an error line
        // and a module step line, both of the last two tied to address 3.
        list.addLine("Brak komunikacji z modułem Brama", 3, kLineError);
        list.addLine("krok", 3, kLineOk);
        p.count = 200;
        w.refresh();
        QCOMPARE(bar->value(), 100);
        QCOMPARE(w.lines()->count(), 3);
        QVERIFY(!w.lines()->item(1)->isHidden()); // errors are always shown
        QVERIFY(w.lines()->item(2)->isHidden());  // module steps only with tracking
        // Ticking the tracking box reveals step lines at once, without another refresh() call.
        w.tracking()->setChecked(true);
        QVERIFY(!w.lines()->item(2)->isHidden());
    }

    // Two jobs run on one JobList. The second beginJob must hide the first job's line and its
    // closed "Stary" entry from a window opened later.
    void eachJobStartsCleanAndEveryFinishedRowShowsItsOutcome() {
        JobList list;
        list.beginJob("Odczyt wszystkich danych");
        list.addLine("Rozpoczęcie odczytu danych");
        list.openEntry("Stary", 9);
        list.closeEntry();
        list.beginJob("Zapis wszystkich danych");
        list.addLine("Rozpoczęcie zapisu danych");
        JobProgressWindow w(list); // opened after the earlier job: it shows only the current one
        // Only the opening line of the second job is counted, and no row exists before the new
        // entries are opened.
        QCOMPARE(w.lines()->count(), 1);
        QCOMPARE(w.rows()->rowCount(), 0);
        const std::string longName = "Wejście główne od strony parkingu";
        TransferProgress& a = list.openEntry(longName, 3);
        a.total = 100;
        a.count = 73;
        // The outcome is set by address before the entry is closed. The row keeps it, and the
        // outcome decides both the bar value and the text at the end of its format.
        list.setOutcome(3, ModuleOutcome::Written);
        list.closeEntry();
        TransferProgress& b = list.openEntry("Brama", 4);
        b.total = 100;
        b.count = 40;
        list.setOutcome(4, ModuleOutcome::NoAnswer);
        list.closeEntry();
        list.addLine("Zakończenie zapisu danych.");
        w.refresh();
        QCOMPARE(w.rows()->rowCount(), 2);
        auto* first = qobject_cast<QProgressBar*>(w.rows()->cellWidget(0, 1));
        auto* second = qobject_cast<QProgressBar*>(w.rows()->cellWidget(1, 1));
        QCOMPARE(first->value(), 100); // written: not left at 73 %
        QVERIFY(first->format().endsWith(QStringLiteral("zapisano")));
        // NoAnswer leaves the bar at the count reached, 40 of 100, unlike Written.
        QCOMPARE(second->value(), 40);
        QVERIFY(second->format().endsWith(QStringLiteral("brak odpowiedzi")));
        // The module names are whole.
        QVERIFY(w.rows()->columnWidth(0) >= w.rows()->fontMetrics().horizontalAdvance(q(longName)));
        // jobEnded() appends one "name: outcome" line per row, in row order. The NoAnswer line is
        // drawn in red.
        w.jobEnded();
        QCOMPARE(w.lines()->item(w.lines()->count() - 2)->text(), q(longName + ": zapisano"));
        QCOMPARE(w.lines()->item(w.lines()->count() - 1)->text(), QStringLiteral("Brama: brak odpowiedzi"));
        QCOMPARE(w.lines()->item(w.lines()->count() - 1)->foreground(), QBrush(Qt::red));
        // The next job in the same window starts on a clean list.
        list.beginJob("Odczyt opcji: Brama");
        list.addLine("Rozpoczęcie odczytu danych");
        w.refresh();
        QCOMPARE(w.windowTitle(), QStringLiteral("Odczyt opcji: Brama"));
        QCOMPARE(w.lines()->count(), 1);
        QCOMPARE(w.rows()->rowCount(), 0);
    }

    // Clicking "Przerwij" must set the atomic flag registered with the JobList, and the window
    // must refuse to close until jobEnded() is called.
    void abortSetsTheFlagAndTheWindowStaysUntilTheJobEnds() {
        JobList list;
        std::atomic<bool> flag{false};
        list.registerAbort(&flag);
        JobProgressWindow w(list);
        w.show();
        QTest::mouseClick(w.abortButton(), Qt::LeftButton);
        QVERIFY(flag.load());
        // While a job runs, OK stays disabled, so the abort button is the only way to react.
        QVERIFY(!w.okButton()->isEnabled());
        // The close request is ignored while the job has not ended.
        w.close();
        QVERIFY(w.isVisible());
        w.jobEnded();
        // After jobEnded() the abort button is disabled, and OK is what hides the window.
        QVERIFY(!w.abortButton()->isEnabled());
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

VORTA_QTEST_MAIN(StructureProgressTest)
#include "structure_progress_test.moc"
