#pragma once
// The attendance rule windows: the module grid shared by three windows (StrGridRegulyKKD), the rule list
// (TFLstRegRCP, "Reguły wejścia/wyjścia") and its editor (TFEditReg, "Przejścia"). The rules themselves
// (validation, saving in one transaction) are core/attendance/attendance_rules.hpp.
#include <QDialog>
#include <QTableWidget>

#include <functional>
#include <string>
#include <vector>

#include "core/attendance/attendance_rules.hpp"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace vorta {
class Configuration;
class TFDataMod;
} // namespace vorta

namespace vorta::ui {

struct GridModule {
    int address = 0;
    std::string name;
};
/// The modules in the order of the module list (taken under the model lock).
std::vector<GridModule> gridModulesOf(const Configuration* config);

/// One row per module: name, "Wejścia" A B, "Wyjścia" A B. Editable: a click (no modifier), Enter or Space
/// on an A/B cell toggles the terminal in that mask and removes it from the other.
class StrGridRegulyKKD final : public QTableWidget {
    Q_OBJECT
public:
    explicit StrGridRegulyKKD(QWidget* parent = nullptr);
    /// Shows the rule's roles: every module (allModules) or only the modules with a role.
    void showRule(const AttendanceRule& rule, const std::vector<GridModule>& modules, bool allModules);
    const AttendanceRule& rule() const { return m_rule; }
    void setEditable(bool on) { m_editable = on; }
    /// Toggles the cell at a row and column (2..5); what a click does.
    void toggleCell(int row, int column);

signals:
    void ruleEdited();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void redraw();
    AttendanceRule m_rule;
    std::vector<GridModule> m_rows;
    bool m_editable = false;
};

/// "Przejścia": the rule's name and every module's roles; OK validates and saves.
class TFEditReg final : public QDialog {
    Q_OBJECT
public:
    TFEditReg(TFDataMod& db, const Configuration* config, QWidget* parent = nullptr);
    /// Add mode: the proposed number and name, all masks cleared. Edit mode: the rule as stored.
    void startAdd(int number);
    void startEdit(const AttendanceRule& rule);
    StrGridRegulyKKD* grid() const { return m_grid; }
    QLineEdit* nameEdit() const { return m_name; }
    /// The number saved last (after OK).
    int savedNumber() const { return m_saved; }

public slots:
    void accept() override;

private:
    TFDataMod& m_db;
    const Configuration* m_config;
    StrGridRegulyKKD* m_grid = nullptr;
    QLineEdit* m_name = nullptr;
    bool m_adding = true;
    int m_saved = 0;
};

/// "Reguły wejścia/wyjścia": every rule; the selected one's modules below (read-only); "Dodaj", "Edytuj",
/// "Usuń", "OK" (the chosen rule goes to the presence report) and "Anuluj".
class TFLstRegRCP final : public QDialog {
    Q_OBJECT
public:
    TFLstRegRCP(TFDataMod& db, const Configuration* config, QWidget* parent = nullptr);
    /// Reloads the list and selects the rule of that number (or the first).
    void showWindow(int chosen);
    void reload(int select);
    QListWidget* list() const { return m_list; }
    StrGridRegulyKKD* grid() const { return m_grid; }
    TFEditReg* editor() const { return m_editor; }
    const std::vector<AttendanceRule>& rules() const { return m_rules; }
    void addRule();
    void editRule();
    void removeRule();

signals:
    void ruleChosen(const vorta::AttendanceRule& rule);
    void ruleRemoved(int number);

public slots:
    void accept() override;

private:
    void showSelected();
    TFDataMod& m_db;
    const Configuration* m_config;
    QListWidget* m_list = nullptr;
    StrGridRegulyKKD* m_grid = nullptr;
    TFEditReg* m_editor = nullptr;
    std::vector<AttendanceRule> m_rules;
};

/// The message of a refused or failed save ("" when saved).
QString ruleSaveMessage(RuleSave result, const TFDataMod& db);

} // namespace vorta::ui
