/*
 * Compares one module with the program's copy in two grids, options and schedules, plus a list of
 * user cases, and turns the user's per-row choices into calls to the core transfer functions.
 * openFor builds the rows of both panels, resets every decision to Undecided and compares the
 * users. Clicks and the panel buttons change m_decisions only through setDecision, which refuses
 * ToProgram for rows that mayGoToProgram rejects. apply merges both panels and hands the decided
 * bits to applyComparison. User cases are decided in a modal ConflictEditorWindow or in bulk by
 * the AutoAcceptWindow criteria, and deciding the last case closes the window when no rows remain.
 * Every close passes through done, which queues the user write-back at most once per module shown
 * and emits the change signals.
 */
#include "ui/sync/comparison_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/sync/user_cases.hpp"
#include "core/model/configuration.hpp"
#include "core/worker/kolejka.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_structure.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/sync/auto_accept_window.hpp"
#include "ui/sync/conflict_editor_window.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Columns of each panel grid: the program value, the decision picture, the module value.
constexpr int kColProgram = 0;
constexpr int kColDecision = 1;
constexpr int kColModule = 2;
// Side in pixels of the square decision and user-case pictures; arrowHead takes its middle line
// from it.
constexpr int kPicture = 16;

/// An arrow head at x pointing left (dir -1) or right (dir 1) on the middle line.
void arrowHead(QPainterPath& path, double x, int dir) {
    // The tip is at (x, 8) and the base lies 5 px behind it against dir, 4.5 px above and below.
    // For example, dir 1 at x 15 puts the base at x 10.
    const double mid = kPicture / 2.0;
    path.moveTo(x, mid);
    path.lineTo(x - dir * 5.0, mid - 4.5);
    path.lineTo(x - dir * 5.0, mid + 4.5);
    path.closeSubpath();
}

} // namespace

QPixmap decisionPixmap(Decision decision) {
    QPixmap pm(kPicture, kPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Orange means undecided, green means to the program, blue means to the module.
    const QColor colour = decision == Decision::Undecided   ? QColor(0xd0, 0x7a, 0x10)
                          : decision == Decision::ToProgram ? QColor(0x2e, 0x9e, 0x3e)
                                                            : QColor(0x3a, 0x6e, 0xc8);
    const double mid = kPicture / 2.0;
    p.setPen(QPen(colour, 2.2));
    // The shaft runs from 5 to 14.5 for ToProgram and from 1.5 to 11 for ToModule, leaving room
    // for the single head. Undecided is narrowed to 5..11 so that both heads fit.
    const double from = decision == Decision::ToProgram ? 5.0 : 1.5;
    const double to = decision == Decision::ToModule ? 11.0 : 14.5;
    p.drawLine(QPointF(decision == Decision::Undecided ? 5.0 : from, mid),
               QPointF(decision == Decision::Undecided ? 11.0 : to, mid));
    QPainterPath heads;
    // ToProgram and Undecided get the head pointing left, toward the program column; ToModule and
    // Undecided get the head pointing right. Undecided therefore shows a double arrow.
    if (decision != Decision::ToModule)
        arrowHead(heads, 1.0, -1);
    if (decision != Decision::ToProgram)
        arrowHead(heads, 15.0, 1);
    // A light rim keeps the arrow visible on a selected row's highlight, whatever its colour.
    p.setPen(QPen(QColor(255, 255, 255, 220), 1.2));
    p.setBrush(colour);
    p.drawPath(heads);
    return pm;
}

QPixmap userCasePixmap(UserCasePicture picture) {
    // Exclaim reuses the module list's state picture; any other value draws the new-identifier
    // card.
    if (picture == UserCasePicture::Exclaim)
        return statePixmap(StatePicture::Exclaim);
    // A new identifier: an arrow into a small card.
    QPixmap pm(kPicture, kPicture);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour(0x2e, 0x9e, 0x3e);
    p.setPen(QPen(colour, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(9.5, 3.5, 5.5, 9.0), 1.5, 1.5);
    p.setPen(QPen(colour, 2.0));
    // The shaft from 0.5 to 4.5 meets a head whose tip is at 8.5 and whose base is at 3.5, so the
    // arrow touches the card's left edge at 9.5.
    p.drawLine(QPointF(0.5, kPicture / 2.0), QPointF(4.5, kPicture / 2.0));
    QPainterPath head;
    arrowHead(head, 8.5, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
    return pm;
}

ComparisonWindow::ComparisonWindow(Configuration& config, TKolejka& queue, std::function<bool()> portOpen,
                                   QWidget* parent)
    : QDialog(parent), m_config(config), m_queue(queue), m_portOpen(std::move(portOpen)), m_store(config) {
    setObjectName("FKomparacja");
    setWindowTitle(tx(txt::kCompareTitle));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildPanel(OptionsPanel));
    layout->addWidget(buildPanel(SchedulesPanel));

    m_usersPanel = new QGroupBox(tx(txt::kCmpUsersPanel), this);
    auto* usersLayout = new QVBoxLayout(m_usersPanel);
    m_users = new QListWidget(m_usersPanel);
    usersLayout->addWidget(m_users);
    layout->addWidget(m_usersPanel);

    auto* buttons = new QHBoxLayout;
    m_apply = new QPushButton(tx(txt::kApply), this);
    m_close = new QPushButton(tx(txt::kClose), this);
    m_details = new QPushButton(tx(txt::kCmpDetails), this);
    m_details->setEnabled(false); // while there are user cases
    m_autoAcceptButton = new QPushButton(tx(txt::kAutoAccept), this);
    for (QPushButton* b : {m_apply, m_details, m_autoAcceptButton, m_close})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_apply, &QPushButton::clicked, this, [this] { apply(); });
    connect(m_close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_autoAcceptButton, &QPushButton::clicked, this, [this] { autoAccept(); });
    // Details opens the current case, or the first one when none is current (currentRow -1 becomes
    // 0). editCase refuses an index that is out of range.
    connect(m_details, &QPushButton::clicked, this, [this] { editCase(std::max(0, m_users->currentRow())); });
    connect(m_users, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { editCase(m_users->row(item)); });
    resize(900, 720);
    restoreWindow(this, "FKomparacja", true);
}

ComparisonWindow::~ComparisonWindow() { saveWindow(this, "FKomparacja", true); }

QWidget* ComparisonWindow::buildPanel(Panel panel) {
    auto* box =
        new QGroupBox(tx(panel == OptionsPanel ? txt::kCmpOptionsPanel : txt::kCmpSchedulesPanel), this);
    auto* layout = new QVBoxLayout(box);
    auto* grid = new QTableWidget(0, 3, box);
    grid->setHorizontalHeaderLabels({tx(txt::kCmpColProgram), tx(txt::kCmpColDiff), tx(txt::kCmpColModule)});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setSectionResizeMode(kColProgram, QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionResizeMode(kColDecision, QHeaderView::ResizeToContents);
    grid->horizontalHeader()->setSectionResizeMode(kColModule, QHeaderView::Stretch);
    layout->addWidget(grid);
    // Each grid is kept by panel, so fill, showDecision and decideSelected find it through m_grid.
    m_grid[panel] = grid;
    // A click on the picture moves the decision on: undecided, to the program, to the module.
    connect(grid, &QTableWidget::cellClicked, this, [this, panel](int row, int column) {
        // Clicks outside the picture column, or on rows with no stored decision, are ignored.
        if (column != kColDecision || row < 0 || row >= static_cast<int>(m_decisions[panel].size()))
            return;
        const Decision d = m_decisions[panel][static_cast<std::size_t>(row)];
        const Decision next = d == Decision::Undecided   ? Decision::ToProgram
                              : d == Decision::ToProgram ? Decision::ToModule
                                                         : Decision::Undecided;
        // When setDecision refuses ToProgram the decision stays unchanged, and the check below
        // moves such a row on to ToModule. Its cycle is therefore Undecided, ToModule, Undecided.
        setDecision(panel, row, next);
        if (m_decisions[panel][static_cast<std::size_t>(row)] == d) // a row that may not go to the program
            setDecision(panel, row, Decision::ToModule);
    });

    auto* buttons = new QHBoxLayout;
    struct Button {
        TextId text;
        Decision decision;
        bool all;
    };
    for (const Button b : {Button{txt::kCmpToProgram, Decision::ToProgram, false},
                           Button{txt::kCmpToModule, Decision::ToModule, false},
                           Button{txt::kCmpAllToProgram, Decision::ToProgram, true},
                           Button{txt::kCmpAllToModule, Decision::ToModule, true}}) {
        auto* button = new QPushButton(tx(b.text), box);
        // The object names have the form decide_<panel number>_<program|module>_<all|row>, which
        // tells the four buttons of each panel apart.
        button->setObjectName(QStringLiteral("decide_%1_%2_%3")
                                  .arg(panel)
                                  .arg(b.decision == Decision::ToProgram ? "program" : "module")
                                  .arg(b.all ? "all" : "row"));
        // b is captured by value, so each button keeps its own direction and its own choice
        // between all rows and selected rows.
        connect(button, &QPushButton::clicked, this, [this, panel, b] {
            if (b.all)
                decideAll(panel, b.decision);
            else
                decideSelected(panel, b.decision);
        });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    return box;
}

bool ComparisonWindow::openFor(int address) {
    TKloc* module = m_config.moduleByAddress(address);
    // When no module has the address, the window is left as it was and false is returned.
    if (module == nullptr)
        return false;
    if (m_editor != nullptr)
        m_editor->close(); // its case belongs to the comparison being replaced
    if (m_address != 0 && m_address != address && isVisible())
        writeBackUsers(); // the decisions taken for the module shown so far go to it first
    m_address = address;
    std::string name;
    {
        // The name is read under the module's image lock, and the lock scope ends before the rows
        // are built.
        auto lock = module->lockImage();
        name = module->record().name();
    }
    setWindowTitle(tx(txt::kCompareTitle) + QStringLiteral(" ") + q(name));
    // The transfer environment is refilled first, because the schedule rows are built from it.
    fillTransferEnv(m_env, m_config, m_store);
    m_rows[OptionsPanel] = optionRows(*module, compareOptions(*module));
    m_rows[SchedulesPanel] = scheduleRows(*module, m_env, compareSchedules(*module, m_env));
    // fill also resets every decision of the panel to Undecided.
    fill(OptionsPanel);
    fill(SchedulesPanel);
    // A newly shown module starts with no write queued and no user change, so done will consider a
    // write-back for it afresh.
    m_writeQueued = false;
    m_usersChanged = false;
    refreshUsers(*module);
    return true;
}

void ComparisonWindow::refreshUsers(TKloc& module) {
    m_users->clear();
    m_details->setEnabled(false);
    m_usersPanel->setVisible(false); // shown while there are cases
    {
        auto lock = m_config.lock();
        // Agreements put the module's slots into the store: the configuration is to be saved then.
        const bool wasModified = m_config.store.modified();
        m_config.store.setModified(false);
        const int n = m_userCmp.compareUsers(m_config.store, module);
        m_usersChanged = m_usersChanged || m_config.store.modified();
        m_config.store.setModified(wasModified || m_config.store.modified());
        // A negative count leaves the list empty, the panel hidden and Details disabled.
        if (n < 0)
            return;
        for (const TRekUseKonflikt& c : m_userCmp.cases())
            m_users->addItem(new QListWidgetItem(userCasePixmap(userCasePicture(c)),
                                                 q(userCaseLine(c, m_userCmp.related()))));
    }
    m_details->setEnabled(m_users->count() > 0);
    m_usersPanel->setVisible(m_users->count() > 0);
}

ConflictEditorWindow* ComparisonWindow::editCase(int i) {
    TKloc* module = m_config.moduleByAddress(m_address);
    // A vanished module or an index outside the current cases returns null and opens no editor.
    if (module == nullptr || i < 0 || i >= static_cast<int>(m_userCmp.cases().size()))
        return nullptr;
    // Only one editor is open at a time: the previous one is closed before m_editor is replaced.
    if (m_editor != nullptr)
        m_editor->close();
    // A child of this window: it never outlives the comparison it edits.
    auto* editor = new ConflictEditorWindow(m_config, *module, m_userCmp,
                                            acceptCriteriaBits(AutoAcceptCriteria::load()), this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // Modal: nothing else may change the comparison or the module under the case being edited.
    editor->setWindowModality(Qt::ApplicationModal);
    // Each decided case marks the users as changed, rebuilds the list from the module, and may
    // close the window when nothing is left.
    connect(editor, &ConflictEditorWindow::caseDecided, this, [this] {
        m_usersChanged = true;
        if (TKloc* m = m_config.moduleByAddress(m_address))
            refreshUsers(*m);
        closeWhenSettled();
    });
    // The editor reports the case it shows, and the list's current row follows it.
    connect(editor, &ConflictEditorWindow::caseShown, m_users,
            [this](int row) { m_users->setCurrentRow(row); });
    editor->showCase(static_cast<std::size_t>(i));
    editor->show();
    m_editor = editor;
    return editor;
}

void ComparisonWindow::autoAccept() {
    // The criteria window opens every time with the remembered choice ticked; its OK decides the cases.
    if (m_autoAccept == nullptr) {
        // The criteria window is created once as a child; later clicks only show and raise it.
        m_autoAccept = new AutoAcceptWindow(this);
        // Closed with a criterion chosen: the cases are decided by it.
        connect(m_autoAccept, &QDialog::finished, this, [this] {
            const AutoAcceptCriteria chosen = AutoAcceptCriteria::load();
            if (chosen.anyChosen())
                acceptUserCases(acceptCriteriaBits(chosen));
        });
    }
    m_autoAccept->show();
    m_autoAccept->raise();
}

int ComparisonWindow::acceptUserCases(int criteria) {
    TKloc* module = m_config.moduleByAddress(m_address);
    if (module == nullptr)
        return 0;
    if (m_editor != nullptr)
        m_editor->close(); // its case is about to be decided or renumbered under it
    int decided = 0;
    {
        auto lock = m_config.lock();
        // acceptAllCases runs under the configuration lock and returns how many cases it decided.
        decided = acceptAllCases(m_config.store, *module, m_userCmp, criteria);
    }
    // The change is marked, and the window offered to close, only when at least one case was
    // decided; the list is rebuilt either way.
    if (decided > 0)
        m_usersChanged = true;
    refreshUsers(*module);
    if (decided > 0)
        closeWhenSettled();
    return decided;
}

void ComparisonWindow::closeWhenSettled() {
    // The last user case decided: the decisions go to the module at once. Options or schedule rows still
    // to decide keep the window open (the write-back then follows its closing).
    if (m_users->count() == 0 && m_rows[OptionsPanel].empty() && m_rows[SchedulesPanel].empty() &&
        isVisible())
        close();
}

void ComparisonWindow::writeBackUsers() {
    // m_writeQueued limits the write-back to once per module shown. It is set by a successful
    // queue here or by apply, and cleared by openFor.
    if (TKloc* module = m_config.moduleByAddress(m_address); module != nullptr && !m_writeQueued) {
        bool wanted = false;
        {
            auto lock = m_config.lock();
            // The question is asked under the configuration lock; the queue work follows after the
            // lock is released.
            wanted = userWriteBackWanted(*module);
        }
        if (wanted) {
            m_queue.clear();
            // queueUserWriteBack is told whether the port is open. A false result leaves
            // m_writeQueued clear and shows the port error.
            m_writeQueued = queueUserWriteBack(*module, m_queue, m_portOpen && m_portOpen());
            if (!m_writeQueued)
                messageBoxes().warning(this, windowTitle(), tx(txt::kStructPortError));
        }
    }
    // The flag is cleared before the signals are emitted, so a later call does not emit them again
    // for the same changes.
    if (m_usersChanged) {
        m_usersChanged = false;
        emit configurationChanged();
        emit structureChanged();
    }
}

void ComparisonWindow::done(int result) {
    // Closing through close, accept or reject ends in done, so the user decisions are written back
    // before the dialog finishes.
    writeBackUsers();
    QDialog::done(result);
}

void ComparisonWindow::fill(Panel panel) {
    QTableWidget* grid = m_grid[panel];
    const auto& rows = m_rows[panel];
    // m_decisions always has one entry per row, all starting Undecided; the click and button
    // handlers index it directly.
    m_decisions[panel].assign(rows.size(), Decision::Undecided);
    grid->setRowCount(static_cast<int>(rows.size()));
    QStringList captions;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i);
        // The captions become the vertical header labels, one per row.
        captions << q(rows[i].caption);
        // A category lists several values, one per line: they read from the top of the row.
        const auto text = [](const std::string& t) {
            auto* item = new QTableWidgetItem(q(t));
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            return item;
        };
        grid->setItem(r, kColProgram, text(rows[i].pcText));
        // The empty item holds the decision picture that showDecision sets as its icon.
        grid->setItem(r, kColDecision, new QTableWidgetItem);
        grid->setItem(r, kColModule, text(rows[i].moduleText));
        showDecision(panel, r);
    }
    grid->setVerticalHeaderLabels(captions);
    grid->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->resizeRowsToContents();
}

void ComparisonWindow::showDecision(Panel panel, int row) {
    // A row without a decision item is skipped.
    if (QTableWidgetItem* item = m_grid[panel]->item(row, kColDecision)) {
        // The same picture when the row is selected: the style's selected tint hid the blue arrow.
        const QPixmap pm = decisionPixmap(m_decisions[panel][static_cast<std::size_t>(row)]);
        QIcon icon(pm);
        icon.addPixmap(pm, QIcon::Selected);
        item->setIcon(icon);
    }
}

void ComparisonWindow::setDecision(Panel panel, int row, Decision decision) {
    // Rows outside the decision list are ignored, so decideSelected and the click handler may pass
    // any row.
    if (row < 0 || row >= static_cast<int>(m_decisions[panel].size()))
        return;
    // A row that mayGoToProgram rejects keeps its current decision when ToProgram is asked; "all
    // to the program" therefore leaves such rows as they were.
    if (decision == Decision::ToProgram && !mayGoToProgram(m_rows[panel][static_cast<std::size_t>(row)]))
        return;
    m_decisions[panel][static_cast<std::size_t>(row)] = decision;
    showDecision(panel, row);
}

void ComparisonWindow::decideAll(Panel panel, Decision decision) {
    for (int r = 0; r < static_cast<int>(m_decisions[panel].size()); ++r)
        setDecision(panel, r, decision);
}

void ComparisonWindow::decideSelected(Panel panel, Decision decision) {
    // Each selected range is walked row by row; a row covered by two ranges is simply set twice
    // with the same result.
    const auto ranges = m_grid[panel]->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges)
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            setDecision(panel, r, decision);
}

ApplyOutcome ComparisonWindow::apply() {
    TKloc* module = m_config.moduleByAddress(m_address);
    if (module == nullptr)
        return {};
    // Rows and decisions are joined in the same panel order, so index i of each refers to the same
    // row.
    std::vector<CompareRow> rows = m_rows[OptionsPanel];
    rows.insert(rows.end(), m_rows[SchedulesPanel].begin(), m_rows[SchedulesPanel].end());
    std::vector<Decision> decisions = m_decisions[OptionsPanel];
    decisions.insert(decisions.end(), m_decisions[SchedulesPanel].begin(), m_decisions[SchedulesPanel].end());
    const DecidedBits bits = collectDecisions(rows, decisions);
    // With nothing decided, apply returns an empty outcome and the window stays open.
    if (!bits.any())
        return {};
    // The environment is refilled so that applyComparison sees the current configuration and
    // store.
    fillTransferEnv(m_env, m_config, m_store);
    const ApplyOutcome out = applyComparison(*module, m_env, bits, m_portOpen && m_portOpen(), m_queue);
    m_writeQueued = out.writeQueued; // the synchronisation write takes the user copies as well
    if (out.configurationChanged) {
        emit configurationChanged();
        emit structureChanged();
    }
    if (out.portError)
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructPortError));
    // Closing leads to done. Its writeBackUsers skips the user write when applyComparison already
    // queued one.
    close();
    return out;
}

} // namespace vorta::ui
