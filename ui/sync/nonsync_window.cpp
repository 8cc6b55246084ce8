/*
 * Lists the modules that nonSynchronised picks from the configuration, one row each with address,
 * name and change picture. m_rows is kept parallel to the grid rows, so a click or a refresh can
 * map a row back to its module address. refresh rebuilds the rows. compareAll either raises the
 * host's progress window, or releases every module's user copies, clears the queue and queues the
 * comparison read, using the host's callback when one is set. showDetails reveals the hidden grid
 * and fills it.
 */
#include "ui/sync/nonsync_window.hpp"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/app/structure_rules.hpp"
#include "core/app/sync/sync_lists.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_structure.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/placement.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Grid column indices; the changes column holds only an icon, so its header label is empty.
constexpr int kNsColAddress = 0;
constexpr int kNsColName = 1;
constexpr int kNsColChanges = 2;

} // namespace

NonSyncWindow::NonSyncWindow(Configuration& config, TKolejka& queue, QWidget* parent)
    : QDialog(parent), m_config(config), m_queue(queue) {
    setObjectName("FBrakSynchro");
    setWindowTitle(tx(txt::kLackOfSync));
    auto* layout = new QVBoxLayout(this);
    auto* header = new QLabel(tx(txt::kLackOfSync), this);
    QFont bold = header->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.3);
    header->setFont(bold);
    header->setStyleSheet(QStringLiteral("color: #c0392b"));
    auto* text = new QLabel(tx(txt::kOutOfStepHint), this);
    text->setWordWrap(true);
    layout->addWidget(header);
    layout->addWidget(text);

    // Starts with no rows, and refresh sets the count; with no editing and single full-row
    // selection, currentRow names one module.
    m_grid = new QTableWidget(0, 3, this);
    m_grid->setHorizontalHeaderLabels({tx(txt::kNonSyncColAddress), tx(txt::kStructColName), QString()});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->setSectionResizeMode(kNsColName, QHeaderView::Stretch);
    m_grid->hide(); // "Szczegóły" shows it
    layout->addWidget(m_grid);

    auto* buttons = new QHBoxLayout;
    m_refresh = new QPushButton(tx(txt::kNonSyncRefresh), this);
    m_compare = new QPushButton(tx(txt::kNonSyncCompare), this);
    m_details = new QPushButton(tx(txt::kCmpDetails), this);
    // The buttons appear in the order compare, refresh, details, not in the order they were
    // created.
    for (QPushButton* b : {m_compare, m_refresh, m_details})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(m_refresh, &QPushButton::clicked, this, &NonSyncWindow::refresh);
    connect(m_compare, &QPushButton::clicked, this, &NonSyncWindow::compareAll);
    connect(m_details, &QPushButton::clicked, this, &NonSyncWindow::showDetails);
    // The row is checked against m_rows before indexing; refresh sizes m_rows and the grid
    // together.
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (row >= 0 && row < static_cast<int>(m_rows.size()))
            emit moduleSelected(m_rows[static_cast<std::size_t>(row)]);
    });
    // Geometry is restored under this key and saved under the same key by the destructor.
    restoreWindow(this, "FBrakSynchro", false);
}

NonSyncWindow::~NonSyncWindow() { saveWindow(this, "FBrakSynchro", false); }

void NonSyncWindow::refresh() {
    // The selected module's address is remembered rather than its row, because the rebuilt list
    // may place it elsewhere. For example, address 17 on row 2 ends up selected on row 0 if it now
    // comes first; with no selection the value is 0.
    const int selectedRow = m_grid->currentRow();
    const int selected = selectedRow >= 0 && selectedRow < static_cast<int>(m_rows.size())
                             ? m_rows[static_cast<std::size_t>(selectedRow)]
                             : 0;
    m_rows.clear();
    const std::vector<TKloc*> modules = nonSynchronised(m_config.modules);
    // Rows beyond the new count are dropped, and every remaining cell gets a new item from
    // setItem.
    m_grid->setRowCount(static_cast<int>(modules.size()));
    for (std::size_t i = 0; i < modules.size(); ++i) {
        TKloc* k = modules[i];
        const int r = static_cast<int>(i);
        std::string name;
        {
            auto lock = k->lockImage();
            name = k->record().name();
        }
        m_rows.push_back(k->address());
        m_grid->setItem(r, kNsColAddress, new QTableWidgetItem(QString::number(k->address())));
        m_grid->setItem(r, kNsColName, new QTableWidgetItem(QString::fromStdString(name)));
        auto* picture = new QTableWidgetItem;
        picture->setIcon(QIcon(changesPixmap(k->changeFlags())));
        m_grid->setItem(r, kNsColChanges, picture);
        if (k->address() == selected)
            m_grid->selectRow(r); // the selection stays on its module
    }
}

void NonSyncWindow::compareAll() {
    // m_progress is optional; when it returns a visible window, the click only brings that window
    // forward and nothing is queued.
    if (m_progress) {
        if (QWidget* w = m_progress(); w != nullptr && w->isVisible()) {
            w->raise();
            w->activateWindow();
            return;
        }
    }
    // Each module, in load order, releases its three user copies under its own image lock before
    // the queue is touched.
    for (TKloc* k : m_config.modules.loadOrder()) {
        auto lock = k->lockImage();
        for (const ModuleCopy c : {ModuleCopy::UserIndex, ModuleCopy::UserCode, ModuleCopy::UserDescription})
            k->releaseModuleCopy(c);
    }
    logWrite("ButLoad4Compare");
    // Pending jobs are discarded first. The host callback queues the read when set, otherwise
    // queue.add does. compareAllQueued is emitted only when the chosen path returns true.
    m_queue.clear();
    if (m_compareAll ? m_compareAll() : m_queue.add(0, nullptr, 1, kTransferAll, kJobCompareAll))
        emit compareAllQueued();
}

void NonSyncWindow::showDetails() {
    m_grid->show();
    refresh();
    // The window grows to at least 420 by 360 and never shrinks: 300 by 500 becomes 420 by 500.
    resize(std::max(width(), 420), std::max(height(), 360));
}

} // namespace vorta::ui
