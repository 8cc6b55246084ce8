#pragma once
// The progress window of the long jobs: one row per module with its bar and state, the job's lines, the
// "Śledzenie" (tracking) box and "Przerwij", which sets the abort flag of the module in progress. It
// refuses to close while the job runs; "OK" closes it afterwards. It reads the JobList on its own timer and
// shows the current job only: a new job starts on a clean window. A finished module's row shows its outcome,
// the view follows the module in progress, and the job's end adds a line per module with its outcome.
#include <QDialog>
#include <QTimer>

#include "core/app/jobs/job_list.hpp"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace vorta::ui {

class JobProgressWindow final : public QDialog {
    Q_OBJECT
public:
    explicit JobProgressWindow(JobList& list, QWidget* parent = nullptr);

    /// Copies new lines and the entries' progress into the window (also run every 300 ms).
    void refresh();
    /// The job has ended: "Przerwij" is disabled, "OK" enabled and the window may close.
    void jobEnded();
    bool jobRunning() const { return m_running; }

    QTableWidget* rows() const { return m_rows; }
    QListWidget* lines() const { return m_lines; }
    QPushButton* abortButton() const { return m_abort; }
    QPushButton* okButton() const { return m_ok; }
    QCheckBox* tracking() const { return m_tracking; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    JobList& m_list;
    QTableWidget* m_rows = nullptr;
    QListWidget* m_lines = nullptr;
    QCheckBox* m_tracking = nullptr;
    QPushButton* m_abort = nullptr;
    QPushButton* m_ok = nullptr;
    QTimer m_timer;
    JobStart m_start;
    std::size_t m_lineCursor = 0;
    bool m_running = true;
    bool m_summarised = false;

    void startJob(const JobStart& start);
};

} // namespace vorta::ui
