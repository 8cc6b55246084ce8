// The module list window's actions: the buttons, the "Moduł" menu (also the list's context menu), the
// status bar and what each action asks before it hands its work to the command queue.
#include <algorithm>
#include <array>
#include <vector>

#include <QAction>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

#include "core/app/option_rules.hpp"
#include "core/model/configuration.hpp"
#include "core/config/module_copy.hpp"
#include "core/sys/log.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/busy_cursor.hpp"
#include "ui/common/message_box.hpp"
#include "ui/structure/module_search_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "ui/common/ui_text.hpp"

namespace vorta::ui {

namespace {

/// The texts keep "\r" as their line break; a message box breaks lines at "\n".
QString boxText(const QString& t) {
    // QString::replace works in place, so the const argument is copied first; every "\r" becomes
    // "\n", and "a\rb\rc" shows as three lines.
    QString out = t;
    return out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// Draws the status bar's battery on a transparent 22 by 12 pixmap: an outlined, filled 18 by 11
// body and a narrow terminal from x 19. refreshSelected shows it only while the voltage panel has
// text.
QPixmap batteryPixmap() {
    QPixmap pm(22, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0x2e, 0x9e, 0x3e));
    p.drawRect(QRectF(0.5, 0.5, 18, 11));
    p.setBrush(QColor(0x40, 0x40, 0x40));
    p.drawRect(QRectF(19, 3.5, 2.5, 5));
    return pm;
}

} // namespace

// The hooks are stored before the refresh because updateActions enables search by hooks.chn and
// refreshSelected asks the converter, card reader and alarm window hooks. In each use here, an
// empty hook counts as absent.
void TLstDev::setHooks(StructureHooks hooks) {
    m_hooks = std::move(hooks);
    refresh();
}

// The buttons in as few rows as the screen's width allows: in one row their captions (longer in some
// languages) would make the window wider than the screen.
void TLstDev::placeButtons(QGridLayout* grid, const std::vector<QPushButton*>& row) {
    // Only buttons visible to the window add their width hint and one spacing to the total. The
    // comparison button, hidden before this call, adds nothing but still gets a grid cell.
    int total = 0;
    for (QPushButton* b : row)
        if (b->isVisibleTo(this))
            total += b->sizeHint().width() + std::max(0, grid->horizontalSpacing());
    // When screen() gives none, a width of 1280 is assumed.
    const QScreen* shown = screen();
    // The window's frame and margins and the grid's own spacing come off the screen's width.
    const int room = std::max(1, (shown != nullptr ? shown->availableGeometry().width() : 1280) - 80);
    // Ceiling division. Worked example: eleven visible buttons of 100 px with 6 px spacing give a
    // total of 1166, and a screen 1024 wide gives room 944. Then rows = (1166 + 943) / 944 = 2 and
    // perRow = (12 + 1) / 2 = 6, so buttons 0 to 5 fill row 0 and 6 to 11 fill row 1.
    const int rows = std::max(1, (total + room - 1) / room);
    const int perRow =
        static_cast<int>((row.size() + static_cast<std::size_t>(rows) - 1) / static_cast<std::size_t>(rows));
    for (std::size_t i = 0; i < row.size(); ++i)
        grid->addWidget(row[i], static_cast<int>(i) / perRow, static_cast<int>(i) % perRow);
    // The stretch on column perRow, the first empty one, keeps the buttons packed to the left in a
    // wider window.
    grid->setColumnStretch(perRow, 1);
}

// Creates the buttons in their grid order, then the menu. Each menu item gets an object name
// through which menuAction finds it, so updateActions only reaches items whose names match the
// ones it uses.
void TLstDev::buildActions(QGridLayout* buttons) {
    std::vector<QPushButton*> row;
    // A hint of 0 means no tooltip; every button made here joins row for placeButtons.
    const auto button = [&](TextId caption, TextId hint) {
        auto* b = new QPushButton(tx(caption), this);
        if (hint != 0)
            b->setToolTip(tx(hint));
        row.push_back(b);
        return b;
    };
    m_add = button(txt::kActAdd, txt::kActAddHint);
    m_copy = button(txt::kActCopy, 0);
    m_remove = button(txt::kActRemove, 0);
    m_read = button(txt::kReadAll, txt::kActReadHint);
    m_write = button(txt::kWriteAll, txt::kActWriteHint);
    m_register = button(txt::kActRegister, 0);
    m_search = button(txt::kFind, txt::kActSearchHint);
    m_setClock = button(txt::kActSetClock, txt::kActSetClockHint);
    m_door = button(txt::kActUnblock, 0);
    m_defaults = button(txt::kActDefaults, txt::kActDefaultsHint);
    // The events window and the alarm window are opened by whoever connects eventsRequested and
    // moduleStateRequested; until then their buttons stay disabled, with their hints.
    m_events = button(txt::kMenuEvents, txt::kActEventsHint);
    m_moduleState = button(txt::kRightModuleState, txt::kActModuleStateHint);
    m_comparison = button(txt::kActComparison, 0);
    m_comparison->setVisible(false);
    // Called only after every button exists and the comparison button is hidden, since
    // placeButtons measures the visible ones.
    placeButtons(buttons, row);

    connect(m_add, &QPushButton::clicked, this, &TLstDev::askAndAdd);
    connect(m_copy, &QPushButton::clicked, this, &TLstDev::askAndCopy);
    connect(m_remove, &QPushButton::clicked, this, &TLstDev::removeSelected);
    connect(m_read, &QPushButton::clicked, this, &TLstDev::readSelected);
    connect(m_write, &QPushButton::clicked, this, &TLstDev::writeSelected);
    connect(m_register, &QPushButton::clicked, this, &TLstDev::registerSelected);
    connect(m_search, &QPushButton::clicked, this, &TLstDev::searchModules);
    connect(m_setClock, &QPushButton::clicked, this, &TLstDev::setClockSelected);
    connect(m_door, &QPushButton::clicked, this, &TLstDev::doorSelected);
    connect(m_defaults, &QPushButton::clicked, this, &TLstDev::defaultsSelected);
    // Each of these lambdas does nothing without a selection; this one writes its log line even
    // then.
    connect(m_events, &QPushButton::clicked, this, [this] {
        logWrite("ButtEvDevClick");
        if (TKloc* k = selectedModule())
            emit eventsRequested(k->address());
    });
    connect(m_moduleState, &QPushButton::clicked, this, [this] {
        if (TKloc* k = selectedModule())
            emit moduleStateRequested(k->address());
    });
    connect(m_comparison, &QPushButton::clicked, this, [this] {
        if (TKloc* k = selectedModule())
            emit comparisonRequested(k->address());
    });

    // This one menu serves as the window's menu bar menu (set in the constructor) and as the
    // table's context menu.
    m_menu = new QMenu(tx(txt::kProgressColModule), this);
    const auto item = [this](const char* name, TextId caption, void (TLstDev::*slot)()) {
        QAction* a = m_menu->addAction(tx(caption));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
    };
    item("MenuAdd", txt::kActAdd, &TLstDev::askAndAdd);
    item("MenuCopy", txt::kActCopy, &TLstDev::askAndCopy);
    item("MenuRemove", txt::kActRemove, &TLstDev::removeSelected);
    m_menu->addSeparator();
    item("MenuRead", txt::kReadAll, &TLstDev::readSelected);
    item("MenuWrite", txt::kWriteAll, &TLstDev::writeSelected);
    item("MenuRegister", txt::kActRegister, &TLstDev::registerSelected);
    item("MenuRegisterAll", txt::kActRegisterAll, &TLstDev::registerAll);
    item("MenuSearch", txt::kFind, &TLstDev::searchModules);
    m_menu->addSeparator();
    item("MenuSetClock", txt::kActSetClock, &TLstDev::setClockSelected);
    item("MenuDoor", txt::kActUnblock, &TLstDev::doorSelected);
    item("MenuDefaults", txt::kActDefaults, &TLstDev::defaultsSelected);
    m_menu->addSeparator();
    QAction* events = m_menu->addAction(tx(txt::kMenuEvents));
    events->setObjectName(QStringLiteral("MenuEvents"));
    // The events and module state items click their buttons, so they run the same handlers, and
    // updateActions gives them the buttons' enabled state.
    connect(events, &QAction::triggered, m_events, &QPushButton::click);
    QAction* state = m_menu->addAction(tx(txt::kRightModuleState));
    state->setObjectName(QStringLiteral("MenuModuleState"));
    connect(state, &QAction::triggered, m_moduleState, &QPushButton::click);
}

// The time and transfer panels share the left part with stretch 1 each; battery, voltage,
// converter and the bus button stay at the right as permanent widgets.
void TLstDev::buildStatusBar(QVBoxLayout* top) {
    auto* status = new QStatusBar(this);
    m_timePanel = new QLabel(this);
    m_transferPanel = new QLabel(this);
    m_battery = new QLabel(this);
    m_battery->setPixmap(batteryPixmap());
    m_battery->setVisible(false);
    m_voltagePanel = new QLabel(this);
    m_converter = new QLabel(QString::fromStdString(vorta::converterLabel(false)), this);
    m_bus = new QPushButton(QStringLiteral("..."), this);
    m_bus->setMaximumWidth(28);
    status->addWidget(m_timePanel, 1);
    status->addWidget(m_transferPanel, 1);
    status->addPermanentWidget(m_battery);
    status->addPermanentWidget(m_voltagePanel);
    status->addPermanentWidget(m_converter);
    status->addPermanentWidget(m_bus);
    status->setSizeGripEnabled(false);
    top->addWidget(status);
    connect(m_bus, &QPushButton::clicked, this, &TLstDev::busOverviewRequested);
}

// Finds the action by the object name given in buildActions and gives nullptr for an unknown name,
// which every caller here checks.
QAction* TLstDev::menuAction(const char* objectName) const {
    return m_menu->findChild<QAction*>(QString::fromLatin1(objectName));
}

// Buttons come first because several menu items copy their buttons' enabled state. Copy and
// defaults need only a selection, and register also needs the open port. Search needs only a
// channel hook, since searchModules closes the link itself.
void TLstDev::updateActions(TKloc* selected, const StructureButtons& b) {
    const bool any = selected != nullptr;
    const bool open = m_portOpen();
    m_setClock->setEnabled(any && b.setClock);
    m_door->setEnabled(any && b.door);
    m_copy->setEnabled(any);
    m_defaults->setEnabled(any);
    m_register->setEnabled(any && open);
    m_search->setEnabled(static_cast<bool>(m_hooks.chn));
    const bool eventsWindow = isSignalConnected(QMetaMethod::fromSignal(&TLstDev::eventsRequested));
    const bool alarmWindow = isSignalConnected(QMetaMethod::fromSignal(&TLstDev::moduleStateRequested));
    m_events->setEnabled(any && eventsWindow);
    // The alarm window only while the module answers.
    m_moduleState->setEnabled(any && alarmWindow && selected->link() == 1);
    // Registering all needs no selection, only some module in the configuration.
    const auto set = [this](const char* name, bool on) {
        if (QAction* a = menuAction(name))
            a->setEnabled(on);
    };
    set("MenuCopy", any);
    set("MenuRemove", any);
    // The read and write items stay usable unless the module belongs elsewhere or is another device.
    set("MenuRead", any && b.menuReadWrite);
    set("MenuWrite", any && b.menuReadWrite);
    set("MenuRegister", any && open);
    set("MenuRegisterAll", m_config.modules.count() > 0);
    set("MenuSearch", m_search->isEnabled());
    set("MenuSetClock", m_setClock->isEnabled());
    set("MenuDoor", m_door->isEnabled());
    set("MenuDefaults", any);
    set("MenuEvents", m_events->isEnabled());
    set("MenuModuleState", m_moduleState->isEnabled());
    // The door item's caption follows the selected module's live state through doorAction, as the
    // button's does in refreshSelected; without a selection it returns to the plain text.
    if (QAction* door = menuAction("MenuDoor"))
        door->setText(any ? tx(doorAction(selected->liveSnapshot()).caption) : tx(txt::kActUnblock));
}

// A Yes/No box defaulting to No, with the text's "\r" turned into line breaks; only Yes gives
// true.
bool TLstDev::ask(TextId question) {
    return messageBoxes().question(this, windowTitle(), boxText(tx(question)),
                                   QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

// Warns when the port is closed, so callers can simply return on false.
bool TLstDev::portOrWarn() {
    if (m_portOpen())
        return true;
    messageBoxes().warning(this, windowTitle(), tx(txt::kStructPortError));
    return false;
}

// A cancelled dialog does nothing. Any accepted text, even empty, goes to copySelected for
// checking.
void TLstDev::askAndCopy() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    const QString label = QString::fromStdString(copyPrompt(k->address()));
    bool ok = false;
    const QString target = QInputDialog::getText(this, tx(txt::kActCopy), label, QLineEdit::Normal, {}, &ok);
    if (ok)
        copySelected(target);
}

// checkNewAddress judges the text and, through the lookup lambda, whether the address is taken;
// the number is parsed again for the self-copy test and copyModule. An invalid or own address
// draws a warning, a taken one a question, and a failed copy returns false silently.
bool TLstDev::copySelected(const QString& targetText) {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return false;
    const int source = k->address();
    const auto check = checkNewAddress(
        targetText.toStdString(), [this](int a) { return m_config.modules.moduleByAddress(a) != nullptr; });
    const int target = parseAddress(targetText.toStdString());
    // A module cannot be copied onto itself.
    if (check == AddressCheck::Invalid || target == source) {
        messageBoxes().warning(this, windowTitle(), tx(txt::kStructInvalidAddress));
        return false;
    }
    if (check == AddressCheck::Taken && !ask(txt::kCopyAskExisting))
        return false;
    TKloc* copy = copyModule(m_config, source, target);
    if (copy == nullptr)
        return false;
    // pcChanges(true) brings the copy's PC change flags up to date with its image, as refreshRows
    // does for every row.
    copy->pcChanges(true);
    emit moduleSetChanged();
    // redrawAll rebuilds m_rows, which selectAddress searches, so the target can be selected only
    // after it.
    redrawAll();
    selectAddress(target);
    return true;
}

void TLstDev::registerSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("RegKKDButClick");
    if (!portOrWarn())
        return;
    // Every question from registerQuestions, chosen by the live state, must get Yes; the first No
    // stops before anything is queued. moduleSetChanged follows the queuing at once, not the end
    // of the job.
    for (const TextId question : registerQuestions(k->liveSnapshot()))
        if (!ask(question))
            return;
    m_queue.add(k->address(), k, 1, kTransferAll, kJobRegister);
    emit moduleSetChanged();
}

void TLstDev::registerAll() {
    logWrite("PopRegKKDAllClick");
    if (!portOrWarn())
        return;
    const QString question = tx(txt::kRegAllWarning) + QStringLiteral("\r") + tx(txt::kRegAllAsk);
    if (messageBoxes().question(this, windowTitle(), boxText(question), QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No) != QMessageBox::Yes)
        return;
    // Queued with address 0 and no module, as one job for the whole set. The two texts are joined
    // by "\r", which boxText turns into a line break.
    m_queue.add(0, nullptr, 1, kTransferAll, kJobRegisterAll);
    emit moduleSetChanged();
}

void TLstDev::setClockSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("ToolButton4Click");
    if (!portOrWarn())
        return;
    // Queued after the port check alone, with no question.
    m_queue.add(k->address(), k, 1, kTransferAll, kJobSetTime);
}

void TLstDev::doorSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr || !portOrWarn())
        return;
    // The question, the log line and the job come from one doorAction result for the live state,
    // so they match the caption on the button and menu item.
    const DoorAction door = doorAction(k->liveSnapshot());
    if (!ask(door.question))
        return;
    logWrite(door.logLine);
    m_queue.add(k->address(), k, 1, kTransferAll, door.job);
}

void TLstDev::defaultsSelected() {
    TKloc* k = selectedModule();
    if (k == nullptr)
        return;
    logWrite("ButDefClick");
    if (!ask(txt::kAskDefaults))
        return;
    // Only the PC image changes, so no open port is needed. fillOptions shows the restored values,
    // and refresh updates pictures and buttons.
    restoreDefaultOptions(*k);
    k->pcChanges(true);
    fillOptions();
    emit moduleSetChanged();
    refresh();
}

void TLstDev::searchModules() {
    // Without a channel hook, or with one giving nullptr, nothing happens.
    TChn* chn = m_hooks.chn ? m_hooks.chn() : nullptr;
    if (chn == nullptr)
        return;
    // No background job may use the port while the search asks the bus: the link (and the worker with
    // it) is closed first and opened again afterwards when it was open.
    const bool wasOpen = m_portOpen();
    if (m_hooks.openCloseLink)
        m_hooks.openCloseLink(false);
    std::vector<int> configured;
    std::array<std::uint8_t, 10> own{};
    {
        // The configured addresses and the first ten bytes of the header's system identifier are
        // copied under the configuration lock, so the search works on copies.
        const auto lock = m_config.lock();
        for (const TKloc* k : m_config.modules.loadOrder())
            configured.push_back(k->address());
        std::copy_n(m_config.header.systemId().begin(), own.size(), own.begin());
    }
    auto* window = new ModuleSearchWindow(*chn, this);
    // The link reopens only when it was open before the search. The window deletes itself once
    // finished.
    connect(window, &ModuleSearchWindow::searchEnded, this, [this, window, wasOpen] {
        searchEnded(window->addresses());
        if (wasOpen && m_hooks.openCloseLink)
            m_hooks.openCloseLink(true);
    });
    connect(window, &QDialog::finished, window, &QObject::deleteLater);
    window->start(m_hooks.portName ? m_hooks.portName() : std::string(), configured, m_searchFrom, m_searchTo,
                  &own);
}

void TLstDev::searchEnded(const std::vector<int>& found) {
    // An empty result changes nothing. Addresses for which addModule gives nullptr are not
    // counted, and first keeps the first one added: with found {3, 5, 9} and only 5 and 9 added,
    // added is 2 and 5 is selected. The table is redrawn in any case, but the selection and signal
    // happen only when something was added.
    if (found.empty())
        return;
    setBusyCursor(1);
    m_transferPanel->setText(tx(txt::kLoadingModules));
    int added = 0;
    int first = 0;
    {
        const auto lock = m_config.lock();
        for (const int address : found)
            if (m_config.addModule(address) != nullptr) {
                ++added;
                if (first == 0)
                    first = address;
            }
    }
    redrawAll();
    if (added > 0) {
        selectAddress(first);
        emit moduleSetChanged();
    }
    setBusyCursor(0);
}

} // namespace vorta::ui
