// The main window with its login, file commands, settings and program users, driven offscreen. Message
// boxes and file dialogs are answered by scripts; the settings store is a fresh memory store per test.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "core/app/access_rules.hpp"
#include "core/app/idle_machine.hpp"
#include "core/app/program_access.hpp"
#include "core/app/settings_rules.hpp"
#include "core/app/window_place.hpp"
#include "core/config/block.hpp"
#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/file_lock.hpp"
#include "core/events/event_colours.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/settings.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/app/colours_window.hpp"
#include "ui/app/help_window.hpp"
#include "ui/link/bus_overview_window.hpp"
#include "core/maps/maps_file.hpp"
#include "ui/app/main_window.hpp"
#include "ui/maps/maps_window.hpp"
#include "ui/users/burn_pin_window.hpp"
#include "ui/users/users_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/app/program_users_window.hpp"
#include "ui/app/settings_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

// A QtTest class whose private slots each run between init and cleanup. Every test therefore gets
// a fresh program folder, a fresh in-memory settings store and empty scripts for message boxes and
// file dialogs. Each test builds its own window through makeWindow, and the helpers below wrap the
// login and open steps most tests share.
class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Installed as the process-wide settings store by setSettings in init. It must outlive the
    // window, which is why cleanup destroys the window before detaching and freeing it.
    std::unique_ptr<MemorySettings> m_settings;
    // Answers queued with answer() are consumed in the order the window asks its questions.
    // shown() records every box the window displayed, with its kind and text, in display order.
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // Holds the path the next file dialog returns, for example the save-as target.
    std::unique_ptr<ScriptedFileDialogs> m_files;
    std::unique_ptr<MainWindow> m_win;
    // Exit code the window passed to endProgram. It stays at -1 while the window has not asked the
    // program to end, and init resets it before each test.
    int m_ended = -1;

    // The temporary folder serves as the program folder (mainPath). It holds the access file dt.cf
    // and the "dane" folder where makeConfig writes configurations.
    fs::path dir() const { return m_dir->path().toStdString(); }

    // Follows the same start order as loggedInMainWindow: prepareLogin, show, startIdle. It then
    // waits until the idle machine has actually raised the login dialog, so the caller can fill it
    // in at once. An empty documents path leaves the help files unset.
    void makeWindow(const fs::path& documents = {}) {
        MainWindowEnv env;
        env.mainPath = dir();
        env.documents = documents;
        // Records the exit code instead of leaving the process, so tests can check that a third
        // failed login or a cancel ends the program.
        env.endProgram = [this](int code) { m_ended = code; };
        m_win = std::make_unique<MainWindow>(env);
        m_win->prepareLogin();
        m_win->show();
        m_win->startIdle();
        // QTRY_VERIFY polls with event processing, because the dialog appears only after the idle
        // machine has run.
        QTRY_VERIFY(m_win->passwordDialog()->isVisible());
    }

    // Both accessors return an empty string when no box has been shown yet, so a comparison simply
    // fails instead of reading past an empty list.
    QString lastText() const { return m_boxes->shown().empty() ? QString() : m_boxes->shown().back().text; }
    QString lastKind() const { return m_boxes->shown().empty() ? QString() : m_boxes->shown().back().kind; }

    // Only fills the two fields and clicks OK. It does not wait, so callers wait for isEnabled
    // themselves. Failure tests look at the dialog right after the click.
    void login(const QString& user, const QString& password) {
        PasswordDialog* d = m_win->passwordDialog();
        d->firstField()->setText(user);
        d->secondField()->setText(password);
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
    }

    /// A configuration file with no modules, written with the key.
    std::string makeConfig(const std::string& name, const std::string& key) {
        // Returns an empty path if the write fails, which makes the caller's later open or compare
        // fail visibly. The file goes to dir()/dane/<name>.kkd, and the folder is created on first
        // use.
        Configuration c;
        const auto id = identifierBytes("12AB");
        c.makeNew(name, "opis", "COM9", id, {});
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / (name + ".kkd")).string();
        TFileIO io(c);
        if (!io.write(path, key))
            return {};
        return path;
    }

    // Logs in with the filled-in service account, waits until the window is enabled, and opens the
    // file. The final check confirms that the site now reports exactly that path.
    void loginAndOpen(const std::string& path) {
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        QVERIFY(m_win->openPath(path));
        QCOMPARE(m_win->site().path(), path);
    }

private slots:
    // The folder is static so it survives past this function for the whole run. The variable is
    // set once, before any window exists, so every test's window sees the same folder.
    void initTestCase() {
        static QTemporaryDir ports;
        qputenv("VORTA_PORTS", ports.path().toUtf8());
    }

    // Runs before each test slot. The counter is reset so a previous test's exit code cannot
    // satisfy a later check.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_files = std::make_unique<ScriptedFileDialogs>();
        m_ended = -1;
    }

    // Teardown runs in reverse dependency order. The window goes first, since it may still use
    // settings, boxes and dialogs. The global settings pointer is cleared before its store is
    // freed, and the folder is removed last because the window's files and locks live in it.
    void cleanup() {
        m_win.reset();
        m_files.reset();
        m_boxes.reset();
        setSettings(nullptr);
        m_settings.reset();
        m_dir.reset();
    }

    // A fresh folder has no access file. Building the window creates dt.cf, and the dialog comes
    // up pre-filled with the service login, whose first field is readable text rather than masked.
    void firstStartCreatesTheAccessFileAndTheFilledInLoginEntersServiceMode() {
        makeWindow();
        PasswordDialog* d = m_win->passwordDialog();
        QCOMPARE(d->firstText(), QStringLiteral("vrbex"));
        QCOMPARE(d->secondText(), QStringLiteral("47290"));
        QCOMPARE(d->firstField()->echoMode(), QLineEdit::Normal);
        // Wide enough for its whole title in bold beside the title bar's buttons (it was clipped).
        QFont bold = d->font();
        bold.setBold(true);
        // The 120 pixels are the allowance for the title bar's own buttons beside the bold title
        // text.
        QVERIFY(d->width() > QFontMetrics(bold).horizontalAdvance(QString::fromUtf8("Hasło programu")) + 120);
        QVERIFY(!m_win->isEnabled());
        QCOMPARE(m_win->mode(), UiMode::Locked);
        // Zero-initialised so the mode check reads a defined value even when stat fails, although
        // that failure is already caught by the compare that follows.
        struct stat st {};
        QCOMPARE(::stat((dir() / "dt.cf").c_str(), &st), 0);
        // Only the permission bits are kept. 0600 means the access file is readable and writable
        // by its owner alone.
        QCOMPARE(st.st_mode & 0777, 0600u);
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        QVERIFY(!d->isVisible());
        // The service account is user 1, and its mode is recorded as FileOpen even though no file
        // is open yet.
        QCOMPARE(m_win->currentUser(), 1);
        QCOMPARE(m_win->mode(), UiMode::FileOpen); // service is recorded as file open
        QVERIFY(m_win->action("MenuNew")->isEnabled());
        QVERIFY(m_win->action("MenuProgramUsers")->isEnabled());
        QVERIFY(!m_win->action("MenuSave")->isEnabled());
        QVERIFY(!m_win->action("MenuClose")->isEnabled());
        // Without a configuration open, the title is the program name followed by the login and a
        // trailing space in parentheses.
        QCOMPARE(m_win->windowTitle(), QStringLiteral("VORTA-SOFT-LT (vrbex )"));
        QCOMPARE(m_ended, -1);
    }

    // Each failure leaves the dialog up with its error title and an emptied password field. The
    // third failure in a row calls endProgram(0) and leaves no current user (0). The login
    // comparison is case-sensitive, so the upper-case spelling counts as a failure.
    void twoFailedLoginsKeepTheProgramAndTheThirdEndsIt() {
        makeWindow();
        login("vrbex", "00000");
        QCOMPARE(m_win->passwordDialog()->titleText(), QStringLiteral("Niepoprawne hasło programu"));
        QVERIFY(m_win->passwordDialog()->secondText().isEmpty());
        login("vrbe", "47290"); // too short counts as a failure too
        QCOMPARE(m_ended, -1);
        QVERIFY(m_win->passwordDialog()->isVisible());
        login("VRBEX", "47290");
        QCOMPARE(m_ended, 0);
        QCOMPARE(m_win->currentUser(), 0);
    }

    // Cancelling the login ends the program with code 0, the same code as three failed logins.
    void cancelAtTheLoginEndsTheProgram() {
        makeWindow();
        QTest::mouseClick(m_win->passwordDialog()->cancelButton(), Qt::LeftButton);
        QCOMPARE(m_ended, 0);
    }

    // Users 3 and 7 share one login and password but have opposite rights. The login picks 7, and
    // since 7 has the events right but not the service right, the window enters User mode.
    void theHigherNumberedOfTwoMatchingRecordsWinsAndItsRightsSelectTheMode() {
        TProgramAccess access(dir());
        access.table() = TProgramAccessTable::makeDefault();
        for (int n : {3, 7}) {
            TRecProgUser u = access.table().user(n);
            u.setLogin("jurek");
            u.setPassword("tajne");
            u.setName("Jurek " + std::to_string(n));
            u.setRight(kRightEvents, n == 7);
            u.setRight(kRightUsers, n == 3);
        }
        // The access file is written before the window is made, so the window's first read of
        // dt.cf already finds these users.
        QVERIFY(access.wrPassProg());
        makeWindow();
        login("jurek", "tajne");
        QTRY_VERIFY(m_win->isEnabled());
        QCOMPARE(m_win->currentUser(), 7);
        QCOMPARE(m_win->mode(), UiMode::User);
        QVERIFY(m_win->action("ButEvents")->isEnabled());
        QVERIFY(!m_win->action("ButUsers")->isEnabled());
        QVERIFY(!m_win->action("ButOpenFl")->isEnabled());
        QVERIFY(!m_win->action("MenuDataKey")->isEnabled());
        QVERIFY(!m_win->action("MenuProgramUsers")->isEnabled());
        // Activated for a user without the service right: "Inne" without setting the time and the maps.
        m_win->activateWindow();
        // Menu visibility is recomputed on activation, so the test waits until the window is
        // really active and then polls for the hidden item.
        QVERIFY(QTest::qWaitForWindowActive(m_win.get()));
        QTRY_VERIFY(!m_win->action("MenuSetTime")->isVisible());
        QVERIFY(!m_win->action("MenuMaps")->isVisible());
        QVERIFY(m_win->action("MenuPresenceReport")->isVisible());
    }

    // A user with an assigned file gets it opened during login. The title then shows the
    // configuration name after a dash, ahead of the login in parentheses.
    void aUserWithAnAssignedFileGetsItOpenedAtLogin() {
        const std::string path = makeConfig("Biuro", std::string(kFixedKey));
        TProgramAccess access(dir());
        access.table() = TProgramAccessTable::makeDefault();
        TRecProgUser u = access.table().user(2);
        u.setLogin("portier");
        u.setPassword("haslo1");
        u.setAssignedFile(path);
        QVERIFY(access.wrPassProg());
        makeWindow();
        login("portier", "haslo1");
        QTRY_VERIFY(m_win->isEnabled());
        QCOMPARE(m_win->site().path(), path);
        QCOMPARE(m_win->windowTitle(), QStringLiteral("VORTA-SOFT-LT - Biuro (portier )"));
    }

    // The key-change dialog refuses two different entries and stays open. Matching entries re-save
    // the open file under the new key and store that key in the access file, while the access file
    // itself stays readable under the fixed key.
    void aKeyChangeSavesTheOpenFileSoTheOldKeyNoLongerOpensIt() {
        const std::string path = makeConfig("Klucz", std::string(kFixedKey));
        loginAndOpen(path);
        m_win->prepareKeyChange();
        PasswordDialog* d = m_win->passwordDialog();
        QVERIFY(d->isVisible());
        QCOMPARE(d->mode(), PasswordDialog::Mode::KeyChange);
        d->firstField()->setText("nowy1");
        d->secondField()->setText("nowy2");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Hasło musi być identyczne w obu polach"));
        d->secondField()->setText("nowy1");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QCOMPARE(lastText(), QStringLiteral("Zmieniono klucz kodowania plików"));
        QCOMPARE(m_win->site().key(), std::string("nowy1"));
        // A separate Configuration reads the file from disk, so the check does not depend on the
        // window's in-memory copy.
        Configuration probe;
        TFileIO io(probe);
        QCOMPARE(io.read(path, "nowy1"), int(kReadOk));
        QCOMPARE(io.read(path, kFixedKey), int(kReadWrongKey));
        TProgramAccess stored(dir());
        QCOMPARE(stored.rdPassProg(), TProgramAccess::ReadResult::Read); // still under the fixed key
        QCOMPARE(stored.dataKey(), std::string("nowy1"));
        // Rewriting the access file for the key change keeps the logged-in user recorded as 1.
        QCOMPARE(stored.table().currentUser(), std::uint16_t(1));
    }

    // Opening and confirming the program users window rewrites the access file. The title must
    // still carry the open configuration's name afterwards.
    void theTitleKeepsTheConfigurationNameAfterTheProgramUsers() {
        loginAndOpen(makeConfig("Biuro", std::string(kFixedKey)));
        QVERIFY(m_win->windowTitle().contains(QStringLiteral("Biuro")));
        m_win->showProgramUsers();
        auto* w = m_win->findChild<ProgramUsersWindow*>();
        QVERIFY(w != nullptr && w->ok());
        QVERIFY(m_win->windowTitle().contains(QStringLiteral("Biuro")));
    }

    // Opening fails with the fixed key and the dialog switches to FileKey mode. Entering the right
    // key completes the load, but the site keeps the fixed key, since the entered key served that
    // one read only.
    void aFileUnderAnotherKeyAsksForTheKeyAndLeavesNothingOpen() {
        const std::string path = makeConfig("Obcy", "innyklucz");
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        QVERIFY(!m_win->openPath(path));
        // Either nothing is loaded or the window is in FileClosed mode. In both cases no save
        // command may be offered.
        QVERIFY(!m_win->configurationOpen() || m_win->mode() == UiMode::FileClosed);
        QVERIFY(!m_win->action("MenuSaveAs")->isEnabled());
        PasswordDialog* d = m_win->passwordDialog();
        QVERIFY(d->isVisible());
        QCOMPARE(d->mode(), PasswordDialog::Mode::FileKey);
        d->firstField()->setText("innyklucz");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        QVERIFY(!d->isVisible());
        QCOMPARE(m_win->mode(), UiMode::FileOpen);
        QCOMPARE(m_win->site().configuration().header.name(), std::string("Obcy"));
        QCOMPARE(m_win->site().key(), std::string(kFixedKey)); // the code was for that one load
    }

    // With unsaved changes, closing asks two questions in order: whether to quit, then whether to
    // save. Cancel on the second keeps the window, the file and the modified flag. Yes then No
    // quits without saving.
    void exitWithUnsavedChangesAnsweredCancelKeepsTheProgramAndTheFile() {
        const std::string path = makeConfig("Wyjscie", std::string(kFixedKey));
        loginAndOpen(path);
        m_win->setModified(true);
        m_boxes->answer(QMessageBox::Yes);    // quit?
        m_boxes->answer(QMessageBox::Cancel); // save changes?
        // close() returns false when the window ignores the close event.
        QVERIFY(!m_win->close());
        QVERIFY(m_win->isVisible());
        QCOMPARE(m_win->site().path(), path);
        QVERIFY(m_win->modified());
        // The two lines of the question are separated by a carriage return.
        QCOMPARE(lastText(),
                 QStringLiteral(
                     "Dane do pliku konfiguracyjnego nie zostały zapisane\rCzy zapisać dane do pliku?"));
        m_boxes->answer(QMessageBox::Yes);
        m_boxes->answer(QMessageBox::No);
        QVERIFY(m_win->close());
    }

    // The dialog returns the other file's path without its extension. The window adds ".kkd", hits
    // the existing file and asks. Answering No must leave both the open configuration and the
    // other file untouched, down to timestamp, size and content.
    void saveAsOntoAnExistingFileAnsweredNoChangesNothing() {
        const std::string path = makeConfig("Pierwszy", std::string(kFixedKey));
        const std::string other = makeConfig("Drugi", std::string(kFixedKey));
        const auto before = fs::last_write_time(other);
        const auto size = fs::file_size(other);
        loginAndOpen(path);
        m_files->answer(
            QString::fromStdString(other.substr(0, other.size() - 4))); // no extension: ".kkd" added
        m_boxes->answer(QMessageBox::No);
        QVERIFY(!m_win->saveAs());
        QCOMPARE(lastKind(), QStringLiteral("question"));
        QVERIFY(lastText().contains(QStringLiteral("już istnieje")));
        QCOMPARE(m_win->site().path(), path);
        QCOMPARE(m_win->site().configuration().header.name(), std::string("Pierwszy"));
        QCOMPARE(fs::last_write_time(other), before);
        QCOMPARE(fs::file_size(other), size);
        Configuration probe;
        TFileIO io(probe);
        QCOMPARE(io.read(other, kFixedKey), int(kReadOk));
        QCOMPARE(probe.header.name(), std::string("Drugi"));
    }

    // Save-as to a new name also moves the event database from dane/<old>/<old>.s3db to
    // dane/<new>/<new>.s3db with its rows. It renames the configuration to the new file's stem and
    // puts the target at the front of the recent files.
    void saveAsToANewNameRenamesAndRecordsTheRecentFile() {
        const std::string path = makeConfig("Stary", std::string(kFixedKey));
        loginAndOpen(path);
        // The configuration's event database is open beside it; save-as takes its events along.
        QVERIFY(m_win->site().events().isOpen());
        QCOMPARE(m_win->site().eventDbPath(), (dir() / "dane" / "Stary" / "Stary.s3db").string());
        EventRow row;
        row.address = 1;
        row.data = 1'700'000'000;
        // One stored row at address 1 gives the later read a known count to compare, namely 1.
        QVERIFY(storeEventRows(m_win->site().events(), std::span(&row, 1)));
        const std::string target = (dir() / "dane" / "Nowy.kkd").string();
        m_files->answer(QString::fromStdString(target));
        QVERIFY(m_win->saveAs());
        QCOMPARE(m_win->site().eventDbPath(), (dir() / "dane" / "Nowy" / "Nowy.s3db").string());
        EventSelection moduleRows; // the program's own events (opened) come along too
        moduleRows.address = 1;
        QCOMPARE(readEventRows(m_win->site().events(), moduleRows).value().size(), std::size_t(1));
        QCOMPARE(m_win->site().path(), target);
        QCOMPARE(m_win->site().configuration().header.name(), std::string("Nowy"));
        QCOMPARE(m_win->recentFiles().front(), target);
        // Two recent entries: the file opened at the start and the save-as target.
        QCOMPARE(readRecentFiles(*m_settings).size(), std::size_t(2));
    }

    // The identifier field upper-cases what it gets. Three characters are refused: closeWindow
    // returns false, the window stays on the communication page and the configuration is not
    // marked modified. Four characters are accepted and stored as those characters padded with
    // 0xFF to ten bytes.
    void settingsApplyRefusesAShortIdentifierAndStoresTheAcceptedOne() {
        const std::string path = makeConfig("Ustawienia", std::string(kFixedKey));
        loginAndOpen(path);
        SettingsWindow* s = m_win->settingsWindow();
        s->showWindow();
        QTRY_VERIFY(s->isVisible());
        s->identifierField()->clear();
        QTest::keyClicks(s->identifierField(), "12a");
        QCOMPARE(s->identifierField()->text(), QStringLiteral("12A"));
        QVERIFY(!s->closeWindow());
        QVERIFY(s->isVisible());
        QCOMPARE(s->currentPage(), int(SettingsWindow::kCommunication));
        QCOMPARE(lastText(), QStringLiteral("Wpisz prawidłowy identyfikator systemu!"));
        QVERIFY(!m_win->modified());
        QTest::keyClicks(s->identifierField(), "b");
        QCOMPARE(s->identifierField()->text(), QStringLiteral("12AB"));
        // setText is upper-cased too, not only typed keys.
        s->identifierField()->setText("12ac");
        QCOMPARE(s->identifierField()->text(), QStringLiteral("12AC"));
        QVERIFY(s->closeWindow());
        QVERIFY(!s->isVisible());
        const auto id = m_win->site().configuration().header.systemId();
        QCOMPARE(std::vector<std::uint8_t>(id.begin(), id.end()),
                 (std::vector<std::uint8_t>{'1', '2', 'A', 'C', 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
        QVERIFY(m_win->modified());
    }

    // Leaving the field with "2359" accepts it and formats it as "23:59". "2360" is refused with
    // exactly one box, and the field is emptied to its bare ":" separator. Leaving it empty is
    // then accepted and switches automatic export off.
    void dailyExportTimeAccepts2359AndRefuses2360() {
        const std::string path = makeConfig("Czas", std::string(kFixedKey));
        loginAndOpen(path);
        SettingsWindow* s = m_win->settingsWindow();
        s->showWindow();
        s->autoExportBox()->setChecked(true);
        s->timeField()->setText("2359");
        QVERIFY(s->timeFieldLeft());
        QCOMPARE(s->timeField()->text(), QStringLiteral("23:59"));
        // Counted before the refused value, so the check proves exactly one new box appears.
        const auto shown = m_boxes->shown().size();
        s->timeField()->setText("2360");
        QVERIFY(!s->timeFieldLeft());
        QCOMPARE(m_boxes->shown().size(), shown + 1);
        QCOMPARE(lastText(), QStringLiteral("Niepoprawna wartość!"));
        QCOMPARE(s->timeField()->text(), QStringLiteral(":"));
        QVERIFY(s->timeFieldLeft()); // an empty field switches automatic export off
        QVERIFY(!s->autoExportBox()->isChecked());
    }

    // The interval choice exists only for the daily period. With it chosen, the hours field is
    // enabled and the time and weekday are not. Monthly disables the interval and hours and
    // enables time and day of month. Unchecking automatic export disables everything.
    void intervalExistsForTheDailyPeriodOnly() {
        const std::string path = makeConfig("Okres", std::string(kFixedKey));
        loginAndOpen(path);
        SettingsWindow* s = m_win->settingsWindow();
        s->showWindow();
        s->autoExportBox()->setChecked(true);
        s->dailyChoice()->setChecked(true);
        s->intervalChoice()->setChecked(true);
        QVERIFY(s->hoursField()->isEnabled());
        QVERIFY(!s->timeField()->isEnabled());
        QVERIFY(!s->weekdayBox()->isEnabled());
        s->monthlyChoice()->setChecked(true);
        QVERIFY(!s->intervalChoice()->isEnabled());
        QVERIFY(!s->hoursField()->isEnabled());
        QVERIFY(s->timeField()->isEnabled());
        QVERIFY(s->monthDayField()->isEnabled());
        s->autoExportBox()->setChecked(false);
        QVERIFY(!s->timeField()->isEnabled());
        QVERIFY(!s->monthDayField()->isEnabled());
    }

    // Without a configuration only the languages page is available, so asking for the
    // communication page lands on languages. Closing succeeds, since there is nothing to validate.
    void withoutAConfigurationTheSettingsWindowShowsOnlyLanguages() {
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        SettingsWindow* s = m_win->settingsWindow();
        s->showWindow();
        s->selectPage(SettingsWindow::kCommunication);
        QCOMPARE(s->currentPage(), int(SettingsWindow::kLanguages));
        QVERIFY(s->closeWindow());
    }

    // The list is stored newest first. Clearing the history keeps only the first entry, "/a.kkd",
    // both in the settings store and in the window's own list.
    void clearingTheRecentFilesKeepsTheNewest() {
        writeRecentFiles(*m_settings, {"/a.kkd", "/b.kkd", "/c.kkd"});
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        QCOMPARE(m_win->recentFiles().size(), std::size_t(3));
        QVERIFY(m_win->action("MenuRecent3") != nullptr);
        QTest::mouseClick(m_win->settingsWindow()->clearHistoryButton(), Qt::LeftButton);
        QCOMPARE(readRecentFiles(*m_settings), std::vector<std::string>{"/a.kkd"});
        QCOMPARE(m_win->recentFiles(), std::vector<std::string>{"/a.kkd"});
    }

    // closeConfiguration(true) asks about unsaved changes. Cancel keeps the file open, while No
    // closes it without saving. The window then returns to FileClosed with open enabled, save and
    // close disabled, and the title without a configuration name.
    void closingFromTheMenuAsksAboutUnsavedChanges() {
        const std::string path = makeConfig("Zamkniecie", std::string(kFixedKey));
        loginAndOpen(path);
        QVERIFY(m_win->action("MenuClose")->isEnabled());
        m_win->setModified(true);
        m_boxes->answer(QMessageBox::Cancel);
        QVERIFY(!m_win->closeConfiguration(true));
        QCOMPARE(m_win->site().path(), path);
        m_boxes->answer(QMessageBox::No);
        QVERIFY(m_win->closeConfiguration(true));
        QVERIFY(!m_win->configurationOpen());
        QCOMPARE(m_win->mode(), UiMode::FileClosed);
        QVERIFY(!m_win->action("MenuSave")->isEnabled());
        QVERIFY(!m_win->action("MenuClose")->isEnabled());
        QVERIFY(m_win->action("MenuOpen")->isEnabled());
        QCOMPARE(m_win->windowTitle(), QStringLiteral("VORTA-SOFT-LT (vrbex )"));
    }

    // An open configuration holds a file lock marked Open with this process's id and name, so any
    // other writer is refused as Locked. Save-as moves the lock to the target, freeing the old
    // file, and closing frees the target.
    void anOpenConfigurationIsLockedUntilClosedAndSaveAsMovesTheLock() {
        const std::string path = makeConfig("Zamek", std::string(kFixedKey));
        loginAndOpen(path);
        Configuration other;
        other.makeNew("Obcy", "", "COM1", identifierBytes("12AB"), {});
        TFileIO io(other);
        QVERIFY(!io.write(path, kFixedKey)); // another writer, as "vorta config import" would be
        QVERIFY(io.lastWriteProblem() == WriteProblem::Locked);
        QVERIFY(io.lockHolder().use == LockHolder::Use::Open);
        QCOMPARE(io.lockHolder().pid, long(::getpid()));
        QCOMPARE(io.lockHolder().program, FileLock::processName());
        QVERIFY(m_win->save()); // the window's own saves go through its lock
        const std::string target = (dir() / "dane" / "Nowy.kkd").string();
        m_files->answer(QString::fromStdString(target));
        QVERIFY(m_win->saveAs());
        QVERIFY(io.write(path, kFixedKey));    // the file left behind is free
        QVERIFY(!io.write(target, kFixedKey)); // the one now open is held
        // The configuration is unmodified here, so closing needs no answer, and it releases the
        // lock on the target.
        QVERIFY(m_win->closeConfiguration(false));
        QVERIFY(io.write(target, kFixedKey));
    }

    // Reads the whole file as bytes. A missing file yields an empty string, because the stream is
    // left in a failed state.
    static std::string readAll(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The maps file sits beside its configuration at the path mapsPathOfConfiguration derives.
    // Save-as to a fresh name copies it byte for byte. Save-as onto a name that already has maps
    // keeps those maps and loads them into the window, and closing empties the maps window.
    void saveAsCopiesTheMapsBesideTheNewFileAndKeepsOneThere() {
        const std::string path = makeConfig("Mapy", std::string(kFixedKey));
        // A QVERIFY failure inside the lambda returns from the lambda only. The test goes on, but
        // the failure is still recorded.
        auto writeMap = [](const std::string& config, const char* name) {
            maps::TMaps set;
            set.addMap(name, "", "");
            QVERIFY(maps::writeMaps(maps::mapsPathOfConfiguration(config), set).ok);
        };
        writeMap(path, "Parter");
        loginAndOpen(path);
        QCOMPARE(m_win->mapsWindow()->maps().maps.size(), std::size_t{1});
        const std::string copy = (dir() / "dane" / "MapyKopia.kkd").string();
        m_files->answer(QString::fromStdString(copy));
        QVERIFY(m_win->saveAs());
        QCOMPARE(readAll(maps::mapsPathOfConfiguration(copy)), readAll(maps::mapsPathOfConfiguration(path)));
        const std::string other = (dir() / "dane" / "MapyInne.kkd").string();
        writeMap(other, "Piętro");
        const std::string kept = readAll(maps::mapsPathOfConfiguration(other));
        m_files->answer(QString::fromStdString(other));
        QVERIFY(m_win->saveAs());
        QCOMPARE(readAll(maps::mapsPathOfConfiguration(other)), kept);
        QCOMPARE(m_win->mapsWindow()->maps().maps[0]->name(), std::string("Piętro"));
        QVERIFY(m_win->closeConfiguration(false));
        QVERIFY(m_win->mapsWindow()->maps().maps.empty());
    }

    // A regular file stands where the event folder should be, so no backup can be written there.
    // The save still succeeds and ends with exactly one warning. Once the folder is restored, the
    // next save shows nothing.
    void aSaveWithoutRoomForItsBackupSavesAndSaysSo() {
        const std::string path = makeConfig("Kopia", std::string(kFixedKey));
        loginAndOpen(path);
        // Where the event folder would be lies a file: no backup can be made there.
        const fs::path events = TFileIO::eventFolder(path);
        fs::remove_all(events);
        { std::ofstream(events) << "x"; }
        // Counted first, so both later checks measure only the boxes these saves add.
        const std::size_t shown = m_boxes->shown().size();
        QVERIFY(m_win->save());
        QCOMPARE(m_boxes->shown().size(), shown + 1);
        QCOMPARE(lastKind(), QStringLiteral("warning"));
        QVERIFY(
            lastText().startsWith(QString::fromStdString("Plik " + path + " zapisano, ale kopii zapasowej")));
        fs::remove(events);
        fs::create_directory(events);
        QVERIFY(m_win->save());
        QCOMPARE(m_boxes->shown().size(), shown + 1); // with its backup: nothing to say
    }

    // Entering the login idle state shows the lock screen. Logging in again closes the
    // configuration and releases its lock, so a foreign writer can replace the file right away.
    void aLoginAfterTheLockScreenClosesTheConfigurationAndFreesItsFile() {
        const std::string path = makeConfig("Ponownie", std::string(kFixedKey));
        loginAndOpen(path);
        m_win->setIdleState(idle::kLogin); // the lock screen
        QTRY_VERIFY(m_win->passwordDialog()->isVisible());
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        QVERIFY(!m_win->configurationOpen());
        // Nothing is open, so nothing holds the file (the lock used to stay until the next open).
        Configuration other;
        other.makeNew("Obcy", "", "COM1", identifierBytes("12AB"), {});
        TFileIO io(other);
        QVERIFY(io.write(path, kFixedKey));
    }

    // A lock taken for saving makes the open fail with a warning naming the holder's program and
    // process. Since the lock is taken in this same process, the id in the text is getpid(). Once
    // the lock is released, the same path opens.
    void aConfigurationAnotherProgramIsSavingIsNotOpened() {
        const std::string path = makeConfig("Zajety", std::string(kFixedKey));
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        FileLock writer;
        QVERIFY(writer.take(path, LockHolder::Use::Save, "vorta") == FileLock::Result::Taken);
        QVERIFY(!m_win->openPath(path));
        QCOMPARE(lastKind(), QStringLiteral("warning"));
        QCOMPARE(lastText(), QString::fromStdString("Plik " + path +
                                                    " jest właśnie zapisywany przez program vorta (proces " +
                                                    std::to_string(::getpid()) + ")."));
        QCOMPARE(m_win->mode(), UiMode::FileClosed);
        writer.release();
        QVERIFY(m_win->openPath(path));
        QCOMPARE(m_win->mode(), UiMode::FileOpen);
    }

    // Read-all and write-all first ask whether to clear a non-empty queue. No leaves the queue as
    // it was. Yes clears it and queues one job: read-all at priority 1, or a write of everything
    // when only-changes is off.
    void readAndWriteAllQueueTheirJobFirstOnlyAfterYes() {
        const std::string path = makeConfig("Zadania", std::string(kFixedKey));
        loginAndOpen(path);
        m_win->site().queue().add(5, nullptr, 0, kTransferNone, kJobReadState);
        m_boxes->answer(QMessageBox::No);
        m_win->readAll();
        QCOMPARE(m_win->site().queue().size(), 1);
        m_boxes->answer(QMessageBox::Yes);
        m_win->readAll();
        auto items = m_win->site().queue().items();
        QCOMPARE(items.size(), std::size_t(1)); // the queue was cleared first
        QCOMPARE(int(items[0].type), int(kJobReadAll));
        QCOMPARE(int(items[0].priority), 1);
        m_win->site().setWriteOnlyChanges(false);
        m_boxes->answer(QMessageBox::Yes);
        m_win->writeAll();
        items = m_win->site().queue().items();
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(int(items[0].type), int(kJobWrite));
        QCOMPARE(int(items[0].kind), int(kTransferAll));

        // A module out of step with "only changes" on: its question is the only one, Yes writes everything.
        {
            // The configuration is changed only while its lock is held. The scope releases the
            // lock before writeAll reads it.
            auto lock = m_win->site().configuration().lock();
            QVERIFY(m_win->site().configuration().modules.createModule(3, "Brama", "") != nullptr);
        }
        // A module created after the last transfer makes the data out of step. With only-changes
        // on, write-all asks just that one question, and Yes turns only-changes off and queues a
        // single job.
        m_win->site().setWriteOnlyChanges(true);
        m_win->site().queue().clear();
        const std::size_t asked = m_boxes->shown().size();
        m_boxes->answer(QMessageBox::Yes);
        m_win->writeAll();
        QCOMPARE(m_boxes->shown().size(), asked + 1);
        QVERIFY(lastText().startsWith(QString::fromUtf8("Dane systemu nie są synchronizowane!")));
        QVERIFY(!m_win->site().writeOnlyChanges());
        QCOMPARE(m_win->site().queue().size(), 1);
    }

    // The users toolbar action shows the users window. A user whose code matches the
    // administrator's and is marked as colliding makes the warning window appear. Clicking its
    // panel brings up the users window, and marking every code as shown hides the warning again.
    void usersButtonOpensTheUsersWindowAndACodeCollisionShowsTheWarningWindow() {
        const std::string path = makeConfig("Kolizja", std::string(kFixedKey));
        loginAndOpen(path);
        QAction* users = m_win->findChild<QAction*>("ButUsers");
        QVERIFY(users != nullptr);
        users->trigger();
        QVERIFY(m_win->usersWindow() != nullptr && m_win->usersWindow()->isVisible());
        m_win->usersWindow()->close();
        QVERIFY(m_win->burnPinWindow() == nullptr || !m_win->burnPinWindow()->isVisible());
        {
            auto lock = m_win->site().configuration().lock();
            NewUser n;
            n.surname = "Kod";
            n.code = "47290"; // the administrator's
            TRecUsr* u = m_win->site().configuration().store.createUser(n);
            QVERIFY(u != nullptr);
            m_win->site().configuration().store.markCodeCollisions(u->id(), u->code());
        }
        QTRY_VERIFY(m_win->burnPinWindow() != nullptr && m_win->burnPinWindow()->isVisible());
        m_win->burnPinWindow()->panel()->click();
        QVERIFY(m_win->usersWindow()->isVisible());
        {
            auto lock = m_win->site().configuration().lock();
            for (TRecUsr& u : m_win->site().configuration().store.users())
                u.setCodeState(TRecUsr::kCodeShown);
        }
        QTRY_VERIFY(!m_win->burnPinWindow()->isVisible());
        // Leaves the window unmodified before cleanup destroys it.
        m_win->setModified(false);
    }

    // Grid row 1 is program user 2. setText does not emit textEdited, so the test emits it itself
    // to drive the window's edit handling. ok() refuses a login without an assigned file and
    // writes nothing. Once a path is given, ok() stores login, password and file, and the current
    // user stays 1.
    void programUsersOkRefusesAUserWithoutAFileAndSavesOtherwise() {
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        m_win->showProgramUsers();
        auto* w = m_win->findChild<ProgramUsersWindow*>();
        QVERIFY(w != nullptr);
        w->grid()->item(1, 1)->setText("ola12");
        w->selectRow(1);
        w->passwordField()->setText("abcde");
        emit w->passwordField()->textEdited("abcde");
        QVERIFY(!w->ok());
        QCOMPARE(lastText(),
                 QStringLiteral("Ten użytkownik programu musi mieć przypisany plik konfiguracyjny!"));
        // Each rdPassProg re-reads dt.cf from disk, so the same object later sees what ok() wrote.
        TProgramAccess stored(dir());
        QCOMPARE(stored.rdPassProg(), TProgramAccess::ReadResult::Read);
        QVERIFY(stored.table().user(2).login().empty());
        w->pathField()->setText("/d/a.kkd");
        emit w->pathField()->textEdited("/d/a.kkd");
        QVERIFY(w->ok());
        QCOMPARE(stored.rdPassProg(), TProgramAccess::ReadResult::Read);
        QCOMPARE(stored.table().user(2).login(), std::string("ola12"));
        QCOMPARE(stored.table().user(2).assignedFile(), std::string("/d/a.kkd"));
        QCOMPARE(stored.table().user(2).password(), std::string("abcde"));
        QCOMPARE(stored.table().currentUser(), std::uint16_t(1));
    }

    void windowsOpenCentredBelowTheMenuOrAtTheirStoredPlaceWhollyOnTheScreenAndCloseWithEsc() {
        // The bus overview was stored with its title bar above the screen, the settings far to the right.
        savePlacement(*m_settings, "FObecKKD", false, {-30, -40, 0, 0});
        // Stored far to the right, the settings window must be pulled back until its right frame
        // edge meets the screen's right edge.
        savePlacement(*m_settings, "Setings", false, {5000, 300, 0, 0});
        savePlacement(*m_settings, "Form1", false, {0, 0, 0, 0});
        makeWindow();
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // A window counts as on screen only when its whole frame, title bar included, lies inside
        // the available geometry.
        auto onScreen = [&](QWidget* w) { return screen.contains(w->frameGeometry()); };
        QVERIFY(onScreen(m_win.get()));

        ColoursWindow* colours = m_win->coloursWindow();
        colours->showWindow();
        QVERIFY(colours->isVisible() && onScreen(colours));
        // Each group's sample is drawn as the grid draws it: white text on a white grid turns readable.
        colours->colourBox(1)->setCurrentIndex(15);
        colours->colourBox(7)->setCurrentIndex(15);
        const QPalette sample = colours->label(7)->palette();
        QCOMPARE(sample.color(QPalette::Window), QColor(Qt::white));
        const QColor text = sample.color(QPalette::WindowText);
        QVERIFY(contrastRatio({text.red(), text.green(), text.blue()}, {255, 255, 255}) >= kReadableContrast);
        // Centred across the main window, its menu and tool bar left free.
        QVERIFY(std::abs(colours->frameGeometry().center().x() - m_win->frameGeometry().center().x()) <= 1);
        // The top must lie at or below the main window's central widget, leaving its menu and tool
        // bar uncovered.
        QVERIFY(colours->frameGeometry().top() >= m_win->geometry().top() + m_win->centralWidget()->y());

        QWidget* bus = m_win->busOverview();
        bus->show();
        QVERIFY(bus->isVisible());
        // Wider than the test's small screen: its title bar at the screen's corner, where it can be moved.
        QCOMPARE(bus->pos(), screen.topLeft());
        // Escape hides the window, as it does for the settings window below.
        QTest::keyClick(bus, Qt::Key_Escape);
        QVERIFY(!bus->isVisible());

        auto* settingsWindow = m_win->findChild<SettingsWindow*>();
        settingsWindow->showWindow();
        QVERIFY(settingsWindow->isVisible() && onScreen(settingsWindow));
        QCOMPARE(settingsWindow->frameGeometry().right(), screen.right());
        QTest::keyClick(settingsWindow, Qt::Key_Escape);
        QVERIFY(!settingsWindow->isVisible());
        // Destroying the main window writes the placements, and the two checks that follow read
        // them back.
        m_win.reset();
        // A window never opened stores no place of its own (it would be pinned to the corner).
        QVERIFY(!hasStoredPlace(*m_settings, "FNowyPlik"));
        QVERIFY(hasStoredPlace(*m_settings, "FKolorki"));
    }

    // The documents folder holds a Markdown guide and a plain-text licence. The help window
    // renders the guide and shows the licence verbatim. When the licence file is removed, the
    // command shows a warning containing its full path instead.
    void helpShowsTheGuideAndTheLicenceFromTheDocumentsAndAMissingOneIsNamed() {
        const fs::path docs = dir() / "doc";
        fs::create_directories(docs);
        std::ofstream(docs / "USER-GUIDE.md") << "# Przewodnik\n\nPierwsze *kroki*.\n";
        std::ofstream(docs / "copyright") << "All rights reserved.\n";
        makeWindow(docs);
        login("vrbex", "47290");
        QTRY_VERIFY(m_win->isEnabled());
        m_win->action("MenuHelp")->trigger();
        HelpWindow* help = m_win->helpWindow();
        QVERIFY(help != nullptr && help->isVisible());
        // The Markdown is rendered, so the heading mark and emphasis stars disappear from the
        // plain text.
        QVERIFY(help->browser()->toPlainText().startsWith(QStringLiteral("Przewodnik\nPierwsze kroki.")));
        QCOMPARE(help->windowTitle(), QStringLiteral("Pomoc"));
        QCOMPARE(help->findChild<QPushButton*>("HelpClose")->text(), QStringLiteral("Zamknij"));
        m_win->action("MenuLicence")->trigger();
        QCOMPARE(help->browser()->toPlainText(), QStringLiteral("All rights reserved.\n"));
        QCOMPARE(help->windowTitle(), QStringLiteral("Licencja"));
        // No box appeared while both files existed, which shows that the warning below comes only
        // from the removed file.
        QVERIFY(m_boxes->shown().empty());
        fs::remove(docs / "copyright");
        m_win->action("MenuLicence")->trigger();
        QCOMPARE(lastKind(), QStringLiteral("warning"));
        QVERIFY(lastText().contains(QString::fromStdString((docs / "copyright").string())));
        // For the service account both presence commands stay enabled.
        QVERIFY(m_win->action("MenuPresenceReport")->isEnabled());
        QVERIFY(m_win->action("MenuPresenceControl")->isEnabled());
    }
};

VORTA_QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
