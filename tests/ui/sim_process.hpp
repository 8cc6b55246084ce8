#pragma once
// The simulator program on a pseudo-terminal for the window tests: started with its modules, its COM alias
// published in a ports folder of the test (VORTA_PORTS), stopped when the object goes.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace vorta::ui::testing {

class SimProcess {
public:
    SimProcess() = default;
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;
    ~SimProcess() { stop(); }

    /// Starts the simulator with the module arguments ("--module", "1,sysid=..." ...) and a control socket in
    /// dir; points VORTA_PORTS at dir/ports. Returns an empty text on success, else what went wrong.
    QString start(const std::filesystem::path& dir, const QStringList& moduleArgs) {
        std::filesystem::create_directories(dir / "ports");
        qputenv("VORTA_PORTS", QByteArray::fromStdString((dir / "ports").string()));
        m_process.setProgram(QStringLiteral(VORTA_SIM_PROGRAM));
        m_process.setArguments(moduleArgs + QStringList{QStringLiteral("--control"),
                                                        QString::fromStdString((dir / "sim.sock").string())});
        m_process.start();
        if (!m_process.waitForStarted(10000))
            return QStringLiteral("the simulator did not start");
        QByteArray out;
        while (!out.contains("modules") && m_process.waitForReadyRead(10000))
            out += m_process.readAllStandardOutput();
        for (const QByteArray& line : out.split('\n'))
            if (line.startsWith("alias "))
                m_alias = QString::fromLatin1(line.mid(6)).trimmed();
        if (!m_alias.startsWith(QStringLiteral("COM")))
            return QStringLiteral("no COM alias in: ") + QString::fromLocal8Bit(out);
        return {};
    }

    void stop() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }

    /// The port name the program sees ("COMn").
    const QString& alias() const { return m_alias; }

private:
    QProcess m_process;
    QString m_alias;
};

} // namespace vorta::ui::testing
