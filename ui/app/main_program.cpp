/*
 * Runs the program's start-up and shutdown around one TSys and one MainWindow. The constructor
 * reads the trace switch and routes event-handler exceptions to TSys. start() takes the
 * single-instance lock, activates the language and Qt's own translations, then builds the main
 * window and prepares the login. show() is meant to follow a successful start(), and the
 * destructor takes things down in reverse order.
 */
#include "ui/app/main_program.hpp"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>

#include "core/app/settings_rules.hpp"
#include "core/sys/install_layout.hpp"
#include "core/sys/log.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/language_module.hpp"
#include "ui/app/application.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"

namespace vorta::ui {

Program::Program(SysEnv env, VortaApplication* app)
    : m_app(app), m_trace(!env.args.empty() && env.args.front() == "typ_deb=1"),
      m_sys(std::make_unique<TSys>(std::move(env))) {
    if (m_app != nullptr)
        m_app->setExceptionHandler(
            [sys = m_sys.get()](std::string_view cls, std::string_view msg) { sys->MyException(cls, msg); });
}

Program::~Program() {
    // Teardown runs window, Qt translator, language module and TSys in that order, the reverse of
    // start().
    m_window.reset();
    m_qtTranslation.reset();
    deactivateLanguage(); // the language lives with the program
    m_sys->stop();
    // The handler holds the raw TSys pointer, so it is cleared here, before m_sys is freed after
    // this body.
    if (m_app != nullptr)
        m_app->setExceptionHandler({});
}

bool Program::start() {
    // init fails when another copy holds the lock; the warning names the program and the exit code
    // is left for the caller.
    if (!m_sys->init(kProgramIdent, kVersionText)) {
        const QString caption = QString::fromUtf8(kWindowCaption);
        messageBoxes().warning(nullptr, caption,
                               QString::fromStdString(trf(txt::kAlreadyRunning, {kWindowCaption})));
        m_exitCode = kExitAlreadyRunning;
        return false;
    }
    // The chosen language, before any window or text exists; a module the loader refuses leaves Polish.
    const std::filesystem::path langFolder = languageFolder(m_sys->getBinDir());
    logWrite("lang " + langFolder.string());
    // An empty "pth" value under "lang" is passed as is, and activateLanguage decides what it
    // means.
    activateLanguage(m_sys->rdTxReg("lang", "pth", ""), langFolder);
    installQtTranslation(langFolder);
    try {
        MainWindowEnv env;
        env.mainPath = mainPathFrom(*m_sys, m_sys->getExeDir());
        env.trace = m_trace;
        // The environment variable names a file that onLoginOk opens after a login outside user
        // mode.
        if (const char* open = std::getenv("VORTA_OPEN"); open != nullptr)
            env.openAfterLogin = open;
        m_window = std::make_unique<MainWindow>(env);
        m_window->prepareLogin();
    } catch (const std::exception& e) {
        logWrite(std::string("except ") + e.what());
        m_exitCode = 1;
        return false;
    }
    return true;
}

void Program::installQtTranslation(const std::filesystem::path& langFolder) {
    // Qt's own buttons and dialogs ("Yes"/"No") in the program's language: the installed copy in the lang
    // folder, else the system's.
    const QString code = QString::fromStdString(activeLanguageCode());
    // The default locale follows the active language even when there is no application to install
    // a translator into.
    QLocale::setDefault(QLocale(code));
    if (m_app == nullptr)
        return;
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + code;
    // The copy in the lang folder's qt subfolder is tried first, and Qt's translations folder only
    // when that fails. The translator is kept only when one of them loads.
    if (translator->load(name, QString::fromStdString((langFolder / "qt").string())) ||
        translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        m_qtTranslation = std::move(translator);
    }
}

void Program::show() {
    m_window->show();
    m_window->startIdle();
}

} // namespace vorta::ui
