// The module search window against the simulator on a real pseudo-terminal: it finds the modules the
// configuration lacks, and "Przerwij" ends the search early.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QSignalSpy>
#include <QTest>

#include "core/model/configuration.hpp"
#include "core/link/chn.hpp"
#include "core/worker/kolejka.hpp"
#include "sim/lib/pty_sim.hpp"
#include "ui/common/message_box.hpp"
#include "ui/structure/module_search_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {}

class StructureSearchTest : public QObject {
    Q_OBJECT
private slots:
    void findsTheModulesTheConfigurationLacks() {
        // The simulator answers at addresses 2, 3 and 4. The entry for 4 carries the badcomp flag,
        // which makes its answer fail the check named below.
        sim::SimOnPty sim({"2", "3", "4,badcomp"});
        QVERIFY2(sim.ok(), sim.error().c_str());
        TChn chn;
        ModuleSearchWindow w(chn);
        QSignalSpy ended(&w, &ModuleSearchWindow::searchEnded);
        // {3, 5} are the addresses the configuration already holds. The search starts at once and
        // runs in the background, so running() is true right after start().
        w.start(sim.devicePath(), {3, 5}, 1, 5);
        QVERIFY(w.running());
        QVERIFY(!w.okButton()->isEnabled());
        QCOMPARE(w.button()->text(), QString("Przerwij"));
        // The search ends asynchronously. The test waits up to kWait for searchEnded before
        // reading the results.
        QVERIFY(ended.wait(kWait));
        QCOMPARE(w.scan().outcome, ScanOutcome::Completed);
        QCOMPARE(w.addresses(), std::vector<int>{2}); // 3 is configured, 4 fails the complement test
        // The label counts both answering modules, 2 and 3, while addresses() keeps only those the
        // configuration lacks.
        QCOMPARE(w.countLabel()->text(), QString("Liczba wykrytych modułów: 2"));
        QCOMPARE(w.button()->text(), QString("Anuluj"));
        QVERIFY(w.okButton()->isEnabled());
        QVERIFY(w.progressBar()->isHidden());
        // The window closes the channel it opened once the search has ended.
        QVERIFY(!chn.isOpen());
        // It ends with the summary and stays until OK: 5 is configured and did not answer.
        QVERIFY(w.summaryLabel()->isVisible());
        QCOMPARE(w.summaryLabel()->text(),
                 QString::fromUtf8(
                     "Znaleziono modułów: 2 (nowe: 2, zarejestrowane w systemie: 0); nie odpowiada: 1."));
        QVERIFY(w.isVisible());
        w.okButton()->click();
        QVERIFY(!w.isVisible());
    }

    void stopEndsTheSearchBeforeTheNextAddress() {
        sim::SimOnPty sim({"1", "200"});
        QVERIFY2(sim.ok(), sim.error().c_str());
        TChn chn;
        ModuleSearchWindow w(chn);
        QSignalSpy ended(&w, &ModuleSearchWindow::searchEnded);
        QSignalSpy asked(&w, &ModuleSearchWindow::addressAsked);
        // An empty configured list means every answering address counts as new.
        w.start(sim.devicePath(), {});
        // addressAsked is emitted after address 1 answers. The click on the button, labelled
        // "Przerwij" while running, then asks the search to stop.
        QVERIFY(asked.wait(kWait)); // address 1 answered
        w.button()->click();
        QVERIFY(ended.wait(kWait));
        QCOMPARE(w.scan().outcome, ScanOutcome::Stopped);
        // The stop is taken before address 200 is reached, so the module there is never found.
        QVERIFY(w.scan().lastAddress < 200);
        QCOMPARE(w.addresses(), std::vector<int>{1});
        QVERIFY(!chn.isOpen());
    }

    void theModuleListAddsTheFoundModulesWithTheLinkClosedMeanwhile() {
        sim::SimOnPty sim({"2", "3"});
        QVERIFY2(sim.ok(), sim.error().c_str());
        Configuration config;
        QVERIFY(config.addModule(2) != nullptr);
        TKolejka queue;
        TChn chn;
        // open mirrors what openCloseLink last set, and TLstDev reads it through the lambda as the
        // port state.
        bool open = true;
        std::vector<bool> linkCalls;
        TLstDev list(config, queue, [&] { return open; });
        StructureHooks hooks;
        hooks.chn = [&] { return &chn; };
        hooks.portName = [&] { return sim.devicePath(); };
        hooks.openCloseLink = [&](bool on) {
            linkCalls.push_back(on);
            open = on;
        };
        list.setHooks(hooks);
        list.setSearchRange(1, 4);
        QSignalSpy changed(&list, &TLstDev::moduleSetChanged);
        QVERIFY(list.searchButton()->isEnabled());
        list.searchButton()->click();
        // The link is closed before the search window starts.
        QCOMPARE(linkCalls, std::vector<bool>{false}); // no job may use the port during the search
        auto* window = list.findChild<ModuleSearchWindow*>();
        QVERIFY(window != nullptr);
        QSignalSpy ended(window, &ModuleSearchWindow::searchEnded);
        QVERIFY(ended.wait(kWait));
        // Address 2 is already configured, so only 3 is added. The module count goes from 1 to 2,
        // with a single moduleSetChanged for the whole search.
        QVERIFY(config.moduleByAddress(3) != nullptr);
        QCOMPARE(config.modules.count(), 2);
        QCOMPARE(list.grid()->rowCount(), 2);
        QCOMPARE(changed.size(), 1);
        // Once the search ends, the link is reopened.
        QCOMPARE(linkCalls, (std::vector<bool>{false, true}));
    }

    void aPortThatCannotBeOpenedAddsNothing() {
        TChn chn;
        ModuleSearchWindow w(chn);
        // Message boxes are recorded and answered by script instead of being shown, so the port
        // error can be read back.
        ScriptedMessageBoxes boxes;
        QSignalSpy ended(&w, &ModuleSearchWindow::searchEnded);
        // A path with no device makes opening fail. The outcome is then PortOpenFailed, and one
        // box names the port and the reason.
        w.start("/nonexistent/tty", {});
        QVERIFY(ended.wait(kWait));
        QCOMPARE(w.scan().outcome, ScanOutcome::PortOpenFailed);
        QVERIFY(w.addresses().empty());
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(
            boxes.shown()[0].text,
            QString(
                "Błąd otwarcia portu /nonexistent/tty\nUrządzenie /nonexistent/tty nie istnieje: sprawdź, "
                "czy konwerter jest podłączony; „vorta ports” pokazuje porty."));
    }
};

VORTA_QTEST_MAIN(StructureSearchTest)
#include "structure_search_test.moc"
