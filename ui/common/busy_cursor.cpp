/*
 * Keeps at most one Qt override wait cursor: g_busy records whether it is pushed, so repeated
 * nonzero calls push it once and a single zero pops it.
 */
#include "ui/common/busy_cursor.hpp"

#include <QApplication>
#include <QCursor>

namespace vorta::ui {

namespace {
bool g_busy = false; // GUI thread only
}

void setBusyCursor(int busy) {
    if (busy != 0 && !g_busy) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        g_busy = true;
    } else if (busy == 0 && g_busy) {
        QApplication::restoreOverrideCursor();
        g_busy = false;
    }
}

bool busyCursorShown() { return g_busy; }

} // namespace vorta::ui
