/*
 * The dialog for one user conflict case: the module's user fills the one-row upper grid and the
 * program's candidate users fill the lower grid, each cell coloured by the ConflictEditor it owns.
 * Every change, whether typed, ticked by a click or dragged from the other grid, goes to that
 * editor under the configuration lock through commitCell. The grids are then refilled from the
 * records by load, which ends in paint to recolour them and enable "OK". "OK" decides the case and
 * closes; Previous and Next decide or drop the edits and show another case; Cancel drops the
 * edits.
 */
#include "ui/sync/conflict_editor_window.hpp"

#include <QApplication>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/model/configuration.hpp"
#include "core/text/ids_structure.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Columns in order: identifier, name, card, code, schedule, present, then the three rights ticks
// A, P and K (5 to 8).
constexpr int kColumns = 9;
// The background colours that toQColor gives the ConflictEditor colours.
const QColor kRed(0xff, 0x80, 0x80);
const QColor kGreen(0x90, 0xee, 0x90);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

/// The keys a cell accepts while edited (column 0 is never edited).
QString acceptedText(int column) {
    // An empty pattern means no validator: the name (column 1) takes any text.
    switch (column) {
    case 2:
        // At most 10 hex digits after an optional "*", so 11 characters in all, which matches the
        // editor's maximum length and the 11-character case in shownText.
        return QStringLiteral("\\*?[0-9A-Fa-f]{0,10}"); // "*" only in front: an iButton
    case 3:
        return QStringLiteral("[0-9]{0,12}|\\*{0,4}"); // digits; a hidden "****" can only be erased
    case 4:
        return QStringLiteral("[0-9]{0,3}");
    case 5:
    case 6:
    case 7:
    case 8:
        // Each tick column (5 to 8) takes a single digit.
        return QStringLiteral("[0-9]");
    default:
        return {};
    }
}

/// The identifier's kind at the right of its cell: a card (a flat rectangle with a stripe) or an iButton
/// (a round button in its holder).
void drawKind(QPainter& g, const QRect& cell, bool iButton) {
    // The picture is square, 4 pixels lower than the cell and never over 14: a 30-pixel cell gives
    // 14, a 16-pixel cell gives 12. It sits 4 pixels in from the right edge and is centred
    // vertically.
    const int h = std::min(cell.height() - 4, 14);
    const QRect box(cell.right() - h - 4, cell.center().y() - h / 2, h, h);
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    if (iButton) {
        g.setBrush(QColor(160, 160, 170));
        g.drawEllipse(box);
        g.setBrush(QColor(220, 220, 225));
        g.drawEllipse(box.adjusted(3, 3, -3, -3));
    } else {
        // The card loses a fifth of the side at the top and the bottom: with h = 14 that is 2
        // pixels each, so a 14 by 10 card with a 2-pixel stripe just under its top.
        const QRect card = box.adjusted(0, h / 5, 0, -h / 5);
        g.setBrush(QColor(250, 250, 240));
        g.drawRoundedRect(card, 2, 2);
        g.fillRect(QRect(card.left() + 1, card.top() + 2, card.width() - 1, 2), Qt::black);
    }
    // save and restore keep the antialiasing, pen and brush from reaching whatever the painter
    // draws next.
    g.restore();
}

/// Shows the records' values as the operator reads them; the items keep the values themselves, so an
/// edit starts from them and the tests read them.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        const QString pattern = acceptedText(index.column());
        // Only line editors whose column has a pattern get a validator and a length limit.
        if (auto* line = qobject_cast<QLineEdit*>(w); line != nullptr && !pattern.isEmpty()) {
            line->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), line));
            // The limits follow the patterns: 11 for the card ("*" and 10 digits), 12 for the
            // code, 3 for the schedule, 1 for a tick.
            line->setMaxLength(index.column() == 2   ? 11
                               : index.column() == 3 ? 12
                               : index.column() == 4 ? 3
                                                     : 1);
        }
        return w;
    }

    void paint(QPainter* g, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        // The item keeps the raw value and only the painted text goes through shownText, so
        // editing, dropping and toggling all work on the raw value.
        const QString t = index.data(Qt::DisplayRole).toString();
        const int c = index.column();
        // Only a non-empty card cell gets the kind picture; a value beginning with "*" draws the
        // iButton.
        const bool kind = c == 2 && !t.isEmpty();
        o.text = ConflictEditorWindow::shownText(c, t);
        if (c >= 5)
            o.displayAlignment = Qt::AlignCenter;
        const QWidget* w = option.widget;
        // Falls back to the application style when the option names no widget.
        QStyle* style = w != nullptr ? w->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, g, w);
        if (kind)
            drawKind(*g, option.rect, t.startsWith(QLatin1Char('*')));
    }
};

QTableWidget* makeGrid(QWidget* parent) {
    auto* g = new QTableWidget(0, kColumns, parent);
    g->setHorizontalHeaderLabels({tx(txt::kSyncColId), tx(txt::kSyncColName), tx(txt::kSyncColCard),
                                  tx(txt::kSyncColCode), tx(txt::kSyncColSchedule), tx(txt::kSyncColPresent),
                                  QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("K")});
    // Every column in view at the window's size: the name takes what the fixed columns leave.
    static constexpr int kWidths[kColumns] = {90, 0, 120, 90, 100, 64, 44, 44, 44};
    // A zero width leaves the column to the header; column 1 is then stretched to take the rest.
    for (int c = 0; c < kColumns; ++c)
        if (kWidths[c] > 0)
            g->setColumnWidth(c, kWidths[c]);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Dragging must be on for a drag to start, but the viewport's event filter takes every drop,
    // so the grid's own drop handling never changes a cell.
    g->setDragEnabled(true);
    g->setAcceptDrops(true);
    g->setDragDropMode(QAbstractItemView::DragDrop);
    g->setDragDropOverwriteMode(true);
    // The grid is the delegate's parent, so it owns and deletes it.
    g->setItemDelegate(new CellDelegate(g));
    return g;
}

// A negative identifier shows nothing. A new user shows only the low 12 bits of its identifier and
// the "new" word: 4103 (0x1007) gives "7 (...)".
QString idText(const TRecUserGlowny& u) {
    if (u.userId < 0)
        return {};
    if (u.isNew())
        return QStringLiteral("%1 (%2)").arg(u.userId & 0x0FFF).arg(tx(txt::kSyncNewWord));
    return QString::number(u.userId);
}

// The code is masked as "****" unless its state is kCodeShown. This is why the code pattern
// accepts stars and why dropCell reads the code from the records.
QString codeText(const TRecUserGlowny& u) {
    if (u.codeText.empty())
        return {};
    return u.codeState == TRecUserGlowny::kCodeShown ? q(u.codeText) : QStringLiteral("****");
}

// Without a user the row still gets non-editable items with empty text, so paint finds items and
// toggleCell refuses them by their empty text.
void fillRow(QTableWidget* g, int row, const TRecUserGlowny* user) {
    if (user == nullptr) {
        // No module user: the row stays empty.
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem;
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            g->setItem(row, c, item);
        }
        return;
    }
    const TRecUserGlowny& u = *user;
    // The tick columns come from rights bits 1, 2 and 16: rights 19 gives 1, 1, 1 and rights 17
    // gives 1, 0, 1.
    const QString texts[kColumns] = {idText(u),
                                     q(u.name),
                                     q(u.cardText),
                                     codeText(u),
                                     QString::number(u.schedule),
                                     QString::number(u.present),
                                     QString::number((u.rights & 1) != 0 ? 1 : 0),
                                     QString::number((u.rights & 2) != 0 ? 1 : 0),
                                     QString::number((u.rights & 16) != 0 ? 1 : 0)};
    for (int c = 0; c < kColumns; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        // The identifier cell is the only one that is never editable.
        if (c == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        g->setItem(row, c, item);
    }
}

// Green and any value outside the enum both fall through to green.
QColor toQColor(ConflictEditor::Colour c) {
    switch (c) {
    case ConflictEditor::Colour::Red:
        return kRed;
    case ConflictEditor::Colour::Grey:
        return kGrey;
    case ConflictEditor::Colour::Silver:
        return kSilver;
    case ConflictEditor::Colour::Green:
        break;
    }
    return kGreen;
}

} // namespace

ConflictEditorWindow::ConflictEditorWindow(Configuration& config, TKloc& module, TUserComparison& comparison,
                                           int criteria, QWidget* parent)
    : QDialog(parent), m_config(config), m_cmp(comparison), m_criteria(criteria),
      m_editor(std::make_unique<ConflictEditor>(config.store, module, comparison)) {
    setObjectName("TFEditKonflikUser");
    setWindowTitle(tx(txt::kSyncEditorTitle));
    auto* layout = new QVBoxLayout(this);
    auto* upper = new QGroupBox(tx(txt::kCmpColModule), this);
    auto* upperLayout = new QVBoxLayout(upper);
    auto* lower = new QGroupBox(tx(txt::kCmpColProgram), this);
    auto* lowerLayout = new QVBoxLayout(lower);
    m_module = makeGrid(upper);
    m_program = makeGrid(lower);
    // Both group boxes get the same caption row above the grid.
    for (auto [box, grid] : {std::pair{upperLayout, m_module}, std::pair{lowerLayout, m_program}}) {
        // The caption over the last three columns, kept as wide as they are.
        auto* caption = new QLabel(
            QStringLiteral("%1 (%2,%3,%4)")
                .arg(tx(txt::kCatOptions), QStringLiteral("A"), QStringLiteral("P"), QStringLiteral("K")),
            grid->parentWidget());
        caption->setObjectName(QStringLiteral("optionsCaption"));
        caption->setAlignment(Qt::AlignCenter);
        // A heading, not a raised panel that reads as a button.
        caption->setFrameShape(QFrame::NoFrame);
        QFont bold = caption->font();
        bold.setBold(true);
        caption->setFont(bold);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(caption);
        box->addLayout(row);
        box->addWidget(grid);
        // The caption is as wide as columns 6 to 8 together (3 × 44 = 132 at the default widths).
        // The right margin covers the frame and, when shown, the vertical scroll bar, so the left
        // stretch puts the caption right over A, P and K.
        const auto fit = [grid, caption, row] {
            int width = 0;
            for (int c = 6; c < kColumns; ++c)
                width += grid->horizontalHeader()->sectionSize(c);
            caption->setFixedWidth(width);
            // Over the columns also when the grid shows its vertical scroll bar.
            const QScrollBar* bar = grid->verticalScrollBar();
            row->setContentsMargins(0, 0, grid->frameWidth() + (bar->isVisible() ? bar->width() : 0), 0);
        };
        // Re-fit when a column is resized, and when the scroll range changes, because that is when
        // the scroll bar appears or disappears.
        connect(grid->horizontalHeader(), &QHeaderView::sectionResized, caption, fit);
        connect(grid->verticalScrollBar(), &QScrollBar::rangeChanged, caption, fit);
        fit();
    }
    layout->addWidget(upper);
    layout->addWidget(lower);
    auto* buttons = new QHBoxLayout;
    m_ok = new QPushButton(tx(txt::kSyncOk), this);
    m_cancel = new QPushButton(tx(txt::kSyncCancel), this);
    m_previous = new QPushButton(tx(txt::kSyncPrevious), this);
    m_next = new QPushButton(tx(txt::kSyncNext), this);
    m_remove = new QPushButton(tx(txt::kSyncRemove), this);
    for (QPushButton* b : {m_ok, m_cancel, m_previous, m_next, m_remove})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    // "OK" and Cancel go through decide and the overridden reject, so the editor decides or
    // cancels before the dialog closes.
    connect(m_ok, &QPushButton::clicked, this, [this] { decide(); });
    connect(m_cancel, &QPushButton::clicked, this, &ConflictEditorWindow::reject);
    connect(m_previous, &QPushButton::clicked, this, [this] { move(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { move(1); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeUser(); });
    // Mouse and drop events arrive at the viewports, not at the tables, so the filter has to be
    // installed there.
    for (QTableWidget* g : {m_module, m_program})
        g->viewport()->installEventFilter(this);
    for (QTableWidget* g : {m_module, m_program})
        connect(g, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) { cellEdited(item); });
    // The module grid holds one row.
    m_module->setFixedHeight(m_module->horizontalHeader()->sizeHint().height() +
                             m_module->verticalHeader()->defaultSectionSize() + 2 * m_module->frameWidth() +
                             2);
    resize(900, 400);
}

ConflictEditorWindow::~ConflictEditorWindow() = default;

// Card values of 11 characters lose their "*" because the picture shows the kind. Schedule 0 and
// 255 show the access and no-access words; any other schedule shows as a number. In the tick
// columns "1" is a ticked box and any other non-empty value an empty box.
QString ConflictEditorWindow::shownText(int column, const QString& value) {
    if (column == 2 && value.size() == 11)
        return value.mid(1); // the kind is the picture beside it
    if (column == 4 && value == QStringLiteral("0"))
        return tx(txt::kUfAccess);
    if (column == 4 && value == QStringLiteral("255"))
        return tx(txt::kUfNoAccess);
    if (column >= 5 && !value.isEmpty())
        return value == QStringLiteral("1") ? QStringLiteral("\u2611") : QStringLiteral("\u2610");
    return value;
}

// When the editor refuses index i, nothing is reloaded and caseShown is not emitted.
bool ConflictEditorWindow::showCase(std::size_t i) {
    {
        auto lock = m_config.lock();
        if (!m_editor->show(i))
            return false;
    }
    load();
    emit caseShown(static_cast<int>(i));
    return true;
}

// m_loading keeps the item writes below from coming back through cellEdited as edits.
void ConflictEditorWindow::load() {
    m_loading = true;
    TRekUseKonflikt& c = m_editor->current();
    m_module->setRowCount(1);
    fillRow(m_module, 0, c.hasModuleUser() ? &c.module : nullptr);
    m_module->setEnabled(c.hasModuleUser());
    m_remove->setEnabled(m_editor->removeEnabled());
    // The program grid keeps at least one row and is disabled when there are no candidates.
    m_program->setRowCount(std::max<int>(1, static_cast<int>(c.candidates.size())));
    for (std::size_t r = 0; r < c.candidates.size(); ++r)
        fillRow(m_program, static_cast<int>(r), &m_editor->programUser(r));
    m_program->setEnabled(!c.candidates.empty());
    m_loading = false;
    paint();
}

// setBackground also fires itemChanged, so m_loading is set here as well.
void ConflictEditorWindow::paint() {
    m_loading = true;
    bool okEnabled = false;
    {
        auto lock = m_config.lock();
        const bool moduleUser = m_editor->current().hasModuleUser();
        for (int col = 0; col < kColumns; ++col) {
            // The identifier column is always green; an absent module user's row stays blank.
            if (QTableWidgetItem* item = m_module->item(0, col); item != nullptr && moduleUser)
                item->setBackground(toQColor(m_editor->colour(true, 0, col)));
            for (int r = 0; r < m_program->rowCount(); ++r)
                if (QTableWidgetItem* item = m_program->item(r, col))
                    item->setBackground(toQColor(m_editor->colour(false, static_cast<std::size_t>(r), col)));
        }
        // move reads the "OK" state to choose between deciding the case and dropping its edits.
        okEnabled = m_editor->okEnabled();
    }
    m_ok->setEnabled(okEnabled);
    m_loading = false;
}

void ConflictEditorWindow::cellEdited(QTableWidgetItem* item) {
    if (m_loading)
        return;
    // An edit in the module grid is an upper edit.
    commitCell(item->tableWidget() == m_module, item->row(), item->column(), item->text(), false);
}

void ConflictEditorWindow::commitCell(bool upper, int row, int column, const QString& text, bool dropped) {
    // A negative row (no cell under a drop) is ignored.
    if (row < 0)
        return;
    ConflictEditor::CellEdit r;
    {
        auto lock = m_config.lock();
        r = m_editor->editCell(upper, static_cast<std::size_t>(row), column, text.toStdString(), dropped);
    }
    // The grids are refilled from the records: a refused value shows the old one again.
    load();
    if (r.message != 0)
        messageBoxes().warning(this, windowTitle(), tx(r.message));
}

bool ConflictEditorWindow::dropCell(bool fromUpper, int fromRow, int column, int toRow) {
    QTableWidget* from = fromUpper ? m_module : m_program;
    // Only the name, card, code and schedule columns can be dragged, and only into an enabled
    // grid.
    if (column < 1 || column > 4 || toRow < 0 || from->item(fromRow, column) == nullptr ||
        !(fromUpper ? m_program : m_module)->isEnabled())
        return false;
    QString text = from->item(fromRow, column)->text();
    if (column == 3) {
        // The code itself, not its "****".
        auto lock = m_config.lock();
        const TRekUseKonflikt& c = m_editor->current();
        // The program grid can show a placeholder row with no candidate behind it, so the row is
        // checked against the candidates before the code is read.
        if (!fromUpper && static_cast<std::size_t>(fromRow) >= c.candidates.size())
            return false;
        text = q(fromUpper ? m_editor->moduleUser().codeText
                           : m_editor->programUser(static_cast<std::size_t>(fromRow)).codeText);
    }
    // The value goes to the other grid; only a dropped code is flagged as dropped.
    commitCell(!fromUpper, toRow, column, text, column == 3);
    return true;
}

bool ConflictEditorWindow::eventFilter(QObject* watched, QEvent* event) {
    QTableWidget* target = watched == m_module->viewport()    ? m_module
                           : watched == m_program->viewport() ? m_program
                                                              : nullptr;
    if (target == nullptr)
        return QDialog::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // A press or double click records the cell. Only a double click on a tick is swallowed, so the
    // text editor never opens there, while a single press still reaches the grid and selects. The
    // release toggles: a double click is press, release, double click, release, so it toggles
    // twice.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        type == QEvent::MouseButtonRelease) {
        // A tick column toggles on a click: the button goes down and up on the same cell of the same
        // grid. A double click is two clicks, never the text editor.
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = target->indexAt(mouse->position().toPoint());
        const bool tick = mouse->button() == Qt::LeftButton && at.isValid() && at.column() >= 5;
        if (type != QEvent::MouseButtonRelease) {
            m_pressed = tick ? target : nullptr;
            m_pressedRow = at.row();
            m_pressedColumn = at.column();
            return tick && type == QEvent::MouseButtonDblClick;
        }
        if (tick && m_pressed == target && m_pressedRow == at.row() && m_pressedColumn == at.column())
            toggleCell(target == m_module, at.row(), at.column());
        m_pressed = nullptr;
        return false;
    }
    // All other events go to the normal filtering.
    if (type != QEvent::Drop)
        return QDialog::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    auto* source = qobject_cast<QTableWidget*>(drop->source());
    const QModelIndex to = target->indexAt(drop->position().toPoint());
    // Only between the grids, to the same column; the grids' own drop handling never runs.
    drop->setDropAction(Qt::IgnoreAction);
    drop->accept();
    // The dragged cell is taken to be the source's current item, and it must be in the same column
    // as the target cell.
    if (source != nullptr && source != target && to.isValid() && source->currentItem() != nullptr &&
        source->currentColumn() == to.column())
        dropCell(source == m_module, source->currentRow(), to.column(), to.row());
    // Every drop on a viewport is consumed, even one that was refused.
    return true;
}

bool ConflictEditorWindow::toggleCell(bool upper, int row, int column) {
    QTableWidget* grid = upper ? m_module : m_program;
    const QTableWidgetItem* item = grid->item(row, column);
    // Presence in the module's own row is not the operator's to change.
    if (column < 5 || column >= kColumns || item == nullptr || !grid->isEnabled() || item->text().isEmpty() ||
        (upper && column == 5))
        return false;
    // "1" becomes "0"; any other value becomes "1".
    commitCell(upper, row, column,
               item->text() == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"), false);
    return true;
}

void ConflictEditorWindow::removeUser() {
    // User 1 is never removed: the operator only gets a warning.
    if (m_editor->moduleUser().userId == 1) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kSyncUserOneKept));
        return;
    }
    // Both questions default to No, so a closed box removes nothing.
    if (messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskRemove),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    bool twin = false;
    {
        auto lock = m_config.lock();
        twin = m_editor->hasProgramTwin();
    }
    // The second question is asked only when the program holds a matching user; otherwise only the
    // module user goes.
    const bool alsoProgram =
        twin &&
        messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskRemoveProgram),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    {
        auto lock = m_config.lock();
        m_editor->removeModuleUser(alsoProgram);
    }
    load();
}

// The dialog closes, with caseDecided emitted, only when decideCase reports the case as decided.
bool ConflictEditorWindow::decide() {
    if (!decideCase())
        return false;
    emit caseDecided();
    QDialog::accept();
    return true;
}

bool ConflictEditorWindow::decideCase() {
    ConflictEditor::Outcome o;
    {
        auto lock = m_config.lock();
        o = m_editor->ok(m_criteria);
    }
    // When the editor needs an answer, the three-way question defaults to Cancel, and any result
    // other than Yes or No counts as Cancel. The case is then offered to the editor again with the
    // answer.
    if (o == ConflictEditor::Outcome::NeedsAnswer) {
        const auto a = messageBoxes().question(this, windowTitle(), tx(txt::kSyncAskUpdateProgram),
                                               QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                               QMessageBox::Cancel);
        const ConflictEditor::Answer answer = a == QMessageBox::Yes  ? ConflictEditor::Answer::Yes
                                              : a == QMessageBox::No ? ConflictEditor::Answer::No
                                                                     : ConflictEditor::Answer::Cancel;
        auto lock = m_config.lock();
        o = m_editor->ok(m_criteria, answer);
    }
    TextId why = 0;
    {
        auto lock = m_config.lock();
        why = m_editor->refusal();
    }
    // A refusal is shown only when the case was not decided and the editor gave a reason.
    if (o != ConflictEditor::Outcome::Decided && why != 0)
        messageBoxes().warning(this, windowTitle(), tx(why));
    return o == ConflictEditor::Outcome::Decided;
}

// Also reached by Escape and by closing the window, so every way out except a decision drops the
// edits.
void ConflictEditorWindow::reject() {
    {
        auto lock = m_config.lock();
        m_editor->cancel();
    }
    QDialog::reject();
}

void ConflictEditorWindow::move(int step) {
    // With nothing red the case is decided first; the refreshed list then holds the next case where the
    // decided one was.
    // A refused decision (its message shown, or the operator cancelled the question) keeps the case as
    // edited: moving on would throw the edits away.
    const long from = static_cast<long>(m_editor->position());
    if (m_ok->isEnabled()) {
        if (!decideCase())
            return;
        emit caseDecided();
        // At position 2, Next decides case 2; the old case 3 is now at 2, so the step becomes 0.
        // Previous keeps its -1.
        if (step > 0)
            step = 0;
    } else {
        auto lock = m_config.lock();
        m_editor->cancel();
    }
    // When the decision left no case, the dialog closes instead of showing one.
    if (m_cmp.cases().empty()) {
        QDialog::accept();
        return;
    }
    // A false result from showCase leaves the grids as they were.
    showCase(m_editor->neighbour(static_cast<std::size_t>(from), step));
}

} // namespace vorta::ui
