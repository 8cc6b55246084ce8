// A card taken over for a user through the real main window and written to the module, against the
// simulator: the users window's "Dodaj" opens the reading window on the program's link, the card is
// presented at module 1, taken away and presented again, "Zatwierdź" stores it in the user, the worker
// gets the link back, and "Zapis" puts it into the user's 38-byte record in the module.
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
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
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/users/identifier_reading_window.hpp"
#include "ui/users/users_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
// The same system identifier goes to the simulated module as its sysid and into the configuration
// through identifierBytes, so the program and the module agree on it.
constexpr const char* kCardSystemId = "12AB34CD56";
} // namespace

// Members are torn down explicitly in cleanupTestCase, in the order window, simulator, message
// boxes, settings, rather than by member destruction order.
class UsersCardE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    // The settings are installed globally with setSettings in initTestCase and removed again
    // before the member goes away.
    MemorySettings m_settings;
    // The scripted boxes answer the main window's questions; the write of the users needs a Yes
    // queued beforehand.
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<testing::InProcessSim> m_sim;
    std::unique_ptr<MainWindow> m_win;

    fs::path dir() const { return m_dir.path().toStdString(); }

    // The simulator's control channel answers "ok" to a command it accepted, or a text describing
    // what the module holds.
    std::string control(const std::string& line) { return m_sim->control(line); }

    // The configuration is read under its lock because the worker works on it too; a missing
    // record gives 0.
    std::uint8_t state(int id, int address) {
        auto lock = m_win->site().configuration().lock();
        const TRecUsrMod* r = m_win->site().configuration().store.userModRecord(id, address);
        return r != nullptr ? r->state() : 0;
    }

private slots:
    void initTestCase() {
        setSettings(&m_settings);
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_sim = std::make_unique<testing::InProcessSim>();
    }
    // The modified flag is cleared before the window is destroyed, and the window goes before the
    // simulator it was opened against.
    void cleanupTestCase() {
        if (m_win)
            m_win->setModified(false);
        m_win.reset();
        m_sim.reset();
        m_boxes.reset();
        setSettings(nullptr);
    }

    void aCardPresentedTwiceAtModuleOneReachesTheUsersRecordInTheModule() {
        // One module at address 1; its serial and sysid here must match what the configuration
        // below holds, and an empty result means the simulator started.
        const QString failure = m_sim->start(
            dir(), {QStringLiteral("--module"),
                    QStringLiteral("1,serial=0A0B0C01,sysid=%1").arg(QLatin1String(kCardSystemId))});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        Configuration c;
        // The configuration uses the simulator's alias as its link and lists only module 1.
        c.makeNew("Karta", "opis", m_sim->alias().toStdString(), identifierBytes(kCardSystemId), {1});
        // These are the same four bytes as serial=0A0B0C01 above.
        const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x01};
        c.moduleByAddress(1)->record().setSerial(serial);
        NewUser n;
        n.id = 7;
        n.surname = "Nowak";
        n.moduleName = "Nowak";
        n.present = true;
        QVERIFY(c.store.createUser(n) != nullptr);
        // The slot is the user's index in the module's memory, used below to ask the simulator for
        // "user 1 <slot>".
        const int slot = c.store.userModRecord(7, 1)->slot();
        QVERIFY(slot >= 0);
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / "Karta.kkd").string();
        // The file is written with kFixedKey so that the logged-in main window can open it.
        QVERIFY(TFileIO(c).write(path, kFixedKey));

        m_win = testing::loggedInMainWindow(dir());
        QVERIFY(m_win != nullptr);
        QVERIFY(m_win->openPath(path));
        QVERIFY(m_win->site().workerRunning());
        m_win->showUsers();
        UsersWindow* users = m_win->usersWindow();
        QVERIFY(users != nullptr);
        users->selectUser(7);
        // The window must have finished its own jobs and be editable before "Dodaj" does anything.
        QTRY_VERIFY_WITH_TIMEOUT(m_win->site().queue().empty() && !users->readOnly(), kWait);

        users->button("ButCardAdd")->click();
        TFRdKarta* reading = m_win->cardReadingWindow();
        QVERIFY(reading != nullptr);
        QVERIFY(reading->selectSource(1));
        reading->readButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(reading->helpLine()->text(), QString("Przyłóż kartę/pastylkę do czytnika"),
                                  kWait);
        // While the reading window waits for a card, the worker is stopped.
        QVERIFY(!m_win->site().workerRunning()); // the reading holds the link
        // The card is presented at head A of module 1; the reading window then asks for it to be
        // taken away and presented again.
        QCOMPARE(control("card 1 A 0A1B2C3D4E"), std::string("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(reading->helpLine()->text(), QString("Cofnij kartę "), kWait);
        QCOMPARE(control("card 1 A off"), std::string("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(reading->helpLine()->text(), QString("Przyłóż kartę ponownie do głowicy A"),
                                  kWait);
        QCOMPARE(control("card 1 A 0A1B2C3D4E"), std::string("ok"));
        // The confirm button shows only after the second presentation has been read.
        QTRY_VERIFY_WITH_TIMEOUT(!reading->confirmButton()->isHidden(), kWait);
        reading->confirmButton()->click();
        QTRY_VERIFY(m_win->cardReadingWindow() == nullptr);
        {
            auto lock = m_win->site().configuration().lock();
            QCOMPARE(cardToText(m_win->site().configuration().store.userById(7)->card()),
                     std::string("0A1B2C3D4E"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(m_win->site().workerRunning(), kWait); // the worker has the link again
        // The card is taken off head A once the worker holds the link again.
        QCOMPARE(control("card 1 A off"), std::string("ok"));

        QTRY_VERIFY_WITH_TIMEOUT(m_win->site().queue().empty() && !users->readOnly(), kWait);
        // The answer is queued before writeUsers, which asks once before queuing the write.
        m_boxes->answer(QMessageBox::Yes);
        users->writeUsers();
        const std::string index = std::to_string(slot);
        // The write runs on the worker, so the module's record is polled until it carries the
        // card.
        QTRY_VERIFY_WITH_TIMEOUT(control("user 1 " + index).find("card=0A1B2C3D4E") != std::string::npos,
                                 kWait);
        // The record at the user's slot must begin with user 7's id.
        QVERIFY(control("user 1 " + index).rfind("id=0x0007 ", 0) == 0);
        QTRY_COMPARE_WITH_TIMEOUT(state(7, 1), TRecUsrMod::kSynced, kWait);
    }
};

VORTA_QTEST_MAIN(UsersCardE2eTest)
#include "users_card_e2e_test.moc"
