#pragma once
// The start of the program: the process services first (TSys with the lock file), then the main window.
// The chosen language module becomes the program's language before the main window exists.
// A second copy in the same folder with the same instance parameter shows "Program "VORTA-SOFT-LT" jest
// już uruchomiony!" and ends with exit code 1.
#include <filesystem>
#include <memory>

#include <QTranslator>

#include "core/sys/sys.hpp"

namespace vorta::ui {

class MainWindow;
class VortaApplication;

class Program {
public:
    static constexpr int kExitAlreadyRunning = 1;

    /// app may be nullptr (then exceptions of event handlers are not routed to this program's TSys).
    explicit Program(SysEnv env, VortaApplication* app = nullptr);
    /// Stops the heartbeat.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Runs the start-up (process services, main window and the other windows, the login prepared); false
    /// when the program must end with exitCode(). The caller then calls show().
    bool start();
    /// Shows the main window and starts its idle hook (the login follows).
    void show();
    int exitCode() const { return m_exitCode; }
    TSys& sys() { return *m_sys; }
    MainWindow* window() { return m_window.get(); }

private:
    void installQtTranslation(const std::filesystem::path& langFolder);

    VortaApplication* m_app;
    bool m_trace;
    std::unique_ptr<TSys> m_sys;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QTranslator> m_qtTranslation; // Qt's own texts in the chosen language
    int m_exitCode = 0;
};

} // namespace vorta::ui
