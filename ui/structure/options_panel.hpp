#pragma once
// The options panel of the module list window: the name, the description and every option control of the
// selected module, in tabs. Each control carries its option identifier (property "option") and edits only
// the bits of that option (or the byte pair of a time or date) under the module's image lock; the
// conversions and the rules between options live in core/app/structure_rules and core/app/option_rules.
#include <QHash>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/app/option_rules.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;

namespace vorta {
class TKloc;
class TModuleSet;
} // namespace vorta

namespace vorta::ui {

class ModuleOptionsPanel final : public QWidget {
    Q_OBJECT
public:
    explicit ModuleOptionsPanel(QWidget* parent = nullptr);

    /// Shows the options of a module (nullptr: none selected, the controls are cleared and disabled).
    void setModule(TKloc* module);
    TKloc* module() const { return m_module; }
    /// Shows the options of the current module again (after a read from the module, for example).
    void refill();
    /// Enables the transmission formats by the module's model (it may change with each module answer).
    void refreshModel();
    /// The modules looked through when "time pattern" is ticked (nullptr: none).
    void setModuleSet(const TModuleSet* modules) { m_modules = modules; }
    /// The weekly schedules offered for unblocking and blocking by schedule.
    void setWeeklySource(std::function<std::vector<WeeklyChoice>()> source);

    /// The (first) control that carries an option identifier, or nullptr.
    QWidget* control(int identifier) const { return m_controls.value(identifier, nullptr); }
    QCheckBox* checkBox(int identifier) const;
    QComboBox* comboBox(int identifier) const;

    QTabWidget* tabs() const { return m_tabs; }
    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QSpinBox* accessTimeBox() const { return m_accessTime; }
    QSpinBox* doorOpenTimeBox() const { return m_doorTime; }
    QSpinBox* outputTimeBox(int output) const { return m_outTime[output]; }
    QCheckBox* outputMinutesBox(int output) const { return m_outMinutes[output]; }
    QSpinBox* clockCorrectionBox() const { return m_clockCorr; }
    QSpinBox* sensitivityBox(int input) const { return m_sensitivity[input]; }
    QComboBox* inputClosedBox(int input) const { return m_inputClosed[input]; }
    /// Time fields and their check boxes: 0..3 unblocking start/end, blocking start/end; 4 the daily
    /// anti-passback reset.
    QLineEdit* timeEdit(int pair) const { return m_time[pair].edit; }
    QCheckBox* timeTickBox(int pair) const { return m_time[pair].tick; }
    /// 0 unblocking, 1 blocking.
    QComboBox* scheduleBox(int door) const { return m_schedule[door]; }
    QComboBox* backlightBox(int terminal) const { return m_backlight[terminal]; }
    QLineEdit* summerDateEdit(int which) const { return m_summerDate[which]; }
    QGroupBox* transmissionGroup() const { return m_transmission; }

signals:
    /// An option of the module was changed by the user.
    void optionsEdited();
    /// The name or the description of the module record was changed by the user.
    void recordEdited();

private:
    struct TimeField {
        int identifier = 0;
        QCheckBox* tick = nullptr;
        QLineEdit* edit = nullptr;
    };
    struct CheckOption {
        QCheckBox* box = nullptr;
        int identifier = 0;
    };
    struct ComboOption {
        QComboBox* box = nullptr;
        int identifier = 0;
    };

    QWidget* buildGeneral();
    QWidget* buildOutputs();
    QWidget* buildDoor();
    QWidget* buildAdditional();
    QWidget* buildLcd();
    QWidget* buildSummer();

    void bind(QWidget* w, int identifier);
    QCheckBox* addCheck(QWidget* parent, TextId caption, int identifier);
    QComboBox* addByteCombo(QWidget* parent, int identifier, TextId first, int count);
    QSpinBox* addSpin(QWidget* parent, int lo, int hi);
    TimeField makeTimeField(QWidget* parent, int identifier, int tickIdentifier);
    void timeTicked(const TimeField& field, bool on);
    void timeEntered(const TimeField& field);
    void doorChoiceChanged(int door, int index);
    void timePatternToggled(bool on);
    void fillSchedules(int door);
    void updateEnabling();

    /// Runs an edit of the options page under the image lock, then reports it and shows the result.
    void edit(const std::function<void(CellImage&)>& change);

    TKloc* m_module = nullptr;
    const TModuleSet* m_modules = nullptr;
    std::function<std::vector<WeeklyChoice>()> m_weekly;
    bool m_filling = false;
    QHash<int, QWidget*> m_controls;
    std::vector<CheckOption> m_checks;
    std::vector<ComboOption> m_byteCombos; ///< whole-byte options, item index = stored value

    QTabWidget* m_tabs = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QComboBox* m_inputType[5] = {};
    QComboBox* m_inputClosed[5] = {};
    QSpinBox* m_sensitivity[5] = {};
    QSpinBox* m_outTime[2] = {nullptr, nullptr};
    QCheckBox* m_outMinutes[2] = {nullptr, nullptr};
    QCheckBox* m_trigger[2][kOutputTriggerCount] = {};
    QSpinBox* m_accessTime = nullptr;
    QSpinBox* m_doorTime = nullptr;
    QComboBox* m_doorChoice[2] = {nullptr, nullptr};
    QComboBox* m_schedule[2] = {nullptr, nullptr};
    TimeField m_time[5];
    QCheckBox* m_doorStatus = nullptr;
    QCheckBox* m_unauthEvent = nullptr;
    QCheckBox* m_unauthAlarm = nullptr;
    QCheckBox* m_antiPassback = nullptr;
    QCheckBox* m_timePattern = nullptr;
    QSpinBox* m_acDelay = nullptr;
    QSpinBox* m_clockCorr = nullptr;
    QComboBox* m_keypad = nullptr;
    QComboBox* m_backlight[2] = {nullptr, nullptr};
    QGroupBox* m_transmission = nullptr;
    QLineEdit* m_summerDate[2] = {nullptr, nullptr};
};

} // namespace vorta::ui
