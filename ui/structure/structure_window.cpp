/*
 * Builds and keeps current the module list window: a table of the configuration's modules in
 * address order beside the selected module's options panel, with the buttons and menu above and
 * the status bar below. redrawAll rebuilds the rows and m_rows, which maps each row to a module
 * address. refresh runs from the one-second timer handler and after many changes; it redraws
 * changed row pictures, tooltips and colours, enables the actions and fills the status bar for the
 * selection. The selected address is stored in the configuration header, so a rebuild or a loaded
 * configuration selects it again. The state pictures are painted in code.
 */
#include "ui/structure/structure_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "core/app/settings_apply.hpp"
#include "core/app/sync/sync_lists.hpp"
#include "core/app/worker_values.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/message_box.hpp"
#include "ui/structure/options_panel.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

// Column indices of the table. The header labels in the constructor and the loops from kColLink to
// kColChanges rely on this order. kIcon is the side of every state picture.
constexpr int kColNo = 0;
constexpr int kColAddress = 1;
constexpr int kColName = 2;
constexpr int kColLink = 3;
constexpr int kColState = 4;
constexpr int kColChanges = 5;
constexpr int kIcon = 16;

// Draws a filled disc inset 1.5 px in a kIcon square, outlined in a darker shade of the fill
// (darker(140)), and centres the letter in white bold 10 px over it. An empty letter leaves the
// plain disc, on which the Ok picture draws its tick.
void drawBadge(QPainter& p, const QColor& fill, const QString& letter) {
    p.setBrush(fill);
    p.setPen(fill.darker(140));
    p.drawEllipse(QRectF(1.5, 1.5, kIcon - 3, kIcon - 3));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, kIcon, kIcon), Qt::AlignCenter, letter);
}

// Each picture is drawn over the same transparent square in list order, so later ones cover
// earlier ones. An empty list gives a transparent picture.
QPixmap picturesOver(const std::vector<StatePicture>& pictures) {
    QPixmap pm(kIcon, kIcon);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    for (const auto picture : pictures)
        p.drawPixmap(0, 0, statePixmap(picture));
    return pm;
}

} // namespace

// changePictures chooses the pictures from the change flags, and picturesOver stacks them into one
// icon.
QPixmap changesPixmap(std::uint16_t changeFlags) { return picturesOver(changePictures(changeFlags)); }

// Every call paints a fresh, antialiased picture on a transparent kIcon square; None leaves it
// empty. The ChangesPc square sits left (x 1 to 9) and the ChangesModule square right (x 7 to 15),
// so when both are stacked they overlap in the middle.
QPixmap statePixmap(StatePicture picture) {
    QPixmap pm(kIcon, kIcon);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case StatePicture::None:
        break;
    case StatePicture::Ok: {
        drawBadge(p, QColor(0x2e, 0x9e, 0x3e), QString());
        QPen pen(Qt::white, 2);
        p.setPen(pen);
        p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
        break;
    }
    case StatePicture::Exclaim: {
        const QPolygonF tri({QPointF(8, 1), QPointF(15, 15), QPointF(1, 15)});
        p.setBrush(QColor(0xe0, 0x3c, 0x31));
        p.setPen(QColor(0x9a, 0x1e, 0x18));
        p.drawPolygon(tri);
        p.setPen(Qt::white);
        QFont f = p.font();
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 3, kIcon, kIcon - 2), Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case StatePicture::Ask:
        drawBadge(p, QColor(0x3a, 0x6e, 0xc8), QStringLiteral("?"));
        break;
    case StatePicture::NotRegistered:
        drawBadge(p, QColor(0xe8, 0x8a, 0x1a), QStringLiteral("R"));
        break;
    case StatePicture::ChangesPc:
        p.setBrush(QColor(0x3a, 0x6e, 0xc8));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(1, 4, 8, 8));
        break;
    case StatePicture::ChangesModule:
        p.setBrush(QColor(0x8e, 0x44, 0xad));
        p.setPen(Qt::NoPen);
        p.drawRect(QRectF(7, 4, 8, 8));
        break;
    // A horizontal stroke with a short slanted stroke at each end.
    case StatePicture::ChangesBoth:
        p.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 2));
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        p.drawLine(QPointF(11, 5), QPointF(14, 8));
        p.drawLine(QPointF(5, 11), QPointF(2, 8));
        break;
    }
    return pm;
}

// buildActions runs first because it creates m_menu, which the menu bar takes. The options panel
// exists before the redrawAll at the end, which fills it.
TLstDev::TLstDev(Configuration& config, TKolejka& queue, std::function<bool()> portOpen, QWidget* parent)
    : QDialog(parent), m_config(config), m_queue(queue), m_portOpen(std::move(portOpen)) {
    setObjectName(QStringLiteral("TLstDev"));
    setWindowTitle(tx(txt::kStructTitle));
    auto* top = new QVBoxLayout(this);
    auto* buttons = new QGridLayout;
    buildActions(buttons);
    top->setMenuBar(new QMenuBar(this));
    qobject_cast<QMenuBar*>(top->menuBar())->addMenu(m_menu);
    top->addLayout(buttons);

    auto* middle = new QHBoxLayout;
    // Six columns, kColNo to kColChanges; whole single rows are selected and nothing is edited in
    // place.
    m_grid = new QTableWidget(0, 6, this);
    m_grid->setHorizontalHeaderLabels({tx(txt::kStructColNo), tx(txt::kStructColAddress),
                                       tx(txt::kStructColName), QStringLiteral("K"), QStringLiteral("S"),
                                       QStringLiteral("D")});
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->horizontalHeader()->setSectionResizeMode(kColName, QHeaderView::Stretch);
    // Number and address fit their texts; the picture columns are as narrow as their pictures.
    for (const int c : {kColNo, kColAddress})
        m_grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    for (const int c : {kColLink, kColState, kColChanges}) {
        m_grid->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
        m_grid->setColumnWidth(c, kIcon + 14);
    }
    m_grid->setIconSize(QSize(kIcon, kIcon));
    middle->addWidget(m_grid, 2);

    m_options = new ModuleOptionsPanel(this);
    m_options->setModuleSet(&m_config.modules);
    // The weekly choices are taken from the configuration each time the panel asks, not copied
    // now.
    m_options->setWeeklySource([this] { return weeklyChoices(m_config); });
    middle->addWidget(m_options, 2);
    top->addLayout(middle);

    buildStatusBar(top);

    // redrawAll blocks the table's signals, so this runs for selections by the user, or by
    // selectAddress outside a redraw.
    connect(m_grid, &QTableWidget::itemSelectionChanged, this, [this] {
        // The selected address lives in the configuration header, so a loaded configuration restores it.
        if (TKloc* k = selectedModule())
            storeSelectedModule(m_config, k->address());
        fillOptions();
        refresh();
    });
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context menu is the same menu as in the menu bar, opened at the clicked point mapped to
    // screen coordinates.
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
    // Any option edit brings the selected module's PC change flags up to date, and refresh then
    // shows them.
    connect(m_options, &ModuleOptionsPanel::optionsEdited, this, [this] {
        if (TKloc* k = selectedModule())
            k->pcChanges(true);
        refresh();
    });
    // Only the name cell of the current row is rewritten, so the table keeps its selection without
    // a full redraw.
    connect(m_options, &ModuleOptionsPanel::recordEdited, this, [this] {
        const int row = m_grid->currentRow();
        if (TKloc* k = selectedModule(); k != nullptr && m_grid->item(row, kColName) != nullptr)
            m_grid->item(row, kColName)->setText(QString::fromStdString(k->record().name()));
        emit moduleSetChanged();
    });
    m_timer.setInterval(1000);
    // Each timeout stops the timer, refreshes and starts it again, so the next timeout comes a
    // full second after the refresh ended. An exception from refresh is logged and does not stop
    // the timer.
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_timer.stop();
        try {
            refresh();
        } catch (...) {
            logWrite("TLstDev.Timer: except ");
        }
        m_timer.start();
    });
    resize(900, 500);
    redrawAll();
}

// The header's address wins when a module has it; otherwise the current selection is kept. For
// example, a header holding 0 with module 12 selected gives 12. With neither, nothing is selected
// when previous is 0 or less.
void TLstDev::redrawAll() {
    // The header keeps the selected address; after a load it is the one the configuration was saved with.
    int previous = m_config.header.selectedModule();
    if (m_config.modules.moduleByAddress(previous) == nullptr && selectedModule() != nullptr)
        previous = selectedModule()->address();
    // The blocker lasts to the end of the function, so neither clearing nor selectAddress runs the
    // selection handler; this is why fillOptions and refresh are called here explicitly.
    const QSignalBlocker block(m_grid);
    m_rows.clear();
    m_grid->clearContents();
    // Rows follow byAddress order. m_rows, from row to address, is the only link from a row to its
    // module.
    const auto modules = m_config.modules.byAddress();
    m_grid->setRowCount(static_cast<int>(modules.size()));
    for (int row = 0; row < static_cast<int>(modules.size()); ++row) {
        TKloc* k = modules[static_cast<std::size_t>(row)];
        m_rows.push_back(k->address());
        m_grid->setItem(row, kColNo, new QTableWidgetItem(QString::number(row + 1)));
        m_grid->setItem(row, kColAddress, new QTableWidgetItem(QString::number(k->address())));
        m_grid->setItem(row, kColName, new QTableWidgetItem(QString::fromStdString(k->record().name())));
        // The picture cells start without data, so their UserRole reads 0 and refreshRows draws
        // each of them on its first pass.
        for (int c = kColLink; c <= kColChanges; ++c)
            m_grid->setItem(row, c, new QTableWidgetItem);
    }
    if (previous > 0)
        selectAddress(previous);
    fillOptions();
    refresh();
}

void TLstDev::refresh() {
    // The port state is read once, so the rows and the status bar agree within one refresh;
    // updateButtons asks the callback again itself.
    const bool open = m_portOpen();
    refreshRows(open);
    updateButtons();
    refreshSelected(open);
}

void TLstDev::refreshRows(bool open) {
    // The worker already evaluates the state, the clock drift and the own-write flags of every module each
    // second while the link is open; here only what the window shows is refreshed.
    bool anyNotInSync = false;
    bool firmwareDiffers = false;
    const Clock& clock = m_config.modules.clock();
    const std::int64_t nowTick = clock.tickMs();
    const std::int64_t nowLocal = clock.localUnixNow();
    // The supervision values as the worker takes them (one rule), with the link as the window sees it.
    SupervisionContext ctx = supervisionOf(m_config, m_hooks.writeOnlyChanges && m_hooks.writeOnlyChanges());
    ctx.linkOpen = open;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row) {
        // A row whose address no longer finds a module is skipped.
        TKloc* k = m_config.modules.moduleByAddress(m_rows[static_cast<std::size_t>(row)]);
        if (k == nullptr)
            continue;
        // The PC change flags follow the image (each call holds the model lock for a moment; a job holds it
        // only between its requests).
        k->pcChanges(true);
        // The worker notes the own-write time of answering modules only, and evaluates nothing while the
        // link is closed.
        if (k->link() != 1)
            k->noteOwnWrite(ctx);
        if (!open)
            k->evaluateState(ctx);
        // The comparison-pending bit follows the comparison; one that ended without differences leaves no
        // pending mark behind.
        k->withLive([](TKlocLive& l) {
            if (l.comparisonActive == 0)
                l.changeSummary = static_cast<std::uint8_t>(l.changeSummary & ~kSumComparePending);
            else
                l.changeSummary = static_cast<std::uint8_t>(l.changeSummary | kSumComparePending);
        });
        const TKlocLive live = k->liveSnapshot();
        if (live.link == 1) {
            if (live.power.valid != 0 && !live.power.versionText.empty()) {
                // Worked example: wiegandVariant 1 and powerVariant 1 give model 1 + 1 + 2 = 4.
                // Only answering modules with a valid power record and a version text are
                // compared.
                const int model = 1 + live.power.wiegandVariant + 2 * live.power.powerVariant;
                if (m_firmware.differs(model, live.power.versionText))
                    firmwareDiffers = true;
            }
            // Only answering modules count toward the out-of-sync notice, and only those
            // canBeInStep accepts.
            if (live.changeSummary != 0 && canBeInStep(live))
                anyNotInSync = true;
        }
        // Cells are drawn again only when what they show changed.
        const auto picture = [this, row](int column, int key, const auto& draw) {
            QTableWidgetItem* item = m_grid->item(row, column);
            if (item->data(Qt::UserRole).toInt() == key + 1)
                return;
            item->setData(Qt::UserRole, key + 1);
            item->setIcon(QIcon(draw()));
        };
        const StatePicture linkPic = linkPicture(live);
        const StatePicture statePic = statePicture(live);
        picture(kColLink, static_cast<int>(linkPic), [&] { return statePixmap(linkPic); });
        picture(kColState, static_cast<int>(statePic), [&] { return statePixmap(statePic); });
        picture(kColChanges, live.changeFlags, [&] { return changesPixmap(live.changeFlags); });
        QStringList lines;
        for (const std::string& line : rowHintLines(live, lastConnectionLocal(live, nowTick, nowLocal)))
            lines << QString::fromStdString(line);
        // An answering module with no alarm bits gets the normal text colour, one with any alarm
        // bit red, and one not answering the disabled text colour. Only the address and name cells
        // are coloured, but all six get the tooltip, each only when it differs.
        const QColor colour = live.link == 1
                                  ? (live.alarmBits == 0 ? palette().color(QPalette::Text) : Qt::red)
                                  : palette().color(QPalette::Disabled, QPalette::Text);
        const QString hint = lines.join(QLatin1Char('\n'));
        for (int c = kColNo; c <= kColChanges; ++c) {
            QTableWidgetItem* item = m_grid->item(row, c);
            if (item->toolTip() != hint)
                item->setToolTip(hint);
            if ((c == kColAddress || c == kColName) && item->foreground().color() != colour)
                item->setForeground(colour);
        }
    }
    // The out-of-sync notice is wanted only while the port is open. The firmware message comes
    // after the loop, once per refresh in which any module differs.
    emit nonSyncVisibilityWanted(open && anyNotInSync);
    if (firmwareDiffers)
        messageBoxes().information(this, windowTitle(), tx(txt::kFirmwareDiffers));
}

// The converter counts as present only while the port is open and its hook says so; the card
// reader is asked only then. Without a selection, the title, panels, battery, comparison button
// and door caption return to their plain state.
void TLstDev::refreshSelected(bool open) {
    TKloc* k = selectedModule();
    const bool converter = open && m_hooks.converterPresent && m_hooks.converterPresent();
    m_converter->setText(QString::fromStdString(
        vorta::converterLabel(converter && m_hooks.cardReader && m_hooks.cardReader())));
    m_converter->setEnabled(converter);
    if (k == nullptr) {
        setWindowTitle(tx(txt::kStructTitle));
        m_timePanel->clear();
        m_transferPanel->clear();
        m_voltagePanel->clear();
        m_battery->setVisible(false);
        m_comparison->setVisible(false);
        m_door->setText(tx(txt::kActUnblock));
        return;
    }
    // The model can change with each module answer, so the transmission formats are enabled afresh
    // on every refresh.
    m_options->refreshModel();
    const TKlocLive live = k->liveSnapshot();
    setWindowTitle(live.power.listText.empty() ? tx(txt::kStructTitle)
                                               : QString::fromStdString(live.power.listText));
    m_comparison->setVisible(live.comparisonActive != 0);
    m_timePanel->setText(QString::fromStdString(moduleTimePanel(live)));
    m_transferPanel->setText(QString::fromStdString(lastTransferPanel(live)));
    m_voltagePanel->setText(QString::fromStdString(vorta::voltagePanel(live)));
    // The battery picture shows exactly when the voltage panel has text.
    m_battery->setVisible(!m_voltagePanel->text().isEmpty());
    m_door->setText(tx(doorAction(live).caption));
    // While the module state window shows, the selected module's state is asked every refresh (the queue
    // refuses a second job 28 for it while one waits).
    if (open && live.link == 1 && m_hooks.alarmWindowShown && m_hooks.alarmWindowShown())
        m_queue.add(k->address(), k, 0, kTransferNone, kJobReadState);
}

// Without a selection, b keeps its default values and the k != nullptr tests disable read, write
// and remove anyway. The remaining actions are set in updateActions.
void TLstDev::updateButtons() {
    TKloc* k = selectedModule();
    StructureButtons b;
    if (k != nullptr)
        b = structureButtons(k->liveSnapshot(), m_portOpen());
    m_read->setEnabled(k != nullptr && b.read);
    m_write->setEnabled(k != nullptr && b.write);
    m_remove->setEnabled(k != nullptr);
    updateActions(k, b);
}

// A linear search of m_rows that gives false when the address has no row. Outside a redraw,
// selectRow runs the selection handler.
bool TLstDev::selectAddress(int address) {
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        if (m_rows[static_cast<std::size_t>(row)] == address) {
            m_grid->selectRow(row);
            return true;
        }
    return false;
}

// Both a current row and a selected row are required, since a current row can remain while nothing
// is selected. The module is looked up by the row's address on every call.
TKloc* TLstDev::selectedModule() const {
    const int row = m_grid->currentRow();
    const auto selected = m_grid->selectionModel()->selectedRows();
    if (selected.isEmpty() || row < 0 || row >= static_cast<int>(m_rows.size()))
        return nullptr;
    return m_config.modules.moduleByAddress(m_rows[static_cast<std::size_t>(row)]);
}

void TLstDev::fillOptions() { m_options->setModule(selectedModule()); }

// A cancelled dialog adds nothing; addModule checks the accepted text.
void TLstDev::askAndAdd() {
    bool ok = false;
    const QString text = QInputDialog::getText(this, tx(txt::kStructTitle), tx(txt::kStructAskAddress),
                                               QLineEdit::Normal, {}, &ok);
    if (ok)
        addModule(text);
}

// Unlike copySelected, a taken address is refused with a warning rather than a question. A nullptr
// from Configuration::addModule returns false with no message and no redraw.
bool TLstDev::addModule(const QString& addressText) {
    const auto check = checkNewAddress(
        addressText.toStdString(), [this](int a) { return m_config.modules.moduleByAddress(a) != nullptr; });
    if (check == AddressCheck::Invalid) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructInvalidAddress));
        return false;
    }
    if (check == AddressCheck::Taken) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructAddressTaken));
        return false;
    }
    const int address = parseAddress(addressText.toStdString());
    {
        // A running worker skips nothing here: it takes the module list afresh with each pass.
        const auto lock = m_config.lock();
        if (m_config.addModule(address) == nullptr)
            return false;
    }
    emit moduleSetChanged();
    redrawAll();
    selectAddress(address);
    return true;
}

// The question defaults to No. The log line is written before it and, after a successful removal,
// again with "OK"; a refused removal leaves the table as it was.
void TLstDev::removeSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("DelButClick");
    if (messageBoxes().question(this, windowTitle(), tx(txt::kStructAskRemove),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    {
        // The image stays alive (marked removed) while a job or the worker may still hold it.
        const auto lock = m_config.lock();
        if (!m_config.removeModule(k->address()))
            return;
    }
    logWrite("DelButClick OK");
    emit moduleSetChanged();
    redrawAll();
}

// Gives the same warning as portOrWarn. m_queue.clear() drops the waiting jobs before the read of
// the options is queued.
void TLstDev::readSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("ButtonLoadClick");
    if (!m_portOpen()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructPortError));
        return;
    }
    if (messageBoxes().question(this, windowTitle(), tx(txt::kStructAskRead),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    logWrite("ButtonLoadClick Start");
    m_queue.clear();
    m_queue.add(k->address(), k, 1, kTransferOptions, kJobReadOptions);
}

void TLstDev::writeSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("ButtonSaveClick");
    if (!m_portOpen()) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructPortError));
        return;
    }
    // Writing only the changes is impossible while some answering module's data may differ.
    if (m_hooks.writeOnlyChanges && m_hooks.writeOnlyChanges()) {
        bool notInSync = false;
        for (const TKloc* m : m_config.modules.loadOrder()) {
            const TKlocLive l = m->liveSnapshot();
            notInSync = notInSync || (l.link == 1 && l.changeSummary != 0);
        }
        if (notInSync) {
            if (!ask(txt::kAskNotSynchronised))
                return;
            if (m_hooks.setWriteOnlyChanges)
                m_hooks.setWriteOnlyChanges(false);
        }
    }
    if (messageBoxes().question(this, windowTitle(), tx(txt::kStructAskWrite),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    logWrite("ButtonSaveClick Start");
    // As with reading, the queue is cleared first, then the selected module's options are queued
    // for writing.
    m_queue.clear();
    m_queue.add(k->address(), k, 1, kTransferOptions, kJobWriteOptions);
}

} // namespace vorta::ui
