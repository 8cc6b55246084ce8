#pragma once
// The program users window (TFUprawUsr): a grid of 16 program users with their passwords, rights and
// assigned configuration files, edited on a working copy that only OK writes back to "dt.cf".
#include <QWidget>
#include <memory>

#include "core/app/access_rules.hpp"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vorta::ui {

class Shell;

class ProgramUsersWindow final : public QWidget {
    Q_OBJECT
public:
    ProgramUsersWindow(Shell& shell, QWidget* parent);
    ~ProgramUsersWindow() override;

    QTableWidget* grid() const { return m_grid; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* pathField() const { return m_path; }
    QCheckBox* serviceBox() const { return m_service; }
    /// OK: false when a rule stopped it (a warning was shown; nothing saved).
    bool ok();
    void selectRow(int row);
    const ProgramUsersEditor& editor() const { return *m_editor; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showDetails();
    void rightsClicked();

    Shell& m_shell;
    std::unique_ptr<ProgramUsersEditor> m_editor;
    int m_row = 0;
    bool m_updating = false;
    QTableWidget* m_grid;
    QLineEdit* m_password;
    QLabel* m_passwordLabel;
    QCheckBox* m_service;
    QCheckBox* m_admin;
    QCheckBox* m_moduleState;
    QCheckBox* m_schedules;
    QCheckBox* m_users;
    QCheckBox* m_events;
    QLabel* m_pathLabel;
    QLineEdit* m_path;
    QPushButton* m_browse;
};

} // namespace vorta::ui
