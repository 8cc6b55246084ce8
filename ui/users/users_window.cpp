/*
 * Shows and edits the users and groups of the configuration's store. A tree on the left holds
 * fixed lists (all users, users without a group, groups, and a filter list while the filter is
 * open), and the right side shows a page for the selected user (data tab and modules grid) or
 * group. Edits call core functions on m_config.store, emit configurationChanged and rebuild the
 * tree from the store, restoring the selection from m_kind, m_group, m_user and m_list. Typed
 * panel data is stored by storePanel before commands and selection changes. A running job, polled
 * twice a second, makes the window read-only.
 */
#include "ui/users/users_window.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <QApplication>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QDir>
#include <QUrl>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "core/app/settings_apply.hpp"
#include "core/app/user_import_options.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_users.hpp"
#include "core/reports/users_report_pdf.hpp"
#include "core/users/group_panel.hpp"
#include "core/users/identifier_reading.hpp"
#include "core/users/user_edit.hpp"
#include "core/users/user_grid.hpp"
#include "core/users/user_tree.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/saved_files.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/busy_cursor.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/users/users_report_dialog.hpp"
#include "ui/users/user_import_dialog.hpp"

namespace vorta::ui {

namespace {

// Each tree node carries four values in column 0 under these roles: its kind, group number, user
// id, and the list it sits in. findNode and the handlers read only these, never the node text.
constexpr int kKindRole = Qt::UserRole;
constexpr int kGroupRole = Qt::UserRole + 1;
constexpr int kUserRole = Qt::UserRole + 2;
constexpr int kListRole = Qt::UserRole + 3;

// UserNode values as plain ints, since they are stored in and compared with QVariant data.
constexpr int kAll = static_cast<int>(UserNode::All);
constexpr int kNoGroup = static_cast<int>(UserNode::NoGroup);
constexpr int kGroups = static_cast<int>(UserNode::Groups);
constexpr int kGroup = static_cast<int>(UserNode::Group);
constexpr int kUser = static_cast<int>(UserNode::User);
constexpr int kFilter = static_cast<int>(UserNode::Filter);

// The group grid uses the first nine of the eleven user columns; it has no limit or status column.
constexpr int kUserColumns = 11;
constexpr int kGroupColumns = 9;

// Makes one tree node with all four roles set. Non-user nodes are bold, and only user nodes can be
// dragged, so a drag always carries user nodes.
QTreeWidgetItem* node(QTreeWidgetItem* parent, int kind, int group, int user, int list, const QString& text) {
    auto* item = new QTreeWidgetItem(parent, QStringList{text});
    item->setData(0, kKindRole, kind);
    item->setData(0, kGroupRole, group);
    item->setData(0, kUserRole, user);
    item->setData(0, kListRole, list);
    if (kind != kUser) {
        QFont f = item->font(0);
        f.setBold(true);
        item->setFont(0, f);
    } else {
        item->setFlags(item->flags() | Qt::ItemIsDragEnabled);
    }
    return item;
}

// A user row is red when Pending, grey when Absent, and default otherwise; group is 0 for users
// outside a group node.
void addUsers(QTreeWidgetItem* parent, const std::vector<UserRow>& rows, int group, int list) {
    for (const UserRow& r : rows) {
        auto* item = node(parent, kUser, group, r.id, list, q(r.text));
        if (r.colour == UserColour::Pending)
            item->setForeground(0, QColor(255, 0, 0));
        else if (r.colour == UserColour::Absent)
            item->setForeground(0, QColor(128, 128, 128));
    }
}

// Grid cells are selectable but not editable; every change goes through the click handlers and a
// refill.
QTableWidgetItem* gridItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The tick is shown as a check state without ItemIsUserCheckable, so a click never flips it by
// itself; gridCellClicked or groupCellClicked decides.
QTableWidgetItem* tickItem(bool on) {
    auto* item = gridItem(QString());
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return item;
}

// Splits hex text into pairs joined by dashes to suit the card field's mask: "0A1B2C3D4E" gives
// "0A-1B-2C-3D-4E", and empty text gives an empty string.
QString cardMask(const std::string& hex) {
    QString out;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        if (!out.isEmpty())
            out += '-';
        out += q(hex.substr(i, 2));
    }
    return out;
}

} // namespace

UsersWindow::UsersWindow(Configuration& config, TKolejka& queue, QWidget* parent)
    : QWidget(parent, Qt::Window), m_config(config), m_queue(queue), m_expanded(3 + 256, false) {
    setObjectName("TFUsers");
    setWindowTitle(tx(txt::kUfCaption));
    resize(980, 620);
    build();
    restoreWindow(this, "TFUsers", true);
    // The job state is polled twice a second; updateReadOnly redraws the panel only when the state
    // flips.
    m_jobTimer = new QTimer(this);
    m_jobTimer->setInterval(500);
    connect(m_jobTimer, &QTimer::timeout, this, [this] { updateReadOnly(); });
    m_jobTimer->start();
    refresh();
}

// Geometry is saved under the same key restoreWindow read in the constructor.
UsersWindow::~UsersWindow() { saveWindow(this, "TFUsers", true); }

QLineEdit* UsersWindow::field(const char* name) const { return findChild<QLineEdit*>(name); }
QPushButton* UsersWindow::button(const char* name) const { return findChild<QPushButton*>(name); }

// The hooks decide which buttons may be offered (card reading, photo, adding users), so both the
// command bar and the current panel are recomputed.
void UsersWindow::setHooksConnected(bool cardReading, bool photos, bool bulkCreator) {
    m_hookCard = cardReading;
    m_hookPhoto = photos;
    m_hookCreator = bulkCreator;
    updateCommands();
    showPanel();
}

void UsersWindow::build() {
    auto* top = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    // Each toolbar button gets an object name, an optional tooltip (hint 0 means none) and a click
    // slot; other methods find it later by name with button().
    auto addButton = [this, bar](const char* name, TextId text, TextId hint, auto slot) {
        auto* b = new QPushButton(tx(text), this);
        b->setObjectName(name);
        if (hint != 0)
            b->setToolTip(tx(hint));
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    addButton("ButAddGroup", txt::kUfAddGroup, 0, [this] {
        addGroup();
    })->setShortcut(QKeySequence("Ctrl+G"));
    addButton("ButGroupUsers", txt::kUfGroupUsers, 0, [this] { groupAllUsers(); });
    addButton("ButRemoveGroup", txt::kUfRemoveGroup, 0, [this] { removeGroup(); });
    // Typed data is stored first; the request is emitted whatever storePanel returns.
    addButton("ButAddUser", txt::kUfAddUser, 0, [this] {
        storePanel();
        emit addUsersRequested();
    });
    addButton("ButRemoveUser", txt::kUfRemoveUser, 0, [this] { removeUsers(); });
    addButton("ButSearch", txt::kUfSearch, 0, [this] { showFilter(); });
    addButton("ButRead", txt::kUfRead, txt::kUfHintRead, [this] { readUsers(); });
    addButton("ButWrite", txt::kUfWrite, txt::kUfHintWrite, [this] { writeUsers(); });
    addButton("ButReport", txt::kUfReport, txt::kUfHintReport, [this] { report(); });
    {
        // The CSV button has an empty click slot: the menu attached below opens on press and
        // carries both actions.
        QPushButton* csv = addButton("ButCsv", txt::kUfCsv, 0, [] {});
        auto* menu = new QMenu(csv);
        QAction* in = menu->addAction(tx(txt::kUfCsvImport), this, [this] { importCsv(); });
        in->setObjectName("MenuCsvImport");
        QAction* out = menu->addAction(tx(txt::kUfCsvExport), this, [this] { exportCsv(); });
        out->setObjectName("MenuCsvExport");
        csv->setMenu(menu);
    }
    bar->addStretch();
    top->addLayout(bar);

    auto* split = new QSplitter(this);
    auto* left = new QWidget(split);
    auto* lv = new QVBoxLayout(left);
    lv->setContentsMargins(0, 0, 0, 0);
    auto* sortBar = new QHBoxLayout;
    const struct {
        const char* name;
        const char* text;
        TextId hint;
    } sorts[] = {{"ButSortIdAsc", "ID ▲", txt::kUfSortIdAsc},
                 {"ButSortIdDesc", "ID ▼", txt::kUfSortIdDesc},
                 {"ButSortNameAsc", "A-Z", txt::kUfSortNameAsc},
                 {"ButSortNameDesc", "Z-A", txt::kUfSortNameDesc}};
    // The index i is also the order passed to sortBy: 0 ID up, 1 ID down, 2 A-Z, 3 Z-A.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QString::fromUtf8(sorts[i].text), left);
        b->setObjectName(sorts[i].name);
        b->setToolTip(tx(sorts[i].hint));
        connect(b, &QPushButton::clicked, this, [this, i] { sortBy(i); });
        sortBar->addWidget(b);
    }
    lv->addLayout(sortBar);
    m_tree = new QTreeWidget(left);
    m_tree->setObjectName("TreeUsers");
    m_tree->setHeaderHidden(true);
    // Extended selection lets several users be picked for removal, reports and dragging;
    // selectedUsers collects them.
    m_tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, [this] { selectionChanged(); });
    m_tree->setDragEnabled(true);
    // Drag and drop is enabled so Qt starts drags, but the viewport's event filter handles every
    // drop itself.
    m_tree->setDragDropMode(QAbstractItemView::DragDrop);
    m_tree->setDefaultDropAction(Qt::MoveAction);
    m_tree->viewport()->setAcceptDrops(true);
    // The filter is installed on the viewport for drag events and on the tree itself for the
    // Delete key.
    m_tree->viewport()->installEventFilter(this);
    m_tree->installEventFilter(this);
    lv->addWidget(m_tree, 1);
    m_count = new QLabel(left);
    m_count->setObjectName("LabCount");
    lv->addWidget(m_count);

    auto* right = new QWidget(split);
    auto* rv = new QVBoxLayout(right);
    rv->setContentsMargins(0, 0, 0, 0);
    m_title = new QLabel(right);
    m_title->setObjectName("LabTitle");
    QFont tf = m_title->font();
    tf.setBold(true);
    m_title->setFont(tf);
    rv->addWidget(m_title);
    // Page 0 is an empty widget for list nodes and multiple selections, page 1 the user tabs, page
    // 2 the group page; showPanel and storePanel rely on these indexes.
    m_pages = new QStackedWidget(right);
    m_pages->addWidget(new QWidget(m_pages));
    m_pages->addWidget(buildUserPage());
    m_pages->addWidget(buildGroupPage());
    rv->addWidget(m_pages, 1);
    split->addWidget(left);
    split->addWidget(right);
    split->setStretchFactor(1, 2);
    top->addWidget(split, 1);

    // The filter panel is built hidden; only showFilter or a found user shows it.
    buildFilterPanel();
    top->addWidget(m_filterPanel);
}

QWidget* UsersWindow::buildUserPage() {
    m_userTabs = new QTabWidget(m_pages);
    m_userTabs->setObjectName("TabsUser");
    auto* data = new QWidget(m_userTabs);
    auto* form = new QFormLayout(data);
    // Data-tab line edits store the whole panel when editing finishes; m_filling stops that while
    // showUser fills them.
    auto line = [this, data](const char* name, int limit, TextId hint) {
        auto* e = new QLineEdit(data);
        e->setObjectName(name);
        e->setMaxLength(limit);
        if (hint != 0)
            e->setToolTip(tx(hint));
        connect(e, &QLineEdit::editingFinished, this, [this] {
            if (!m_filling)
                storePanel();
        });
        return e;
    };
    auto* surname = line("EdSurname", 64, txt::kUfHintSurname);
    auto* first = line("EdFirstName", 32, txt::kUfHintFirstName);
    auto* name = line("EdName", 16, txt::kUfHintName);
    // Typing a surname or first name proposes a module name; when proposedModuleName gives
    // nothing, the name field is left as it is.
    auto propose = [this, surname, first, name] {
        if (auto n = proposedModuleName(surname->text().toStdString(), first->text().toStdString()))
            name->setText(q(*n));
    };
    connect(surname, &QLineEdit::textEdited, this, propose);
    connect(first, &QLineEdit::textEdited, this, propose);
    form->addRow(tx(txt::kUfSurname), surname);
    form->addRow(tx(txt::kUfFirstName), first);
    form->addRow(tx(txt::kUfName), name);
    auto* id = new QLineEdit(data);
    id->setObjectName("EdId");
    id->setReadOnly(true);
    form->addRow(tx(txt::kUfId), id);
    auto* ledger = new QLineEdit(data);
    ledger->setObjectName("EdLedger");
    ledger->setMaxLength(16);
    // The ledger has its own handler so that a refused ledger keeps the focus.
    connect(ledger, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling)
            ledgerLeft();
    });
    form->addRow(tx(txt::kUfLedger), ledger);
    m_description = new QPlainTextEdit(data);
    m_description->setObjectName("EdDescription");
    m_description->setMaximumHeight(60);
    form->addRow(tx(txt::kUfDescription), m_description);

    auto* cardRow = new QHBoxLayout;
    // The card is read-only here: it is set through the read request and takeCard, and cleared
    // through removeCard.
    m_card = new QLineEdit(data);
    m_card->setObjectName("EdCard");
    m_card->setReadOnly(true);
    // Five hex pairs, matching the five-byte identifiers that takeCard accepts.
    m_card->setInputMask("HH-HH-HH-HH-HH;_");
    cardRow->addWidget(m_card);
    auto* addCard = new QPushButton(tx(txt::kUfAddCard), data);
    addCard->setObjectName("ButCardAdd");
    connect(addCard, &QPushButton::clicked, this, [this] {
        // The panel must be stored before a read is requested; a refused store, with its warning
        // already shown, sends no request.
        if (storePanel())
            emit cardReadRequested(m_user);
    });
    cardRow->addWidget(addCard);
    auto* removeCardButton = new QPushButton(tx(txt::kUfRemoveCard), data);
    removeCardButton->setObjectName("ButCardRemove");
    connect(removeCardButton, &QPushButton::clicked, this, [this] { removeCard(); });
    cardRow->addWidget(removeCardButton);
    m_cardLabel = new QLabel(data);
    m_cardLabel->setObjectName("LabCard");
    form->addRow(m_cardLabel, cardRow);

    auto* codeRow = new QHBoxLayout;
    m_code = new QLineEdit(data);
    m_code->setObjectName("EdCode");
    m_code->setMaxLength(12);
    m_code->setEchoMode(QLineEdit::Password);
    // Only digits, at most twelve; an empty code passes the validator and is judged by
    // storeUserPanel.
    m_code->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,12}"), m_code));
    connect(m_code, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling)
            codeLeft();
    });
    codeRow->addWidget(m_code);
    auto* show = new QPushButton(tx(txt::kUfShowCode), data);
    show->setObjectName("ButShowCode");
    // The code is revealed only while the button is held: pressed shows it, released hides it
    // again.
    connect(show, &QPushButton::pressed, this, [this] {
        auto lock = m_config.lock();
        const TRecUsr* u = m_config.store.userById(m_user);
        // Only a code set in the program is shown; any other stays hidden (and is kept).
        if (u != nullptr && u->codeState() == TRecUsr::kCodeShown)
            m_code->setEchoMode(QLineEdit::Normal);
    });
    connect(show, &QPushButton::released, this, [this] { m_code->setEchoMode(QLineEdit::Password); });
    codeRow->addWidget(show);
    form->addRow(tx(txt::kUfCode), codeRow);
    // A red note, shown by showUser only when the user's code state is a collision.
    m_codeHit = new QLabel(tx(txt::kUfCodeHit), data);
    m_codeHit->setObjectName("LabCodeHit");
    m_codeHit->setStyleSheet("color: red");
    form->addRow(QString(), m_codeHit);

    auto* photo = new QPushButton(tx(txt::kUfPhoto), data);
    photo->setObjectName("ButPhoto");
    connect(photo, &QPushButton::clicked, this, [this] {
        if (storePanel())
            emit photoRequested(m_user);
    });
    form->addRow(QString(), photo);

    auto* groupRow = new QHBoxLayout;
    // activated fires only on the operator's choice, not on the setCurrentIndex calls in showUser,
    // so filling the combo never moves the user.
    m_groupCombo = new QComboBox(data);
    m_groupCombo->setObjectName("CbGroup");
    connect(m_groupCombo, &QComboBox::activated, this, [this](int index) { groupChosen(index); });
    groupRow->addWidget(m_groupCombo, 1);
    auto* grp = new QPushButton(tx(txt::kUfGroupButton), data);
    grp->setObjectName("ButGroup");
    connect(grp, &QPushButton::clicked, this, [this] { groupUser(); });
    groupRow->addWidget(grp);
    form->addRow(tx(txt::kUfGroup), groupRow);

    auto* mustRow = new QHBoxLayout;
    m_mustChange = new QCheckBox(tx(txt::kUfMustChange), data);
    m_mustChange->setObjectName("ChkMustChange");
    mustRow->addWidget(m_mustChange);
    auto* apply = new QPushButton(tx(txt::kUfApply), data);
    apply->setObjectName("ButApplyMustChange");
    connect(apply, &QPushButton::clicked, this, [this] { applyMustChangeCode(); });
    mustRow->addWidget(apply);
    form->addRow(QString(), mustRow);
    m_mustChangeLabel = new QLabel(tx(txt::kUfMustChangeLabel), data);
    m_mustChangeLabel->setObjectName("LabMustChange");
    form->addRow(QString(), m_mustChangeLabel);
    m_userTabs->addTab(data, tx(txt::kUfTitleUser));

    // Key presses in the modules grid go through eventFilter so that Space toggles the current
    // cell.
    m_grid = new QTableWidget(0, kUserColumns, m_userTabs);
    m_grid->setObjectName("GridModules");
    m_grid->installEventFilter(this);
    m_userTabs->addTab(m_grid, tx(txt::kUfTabModules));
    // Switching tabs stores the data tab first.
    connect(m_userTabs, &QTabWidget::currentChanged, this, [this] {
        if (!m_filling)
            storePanel();
    });
    // A plain click acts on the cell; clicks with Ctrl or Shift only change the selection.
    for (QTableWidget* g : {m_grid}) {
        connect(g, &QTableWidget::cellClicked, this, [this](int r, int c) {
            if (QApplication::keyboardModifiers() == Qt::NoModifier)
                gridCellClicked(r, c);
        });
        // A header click opens the whole-column menu; the context menu opens the menu of the last
        // toggled column.
        connect(g->horizontalHeader(), &QHeaderView::sectionClicked, this,
                [this](int c) { headerMenu(c, false); });
        g->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(g, &QTableWidget::customContextMenuRequested, this,
                [this](const QPoint& p) { moduleMenu(p, false); });
    }
    return m_userTabs;
}

QWidget* UsersWindow::buildGroupPage() {
    auto* page = new QWidget(m_pages);
    auto* v = new QVBoxLayout(page);
    auto* form = new QFormLayout;
    m_groupName = new QLineEdit(page);
    m_groupName->setObjectName("EdGroupName");
    m_groupName->setMaxLength(32);
    // Each keystroke renames the group in the store and updates the title and tree node in place,
    // without a rebuild; a rename the store refuses changes nothing.
    connect(m_groupName, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_readOnly)
            return;
        if (!renameGroup(m_config.store, m_group, text.toStdString()))
            return;
        emit configurationChanged();
        m_title->setText(tx(txt::kUfTitleGroup) + " " + text);
        if (QTreeWidgetItem* n = findNode(kGroup, m_group, 0))
            n->setText(0, text);
    });
    // A blank name is refused only when editing ends. The name shown when the group was opened is
    // put back into both the field and the store.
    connect(m_groupName, &QLineEdit::editingFinished, this, [this] {
        if (m_filling || !m_groupName->text().trimmed().isEmpty())
            return;
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfBadGroupName));
        m_groupName->setText(m_groupNameShown);
        renameGroup(m_config.store, m_group, m_groupNameShown.toStdString());
        m_groupName->setFocus();
    });
    form->addRow(tx(txt::kUfName), m_groupName);
    m_groupRemarks = new QLineEdit(page);
    m_groupRemarks->setObjectName("EdGroupRemarks");
    m_groupRemarks->setMaxLength(64);
    // Remarks are stored on every keystroke and always mark the configuration changed.
    connect(m_groupRemarks, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_readOnly)
            return;
        setGroupRemarks(m_config.store, m_group, text.toStdString());
        emit configurationChanged();
    });
    form->addRow(tx(txt::kUfRemarks), m_groupRemarks);
    v->addLayout(form);
    // The group grid gets the same Space, click, header and context-menu handling as the user
    // grid, with group set to true.
    m_groupGrid = new QTableWidget(0, kGroupColumns, page);
    m_groupGrid->setObjectName("GridGroup");
    m_groupGrid->installEventFilter(this);
    connect(m_groupGrid, &QTableWidget::cellClicked, this, [this](int r, int c) {
        if (QApplication::keyboardModifiers() == Qt::NoModifier)
            groupCellClicked(r, c);
    });
    connect(m_groupGrid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { headerMenu(c, true); });
    m_groupGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_groupGrid, &QTableWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { moduleMenu(p, true); });
    v->addWidget(m_groupGrid, 1);
    return page;
}

void UsersWindow::buildFilterPanel() {
    m_filterPanel = new QGroupBox(tx(txt::kUfFilterTitle), this);
    m_filterPanel->setObjectName("PanelFilter");
    auto* h = new QHBoxLayout(m_filterPanel);
    // Filter fields have no handlers; applyFilter reads them by object name.
    auto edit = [this, h](const char* name, int limit, TextId hint) {
        auto* e = new QLineEdit(m_filterPanel);
        e->setObjectName(name);
        e->setMaxLength(limit);
        e->setToolTip(tx(hint));
        h->addWidget(e);
        return e;
    };
    edit("EdFilterName", 64, txt::kUfHintFilterName);
    edit("EdFilterId", 5, txt::kUfHintFilterId)
        ->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), m_filterPanel));
    edit("EdFilterLedger", 16, txt::kUfLedger);
    m_filterModule = new QComboBox(m_filterPanel);
    m_filterModule->setObjectName("CbFilterModule");
    h->addWidget(m_filterModule);
    auto* search = new QPushButton(tx(txt::kUfReadCard), m_filterPanel);
    search->setObjectName("ButCardSearch");
    search->setToolTip(tx(txt::kUfHintCardSearch));
    // Reading a card to search by is left to the owner through this signal.
    connect(search, &QPushButton::clicked, this, [this] { emit cardSearchRequested(); });
    h->addWidget(search);
    auto* apply = new QPushButton(tx(txt::kUfApply), m_filterPanel);
    apply->setObjectName("ButFilterApply");
    connect(apply, &QPushButton::clicked, this, [this] { applyFilter(); });
    h->addWidget(apply);
    auto* close = new QPushButton(QString::fromUtf8("✕"), m_filterPanel);
    close->setObjectName("ButFilterClose");
    close->setToolTip(tx(txt::kUfHintCloseFilter));
    connect(close, &QPushButton::clicked, this, [this] { closeFilter(); });
    h->addWidget(close);
    m_filterPanel->hide();
}

// --- Tree -------------------------------------------------------------------------------------------------

void UsersWindow::refresh() {
    // What the operator typed is stored before the model is shown again.
    storePanel();
    rebuildTree();
    updateReadOnly();
}

// Saves the expanded state before the tree is cleared. The three fixed nodes go by kind; kind - 1
// gives the slots 0-2 that rebuildTree reads in the order All, No group, Groups. Each group node
// goes to slot 3 plus the low byte of its number, so group 5 lands in slot 8.
void UsersWindow::rememberExpanded() {
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = m_tree->topLevelItem(i);
        const int kind = top->data(0, kKindRole).toInt();
        if (kind >= kAll && kind <= kGroups)
            m_expanded[static_cast<std::size_t>(kind - 1)] = top->isExpanded();
        if (kind == kGroups)
            for (int c = 0; c < top->childCount(); ++c) {
                const int g = top->child(c)->data(0, kGroupRole).toInt();
                m_expanded[static_cast<std::size_t>(3 + (g & 0xFF))] = top->child(c)->isExpanded();
            }
    }
}

// Rebuilds the whole tree from the store. The tree and the filter users are read under one lock.
// The tree is refilled with m_filling set so that no selection signal acts, and then the
// remembered node is selected again.
void UsersWindow::rebuildTree() {
    rememberExpanded();
    UserTree t;
    std::vector<UserRow> filtered;
    {
        auto lock = m_config.lock();
        t = buildUserTree(m_config.store);
        // Filter ids whose user has been deleted drop out here.
        for (int id : m_filterIds)
            if (const TRecUsr* u = m_config.store.userById(id))
                filtered.push_back(UserRow{id, userDisplayName(*u), userColour(m_config.store, id)});
    }
    m_filling = true;
    m_tree->clear();
    auto* all = node(nullptr, kAll, 0, 0, 0, tx(txt::kUfAll));
    auto* none = node(nullptr, kNoGroup, 0, 0, 0, tx(txt::kUfNoGroup));
    auto* groups = node(nullptr, kGroups, 0, 0, 0, tx(txt::kUfGroups));
    m_tree->addTopLevelItems({all, none, groups});
    // A user appears under All and again under No group or their group node; the list role tells
    // the copies apart.
    addUsers(all, t.all, 0, kAll);
    addUsers(none, t.noGroup, 0, kNoGroup);
    for (const UserTreeGroup& g : t.groups) {
        auto* gn = node(groups, kGroup, g.number, 0, kGroups, q(g.name));
        addUsers(gn, g.members, g.number, kGroup);
        // Groups open as remembered; a new group's slot starts false.
        gn->setExpanded(m_expanded[static_cast<std::size_t>(3 + (g.number & 0xFF))]);
    }
    all->setExpanded(m_expanded[0]);
    none->setExpanded(m_expanded[1]);
    groups->setExpanded(m_expanded[2]);
    m_filterNode = nullptr;
    // The filter node exists only while the filter is open, and it is always expanded.
    if (m_filterShown) {
        m_filterNode = node(nullptr, kFilter, 0, 0, 0, tx(txt::kUfFilter));
        m_tree->addTopLevelItem(m_filterNode);
        addUsers(m_filterNode, filtered, 0, kFilter);
        m_filterNode->setExpanded(true);
    }
    m_count->setText(
        q(formatText("%s: %d", {vorta::tr(txt::kUfUsersNumber), static_cast<int>(t.all.size())})));
    // findNode uses m_list to choose among the copies of a user. A node that no longer exists,
    // such as a deleted user or group, falls back to All.
    QTreeWidgetItem* sel = findNode(m_kind, m_group, m_user);
    if (sel == nullptr)
        sel = all;
    m_tree->setCurrentItem(sel);
    m_tree->scrollToItem(sel);
    m_filling = false;
    // The state is read back from the chosen node, so after a fallback m_kind, m_group, m_user and
    // m_list describe what is actually selected.
    const int kind = sel->data(0, kKindRole).toInt();
    m_kind = kind;
    m_group = sel->data(0, kGroupRole).toInt();
    m_user = sel->data(0, kUserRole).toInt();
    m_list = sel->data(0, kListRole).toInt();
    showPanel();
}

// For a user, a node in the current list m_list is returned at once; otherwise the copy under All
// is kept, or else the first match. Other kinds return their first node, with groups matched by
// number. For example, user 7 with m_list kGroup is found under their group; once the user has
// left the group, the copy under All is returned.
QTreeWidgetItem* UsersWindow::findNode(int kind, int group, int user) const {
    QTreeWidgetItem* anyUser = nullptr;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* n = *it;
        if (n->data(0, kKindRole).toInt() != kind)
            continue;
        if (kind == kUser) {
            if (n->data(0, kUserRole).toInt() != user)
                continue;
            if (n->data(0, kListRole).toInt() == m_list)
                return n;
            if (anyUser == nullptr || n->data(0, kListRole).toInt() == kAll)
                anyUser = n;
            continue;
        }
        if (kind == kGroup && n->data(0, kGroupRole).toInt() != group)
            continue;
        return n;
    }
    return anyUser;
}

// Copies the tree's current item into m_kind, m_group, m_user and m_list and shows its panel.
void UsersWindow::selectionChanged() {
    if (m_filling)
        return;
    QTreeWidgetItem* cur = m_tree->currentItem();
    if (cur == nullptr)
        return;
    const int kind = cur->data(0, kKindRole).toInt();
    const int group = cur->data(0, kGroupRole).toInt();
    const int user = cur->data(0, kUserRole).toInt();
    const int list = cur->data(0, kListRole).toInt();
    // The panel of the user being left is stored first; storing may rebuild the tree.
    if (kind != m_kind || user != m_user)
        storePanel();
    m_kind = kind;
    m_group = group;
    m_user = user;
    m_list = list;
    // The current item is moved onto the preferred copy of the same node, under m_filling so this
    // does not recurse. After a rebuild by storePanel the clicked item no longer exists, and this
    // finds its counterpart.
    QTreeWidgetItem* target = findNode(kind, group, user);
    if (target != nullptr && target != m_tree->currentItem()) {
        m_filling = true;
        m_tree->setCurrentItem(target);
        m_filling = false;
    }
    showPanel();
}

// Ids of the selected user nodes without duplicates: a user selected under All and under their
// group counts once. With no user node selected, the current user, if any, is returned.
std::vector<int> UsersWindow::selectedUsers() const {
    std::vector<int> ids;
    for (QTreeWidgetItem* n : m_tree->selectedItems()) {
        if (n->data(0, kKindRole).toInt() != kUser)
            continue;
        const int id = n->data(0, kUserRole).toInt();
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    if (ids.empty() && m_kind == kUser && m_user > 0)
        ids.push_back(m_user);
    return ids;
}

// Selects user id under All; rebuildTree applies the selection.
void UsersWindow::selectUser(int id) {
    m_kind = kUser;
    m_user = id;
    m_list = kAll;
    m_group = 0;
    rebuildTree();
}

// Selects a group node and opens Groups so that the node is visible.
void UsersWindow::selectGroup(int group) {
    m_kind = kGroup;
    m_group = group;
    m_user = 0;
    m_expanded[2] = true;
    rebuildTree();
}

// Selects a fixed top node by kind.
void UsersWindow::selectNode(int kind) {
    m_kind = kind;
    m_user = 0;
    m_group = 0;
    rebuildTree();
}

// --- Panels -----------------------------------------------------------------------------------------------

void UsersWindow::showPanel() {
    // With more than one item selected, a user gets the blank page, since one panel cannot show
    // several users.
    const bool several = m_tree->selectedItems().size() > 1;
    switch (m_kind) {
    case kAll:
        m_title->setText(tx(txt::kUfTitleAll));
        m_pages->setCurrentIndex(0);
        break;
    case kNoGroup:
        m_title->setText(tx(txt::kUfTitleNoGroup));
        m_pages->setCurrentIndex(0);
        break;
    case kGroups:
        m_title->setText(tx(txt::kUfTitleGroups));
        m_pages->setCurrentIndex(0);
        break;
    case kFilter:
        m_title->setText(tx(txt::kUfTitleFilter));
        m_pages->setCurrentIndex(0);
        break;
    case kGroup:
        showGroup();
        break;
    case kUser:
        if (several) {
            m_title->setText(tx(txt::kUfTitleUser));
            m_pages->setCurrentIndex(0);
        } else {
            showUser();
        }
        break;
    default:
        break;
    }
    // Commands depend on the selection and the panel, so they are recomputed after every panel
    // change.
    updateCommands();
}

// Fills the user page from the record under the lock, with m_filling set throughout so the fills
// do not trigger storePanel. A user gone from the store gets the blank page.
void UsersWindow::showUser() {
    m_filling = true;
    QString title;
    {
        auto lock = m_config.lock();
        const TRecUsr* u = m_config.store.userById(m_user);
        if (u == nullptr) {
            m_filling = false;
            m_pages->setCurrentIndex(0);
            return;
        }
        QTreeWidgetItem* cur = m_tree->currentItem();
        // The title uses the tree text of the current node, or the display name when there is no
        // current node.
        title = tx(txt::kUfTitleUser) + " " + (cur != nullptr ? cur->text(0) : q(userDisplayName(*u)));
        field("EdSurname")->setText(q(u->surname()));
        field("EdFirstName")->setText(q(u->firstName()));
        field("EdName")->setText(q(u->moduleName()));
        field("EdId")->setText(q(formatText("%00000.5d", {static_cast<int>(u->id())})));
        field("EdLedger")->setText(q(u->ledger()));
        m_description->setPlainText(q(u->description()));
        const std::string card = cardToText(u->card());
        m_card->setText(cardMask(card));
        m_cardLabel->setText(tx(card.empty()     ? txt::kUfNoCard
                                : u->isIButton() ? txt::kUfHasIButton
                                                 : txt::kUfHasCard));
        const bool rw = !m_readOnly;
        // In read-only mode the fields stay visible but cannot be edited, and the buttons below
        // are disabled.
        for (const char* name : {"EdSurname", "EdFirstName", "EdName", "EdLedger", "EdCode"})
            field(name)->setReadOnly(m_readOnly);
        m_description->setReadOnly(m_readOnly);
        m_mustChange->setEnabled(rw);
        button("ButApplyMustChange")->setEnabled(rw);
        // A card can be added only when none is set and card reading is hooked; it can be removed
        // only when one is set.
        button("ButCardAdd")->setEnabled(rw && card.empty() && m_hookCard);
        button("ButCardRemove")->setEnabled(rw && !card.empty());
        button("ButPhoto")->setEnabled(rw && m_hookPhoto);
        // The field gets the decoded code but stays masked until the show button is held.
        m_code->setText(q(decodeCode(u->code())));
        m_code->setEchoMode(QLineEdit::Password);
        m_codeHit->setVisible(u->codeState() == TRecUsr::kCodeCollision);
        m_mustChangeLabel->setVisible(mustChangeCode(m_config.store, m_user));
        // The check box only confirms the Apply button and starts unchecked for each user.
        m_mustChange->setChecked(false);
        m_groupCombo->clear();
        // Entry 0, with data 0, stands for no group; each group entry carries its number, and the
        // user's own group is made current.
        m_groupCombo->addItem(tx(txt::kUfIndividual), 0);
        for (const TRecGrupa& g : m_config.store.groups()) {
            m_groupCombo->addItem(q(g.name()), g.number());
            if (g.number() == u->group())
                m_groupCombo->setCurrentIndex(m_groupCombo->count() - 1);
        }
        if (u->group() == 0)
            m_groupCombo->setCurrentIndex(0);
        // User 1 without a group cannot be put into one from here.
        const bool adminWithoutGroup = u->id() == 1 && u->group() == 0;
        m_groupCombo->setEnabled(rw && !adminWithoutGroup);
        // The group button is offered only for group 0 or 255.
        button("ButGroup")->setEnabled(rw && !adminWithoutGroup && (u->group() == 0 || u->group() == 255));
    }
    m_title->setText(title);
    fillGrid(m_grid, false);
    m_pages->setCurrentIndex(1);
    m_filling = false;
}

// Fills the group page like showUser does. m_groupNameShown keeps the name as loaded, which is the
// name restored when the field is cleared.
void UsersWindow::showGroup() {
    m_filling = true;
    {
        auto lock = m_config.lock();
        const TRecGrupa* g = m_config.store.groupByNumber(m_group);
        if (g == nullptr) {
            m_filling = false;
            m_pages->setCurrentIndex(0);
            return;
        }
        m_groupNameShown = q(g->name());
        m_groupName->setText(m_groupNameShown);
        m_groupRemarks->setText(q(g->remarks()));
        m_groupName->setReadOnly(m_readOnly);
        m_groupRemarks->setReadOnly(m_readOnly);
    }
    m_title->setText(tx(txt::kUfTitleGroup) + " " + m_groupNameShown);
    fillGrid(m_groupGrid, true);
    m_pages->setCurrentIndex(2);
    m_filling = false;
}

// Fills a grid from the core rows read under the lock. It rewrites the row-to-address list (m_rows
// or m_groupRows) in the same pass, since the click handlers find a row's module by its index
// there.
void UsersWindow::fillGrid(QTableWidget* grid, bool group) {
    std::vector<GridRow> rows;
    {
        auto lock = m_config.lock();
        rows = group ? groupGridRows(m_config, m_group) : userGridRows(m_config, m_user);
    }
    const QStringList headers{tx(txt::kUfColAddress),
                              tx(txt::kUfColPresent),
                              tx(txt::kUfName),
                              tx(txt::kUfColSchedule),
                              "A",
                              "P",
                              "R",
                              "W",
                              "K",
                              tx(txt::kUfColLimit),
                              tx(txt::kUfColStatus)};
    const int columns = group ? kGroupColumns : kUserColumns;
    grid->setColumnCount(columns);
    // Groups use only the first nine headers and hints; the hint array has eleven entries so that
    // the user grid can index all of them.
    grid->setHorizontalHeaderLabels(headers.mid(0, columns));
    const TextId hints[] = {txt::kUfHintAddress,
                            txt::kUfHintPresent,
                            txt::kUfHintModuleName,
                            txt::kUfHintSchedule,
                            txt::kUfHintA,
                            txt::kUfHintP,
                            0,
                            0,
                            txt::kUfHintK,
                            txt::kUfHintLimit,
                            0};
    for (int c = 0; c < columns; ++c)
        if (hints[c] != 0)
            grid->horizontalHeaderItem(c)->setToolTip(tx(hints[c]));
    // R and W are hidden but still filled, so their rights bits keep their columns.
    grid->setColumnHidden(kColR, true);
    grid->setColumnHidden(kColW, true);
    grid->verticalHeader()->hide();
    // Setting the count to 0 first drops every old item before the new rows are made.
    grid->setRowCount(0);
    grid->setRowCount(static_cast<int>(rows.size()));
    auto& addresses = group ? m_groupRows : m_rows;
    addresses.clear();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const GridRow& row = rows[static_cast<std::size_t>(r)];
        addresses.push_back(row.address);
        // The address is shown as two upper-case hex digits (10 gives "0A", 255 gives "FF"); a dot
        // marks a module with an iButton reader.
        QString addr = QString("%1").arg(row.address, 2, 16, QChar('0')).toUpper();
        if (row.iButtonReader)
            addr += QString::fromUtf8(" ●");
        grid->setItem(r, kColAddress, gridItem(addr));
        grid->setItem(r, kColPresent, tickItem(row.present));
        grid->setItem(r, kColModuleName, gridItem(q(row.moduleName)));
        grid->setItem(r, kColSchedule, gridItem(q(row.scheduleText)));
        // Each rights column is ticked when the bit that rightsBit gives for it is set in the
        // row's rights.
        for (int c : {kColAdmin, kColSwitch, kColR, kColW, kColChangeCode})
            grid->setItem(r, c, tickItem((row.rights & rightsBit(c)) != 0));
        // Limit and status exist only in the user grid.
        if (!group) {
            grid->setItem(r, kColLimit, gridItem(q(row.limitText)));
            grid->setItem(r, kColStatus, gridItem(q(row.stateText)));
        }
    }
    grid->resizeColumnsToContents();
}

// --- Read-only and enabling -------------------------------------------------------------------------------

void UsersWindow::updateReadOnly() {
    // With no hook, or a hook reporting no running job, the window is writable.
    const bool ro = m_jobRunning && m_jobRunning();
    const bool changedState = ro != m_readOnly;
    m_readOnly = ro;
    if (changedState)
        showPanel(); // the panel's fields and buttons follow, then the commands
}

// Enables the command buttons from the selection, the user count, the hooks and read-only mode;
// the store is locked only to count users.
void UsersWindow::updateCommands() {
    std::size_t users = 0;
    {
        auto lock = m_config.lock();
        users = m_config.store.users().size();
    }
    const bool rw = !m_readOnly;
    const auto sel = selectedUsers();
    // A selection made up of user 1 alone cannot be removed; removeUsers also drops user 1 from
    // any larger selection.
    const bool onlyAdmin = sel.size() == 1 && sel[0] == 1;
    button("ButAddGroup")->setEnabled(rw);
    button("ButGroupUsers")->setEnabled(rw);
    button("ButRemoveGroup")->setEnabled(rw && m_kind == kGroup);
    // Adding users needs the creator hook and room below TUserStore::kMaxUsers.
    button("ButAddUser")->setEnabled(rw && m_hookCreator && users < TUserStore::kMaxUsers);
    button("ButRemoveUser")->setEnabled(rw && m_kind == kUser && !sel.empty() && !onlyAdmin);
    button("ButSearch")->setEnabled(users > 0);
    button("ButCardSearch")->setEnabled(m_hookCard);
    button("ButRead")->setEnabled(rw);
    // Writing is allowed when no m_canWrite hook is set, or when the hook agrees.
    button("ButWrite")->setEnabled(rw && (!m_canWrite || m_canWrite()));
    // The report works on selected users, so it needs a user node and at least one id.
    button("ButReport")->setEnabled(m_kind == kUser && !sel.empty());
}

// --- User panel -------------------------------------------------------------------------------------------

bool UsersWindow::storePanel() {
    // Having nothing to store counts as success: not a user, no user, read-only mode, or the user
    // page not shown. Callers use false to stop a command after a refused value.
    if (m_kind != kUser || m_user <= 0 || m_readOnly || m_pages->currentIndex() != 1)
        return true;
    UserPanel p{field("EdSurname")->text().toStdString(),   field("EdFirstName")->text().toStdString(),
                field("EdName")->text().toStdString(),      field("EdLedger")->text().toStdString(),
                m_description->toPlainText().toStdString(), m_code->text().toStdString()};
    // The unique-ledger flag is read from the header under the lock.
    bool unique = false;
    {
        auto lock = m_config.lock();
        unique = (m_config.header.u16(TConfigHeader::kFlags) & kFlagUniqueLedger) != 0;
    }
    const PanelStore r = storeUserPanel(m_config.store, m_user, p, unique);
    // The values now in the store are read back so that a refused field can be reset to them.
    std::string storedName, storedLedger, storedCode;
    {
        auto lock = m_config.lock();
        if (const TRecUsr* u = m_config.store.userById(m_user)) {
            storedName = u->moduleName();
            storedLedger = u->ledger();
            storedCode = decodeCode(u->code());
        }
    }
    // A warning box takes the focus, which can finish editing in a field and fire its handler;
    // m_filling keeps that from storing the panel again while fields are reset.
    m_filling = true;
    switch (r.result) {
    case PanelResult::EmptyName:
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfBadName));
        field("EdName")->setText(q(storedName));
        break;
    case PanelResult::NameTaken:
        messageBoxes().warning(this, windowTitle(),
                               q(trf(txt::kUsrAlreadyExists, {p.moduleName, std::string()})));
        field("EdName")->setText(q(storedName));
        break;
    case PanelResult::CodeInvalid:
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfBadCode));
        m_code->setText(q(storedCode));
        break;
    case PanelResult::CodeTaken:
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfCodeTaken));
        m_code->setText(q(storedCode));
        break;
    case PanelResult::LedgerTaken:
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfLedgerTaken));
        field("EdLedger")->setText(q(storedLedger));
        break;
    default:
        break;
    }
    m_filling = false;
    // A stored panel can change names in the tree, so the tree is rebuilt.
    if (r.result == PanelResult::Stored) {
        emit configurationChanged();
        rebuildTree();
        return true;
    }
    // Unchanged and NoUser count as success; every refusal returns false.
    return r.result == PanelResult::Unchanged || r.result == PanelResult::NoUser;
}

void UsersWindow::codeLeft() { storePanel(); }

// A refused ledger keeps the focus in the ledger field.
void UsersWindow::ledgerLeft() {
    if (!storePanel())
        field("EdLedger")->setFocus();
}

// Moves the current user to the group chosen in the combo (0 means none). A refused move, a
// negative result, refills the panel so the combo shows the real group. Otherwise the group node,
// or the user under All, is selected.
void UsersWindow::groupChosen(int index) {
    if (m_filling || m_readOnly || m_kind != kUser)
        return;
    const int g = m_groupCombo->itemData(index).toInt();
    storePanel();
    if (setUserGroup(m_config.store, m_user, g) < 0) {
        showUser();
        return;
    }
    emit configurationChanged();
    if (g > 0) {
        selectGroup(g);
    } else {
        selectUser(m_user);
    }
}

void UsersWindow::groupUser() {
    if (m_readOnly || m_kind != kUser || !storePanel())
        return;
    // 0 means no group was made; otherwise group g is selected.
    const int g = vorta::groupUser(m_config.store, m_user);
    if (g == 0)
        return;
    emit configurationChanged();
    selectGroup(g);
}

// Acts only after the check box is ticked and the panel is stored; the result goes through
// changed() like a grid click does.
void UsersWindow::applyMustChangeCode() {
    if (m_readOnly || m_kind != kUser || !m_mustChange->isChecked() || !storePanel())
        return;
    const CellChange c = vorta::applyMustChangeCode(m_config.store, m_user);
    changed(c, false);
}

// Asks before removing, with a question for an iButton or for a card. The question is built under
// the lock, and the dialog is shown without it.
void UsersWindow::removeCard() {
    if (m_readOnly || m_kind != kUser || !storePanel())
        return;
    QString question;
    {
        auto lock = m_config.lock();
        const TRecUsr* u = m_config.store.userById(m_user);
        if (u == nullptr || cardToText(u->card()).empty())
            return;
        question =
            q(trf(u->isIButton() ? txt::kUfAskRemoveIButton : txt::kUfAskRemoveCard, {userDisplayName(*u)}));
    }
    if (messageBoxes().question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    if (!removeUserCard(m_config.store, m_user))
        return;
    emit configurationChanged();
    rebuildTree();
}

// Takes a read identifier for userId, which need not be the shown user; anything but five bytes,
// or read-only mode, is ignored.
void UsersWindow::takeCard(int userId, const std::vector<std::uint8_t>& card, bool iButton) {
    if (m_readOnly || card.size() != 5)
        return;
    ReadIdentifier id;
    std::copy(card.begin(), card.end(), id.bytes.begin());
    id.iButton = iButton;
    if (!storeIdentifier(m_config.store, userId, id))
        return;
    emit configurationChanged();
    rebuildTree();
}

// Looks the card up under the lock. userByCard gives an index into users(), which is turned into
// an id before the lock ends.
bool UsersWindow::showUserByCard(const std::vector<std::uint8_t>& card) {
    if (card.size() != 5)
        return false;
    int id = 0;
    {
        auto lock = m_config.lock();
        std::array<std::uint8_t, 5> c{};
        std::copy(card.begin(), card.end(), c.begin());
        const int index = m_config.store.userByCard(c);
        if (index < 0)
            return false;
        id = m_config.store.users()[static_cast<std::size_t>(index)].id();
    }
    return showFoundUser(id);
}

// Shows a found user in the filter list: the filter panel opens, the filter holds only that id,
// and rebuildTree selects the user's copy under Filter.
bool UsersWindow::showFoundUser(int userId) {
    {
        auto lock = m_config.lock();
        if (m_config.store.userById(userId) == nullptr)
            return false;
    }
    m_filterShown = true;
    m_filterPanel->show();
    m_filterIds = {userId};
    m_kind = kUser;
    m_user = userId;
    m_list = kFilter;
    rebuildTree();
    return true;
}

// --- Modules grids ----------------------------------------------------------------------------------------

void UsersWindow::changed(const CellChange& c, bool /*rebuild*/) {
    // AdminFixed is only answered with a warning; nothing is stored.
    if (c.result == CellResult::AdminFixed) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfAdminFixed));
        return;
    }
    // A reader mismatch warns but does not stop a change from being applied.
    if (c.mismatch == ReaderMismatch::CardInIButtonModule)
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfCardInIButtonModule));
    else if (c.mismatch == ReaderMismatch::IButtonInCardModule)
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfIButtonInCardModule));
    if (c.result != CellResult::Changed)
        return;
    emit configurationChanged();
    // A user who has left their group no longer has a node under it, so the selection moves to the
    // user's copy under All.
    if (c.leftGroup && m_kind == kUser) {
        m_list = kAll;
        m_group = 0;
    }
    rebuildTree();
}

void UsersWindow::gridCellClicked(int row, int column) {
    // The row must index m_rows, the addresses filled by fillGrid.
    if (m_readOnly || m_kind != kUser || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    if (column == kColSchedule) {
        scheduleMenu(row, false);
        return;
    }
    if (column == kColLimit) {
        limitCell(row, column);
        return;
    }
    // Only toggle columns act; clicks on the address, presence or name do nothing.
    if (!isToggleColumn(column))
        return;
    // Remembered for the context menu.
    m_lastColumn = column;
    const int address = m_rows[static_cast<std::size_t>(row)];
    bool iButtons = false;
    {
        auto lock = m_config.lock();
        // Whether the module reads iButtons is read under the lock and passed to the toggle.
        iButtons = moduleReadsIButtons(m_config, address);
    }
    changed(toggleUserCell(m_config.store, m_user, address, column, iButtons), false);
}

void UsersWindow::groupCellClicked(int row, int column) {
    if (m_readOnly || m_kind != kGroup || row < 0 || row >= static_cast<int>(m_groupRows.size()))
        return;
    if (column == kColSchedule) {
        scheduleMenu(row, true);
        return;
    }
    if (!isToggleColumn(column))
        return;
    m_lastGroupColumn = column;
    const CellChange c =
        toggleGroupCell(m_config.store, m_group, m_groupRows[static_cast<std::size_t>(row)], column);
    changed(c, false);
}

void UsersWindow::setColumnAll(int column, bool on) {
    if (m_readOnly || m_kind != kUser)
        return;
    const CellChange c = setUserColumn(m_config.store, m_user, column, on);
    changed(c, false);
}

void UsersWindow::setGroupColumnAll(int column, bool on) {
    if (m_readOnly || m_kind != kGroup)
        return;
    const CellChange c = setGroupColumn(m_config.store, m_group, column, on);
    changed(c, false);
}

// Row -1, from the header menu, reaches setUserSchedule as address 0.
void UsersWindow::chooseSchedule(int row, int schedule) {
    if (m_readOnly || m_kind != kUser || row >= static_cast<int>(m_rows.size()))
        return;
    const CellChange c =
        setUserSchedule(m_config.store, m_user, row < 0 ? 0 : m_rows[static_cast<std::size_t>(row)],
                        static_cast<std::uint8_t>(schedule));
    changed(c, false);
}

void UsersWindow::chooseGroupSchedule(int row, int schedule) {
    if (m_readOnly || m_kind != kGroup || row >= static_cast<int>(m_groupRows.size()))
        return;
    const CellChange c =
        setGroupSchedule(m_config.store, m_group, row < 0 ? 0 : m_groupRows[static_cast<std::size_t>(row)],
                         static_cast<std::uint8_t>(schedule));
    changed(c, false);
}

void UsersWindow::chooseLimit(int row, int limit) {
    // Limits 1-254 and 255, the end entry, are accepted; anything else is ignored.
    if (m_readOnly || m_kind != kUser || row >= static_cast<int>(m_rows.size()) || limit < 1 || limit > 255)
        return;
    const CellChange c =
        setUserLimit(m_config.store, m_user, row < 0 ? 0 : m_rows[static_cast<std::size_t>(row)],
                     static_cast<std::uint8_t>(limit));
    changed(c, false);
}

// The schedule column opens the schedule menu for the whole column, the limit column a menu of 255
// and then 1-254 in parts, and a toggle column its enable-all and disable-all actions.
void UsersWindow::headerMenu(int column, bool group) {
    if (m_readOnly)
        return;
    if (column == kColSchedule) {
        scheduleMenu(-1, group);
        return;
    }
    if (column == kColLimit && !group) {
        auto* menu = new QMenu(this);
        // Menus delete themselves on close; their lambdas hold only values.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->addAction(tx(txt::kUfLimitEnd), this, [this] { chooseLimit(-1, 255); });
        // Parts of 50: 1-50, 51-100, 101-150, 151-200, 201-250, then 251-254, since to is capped
        // at 254.
        for (int from = 1; from <= 254; from += 50) {
            const int to = std::min(from + 49, 254);
            QMenu* part = menu->addMenu(QString("%1-%2").arg(from).arg(to));
            for (int v = from; v <= to; ++v)
                part->addAction(QString::number(v), this, [this, v] { chooseLimit(-1, v); });
        }
        menu->popup(QCursor::pos());
        return;
    }
    if (!isToggleColumn(column))
        return;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(tx(txt::kUfEnableAll), this, [this, column, group] {
        group ? setGroupColumnAll(column, true) : setColumnAll(column, true);
    });
    menu->addAction(tx(txt::kUfDisableAll), this, [this, column, group] {
        group ? setGroupColumnAll(column, false) : setColumnAll(column, false);
    });
    menu->popup(QCursor::pos());
}

// Returns the group a drop at pos goes to: 0 for No group, a group's number, or -1 for anything
// else.
int UsersWindow::dropGroupAt(const QPoint& pos) const {
    const QTreeWidgetItem* n = m_tree->itemAt(pos);
    if (n == nullptr)
        return -1;
    const int kind = n->data(0, kKindRole).toInt();
    if (kind == kNoGroup)
        return 0;
    if (kind == kGroup)
        return n->data(0, kGroupRole).toInt();
    return -1;
}

bool UsersWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tree->viewport()) {
        const auto type = event->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove) {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // Drags are refused in read-only mode and for any data other than Qt's item-view
            // format.
            if (m_readOnly || !e->mimeData()->hasFormat("application/x-qabstractitemmodeldatalist")) {
                e->ignore();
                return true;
            }
            const QPoint pos = e->position().toPoint();
            // Near the edges the tree scrolls.
            QScrollBar* bar = m_tree->verticalScrollBar();
            // Within 10 px of the top the bar moves up one step; within 25 px of the bottom it
            // moves down one.
            if (pos.y() < 10)
                bar->setValue(bar->value() - 1);
            else if (pos.y() > m_tree->viewport()->height() - 25)
                bar->setValue(bar->value() + 1);
            // Hovering over Groups opens it so that a group node can be reached.
            if (QTreeWidgetItem* n = m_tree->itemAt(pos);
                n != nullptr && n->data(0, kKindRole).toInt() == kGroups)
                n->setExpanded(true);
            // DragEnter is always accepted so that move events follow; a move is accepted only
            // over a place that dropGroupAt maps to a group.
            if (type == QEvent::DragEnter || dropGroupAt(pos) >= 0)
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        if (type == QEvent::Drop) {
            auto* e = static_cast<QDropEvent*>(event);
            const int g = dropGroupAt(e->position().toPoint());
            e->setDropAction(Qt::IgnoreAction); // the tree is rebuilt from the store, never moved by Qt
            e->accept();
            // The move is queued because it rebuilds the tree, which must not happen inside the
            // view's drop handling; the selected ids are taken now.
            if (g >= 0 && !m_readOnly)
                QTimer::singleShot(0, this, [this, ids = selectedUsers(), g] { moveUsersToGroup(ids, g); });
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        // Delete on the tree removes the current group, after the question that removeGroup asks.
        if (watched == m_tree && k->key() == Qt::Key_Delete && m_kind == kGroup) {
            removeGroup();
            return true;
        }
        // Space acts on a grid's current cell as a plain click would.
        if (k->key() == Qt::Key_Space && (watched == m_grid || watched == m_groupGrid)) {
            auto* g = static_cast<QTableWidget*>(watched);
            if (g == m_grid)
                gridCellClicked(g->currentRow(), g->currentColumn());
            else
                groupCellClicked(g->currentRow(), g->currentColumn());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The context menu is the header menu of the last toggled column, wherever it was opened.
void UsersWindow::moduleMenu(const QPoint&, bool group) {
    headerMenu(group ? m_lastGroupColumn : m_lastColumn, group);
}

// Schedule choices are read under the lock; each entry passes its value and the row, which is -1
// for the whole column.
void UsersWindow::scheduleMenu(int row, bool group) {
    std::vector<std::pair<std::uint8_t, std::string>> choices;
    {
        auto lock = m_config.lock();
        choices = scheduleChoices(m_config);
    }
    auto* menu = new QMenu(this);
    menu->setObjectName("MenuSchedule");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const auto& [value, text] : choices) {
        const int v = value;
        menu->addAction(q(text), this, [this, row, v, group] {
            group ? chooseGroupSchedule(row, v) : chooseSchedule(row, v);
        });
    }
    menu->popup(QCursor::pos());
}

// Opens a combo box over the limit cell. Combos left in other rows of the column are removed
// first, so only one is shown.
void UsersWindow::limitCell(int row, int column) {
    for (int r = 0; r < m_grid->rowCount(); ++r)
        if (m_grid->cellWidget(r, kColLimit) != nullptr)
            m_grid->removeCellWidget(r, kColLimit);
    auto* combo = new QComboBox(m_grid);
    combo->setObjectName("CbLimit");
    // Item 0 carries 255 and items 1-254 carry their own number, so the item's data, not its
    // index, is the limit.
    combo->addItem(tx(txt::kUfLimitEnd), 255);
    for (int i = 1; i <= 254; ++i)
        combo->addItem(QString::number(i), i);
    combo->setMaxVisibleItems(10);
    connect(combo, &QComboBox::activated, this, [this, row, combo](int index) {
        const int v = combo->itemData(index).toInt();
        combo->hide();
        // The grid is refilled by the change: the combo box must not be removed inside its own signal.
        QTimer::singleShot(0, this, [this, row, v] { chooseLimit(row, v); });
    });
    m_grid->setCellWidget(row, column, combo);
    combo->showPopup();
}

// --- Commands ---------------------------------------------------------------------------------------------

void UsersWindow::addGroup() {
    if (m_readOnly || !storePanel())
        return;
    // vorta::addGroup returns 0 when no group is made.
    const int g = vorta::addGroup(m_config.store);
    if (g == 0)
        return;
    emit configurationChanged();
    selectGroup(g);
}

void UsersWindow::groupAllUsers() {
    if (m_readOnly || !storePanel())
        return;
    const int joined = vorta::groupAllUsers(m_config.store);
    if (joined > 0)
        emit configurationChanged();
    // Whatever the count, Groups is opened and selected so that the result is seen.
    m_expanded[2] = true;
    selectNode(kGroups);
}

void UsersWindow::removeGroup() {
    if (m_readOnly || m_kind != kGroup)
        return;
    if (messageBoxes().question(this, windowTitle(), tx(txt::kUfAskRemoveGroup),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    const bool done = deleteGroup(m_config.store, m_group);
    if (done)
        emit configurationChanged();
    // Groups is selected afterwards even when the deletion is refused.
    selectNode(kGroups);
}

void UsersWindow::removeUsers() {
    if (m_readOnly || !storePanel())
        return;
    std::vector<int> ids = selectedUsers();
    // Ids 1 and below are never removed.
    std::erase_if(ids, [](int id) { return id <= 1; });
    if (ids.empty())
        return;
    QString question;
    if (ids.size() == 1) {
        auto lock = m_config.lock();
        const TRecUsr* u = m_config.store.userById(ids[0]);
        // A single user is named in the question; a user missing from the store gives an empty
        // name.
        question = q(trf(txt::kUfAskDeleteUser, {u != nullptr ? u->moduleName() : std::string()}));
    } else {
        question = tx(txt::kUfAskDeleteUsers);
    }
    if (messageBoxes().question(this, windowTitle(), question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    deleteUsers(m_config.store, ids);
    logWrite("TFUsers.UsunUzytkownika");
    emit configurationChanged();
    // The deleted users' nodes are gone, so the selection goes to All.
    m_kind = kAll;
    m_user = 0;
    rebuildTree();
}

// Refills the module choice each time: 0 for all modules, then each module by address and name.
// The tree gets its Filter node only on the first show.
void UsersWindow::showFilter() {
    m_filling = true;
    m_filterModule->clear();
    m_filterModule->addItem(tx(txt::kUfAllModules), 0);
    {
        auto lock = m_config.lock();
        for (TKloc* k : m_config.modules.byAddress())
            m_filterModule->addItem(q(formatText("%00.2d", {k->address()}) + " " + k->record().name()),
                                    k->address());
    }
    m_filling = false;
    m_filterPanel->show();
    if (!m_filterShown) {
        m_filterShown = true;
        rebuildTree();
    }
}

// Runs the filter under the lock and keeps only the ids; rebuildTree looks them up again, so users
// deleted later drop out.
void UsersWindow::applyFilter() {
    UserFilter f;
    f.name = field("EdFilterName")->text().toStdString();
    f.id = field("EdFilterId")->text().toStdString();
    f.ledger = field("EdFilterLedger")->text().toStdString();
    f.module = m_filterModule->currentData().toInt();
    std::vector<UserRow> rows;
    {
        auto lock = m_config.lock();
        rows = filterUsers(m_config.store, f);
    }
    m_filterIds.clear();
    for (const UserRow& r : rows)
        m_filterIds.push_back(r.id);
    m_filterShown = true;
    storePanel();
    m_kind = kFilter;
    m_user = 0;
    rebuildTree();
}

void UsersWindow::closeFilter() {
    m_filterPanel->hide();
    m_filterShown = false;
    m_filterIds.clear();
    // A selection inside the filter list would vanish with its node, so it falls back to All.
    if (m_kind == kFilter || m_list == kFilter) {
        storePanel();
        m_kind = kAll;
        m_user = 0;
        m_list = kAll;
    }
    rebuildTree();
}

void UsersWindow::readUsers() {
    if (m_readOnly)
        return;
    logWrite("TFUsers.ButOdczytClick");
    if (messageBoxes().question(this, windowTitle(), tx(txt::kUfAskRead), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    // Queued jobs are cleared and one read job is added; read-only mode is checked at once rather
    // than at the next timer tick.
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferUsers, kJobReadUsers);
    updateReadOnly();
}

void UsersWindow::writeUsers() {
    // The panel is stored before the write job is queued; a refused value stops the write.
    if (m_readOnly || (m_canWrite && !m_canWrite()) || !storePanel())
        return;
    logWrite("TFUsers.ButZapisClick");
    if (messageBoxes().question(this, windowTitle(), tx(txt::kUfAskWrite), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    m_queue.clear();
    m_queue.add(0, nullptr, 1, kTransferUsers, kJobWrite);
    updateReadOnly();
}

// Sorts the store itself, so the tree follows the new order of the records.
void UsersWindow::sortBy(int order) {
    if (order < 0 || order > 3 || !storePanel())
        return;
    sortUsers(m_config.store, static_cast<UserOrder>(order));
    rebuildTree();
}

// Called from the queued drop; it emits only when some user moved, but the tree is rebuilt either
// way.
void UsersWindow::moveUsersToGroup(const std::vector<int>& ids, int group) {
    if (m_readOnly || !storePanel())
        return;
    if (vorta::moveUsersToGroup(m_config.store, ids, group) > 0)
        emit configurationChanged();
    rebuildTree();
}

// Opens the report dialog window-modal. The ids are taken now and used on acceptance, so a later
// change of selection does not alter the report.
void UsersWindow::report() {
    if (!storePanel())
        return;
    const std::vector<int> ids = selectedUsers();
    if (ids.empty())
        return;
    QStringList names;
    {
        auto lock = m_config.lock();
        for (int id : ids)
            if (const TRecUsr* u = m_config.store.userById(id))
                names << q(u->moduleName());
    }
    delete m_reportDialog;
    m_reportDialog = new UsersReportDialog(names, this);
    connect(m_reportDialog, &QDialog::accepted, this, [this, ids] {
        makeReport(ids, m_reportDialog->options(), m_reportDialog->password().toStdString());
    });
    m_reportDialog->open();
}

// Makes the PDF and returns its path, or an empty string when the password is refused or writing
// fails.
std::string UsersWindow::makeReport(const std::vector<int>& ids, const UserReportOptions& options,
                                    const std::string& password) {
    // Without a password-check hook, a needed password is always refused.
    if (options.needsPassword() && (!m_passwordCheck || !m_passwordCheck(password))) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfBadProgramPassword));
        return {};
    }
    UserReport content;
    // The report path is derived from the configuration path; with no path, a users.kkd name in
    // the temporary folder stands in for it.
    std::string configPath = m_configPath ? m_configPath() : std::string();
    {
        auto lock = m_config.lock();
        content = buildUserReport(m_config, ids, options);
        if (configPath.empty())
            configPath = QDir::temp().filePath("users.kkd").toStdString();
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r gives the local time used in the report's path.
    localtime_r(&now, &local);
    const std::string path = userReportPath(configPath, local);
    // A busy cursor and a note in the title are shown while the PDF is written; both are reset
    // before any message.
    setBusyCursor(1);
    setWindowTitle(tx(txt::kUfCaption) + " - " + tx(txt::kUfReportCreating));
    const bool written = writeUsersReportPdf(content, path);
    setWindowTitle(tx(txt::kUfCaption));
    setBusyCursor(0);
    if (!written) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kUfReportFailed));
        return {};
    }
    // The saved-file notice is shown whether or not a viewer opened; when none opened, a no-viewer
    // note comes first.
    const bool shown = showPdf(path);
    announceSavedFiles(this, windowTitle(),
                       shown ? tx(txt::kFileSavedLead)
                             : tx(txt::kUfNoPdfViewer) + QStringLiteral("\n") + tx(txt::kFileSavedLead),
                       {path});
    return path;
}

// Reads the chosen file whole, plans the import under the lock and shows the preview; the store
// changes only when the preview is accepted.
void UsersWindow::importCsv() {
    if (m_readOnly || !storePanel())
        return;
    const QString file =
        fileDialogs().openFile(this, tx(txt::kUfCsvImport), QString(), tx(txt::kUfCsvFilter));
    if (file.isEmpty())
        return;
    std::string bytes;
    {
        std::ifstream in(file.toStdString(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A stream that failed without reaching end of file, for instance one that could not be
        // opened, gives a warning and stops.
        if (!in && !in.eof()) {
            messageBoxes().warning(this, windowTitle(),
                                   q(vorta::trf(txt::kUfCsvCannotRead, {file.toStdString()})));
            return;
        }
        bytes = text.str();
    }
    UserCsvPlan plan;
    {
        auto lock = m_config.lock();
        plan = planUserImport(m_config.store, bytes, userImportOptions(m_config));
    }
    delete m_importDialog;
    m_importDialog = new UserImportDialog(file, std::move(plan), this);
    connect(m_importDialog, &QDialog::accepted, this, [this] {
        const UserCsvPlan& accepted = m_importDialog->plan();
        // A plan with errors is never applied, even when the dialog is accepted.
        if (!accepted.ok())
            return;
        if (!applyUserImport(m_config.store, accepted)) { // takes the model lock itself
            // A refused import is reported as a full user list.
            messageBoxes().warning(this, windowTitle(), tx(txt::kUsrCsvListFull));
            return;
        }
        if (accepted.adds + accepted.updates > 0)
            emit configurationChanged();
        // refresh stores the panel and rebuilds the tree with the imported users.
        refresh();
    });
    m_importDialog->open();
}

void UsersWindow::exportCsv() {
    if (!storePanel())
        return;
    const std::string config = m_configPath ? m_configPath() : std::string();
    const std::filesystem::path proposal =
        (config.empty() ? std::filesystem::path("users.csv")
                        : std::filesystem::path(config).replace_extension(".csv"));
    const QString file =
        fileDialogs().saveFile(this, tx(txt::kUfCsvExport), q(proposal.string()), tx(txt::kUfCsvFilter));
    if (file.isEmpty())
        return;
    std::string text;
    {
        auto lock = m_config.lock();
        text = exportUsersCsv(m_config.store, false);
    }
    std::ofstream out(file.toStdString(), std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    // The stream is checked after close so that a failed flush also warns.
    if (!out) {
        messageBoxes().warning(this, windowTitle(),
                               q(vorta::trf(txt::kUfCsvCannotWrite, {file.toStdString()})));
        return;
    }
    announceSavedFiles(this, windowTitle(), tx(txt::kFileSavedLead), {file.toStdString()});
}

} // namespace vorta::ui
