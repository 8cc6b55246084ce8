#pragma once
// TFWyjatki, "Kalendarz dat wyjątkowych": the exceptions in priority order (up / down, add, remove), the
// exception editor, eleven year tabs and the twelve months of the shown year with the days the exceptions
// cover. Days are marked with a double click (or Enter / space); "Utwórz wyjątek" makes an exception of
// the marked days. Every change goes through the core operations under the model lock; while a job runs
// the window only shows.
#include <QSet>
#include <QWidget>
#include <array>
#include <functional>

#include "core/schedules/exception_calendar.hpp"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabBar;
class QTableWidget;
class QTimer;

namespace vorta {
class Configuration;
}

namespace vorta::ui {

class ExceptionsWindow final : public QWidget {
    Q_OBJECT
public:
    ExceptionsWindow(Configuration& config, QWidget* parent = nullptr);

    void setJobRunning(std::function<bool()> running) { m_jobRunning = std::move(running); }
    /// Shows a year (the tabs follow) and rebuilds everything from the model.
    void showYear(int year);
    void refresh();
    int shownYear() const { return m_year; }
    bool readOnly() const { return m_readOnly; }

    void addException();
    void removeException();
    void moveUp();
    void moveDown();
    /// "Zastosuj": the editor into the selected exception.
    void applyEditor();
    /// Marks or unmarks a day of the shown year; "Utwórz wyjątek" and "Usuń zaznaczenie".
    void toggleMark(int month, int day);
    void createFromMarks();
    void clearMarks();

    QListWidget* list() const { return m_list; }
    QTabBar* yearTabs() const { return m_tabs; }
    /// The month table (1..12).
    QTableWidget* month(int m) const { return m_months[static_cast<std::size_t>(m - 1)]; }
    QLineEdit* nameField() const { return m_name; }
    QLineEdit* startField() const { return m_start; }
    QLineEdit* endField() const { return m_end; }
    QSpinBox* startYearField() const { return m_startYear; }
    QSpinBox* endYearField() const { return m_endYear; }
    QCheckBox* everyYearBox() const { return m_everyYear; }
    QCheckBox* oneDayBox() const { return m_oneDay; }
    QPushButton* button(const char* name) const;
    /// The covering exceptions of a day cell as drawn (priority positions).
    std::vector<int> coverageOf(int month, int day) const;

signals:
    void configurationChanged();
    /// "Szczegóły" on the selected exception (1-based).
    void detailsRequested(int position);

private:
    void build();
    void drawCalendar();
    void showEditor();
    void updateReadOnly();
    void report(const SchedResult& r);
    int selected() const; // 1-based position, 0 when none

    Configuration& m_config;
    std::function<bool()> m_jobRunning;
    bool m_readOnly = false;
    bool m_filling = false;
    int m_year = 2026;
    QSet<int> m_marked; // month * 100 + day of the shown year
    std::vector<std::vector<int>> m_coverage;
    QListWidget* m_list = nullptr;
    QTabBar* m_tabs = nullptr;
    std::array<QTableWidget*, 12> m_months{};
    QLineEdit* m_name = nullptr;
    QLineEdit* m_start = nullptr;
    QLineEdit* m_end = nullptr;
    QSpinBox* m_startYear = nullptr;
    QSpinBox* m_endYear = nullptr;
    QCheckBox* m_everyYear = nullptr;
    QCheckBox* m_oneDay = nullptr;
    QTimer* m_jobTimer = nullptr;
};

} // namespace vorta::ui
