// The comparison window, the list of modules out of step and the automatic acceptance window on a
// configuration with one module whose options read from the module differ from the program's.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QItemSelectionModel>
#include <memory>

#include "core/app/sync/sync_lists.hpp"
#include "core/model/configuration.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "tests/core/users/module_user_copies.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/sync/auto_accept_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "ui/sync/conflict_editor_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include "ui/sync/register_dialog.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

class SyncWindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    TKolejka m_queue;

    TKloc& module() { return *m_cfg->moduleByAddress(4); }

    /// The module of address 4 in config as the read for comparison leaves it: its options page read,
    /// one "Opcje" option different on the module, and the module out of step.
    static void prepareModule(Configuration& config) {
        TKloc& k = *config.addModule(4);
        k.record().setName("Brama");
        CellImage& copy = k.ensureModuleCopy(ModuleCopy::Options);
        copy = k.options();
        copy.fillMarks(kMarkClean);
        const OptionBits ob = optionCatalogue(27);
        setOptionByte(copy, ob.position,
                      static_cast<std::uint8_t>(getOptionByte(copy, ob.position) ^ ob.mask), kMarkClean);
        k.withLive([](TKlocLive& l) {
            l.link = 1; // ours and answering, as a module read for the comparison
            l.registration = kRegOwn;
            l.identity = kIdMatches;
            l.readFlags[kReadFlagOptions] = 1;
            l.changeSummary = kSumComparePending;
            l.changeFlags = kChgModule | kChgModuleOptions;
        });
    }

    /// Gives module 4 empty user copies as a read for comparison leaves them.
    void readUserCopies() { test::readEmptyUserCopies(module()); }

    /// Puts a user into module 4's user copies: identifier hi:lo, a code of four digits `digit`, the name.
    void putModuleUser(int slot, std::uint8_t hi, std::uint8_t lo, char digit, const char* name) {
        test::putModuleUser(module(), slot,
                            {static_cast<std::uint16_t>(hi << 8 | lo), "", std::string(4, digit), name});
    }

    /// The program's user 2 "Portier" with code 1234, present in module 4 (and in module 9 unless told not).
    bool addPortier(bool inModuleNine = false) {
        NewUser n;
        n.id = 2;
        n.moduleName = "Portier";
        n.code = "1234";
        n.present = true;
        if (m_cfg->store.createUser(n) == nullptr)
            return false;
        m_cfg->store.userModRecord(2, 9)->setPresent(inModuleNine);
        return true;
    }

private slots:
    void initTestCase() {
        static QTemporaryDir ports;
        qputenv("VORTA_PORTS", ports.path().toUtf8());
    }

    void init() {
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        QVERIFY(m_cfg->addModule(9) != nullptr);
        prepareModule(*m_cfg);
        m_queue.clear();
    }
    void cleanup() {
        m_cfg.reset();
        setSettings(nullptr);
    }

    void applyingToTheProgramTakesTheModulesOptionsAndMarksTheConfigurationChanged() {
        ScriptedMessageBoxes boxes;
        ComparisonWindow w(*m_cfg, m_queue, [] { return false; });
        QVERIFY(w.openFor(4));
        QCOMPARE(w.windowTitle(), QStringLiteral("Porównanie danych Brama"));
        QTableWidget* grid = w.grid(ComparisonWindow::OptionsPanel);
        QCOMPARE(grid->rowCount(), 1);
        QCOMPARE(grid->verticalHeaderItem(0)->text(), QStringLiteral("Opcje"));
        QCOMPARE(w.grid(ComparisonWindow::SchedulesPanel)->rowCount(), 0);
        QVERIFY(!w.detailsButton()->isEnabled());

        // A click on the picture moves the decision on; the panel button decides every row.
        emit grid->cellClicked(0, 1);
        QCOMPARE(w.decisions(ComparisonWindow::OptionsPanel)[0], Decision::ToProgram);
        emit grid->cellClicked(0, 1);
        QCOMPARE(w.decisions(ComparisonWindow::OptionsPanel)[0], Decision::ToModule);
        // A selected row shows the same arrow (the style's selected tint made the blue one vanish).
        grid->selectRow(0);
        QCOMPARE(grid->item(0, 1)->icon().pixmap(16, QIcon::Selected).toImage(),
                 decisionPixmap(Decision::ToModule).toImage());
        w.findChild<QPushButton*>(QStringLiteral("decide_0_program_all"))->click();
        QCOMPARE(w.decisions(ComparisonWindow::OptionsPanel)[0], Decision::ToProgram);

        QSignalSpy changed(&w, &ComparisonWindow::configurationChanged);
        QSignalSpy redraw(&w, &ComparisonWindow::structureChanged);
        w.applyButton()->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(redraw.count(), 1);
        const CellImage& copy = *module().moduleCopy(ModuleCopy::Options);
        for (int c = 0; c < kPageCells; ++c) {
            const auto pc = module().options().cellData(c);
            const auto mod = copy.cellData(c);
            QVERIFY2(std::equal(pc.begin(), pc.end(), mod.begin(), mod.end()),
                     qPrintable(QString::number(c)));
        }
        QVERIFY(m_queue.empty());       // nothing goes to the module, and the port is closed anyway
        QVERIFY(boxes.shown().empty()); // no port error: nothing had to be written
    }

    void usersPanelListsTheCasesAcceptsThemAndWritesThemBackOnClose() {
        ScriptedMessageBoxes boxes;
        TKloc& k = module();
        readUserCopies();
        // The module made user 0x8003 "Anna Lis" at its keypad (slot 2); the program's user 2 is missing.
        putModuleUser(2, 0x80, 3, '5', "Anna Lis");
        k.withLive([](TKlocLive& l) { l.readFlags[kReadFlagUsers] = 1; });
        QVERIFY(addPortier());

        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        QCOMPARE(w.usersList()->count(), 2);
        QCOMPARE(w.usersList()->item(0)->text(), QStringLiteral("Użytk.    00003 (Nowy)"));
        QCOMPARE(w.usersList()->item(1)->text(), QStringLiteral("Użytk.    00002"));
        const auto picture = [&w](int row) { return w.usersList()->item(row)->icon().pixmap(16).toImage(); };
        QCOMPARE(picture(0), userCasePixmap(UserCasePicture::NewIdentifier).toImage());
        QCOMPARE(picture(1), userCasePixmap(UserCasePicture::Exclaim).toImage());
        QVERIFY(picture(0) != picture(1));

        AutoAcceptCriteria criteria;
        criteria.presence = true;
        criteria.save();
        QVERIFY(w.usersList()->isVisibleTo(&w));
        w.autoAcceptButton()->click();
        // The criteria window opens with the remembered one ticked; its OK decides the cases.
        AutoAcceptWindow* chosen = w.autoAcceptWindow();
        QVERIFY(chosen != nullptr && chosen->isVisible());
        QVERIFY(chosen->presenceBox()->isChecked());
        QVERIFY(!chosen->cardBox()->isChecked() && !chosen->codeBox()->isChecked());
        QCOMPARE(w.usersList()->count(), 2);
        chosen->okButton()->click();
        QCOMPARE(w.usersList()->count(), 0);      // both decided, the refreshed comparison agrees
        QVERIFY(!w.usersList()->isVisibleTo(&w)); // the users panel goes with its last case
        QVERIFY(m_cfg->store.userById(3) != nullptr);
        QCOMPARE(k.moduleCopy(ModuleCopy::UserIndex)->mark(2), std::uint8_t{10});

        QSignalSpy changed(&w, &ComparisonWindow::configurationChanged);
        w.show();
        w.close();
        QCOMPARE(changed.count(), 1);
        const auto items = m_queue.items();
        QCOMPARE(items.size(), std::size_t{1});
        QCOMPARE(items[0].type, std::uint8_t{kJobWriteCompared});
        QCOMPARE(int(items[0].kind), int(kTransferCopies));
        QCOMPARE(items[0].key, std::int32_t{4});
        QVERIFY(boxes.shown().empty());
    }

    void aCodeDraggedFromTheProgramRowIsTakenAndARefusedCodeSaysWhy() {
        ScriptedMessageBoxes boxes;
        readUserCopies();
        // The module holds user 2 "Portier" with code 9999; the program's user 2 has 1234.
        putModuleUser(3, 0, 2, '9', "Portier");
        QVERIFY(addPortier());

        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QVERIFY(!e->okButton()->isEnabled());
        e->moduleGrid()->item(0, 3)->setText(QStringLiteral("12")); // too short: refused, the old kept
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(boxes.shown()[0].text, QStringLiteral("Kod musi mieć od 4 do 12 cyfr"));
        QCOMPARE(e->moduleGrid()->item(0, 3)->text(), QStringLiteral("****"));
        QVERIFY(!e->okButton()->isEnabled());
        QVERIFY(!e->dropCell(false, 0, 5, 0)); // presence is not dragged
        QVERIFY(e->dropCell(false, 0, 3, 0));  // the program's code onto the module user
        QVERIFY(e->okButton()->isEnabled());
        QCOMPARE(boxes.shown().size(), std::size_t{1});
    }

    void theConflictEditorDecidesACaseOnceNoCellIsRed() {
        ScriptedMessageBoxes boxes;
        TKloc& k = module();
        readUserCopies();
        // The module holds user 2 "Portier" with code 9999; the program's user 2 has 1234.
        putModuleUser(3, 0, 2, '9', "Portier");
        QVERIFY(addPortier());

        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        QCOMPARE(w.usersList()->count(), 1);
        QVERIFY(w.detailsButton()->isEnabled());
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QCOMPARE(e->windowTitle(), QStringLiteral("Dane użytkowników tworzące konflikty"));
        QCOMPARE(e->moduleGrid()->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(e->moduleGrid()->item(0, 3)->text(), QStringLiteral("****")); // codes hidden
        QVERIFY(!e->okButton()->isEnabled());                                  // the codes differ
        // The codes differ (red) while the identifier column is always green.
        QVERIFY(e->moduleGrid()->item(0, 3)->background().color() !=
                e->moduleGrid()->item(0, 1)->background().color());
        QCOMPARE(e->moduleGrid()->item(0, 0)->background().color(),
                 e->moduleGrid()->item(0, 1)->background().color());

        e->moduleGrid()->item(0, 3)->setText(QStringLiteral("1234")); // the program's code is right
        QVERIFY(e->okButton()->isEnabled());
        QSignalSpy decided(e, &ConflictEditorWindow::caseDecided);
        e->okButton()->click();
        QCOMPARE(decided.count(), 1);
        QCOMPARE(w.usersList()->count(), 0);
        QCOMPARE(k.moduleCopy(ModuleCopy::UserCode)->cellData(3)[2], std::uint8_t{0x12});
        QCOMPARE(k.moduleCopy(ModuleCopy::UserIndex)->mark(3), std::uint8_t{5});
        w.show();
        w.close();
        QCOMPARE(m_queue.items().size(), std::size_t{1});
        QVERIFY(boxes.shown().empty());
    }

    void nextDecidesACaseWithNothingRedAndRestoresOneWithRed() {
        ScriptedMessageBoxes boxes;
        readUserCopies();
        putModuleUser(3, 0, 2, '9', "Portier"); // user 2 with another code than the program's
        putModuleUser(4, 0x80, 5, '5', "Gosc"); // a keypad user the program does not know
        QVERIFY(addPortier());

        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        QCOMPARE(w.usersList()->count(), 2);
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QVERIFY(!e->okButton()->isEnabled());
        e->nextButton()->click(); // red: restored, the next case shown
        QCOMPARE(e->position(), std::size_t{1});
        QCOMPARE(w.usersList()->currentRow(), 1); // the list follows the editor
        QCOMPARE(e->moduleGrid()->item(0, 0)->text(), QStringLiteral("5 (Nowy)"));
        QVERIFY(e->okButton()->isEnabled());
        e->nextButton()->click(); // nothing red: decided (taken as user 5), then the first case again
        QVERIFY(m_cfg->store.userById(5) != nullptr);
        QCOMPARE(w.usersList()->count(), 1);
        QCOMPARE(e->position(), std::size_t{0});
        QCOMPARE(w.usersList()->currentRow(), 0);
        QCOMPARE(e->moduleGrid()->item(0, 0)->text(), QStringLiteral("2"));
        QVERIFY(boxes.shown().empty());
    }

    void nextStaysOnACaseWhoseDecisionIsRefused() {
        ScriptedMessageBoxes boxes;
        readUserCopies();
        putModuleUser(3, 0, 2, '9', "Portier"); // user 2, which the program does not know
        putModuleUser(4, 0x80, 5, '5', "Gosc");
        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        QCOMPARE(w.usersList()->count(), 2);
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QCOMPARE(e->moduleGrid()->item(0, 0)->text(), QStringLiteral("2"));
        e->moduleGrid()->item(0, 3)->setText(QStringLiteral("4321"));
        QVERIFY(e->okButton()->isEnabled());
        boxes.answer(QMessageBox::Cancel); // "update the program too?" cancelled: the decision is refused
        e->nextButton()->click();
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(e->position(), std::size_t{0});
        QCOMPARE(w.usersList()->count(), 2);
        QCOMPARE(e->moduleGrid()->item(0, 3)->text(), QStringLiteral("4321")); // the edit is kept
    }

    void tickCellsToggleOnAClickAndEditedCellsTakeOnlyTheirKeys() {
        ScriptedMessageBoxes boxes;
        readUserCopies();
        putModuleUser(3, 0, 2, '9', "Portier");
        QVERIFY(addPortier(true));
        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QTableWidget* lower = e->programGrid();
        const QString before = lower->item(0, 7)->text();
        const QPoint p = lower->visualItemRect(lower->item(0, 7)).center();
        QTest::mouseClick(lower->viewport(), Qt::LeftButton, {}, p);
        QCOMPARE(lower->item(0, 7)->text(),
                 before == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
        QTest::mouseDClick(lower->viewport(), Qt::LeftButton, {}, p); // two clicks, no text editor
        QCOMPARE(lower->item(0, 7)->text(),
                 before == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"));
        QVERIFY(lower->findChild<QLineEdit*>() == nullptr);
        QVERIFY(!e->toggleCell(true, 0, 5)); // the module's own presence
        QVERIFY(boxes.shown().empty());

        struct Key {
            int column;
            QString typed, kept;
        };
        const Key keys[] = {{2, QStringLiteral("*12x*3g"), QStringLiteral("*123")},
                            {2, QStringLiteral("0123456789AB"), QStringLiteral("0123456789")},
                            {3, QStringLiteral("12a3*"), QStringLiteral("123")},
                            {4, QStringLiteral("1x2345"), QStringLiteral("123")}};
        for (const Key& k : keys) {
            QTableWidget* upper = e->moduleGrid();
            upper->item(0, k.column)->setText(QString()); // the editor starts empty
            upper->setCurrentCell(0, k.column);
            upper->editItem(upper->item(0, k.column));
            auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(line != nullptr, "a line editor opens");
            line->selectAll();
            QTest::keyClicks(line, k.typed);
            QCOMPARE(line->text(), k.kept);
            QTest::keyClick(line, Qt::Key_Escape);
        }
    }

    void aCaseWithoutAModuleUserLeavesTheUpperRowEmpty() {
        ScriptedMessageBoxes boxes;
        readUserCopies();
        QVERIFY(addPortier(true)); // module 4 does not hold it
        ComparisonWindow w(*m_cfg, m_queue, [] { return true; });
        QVERIFY(w.openFor(4));
        ConflictEditorWindow* e = w.editCase(0);
        QVERIFY(e != nullptr);
        QVERIFY(!e->moduleGrid()->isEnabled());
        for (int c = 0; c < 9; ++c)
            QVERIFY(e->moduleGrid()->item(0, c)->text().isEmpty());
        QCOMPARE(e->findChild<QLabel*>(QStringLiteral("optionsCaption"))->text(),
                 QStringLiteral("Opcje (A,P,K)"));
        // A heading over the columns, not a raised panel that reads as a button.
        QCOMPARE(e->findChild<QLabel*>(QStringLiteral("optionsCaption"))->frameShape(), QFrame::NoFrame);
    }

    void conflictCellsShowTheirValuesAsTheOperatorReadsThem() {
        struct Row {
            int column;
            const char* value;
            QString shown;
        };
        const Row rows[] = {{2, "*0011AABBCC", QStringLiteral("0011AABBCC")},
                            {2, "0011AABBCC", QStringLiteral("0011AABBCC")},
                            {4, "0", QStringLiteral("Dostęp")},
                            {4, "255", QStringLiteral("Brak dostępu")},
                            {4, "7", QStringLiteral("7")},
                            {5, "1", QStringLiteral("\u2611")},
                            {8, "0", QStringLiteral("\u2610")},
                            {6, "", QString()},
                            {3, "****", QStringLiteral("****")}};
        for (const Row& r : rows)
            QCOMPARE(ConflictEditorWindow::shownText(r.column, QString::fromUtf8(r.value)), r.shown);
    }

    void listOutOfStepShowsTheModuleAndQueuesTheComparisonOfAll() {
        module().ensureModuleCopy(ModuleCopy::UserIndex);
        NonSyncWindow w(*m_cfg, m_queue);
        w.showDetails();
        QCOMPARE(w.addresses(), std::vector<int>{4});
        QCOMPARE(w.grid()->item(0, 0)->text(), QStringLiteral("4"));
        QCOMPARE(w.grid()->item(0, 1)->text(), QStringLiteral("Brama"));
        QVERIFY(!w.grid()->item(0, 2)->icon().isNull());
        QSignalSpy selected(&w, &NonSyncWindow::moduleSelected);
        emit w.grid()->cellClicked(0, 1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected[0][0].toInt(), 4);
        w.grid()->selectRow(0);
        m_cfg->addModule(2)->withLive([](TKlocLive& l) {
            l.registration = kRegOwn;
            l.identity = kIdMatches;
            l.changeSummary = kSumModuleChanges;
        });
        w.refresh(); // module 2 comes first now; the selection stays on module 4
        QCOMPARE(w.addresses(), (std::vector<int>{2, 4}));
        QCOMPARE(w.grid()->selectionModel()->selectedRows().value(0).row(), 1);

        m_queue.add(9, nullptr, 0, kTransferAll, kJobReadAll);
        w.compareButton()->click();
        const auto items = m_queue.items();
        QCOMPARE(items.size(), std::size_t{1});
        QCOMPARE(items[0].type, std::uint8_t{kJobCompareAll});
        QVERIFY(module().moduleCopy(ModuleCopy::UserIndex) == nullptr); // user copies released
        QVERIFY(module().moduleCopy(ModuleCopy::Options) != nullptr);
    }

    void automaticAcceptanceRefusesToCloseWithNothingChosen() {
        ScriptedMessageBoxes boxes;
        AutoAcceptWindow w;
        w.show();
        // The first use offers every criterion; all taken off, OK refuses.
        QVERIFY(w.presenceBox()->isChecked() && w.cardBox()->isChecked() && w.codeBox()->isChecked());
        for (QCheckBox* box : {w.presenceBox(), w.cardBox(), w.codeBox()})
            box->setChecked(false);
        QVERIFY(!w.criteria().anyChosen());
        w.okButton()->click();
        QVERIFY(w.isVisible());
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(boxes.shown()[0].text, QStringLiteral("Nie wybrano żadnej opcji"));
        w.codeBox()->setChecked(true);
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(AutoAcceptCriteria::load().code);
    }

    void registerQuestionOffersFourAnswersAndMapsTheClickedOne() {
        QStringList captions;
        QTimer answer; // clicks "Pomiń" once the question is up
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            answer.stop();
            for (QAbstractButton* b : box->buttons())
                captions << b->text();
            for (QAbstractButton* b : box->buttons())
                if (b->text() == QStringLiteral("Pomiń"))
                    b->click();
        });
        answer.start(5);
        QCOMPARE(askRegisterDecision(nullptr, QStringLiteral("Brama")), RegisterDecision::Skip);
        captions.sort();
        QCOMPARE(captions, (QStringList{QStringLiteral("Pomiń"), QStringLiteral("Przerwij"),
                                        QStringLiteral("Tak"), QStringLiteral("Tak na wszystkie")}));
    }

    void mainWindowOpensTheComparisonAndTheListAndTakesTheChange() {
        QTemporaryDir dir;
        MainWindowEnv env;
        env.mainPath = dir.path().toStdString();
        env.endProgram = [](int) {};
        ScriptedMessageBoxes boxes;
        MainWindow main(env);
        QVERIFY(main.adoptNewConfiguration((dir.path() + QStringLiteral("/brama.kkd")).toStdString()));
        prepareModule(main.site().configuration());
        main.showNonSync(true);
        QVERIFY(main.nonSyncWindow()->isVisible());
        QCOMPARE(main.nonSyncWindow()->addresses(), std::vector<int>{4});
        // Closed by the operator, the list stays closed at every refresh until a new difference appears;
        // another system's module out of step never opens it.
        main.nonSyncWindow()->close();
        main.site().configuration().addModule(7)->withLive([](TKlocLive& l) {
            l.link = 1;
            l.registration = kRegForeign;
            l.changeSummary = kSumModuleChanges;
        });
        for (int tick = 0; tick < 3; ++tick) {
            main.showNonSync(true);
            QVERIFY(!main.nonSyncWindow()->isVisible());
        }
        main.site().configuration().moduleByAddress(4)->withLive(
            [](TKlocLive& l) { l.changeSummary |= kSumModuleChanges; });
        main.showNonSync(true);
        QVERIFY(main.nonSyncWindow()->isVisible());
        QCOMPARE(main.nonSyncWindow()->addresses(), std::vector<int>{4});
        main.openComparison(4);
        ComparisonWindow* w = main.comparisonWindow();
        QVERIFY(w->isVisible());
        QVERIFY(!main.modified());
        w->decideAll(ComparisonWindow::OptionsPanel, Decision::ToProgram);
        w->applyButton()->click();
        QVERIFY(main.modified());
        QVERIFY(!w->isVisible());
        main.showNonSync(false);
        QVERIFY(!main.nonSyncWindow()->isVisible());
    }
};

VORTA_QTEST_MAIN(SyncWindowsTest)
#include "sync_windows_test.moc"
