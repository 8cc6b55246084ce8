#pragma once
// Window placement for Qt windows: the stored rules of core/app applied to a QWidget.
#include <QString>

class QWidget;

namespace vorta::ui {

QString tx(int id);
/// Restores position (and size with withSize) from "\Poz\" + name.
void restoreWindow(QWidget* w, const char* name, bool withSize);
void saveWindow(QWidget* w, const char* name, bool withSize);

} // namespace vorta::ui
