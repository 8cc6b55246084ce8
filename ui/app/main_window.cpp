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
#include <filesystem>
#include <system_error>

#include "core/app/idle_machine.hpp"
#include "core/app/jobs/merge_hand_over.hpp"
#include "core/app/jobs/register_question.hpp"
#include "core/app/worker_values.hpp"
#include "core/app/settings_rules.hpp"
#include "core/config/config_json.hpp"
#include "core/config/config_save.hpp"
#include "core/config/file_io.hpp"
#include "core/link/ports.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/app/colours_window.hpp"
#include "ui/events/events_window.hpp"
#include "ui/app/file_dialogs.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/app/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/app/placement.hpp"
#include "ui/app/program_users_window.hpp"
#include "ui/app/settings_window.hpp"
#include "ui/controller/new_config_window.hpp"
#include "ui/link/bus_overview_window.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include "ui/sync/register_dialog.hpp"
#include "ui/app/ui_text.hpp"

namespace vorta::ui {

namespace fs = std::filesystem;

namespace {

std::string s(const QString& q) { return q.toStdString(); }

QString caption() { return QString::fromUtf8(kWindowCaption); }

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
    if (h.pid <= 0)
        return q(trf(txt::kConfigLockedUnknown, {path}));
    return q(trf(h.use == LockHolder::Use::Open ? txt::kConfigOpenElsewhere : txt::kConfigSavedElsewhere,
                 {path, h.program, std::to_string(h.pid)}));
}

/// Takes a configuration's lock for the time it is open. False (and said) when another program holds it;
/// a lock file that cannot be made (a folder without write permission) is logged and the file opens.
bool takeOpenLock(FileLock& lock, const std::string& path, QWidget* parent) {
    switch (lock.take(path, LockHolder::Use::Open)) {
    case FileLock::Result::Taken:
        return true;
    case FileLock::Result::Held:
        messageBoxes().warning(parent, caption(), lockText(path, lock.holder()));
        return false;
    case FileLock::Result::Failed:
        logWrite("KKd lock " + FileLock::lockPathOf(path).string());
        return true;
    }
    return true;
}

/// Marshals what the worker reports onto the main window's thread.
class MainWorkerObserver final : public WorkerObserver {
public:
    explicit MainWorkerObserver(MainWindow* main) : m_main(main) {}
    void firmwareNotice(TKloc&, FirmwareCheck check) override {
        QMetaObject::invokeMethod(
            m_main, [main = m_main, check] { main->noteFirmware(check); }, Qt::QueuedConnection);
    }

private:
    QPointer<MainWindow> m_main;
};

} // namespace

/// What the jobs on the worker need from the main window. Saving runs on the worker with the path and key
/// as they are, through the same saveConfiguration as the window's own save; the supervision values and
/// "Zapisz tylko zmiany" are read as they are at each use; the rest is handed to the window's thread.
class MainJobHost final : public JobHost {
public:
    explicit MainJobHost(MainWindow* main) : m_main(main), m_ptr(main) {}
    void setIdleState(int state) override {
        QMetaObject::invokeMethod(
            m_ptr,
            [p = m_ptr, state] {
                if (p)
                    p->setIdleState(state);
            },
            Qt::QueuedConnection);
    }
    bool saveConfiguration() override {
        std::string path, key;
        {
            const std::lock_guard lock(m_main->m_pathMutex);
            path = m_main->m_configPath;
            key = m_main->m_dataKey;
        }
        if (path.empty())
            return false;
        // A change the window notes after this point is not cleared by this save's end.
        const unsigned changes = m_main->m_changeCount.load();
        const bool ok =
            vorta::saveConfiguration(m_main->m_config, path, key, *m_main->m_clock, {}, &m_main->m_fileLock);
        if (ok)
            QMetaObject::invokeMethod(
                m_ptr,
                [p = m_ptr, changes] {
                    if (p && p->m_changeCount.load() == changes)
                        p->setModified(false);
                },
                Qt::QueuedConnection);
        return ok;
    }
    bool writeOnlyChanges() override { return m_main->m_saveOnlyChanges.load(); }
    void setWriteOnlyChanges(bool on) override { m_main->m_saveOnlyChanges = on; }
    SupervisionContext context() override {
        return supervisionOf(m_main->m_config, m_main->m_saveOnlyChanges.load());
    }

    /// Asks register-all's question on the window's thread and waits for the answer ("Przerwij" once the
    /// worker is being stopped or the window is gone).
    RegisterDecision registerDecision(const TKloc& module) override {
        std::string name;
        {
            auto lock = module.lockImage();
            name = module.record().name();
        }
        return m_question.ask([p = m_ptr, name](RegisterQuestion::Answer answer) {
            return QMetaObject::invokeMethod(
                p,
                [p, name, answer = std::move(answer)] {
                    answer(p ? askRegisterDecision(p, QString::fromStdString(name))
                             : RegisterDecision::Abort);
                },
                Qt::QueuedConnection);
        });
    }
    RegisterQuestion m_question;

    /// Job 14's merge runs on the window's thread, which owns the users the windows show, while the
    /// worker waits; stopping the worker cancels a merge not yet run (nothing merged).
    std::optional<UserMergeResult> mergeModuleUsers(Configuration& config, int address,
                                                    const std::vector<UserImportEntry>& entries) override {
        return m_merge.merge(
            [p = m_ptr](MergeHandOver::Run run) {
                return QMetaObject::invokeMethod(
                    p,
                    [p, run = std::move(run)] {
                        if (p)
                            run();
                    },
                    Qt::QueuedConnection);
            },
            [this, &config, address, &entries] {
                UserMergeResult r;
                {
                    auto lock = config.lock();
                    r = vorta::mergeModuleUsers(config.store, address, entries);
                }
                if (r.created > 0 || r.updated > 0)
                    m_main->setModified(true);
                return r;
            });
    }
    /// A known user changed at a module: the users are written to all modules.
    void queueUsersWrite() override { m_main->m_queue.add(0, nullptr, 0, kTransferUsers, kJobWrite); }
    MergeHandOver m_merge;

private:
    MainWindow* m_main;
    QPointer<MainWindow> m_ptr;
};

namespace {

class TraceToList final : public LinkTraceObserver {
public:
    explicit TraceToList(QListWidget* list) : m_list(list) {}
    void traceLine(std::string_view line) override {
        const QString text = QString::fromUtf8(line.data(), static_cast<int>(line.size()));
        QMetaObject::invokeMethod(
            m_list, [list = m_list, text] { list->addItem(text); }, Qt::QueuedConnection);
    }

private:
    QPointer<QListWidget> m_list;
};

} // namespace

MainWindow::MainWindow(QWidget* parent) : MainWindow(MainWindowEnv{}, parent) {}

MainWindow::MainWindow(MainWindowEnv env, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)),
      m_clock(m_env.clock != nullptr ? m_env.clock : &systemClock()), m_config(*m_clock) {
    setObjectName("Form1");
    logWrite("(TForm1, Form1)");
    if (m_env.mainPath.empty())
        m_env.mainPath = defaultMainPath();
    logWrite("MainPth = " + m_env.mainPath.string());
    std::error_code ec;
    fs::create_directories(m_env.mainPath / "dane", ec);
    if (!m_env.endProgram)
        m_env.endProgram = [](int code) { QCoreApplication::exit(code); };
    m_saveOnlyChanges = isYes(rdSetting("", "chSaveAll", "Yes"));
    m_access = std::make_unique<TProgramAccess>(m_env.mainPath);
    m_chn = std::make_unique<TChn>(*m_clock);
    m_link = std::make_unique<ChnWorkerLink>(*m_chn);
    m_xferLink = std::make_unique<ChnTransferRequests>(*m_chn);
    m_jobHost = std::make_unique<MainJobHost>(this);
    m_jobs = std::make_unique<TransferJobs>(m_config, *m_xferLink, m_jobList, *m_jobHost);
    m_eventLink = std::make_unique<ChnEventLink>(*m_chn);
    m_downloader = std::make_unique<EventDownloader>(m_events, *m_eventLink, *m_clock);
    m_import = std::make_unique<EventImport>(m_events, m_downloader->storeQueue());
    // The download follows the configuration's "Odczyt zdarzeń" and rests while the list of data out of
    // step is shown.
    m_procs = std::make_unique<DownloadJobs>(*m_jobs, *m_downloader, [this] {
        if (m_nonSyncShown.load())
            return false;
        const auto lock = m_config.lock();
        return m_config.header.b[TConfigHeader::kAutoDownload] != 0;
    });
    m_import->start();
    m_observer = std::make_unique<MainWorkerObserver>(this);
    logWrite("(TChn, Chn)");
    setDataKey(std::string(kFixedKey));
    build();
    // A window of its own: the main window is disabled while the login runs.
    m_password = new PasswordDialog(nullptr);
    connect(m_password, &PasswordDialog::okPressed, this,
            [this](PasswordDialog::Mode m) { onPasswordOk(static_cast<int>(m)); });
    connect(m_password, &PasswordDialog::cancelPressed, this,
            [this](PasswordDialog::Mode m) { onPasswordCancel(static_cast<int>(m)); });
    m_colours = new ColoursWindow(this);
    m_settings = new SettingsWindow(this);
    logWrite("(TSetings, Setings)");
    m_newConfig = new NewConfigWindow(this);
    m_bus = new BusOverviewWindow(this);
    setWindowTitle(caption());
    applyCommands();
    logWrite("Form1.FormCreate end.");
    resize(820, m_env.trace ? 400 : 124);
    restoreWindow(this, "Form1", true);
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
    m_searchReopens = false;
    delete m_eventsWindow; // its refresh thread reads the event database, which goes with this window
    m_eventsWindow = nullptr;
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
    stopWorker();
    closeEvents();
    m_import->stop();
    m_chn->setTraceObserver(nullptr);
    m_chn->Close();
    saveWindow(this, "Form1", true);
}

QAction* MainWindow::action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

void MainWindow::build() {
    buildMenus();
    auto* tb = addToolBar(QStringLiteral("tools"));
    tb->setObjectName("ToolBar");
    tb->setMovable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextOnly);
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
    m_traceList->setVisible(m_env.trace);
    clr->setVisible(m_env.trace);
    setCentralWidget(central);
    if (m_env.trace) {
        static thread_local std::unique_ptr<TraceToList> observer;
        observer = std::make_unique<TraceToList>(m_traceList);
        m_chn->setTraceObserver(observer.get());
    }

    m_portButton = new QPushButton(this);
    m_portButton->setObjectName("SpeedCom");
    m_portButton->setToolTip(tx(txt::kHintPort));
    m_portButton->setFlat(true);
    m_portButton->setVisible(false);
    connect(m_portButton, &QPushButton::clicked, this, [this] { OpenCloseCom(!m_chn->isOpen()); });
    m_rxLed = new QLabel(this);
    m_rxLed->setObjectName("RX_LED");
    m_rxLed->setFixedSize(14, 14);
    m_rxLed->setToolTip(tx(txt::kHintRx));
    m_rxLed->setStyleSheet(QStringLiteral("background:#505050; border-radius:7px;"));
    m_pathLabel = new QLabel(this);
    m_pathLabel->setObjectName("StatusPath");
    m_pathLabel->setToolTip(tx(txt::kHintStatusPath));
    statusBar()->addWidget(m_portButton);
    statusBar()->addWidget(m_rxLed);
    statusBar()->addWidget(m_pathLabel, 1);
}

void MainWindow::buildMenus() {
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
    add(m_fileMenu, "MenuClose", txt::kClose, [this] { closeConfiguration(true); });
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
    add(m_otherMenu, "MenuMaps", txt::kSitePlans, [] {});
    add(m_otherMenu, "MenuPresenceReport", txt::kPresenceReport, [] {});
    add(m_otherMenu, "MenuPresenceControl", txt::kPresenceControl, [] {});
    m_helpMenu = menuBar()->addMenu(tx(txt::kMenuHelp));
    add(m_helpMenu, "MenuHelp", txt::kHelp, [] {});
    add(m_helpMenu, "MenuAbout", txt::kAbout, [this] { showAbout(); });
    add(m_helpMenu, "MenuLicence", txt::kLicence, [] {});
}

void MainWindow::applyCommands() {
    const MainCommands& c = m_cmds;
    m_fileMenu->setEnabled(c.fileMenu);
    for (QMenu* m : {m_modulesMenu, m_usersMenu, m_eventsMenu, m_settingsMenu})
        m->setEnabled(c.fileMenu);
    m_otherMenu->setEnabled(c.otherMenu);
    m_helpMenu->setEnabled(c.helpMenu);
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

void MainWindow::setModified(bool on) {
    if (on)
        ++m_changeCount;
    m_cmds.save = on && configurationOpen();
    applyCommands();
}

const ProgramUserEntry* MainWindow::currentUserEntry() const {
    if (m_currentUser < 1 || m_currentUser > kProgramUsers)
        return nullptr;
    if (m_users.size() < static_cast<std::size_t>(m_currentUser))
        return nullptr;
    return &m_users[static_cast<std::size_t>(m_currentUser - 1)];
}

void MainWindow::setPortName(const std::string& port) {
    m_portName = port;
    m_portButton->setText(q(port));
}

void MainWindow::setIdleState(int state) {
    m_idleState = state;
    if (m_idleTimer.isActive())
        QTimer::singleShot(0, this, &MainWindow::idlePass);
}

void MainWindow::updateTitle(bool withConfigName) {
    const ProgramUserEntry* u = currentUserEntry();
    const std::string name = withConfigName && configurationOpen() ? m_config.header.name() : std::string();
    setWindowTitle(
        q(vorta::windowTitle(name, u != nullptr ? u->login : "", u != nullptr ? u->name : "", u != nullptr)));
}

// ---------------------------------------------------------------------------------------------------------
// Start-up, login and modes

void MainWindow::prepareLogin() {
    m_endOnCancel = true;
    m_password->setMode(PasswordDialog::Mode::Login);
    m_access->prepare();
    m_users = entriesOf(m_access->table());
    const std::string key = m_access->dataKey();
    setDataKey(key.empty() ? std::string(kFixedKey) : key);
    m_attempts.reset();
}

void MainWindow::startIdle() {
    setEnabled(false);
    m_idleState = idle::kLogin;
    m_idleTimer.start();
    m_secondTimer.start();
    QTimer::singleShot(0, this, &MainWindow::idlePass);
}

void MainWindow::setUiMode(UiMode mode) {
    if (mode == UiMode::Administrator || mode == UiMode::Service) {
        OpenCloseCom(false); // stops the worker: nothing holds the images any more
        clearConfiguration();
        setConfigPath({});
        closeEvents();
        if (m_settings)
            m_settings->resetSettings();
        if (m_bus)
            m_bus->hide();
        reloadRecentFiles();
    }
    if (mode == UiMode::FileClosed) {
        m_portButton->setVisible(false);
        m_rxLed->setVisible(true);
        OpenCloseCom(false); // stops the worker: nothing holds the images any more
        if (m_bus)
            m_bus->hide();
        if (m_settings)
            m_settings->hide();
        clearConfiguration();
        setConfigPath({});
        closeEvents();
        m_eventDbPath.clear();
        m_pathLabel->clear();
    }
    m_mode = applyUiMode(m_cmds, mode, m_rights);
    if (mode == UiMode::FileOpen)
        m_pathLabel->setText(q(m_configPath));
    applyCommands();
    emit modeChanged(static_cast<int>(m_mode));
}

void MainWindow::onPasswordOk(int mode) {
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
    const bool end = m_endOnCancel && static_cast<PasswordDialog::Mode>(mode) == PasswordDialog::Mode::Login;
    m_endOnCancel = false;
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    if (end)
        m_env.endProgram(0);
}

void MainWindow::onLoginOk() {
    m_password->secondField()->setFocus();
    const std::string login = s(m_password->firstText());
    const std::string password = s(m_password->secondText());
    const bool read = m_access->rdPassProg() != TProgramAccess::ReadResult::NotOpened;
    m_users = entriesOf(m_access->table());
    const int user = read ? matchLogin(m_users, login, password) : 0;
    if (user == 0) {
        if (m_attempts.fail()) {
            m_endOnCancel = false;
            m_password->hide();
            m_env.endProgram(0);
            return;
        }
        m_password->setTitleText(tx(txt::kIncorrectPassword));
        m_password->clearSecond();
        return;
    }
    m_currentUser = user;
    m_login = login;
    m_access->table().setCurrentUser(static_cast<std::uint16_t>(user));
    if (!m_access->dataKey().empty())
        setDataKey(m_access->dataKey());
    const ProgramUserEntry u = m_users[static_cast<std::size_t>(user - 1)];
    m_rights = u.userRights();
    updateTitle();
    const UiMode mode = loginMode(m_rights);
    setUiMode(mode);
    m_endOnCancel = false;
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    setEnabled(true);
    if (mode == UiMode::User && !u.file.empty()) {
        if (!loadConfiguration(u.file, m_dataKey))
            setUiMode(UiMode::FileClosed);
    } else if (mode != UiMode::User && !m_env.openAfterLogin.empty()) {
        std::error_code ec;
        if (fs::exists(m_env.openAfterLogin, ec))
            openPath(m_env.openAfterLogin);
    }
}

void MainWindow::fileKeyOk() {
    // The typed code is used for this one load only.
    const std::string code = s(m_password->firstText());
    const std::string path = m_configPath;
    if (loadConfiguration(path, code, true)) {
        setUiMode(UiMode::FileOpen);
    }
}

void MainWindow::passwordChangeOk(bool key) {
    const std::string a = s(m_password->firstText());
    const std::string b = s(m_password->secondText());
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
    if (key) {
        m_access->table().setDataKey(firstChars(a, 128));
        setDataKey(m_access->dataKey());
    } else if (m_currentUser >= 1) {
        m_access->table().user(m_currentUser).setPassword(firstChars(a, 64));
    }
    m_access->table().setCurrentUser(static_cast<std::uint16_t>(m_currentUser));
    const bool written = m_access->wrPassProg();
    m_users = entriesOf(m_access->table());
    m_password->hide();
    logWrite("TFInpPass.FormClose");
    if (!written)
        messageBoxes().warning(this, caption(), tx(txt::kAccessFileFailed));
    if (key) {
        if (configurationOpen())
            save();
        messageBoxes().information(this, caption(), tx(txt::kKeyChanged));
    } else {
        messageBoxes().information(this, caption(), tx(txt::kPasswordChanged));
    }
}

void MainWindow::preparePasswordChange() {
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
    auto* w = new ProgramUsersWindow(this);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
}

// ---------------------------------------------------------------------------------------------------------
// Idle state machine and the one-second timer

void MainWindow::idlePass() {
    try {
        IdleInput in;
        in.state = m_idleState;
        in.unsupportedFirmware = m_unsupportedFirmware;
        in.oldFirmware = m_oldFirmware;
        in.pendingMessage = !m_pending.isEmpty();
        in.nowMs = m_clock->tickMs();
        in.lastPeriodicMs = m_lastPeriodic;
        const IdleStep step = idleStep(in);
        m_idleState = step.state;
        m_lastPeriodic = step.lastPeriodicMs;
        if (step.clearUnsupportedFirmware)
            m_unsupportedFirmware = false;
        if (step.clearOldFirmware)
            m_oldFirmware = false;
        for (const IdleAction a : step.actions) {
            switch (a) {
            case IdleAction::CloseLinkUnsupportedFirmware:
                OpenCloseCom(false);
                messageBoxes().warning(this, caption(), tx(txt::kUnsupportedFirmware));
                break;
            case IdleAction::CloseLinkOldFirmware:
                OpenCloseCom(false);
                messageBoxes().warning(this, caption(),
                                       q(trf(txt::kOldFirmware, {std::string("v3.01 05.08.2016")})));
                break;
            case IdleAction::ShowLogin:
                setUiMode(UiMode::Locked);
                setEnabled(false);
                m_password->setWindowModality(Qt::ApplicationModal);
                m_password->show();
                m_password->raise();
                break;
            case IdleAction::UpdateLinkIndicators:
                updateLinkIndicators();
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
                if (m_jobWindow == nullptr || !m_jobWindow->isVisible()) {
                    delete m_jobWindow;
                    m_jobWindow = new JobProgressWindow(m_jobList, this);
                    m_jobWindow->setWindowTitle(q(m_jobList.title()));
                    m_jobWindow->setWindowModality(Qt::WindowModal);
                    connect(m_jobWindow, &QDialog::finished, this,
                            [this] { setIdleState(idle::kSaveAllClosed); });
                    m_jobWindow->show();
                }
                break;
            case IdleAction::CopyJobEntries:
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
                if (configurationOpen() && m_chn->isOpen())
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
    if (configurationOpen() && identifierValidForLink(m_config.header.systemId())) {
        m_portButton->setVisible(true);
        m_rxLed->setVisible(true);
        m_rxCount += m_chn->takeAnswerCount();
        const RxStep rx = rxIndicator(m_chn->isOpen(), m_rxCount, m_rx);
        m_rx = rx.colour;
        if (rx.resetCount)
            m_rxCount = 0;
    } else if (m_chn->isOpen() && m_worker != nullptr) {
        // Only the link this window opened: a window searching the bus holds the port meanwhile.
        OpenCloseCom(false);
        // Say once per identifier why the link closed, instead of closing it in silence.
        const auto id = m_config.header.systemId();
        std::array<std::uint8_t, 10> now{};
        std::copy(id.begin(), id.end(), now.begin());
        if (m_linkRuleWarned != now) {
            m_linkRuleWarned = now;
            const std::string shown = identifierText(id).empty() ? toHexDigits(id) : identifierText(id);
            messageBoxes().warning(this, caption(), q(trf(txt::kLinkClosedByIdentifier, {shown})));
        }
    }
    if (!m_chn->isOpen())
        m_rx = RxColour::Grey;
    static const char* kRx[] = {"#505050", "#008080", "#00FF00"};
    m_rxLed->setStyleSheet(
        QStringLiteral("background:%1; border-radius:7px;").arg(QLatin1String(kRx[static_cast<int>(m_rx)])));
    m_portButton->setText(q(m_portName));
    static const char* kPort[] = {"#A0A0A4", "#FF0000", "#008000"};
    const PortColour pc = portButtonColour(m_chn->isOpen(), m_everOpened);
    m_portButton->setStyleSheet(
        QStringLiteral("color:%1; font-weight:bold;").arg(QLatin1String(kPort[static_cast<int>(pc)])));
}

void MainWindow::secondTick() {
    m_secondTimer.stop();
    // However the list of data out of step was closed, the download follows whether it is shown.
    m_nonSyncShown = m_nonSync != nullptr && m_nonSync->isVisible();
    if (m_events.isOpen() && ++m_usersTick % 10 == 0) {
        const auto lock = m_config.lock();
        m_downloader->decoder().setUsers(
            std::make_shared<const EventUserSnapshot>(EventUserSnapshot::of(m_config.store)));
    }
    if (m_mass != nullptr && m_mass->isVisible() &&
        m_mass->step(m_shared.progress.load(), m_shared.massJobFinished.load()) && m_nonSync != nullptr &&
        m_nonSync->isVisible())
        m_nonSync->refresh();
    TransferButtonsInput in;
    in.mode = m_mode;
    in.linkOpen = m_chn->isOpen();
    in.converterAnswers = m_shared.converterAnswers.load();
    in.saveOnlyChanges = m_saveOnlyChanges;
    for (TKloc* k : m_config.modules.loadOrder()) {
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
        const auto lock = m_config.lock();
        collision = anyCodeCollision(m_config.store);
    }
    if (collision && m_burnPin == nullptr) {
        m_burnPin = new BurnPinWindow(this);
        connect(m_burnPin, &BurnPinWindow::usersWanted, this, [this] { showUsers(); });
    }
    if (m_burnPin != nullptr)
        m_burnPin->follow(collision);
    m_secondTimer.start();
}

// ---------------------------------------------------------------------------------------------------------
// Link

int MainWindow::modulesWithoutLink() const {
    const auto modules = m_config.modules.loadOrder();
    if (!m_chn->isOpen() || modules.empty())
        return -1;
    int n = 0;
    for (TKloc* k : modules)
        if (k->liveSnapshot().link == 0)
            ++n;
    return n;
}

void MainWindow::resetModuleIdentities() {
    for (TKloc* k : m_config.modules.loadOrder())
        k->withLive([](TKlocLive& l) { l.identity = kIdUnknown; });
}

bool MainWindow::OpenCloseCom(bool open) {
    try {
        if (!open) {
            // The worker stops also when the port already closed itself (a converter unplugged): the
            // images may be freed next.
            stopWorker();
            m_queue.clear();
            if (m_chn->isOpen() && !m_linkSearch) {
                logWrite("TForm1.OpenCloseCom->Chn.Close()");
                m_chn->Close();
            }
        } else {
            if (m_config.modules.count() == 0)
                return false;
            if (m_linkSearch) {
                // A window searching the bus holds the port until its search ends.
                logWrite("TForm1.OpenCloseCom: port held by a search");
                return false;
            }
            logWrite("TForm1.OpenCloseCom->Chn.init()");
            if (m_chn->setPort(m_portName, kDefaultSpeedIndex) && m_chn->init())
                logWrite("TForm1.OpenCloseCom->Chn.init()=true");
            else
                logWrite("TForm1.OpenCloseCom->Chn.init()=false");
        }
        const bool isOpen = m_chn->isOpen();
        for (TKloc* k : m_config.modules.loadOrder())
            k->resetLiveState(true);
        if (isOpen) {
            m_everOpened = true;
            m_rxCount = 0;
            m_queue.clear();
            startWorker();
            m_portButton->setVisible(true);
        } else {
            m_shared.converterAnswers = false;
            m_shared.converterReaderReady = false;
        }
        if (!isOpen && open && m_config.modules.count() > 0)
            messageBoxes().warning(this, caption(), q(portOpenError(m_portName)));
        updateLinkIndicators();
        return isOpen == open;
    } catch (...) {
        logWrite("TForm1.OpenCloseCom: except ");
        return false;
    }
}

void MainWindow::startWorker() {
    if (m_worker != nullptr && m_worker->running())
        return;
    m_worker.reset();
    WorkerConfig wc;
    wc.supervision.linkOpen = true;
    wc.supervision.queueJob = [this](int type, TKloc& module) {
        m_queue.add(module.address(), &module, 0, kTransferNone, static_cast<std::uint8_t>(type));
    };
    // The identifier, the flags and "Zapisz tylko zmiany" as they are at each poll.
    wc.current = [this](WorkerConfig& c) { takeWorkerValues(m_config, m_saveOnlyChanges.load(), c); };
    auto* host = static_cast<MainJobHost*>(m_jobHost.get());
    host->m_question.allow();
    host->m_merge.allow();
    m_worker = std::make_unique<TMyThr>(m_config.modules, m_queue, *m_link, *m_procs, m_shared, *m_clock);
    m_worker->setConfig(wc);
    m_worker->setObserver(m_observer.get());
    m_worker->start();
}

void MainWindow::stopWorker() {
    if (m_worker == nullptr)
        return;
    static_cast<MainJobHost*>(m_jobHost.get())->m_question.cancel(); // a job waiting for an answer ends
    static_cast<MainJobHost*>(m_jobHost.get())->m_merge.cancel();    // and one waiting for its merge
    m_jobList.requestAbort(); // the transfer in progress ends after its current request
    m_worker->stop();
    m_worker.reset();
}

void MainWindow::clearConfiguration() {
    stopWorker(); // no thread may hold an image that is freed here
    const auto lock = m_config.lock();
    m_config.clear();
}

bool MainWindow::beginLinkSearch() {
    if (m_linkSearch)
        return false;
    m_searchReopens = m_chn->isOpen() && configurationOpen();
    OpenCloseCom(false);
    m_linkSearch = true;
    return true;
}

void MainWindow::endLinkSearch() {
    if (!m_linkSearch)
        return;
    m_linkSearch = false;
    if (m_searchReopens && configurationOpen())
        OpenCloseCom(true);
    m_searchReopens = false;
}

bool MainWindow::refusedWhileSearching() {
    if (!m_linkSearch)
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
    if (check == FirmwareCheck::Unsupported)
        m_unsupportedFirmware = true;
    else if (check == FirmwareCheck::TooOld)
        m_oldFirmware = true;
}

// ---------------------------------------------------------------------------------------------------------
// Configuration files

void MainWindow::deriveEventPath() { m_eventDbPath = eventDatabasePath(m_configPath).string(); }

void MainWindow::openEvents(ConfigOpening how, const std::string& previousDb) {
    closeEvents(how != ConfigOpening::SaveAs); // the same configuration goes on under its new name
    const EventDatabaseOpened opened =
        openEventDatabase(m_events, {m_configPath, m_config.header.name(), how, previousDb});
    m_eventDbPath = opened.path.string();
    if (!opened.connected)
        return;
    {
        const auto lock = m_config.lock();
        m_downloader->decoder().setUsers(
            std::make_shared<const EventUserSnapshot>(EventUserSnapshot::of(m_config.store)));
        EventNames names;
        for (int i = 0; i < 4; ++i)
            names.infoInputs[static_cast<std::size_t>(i)] = m_config.infoNames.name(i);
        m_downloader->decoder().setNames(std::move(names));
    }
    // The download states are restored on a thread of their own (program event 0 follows) while the wait
    // window shows; the idle machine closes it in state 12, which the end of the priming sets.
    logWrite("TForm1.openEvents priming");
    if (m_primingWindow == nullptr) {
        auto* w = new QProgressDialog(this);
        w->setObjectName("FPrimingWait");
        w->setWindowTitle(tx(txt::kEvWaitTitle) + QStringLiteral("..."));
        w->setLabelText(tx(txt::kEvOpeningDatabase));
        w->setCancelButton(nullptr);
        w->setRange(0, 0);
        w->setMinimumDuration(0);
        w->setAutoClose(false);
        w->setAutoReset(false);
        m_primingWindow = w;
    }
    m_primingWindow->show();
    if (m_idleState == idle::kRunning)
        m_idleState = idle::kEventTask10;
    m_downloader->startPriming(m_login, [this](bool ok) {
        if (!ok)
            logWrite("Err: TMyThr_OPEN_DB priming");
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_idleState == idle::kEventTask10)
                    m_idleState = idle::kEventTask12;
                else if (m_primingWindow != nullptr)
                    m_primingWindow->hide();
            },
            Qt::QueuedConnection);
    });
}

void MainWindow::closeEvents(bool programEvent) {
    m_downloader->joinPriming();
    if (m_primingWindow != nullptr)
        m_primingWindow->hide();
    if (programEvent && m_events.isOpen() && m_downloader->primed())
        m_downloader->queueProgramEvent(kProgramClosed, 0, m_login);
    m_downloader->unprime();
    // Everything read for this database goes into it before it closes.
    if (!m_downloader->storeQueue().waitEmpty(std::chrono::seconds(30)))
        logWrite("Err: TForm1.closeEvents events not stored " +
                 std::to_string(m_downloader->storeQueue().size()));
    m_downloader->storeQueue().clear();
    m_events.closeDatabase();
}

void MainWindow::reloadRecentFiles() {
    if (Settings* st = settings())
        m_recent = readRecentFiles(*st);
    rebuildRecentMenu();
}

void MainWindow::pushRecent() {
    m_recent = pushRecentFile(m_recent, m_configPath);
    if (Settings* st = settings())
        writeRecentFiles(*st, m_recent);
    rebuildRecentMenu();
}

void MainWindow::rebuildRecentMenu() {
    for (QAction* a : m_recentActions) {
        m_fileMenu->removeAction(a);
        a->deleteLater();
    }
    m_recentActions.clear();
    QAction* exitAction = action("MenuExit");
    int n = 1;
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
    if (!m_recentActions.empty()) {
        auto* sep = new QAction(m_fileMenu);
        sep->setSeparator(true);
        m_fileMenu->insertAction(exitAction, sep);
        m_recentActions.push_back(sep);
    }
}

void MainWindow::openConfiguration() {
    const QString folder = configurationOpen() ? QFileInfo(q(m_configPath)).absolutePath()
                                               : q((m_env.mainPath / "dane").string());
    const QString path = fileDialogs().openFile(this, tx(txt::kOpen), folder,
                                                tx(txt::kFileFilter) + QStringLiteral(" (*.kkd)"));
    if (path.isEmpty())
        return;
    openPath(s(path));
}

bool MainWindow::openPath(const std::string& path) {
    try {
        if (refusedWhileSearching())
            return false;
        if (!closeConfiguration(true))
            return false;
        setConfigPath(path);
        deriveEventPath();
        logWrite("ButOpenFlClick");
        logWrite("TForm1.ButOpenFlClick EvPth = " + m_eventDbPath);
        logWrite("DanePth = " + path);
        wrSetting("", "pthdn", path);
        setUiMode(UiMode::FileOpen);
        if (!loadConfiguration(path, m_dataKey))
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
    // Reading replaces every image: the worker stops first.
    OpenCloseCom(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cmds.save = false;
    if (m_bus)
        m_bus->hide();
    if (!takeOpenLock(m_fileLock, path, this)) {
        QApplication::restoreOverrideCursor();
        setUiMode(UiMode::FileClosed);
        updateTitle(false);
        return false;
    }
    int r = kReadNoFile;
    {
        const auto lock = m_config.lock();
        TFileIO io(m_config, *m_clock);
        r = io.read(path, key);
        if (r == kReadWrongKey)
            r = io.read(path, kFixedKey);
        else if (r != kReadOk)
            r = io.read(path, key);
    }
    QApplication::restoreOverrideCursor();
    if (r != kReadOk) {
        m_fileLock.release();
        if (r == kReadWrongKey) {
            setConfigPath(path);
            clearConfiguration();
            m_mode = applyUiMode(m_cmds, UiMode::FileClosed, m_rights);
            m_cmds.save = false;
            applyCommands();
            m_pathLabel->clear();
            m_password->setMode(PasswordDialog::Mode::FileKey);
            m_password->setWindowModality(Qt::NonModal);
            m_password->show();
            m_password->firstField()->setFocus();
            // The file stays chosen for the key dialog but is not open.
            setConfigPath(path);
            return false;
        }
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
    setConfigPath(path);
    if (fromFileKeyDialog)
        m_password->hide();
    openEvents(ConfigOpening::Open);
    afterLoad();
    return true;
}

void MainWindow::afterLoad() {
    setPortName(m_config.header.portName());
    updateTitle();
    m_pathLabel->setText(q(m_configPath));
    OpenCloseCom(true);
    pushRecent();
    m_cmds.save = false;
    applyCommands();
    emit configurationLoaded();
}

bool MainWindow::save() {
    if (!configurationOpen())
        return false;
    wrSetting("", "pthdn", m_configPath);
    // The same save as the worker's at the end of a job: one at a time, never while the model changes.
    SaveProblem problem;
    if (!vorta::saveConfiguration(m_config, m_configPath, m_dataKey, *m_clock, {}, &m_fileLock, &problem)) {
        messageBoxes().warning(this, caption(),
                               problem.problem == WriteProblem::Locked
                                   ? lockText(m_configPath, problem.holder)
                                   : q(trf(txt::kFileSaveFailed, {m_configPath})));
        return false;
    }
    m_cmds.save = false;
    applyCommands();
    pushRecent();
    m_pathLabel->setText(q(m_configPath));
    return true;
}

bool MainWindow::saveAs() {
    if (!configurationOpen())
        return false;
    QString path = fileDialogs().saveFile(this, tx(txt::kSaveAsTitle), q(m_configPath),
                                          tx(txt::kSaveFilter) + QStringLiteral(" (*.kkd)"));
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".kkd");
    std::error_code ec;
    if (QFileInfo::exists(path)) {
        const auto answer = messageBoxes().question(this, caption(), q(trf(txt::kAskOverwrite, {s(path)})),
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                    QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return false;
    }
    // The new file's lock is taken first and becomes the open configuration's once the save succeeded.
    FileLock newLock;
    const bool otherFile = !fs::equivalent(s(path), m_configPath, ec);
    if (otherFile && !takeOpenLock(newLock, s(path), this))
        return false;
    if (otherFile)
        m_fileLock.swap(newLock);
    const std::string oldDb = m_eventDbPath;
    const std::string oldName = m_config.header.name();
    {
        const auto lock = m_config.lock();
        m_config.header.setName(firstChars(TFileIO::baseName(s(path)), 64));
    }
    const std::string oldPath = m_configPath;
    setConfigPath(s(path));
    if (!save()) {
        if (otherFile)
            m_fileLock.swap(newLock);
        setConfigPath(oldPath);
        const auto lock = m_config.lock();
        m_config.header.setName(oldName);
        return false;
    }
    newLock.release();
    updateTitle();
    openEvents(ConfigOpening::SaveAs, oldDb);
    return true;
}

bool MainWindow::closeConfiguration(bool fromMenu) {
    if (fromMenu && modified()) {
        const auto answer = messageBoxes().question(this, caption(), tx(txt::kAskSaveChanges),
                                                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                    QMessageBox::Yes);
        if (answer == QMessageBox::Cancel)
            return false;
        if (answer == QMessageBox::Yes && !save())
            return false;
    }
    const bool wasOpen = configurationOpen();
    setUiMode(UiMode::FileClosed);
    m_fileLock.release();
    updateTitle(false);
    if (wasOpen)
        emit configurationClosed();
    return true;
}

void MainWindow::newConfiguration() {
    if (m_newConfig->isVisible()) {
        m_newConfig->raise();
        m_newConfig->activateWindow();
        return;
    }
    if (!closeConfiguration(true))
        return;
    m_newConfig->showWindow();
}

bool MainWindow::adoptNewConfiguration(const std::string& path) {
    if (!takeOpenLock(m_fileLock, path, this))
        return false;
    setConfigPath(path);
    openEvents(ConfigOpening::New);
    setUiMode(UiMode::FileOpen);
    setPortName(m_config.header.portName());
    m_cmds.save = true;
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
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferAll, kJobReadAll);
}

void MainWindow::setTimeAll() {
    if (messageBoxes().question(this, caption(), tx(txt::kSetTimeAll), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    m_queue.clear();
    m_shared.massJobFinished = false;
    if (const int n = TMyThr::queueSetTimeAll(m_config.modules, m_queue, m_shared); n > 0)
        openMassProgress(tx(txt::kActSetClock), n);
}

void MainWindow::openMassProgress(const QString& title, int total) {
    if (m_mass == nullptr)
        m_mass = new MassProgressWindow(this);
    m_mass->start(title, total);
}

bool MainWindow::queueCompareAll(int priority) {
    if (!m_chn->isOpen())
        return false; // no worker to run it: a progress window would wait for ever
    const int total = static_cast<int>(m_config.modules.loadOrder().size());
    m_shared.massJobFinished = false;
    m_shared.progress = total;
    if (!m_queue.add(0, nullptr, priority, kTransferCopies, kJobCompareAll))
        return false;
    openMassProgress(tx(txt::kCompareTitle), total);
    return true;
}

void MainWindow::queueSystemIdJob() {
    int answering = 0;
    for (TKloc* k : m_config.modules.loadOrder())
        if (k->liveSnapshot().link != 0)
            ++answering;
    m_queue.clear();
    m_shared.progress = answering;
    m_shared.massJobFinished = false;
    if (m_queue.add(0, nullptr, 1, kTransferNone, kJobWriteSystemId))
        openMassProgress(tx(txt::kSystemIdentifierJob), answering);
}

void MainWindow::writeAll() {
    bool anyUnsynchronised = false;
    for (TKloc* k : m_config.modules.loadOrder())
        if (k->liveSnapshot().moduleState != kModSynchronised)
            anyUnsynchronised = true;
    if (m_saveOnlyChanges && anyUnsynchronised) {
        if (messageBoxes().question(this, caption(), tx(txt::kAskNotSynchronised),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        m_saveOnlyChanges = false;
    }
    logWrite("ButZapisALLClick");
    if (messageBoxes().question(this, caption(), tx(txt::kAskWriteAll), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferAll, kJobWrite);
}

void MainWindow::showAbout() {
    messageBoxes().information(this, tx(txt::kAbout),
                               tx(txt::kAboutText) + QStringLiteral("\n") + tx(txt::kVersionLabel) +
                                   QString::fromUtf8(kVersionText));
}

void MainWindow::showBusOverview() {
    m_bus->show();
    m_bus->raise();
}

bool MainWindow::exitQuestions() {
    logWrite(" Wejście w FormClose->OnClose");
    if (messageBoxes().question(this, caption(), tx(txt::kAskQuit), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (m_mode != UiMode::User) {
        bool notUploaded = false;
        for (TKloc* k : m_config.modules.loadOrder())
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
        closeConfiguration(false);
        for (QWidget* w : {static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_colours),
                           static_cast<QWidget*>(m_newConfig), static_cast<QWidget*>(m_bus),
                           static_cast<QWidget*>(m_password)})
            if (w != nullptr)
                w->hide();
        stopWorker();
        m_queue.clear();
        if (m_newConfig != nullptr)
            m_newConfig->stopSearch(); // its thread is joined when the window goes, then the port closes
        if (!m_linkSearch)
            m_chn->Close();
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
    if (m_schedules == nullptr) {
        m_schedules = new SchedulesWindow(m_config, m_queue, this);
        m_schedules->setJobRunning([this] {
            return !m_queue.empty() ||
                   (m_jobWindow != nullptr && m_jobWindow->isVisible() && m_jobWindow->jobRunning());
        });
        m_schedules->setCanWrite([this] { return m_chn->isOpen(); });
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
        m_usersWindow = new UsersWindow(m_config, m_queue, this);
        m_usersWindow->setJobRunning([this] {
            return !m_queue.empty() ||
                   (m_jobWindow != nullptr && m_jobWindow->isVisible() && m_jobWindow->jobRunning());
        });
        m_usersWindow->setCanWrite([this] { return m_chn->isOpen(); });
        m_usersWindow->setPasswordCheck([this](const std::string& password) {
            const ProgramUserEntry* user = currentUserEntry();
            return user != nullptr && user->password == password;
        });
        m_usersWindow->setConfigPath([this] { return m_configPath; });
        connect(m_usersWindow, &UsersWindow::configurationChanged, this, [this] { setModified(true); });
        connect(this, &MainWindow::configurationLoaded, m_usersWindow, &UsersWindow::refresh);
        connect(this, &MainWindow::configurationClosed, m_usersWindow, &UsersWindow::refresh);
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
        ctx.db = &m_events;
        ctx.config = &m_config;
        ctx.downloader = m_downloader.get();
        ctx.import = m_import.get();
        ctx.configChanged = [this] { setModified(true); };
        ctx.coloursWanted = [this] {
            if (m_colours != nullptr)
                m_colours->showWindow();
        };
        m_eventsWindow = new TFEv(std::move(ctx), this);
        const auto changed = [this] {
            m_eventsWindow->databaseChanged();
            m_eventsWindow->configurationChanged();
        };
        connect(this, &MainWindow::configurationLoaded, m_eventsWindow, changed);
        connect(this, &MainWindow::configurationClosed, m_eventsWindow, changed);
    }
    if (address > 0)
        m_eventsWindow->showModule(address);
    else
        m_eventsWindow->showWindow();
}

void MainWindow::showStructure() {
    if (m_structure == nullptr) {
        m_structure = new TLstDev(
            m_config, m_queue, [this] { return m_chn->isOpen(); }, this);
        connect(m_structure, &TLstDev::moduleSetChanged, this, [this] { setModified(true); });
        connect(this, &MainWindow::configurationLoaded, m_structure, &TLstDev::redrawAll);
        connect(this, &MainWindow::configurationClosed, m_structure, &TLstDev::redrawAll);
        StructureHooks hooks;
        hooks.converterPresent = [this] { return m_shared.converterAnswers.load(); };
        hooks.cardReader = [this] { return m_shared.converterReaderReady.load(); };
        hooks.writeOnlyChanges = [this] { return m_saveOnlyChanges.load(); };
        hooks.setWriteOnlyChanges = [this](bool on) { m_saveOnlyChanges = on; };
        hooks.chn = [this] { return m_chn.get(); };
        hooks.portName = [this] { return m_portName; };
        hooks.openCloseLink = [this](bool open) { OpenCloseCom(open); };
        m_structure->setHooks(std::move(hooks));
        connect(m_structure, &TLstDev::busOverviewRequested, this, &MainWindow::showBusOverview);
        connect(m_structure, &TLstDev::comparisonRequested, this, &MainWindow::openComparison);
        connect(m_structure, &TLstDev::nonSyncVisibilityWanted, this, &MainWindow::showNonSync);
        connect(m_structure, &TLstDev::eventsRequested, this, [this](int address) { showEvents(address); });
    }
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
            m_config, m_queue, [this] { return m_chn->isOpen(); }, this);
        connect(m_comparison, &ComparisonWindow::configurationChanged, this, [this] { setModified(true); });
        connect(m_comparison, &ComparisonWindow::structureChanged, this, [this] {
            if (m_structure != nullptr)
                m_structure->redrawAll();
        });
        connect(this, &MainWindow::configurationClosed, m_comparison, &QWidget::hide);
    }
    if (!m_comparison->openFor(address))
        return;
    m_comparison->show();
    m_comparison->raise();
}

void MainWindow::showNonSync(bool visible) {
    m_nonSyncShown = visible;
    if (!visible) {
        if (m_nonSync != nullptr)
            m_nonSync->hide();
        return;
    }
    if (m_nonSync == nullptr) {
        m_nonSync = new NonSyncWindow(m_config, m_queue, this);
        m_nonSync->setProgressWindow([this]() -> QWidget* { return m_jobWindow; });
        m_nonSync->setCompareAll([this] { return queueCompareAll(1); });
        connect(m_nonSync, &NonSyncWindow::moduleSelected, this, [this](int address) {
            if (m_structure != nullptr)
                m_structure->selectAddress(address);
        });
        connect(this, &MainWindow::configurationClosed, m_nonSync, &QWidget::hide);
    }
    m_nonSync->refresh();
    if (!m_nonSync->isVisible())
        m_nonSync->show();
}

} // namespace vorta::ui
