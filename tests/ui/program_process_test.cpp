// The real VortaLight program: two copies with the same folder and parameter cannot both run, copies with
// other parameters can, and a termination signal ends the program in order.
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/test_programs.hpp"

// Runs the built VortaLight program as child processes that share one temporary home and settings
// folder, and checks its one-copy-per-parameter rule and its orderly exit on termination. start
// gives each child the temporary folders through its environment, plus the offscreen platform. log
// reads the log the program writes for one parameter, and finish terminates a child and checks
// that it exited normally with the expected code. The test waits on log lines rather than on
// output, since those lines are what each child leaves in the shared folder. The first copy starts
// before the others and is finished after them, so it is still running while they are tried.
class ProgramProcessTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString program() const {
        return QCoreApplication::applicationDirPath() + QStringLiteral("/../../ui/VortaLight");
    }
    QString log(const QString& prm) const {
        QFile f(m_dir.filePath(QStringLiteral("home/logs/VortaLight_%1.lg0").arg(prm)));
        // A file that cannot be opened gives an empty text, so the polling checks below simply
        // retry until the program has written its log.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    void start(QProcess& p, const QString& arg) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VORTA_HOME"), m_dir.filePath(QStringLiteral("home")));
        env.insert(QStringLiteral("VORTA_SETTINGS"), m_dir.filePath(QStringLiteral("settings")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(program(), {arg});
        QVERIFY(p.waitForStarted(20000));
    }
    static void finish(QProcess& p, int expectedCode) {
        p.terminate();
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), expectedCode);
    }

private slots:
    void initTestCase() { QVERIFY(QFile::exists(program())); }

    void oneCopyPerFolderAndParameter() {
        QProcess first;
        start(first, QStringLiteral("prm=/north"));
        QTRY_VERIFY_WITH_TIMEOUT(log(QStringLiteral("north")).contains(QStringLiteral("TSys.init ok")),
                                 20000);

        QProcess second; // refused: it shows its message and ends with code 1 when the message is closed
        start(second, QStringLiteral("prm=/north"));
        QTRY_VERIFY_WITH_TIMEOUT(log(QStringLiteral("north"))
                                     .contains(QStringLiteral("Program w tym katalogu o tym prm juz dziala")),
                                 20000);
        finish(second, 1);

        QProcess other;
        start(other, QStringLiteral("prm=/south"));
        QTRY_VERIFY_WITH_TIMEOUT(log(QStringLiteral("south")).contains(QStringLiteral("TSys.init ok")),
                                 20000);
        finish(other, 0);
        QVERIFY(
            log(QStringLiteral("south")).endsWith(QStringLiteral(" : TSys.loop() is closed ok.... \r\n")));

        finish(first, 0);
        QVERIFY(
            log(QStringLiteral("north")).endsWith(QStringLiteral(" : TSys.loop() is closed ok.... \r\n")));
        // The refused copy writes its message into the same log, so a single init line shows that
        // it never got as far as a full start.
        QCOMPARE(log(QStringLiteral("north")).count(QStringLiteral("TSys.init ok")), 1);
    }
};

VORTA_QTEST_GUILESS_MAIN(ProgramProcessTest)

#include "program_process_test.moc"
