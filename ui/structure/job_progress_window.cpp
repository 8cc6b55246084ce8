/*
 * Shows the progress of the jobs a JobList runs, polling it every 300 ms. Each refresh appends the
 * list's lines past a cursor to the lower list and updates one row per module entry with a
 * progress bar, counting only from the entry and line where the current job started. A new job
 * number resets both views, so only the latest job is shown. jobEnded must be called when the job
 * finishes: it adds the per-module outcome summary once and enables OK, while closing and Escape
 * are refused as long as the job counts as running.
 */
#include "ui/structure/job_progress_window.hpp"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/text/ids_structure.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
QString t(TextId id) { return QString::fromStdString(vorta::tr(id)); }
} // namespace

// The dialog keeps a reference to the list, so the list must outlive it; the first startJob takes
// the job already under way as the baseline.
JobProgressWindow::JobProgressWindow(JobList& list, QWidget* parent) : QDialog(parent), m_list(list) {
    setWindowTitle(q(list.title()));
    m_rows = new QTableWidget(0, 2, this);
    m_rows->setHorizontalHeaderLabels({t(txt::kProgressColModule), t(txt::kProgressColState)});
    // Module names whole; the state takes the rest.
    m_rows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_rows->horizontalHeader()->setStretchLastSection(true);
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lines = new QListWidget(this);
    m_tracking = new QCheckBox(t(txt::kProgressTracking), this);
    m_abort = new QPushButton(t(txt::kProgressAbort), this);
    m_ok = new QPushButton(t(txt::kProgressOk), this);
    m_ok->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_tracking);
    buttons->addStretch();
    buttons->addWidget(m_abort);
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_rows, 2);
    layout->addWidget(m_lines, 1);
    layout->addLayout(buttons);
    // Abort only asks the list to stop; the dialog stays open until jobEnded clears m_running.
    connect(m_abort, &QPushButton::clicked, this, [this] { m_list.requestAbort(); });
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // jobEnded is what enables OK, but this check still ignores clicks while a job runs.
        if (!m_running)
            accept();
    });
    connect(m_tracking, &QCheckBox::toggled, this, [this] { refresh(); });
    connect(&m_timer, &QTimer::timeout, this, &JobProgressWindow::refresh);
    m_timer.start(300);
    resize(640, 440);
    startJob(m_list.jobStart());
    refresh();
}

void JobProgressWindow::startJob(const JobStart& start) {
    m_start = start;
    m_lineCursor = start.line;
    m_lines->clear();
    m_rows->setRowCount(0);
    m_summarised = false;
}

void JobProgressWindow::refresh() {
    // The job number tells a new job apart: when it moves from 3 to 4, the rows and lines are
    // cleared and the cursor jumps to the new job's first line.
    if (const JobStart start = m_list.jobStart(); start.number != m_start.number)
        startJob(start); // a new job: the earlier one's rows and lines go
    setWindowTitle(q(m_list.title()));
    const int linesBefore = m_lines->count();
    for (const JobLine& line : m_list.linesFrom(m_lineCursor)) {
        // The cursor counts the lines already taken, so each line is appended exactly once across
        // polls.
        ++m_lineCursor;
        // Lines about a module are the tracking lines; the job's own lines are always shown.
        auto* item = new QListWidgetItem(q(line.text), m_lines);
        item->setData(Qt::UserRole, line.address);
        if (line.status == kLineError)
            item->setForeground(Qt::red);
    }
    for (int i = 0; i < m_lines->count(); ++i) {
        QListWidgetItem* item = m_lines->item(i);
        // Summary lines carry no address, so they read as 0 and count as the job's own lines.
        const bool moduleLine = item->data(Qt::UserRole).toInt() != 0;
        // Visibility is recomputed for every line, so toggling tracking also hides or reveals
        // older lines; red lines (errors and failed outcomes) stay visible regardless.
        item->setHidden(moduleLine && !m_tracking->isChecked() && item->foreground() != QBrush(Qt::red));
    }
    if (m_lines->count() != linesBefore)
        m_lines->scrollToBottom();
    std::vector<JobEntry> entries = m_list.entries();
    // Entries before the job's start belong to earlier jobs; the min keeps the erase in range if
    // the list holds fewer.
    entries.erase(entries.begin(),
                  entries.begin() + static_cast<std::ptrdiff_t>(std::min(m_start.entry, entries.size())));
    const std::vector<ModuleResult> outcomes = m_list.outcomes();
    auto outcomeOf = [&](int address) -> const ModuleResult* {
        for (const ModuleResult& r : outcomes)
            if (r.address == address)
                return &r;
        return nullptr;
    };
    m_rows->setRowCount(static_cast<int>(entries.size()));
    int inProgress = -1;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const int row = static_cast<int>(i);
        const JobEntry& e = entries[i];
        // Rows and bars persist between polls and are created only when missing, so a row's name
        // is set once.
        if (m_rows->item(row, 0) == nullptr)
            m_rows->setItem(row, 0, new QTableWidgetItem(q(e.name)));
        auto* bar = qobject_cast<QProgressBar*>(m_rows->cellWidget(row, 1));
        if (bar == nullptr) {
            bar = new QProgressBar(m_rows);
            bar->setRange(0, 100);
            bar->setTextVisible(true);
            m_rows->setCellWidget(row, 1, bar);
        }
        const std::int32_t count = e.progress->count.load();
        const std::int32_t total = e.progress->total.load();
        const std::string text = progressText(count, total);
        // This relies on progressText returning an integer followed by exactly one character; the
        // bar takes that integer.
        bar->setValue(std::stoi(text.substr(0, text.size() - 1)));
        bar->setFormat(q(text));
        // If several modules are open, the last of them is the row scrolled into view.
        if (e.open) {
            inProgress = row;
            continue;
        }
        // A finished module shows how it ended, never a percentage it stopped at.
        if (const ModuleResult* r = outcomeOf(e.address)) {
            if (outcomeSucceeded(r->outcome))
                bar->setValue(100);
            bar->setFormat(q(text) + QStringLiteral(" – ") + q(outcomeText(r->outcome)));
        }
    }
    if (inProgress >= 0)
        m_rows->scrollToItem(m_rows->item(inProgress, 0));
}

void JobProgressWindow::jobEnded() {
    m_running = false;
    refresh();
    // m_summarised keeps a second jobEnded from repeating the summary; startJob clears it for the
    // next job.
    if (!m_summarised) {
        // One line per module with its outcome, as the command line prints them.
        m_summarised = true;
        const std::vector<ModuleResult> outcomes = m_list.outcomes();
        const std::vector<JobEntry> entries = m_list.entries();
        // A module gets one summary line per outcome with its address, and none if it has no
        // outcome.
        for (std::size_t i = m_start.entry; i < entries.size(); ++i) {
            for (const ModuleResult& r : outcomes) {
                if (r.address != entries[i].address)
                    continue;
                auto* item = new QListWidgetItem(q(entries[i].name + ": " + outcomeText(r.outcome)), m_lines);
                if (!outcomeSucceeded(r.outcome))
                    item->setForeground(Qt::red);
            }
        }
        m_lines->scrollToBottom();
    }
    m_abort->setEnabled(false);
    m_ok->setEnabled(true);
}

// While the job runs the close is refused; afterwards the poll timer stops before the dialog
// closes.
void JobProgressWindow::closeEvent(QCloseEvent* event) {
    if (m_running) {
        event->ignore();
        return;
    }
    m_timer.stop();
    QDialog::closeEvent(event);
}

// Escape goes through reject, so it is refused in the same way while the job runs.
void JobProgressWindow::reject() {
    if (!m_running)
        QDialog::reject();
}

} // namespace vorta::ui
