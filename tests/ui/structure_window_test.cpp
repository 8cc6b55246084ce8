// The module list window on a configuration with three modules, driven offscreen; message boxes are
// answered by a script.
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "core/config/configuration.hpp"
#include "core/controller/options_page.hpp"
#include "core/worker/kolejka.hpp"
#include "ui/app/message_box.hpp"
#include "ui/structure/options_panel.hpp"
#include "ui/structure/structure_window.hpp"

using namespace vorta;
using namespace vorta::ui;

class StructureWindowTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Configuration> m_cfg;
    TKolejka m_queue;
    bool m_open = true;

    void setLive(int address, std::uint8_t link, std::uint8_t reg, std::uint8_t id, std::uint16_t flags) {
        m_cfg->modules.moduleByAddress(address)->withLive([&](TKlocLive& l) {
            l.link = link;
            l.registration = reg;
            l.identity = id;
            l.changeFlags = flags;
            l.moduleState = link == 1 ? kModRegistered : kModNoLink;
        });
    }

private slots:
    void init() {
        m_cfg = std::make_unique<Configuration>();
        for (int a : {30, 2, 7})
            QVERIFY(m_cfg->addModule(a) != nullptr);
        m_queue.clear();
        m_open = true;
    }

    void gridListsModulesByAddressWithStateHints() {
        setLive(2, 0, kRegUnknown, kIdUnknown, kChgNotAnswered);
        setLive(7, 1, kRegOwn, kIdMatches, kChgPcOptions);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QTableWidget* g = w.grid();
        QCOMPARE(g->rowCount(), 3);
        QCOMPARE(g->item(0, 1)->text(), QStringLiteral("2"));
        QCOMPARE(g->item(1, 1)->text(), QStringLiteral("7"));
        QCOMPARE(g->item(2, 1)->text(), QStringLiteral("30"));
        QCOMPARE(g->item(2, 0)->text(), QStringLiteral("3"));
        QCOMPARE(g->item(0, 2)->text(),
                 QString::fromStdString(m_cfg->modules.moduleByAddress(2)->record().name()));
        QCOMPARE(g->item(0, 2)->toolTip(), QStringLiteral("Brak komunikacji z modułem"));
        QCOMPARE(g->item(1, 3)->toolTip(), QStringLiteral("Zmieniono opcje w programie"));
        QVERIFY(!g->item(0, 3)->icon().isNull());
    }

    void actionsFollowTheSelectedModuleAndThePort() {
        setLive(2, 1, kRegOwn, kIdMatches, 0);
        setLive(7, 1, kRegOwn, kIdMatches, kChgPcOptions);
        setLive(30, 1, kRegFactory, kIdUnknown, 0);
        TLstDev w((*m_cfg), m_queue, [this] { return m_open; });
        QVERIFY(!w.readButton()->isEnabled());
        QVERIFY(w.selectAddress(2));
        QVERIFY(w.readButton()->isEnabled());
        QVERIFY(!w.writeButton()->isEnabled());
        QVERIFY(w.selectAddress(7));
        QVERIFY(w.writeButton()->isEnabled());
        QVERIFY(w.selectAddress(30));
        QVERIFY(!w.readButton()->isEnabled());
        QVERIFY(w.selectAddress(2));
        m_open = false;
        w.refresh();
        QVERIFY(!w.readButton()->isEnabled());

        ScriptedMessageBoxes boxes;
        m_open = true;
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
        QVERIFY(!w.addModule(QStringLiteral("256")));
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Niepoprawny adres urządzenia"));
        QVERIFY(!w.addModule(QStringLiteral("7")));
        QCOMPARE(boxes.shown().back().text, QStringLiteral("Urządzenie o podanym adresie już istnieje"));
        QVERIFY(w.addModule(QStringLiteral("5")));
        QCOMPARE(w.grid()->rowCount(), 4);
        QCOMPARE(w.selectedModule()->address(), 5);
        boxes.answer(QMessageBox::No);
        w.removeSelected();
        QCOMPARE(m_cfg->modules.count(), 4);
        boxes.answer(QMessageBox::Yes);
        w.removeSelected();
        QCOMPARE(m_cfg->modules.count(), 3);
        QVERIFY(m_cfg->modules.moduleByAddress(5) == nullptr);
        QCOMPARE(w.grid()->rowCount(), 3);
        QCOMPARE(changed, 2);
    }

    void optionControlsRoundTripThroughTheOptionBytes() {
        TKloc* k = m_cfg->modules.moduleByAddress(7);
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
        QCOMPARE(k->optionBits(kOptDoorOpenTime), 28);
        QCOMPARE(k->optionBits(kOptAccessTime), 2); // another control leaves it alone
        p->accessTimeBox()->setValue(3);
        QCOMPARE(k->optionBits(kOptAccessTime), 12);
        p->outputMinutesBox(0)->setChecked(false);
        QCOMPARE(k->optionBits(kOptOutputTime[0]), 120);
        p->clockCorrectionBox()->setValue(-15);
        QCOMPARE(k->optionBits(kOptClockCorrection), 241);
        QCOMPARE(p->sensitivityBox(4)->value(), 5); // the default
        p->sensitivityBox(4)->setValue(200);
        QCOMPARE(k->getOptionByte(38), 200);
        QCOMPARE(k->optionBits(kOptInputSensitivity[0]), 5);
        QVERIFY(w.selectAddress(2));
        QVERIFY(w.selectAddress(7));
        QCOMPARE(p->accessTimeBox()->value(), 3);
        QCOMPARE(p->clockCorrectionBox()->value(), -15);
    }
};

QTEST_MAIN(StructureWindowTest)
#include "structure_window_test.moc"
