#pragma once
// "Parametry raportu": the users chosen for the users report, what to print of them and, when
// identifiers or codes are to be printed, the program password of the user logged in. Opened window-modal
// with open(); the users window reads the choices when it is accepted.
#include <QDialog>

#include "core/users/user_report.hpp"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace vorta::ui {

class UsersReportDialog final : public QDialog {
    Q_OBJECT
public:
    explicit UsersReportDialog(const QStringList& userNames, QWidget* parent = nullptr);

    UserReportOptions options() const;
    QString password() const;
    QCheckBox* box(const char* name) const;
    QLineEdit* passwordField() const { return m_password; }

private:
    void updatePassword();

    QListWidget* m_users = nullptr;
    QLineEdit* m_password = nullptr;
};

} // namespace vorta::ui
