#pragma once
// The simulator for the window tests, on a pseudo-terminal served by a thread of the test's own process
// (so a sanitizer sees the program and the simulator together): started with its modules, its COM alias
// published in a ports folder of the test (VORTA_PORTS), stopped when the object goes. What it holds is
// changed and read under its lock (bus().locked).
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"

namespace vorta::ui::testing {

class InProcessSim {
public:
    /// Starts the simulator with the module arguments ("--module", "1,sysid=..." ...) and points
    /// VORTA_PORTS at dir/ports. Returns an empty text on success, else what went wrong.
    QString start(const std::filesystem::path& dir, const QStringList& moduleArgs) {
        std::filesystem::create_directories(dir / "ports");
        qputenv("VORTA_PORTS", QByteArray::fromStdString((dir / "ports").string()));
        std::vector<std::string> modules;
        for (int i = 0; i + 1 < moduleArgs.size(); i += 2)
            if (moduleArgs[i] == QStringLiteral("--module"))
                modules.push_back(moduleArgs[i + 1].toStdString());
        sim::PtyOptions options;
        options.createAlias = true;
        m_sim = std::make_unique<sim::SimOnPty>(modules, options);
        if (!m_sim->ok())
            return QString::fromStdString(m_sim->error());
        m_alias = QString::fromStdString(m_sim->pty().aliasName());
        if (!m_alias.startsWith(QStringLiteral("COM")))
            return QStringLiteral("no COM alias");
        return {};
    }

    /// Stops serving: the port the program has open sees a hang-up, as when a converter is unplugged.
    void stop() {
        if (m_sim)
            m_sim->stop();
    }

    /// Paces the answers at the serial speed (a transfer then takes as long as on the wire).
    void setPace(bool on) { m_sim->pty().setPace(on); }

    /// The port name the program sees ("COMn").
    const QString& alias() const { return m_alias; }
    sim::SimBus& bus() { return m_sim->bus(); }
    /// A control line ("user 1 1 code=9999", "userops 1" ...) and the simulator's answer to it.
    std::string control(const std::string& line) {
        sim::FaultInjector faults;
        return sim::controlCommand(m_sim->bus(), faults, nullptr, line);
    }

private:
    std::unique_ptr<sim::SimOnPty> m_sim;
    QString m_alias;
};

} // namespace vorta::ui::testing
