// The users window (TFUsers) on a small configuration: the tree follows the store, the user panel stores
// through the core rules (a refused code shows the stored one again and stores nothing), the modules grid
// toggles, the group panel, the filter, deleting users, and "Odczyt" / "Zapis" queue the users jobs of all
// modules; while a job runs the window only shows.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <QTreeWidget>
#include <memory>

#include "core/model/configuration.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/desktop.hpp"
#include "ui/common/file_dialogs.hpp"
#include "ui/common/message_box.hpp"
#include "ui/users/user_import_dialog.hpp"
#include "ui/users/users_report_dialog.hpp"
#include "ui/users/users_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

// UsersWindow is tested directly against a Configuration and a job queue, with no simulator and no
// worker; each test builds its own window and scripted dialogs.
class UsersWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MemorySettings> m_settings;
    // The configuration is rebuilt in init, so each test starts from user 1, Nowak (7, present)
    // and Kowal (8, in no module).
    std::unique_ptr<Configuration> m_cfg;
    // The queue is a member that outlives each test, so init empties it.
    TKolejka m_queue;

    // The module name is the surname; present decides whether the user goes into the modules.
    void addUser(int id, const char* surname, const char* code, bool present) {
        NewUser n;
        n.id = id;
        n.surname = surname;
        n.moduleName = surname;
        n.code = code;
        n.present = present;
        QVERIFY(m_cfg->store.createUser(n) != nullptr);
    }
    // The record is dereferenced unchecked, so callers ask only for users and modules that have
    // one.
    TRecUsrMod& rec(int id, int address) { return *m_cfg->store.userModRecord(id, address); }
    static int children(QTreeWidget* t, int top) { return t->topLevelItem(top)->childCount(); }

private slots:
    void init() {
        m_settings = std::make_unique<MemorySettings>();
        setSettings(m_settings.get());
        m_cfg = std::make_unique<Configuration>();
        // Module addresses 1 and 2 give the users grid two rows.
        const std::array<std::uint8_t, 10> id{'A', 'B', 'C', 'D', 1, 2, 0xFF, 0xFF, 0xFF, 0xFF};
        m_cfg->makeNew("t", "", "COM1", id, {1, 2});
        addUser(7, "Nowak", "1234", true);
        addUser(8, "Kowal", "5678", false);
        // Every record starts as kSynced, so that any edit shows up as a change of state.
        for (auto& r : m_cfg->store.userModsForEdit())
            r.setState(TRecUsrMod::kSynced);
        m_queue.clear();
    }
    void cleanup() {
        m_cfg.reset();
        setSettings(nullptr);
    }

    void treeAndPanelFollowTheStore() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        // The third top-level node holds the groups; tests below reach groups as child nodes of
        // topLevelItem(2).
        QCOMPARE(w.tree()->topLevelItemCount(), 3);
        // Three users: the administrator, Nowak and Kowal.
        QCOMPARE(children(w.tree(), 0), 3);
        // The node text is numbered by position in the list: Nowak, user 7, is second after the
        // administrator.
        QCOMPARE(w.tree()->topLevelItem(0)->child(1)->text(0), QString("2.  Nowak   (Nowak)"));
        QCOMPARE(w.countLabel()->text(), QString::fromUtf8("Liczba użytkowników: 3"));
        QCOMPARE(w.title()->text(), QString::fromUtf8("Wszyscy użytkownicy systemu"));
        w.selectUser(7);
        QCOMPARE(w.field("EdName")->text(), QString("Nowak"));
        QCOMPARE(w.field("EdId")->text(), QString("00007"));
        QCOMPARE(w.grid()->rowCount(), 2);
        QCOMPARE(w.grid()->item(0, 1)->checkState(), Qt::Checked);
        QVERIFY(w.button("ButRemoveUser")->isEnabled());
        // Kowal is in no module: grey.
        QCOMPARE(w.tree()->topLevelItem(0)->child(2)->foreground(0).color(), QColor(128, 128, 128));
        // The administrator cannot be removed, nor lose presence, A or K.
        w.selectUser(1);
        QVERIFY(!w.button("ButRemoveUser")->isEnabled());
        QVERIFY(!w.groupBox()->isEnabled());
        const TRecUsrMod before = rec(1, 1);
        // Clicking the administrator's presence cell is refused with a message naming user 00001,
        // and the record's bytes stay as they were.
        w.gridCellClicked(0, 1);
        QCOMPARE(boxes.shown().size(), std::size_t(1));
        QVERIFY(boxes.shown()[0].text.contains("00001"));
        QVERIFY(rec(1, 1).b == before.b);
    }

    void csvImportPreviewsEveryRowAndImportsOnlyAFileWithoutErrors() {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs files;
        QTemporaryDir dir;
        UsersWindow w(*m_cfg, m_queue);
        int changes = 0;
        connect(&w, &UsersWindow::configurationChanged, [&changes] { ++changes; });
        // The temporary ofstream is flushed and closed at the end of the statement, so the file is
        // complete when its path is returned.
        const auto csv = [&dir](const char* name, const char* text) {
            const QString path = dir.filePath(name);
            std::ofstream(path.toStdString()) << text;
            return path;
        };
        // One bad row: every row is listed, the bad one in red with its line, and nothing can be imported.
        files.answer(csv("bad.csv", "id,surname\n7,Lis\nabc,Wrona\n"));
        w.importCsv();
        UserImportDialog* d = w.importDialog();
        QVERIFY(d != nullptr && d->isVisible());
        // Two data rows give two list rows; the bad row "abc,Wrona" is the file's third line,
        // which is what its text must carry.
        QCOMPARE(d->rows()->count(), 2);
        QVERIFY(d->rows()->item(1)->text().contains(QStringLiteral("3")));
        QVERIFY(d->rows()->item(0)->foreground() != d->rows()->item(1)->foreground());
        QVERIFY(!d->importButton()->isEnabled());
        QCOMPARE(d->summary()->text(), QString::fromUtf8("1 wiersz z błędem: nic nie zostanie zaimportowane, "
                                                         "popraw plik i wczytaj go ponownie"));
        // Accepting the dialog directly, bypassing the disabled button, still leaves the store
        // untouched and emits no change.
        d->accept(); // even so, a plan with an error changes nothing
        QCOMPARE(m_cfg->store.userById(7)->surname(), std::string("Nowak"));
        QCOMPARE(changes, 0);
        // A good file: the counts, then "Importuj" changes the user.
        files.answer(csv("good.csv", "id,surname\n7,Lis\n"));
        w.importCsv();
        d = w.importDialog();
        // User 7 already exists, so the good file counts as one changed user and nothing is stored
        // until "Importuj".
        QCOMPARE(d->summary()->text(),
                 QString::fromUtf8("Podgląd: dodanych 0, zmienionych 1, bez zmian 0 (nic nie zapisano)"));
        QVERIFY(d->importButton()->isEnabled());
        d->importButton()->click();
        QCOMPARE(m_cfg->store.userById(7)->surname(), std::string("Lis"));
        QCOMPARE(changes, 1);
        QVERIFY(boxes.shown().empty());
    }

    void csvExportWritesEveryUserAndSaysWhereItWent() {
        ScriptedMessageBoxes boxes;
        ScriptedFileDialogs files;
        QTemporaryDir dir;
        UsersWindow w(*m_cfg, m_queue);
        const QString path = dir.filePath("users.csv");
        files.answer(path);
        w.exportCsv();
        std::ifstream in(path.toStdString());
        std::string header, line, all;
        std::getline(in, header);
        QVERIFY(header.rfind("id,", 0) == 0);
        while (std::getline(in, line))
            all += line + "\n";
        QVERIFY(all.find("Nowak") != std::string::npos && all.find("Kowal") != std::string::npos);
        // Nowak's code must not appear anywhere in the exported rows.
        QVERIFY(all.find("1234") == std::string::npos); // no codes
        QCOMPARE(boxes.shown().size(), std::size_t(1));
        QVERIFY(boxes.shown()[0].text.startsWith(QString::fromUtf8("Zapisano do pliku:\n") + path));
    }

    void refusedCodeShowsTheStoredCodeAndStoresNothing() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        int changes = 0;
        connect(&w, &UsersWindow::configurationChanged, [&changes] { ++changes; });
        w.selectUser(7);
        auto* code = w.field("EdCode");
        // Three digits is under the 4-to-12 rule, so the field shows the stored "1234" again.
        code->setText("123");
        w.codeLeft();
        QCOMPARE(boxes.shown().back().text, QString("Kod musi mieć od 4 do 12 cyfr"));
        QCOMPARE(code->text(), QString("1234"));
        // "5678" already belongs to Kowal, so it is refused as a duplicate.
        code->setText("5678"); // Kowal's
        w.codeLeft();
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Podany kod jest już w systemie!"));
        QCOMPARE(code->text(), QString("1234"));
        QCOMPARE(decodeCode(m_cfg->store.userById(7)->code()), std::string("1234"));
        QCOMPARE(rec(7, 1).state(), TRecUsrMod::kSynced);
        QCOMPARE(changes, 0);
        // A good code is stored and marked for the modules the user is in.
        code->setText("24680");
        w.codeLeft();
        QCOMPARE(decodeCode(m_cfg->store.userById(7)->code()), std::string("24680"));
        QCOMPARE(rec(7, 1).state(), TRecUsrMod::kEdit);
        QCOMPARE(rec(7, 1).codeMark(), std::uint8_t(1));
        QCOMPARE(changes, 1);
        // The node turns red: a write waits.
        QCOMPARE(w.tree()->currentItem()->foreground(0).color(), QColor(255, 0, 0));
        // A taken module name is refused and the stored one shown again.
        w.field("EdName")->setText("KOWAL");
        QVERIFY(!w.storePanel());
        QCOMPARE(w.field("EdName")->text(), QString("Nowak"));
    }

    void gridTogglesAndAllModulesChoices() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        w.selectUser(7);
        // Column 1 is presence: off marks module 2's record kToRemove, and column 10 shows that
        // state; on again gives kEdit, not kSynced.
        w.gridCellClicked(1, 1); // presence off in module 2
        QCOMPARE(rec(7, 2).state(), TRecUsrMod::kToRemove);
        QCOMPARE(w.grid()->item(1, 10)->text(), QString::fromUtf8("do usunięcia"));
        w.gridCellClicked(1, 1); // and on again
        QCOMPARE(rec(7, 2).state(), TRecUsrMod::kEdit);
        // Column 4 set in every module turns on rights bit 0x01 and the record's presence.
        w.setColumnAll(4, true); // A in every module
        QVERIFY(rec(7, 1).present() && (rec(7, 1).rights() & 0x01) != 0);
        QCOMPARE(rec(7, 1).state(), TRecUsrMod::kEdit);
        // Row -1 applies the schedule to every module; 255 is shown as "Brak dostępu".
        w.chooseSchedule(-1, 255);
        QCOMPARE(rec(7, 2).schedule(), std::uint8_t(255));
        QCOMPARE(w.grid()->item(0, 3)->text(), QString("Brak dostępu"));
        w.chooseLimit(0, 9);
        QCOMPARE(rec(7, 1).entriesLimit(), std::uint8_t(9));
        QCOMPARE(w.grid()->item(0, 9)->text(), QString("9"));
        // The limit cell's drop-down: "Wyłączenie" first, then 1..254.
        w.gridCellClicked(1, 9);
        auto* combo = qobject_cast<QComboBox*>(w.grid()->cellWidget(1, 9));
        QVERIFY(combo != nullptr);
        // The limit drop-down holds "Wyłączenie" at index 0, then 1 to 254, so index 3 is a limit
        // of 3.
        QCOMPARE(combo->count(), 255);
        emit combo->activated(3);
        // The activation is handled later, so the value is polled.
        QTRY_COMPARE(rec(7, 2).entriesLimit(), std::uint8_t(3));
        QCOMPARE(w.grid()->item(1, 9)->text(), QString("3"));
    }

    void groupPanelEditsTheGroupAndItsMembers() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        // A new group is numbered 1 and named "Nowa grupa 1", with one row per module in its grid.
        w.addGroup();
        QCOMPARE(w.selectedGroup(), 1);
        QCOMPARE(w.title()->text(), QString("Parametry grupy Nowa grupa 1"));
        QCOMPARE(w.groupGrid()->rowCount(), 2);
        w.groupCellClicked(0, 1); // the group is present in module 1
        // User 1 is skipped; user 7 takes the group's presence, which is set only in module 1, so
        // its module 2 record becomes kToRemove.
        w.moveUsersToGroup({7, 1}, 1);
        QCOMPARE(m_cfg->store.userById(7)->group(), std::uint8_t(1));
        QCOMPARE(m_cfg->store.userById(1)->group(), std::uint8_t(0)); // never the administrator
        QCOMPARE(rec(7, 2).state(), TRecUsrMod::kToRemove);
        QCOMPARE(w.tree()->topLevelItem(2)->child(0)->childCount(), 1);
        w.selectGroup(1);
        // Column 8 off in every module clears rights bit 0x10 without touching presence.
        w.setGroupColumnAll(8, false); // K off everywhere
        QCOMPARE(rec(7, 1).rights() & 0x10, 0);
        QVERIFY(rec(7, 1).present());
        // Renaming stores at once; an empty name is refused when the field is left.
        auto* name = w.field("EdGroupName");
        name->clear();
        // Each typed key renames the group at once, in the store and in the tree.
        QTest::keyClicks(name, "Serwis");
        QCOMPARE(m_cfg->store.groupByNumber(1)->name(), std::string("Serwis"));
        QCOMPARE(w.tree()->topLevelItem(2)->child(0)->text(0), QString("Serwis"));
        // A member's own toggle takes it out of the group.
        w.selectUser(7);
        // Column 5 on a member's own grid takes it out of the group.
        w.gridCellClicked(0, 5);
        QCOMPARE(m_cfg->store.userById(7)->group(), std::uint8_t(0));
        QCOMPARE(w.tree()->topLevelItem(2)->child(0)->childCount(), 0);
        // Deleting the group asks first.
        w.selectGroup(1);
        // Removing a group asks first; Yes removes it from the store and the tree.
        boxes.answer(QMessageBox::Yes);
        w.removeGroup();
        QCOMPARE(m_cfg->store.groups().size(), std::size_t(0));
        QCOMPARE(children(w.tree(), 2), 0);
    }

    void filterAndDelete() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        w.showFilter();
        QVERIFY(w.filterNode() != nullptr);
        // With no criterion given, the filter matches no user.
        w.applyFilter();
        QCOMPARE(w.filterNode()->childCount(), 0); // nothing given: nobody
        // The lower-case "nowak" still finds Nowak.
        w.field("EdFilterName")->setText("nowak");
        w.applyFilter();
        QCOMPARE(w.filterNode()->childCount(), 1);
        w.closeFilter();
        QVERIFY(w.filterNode() == nullptr);
        w.selectUser(8);
        // No keeps the user; Yes removes Kowal, whose name is in the question.
        boxes.answer(QMessageBox::No);
        w.removeUsers();
        QVERIFY(m_cfg->store.userById(8) != nullptr);
        boxes.answer(QMessageBox::Yes);
        w.removeUsers();
        QVERIFY(boxes.shown().back().text.contains("Kowal"));
        // Kowal is in no module, so it is deleted at once rather than marked for removal.
        QVERIFY(m_cfg->store.userById(8) == nullptr); // never written: gone at once
        QCOMPARE(children(w.tree(), 0), 2);
    }

    void readAndWriteQueueTheUsersJobsAndAJobMakesTheWindowReadOnly() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        bool running = false;
        // The window polls this callback, so flipping the flag is seen after a short wait.
        w.setJobRunning([&running] { return running; });
        // Answering No to the read's question queues nothing.
        boxes.answer(QMessageBox::No);
        w.readUsers();
        QVERIFY(m_queue.empty());
        boxes.answer(QMessageBox::Yes);
        w.readUsers();
        auto items = m_queue.items();
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(int(items[0].type), int(kJobReadUsers));
        QCOMPARE(int(items[0].kind), int(kTransferUsers));
        // After the write the queue holds a single item, the write of the users.
        boxes.answer(QMessageBox::Yes);
        w.writeUsers();
        items = m_queue.items();
        QCOMPARE(items.size(), std::size_t(1));
        QCOMPARE(int(items[0].type), int(kJobWrite));
        QCOMPARE(int(items[0].kind), int(kTransferUsers));
        running = true;
        QTRY_VERIFY(w.readOnly());
        QVERIFY(!w.button("ButRead")->isEnabled());
        w.selectUser(7);
        QVERIFY(w.field("EdSurname")->isReadOnly());
        QVERIFY(!w.button("ButCardRemove")->isEnabled());
        // While a job runs, grid clicks change nothing.
        w.gridCellClicked(0, 1);
        QVERIFY(rec(7, 1).present());
        running = false;
        QTRY_VERIFY(!w.readOnly());
        QVERIFY(!w.field("EdSurname")->isReadOnly());
    }

    void identifierHooksStayOffUntilConnectedAndATakenCardIsMarkedForWriting() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        w.selectUser(7);
        // Card, photo and add-user buttons stay disabled until setHooksConnected.
        QVERIFY(!w.button("ButCardAdd")->isEnabled());
        QVERIFY(!w.button("ButPhoto")->isEnabled());
        QVERIFY(!w.button("ButAddUser")->isEnabled());
        w.setHooksConnected(true, true, true);
        QVERIFY(w.button("ButCardAdd")->isEnabled());
        QVERIFY(w.button("ButAddUser")->isEnabled());
        int asked = 0;
        connect(&w, &UsersWindow::cardReadRequested, [&asked](int id) { asked = id; });
        // The button only emits cardReadRequested with the selected user's id; takeCard stores the
        // result.
        w.button("ButCardAdd")->click();
        QCOMPARE(asked, 7);
        // The last argument marks the identifier as an iButton; the user's module records become
        // kEdit.
        w.takeCard(7, {0x01, 0x02, 0x03, 0x04, 0x05}, true);
        QCOMPARE(cardToText(m_cfg->store.userById(7)->card()), std::string("0102030405"));
        QVERIFY(m_cfg->store.userById(7)->isIButton());
        QCOMPARE(rec(7, 1).state(), TRecUsrMod::kEdit);
        QCOMPARE(w.field("EdCard")->text(), QString("01-02-03-04-05"));
        // With a card stored, the add button is disabled.
        QVERIFY(!w.button("ButCardAdd")->isEnabled());
        // The search finds the owner and puts it under "Filtr".
        QVERIFY(w.showUserByCard({0x01, 0x02, 0x03, 0x04, 0x05}));
        QCOMPARE(w.filterNode()->childCount(), 1);
        QCOMPARE(w.selectedUser(), 7);
        QVERIFY(!w.showUserByCard({9, 9, 9, 9, 9}));
        // Removing asks with the user's name and clears the identifier.
        boxes.answer(QMessageBox::Yes);
        w.removeCard();
        QVERIFY(boxes.shown().back().text.startsWith(
            QString::fromUtf8("Czy usunąć pastylkę użytkownikowi Nowak")));
        QVERIFY(cardToText(m_cfg->store.userById(7)->card()).empty());
    }

    void usersDroppedOnAGroupNodeJoinItAndDeleteRemovesTheGroup() {
        ScriptedMessageBoxes boxes;
        UsersWindow w(*m_cfg, m_queue);
        // The window is shown and exposed so that visualItemRect gives real positions.
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.addGroup();
        w.selectUser(8);
        auto drop = [&w](QTreeWidgetItem* target) {
            QMimeData mime;
            // An empty payload in the item-model format is enough: the moved user is the selected
            // one, user 8.
            mime.setData("application/x-qabstractitemmodeldatalist", QByteArray());
            const QPoint at = w.tree()->visualItemRect(target).center();
            QDropEvent e(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
            // No drag runs in the test, so the event goes to the window's filter as the viewport would pass
            // it.
            static_cast<QObject&>(w).eventFilter(w.tree()->viewport(), &e);
        };
        QTreeWidgetItem* group = w.tree()->topLevelItem(2)->child(0);
        // dropGroupAt gives the group number under a point, or -1 off any group node.
        QCOMPARE(w.dropGroupAt(w.tree()->visualItemRect(group).center()), 1);
        QCOMPARE(w.dropGroupAt(w.tree()->visualItemRect(w.tree()->topLevelItem(0)).center()), -1);
        drop(group);
        QTRY_COMPARE(m_cfg->store.userById(8)->group(), std::uint8_t(1));
        QCOMPARE(w.tree()->topLevelItem(2)->child(0)->childCount(), 1);
        // Dropping on the second top-level node puts the user back in group 0.
        drop(w.tree()->topLevelItem(1));
        QTRY_COMPARE(m_cfg->store.userById(8)->group(), std::uint8_t(0));
        // The Delete key on a group node asks, then removes the group.
        w.selectGroup(1);
        w.tree()->setFocus();
        boxes.answer(QMessageBox::Yes);
        // The Delete key on a selected group node asks and removes it like removeGroup.
        QTest::keyClick(w.tree(), Qt::Key_Delete);
        QCOMPARE(m_cfg->store.groups().size(), std::size_t(0));
    }

    void reportAsksForThePasswordBeforeCardsAndCodesAndIsWrittenBesideTheConfiguration() {
        ScriptedMessageBoxes boxes;
        QTemporaryDir dir;
        UsersWindow w(*m_cfg, m_queue);
        w.setPasswordCheck([](const std::string& p) { return p == "tajne"; });
        w.setConfigPath([&dir] { return dir.filePath("biuro.kkd").toStdString(); });
        std::vector<std::string> shown;
        bool viewer = true;
        // The PDF viewer hook records each path and reports whether a viewer was found; the old
        // hook is restored at the end.
        const PdfViewer previous = setPdfViewer([&](const std::string& path) {
            shown.push_back(path);
            return viewer;
        });
        // The report button is disabled until a user is selected.
        QVERIFY(!w.button("ButReport")->isEnabled());
        w.selectUser(7);
        QVERIFY(w.button("ButReport")->isEnabled());
        w.report();
        UsersReportDialog* d = w.reportDialog();
        QVERIFY(d != nullptr && d->isVisible());
        QVERIFY(!d->passwordField()->isEnabled());
        // Reporting codes needs the program password, so ticking ChkCode enables the field.
        d->box("ChkCode")->setChecked(true);
        QVERIFY(d->passwordField()->isEnabled());
        d->passwordField()->setText("zle");
        // A wrong password gives a message and no report is shown.
        d->accept();
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Niepoprawne hasło programu"));
        QVERIFY(shown.empty());
        UserReportOptions o;
        o.code = true;
        o.modules = true;
        const std::string path = w.makeReport({7}, o, "tajne");
        QVERIFY(!path.empty());
        // The report is written beside the configuration, its name starting with the
        // configuration's name and an underscore.
        QVERIFY(QString::fromStdString(path).startsWith(dir.filePath("biuro_")));
        QVERIFY(std::filesystem::file_size(path) > 500);
        QCOMPARE(shown.size(), std::size_t(1));
        // It says where the report went and offers its folder.
        std::vector<std::string> opened;
        const FolderOpener previousOpener = setFolderOpener([&](const std::string& folder) {
            opened.push_back(folder);
            return true;
        });
        // This message is the one shown by the report just made, offering its folder.
        QCOMPARE(boxes.shown().back().text, QString::fromUtf8("Zapisano do pliku:\n") +
                                                QString::fromStdString(path) +
                                                QString::fromUtf8("\n\nCzy otworzyć folder z plikiem?"));
        viewer = false;
        boxes.answer(QMessageBox::Yes);
        // Without codes no password is needed; with no viewer the message says so and Yes opens
        // the configuration's folder.
        QVERIFY(!w.makeReport({7}, UserReportOptions{}, "").empty());
        QVERIFY(boxes.shown().back().text.startsWith(
            QString::fromUtf8("W systemie nie znaleziono przeglądarki plików PDF\nZapisano do pliku:\n")));
        QCOMPARE(opened, std::vector<std::string>{dir.path().toStdString()});
        setFolderOpener(previousOpener);
        setPdfViewer(previous);
    }
};

VORTA_QTEST_MAIN(UsersWindowTest)
#include "users_window_test.moc"
