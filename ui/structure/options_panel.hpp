#pragma once
// The options panel of the module list window: the name, the description and the option controls of the
// selected module. Each control edits only the bits of its own option under the module's image lock; the
// conversions live in core/app/structure_rules and core/app/option_rules.
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace vorta {
class TKloc;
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

    QLineEdit* nameEdit() const { return m_name; }
    QLineEdit* descriptionEdit() const { return m_description; }
    QSpinBox* accessTimeBox() const { return m_accessTime; }
    QSpinBox* doorOpenTimeBox() const { return m_doorTime; }
    QSpinBox* outputTimeBox(int output) const { return m_outTime[output]; }
    QCheckBox* outputMinutesBox(int output) const { return m_outMinutes[output]; }
    QSpinBox* clockCorrectionBox() const { return m_clockCorr; }
    QSpinBox* sensitivityBox(int input) const { return m_sensitivity[input]; }

signals:
    /// An option of the module was changed by the user.
    void optionsEdited();
    /// The name or the description of the module record was changed by the user.
    void recordEdited();

private:
    void optionEdited(int option, std::uint8_t value);

    TKloc* m_module = nullptr;
    bool m_filling = false;

    QLineEdit* m_name = nullptr;
    QLineEdit* m_description = nullptr;
    QSpinBox* m_accessTime = nullptr;
    QSpinBox* m_doorTime = nullptr;
    QSpinBox* m_outTime[2] = {nullptr, nullptr};
    QCheckBox* m_outMinutes[2] = {nullptr, nullptr};
    QSpinBox* m_clockCorr = nullptr;
    QSpinBox* m_sensitivity[5] = {};
};

} // namespace vorta::ui
