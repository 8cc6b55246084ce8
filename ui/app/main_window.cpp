/*
 * Implements the main window, which owns the site (configuration, link, worker, event database and
 * session) and every secondary window built on it. Start-up runs prepareLogin and then startIdle.
 * From then on, a 50 ms timer drives the idle state machine whose actions this window carries out.
 * A one-second timer updates the transfer buttons, the central status, the PIN collision warning
 * and the archive schedule. Worker reports arrive through MainSiteListener, posted onto this
 * window's thread. Opening, saving and closing go through the site, then setUiMode and
 * applyCommands, which enable menus and buttons from the session's flags.
 */
#include "ui/app/main_window.hpp"
#include "ui/schedules/schedules_window.hpp"
#include "ui/users/burn_pin_window.hpp"
#include "ui/users/users_window.hpp"
#include "core/users/user_tree.hpp"

#include "core/text/ids_events.hpp"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/app/idle_machine.hpp"
#include "core/app/settings_rules.hpp"
#include "core/config/config_json.hpp"
#include "core/config/system_id.hpp"
#include "core/link/ports.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_reports.hpp"
#include "core/worker/my_thr.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "core/sys/install_layout.hpp"
#include "ui/app/colours_window.hpp"
#include "ui/app/help_window.hpp"
#include "ui/attendance/presence_control_window.hpp"
#include "ui/attendance/presence_report_window.hpp"
#include "ui/events/events_window.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/saved_files.hpp"
#include "ui/app/program_users_window.hpp"
#include "ui/app/settings_window.hpp"
#include "ui/controller/new_config_window.hpp"
#include "ui/link/bus_overview_window.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include "ui/sync/register_dialog.hpp"
#include "ui/common/ui_text.hpp"
#include "core/maps/maps_file.hpp"
#include "ui/maps/maps_window.hpp"

namespace vorta::ui {

namespace fs = std::filesystem;

namespace {

QString caption() { return QString::fromUtf8(kWindowCaption); }

// The main folder is the parent of the stored "pth" setting, which defaults to an entry in the
// program folder. When that parent is empty or not a directory, the setting is reset to the
// default and the program folder is used. A result under three characters also falls back: a
// stored "/x" gives parent "/", size 1, so the program folder is used.
fs::path defaultMainPath() {
    const fs::path program = QCoreApplication::applicationDirPath().toStdString();
    std::string stored = rdSetting("", "pth", (program / "VortaLight").string());
    fs::path folder = fs::path(stored).parent_path();
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec)) {
        folder = program;
        wrSetting("", "pth", (program / "VortaLight").string());
    }
    if (folder.string().size() < 3)
        folder = program;
    return folder;
}

/// The text that names the holder of a configuration's lock.
QString lockText(const std::string& path, const LockHolder& h) {
    // A holder without a positive process id is reported with the path alone.
    if (h.pid <= 0)
        return q(trf(txt::kConfigLockedUnknown, {path}));
    // Otherwise the text names the path, the holding program and its pid. The wording depends on
    // whether that process has the file open or is saving it.
    return q(trf(h.use == LockHolder::Use::Open ? txt::kConfigOpenElsewhere : txt::kConfigSavedElsewhere,
                 {path, h.program, std::to_string(h.pid)}));
}

} // namespace

/// The site's reports, marshalled onto the window's thread; register all's question and job 14's merge run
/// there while the worker waits.
class MainSiteListener final : public SiteListener {
public:
    explicit MainSiteListener(MainWindow* main) : m_main(main), m_ptr(main) {}
    void idleStateWanted(int state) override {
        // setIdleState also queues an immediate idle pass, so the worker's wish is acted on
        // without waiting for the next tick.
        post([p = m_ptr, state] { p->setIdleState(state); });
    }
    void savedByJob(unsigned changes) override {
        post([p = m_ptr, changes] {
            // The job's save clears the modified flag only if the change count is still the one
            // the job saved. A different count means something changed meanwhile, so the flag
            // stays.
            if (p->m_site.changeCount() == changes)
                p->setModified(false);
        });
    }
    void firmwareNotice(FirmwareCheck check) override {
        post([p = m_ptr, check] { p->noteFirmware(check); });
    }
    void primingEnded(bool) override {
        post([p = m_ptr] {
            // In the priming wait state the machine moves on to state 12 to finish. In any other
            // state only the wait window is hidden.
            if (p->m_idleState == idle::kEventTask10)
                p->m_idleState = idle::kEventTask12;
            else if (p->m_primingWindow != nullptr)
                p->m_primingWindow->hide();
        });
    }
    void archiveCheck() override {
        post([p = m_ptr] { p->checkArchiveSchedule(); });
    }
    void eventStoreFailed(const SqlError& e) override {
        // Told once by the import (the log has it too); the events stay queued and in the modules.
        std::string why = e.message;
        // The system error text is appended only for a non-zero errno.
        if (e.systemErrno != 0)
            why += " (" + std::string(std::strerror(e.systemErrno)) + ")";
        post([p = m_ptr, why] {
            messageBoxes().warning(p, caption(), q(trf(txt::kEvStoreFailed, {p->m_site.eventDbPath(), why})));
        });
    }
    bool hasOwnerThread() const override { return true; }
    // Each task is queued onto the window's thread and runs only if the guarded pointer still
    // holds the window. The return value says whether Qt accepted the call.
    bool post(std::function<void()> task) override {
        return QMetaObject::invokeMethod(
            m_ptr,
            [p = m_ptr, task = std::move(task)] {
                if (p)
                    task();
            },
            Qt::QueuedConnection);
    }
    RegisterDecision registerDecision(const std::string& moduleName) override {
        // Unlike the posted reports, this answer is needed by the caller, so the question runs
        // directly on m_main and its choice is returned.
        return askRegisterDecision(m_main, QString::fromStdString(moduleName));
    }
    // Marks the configuration modified directly, without posting.
    void changedByMerge() override { m_main->setModified(true); }

private:
    // m_main is used unchecked by registerDecision and changedByMerge, while m_ptr is a guarded
    // pointer that posted tasks check before running.
    MainWindow* m_main;
    QPointer<MainWindow> m_ptr;
};

namespace {

// Copies each link trace line into the trace list. The append is queued onto the list's thread
// rather than done in the caller, and the list is held through a guarded pointer.
class TraceToList final : public LinkTraceObserver {
public:
    explicit TraceToList(QListWidget* list) : m_list(list) {}
    void traceLine(std::string_view line) override {
        // The view need not be null-terminated, so its size is passed explicitly.
        const QString text = QString::fromUtf8(line.data(), static_cast<int>(line.size()));
        QMetaObject::invokeMethod(
            m_list, [list = m_list, text] { list->addItem(text); }, Qt::QueuedConnection);
    }

private:
    QPointer<QListWidget> m_list;
};

} // namespace

// Delegates with a default environment: no main folder, no trace and no file to open after login.
MainWindow::MainWindow(QWidget* parent) : MainWindow(MainWindowEnv{}, parent) {}

namespace {
// Only the clock is taken from the environment; every other option keeps the SiteOptions defaults.
SiteOptions siteOptions(const MainWindowEnv& env) {
    SiteOptions o;
    o.clock = env.clock;
    return o;
}
} // namespace

MainWindow::MainWindow(MainWindowEnv env, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)), m_listener(std::make_unique<MainSiteListener>(this)),
      m_site(siteOptions(m_env)) {
    setObjectName("Form1");
    logWrite("(TForm1, Form1)");
    // Without a main folder from the caller, the stored setting picks one (see defaultMainPath).
    if (m_env.mainPath.empty())
        m_env.mainPath = defaultMainPath();
    logWrite("MainPth = " + m_env.mainPath.string());
    std::error_code ec;
    // The "dane" subfolder is created if missing. A failure only sets ec and construction goes on.
    fs::create_directories(m_env.mainPath / "dane", ec);
    // A caller may supply endProgram; otherwise the Qt event loop is asked to exit with the given
    // code.
    if (!m_env.endProgram)
        m_env.endProgram = [](int code) { QCoreApplication::exit(code); };
    // The setting defaults to "Yes", which makes the site write only changes.
    m_site.setWriteOnlyChanges(isYes(rdSetting("", "chSaveAll", "Yes")));
    m_site.session().openAccess(m_env.mainPath);
    m_site.setListener(m_listener.get());
    logWrite("(TChn, Chn)");
    // The fixed key is in use until prepareLogin or a login installs the access file's data key.
    setDataKey(std::string(kFixedKey));
    // build() must come before applyCommands, which finds the toolbar and menu actions by object
    // name.
    build();
    // A window of its own: the main window is disabled while the login runs.
    m_password = new PasswordDialog(nullptr);
    connect(m_password, &PasswordDialog::okPressed, this,
            [this](PasswordDialog::Mode m) { onPasswordOk(static_cast<int>(m)); });
    connect(m_password, &PasswordDialog::cancelPressed, this,
            [this](PasswordDialog::Mode m) { onPasswordCancel(static_cast<int>(m)); });
    m_colours = new ColoursWindow(this);
    m_settings = new SettingsWindow(*this, this);
    logWrite("(TSetings, Setings)");
    m_newConfig = new NewConfigWindow(*this, this);
    m_bus = new BusOverviewWindow(m_site, this);
    buildAlarmWindows();
    buildMapsWindow();
    setWindowTitle(caption());
    // The session's command flags decide from the start which menus and buttons are enabled.
    applyCommands();
    logWrite("Form1.FormCreate end.");
    // Trace mode needs room for the trace list, so the window starts 400 pixels tall instead of
    // 124, before any saved placement is restored.
    resize(820, m_env.trace ? 400 : 124);
    restoreWindow(this, "Form1", true);
    // The timers are set up but not started; startIdle starts them.
    m_idleTimer.setInterval(50);
    connect(&m_idleTimer, &QTimer::timeout, this, &MainWindow::idlePass);
    m_secondTimer.setInterval(1000);
    connect(&m_secondTimer, &QTimer::timeout, this, &MainWindow::secondTick);
}

MainWindow::~MainWindow() {
    m_idleTimer.stop();
    m_secondTimer.stop();
    // The windows that use the link and the model go first (the new configuration window ends its search
    // and gives the link back without opening it again).
    m_exiting = true;
    // The secondary windows are deleted before the worker stops and the events close, since some
    // of them use the site's database and decoding.
    delete m_maps; // the maps' sound stops with their windows
    m_maps = nullptr;
    destroyAlarmWindows(); // the sound stops with them
    delete m_eventsWindow; // its refresh thread reads the event database, which goes with this window
    m_eventsWindow = nullptr;
    delete m_presenceReport; // its report thread too
    m_presenceReport = nullptr;
    delete m_presenceControl; // it observes the site's event decoding
    m_presenceControl = nullptr;
    delete m_newConfig;
    delete m_bus;
    delete m_settings;
    delete m_colours;
    delete m_password;
    delete m_jobWindow;
    m_jobWindow = nullptr;
    m_newConfig = nullptr;
    m_bus = nullptr;
    m_settings = nullptr;
    m_colours = nullptr;
    m_password = nullptr;
    // The worker stops before anything it reaches goes; the site closes the rest when it goes.
    m_site.stopWorker();
    // closeEvents follows stopWorker, so the worker is no longer running when the database closes.
    m_site.closeEvents();
    saveWindow(this, "Form1", true);
}

// Each name passed here must match a setObjectName in build or buildMenus; an unknown name gives
// nullptr.
QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void MainWindow::build() {
    buildMenus();
    auto* tb = addToolBar(QStringLiteral("tools"));
    tb->setObjectName("ToolBar");
    tb->setMovable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Each toolbar action is named so that applyCommands and secondTick can find it; a hint of 0
    // means no tooltip.
    auto addButton = [&](const char* name, int text, int hint, auto slot) {
        QAction* a = tb->addAction(tx(text));
        a->setObjectName(name);
        if (hint != 0)
            a->setToolTip(tx(hint));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    addButton("ButOpenFl", txt::kOpen, 0, [this] { openConfiguration(); });
    addButton("ButSave", txt::kSave, txt::kHintSave, [this] { save(); });
    tb->addSeparator();
    addButton("ButModules", txt::kMenuModules, txt::kHintModules, [this] { showStructure(); });
    addButton("ButUsers", txt::kMenuUsers, txt::kHintUsers, [this] { showUsers(); });
    addButton("ButEvents", txt::kMenuEvents, txt::kHintEvents, [this] { showEvents(); });
    addButton("ButSchedules", txt::kSchedules, txt::kHintSchedules, [this] { showSchedules(); });
    addButton("ButSettings", txt::kMenuSettings, 0, [this] { m_settings->showWindow(); });
    tb->addSeparator();
    addButton("ButLoadALL", txt::kReadAll, txt::kHintReadAll, [this] { readAll(); });
    addButton("ButZapisALL", txt::kWriteAll, txt::kHintWriteAll, [this] { writeAll(); });

    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(2, 2, 2, 2);
    m_traceList = new QListWidget(central);
    m_traceList->setObjectName("ListTrace");
    auto* clr = new QPushButton(QStringLiteral("CLR"), central);
    connect(clr, &QPushButton::clicked, m_traceList, &QListWidget::clear);
    lay->addWidget(m_traceList);
    lay->addWidget(clr, 0, Qt::AlignLeft);
    // The trace list and its clear button exist in every mode but show only in trace mode.
    m_traceList->setVisible(m_env.trace);
    clr->setVisible(m_env.trace);
    setCentralWidget(central);
    // The observer lives in a thread-local static that outlives this call, since the link is given
    // only its raw pointer. A later window on the same thread replaces it.
    if (m_env.trace) {
        static thread_local std::unique_ptr<TraceToList> observer;
        observer = std::make_unique<TraceToList>(m_traceList);
        m_site.chn().setTraceObserver(observer.get());
    }

    m_portButton = new QPushButton(this);
    m_portButton->setObjectName("SpeedCom");
    m_portButton->setToolTip(tx(txt::kHintPort));
    m_portButton->setFlat(true);
    // The port button stays hidden until OpenCloseCom opens a link or updateLinkIndicators sees a
    // configuration valid for the link.
    m_portButton->setVisible(false);
    // Each click toggles the link between open and closed.
    connect(m_portButton, &QPushButton::clicked, this, [this] { OpenCloseCom(!m_site.linkOpen()); });
    m_rxLed = new QLabel(this);
    m_rxLed->setObjectName("RX_LED");
    m_rxLed->setFixedSize(14, 14);
    m_rxLed->setToolTip(tx(txt::kHintRx));
    // The lamp starts in the first colour of updateLinkIndicators' lamp table.
    m_rxLed->setStyleSheet(QStringLiteral("background:#505050; border-radius:7px;"));
    m_pathLabel = new QLabel(this);
    m_pathLabel->setObjectName("StatusPath");
    m_pathLabel->setToolTip(tx(txt::kHintStatusPath));
    statusBar()->addWidget(m_portButton);
    statusBar()->addWidget(m_rxLed);
    // The path label takes the stretch, and the central status sits at the bar's permanent right
    // side.
    statusBar()->addWidget(m_pathLabel, 1);
    m_centralLabel = new QLabel(this);
    m_centralLabel->setObjectName("StatusCentral");
    m_centralLabel->setVisible(false);
    statusBar()->addPermanentWidget(m_centralLabel);
}

void MainWindow::buildMenus() {
    // Each menu action is named so that applyCommands, changeEvent and rebuildRecentMenu can find
    // it.
    auto add = [this](QMenu* menu, const char* name, int text, auto slot) {
        QAction* a = menu->addAction(tx(text));
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    m_fileMenu = menuBar()->addMenu(tx(txt::kMenuFile));
    m_fileMenu->setObjectName("MenuFile");
    add(m_fileMenu, "MenuNew", txt::kNew, [this] { newConfiguration(); });
    add(m_fileMenu, "MenuOpen", txt::kOpen, [this] { openConfiguration(); });
    add(m_fileMenu, "MenuSave", txt::kSave, [this] { save(); });
    add(m_fileMenu, "MenuSaveAs", txt::kSaveAs, [this] { saveAs(); });
    m_accessMenu = m_fileMenu->addMenu(tx(txt::kProgramAccess));
    m_accessMenu->setObjectName("MenuAccess");
    add(m_accessMenu, "MenuChangePassword", txt::kChangePassword, [this] { preparePasswordChange(); });
    add(m_accessMenu, "MenuProgramUsers", txt::kProgramUsers, [this] { showProgramUsers(); });
    add(m_accessMenu, "MenuDataKey", txt::kDataKey, [this] { prepareKeyChange(); });
    // Closing from the menu passes true, so unsaved changes are asked about.
    add(m_fileMenu, "MenuClose", txt::kClose, [this] { closeConfiguration(true); });
    // This separator bounds the recent-file entries, which rebuildRecentMenu inserts between it
    // and Exit.
    m_recentSeparator = m_fileMenu->addSeparator();
    add(m_fileMenu, "MenuExit", txt::kExit, [this] { close(); });

    m_modulesMenu = menuBar()->addMenu(tx(txt::kMenuModules));
    add(m_modulesMenu, "MenuModulesList", txt::kModulesList, [this] { showStructure(); });
    add(m_modulesMenu, "MenuBusOverview", txt::kBusTitle, [this] { showBusOverview(); });
    m_usersMenu = menuBar()->addMenu(tx(txt::kMenuUsers));
    add(m_usersMenu, "MenuUsersList", txt::kUsersList, [this] { showUsers(); });
    m_eventsMenu = menuBar()->addMenu(tx(txt::kMenuEvents));
    add(m_eventsMenu, "MenuEventsList", txt::kEventsList, [this] { showEvents(); });
    add(m_eventsMenu, "MenuColours", txt::kColoursTitle, [this] { m_colours->showWindow(); });
    m_settingsMenu = menuBar()->addMenu(tx(txt::kMenuSettings));
    add(m_settingsMenu, "MenuSystemSettings", txt::kSystemSettings, [this] { m_settings->showWindow(); });
    m_otherMenu = menuBar()->addMenu(tx(txt::kMenuOther));
    m_otherMenu->setObjectName("MenuOther");
    add(m_otherMenu, "MenuSetTime", txt::kSetTimeAll, [this] { setTimeAll(); });
    add(m_otherMenu, "MenuMaps", txt::kSitePlans, [this] { showMaps(); });
    add(m_otherMenu, "MenuPresenceReport", txt::kPresenceReport, [this] { showPresenceReport(); });
    add(m_otherMenu, "MenuPresenceControl", txt::kPresenceControl, [this] { showPresenceControl(); });
    m_otherMenu->setToolTipsVisible(true);
    m_helpMenu = menuBar()->addMenu(tx(txt::kMenuHelp));
    // showDocument(false) shows the guide and true shows the licence.
    add(m_helpMenu, "MenuHelp", txt::kHelp, [this] { showDocument(false); });
    add(m_helpMenu, "MenuAbout", txt::kAbout, [this] { showAbout(); });
    add(m_helpMenu, "MenuLicence", txt::kLicence, [this] { showDocument(true); });
}

void MainWindow::applyCommands() {
    const MainCommands& c = m_site.session().commands();
    // The Modules, Users, Events and Settings menus follow the file menu's flag rather than flags
    // of their own. The single actions inside them are then enabled one by one.
    m_fileMenu->setEnabled(c.fileMenu);
    for (QMenu* m : {m_modulesMenu, m_usersMenu, m_eventsMenu, m_settingsMenu})
        m->setEnabled(c.fileMenu);
    m_otherMenu->setEnabled(c.otherMenu);
    m_helpMenu->setEnabled(c.helpMenu);
    // set skips names that no action has.
    auto set = [this](const char* name, bool on) {
        if (QAction* a = action(name))
            a->setEnabled(on);
    };
    set("MenuNew", c.newFile);
    set("MenuOpen", c.open);
    set("ButOpenFl", c.openButton);
    set("MenuSave", c.save);
    set("ButSave", c.save);
    set("MenuSaveAs", c.saveAs);
    set("MenuClose", c.close);
    m_accessMenu->setEnabled(c.programAccess);
    set("MenuProgramUsers", c.programUsers);
    set("MenuDataKey", c.dataKey);
    set("MenuModulesList", c.modules);
    set("ButModules", c.modules);
    set("MenuBusOverview", c.modules);
    set("MenuUsersList", c.users);
    set("ButUsers", c.users);
    set("MenuEventsList", c.events);
    set("ButEvents", c.events);
    set("MenuColours", c.events);
    set("ButSchedules", c.schedules);
    set("MenuSystemSettings", c.settings);
    set("ButSettings", c.settings);
    set("MenuSetTime", c.setTime);
    set("ButZapisALL", c.writeAll);
}

// Noting a change raises the site's change count, which savedByJob compares. Save is enabled only
// while a configuration is open, and clearing the flag disables Save without touching the count.
void MainWindow::setModified(bool on) {
    if (on)
        m_site.noteChange();
    m_site.session().setSaveEnabled(on && configurationOpen());
    applyCommands();
}

const ProgramUserEntry* MainWindow::currentUserEntry() const { return m_site.session().userEntry(); }

void MainWindow::setPortName(const std::string& port) {
    m_site.setPortName(port);
    m_portButton->setText(q(port));
}

// While the idle timer runs, one extra pass is queued at once instead of waiting up to 50 ms.
// Before startIdle only the state is stored.
void MainWindow::setIdleState(int state) {
    m_idleState = state;
    if (m_idleTimer.isActive())
        QTimer::singleShot(0, this, &MainWindow::idlePass);
}

// The configuration's name shows only when asked for and a configuration is open. Without a
// logged-in user, login and name are empty and the last argument says there is none.
void MainWindow::updateTitle(bool withConfigName) {
    const ProgramUserEntry* u = currentUserEntry();
    const std::string name =
        withConfigName && configurationOpen() ? m_site.configuration().header.name() : std::string();
    setWindowTitle(
        q(vorta::windowTitle(name, u != nullptr ? u->login : "", u != nullptr ? u->name : "", u != nullptr)));
}

// ---------------------------------------------------------------------------------------------------------
// Start-up, login and modes

void MainWindow::prepareLogin() {
    // Only a cancel of this first login ends the program. Later logins shown by the idle machine
    // leave the flag false, so cancelling them just hides the dialog.
    m_endOnCancel = true;
    m_password->setMode(PasswordDialog::Mode::Login);
    ProgramSession& session = m_site.session();
    // The access file is prepared and the users re-read before a key is chosen: the access file's
    // data key if it has one, else the fixed key.
    session.access().prepare();
    session.refreshUsers();
    const std::string key = session.access().dataKey();
    setDataKey(key.empty() ? std::string(kFixedKey) : key);
    m_site.session().startLogin();
}

void MainWindow::startIdle() {
    // The window stays disabled until a login succeeds. The immediate pass runs the machine from
    // the login state without waiting for the first 50 ms tick.
    setEnabled(false);
    m_idleState = idle::kLogin;
    m_idleTimer.start();
    m_secondTimer.start();
    QTimer::singleShot(0, this, &MainWindow::idlePass);
}

void MainWindow::setUiMode(UiMode mode) {
    // Administrator and service modes start with no configuration: the link and site close,
    // settings are reset, the bus window hides and the recent files are re-read.
    if (mode == UiMode::Administrator || mode == UiMode::Service) {
        OpenCloseCom(false); // stops the worker: nothing holds the images any more
        closeSite();
        if (m_settings)
            m_settings->resetSettings();
        if (m_bus)
            m_bus->hide();
        reloadRecentFiles();
    }
    if (mode == UiMode::FileClosed) {
        m_portButton->setVisible(false);
        // With no file open the RX lamp stays visible, while the port button hides until a link
        // opens again.
        m_rxLed->setVisible(true);
        OpenCloseCom(false); // stops the worker: nothing holds the images any more
        if (m_bus)
            m_bus->hide();
        if (m_settings)
            m_settings->hide();
        closeSite();
        m_pathLabel->clear();
    }
    // The session may record a different mode than the one asked for. The signal carries the
    // recorded mode, while the path label reacts to the requested FileOpen.
    const UiMode recorded = m_site.session().setMode(mode);
    if (mode == UiMode::FileOpen)
        m_pathLabel->setText(q(m_site.path()));
    applyCommands();
    emit modeChanged(static_cast<int>(recorded));
}

void MainWindow::onPasswordOk(int mode) {
    // The dialog's mode picks the handler; both change modes share passwordChangeOk, whose flag
    // says whether the data key or the user's password changes.
    switch (static_cast<PasswordDialog::Mode>(mode)) {
    case PasswordDialog::Mode::Login:
        onLoginOk();
        break;
    case PasswordDialog::Mode::FileKey:
        fileKeyOk();
        break;
    case PasswordDialog::Mode::PasswordChange:
        passwordChangeOk(false);
        break;
    case PasswordDialog::Mode::KeyChange:
        passwordChangeOk(true);
        break;
    }
}

void MainWindow::onPasswordCancel(int mode) {
    // Only a cancel of the first login (flag set and mode Login) ends the program with code 0. The
    // flag is cleared either way.
    const bool end = m_endOnCancel && static_cast<PasswordDialog::Mode>(mode) == PasswordDialog::Mode::Login;
    m_endOnCancel = false;
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    if (end)
        m_env.endProgram(0);
}

void MainWindow::onLoginOk() {
    // Focus goes to the password field first, so a rejected attempt can be retyped there.
    m_password->secondField()->setFocus();
    const std::string login = utf8(m_password->firstText());
    const std::string password = utf8(m_password->secondText());
    ProgramSession& session = m_site.session();
    // Without an opened access file no login can match, and user stays 0.
    const bool read = session.access().rdPassProg() != TProgramAccess::ReadResult::NotOpened;
    session.refreshUsers();
    // matchLogin gives a one-based index into users(), with 0 meaning no match; the entry is read
    // at user - 1 below.
    const int user = read ? matchLogin(session.users(), login, password) : 0;
    if (user == 0) {
        // Once the session says the failed attempts are used up, the program ends instead of
        // asking again.
        if (m_site.session().loginFailed()) {
            m_endOnCancel = false;
            m_password->hide();
            m_env.endProgram(0);
            return;
        }
        // A wrong login keeps the dialog open with a changed title, the login kept and the
        // password cleared.
        m_password->setTitleText(tx(txt::kIncorrectPassword));
        m_password->clearSecond();
        return;
    }
    m_site.setOperator(login);
    session.access().table().setCurrentUser(static_cast<std::uint16_t>(user));
    // A data key from the access file replaces the key that prepareLogin set.
    if (!session.access().dataKey().empty())
        setDataKey(session.access().dataKey());
    const ProgramUserEntry u = session.users()[static_cast<std::size_t>(user - 1)];
    // The session turns the user's rights into the mode that setUiMode then applies.
    const UiMode mode = m_site.session().loggedIn(user, u.userRights());
    updateTitle();
    setUiMode(mode);
    m_endOnCancel = false;
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    // The window was disabled by startIdle or the idle machine's login; only a successful login
    // enables it.
    setEnabled(true);
    // A user-mode login with its own file opens that file at once with the site key, and falls
    // back to no file on failure. Other modes open the startup file only if it exists.
    if (mode == UiMode::User && !u.file.empty()) {
        if (!loadConfiguration(u.file, m_site.key()))
            setUiMode(UiMode::FileClosed);
    } else if (mode != UiMode::User && !m_env.openAfterLogin.empty()) {
        std::error_code ec;
        if (fs::exists(m_env.openAfterLogin, ec))
            openPath(m_env.openAfterLogin);
    }
}

void MainWindow::fileKeyOk() {
    // The typed code is used for this one load only.
    const std::string code = utf8(m_password->firstText());
    // The path is copied before loading because loadConfiguration clears m_keyFile. A wrong code
    // again brings back the key dialog for the same file.
    const std::string path = m_keyFile;
    if (loadConfiguration(path, code, true)) {
        setUiMode(UiMode::FileOpen);
    }
}

void MainWindow::passwordChangeOk(bool key) {
    const std::string a = utf8(m_password->firstText());
    const std::string b = utf8(m_password->secondText());
    // A too-short or mismatched entry warns over the dialog and leaves it open for another try.
    switch (checkNewPassword(a, b)) {
    case NewPasswordCheck::TooShort:
        messageBoxes().warning(m_password, caption(), tx(txt::kPasswordTooShort));
        return;
    case NewPasswordCheck::Different:
        messageBoxes().warning(m_password, caption(), tx(txt::kPasswordsDiffer));
        return;
    case NewPasswordCheck::Ok:
        break;
    }
    ProgramSession& session = m_site.session();
    if (key) {
        // A data key keeps at most 128 characters and a password at most 64. A password is set
        // only for a logged-in user, index 1 or more.
        session.access().table().setDataKey(firstChars(a, 128));
        setDataKey(session.access().dataKey());
    } else if (session.user() >= 1) {
        session.access().table().user(session.user()).setPassword(firstChars(a, 64));
    }
    session.access().table().setCurrentUser(static_cast<std::uint16_t>(session.user()));
    // The result is kept so the dialog closes and the users are re-read even when writing failed;
    // the warning follows.
    const bool written = session.access().wrPassProg();
    session.refreshUsers();
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    if (!written)
        messageBoxes().warning(this, caption(), tx(txt::kAccessFileFailed));
    if (key) {
        // After setDataKey has installed the new key, an open configuration is saved at once.
        if (configurationOpen())
            save();
        messageBoxes().information(this, caption(), tx(txt::kKeyChanged));
    } else {
        messageBoxes().information(this, caption(), tx(txt::kPasswordChanged));
    }
}

void MainWindow::preparePasswordChange() {
    // A visible dialog is left alone, so a login or key dialog in progress keeps its mode.
    if (m_password->isVisible())
        return;
    m_password->setMode(PasswordDialog::Mode::PasswordChange);
    m_password->show();
}

void MainWindow::prepareKeyChange() {
    m_password->setMode(PasswordDialog::Mode::KeyChange);
    m_password->show();
    m_password->firstField()->setFocus();
}

void MainWindow::showProgramUsers() {
    // A new window each time, deleted on close and application-modal while open.
    auto* w = new ProgramUsersWindow(*this, this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

// ---------------------------------------------------------------------------------------------------------
// The archive export: by hand ("Eksportuj") or by the schedule (idle states 7 and 8)

void MainWindow::checkArchiveSchedule() {
    // Runs only in the running state with a configuration and an open event database.
    if (m_idleState != idle::kRunning || !configurationOpen() || !m_site.events().isOpen())
        return;
    bool on = false;
    {
        // The header flag is read under the configuration's lock, which is released before
        // archiveDue runs.
        const auto lock = m_site.configuration().lock();
        on = m_site.configuration().header.b[TConfigHeader::kAutoArchive] != 0;
    }
    // A due export only sets kArchiveDue; the idle machine takes it from that state.
    if (archiveDue(on, m_site.archiving(), m_site.clock().localUnixNow()))
        m_idleState = idle::kArchiveDue;
}

bool MainWindow::startArchive(bool byHand) {
    // A second export is refused while one runs; only an export asked for by hand says so.
    if (m_site.archiving()) {
        if (byHand)
            messageBoxes().information(this, caption(),
                                       q(trf(txt::kRepArchiveBusy, {FileLock::processName()})));
        return false;
    }
    QPointer<MainWindow> self(this);
    // The completion callback queues archiveEnded onto this window's thread through a guarded
    // pointer, so a window gone by then gets nothing.
    const bool started = m_site.startArchive([self, byHand](const ArchiveResult& r) {
        QMetaObject::invokeMethod(
            self,
            [self, r, byHand] {
                if (self)
                    self->archiveEnded(r, byHand);
            },
            Qt::QueuedConnection);
    });
    // The state moves to kArchiving only from running. A start that fails while the state is
    // already kArchiving returns it to running.
    if (started && m_idleState == idle::kRunning)
        m_idleState = idle::kArchiving;
    if (!started && m_idleState == idle::kArchiving)
        m_idleState = idle::kRunning;
    return started;
}

void MainWindow::archiveEnded(const ArchiveResult& r, bool byHand) {
    // The state returns to running only if nothing else changed it meanwhile. archiveFinished is
    // always emitted, but only a hand-started export reports its outcome.
    if (m_idleState == idle::kArchiving)
        m_idleState = idle::kRunning;
    emit archiveFinished();
    if (!byHand)
        return;
    switch (r.outcome) {
    case ArchiveResult::Outcome::Written:
        announceSavedFiles(this, caption(), q(trf(txt::kRepArchiveWritten, {r.rows})), r.files);
        break;
    case ArchiveResult::Outcome::NothingNew:
        messageBoxes().information(this, caption(), tx(txt::kRepArchiveNothing));
        break;
    case ArchiveResult::Outcome::Busy:
        messageBoxes().warning(
            this, caption(),
            q(trf(txt::kRepArchiveBusy, {r.holder.program + " " + std::to_string(r.holder.pid)})));
        break;
    case ArchiveResult::Outcome::Failed:
        messageBoxes().warning(this, caption(), q(trf(txt::kRepArchiveFailed, {r.error})));
        break;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Idle state machine and the one-second timer

void MainWindow::idlePass() {
    // Any exception in a pass is logged and the pass ends, leaving the timer running.
    try {
        IdleInput in;
        in.state = m_idleState;
        in.unsupportedFirmware = m_unsupportedFirmware;
        in.oldFirmware = m_oldFirmware;
        in.pendingMessage = !m_pending.isEmpty();
        in.nowMs = m_site.clock().tickMs();
        in.lastPeriodicMs = m_lastPeriodic;
        // idleStep gets the state, the firmware flags, whether a message waits and the clock. It
        // returns the next state, the periodic mark, which flags to clear, and the actions this
        // loop carries out in order.
        const IdleStep step = idleStep(in);
        // The new state is stored before the actions run, so an action that sets m_idleState has
        // the last word.
        m_idleState = step.state;
        m_lastPeriodic = step.lastPeriodicMs;
        if (step.clearUnsupportedFirmware)
            m_unsupportedFirmware = false;
        if (step.clearOldFirmware)
            m_oldFirmware = false;
        for (const IdleAction a : step.actions) {
            switch (a) {
            case IdleAction::CloseLinkUnsupportedFirmware:
                // The link closes before the warning shows, so no more traffic reaches firmware
                // that cannot be served.
                OpenCloseCom(false);
                messageBoxes().warning(this, caption(), tx(txt::kUnsupportedFirmware));
                break;
            case IdleAction::CloseLinkOldFirmware:
                OpenCloseCom(false);
                messageBoxes().warning(this, caption(),
                                       q(trf(txt::kOldFirmware, {std::string("v3.01 05.08.2016")})));
                break;
            case IdleAction::ShowLogin:
                // For a relogin the mode is locked, the main window disabled and the login dialog
                // made application-modal.
                setUiMode(UiMode::Locked);
                setEnabled(false);
                m_password->setWindowModality(Qt::ApplicationModal);
                m_password->show();
                m_password->raise();
                break;
            case IdleAction::UpdateLinkIndicators:
                updateLinkIndicators();
                break;
            case IdleAction::Archive:
                startArchive(false);
                break;
            case IdleAction::EventTask:
                // 10: the download state is being restored (the wait window shows); 12: it is done.
                if (m_idleState == idle::kEventTask10)
                    break;
                if (m_primingWindow != nullptr)
                    m_primingWindow->hide();
                m_idleState = idle::kRunning;
                break;
            case IdleAction::ShowSaveAllList:
                // A new progress window is made unless one is already visible; a closed one is
                // deleted first. Its finished signal moves the machine to kSaveAllClosed.
                if (m_jobWindow == nullptr || !m_jobWindow->isVisible()) {
                    delete m_jobWindow;
                    m_jobWindow = new JobProgressWindow(m_site.jobList(), this);
                    m_jobWindow->setWindowTitle(q(m_site.jobList().title()));
                    m_jobWindow->setWindowModality(Qt::WindowModal);
                    connect(m_jobWindow, &QDialog::finished, this,
                            [this] { setIdleState(idle::kSaveAllClosed); });
                    m_jobWindow->show();
                }
                break;
            case IdleAction::CopyJobEntries:
                // Each pass copies the job list's entries into the progress window and the bus
                // overview.
                if (m_jobWindow != nullptr)
                    m_jobWindow->refresh();
                if (m_bus != nullptr)
                    m_bus->refresh();
                break;
            case IdleAction::FinishSaveAllList:
                if (m_jobWindow != nullptr) {
                    m_jobWindow->refresh();
                    m_jobWindow->jobEnded();
                }
                // The job may have read module data into the images: the list and options show it.
                if (m_structure != nullptr)
                    m_structure->redrawAll();
                if (m_usersWindow != nullptr && m_usersWindow->isVisible())
                    m_usersWindow->refresh();
                break;
            case IdleAction::AfterSaveAllClosed:
                // After the progress list closes, an open link queues a comparison of every module
                // at priority 0, and an open configuration is saved.
                if (configurationOpen() && m_site.linkOpen())
                    queueCompareAll(0);
                if (configurationOpen())
                    save();
                break;
            case IdleAction::RepaintStructure:
                if (m_bus)
                    m_bus->refresh();
                break;
            case IdleAction::SelectRememberedModule:
                if (m_bus)
                    m_bus->refresh();
                // A module was removed: its column of every user is gone.
                if (m_usersWindow != nullptr && m_usersWindow->isVisible())
                    m_usersWindow->refresh();
                break;
            case IdleAction::ShowPendingMessage: {
                // The text is taken and cleared before the box shows, so the pending flag is
                // already false for later passes.
                const QString text = m_pending;
                m_pending.clear();
                messageBoxes().information(this, caption(), text);
                break;
            }
            default:
                break;
            }
        }
    } catch (...) {
        logWrite("MyOnIdle : except");
    }
}

void MainWindow::updateLinkIndicators() {
    const Configuration& config = m_site.configuration();
    TChn& chn = m_site.chn();
    // A configuration whose system identifier is valid for the link shows both indicators. The RX
    // lamp then steps with the answers counted since the last call.
    if (configurationOpen() && identifierValidForLink(config.header.systemId())) {
        m_portButton->setVisible(true);
        m_rxLed->setVisible(true);
        m_site.rxLamp().step(chn.isOpen(), chn.takeAnswerCount());
    } else if (chn.isOpen() && m_site.workerStarted()) {
        // Only the link this window opened: a window searching the bus holds the port meanwhile.
        OpenCloseCom(false);
        // Say once per identifier why the link closed, instead of closing it in silence.
        const auto id = config.header.systemId();
        // The identifier is copied into a zero-filled 10-byte array to compare it with the last
        // one warned about.
        std::array<std::uint8_t, 10> now{};
        std::copy(id.begin(), id.end(), now.begin());
        if (m_linkRuleWarned != now) {
            m_linkRuleWarned = now;
            // The identifier's text is shown, or its hex digits when it has none.
            const std::string shown = identifierText(id).empty() ? toHexDigits(id) : identifierText(id);
            messageBoxes().warning(this, caption(), q(trf(txt::kLinkClosedByIdentifier, {shown})));
        }
    }
    if (!chn.isOpen())
        m_site.rxLamp().linkClosed();
    // Both colour tables are indexed by enum values, so their order must follow the RX lamp
    // colours and PortColour.
    static const char* kRx[] = {"#505050", "#008080", "#00FF00"};
    m_rxLed->setStyleSheet(QStringLiteral("background:%1; border-radius:7px;")
                               .arg(QLatin1String(kRx[static_cast<int>(m_site.rxLamp().colour())])));
    m_portButton->setText(q(m_site.portName()));
    static const char* kPort[] = {"#A0A0A4", "#FF0000", "#008000"};
    // The port colour also depends on whether a link was ever opened in this run.
    const PortColour pc = portButtonColour(chn.isOpen(), m_everOpened);
    m_portButton->setStyleSheet(
        QStringLiteral("color:%1; font-weight:bold;").arg(QLatin1String(kPort[static_cast<int>(pc)])));
}

void MainWindow::showCentralStatus() {
    const std::optional<EventPush::Status> push = m_site.pushStatus();
    // The label shows only while the site reports a push status.
    m_centralLabel->setVisible(push.has_value());
    if (push)
        m_centralLabel->setText(q(EventPush::statusText(*push)));
}

void MainWindow::secondTick() {
    // The timer stops while the tick runs and restarts at its end, so the next tick comes a full
    // second after this one finishes.
    m_secondTimer.stop();
    // The worker checks the archive schedule while it runs; without a worker (link closed) this timer does.
    if (!m_site.workerRunning())
        checkArchiveSchedule();
    Configuration& config = m_site.configuration();
    const WorkerShared& shared = m_site.shared();
    // Event users are refreshed every tenth tick, about every ten seconds, while the event
    // database is open.
    if (m_site.events().isOpen() && ++m_usersTick % 10 == 0)
        m_site.refreshEventUsers();
    showCentralStatus();
    // The mass progress window steps with the worker's shared progress and finish flag. When step
    // returns true, a visible out-of-step list is refreshed too.
    if (m_mass != nullptr && m_mass->isVisible() &&
        m_mass->step(shared.progress.load(), shared.massJobFinished.load()) && m_nonSync != nullptr &&
        m_nonSync->isVisible())
        m_nonSync->refresh();
    TransferButtonsInput in;
    in.mode = m_site.session().mode();
    in.linkOpen = m_site.linkOpen();
    in.converterAnswers = shared.converterAnswers.load();
    in.saveOnlyChanges = m_site.writeOnlyChanges();
    // A module with a matching identity counts as confirmed. If it also has options, schedules or
    // users changed on the PC, pending changes exist.
    for (TKloc* k : config.modules.loadOrder()) {
        const TKlocLive live = k->liveSnapshot();
        if (live.identity == kIdMatches) {
            in.anyIdentityConfirmed = true;
            if ((live.changeFlags & (kChgPcOptions | kChgPcSchedules | kChgPcUsers)) != 0)
                in.anyConfirmedWithPcChanges = true;
        }
    }
    const TransferButtons b = transferButtons(in);
    if (QAction* a = action("ButLoadALL"))
        a->setEnabled(b.readAll);
    if (QAction* a = action("ButZapisALL"))
        a->setEnabled(b.writeAll);
    bool collision = false;
    {
        // The code collision check runs under the configuration lock. The burn PIN window is made
        // at the first collision and afterwards follows each tick's result.
        const auto lock = config.lock();
        collision = anyCodeCollision(config.store);
    }
    if (collision && m_burnPin == nullptr) {
        m_burnPin = new BurnPinWindow(this);
        connect(m_burnPin, &BurnPinWindow::usersWanted, this, [this] { showUsers(); });
    }
    if (m_burnPin != nullptr)
        m_burnPin->follow(collision);
    // The alarm windows follow whether the link is open.
    alarmsFollowLink(m_site.chn().isOpen());
    m_secondTimer.start();
}

// ---------------------------------------------------------------------------------------------------------
// Link

bool MainWindow::OpenCloseCom(bool open) {
    try {
        if (open) {
            // No module, or a window searching the bus holds the port: nothing to say.
            if (!m_site.openLink() &&
                (m_site.configuration().modules.count() == 0 || m_site.linkHeldBySearch()))
                return false;
        } else {
            m_site.closeLink();
        }
        const bool isOpen = m_site.linkOpen();
        if (isOpen) {
            // From now on the port button is coloured as a link that has been open.
            m_everOpened = true;
            m_site.rxLamp().linkOpened();
            m_portButton->setVisible(true);
        }
        if (!isOpen && open && m_site.configuration().modules.count() > 0)
            messageBoxes().warning(this, caption(), q(portOpenError(m_site.portName())));
        updateLinkIndicators();
        // True only when the link ended in the requested state.
        return isOpen == open;
    } catch (...) {
        logWrite("TForm1.OpenCloseCom: except ");
        return false;
    }
}

bool MainWindow::beginLinkSearch() {
    // The indicators are updated only when the site gave the port to the search.
    if (!m_site.beginLinkSearch())
        return false;
    updateLinkIndicators();
    return true;
}

void MainWindow::endLinkSearch() {
    // The link reopens after a search only if the site says so and the window is not being
    // destroyed.
    if (m_site.endLinkSearch() && !m_exiting)
        OpenCloseCom(true);
}

bool MainWindow::refusedWhileSearching() {
    // Returns true after bringing the search window forward when a bus search holds the port. File
    // commands call this first and stop on true.
    if (!m_site.linkHeldBySearch())
        return false;
    // The window searching the bus is shown: its search ends by itself or with its "Stop".
    logWrite("TForm1: file command refused while a search holds the port");
    if (m_newConfig != nullptr && m_newConfig->isVisible()) {
        m_newConfig->raise();
        m_newConfig->activateWindow();
    }
    return true;
}

void MainWindow::noteFirmware(FirmwareCheck check) {
    // The flags are consumed by the next idle pass, which closes the link and warns.
    if (check == FirmwareCheck::Unsupported)
        m_unsupportedFirmware = true;
    else if (check == FirmwareCheck::TooOld)
        m_oldFirmware = true;
}

// ---------------------------------------------------------------------------------------------------------
// Configuration files

void MainWindow::openEvents(ConfigOpening how) {
    // The wait window shows only when the site started opening the events.
    if (m_site.openEvents(how))
        showPriming();
}

void MainWindow::showPriming() {
    // The download states are restored on a thread of their own (program event 0 follows) while the wait
    // window shows; the idle machine closes it in state 12, which the end of the priming sets.
    if (m_primingWindow == nullptr) {
        auto* w = new QProgressDialog(this);
        w->setObjectName("FPrimingWait");
        w->setWindowTitle(tx(txt::kEvWaitTitle) + QStringLiteral("..."));
        w->setLabelText(tx(txt::kEvOpeningDatabase));
        // No cancel button and a 0..0 range make a busy indicator that only the program closes.
        // Auto close and reset are off so it does not hide by itself.
        w->setCancelButton(nullptr);
        w->setRange(0, 0);
        w->setMinimumDuration(0);
        w->setAutoClose(false);
        w->setAutoReset(false);
        m_primingWindow = w;
    }
    m_primingWindow->show();
    // Only from the running state does the machine move to state 10; in any other state the window
    // shows without it.
    if (m_idleState == idle::kRunning)
        m_idleState = idle::kEventTask10;
}

void MainWindow::closeSite() {
    // Alarm signalling and map sound end before the site closes its configuration.
    stopAlarmSignalling(); // the alarm signalling ends with the configuration
    if (m_maps != nullptr) {
        m_maps->clear(); // the maps with their sound too
    }
    m_site.close();
    if (m_primingWindow != nullptr)
        m_primingWindow->hide();
}

void MainWindow::reloadRecentFiles() {
    // Without settings the old list is kept and only the menu is rebuilt.
    if (Settings* st = settings())
        m_recent = readRecentFiles(*st);
    rebuildRecentMenu();
}

void MainWindow::pushRecent() {
    // The current path is pushed into the list and saved.
    m_recent = pushRecentFile(m_recent, m_site.path());
    if (Settings* st = settings())
        writeRecentFiles(*st, m_recent);
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    // Old entries are deleted later, since one of them may be the action whose triggered handler
    // is running this rebuild through openPath.
    for (QAction* a : m_recentActions) {
        m_fileMenu->removeAction(a);
        a->deleteLater();
    }
    m_recentActions.clear();
    QAction* exitAction = action("MenuExit");
    int n = 1;
    // Entries are numbered from 1 and show the file name, with the full path as tooltip. Each
    // opens its path through openPath.
    for (const std::string& path : m_recent) {
        const QString label = QStringLiteral("%1: %2").arg(n).arg(QFileInfo(q(path)).fileName());
        auto* a = new QAction(label, m_fileMenu);
        a->setObjectName(QStringLiteral("MenuRecent%1").arg(n));
        a->setToolTip(q(path));
        a->setStatusTip(q(path));
        connect(a, &QAction::triggered, this, [this, path] { openPath(path); });
        m_fileMenu->insertAction(exitAction, a);
        m_recentActions.push_back(a);
        ++n;
    }
    // A closing separator is added only when there are entries, and is kept with them so the next
    // rebuild removes it.
    if (!m_recentActions.empty()) {
        auto* sep = new QAction(m_fileMenu);
        sep->setSeparator(true);
        m_fileMenu->insertAction(exitAction, sep);
        m_recentActions.push_back(sep);
    }
}

void MainWindow::openConfiguration() {
    // The dialog starts in the open configuration's folder, or in the main folder's "dane"
    // subfolder when none is open. Cancelling does nothing.
    const QString folder = configurationOpen() ? QFileInfo(q(m_site.path())).absolutePath()
                                               : q((m_env.mainPath / "dane").string());
    const QString path = fileDialogs().openFile(this, tx(txt::kOpen), folder,
                                                tx(txt::kFileFilter) + QStringLiteral(" (*.kkd)"));
    if (path.isEmpty())
        return;
    openPath(utf8(path));
}

bool MainWindow::openPath(const std::string& path) {
    try {
        if (refusedWhileSearching())
            return false;
        // The current configuration closes first, with its save question; a Cancel there stops the
        // open.
        if (!closeConfiguration(true))
            return false;
        logWrite("ButOpenFlClick");
        logWrite("TForm1.ButOpenFlClick EvPth = " + eventDatabasePath(path).string());
        logWrite("DanePth = " + path);
        // "pthdn" records the chosen file even when loading then fails.
        wrSetting("", "pthdn", path);
        // FileOpen is set before loading and again after a good load, which puts the new path on
        // the label and refreshes the commands. A failed load sets FileClosed itself.
        setUiMode(UiMode::FileOpen);
        if (!loadConfiguration(path, m_site.key()))
            return false;
        setUiMode(UiMode::FileOpen);
        return true;
    } catch (...) {
        logWrite("ButOpenFlClick except");
        return false;
    }
}

bool MainWindow::loadConfiguration(const std::string& path, const std::string& key, bool fromFileKeyDialog) {
    if (refusedWhileSearching())
        return false;
    // Reading replaces every image: the worker stops first, the alarm signalling with it.
    OpenCloseCom(false);
    stopAlarmSignalling();
    // The wait cursor covers only the site's open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Save stays disabled while loading. m_keyFile is cleared so that only a wrong-key result sets
    // it again.
    m_site.session().setSaveEnabled(false);
    if (m_bus)
        m_bus->hide();
    m_keyFile.clear();
    // The site takes the file's lock for opening; a lock held elsewhere is reported with its
    // holder.
    const SiteOpened opened = m_site.open(path, key, SiteLock::Open);
    QApplication::restoreOverrideCursor();
    if (opened.failure == SiteOpened::Failure::LockHeld) {
        messageBoxes().warning(this, caption(), lockText(path, opened.holder));
        setUiMode(UiMode::FileClosed);
        updateTitle(false);
        return false;
    }
    if (!opened) {
        const int r = opened.readResult;
        if (r == kReadWrongKey) {
            // The wrong-key case sets the session mode directly rather than through setUiMode, so
            // closeSite and the rest of setUiMode's teardown do not run.
            m_site.session().setMode(UiMode::FileClosed);
            m_site.session().setSaveEnabled(false);
            applyCommands();
            m_pathLabel->clear();
            // The file stays chosen for the key dialog but is not open.
            m_keyFile = path;
            m_password->setMode(PasswordDialog::Mode::FileKey);
            // The key dialog is non-modal here, unlike the relogin.
            m_password->setWindowModality(Qt::NonModal);
            m_password->show();
            m_password->firstField()->setFocus();
            return false;
        }
        // A version, invalid-file or other read failure gets its own message, and then no file is
        // open.
        if (r == kReadVersion)
            messageBoxes().warning(this, caption(), tx(txt::kFileVersion));
        else if (r == kReadInvalid)
            messageBoxes().warning(this, caption(), q(trf(txt::kFileInvalid, {path})));
        else
            messageBoxes().warning(this, caption(), q(trf(txt::kFileOpenFailed, {path})));
        setUiMode(UiMode::FileClosed);
        updateTitle(false);
        return false;
    }
    // Only a load from the key dialog hides it. A good load then opens the events, the maps and
    // the indicators in that order.
    if (fromFileKeyDialog)
        m_password->hide();
    openEvents(ConfigOpening::Open);
    loadMaps();
    afterLoad();
    return true;
}

void MainWindow::afterLoad() {
    setPortName(m_site.configuration().header.portName());
    updateTitle();
    m_pathLabel->setText(q(m_site.path()));
    // The link opens before the file enters the recent list. Save is disabled because nothing has
    // been modified yet.
    OpenCloseCom(true);
    pushRecent();
    m_site.session().setSaveEnabled(false);
    applyCommands();
    emit configurationLoaded();
}

bool MainWindow::save() {
    if (!configurationOpen())
        return false;
    const std::string path = m_site.path();
    // "pthdn" is written even if the save then fails.
    wrSetting("", "pthdn", path);
    // The same save as the worker's at the end of a job: one at a time, never while the model changes.
    SaveProblem problem;
    if (!m_site.save(&problem)) {
        // A lock held elsewhere names its holder; any other failure names the path.
        messageBoxes().warning(this, caption(),
                               problem.problem == WriteProblem::Locked
                                   ? lockText(path, problem.holder)
                                   : q(trf(txt::kFileSaveFailed, {path})));
        return false;
    }
    // The file is saved; a backup that could not be made is said (the log has it too).
    if (problem.backup && !problem.backup->made)
        messageBoxes().warning(
            this, caption(),
            q(trf(txt::kBackupNotMade, {path, problem.backup->folder.string(), problem.backup->reason})));
    m_site.session().setSaveEnabled(false);
    applyCommands();
    pushRecent();
    m_pathLabel->setText(q(path));
    return true;
}

bool MainWindow::saveAs() {
    if (!configurationOpen())
        return false;
    QString path = fileDialogs().saveFile(this, tx(txt::kSaveAsTitle), q(m_site.path()),
                                          tx(txt::kSaveFilter) + QStringLiteral(" (*.kkd)"));
    if (path.isEmpty())
        return false;
    // A name without a suffix gets ".kkd": "plant" becomes "plant.kkd", while "plant.old" is kept
    // as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".kkd");
    if (QFileInfo::exists(path)) {
        const auto answer = messageBoxes().question(this, caption(), q(trf(txt::kAskOverwrite, {utf8(path)})),
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                    QMessageBox::No);
        // Only Yes overwrites; No and Cancel both abandon the save.
        if (answer != QMessageBox::Yes)
            return false;
    }
    const std::string target = utf8(path);
    wrSetting("", "pthdn", target);
    // The site takes the new file's lock first, saves, and keeps the old path, name and lock on a failure.
    const std::filesystem::path oldMaps = mapsPath();
    const SiteSavedAs saved = m_site.saveAs(target);
    // A lock held on the new file and a failed write are reported apart; in both cases the site
    // keeps the old file.
    if (saved.failure == SiteSavedAs::Failure::LockHeld) {
        messageBoxes().warning(this, caption(), lockText(target, saved.holder));
        return false;
    }
    if (saved.failure == SiteSavedAs::Failure::Save) {
        messageBoxes().warning(this, caption(),
                               saved.problem.problem == WriteProblem::Locked
                                   ? lockText(target, saved.problem.holder)
                                   : q(trf(txt::kFileSaveFailed, {target})));
        return false;
    }
    m_site.session().setSaveEnabled(false);
    applyCommands();
    pushRecent();
    m_pathLabel->setText(q(target));
    updateTitle();
    copyMapsTo(oldMaps);
    if (m_site.events().isOpen()) // the event database goes on under the new name
        showPriming();
    return true;
}

bool MainWindow::closeConfiguration(bool fromMenu) {
    // Only a close from the menu asks about unsaved changes; Cancel or a failed save stop it, and
    // No discards. A close from closeEvent has already asked in exitQuestions.
    if (fromMenu && modified()) {
        const auto answer = messageBoxes().question(this, caption(), tx(txt::kAskSaveChanges),
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                    QMessageBox::Yes);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes && !save())
            return false;
    }
    // configurationClosed is emitted only when a configuration was actually open.
    const bool wasOpen = configurationOpen();
    setUiMode(UiMode::FileClosed); // the site closes: the worker first, then the link, events and lock
    updateTitle(false);
    if (wasOpen)
        emit configurationClosed();
    return true;
}

void MainWindow::newConfiguration() {
    // A visible window is only brought forward.
    if (m_newConfig->isVisible()) {
        m_newConfig->raise();
        m_newConfig->activateWindow();
        return;
    }
    // The open configuration stays until a new one is made: "Anuluj" keeps it, and creating closes it
    // first with its question (the window's search borrows the link from the worker meanwhile).
    m_newConfig->showWindow();
}

bool MainWindow::adoptNewConfiguration(const std::string& path) {
    // A failed adopt is reported as a lock held by its holder.
    if (const SiteOpened adopted = m_site.adopt(path); !adopted) {
        messageBoxes().warning(this, caption(), lockText(path, adopted.holder));
        return false;
    }
    openEvents(ConfigOpening::New);
    loadMaps();
    setUiMode(UiMode::FileOpen);
    setPortName(m_site.configuration().header.portName());
    // Save is enabled so the new file is written at once. A failed save leaves the file adopted
    // but returns before the link opens.
    m_site.session().setSaveEnabled(true);
    if (!save())
        return false;
    updateTitle();
    OpenCloseCom(true);
    emit configurationLoaded();
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Other commands

void MainWindow::readAll() {
    logWrite("ButLoadALLClick");
    if (messageBoxes().question(this, caption(), tx(txt::kAskReadAll), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    // Anything queued is dropped, and one job is queued with kTransferAll and kJobReadAll.
    m_site.queue().clear();
    m_site.queue().add(0, nullptr, 1, kTransferAll, kJobReadAll);
}

void MainWindow::setTimeAll() {
    if (messageBoxes().question(this, caption(), tx(txt::kSetTimeAll), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    // The progress window opens only when at least one module was queued.
    if (const int n = m_site.queueSetTimeAll(); n > 0)
        openMassProgress(tx(txt::kActSetClock), n);
}

void MainWindow::openMassProgress(const QString& title, int total) {
    // The mass progress window is made once and restarted for each job.
    if (m_mass == nullptr)
        m_mass = new MassProgressWindow(this);
    m_mass->start(title, total);
}

bool MainWindow::queueCompareAll(int priority) {
    const int total = m_site.queueCompareAll(priority);
    // A negative total means nothing was queued, and no progress window opens.
    if (total < 0)
        return false;
    openMassProgress(tx(txt::kCompareTitle), total);
    return true;
}

void MainWindow::queueSystemIdJob() {
    // Zero answering modules still opens the window; only a negative count does not.
    if (const int answering = m_site.queueSystemIdJob(); answering >= 0)
        openMassProgress(tx(txt::kSystemIdentifierJob), answering);
}

void MainWindow::writeAll() {
    bool anyUnsynchronised = false;
    for (TKloc* k : m_site.configuration().modules.loadOrder())
        if (k->liveSnapshot().moduleState != kModSynchronised)
            anyUnsynchronised = true;
    logWrite("ButZapisALLClick");
    // One question: the one about writing everything already asks whether to write.
    const bool everything = m_site.writeOnlyChanges() && anyUnsynchronised;
    if (messageBoxes().question(this, caption(),
                                tx(everything ? txt::kAskNotSynchronised : txt::kAskWriteAll),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    if (everything)
        m_site.setWriteOnlyChanges(false);
    m_site.queue().clear();
    m_site.queue().add(0, nullptr, 1, kTransferAll, kJobWrite);
}

void MainWindow::showAbout() {
    messageBoxes().information(this, tx(txt::kAbout),
                               tx(txt::kAboutText) + QStringLiteral("\n") + tx(txt::kVersionLabel) +
                                   QString::fromUtf8(kVersionText));
}

void MainWindow::showDocument(bool licence) {
    // The environment's documents folder is used when given; otherwise it is derived from the
    // program folder.
    fs::path folder = m_env.documents;
    if (folder.empty())
        folder = documentFolder(QCoreApplication::applicationDirPath().toStdString());
    if (m_help == nullptr)
        m_help = new HelpWindow(this);
    if (!m_help->showDocument(folder,
                              licence ? HelpWindow::Document::Licence : HelpWindow::Document::Guide)) {
        // The message names the file that was looked for, or just USER-GUIDE.md when the folder is
        // empty.
        const fs::path file =
            folder.empty() ? fs::path("USER-GUIDE.md") : folder / (licence ? "copyright" : "USER-GUIDE.md");
        messageBoxes().warning(this, caption(), q(trf(txt::kDocumentMissing, {file.string()})));
    }
}

void MainWindow::showBusOverview() {
    m_bus->show();
    m_bus->raise();
}

bool MainWindow::exitQuestions() {
    logWrite(" Wejście w FormClose->OnClose");
    // Up to three questions: quitting at all; then, outside user mode, modules with changes not
    // yet written; then unsaved changes. Any No, Cancel or failed save keeps the program running.
    if (messageBoxes().question(this, caption(), tx(txt::kAskQuit), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (m_site.session().mode() != UiMode::User) {
        bool notUploaded = false;
        for (TKloc* k : m_site.configuration().modules.loadOrder())
            if ((k->liveSnapshot().changeFlags & (kChgPcOptions | kChgPcSchedules | kChgPcUsers)) != 0)
                notUploaded = true;
        if (notUploaded &&
            messageBoxes().question(this, caption(), tx(txt::kAskQuitNotUploaded),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return false;
        if (modified()) {
            const auto answer = messageBoxes().question(
                this, caption(), tx(txt::kAskSaveChanges),
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
            if (answer == QMessageBox::Cancel)
                return false;
            if (answer == QMessageBox::Yes && !save())
                return false;
        }
    }
    return true;
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // This runs on every activation, so it reapplies after applyCommands or a new login has
    // changed the Other menu.
    if (event->type() != QEvent::ActivationChange || !isActiveWindow())
        return;
    // Without the service right "Inne" stays available, but without setting the time and the site maps.
    const ProgramUserEntry* u = currentUserEntry();
    if (u != nullptr && !u->rights[kRightService]) {
        m_otherMenu->setEnabled(true);
        action("MenuSetTime")->setVisible(false);
        action("MenuMaps")->setVisible(false);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    try {
        if (!exitQuestions()) {
            event->ignore();
            return;
        }
        // exitQuestions has already dealt with unsaved changes, so this close does not ask again.
        closeConfiguration(false);
        for (QWidget* w : {static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_colours),
                           static_cast<QWidget*>(m_newConfig), static_cast<QWidget*>(m_bus),
                           static_cast<QWidget*>(m_password)})
            if (w != nullptr)
                w->hide();
        // The worker stops and the queue empties, then the search stops. The port is closed only
        // if no search still holds it.
        m_site.stopWorker();
        m_site.queue().clear();
        if (m_newConfig != nullptr)
            m_newConfig->stopSearch(); // its thread is joined when the window goes, then the port closes
        if (!m_site.linkHeldBySearch())
            m_site.chn().Close();
        m_idleTimer.stop();
        m_secondTimer.stop();
        logWrite(" Action:=caFree...");
        event->accept();
    } catch (...) {
        logWrite("FormClose  ... except");
        event->accept();
    }
}

} // namespace vorta::ui

namespace vorta::ui {

void MainWindow::showSchedules() {
    // Made on first use with live views of the configuration and queue. It refreshes on load and
    // close, and its changes mark the configuration modified.
    if (m_schedules == nullptr) {
        m_schedules = new SchedulesWindow(m_site.configuration(), m_site.queue(), this);
        m_schedules->setJobRunning([this] { return m_site.jobRunning(); });
        m_schedules->setCanWrite([this] { return m_site.linkOpen(); });
        connect(m_schedules, &SchedulesWindow::configurationChanged, this, [this] { setModified(true); });
        connect(this, &MainWindow::configurationLoaded, m_schedules, &SchedulesWindow::refresh);
        connect(this, &MainWindow::configurationClosed, m_schedules, &SchedulesWindow::refresh);
    }
    m_schedules->refresh();
    m_schedules->show();
    m_schedules->raise();
}

void MainWindow::showUsers() {
    if (m_usersWindow == nullptr) {
        m_usersWindow = new UsersWindow(m_site.configuration(), m_site.queue(), this);
        m_usersWindow->setJobRunning([this] { return m_site.jobRunning(); });
        m_usersWindow->setCanWrite([this] { return m_site.linkOpen(); });
        // The check compares the typed password with the logged-in program user's password; with
        // no user it fails.
        m_usersWindow->setPasswordCheck([this](const std::string& password) {
            const ProgramUserEntry* user = currentUserEntry();
            return user != nullptr && user->password == password;
        });
        m_usersWindow->setConfigPath([this] { return m_site.path(); });
        connect(m_usersWindow, &UsersWindow::configurationChanged, this, [this] { setModified(true); });
        connect(this, &MainWindow::configurationLoaded, m_usersWindow, &UsersWindow::refresh);
        connect(this, &MainWindow::configurationClosed, m_usersWindow, &UsersWindow::refresh);
        // Card reading, card search, photos and adding users are handled by this window, and all
        // three hooks are switched on.
        connect(m_usersWindow, &UsersWindow::cardReadRequested, this, &MainWindow::openCardReading);
        connect(m_usersWindow, &UsersWindow::cardSearchRequested, this, [this] { openCardReading(0); });
        connect(m_usersWindow, &UsersWindow::photoRequested, this, &MainWindow::openUserPhoto);
        connect(m_usersWindow, &UsersWindow::addUsersRequested, this, &MainWindow::openUserCreator);
        m_usersWindow->setHooksConnected(true, true, true);
    }
    m_usersWindow->refresh();
    m_usersWindow->show();
    m_usersWindow->raise();
}

void MainWindow::showEvents(int address) {
    if (m_eventsWindow == nullptr) {
        EventsWindowContext ctx;
        ctx.db = &m_site.events();
        ctx.config = &m_site.configuration();
        ctx.downloader = &m_site.downloader();
        ctx.import = &m_site.eventImport();
        ctx.configChanged = [this] { setModified(true); };
        ctx.coloursWanted = [this] {
            if (m_colours != nullptr)
                m_colours->showWindow();
        };
        ctx.configPath = [this] { return m_site.path(); };
        ctx.archiveWanted = [this] { startArchive(true); };
        ctx.presenceWanted = [this] { showPresenceReport(); };
        ctx.presenceControlWanted = [this] { showPresenceControl(); };
        addPreview(ctx);
        m_eventsWindow = new TFEv(std::move(ctx), this);
        // On load and close both the database and the configuration views of the events window
        // refresh.
        const auto changed = [this] {
            m_eventsWindow->databaseChanged();
            m_eventsWindow->configurationChanged();
        };
        connect(this, &MainWindow::configurationLoaded, m_eventsWindow, changed);
        connect(this, &MainWindow::configurationClosed, m_eventsWindow, changed);
    }
    // An address above 0 opens the window on that module; otherwise it shows the general view.
    if (address > 0)
        m_eventsWindow->showModule(address);
    else
        m_eventsWindow->showWindow();
}

void MainWindow::showPresenceReport() {
    if (m_presenceReport == nullptr) {
        PresenceWindowContext ctx;
        ctx.db = &m_site.events();
        ctx.config = &m_site.configuration();
        ctx.configPath = [this] { return m_site.path(); };
        m_presenceReport = new TFStatEV(std::move(ctx), this);
        m_presenceReport->setWindowFlag(Qt::Window);
        // The report follows configuration load and close through configurationChanged.
        connect(this, &MainWindow::configurationLoaded, m_presenceReport, &TFStatEV::configurationChanged);
        connect(this, &MainWindow::configurationClosed, m_presenceReport, &TFStatEV::configurationChanged);
    }
    m_presenceReport->showWindow();
}

void MainWindow::showPresenceControl() {
    if (m_presenceControl == nullptr) {
        PresenceControlContext ctx;
        ctx.db = &m_site.events();
        ctx.config = &m_site.configuration();
        ctx.decoder = &m_site.downloader().decoder();
        m_presenceControl = new TFObec(std::move(ctx), this);
        m_presenceControl->setWindowFlag(Qt::Window);
        // After a load the presence control refreshes only if it is already showing.
        connect(this, &MainWindow::configurationLoaded, m_presenceControl, [this] {
            if (m_presenceControl->isVisible())
                m_presenceControl->showWindow();
        });
    }
    m_presenceControl->showWindow();
}

void MainWindow::showStructure() {
    if (m_structure == nullptr) {
        m_structure = new TLstDev(
            m_site.configuration(), m_site.queue(), [this] { return m_site.linkOpen(); }, this);
        connect(m_structure, &TLstDev::moduleSetChanged, this, [this] { setModified(true); });
        connect(this, &MainWindow::configurationLoaded, m_structure, &TLstDev::redrawAll);
        connect(this, &MainWindow::configurationClosed, m_structure, &TLstDev::redrawAll);
        StructureHooks hooks;
        // The hooks give the structure window live access to the worker's shared converter flags,
        // the write mode and the link.
        hooks.converterPresent = [this] { return m_site.shared().converterAnswers.load(); };
        hooks.cardReader = [this] { return m_site.shared().converterReaderReady.load(); };
        hooks.writeOnlyChanges = [this] { return m_site.writeOnlyChanges(); };
        hooks.setWriteOnlyChanges = [this](bool on) { m_site.setWriteOnlyChanges(on); };
        hooks.chn = [this] { return &m_site.chn(); };
        hooks.portName = [this] { return m_site.portName(); };
        hooks.openCloseLink = [this](bool open) { OpenCloseCom(open); };
        hooks.alarmWindowShown = [this] { return alarmWindowShown(); };
        m_structure->setHooks(std::move(hooks));
        connect(m_structure, &TLstDev::busOverviewRequested, this, &MainWindow::showBusOverview);
        connect(m_structure, &TLstDev::comparisonRequested, this, &MainWindow::openComparison);
        connect(m_structure, &TLstDev::nonSyncVisibilityWanted, this, &MainWindow::showNonSync);
        connect(m_structure, &TLstDev::eventsRequested, this, [this](int address) { showEvents(address); });
        connect(m_structure, &TLstDev::moduleStateRequested, this, &MainWindow::showModuleState);
    }
    // Each show redraws everything and restarts the refresh timer.
    m_structure->redrawAll();
    m_structure->refreshTimer().start();
    m_structure->show();
    m_structure->raise();
}

} // namespace vorta::ui

namespace vorta::ui {

void MainWindow::openComparison(int address) {
    if (m_comparison == nullptr) {
        m_comparison = new ComparisonWindow(
            m_site.configuration(), m_site.queue(), [this] { return m_site.linkOpen(); }, this);
        connect(m_comparison, &ComparisonWindow::configurationChanged, this, [this] { setModified(true); });
        connect(m_comparison, &ComparisonWindow::structureChanged, this, [this] {
            if (m_structure != nullptr)
                m_structure->redrawAll();
        });
        connect(this, &MainWindow::configurationClosed, m_comparison, &QWidget::hide);
    }
    // openFor may refuse the address, and then the window is not shown.
    if (!m_comparison->openFor(address))
        return;
    m_comparison->show();
    m_comparison->raise();
}

void MainWindow::showNonSync(bool anyOutOfStep) {
    // The list opens by itself for a difference the operator has not closed it on; the download never
    // waits for it.
    const std::vector<StepState> states = stepStates(m_site.configuration().modules);
    // The wish is read before the early return; reading it does not record anything.
    const bool wanted = m_site.outOfStep().wanted(states);
    // With nothing out of step the list hides. A visible list only refreshes, and a hidden one
    // opens only when the out-of-step tracker wants it.
    if (!anyOutOfStep) {
        if (m_nonSync != nullptr)
            m_nonSync->hide();
        return;
    }
    if (m_nonSync != nullptr && m_nonSync->isVisible()) {
        m_nonSync->refresh();
        return;
    }
    if (wanted)
        openNonSync();
}

void MainWindow::openNonSync() {
    if (m_nonSync == nullptr) {
        m_nonSync = new NonSyncWindow(m_site.configuration(), m_site.queue(), this);
        m_nonSync->setProgressWindow([this]() -> QWidget* { return m_jobWindow; });
        // Its compare-all queues at priority 1, where the comparison after a save-all uses 0.
        m_nonSync->setCompareAll([this] { return queueCompareAll(1); });
        connect(m_nonSync, &NonSyncWindow::moduleSelected, this, [this](int address) {
            if (m_structure != nullptr)
                m_structure->selectAddress(address);
        });
        // Closed by the operator (its close button or Esc; not hidden by the program): it stays closed until
        // a new difference appears.
        connect(m_nonSync, &QDialog::finished, this,
                [this] { m_site.outOfStep().closed(stepStates(m_site.configuration().modules)); });
        connect(this, &MainWindow::configurationClosed, m_nonSync, &QWidget::hide);
    }
    m_nonSync->refresh();
    m_nonSync->show();
}

} // namespace vorta::ui
