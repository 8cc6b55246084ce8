#pragma once
// One map window (TFEditMaps): the map's picture with its door points and web buttons, the 500 ms timer that
// evaluates every point (core/maps/map_state.hpp) and decides the map's sound, and, for a program user with
// the service right, the edit mode: the module tree to drag modules from, moving icons and door-symbol
// ends, web buttons, the point menu and the point settings (TFPropEntry). Every rule is core's; the window
// maps the points' states to pictures and the mouse to core's hit tests and clamps.
#include <QCheckBox>
#include <QDialog>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>

#include "core/maps/map_geometry.hpp"
#include "core/maps/maps.hpp"
#include "ui/maps/map_icons.hpp"

class QSlider;
class QSvgRenderer;
class QTreeWidget;
class QLineEdit;
class QToolButton;

namespace vorta {
class TSynalizator;
class Configuration;
class TKolejka;
} // namespace vorta

namespace vorta {
struct DecodedEvent;
}

namespace vorta::ui {

class TForm2;

/// What the map windows need of the program; the main window fills it in.
struct MapsContext {
    Configuration* config = nullptr;
    TKolejka* queue = nullptr;
    /// The logged-in program user has the service right: editing is offered.
    std::function<bool()> serviceRight;
    /// The serial link is open (changes count only then) and the identifier reading window is not showing.
    std::function<bool()> compareChanges;
    /// The progress window of a mass write job shows: a changed map is not brought to the front.
    std::function<bool()> massProgressShowing;
    /// The module state window for a module (the exclamation mark).
    std::function<void(int address)> showModuleState;
    /// The configuration's base name (the windows' placement sections).
    std::function<std::string()> baseName;
    /// Writes the map file (the list window owns it).
    std::function<void()> writeMaps;
    /// Every map window redraws (a point placed or removed on one map greys it in every tree).
    std::function<void()> refreshAll;
    /// Opens a web button's link (the desktop seam).
    std::function<bool(const std::string& url)> openUrl;
    /// Takes the oldest recent event of a module (Site::recentEvents); false when none.
    std::function<bool(int address, DecodedEvent& out)> takeRecent;
    /// Makes a point's user window (the user preview in recent-passages mode).
    std::function<TForm2*(QWidget* parent)> makeUserWindow;
};

class TFEditMaps;

/// The drawing area: the picture, the door symbols, the icons and the exclamation marks.
class MapCanvas final : public QWidget {
    Q_OBJECT
public:
    explicit MapCanvas(TFEditMaps& owner);
    void setPicture(const QString& path);
    bool hasPicture() const { return !m_pixmap.isNull() || m_svg != nullptr; }
    QSize pictureSize() const;
    /// The point whose icon is at a position (nullptr: none).
    maps::TAL_Pnt* pointAt(QPoint p) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    TFEditMaps& m_owner;
    QPixmap m_pixmap;
    QSvgRenderer* m_svg = nullptr;
    maps::TAL_Pnt* m_dragPoint = nullptr;
    QPoint m_grab;
    maps::TAL_Pnt* m_endPoint = nullptr; ///< the point whose symbol end(s) are dragged or highlighted
    int m_end = 0;                       ///< 1, 2, or 3 for the doorway
    QPoint m_last;
};

class TFEditMaps final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimerMs = 500;
    static constexpr int kIcon = kPointIconSize;

    TFEditMaps(maps::TMapa& map, maps::TMaps& set, MapsContext& ctx, TSynalizator& sound,
               QWidget* parent = nullptr);
    ~TFEditMaps() override;

    maps::TMapa& map() { return m_map; }
    maps::TMaps& set() { return m_set; }
    MapsContext& context() { return m_ctx; }
    MapCanvas* canvas() const { return m_canvas; }
    QTreeWidget* moduleTree() const { return m_tree; }
    /// The map's name and picture changed (the map dialog).
    void refreshMap();
    /// The module tree and the drawing follow the points of every map.
    void refreshPoints();

    bool editMode() const { return m_edit; }
    void setEditMode(bool on);
    /// One tick: every point evaluated, the sound decided (tests call it directly).
    void tick();
    maps::MapSound sound() const { return m_sound; }
    /// Stops the map's sound (the window goes, the configuration closes).
    void stopSound();

    /// Places a module of the configuration as a door point at (x, y); false when the drop is refused (the
    /// position, a module already on a map, a module without serial).
    bool placeModule(int address, QPoint at);
    /// The point's menu as it would open now (tests look at its items).
    QMenu* pointMenu(maps::TAL_Pnt& point);
    QMenu* backgroundMenu();
    void openPointSettings(maps::TAL_Pnt& point);
    /// Adds a web button at the next web-button position.
    void addWebButton();
    /// A web button clicked outside edit mode: its link opened when core's link rule takes it.
    bool openButtonLink(const maps::TWeb_Button& button);
    QString hintOf(const maps::TAL_Pnt& p) const;
    /// The point's user window, made when first needed; each time it shows it opens at the point's
    /// user-window position in the drawing area, the whole frame on a screen.
    TForm2* userWindow(const maps::TAL_Pnt& p);

signals:
    /// "Plan": the map dialog for this map.
    void planRequested(int number);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    friend class MapCanvas;
    void buildButtons();
    std::string placementName() const;

    maps::TMapa& m_map;
    maps::TMaps& m_set;
    MapsContext& m_ctx;
    TSynalizator& m_player;
    MapCanvas* m_canvas = nullptr;
    QWidget* m_panel = nullptr;
    QWidget* m_editPanel = nullptr;
    QTreeWidget* m_tree = nullptr;
    QSlider* m_alpha = nullptr;
    QTimer m_timer;
    bool m_edit = false;
    maps::MapSound m_sound = maps::MapSound::Off;
    QPoint m_nextButton{50, 50};
    std::vector<QPointer<QWidget>> m_buttonWidgets;
    std::map<const maps::TAL_Pnt*, QPointer<TForm2>> m_userWindows;
};

/// The point settings dialog ("Ustawienia : <module>").
class TFPropEntry final : public QDialog {
    Q_OBJECT
public:
    TFPropEntry(maps::TAL_Pnt& point, const QString& hint, QWidget* parent = nullptr);
    QCheckBox* doorState() const { return m_door; }

private:
    void store();
    void showOptions();
    maps::TAL_Pnt& m_point;
    QCheckBox *m_door, *m_gong, *m_module, *m_power, *m_terminals, *m_unblock, *m_picture;
    QRadioButton *m_none, *m_asGong, *m_asAlarm;
};

} // namespace vorta::ui
