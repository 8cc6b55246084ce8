// The map windows on their own (offscreen): placing a module, what only the service right offers, the list
// writing the map file when it closes, the stored window size, the web button's link rule, an SVG map
// drawing its points with a picture of their own for every level and door mode, the point's user window
// opening beside its point, and a changed map coming to the front unless a mass job's progress shows.
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QScreen>
#include <QPainter>
#include <filesystem>
#include <fstream>

#include "core/app/settings_rules.hpp"
#include "core/events/alarm_sound.hpp"
#include "core/maps/maps_file.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/events/fake_sound_output.hpp"
#include "ui/common/message_box.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/events/user_preview_window.hpp"
#include "ui/maps/map_icons.hpp"
#include "ui/maps/maps_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "core/events/event_decoding.hpp"
#include "core/events/user_preview.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

QAction* actionNamed(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

/// Counts the times a window is brought to the front.
class RaiseCounter final : public QObject {
public:
    explicit RaiseCounter(QWidget* w) { w->installEventFilter(this); }
    int raised = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange)
            ++raised;
        return false;
    }
};

/// A point's icon as the map draws it on the plan's white, with the exclamation mark above green.
QImage iconOnWhite(IconTint tint, int image) {
    QImage img(kPointIconSize, kPointIconSize, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter g(&img);
    drawPointIcon(g, {0, 0}, tint, image);
    if (tint == IconTint::Yellow || tint == IconTint::Red)
        drawExclamation(g, {20, -5, 10, 20});
    g.end();
    return img.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class MapsWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    Configuration m_config;
    bool m_service = true;
    std::vector<std::string> m_opened;

    fs::path dir() const { return m_dir.path().toStdString(); }

    MapsContext context() {
        MapsContext ctx;
        ctx.config = &m_config;
        ctx.serviceRight = [this] { return m_service; };
        ctx.compareChanges = [] { return true; };
        ctx.baseName = [] { return std::string("Biuro"); };
        ctx.openUrl = [this](const std::string& url) {
            m_opened.push_back(url);
            return true;
        };
        return ctx;
    }

    static TForm2* makeUserWindow(QWidget* parent) {
        PreviewContext preview;
        preview.moduleName = [](int) { return std::string("Wejście główne"); };
        preview.userOf = [](int) { return std::optional<PreviewUser>(); };
        auto* w = new TForm2(std::move(preview), parent);
        w->setWindowFlag(Qt::Window);
        return w;
    }

    /// A 400 x 300 SVG floor plan.
    fs::path svgPlan() {
        const fs::path p = dir() / "plan.svg";
        std::ofstream(p) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)"
                         << R"(<rect width="400" height="300" fill="white"/></svg>)";
        return p;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        setSettings(&m_settings);
        const std::array<std::uint8_t, 4> serial{0x0A, 0x0B, 0x0C, 0x0D};
        const auto lock = m_config.lock();
        m_config.modules.createModule(3, "Wejście główne", "")->record().setSerial(serial);
        m_config.modules.createModule(4, "Dodany ręcznie", ""); // no serial
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void placingModulesAndTheServiceRight() {
        m_service = true;
        TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "a" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Parter", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        QCOMPARE(w->canvas()->size(), QSize(400, 300)); // the SVG at its own size

        // Without edit mode nothing is placed; in edit mode a drop 10 pixels from the left is refused.
        QVERIFY(!w->placeModule(3, {100, 100}));
        w->setEditMode(true);
        QVERIFY(w->editMode());
        QVERIFY(!w->placeModule(3, {10, 100}));
        QVERIFY(!w->placeModule(4, {100, 100})); // no serial: not offered
        QVERIFY(w->placeModule(3, {100, 100}));
        QCOMPARE(map->points.size(), std::size_t{1});
        QVERIFY(!w->placeModule(3, {200, 100})); // already on a map
        // The tree: the placed module grey and not draggable, the one without serial not draggable either.
        QTreeWidget* tree = w->moduleTree();
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* placed = tree->topLevelItem(0);
        QCOMPARE(placed->text(0), QStringLiteral("Wejście główne"));
        QVERIFY(!(placed->flags() & Qt::ItemIsDragEnabled));
        QCOMPARE(placed->foreground(0).color(), QColor(128, 128, 128));
        QVERIFY(!placed->font(0).bold());
        QVERIFY(!(tree->topLevelItem(1)->flags() & Qt::ItemIsDragEnabled));

        // The point's menu in edit mode: remove, settings, reverse.
        std::unique_ptr<QMenu> menu(w->pointMenu(*map->points[0]));
        QVERIFY(actionNamed(menu.get(), "MenuEditMap") != nullptr);
        QVERIFY(actionNamed(menu.get(), "MenuRemovePoint") != nullptr);
        QAction* reverse = actionNamed(menu.get(), "MenuReverse");
        QVERIFY(reverse != nullptr);
        reverse->trigger();
        QVERIFY(map->points[0]->rec.option(maps::kOptReversed));
        w->setEditMode(false); // leaving edit mode writes the file
        QVERIFY(fs::exists(dir() / "a" / "maps.aps"));

        // Without the service right: no edit items, no background menu, no edit mode.
        m_service = false;
        menu.reset(w->pointMenu(*map->points[0]));
        QVERIFY(actionNamed(menu.get(), "MenuEditMap") == nullptr);
        QVERIFY(actionNamed(menu.get(), "MenuPointSettings") == nullptr);
        QVERIFY(w->backgroundMenu() == nullptr);
        w->setEditMode(true);
        QVERIFY(!w->editMode());
        m_service = true;
    }

    void anSvgMapShowsItsPointsInTheirColour() {
        TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "b" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->setEditMode(true);
        QVERIFY(w->placeModule(3, {100, 100}));
        TKloc* k = m_config.moduleByAddress(3);
        k->withLive([](TKlocLive& l) { l.alarmTable[7].state = 2; }); // forced entry, acknowledged: red
        w->tick();
        const QImage shot = w->canvas()->grab().toImage();
        QCOMPARE(shot.pixelColor(105, 105), QColor(230, 0, 0));
        QCOMPARE(shot.pixelColor(300, 250), QColor(Qt::white));
        k->withLive([](TKlocLive& l) { l.alarmTable[7].state = 0; });
    }

    void theUserPictureShowsTheModulesRecentPassage() {
        std::vector<DecodedEvent> pending;
        MapsContext ctx = context();
        ctx.takeRecent = [&pending](int address, DecodedEvent& out) {
            if (pending.empty() || pending.front().address != address)
                return false;
            out = pending.front();
            pending.erase(pending.begin());
            return true;
        };
        ctx.makeUserWindow = makeUserWindow;
        TFMapy list(std::move(ctx), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "f" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->setEditMode(true);
        QVERIFY(w->placeModule(3, {100, 100}));
        w->setEditMode(false);
        maps::TAL_Pnt& point = *map->points[0];
        DecodedEvent passage;
        passage.address = 3;
        passage.kind = 16;
        passage.userText = "Jan";
        pending.push_back(passage);
        w->tick(); // option 57 off: the passage stays
        QCOMPARE(pending.size(), std::size_t{1});
        std::unique_ptr<QMenu> menu(w->pointMenu(point));
        QVERIFY(actionNamed(menu.get(), "MenuUserPicture") == nullptr);
        point.rec.setOption(maps::kOptUserPicture, true);
        w->tick();
        QVERIFY(pending.empty());
        TForm2* user = w->userWindow(point);
        QVERIFY(user != nullptr);
        QVERIFY(user->isVisible());
        QCOMPARE(user->windowTitle(), QStringLiteral("Wejście główne"));
        menu.reset(w->pointMenu(point));
        QVERIFY(actionNamed(menu.get(), "MenuUserPicture") != nullptr);
    }

    void everyLevelAndDoorModeHasAPictureOfItsOwn() {
        std::vector<QImage> pictures;
        for (const IconTint tint : {IconTint::Green, IconTint::Yellow, IconTint::Red, IconTint::Grey})
            for (const int image : {kImageModule, kImageDoor, kImageDoorMode, kImageTerminal}) {
                const QImage p = pointIcon(tint, image);
                QCOMPARE(p.size(), QSize(kPointIconSize, kPointIconSize));
                for (std::size_t i = 0; i < pictures.size(); ++i)
                    QVERIFY2(
                        p != pictures[i],
                        qPrintable(
                            QStringLiteral("picture %1 repeats picture %2").arg(pictures.size()).arg(i)));
                pictures.push_back(p);
            }

        // On the map each point shows the picture of its level and door mode at its own place.
        TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "g" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->setEditMode(true);
        QVERIFY(w->placeModule(3, {100, 100}));
        w->setEditMode(false);
        TKloc* k = m_config.moduleByAddress(3);
        struct Case {
            const char* what;
            std::uint8_t forced, terminal, unblocked;
            IconTint tint;
            int image;
        };
        const Case cases[] = {
            {"quiet door", 0, 0, 0, IconTint::Green, kImageDoor},
            {"forced entry acknowledged", 2, 0, 0, IconTint::Red, kImageDoor},
            {"door unblocked", 0, 0, 1, IconTint::Green, kImageDoorMode},
            {"the terminal reports, forced entry acknowledged", 2, 1, 0, IconTint::Red, kImageTerminal},
        };
        for (const Case& c : cases) {
            k->withLive([&c](TKlocLive& l) {
                l.alarmTable[7].state = c.forced;
                l.terminalFlag = c.terminal;
                l.doorUnblocked = c.unblocked;
            });
            w->tick();
            const QImage at = w->canvas()->grab().toImage().copy(100, 100, kPointIconSize, kPointIconSize);
            QVERIFY2(at.convertToFormat(QImage::Format_RGB32) == iconOnWhite(c.tint, c.image), c.what);
        }
        k->withLive([](TKlocLive& l) {
            l.alarmTable[7].state = 0;
            l.terminalFlag = 0;
            l.doorUnblocked = 0;
        });
        // A point whose module is not in the configuration is grey.
        map->points[0]->module = nullptr;
        map->points[0]->state = {};
        const QImage at = w->canvas()->grab().toImage().copy(100, 100, kPointIconSize, kPointIconSize);
        QVERIFY(at.convertToFormat(QImage::Format_RGB32) == iconOnWhite(IconTint::Grey, kImageDoor));
    }

    void theUserWindowOpensBesideItsPointNotWhereThePreviewStood() {
        m_settings.wrTxReg(placementSection("Form2"), "l", "7");
        m_settings.wrTxReg(placementSection("Form2"), "t", "9");
        MapsContext ctx = context();
        ctx.makeUserWindow = makeUserWindow;
        TFMapy list(std::move(ctx), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "h" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->setEditMode(true);
        QVERIFY(w->placeModule(3, {100, 100})); // its user window at 160, 130 of the drawing area
        w->setEditMode(false);
        maps::TAL_Pnt& point = *map->points[0];
        point.rec.setOption(maps::kOptUserPicture, true);
        auto openUserWindow = [&] {
            std::unique_ptr<QMenu> menu(w->pointMenu(point));
            QAction* picture = actionNamed(menu.get(), "MenuUserPicture");
            QVERIFY(picture != nullptr);
            picture->trigger();
        };

        // The map not on the screen (a passage to a hidden map): the position is a place on the screen.
        openUserWindow();
        TForm2* user = w->userWindow(point);
        QVERIFY(user != nullptr && user->isVisible());
        QCOMPARE(user->frameGeometry().topLeft(), QPoint(160, 130));
        user->hide();

        // The map shown: beside the point.
        w->show();
        w->move(40, 30);
        openUserWindow();
        QCOMPARE(user->frameGeometry().topLeft(), w->canvas()->mapToGlobal(QPoint(160, 130)));

        // Reopened after the map window moved: beside the point again.
        user->hide();
        w->move(120, 60);
        openUserWindow();
        QCOMPARE(user->frameGeometry().topLeft(), w->canvas()->mapToGlobal(QPoint(160, 130)));

        // A position beyond the screen: the whole frame comes back onto it.
        user->hide();
        point.rec.setI32(maps::PointRecord::kOffUserLeft, 5000);
        point.rec.setI32(maps::PointRecord::kOffUserTop, 5000);
        openUserWindow();
        const QRect screen = user->screen()->availableGeometry();
        QCOMPARE(user->frameGeometry().bottomRight(), screen.bottomRight());

        // The user window's place is its point's: the preview window's stored place stays as it was.
        delete user;
        QCOMPARE(m_settings.rdTxReg(placementSection("Form2"), "l", ""), std::string("7"));
        QCOMPARE(m_settings.rdTxReg(placementSection("Form2"), "t", ""), std::string("9"));
        w->close();
    }

    void aChangedMapComesToTheFrontUnlessAMassJobsProgressShows() {
        MassProgressWindow mass;
        MapsContext ctx = context();
        ctx.massProgressShowing = [&mass] { return mass.isVisible(); };
        TFMapy list(std::move(ctx), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "i" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->setEditMode(true);
        QVERIFY(w->placeModule(3, {100, 100}));
        w->setEditMode(false);
        w->show();
        TKloc* k = m_config.moduleByAddress(3);
        k->withLive([](TKlocLive& l) { // quiet, whatever an earlier case left
            for (auto& e : l.alarmTable)
                e.state = 0;
            l.terminalFlag = l.doorUnblocked = l.doorBlocked = 0;
        });
        RaiseCounter counter(w);

        w->tick();
        QCOMPARE(counter.raised, 0);                                  // nothing changed
        k->withLive([](TKlocLive& l) { l.alarmTable[0].state = 1; }); // the door opens
        w->tick();
        QCOMPARE(counter.raised, 1);
        w->tick();
        QCOMPARE(counter.raised, 1); // still open: no change

        // While the mass job's progress shows, a change shows a hidden map but does not raise it.
        mass.start(QStringLiteral("Zegar"), 5);
        QVERIFY(mass.isVisible());
        w->hide();
        k->withLive([](TKlocLive& l) { l.alarmTable[0].state = 0; });
        w->tick();
        QVERIFY(w->isVisible());
        QCOMPARE(counter.raised, 1);
        k->withLive([](TKlocLive& l) { l.alarmTable[7].state = 1; }); // forced entry
        w->tick();
        QCOMPARE(counter.raised, 1);

        // Once it closes, the next change raises the map again.
        mass.hide();
        k->withLive([](TKlocLive& l) { l.alarmTable[7].state = 0; });
        w->tick();
        QCOMPARE(counter.raised, 2);
        w->close();
    }

    void closingTheListWritesTheSoundsAndRenamingRenamesTheWindow() {
        const fs::path file = dir() / "c" / "maps.aps";
        {
            TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
            list.load(file);
            maps::TMapa* map = list.maps().addMap("Stara", "", svgPlan().string());
            TFEditMaps* w = list.makeWindow(*map);
            list.showWindow();
            QListWidgetItem* item = list.list()->item(0);
            item->setText(QStringLiteral("Nowa nazwa"));
            QCOMPARE(w->windowTitle(), QStringLiteral("Nowa nazwa"));
            list.gongField()->setText(QStringLiteral("/dźwięki/gong.wav"));
            list.close();
        }
        maps::TMaps back;
        QCOMPARE(int(maps::readMaps(file, back).status), int(maps::MapsRead::Loaded));
        QCOMPARE(back.header.gongSound(), std::string("/dźwięki/gong.wav"));
        QCOMPARE(back.maps[0]->name(), std::string("Nowa nazwa"));
    }

    void aStoredWidthOfThirtyIsIgnored() {
        TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "d" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        const std::string name = "Biuro\\" + w->objectName().toStdString();
        m_settings.wrTxReg(placementSection(name), "w", "30");
        m_settings.wrTxReg(placementSection(name), "h", "500");
        w->show();
        QCOMPARE(w->width(), 450);
        QCOMPARE(w->height(), 500);
        w->close();
    }

    void aWebButtonOpensOnlyHttpLinks() {
        ScriptedMessageBoxes boxes;
        TFMapy list(context(), std::make_unique<test::FakeSoundOutput>());
        list.load(dir() / "e" / "maps.aps");
        maps::TMapa* map = list.maps().addMap("Plan", "", svgPlan().string());
        TFEditMaps* w = list.makeWindow(*map);
        w->addWebButton();
        maps::TWeb_Button& b = *map->buttons[0];
        QCOMPARE(b.rec.left(), 50);
        m_opened.clear();
        b.rec.setLink("file:///etc/passwd");
        QVERIFY(!w->openButtonLink(b));
        QVERIFY(m_opened.empty());
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        b.rec.setLink("kamera.local/podglad");
        QVERIFY(w->openButtonLink(b));
        QCOMPARE(m_opened, std::vector<std::string>{"http://kamera.local/podglad"});
        w->addWebButton();
        QCOMPARE(map->buttons[1]->rec.left(), 60);
    }
};

VORTA_QTEST_MAIN(MapsWindowTest)
#include "maps_window_test.moc"
