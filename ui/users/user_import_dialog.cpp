/*
 * Builds the import preview from a plan that was computed before the dialog was made. The
 * constructor fills the list, the summary and the button once. Nothing in the dialog changes the
 * plan afterwards, so the caller reads back the same plan through plan() once the dialog is
 * accepted.
 */
#include "ui/users/user_import_dialog.hpp"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/text/ids_app.hpp"
#include "core/text/ids_users.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

UserImportDialog::UserImportDialog(const QString& file, UserCsvPlan plan, QWidget* parent)
    : QDialog(parent), m_plan(std::move(plan)) {
    setObjectName("FUserImport");
    setWindowTitle(tx(txt::kUfImportTitle));
    auto* v = new QVBoxLayout(this);
    auto* name = new QLabel(file, this);
    name->setObjectName("ImportFile");
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(name);
    m_rows = new QListWidget(this);
    m_rows->setObjectName("ImportRows");
    // One list line per planned row; rows of kind Error are drawn in red so they stand out among
    // the rows that add or change users.
    for (const UserCsvRow& r : m_plan.rows) {
        auto* item = new QListWidgetItem(q(previewLine(r)), m_rows);
        if (r.kind == UserCsvRow::Kind::Error)
            item->setForeground(QColor(0xc0, 0x1c, 0x1c));
    }
    v->addWidget(m_rows, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName("ImportSummary");
    m_summary->setWordWrap(true);
    // With an error nothing is imported: the file is to be mended and read again.
    m_summary->setText(
        m_plan.ok() ? q(vorta::trf(txt::kUsrCliDryRun, {m_plan.adds, m_plan.updates, m_plan.unchanged}))
                    : q(vorta::trn(txt::kUfImportErrors, m_plan.errors, {m_plan.errors})));
    v->addWidget(m_summary);
    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(tx(txt::kUfImportApply), QDialogButtonBox::AcceptRole);
    m_import->setObjectName("ButImport");
    // Enabled only for an error-free plan that adds or updates at least one user. A plan with 0
    // adds and 0 updates, where every row is unchanged, leaves only Cancel usable.
    m_import->setEnabled(m_plan.ok() && m_plan.adds + m_plan.updates > 0);
    buttons->addButton(tx(txt::kCancel), QDialogButtonBox::RejectRole);
    // Import accepts and Cancel rejects; the owner acts on accepted().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    v->addWidget(buttons);
    resize(720, 420);
    restoreWindow(this, nullptr, false); // centred on the users window
}

} // namespace vorta::ui
