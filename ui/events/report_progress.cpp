/*
 * Builds the progress dialog from a file-name label, a bar and an abort button. The abort button,
 * Esc and the close button only emit stopRequested and never close the dialog. setProgress maps
 * the owner's done and total counts onto the bar, and the dialog ends only through finish().
 */
#include "ui/events/report_progress.hpp"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text/ids_reports.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

ReportProgressWindow::ReportProgressWindow(const QString& title, const QString& file, QWidget* parent)
    : QDialog(parent) {
    setObjectName("ReportProgress");
    setWindowTitle(title);
    auto* lay = new QVBoxLayout(this);
    m_file = new QLabel(q(trf(txt::kRepFileName, {file.toStdString()})), this);
    m_bar = new QProgressBar(this);
    // A range of 0..1 at value 0 shows an empty bar until the first setProgress call.
    m_bar->setRange(0, 1);
    m_bar->setValue(0);
    m_abort = new QPushButton(tx(txt::kRepAbort), this);
    m_abort->setObjectName("ButAbort");
    lay->addWidget(m_file);
    lay->addWidget(m_bar);
    lay->addWidget(m_abort, 0, Qt::AlignHCenter);
    connect(m_abort, &QPushButton::clicked, this, [this] {
        // Disabling the button keeps further clicks from emitting the signal again.
        m_abort->setEnabled(false);
        emit stopRequested();
    });
    resize(420, sizeHint().height());
}

void ReportProgressWindow::setProgress(qint64 done, qint64 total) {
    // QProgressBar counts in int: large counts are scaled to per mille.
    if (total > 1'000'000) {
        m_bar->setRange(0, 1000);
        // Example: done 500000 of total 2000000 gives 250 of 1000. The product done * 1000 is
        // computed in qint64.
        m_bar->setValue(static_cast<int>(done * 1000 / total));
    } else {
        // A total of 0 becomes 1 so the range is never empty, and a done count above the total is
        // clamped to it.
        m_bar->setRange(0, static_cast<int>(std::max<qint64>(total, 1)));
        m_bar->setValue(static_cast<int>(std::min(done, std::max<qint64>(total, 1))));
    }
}

void ReportProgressWindow::reject() {
    // QDialog::reject is not called, so the dialog stays open until finish().
    m_abort->setEnabled(false);
    emit stopRequested();
}

} // namespace vorta::ui
