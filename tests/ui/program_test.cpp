// The start of the program: one copy per folder and instance parameter, the empty main window, and the
// last-chance handler for exceptions that escape event handlers.
#include <QTemporaryDir>
#include <QThread>
#include <QTest>
#include <QWidget>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/sys/version.hpp"
#include "ui/app/application.hpp"
#include "ui/common/busy_cursor.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/main_program.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/quit_signals.hpp"
#include "tests/ui/test_programs.hpp"
#include <csignal>

using namespace vorta;
using namespace vorta::ui;

namespace {

// Starts the program in process through Program, with a SysEnv pointing into a temporary folder,
// and checks five things: the empty main window, the refusal of a second copy with the same
// parameter, the handling of exceptions thrown from event handlers, the delivery of a termination
// signal on the GUI thread, and the busy cursor. ThrowingWidget throws on every mouse press and
// counts its calls, so a test can see that the event loop survives. readAll returns a whole log
// file as bytes. ScriptedMessageBoxes records message boxes, so a test can check which ones
// appeared.
class ThrowingWidget final : public QWidget {
public:
    int calls = 0;

protected:
    void mousePressEvent(QMouseEvent*) override {
        ++calls;
        throw std::runtime_error("button handler failed");
    }
};

std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

class ProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // All copies built here share the same exe, home and settings paths, so only the argument
    // tells them apart; an empty argument leaves e.args empty, as for a start with no parameter.
    SysEnv env(const std::string& args = {}) {
        SysEnv e;
        if (!args.empty())
            e.args = {args};
        e.exePath = std::filesystem::path(m_dir.path().toStdString()) / "bin" / "VortaLight";
        e.programFolder = std::filesystem::path(m_dir.path().toStdString()) / "home";
        e.settingsRoot = std::filesystem::path(m_dir.path().toStdString()) / "settings";
        e.installGlobals = false;
        return e;
    }
    // With no parameter the name is VortaLight_.lg0, which is the log that the parameterless start
    // in the first test writes.
    std::filesystem::path logFile(const std::string& prm = {}) const {
        return std::filesystem::path(m_dir.path().toStdString()) / "home" / "logs" /
               ("VortaLight_" + prm + ".lg0");
    }

private slots:
    void firstCopyShowsTheEmptyMainWindow() {
        ScriptedMessageBoxes boxes;
        Program program(env());
        QVERIFY(program.start());
        QVERIFY(program.window() != nullptr);
        QCOMPARE(program.window()->windowTitle(), QStringLiteral("VORTA-SOFT-LT"));
        program.window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(program.window()));
        QVERIFY(boxes.shown().empty());
        QVERIFY(readAll(logFile()).find("TSys.init ok") != std::string::npos);
    }

    void secondCopyWithTheSameParameterIsRefused() {
        ScriptedMessageBoxes boxes;
        Program first(env("prm=/north"));
        QVERIFY(first.start());

        Program second(env("prm=/north"));
        QVERIFY(!second.start());
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.window() == nullptr);
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(boxes.shown()[0].text, QStringLiteral("Program \"VORTA-SOFT-LT\" jest już uruchomiony!"));

        // A different parameter is accepted while the north copy still exists, and it adds no
        // second message box.
        Program other(env("prm=/south"));
        QVERIFY(other.start());
        QCOMPARE(boxes.shown().size(), std::size_t{1});
    }

    void exceptionInAnEventHandlerIsLoggedAndNothingShown() {
        ScriptedMessageBoxes boxes;
        auto* app = qobject_cast<VortaApplication*>(QCoreApplication::instance());
        QVERIFY(app != nullptr);
        Program program(env("prm=/exc"), app);
        QVERIFY(program.start());

        ThrowingWidget widget;
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QTest::mouseClick(&widget, Qt::LeftButton);
        QTest::mouseClick(&widget, Qt::LeftButton); // the program keeps running and handling events
        QCOMPARE(widget.calls, 2);

        const std::string log = readAll(logFile("exc"));
        const std::string line = "TSys.MyException std::runtime_error button handler failed \r\n";
        const auto first = log.find(line);
        QVERIFY(first != std::string::npos);
        // Searching again from just past the first match proves the line was logged once for each
        // of the two clicks.
        QVERIFY(log.find(line, first + 1) != std::string::npos);
        QVERIFY(boxes.shown().empty());
    }

    void terminationSignalReachesTheHandlerOnTheGuiThread() {
        int received = 0;
        QuitOnSignals quit([&](int sig) {
            QCOMPARE(QThread::currentThread(), QCoreApplication::instance()->thread());
            received = sig;
        });
        ::raise(SIGTERM);
        QTRY_COMPARE_WITH_TIMEOUT(received, SIGTERM, 10000);
    }

    void busyCursorDoesNotStack() {
        setBusyCursor(1);
        setBusyCursor(1);
        QVERIFY(QApplication::overrideCursor() != nullptr);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // One call with 0 after two calls with 1 clears the override, which shows that the second
        // call did not push another cursor.
        setBusyCursor(0);
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(!busyCursorShown());
    }
};

namespace {
int runProgramTest(int argc, char** argv) {
    // The application is created before the test object and outlives qExec, so the exception test
    // finds it through QCoreApplication::instance.
    VortaApplication app(argc, argv);
    ProgramTest test;
    return QTest::qExec(&test, argc, argv);
}
} // namespace
VORTA_TEST_PROGRAM(runProgramTest)

#include "program_test.moc"
