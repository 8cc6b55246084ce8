#pragma once
// Window placement for Qt windows: the stored rules of core/app applied to a QWidget.
#include <QString>

#include "ui/common/ui_text.hpp"

class QWidget;

namespace vorta::ui {

/// Restores position (and size with withSize) from "\Poz\" + name.
void restoreWindow(QWidget* w, const char* name, bool withSize);
void saveWindow(QWidget* w, const char* name, bool withSize);

} // namespace vorta::ui
