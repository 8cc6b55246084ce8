#include <QApplication>
#include <QMainWindow>

#include "core/sys/version.hpp"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QString::fromUtf8(vorta::kWindowCaption));
    window.show();
    return QApplication::exec();
}
