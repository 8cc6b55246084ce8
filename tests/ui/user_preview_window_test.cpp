// The user preview window: one events-window row in preview mode, the recent passages of a module in the
// other mode, the photo (the file, else the placeholder) and the current column.
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>

#include "core/sys/settings.hpp"
#include "ui/events/user_preview_window.hpp"
#include "ui/users/photo_panel.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {

// Builds a passage at module address 7 whose user text is "karta <user>", so a cell's text shows
// which user's record sits in a column.
DecodedEvent passageOf(int kind, int detail, int user) {
    DecodedEvent e;
    e.kind = kind;
    e.detail = detail;
    e.user = user;
    e.address = 7;
    e.time = 1700000000;
    e.userText = "karta " + std::to_string(user);
    e.description = "Przejście";
    e.details = "we";
    return e;
}

} // namespace

// Every test shares one in-memory settings store and one 100x200 photo written into a temporary
// folder, both set up once in initTestCase.
class UserPreviewWindowTest : public QObject {
    Q_OBJECT

    MemorySettings m_settings;
    QTemporaryDir m_dir;
    QString m_photo;

    // The window names a module "Wejście <address>", which is how passages from address 7 give the
    // title "Wejście 7". Only user 5 resolves, to a name, a department and the saved photo. Any
    // other user gets nullopt, which leaves the name cell empty and shows the placeholder picture.
    PreviewContext context() {
        PreviewContext ctx;
        ctx.moduleName = [](int address) { return "Wejście " + std::to_string(address); };
        ctx.userOf = [this](int user) -> std::optional<PreviewUser> {
            if (user == 5)
                return PreviewUser{"Jan Kowalski", "Magazyn", m_photo.toStdString()};
            return std::nullopt;
        };
        return ctx;
    }

private slots:
    // The settings are installed before any window is built, since the windows may read them on
    // construction.
    void initTestCase() {
        setSettings(&m_settings);
        // A photo twice as high as wide.
        QImage image(100, 200, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 200));
        m_photo = m_dir.filePath("jan.png");
        QVERIFY(image.save(m_photo));
    }
    // The pointer is cleared before m_settings is destroyed with the test object, so nothing keeps
    // a dangling settings store.
    void cleanupTestCase() { setSettings(nullptr); }

    void previewShowsTheRowsTextsAndThePhoto() {
        TForm2 w(context());
        QVERIFY(w.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        PreviewTexts t;
        t.user = 5;
        t.photo = m_photo.toStdString();
        t.userText = "Kowalski J.";
        t.timeText = "12:00:00 01.02.2026";
        t.nameText = "Jan Kowalski";
        t.descriptionText = "Przejście we Magazyn";
        w.setPreview(t);
        w.showWindow();
        QVERIFY(w.isVisible());
        QCOMPARE(w.mode(), PreviewMode::Preview);
        QCOMPARE(w.cellText(0, 0), QStringLiteral("Kowalski J."));
        QCOMPARE(w.cellText(2, 0), QStringLiteral("12:00:00 01.02.2026"));
        QCOMPARE(w.cellText(3, 0), QStringLiteral("Jan Kowalski"));
        QCOMPARE(w.cellText(4, 0), QStringLiteral("Przejście we Magazyn"));
        QCOMPARE(w.photo(0).size(), QSize(100, 200));
        QCOMPARE(w.grid()->columnCount(), 1);

        // No photo, a missing one or one that does not load: the users window's placeholder.
        const QSize placeholder = placeholderPicture().size();
        // There are three failing photos: an empty path, a file that does not exist, and a file
        // holding text rather than an image. Each must fall back to the placeholder's size, not
        // keep the previous 100x200 photo.
        for (const std::string& path : {std::string(), (m_dir.path() + "/none.png").toStdString(),
                                        (m_dir.path() + "/bad.png").toStdString()}) {
            if (path.ends_with("bad.png"))
                std::ofstream(path) << "not a picture";
            t.photo = path;
            w.setPreview(t);
            QCOMPARE(w.photo(0).size(), placeholder);
        }
        const QImage shot = w.grab().toImage();
        QVERIFY(!shot.isNull());
        // VORTA_SHOT_DIR: a picture of the window for a look by eye.
        if (const QByteArray out = qgetenv("VORTA_SHOT_DIR"); !out.isEmpty()) {
            t.photo = m_photo.toStdString();
            w.setPreview(t);
            w.grab().save(QString::fromUtf8(out) + "/preview.png");
        }
    }

    void recentPassagesKeepTheModulesEventsNewestFirst() {
        TForm2 w(context());
        // The passage is refused, so the window is neither filled nor shown until a passage it
        // accepts arrives.
        QVERIFY(!w.showPassage(passageOf(21, 0x10, 5))); // a user change made by the program
        QVERIFY(!w.isVisible());
        QVERIFY(w.showPassage(passageOf(1, 0, 5)));
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Wejście 7"));
        // The same user and kind from the same module counts as a repeat of one column, so
        // repeatOf(1) ends at 2. User 9's newer passage then takes column 0 and pushes user 5 to
        // column 1.
        QVERIFY(w.showPassage(passageOf(1, 0, 5)));
        QVERIFY(w.showPassage(passageOf(1, 0, 9)));
        QCOMPARE(w.mode(), PreviewMode::RecentPassages);
        QCOMPARE(w.grid()->columnCount(), 2);
        QCOMPARE(w.cellText(0, 0), QStringLiteral("karta 9"));
        QCOMPARE(w.cellText(3, 0), QString()); // an unknown user has no name
        QCOMPARE(w.photo(0).size(), placeholderPicture().size());
        QCOMPARE(w.cellText(0, 1), QStringLiteral("karta 5"));
        QCOMPARE(w.cellText(3, 1), QStringLiteral("Jan Kowalski"));
        QCOMPARE(w.cellText(4, 1), QStringLiteral("Przejście we Magazyn"));
        QCOMPARE(w.photo(1).size(), QSize(100, 200));
        QCOMPARE(w.repeatOf(1), 2u);
        QCOMPARE(w.repeatOf(0), 1u);
        QCOMPARE(w.cellText(0, 5), QString());
        QVERIFY(!w.columnUsed(5));

        // A click makes a column current; it follows its record when a new one comes.
        QTest::mouseClick(w.grid()->viewport(), Qt::LeftButton, {},
                          w.grid()->visualRect(w.grid()->model()->index(3, 1)).center());
        QCOMPARE(w.currentColumn(), 1);
        QCOMPARE(w.currentRow(), 3);
        QVERIFY(w.showPassage(passageOf(2, 0, 5)));
        QCOMPARE(w.currentColumn(), 2);
        QCOMPARE(w.cellText(0, 2), QStringLiteral("karta 5"));
        QVERIFY(!w.grab().isNull());
    }
};

// The class is listed under its file name, so it runs as "ui_tests user_preview_window_test".
VORTA_QTEST_MAIN(UserPreviewWindowTest)
#include "user_preview_window_test.moc"
