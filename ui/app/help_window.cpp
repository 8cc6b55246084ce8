/*
 * Shows one text document in a browser window: the user guide rendered as Markdown, or the licence
 * as plain text, read from a given folder. The window is built once with a single close button and
 * restored placement. showDocument loads the file, sets the title and brings the window forward,
 * or returns false and leaves the window as it was.
 */
#include "ui/app/help_window.hpp"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/text/ids_app.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName("FHelp");
    auto* lay = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    m_browser->setObjectName("HelpText");
    m_browser->setOpenExternalLinks(true);
    lay->addWidget(m_browser);
    auto* buttons = new QDialogButtonBox(this);
    // Our own caption: Qt's standard button would say "Close" in a Polish window.
    QPushButton* close = buttons->addButton(tx(txt::kClose), QDialogButtonBox::RejectRole);
    close->setObjectName("HelpClose");
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    lay->addWidget(buttons);
    resize(760, 620);
    restoreWindow(this, "FHelp", true);
}

bool HelpWindow::showDocument(const std::filesystem::path& folder, Document doc) {
    const std::filesystem::path file = folder / (doc == Document::Guide ? "USER-GUIDE.md" : "copyright");
    QFile in(QString::fromStdString(file.string()));
    // An empty folder is refused before any open is tried, so a bare file name is never looked up
    // relative to the working directory.
    if (folder.empty() || !in.open(QIODevice::ReadOnly))
        return false;
    // The whole file is read and decoded as UTF-8.
    const QString text = QString::fromUtf8(in.readAll());
    // The guide's pictures are named relative to its folder.
    m_browser->setSearchPaths({QString::fromStdString(folder.string())});
    if (doc == Document::Guide)
        m_browser->setMarkdown(text);
    else
        m_browser->setPlainText(text);
    // The title follows the document shown, so one window serves both documents.
    setWindowTitle(tx(doc == Document::Guide ? txt::kHelp : txt::kLicenceTitle));
    show();
    raise();
    activateWindow();
    return true;
}

} // namespace vorta::ui
