/*
 * Shows one map: TFEditMaps owns the drawing canvas, a translucency slider and an edit panel with
 * plan and web buttons plus a tree of modules, and MapCanvas reads and changes its owner's private
 * state (m_map, m_edit, m_ctx) directly. The canvas paints the background picture and every point
 * of the map. In edit mode it moves icons and door ends with the mouse and takes modules dragged
 * from the tree; otherwise a click on an exclamation mark asks for the module's state. A timer
 * tick re-evaluates each point's state from its module's live data, shows the window on a change
 * and decides the sound. Entering edit mode needs the service right, and leaving it writes the
 * maps. TFPropEntry edits one point's options in place.
 */
#include "ui/maps/map_window.hpp"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QSvgRenderer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/app/structure_rules.hpp"
#include "core/controller/kloc.hpp"
#include "core/events/alarm_sound.hpp"
#include "core/maps/map_state.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_maps.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/events/user_preview_window.hpp"
#include "ui/maps/map_icons.hpp"
#include "core/events/event_decoding.hpp"

namespace vorta::ui {

using namespace vorta::maps;

namespace {

// Carries a module's bus address as decimal text, from ModuleTree::mimeData to the canvas's drag
// and drop handlers.
constexpr const char* kModuleMime = "application/x-vorta-module";

QPoint iconOf(const PointRecord& r) {
    return {r.i32(PointRecord::kOffIconLeft), r.i32(PointRecord::kOffIconTop)};
}
Pt end1Of(const PointRecord& r) { return {r.i32(PointRecord::kOffEnd1X), r.i32(PointRecord::kOffEnd1Y)}; }
Pt end2Of(const PointRecord& r) { return {r.i32(PointRecord::kOffEnd2X), r.i32(PointRecord::kOffEnd2Y)}; }
// Any end other than 1 writes end 2.
void setEnd(PointRecord& r, int end, Pt p) {
    r.setI32(end == 1 ? PointRecord::kOffEnd1X : PointRecord::kOffEnd2X, p.x);
    r.setI32(end == 1 ? PointRecord::kOffEnd1Y : PointRecord::kOffEnd2Y, p.y);
}
// Kinds 3 and kKindDoor count as doors: only these get ends, a leaf and the door image by default.
bool isDoor(const PointRecord& r) { return r.kind() == 3 || r.kind() == kKindDoor; }
QPoint qp(Pt p) { return {p.x, p.y}; }

/// The exclamation mark beside an icon.
QRect exclamationRect(QPoint icon) { return {icon.x() + 20, icon.y() - 5, 10, 20}; }

/// The module tree: only modules not yet placed drag, as their bus address.
class ModuleTree final : public QTreeWidget {
public:
    using QTreeWidget::QTreeWidget;

protected:
    // Only the first item is encoded. Returning null for an item without the drag flag (set in
    // refreshPoints for unplaced modules with a serial) refuses the drag.
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override {
        if (items.isEmpty() || !(items.first()->flags() & Qt::ItemIsDragEnabled))
            return nullptr;
        auto* m = new QMimeData;
        m->setData(kModuleMime, QByteArray::number(items.first()->data(0, Qt::UserRole).toInt()));
        return m;
    }
    QStringList mimeTypes() const override { return {kModuleMime}; }
};

} // namespace

// ---------------------------------------------------------------------------------------------------------
// The drawing area

MapCanvas::MapCanvas(TFEditMaps& owner) : QWidget(&owner), m_owner(owner) {
    setObjectName("MapCanvas");
    setAcceptDrops(true);
    // Tracking delivers moves without a pressed button, which the hover caption and the lit door
    // ends need.
    setMouseTracking(true);
}

// The old renderer and pixmap are dropped first, so a missing or invalid file leaves no picture.
// On an empty or missing path the canvas keeps its previous size, because the early return comes
// before setFixedSize.
void MapCanvas::setPicture(const QString& path) {
    delete m_svg;
    m_svg = nullptr;
    m_pixmap = QPixmap();
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    if (path.endsWith(".svg", Qt::CaseInsensitive)) {
        // Drawn at its own size, so points keep their place whatever the window's size.
        m_svg = new QSvgRenderer(path, this);
        // An invalid SVG leaves both sources empty, so the size set below is the null pixmap's, 0
        // x 0.
        if (!m_svg->isValid()) {
            delete m_svg;
            m_svg = nullptr;
        }
    } else
        m_pixmap.load(path);
    // The canvas takes exactly the picture's size; icon and end clamping and drop checks use
    // width() and height().
    setFixedSize(pictureSize());
}

QSize MapCanvas::pictureSize() const {
    if (m_svg != nullptr)
        return m_svg->defaultSize();
    return m_pixmap.size();
}

// Searching from the back finds the last-drawn, topmost icon first where icons overlap; each hit
// box is kIcon square.
TAL_Pnt* MapCanvas::pointAt(QPoint p) const {
    for (auto it = m_owner.m_map.points.rbegin(); it != m_owner.m_map.points.rend(); ++it)
        if (QRect(iconOf((*it)->rec), QSize(TFEditMaps::kIcon, TFEditMaps::kIcon)).contains(p))
            return it->get();
    return nullptr;
}

void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter g(this);
    if (m_svg != nullptr)
        m_svg->render(&g, QRectF(QPointF(0, 0), QSizeF(m_svg->defaultSize())));
    else if (!m_pixmap.isNull())
        g.drawPixmap(0, 0, m_pixmap);
    g.setRenderHint(QPainter::Antialiasing);
    const bool edit = m_owner.m_edit;
    for (const auto& pt : m_owner.m_map.points) {
        const PointRecord& r = pt->rec;
        // Open: the doorway is dotted and the leaf is solid red with a dot at its free end; closed
        // is the reverse. m_end 3 turns the doorway green, and 1 or 2 light only that end.
        if (isDoor(r)) {
            const Pt e1 = end1Of(r), e2 = end2Of(r);
            const Leaf leaf = doorLeaf(e1, e2, r.option(kOptReversed));
            const bool open = pt->state.flags.doorOpen;
            const bool lit = edit && m_endPoint == pt.get();
            const QPen solid(lit && m_end == 3 ? Qt::green : Qt::red, 2);
            const QPen dotted(lit && m_end == 3 ? QColor(Qt::green) : QColor(128, 128, 128), 1, Qt::DotLine);
            g.setPen(open ? dotted : solid);
            g.drawLine(qp(e1), qp(e2));
            g.setPen(open ? QPen(Qt::red, 2) : QPen(QColor(128, 128, 128), 1, Qt::DotLine));
            g.drawLine(qp(leaf.hinge), qp(leaf.free));
            if (open) {
                g.setBrush(Qt::red);
                g.drawEllipse(qp(leaf.free), 2, 2);
            }
            g.setPen(Qt::NoPen);
            g.setBrush(lit && (m_end == 1 || m_end == 3) ? QColor(Qt::green) : QColor(Qt::yellow));
            g.drawEllipse(qp(e1), 3, 3);
            g.setBrush(lit && (m_end == 2 || m_end == 3) ? QColor(Qt::green) : QColor(Qt::cyan));
            g.drawEllipse(qp(e2), 3, 3);
        }
        // The image of the list by level and door mode; a kind that keeps its picture shows the one it
        // starts with (a door for the door kinds).
        const int image = pt->state.image >= 0 ? pt->state.image : (isDoor(r) ? kImageDoor : kImageModule);
        // A point without its module is grey whatever its list.
        drawPointIcon(g, iconOf(r), pt->module == nullptr ? IconTint::Grey : tintOf(pt->state.list), image);
        if (pt->state.exclamation)
            drawExclamation(g, exclamationRect(iconOf(r)));
    }
}

void MapCanvas::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->pos();
    // Recorded for every button so the first move of a drag computes its delta from here.
    m_last = p;
    if (e->button() != Qt::LeftButton)
        return;
    // Outside edit mode only a left click on the exclamation mark of a point with a module does
    // anything; it passes the module's address to showModuleState if that is set.
    if (!m_owner.m_edit) {
        for (const auto& pt : m_owner.m_map.points) {
            const QPoint i = iconOf(pt->rec);
            if (pt->state.exclamation && pt->module != nullptr && exclamationRect(i).contains(p)) {
                if (m_owner.m_ctx.showModuleState)
                    m_owner.m_ctx.showModuleState(pt->module->address());
                return;
            }
        }
        return;
    }
    // Door ends and doorways are tried before icons across all doors, in list order; for each door
    // an end wins over its doorway, and hitEnd returns 0 for no end.
    for (const auto& pt : m_owner.m_map.points) {
        if (!isDoor(pt->rec))
            continue;
        const Pt m{p.x(), p.y()};
        if (const int end = hitEnd(m, end1Of(pt->rec), end2Of(pt->rec)); end != 0) {
            m_endPoint = pt.get();
            m_end = end;
            return;
        }
        if (hitDoorway(m, end1Of(pt->rec), end2Of(pt->rec))) {
            m_endPoint = pt.get();
            m_end = 3;
            return;
        }
    }
    if (TAL_Pnt* pt = pointAt(p)) {
        m_dragPoint = pt;
        // The grab offset keeps the icon from jumping under the cursor: pressing at (30, 40) on an
        // icon at (20, 30) gives (10, 10), and later moves place the icon at cursor minus (10,
        // 10).
        m_grab = p - iconOf(pt->rec);
    }
}

void MapCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint p = e->pos();
    const QPoint delta = p - m_last;
    m_last = p;
    const bool held = (e->buttons() & Qt::LeftButton) != 0;
    if (held && m_dragPoint != nullptr) {
        const QPoint to = p - m_grab;
        // clampIcon keeps the whole icon inside the canvas.
        const Pt c = clampIcon({to.x(), to.y()}, TFEditMaps::kIcon, TFEditMaps::kIcon, width(), height());
        m_dragPoint->rec.setI32(PointRecord::kOffIconLeft, c.x);
        m_dragPoint->rec.setI32(PointRecord::kOffIconTop, c.y);
        update();
        return;
    }
    // For end 1 or 2 that end follows the cursor; for the doorway (3) both ends move by the same
    // delta so the doorway keeps its shape. Each end is clamped on its own.
    if (held && m_endPoint != nullptr) {
        for (const int end : {1, 2})
            if (m_end == end || m_end == 3) {
                const Pt was = end == 1 ? end1Of(m_endPoint->rec) : end2Of(m_endPoint->rec);
                const Pt to = m_end == 3 ? Pt{was.x + delta.x(), was.y + delta.y()} : Pt{p.x(), p.y()};
                setEnd(m_endPoint->rec, end, clampEnd(to, width(), height()));
            }
        update();
        return;
    }
    // Hover: the caption names the point, an end or the doorway lights up in edit mode.
    TAL_Pnt* over = pointAt(p);
    m_owner.setWindowTitle(over != nullptr ? q(m_owner.m_map.name()) + " : " + m_owner.hintOf(*over)
                                           : q(m_owner.m_map.name()));
    if (!m_owner.m_edit)
        return;
    // Only the first door with an end or doorway under the cursor lights up, and the canvas
    // repaints only when that choice changes, not on every move.
    TAL_Pnt* lit = nullptr;
    int end = 0;
    for (const auto& pt : m_owner.m_map.points) {
        if (!isDoor(pt->rec))
            continue;
        end = hitEnd({p.x(), p.y()}, end1Of(pt->rec), end2Of(pt->rec));
        if (end == 0 && hitDoorway({p.x(), p.y()}, end1Of(pt->rec), end2Of(pt->rec)))
            end = 3;
        if (end != 0) {
            lit = pt.get();
            break;
        }
    }
    if (lit != m_endPoint || end != m_end) {
        m_endPoint = lit;
        m_end = end;
        update();
    }
}

// Release ends any drag; a lit end is cleared too, and a repaint happens only when one was lit.
void MapCanvas::mouseReleaseEvent(QMouseEvent*) {
    m_dragPoint = nullptr;
    if (m_end != 0) {
        m_endPoint = nullptr;
        m_end = 0;
        update();
    }
}

void MapCanvas::contextMenuEvent(QContextMenuEvent* e) {
    QMenu* menu = nullptr;
    // The background menu is null without the service right, and then nothing pops up.
    if (TAL_Pnt* pt = pointAt(e->pos()))
        menu = m_owner.pointMenu(*pt);
    else
        menu = m_owner.backgroundMenu();
    if (menu != nullptr) {
        // The menu deletes itself once closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(e->globalPos());
    }
}

void MapCanvas::dragEnterEvent(QDragEnterEvent* e) {
    // Entering only checks the edit mode and the type; dragMoveEvent also checks dropAccepted at
    // each position.
    if (m_owner.m_edit && e->mimeData()->hasFormat(kModuleMime))
        e->acceptProposedAction();
}

void MapCanvas::dragMoveEvent(QDragMoveEvent* e) {
    const QPoint p = e->position().toPoint();
    if (m_owner.m_edit && e->mimeData()->hasFormat(kModuleMime) &&
        dropAccepted({p.x(), p.y()}, width(), height()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void MapCanvas::dropEvent(QDropEvent* e) {
    const int address = e->mimeData()->data(kModuleMime).toInt();
    // placeModule repeats every check (edit mode, known module, serial, not placed, position), so
    // a drop refused there is ignored.
    if (m_owner.placeModule(address, e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

// ---------------------------------------------------------------------------------------------------------
// The map window

TFEditMaps::TFEditMaps(TMapa& map, TMaps& set, MapsContext& ctx, TSynalizator& sound, QWidget* parent)
    : QWidget(parent, Qt::Window), m_map(map), m_set(set), m_ctx(ctx), m_player(sound) {
    // The map number in the object name makes placementName, and with it the saved window
    // geometry, distinct for each map.
    setObjectName(QStringLiteral("FEditMaps%1").arg(map.number()));
    auto* row = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    m_panel = new QWidget(this);
    m_panel->setObjectName("PanelMapa");
    // The canvas sits 5 pixels into the panel; refreshMap sizes the panel to the picture plus 10,
    // giving a 5-pixel margin all round.
    m_canvas = new MapCanvas(*this);
    m_canvas->setParent(m_panel);
    m_canvas->move(5, 5);
    left->addWidget(m_panel, 1, Qt::AlignLeft | Qt::AlignTop);
    m_alpha = new QSlider(Qt::Horizontal, this);
    m_alpha->setObjectName("TrackBarAlpha");
    m_alpha->setRange(0, 255);
    m_alpha->setToolTip(tx(txt::kMapTranslucency));
    connect(m_alpha, &QSlider::valueChanged, this,
            [this](int v) { setWindowOpacity(mapWindowAlpha(v) / 255.0); });
    left->addWidget(m_alpha);
    row->addLayout(left, 1);

    m_editPanel = new QWidget(this);
    m_editPanel->setObjectName("PanelEditMapa");
    auto* edit = new QVBoxLayout(m_editPanel);
    auto* plan = new QPushButton(tx(txt::kMapPlan), m_editPanel);
    plan->setObjectName("ButPlan");
    connect(plan, &QPushButton::clicked, this, [this] { emit planRequested(m_map.number()); });
    auto* web = new QPushButton(tx(txt::kMapWebCam), m_editPanel);
    web->setObjectName("ButWebCam");
    connect(web, &QPushButton::clicked, this, [this] { addWebButton(); });
    m_tree = new ModuleTree(m_editPanel);
    m_tree->setObjectName("TreeDoors");
    m_tree->setHeaderLabel(tx(txt::kMapDoors));
    m_tree->setDragEnabled(true);
    m_tree->setDragDropMode(QAbstractItemView::DragOnly);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](QPoint at) {
        QTreeWidgetItem* it = m_tree->itemAt(at);
        if (it == nullptr || !(it->flags() & Qt::ItemIsDragEnabled))
            return;
        auto* menu = new QMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        const int address = it->data(0, Qt::UserRole).toInt();
        // Placing from the tree's menu puts the module at (15, 20), under the same checks as a
        // drop.
        menu->addAction(tx(txt::kMapPlaceModule), this, [this, address] { placeModule(address, {15, 20}); });
        menu->popup(m_tree->viewport()->mapToGlobal(at));
    });
    edit->addWidget(plan);
    edit->addWidget(web);
    edit->addWidget(m_tree, 1);
    // The panel's fixed width is what setEditMode adds to or takes from the window's width.
    m_editPanel->setFixedWidth(200);
    m_editPanel->hide();
    row->addWidget(m_editPanel);

    // The timer is started here and never stopped while the window lives, so a tick can show a
    // hidden window.
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    // The timer runs with the map: a change shows a hidden map window.
    m_timer.start();
    resize(450, 350);
    refreshMap();
    refreshPoints();
}

// The timer is stopped first so no tick runs during teardown. User windows already destroyed hold
// null in their QPointer, and deleting null does nothing.
TFEditMaps::~TFEditMaps() {
    m_timer.stop();
    stopSound();
    for (auto& [point, w] : m_userWindows)
        delete w.data();
}

// User windows are made lazily, one per point, keyed by the point's address. A window deleted
// elsewhere leaves a null QPointer, so the next call makes a new one. Without a makeUserWindow
// factory this returns null, and the lookup still leaves an empty entry.
TForm2* TFEditMaps::userWindow(const TAL_Pnt& p) {
    QPointer<TForm2>& w = m_userWindows[&p];
    if (w == nullptr && m_ctx.makeUserWindow) {
        w = m_ctx.makeUserWindow(this);
        // It opens at the point's user-window position in the drawing area, wherever the map window is
        // then, not where the preview window of the events last stood; while the map is not on the screen
        // (a passage came to a hidden map) that position is taken as a place on the screen.
        if (w != nullptr)
            anchorWindow(w, [this, point = &p] {
                const QPoint at(point->rec.i32(PointRecord::kOffUserLeft),
                                point->rec.i32(PointRecord::kOffUserTop));
                return isVisible() ? m_canvas->mapToGlobal(at) : at;
            });
    }
    return w;
}

std::string TFEditMaps::placementName() const {
    const std::string base = m_ctx.baseName ? m_ctx.baseName() : std::string();
    // The key is the base name, a backslash and the object name; it is restored on each show and
    // saved on each close.
    return base + "\\" + objectName().toStdString();
}

void TFEditMaps::showEvent(QShowEvent* e) {
    restoreWindow(this, placementName().c_str(), true);
    QWidget::showEvent(e);
}

void TFEditMaps::closeEvent(QCloseEvent* e) {
    saveWindow(this, placementName().c_str(), true);
    // Closing in edit mode leaves it, which also writes the maps.
    if (m_edit)
        setEditMode(false);
    QWidget::closeEvent(e);
}

void TFEditMaps::refreshMap() {
    setWindowTitle(q(m_map.name()));
    m_canvas->setPicture(q(m_map.rec.picture()));
    // The panel is hidden while there is no picture.
    m_panel->setVisible(m_canvas->hasPicture());
    m_panel->setFixedSize(m_canvas->pictureSize() + QSize(10, 10));
    buildButtons();
    m_canvas->update();
}

QString TFEditMaps::hintOf(const TAL_Pnt& p) const {
    return p.module != nullptr ? q(p.module->record().name()) : QString();
}

// The tree is rebuilt from the configuration's modules in address order. Placed modules are grey
// and unplaced ones bold black, and each item keeps the bus address in Qt::UserRole for mimeData
// and the tree's menu.
void TFEditMaps::refreshPoints() {
    m_tree->clear();
    if (m_ctx.config != nullptr)
        for (TKloc* k : m_ctx.config->modules.byAddress()) {
            auto* it = new QTreeWidgetItem(m_tree, {q(k->record().name())});
            it->setData(0, Qt::UserRole, k->address());
            const bool placed = m_set.modulePlaced(*k);
            const bool serial = moduleSerial(*k).has_value();
            QFont f = it->font(0);
            f.setBold(!placed);
            it->setFont(0, f);
            it->setForeground(0, placed ? QColor(128, 128, 128) : QColor(Qt::black));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // A placed module and one without serial (added by hand, never registered) do not drag.
            if (!placed && serial)
                flags |= Qt::ItemIsDragEnabled;
            it->setFlags(flags);
        }
    m_canvas->update();
}

// Nothing happens when the mode is unchanged. Entering needs a serviceRight callback that returns
// true, while leaving is always allowed and writes the maps if writeMaps is set. Buttons are
// rebuilt because the link fields exist only in edit mode.
void TFEditMaps::setEditMode(bool on) {
    if (on == m_edit)
        return;
    if (on && !(m_ctx.serviceRight && m_ctx.serviceRight()))
        return;
    m_edit = on;
    m_editPanel->setVisible(on);
    resize(width() + (on ? 1 : -1) * m_editPanel->width(), height());
    buildButtons();
    m_canvas->update();
    if (!on && m_ctx.writeMaps)
        m_ctx.writeMaps();
}

// The player is stopped only when this window's own sound is on.
void TFEditMaps::stopSound() {
    if (m_sound != MapSound::Off)
        m_player.stopSound();
    m_sound = MapSound::Off;
}

// Points without a module are skipped and keep their old state. For the others the new state comes
// from the module's live snapshot, the record and the previous state, and alarm, gong and changed
// are combined over all points with OR.
void TFEditMaps::tick() {
    bool alarm = false, gong = false, changed = false;
    const bool compare = m_ctx.compareChanges && m_ctx.compareChanges();
    for (const auto& pt : m_map.points) {
        if (pt->module == nullptr)
            continue;
        pt->state = evaluatePoint(pt->module->liveSnapshot(), pt->rec, pt->state, compare);
        alarm = alarm || pt->state.alarm;
        gong = gong || pt->state.gong;
        changed = changed || pt->state.changed;
        // The user picture: the oldest recent passage of the module goes to the point's user window.
        DecodedEvent event;
        // takeRecent is only asked for points with the user-picture option, and gives at most one
        // passage per point per tick.
        if (pt->rec.option(kOptUserPicture) && m_ctx.takeRecent &&
            m_ctx.takeRecent(pt->module->address(), event))
            if (TForm2* u = userWindow(*pt))
                u->showPassage(event);
    }
    // A change shows a hidden window; it is raised and activated unless a mass-progress display is
    // showing.
    if (changed) {
        if (!isVisible())
            show();
        if (!(m_ctx.massProgressShowing && m_ctx.massProgressShowing())) {
            raise();
            activateWindow();
        }
    }
    m_canvas->update();
    // decideSound also gets the current sound, and the result's new value is kept for the next
    // tick; Keep leaves the player alone.
    const SoundDecision d = decideSound(m_edit, alarm, gong, m_sound);
    switch (d.action) {
    case SoundAction::PlayAlarm:
        m_player.playSound(m_set.header.alarmSound(), kAlarmSoundResource);
        break;
    case SoundAction::PlayGong:
        m_player.playSound(m_set.header.gongSound(), kGongSoundResource);
        break;
    case SoundAction::Stop:
        m_player.stopSound();
        break;
    case SoundAction::Keep:
        break;
    }
    m_sound = d.now;
}

// Returns false unless edit mode is on, there is a configuration, the address names a module with
// a serial, that module is on no map of the set and dropAccepted allows the position. refreshAll
// is preferred over refreshPoints when set, so other windows can update too.
bool TFEditMaps::placeModule(int address, QPoint at) {
    if (!m_edit || m_ctx.config == nullptr)
        return false;
    TKloc* k = m_ctx.config->modules.moduleByAddress(address);
    if (k == nullptr)
        return false;
    const auto serial = moduleSerial(*k);
    if (!serial || m_set.modulePlaced(*k) ||
        !dropAccepted({at.x(), at.y()}, m_canvas->width(), m_canvas->height()))
        return false;
    auto p = std::make_unique<TAL_Pnt>();
    p->rec = doorPointAt(*serial, m_map.number(), at.x(), at.y());
    p->module = k;
    m_map.points.push_back(std::move(p));
    if (m_ctx.refreshAll)
        m_ctx.refreshAll();
    else
        refreshPoints();
    return true;
}

// Without the service right there is no background menu; with it the only item toggles edit mode.
QMenu* TFEditMaps::backgroundMenu() {
    if (!(m_ctx.serviceRight && m_ctx.serviceRight()))
        return nullptr;
    auto* menu = new QMenu(this);
    QAction* a = menu->addAction(tx(txt::kMapEdit), this, [this] { setEditMode(!m_edit); });
    a->setObjectName("MenuEditMap");
    a->setCheckable(true);
    a->setChecked(m_edit);
    return menu;
}

QMenu* TFEditMaps::pointMenu(TAL_Pnt& point) {
    auto* menu = new QMenu(this);
    const bool service = m_ctx.serviceRight && m_ctx.serviceRight();
    auto item = [&](TextId text, const char* name, auto fn) {
        QAction* a = menu->addAction(tx(text), this, fn);
        a->setObjectName(name);
        return a;
    };
    if (service) {
        QAction* e = item(txt::kMapEdit, "MenuEditMap", [this] { setEditMode(!m_edit); });
        e->setCheckable(true);
        e->setChecked(m_edit);
        menu->addSeparator();
        if (m_edit) {
            // Its user window is deleted and its entry erased before the point is removed, because
            // the entry is keyed by the point's address.
            item(txt::kMapRemovePoint, "MenuRemovePoint", [this, &point] {
                if (const auto u = m_userWindows.find(&point); u != m_userWindows.end()) {
                    delete u->second.data();
                    m_userWindows.erase(u);
                }
                m_map.removePoint(&point);
                if (m_ctx.refreshAll)
                    m_ctx.refreshAll();
                else
                    refreshPoints();
            });
            menu->addSeparator();
        }
    }
    TKloc* k = point.module;
    // Acknowledgements appear only outside edit mode for points with a module, each only while its
    // flag is set. The checked state comes from the snapshot and state taken when the menu opens.
    if (!m_edit && k != nullptr) {
        const TKlocLive live = k->liveSnapshot();
        const PointState& s = point.state;
        auto ack = [&](TextId text, const char* name, PointAck what) {
            QAction* a = item(text, name, [k, what] { acknowledgePoint(*k, what); });
            a->setCheckable(true);
            a->setChecked(ackChecked(live, s, what));
        };
        if (s.flags.forced)
            ack(txt::kMapForced, "MenuAckForced", PointAck::Forced);
        if (s.flags.longOpen)
            ack(txt::kMapLongOpen, "MenuAckLongOpen", PointAck::LongOpen);
        if (s.flags.doorMode == 1)
            ack(txt::kMapUnblocked, "MenuAckUnblocked", PointAck::Unblocked);
        if (s.flags.doorMode == 2)
            ack(txt::kMapBlocked, "MenuAckBlocked", PointAck::Blocked);
        if (s.flags.groupActive[kGroupModule])
            ack(txt::kMapModuleState, "MenuAckModule", PointAck::Module);
        if (s.flags.groupActive[kGroupPower])
            ack(txt::kMapPowerState, "MenuAckPower", PointAck::Power);
        if (s.flags.groupActive[kGroupTerminals])
            ack(txt::kMapTerminalsState, "MenuAckTerminals", PointAck::Terminals);
        if (point.rec.option(kOptUnblock)) {
            menu->addSeparator();
            const DoorAction door = doorAction(live);
            const int address = k->address();
            // The module is looked up again by address when chosen, so a module gone from the
            // configuration, or a missing queue, makes the action do nothing. The job is queued
            // only after a Yes, with No as the default button, and after the log line is written.
            item(door.caption, "MenuDoor", [this, door, address] {
                TKloc* m = m_ctx.config != nullptr ? m_ctx.config->modules.moduleByAddress(address) : nullptr;
                if (m == nullptr || m_ctx.queue == nullptr)
                    return;
                if (messageBoxes().question(this, windowTitle(), tx(door.question),
                                            QMessageBox::Yes | QMessageBox::No,
                                            QMessageBox::No) != QMessageBox::Yes)
                    return;
                logWrite(door.logLine);
                m_ctx.queue->add(address, m, 1, kTransferAll, door.job);
            });
        }
    }
    // Settings and reversing appear only in edit mode with the service right; reversing flips the
    // option that doorLeaf reads when painting.
    if (m_edit && service) {
        menu->addSeparator();
        item(txt::kMapPointSettings, "MenuPointSettings", [this, &point] { openPointSettings(point); });
        if (isDoor(point.rec)) {
            menu->addSeparator();
            item(txt::kMapReverse, "MenuReverse", [this, &point] {
                point.rec.setOption(kOptReversed, !point.rec.option(kOptReversed));
                m_canvas->update();
            });
        }
    }
    // The user-picture item appears in either mode, whenever the point's option is set.
    if (point.rec.option(kOptUserPicture))
        item(txt::kMapUserPicture, "MenuUserPicture", [this, &point] {
            if (TForm2* u = userWindow(point)) {
                u->show();
                u->raise();
            }
        });
    return menu;
}

void TFEditMaps::openPointSettings(TAL_Pnt& point) {
    // The dialog writes each change straight into the record, so the maps are written after it
    // closes whatever was changed.
    TFPropEntry dialog(point, hintOf(point), this);
    dialog.exec();
    if (m_ctx.writeMaps)
        m_ctx.writeMaps();
}

void TFEditMaps::addWebButton() {
    auto b = std::make_unique<TWeb_Button>();
    // Each new button starts at m_nextButton, which then moves by (10, 10), so successive buttons
    // do not stack exactly.
    b->rec.setMapNumber(m_map.number());
    b->rec.setLeft(m_nextButton.x());
    b->rec.setTop(m_nextButton.y());
    m_map.buttons.push_back(std::move(b));
    m_nextButton += QPoint(10, 10);
    buildButtons();
}

bool TFEditMaps::openButtonLink(const TWeb_Button& button) {
    const auto url = webButtonUrl(button.rec.link());
    // A link webButtonUrl refuses draws a warning only when it is not empty; both cases return
    // false. An accepted link opens only if openUrl is set, and returns its result.
    if (!url) {
        if (!button.rec.link().empty())
            messageBoxes().warning(this, windowTitle(), q(trf(txt::kMapLinkRefused, {button.rec.link()})));
        return false;
    }
    return m_ctx.openUrl && m_ctx.openUrl(*url);
}

// Every old widget is deleted and all are made again from m_map.buttons; the lambdas keep raw
// button pointers, which are only valid until the button list changes, and each change triggers
// this rebuild.
void TFEditMaps::buildButtons() {
    for (const auto& w : m_buttonWidgets)
        delete w.data();
    m_buttonWidgets.clear();
    for (const auto& bp : m_map.buttons) {
        TWeb_Button* b = bp.get();
        auto* button = new QToolButton(m_canvas);
        button->setObjectName("WebButton");
        button->setIcon(webButtonIcon());
        button->setIconSize(QSize(28, 28));
        button->setFixedSize(35, 35);
        button->move(b->rec.left(), b->rec.top());
        connect(button, &QToolButton::clicked, this, [this, b] {
            // A click follows the link only outside edit mode.
            if (!m_edit)
                openButtonLink(*b);
        });
        button->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(button, &QToolButton::customContextMenuRequested, this, [this, b, button](QPoint at) {
            if (!(m_ctx.serviceRight && m_ctx.serviceRight()))
                return;
            auto* menu = new QMenu(this);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            QAction* e = menu->addAction(tx(txt::kMapEdit), this, [this] { setEditMode(!m_edit); });
            e->setCheckable(true);
            e->setChecked(m_edit);
            if (m_edit)
                menu->addAction(tx(txt::kMapRemovePoint), this, [this, b] {
                    m_map.removeButton(b);
                    // The rebuild is put off to the event loop so the widgets are not deleted
                    // while this menu action is still being handled.
                    QTimer::singleShot(0, this, [this] { buildButtons(); });
                });
            menu->popup(button->mapToGlobal(at));
        });
        button->show();
        m_buttonWidgets.emplace_back(button);
        if (m_edit) {
            // In edit mode a link field sits just under the 35-pixel button, and each edit goes
            // straight into the record.
            auto* field = new QLineEdit(q(b->rec.link()), m_canvas);
            field->setObjectName("WebLink");
            field->setFixedWidth(200);
            field->setStyleSheet("background: cyan");
            field->move(b->rec.left(), b->rec.top() + 36);
            connect(field, &QLineEdit::textEdited, this,
                    [b](const QString& t) { b->rec.setLink(t.toStdString()); });
            field->show();
            m_buttonWidgets.emplace_back(field);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// The point settings

TFPropEntry::TFPropEntry(TAL_Pnt& point, const QString& hint, QWidget* parent)
    : QDialog(parent), m_point(point) {
    setObjectName("FPropEntry");
    setWindowTitle(tx(txt::kMapPointSettings) + " : " + hint);
    auto* v = new QVBoxLayout(this);
    auto* group = new QGroupBox(tx(txt::kMapSignalGroup), this);
    auto* g = new QVBoxLayout(group);
    auto box = [&](TextId text, QWidget* parentBox, QVBoxLayout* layout) {
        auto* c = new QCheckBox(tx(text), parentBox);
        layout->addWidget(c);
        // Every click stores all options at once and then reads them back through showOptions, so
        // the record decides what the boxes show.
        connect(c, &QCheckBox::clicked, this, [this] { store(); });
        return c;
    };
    m_door = box(txt::kMapDoorState, group, g);
    m_gong = box(txt::kMapGong, group, g);
    auto* longOpen = new QGroupBox(tx(txt::kMapLongOpen), group);
    auto* l = new QVBoxLayout(longOpen);
    auto radio = [&](TextId text) {
        auto* r = new QRadioButton(tx(text), longOpen);
        l->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { store(); });
        return r;
    };
    m_none = radio(txt::kMapNoLongOpen);
    m_asGong = radio(txt::kMapLongAsGong);
    m_asAlarm = radio(txt::kMapLongAsAlarm);
    g->addWidget(longOpen);
    m_module = box(txt::kMapModuleState, group, g);
    m_power = box(txt::kMapPowerState, group, g);
    m_terminals = box(txt::kMapTerminalsState, group, g);
    v->addWidget(group);
    m_unblock = box(txt::kMapUnblocking, this, v);
    m_picture = box(txt::kMapUserPicture, this, v);
    showOptions();
}

void TFPropEntry::store() {
    PointRecord& r = m_point.rec;
    r.setOption(kOptDoorState, m_door->isChecked());
    r.setOption(kOptGong, m_gong->isChecked());
    r.setOption(kOptLongAsGong, m_asGong->isChecked());
    r.setOption(kOptLongAsAlarm, m_asAlarm->isChecked());
    r.setOption(kOptModule, m_module->isChecked());
    r.setOption(kOptPower, m_power->isChecked());
    r.setOption(kOptTerminals, m_terminals->isChecked());
    r.setOption(kOptUnblock, m_unblock->isChecked());
    r.setOption(kOptUserPicture, m_picture->isChecked());
    // Any edit clears the new-point option.
    r.setOption(kOptNew, false);
    showOptions();
}

void TFPropEntry::showOptions() {
    const PointRecord& r = m_point.rec;
    m_door->setChecked(r.option(kOptDoorState));
    m_gong->setChecked(r.option(kOptGong));
    m_asGong->setChecked(r.option(kOptLongAsGong));
    // When both long-open options are set, gong wins: the record shows as "as gong", and the alarm
    // radio is checked only when the gong option is off.
    m_asAlarm->setChecked(!r.option(kOptLongAsGong) && r.option(kOptLongAsAlarm));
    m_none->setChecked(!r.option(kOptLongAsGong) && !r.option(kOptLongAsAlarm));
    m_module->setChecked(r.option(kOptModule));
    m_power->setChecked(r.option(kOptPower));
    m_terminals->setChecked(r.option(kOptTerminals));
    m_unblock->setChecked(r.option(kOptUnblock));
    m_picture->setChecked(r.option(kOptUserPicture));
    // The gong and long-open choices are enabled only while the door state is checked; their
    // options stay in the record while disabled.
    const bool door = m_door->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(m_gong), static_cast<QWidget*>(m_none),
                       static_cast<QWidget*>(m_asGong), static_cast<QWidget*>(m_asAlarm)})
        w->setEnabled(door);
}

} // namespace vorta::ui
