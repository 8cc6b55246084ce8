// The open configuration pushes its events into a throwaway central PostgreSQL store on its own once the
// settings window names the store; while the server is down the window goes on working (events are
// stored locally, the status bar shows the rows waiting and the last error) and after a restart the store
// catches up. A connection text with a password is refused by the settings window.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "core/app/jobs/jobs.hpp"
#include "core/config/file_io.hpp"
#include "core/controller/transfer/chn_transfer.hpp"
#include "core/events/central_store.hpp"
#include "core/events/event_database.hpp"
#include "core/sys/settings.hpp"
#include "tests/support/pg_throwaway.hpp"
#include "tests/ui/logged_in.hpp"
#include "tests/ui/sim_in_process.hpp"
#include "tests/ui/test_programs.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/settings_window.hpp"
#include "ui/common/message_box.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;
namespace fs = std::filesystem;

namespace {

class PushHost final : public JobHost {
public:
    void pause(int) override {}
};

std::int64_t count(PgConnection& c, const char* sql) {
    const auto r = c.exec(sql);
    return r && r->rows() == 1 ? r->int64(0, 0) : -1;
}
} // namespace

class CentralPushWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    MemorySettings m_settings;
    fs::path dir() const { return m_dir.path().toStdString(); }

    /// A configuration whose module 1 is registered and holds the configuration.
    void makeSite(testing::InProcessSim& sim, const fs::path& file) {
        Configuration config;
        const std::string id = "ABCD000001";
        config.makeNew(
            "site", "", sim.alias().toStdString(),
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(id.data()), id.size()), {1});
        TChn chn;
        QVERIFY(chn.setPort(sim.alias().toStdString()) && chn.init());
        ChnTransferRequests link(chn);
        JobList list;
        PushHost host;
        TransferJobs jobs(config, link, list, host);
        QueueItem item;
        item.type = kJobRegisterAll;
        jobs.registerAll(item);
        item.type = kJobWrite;
        item.kind = kTransferAll;
        jobs.writeJob(item);
        chn.Close();
        TFileIO io(config);
        QVERIFY(io.write(file.string(), kFixedKey));
    }

    static std::int64_t localRows(const fs::path& database) {
        TFDataMod db;
        if (!db.openDatabase(database) || !db.runQuery("SELECT count(*) FROM tabEV"))
            return -1;
        const std::int64_t n = db.next() ? db.int64(0) : -1;
        db.finishQuery();
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        fs::create_directories(dir() / "dane");
        qputenv("VORTA_SETTINGS", QByteArray::fromStdString((dir() / "settings").string()));
        setSettings(&m_settings);
    }
    void cleanupTestCase() { setSettings(nullptr); }

    void eventsReachTheStoreUnaidedAndCatchUpAfterTheServerWasDown() {
        test::PgThrowaway server;
        QVERIFY2(server.ok(), server.error().c_str());
        PgConnection admin;
        QVERIFY(admin.connect({{"dbname", server.conninfo("vorta_admin")}}));
        QCOMPARE(central::initCentral(admin).outcome, central::InitOutcome::Created);
        QVERIFY(admin.execScript("CREATE ROLE site_w LOGIN IN ROLE vorta_site"));

        testing::InProcessSim sim;
        QCOMPARE(sim.start(dir(), {"--module", "1,events=25"}), QString());
        const fs::path file = dir() / "dane" / "site.kkd";
        makeSite(sim, file);
        ScriptedMessageBoxes boxes;
        auto win = testing::loggedInMainWindow(dir(), kWaitLong);
        QVERIFY(win != nullptr);
        QVERIFY(win->openPath(file.string()));
        const fs::path database = dir() / "dane" / "site" / "site.s3db";
        QTRY_VERIFY_WITH_TIMEOUT(localRows(database) >= 25, kWaitLong);
        auto* status = win->findChild<QLabel*>("StatusCentral");
        QVERIFY(status != nullptr);
        QVERIFY(!status->isVisible()); // no store named yet

        // The settings window names the store; a password in the text is refused and nothing is stored.
        SettingsWindow* settings = win->settingsWindow();
        settings->showWindow();
        settings->centralField()->setText(QString::fromStdString(server.conninfo("site_w") + " password=x"));
        settings->centralPushBox()->setChecked(true);
        QVERIFY(!settings->closeWindow());
        QVERIFY(settings->isVisible());
        QCOMPARE(boxes.shown().back().kind, QString("warning"));
        QVERIFY(boxes.shown().back().text.contains(QStringLiteral("~/.pgpass")));
        QVERIFY(readCentralSettings("site").conninfo.empty());
        QVERIFY(!win->site().pushStatus().has_value());
        settings->centralField()->setText(QString::fromStdString(server.conninfo("site_w")));
        QVERIFY(settings->closeWindow());
        QCOMPARE(readCentralSettings("site").conninfo, server.conninfo("site_w"));
        QVERIFY(readCentralSettings("site").push);

        // Unaided: the rows stored so far reach the store and the status bar says nothing waits.
        QTRY_VERIFY_WITH_TIMEOUT(count(admin, "SELECT count(*) FROM vorta.events") == localRows(database),
                                 kWaitLong);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString::fromUtf8("Centrala: wszystko wysłane"), kWaitLong);
        QVERIFY(status->isVisible());

        // The server goes down: events go on arriving locally and the status bar names the fault.
        admin.close();
        QVERIFY(server.stop());
        const std::int64_t before = localRows(database);
        sim.bus().locked([&] { sim.bus().module(1)->generateEvents(3); });
        QTRY_VERIFY_WITH_TIMEOUT(localRows(database) >= before + 3, kWaitLong);
        QTRY_VERIFY_WITH_TIMEOUT(status->text().contains(QString::fromUtf8("ostatni błąd")), kWaitLong);

        // Back up: the store catches up with every local row.
        QVERIFY2(server.start(), server.error().c_str());
        QVERIFY(admin.connect({{"dbname", server.conninfo("vorta_admin")}}));
        QTRY_VERIFY_WITH_TIMEOUT(count(admin, "SELECT count(*) FROM vorta.events") == localRows(database),
                                 kWaitLong);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QString::fromUtf8("Centrala: wszystko wysłane"), kWaitLong);
        QVERIFY(win->closeConfiguration(true));
        QVERIFY(!win->site().pushStatus().has_value());
    }
};

VORTA_QTEST_MAIN(CentralPushWindowTest)
#include "central_push_window_test.moc"
