// The module list window on a configuration with three modules, driven offscreen; message boxes are
// answered by a script.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/app/option_rules.hpp"
#include "core/model/configuration.hpp"
#include "core/controller/options_page.hpp"
#include "core/sys/settings.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/common/message_box.hpp"
#include "ui/structure/options_panel.hpp"
#include "ui/structure/structure_window.hpp"
#include "tests/ui/test_programs.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {

/// Types digits into a masked field and presses Return, as the user does.
void typeInto(QLineEdit* edit, const QString& digits) {
    // Selecting all first makes the typed digits replace the whole content. Return commits the
    // value, as it would for the user.
    edit->selectAll();
    QTest::keyClicks(edit, digits);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class StructureWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Configuration> m_cfg;
    // Jobs queued by the window under test. The queue is cleared before each test.
    TKolejka m_queue;
    // Returned by the lambda each window receives as its port-open check. Tests set it to false to
    // see the closed-port behaviour.
    bool m_open = true;

    // Writes a module's live state. moduleState follows link: 1 gives kModRegistered, any other
    // value gives kModNoLink.
    void setLive(int address, std::uint8_t link, std::uint8_t reg, std::uint8_t id, std::uint16_t flags) {
        // The window re-derives the PC change flags from the image: an options change is an edited cell.
        if ((flags & kChgPcOptions) != 0)
            m_cfg->modules.moduleByAddress(address)->options().setMark(5, kMarkEdited);
        // withLive gives write access to the module's live record for the length of the lambda.
        m_cfg->modules.moduleByAddress(address)->withLive([&](TKlocLive& l) {
            l.link = link;
            l.registration = reg;
            l.identity = id;
            l.changeFlags = flags;
            l.moduleState = link == 1 ? kModRegistered : kModNoLink;
        });
    }

private slots:
    // QtTest runs init() before every test, so each test starts on a fresh configuration with
    // modules 30, 2 and 7, an empty queue and an open port.
    void init() {
        m_cfg = std::make_unique<Configuration>();
        for (int a : {30, 2, 7})
            QVERIFY(m_cfg->addModule(a) != nullptr);
        m_queue.clear();
        m_open = true;
    }

    // Modules 2 and 7 get live states with and without a change flag, so their tooltips and the
    // state icon can be checked.
    void gridListsModulesByAddressWithStateHints() {
        setLive(2, 0, kRegUnknown, kIdUnknown, kChgNotAnswered);
        setLive(7, 1, kRegOwn, kIdMatches, kChgPcOptions);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QTableWidget* g = w.grid();
        // Rows are sorted by address (2, 7, 30) although the modules were added in the order 30,
        // 2, 7.
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("7"));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("30"));
        // Column 0 holds the 1-based row position, so the third row shows "3".
        QCOMPARE(g->item(2, 0)->text(), QStringLiteral("3"));
        QCOMPARE(g->item(0, 2)->text(),
                 QString::fromStdString(m_cfg->modules.moduleByAddress(2)->record().name()));
        // Module 2 has link 0 and did not answer, so its name cell carries the no-communication
        // tooltip.
        QCOMPARE(g->item(0, 2)->toolTip(), QStringLiteral("Brak komunikacji z modułem"));
        QCOMPARE(g->item(1, 3)->toolTip(), QStringLiteral("Zmieniono opcje w programie"));
        QVERIFY(!g->item(0, 3)->icon().isNull());
    }

    void actionsFollowTheSelectedModuleAndThePort() {
        setLive(2, 1, kRegOwn, kIdMatches, 0);
        setLive(7, 1, kRegOwn, kIdMatches, kChgPcOptions);
        setLive(30, 1, kRegFactory, kIdUnknown, 0);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        // With no module selected, reading is disabled.
        QVERIFY(!w.readButton()->isEnabled());
        QVERIFY(w.selectAddress(2));
        QVERIFY(w.readButton()->isEnabled());
        // Module 2 has no PC-side changes, so writing is disabled. Module 7 has kChgPcOptions, so
        // writing is enabled for it.
        QVERIFY(!w.writeButton()->isEnabled());
        QVERIFY(w.selectAddress(7));
        QVERIFY(w.writeButton()->isEnabled());
        QVERIFY(w.selectAddress(30));
        // A module with factory registration cannot be read.
        QVERIFY(!w.readButton()->isEnabled());
        QVERIFY(w.selectAddress(2));
        // With the port reported closed, reading is disabled after refresh() even for module 2.
        m_open = false;
        w.refresh();
        QVERIFY(!w.readButton()->isEnabled());

        ScriptedMessageBoxes boxes;
        m_open = true;
        // The Yes answer is queued before readSelected() asks. The confirmed read queues exactly
        // one job, for module 2.
        boxes.answer(QMessageBox::Yes);
        w.readSelected();
        QCOMPARE(m_queue.size(), 1);
        QCOMPARE(m_queue.items().front().module, m_cfg->modules.moduleByAddress(2));
    }

    void addAndRemoveModules() {
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        int changed = 0;
        connect(&w, &TLstDev::moduleSetChanged, [&] { ++changed; });
        ScriptedMessageBoxes boxes;
        // 256 is refused as an invalid address and 7 as a duplicate, each with its own box.
        // Neither counts as a change.
        QVERIFY(!w.addModule(QStringLiteral("256")));
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Niepoprawny adres urządzenia"));
        QVERIFY(!w.addModule(QStringLiteral("7")));
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Urządzenie o podanym adresie już istnieje"));
        QVERIFY(w.addModule(QStringLiteral("5")));
        QCOMPARE(w.grid()->rowCount(), 4);
        QCOMPARE(w.selectedModule()->address(), 5);
        // Removal asks first. The No answer leaves all four modules in place.
        boxes.answer(QMessageBox::No);
        w.removeSelected();
        QCOMPARE(m_cfg->modules.count(), 4);
        boxes.answer(QMessageBox::Yes);
        w.removeSelected();
        QCOMPARE(m_cfg->modules.count(), 3);
        QVERIFY(m_cfg->modules.moduleByAddress(5) == nullptr);
        QCOMPARE(w.grid()->rowCount(), 3);
        // Only the successful add and the confirmed removal emitted moduleSetChanged.
        QCOMPARE(changed, 2);
    }

    void optionControlsRoundTripThroughTheOptionBytes() {
        TKloc* k = m_cfg->modules.moduleByAddress(7);
        // Stored output time bits 248 show as 120 with the minutes box ticked. Unticking it later
        // stores 120, so the minutes flag accounts for the other 128.
        k->changeOptionBits(kOptOutputTime[0], 248);
        k->changeOptionBits(kOptAccessTime, 2);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        ModuleOptionsPanel* p = w.optionsPanel();
        QCOMPARE(p->outputTimeBox(0)->value(), 120);
        QVERIFY(p->outputMinutesBox(0)->isChecked());
        QCOMPARE(p->accessTimeBox()->value(), 1);
        QCOMPARE(k->optionBits(kOptAccessTime), 2); // showing changes nothing
        p->doorOpenTimeBox()->setValue(7);
        // Each control writes only its own field: door open time 7 stores 28, and the access time
        // bits keep 2.
        QCOMPARE(k->optionBits(kOptDoorOpenTime), 28);
        QCOMPARE(k->optionBits(kOptAccessTime), 2); // another control leaves it alone
        p->accessTimeBox()->setValue(3);
        // Access time 3 stores 12. Further down, 30 stores 120.
        QCOMPARE(k->optionBits(kOptAccessTime), 12);
        p->outputMinutesBox(0)->setChecked(false);
        QCOMPARE(k->optionBits(kOptOutputTime[0]), 120);
        p->clockCorrectionBox()->setValue(-15);
        // -15 is stored as the byte 241, that is 256 - 15.
        QCOMPARE(k->optionBits(kOptClockCorrection), 241);
        QCOMPARE(p->sensitivityBox(4)->value(), 5); // the default
        // Sensitivity box 4 writes the raw byte 38, while the field kOptInputSensitivity[0] keeps
        // its default 5.
        p->sensitivityBox(4)->setValue(200);
        QCOMPARE(k->getOptionByte(38), 200);
        QCOMPARE(k->optionBits(kOptInputSensitivity[0]), 5);
        // Selecting another module and coming back refills the panel from the option bytes, which
        // still hold the edited values.
        QVERIFY(w.selectAddress(2));
        QVERIFY(w.selectAddress(7));
        QCOMPARE(p->accessTimeBox()->value(), 3);
        QCOMPARE(p->clockCorrectionBox()->value(), -15);
    }

    void nameEditRenamesTheRowAndAsksForSaving() {
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        int changed = 0;
        connect(&w, &TLstDev::moduleSetChanged, [&] { ++changed; });
        QVERIFY(w.selectAddress(7));
        QLineEdit* name = w.optionsPanel()->nameEdit();
        // With the cursor at the end, the typed X is appended to the default name "Moduł o adresie
        // 7".
        name->setCursorPosition(name->text().size());
        QTest::keyClicks(name, QStringLiteral("X"));
        QCOMPARE(m_cfg->modules.moduleByAddress(7)->record().name(), std::string("Moduł o adresie 7X"));
        QCOMPARE(w.grid()->item(1, 2)->text(), QStringLiteral("Moduł o adresie 7X"));
        // The keystroke renames the module and its grid row at once, and emits one
        // moduleSetChanged.
        QCOMPARE(changed, 1);
    }

    void comboBoxesWriteOnlyTheirOwnBits() {
        TKloc* k = m_cfg->modules.moduleByAddress(7);
        // Model bits 1 keep the transmission group disabled until the model bits become 0 and the
        // window refreshes.
        k->record().setModelBits(1); // not the wiegand model
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        ModuleOptionsPanel* p = w.optionsPanel();
        QComboBox* type = p->comboBox(kOptInputType[1]);
        QCOMPARE(type->count(), 13);
        QCOMPARE(type->itemText(5), QStringLiteral("05:Czujnik śluzy"));
        QCOMPARE(type->currentIndex(), 2); // the default 3: item 2, normally open
        type->setCurrentIndex(5);
        p->inputClosedBox(1)->setCurrentIndex(1);
        // Choosing item 5 and the closed item for input 1 sets byte 1 to 10. Byte 0, for the other
        // input, keeps 1.
        QCOMPARE(k->getOptionByte(1), 10);
        QCOMPARE(k->getOptionByte(0), 1);
        // Byte 17 is set directly, so refill() is needed for the panel to show it. The keypad
        // choice then adds only 16 and keeps the bits of 0xE7.
        k->setOptionByte(17, 0xE7, kMarkClean);
        p->refill();
        p->comboBox(kOptKeypadMethod[0])->setCurrentIndex(2); // code only
        QCOMPARE(k->getOptionByte(17), 0xE7 | 16);
        p->backlightBox(1)->setCurrentIndex(2);
        QCOMPARE(k->getOptionByte(39), 0x21); // terminal A keeps "Auto"
        QVERIFY(!p->transmissionGroup()->isEnabled());
        k->record().setModelBits(0); // the module answered as the wiegand model
        w.refresh();
        QVERIFY(p->transmissionGroup()->isEnabled());
        p->comboBox(kOptTransmissionFormat[1])->setCurrentIndex(2);
        QCOMPARE(k->getOptionByte(47), 2);
        // Edits made in the panel raise kChgPcOptions in the live change flags.
        QVERIFY((k->liveSnapshot().changeFlags & kChgPcOptions) != 0);
    }

    void interlocksFollowTheTicks() {
        TKloc* k = m_cfg->modules.moduleByAddress(7);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        ModuleOptionsPanel* p = w.optionsPanel();
        QCheckBox* openDoor = p->checkBox(kOptOutputTrigger[0][kTriggerOpenDoor]);
        QCheckBox* bell = p->checkBox(kOptOutputTrigger[0][kTriggerBell]);
        QVERIFY(openDoor->isEnabled() && bell->isEnabled());
        // Ticking the door-status trigger of output 0 adds 32 to the 5 already in byte 10. It also
        // disables that output's open-door and bell triggers, while output 1 keeps them.
        p->checkBox(kOptOutputTrigger[0][kTriggerDoorStatus])->setChecked(true);
        QCOMPARE(k->getOptionByte(10), 5 | 32);
        QVERIFY(!openDoor->isEnabled() && !bell->isEnabled());
        QVERIFY(p->checkBox(kOptOutputTrigger[1][kTriggerOpenDoor])->isEnabled());

        QCheckBox* doorStatus = p->checkBox(kOptDoorStatusDisabled);
        // The door-status-disabled and unauthorised-alarm boxes start ticked. Unticking the first
        // leaves byte 9 at 128, clears the unauthorised-event tick and disables the alarm box.
        QVERIFY(doorStatus->isChecked() && p->checkBox(kOptUnauthorisedAlarm)->isChecked());
        doorStatus->setChecked(false);
        QCOMPARE(k->getOptionByte(9), 128);
        QVERIFY(!p->checkBox(kOptUnauthorisedEvent)->isChecked());
        QVERIFY(!p->checkBox(kOptUnauthorisedAlarm)->isEnabled());
    }

    void timeFieldsAndScheduleChoice() {
        TKloc* k = m_cfg->modules.moduleByAddress(7);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        ModuleOptionsPanel* p = w.optionsPanel();
        // The weekly source is set before the module is selected, so the schedule combo is filled
        // with the choices 3 "Noc" and 9 "Dzień".
        p->setWeeklySource([] { return std::vector<WeeklyChoice>{{3, "Noc"}, {9, "Dzień"}}; });
        QVERIFY(w.selectAddress(7));
        QLineEdit* start = p->timeEdit(0);
        // The start time stays disabled until its tick is set. Ticking it shows 00:00.
        QVERIFY(!start->isEnabled());
        p->timeTickBox(0)->setChecked(true);
        QCOMPARE(start->text(), QStringLiteral("00:00"));
        typeInto(start, QStringLiteral("0730"));
        // 07:30 is stored as minutes, 7 * 60 + 30 = 450, high byte first: 1 in byte 22 and 194 in
        // byte 23.
        QCOMPARE(k->getOptionByte(22) * 256 + k->getOptionByte(23), 450);
        typeInto(start, QStringLiteral("2401")); // refused: the stored time is shown again
        QCOMPARE(start->text(), QStringLiteral("07:30"));
        QCOMPARE(k->getOptionByte(23), 194);

        QComboBox* choice = p->comboBox(kOptDoorChoice[0]);
        // Door choice 1 sets byte 22 to 160 and stores the first schedule id, 3, in byte 23, and
        // it disables the time tick. Schedule item 1 then stores 9.
        choice->setCurrentIndex(1);
        QCOMPARE(k->getOptionByte(22), 160);
        QCOMPARE(k->getOptionByte(23), 3);
        QVERIFY(!p->timeTickBox(0)->isEnabled());
        p->scheduleBox(0)->setCurrentIndex(1);
        QCOMPARE(k->getOptionByte(23), 9);
        // Choice 0 sets byte 22 to 255 and clears the time tick.
        choice->setCurrentIndex(0);
        QCOMPARE(k->getOptionByte(22), 255);
        QVERIFY(!p->timeTickBox(0)->isChecked());

        // "3102" is 31 February, which is refused, so bytes 42 and 43 read 255. "2902" is accepted
        // as month 2 in byte 42 and day 29 in byte 43.
        typeInto(p->summerDateEdit(0), QStringLiteral("3102"));
        QCOMPARE(k->getOptionByte(42), 255);
        QCOMPARE(k->getOptionByte(43), 255);
        typeInto(p->summerDateEdit(0), QStringLiteral("2902"));
        QCOMPARE(k->getOptionByte(42), 2);
        QCOMPARE(k->getOptionByte(43), 29);
    }

    void timePatternAsksAboutTheOtherModule() {
        TKloc* other = m_cfg->modules.moduleByAddress(30);
        // Module 30 already has the time-pattern bit 64. Ticking it on module 7 triggers a
        // question about the other module.
        other->changeOptionBits(kOptTimePattern, 64);
        TKloc* k = m_cfg->modules.moduleByAddress(7);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        QCheckBox* pattern = w.optionsPanel()->checkBox(kOptTimePattern);
        ScriptedMessageBoxes boxes;
        boxes.answer(QMessageBox::No);
        // Answering No undoes the tick and leaves both modules as they were. Answering Yes moves
        // the bit from 30 to 7.
        pattern->setChecked(true);
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Opcja jest już załączona w module o adresie 30\n"
                                                           "Czy wyłączyć tę opcję w innych modułach?"));
        QVERIFY(!pattern->isChecked());
        QCOMPARE(k->optionBits(kOptTimePattern), 0);
        QCOMPARE(other->optionBits(kOptTimePattern), 64);
        boxes.answer(QMessageBox::Yes);
        pattern->setChecked(true);
        QCOMPARE(k->optionBits(kOptTimePattern), 64);
        QCOMPARE(other->optionBits(kOptTimePattern), 0);
        QCOMPARE(boxes.shown().size(), std::size_t{2});
    }

    void copyCreatesTheTargetWithTheSourceOptionsAndMarksThem() {
        TKloc* source = m_cfg->modules.moduleByAddress(7);
        source->changeOptionBits(kOptAccessTime, 40);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        int changed = 0;
        connect(&w, &TLstDev::moduleSetChanged, [&] { ++changed; });
        ScriptedMessageBoxes boxes;
        QVERIFY(w.selectAddress(7));
        // Copying to the source's own address is refused as an invalid address.
        QVERIFY(!w.copySelected(QStringLiteral("7")));
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Niepoprawny adres urządzenia"));
        QVERIFY(w.copySelected(QStringLiteral("9")));
        TKloc* target = m_cfg->modules.moduleByAddress(9);
        QVERIFY(target != nullptr);
        QCOMPARE(target->optionBits(kOptAccessTime), 40);
        // The new target's option cell 0 is marked edited, while cell 3 stays clean.
        QCOMPARE(target->options().mark(0), kMarkEdited);
        QCOMPARE(target->options().mark(3), kMarkClean);
        QCOMPARE(w.grid()->rowCount(), 4);
        // The new module becomes the selection, and its creation is the only moduleSetChanged.
        // Overwriting 30 later leaves the count at 4.
        QCOMPARE(w.selectedModule(), target);
        QCOMPARE(changed, 1);
        // An existing target is overwritten only after its question.
        QVERIFY(w.selectAddress(7));
        // An existing target is changed only after its question. No leaves module 30's access time
        // untouched.
        boxes.answer(QMessageBox::No);
        QVERIFY(!w.copySelected(QStringLiteral("30")));
        QCOMPARE(boxes.shown().back().text,
                 QStringLiteral(
                     "Urządzenie o podanym adresie już istnieje\nCzy zmienić parametry tego urządzenia?"));
        QVERIFY(m_cfg->modules.moduleByAddress(30)->optionBits(kOptAccessTime) != 40);
        boxes.answer(QMessageBox::Yes);
        QVERIFY(w.copySelected(QStringLiteral("30")));
        QCOMPARE(m_cfg->modules.moduleByAddress(30)->optionBits(kOptAccessTime), 40);
        QCOMPARE(m_cfg->modules.count(), 4);
    }

    void registerQueuesTheJobOnlyAfterEveryQuestion() {
        // A foreign registration leads to two questions, the foreign-configuration warning and
        // then the defaults question. A job is queued only when both are answered Yes.
        setLive(7, 1, kRegForeign, kIdUnknown, 0);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        ScriptedMessageBoxes boxes;
        boxes.answer(QMessageBox::Yes);
        boxes.answer(QMessageBox::No);
        w.registerSelected();
        QCOMPARE(boxes.shown().size(), std::size_t{2});
        QVERIFY(boxes.shown()[0].text.startsWith(
            QStringLiteral("Wykryty moduł należy do innej konfiguracji.\n")));
        QCOMPARE(boxes.shown()[1].text, QStringLiteral("Czy chcesz ustawić parametry domyślne?"));
        QVERIFY(m_queue.empty());
        boxes.answer(QMessageBox::Yes);
        boxes.answer(QMessageBox::Yes);
        w.registerSelected();
        QCOMPARE(m_queue.size(), 1);
        QCOMPARE(m_queue.items().front().type, std::uint8_t{kJobRegister});
        QCOMPARE(m_queue.items().front().module, m_cfg->modules.moduleByAddress(7));
        // With the port closed nothing is asked: the port error is shown.
        m_queue.clear();
        // With the port closed, no question is asked. The port error is shown instead, with an
        // empty port name because no portName hook is set.
        m_open = false;
        w.registerSelected();
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Błąd otwarcia portu "));
        QVERIFY(m_queue.empty());
    }

    void defaultsRestoreAndMarkTheOptionsAndRefillThePanel() {
        TKloc* k = m_cfg->modules.moduleByAddress(2);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(2));
        // Access time 30 in the panel stores 120 in the option bits.
        w.optionsPanel()->accessTimeBox()->setValue(30);
        QCOMPARE(k->optionBits(kOptAccessTime), 120);
        ScriptedMessageBoxes boxes;
        boxes.answer(QMessageBox::No);
        // Answering No to the defaults question leaves the edited 120 in place.
        w.defaultsSelected();
        QCOMPARE(k->optionBits(kOptAccessTime), 120);
        boxes.answer(QMessageBox::Yes);
        w.defaultsSelected();
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Czy chcesz ustawić parametry domyślne?"));
        // A fresh configuration gives the default option values to compare against.
        Configuration fresh;
        TKloc* reference = fresh.addModule(2);
        QCOMPARE(k->optionBits(kOptAccessTime), reference->optionBits(kOptAccessTime));
        QCOMPARE(w.optionsPanel()->accessTimeBox()->value(),
                 accessTimeShown(reference->optionBits(kOptAccessTime)));
        // After defaults, every option cell from 0 to 5 is marked edited.
        for (int cell = 0; cell <= 5; ++cell)
            QCOMPARE(k->options().mark(cell), kMarkEdited);
    }

    void doorButtonFollowsTheDoorStateAndQueuesItsCommand() {
        setLive(7, 1, kRegOwn, kIdMatches, 0);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(7));
        // doorUnblocked 0 shows "Odblokuj". After doorUnblocked becomes 1 and a refresh, the
        // button reads "Kontroluj".
        QCOMPARE(w.doorButton()->text(), QStringLiteral("Odblokuj"));
        QVERIFY(w.doorButton()->isEnabled());
        m_cfg->modules.moduleByAddress(7)->withLive([](TKlocLive& l) { l.doorUnblocked = 1; });
        w.refresh();
        QCOMPARE(w.doorButton()->text(), QStringLiteral("Kontroluj"));
        ScriptedMessageBoxes boxes;
        boxes.answer(QMessageBox::Yes);
        // The click asks for confirmation first, then queues kJobDoorUnblockOff.
        w.doorButton()->click();
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Czy na pewno wyłączyć odblokowanie przejścia?"));
        QCOMPARE(m_queue.items().front().type, std::uint8_t{kJobDoorUnblockOff});
        w.setClockButton()->click();
        QCOMPARE(m_queue.size(), 2);
        QCOMPARE(m_queue.items().front().type, std::uint8_t{kJobSetTime}); // urgent jobs go first
        // The events and alarm windows are not there: their buttons stay off until someone opens them.
        QVERIFY(!w.eventsButton()->isEnabled());
        QVERIFY(!w.moduleStateButton()->isEnabled());
        QVERIFY(!w.menuAction("MenuEvents")->isEnabled());
        int eventsFor = 0;
        // Once a receiver is connected to eventsRequested, the next refresh enables the events
        // button. The menu item then emits the selected address, 7.
        connect(&w, &TLstDev::eventsRequested, [&](int address) { eventsFor = address; });
        w.refresh();
        QVERIFY(w.eventsButton()->isEnabled());
        w.menuAction("MenuEvents")->trigger();
        QCOMPARE(eventsFor, 7);
        // The menu door item carries the same text as the door button.
        QCOMPARE(w.menuAction("MenuDoor")->text(), QStringLiteral("Kontroluj"));
    }

    void writeAsksToDropWriteOnlyChangesWhileModulesAreNotInSync() {
        // Module 2 reports module-side changes, so the system is out of sync. Writing module 7
        // first brings a three-line warning about writing only the changes.
        setLive(2, 1, kRegOwn, kIdMatches, kChgModuleOptions);
        m_cfg->modules.moduleByAddress(2)->withLive(
            [](TKlocLive& l) { l.changeSummary = kSumModuleChanges; });
        setLive(7, 1, kRegOwn, kIdMatches, kChgPcOptions);
        bool onlyChanges = true;
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        StructureHooks hooks;
        hooks.writeOnlyChanges = [&] { return onlyChanges; };
        hooks.setWriteOnlyChanges = [&](bool on) { onlyChanges = on; };
        w.setHooks(hooks);
        QVERIFY(w.selectAddress(7));
        ScriptedMessageBoxes boxes;
        boxes.answer(QMessageBox::No);
        // Answering No to the warning keeps write-only-changes on and queues nothing.
        w.writeSelected();
        QCOMPARE(boxes.shown().size(), std::size_t{1});
        QCOMPARE(boxes.shown().back().text.count(QLatin1Char('\n')), 2);
        QVERIFY(
            boxes.shown().back().text.startsWith(QStringLiteral("Dane systemu nie są synchronizowane!\n")));
        QVERIFY(onlyChanges);
        QVERIFY(m_queue.empty());
        // Answering Yes to both turns write-only-changes off through the hook, asks the write
        // question, and queues kJobWriteOptions.
        boxes.answer(QMessageBox::Yes);
        boxes.answer(QMessageBox::Yes);
        w.writeSelected();
        QVERIFY(!onlyChanges);
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Czy zapisać opcje do modułu?"));
        QCOMPARE(m_queue.items().front().type, std::uint8_t{kJobWriteOptions});
    }

    void refreshShowsTheSelectedModuleAndTheConverter() {
        // The selection is restored from the configuration header when the window is built.
        m_cfg->header.setSelectedModule(30);
        setLive(30, 1, kRegOwn, kIdMatches, 0);
        m_cfg->modules.moduleByAddress(30)->withLive([](TKlocLive& l) {
            l.power.listText = "Lista modułów  VORTA-C2   abc";
            l.power.voltage = 12.5;
            l.comparisonActive = 1; // the refresh marks the comparison pending
        });
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QCOMPARE(w.selectedModule()->address(), 30); // restored from the configuration header
        QSignalSpy nonSync(&w, &TLstDev::nonSyncVisibilityWanted);
        QSignalSpy compare(&w, &TLstDev::comparisonRequested);
        StructureHooks hooks;
        hooks.converterPresent = [] { return true; };
        hooks.cardReader = [] { return true; };
        w.setHooks(hooks);
        // The window title is the live power list text. The voltage is shown with one decimal
        // place and "V DC".
        QCOMPARE(w.windowTitle(), QStringLiteral("Lista modułów  VORTA-C2   abc"));
        QCOMPARE(w.voltagePanel()->text(), QStringLiteral("Napięcie 12.5 V DC"));
        // The card reader is added to the converter label when its hook returns true. The label is
        // enabled while the port is open.
        QCOMPARE(w.converterLabel()->text(), QStringLiteral("Konwerter USB <--> RS485 + Czytnik kart"));
        QVERIFY(w.converterLabel()->isEnabled());
        QVERIFY(!w.comparisonButton()->isHidden());
        // A pending comparison shows the comparison button and emits
        // nonSyncVisibilityWanted(true). The click requests a comparison for address 30.
        QCOMPARE(nonSync.back().at(0).toBool(), true);
        w.comparisonButton()->click();
        QCOMPARE(compare.size(), 1);
        QCOMPARE(compare.front().at(0).toInt(), 30);
        // The comparison ends without differences: the button goes and the module is in sync again.
        m_cfg->modules.moduleByAddress(30)->withLive([](TKlocLive& l) { l.comparisonActive = 0; });
        w.refresh();
        QVERIFY(w.comparisonButton()->isHidden());
        QCOMPARE(nonSync.back().at(0).toBool(), false);
        // Selecting a module writes its address back into the configuration header.
        QVERIFY(w.selectAddress(2));
        QCOMPARE(m_cfg->header.selectedModule(), 2);
        m_open = false;
        w.refresh();
        // With the port closed, the converter label is disabled and loses the card reader part.
        QVERIFY(!w.converterLabel()->isEnabled());
        QCOMPARE(w.converterLabel()->text(), QStringLiteral("Konwerter USB <--> RS485"));
    }
    void menuItemsFollowTheButtonsAndRegisterAllAsksFirst() {
        setLive(2, 1, kRegUnknown, kIdUnknown, 0);
        setLive(30, 1, kRegFactory, kIdUnknown, 0);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(w.selectAddress(2));
        // Buttons off, the read and write items on while the registration is not known.
        QVERIFY(!w.readButton()->isEnabled());
        QVERIFY(w.menuAction("MenuRead")->isEnabled());
        QVERIFY(w.menuAction("MenuWrite")->isEnabled());
        // For the factory-registered module 30, the read item is off and the register item is on
        // until the port closes.
        QVERIFY(w.selectAddress(30));
        QVERIFY(!w.menuAction("MenuRead")->isEnabled());
        QVERIFY(w.menuAction("MenuRegister")->isEnabled());
        m_open = false;
        w.refresh();
        QVERIFY(!w.menuAction("MenuRegister")->isEnabled());

        ScriptedMessageBoxes boxes;
        // Register-all with the port closed shows only the port error. With the port open, it asks
        // once and queues a single kJobRegisterAll.
        w.menuAction("MenuRegisterAll")->trigger();
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Błąd otwarcia portu "));
        m_open = true;
        boxes.answer(QMessageBox::Yes);
        w.menuAction("MenuRegisterAll")->trigger();
        QCOMPARE(boxes.shown().back().text,
                 QStringLiteral(
                     "W modułach, które posiadają inny identyfikator systemu, zostaną skasowane wszystkie "
                     "dane.\nZostaną przywrócone ustawienia fabryczne.\nCzy zarejestrować wszystkie "
                     "moduły?"));
        QCOMPARE(m_queue.size(), 1);
        QCOMPARE(m_queue.items().front().type, std::uint8_t{kJobRegisterAll});
    }
    void withTheLinkClosedTheRefreshEvaluatesStatesAndReadsTheOwnWriteTime() {
        MemorySettings store;
        // The memory store replaces the settings only around the constructor, which is where the
        // stored write time is read. It is restored right after.
        Settings* previous = setSettings(&store);
        m_cfg->header.setName("Biuro");
        // The key path holds the configuration name set above and the module address 7. Its dtKKD
        // value becomes that module's lastWrite.
        store.wrTxReg("Syg\\Biuro\\7", "dtKKD", "1700000000");
        m_open = false;
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        setSettings(previous);
        QCOMPARE(m_cfg->modules.moduleByAddress(7)->record().lastWrite(), std::int64_t{1700000000});
        // With the link closed, the constructor itself evaluates the states: module 2 gets
        // kModNoLink and the no-communication tooltip.
        QCOMPARE(m_cfg->modules.moduleByAddress(2)->moduleState(), std::uint8_t{kModNoLink});
        QCOMPARE(w.grid()->item(0, 3)->toolTip(), QStringLiteral("Brak komunikacji z modułem"));
    }
};

VORTA_QTEST_MAIN(StructureWindowTest)
#include "structure_window_test.moc"
