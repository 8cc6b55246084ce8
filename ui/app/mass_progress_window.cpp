/*
 * Shows an application-modal progress window for a mass job over many modules. start records the
 * total, sets the title, resets the bar and shows the window with the bar hidden. Each step then
 * hands the total, the remaining count and the end flag to massProgressView, which decides whether
 * to close the window, whether to show the bar and where to set it.
 */
#include "ui/app/mass_progress_window.hpp"

#include <QProgressBar>
#include <QVBoxLayout>

#include "core/app/mass_progress.hpp"

namespace vorta::ui {

MassProgressWindow::MassProgressWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("MassProgressWindow"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    m_bar = new QProgressBar(this);
    layout->addWidget(m_bar);
    resize(360, 70);
}

void MassProgressWindow::start(const QString& title, int total) {
    m_total = total;
    setWindowTitle(title);
    // The upper bound is at least 1, so a total of 0 still gives the bar a valid range.
    m_bar->setRange(0, std::max(total, 1));
    m_bar->setValue(0);
    m_bar->hide();
    show();
    raise();
}

bool MassProgressWindow::step(int remaining, bool finished) {
    const MassProgressView v = massProgressView(m_total, remaining, finished);
    if (v.close) {
        hide();
        return true;
    }
    m_bar->setVisible(v.showBar);
    m_bar->setValue(v.position);
    return false;
}

} // namespace vorta::ui
