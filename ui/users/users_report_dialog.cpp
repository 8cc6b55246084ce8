/*
 * Collects the report choices. The five check boxes are looked up by object name each time
 * options() is called, and every toggle calls updatePassword. The password field is therefore
 * enabled exactly when the chosen options need the program password, and is emptied otherwise. The
 * user list only shows names: which users go into the report is fixed by the caller.
 */
#include "ui/users/users_report_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/text/ids_users.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

UsersReportDialog::UsersReportDialog(const QStringList& userNames, QWidget* parent) : QDialog(parent) {
    setObjectName("TFRaportUsr");
    setWindowTitle(tx(txt::kUfReportParams));
    auto* v = new QVBoxLayout(this);
    m_users = new QListWidget(this);
    m_users->setObjectName("LstReportUsers");
    for (const QString& n : userNames)
        m_users->addItem(" " + n);
    v->addWidget(m_users, 1);
    // Object names and texts side by side; options() finds the boxes by these same names, so a
    // name changed here must be changed there too.
    const struct {
        const char* name;
        TextId text;
    } boxes[] = {{"ChkDescription", txt::kUfDescription},
                 {"ChkLedger", txt::kUfLedger},
                 {"ChkCard", txt::kUfCardOrIButton},
                 {"ChkCode", txt::kUfCode},
                 {"ChkModules", txt::kUfModuleList}};
    for (const auto& b : boxes) {
        auto* c = new QCheckBox(tx(b.text), this);
        c->setObjectName(b.name);
        // Every toggle re-evaluates whether a password is needed.
        connect(c, &QCheckBox::toggled, this, [this] { updatePassword(); });
        v->addWidget(c);
    }
    auto* form = new QFormLayout;
    m_password = new QLineEdit(this);
    m_password->setObjectName("EdProgramPassword");
    m_password->setEchoMode(QLineEdit::Password);
    form->addRow(tx(txt::kUfProgramPassword), m_password);
    v->addLayout(form);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    // Run once at the end so the field starts disabled, since all boxes start unchecked.
    updatePassword();
}

// findChild returns nullptr for an unknown name; options() relies on all five names existing.
QCheckBox* UsersReportDialog::box(const char* name) const { return findChild<QCheckBox*>(name); }

UserReportOptions UsersReportDialog::options() const {
    UserReportOptions o;
    o.description = box("ChkDescription")->isChecked();
    o.ledger = box("ChkLedger")->isChecked();
    o.card = box("ChkCard")->isChecked();
    o.code = box("ChkCode")->isChecked();
    o.modules = box("ChkModules")->isChecked();
    return o;
}

QString UsersReportDialog::password() const { return m_password->text(); }

// Clearing on disable means a password typed for one choice is not returned once the choices no
// longer need it.
void UsersReportDialog::updatePassword() {
    const bool need = options().needsPassword();
    m_password->setEnabled(need);
    if (!need)
        m_password->clear();
}

} // namespace vorta::ui
