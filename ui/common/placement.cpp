/*
 * Places windows when they are shown through a Placer child object that filters the window's
 * events. restoreWindow reads the stored place from settings, saveWindow writes it back, and
 * anchorWindow supplies a corner function whose point replaces the stored place at each show.
 * Placer::place gathers the window size, frame extents, minimum height, the visible parent's frame
 * and every screen's available geometry, and placeWindow returns the rectangle to resize and move
 * to. A Placer also closes a non-dialog child window on a bare Esc.
 */
#include "ui/common/placement.hpp"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

#include "core/app/settings_rules.hpp"
#include "core/app/window_place.hpp"
#include "core/sys/settings.hpp"
#include "core/text/text.hpp"

namespace vorta::ui {

namespace {

WinRect rectOf(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// A hidden window, or one whose frame equals its geometry, gives no usable extents.
bool hasFrame(const QWidget* w) { return w->isVisible() && w->frameGeometry() != w->geometry(); }

FrameExtents extentsOf(const QWidget* w) {
    const QRect f = w->frameGeometry();
    const QRect g = w->geometry();
    // Each extent is how far the frame reaches past the client area on that side; frame 0,0 to
    // 809,629 around geometry 4,24 to 805,625 gives 4, 24, 4, 4.
    return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
}

/// The window's frame: its own once shown, else the frame of a shown window of the program (the same
/// window manager draws both), else none.
FrameExtents frameFor(const QWidget* w) {
    if (hasFrame(w))
        return extentsOf(w);
    if (const QWidget* p = w->parentWidget(); p != nullptr && hasFrame(p->window()))
        return extentsOf(p->window());
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top != w && hasFrame(top))
            return extentsOf(top);
    }
    return {};
}

/// Places the window when it is shown and closes a window with a parent on an Esc its controls left.
class Placer final : public QObject {
public:
    // Parented to the window, so it is deleted with it; the object name is what placerOf looks up.
    Placer(QWidget* w, std::optional<WinRect> stored) : QObject(w), m_window(w), m_stored(stored) {
        setObjectName(QStringLiteral("vortaPlacer"));
        w->installEventFilter(this);
    }
    void setStored(std::optional<WinRect> stored) {
        m_stored = stored;
        // m_pending makes the next Show place the window again.
        m_pending = true;
    }
    void setAnchor(std::function<QPoint()> corner) {
        m_anchor = std::move(corner);
        m_pending = true;
    }
    bool anchored() const { return m_anchor != nullptr; }
    void place() {
        m_pending = false;
        QWidget* w = m_window;
        PlaceRequest r;
        r.width = w->width();
        r.height = w->height();
        r.frame = frameFor(w);
        r.stored = m_stored;
        if (m_anchor) {
            const QPoint c = m_anchor();
            r.stored = WinRect{c.x(), c.y(), 0, 0};
        }
        // placeWindow gets the larger of the set minimum and the layout's hint; 0 and 240 give
        // 240.
        r.minHeight = std::max(w->minimumHeight(), w->minimumSizeHint().height());
        if (QWidget* p = w->parentWidget(); p != nullptr && p->window()->isVisible()) {
            QWidget* pw = p->window();
            r.parentFrame = rectOf(pw->frameGeometry());
            // The parent's title bar and menu (and tool bar) stay uncovered.
            r.parentKeep = pw->geometry().top() - pw->frameGeometry().top();
            if (auto* mw = qobject_cast<QMainWindow*>(pw); mw != nullptr && mw->centralWidget() != nullptr)
                r.parentKeep += mw->centralWidget()->y();
        }
        // The primary screen is listed first; the loop skips it so it is not listed twice.
        std::vector<WinRect> screens;
        if (QScreen* primary = QGuiApplication::primaryScreen(); primary != nullptr)
            screens.push_back(rectOf(primary->availableGeometry()));
        for (QScreen* s : QGuiApplication::screens()) {
            if (s != QGuiApplication::primaryScreen())
                screens.push_back(rectOf(s->availableGeometry()));
        }
        const WinRect at = placeWindow(r, screens);
        // Resizing only when the size changed spares an unchanged window a resize event.
        if (at.width != w->width() || at.height != w->height())
            w->resize(at.width, at.height);
        w->move(at.left, at.top);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != m_window)
            return false;
        if (e->type() == QEvent::Show) {
            m_shown = true;
            // Only the first show after construction, setStored or setAnchor places the window; an
            // anchored window is placed on every show since its corner may have moved.
            if (m_pending || anchored())
                place();
        } else if (e->type() == QEvent::KeyPress && m_window->parentWidget() != nullptr &&
                   qobject_cast<QDialog*>(m_window) == nullptr) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
                m_window->close();
                // Returning true consumes the key so the window's own handler never sees it.
                return true;
            }
        }
        return false;
    }

public:
    bool shown() const { return m_shown; }

private:
    QWidget* m_window;
    std::optional<WinRect> m_stored;
    std::function<QPoint()> m_anchor;
    bool m_pending = true;
    bool m_shown = false;
};

Placer* placerOf(QWidget* w) {
    // Placer has no meta-object of its own, so it is found by its unique name.
    return static_cast<Placer*>(
        w->findChild<QObject*>(QStringLiteral("vortaPlacer"), Qt::FindDirectChildrenOnly));
}

} // namespace

void restoreWindow(QWidget* w, const char* name, bool withSize) {
    std::optional<WinRect> stored;
    if (Settings* s = settings(); s != nullptr && name != nullptr) {
        const Placement p = restorePlacement(*s, name, withSize, {w->x(), w->y(), w->width(), w->height()});
        if (withSize)
            w->resize(p.width, p.height);
        // Only a place actually stored gives a position; otherwise stored stays empty and
        // placeWindow picks one.
        if (hasStoredPlace(*s, name))
            stored = WinRect{p.left, p.top, 0, 0};
    }
    Placer* placer = placerOf(w);
    // A second restore reuses the window's Placer instead of adding another filter.
    if (placer == nullptr)
        placer = new Placer(w, stored);
    else
        placer->setStored(stored);
    // A visible window gets no further Show event, so it is placed now.
    if (w->isVisible())
        placer->place();
}

void saveWindow(QWidget* w, const char* name, bool withSize) {
    Settings* s = settings();
    if (s == nullptr)
        return;
    // A window never shown has no place of its own yet; storing its 0,0 would pin it to the corner.
    if (const Placer* placer = placerOf(w); placer != nullptr && (!placer->shown() || placer->anchored()))
        return;
    // Reached only for a window shown at least once and not anchored, since an anchored window is
    // placed from its corner at each show.
    savePlacement(*s, name, withSize, {w->x(), w->y(), w->width(), w->height()});
}

void anchorWindow(QWidget* w, std::function<QPoint()> corner) {
    Placer* placer = placerOf(w);
    if (placer == nullptr)
        placer = new Placer(w, std::nullopt);
    // Setting the anchor marks placement pending; a visible window is placed at once as it will
    // see no Show.
    placer->setAnchor(std::move(corner));
    if (w->isVisible())
        placer->place();
}

} // namespace vorta::ui
