// The users window inside the real main window: its hooks are connected there (the buttons come on), a
// typed identifier confirmed in the reading window lands in the user it was read for, the search's owner
// is shown under "Filtr", a photo path (chosen file or camera shot) is stored in the user the photo window
// was opened for, and the bulk creator makes the users asked for or says how many the limit allowed.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <memory>

#include "core/config/file_io.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/settings.hpp"
#include "core/users/identifier_reading.hpp"
#include "core/model/user_store.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/app/main_window.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/password_dialog.hpp"
#include "ui/users/identifier_reading_window.hpp"
#include "ui/users/photo_camera_window.hpp"
#include "ui/users/photo_panel.hpp"
#include "ui/users/user_creator_window.hpp"
#include "ui/users/user_photo_window.hpp"
#include "ui/users/users_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

// Fake camera for the photo window: starting always succeeds, stopping does nothing, and a frame
// only arrives when the test calls show, so the test decides exactly when a picture exists.
class WiringCamera final : public CameraSource {
public:
    bool start() override { return true; }
    void stop() override {}
    void show(QColor colour) {
        // Each frame is a 640x480 image filled with one colour; the test calls hasStill right
        // after show, so it relies on the frame being handled while the signal is emitted.
        QImage f(640, 480, QImage::Format_RGB32);
        f.fill(colour);
        emit frame(f);
    }
};

} // namespace

// Each test slot builds its own logged-in main window through openUsers; init gives every test a
// fresh directory, in-memory settings and scripted message boxes and file dialogs, and cleanup
// takes them down again.
class UsersWiringTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MemorySettings> m_settings;
    // Scripted message boxes record every box shown (kind and text), which the tests read through
    // shown().
    std::unique_ptr<ScriptedMessageBoxes> m_boxes;
    // Scripted file dialogs return the path queued with answer() instead of asking, both for
    // choosing a picture and for saving a camera shot.
    std::unique_ptr<ScriptedFileDialogs> m_files;
    std::unique_ptr<MainWindow> m_win;
    // Not owned; set by the camera factory when the photo window starts the camera, and null until
    // then.
    WiringCamera* m_camera = nullptr;

    fs::path dir() const { return m_dir->path().toStdString(); }
    // Tests take config().lock() before reading the store that the main window works on.
    Configuration& config() { return m_win->site().configuration(); }

    /// The main window logged in with a configuration of two modules and users 7 (Nowak) and 8 (Lis)
    /// present in both, everything synchronised; the users window shown.
    UsersWindow* openUsers() {
        // The configuration is built in memory, written to a file and then opened by the main
        // window, so the tests see the store as the window loaded it.
        Configuration c;
        c.makeNew("Wiring", "opis", "COM9", identifierBytes("12AB"), {1, 2});
        for (const auto& [id, name] : {std::pair{7, "Nowak"}, std::pair{8, "Lis"}}) {
            NewUser n;
            n.id = id;
            n.surname = name;
            n.moduleName = name;
            n.present = true;
            // A failed createUser makes openUsers return null, which the caller's QVERIFY turns
            // into a failure.
            if (c.store.createUser(n) == nullptr)
                return nullptr;
        }
        // Every user-module record starts synchronised, so a later change shows up as kEdit
        // against a kSynced neighbour.
        for (auto& r : c.store.userModsForEdit())
            r.setState(TRecUsrMod::kSynced);
        fs::create_directories(dir() / "dane");
        const std::string path = (dir() / "dane" / "Wiring.kkd").string();
        if (!TFileIO(c).write(path, std::string(kFixedKey)))
            return nullptr;
        MainWindowEnv env;
        env.mainPath = dir();
        // A no-op, so nothing the window does to end the program ends the test process.
        env.endProgram = [](int) {};
        // The factory hands ownership to the window but keeps a raw pointer, so the test can push
        // frames into the camera it created.
        env.camera = [this] {
            auto camera = std::make_unique<WiringCamera>();
            m_camera = camera.get();
            return std::unique_ptr<CameraSource>(std::move(camera));
        };
        m_win = std::make_unique<MainWindow>(env);
        m_win->prepareLogin();
        m_win->show();
        m_win->startIdle();
        PasswordDialog* d = m_win->passwordDialog();
        // The password dialog shows only after the idle loop starts; without this wait the fields
        // would be filled too early.
        if (!QTest::qWaitFor([d] { return d->isVisible(); }))
            return nullptr;
        d->firstField()->setText("vrbex");
        d->secondField()->setText("47290");
        QTest::mouseClick(d->okButton(), Qt::LeftButton);
        // The window is enabled only after a successful login, and the configuration can only be
        // opened after that.
        if (!QTest::qWaitFor([this] { return m_win->isEnabled(); }) || !m_win->openPath(path))
            return nullptr;
        m_win->findChild<QAction*>("ButUsers")->trigger();
        return m_win->usersWindow();
    }

private slots:
    void initTestCase() {
        // Static, so the directory lives for the whole run; each test's main window finds its
        // ports through VORTA_PORTS.
        static QTemporaryDir ports;
        qputenv("VORTA_PORTS", ports.path().toUtf8());
    }
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_boxes = std::make_unique<ScriptedMessageBoxes>();
        m_files = std::make_unique<ScriptedFileDialogs>();
    }
    void cleanup() {
        // The modified flag is cleared before the window is destroyed, and the window goes first,
        // while the scripted dialogs and settings it may still use are alive.
        if (m_win)
            m_win->setModified(false);
        m_win.reset();
        m_files.reset();
        m_boxes.reset();
        setSettings(nullptr);
        m_settings.reset();
        m_dir.reset();
    }

    void theMainWindowConnectsTheHooksAndAConfirmedIdentifierGoesToTheUser() {
        UsersWindow* users = openUsers();
        QVERIFY(users != nullptr && users->isVisible());
        // Buttons are checked after selecting user 7, since they are tested with a user selected.
        users->selectUser(7);
        for (const char* name : {"ButCardAdd", "ButPhoto", "ButAddUser", "ButCardSearch"})
            QVERIFY2(users->button(name)->isEnabled(), name);
        // Cleared so the later check proves that storing the identifier is what marks the
        // configuration modified.
        m_win->setModified(false);

        users->button("ButCardAdd")->click();
        TFRdKarta* reading = m_win->cardReadingWindow();
        QVERIFY(reading != nullptr && reading->isVisible());
        QCOMPARE(reading->mode(), ReadingMode::TakeOver);
        QCOMPARE(reading->userId(), 7);
        users->selectUser(8); // the identifier still goes to the user the reading was opened for
        // Manual iButton source; the identifier is typed in lower case.
        QVERIFY(reading->selectSource(kSourceManualIButton));
        QTest::keyClicks(reading->identifierField(), "0a1b2c3d4e");
        reading->confirmButton()->click();
        QTRY_VERIFY(m_win->cardReadingWindow() == nullptr);
        {
            const auto lock = config().lock();
            const TRecUsr* u = config().store.userById(7);
            // The typed text is stored upper-cased, flagged as an iButton, and only user 7's
            // record for module 1 moves to kEdit while user 8 keeps kSynced.
            QCOMPARE(cardToText(u->card()), std::string("0A1B2C3D4E"));
            QVERIFY(u->isIButton());
            QCOMPARE(config().store.userModRecord(7, 1)->state(), TRecUsrMod::kEdit);
            QCOMPARE(config().store.userModRecord(8, 1)->state(), TRecUsrMod::kSynced);
            QVERIFY(cardToText(config().store.userById(8)->card()).empty());
        }
        QVERIFY(m_win->modified());
        users->selectUser(7);
        // The users window shows the identifier in pairs: "0a1b2c3d4e" becomes "0A-1B-2C-3D-4E".
        QCOMPARE(users->field("EdCard")->text(), QString("0A-1B-2C-3D-4E"));

        // The identifier typed for Lis is Nowak's: refused, nothing stored.
        users->selectUser(8);
        users->button("ButCardAdd")->click();
        reading = m_win->cardReadingWindow();
        QVERIFY(reading != nullptr);
        QVERIFY(reading->selectSource(kSourceManualCard));
        QTest::keyClicks(reading->identifierField(), "0a1b2c3d4e");
        // The confirmation warns because the identifier already belongs to user 7; the reading
        // window stays open until it is cancelled.
        reading->confirmButton()->click();
        QCOMPARE(m_boxes->shown().back().kind, QString("warning"));
        reading->cancelButton()->click();
        QTRY_VERIFY(m_win->cardReadingWindow() == nullptr);
        {
            const auto lock = config().lock();
            QVERIFY(cardToText(config().store.userById(8)->card()).empty());
        }

        // The search opens the reading in search mode; the owner it names is shown under "Filtr".
        users->showFilter();
        users->button("ButCardSearch")->click();
        reading = m_win->cardReadingWindow();
        QVERIFY(reading != nullptr);
        QCOMPARE(reading->mode(), ReadingMode::Search);
        // The signal is emitted directly, as a search result naming user 7; the users window
        // selects that user and puts one entry under the filter node.
        emit reading->ownerFound(7);
        QCOMPARE(users->selectedUser(), 7);
        QCOMPARE(users->filterNode()->childCount(), 1);
        reading->close();
    }

    void aPhotoPathIsStoredInTheUserThePhotoWindowWasOpenedFor() {
        UsersWindow* users = openUsers();
        QVERIFY(users != nullptr);
        users->selectUser(7);
        // Cleared so the later modified check comes from the stored path alone.
        m_win->setModified(false);
        users->button("ButPhoto")->click();
        UserPhotoWindow* photo = m_win->userPhotoWindow();
        QVERIFY(photo != nullptr && photo->isVisible());
        QCOMPARE(photo->userId(), 7);

        // A chosen file.
        const QString picture = m_dir->filePath("nowak.png");
        QImage image(40, 50, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(picture));
        // Queued before the click, because the add button asks the file dialog for the picture.
        m_files->answer(picture);
        photo->panel()->addButton()->click();
        {
            const auto lock = config().lock();
            // The chosen path is stored in the user unchanged.
            QCOMPARE(QString::fromStdString(config().store.userById(7)->photo()), picture);
            // The photo is the program's own: no module record changes.
            QCOMPARE(config().store.userModRecord(7, 1)->state(), TRecUsrMod::kSynced);
        }
        QVERIFY(m_win->modified());

        // A camera shot saved while the users window shows another user still goes to Nowak.
        photo->panel()->cameraButton()->click();
        PhotoCameraWindow* camera = photo->cameraWindow();
        QVERIFY(camera != nullptr && camera->isVisible() && m_camera != nullptr);
        // Selecting user 8 here shows that the target is fixed when the photo window opens, not
        // taken from the current selection.
        users->selectUser(8);
        camera->takePhoto();
        m_camera->show(Qt::red);
        QVERIFY(camera->hasStill());
        const QString shot = m_dir->filePath("shot.bmp");
        // The path the save dialog returns is the one apply stores in user 7.
        m_files->answer(shot);
        QVERIFY(camera->apply());
        {
            const auto lock = config().lock();
            QCOMPARE(QString::fromStdString(config().store.userById(7)->photo()), shot);
            QVERIFY(config().store.userById(8)->photo().empty());
        }

        // "X" empties the path; the photo window of another user replaces this one.
        photo->panel()->deleteButton()->click();
        {
            const auto lock = config().lock();
            QVERIFY(config().store.userById(7)->photo().empty());
        }
        // Wait until the window for user 8 has taken the place of user 7's window.
        m_win->openUserPhoto(8);
        QTRY_VERIFY(m_win->userPhotoWindow() != nullptr && m_win->userPhotoWindow()->userId() == 8);
    }

    void theCreatorMakesTheUsersAskedForAndSaysWhenTheLimitStopsIt() {
        UsersWindow* users = openUsers();
        QVERIFY(users != nullptr);
        m_win->setModified(false);
        users->button("ButAddUser")->click();
        UserCreatorWindow* creator = m_win->userCreatorWindow();
        QVERIFY(creator != nullptr && creator->isVisible());
        std::size_t before = 0;
        {
            const auto lock = config().lock();
            before = config().store.users().size();
        }
        // The count box cannot ask for more users than the store has room for: kMaxUsers minus the
        // users already present.
        QCOMPARE(creator->countBox()->maximum(), int(TUserStore::kMaxUsers - before));
        creator->countBox()->setValue(3);
        // The code kind is picked by its item data, not by its position in the list.
        creator->codeBox()->setCurrentIndex(creator->codeBox()->findData(int(NewCodeKind::UserId)));
        creator->createButton()->click();
        QVERIFY(!creator->isVisible());
        int first = 0;
        {
            const auto lock = config().lock();
            QCOMPARE(config().store.users().size(), before + 3);
            // Assumes the three new users sit at the back of the list with consecutive ids, so the
            // first one is the last id minus 2.
            first = config().store.users().back().id() - 2;
            // With the UserId kind, the first five characters of the decoded code are the id
            // padded with zeros, e.g. id 9 gives "00009".
            QCOMPARE(decodeCode(config().store.userById(first)->code()).substr(0, 5),
                     QString::number(first).rightJustified(5, '0').toStdString());
        }
        QVERIFY(m_win->modified());
        QCOMPARE(users->selectedUser(), first);

        // The creator asked for 5 while the store filled up to two short of the limit: 2 made, and said so.
        users->button("ButAddUser")->click();
        // The count is set while there is still room; the store is filled afterwards behind the
        // creator's back, so only creation itself meets the limit.
        creator->countBox()->setValue(5);
        {
            const auto lock = config().lock();
            while (config().store.users().size() < TUserStore::kMaxUsers - 2) {
                NewUser n;
                // No id is given, so the store picks one for each filler user.
                n.surname = "Wypełniacz";
                QVERIFY(config().store.createUser(n) != nullptr);
            }
        }
        // Remembered so the check below proves that exactly one box was shown.
        const std::size_t shown = m_boxes->shown().size();
        creator->createButton()->click();
        QCOMPARE(m_boxes->shown().size(), shown + 1);
        QCOMPARE(m_boxes->shown().back().text,
                 QString::fromUtf8("Utworzono 2 z 5 użytkowników: przekroczono limit użytkowników."));
        {
            const auto lock = config().lock();
            // Of the 5 asked for, 2 were made, which fills the store exactly to kMaxUsers.
            QCOMPARE(config().store.users().size(), std::size_t(TUserStore::kMaxUsers));
        }
        // With the store full, the users window turns its add button off.
        QVERIFY(!users->button("ButAddUser")->isEnabled());
    }
};

VORTA_QTEST_MAIN(UsersWiringTest)
#include "users_wiring_test.moc"
