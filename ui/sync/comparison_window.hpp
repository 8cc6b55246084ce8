#pragma once
// The comparison window ("Porównanie danych" + module name): the differing options categories and
// schedules of one module side by side, a decision per row (undecided, to the program, to the module)
// shown as an arrow, and "Zastosuj", which hands the decisions to core/app/sync/apply_comparison.
// The users panel lists the user cases of the module (core/users/user_compare), one line each;
// "Automatycznie akceptuj" decides them by the remembered criteria and refreshes the panel, and decided
// cases are written back to the module (job 13, kind 8) when the window closes.
#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

#include "core/app/jobs/config_transfer.hpp"
#include "core/app/sync/apply_comparison.hpp"
#include "core/app/sync/user_cases.hpp"
#include "core/users/user_compare.hpp"

class QPushButton;
class QListWidget;
class QTableWidget;

namespace vorta {
class Configuration;
class TKolejka;
} // namespace vorta

namespace vorta::ui {

class AutoAcceptWindow;

/// The picture of a row decision: a double arrow while undecided, an arrow towards the side that takes
/// the data otherwise (left: the program, right: the module).
QPixmap decisionPixmap(Decision decision);
/// The picture in front of a user case's line.
QPixmap userCasePixmap(UserCasePicture picture);

class ComparisonWindow final : public QDialog {
    Q_OBJECT
public:
    enum Panel { OptionsPanel = 0, SchedulesPanel = 1 };

    ComparisonWindow(Configuration& config, TKolejka& queue, std::function<bool()> portOpen,
                     QWidget* parent = nullptr);
    ~ComparisonWindow() override;

    /// Compares the module of an address and fills the lists; false when there is no such module.
    bool openFor(int address);
    int address() const { return m_address; }

    /// The rows and decisions of a panel.
    const std::vector<CompareRow>& rows(Panel panel) const { return m_rows[panel]; }
    const std::vector<Decision>& decisions(Panel panel) const { return m_decisions[panel]; }
    void setDecision(Panel panel, int row, Decision decision);
    /// Every row of a panel.
    void decideAll(Panel panel, Decision decision);
    /// "Zastosuj": applies the decided rows; the window closes when something was decided.
    ApplyOutcome apply();
    /// The user cases of the open comparison, in list order.
    const std::vector<TRekUseKonflikt>& userCases() const { return m_userCmp.cases(); }
    /// "Automatycznie akceptuj": the criteria window with the remembered criteria ticked (all on the first
    /// use); once it is closed with one chosen the cases are decided by them and the panel refreshed.
    void autoAccept();
    /// "Szczegóły" and a double click: the conflict editor on case i (the selected one); nullptr when
    /// there is no such case.
    class ConflictEditorWindow* editCase(int i);
    /// Closing: decided user cases go to the module (job 13, kind 8) unless "Zastosuj" queued a write. The
    /// window closes by itself when a decision leaves no user case and no options or schedule row.
    void done(int result) override;

    QTableWidget* grid(Panel panel) const { return m_grid[panel]; }
    QListWidget* usersList() const { return m_users; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* detailsButton() const { return m_details; }
    QPushButton* autoAcceptButton() const { return m_autoAcceptButton; }
    AutoAcceptWindow* autoAcceptWindow() const { return m_autoAccept; }

signals:
    /// Data went to the program: the configuration must be saved.
    void configurationChanged();
    /// The module list must be redrawn.
    void structureChanged();

private:
    QWidget* buildPanel(Panel panel);
    void fill(Panel panel);
    void showDecision(Panel panel, int row);
    void decideSelected(Panel panel, Decision decision);
    /// Compares the users again and fills the users panel.
    void refreshUsers(TKloc& module);
    int acceptUserCases(int criteria);
    /// Closes the window (writing the decisions back) once no user case is left and no other row waits.
    void closeWhenSettled();
    /// Decided user cases go to the module (job 13, kind 8) unless "Zastosuj" queued a write; the program
    /// is told when users changed.
    void writeBackUsers();

    Configuration& m_config;
    TKolejka& m_queue;
    std::function<bool()> m_portOpen;
    ConfigUserStore m_store;
    TransferEnv m_env;
    int m_address = 0;
    std::vector<CompareRow> m_rows[2];
    std::vector<Decision> m_decisions[2];
    TUserComparison m_userCmp;
    bool m_writeQueued = false;
    bool m_usersChanged = false;
    QPointer<QDialog> m_editor;

    QTableWidget* m_grid[2] = {nullptr, nullptr};
    QWidget* m_usersPanel = nullptr;
    QListWidget* m_users = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_details = nullptr;
    QPushButton* m_autoAcceptButton = nullptr;
    AutoAcceptWindow* m_autoAccept = nullptr;
};

} // namespace vorta::ui
