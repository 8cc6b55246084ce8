#pragma once
// The list of modules whose data are not synchronised ("Brak synchronizacji danych!"): address, name
// and the data-change picture of each module whose change summary is not 0. "Komparacja" reads every
// module for the comparison; "Szczegóły" shows the grid.
#include <QDialog>
#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace vorta {
class Configuration;
class TKolejka;
} // namespace vorta

namespace vorta::ui {

class NonSyncWindow final : public QDialog {
    Q_OBJECT
public:
    NonSyncWindow(Configuration& config, TKolejka& queue, QWidget* parent = nullptr);
    ~NonSyncWindow() override;

    /// The window of the running job, brought to the front by "Komparacja" instead of a new read.
    /// Who queues the comparison of all modules (the main window, with its progress window); without it
    /// the window queues the job itself.
    void setCompareAll(std::function<bool()> compareAll) { m_compareAll = std::move(compareAll); }
    void setProgressWindow(std::function<QWidget*()> progressWindow) {
        m_progress = std::move(progressWindow);
    }

    /// "Odśwież": rebuilds the grid from the modules in address order; the selected module stays selected.
    void refresh();
    /// "Komparacja": raises the open progress window, or releases the module-side user copies of every
    /// module, clears the queue and queues the read of all modules for the comparison.
    void compareAll();
    /// "Szczegóły": shows the grid and enlarges the window.
    void showDetails();

    /// The address of each row.
    const std::vector<int>& addresses() const { return m_rows; }
    QTableWidget* grid() const { return m_grid; }
    QPushButton* refreshButton() const { return m_refresh; }
    QPushButton* compareButton() const { return m_compare; }
    QPushButton* detailsButton() const { return m_details; }

signals:
    /// A row was clicked: the module list selects that module.
    void moduleSelected(int address);
    /// The read of all modules for the comparison was queued.
    void compareAllQueued();

private:
    Configuration& m_config;
    TKolejka& m_queue;
    std::function<QWidget*()> m_progress;
    std::function<bool()> m_compareAll;
    std::vector<int> m_rows;
    QTableWidget* m_grid = nullptr;
    QPushButton* m_refresh = nullptr;
    QPushButton* m_compare = nullptr;
    QPushButton* m_details = nullptr;
};

} // namespace vorta::ui
