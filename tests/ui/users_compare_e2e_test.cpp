// The user comparison through the real main window against the simulator on a pseudo-terminal: the users
// are written to modules 1 and 2, the module changes what it holds at its keypad, "Komparacja" of the
// out-of-step list reads every module for the comparison, and the comparison window's users panel and the
// conflict editor settle the cases. Each step checks the effect in the simulated module's memory and in
// the program's users.
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <memory>

#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/settings.hpp"
#include "core/model/user_store.hpp"
#include "sim/lib/control.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "ui/sync/auto_accept_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "ui/sync/conflict_editor_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include "ui/users/users_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr const char* kSystemId = "12AB34CD56";
constexpr int kCodeColumn = 3;
constexpr int kScheduleColumn = 4;
} // namespace

class UsersCompareE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<testing::InProcessSim> m_sim;
    std::unique_ptr<MainWindow> m_win;

    fs::path dir() const { return m_dir.path().toStdString(); }

    std::string control(const std::string& line) { return m_sim->control(line); }

    /// What the simulated module 1 holds at a user index, as "id=… card=… code=… …".
    std::string moduleUser(int index) { return control("user 1 " + std::to_string(index)); }

    std::uint8_t state(int id, int address) {
        auto lock = m_win->site().configuration().lock();
        const TRecUsrMod* r = m_win->site().configuration().store.userModRecord(id, address);
        return r != nullptr ? r->state() : 0;
    }

    std::size_t userCount() {
        auto lock = m_win->site().configuration().lock();
        return m_win->site().configuration().store.users().size();
    }

    /// The program user's fields the comparison must not touch, and its code.
    struct Kept {
        std::string surname, firstName, moduleName, ledger, photo, code;
        bool operator==(const Kept&) const = default;
    };
    Kept kept(int id) {
        auto lock = m_win->site().configuration().lock();
        const TRecUsr* u = m_win->site().configuration().store.userById(id);
        if (u == nullptr)
            return {};
        return {u->surname(), u->firstName(), u->moduleName(),
                u->ledger(),  u->photo(),     decodeCode(u->code())};
    }

    /// The worker has nothing queued and no job window is busy.
    bool idle() {
        return m_win->site().queue().empty() &&
               (m_win->jobWindow() == nullptr || !m_win->jobWindow()->jobRunning());
    }

    /// Waits for the worker to finish what was queued and closes the job list with "OK" as the operator
    /// does (an open job list would take "Komparacja" for itself).
    void finishJobs() {
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWait);
        if (m_win->jobWindow() != nullptr && m_win->jobWindow()->isVisible()) {
            QTest::mouseClick(m_win->jobWindow()->okButton(), Qt::LeftButton);
            QTRY_VERIFY(!m_win->jobWindow()->isVisible());
        }
        QTRY_VERIFY_WITH_TIMEOUT(
            m_win->massProgressWindow() == nullptr || !m_win->massProgressWindow()->isVisible(), kWait);
    }

    /// "Komparacja" in the out-of-step list: every module is read for the comparison under the mass
    /// progress window, which closes by itself when the read has ended.
    void compareAll() {
        finishJobs();
        m_win->openNonSync();
        NonSyncWindow* list = m_win->nonSyncWindow();
        QVERIFY(list != nullptr);
        list->compareButton()->click();
        QVERIFY(m_win->massProgressWindow() != nullptr && m_win->massProgressWindow()->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!m_win->massProgressWindow()->isVisible(), kWait);
        finishJobs();
        list->refresh();
    }

    /// Whether the out-of-step list shows the module ("Odśwież" first).
    bool outOfStep(int address) {
        m_win->nonSyncWindow()->refresh();
        const auto& rows = m_win->nonSyncWindow()->addresses();
        return std::find(rows.begin(), rows.end(), address) != rows.end();
    }

    /// The comparison window of module 1, opened as the module list's "Komparacja" does.
    ComparisonWindow* openComparison() {
        m_win->openComparison(1);
        ComparisonWindow* w = m_win->comparisonWindow();
        return w != nullptr && w->isVisible() && w->address() == 1 ? w : nullptr;
    }

private slots:
    void initTestCase() {
        setSettings(&m_settings);
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_sim = std::make_unique<testing::InProcessSim>();
        const QString id = QLatin1String(kSystemId);
        const QString failure = m_sim->start(
            dir(), {QStringLiteral("--module"), QStringLiteral("1,serial=0A0B0C01,sysid=%1").arg(id),
                    QStringLiteral("--module"), QStringLiteral("2,serial=0A0B0C02,sysid=%1").arg(id)});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // User 2 "Portier", present in both modules, with a ledger number and a photo the comparison
        // must leave alone.
        Configuration c;
        c.makeNew("Porownanie", "opis", m_sim->alias().toStdString(), identifierBytes(kSystemId), {1, 2});
        for (const std::uint8_t a : {1, 2}) {
            const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, a};
            c.moduleByAddress(a)->record().setSerial(serial);
        }
        NewUser n;
        n.id = 2;
        n.surname = "Portier";
        n.firstName = "Adam";
        n.moduleName = "Portier";
        n.ledger = "K-17";
        n.code = "1234";
        n.present = true;
        TRecUsr* u = c.store.createUser(n);
        QVERIFY(u != nullptr);
        u->setPhoto("zdjecia/portier.jpg");
        QCOMPARE(c.store.userModRecord(2, 1)->slot(), 1); // the simulator's user index 1
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / "Porownanie.kkd").string();
        QVERIFY(TFileIO(c).write(path, kFixedKey));

        m_win = testing::loggedInMainWindow(dir());
        QVERIFY(m_win != nullptr);
        QVERIFY(m_win->openPath(path));
        QVERIFY(m_win->site().workerRunning());
        m_win->showStructure(); // the module list follows the modules' state

        // "Zapis wszystkiego": options, schedules and users go to both modules.
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWait);
        m_boxes->answer(QMessageBox::Yes);
        m_win->writeAll();
        QTRY_VERIFY_WITH_TIMEOUT(moduleUser(1).rfind("id=0x0002 ", 0) == 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(control("user 2 1").rfind("id=0x0002 ", 0) == 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(idle(), kWait);
        QTRY_COMPARE_WITH_TIMEOUT(state(2, 1), TRecUsrMod::kSynced, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(state(2, 2), TRecUsrMod::kSynced, kWait);
        finishJobs();
        QCOMPARE(m_boxes->shown().size(), std::size_t{1}); // the write asks one question, not two in a row
        // From here on, every step must go without a message.
        m_boxes.reset();
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
    }

    void cleanupTestCase() {
        if (m_win)
            m_win->setModified(false);
        m_win.reset();
        m_sim.reset();
        m_boxes.reset();
        setSettings(nullptr);
    }

    void keepingTheProgramsCodeWritesItBackAndTheModuleIsInStepAgain() {
        const Kept before = kept(2);
        const std::size_t users = userCount();
        QCOMPARE(control("user 1 1 code=9999"), std::string("ok"));
        compareAll();
        QVERIFY(outOfStep(1));
        QVERIFY(!outOfStep(2));

        ComparisonWindow* compare = openComparison();
        QVERIFY(compare != nullptr);
        QCOMPARE(compare->usersList()->count(), 1);
        QCOMPARE(compare->usersList()->item(0)->text(), QStringLiteral("Użytk.    00002"));
        compare->usersList()->setCurrentRow(0);
        compare->detailsButton()->click();
        auto* editor = compare->findChild<ConflictEditorWindow*>();
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->moduleGrid()->item(0, kCodeColumn)->text(), QStringLiteral("****"));
        QVERIFY(!editor->okButton()->isEnabled()); // two different codes: the operator decides
        // The program's code dragged onto the module's user.
        QVERIFY(editor->dropCell(false, 0, kCodeColumn, 0));
        QVERIFY(editor->okButton()->isEnabled());
        editor->okButton()->click();
        QCOMPARE(compare->usersList()->count(), 0);
        QVERIFY(!compare->isVisible()); // nothing left to decide: closed, the decision goes to the module

        QTRY_VERIFY_WITH_TIMEOUT(moduleUser(1).find(" code=1234 ") != std::string::npos, kWait);
        QVERIFY(moduleUser(1).rfind("id=0x0002 ", 0) == 0);
        QCOMPARE(kept(2), before);
        QCOMPARE(userCount(), users);

        // A new read lists nothing, and the module is in step.
        compareAll();
        QTRY_VERIFY_WITH_TIMEOUT(!outOfStep(1), kWait);
        compare = openComparison();
        QVERIFY(compare != nullptr);
        QCOMPARE(compare->usersList()->count(), 0);
        compare->close();
        QCOMPARE(state(2, 1), TRecUsrMod::kSynced);
        QVERIFY(m_boxes->shown().empty());
    }

    void takingTheModulesCodeGivesItToTheProgramUser() {
        Kept expected = kept(2);
        const std::size_t users = userCount();
        QCOMPARE(control("user 1 1 code=5678"), std::string("ok"));
        compareAll();
        QVERIFY(outOfStep(1));

        ComparisonWindow* compare = openComparison();
        QVERIFY(compare != nullptr);
        QCOMPARE(compare->usersList()->count(), 1);
        ConflictEditorWindow* editor = compare->editCase(0);
        QVERIFY(editor != nullptr);
        // The module's code dragged onto the program's user.
        QVERIFY(editor->dropCell(true, 0, kCodeColumn, 0));
        QVERIFY(editor->okButton()->isEnabled());
        editor->okButton()->click();
        QCOMPARE(compare->usersList()->count(), 0);
        QVERIFY(!compare->isVisible());

        expected.code = "5678";
        QCOMPARE(kept(2), expected); // only the code changed
        QCOMPARE(userCount(), users);
        QCOMPARE(state(2, 2), TRecUsrMod::kEdit); // module 2 still has the old code: to be written
        QVERIFY(moduleUser(1).find(" code=5678 ") != std::string::npos);
        QVERIFY(control("user 2 1").find(" code=1234 ") != std::string::npos);
        compareAll();
        QTRY_VERIFY_WITH_TIMEOUT(!outOfStep(1), kWait);
        QVERIFY(m_boxes->shown().empty());
    }

    void automaticAcceptanceSettlesAKeypadUserAndAUserRemovedAtTheModule() {
        const std::size_t users = userCount();
        QCOMPARE(control("user 1 2 code=5555 name=Anna Lis"), std::string("ok")); // numbered 0x8003
        QVERIFY(moduleUser(2).rfind("id=0x8003 ", 0) == 0);
        QCOMPARE(control("user 1 1 clear"), std::string("ok"));
        QCOMPARE(control("userops 1 clear"), std::string("ok"));
        compareAll();
        QVERIFY(outOfStep(1));

        ComparisonWindow* compare = openComparison();
        QVERIFY(compare != nullptr);
        QCOMPARE(compare->usersList()->count(), 2);
        QCOMPARE(compare->usersList()->item(0)->text(), QStringLiteral("Użytk.    00003 (Nowy)"));
        QCOMPARE(compare->usersList()->item(1)->text(), QStringLiteral("Użytk.    00002"));
        // No criterion remembered yet: the criteria window comes with every criterion ticked.
        compare->autoAcceptButton()->click();
        AutoAcceptWindow* criteria = compare->autoAcceptWindow();
        QVERIFY(criteria != nullptr);
        QTRY_VERIFY(criteria->isVisible());
        QVERIFY(criteria->presenceBox()->isChecked() && criteria->cardBox()->isChecked() &&
                criteria->codeBox()->isChecked());
        criteria->okButton()->click();
        QTRY_COMPARE(compare->usersList()->count(), 0);
        QVERIFY(!compare->isVisible());

        // The module holds user 3 where it had 0x8003 (renumbered, not added), and user 2 again.
        QTRY_VERIFY_WITH_TIMEOUT(moduleUser(1).rfind("id=0x0002 ", 0) == 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(moduleUser(2).rfind("id=0x0003 ", 0) == 0, kWait);
        QVERIFY(moduleUser(2).find(" code=5555 ") != std::string::npos);
        QVERIFY(moduleUser(1).find(" code=5678 ") != std::string::npos);
        QCOMPARE(control("userops 1"), std::string("17:0x0002 19:0x0003 24:0x0003"));
        QCOMPARE(userCount(), users + 1);
        {
            auto lock = m_win->site().configuration().lock();
            const TRecUsr* u = m_win->site().configuration().store.userById(3);
            QVERIFY(u != nullptr);
            QCOMPARE(u->surname(), std::string("Anna"));
            QCOMPARE(u->firstName(), std::string("Lis"));
            QCOMPARE(u->moduleGivenId(), std::uint16_t{0x8003});
            QCOMPARE(m_win->site().configuration().store.userModRecord(3, 1)->slot(), 2);
        }
        compareAll();
        QTRY_VERIFY_WITH_TIMEOUT(!outOfStep(1), kWait);
        QVERIFY(m_boxes->shown().empty());
    }
    void aSettledUserSharingItsCodeWithAnotherIsToldToTheModuleAsAPair() {
        // User 5 "Kowal" is given user 2's code on the PC and written to the modules with "Zapis".
        const std::string code = kept(2).code;
        {
            auto lock = m_win->site().configuration().lock();
            NewUser n;
            n.id = 5;
            n.surname = "Kowal";
            n.moduleName = "Kowal";
            n.code = code;
            n.present = true;
            QVERIFY(m_win->site().configuration().store.createUser(n) != nullptr);
        }
        finishJobs();
        m_win->showUsers();
        UsersWindow* users = m_win->usersWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!users->readOnly(), kWait);
        m_boxes->answer(QMessageBox::Yes);
        users->writeUsers();
        QTRY_VERIFY_WITH_TIMEOUT(control("user 1 3").rfind("id=0x0005 ", 0) == 0, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(state(5, 1), TRecUsrMod::kSynced, kWait);
        users->hide();

        // The module changes user 2's weekly schedule; the operator takes it into the program, so the module
        // user agrees with user 2 in full and shares its code with user 5.
        QCOMPARE(control("user 1 1 schedule=7"), std::string("ok"));
        QCOMPARE(control("userops 1 clear"), std::string("ok"));
        compareAll();
        ComparisonWindow* compare = openComparison();
        QVERIFY(compare != nullptr);
        // Both module users share a code with another program user, so both are listed.
        QCOMPARE(compare->usersList()->count(), 2);
        QCOMPARE(compare->usersList()->item(0)->text(), QStringLiteral("Użytk.    00002"));
        QCOMPARE(compare->usersList()->item(1)->text(), QStringLiteral("Użytk.    00005"));
        ConflictEditorWindow* editor = compare->editCase(0);
        QVERIFY(editor != nullptr);
        QCOMPARE(editor->moduleGrid()->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(editor->programGrid()->rowCount(), 2); // user 2 itself and user 5 with the same code
        QVERIFY(editor->dropCell(true, 0, kScheduleColumn, 0));
        editor->okButton()->click();
        compare->close();

        // Both users must change their code, and the module hears of the pair after the write-back.
        QTRY_COMPARE_WITH_TIMEOUT(control("userops 1"), std::string("22:0x0002 23:0x0005"), kWait);
        {
            auto lock = m_win->site().configuration().lock();
            const TUserStore& store = m_win->site().configuration().store;
            QCOMPARE(store.userModRecord(2, 1)->schedule(), std::uint8_t{7});
            for (const int id : {2, 5}) {
                QCOMPARE(store.userById(id)->codeState(), TRecUsr::kCodeCollision);
                QCOMPARE(store.userModRecord(id, 1)->rights() & 0x20, 0x20);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_win->site().configuration().moduleByAddress(1)->userPairs().empty(),
                                 kWait);
        QCOMPARE(m_boxes->shown().size(), std::size_t{1}); // the question of "Zapis"
    }
};

VORTA_QTEST_MAIN(UsersCompareE2eTest)
#include "users_compare_e2e_test.moc"
