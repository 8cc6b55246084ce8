#pragma once
// The module list window ("Lista modułów"): one row per module of the open configuration sorted by
// address with its connection, state and data-change pictures and a hint, the status bar with the module
// clock and the converter, the refresh timer, the per-module actions (add, remove, read, write) and the
// options panel of the selected module. Rules that can be wrong live in core/app/structure_rules.
#include <QDialog>
#include <QTimer>
#include <functional>
#include <vector>

#include "core/app/structure_rules.hpp"

class QLabel;
class QPushButton;
class QTableWidget;

namespace vorta {
class Configuration;
class TKloc;
class TKolejka;
} // namespace vorta

namespace vorta::ui {

class ModuleOptionsPanel;

/// A small picture of a module state, drawn in code.
QPixmap statePixmap(StatePicture picture);

class TLstDev final : public QDialog {
    Q_OBJECT
public:
    TLstDev(Configuration& config, TKolejka& queue, std::function<bool()> portOpen,
            QWidget* parent = nullptr);

    /// Rebuilds the rows from the module set (after loading, adding or removing).
    void redrawAll();
    /// One pass of the refresh timer: pictures, hints, status bar and buttons.
    void refresh();
    QTimer& refreshTimer() { return m_timer; }

    /// Selects the row of an address; false when there is no such module.
    bool selectAddress(int address);
    TKloc* selectedModule() const;

    // Actions (the buttons ask their questions, then call these).
    /// "Dodaj" with the entered address text; true when the module was added.
    bool addModule(const QString& addressText);
    void removeSelected();
    void readSelected();
    void writeSelected();

    QTableWidget* grid() const { return m_grid; }
    QPushButton* readButton() const { return m_read; }
    QPushButton* writeButton() const { return m_write; }
    QPushButton* removeButton() const { return m_remove; }
    ModuleOptionsPanel* optionsPanel() const { return m_options; }
    QLabel* modulePanel() const { return m_timePanel; }

signals:
    /// The module set or a module record changed: the configuration must be saved.
    void moduleSetChanged();

private:
    void fillOptions();
    void updateButtons();
    void askAndAdd();

    Configuration& m_config;
    TKolejka& m_queue;
    std::function<bool()> m_portOpen;
    QTimer m_timer;
    std::vector<int> m_rows; ///< the address of each row

    QTableWidget* m_grid = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_write = nullptr;
    ModuleOptionsPanel* m_options = nullptr;
    QLabel* m_timePanel = nullptr;
    QLabel* m_converter = nullptr;
};

} // namespace vorta::ui
