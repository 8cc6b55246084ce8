// The job progress window: rows per module with their percentage, the lines, "Przerwij" and closing.
#include <QCheckBox>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "ui/structure/job_progress_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

class StructureProgressTest : public QObject {
    Q_OBJECT
private slots:
    void rowsFollowTheEntriesAndLines() {
        JobList list;
        list.setTitle("Zapis wszystkich danych");
        list.addLine("Rozpoczęcie zapisu danych");
        TransferProgress& p = list.openEntry("Brama", 3);
        p.total = 200;
        p.count = 50;
        JobProgressWindow w(list);
        QCOMPARE(w.windowTitle(), QString("Zapis wszystkich danych"));
        QCOMPARE(w.rows()->rowCount(), 1);
        QCOMPARE(w.rows()->item(0, 0)->text(), QString("Brama"));
        auto* bar = qobject_cast<QProgressBar*>(w.rows()->cellWidget(0, 1));
        QVERIFY(bar != nullptr);
        QCOMPARE(bar->value(), 25);
        QCOMPARE(bar->format(), QString("25%"));
        list.addLine("Brak komunikacji z modułem Brama", 3, kLineError);
        list.addLine("krok", 3, kLineOk);
        p.count = 200;
        w.refresh();
        QCOMPARE(bar->value(), 100);
        QCOMPARE(w.lines()->count(), 3);
        QVERIFY(!w.lines()->item(1)->isHidden()); // errors are always shown
        QVERIFY(w.lines()->item(2)->isHidden());  // module steps only with tracking
        w.tracking()->setChecked(true);
        QVERIFY(!w.lines()->item(2)->isHidden());
    }

    void abortSetsTheFlagAndTheWindowStaysUntilTheJobEnds() {
        JobList list;
        std::atomic<bool> flag{false};
        list.registerAbort(&flag);
        JobProgressWindow w(list);
        w.show();
        QTest::mouseClick(w.abortButton(), Qt::LeftButton);
        QVERIFY(flag.load());
        QVERIFY(!w.okButton()->isEnabled());
        w.close();
        QVERIFY(w.isVisible());
        w.jobEnded();
        QVERIFY(!w.abortButton()->isEnabled());
        QTest::mouseClick(w.okButton(), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }
};

VORTA_QTEST_MAIN(StructureProgressTest)
#include "structure_progress_test.moc"
