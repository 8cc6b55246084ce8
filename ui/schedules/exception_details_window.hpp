#pragma once
// TFTygodnie_I_wyjatki, "Szczegóły wyjątków": the exceptional daily schedules (add, remove, rename) with
// their frames (add, edit, remove the selected one), and the values of (weekly schedule, exception) in two
// views: per weekly schedule (a row per exception) or per exception (a row per weekly schedule), with
// previous / next. A value cell offers "Dostęp", "Brak dostępu", "   -----" and every exceptional daily
// schedule. Changes go through the core operations under the model lock; read-only while a job runs.
#include <QWidget>
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace vorta {
class Configuration;
struct SchedResult;
} // namespace vorta

namespace vorta::ui {

class ExceptionDetailsWindow final : public QWidget {
    Q_OBJECT
public:
    ExceptionDetailsWindow(Configuration& config, QWidget* parent = nullptr);
    void setJobRunning(std::function<bool()> running) { m_jobRunning = std::move(running); }

    /// Per weekly schedule w (rows: exceptions) or per exception p (rows: weekly schedules).
    void showWeekly(int weekly);
    void showException(int position);
    void toggleView();
    void previous();
    void next();
    void refresh();

    void addSchedule();
    void removeSchedule();
    void addFrame();
    void removeFrame();
    /// Stores the value of a values row (0, 255, 170 or an exceptional schedule number).
    void setRowValue(int row, int value);

    bool perWeekly() const { return m_perWeekly; }
    int shownWeekly() const { return m_weekly; }
    int shownException() const { return m_exception; }
    QTableWidget* scheduleList() const { return m_schedules; }
    QTableWidget* frameList() const { return m_frames; }
    QTableWidget* valueGrid() const { return m_values; }
    QLabel* viewLabel() const { return m_viewLabel; }
    /// The value combo of a values row.
    QComboBox* valueBox(int row) const;

signals:
    void configurationChanged();

private:
    void build();
    void showFrames();
    void report(const SchedResult& r);
    void frameEdited(QTableWidgetItem* item);
    void scheduleEdited(QTableWidgetItem* item);
    int selectedSchedule() const;
    bool readOnly() const { return m_jobRunning && m_jobRunning(); }

    Configuration& m_config;
    std::function<bool()> m_jobRunning;
    bool m_perWeekly = true;
    bool m_filling = false;
    int m_weekly = 0;
    int m_exception = 0;
    std::vector<int> m_rowKeys; // the exception position or weekly number of each values row
    std::vector<int> m_scheduleRows;
    QTableWidget* m_schedules = nullptr;
    QTableWidget* m_frames = nullptr;
    QTableWidget* m_values = nullptr;
    QLabel* m_viewLabel = nullptr;
};

} // namespace vorta::ui
