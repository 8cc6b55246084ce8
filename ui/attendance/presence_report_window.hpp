#pragma once
// TFStatEV, "Raport obecności": the rule's module grid (save it, or create a new rule from it), the users
// by name text or by the check list of users and groups, the dates, default times and options; "Wykonaj"
// reads and computes off the GUI thread behind "Czekaj..." / "Tworzenie raportu" (with "Przerwij");
// "Przelicz" recomputes; the tree; "Ustaw czas" on a default passage; "Eksport" (CSV, Excel, Symfonia) and
// "Wydruk" (PDF). Every rule is core/attendance.
#include <QMainWindow>
#include <QPointer>

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/attendance/presence_report.hpp"
#include "core/reports/report_thread.hpp"
#include "ui/attendance/rule_windows.hpp"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorta::ui {

class ReportProgressWindow;

struct PresenceWindowContext {
    TFDataMod* db = nullptr;
    Configuration* config = nullptr;
    std::function<std::string()> configPath;
};

class TFStatEV final : public QMainWindow {
    Q_OBJECT
public:
    explicit TFStatEV(PresenceWindowContext context, QWidget* parent = nullptr);
    ~TFStatEV() override;

    void showWindow();
    /// Makes a rule the report's rule (the rule list's "OK").
    void chooseRule(const AttendanceRule& rule);
    /// "Wykonaj": false when refused (a message says why) or already running.
    bool runReport();
    bool running() const { return m_work.running(); }
    /// "Przelicz".
    void recalculate();
    /// "Ustaw czas": a default passage (indices into users/days/passages) gets a time of its day; the
    /// report is recalculated.
    void setPassageTime(std::size_t user, std::size_t day, std::size_t passage, int secondsOfDay);
    /// "Eksport": 0 CSV, 1 Excel (SYLK), 2 Symfonia (.rcp).
    void exportReport(int kind);
    /// "Wydruk".
    void printReport();
    /// "Zapisz regułę" / "Nowa reguła" of the grid.
    void saveShownRule();
    void createRuleFromGrid();
    /// The configuration was closed or another opened: results, rule and lists are cleared.
    void configurationChanged();

    const std::vector<PresenceUser>& users() const { return m_users; }
    QTreeWidget* tree() const { return m_tree; }
    StrGridRegulyKKD* grid() const { return m_grid; }
    QLineEdit* nameText() const { return m_names; }
    QListWidget* userList() const { return m_userList; }
    QCheckBox* fromBox() const { return m_fromBox; }
    QCheckBox* toBox() const { return m_toBox; }
    QDateEdit* fromDate() const { return m_from; }
    QDateEdit* toDate() const { return m_to; }
    QPushButton* exportButton() const { return m_export; }
    QPushButton* printButton() const { return m_print; }
    TFLstRegRCP* ruleList();
    /// The PDF written last.
    const std::string& lastPdf() const { return m_lastPdf; }

signals:
    /// The report's computation ended (tests wait for it).
    void reportReady();

private:
    PresenceQuery formQuery() const;
    PresenceOptions formOptions() const;
    void fillUsers();
    void reportEnded(PresenceReport report, bool byName);
    void rebuildTree();
    void editTime(QTreeWidgetItem* item);
    void enableOutputs();

    PresenceWindowContext m_ctx;
    AttendanceRule m_rule; ///< the remembered rule (number 0: none)
    std::vector<PresenceUser> m_users;
    PresenceOptions m_computedWith;
    ReportThread m_work;
    QPointer<ReportProgressWindow> m_progress;
    QPointer<TFLstRegRCP> m_ruleList;
    StrGridRegulyKKD* m_grid = nullptr;
    QLabel* m_ruleName = nullptr;
    QLabel* m_info = nullptr;
    QLineEdit* m_names = nullptr;
    QListWidget* m_userList = nullptr;
    QCheckBox* m_fromBox = nullptr;
    QCheckBox* m_toBox = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QCheckBox* m_entryBox = nullptr;
    QCheckBox* m_exitBox = nullptr;
    QTimeEdit* m_entryTime = nullptr;
    QTimeEdit* m_exitTime = nullptr;
    QCheckBox* m_firstLast = nullptr;
    QCheckBox* m_skipOnDuty = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTimeEdit* m_timeEditor = nullptr;
    QPushButton* m_export = nullptr;
    QPushButton* m_print = nullptr;
    std::string m_lastPdf;
};

} // namespace vorta::ui
