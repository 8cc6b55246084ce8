#include "ui/common/placement.hpp"

#include <QWidget>

#include "core/app/settings_rules.hpp"
#include "core/sys/settings.hpp"
#include "core/text/text.hpp"

namespace vorta::ui {

void restoreWindow(QWidget* w, const char* name, bool withSize) {
    Settings* s = settings();
    if (s == nullptr)
        return;
    const Placement p = restorePlacement(*s, name, withSize, {w->x(), w->y(), w->width(), w->height()});
    w->move(p.left, p.top);
    if (withSize)
        w->resize(p.width, p.height);
}

void saveWindow(QWidget* w, const char* name, bool withSize) {
    Settings* s = settings();
    if (s == nullptr)
        return;
    savePlacement(*s, name, withSize, {w->x(), w->y(), w->width(), w->height()});
}

} // namespace vorta::ui
