#pragma once
// The system settings window (TSetings): six pages chosen from a list, loaded from the open configuration
// when shown and applied when closed (the window closes only when the apply succeeds).
#include <QWidget>
#include <string>

#include "core/app/settings_apply.hpp"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace vorta::ui {

class Shell;

class SettingsWindow final : public QWidget {
    Q_OBJECT
public:
    enum Page { kInformation, kCommunication, kEvents, kInfoInput, kOther, kLanguages };
    SettingsWindow(Shell& shell, QWidget* parent);
    ~SettingsWindow() override;

    /// Loads the values from the model and shows the window.
    void showWindow();
    /// "Zamknij": without a configuration only closes; otherwise applies and closes on success.
    bool closeWindow();
    /// Runs the apply rules; false when refused (the window stays open).
    bool apply();
    /// Empties the fields and the model's names and description, and closes the window.
    void resetSettings();
    /// Leaving the daily time field; false when the value was refused.
    bool timeFieldLeft();
    void selectPage(int row);
    int currentPage() const;

    /// The values the controls hold now.
    SettingsValues windowValues() const;

    // Controls reached by tests and by the screenshot tool.
    QListWidget* pageList() const { return m_pages; }
    QLineEdit* identifierField() const { return m_identifier; }
    QLineEdit* descriptionField() const { return m_description; }
    QLineEdit* timeField() const { return m_time; }
    QComboBox* portBox() const { return m_port; }
    QCheckBox* autoExportBox() const { return m_autoExport; }
    QPushButton* clearHistoryButton() const { return m_clearHistory; }
    QSpinBox* hoursField() const { return m_hours; }
    QRadioButton* intervalChoice() const { return m_intervalChoice; }
    QRadioButton* dailyChoice() const { return m_daily; }
    QRadioButton* monthlyChoice() const { return m_monthly; }
    QComboBox* weekdayBox() const { return m_weekday; }
    QSpinBox* monthDayField() const { return m_monthDay; }
    QLineEdit* centralField() const { return m_central; }
    QCheckBox* centralPushBox() const { return m_centralPush; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadFromModel();
    void updateEnabling();
    void fillPorts();
    /// Stores the central store's settings when they changed and restarts the push; false (the window
    /// stays open) when the connection text holds a password.
    bool applyCentral();

    Shell& m_shell;
    SettingsValues m_stored;
    QListWidget* m_pages;
    QStackedWidget* m_stack;
    QLineEdit* m_description;
    QComboBox* m_port;
    QLineEdit* m_identifier;
    QLineEdit* m_exportFolder;
    QCheckBox* m_readout;
    QCheckBox* m_linesLimit;
    QSpinBox* m_lines;
    QCheckBox* m_autoExport;
    QRadioButton* m_csv;
    QRadioButton* m_excel;
    QRadioButton* m_allEvents;
    QRadioButton* m_newEvents;
    QRadioButton* m_daily;
    QRadioButton* m_weekly;
    QRadioButton* m_monthly;
    QComboBox* m_weekday;
    QSpinBox* m_monthDay;
    QRadioButton* m_atTime;
    QRadioButton* m_intervalChoice;
    QLineEdit* m_time;
    QSpinBox* m_hours;
    QLineEdit* m_info[4];
    QCheckBox* m_saveOnlyChanges;
    QCheckBox* m_userSync;
    QCheckBox* m_timeSync;
    QCheckBox* m_ledger;
    QPushButton* m_clearHistory;
    QLineEdit* m_central;     ///< "Central\<configuration>" "conninfo"
    QCheckBox* m_centralPush; ///< "Central\<configuration>" "push"
    std::string m_centralStored;
    bool m_centralPushStored = false;
    QListWidget* m_languages;
    bool m_loading = false;
};

} // namespace vorta::ui
