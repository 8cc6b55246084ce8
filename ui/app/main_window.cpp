#include "ui/app/main_window.hpp"

#include "core/sys/version.hpp"

namespace vorta::ui {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromUtf8(kWindowCaption));
    resize(800, 600);
}

} // namespace vorta::ui
