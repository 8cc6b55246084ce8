/*
 * Routes PDFs, links and folders to a function installed by the matching setter or, when none is
 * installed, to QDesktopServices. Each installed function lives in a function-local static built
 * on first use, and each setter moves the old one out and returns it so the caller can put it back
 * later.
 */
#include "ui/common/desktop.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace vorta::ui {

namespace {
PdfViewer& installed() {
    static PdfViewer viewer; // the GUI thread's alone
    return viewer;
}
LinkOpener& linkOpener() {
    static LinkOpener opener; // the GUI thread's alone
    return opener;
}
FolderOpener& installedOpener() {
    static FolderOpener opener; // the GUI thread's alone
    return opener;
}
} // namespace

bool openLink(const std::string& url) {
    if (linkOpener())
        return linkOpener()(url);
    // StrictMode makes a malformed address an invalid QUrl rather than a repaired one, so openUrl
    // gets nothing guessed.
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

LinkOpener setLinkOpener(LinkOpener opener) {
    // Moving out before assigning lets setLinkOpener with an empty function return the old opener
    // and leave the slot empty, which sends links to the desktop again.
    LinkOpener previous = std::move(linkOpener());
    linkOpener() = std::move(opener);
    return previous;
}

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

bool openFolder(const std::string& folder) {
    if (installedOpener())
        return installedOpener()(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(folder)));
}

FolderOpener setFolderOpener(FolderOpener opener) {
    FolderOpener previous = std::move(installedOpener());
    installedOpener() = std::move(opener);
    return previous;
}

} // namespace vorta::ui
