#include "ui/common/desktop.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace vorta::ui {

namespace {
PdfViewer& installed() {
    static PdfViewer viewer; // the GUI thread's alone
    return viewer;
}
} // namespace

bool showPdf(const std::string& path) {
    if (installed())
        return installed()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

PdfViewer setPdfViewer(PdfViewer viewer) {
    PdfViewer previous = std::move(installed());
    installed() = std::move(viewer);
    return previous;
}

} // namespace vorta::ui
