// User photos: the picture area (a deleted file shows the placeholder with "X" disabled and keeps the
// path; a chosen file becomes the path and the "img" folder) and the camera window over a camera of the
// test's own (a shot saved twice goes to the same file without a second dialog; a bitmap name keeps one
// ".bmp"; the crop frame cuts the saved picture; no camera gives the message and no window).
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/sys/settings.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/users/photo_camera_window.hpp"
#include "ui/users/photo_panel.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {

class FakeCamera final : public CameraSource {
public:
    bool works = true;
    bool running = false;
    bool start() override { return running = works; }
    void stop() override { running = false; }
    void show(QColor colour) {
        QImage f(640, 480, QImage::Format_RGB32);
        f.fill(colour);
        emit frame(f);
    }
};

} // namespace

class PhotoWindowsTest : public QObject {
    Q_OBJECT

    MemorySettings m_settings;
    ScriptedMessageBoxes* m_boxes = nullptr;
    ScriptedFileDialogs* m_dialogs = nullptr;
    QTemporaryDir m_dir;

    QString file(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init() {
        setSettings(&m_settings);
        m_boxes = new ScriptedMessageBoxes;
        m_dialogs = new ScriptedFileDialogs;
    }
    void cleanup() {
        delete m_dialogs;
        delete m_boxes;
        setSettings(nullptr);
    }

    void aDeletedFileShowsThePlaceholderWithDeleteDisabledAndKeepsThePath() {
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::blue);
        QVERIFY(img.save(file("a.png")));
        PhotoPanel p;
        p.showUser(file("a.png"));
        QVERIFY(!p.showingPlaceholder());
        QVERIFY(p.deleteButton()->isEnabled());
        QVERIFY(QFile::remove(file("a.png")));
        p.showUser(file("a.png"));
        QVERIFY(p.showingPlaceholder());
        QVERIFY(!p.deleteButton()->isEnabled());
        QCOMPARE(p.path(), file("a.png"));
        QVERIFY(m_boxes->shown().empty());
        // A file that is no picture: the placeholder, the message, "X" enabled.
        QFile broken(file("broken.jpg"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
        broken.close();
        p.showUser(file("broken.jpg"));
        QVERIFY(p.showingPlaceholder());
        QVERIFY(p.deleteButton()->isEnabled());
        QCOMPARE(m_boxes->shown().size(), std::size_t(1));
    }

    void aChosenFileBecomesThePathAndTheFolderIsRemembered() {
        QImage img(40, 60, QImage::Format_RGB32);
        img.fill(Qt::green);
        QVERIFY(img.save(file("x.bmp"), "BMP"));
        PhotoPanel p;
        QSignalSpy changed(&p, &PhotoPanel::photoPathChanged);
        p.showUser(QString());
        QVERIFY(!p.deleteButton()->isEnabled());
        m_dialogs->answer(file("x.bmp"));
        p.addButton()->click();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), file("x.bmp"));
        QVERIFY(!p.showingPlaceholder());
        QCOMPARE(QString::fromStdString(rdSetting("", "img", "")), m_dir.path());
        p.deleteButton()->click();
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toString(), QString());
        QVERIFY(p.showingPlaceholder());
    }

    void aSecondSaveGoesToTheSameFileWithoutADialogAndTheCropCutsThePicture() {
        auto camera = std::make_unique<FakeCamera>();
        FakeCamera* cam = camera.get();
        PhotoCameraWindow w(std::move(camera));
        QSignalSpy saved(&w, &PhotoCameraWindow::photoSaved);
        QVERIFY(w.openCamera());
        QVERIFY(cam->running);
        QVERIFY(!w.apply()); // nothing taken yet
        w.toggleCrop();
        QVERIFY(!w.cropFrame().on()); // "Kadrowanie" before any photo leaves cropping off
        w.takePhoto();
        cam->show(Qt::red);
        QVERIFY(w.hasStill());
        QCOMPARE(w.still().size(),
                 QSize(PhotoCameraWindow::kPreviewWidth, PhotoCameraWindow::kPreviewHeight));
        m_dialogs->answer(file("shot.bmp"));
        QVERIFY(w.apply());
        QCOMPARE(saved.count(), 1);
        QCOMPARE(saved.at(0).at(0).toString(), file("shot.bmp")); // one ".bmp"
        QCOMPARE(QImage(file("shot.bmp")).size(), w.still().size());
        QVERIFY(!w.apply()); // saved: no photo pending

        // A cropped second shot: written again to the same file, no dialog asked (none is scripted).
        w.takePhoto();
        cam->show(Qt::yellow);
        w.toggleCrop();
        QVERIFY(w.cropFrame().on());
        w.dragCorner(CropCorner::BottomRight, w.cropFrame().rect().left + 38, w.cropFrame().rect().top + 48);
        QVERIFY(w.apply());
        QCOMPARE(saved.count(), 2);
        QCOMPARE(saved.at(1).at(0).toString(), file("shot.bmp"));
        const QImage second(file("shot.bmp"));
        QCOMPARE(second.size(), QSize(38, 48));
        QCOMPARE(second.pixelColor(5, 5), QColor(Qt::yellow));
        QVERIFY(!QFile::exists(file("shot.bmp.bmp")));
        w.close();
        QVERIFY(!cam->running);
    }

    void withoutACameraTheWindowSaysSoAndStaysClosed() {
        auto camera = std::make_unique<FakeCamera>();
        camera->works = false;
        PhotoCameraWindow w(std::move(camera));
        QVERIFY(!w.openCamera());
        QVERIFY(!w.isVisible());
        QCOMPARE(m_boxes->shown().size(), std::size_t(1));
        QCOMPARE(m_boxes->shown()[0].text,
                 QString("Nie można uruchomić kamery!\rSprawdź połączenia kablowe i zainstalowane sterowniki "
                         "urządzenia."));
    }
};

VORTA_QTEST_MAIN(PhotoWindowsTest)
#include "photo_windows_test.moc"
