/*
 * Owns the TSys instance and the main window for one run. The constructor routes the application's
 * exception reports to TSys through a raw pointer, so the destructor clears that handler after
 * stopping TSys. start creates the window only when init succeeds; otherwise it warns and records
 * kExitAlreadyRunning as the exit code.
 */
#include "ui/app/program.hpp"

#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "ui/app/application.hpp"
#include "ui/app/message_box.hpp"

namespace vorta::ui {

Program::Program(SysEnv env, VortaApplication* app)
    : m_app(app), m_sys(std::make_unique<TSys>(std::move(env))) {
    if (m_app != nullptr)
        m_app->setExceptionHandler(
            [sys = m_sys.get()](std::string_view cls, std::string_view msg) { sys->MyException(cls, msg); });
}

Program::~Program() {
    m_window.reset();
    m_sys->stop();
    if (m_app != nullptr)
        m_app->setExceptionHandler({});
}

bool Program::start() {
    if (!m_sys->init(kProgramIdent, kVersionText)) {
        const QString caption = QString::fromUtf8(kWindowCaption);
        messageBoxes().warning(nullptr, caption,
                               QString::fromStdString(trf(txt::kAlreadyRunning, {kWindowCaption})));
        m_exitCode = kExitAlreadyRunning;
        return false;
    }
    m_window = std::make_unique<MainWindow>();
    return true;
}

} // namespace vorta::ui
