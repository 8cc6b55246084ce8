/*
 * Shows the event database as a grid backed by EventsModel. Pages come from an EventRefresher
 * thread and are collected on the GUI thread by m_pagePoll through takePage. A filter change or a
 * database change resets the grid to position 0 through setView. Scrolling past the current page
 * asks for the page at the new position and disables the grid until a page at that position lands.
 * The main timer updates the to-read counts, the storing picture and the total, asks the refresher
 * to reload, and with tracking on jumps to the newest row. Reports and exports run in m_work and
 * report progress through atomics that a 100 ms poll copies into the progress window; their
 * results come back through a queued call.
 */
#include "ui/events/events_window.hpp"

#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/app/settings_apply.hpp"
#include "core/model/configuration.hpp"
#include "core/controller/model_lock.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_download.hpp"
#include "core/events/event_import.hpp"
#include "core/sys/format.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_reports.hpp"
#include "core/reports/event_archive.hpp"
#include "core/reports/report_names.hpp"
#include "core/sys/clock.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/saved_files.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/common/placement.hpp"
#include "ui/common/ui_text.hpp"
#include "ui/events/events_model.hpp"
#include "ui/events/filter_window.hpp"
#include "ui/events/lines_window.hpp"
#include "ui/events/report_progress.hpp"

namespace vorta::ui {

namespace {

/// The storing picture of status panel 0: a small database drum, green while a batch is stored.
QPixmap storePicture(bool storing) {
    // Draws a 16x16 drum: a body with top and bottom ellipses, green while storing and grey
    // otherwise.
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setBrush(storing ? QColor(0, 192, 0) : QColor(160, 160, 160));
    painter.drawRect(3, 4, 10, 9);
    painter.drawEllipse(3, 1, 10, 5);
    painter.drawEllipse(3, 11, 10, 4);
    return p;
}

} // namespace

TFEv::TFEv(EventsWindowContext context, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_ctx(std::move(context)) {
    setObjectName("FEv");
    m_model = new EventsModel(this);
    // Address 0 or below, a missing configuration or an unknown module all give an empty name.
    m_model->setNames({[this](int address) -> std::string {
                           if (m_ctx.config == nullptr || address <= 0)
                               return {};
                           // The GUI thread alone changes names and the module set's membership.
                           const TKloc* k = m_ctx.config->moduleByAddress(address);
                           return k != nullptr ? k->record().name() : std::string();
                       },
                       {}});

    auto* central = new QWidget(this);
    auto* lay = new QVBoxLayout(central);
    lay->setContentsMargins(2, 2, 2, 2);
    auto* top = new QHBoxLayout;
    m_getEv = new QCheckBox(tx(txt::kEventsReadout), central);
    m_getEv->setObjectName("ChBoxGetEV");
    m_getEv->setToolTip(tx(txt::kEvReadoutHint));
    m_spyEv = new QCheckBox(tx(txt::kEvTracking), central);
    m_spyEv->setObjectName("ChBoxSpyEV");
    m_spyEv->setToolTip(tx(txt::kEvTrackingHint));
    // The tracking box is restored from the "bxspyev" setting, and the lambda below writes it back
    // on every toggle.
    m_spyEv->setChecked(rdSetting("", "bxspyev", "No") == "Yes");
    top->addWidget(m_getEv);
    top->addWidget(m_spyEv);
    top->addStretch();
    lay->addLayout(top);
    connect(m_getEv, &QCheckBox::toggled, this, &TFEv::onReadoutToggled);
    connect(m_spyEv, &QCheckBox::toggled, this, [](bool on) { wrSetting("", "bxspyev", on ? "Yes" : "No"); });

    m_grid = new QTableView(central);
    m_grid->setObjectName("EventsGrid");
    m_grid->setModel(m_model);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(18);
    m_grid->verticalHeader()->setResizeContentsPrecision(0); // column sizes from the rows on the screen only
    m_grid->horizontalHeader()->setMinimumSectionSize(8);
    // Stored widths are used at start; the destructor saves the current ones.
    const auto widths = loadEventColumnWidths();
    for (int c = 0; c < kEventColumnCount; ++c)
        m_grid->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    // The filter catches grid resizes, which refit the columns, and Return or Enter, which opens
    // the preview.
    m_grid->installEventFilter(this);
    lay->addWidget(m_grid);
    setCentralWidget(central);
    // Scrolling decides which page the refresher must produce.
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFEv::onScrolled);
    connect(m_grid, &QTableView::doubleClicked, this, [this] { previewCurrent(); });
    // While the preview shows, it follows the selected row.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { previewCurrent(false); });

    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        m_panels[i] = new QLabel(this);
        m_panels[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
    }
    m_panels[0]->setPixmap(storePicture(false));
    m_panels[0]->setProperty("storing", false);
    m_toReadButton = new QPushButton(this);
    m_toReadButton->setObjectName("PanelToRead");
    m_toReadButton->setFlat(true);
    connect(m_toReadButton, &QPushButton::clicked, this, [this] { linesWindow()->showWindow(); });
    // The to-read button takes panel 2's place in the status bar, so the label itself stays
    // hidden.
    m_panels[2]->setVisible(false); // panel 2 is the button
    QFont bold = m_panels[3]->font();
    bold.setBold(true);
    m_panels[3]->setFont(bold);
    m_panels[3]->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
    statusBar()->addWidget(m_panels[0]);
    statusBar()->addWidget(m_panels[1]);
    statusBar()->addWidget(m_toReadButton);
    // Panel 3 takes the remaining width with stretch 1 and shows the filter summary in bold red.
    statusBar()->addWidget(m_panels[3], 1);
    m_toReadButton->setText(tx(txt::kEvToReadLabel) + QStringLiteral("0"));
    m_panels[1]->setText(tx(txt::kEvTotalLabel) + QStringLiteral("0"));

    // updateCaption writes panel 3 and reloadColours uses the model and grid, so both must come
    // after these widgets exist.
    buildMenu();
    updateCaption();
    reloadColours();

    // Pages are made on the refresh thread; the poll takes them here. The thread itself never touches Qt.
    if (m_ctx.db != nullptr) {
        // A refresher exists only with a database; without one, setView and takePage return at
        // once.
        m_refresher = std::make_unique<EventRefresher>(*m_ctx.db, nullptr);
        m_refresher->start();
        setView();
    }
    // The poll runs even without a refresher; takePage then does nothing.
    m_pagePoll.setInterval(kPagePollMs);
    connect(&m_pagePoll, &QTimer::timeout, this, [this] { takePage(); });
    m_pagePoll.start();
    m_progressPoll.setInterval(100);
    // Only configured here: startWork starts this poll and workEnded stops it.
    connect(&m_progressPoll, &QTimer::timeout, this, [this] {
        if (m_progress != nullptr)
            m_progress->setProgress(m_workDone.load(), m_workTotal.load());
    });
    m_timer.setInterval(kTimerMs);
    connect(&m_timer, &QTimer::timeout, this, &TFEv::timerTick);
    m_timer.start();
    // Loads the readout box from the configuration without writing it back, because m_syncing is
    // set.
    configurationChanged();
    resize(960, 560); // the first opening shows every column; a stored placement replaces it
    restoreWindow(this, "FEv", true);
}

// The work is stopped and joined before the timers and the refresher go down. Column widths and
// placement are saved last, while the grid still exists.
TFEv::~TFEv() {
    // A report or export reads the database and this window's counters: it ends first (no file is left).
    m_work.requestStop();
    m_work.join();
    m_progressPoll.stop();
    m_timer.stop();
    m_pagePoll.stop();
    if (m_refresher)
        m_refresher->stop();
    std::array<int, kEventColumnCount> widths{};
    for (int c = 0; c < kEventColumnCount; ++c)
        widths[static_cast<std::size_t>(c)] = m_grid->columnWidth(c);
    saveEventColumnWidths(widths);
    saveWindow(this, "FEv", true);
}

void TFEv::buildMenu() {
    const auto add = [this](QMenu* menu, const char* name, const QString& caption, bool enabled) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setEnabled(enabled);
        return a;
    };
    QMenu* events = menuBar()->addMenu(tx(txt::kEvMenuEvents));
    connect(add(events, "MenuFilter", tx(txt::kEvMenuFilter), true), &QAction::triggered, this,
            [this] { filterWindow()->showWindow(); });
    // Actions whose callback is unset are disabled; the lambdas check again before calling.
    connect(add(events, "MenuColours", tx(txt::kEvMenuColours), static_cast<bool>(m_ctx.coloursWanted)),
            &QAction::triggered, this, [this] {
                if (m_ctx.coloursWanted)
                    m_ctx.coloursWanted();
            });
    // One export menu: the archive export first, then the view in each format.
    QMenu* exportMenu = events->addMenu(tx(txt::kEvMenuExport));
    connect(add(exportMenu, "MenuBackup", tx(txt::kEvMenuArchive), static_cast<bool>(m_ctx.archiveWanted)),
            &QAction::triggered, this, &TFEv::archiveEvents);
    exportMenu->addSeparator();
    // Exports and reports need a database, so their actions start disabled without one.
    const bool db = m_ctx.db != nullptr;
    connect(
        add(exportMenu, "MenuExportCsv", q(vorta::trf(txt::kEvMenuExportAs, {vorta::tr(txt::kEvCsv)})), db),
        &QAction::triggered, this, [this] { exportView(ExportFormat::Csv); });
    connect(add(exportMenu, "MenuExportExcel",
                q(vorta::trf(txt::kEvMenuExportAs, {vorta::tr(txt::kEvExcel)})), db),
            &QAction::triggered, this, [this] { exportView(ExportFormat::Sylk); });
    connect(add(exportMenu, "MenuExportXlsx", q(vorta::trf(txt::kEvMenuExportAs, {vorta::tr(txt::kRepXlsx)})),
                db),
            &QAction::triggered, this, [this] { exportView(ExportFormat::Xlsx); });
    connect(add(events, "MenuToRead", tx(txt::kEvMenuToRead), true), &QAction::triggered, this,
            [this] { linesWindow()->showWindow(); });
    connect(add(events, "MenuPresence", tx(txt::kEvMenuPresence), static_cast<bool>(m_ctx.presenceWanted)),
            &QAction::triggered, this, [this] {
                if (m_ctx.presenceWanted)
                    m_ctx.presenceWanted();
            });
    connect(add(events, "MenuPresenceControl", tx(txt::kEvMenuPresenceControl),
                static_cast<bool>(m_ctx.presenceControlWanted)),
            &QAction::triggered, this, [this] {
                if (m_ctx.presenceControlWanted)
                    m_ctx.presenceControlWanted();
            });
    QMenu* preview = menuBar()->addMenu(tx(txt::kEvMenuPreview));
    connect(add(preview, "MenuUserPreview", tx(txt::kEvMenuUserPreview), static_cast<bool>(m_ctx.preview)),
            &QAction::triggered, this, [this] { previewCurrent(); });
    QMenu* reports = menuBar()->addMenu(tx(txt::kEvMenuReports));
    connect(add(reports, "MenuMakeReport", tx(txt::kEvMenuMakeReport), db), &QAction::triggered, this,
            &TFEv::makeReport);
}

QAction* TFEv::menuAction(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

// Created on first use, and again if the pointer has become null.
TFFiltr* TFEv::filterWindow() {
    if (m_filterWindow.isNull())
        m_filterWindow = new TFFiltr(*this, m_ctx.db, m_ctx.config, this);
    return m_filterWindow;
}

TFLinesGetEv* TFEv::linesWindow() {
    if (m_lines.isNull()) {
        m_lines = new TFLinesGetEv(this);
        // configurationChanged gives the new lines window its module list; it only does so once
        // m_lines is set.
        configurationChanged();
    }
    return m_lines;
}

void TFEv::showWindow() {
    reloadColours();
    show();
    raise();
    activateWindow();
}

void TFEv::showModule(int address) {
    EventFilter f;
    // The filter names just this one module by address.
    f.modules = std::to_string(address);
    applyFilter(f);
    showWindow();
}

void TFEv::databaseChanged() { setView(); }

void TFEv::configurationChanged() {
    // m_syncing stops onReadoutToggled from storing the value back as a user change. The
    // configuration is read under the model lock, and the widgets are set after the lock is
    // released.
    m_syncing = true;
    if (m_ctx.config != nullptr) {
        bool on = false;
        std::vector<std::pair<int, std::string>> modules;
        {
            const ModelLock lock = m_ctx.config->lock();
            on = m_ctx.config->header.b[TConfigHeader::kAutoDownload] != 0;
            for (const TKloc* k : m_ctx.config->modules.loadOrder())
                if (k->address() > 0 && !k->removed())
                    modules.emplace_back(k->address(), k->record().name());
        }
        m_getEv->setChecked(on);
        if (!m_lines.isNull())
            m_lines->setModules(modules);
    }
    m_spyEv->setEnabled(m_getEv->isChecked());
    m_syncing = false;
    // Forgets the shown sum so the next updateToRead rewrites the button text, unless the new sum
    // equals -1.
    m_toReadSum = -1;
}

void TFEv::onReadoutToggled(bool on) {
    // The tracking box follows the readout box even while syncing; only user toggles reach the
    // configuration.
    m_spyEv->setEnabled(on);
    if (m_syncing || m_ctx.config == nullptr)
        return;
    setAutoDownload(*m_ctx.config, on);
    if (m_ctx.configChanged)
        m_ctx.configChanged();
}

void TFEv::setView() {
    if (!m_refresher)
        return;
    // A new view always starts at the top. A filter that yields no condition falls back to a
    // default-constructed SqlCondition.
    m_position = 0;
    m_refresher->setPosition(0);
    m_refresher->setView(conditionOf(m_filter).value_or(SqlCondition{}));
    m_grid->scrollToTop();
}

std::optional<SqlCondition> TFEv::conditionOf(const EventFilter& filter) const {
    // Without a configuration the condition is built without any group members.
    if (m_ctx.config == nullptr)
        return filterCondition(filter);
    // The group entries read the user store: under the model lock.
    const ModelLock lock = m_ctx.config->lock();
    return filterCondition(filter, groupMembersOf(m_ctx.config->store));
}

bool TFEv::applyFilter(const EventFilter& filter) {
    // Returns false so the caller knows the filter was refused.
    if (!filter.anyBoxTicked()) // nothing to show: the view stays
        return false;
    m_filter = filter;
    setView();
    updateCaption();
    return true;
}

void TFEv::resetFilter() {
    m_filter = EventFilter{};
    setView();
    updateCaption();
}

void TFEv::updateCaption() {
    if (m_filter.active()) {
        setWindowTitle(tx(txt::kEvWindowTitle) + QStringLiteral("     ") + tx(txt::kEvFilterOn));
        m_panels[3]->setText(q(filterSummary(m_filter)));
    } else {
        setWindowTitle(tx(txt::kEvWindowTitle));
        m_panels[3]->clear();
    }
}

void TFEv::reloadColours() {
    m_model->setColours(EventColourSettings::load());
    QPalette p = m_grid->palette();
    const QColor bg = m_model->background();
    // An invalid background means colours are off, so the grid takes this window's base colour.
    p.setColor(QPalette::Base, bg.isValid() ? bg : palette().color(QPalette::Base));
    m_grid->setPalette(p);
}

void TFEv::fitColumns() {
    const QAbstractItemView* view = m_grid; // sizeHintForColumn is public here
    const QFontMetrics fm = m_grid->fontMetrics();
    // Each column's minimum is the larger of its header plus twice the padding and its sample plus
    // the padding. For example, a 50 px header gives at least 74. Columns 3 and 5 also take their
    // visible contents, capped at 220; columns 2 and 4 ignore contents; the others take their full
    // contents hint. fitEventColumns then fits the widths to the viewport, and only widths that
    // changed are set.
    constexpr int kPadding = 12;
    // What a column must show whole: its header, a typical cell and the rows on the screen (names capped,
    // so one long name does not take the window).
    const char* samples[kEventColumnCount] = {"00.00.0000", "00:00:00", "",   "",      "",   "",
                                              "000",        "",         "00", "00000", "000"};
    std::array<int, kEventColumnCount> minimums{};
    std::array<int, kEventColumnCount> widths{};
    for (int c = 0; c < kEventColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        const QString title = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        int need = std::max(fm.horizontalAdvance(title) + 2 * kPadding,
                            fm.horizontalAdvance(QString::fromLatin1(samples[i])) + kPadding);
        if (c == 3 || c == 5)
            need = std::max(need, std::min(view->sizeHintForColumn(c), 220));
        else if (c != 2 && c != 4)
            need = std::max(need, view->sizeHintForColumn(c));
        minimums[i] = need;
        widths[i] = m_grid->columnWidth(c);
    }
    const auto fitted = fitEventColumns(widths, minimums, m_grid->viewport()->width());
    for (int c = 0; c < kEventColumnCount; ++c)
        if (fitted[static_cast<std::size_t>(c)] != m_grid->columnWidth(c))
            m_grid->setColumnWidth(c, fitted[static_cast<std::size_t>(c)]);
}

bool TFEv::takePage() {
    if (!m_refresher)
        return false;
    std::optional<EventRefresher::Page> page = m_refresher->take();
    if (!page)
        return false;
    ++m_pagesTaken;
    // Only a page at the position last asked for re-enables the grid, so a page that was already
    // in flight for an older scroll position leaves it waiting.
    const bool atAskedPosition = page->position == m_position;
    m_model->setPage(std::move(*page));
    if (m_pagesTaken == 1)
        QTimer::singleShot(0, this, &TFEv::fitColumns); // the first rows show what the columns must hold
    updateTotal();
    if (atAskedPosition && m_waitingForPage) {
        m_waitingForPage = false;
        m_grid->setEnabled(true);
        m_grid->setFocus();
    }
    return true;
}

void TFEv::onScrolled() {
    const int top = m_grid->rowAt(0);
    if (top < 0)
        return;
    // For example, top row 0 with a 360 px viewport and 18 px rows gives 20 visible rows, so last
    // = min(20, total - 1), and at least 0.
    const int visible =
        m_grid->viewport()->height() / std::max(1, m_grid->verticalHeader()->defaultSectionSize());
    const std::int64_t last =
        std::min<std::int64_t>(top + visible, std::max<std::int64_t>(m_model->total() - 1, 0));
    // When the last visible row is already in the current page, nothing is requested.
    if (last >= m_position && last < m_position + EventView::kPageRows)
        return;
    m_position = EventView::pageStartOf(last);
    m_waitingForPage = true;
    // The grid stays disabled until takePage sees a page at this position.
    m_grid->setEnabled(false);
    if (m_refresher)
        m_refresher->setPosition(m_position);
}

void TFEv::updateToRead() {
    if (m_ctx.config == nullptr || m_ctx.downloader == nullptr)
        return;
    // Modules are copied under the lock; eventsToRead is then asked outside it. A module whose
    // link is not 1 counts 0.
    std::vector<std::pair<int, bool>> modules; // address, link up
    {
        const ModelLock lock = m_ctx.config->lock();
        for (const TKloc* k : m_ctx.config->modules.loadOrder())
            if (k->address() > 0 && !k->removed())
                modules.emplace_back(k->address(), k->link() == 1);
    }
    int sum = 0;
    for (const auto& [address, up] : modules) {
        const int n = up ? m_ctx.downloader->eventsToRead(address) : 0;
        sum += n;
        if (!m_lines.isNull())
            m_lines->setCount(address, n);
    }
    if (sum != m_toReadSum) {
        m_toReadSum = sum;
        // The button text is only rewritten when the sum changes, and a negative sum shows as 0.
        m_toReadButton->setText(tx(txt::kEvToReadLabel) + QString::number(std::max(sum, 0)));
    }
}

void TFEv::updateTotal() {
    const std::int64_t total = m_model->total();
    const std::size_t queued = m_ctx.downloader != nullptr ? m_ctx.downloader->storeQueue().size() : 0;
    const std::string label = vorta::tr(txt::kEvTotalLabel);
    // While store batches are queued, the total is shown in the memory-file form with the queue
    // length.
    m_panels[1]->setText(queued > 0 ? q(vorta::trf(txt::kEvMemoryFile, {label, static_cast<long long>(queued),
                                                                        std::to_string(total)}))
                                    : q(label + std::to_string(total)));
}

void TFEv::timerTick() {
    updateToRead();
    const bool storing = m_ctx.import != nullptr && m_ctx.import->storing();
    // The picture is redrawn only when the storing state flips.
    if (m_panels[0]->property("storing").toBool() != storing) {
        m_panels[0]->setPixmap(storePicture(storing));
        m_panels[0]->setProperty("storing", storing);
    }
    // A reload is requested each tick, and any page already finished is taken at once.
    if (m_refresher)
        m_refresher->requestReload();
    takePage();
    updateTotal();
    const std::int64_t total = m_model->total();
    if (total != m_shownTotal) {
        // Following needs the tracking box checked and enabled, and m_shownTotal of 0 or more.
        // When the total changes, the grid jumps to row 0, first asking for page 0 and disabling
        // the grid if another page was shown.
        const bool follow = m_spyEv->isChecked() && m_spyEv->isEnabled() && m_shownTotal >= 0;
        m_shownTotal = total;
        if (follow && total > 0) {
            if (m_position != 0) {
                m_position = 0;
                m_waitingForPage = true;
                m_grid->setEnabled(false);
                if (m_refresher)
                    m_refresher->setPosition(0);
            }
            m_grid->scrollToTop();
            m_grid->selectRow(0);
        }
    }
}

// With show false, as when the current row changes, the preview texts are updated without emitting
// previewRequested. Rows outside the current page are ignored.
void TFEv::previewCurrent(bool show) {
    const QModelIndex i = m_grid->currentIndex();
    if (!i.isValid())
        return;
    const EventRow* r = m_model->rowAt(i.row());
    if (r == nullptr)
        return;
    if (show)
        emit previewRequested(r->autoInc, r->user);
    if (m_ctx.preview) {
        const std::optional<PreviewUser> user = m_ctx.previewUser ? m_ctx.previewUser(r->user) : std::nullopt;
        m_ctx.preview(previewTextsOf(*r, m_model->names().eventNames, user), show);
    }
}

bool TFEv::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &TFEv::fitColumns); // after the grid's viewport took its new size
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            previewCurrent();
            // Enter is consumed here, so the grid does not also handle it.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TFEv::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The colour window may have changed the colours meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        reloadColours();
}

} // namespace vorta::ui

// ---------------------------------------------------------------------------------------------------------
// Reports and exports

namespace vorta::ui {

// The callback stores the counts for the progress poll and returns false once a stop is requested.
// It holds stop by reference, so it can only be used while that flag lives.
std::function<bool(std::int64_t, std::int64_t)> TFEv::progressOf(const std::atomic<bool>& stop) {
    return [this, &stop](std::int64_t done, std::int64_t total) {
        m_workDone = done;
        m_workTotal = total;
        return !stop.load();
    };
}

void TFEv::startWork(const QString& title, const std::string& file,
                     std::function<void(const std::atomic<bool>&)> work) {
    m_workDone = 0;
    m_workTotal = 0;
    // The window deletes itself on close and blocks this window while shown.
    auto* progress = new ReportProgressWindow(title, q(file), this);
    progress->setAttribute(Qt::WA_DeleteOnClose);
    progress->setWindowModality(Qt::WindowModal);
    connect(progress, &ReportProgressWindow::stopRequested, this, [this] { m_work.requestStop(); });
    m_progress = progress;
    progress->show();
    m_progressPoll.start();
    // If the work cannot start, the progress window is finished at once.
    if (!m_work.start(std::move(work)))
        workEnded();
}

void TFEv::workEnded() {
    m_progressPoll.stop();
    // The join comes before the window is finished, so the work has ended when the result is
    // shown.
    m_work.join();
    if (m_progress != nullptr)
        m_progress->finish();
    m_progress = nullptr;
}

void TFEv::makeReport() {
    // Nothing starts without an open database or while other work runs, and a filter without a
    // condition does nothing.
    if (m_ctx.db == nullptr || !m_ctx.db->isOpen() || workRunning())
        return;
    const std::optional<SqlCondition> condition = conditionOf(m_filter);
    if (!condition)
        return;
    EventsReportJob job;
    job.db = m_ctx.db;
    job.condition = *condition;
    if (m_ctx.config != nullptr) {
        const ModelLock lock = m_ctx.config->lock();
        // The module names are read under the model lock.
        job.names = eventGridNamesOf(*m_ctx.config);
    }
    const std::string config = m_ctx.configPath ? m_ctx.configPath() : std::string();
    job.header.configBase = config.empty() ? std::string() : configBaseName(config);
    job.header.caption = windowTitle().toStdString();
    job.header.status = m_panels[3]->text().toStdString();
    job.printed = systemClock().localNow();
    job.path = eventsReportPath(m_ctx.db->path(), job.printed);
    const std::string path = job.path.string();
    startWork(tx(txt::kRepProgressCaption), path,
              [this, job = std::move(job), path](const std::atomic<bool>& stop) mutable {
                  job.progress = progressOf(stop);
                  const EventsReportResult r = writeEventsReport(job);
                  // The result goes back through a queued call, so reportEnded runs on the GUI
                  // thread.
                  QMetaObject::invokeMethod(
                      this, [this, r, path] { reportEnded(r, path); }, Qt::QueuedConnection);
              });
}

void TFEv::reportEnded(const EventsReportResult& r, const std::string& path) {
    workEnded();
    switch (r.outcome) {
    case EventsReportResult::Outcome::Written: {
        // If no PDF viewer shows the file, the saved notice also says so.
        const bool shown = showPdf(path);
        announceSavedFiles(this, windowTitle(),
                           shown ? tx(txt::kRepSaved)
                                 : tx(txt::kRepNoPdfViewer) + QStringLiteral("\n") + tx(txt::kRepSaved),
                           {path});
        break;
    }
    case EventsReportResult::Outcome::Stopped:
        break;
    case EventsReportResult::Outcome::NoFont:
    case EventsReportResult::Outcome::Failed:
        messageBoxes().warning(this, windowTitle(), q(eventsReportProblem(r, path)));
        break;
    }
}

void TFEv::exportView(ExportFormat format) {
    if (m_ctx.db == nullptr || !m_ctx.db->isOpen() || workRunning())
        return;
    const std::optional<SqlCondition> condition = conditionOf(m_filter);
    if (!condition)
        return;
    const std::string ext = exportExtension(format);
    const std::string name = vorta::tr(format == ExportFormat::Csv    ? txt::kEvCsv
                                       : format == ExportFormat::Sylk ? txt::kEvExcel
                                                                      : txt::kRepXlsx);
    const QString title = q(vorta::trf(txt::kEvMenuExportAs, {name}));
    // The last export folder is used if it still exists; otherwise the database's folder is
    // proposed.
    std::filesystem::path folder = rdSetting("", "exp", "");
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        folder = m_ctx.db->path().parent_path();
    const std::filesystem::path proposal = proposedExportPath(folder, vorta::tr(txt::kRepDataName), ext);
    const QString chosen = fileDialogs().saveFile(this, title, q(proposal.string()),
                                                  q(vorta::trf(txt::kRepDataFilter, {"(*." + ext + ")"})));
    if (chosen.isEmpty())
        return;
    const std::filesystem::path path = chosen.toStdString();
    // The chosen folder becomes the next proposal.
    wrSetting("", "exp", path.parent_path().string());
    EventExportJob job;
    job.db = m_ctx.db;
    job.condition = *condition;
    job.format = format;
    job.path = path;
    if (m_ctx.config != nullptr) {
        const ModelLock lock = m_ctx.config->lock();
        job.names = eventGridNamesOf(*m_ctx.config);
        // Exports split their files by the configured lines per file; without a configuration the
        // job keeps its default.
        job.linesPerFile = archiveSettingsOf(m_ctx.config->header).linesPerFile;
    }
    startWork(title, path.string(),
              [this, job = std::move(job), p = path.string()](const std::atomic<bool>& stop) mutable {
                  job.progress = progressOf(stop);
                  const EventExportResult r = exportEvents(job);
                  QMetaObject::invokeMethod(
                      this, [this, r, p] { exportEnded(r, p); }, Qt::QueuedConnection);
              });
}

void TFEv::exportEnded(const EventExportResult& r, const std::string& path) {
    workEnded();
    switch (r.outcome) {
    case EventExportResult::Outcome::Written:
        announceSavedFiles(this, windowTitle(), tx(txt::kFileSavedLead), r.files);
        break;
    case EventExportResult::Outcome::NothingToExport:
        messageBoxes().information(this, windowTitle(), tx(txt::kRepNothingToExport));
        break;
    case EventExportResult::Outcome::Stopped:
        break;
    case EventExportResult::Outcome::Failed:
        messageBoxes().warning(this, windowTitle(), q(vorta::trf(txt::kRepWriteFailed, {path, r.error})));
        break;
    }
}

void TFEv::archiveEvents() {
    if (!m_ctx.archiveWanted)
        return;
    // The question defaults to No, so only an explicit Yes archives.
    if (messageBoxes().question(this, windowTitle(), tx(txt::kRepAskArchive),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    m_ctx.archiveWanted();
}

} // namespace vorta::ui
