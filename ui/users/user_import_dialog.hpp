#pragma once
// The preview of a CSV import of users, the window's form of `vorta users import --dry-run`: one line per
// row of the file (what it adds or changes, or the error and its file line, in red), the counts, and
// "Importuj", which is offered only when the file holds no error and changes something.
#include <QDialog>

#include "core/users/user_csv.hpp"

class QLabel;
class QListWidget;
class QPushButton;

namespace vorta::ui {

class UserImportDialog final : public QDialog {
    Q_OBJECT
public:
    UserImportDialog(const QString& file, UserCsvPlan plan, QWidget* parent = nullptr);

    const UserCsvPlan& plan() const { return m_plan; }
    QListWidget* rows() const { return m_rows; }
    QLabel* summary() const { return m_summary; }
    QPushButton* importButton() const { return m_import; }

private:
    UserCsvPlan m_plan;
    QListWidget* m_rows = nullptr;
    QLabel* m_summary = nullptr;
    QPushButton* m_import = nullptr;
};

} // namespace vorta::ui
