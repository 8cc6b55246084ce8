// The events window's reports and exports on a real event database: "Wykonaj raport" made off the GUI
// thread and shown through the PDF viewer seam, "Przerwij" leaving no file, the export dialog's proposals,
// the saved-file message and "Eksportuj" asking first.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <memory>

#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/events/events_window.hpp"
#include "ui/events/report_progress.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

/// Answers the save dialog with what it proposed (or a path of the test's), recording the proposals.
class ProposalDialogs final : public FileDialogs {
public:
    // Installs itself as the file dialogs in use and keeps the one it replaced, which the
    // destructor puts back; two instances alive at once must therefore end in the reverse order of
    // their creation.
    ProposalDialogs() : m_previous(setFileDialogs(this)) {}
    ~ProposalDialogs() override { setFileDialogs(m_previous); }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    // Records the title, proposed path and filter of each save dialog and answers with the
    // proposed path unchanged, so an export is written exactly where the window proposed it, e.g.
    // the second CSV export lands on dane1.csv.
    QString saveFile(QWidget*, const QString& title, const QString& path, const QString& filter) override {
        proposals.push_back(path);
        titles.push_back(title);
        filters.push_back(filter);
        return path;
    }
    QString folder(QWidget*, const QString&, const QString&) override { return {}; }
    // The three lists grow together, one entry per saveFile call, so index i of each belongs to
    // the same dialog.
    QStringList proposals, titles, filters;

private:
    FileDialogs* m_previous;
};

// Lists only the direct entries of the folder, sorted so that a comparison does not depend on the
// order in which the directory is iterated; a missing folder makes the iterator throw.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

class EventsReportsTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Rebuilt in every init, so a value written by one test, such as the export folder, never
    // reaches the next.
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    std::unique_ptr<TFDataMod> m_db;
    // r<round>/Biuro, a new folder per test, so reports and exports of earlier tests cannot take
    // the names a test expects.
    fs::path m_folder;
    int m_round = 0;

    // Builds an events window over the shared database and configuration; the configuration path
    // is Biuro.kkd beside the database's folder. An empty archive callback means no archive stands
    // behind the window, which archiveAsksFirst shows as a disabled MenuBackup.
    std::unique_ptr<TFEv> window(std::function<void()> archive = {}) {
        EventsWindowContext ctx;
        ctx.db = m_db.get();
        ctx.config = m_cfg.get();
        ctx.configPath = [this] { return (m_folder.parent_path() / "Biuro.kkd").string(); };
        ctx.archiveWanted = std::move(archive);
        return std::make_unique<TFEv>(std::move(ctx));
    }
    // Rows are one minute apart from 08:00 local time on 2024-05-06; kind cycles 1, 2, 3 and
    // address alternates 1, 2, so row 4 is kind 2, address 1, at 08:04. Every row carries
    // non-ASCII user text.
    void addRows(int n) {
        std::vector<EventRow> rows;
        for (int i = 0; i < n; ++i) {
            EventRow r;
            r.data = toLocalUnix({2024, 5, 6, 8, 0, 0, 0}) + i * 60;
            r.kind = 1 + i % 3;
            r.address = 1 + i % 2;
            r.user = 42;
            r.detail = 1;
            r.userText = "Żółć Łukasz";
            r.orderKey = i;
            rows.push_back(r);
        }
        QVERIFY(storeEventRows(*m_db, rows));
    }
    // Waits for both the work to end and the progress window to be released; waiting only on
    // workRunning could start the next trigger while the old window is still up.
    static void waitForEnd(TFEv& w) {
        QTRY_VERIFY_WITH_TIMEOUT(!w.workRunning() && w.progressWindow() == nullptr, kWaitShort);
    }

private slots:
    // Runs before each test: fresh settings, a configuration named Biuro with modules 1 and 2, and
    // an empty database in a new folder.
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("Biuro", "", "COM1", id, {1, 2});
        // The process id in the name keeps it apart from other processes running this test at the
        // same time.
        m_db = std::make_unique<TFDataMod>("vorta-ui-reports-test-" +
                                           std::to_string(QCoreApplication::applicationPid()));
        m_folder = fs::path(m_dir.path().toStdString()) / ("r" + std::to_string(++m_round)) / "Biuro";
        fs::create_directories(m_folder);
        QVERIFY(m_db->openDatabase(m_folder / "Biuro.s3db"));
    }
    // The database is released first; the settings object stays allocated but unset until the next
    // init replaces it.
    void cleanup() {
        m_db.reset();
        m_cfg.reset();
        setSettings(nullptr);
    }

    void reportOf300RowsIsShownThroughTheViewerSeam() {
        addRows(300);
        ScriptedMessageBoxes boxes;
        std::vector<std::string> shown;
        // setPdfViewer hands back the viewer it replaced, which the end of the test restores; this
        // viewer records each path and reports it as shown.
        const PdfViewer previous = setPdfViewer([&](const std::string& path) {
            shown.push_back(path);
            return true;
        });
        auto w = window();
        QAction* item = w->menuAction("MenuMakeReport");
        QVERIFY(item != nullptr && item->isEnabled());
        item->trigger();
        // The progress window exists right after the trigger returns, so the report is still being
        // made when the menu action comes back.
        QVERIFY(w->progressWindow() != nullptr);
        QPointer<ReportProgressWindow> progress = w->progressWindow();
        QCOMPARE(progress->windowTitle(), QString("Raport"));
        QVERIFY(progress->fileLabel()->text().contains("_Biuro.pdf"));
        waitForEnd(*w);
        // The modal progress window is gone, not just forgotten: it would keep every window from input.
        QTRY_VERIFY(progress.isNull());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(shown.size(), std::size_t(1));
        const fs::path pdf = shown[0];
        QCOMPARE(pdf.parent_path(), m_folder);
        QVERIFY(pdf.filename().string().ends_with("_Biuro.pdf"));
        // More than 1000 bytes: the 300 rows produced a real document, not an empty file.
        QVERIFY(fs::file_size(pdf) > 1000);
        // The file says where it went and offers its folder; No opens nothing.
        std::vector<std::string> opened;
        // The opener is installed only after the first question was answered, so it can record
        // only folders opened from later messages.
        const FolderOpener previousOpener = setFolderOpener([&](const std::string& folder) {
            opened.push_back(folder);
            return true;
        });
        QCOMPARE(boxes.shown().size(), std::size_t(1));
        QCOMPARE(boxes.shown()[0].kind, QString("question"));
        QCOMPARE(boxes.shown()[0].text, QString::fromUtf8("Raport został zapisany do pliku:\n") +
                                            QString::fromStdString(pdf.string()) +
                                            QString::fromUtf8("\n\nCzy otworzyć folder z plikiem?"));
        QVERIFY(opened.empty());
        // No viewer: the message names the file; Yes opens its folder.
        setPdfViewer([](const std::string&) { return false; });
        boxes.answer(QMessageBox::Yes);
        item->trigger();
        waitForEnd(*w);
        QCOMPARE(boxes.shown().size(), std::size_t(2));
        QVERIFY(boxes.shown()[1].text.startsWith(
            QString::fromUtf8("W systemie nie znaleziono przeglądarki plików PDF\n")));
        QCOMPARE(opened, std::vector<std::string>{m_folder.string()});
        setFolderOpener(previousOpener);
        // The free name beside the first report of that second ("_1"), or a new second's name when the clock
        // moved on meanwhile (the window reads the real clock).
        const QString named = boxes.shown()[1].text.section(QLatin1Char('\n'), 2, 2);
        const fs::path second = named.toStdString();
        QVERIFY(fs::is_regular_file(second));
        QVERIFY(second != pdf);
        QVERIFY(second.filename() == pdf.stem().string() + "_1.pdf" ||
                second.filename().string().ends_with("_Biuro.pdf"));
        setPdfViewer(previous);
    }

    // 20000 rows keep the report running long enough for the abort click to land before it
    // finishes.
    void abortLeavesNoFile() {
        addRows(20000);
        ScriptedMessageBoxes boxes;
        int shown = 0;
        // Counts every call to the viewer; after an abort it must stay at 0.
        const PdfViewer previous = setPdfViewer([&](const std::string&) { return ++shown > 0; });
        auto w = window();
        w->makeReport();
        QVERIFY(w->progressWindow() != nullptr);
        w->progressWindow()->abortButton()->click();
        waitForEnd(*w);
        QCOMPARE(shown, 0);
        // Only the database remains, so an aborted report leaves no partial PDF behind.
        QCOMPARE(namesIn(m_folder), std::vector<std::string>{"Biuro.s3db"});
        QVERIFY(boxes.shown().empty());
        setPdfViewer(previous);
    }

    void exportDialogProposesDaneThenDane1() {
        addRows(25);
        ScriptedMessageBoxes boxes;
        ProposalDialogs dialogs;
        const fs::path exp = fs::path(m_dir.path().toStdString()) / "exp";
        fs::create_directories(exp);
        // The value under the empty section and key exp becomes the folder the export dialog
        // proposes.
        m_settings->wrTxReg("", "exp", exp.string());
        auto w = window();
        QVERIFY(w->menuAction("MenuExportXlsx") != nullptr);
        w->menuAction("MenuExportCsv")->trigger();
        waitForEnd(*w);
        // The second CSV export finds dane.csv already written and proposes dane1.csv.
        w->menuAction("MenuExportCsv")->trigger();
        waitForEnd(*w);
        QCOMPARE(dialogs.proposals, QStringList({QString::fromStdString((exp / "dane.csv").string()),
                                                 QString::fromStdString((exp / "dane1.csv").string())}));
        QCOMPARE(dialogs.titles[0], QString::fromUtf8("Eksport zdarzeń w formacie CSV"));
        QCOMPARE(dialogs.filters[0], QString("Eksport danych (*.csv)"));
        // One saved-file message per export; the second names dane1.csv.
        QCOMPARE(boxes.shown().size(), std::size_t(2));
        QCOMPARE(boxes.shown()[1].text, QString::fromUtf8("Zapisano do pliku:\n") +
                                            QString::fromStdString((exp / "dane1.csv").string()) +
                                            QString::fromUtf8("\n\nCzy otworzyć folder z plikiem?"));
        // Excel (SYLK) proposes its own first free name; an empty view says so and writes nothing.
        w->menuAction("MenuExportExcel")->trigger();
        waitForEnd(*w);
        QCOMPARE(dialogs.proposals.back(), QString::fromStdString((exp / "dane.xls").string()));
        QVERIFY(fs::exists(exp / "dane.xls"));
        // Deleting every row of tabEV leaves the view empty for the XLSX export that follows.
        QVERIFY(m_db->runLockedAndRelease("DELETE FROM tabEV"));
        w->menuAction("MenuExportXlsx")->trigger();
        waitForEnd(*w);
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Brak zdarzeń do eksportu"));
        QVERIFY(!fs::exists(exp / "dane.xlsx"));
    }

    // No leaves the archive callback uncalled, Yes calls it once; the question comes before any
    // archive either way.
    void archiveAsksFirst() {
        ScriptedMessageBoxes boxes;
        int archives = 0;
        auto w = window([&] { ++archives; });
        QAction* item = w->menuAction("MenuBackup");
        QVERIFY(item != nullptr && item->isEnabled());
        boxes.answer(QMessageBox::No);
        item->trigger();
        QCOMPARE(archives, 0);
        QCOMPARE(boxes.shown().back().kind, QString("question"));
        QCOMPARE(boxes.shown().back().text,
                 QString::fromUtf8("Czy chcesz wyeksportować aktualne zdarzenia?"));
        boxes.answer(QMessageBox::Yes);
        item->trigger();
        QCOMPARE(archives, 1);
        // Without an archive behind the window the item is off.
        auto plain = window();
        QVERIFY(!plain->menuAction("MenuBackup")->isEnabled());
    }
};

VORTA_QTEST_MAIN(EventsReportsTest)
#include "events_reports_test.moc"
