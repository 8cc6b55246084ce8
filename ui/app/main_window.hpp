#pragma once
// The main window (TForm1): a shell over one Site (core/site: the open configuration with its link, worker
// and event database). Menus, toolbar, status line with the port button and the receive indicator, the
// user-interface modes, the idle state machine, the one-second timer, the questions and messages of the
// file commands and of the link's opening (OpenCloseCom), program access. Rules that can be wrong live in
// core; this class maps them onto Qt. The windows it opens get the Shell interface or the site.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/access_rules.hpp"
#include "core/app/program_access.hpp"
#include "core/app/program_session.hpp"
#include "core/app/sync/sync_lists.hpp"
#include "core/app/ui_mode.hpp"
#include "core/events/alarm_sound.hpp"
#include "core/events/user_preview.hpp"
#include "core/site/site.hpp"
#include "ui/common/shell.hpp"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QListWidget;
class QToolBar;

namespace vorta::ui {

class PasswordDialog;
class SettingsWindow;
class ColoursWindow;
class NewConfigWindow;
class MassProgressWindow;
class BusOverviewWindow;
class HelpWindow;
class ProgramUsersWindow;
class JobProgressWindow;
class TLstDev;
class TFEv;
class TFStatEV;
class TFObec;
class ComparisonWindow;
class SchedulesWindow;
class UsersWindow;
class BurnPinWindow;
class NonSyncWindow;
class TFRdKarta;
class UserPhotoWindow;
class UserCreatorWindow;
class CameraSource;
struct ReaderChoice;
class TFSyg;
class TFMapy;
class TForm2;
class DesktopNotifier;
struct EventsWindowContext;

struct MainWindowEnv {
    std::filesystem::path mainPath; ///< holds "dt.cf" and the "dane" folder
    Clock* clock = nullptr;         ///< nullptr: the system clock
    bool trace = false;             ///< "typ_deb=1": protocol trace list
    /// A configuration opened after an administrator or service login ($VORTA_OPEN; the demo uses it).
    std::string openAfterLogin;
    /// Ends the program with an exit code (three failed logins, Cancel at the login).
    std::function<void(int)> endProgram;
    /// Makes the camera of the user photo window (empty: the program's camera).
    std::function<std::unique_ptr<CameraSource>()> camera;
    /// The documents' folder (user guide, licence); empty: the one installed with the program.
    std::filesystem::path documents;
    /// Makes the output of the alarm sounds (empty: the program's, Qt Multimedia on the default output).
    std::function<std::unique_ptr<SoundOutput>()> soundOutput;
    /// Makes the desktop notifier of new alarms (empty: the program's, freedesktop over the session D-Bus).
    std::function<std::unique_ptr<DesktopNotifier>()> notifier;
};

class MainWindow final : public QMainWindow, public Shell {
    Q_OBJECT
public:
    explicit MainWindow(MainWindowEnv env, QWidget* parent = nullptr);
    /// Without an environment: the main path from the settings store and the program folder.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // ---- start-up ----
    /// Reads "dt.cf" (or creates it with the default user), sets the login mode; attempts := 2.
    void prepareLogin();
    /// Disables the window, sets idle state 0 and starts the idle hook and the one-second timer.
    void startIdle();

    // ---- state seen by other windows and tests ----
    /// The open configuration with its link, worker and event database.
    Site& site() override { return m_site; }
    UiMode mode() const { return m_site.session().mode(); }
    const MainCommands& commands() const { return m_site.session().commands(); }
    const std::filesystem::path& mainPath() const override { return m_env.mainPath; }
    /// "Czekaj...": shown while the download state is restored after a database was opened.
    QWidget* primingWindow() const { return m_primingWindow; }
    bool configurationOpen() const override { return m_site.isOpen(); }
    bool modified() const { return m_site.session().commands().save; }
    void setModified(bool on) override;
    int currentUser() const override { return m_site.session().user(); }
    const ProgramUserEntry* currentUserEntry() const override;
    TProgramAccess& access() override { return m_site.session().access(); }
    /// The program users of the access table.
    std::vector<ProgramUserEntry> programUsers() const {
        return entriesOf(m_site.session().access().table());
    }
    /// The access table was changed by the program users window.
    void programUsersChanged() override { m_site.session().refreshUsers(); }
    void setPortName(const std::string& port) override;
    RxColour rxColour() const { return m_site.rxLamp().colour(); }
    int idleState() const { return m_idleState; }
    void setIdleState(int state);
    /// The archive schedule: in state 2, when automatic export is on and "arch"/"arch" is reached, state 7
    /// (asked by the worker every 10 s, and by the one-second timer while no worker runs).
    void checkArchiveSchedule();
    /// Starts the archive export on the site's thread (state 8 until it ends); byHand ("Eksportuj") says
    /// the result. False when one runs already or no event database is open.
    bool startArchive(bool byHand);
    /// The result of the archive that ended last (tests).
    ArchiveResult lastArchive() const { return m_site.lastArchive(); }
    void setPendingMessage(const QString& text) { m_pending = text; }
    const std::vector<std::string>& recentFiles() const { return m_recent; }
    void reloadRecentFiles() override;
    PasswordDialog* passwordDialog() const { return m_password; }
    SettingsWindow* settingsWindow() const { return m_settings; }
    ColoursWindow* coloursWindow() const { return m_colours; }
    NewConfigWindow* newConfigWindow() const { return m_newConfig; }
    BusOverviewWindow* busOverview() const { return m_bus; }
    HelpWindow* helpWindow() const { return m_help; }
    /// The module state window (TFSyg), made at start-up; its timer follows the link.
    TFSyg* alarmWindow() const { return m_alarms; }
    /// The map list (TFMapy) with the configuration's maps, made at start-up.
    TFMapy* mapsWindow() const { return m_maps; }
    /// The user preview (TForm2 in preview mode), made at start-up.
    TForm2* previewWindow() const { return m_preview; }
    /// The progress window of the running (or last) long job; nullptr before the first.
    JobProgressWindow* jobWindow() const { return m_jobWindow; }
    MassProgressWindow* massProgressWindow() const { return m_mass; }
    /// The module list window ("Moduły", "Lista modułów"); nullptr before it was first shown.
    TLstDev* structureWindow() const { return m_structure; }
    void showStructure();
    /// "ButSchedules": the schedules window (TFHarmon), read-only while a job runs.
    void showSchedules();
    SchedulesWindow* schedulesWindow() const { return m_schedules; }
    /// "Użytkownicy" (TFUsers), from "ButUsers" and "MenuUsersList".
    void showUsers();
    UsersWindow* usersWindow() const { return m_usersWindow; }
    /// The users window's hooks: the card reading window for a user (userId > 0) or for the identifier
    /// search (userId 0), the photo of a user and the bulk creator.
    void openCardReading(int userId);
    void openUserPhoto(int userId);
    void openUserCreator();
    /// The windows those hooks opened last; nullptr when none is open (the creator: before the first).
    TFRdKarta* cardReadingWindow() const;
    UserPhotoWindow* userPhotoWindow() const;
    UserCreatorWindow* userCreatorWindow() const { return m_userCreator; }
    /// TFBurnPIN: shown by the one-second timer while any user's code collides.
    BurnPinWindow* burnPinWindow() const { return m_burnPin; }
    /// "ButEvents": the events window (TFEv), all events or filtered to one module (address above 0).
    void showEvents(int address = 0);
    /// The events window; nullptr before it was first shown.
    TFEv* eventsWindow() const { return m_eventsWindow; }
    /// "Raport obecności" (TFStatEV), from the events window's menu and the main window's.
    void showPresenceReport();
    TFStatEV* presenceReportWindow() const { return m_presenceReport; }
    /// "Kontrola obecności" (TFObec), from both menus.
    void showPresenceControl();
    TFObec* presenceControlWindow() const { return m_presenceControl; }
    /// The comparison window of one module; nullptr before the first comparison was opened.
    ComparisonWindow* comparisonWindow() const { return m_comparison; }
    /// Compares the module of an address and shows the comparison window.
    void openComparison(int address);
    /// The list of modules out of step; nullptr before it was first shown.
    NonSyncWindow* nonSyncWindow() const { return m_nonSync; }
    /// The module list's refresh: whether any module that can be in step is out of step. Hides the list
    /// of modules out of step when none is, refreshes it when shown, and shows it when a difference appeared
    /// that the operator has not closed it on.
    void showNonSync(bool anyOutOfStep);
    /// Shows the list of modules out of step whatever it holds (asked for by the operator).
    void openNonSync();
    QPushButton* portButton() const { return m_portButton; }
    QAction* action(const char* name) const;
    /// Title with the configuration name and the logged-in user.
    void updateTitle(bool withConfigName = true) override;

    // ---- commands ----
    void newConfiguration();
    void openConfiguration(); ///< with the file dialog
    /// Opening a chosen path (after closing the current configuration with its prompt).
    bool openPath(const std::string& path);
    bool save();
    bool saveAs();
    /// false when the operator cancelled.
    bool closeConfiguration(bool fromMenu) override;
    /// Loads the configuration path with the key and its fallbacks; true on success.
    bool loadConfiguration(const std::string& path, const std::string& key, bool fromFileKeyDialog = false);
    /// Takes a configuration made by the new configuration window: paths, fresh event folder, link, save.
    bool adoptNewConfiguration(const std::string& path) override;
    /// Opens the link and starts the worker, or stops the worker (always, also when the port closed
    /// itself) and closes the link (Site::openLink, closeLink) with the window's message and indicators.
    bool OpenCloseCom(bool open) override;
    /// A window that searches the bus on the program's link takes it for the search: the worker stops and
    /// the port is closed; meanwhile the link is not opened again and File > Open is refused. false when
    /// another search holds it. endLinkSearch opens the link again when it was open.
    bool beginLinkSearch() override;
    void endLinkSearch() override;
    void setUiMode(UiMode mode);
    void preparePasswordChange();
    void prepareKeyChange();
    void showProgramUsers();
    /// Runs one pass of the idle state machine (the idle hook calls it).
    void idlePass();
    /// "Odczyt" and "Zapis": after the questions the read-all (3) or write-all (12) job is queued first.
    void readAll();
    void writeAll();
    /// "Ustawić czas we wszystkich modułach": job 19 for every registered module that answers.
    void setTimeAll();
    /// The settings' identifier change: job 25 with the answering modules as its progress count.
    void queueSystemIdJob() override;
    /// Opens the progress window of a mass command over `total` modules.
    void openMassProgress(const QString& title, int total);
    /// Queues the comparison of all modules (job 26) with its progress window; false when refused.
    bool queueCompareAll(int priority);
    /// A module reported firmware the program cannot work with (shown by the idle machine).
    void noteFirmware(FirmwareCheck check);
    /// One pass of the one-second timer.
    void secondTick();
    /// The status bar's part of the central store: shown while the push runs.
    void showCentralStatus();

signals:
    void modeChanged(int mode);
    void configurationLoaded();
    void configurationClosed();
    /// An archive export ended (lastArchive() has its result).
    void archiveFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void archiveEnded(const ArchiveResult& result, bool byHand);
    void build();
    void buildMenus();
    void rebuildRecentMenu();
    void applyCommands();
    void onLoginOk();
    void onPasswordOk(int mode);
    void onPasswordCancel(int mode);
    void fileKeyOk();
    void passwordChangeOk(bool key);
    void updateLinkIndicators();
    void afterLoad();
    /// Opens the configuration's event database and shows the wait window while its download state is
    /// restored.
    void openEvents(ConfigOpening how);
    /// The wait window of the priming, when the site opened an event database.
    void showPriming();
    /// Closes the site (the worker first) and the wait window.
    void closeSite();
    void pushRecent();
    void showAbout();
    void showDocument(bool licence);
    void showBusOverview();
    bool exitQuestions();
    // ---- the alarm signalling and the user preview (main_window_alarms.cpp) ----
    /// Makes the module state window and the user preview.
    void buildAlarmWindows();
    /// Deletes them (the sound stops) before the site goes.
    void destroyAlarmWindows();
    // ---- the site maps (main_window_maps.cpp) ----
    void buildMapsWindow();
    /// "Mapy" of "Inne".
    void showMaps();
    /// The open configuration's map file: beside its event database.
    std::filesystem::path mapsPath() const;
    /// The "Inne" entries: one per map (tag = its number), none while no configuration is open.
    void rebuildMapsMenu();
    /// The maps of the open configuration read afresh (its event database's folder).
    void loadMaps();
    /// "Zapisz jako": the map file copied beside the new event database (one already there is kept).
    void copyMapsTo(const std::filesystem::path& oldMaps);
    /// The module state window's timer runs exactly while the link is open.
    void alarmsFollowLink(bool open);
    /// The configuration closes or is replaced: the sound stops, the module state window closes.
    void stopAlarmSignalling();
    bool alarmWindowShown() const;
    /// "Stan modułu" of the module list.
    void showModuleState(int address);
    /// The module selected in the module list (0: none).
    int selectedModuleAddress() const;
    /// Gives the events window the user preview.
    void addPreview(EventsWindowContext& ctx);
    /// The events window's preview of a row: shown, or followed while it shows.
    void previewRow(const PreviewTexts& texts, bool show);
    friend class MainSiteListener;
    void setDataKey(std::string key) { m_site.setKey(std::move(key)); }
    /// While a search holds the link: true, and the searching window is raised.
    bool refusedWhileSearching();

    MainWindowEnv m_env;
    /// Hears the site's worker, priming and jobs and marshals onto this window's thread (declared before
    /// the site, which calls it until it is gone).
    std::unique_ptr<SiteListener> m_listener;
    Site m_site;
    bool m_endOnCancel = false;
    std::string m_keyFile; ///< the file the file key dialog asks the key of
    int m_usersTick = 0;   ///< seconds since the decoding's copy of the users was renewed
    QWidget* m_primingWindow = nullptr;
    int m_idleState = 0;
    std::int64_t m_lastPeriodic = 0;
    QString m_pending;
    bool m_unsupportedFirmware = false;
    bool m_oldFirmware = false;
    bool m_everOpened = false;
    /// The identifier whose link closing was last explained (so it is said once, not every 300 ms).
    std::optional<std::array<std::uint8_t, 10>> m_linkRuleWarned;
    std::vector<std::string> m_recent;
    bool m_exiting = false;
    QTimer m_idleTimer;
    QTimer m_secondTimer;
    PasswordDialog* m_password = nullptr;
    SettingsWindow* m_settings = nullptr;
    ColoursWindow* m_colours = nullptr;
    NewConfigWindow* m_newConfig = nullptr;
    BusOverviewWindow* m_bus = nullptr;
    HelpWindow* m_help = nullptr;
    JobProgressWindow* m_jobWindow = nullptr;
    MassProgressWindow* m_mass = nullptr;
    TLstDev* m_structure = nullptr;
    TFEv* m_eventsWindow = nullptr;
    TFStatEV* m_presenceReport = nullptr;
    TFObec* m_presenceControl = nullptr;
    ComparisonWindow* m_comparison = nullptr;
    SchedulesWindow* m_schedules = nullptr;
    UsersWindow* m_usersWindow = nullptr;
    QPointer<TFRdKarta> m_cardReading;
    std::shared_ptr<ReaderChoice> m_readerChoice; ///< the reading window's source chosen last time
    QPointer<UserPhotoWindow> m_userPhoto;
    UserCreatorWindow* m_userCreator = nullptr;
    BurnPinWindow* m_burnPin = nullptr;
    NonSyncWindow* m_nonSync = nullptr;
    TFSyg* m_alarms = nullptr;
    TForm2* m_preview = nullptr;
    TFMapy* m_maps = nullptr;
    std::vector<QAction*> m_mapActions;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_modulesMenu = nullptr;
    QMenu* m_usersMenu = nullptr;
    QMenu* m_eventsMenu = nullptr;
    QMenu* m_settingsMenu = nullptr;
    QMenu* m_otherMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_accessMenu = nullptr;
    QAction* m_recentSeparator = nullptr;
    std::vector<QAction*> m_recentActions;
    QPushButton* m_portButton = nullptr;
    QLabel* m_rxLed = nullptr;
    QLabel* m_pathLabel = nullptr;
    QLabel* m_centralLabel = nullptr; ///< the push into the central store: rows waiting, the last error
    QListWidget* m_traceList = nullptr;
};

} // namespace vorta::ui
