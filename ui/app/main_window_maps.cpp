// The main window's side of the site maps: the map list (TFMapy) made at start-up with the program's sound
// output (or the environment's), the maps read when a configuration opens and dropped when it closes, one
// "Inne" entry per map, and the map file copied by "Zapisz jako".
#include <QMenu>
#include <filesystem>

#include "core/config/file_io.hpp"
#include "core/events/event_database.hpp"
#include "core/maps/maps_file.hpp"
#include "core/sys/log.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/mass_progress_window.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/sound_output.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/events/user_preview_window.hpp"
#include "core/controller/kloc.hpp"
#include "ui/maps/maps_window.hpp"
#include "ui/users/identifier_reading_window.hpp"

namespace fs = std::filesystem;

namespace vorta::ui {

// Gives an empty path with no configuration open; with an event database path the maps file lies
// beside that database, otherwise its place is derived from the configuration path.
fs::path MainWindow::mapsPath() const {
    if (!m_site.isOpen())
        return {};
    const std::string db = m_site.eventDbPath();
    return db.empty() ? maps::mapsPathOfConfiguration(m_site.path()) : maps::mapsPathBeside(db);
}

void MainWindow::buildMapsWindow() {
    MapsContext ctx;
    ctx.config = &m_site.configuration();
    ctx.queue = &m_site.queue();
    // The service right is read from the current user on every call, and with no current user the
    // answer is false.
    ctx.serviceRight = [this] {
        const ProgramUserEntry* u = currentUserEntry();
        return u != nullptr && u->rights[kRightService];
    };
    // Changes are compared only while the link is open and the card reading window is not visible.
    ctx.compareChanges = [this] {
        return m_site.linkOpen() && !(m_cardReading != nullptr && m_cardReading->isVisible());
    };
    ctx.massProgressShowing = [this] { return m_mass != nullptr && m_mass->isVisible(); };
    ctx.showModuleState = [this](int address) { showModuleState(address); };
    // With no configuration open the base name is empty.
    ctx.baseName = [this] { return m_site.isOpen() ? configBaseName(m_site.path()) : std::string(); };
    ctx.openUrl = [](const std::string& url) { return openLink(url); };
    // Takes the recent event of that address into out and returns what the site's recent events
    // report.
    ctx.takeRecent = [this](int address, DecodedEvent& out) {
        return m_site.recentEvents().take(address, out);
    };
    // Each call makes a new preview window for the given parent, with the same module name and
    // locked user lookups as the main window's preview.
    ctx.makeUserWindow = [this](QWidget* parent) {
        PreviewContext preview;
        preview.moduleName = [this](int address) {
            const TKloc* k = m_site.configuration().modules.moduleByAddress(address);
            return k != nullptr ? k->record().name() : std::string();
        };
        preview.userOf = [this](int user) -> std::optional<PreviewUser> {
            const auto lock = m_site.configuration().lock();
            return previewUserOf(m_site.configuration().store, user);
        };
        auto* w = new TForm2(std::move(preview), parent);
        // The Qt::Window flag makes the preview a separate top-level window even though it has a
        // parent.
        w->setWindowFlag(Qt::Window);
        return w;
    };
    // The environment's sound output factory, when set, is used instead of the program's own sound
    // output.
    m_maps =
        new TFMapy(std::move(ctx), m_env.soundOutput ? m_env.soundOutput() : makeProgramSoundOutput(), this);
    // Every change to the map list rebuilds the map entries of the "Inne" menu.
    connect(m_maps, &TFMapy::mapsChanged, this, [this] { rebuildMapsMenu(); });
}

void MainWindow::showMaps() {
    if (m_maps != nullptr && configurationOpen())
        m_maps->showWindow();
}

// With no configuration open mapsPath is empty, so load is given an empty path.
void MainWindow::loadMaps() {
    if (m_maps != nullptr)
        m_maps->load(mapsPath());
}

void MainWindow::rebuildMapsMenu() {
    // Old entries leave the menu at once but are deleted only by deleteLater, once control is back
    // in the event loop.
    for (QAction* a : m_mapActions) {
        m_otherMenu->removeAction(a);
        a->deleteLater();
    }
    m_mapActions.clear();
    if (m_maps == nullptr)
        return;
    for (const auto& m : m_maps->maps().maps) {
        // The map number is kept in the action's data and object name and captured by value for
        // its handler, so map 3 gives the entry "MenuMap3" that shows map 3.
        const int number = m->number();
        auto* a = new QAction(q(m->name()), m_otherMenu);
        a->setObjectName(QStringLiteral("MenuMap%1").arg(number));
        a->setData(number);
        connect(a, &QAction::triggered, this, [this, number] { m_maps->showMap(number); });
        m_otherMenu->addAction(a);
        m_mapActions.push_back(a);
    }
}

void MainWindow::copyMapsTo(const fs::path& oldMaps) {
    const fs::path now = mapsPath();
    std::error_code ec;
    // Copies only when an old path was given, the path has changed, the old file exists and no
    // file exists yet at the new place, so an existing maps file there is never overwritten;
    // filesystem errors go to ec and throw nothing.
    if (!oldMaps.empty() && now != oldMaps && fs::exists(oldMaps, ec) && !fs::exists(now, ec)) {
        fs::create_directories(now.parent_path(), ec);
        // A failed copy is only logged, and loadMaps still reads whatever is at the new path.
        if (!fs::copy_file(oldMaps, now, ec))
            logWrite("Maps: not copied to " + now.string());
    }
    loadMaps();
}

} // namespace vorta::ui
