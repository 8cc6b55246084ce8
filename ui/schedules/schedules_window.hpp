#pragma once
// TFHarmon, "Harmonogramy dostępu użytkowników": the weekly schedules (grid of the seven day values) above,
// the daily schedules with their frames and day bar below, the counters in the status line, and "Odczyt" /
// "Zapis" that queue the schedules read or write of all modules. Every change goes through the core
// schedule operations under the model lock; while a job runs the window only shows.
#include <QPoint>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/records/schedule_records.hpp"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class QTimer;

namespace vorta {
class Configuration;
class TKolejka;
struct SchedResult;
} // namespace vorta

namespace vorta::ui {

class ExceptionsWindow;
class ExceptionDetailsWindow;

/// A 24-hour bar: the frames in green, minutes covered twice or more in orange.
class DayBar final : public QWidget {
public:
    explicit DayBar(QWidget* parent = nullptr);
    void setFrames(std::vector<FrameValue> frames);
    const std::vector<FrameValue>& frames() const { return m_frames; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<FrameValue> m_frames;
};

class SchedulesWindow final : public QWidget {
    Q_OBJECT
public:
    SchedulesWindow(Configuration& config, TKolejka& queue, QWidget* parent = nullptr);

    /// Whether a job is running (the window is read-only meanwhile) and whether the link allows writing.
    void setJobRunning(std::function<bool()> running) { m_jobRunning = std::move(running); }
    void setCanWrite(std::function<bool()> canWrite) { m_canWrite = std::move(canWrite); }

    /// Rebuilds every list from the model (the selected schedules stay selected).
    void refresh();
    bool readOnly() const { return m_readOnly; }

    // The commands (buttons and menu).
    void addWeekly();
    void removeWeekly();
    void addDaily();
    void removeDaily();
    void addFrame();
    void removeFrame();
    void readSchedules();
    void writeSchedules();
    /// "Wyjątki": the exceptions calendar (TFWyjatki).
    void showExceptions();
    ExceptionsWindow* exceptionsWindow() const { return m_exceptions; }
    /// "Szczegóły wyjątków": the exception details on the selected weekly schedule (or exception position).
    void showExceptionDetails(int weekly, int exceptionPosition = 0);
    ExceptionDetailsWindow* detailsWindow() const { return m_details; }
    /// Stores a day value of the weekly schedule in a grid row (0 access, 255 no access, 1..254 daily).
    void setDayValue(int row, int day, int value);
    /// The values the list on a day cell offers: (value, text).
    std::vector<std::pair<int, QString>> dayChoices() const;

    QTableWidget* weeklyGrid() const { return m_weekly; }
    QTableWidget* dailyList() const { return m_daily; }
    QTableWidget* frameList() const { return m_frames; }
    QLineEdit* weeklyNumber() const { return m_weeklyNumber; }
    QLineEdit* dailyNumber() const { return m_dailyNumber; }
    DayBar* dayBar() const { return m_bar; }
    QLabel* statusLine() const { return m_status; }
    QPushButton* button(const char* name) const;
    /// The weekly schedule of a grid row and the daily schedule of a list row (0 when none).
    int weeklyOfRow(int row) const;
    int selectedDaily() const;

    /// The drag format of a daily schedule taken from the daily list (its number as text).
    static constexpr const char* kDailyMime = "application/x-vortalight-daily-schedule";
    /// Drags a daily schedule from the daily list and drops it onto a day cell of the weekly grid.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    /// The model changed: the main window marks the configuration for saving.
    void configurationChanged();

private:
    void build();
    void showDaily();
    void updateReadOnly();
    bool report(const SchedResult& r);
    void weeklyEdited(QTableWidgetItem* item);
    void dailyEdited(QTableWidgetItem* item);
    void frameEdited(QTableWidgetItem* item);
    void dayMenu(const QPoint& pos);

    Configuration& m_config;
    TKolejka& m_queue;
    std::function<bool()> m_jobRunning;
    std::function<bool()> m_canWrite;
    bool m_readOnly = false;
    bool m_filling = false;
    QPoint m_dragStart;
    std::vector<int> m_weeklyRows;
    std::vector<int> m_dailyRows;
    QTableWidget* m_weekly = nullptr;
    QTableWidget* m_daily = nullptr;
    QTableWidget* m_frames = nullptr;
    QLineEdit* m_weeklyNumber = nullptr;
    QLineEdit* m_dailyNumber = nullptr;
    DayBar* m_bar = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_jobTimer = nullptr;
    ExceptionsWindow* m_exceptions = nullptr;
    ExceptionDetailsWindow* m_details = nullptr;
};

} // namespace vorta::ui
