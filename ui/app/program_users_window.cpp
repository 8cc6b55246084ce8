/*
 * Builds a window that edits a fixed number of program users: a grid of logins and names, with
 * password, rights and configuration-file fields beside it. Every edit goes to a
 * ProgramUsersEditor working copy made from the access table, and the side widgets only display
 * what its details() returns for the selected row m_row. Selecting a cell runs selectRow, which
 * updates m_row and redraws the side fields through showDetails. Rights clicks and text edits are
 * passed to the editor together with m_row. ok collects the grid text and lets the editor validate
 * it; only on success does it store the entries back and write the access file.
 */
#include "ui/app/program_users_window.hpp"

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/program_access.hpp"
#include "core/site/site.hpp"
#include "core/sys/version.hpp"
#include "core/text/ids_app.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/shell.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// Warnings use the program's caption, not this window's title.
QString usersCaption() { return QString::fromUtf8(kWindowCaption); }
} // namespace

ProgramUsersWindow::ProgramUsersWindow(Shell& shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_shell(shell) {
    // The same name is the key under which restoreWindow and saveWindow keep this window's
    // geometry.
    setObjectName("FUprawUsr");
    setWindowTitle(tx(txt::kProgramUsers));
    // The editor must exist before the grid is filled, because the loop below reads its users().
    m_editor = std::make_unique<ProgramUsersEditor>(entriesOf(m_shell.access().table()));
    m_grid = new QTableWidget(kProgramUsers, 3, this);
    m_grid->setHorizontalHeaderLabels({tx(txt::kColNo), tx(txt::kLogin), tx(txt::kColUserName)});
    m_grid->verticalHeader()->hide();
    m_grid->setColumnWidth(0, 30);
    m_grid->setColumnWidth(1, 74);
    m_grid->setColumnWidth(2, 152);
    m_grid->horizontalHeaderItem(1)->setToolTip(tx(txt::kLoginTooShort));
    m_grid->horizontalHeaderItem(2)->setToolTip(tx(txt::kColUserName));
    // Column 0 holds a read-only number starting at 1, e.g. row 0 shows "1". A row with an empty
    // login shows an empty name, even if the entry still holds one.
    for (int r = 0; r < kProgramUsers; ++r) {
        auto* no = new QTableWidgetItem(QString::number(r + 1));
        no->setFlags(no->flags() & ~Qt::ItemIsEditable);
        m_grid->setItem(r, 0, no);
        // users() must hold at least kProgramUsers entries for this index.
        const ProgramUserEntry& u = m_editor->users()[static_cast<std::size_t>(r)];
        m_grid->setItem(r, 1, new QTableWidgetItem(u.login.empty() ? QString() : q(u.login)));
        m_grid->setItem(r, 2, new QTableWidgetItem(u.login.empty() ? QString() : q(u.name)));
    }
    // Key presses on the grid go through eventFilter, which can swallow them before the cell
    // editor sees them.
    m_grid->installEventFilter(this);
    m_password = new QLineEdit;
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(64);
    m_passwordLabel = new QLabel(tx(txt::kPassword));
    auto* rights = new QGroupBox(tx(txt::kUserAuthority));
    auto* rl = new QVBoxLayout(rights);
    m_service = new QCheckBox(tx(txt::kServiceRights));
    // The administrator box is hidden here but still takes part: showDetails sets it and
    // rightsClicked sends it back, so its flag is kept as loaded.
    m_admin = new QCheckBox;
    m_admin->setVisible(false);
    m_moduleState = new QCheckBox(tx(txt::kRightModuleState));
    m_schedules = new QCheckBox(tx(txt::kSchedules));
    m_users = new QCheckBox(tx(txt::kMenuUsers));
    m_events = new QCheckBox(tx(txt::kMenuEvents));
    rl->addWidget(m_service);
    rl->addWidget(new QLabel(tx(txt::kAccessTo)));
    for (QCheckBox* c : {m_moduleState, m_schedules, m_users, m_events}) {
        rl->addWidget(c);
    }
    rl->addWidget(m_admin);
    // All boxes, including the hidden one, report to one slot that sends the whole set of rights.
    for (QCheckBox* c : {m_service, m_admin, m_moduleState, m_schedules, m_users, m_events})
        connect(c, &QCheckBox::clicked, this, &ProgramUsersWindow::rightsClicked);
    m_pathLabel = new QLabel(tx(txt::kConfigFile));
    m_path = new QLineEdit;
    m_path->setObjectName("EditPthDlaEV");
    m_browse = new QPushButton(QStringLiteral("..."));
    m_browse->setFixedWidth(30);
    auto* ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName("BitBtn1");
    auto* cancel = new QPushButton(tx(txt::kCancel));

    auto* side = new QVBoxLayout;
    side->addWidget(m_passwordLabel);
    side->addWidget(m_password);
    side->addWidget(rights);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(m_grid, 1);
    top->addLayout(side);
    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(m_path, 1);
    pathRow->addWidget(m_browse);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* lay = new QVBoxLayout(this);
    lay->addLayout(top, 1);
    lay->addWidget(m_pathLabel);
    lay->addLayout(pathRow);
    lay->addLayout(buttons);

    // Only the row is used; moving between columns of the same row runs selectRow again for that
    // row.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int, int) { selectRow(row); });
    // textEdited fires only for typing, not for setText, so showing a row's stored password is not
    // passed to the editor as a new one.
    connect(m_password, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_editor->passwordTyped(m_row, utf8(t)); });
    // On leaving the field, the editor decides from row, typed password and grid login whether the
    // password is too short. Focus is then pulled back so the operator stays on it.
    connect(m_password, &QLineEdit::editingFinished, this, [this] {
        const QTableWidgetItem* login = m_grid->item(m_row, 1);
        if (m_password->isEnabled() && m_editor->passwordLeaveWarning(m_row, utf8(m_password->text()),
                                                                      login ? utf8(login->text()) : "")) {
            messageBoxes().warning(this, usersCaption(), tx(txt::kPasswordTooShort));
            m_password->setFocus();
        }
    });
    connect(m_path, &QLineEdit::textEdited, this,
            [this](const QString& t) { m_editor->fileTyped(m_row, utf8(t)); });
    // The dialog starts in the folder of the current site's file. A cancelled dialog returns an
    // empty string and nothing changes.
    connect(m_browse, &QPushButton::clicked, this, [this] {
        const QString folder = QFileInfo(q(m_shell.site().path())).absolutePath();
        const QString f = fileDialogs().openFile(this, tx(txt::kConfigFile), folder, QStringLiteral("*.kkd"));
        if (!f.isEmpty()) {
            m_path->setText(f);
            m_editor->fileTyped(m_row, utf8(f));
        }
    });
    connect(ok, &QPushButton::clicked, this, &ProgramUsersWindow::ok);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    resize(560, 480);
    // Brings back the geometry the destructor saved under this key.
    restoreWindow(this, "FUprawUsr", true);
    // showDetails is called explicitly so the side fields are filled even if selecting this cell
    // raises no currentCellChanged.
    m_grid->setCurrentCell(0, 1);
    showDetails();
}

ProgramUsersWindow::~ProgramUsersWindow() { saveWindow(this, "FUprawUsr", true); }

// Rows outside the grid, such as -1 when no cell is current, are ignored. The editor gets the
// row's grid login; when it returns true, the grid's name cell for that row is cleared as well.
void ProgramUsersWindow::selectRow(int row) {
    if (row < 0 || row >= kProgramUsers)
        return;
    m_row = row;
    const QTableWidgetItem* login = m_grid->item(row, 1);
    if (m_editor->selectRow(row, login ? utf8(login->text()) : "")) {
        if (QTableWidgetItem* name = m_grid->item(row, 2))
            name->setText(QString());
    }
    showDetails();
}

// m_updating makes rightsClicked ignore the clicks while the boxes are being set, and the blockers
// keep the two text fields from emitting signals during setText.
void ProgramUsersWindow::showDetails() {
    m_updating = true;
    const QSignalBlocker b1(m_password), b2(m_path);
    const ProgramUsersEditor::Details d = m_editor->details(m_row);
    m_path->setEnabled(d.pathEnabled);
    m_pathLabel->setEnabled(d.pathEnabled);
    m_browse->setEnabled(d.pathEnabled);
    m_path->setText(q(d.file));
    m_password->setEnabled(d.passwordEnabled);
    m_passwordLabel->setEnabled(d.passwordEnabled);
    m_password->setText(q(d.password));
    m_service->setEnabled(d.serviceEnabled);
    m_service->setChecked(d.service);
    m_admin->setChecked(d.administrator);
    m_moduleState->setChecked(d.moduleState);
    m_schedules->setChecked(d.schedules);
    m_users->setChecked(d.users);
    m_events->setChecked(d.events);
    for (QCheckBox* c : {m_moduleState, m_schedules, m_users, m_events})
        c->setEnabled(d.accessEnabled);
    m_updating = false;
}

// The state of every box is sent at once, then read back through showDetails, so the boxes show
// what the editor holds after the change, including enabling that depends on it.
void ProgramUsersWindow::rightsClicked() {
    if (m_updating)
        return;
    m_editor->setRights(m_row, m_service->isChecked(), m_admin->isChecked(), m_moduleState->isChecked(),
                        m_events->isChecked(), m_schedules->isChecked(), m_users->isChecked());
    showDetails();
}

// Only key presses on the grid are checked. With no current user entry, default-constructed rights
// are passed. Returning true consumes the key, so the cell cannot be typed into.
bool ProgramUsersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const ProgramUserEntry* me = m_shell.currentUserEntry();
        const UserRights editor = me != nullptr ? me->userRights() : UserRights{};
        if (!m_editor->mayType(m_grid->currentRow(), m_shell.currentUser(), editor))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Logins and names are taken from the grid text, not from the editor. A missing item counts as an
// empty string.
bool ProgramUsersWindow::ok() {
    std::vector<std::string> logins, names;
    for (int r = 0; r < kProgramUsers; ++r) {
        logins.push_back(m_grid->item(r, 1) ? utf8(m_grid->item(r, 1)->text()) : "");
        names.push_back(m_grid->item(r, 2) ? utf8(m_grid->item(r, 2)->text()) : "");
    }
    int failRow = -1;
    // failRow is filled by the editor for the two refusing results and selects the offending row.
    switch (m_editor->ok(logins, names, failRow)) {
    case ProgramUsersEditor::OkResult::LoginTooShort:
        m_grid->setCurrentCell(failRow, 1);
        messageBoxes().warning(this, usersCaption(), tx(txt::kLoginTooShort));
        return false;
    case ProgramUsersEditor::OkResult::FileMissing:
        m_grid->setCurrentCell(failRow, 1);
        // selectRow is called directly so that the path field belongs to the failing row even when
        // setCurrentCell raised no signal.
        selectRow(failRow);
        m_path->setFocus();
        messageBoxes().warning(this, usersCaption(), tx(txt::kFileRequired));
        return false;
    case ProgramUsersEditor::OkResult::Saved:
        break;
    }
    TProgramAccess& access = m_shell.access();
    // Entries reach the live access table only after every check has passed.
    storeEntries(access.table(), m_editor->users());
    // User numbers start at 1; with 0 or less, the table's current user is left as it was.
    if (m_shell.currentUser() >= 1)
        access.table().setCurrentUser(static_cast<std::uint16_t>(m_shell.currentUser()));
    m_shell.programUsersChanged();
    m_shell.updateTitle(); // the open configuration's name stays
    // A failed write of the access file only warns. The table in memory already holds the changes,
    // and the window still closes.
    if (!access.wrPassProg())
        messageBoxes().warning(this, usersCaption(), tx(txt::kAccessFileFailed));
    close();
    return true;
}

} // namespace vorta::ui
