#pragma once
// TFUsers, "Użytkownicy": the users tree by group (all users, users without a group, the groups with
// their members, the filter result), the user panel (data tab and modules grid), the group panel, the
// filter panel and the commands of the window: groups, deleting users, "Odczyt" / "Zapis" of the users
// of all modules. The window holds user identifiers and group numbers, never record pointers; every
// change goes through the core rules (core/users/user_edit, group_panel) under the model lock; while a
// job runs the window only shows.
//
// Hooks for the windows built elsewhere: reading an identifier for a user or for the search
// (cardReadRequested, cardSearchRequested), the photo (photoRequested) and the bulk creator
// (addUsersRequested). Their buttons stay disabled until a receiver is connected (setHooksConnected).
#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/users/user_report.hpp"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QTimer;

namespace vorta {
class Configuration;
class TKolejka;
struct CellChange;
} // namespace vorta

namespace vorta::ui {

class UsersReportDialog;
class UserImportDialog;

class UsersWindow final : public QWidget {
    Q_OBJECT
public:
    UsersWindow(Configuration& config, TKolejka& queue, QWidget* parent = nullptr);
    ~UsersWindow() override;

    /// Whether a job is running (the window is read-only meanwhile) and whether the link allows writing.
    void setJobRunning(std::function<bool()> running) { m_jobRunning = std::move(running); }
    void setCanWrite(std::function<bool()> canWrite) { m_canWrite = std::move(canWrite); }
    /// Which of the hooks below have a receiver (their buttons are enabled only then).
    void setHooksConnected(bool cardReading, bool photos, bool bulkCreator);
    /// The users report: the check of the program password of the user logged in, the configuration
    /// file (the report goes beside it); the PDF is shown through showPdf (ui/common/desktop.hpp).
    void setPasswordCheck(std::function<bool(const std::string&)> check) {
        m_passwordCheck = std::move(check);
    }
    void setConfigPath(std::function<std::string()> path) { m_configPath = std::move(path); }

    /// Rebuilds the tree from the model, reselects the remembered node and refreshes the panel.
    void refresh();
    bool readOnly() const { return m_readOnly; }

    // Selection (what the window remembers between rebuilds).
    void selectUser(int id);
    void selectGroup(int group);
    void selectNode(int kind);
    int selectedUser() const { return m_user; }
    int selectedGroup() const { return m_group; }
    std::vector<int> selectedUsers() const;

    // The commands.
    void addGroup();
    void groupAllUsers();
    void removeGroup();
    void removeUsers();
    void showFilter();
    void applyFilter();
    void closeFilter();
    void readUsers();
    void writeUsers();
    void sortBy(int order); ///< a UserOrder value
    /// "Raport": the parameters dialog for the selected users.
    void report();
    UsersReportDialog* reportDialog() const { return m_reportDialog; }
    /// "CSV" > import: asks for the file, shows its preview (UserImportDialog); the users are imported
    /// only when the preview is accepted, which it can be only without an error row.
    void importCsv();
    UserImportDialog* importDialog() const { return m_importDialog; }
    /// "CSV" > export: every user to a CSV file (without codes), then where it went.
    void exportCsv();
    /// Makes and shows the report of the users; the report's path, empty when refused or failed.
    std::string makeReport(const std::vector<int>& ids, const UserReportOptions& options,
                           const std::string& password);
    /// Stores the user panel; false when it was refused (the stored values are shown again).
    bool storePanel();
    /// Leaving the code field: a refused code is replaced by the stored one.
    void codeLeft();
    void ledgerLeft();
    void groupChosen(int index);
    void groupUser();
    void applyMustChangeCode();
    void removeCard();
    /// A click on a cell of the user's (or the group's) modules grid.
    void gridCellClicked(int row, int column);
    void groupCellClicked(int row, int column);
    /// The header choice "Włącz/Wyłącz we wszystkich modułach" on a column.
    void setColumnAll(int column, bool on);
    void setGroupColumnAll(int column, bool on);
    /// The schedule (0 access, 255 no access, 1..254 weekly) of a grid row, or of every module (row -1).
    void chooseSchedule(int row, int schedule);
    void chooseGroupSchedule(int row, int schedule);
    /// The entries limit (255 off, 1..254) of a grid row, or of every module (row -1).
    void chooseLimit(int row, int limit);
    /// Users moved onto a group node (0 = "Nieprzypisani do grup").
    void moveUsersToGroup(const std::vector<int>& ids, int group);
    /// An identifier read for this user by the reading window (5 bytes, iButton or card).
    void takeCard(int userId, const std::vector<std::uint8_t>& card, bool iButton);
    /// The identifier search found (or did not find) a card: the user goes under "Filtr".
    bool showUserByCard(const std::vector<std::uint8_t>& card);
    /// The identifier search named the owner: that user goes under "Filtr" and is selected.
    bool showFoundUser(int userId);

    QTreeWidget* tree() const { return m_tree; }
    QTableWidget* grid() const { return m_grid; }
    QTableWidget* groupGrid() const { return m_groupGrid; }
    QLabel* title() const { return m_title; }
    QLabel* countLabel() const { return m_count; }
    QLineEdit* field(const char* name) const;
    QPushButton* button(const char* name) const;
    QComboBox* groupBox() const { return m_groupCombo; }
    QGroupBox* filterPanel() const { return m_filterPanel; }
    QTreeWidgetItem* filterNode() const { return m_filterNode; }

    /// Drags of users onto group nodes, the Delete key on a group node and the space bar in the grids.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// The group a drop onto the node at pos makes the users join (0 = none), -1 when not a drop target.
    int dropGroupAt(const QPoint& pos) const;

signals:
    /// The model changed: the main window marks the configuration for saving.
    void configurationChanged();
    void cardReadRequested(int userId);
    void cardSearchRequested();
    void photoRequested(int userId);
    void addUsersRequested();

private:
    void build();
    QWidget* buildUserPage();
    QWidget* buildGroupPage();
    void buildFilterPanel();
    void rebuildTree();
    void selectionChanged();
    void showPanel();
    void showUser();
    void showGroup();
    void fillGrid(QTableWidget* grid, bool group);
    void updateReadOnly();
    void updateCommands();
    void changed(const CellChange& c, bool rebuild);
    void headerMenu(int column, bool group);
    void scheduleMenu(int row, bool group);
    void limitCell(int row, int column);
    void moduleMenu(const QPoint& pos, bool group);
    void rememberExpanded();
    QTreeWidgetItem* findNode(int kind, int group, int user) const;

    Configuration& m_config;
    TKolejka& m_queue;
    std::function<bool()> m_jobRunning;
    std::function<bool()> m_canWrite;
    std::function<bool(const std::string&)> m_passwordCheck;
    std::function<std::string()> m_configPath;
    UsersReportDialog* m_reportDialog = nullptr;
    UserImportDialog* m_importDialog = nullptr;
    bool m_readOnly = false;
    bool m_filling = false;
    bool m_hookCard = false;
    bool m_hookPhoto = false;
    bool m_hookCreator = false;
    // What is selected: node kind, group number, user identifier.
    int m_kind = 1;
    int m_group = 0;
    int m_user = 0;
    int m_list = 1;               ///< the kind of the list a selected user node is in
    std::vector<int> m_rows;      ///< module address of each row of the user's grid
    std::vector<int> m_groupRows; ///< module address of each row of the group's grid
    int m_lastColumn = 1;
    int m_lastGroupColumn = 1;
    std::vector<int> m_filterIds;
    bool m_filterShown = false;
    std::vector<bool> m_expanded; ///< 0..2 the top nodes, 3.. groups by number
    QString m_groupNameShown;

    QTreeWidget* m_tree = nullptr;
    QTreeWidgetItem* m_filterNode = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_title = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTabWidget* m_userTabs = nullptr;
    QTableWidget* m_grid = nullptr;
    QTableWidget* m_groupGrid = nullptr;
    QComboBox* m_groupCombo = nullptr;
    QLineEdit* m_code = nullptr;
    QLineEdit* m_card = nullptr;
    QLabel* m_cardLabel = nullptr;
    QLabel* m_codeHit = nullptr;
    QLabel* m_mustChangeLabel = nullptr;
    QCheckBox* m_mustChange = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLineEdit* m_groupName = nullptr;
    QLineEdit* m_groupRemarks = nullptr;
    QLabel* m_groupTitle = nullptr;
    QGroupBox* m_filterPanel = nullptr;
    QComboBox* m_filterModule = nullptr;
    QTimer* m_jobTimer = nullptr;
};

} // namespace vorta::ui
