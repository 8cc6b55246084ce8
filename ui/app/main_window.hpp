#pragma once
// The main window shell: for now an empty window with the program caption.
#include <QMainWindow>

namespace vorta::ui {

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
};

} // namespace vorta::ui
