// The events window (TFEv) and its filter window (TFFiltr) on a real event database: the grid's columns,
// texts and colours, tracking, a scroll beyond the page, the filter with its saved filters, and opening
// from the module list filtered to one module.
#include <QAction>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "core/model/configuration.hpp"
#include "core/events/event_colours.hpp"
#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_download.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/message_box.hpp"
#include "ui/events/events_model.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/filter_window.hpp"
#include "ui/events/lines_window.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {

/// A bus where no module answers.
class NoLink final : public EventLink {
public:
    // Each call returns 2 and leaves its output untouched; the class comment reads this as no
    // module answering, so the downloader built over it gets nothing from the bus.
    int rdCell(int, int, int, std::array<std::uint8_t, 8>&) override { return 2; }
    int rdBlock(int, int, int, std::array<std::uint8_t, 128>&) override { return 2; }
    int rdEventCounter(int, int&) override { return 2; }
    int cmd1A(int, std::uint16_t) override { return 2; }
};

/// n rows: row i (0 oldest) at one minute steps, kinds cycling through the list, modules 1 and 2 in turn.
std::vector<EventRow> makeRows(int n, std::vector<int> kinds, std::int64_t start) {
    // Worked example: makeRows(3, {5, 3, 1}, s) gives row 0 at s, kind 5, address 1; row 1 at
    // s+60, kind 3, address 2; row 2 at s+120, kind 1, address 1. Users cycle i % 7 and details i
    // % 5. orderKey and bufferIndex both equal i, so a newest-first view shows stored row n-1-k at
    // position k.
    std::vector<EventRow> rows;
    for (int i = 0; i < n; ++i) {
        EventRow r;
        r.data = start + i * 60;
        r.kind = kinds[static_cast<std::size_t>(i) % kinds.size()];
        r.address = 1 + i % 2;
        r.user = i % 7;
        r.detail = i % 5;
        r.userText = "User " + std::to_string(i);
        r.orderKey = i;
        r.bufferIndex = i;
        rows.push_back(r);
    }
    return rows;
}

// Reads the display text from the window's model rather than from painted cells, so formats can be
// checked while the window is hidden.
QString cell(const TFEv& w, int row, int column) {
    return w.model()->data(w.model()->index(row, column), Qt::DisplayRole).toString();
}
} // namespace

class EventsWindowTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Settings, configuration and database are rebuilt in init for every test and dropped in
    // cleanup, so no test sees another's rows, widths or switches.
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    std::unique_ptr<TFDataMod> m_db;
    // Counts the tests run so far. Each test gets its own database file name (ev1.s3db, ev2.s3db,
    // ...) in the shared temporary directory.
    int m_round = 0;
    // Local-time anchor passed to makeRows; the tests add minutes and hours to it to place rows.
    std::int64_t m_start = toLocalUnix({2024, 5, 6, 8, 0, 0, 0});

    // Builds a window over the test database and configuration. When changes is given, every
    // configChanged call from the window increments it; with nullptr the callback does nothing.
    std::unique_ptr<TFEv> window(int* changes = nullptr) {
        EventsWindowContext ctx;
        ctx.db = m_db.get();
        ctx.config = m_cfg.get();
        ctx.configChanged = [changes] {
            if (changes != nullptr)
                ++*changes;
        };
        return std::make_unique<TFEv>(std::move(ctx));
    }
    /// Waits until the window shows a view of the total.
    static void waitTotal(TFEv& w, std::int64_t total) {
        // The total can be known before the first page of rows has loaded, so the wait also
        // requires row 0 to be present before a test reads cells.
        QTRY_COMPARE_WITH_TIMEOUT(w.model()->total(), total, kWaitShort);
        QTRY_VERIFY_WITH_TIMEOUT(w.model()->rowAt(0) != nullptr, kWaitShort);
    }

private slots:
    // The configuration gets modules at addresses 1 and 2, which makeRows alternates between and
    // which the lines window lists as its two rows.
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("t", "", "COM1", id, {1, 2});
        // The process id in the name keeps two test processes that run at the same time apart.
        m_db = std::make_unique<TFDataMod>("vorta-ui-events-test-" +
                                           std::to_string(QCoreApplication::applicationPid()));
        const auto path =
            std::filesystem::path(m_dir.path().toStdString()) / ("ev" + std::to_string(++m_round) + ".s3db");
        QVERIFY(m_db->openDatabase(path));
    }
    // Tears down in reverse order of init: the database first, then the configuration, and the
    // global settings are detached last.
    void cleanup() {
        m_db.reset();
        m_cfg.reset();
        setSettings(nullptr);
    }

    // Headers and widths are checked before any data arrives. The cells show the date and time
    // split across two columns, the kind in two digits ("01"), the user in five ("00042") and the
    // detail in three ("003").
    void columnsHeadersFormatsAndWidths() {
        EventRow r;
        r.data = toLocalUnix({2024, 3, 7, 9, 5, 4, 0});
        r.kind = 1;
        r.address = 2;
        r.user = 42;
        r.detail = 3;
        r.userText = "Kowalski Jan";
        r.payroll = "P-12";
        QVERIFY(storeEventRows(*m_db, std::vector<EventRow>{r}));
        {
            auto w = window();
            const QStringList headers{
                "Data",  "Czas",        "Zdarzenia", "Użytkownik", "Szczegóły", "Nazwa modułu",
                "Adres", "Nr księgowy", "E",         "U",          "S"};
            const int widths[] = {60, 47, 250, 120, 160, 100, 40, 75, 20, 36, 20};
            QCOMPARE(w->model()->columnCount(), 11);
            for (int c = 0; c < 11; ++c) {
                QCOMPARE(w->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), headers[c]);
                QCOMPARE(w->grid()->columnWidth(c), widths[c]);
            }
            waitTotal(*w, 1);
            QCOMPARE(cell(*w, 0, 0), QString("07.03.2024"));
            QCOMPARE(cell(*w, 0, 1), QString("09:05:04"));
            QVERIFY(!cell(*w, 0, 2).isEmpty());
            QCOMPARE(cell(*w, 0, 3), QString("Kowalski Jan"));
            QCOMPARE(cell(*w, 0, 5), QString::fromStdString(m_cfg->moduleByAddress(2)->record().name()));
            QCOMPARE(cell(*w, 0, 6), QString("2"));
            QCOMPARE(cell(*w, 0, 7), QString("P-12"));
            QCOMPARE(cell(*w, 0, 8), QString("01"));
            QCOMPARE(cell(*w, 0, 9), QString("00042"));
            QCOMPARE(cell(*w, 0, 10), QString("003"));
            // The tick refreshes the status panel, which shows the total of one row.
            w->timerTick();
            QCOMPARE(w->panel(1)->text(), QString::fromUtf8(" Całkowita liczba zdarzeń: 1"));
            w->grid()->setColumnWidth(2, 333);
        }
        std::string v;
        QVERIFY(m_settings->get("\\Poz\\dbev", "K_2", v));
        QCOMPARE(v, std::string("333"));
        auto again = window();
        QCOMPARE(again->grid()->columnWidth(2), 333);
    }

    // Starting from a stored date width of 30, the columns must still grow to fit their texts.
    // Together they must fill the viewport exactly, both at 1150 and again after widening to 1400.
    void columnsShowTheirContentWholeAndFollowTheWindowsWidth() {
        EventRow r;
        r.data = toLocalUnix({2024, 12, 28, 23, 58, 59, 0});
        r.kind = 1;
        r.address = 2;
        r.user = 42;
        r.userText = "Użytkownik o id 00042 z długą nazwą";
        QVERIFY(storeEventRows(*m_db, std::vector<EventRow>{r}));
        m_settings->wrTxReg("\\Poz\\dbev", "K_0", "30"); // a stored width that clips the date
        auto w = window();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->resize(1150, 400); // wider than the test's screen, which the window was fitted to
        waitTotal(*w, 1);
        QTableView* g = w->grid();
        auto sum = [g] {
            int total = 0;
            for (int c = 0; c < 11; ++c)
                total += g->columnWidth(c);
            return total;
        };
        // Polled, because the columns are laid out again only after the resize has been processed.
        QTRY_COMPARE_WITH_TIMEOUT(sum(), g->viewport()->width(), kWaitShort);
        const QFontMetrics fm = g->fontMetrics();
        QVERIFY(g->columnWidth(0) > fm.horizontalAdvance(cell(*w, 0, 0)));
        QVERIFY(g->columnWidth(1) > fm.horizontalAdvance(cell(*w, 0, 1)));
        QVERIFY(g->columnWidth(3) > fm.horizontalAdvance(QStringLiteral("Użytkownik o id 00042")));
        w->resize(1400, 400);
        QTRY_COMPARE_WITH_TIMEOUT(sum(), g->viewport()->width(), kWaitShort);
        QVERIFY(g->viewport()->width() > 1250);
    }

    // Rows are stored oldest first with kinds 5, 3, 1, so the newest-first view shows kinds 1, 3,
    // 5. Colours are read from the kind column's foreground role.
    void coloursByGroupOnAndOff() {
        QVERIFY(storeEventRows(*m_db, makeRows(3, {5, 3, 1}, m_start))); // newest first: 1, 3, 5
        auto w = window();
        waitTotal(*w, 3);
        const auto fg = [&](int row) {
            return w->model()->data(w->model()->index(row, 2), Qt::ForegroundRole);
        };
        QCOMPARE(fg(0).value<QColor>(), QColor(0, 255, 0));     // access granted: "i4" = 10 (lime)
        QCOMPARE(fg(1).value<QColor>(), QColor(128, 128, 128)); // kind 3 belongs to no group
        QCOMPARE(fg(2).value<QColor>(), QColor(255, 0, 0));     // alarm: "i3" = 9 (red)
        QCOMPARE(w->model()->data(w->model()->index(0, 0), Qt::FontRole).value<QFont>().pointSize(), 8);
        QCOMPARE(w->grid()->palette().color(QPalette::Base), QColor(0, 0, 0)); // "i2" = 0
        // A group colour that would not read on the background (black on black) is lightened until it does.
        m_settings->wrTxReg("c", "i3", "0");
        w->reloadColours();
        const QColor shown = fg(2).value<QColor>();
        QVERIFY(shown.red() == shown.green() && shown.green() == shown.blue()); // still grey, only lighter
        QVERIFY(contrastRatio({shown.red(), shown.green(), shown.blue()}, {0, 0, 0}) >= kReadableContrast);
        // "cke" set to "-" switches colouring off. Both the foreground and the font roles then
        // return no value.
        m_settings->wrTxReg("c", "cke", "-");
        w->reloadColours();
        QVERIFY(!fg(0).isValid());
        QVERIFY(!w->model()->data(w->model()->index(0, 0), Qt::FontRole).isValid());
    }

    // The readout box mirrors the configuration's auto-download byte, and the tracking box is
    // enabled only while readout is on. Clicking readout writes 1 to the byte and reports exactly
    // one configuration change.
    void readoutAndTrackingSwitches() {
        QVERIFY(storeEventRows(*m_db, makeRows(2, {1}, m_start)));
        m_cfg->header.b[TConfigHeader::kAutoDownload] = 0;
        int changes = 0;
        auto w = window(&changes);
        QVERIFY(!w->readoutBox()->isChecked());
        QVERIFY(!w->trackingBox()->isEnabled());
        w->readoutBox()->click();
        QCOMPARE(m_cfg->header.b[TConfigHeader::kAutoDownload], std::uint8_t{1});
        QCOMPARE(changes, 1);
        QVERIFY(w->trackingBox()->isEnabled());
        w->trackingBox()->click();
        std::string v;
        QVERIFY(m_settings->get("", "bxspyev", v));
        QCOMPARE(v, std::string("Yes"));
        waitTotal(*w, 2);
        w->timerTick();
        // Row 1 is selected first, so a later move to row 0 can only come from tracking.
        w->grid()->selectRow(1);
        // New rows arrive: the newest row is selected.
        QVERIFY(storeEventRows(*m_db, makeRows(3, {2}, m_start + 3600)));
        // The comma expression ticks the timer on each retry, so the window keeps polling until
        // the new rows are counted.
        QTRY_VERIFY_WITH_TIMEOUT((w->timerTick(), w->model()->total() == 5), kWaitShort);
        QTRY_COMPARE_WITH_TIMEOUT(w->grid()->currentIndex().row(), 0, kWaitShort);
        QVERIFY(w->grid()->selectionModel()->isRowSelected(0, {}));
        QCOMPARE(cell(*w, 0, 3), QString("User 2"));
        QCOMPARE(w->model()->rowAt(0)->data, m_start + 3600 + 120);
        // The switch follows the configuration (a configuration opened), without marking it changed.
        m_cfg->header.b[TConfigHeader::kAutoDownload] = 0;
        w->configurationChanged();
        QVERIFY(!w->readoutBox()->isChecked());
        QVERIFY(!w->trackingBox()->isEnabled());
        QCOMPARE(changes, 1);
    }

    // With 2500 rows, the first page covers view rows 0 to 999. Jumping to 2100 disables the grid
    // until the page that holds it has loaded.
    void scrollingBeyondThePageDisablesTheGridUntilItsPageLands() {
        QVERIFY(storeEventRows(*m_db, makeRows(2500, {1, 5, 21}, m_start)));
        auto w = window();
        w->resize(900, 400);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        waitTotal(*w, 2500);
        QVERIFY(w->model()->rowAt(999) != nullptr);
        QVERIFY(w->model()->rowAt(1000) == nullptr);
        w->grid()->verticalScrollBar()->setValue(2100);
        QVERIFY(!w->grid()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(w->grid()->isEnabled(), kWaitShort);
        // The landed page is positioned at 2000 but begins at view row 1900. Row 1800 lies before
        // it and is not loaded.
        QCOMPARE(w->model()->pagePosition(), std::int64_t{2000});
        QCOMPARE(w->model()->pageFirstRow(), std::int64_t{1900});
        // Row 2100 of the newest-first view is stored row 2500 - 1 - 2100.
        const EventRow* r = w->model()->rowAt(2100);
        QVERIFY(r != nullptr);
        QCOMPARE(r->orderKey, std::int64_t{2500 - 1 - 2100});
        // View row 2100 is stored row 399, whose user text is "User 399".
        QCOMPARE(cell(*w, 2100, 3), QString("User 399"));
        QVERIFY(w->model()->rowAt(1800) == nullptr);
        // Back to the top: the first page again.
        w->grid()->verticalScrollBar()->setValue(0);
        QTRY_VERIFY_WITH_TIMEOUT(w->grid()->isEnabled() && w->model()->pagePosition() == 0, kWaitShort);
        // Row 0 of the first page is the newest stored row, i = 2499.
        QCOMPARE(cell(*w, 0, 3), QString("User 2499"));
    }

    // Thirty rows with kinds 1, 5, 21 in turn give ten rows of kind 1. Of those, only odd i (3, 9,
    // 15, 21, 27) sit on module 2, which is why the saved filter later shows 5.
    void filterApplyResetSaveLoadDelete() {
        QVERIFY(storeEventRows(*m_db, makeRows(30, {1, 5, 21}, m_start)));
        ScriptedMessageBoxes boxes;
        auto w = window();
        waitTotal(*w, 30);
        QCOMPARE(w->windowTitle(), QString("Zdarzenia"));
        TFFiltr* f = w->filterWindow();
        f->showWindow();
        QCOMPARE(f->toggleButton()->text(), QString("Odznacz wszystko"));
        f->toggleButton()->click(); // none ticked
        QCOMPARE(f->toggleButton()->text(), QString("Zaznacz wszystko"));
        // With no category ticked, apply refuses, shows a message and keeps the filter window
        // open.
        QVERIFY(!f->apply());
        QCOMPARE(boxes.shown().back().text, QString("Wybierz zdarzenia!"));
        QVERIFY(f->isVisible());
        f->categoryBox(0)->setChecked(true); // access granted: kinds 1, 26, 193, 218
        QVERIFY(f->apply());
        QVERIFY(!f->isVisible());
        // An active filter appends the marker to the title and puts bold text in panel 3; reset
        // clears both.
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Zdarzenia     Filtr zdarzeń włączony"));
        QVERIFY(!w->panel(3)->text().isEmpty());
        QVERIFY(w->panel(3)->font().bold());
        waitTotal(*w, 10);
        for (int r = 0; r < 10; ++r)
            QCOMPARE(w->model()->rowAt(r)->kind, 1);

        // Saved under a name, the form changed, the saved filter chosen again.
        f->showWindow();
        // Invert flips every category; a second click restores the form before the module and name
        // are set.
        f->invertButton()->click();
        QVERIFY(!f->categoryBox(0)->isChecked() && f->categoryBox(1)->isChecked());
        f->invertButton()->click();
        f->moduleText()->setText("2");
        f->filterName()->setText(QString::fromUtf8("Wejścia"));
        QVERIFY(f->save());
        // The list gains the saved filter as a second item and selects it. Its id is stored under
        // evFiltr, so a reopened filter window can reselect it.
        QCOMPARE(f->filterList()->count(), 2);
        QCOMPARE(f->filterList()->currentIndex(), 1);
        std::string chosen;
        QVERIFY(m_settings->get("", "evFiltr", chosen));
        QCOMPARE(QString::fromStdString(chosen).toLongLong(), f->savedId(1));
        f->toggleButton()->click(); // all ticked again
        f->moduleText()->clear();
        // Choosing the saved entry overwrites the form: the categories, the module text "2" and
        // the name all come back.
        f->choose(1);
        QVERIFY(f->categoryBox(0)->isChecked());
        QVERIFY(!f->categoryBox(1)->isChecked());
        QCOMPARE(f->moduleText()->text(), QString("2"));
        QCOMPARE(f->filterName()->text(), QString::fromUtf8("Wejścia"));
        QVERIFY(f->apply());
        waitTotal(*w, 5); // kind 1 rows of module 2
        QCOMPARE(w->model()->rowAt(0)->address, 2);

        // Reset shows everything again.
        f->reset();
        QCOMPARE(w->windowTitle(), QString("Zdarzenia"));
        QVERIFY(w->panel(3)->text().isEmpty());
        waitTotal(*w, 30);

        // A new window of the filter reselects the chosen saved filter.
        f->hide();
        f->showWindow();
        QCOMPARE(f->filterList()->currentIndex(), 1);

        // Deleting asks; "No" keeps the filter, "Yes" deletes it.
        boxes.answer(QMessageBox::No);
        QVERIFY(!f->remove());
        QCOMPARE(boxes.shown().back().kind, QString("question"));
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Czy usunąć filtr zdarzeń \"Wejścia\"?"));
        QCOMPARE(f->filterList()->count(), 2);
        boxes.answer(QMessageBox::Yes);
        QVERIFY(f->remove());
        QCOMPARE(f->filterList()->count(), 1);
        QVERIFY(listSavedFilters(*m_db)->empty());
    }

    // Nine rows alternate modules 1 and 2, so module 2 holds i = 1, 3, 5, 7, which makes the 4
    // rows expected below.
    void openedFromTheModuleListFilteredToThatModule() {
        QVERIFY(storeEventRows(*m_db, makeRows(9, {1, 5, 21}, m_start)));
        auto w = window();
        TKolejka queue;
        TLstDev list(*m_cfg, queue, [] { return false; });
        // The module list only emits eventsRequested with the address. The connection turns that
        // into showModule, which shows the window with its filter set to that module.
        connect(&list, &TLstDev::eventsRequested, w.get(), [&](int address) { w->showModule(address); });
        list.refresh();
        QVERIFY(list.selectAddress(2));
        list.refresh();
        QVERIFY(list.eventsButton()->isEnabled());
        list.eventsButton()->click();
        QVERIFY(w->isVisible());
        QCOMPARE(w->filter().modules, std::string("2"));
        QCOMPARE(w->windowTitle(), QString::fromUtf8("Zdarzenia     Filtr zdarzeń włączony"));
        waitTotal(*w, 4);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(w->model()->rowAt(r)->address, 2);
    }

    // Return and a double click each emit previewRequested once, carrying the row's autoInc and
    // its user number.
    void enterAndDoubleClickAskForTheUserPreview() {
        QVERIFY(storeEventRows(*m_db, makeRows(3, {1}, m_start)));
        auto w = window();
        waitTotal(*w, 3);
        std::vector<std::pair<qint64, int>> asked;
        connect(w.get(), &TFEv::previewRequested,
                [&](qint64 row, int user) { asked.emplace_back(row, user); });
        w->grid()->selectRow(1);
        QTest::keyClick(w->grid(), Qt::Key_Return);
        QCOMPARE(asked.size(), std::size_t{1});
        QCOMPARE(asked[0].first, w->model()->rowAt(1)->autoInc);
        QCOMPARE(asked[0].second, 1); // row 1 of the newest-first view is stored row 1 (user 1 % 7)
        emit w->grid()->doubleClicked(w->grid()->currentIndex());
        QCOMPARE(asked.size(), std::size_t{2});
    }

    // The downloader is wired to a bus where nothing answers and to a manual clock. Events queued
    // in its memory store show in the panel next to the file total until the queue is emptied.
    void eventsWaitingInMemoryShowInTheTotal() {
        QVERIFY(storeEventRows(*m_db, makeRows(4, {1}, m_start)));
        NoLink link;
        ManualClock clock;
        EventDownloader downloader(*m_db, link, clock);
        EventsWindowContext ctx;
        ctx.db = m_db.get();
        ctx.config = m_cfg.get();
        ctx.downloader = &downloader;
        TFEv w(std::move(ctx));
        waitTotal(w, 4);
        downloader.queueProgramEvent(0, 0, "vrbex");
        downloader.queueProgramEvent(1, 0, "vrbex");
        w.timerTick();
        // Two queued events and four stored rows give "(Memory:2) --> File:4".
        QCOMPARE(w.panel(1)->text(), QString::fromUtf8(" Całkowita liczba zdarzeń:  (Memory:2) --> File:4"));
        downloader.storeQueue().clear();
        w.timerTick();
        QCOMPARE(w.panel(1)->text(), QString::fromUtf8(" Całkowita liczba zdarzeń: 4"));
        QCOMPARE(w.eventsToRead(), 0);
    }

    // The lines window has one row per configured module, showing the address, a space and the
    // module name. A new window counts nothing to read for module 2.
    void eventsToReadWindowListsTheModules() {
        auto w = window();
        TFLinesGetEv* lines = w->linesWindow();
        QCOMPARE(lines->grid()->rowCount(), 2);
        QCOMPARE(lines->grid()->item(1, 0)->text(),
                 QString("2 ") + QString::fromStdString(m_cfg->moduleByAddress(2)->record().name()));
        QCOMPARE(lines->count(2), 0);
        QVERIFY(lines->windowFlags() & Qt::WindowStaysOnTopHint);
        w->toReadPanel()->click();
        QVERIFY(lines->isVisible());
        QVERIFY(w->menuAction("MenuToRead")->isEnabled());
        // The reports and exports work on the window's database; "Eksportuj" needs the program's archive
        // behind the window (none here); presence and the user preview come later.
        for (const char* on : {"MenuExportCsv", "MenuExportExcel", "MenuExportXlsx", "MenuMakeReport"})
            QVERIFY2(w->menuAction(on)->isEnabled(), on);
        for (const char* off : {"MenuBackup", "MenuPresence", "MenuPresenceControl", "MenuUserPreview"})
            QVERIFY2(!w->menuAction(off)->isEnabled(), off);
        // One export menu: the archive export sits in it with the formats, none beside it.
        auto* exportMenu = qobject_cast<QMenu*>(w->menuAction("MenuExportCsv")->parent());
        QVERIFY(exportMenu != nullptr);
        QCOMPARE(w->menuAction("MenuBackup")->parent(), exportMenu);
        QCOMPARE(w->menuAction("MenuBackup")->text(), QStringLiteral("Eksport do archiwum"));
        auto* eventsMenu = qobject_cast<QMenu*>(exportMenu->parent());
        QVERIFY(eventsMenu != nullptr);
        int exports = 0;
        for (QAction* a : eventsMenu->actions())
            exports += a->text().startsWith(QStringLiteral("Eksport")) ? 1 : 0;
        QCOMPARE(exports, 1); // the submenu's own item
    }
};

VORTA_QTEST_MAIN(EventsWindowTest)
#include "events_window_test.moc"
