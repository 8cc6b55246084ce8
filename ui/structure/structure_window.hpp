#pragma once
// The module list window ("Lista modułów"): one row per module of the open configuration sorted by
// address with its connection, state and data-change pictures and a hint, the status bar with the module
// clock, the last transfer, the supply voltage and the converter, the refresh timer, the per-module
// actions (buttons, the "Moduł" menu and the list's context menu) and the options panel of the selected
// module. Rules that can be wrong live in core/app/structure_rules; bus work goes to the command queue.
#include <QDialog>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/app/structure_rules.hpp"

class QAction;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;

namespace vorta {
class Configuration;
class TChn;
class TKloc;
class TKolejka;
} // namespace vorta

namespace vorta::ui {

class ModuleOptionsPanel;

/// A small picture of a module state, drawn in code.
QPixmap statePixmap(StatePicture picture);
/// The data-change pictures of a module drawn over each other (column "D").
QPixmap changesPixmap(std::uint16_t changeFlags);

/// What the module list needs from the program around it; the main window fills these in. Every hook
/// may be left empty: the window then behaves as if the thing were absent.
struct StructureHooks {
    /// The converter answers, and whether a card reader is attached to it.
    std::function<bool()> converterPresent;
    std::function<bool()> cardReader;
    /// The setting "Zapisz tylko zmiany".
    std::function<bool()> writeOnlyChanges;
    std::function<void(bool)> setWriteOnlyChanges;
    /// The protocol engine and port the module search uses, and the opening and closing of the link
    /// (which stops and starts the worker) around the search.
    std::function<TChn*()> chn;
    std::function<std::string()> portName;
    std::function<void(bool open)> openCloseLink;
    /// The module state window shows: each refresh asks the selected module's state (job 28).
    std::function<bool()> alarmWindowShown;
};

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

    void setHooks(StructureHooks hooks);

    // Actions (the buttons ask their questions, then call these).
    /// "Dodaj" with the entered address text; true when the module was added.
    bool addModule(const QString& addressText);
    /// "Kopiuj moduł" from the selected module to the entered address; true when copied.
    bool copySelected(const QString& targetText);
    void removeSelected();
    void readSelected();
    void writeSelected();
    void registerSelected();
    void registerAll();
    void setClockSelected();
    void doorSelected();
    void defaultsSelected();
    /// "Wyszukaj": closes the link, searches the bus, adds the modules found and opens the link again.
    void searchModules();
    /// The addresses "Wyszukaj" asks (1..255 unless narrowed).
    void setSearchRange(int from, int to) {
        m_searchFrom = from;
        m_searchTo = to;
    }

    QTableWidget* grid() const { return m_grid; }
    QPushButton* readButton() const { return m_read; }
    QPushButton* writeButton() const { return m_write; }
    QPushButton* removeButton() const { return m_remove; }
    ModuleOptionsPanel* optionsPanel() const { return m_options; }
    QLabel* modulePanel() const { return m_timePanel; }
    QLabel* transferPanel() const { return m_transferPanel; }
    QLabel* voltagePanel() const { return m_voltagePanel; }
    QLabel* converterLabel() const { return m_converter; }
    QPushButton* copyButton() const { return m_copy; }
    QPushButton* registerButton() const { return m_register; }
    QPushButton* searchButton() const { return m_search; }
    QPushButton* setClockButton() const { return m_setClock; }
    QPushButton* doorButton() const { return m_door; }
    QPushButton* defaultsButton() const { return m_defaults; }
    QPushButton* eventsButton() const { return m_events; }
    QPushButton* moduleStateButton() const { return m_moduleState; }
    QPushButton* comparisonButton() const { return m_comparison; }
    QPushButton* busButton() const { return m_bus; }
    /// The "Moduł" menu, also the list's context menu.
    QMenu* moduleMenu() const { return m_menu; }
    QAction* menuAction(const char* objectName) const;

signals:
    /// The module set or a module record changed: the configuration must be saved.
    void moduleSetChanged();
    /// "Komparacja": the comparison window for the module.
    void comparisonRequested(int address);
    /// Each refresh: whether the list of non-synchronised modules should be shown (some answering module
    /// is not in sync) or closed.
    void nonSyncVisibilityWanted(bool show);
    /// "...": the bus overview window.
    void busOverviewRequested();
    /// "Zdarzenia" and "Stan modułu": the events window filtered to the module and the alarm window. Their
    /// buttons are enabled only once something is connected to these signals.
    void eventsRequested(int address);
    void moduleStateRequested(int address);

private:
    void fillOptions();
    void updateButtons();
    void updateActions(TKloc* selected, const StructureButtons& buttons);
    void askAndAdd();
    void askAndCopy();
    void buildActions(QGridLayout* buttons);
    void placeButtons(QGridLayout* grid, const std::vector<QPushButton*>& row);
    void buildStatusBar(QVBoxLayout* top);
    void refreshRows(bool portOpen);
    void refreshSelected(bool portOpen);
    bool ask(TextId question);
    bool portOrWarn();
    void searchEnded(const std::vector<int>& found);

    Configuration& m_config;
    TKolejka& m_queue;
    std::function<bool()> m_portOpen;
    StructureHooks m_hooks;
    FirmwareVersions m_firmware;
    int m_searchFrom = 1;
    int m_searchTo = 255;
    QTimer m_timer;
    std::vector<int> m_rows; ///< the address of each row

    QTableWidget* m_grid = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_read = nullptr;
    QPushButton* m_write = nullptr;
    QPushButton* m_copy = nullptr;
    QPushButton* m_register = nullptr;
    QPushButton* m_search = nullptr;
    QPushButton* m_setClock = nullptr;
    QPushButton* m_door = nullptr;
    QPushButton* m_defaults = nullptr;
    QPushButton* m_events = nullptr;
    QPushButton* m_moduleState = nullptr;
    QPushButton* m_comparison = nullptr;
    QPushButton* m_bus = nullptr;
    QMenu* m_menu = nullptr;
    ModuleOptionsPanel* m_options = nullptr;
    QLabel* m_timePanel = nullptr;
    QLabel* m_transferPanel = nullptr;
    QLabel* m_voltagePanel = nullptr;
    QLabel* m_battery = nullptr;
    QLabel* m_converter = nullptr;
};

} // namespace vorta::ui
