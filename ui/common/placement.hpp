#pragma once
// Window placement for Qt windows: the stored place of core/app applied to a QWidget when it is shown, or,
// without one, the window centred on its parent below the parent's menu; either way the whole frame ends on
// a screen (core/app/window_place.hpp). Windows placed here close with Esc like dialogs.
#include <QPoint>
#include <QString>
#include <functional>

#include "ui/common/ui_text.hpp"

class QWidget;

namespace vorta::ui {

/// Restores the size now (with withSize) and the position from "\Poz\" + name when the window is shown
/// (at once when it is visible); name nullptr: nothing stored, the window opens centred on its parent.
void restoreWindow(QWidget* w, const char* name, bool withSize);
/// Saves the place under "\\Poz\\" + name; nothing for a window never shown or one anchored below.
void saveWindow(QWidget* w, const char* name, bool withSize);
/// Each time the window is shown its frame's top-left corner goes to corner() (screen coordinates, asked
/// then, so it follows the window it belongs to), moved like a stored place so that the whole frame lies on
/// a screen. Its place belongs to what it is anchored to: saveWindow stores nothing for it.
void anchorWindow(QWidget* w, std::function<QPoint()> corner);

} // namespace vorta::ui
