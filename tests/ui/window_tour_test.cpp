// A tour of the windows against the simulator program: every window is shown with live data and must
// render. With VORTA_SCREENSHOT_DIR set, each window is also saved there as a PNG (the user guide's
// pictures are made this way under Xvfb). With VORTA_LANG=XX the windows speak that language module of the
// build (the translators' tour: clipped texts show in the pictures), and no visible text of a window may be
// a Polish program text that the language translates (CTest runs the tour in English and in Russian too).
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/sys/install_layout.hpp"
#include "core/sys/settings.hpp"
#include "core/sys/sys.hpp"
#include "core/text/language_module.hpp"
#include "core/text/text.hpp"
#include "ui/app/colours_window.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/app/program_users_window.hpp"
#include "ui/app/settings_window.hpp"
#include "ui/controller/new_config_window.hpp"
#include "ui/events/events_model.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/filter_window.hpp"
#include "ui/link/bus_overview_window.hpp"
#include "ui/schedules/schedules_window.hpp"
#include "ui/structure/job_progress_window.hpp"
#include "ui/structure/options_panel.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/comparison_window.hpp"
#include "ui/sync/nonsync_window.hpp"
#include "ui/users/users_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {} // namespace

class WindowTourTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    testing::InProcessSim m_sim;
    MemorySettings m_settings;
    QString m_shots;
    int m_saved = 0;
    QTranslator m_qtTranslation;
    /// Under a language module: the Polish program texts it translates otherwise, and every text it gives.
    std::set<std::string> m_polishOnly;
    std::set<std::string> m_translated;
    std::vector<std::string> m_leftPolish; ///< "window: text" seen in Polish

    /// Every text a window shows: labels, buttons, group and tab titles, column headers, menu entries.
    static std::vector<QString> shownTexts(QWidget* window) {
        std::vector<QString> out{window->windowTitle()};
        for (auto* l : window->findChildren<QLabel*>())
            if (l->isVisible())
                out.push_back(l->text());
        for (auto* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible())
                out.push_back(b->text());
        for (auto* g : window->findChildren<QGroupBox*>())
            if (g->isVisible())
                out.push_back(g->title());
        for (auto* t : window->findChildren<QTabWidget*>())
            for (int i = 0; t->isVisible() && i < t->count(); ++i)
                out.push_back(t->tabText(i));
        for (auto* h : window->findChildren<QHeaderView*>())
            for (int i = 0; h->isVisible() && h->model() != nullptr && i < h->count(); ++i)
                out.push_back(h->model()->headerData(i, h->orientation()).toString());
        for (auto* a : window->findChildren<QAction*>())
            if (a->isVisible())
                out.push_back(a->text());
        return out;
    }

    /// Notes each text of the window that is still the Polish of a text the language translates.
    void checkLanguage(QWidget* window, const char* name) {
        if (m_polishOnly.empty())
            return;
        for (const QString& t : shownTexts(window)) {
            std::string text = t.toStdString();
            std::string bare = text;
            std::erase(bare, '&'); // a shortcut mark
            for (const std::string& x : {text, bare})
                if (m_polishOnly.count(x) != 0 && m_translated.count(x) == 0) {
                    m_leftPolish.push_back(std::string(name) + ": " + x);
                    break;
                }
        }
    }

    fs::path dir() const { return m_dir.path().toStdString(); }

    /// Renders the window; saves it when screenshots are asked for.
    void shoot(QWidget* w, const char* name) {
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTest::qWait(50); // let layouts and the first paint settle before grabbing
        const QPixmap p = w->window()->grab();
        QVERIFY(!p.isNull());
        QVERIFY(p.width() > 100 && p.height() > 50);
        checkLanguage(w->window(), name);
        if (!m_shots.isEmpty()) {
            QVERIFY(p.save(m_shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
            ++m_saved;
        }
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_shots = qEnvironmentVariable("VORTA_SCREENSHOT_DIR");
        if (!m_shots.isEmpty())
            QDir().mkpath(m_shots);
        setSettings(&m_settings);
        if (const char* lang = std::getenv("VORTA_LANG"); lang != nullptr && *lang != '\0') {
            // The test program lies in <build>/tests/ui, the modules in <build>/lang.
            QCOMPARE(
                activateToolLanguage(languageFolder(currentExePath().parent_path().parent_path()), lang, ""),
                LanguageLoad::Ok);
            const QString code = QString::fromStdString(activeLanguageCode());
            QLocale::setDefault(QLocale(code));
            if (m_qtTranslation.load(QStringLiteral("qtbase_") + code,
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                QCoreApplication::installTranslator(&m_qtTranslation);
            for (const TextEntry& e : builtInTexts()) {
                const std::string translated = vorta::tr(e.id);
                m_translated.insert(translated);
                if (translated != e.text)
                    m_polishOnly.insert(e.text);
            }
            QVERIFY(!m_polishOnly.empty());
            // The message boxes' buttons speak the language too (Qt's own catalog; English needs none).
            if (code != "en")
                QVERIFY(QCoreApplication::translate("QPlatformTheme", "&Yes") != QStringLiteral("&Yes"));
        }
        const QString failure =
            m_sim.start(dir(), {"--module", "1,sysid=12AB34CD56,events=40", "--module", "2,sysid=12AB34CD56",
                                "--module", "3,factory", "--module", "7,sysid=FFFF000001"});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void cleanupTestCase() {
        QCoreApplication::removeTranslator(&m_qtTranslation);
        deactivateLanguage();
        setSettings(nullptr);
        m_sim.stop();
    }

    void everyWindowRendersWithLiveData() {
        ScriptedMessageBoxes boxes;
        MainWindowEnv env;
        env.mainPath = dir();
        env.endProgram = [](int) {};
        auto win = std::make_unique<MainWindow>(env);
        win->prepareLogin();
        win->show();
        win->startIdle();
        QTRY_VERIFY(win->passwordDialog()->isVisible());
        shoot(win->passwordDialog(), "login");
        QTest::mouseClick(win->passwordDialog()->okButton(), Qt::LeftButton);
        QTRY_VERIFY(win->isEnabled());

        win->newConfiguration();
        NewConfigWindow* nw = win->newConfigWindow();
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy() && nw->portBox()->count() > 0, kWaitShort);
        nw->portBox()->setCurrentIndex(nw->portBox()->findText(m_sim.alias(), Qt::MatchStartsWith));
        nw->nameField()->setText("Biuro");
        nw->descriptionField()->setText("Biuro i magazyn");
        nw->identifierField()->setText("12AB34CD56");
        nw->setSearchRange(1, 10);
        QTest::mouseClick(nw->findButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!nw->busy(), kWaitShort);
        QCOMPARE(nw->foundAddresses(), (std::vector<int>{1, 2, 3, 7}));
        shoot(nw, "new-configuration");
        QVERIFY(nw->ok());

        BusOverviewWindow* bus = win->busOverview();
        bus->show();
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(1), QColor(0, 255, 0), kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(bus->cellColour(2), QColor(0, 255, 0), kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(win->rxColour(), RxColour::Green, kWaitShort);
        bus->refresh();
        shoot(bus, "bus-overview");
        bus->hide();
        win->idlePass();
        shoot(win.get(), "main-window");

        SettingsWindow* s = win->settingsWindow();
        s->showWindow();
        const char* pages[] = {"settings-information",        "settings-communication", "settings-events",
                               "settings-information-inputs", "settings-other",         "settings-languages"};
        for (int page = 0; page < 6; ++page) {
            s->selectPage(page);
            QCOMPARE(s->currentPage(), page);
            shoot(s, pages[page]);
        }
        QVERIFY(s->closeWindow());

        win->coloursWindow()->showWindow();
        shoot(win->coloursWindow(), "colours");
        win->coloursWindow()->hide();

        // The schedules window with a daily schedule of two frames used by a weekly schedule.
        win->showSchedules();
        SchedulesWindow* schedules = win->schedulesWindow();
        QVERIFY(schedules != nullptr);
        schedules->addDaily();
        schedules->addFrame();
        schedules->addWeekly();
        schedules->setDayValue(0, 0, schedules->selectedDaily());
        QCOMPARE(schedules->weeklyGrid()->rowCount(), 1);
        shoot(schedules, "schedules");
        schedules->close();

        // The users window from the main window's button, with a group and a user in it.
        QAction* butUsers = win->findChild<QAction*>("ButUsers");
        QVERIFY(butUsers != nullptr && butUsers->isEnabled());
        butUsers->trigger();
        UsersWindow* usersWin = win->usersWindow();
        QVERIFY(usersWin != nullptr && usersWin->isVisible());
        usersWin->addGroup();
        usersWin->groupCellClicked(0, 1);
        usersWin->moveUsersToGroup({1}, usersWin->selectedGroup()); // refused: the administrator stays
        usersWin->selectUser(1);
        QCOMPARE(usersWin->field("EdId")->text(), QString("00001"));
        shoot(usersWin, "users");
        usersWin->close();

        win->showProgramUsers();
        auto* users = win->findChild<ProgramUsersWindow*>();
        QVERIFY(users != nullptr);
        shoot(users, "program-users");
        users->close();

        // The module list with the options of module 1 (first and door tabs).
        win->showStructure();
        TLstDev* list = win->structureWindow();
        QVERIFY(list->selectAddress(1));
        list->resize(1200, 700);
        shoot(list, "module-list");
        list->optionsPanel()->tabs()->setCurrentIndex(2);
        shoot(list, "module-options-door");

        // An access time changed on the PC and read back from the module: the comparison shows the door
        // category with both values.
        QSpinBox* access = list->optionsPanel()->accessTimeBox();
        access->setValue(access->value() == 9 ? 8 : 9);
        boxes.answer(QMessageBox::Yes);
        list->readSelected();
        QTRY_VERIFY_WITH_TIMEOUT(win->jobWindow() != nullptr && win->jobWindow()->isVisible(), kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->jobWindow()->jobRunning(), kWaitShort);
        shoot(win->jobWindow(), "job-progress");
        QTest::mouseClick(win->jobWindow()->okButton(), Qt::LeftButton);
        QTRY_COMPARE(win->idleState(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(win->massProgressWindow() != nullptr, kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(!win->massProgressWindow()->isVisible(), kWaitShort);
        win->openNonSync();
        QVERIFY(win->nonSyncWindow() != nullptr);
        win->nonSyncWindow()->showDetails();
        shoot(win->nonSyncWindow(), "out-of-step");
        win->showNonSync(false);
        win->openComparison(1);
        QVERIFY(win->comparisonWindow() != nullptr);
        QVERIFY(!win->comparisonWindow()->rows(ComparisonWindow::OptionsPanel).empty());
        shoot(win->comparisonWindow(), "comparison");
        win->comparisonWindow()->close();
        list->hide();

        // The events window with the events downloaded so far, and its filter window.
        win->showEvents();
        TFEv* events = win->eventsWindow();
        QVERIFY(events != nullptr);
        events->resize(1100, 500);
        QTRY_VERIFY_WITH_TIMEOUT(events->model()->total() > 0 && events->model()->rowAt(0) != nullptr,
                                 kWaitShort);
        shoot(events, "events");
        events->filterWindow()->showWindow();
        shoot(events->filterWindow(), "event-filter");
        events->filterWindow()->hide();
        events->close();

        QVERIFY(win->save());
        boxes.answer(QMessageBox::Yes);
        boxes.answer(QMessageBox::Yes); // the access time changed on the PC was not written to the module
        QVERIFY(win->close());
        if (!m_shots.isEmpty())
            QCOMPARE(m_saved, 21);
        std::string left;
        for (const std::string& l : m_leftPolish)
            left += "\n  " + l;
        QVERIFY2(m_leftPolish.empty(), ("texts left in Polish:" + left).c_str());
    }
};

VORTA_QTEST_MAIN(WindowTourTest)
#include "window_tour_test.moc"
