// The program itself takes a user added at a module's keypad: with "Synchronizacja użytkowników" on, the
// main window's worker polls the module, queues job 14, the merge runs on the window's thread, and the
// keypad user 0x8005 becomes user 5, which the simulated module then holds as well.
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/app/settings_apply.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/settings.hpp"
#include "sim/lib/control.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr const char* kSyncSystemId = "12AB34CD56";
} // namespace

class UsersSyncWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    std::unique_ptr<testing::InProcessSim> m_sim;
    std::unique_ptr<MainWindow> m_win;

    fs::path dir() const { return m_dir->path().toStdString(); }

    std::string control(const std::string& line) { return m_sim->control(line); }

    bool userFiveTaken() {
        Configuration& c = m_win->site().configuration();
        auto lock = c.lock();
        const TRecUsr* u = c.store.userById(5);
        const TRecUsrMod* r = c.store.userModRecord(5, 1);
        return u != nullptr && u->moduleGivenId() == 0x8005 && r != nullptr && r->present() &&
               r->state() == TRecUsrMod::kSynced;
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_sim = std::make_unique<testing::InProcessSim>();
    }

    void cleanup() {
        m_win.reset();
        m_sim.reset();
        m_boxes.reset();
        setSettings(nullptr);
        m_settings.reset();
        m_dir.reset();
    }

    void aKeypadUserBecomesUserFiveInTheProgramAndInTheModule() {
        const QString failure = m_sim->start(
            dir(), {QStringLiteral("--module"),
                    QStringLiteral("1,serial=0A0B0C01,sysid=%1").arg(QLatin1String(kSyncSystemId))});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(control("user 1 4 code=1234 name=Jan Nowak"), std::string("ok"));

        Configuration c;
        c.makeNew("Wspolny", "opis", m_sim->alias().toStdString(), identifierBytes(kSyncSystemId), {1});
        const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x01};
        c.moduleByAddress(1)->record().setSerial(serial);
        c.header.setU16(TConfigHeader::kFlags,
                        static_cast<std::uint16_t>(c.header.u16(TConfigHeader::kFlags) | kFlagUserSync));
        // The module holds the administrator, as after a write: a record still to write holds the users'
        // synchronisation back.
        c.store.userModRecord(1, 1)->setState(TRecUsrMod::kSynced);
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / "Wspolny.kkd").string();
        TFileIO io(c);
        QVERIFY(io.write(path, kFixedKey));

        m_win = testing::loggedInMainWindow(dir());
        QVERIFY(m_win != nullptr);
        QVERIFY(m_win->openPath(path));
        QVERIFY(m_win->site().workerRunning());
        // A module is asked for its users at most every 10 s after it was first seen.
        QTRY_VERIFY_WITH_TIMEOUT(userFiveTaken(), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(control("user 1 4").rfind("id=0x0005 ", 0) == 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(control("peek 1 253 0") == "FF FF FF FF FF FF FF FF ", kWait);
    }
};

VORTA_QTEST_MAIN(UsersSyncWindowTest)
#include "users_sync_test.moc"
