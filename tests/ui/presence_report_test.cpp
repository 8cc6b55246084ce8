// The presence report window (TFStatEV) and the rule windows on a real event database: no rule refuses,
// a rule made in the editor drives the report, the tree shows users, days and passages, the CSV export
// goes where the dialog says, a default passage's time is set and the report recalculated.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <fstream>
#include <memory>

#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/model/configuration.hpp"
#include "core/sys/local_time.hpp"
#include "core/sys/settings.hpp"
#include "ui/attendance/presence_report_window.hpp"
#include "ui/common/file_dialogs.hpp"
#include "tests/ui/test_programs.hpp"
#include "ui/common/message_box.hpp"

using namespace vorta;
using namespace vorta::ui;

class PresenceReportTest : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    std::unique_ptr<MemorySettings> m_settings;
    std::unique_ptr<Configuration> m_cfg;
    std::unique_ptr<TFDataMod> m_db;

    void store(int user, const char* name, int hour, int detail) {
        EventRow r;
        r.data = toLocalUnix({2025, 3, 3, hour, 0, 0, 0});
        r.kind = 1;
        r.address = 2;
        r.user = user;
        r.detail = detail;
        r.userText = name;
        r.orderKey = hour;
        QVERIFY(storeEventRows(*m_db, std::vector<EventRow>{r}));
    }

private slots:
    void init() {
        QVERIFY(m_dir.isValid());
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("t", "", "COM1", id, {1, 2});
        m_db = std::make_unique<TFDataMod>("vorta-ui-presence-test-" +
                                           std::to_string(QCoreApplication::applicationPid()));
        QVERIFY(m_db->openDatabase(std::filesystem::path(m_dir.path().toStdString()) / "ev.s3db"));
    }
    void cleanup() {
        m_db.reset();
        m_cfg.reset();
        setSettings(nullptr);
    }

    void ruleFromTheEditorDrivesTheReportTree() {
        store(1, "Jan Kowalski", 8, 0x00);  // module 2, terminal A
        store(1, "Jan Kowalski", 16, 0x80); // terminal B
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs dialogs;
        PresenceWindowContext ctx;
        ctx.db = m_db.get();
        ctx.config = m_cfg.get();
        ctx.configPath = [] { return std::string("/tmp/t.kkd"); };
        TFStatEV w(ctx);
        w.showWindow();
        // Without a rule: refused with the window's message.
        QVERIFY(!w.runReport());
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Nie wybrano żadnego przejścia"));

        // The rule list's editor: "A" under "Wejścia" and "B" under "Wyjścia" of module 2 (row 1).
        TFLstRegRCP* list = w.ruleList();
        list->showWindow(0);
        list->addRule();
        TFEditReg* editor = list->editor();
        QCOMPARE(editor->nameEdit()->text(), QStringLiteral("Reguła nr 1"));
        editor->grid()->toggleCell(1, 1);
        editor->grid()->toggleCell(1, 4);
        editor->accept();
        QCOMPARE(list->list()->count(), 1);
        QCOMPARE(list->grid()->rowCount(), 1); // only the module with a role
        list->accept();
        QCOMPARE(w.grid()->rowCount(), 1);

        QSignalSpy ready(&w, &TFStatEV::reportReady);
        QVERIFY(w.runReport());
        QVERIFY(ready.wait(20000));
        QTreeWidget* tree = w.tree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* user = tree->topLevelItem(0);
        QCOMPARE(user->text(0), QStringLiteral("Jan Kowalski"));
        QCOMPARE(user->child(0)->text(0), QStringLiteral("03.03.2025 08:00:00"));
        QCOMPARE(user->child(0)->childCount(), 2);
        QVERIFY(user->child(0)->child(0)->text(0).startsWith(QStringLiteral("08:00:00  Wejście 2:")));
        QVERIFY(w.exportButton()->isEnabled());

        // CSV where the dialog says; the name gets its extension.
        const QString csv = m_dir.filePath("out");
        dialogs.answer(csv);
        w.exportReport(0);
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Raport został zapisany do pliku:\n") + csv +
                                                ".csv" +
                                                QStringLiteral("\n\nCzy otworzyć folder z plikiem?"));
        std::ifstream in((csv + ".csv").toStdString());
        std::string first;
        std::getline(in, first);
        QCOMPARE(QString::fromStdString(first), QStringLiteral("03.03.2025 ; 08:00:00 ; 1 ; Jan Kowalski\r"));

        // A default entry moved by "Ustaw czas" is kept by the recalculation.
        store(1, "Jan Kowalski", 15 + 24, 0x80); // 04.03 15:00, an exit only
        w.findChild<QCheckBox*>("ChBoxGGPocz")->setChecked(true);
        QVERIFY(w.runReport());
        QVERIFY(ready.wait(20000));
        const auto& days = w.users().at(0).days;
        QCOMPARE(days.size(), std::size_t{2});
        QCOMPARE(days[0].shown, std::int64_t{7 * 3600}); // from the default entry 08:00
        w.setPassageTime(0, 0, 1, 10 * 3600);
        QCOMPARE(w.users().at(0).days[0].shown, std::int64_t{5 * 3600});
        QCOMPARE(w.tree()->topLevelItem(0)->child(0)->text(0), QStringLiteral("04.03.2025 05:00:00"));
    }
};

VORTA_QTEST_MAIN(PresenceReportTest)
#include "presence_report_test.moc"
