// The demo as a new user meets it: the demo bus (scripts/demo-modules.txt) on a pseudo-terminal, the demo
// configuration made by scripts/demo-config.sh with the command-line tool, and VortaLight opening it. The
// link stays open and the module list shows two registered modules, a factory-fresh one and one of
// another system. A configuration whose identifier cannot open the link says so once.
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/config/file_io.hpp"
#include "core/sys/settings.hpp"
#include "sim/lib/pty_sim.hpp"
#include "tests/ui/logged_in.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> demoModules() {
    std::ifstream in(fs::path(VORTA_SOURCE_DIR) / "scripts" / "demo-modules.txt");
    std::vector<std::string> specs;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            specs.push_back(line);
    return specs;
}

sim::PtyOptions withAlias() {
    sim::PtyOptions o;
    o.createAlias = true;
    return o;
}

/// This process's name as the system shows it (at most 15 characters).
std::string processName() {
    std::ifstream in("/proc/self/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

std::unique_ptr<MainWindow> loggedIn(const fs::path& dir) {
    return testing::loggedInMainWindow(dir, kWaitShort);
}
} // namespace

class DemoTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "ports");
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_PORTS", QByteArray::fromStdString((dir() / "ports").string()));
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void theDemoOpensWithTheLinkUpAndTheModulesInTheirStates() {
        const auto specs = demoModules();
        QCOMPARE(specs.size(), std::size_t{4});
        sim::SimOnPty sim(specs, withAlias());
        QVERIFY2(sim.ok(), sim.error().c_str());
        const QString alias = QString::fromStdString(sim.pty().aliasName());
        QVERIFY(alias.startsWith("COM"));

        // The configuration steps of the demo, with the command-line tool.
        const QString config = QString::fromStdString((dir() / "dane" / "Demo.kkd").string());
        QProcess steps;
        steps.start("bash", {QString(VORTA_SOURCE_DIR) + "/scripts/demo-config.sh", alias, config,
                             QString(VORTA_CLI_PROGRAM)});
        QVERIFY(steps.waitForFinished(120000));
        QVERIFY2(steps.exitCode() == 0, steps.readAllStandardError().constData());

        ScriptedMessageBoxes boxes;
        auto win = loggedIn(dir());
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(config.toStdString()));
        QVERIFY(win->site().chn().isOpen());
        const Configuration& c = win->site().configuration();
        auto live = [&](int a) { return c.moduleByAddress(a)->liveSnapshot(); };
        // The states come from the polling passes, each of which also ran the link rule.
        QTRY_VERIFY_WITH_TIMEOUT(live(1).identity == kIdMatches && live(2).identity == kIdMatches,
                                 kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(live(3).registration, std::uint8_t{kRegFactory}, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(live(7).registration, std::uint8_t{kRegForeign}, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(win->rxColour(), RxColour::Green, kWaitShort);
        // A pass sets a module's registration before it evaluates the module's state from it.
        for (int a : {1, 2})
            QTRY_VERIFY_WITH_TIMEOUT(
                live(a).moduleState == kModRegistered || live(a).moduleState == kModSynchronised, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(live(3).moduleState, std::uint8_t{kModNotRegistered}, kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(live(7).moduleState, std::uint8_t{kModNotRegistered}, kWaitShort);
        QVERIFY(win->site().chn().isOpen());
        QVERIFY(win->site().workerRunning());
        for (const auto& b : boxes.shown())
            QVERIFY2(b.kind != "warning", qPrintable(b.text));

        // While the program holds the link, the command-line tool is refused with the program's name.
        QProcess status;
        status.start(QString(VORTA_CLI_PROGRAM),
                     {"status", "--port", alias, "--config", config, "--seconds", "0"});
        QVERIFY(status.waitForFinished(60000));
        const QString said =
            QString::fromUtf8(status.readAllStandardError() + status.readAllStandardOutput());
        QCOMPARE(status.exitCode(), 1);
        QVERIFY2(said.contains(QString("jest zajęte przez program %1 (PID %2)")
                                   .arg(QString::fromStdString(processName()))
                                   .arg(QCoreApplication::applicationPid())),
                 qPrintable(said));

        // The module list shows the four modules.
        win->showStructure();
        TLstDev* list = win->structureWindow();
        QVERIFY(list != nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(list->grid()->rowCount(), 4, kWaitShort);
        QVERIFY(win->closeConfiguration(true));
    }

    void anIdentifierThatCannotOpenTheLinkIsExplainedOnce() {
        sim::SimOnPty sim({"1"}, withAlias());
        QVERIFY2(sim.ok(), sim.error().c_str());
        // A configuration with the identifier stored as bytes, as an older tool made it.
        const fs::path path = dir() / "dane" / "Bytes.kkd";
        {
            Configuration c;
            const std::uint8_t bytes[] = {0x12, 0xAB, 0x34, 0xCD, 0x56};
            c.makeNew("Bytes", "", sim.pty().aliasName(), bytes, {1});
            TFileIO io(c);
            QVERIFY(io.write(path, kFixedKey));
        }
        ScriptedMessageBoxes boxes;
        auto win = loggedIn(dir());
        QVERIFY(win != nullptr);
        win->openPath(path.string());
        auto warnings = [&] {
            int n = 0;
            for (const auto& b : boxes.shown())
                n += b.kind == "warning" && b.text.contains("identyfikator systemu") ? 1 : 0;
            return n;
        };
        QTRY_COMPARE_WITH_TIMEOUT(warnings(), 1, kWaitShort);
        QVERIFY(!win->site().chn().isOpen());
        QVERIFY(boxes.shown().back().text.contains("12AB34CD56FFFFFFFFFF"));
        // The port button opens the link again; the rule closes it again, without a second message.
        win->OpenCloseCom(true);
        for (int i = 0; i < 5; ++i)
            win->idlePass();
        QTRY_VERIFY_WITH_TIMEOUT(!win->site().chn().isOpen(), kWaitShort);
        QCOMPARE(warnings(), 1);
        QVERIFY(win->closeConfiguration(true));
    }
};

VORTA_QTEST_MAIN(DemoTest)
#include "demo_test.moc"
