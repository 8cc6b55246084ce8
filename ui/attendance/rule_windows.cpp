/*
 * Rule editing widgets: StrGridRegulyKKD shows one row per module with four toggle cells (entry
 * and exit on terminals A and B); TFEditReg adds a name to that grid and adds or saves the rule;
 * TFLstRegRCP lists stored rules, previews the selected one and opens the editor without a nested
 * loop. The list reports the chosen or removed rule through signals. gridModulesOf and
 * ruleSaveMessage are shared with the report window. Grid edits change only the grid's copy of the
 * rule; the database changes only in the editor's accept and the list's remove.
 */
#include "ui/attendance/rule_windows.hpp"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/events/event_database.hpp"
#include "core/model/configuration.hpp"
#include "core/text/ids_attendance.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {
// Column 0 holds the module name; columns 1 to 4 are entry A, entry B, exit A, exit B.
constexpr int kFirstTerminalColumn = 1;
} // namespace

// Read under the model lock in the modules' load order; a null configuration gives no modules.
std::vector<GridModule> gridModulesOf(const Configuration* config) {
    std::vector<GridModule> out;
    if (config == nullptr)
        return out;
    const ModelLock lock = config->lock();
    for (const TKloc* k : config->modules.loadOrder())
        out.push_back({k->address(), k->record().name()});
    return out;
}

// Saved gives an empty text. Missing, BothRoles and Failed fall through to the database's last
// error.
QString ruleSaveMessage(RuleSave result, const TFDataMod& db) {
    switch (result) {
    case RuleSave::Saved:
        return {};
    case RuleSave::NoPassage:
        return tx(txt::kAttNoPassage);
    case RuleSave::Duplicate:
        return tx(txt::kAttRuleExists);
    case RuleSave::Missing:
    case RuleSave::BothRoles:
    case RuleSave::Failed:
        break;
    }
    return q(vorta::trf(txt::kAttDbFailed, {db.lastError().message}));
}

// --- StrGridRegulyKKD ---

StrGridRegulyKKD::StrGridRegulyKKD(QWidget* parent) : QTableWidget(parent) {
    setObjectName("StrGridRegulyKKD");
    setColumnCount(5);
    setHorizontalHeaderLabels({tx(txt::kAttModules), tx(txt::kAttEntrances) + QStringLiteral(" A"),
                               tx(txt::kAttEntrances) + QStringLiteral(" B"),
                               tx(txt::kAttExits) + QStringLiteral(" A"),
                               tx(txt::kAttExits) + QStringLiteral(" B")});
    verticalHeader()->hide();
    // Cells are never edited as text; clicks and keys go through toggleCell.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
}

// With allModules false, only modules where the rule has a role get a row; the report and the list
// preview use this.
void StrGridRegulyKKD::showRule(const AttendanceRule& rule, const std::vector<GridModule>& modules,
                                bool allModules) {
    m_rule = rule;
    m_rows.clear();
    for (const GridModule& m : modules)
        if (allModules || rule.hasRole(m.address))
            m_rows.push_back(m);
    redraw();
}

// Even offsets are terminal A and odd offsets B; the first two read entryMask and the last two
// exitMask at the module's address. A set bit adds a tick to the letter.
void StrGridRegulyKKD::redraw() {
    setRowCount(static_cast<int>(m_rows.size()));
    for (int r = 0; r < rowCount(); ++r) {
        const GridModule& m = m_rows[static_cast<std::size_t>(r)];
        setItem(r, 0, new QTableWidgetItem(q(m.name)));
        const auto a = static_cast<std::size_t>(m.address);
        for (int c = 0; c < 4; ++c) {
            const int terminal = c % 2 == 0 ? kTerminalA : kTerminalB;
            const int mask = c < 2 ? m_rule.entryMask[a] : m_rule.exitMask[a];
            const QString letter = terminal == kTerminalA ? QStringLiteral("A") : QStringLiteral("B");
            auto* item =
                new QTableWidgetItem((mask & terminal) != 0 ? letter + QStringLiteral(" ✓") : letter);
            item->setTextAlignment(Qt::AlignCenter);
            setItem(r, kFirstTerminalColumn + c, item);
        }
    }
}

// Ignored unless the grid is editable and the cell is a terminal cell; c >= 2 selects the exit
// mask. redraw replaces every item, so the current cell is set again before ruleEdited.
void StrGridRegulyKKD::toggleCell(int row, int column) {
    if (!m_editable || row < 0 || row >= static_cast<int>(m_rows.size()) || column < kFirstTerminalColumn ||
        column > kFirstTerminalColumn + 3)
        return;
    const int c = column - kFirstTerminalColumn;
    m_rule.toggle(m_rows[static_cast<std::size_t>(row)].address, c >= 2,
                  c % 2 == 0 ? kTerminalA : kTerminalB);
    redraw();
    setCurrentCell(row, column);
    emit ruleEdited();
}

void StrGridRegulyKKD::keyPressEvent(QKeyEvent* event) {
    // Return, Enter and Space toggle the current cell; all other keys keep the table's navigation.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        toggleCell(currentRow(), currentColumn());
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void StrGridRegulyKKD::mousePressEvent(QMouseEvent* event) {
    // Base handling runs first so the selection moves. Only an unmodified left click on a cell
    // toggles, so Shift or Ctrl clicks just select.
    QTableWidget::mousePressEvent(event);
    const QModelIndex index = indexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && index.isValid())
        toggleCell(index.row(), index.column());
}

// --- TFEditReg ---

TFEditReg::TFEditReg(TFDataMod& db, const Configuration* config, QWidget* parent)
    : QDialog(parent), m_db(db), m_config(config) {
    setObjectName("TFEditReg");
    setWindowTitle(tx(txt::kAttDoorsCaption));
    auto* layout = new QVBoxLayout(this);
    m_name = new QLineEdit(this);
    m_name->setObjectName("EditName");
    // The rule name entered is limited to 128 characters.
    m_name->setMaxLength(128);
    layout->addWidget(m_name);
    m_grid = new StrGridRegulyKKD(this);
    m_grid->setEditable(true);
    layout->addWidget(m_grid);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tx(txt::kAttOk), QDialogButtonBox::AcceptRole)->setObjectName("ButOK");
    buttons->addButton(tx(txt::kAttCancel), QDialogButtonBox::RejectRole)->setObjectName("ButAnuluj");
    connect(buttons, &QDialogButtonBox::accepted, this, &TFEditReg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TFEditReg::reject);
    layout->addWidget(buttons);
    resize(480, 400);
}

// Starts from an empty rule with the proposed number and its default name. All modules are shown
// so that any of them can be set.
void TFEditReg::startAdd(int number) {
    m_adding = true;
    AttendanceRule r;
    r.number = number;
    m_name->setText(q(ruleNameFor(number)));
    m_grid->showRule(r, gridModulesOf(m_config), true);
}

// The edited rule keeps its number, so saveRule updates that stored rule.
void TFEditReg::startEdit(const AttendanceRule& rule) {
    m_adding = false;
    m_name->setText(q(rule.name));
    m_grid->showRule(rule, gridModulesOf(m_config), true);
}

// A failed add or save keeps the dialog open with a warning. On success savedNumber holds the
// rule's number for the list to select.
void TFEditReg::accept() {
    AttendanceRule r = m_grid->rule();
    r.name = m_name->text().toStdString();
    const RuleSave s = m_adding ? vorta::addRule(m_db, r) : saveRule(m_db, r);
    if (s != RuleSave::Saved) {
        messageBoxes().warning(this, windowTitle(), ruleSaveMessage(s, m_db));
        return;
    }
    m_saved = r.number;
    QDialog::accept();
}

// --- TFLstRegRCP ---

TFLstRegRCP::TFLstRegRCP(TFDataMod& db, const Configuration* config, QWidget* parent)
    : QDialog(parent), m_db(db), m_config(config) {
    setObjectName("TFLstRegRCP");
    setWindowTitle(tx(txt::kAttRulesCaption));
    auto* layout = new QVBoxLayout(this);
    m_list = new QListWidget(this);
    m_list->setObjectName("StrGridReg");
    layout->addWidget(m_list);
    m_grid = new StrGridRegulyKKD(this);
    layout->addWidget(m_grid);
    auto* row = new QHBoxLayout;
    const auto button = [&](const char* name, TextId text, auto slot) {
        auto* b = new QPushButton(tx(text), this);
        b->setObjectName(name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    button("ButDodaj", txt::kAttAdd, &TFLstRegRCP::addRule);
    button("ButEdytuj", txt::kAttEdit, &TFLstRegRCP::editRule);
    button("ButUsun", txt::kAttRemove, &TFLstRegRCP::removeRule);
    button("ButOK", txt::kAttOk, &TFLstRegRCP::accept);
    button("ButAnuluj", txt::kAttCancel, &TFLstRegRCP::reject);
    layout->addLayout(row);
    // One editor is reused for adding and editing; start* resets its contents each time.
    m_editor = new TFEditReg(db, config, this);
    // Shown with open(), never exec(): no nested event loop; the list follows the saved rule.
    connect(m_editor, &QDialog::accepted, this, [this] { reload(m_editor->savedNumber()); });
    connect(m_list, &QListWidget::currentRowChanged, this, [this] { showSelected(); });
    resize(480, 480);
}

void TFLstRegRCP::showWindow(int chosen) {
    reload(chosen);
    restoreWindow(this, nullptr, false); // centred on its parent, the whole frame on a screen
    show();
    raise();
}

// A failed listing shows an empty list. The rule numbered select gets the selection, otherwise the
// first row, or none when the list is empty; showSelected is called directly because the row may
// not have changed.
void TFLstRegRCP::reload(int select) {
    m_rules = listRules(m_db).value_or(std::vector<AttendanceRule>{});
    m_list->clear();
    int row = m_rules.empty() ? -1 : 0;
    for (std::size_t i = 0; i < m_rules.size(); ++i) {
        m_list->addItem(q(m_rules[i].name));
        if (m_rules[i].number == select)
            row = static_cast<int>(i);
    }
    m_list->setCurrentRow(row);
    showSelected();
}

void TFLstRegRCP::showSelected() {
    const int row = m_list->currentRow();
    const AttendanceRule shown = row >= 0 && row < static_cast<int>(m_rules.size())
                                     ? m_rules[static_cast<std::size_t>(row)]
                                     : AttendanceRule{};
    m_grid->showRule(shown, gridModulesOf(m_config), false);
}

void TFLstRegRCP::addRule() {
    // proposedRuleNumber gets the listed rules to work out the new rule's number.
    m_editor->startAdd(proposedRuleNumber(m_rules));
    m_editor->open();
}

void TFLstRegRCP::editRule() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rules.size()))
        return;
    m_editor->startEdit(m_rules[static_cast<std::size_t>(row)]);
    m_editor->open();
}

// Asks first, with No as the default. A rule already gone (Missing) counts as removed, so
// ruleRemoved still lets the report forget it.
void TFLstRegRCP::removeRule() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_rules.size()))
        return;
    if (messageBoxes().question(this, windowTitle(), tx(txt::kAttAskRemove),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const int number = m_rules[static_cast<std::size_t>(row)].number;
    const RuleSave s = deleteRule(m_db, number);
    if (s != RuleSave::Saved && s != RuleSave::Missing) {
        messageBoxes().warning(this, windowTitle(), ruleSaveMessage(s, m_db));
        return;
    }
    emit ruleRemoved(number);
    reload(0);
    // The selection stays on the same row, or the new last one.
    m_list->setCurrentRow(std::min(row, m_list->count() - 1));
}

// With no row selected the dialog closes without choosing a rule.
void TFLstRegRCP::accept() {
    const int row = m_list->currentRow();
    if (row >= 0 && row < static_cast<int>(m_rules.size()))
        emit ruleChosen(m_rules[static_cast<std::size_t>(row)]);
    QDialog::accept();
}

} // namespace vorta::ui
