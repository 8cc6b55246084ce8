// End to end: the program with its worker and a registered simulated module 3 placed on a site map. The door
// opened in the simulator is drawn open and asks for the gong; a forced entry turns the point red, plays the
// alarm sound and shows the map; "Wejście siłowe" of the point's menu acknowledges it, and once the module
// reports the entry off it is cleared and the sound stops; "Odblokuj" unblocks the door through the worker
// and the menu then offers "Kontroluj".
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/app/jobs/jobs.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/maps/maps_file.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/events/fake_sound_output.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "ui/app/main_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/maps/maps_window.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {
constexpr int kMapsAddress = 3;

class MapsHost final : public JobHost {
public:
    void pause(int) override {}
};

class MapsSharedOutput final : public SoundOutput {
public:
    explicit MapsSharedOutput(SoundOutput& to) : m_to(to) {}
    bool deviceAvailable() const override { return m_to.deviceAvailable(); }
    bool playFile(const fs::path& path) override { return m_to.playFile(path); }
    bool playResource(const std::string& name) override { return m_to.playResource(name); }
    void stop() override { m_to.stop(); }

private:
    SoundOutput& m_to;
};

QAction* menuActionNamed(QMenu* menu, const char* name) {
    for (QAction* a : menu->actions())
        if (a->objectName() == QLatin1String(name))
            return a;
    return nullptr;
}

} // namespace

class MapsE2eTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

    /// A configuration whose module 3 is registered, and a map with that module placed, unblocking offered.
    void makeSite(testing::InProcessSim& sim, const fs::path& file) {
        Configuration config;
        const std::string id = "ABCD000001";
        config.makeNew(
            "site", "", sim.alias().toStdString(),
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()),
            {kMapsAddress});
        TChn chn;
        QVERIFY(chn.setPort(sim.alias().toStdString()) && chn.init());
        ChnTransferRequests link(chn);
        JobList list;
        MapsHost host;
        TransferJobs jobs(config, link, list, host);
        QueueItem item;
        item.type = kJobRegisterAll;
        jobs.registerAll(item);
        item.type = kJobWrite;
        item.kind = kTransferAll;
        jobs.writeJob(item);
        chn.Close();
        TFileIO io(config);
        QVERIFY(io.write(file.string(), kFixedKey));

        const auto serial = maps::moduleSerial(*config.moduleByAddress(kMapsAddress));
        QVERIFY(serial.has_value());
        const fs::path plan = dir() / "plan.svg";
        std::ofstream(plan) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">)"
                            << R"(<rect width="400" height="300" fill="white"/></svg>)";
        maps::TMaps set;
        maps::TMapa* map = set.addMap("Parter", "", plan.string());
        auto point = std::make_unique<maps::TAL_Pnt>();
        point->rec = maps::doorPointAt(*serial, map->number(), 100, 100);
        point->rec.setOption(maps::kOptUnblock, true);
        map->points.push_back(std::move(point));
        QVERIFY(maps::writeMaps(maps::mapsPathOfConfiguration(file), set).ok);
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void aDoorOnTheMapOpensAlarmsIsAcknowledgedAndUnblocked() {
        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", QStringLiteral("%1,sysid=ABCD000001").arg(kMapsAddress)}),
                 QString());
        const fs::path file = dir() / "dane" / "site.kkd";
        makeSite(sim, file);

        test::FakeSoundOutput sound;
        MainWindowEnv env;
        env.mainPath = dir();
        env.soundOutput = [&sound] { return std::make_unique<MapsSharedOutput>(sound); };
        ScriptedMessageBoxes boxes;
        auto win = testing::loggedInMainWindow(env, kWait);
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        TKloc* module = win->site().configuration().moduleByAddress(kMapsAddress);
        QTRY_COMPARE_WITH_TIMEOUT(int{module->liveSnapshot().link}, 1, kWait);

        TFMapy* list = win->mapsWindow();
        QCOMPARE(list->maps().maps.size(), std::size_t{1});
        auto* other = win->findChild<QAction*>(QStringLiteral("MenuMap1"));
        QVERIFY(other != nullptr);
        QCOMPARE(other->text(), QStringLiteral("Parter"));
        TFEditMaps* w = list->windowOf(1);
        QVERIFY(w != nullptr);
        maps::TAL_Pnt& point = *list->maps().maps[0]->points[0];
        QCOMPARE(point.module, module);

        // The door opens: drawn open, the gong.
        QCOMPARE(
            sim.control(QStringLiteral("status %1 1 1 on").arg(kMapsAddress).toStdString()).rfind("ok", 0),
            0u);
        QTRY_VERIFY_WITH_TIMEOUT(point.state.flags.doorOpen, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(sound.playing, std::string("resource:SYG_GONG"), kWait);

        // A forced entry: red, the alarm sound, the map window shown.
        QCOMPARE(
            sim.control(QStringLiteral("status %1 6 8 on").arg(kMapsAddress).toStdString()).rfind("ok", 0),
            0u);
        QTRY_COMPARE_WITH_TIMEOUT(point.state.level, 2, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(sound.playing, std::string("resource:AL_1"), kWait);
        QTRY_VERIFY_WITH_TIMEOUT(w->isVisible(), kWait);

        // "Wejście siłowe" acknowledges entry 8; the module clears it once it reports it off.
        std::unique_ptr<QMenu> menu(w->pointMenu(point));
        QAction* forced = menuActionNamed(menu.get(), "MenuAckForced");
        QVERIFY(forced != nullptr);
        QCOMPARE(forced->text(), QStringLiteral("Wejście siłowe"));
        QVERIFY(!forced->isChecked());
        forced->trigger();
        QCOMPARE(int{module->liveSnapshot().alarmTable[7].state}, 2);
        QCOMPARE(
            sim.control(QStringLiteral("status %1 1 1 off").arg(kMapsAddress).toStdString()).rfind("ok", 0),
            0u);
        QCOMPARE(
            sim.control(QStringLiteral("status %1 6 8 off").arg(kMapsAddress).toStdString()).rfind("ok", 0),
            0u);
        QTRY_COMPARE_WITH_TIMEOUT(int{module->liveSnapshot().alarmTable[7].state}, 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(sound.playing.empty(), kWait);

        // "Odblokuj": the worker unblocks the door, the menu then offers "Kontroluj".
        menu.reset(w->pointMenu(point));
        QAction* door = menuActionNamed(menu.get(), "MenuDoor");
        QVERIFY(door != nullptr);
        QCOMPARE(door->text(), QStringLiteral("Odblokuj"));
        boxes.answer(QMessageBox::Yes);
        door->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(module->liveSnapshot().doorUnblocked != 0, kWait);
        menu.reset(w->pointMenu(point));
        door = menuActionNamed(menu.get(), "MenuDoor");
        QVERIFY(door != nullptr);
        QCOMPARE(door->text(), QStringLiteral("Kontroluj"));

        // Closing the configuration removes the maps and their entries (the menu goes first: its window
        // goes with the maps).
        menu.reset();
        QVERIFY(win->closeConfiguration(false));
        QVERIFY(list->maps().maps.empty());
        auto* otherMenu = win->findChild<QMenu*>(QStringLiteral("MenuOther"));
        QVERIFY(otherMenu != nullptr);
        QVERIFY(menuActionNamed(otherMenu, "MenuMap1") == nullptr);
    }
};

VORTA_QTEST_MAIN(MapsE2eTest)
#include "maps_e2e_test.moc"
