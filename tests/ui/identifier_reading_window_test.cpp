// The card reading window (TFRdKarta) over a scripted bus and a manual clock: a reading taken over
// reaches "Zatwierdź" and hands the identifier to the user the window was opened for; typed identifiers
// are confirmed only with 10 digits and never when another user has them; a reading is refused while a
// job transfers; a converter without a reader says so; a search names the owner.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/model/configuration.hpp"
#include "core/config/system_id.hpp"
#include "core/sys/settings.hpp"
#include "core/model/user_store.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "ui/common/message_box.hpp"
#include "ui/users/identifier_reading_window.hpp"
#include "tests/ui/test_programs.hpp"
#include "tests/ui/wait.hpp"

using namespace vorta;
using namespace vorta::ui;

namespace {

using Id = std::array<std::uint8_t, 5>;

/// A bus whose reader shows `line[i]` from line[i].fromMs on (ms of the manual clock after the start).
class ScriptLink final : public CardReaderLink {
public:
    // A scripted reader state: from fromMs on, the reader reports this id, reader letter and kind.
    struct Shown {
        std::int64_t fromMs;
        Id id;
        char reader;
        char kind;
    };
    ScriptLink(ManualClock& clock, std::vector<Shown> line)
        : m_clock(clock), m_begin(clock.tickMs()), m_line(std::move(line)) {}
    // The whole script is scanned and the last entry already due wins, so entries must be in
    // rising time order. With {0, card}, {1000, empty}, {3000, card}, a read at 500 ms gives the
    // card, at 1500 the empty id, and at 3500 the card again. Every reply is Valid.
    CardReply readCard(int, CardRead& out, int, int) override {
        out = CardRead{};
        const std::int64_t t = m_clock.tickMs() - m_begin;
        for (const Shown& s : m_line)
            if (s.fromMs <= t) {
                out.id = s.id;
                out.reader = s.reader;
                out.kind = s.kind;
            }
        return CardReply::Valid;
    }
    int readerCommand(int, char, std::uint16_t, bool) override { return SND_OK; }
    int converterCmd(const std::array<std::uint8_t, 4>&) override { return SND_OK; }

private:
    ManualClock& m_clock;
    std::int64_t m_begin;
    std::vector<Shown> m_line;
};

// take returns whatever answer the test set. giveBack counts calls, which the tests read through
// load() while waiting.
class FakeHandOver final : public ReadingHandOver {
public:
    HandOverResult answer = HandOverResult::Taken;
    std::atomic<int> givenBack{0};
    HandOverResult take() override { return answer; }
    void giveBack() override { ++givenBack; }
};

constexpr Id kCard = {0x12, 0x34, 0x56, 0x78, 0x9A};

} // namespace

class IdentifierReadingWindowTest : public QObject {
    Q_OBJECT

    MemorySettings m_settings;
    // Created fresh in init and deleted in cleanup, so each test's list of shown boxes starts
    // empty.
    ScriptedMessageBoxes* m_boxes = nullptr;
    Configuration m_config;
    ManualClock m_clock;
    FakeHandOver m_handOver;

    // Pauses advance the manual clock instead of sleeping. The window's own waits therefore move
    // time forward to the scripted moments of ScriptLink.
    IdentifierReadingSeams seams(CardReaderLink& link) {
        IdentifierReadingSeams s;
        s.link = &link;
        s.handOver = &m_handOver;
        s.clock = &m_clock;
        s.pause = [this](std::int64_t ms) { m_clock.advanceMs(ms); };
        return s;
    }

private slots:
    // Two users: 7 has no card and is the one the windows open for; 9 owns card "0102030405" and
    // has module name KOWAL, used by the duplicate and search tests.
    void init() {
        setSettings(&m_settings);
        m_boxes = new ScriptedMessageBoxes;
        m_handOver.answer = HandOverResult::Taken;
        m_handOver.givenBack = 0;
        m_config.clear();
        m_config.makeNew("site", "test", "COM1", identifierBytes("ABCD000001"), {1, 5});
        NewUser a;
        a.id = 7;
        a.surname = "Nowak";
        m_config.store.createUser(a);
        NewUser b;
        b.id = 9;
        b.surname = "Kowal";
        b.moduleName = "KOWAL";
        b.card = "0102030405";
        m_config.store.createUser(b);
    }
    void cleanup() {
        delete m_boxes;
        m_boxes = nullptr;
        setSettings(nullptr);
    }

    void aReadingTakenOverIsConfirmedForTheUser() {
        // The card is shown, withdrawn at 1000 ms and shown again from 3000 ms. This is the show,
        // withdraw, show again sequence that the take-over reading waits for before offering
        // "Zatwierdź".
        ScriptLink link(m_clock, {{0, kCard, 'A', 'G'}, {1000, Id{}, 'A', 'G'}, {3000, kCard, 'A', 'G'}});
        TFRdKarta w(m_config, ReadingMode::TakeOver, 7, {}, 5, seams(link));
        QSignalSpy confirmed(&w, &TFRdKarta::identifierConfirmed);
        // The module passed as 5 preselects its reader. The item text is the two-digit address, a
        // space and the module's name.
        QCOMPARE(w.sourceList()->currentText(),
                 QString("05 ") +
                     QString::fromStdString(m_config.modules.moduleByAddress(5)->record().name()));
        QVERIFY(!w.identifierField()->isEnabled());
        QVERIFY(w.readButton()->isEnabled());
        w.readButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.confirmButton()->isHidden(), kWaitShort);
        QCOMPARE(w.helpLine()->text(), QString("Karta może być dodana"));
        // The hand-over is given back once after the reading finishes, before the user confirms.
        QTRY_COMPARE_WITH_TIMEOUT(m_handOver.givenBack.load(), 1, kWaitShort);
        w.confirmButton()->click();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(0).toInt(), 7);
        QCOMPARE(confirmed.at(0).at(1).toByteArray(), QByteArray("\x12\x34\x56\x78\x9A", 5));
        // The third argument is false because the identifier came from a reader, not typed as an
        // iButton.
        QCOMPARE(confirmed.at(0).at(2).toBool(), false);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    void typedIdentifiersNeedTenDigitsAndNoOtherOwner() {
        ScriptLink link(m_clock, {});
        TFRdKarta w(m_config, ReadingMode::TakeOver, 7, {}, 0, seams(link));
        QSignalSpy confirmed(&w, &TFRdKarta::identifierConfirmed);
        QVERIFY(w.selectSource(kSourceManualIButton));
        QVERIFY(w.identifierField()->isEnabled());
        QVERIFY(!w.readButton()->isEnabled());
        // Confirm stays hidden at nine digits and appears with the tenth. "0102030405" is user 9's
        // card, so confirming only shows a message that names KOWAL and id 00009.
        QTest::keyClicks(w.identifierField(), "010203040");
        QVERIFY(w.confirmButton()->isHidden()); // 9 digits
        QTest::keyClicks(w.identifierField(), "5");
        QVERIFY(!w.confirmButton()->isHidden());
        w.confirmButton()->click(); // user 9 has it
        QCOMPARE(confirmed.count(), 0);
        QCOMPARE(m_boxes->shown().size(), std::size_t(1));
        QCOMPARE(m_boxes->shown()[0].text,
                 QString("Karta już jest obecna w systemie\r Użytkownik :KOWAL id:00009"));
        w.identifierField()->clear();
        // Hex letters are accepted: "ab12cd34ef" becomes the bytes AB 12 CD 34 EF.
        QTest::keyClicks(w.identifierField(), "ab12cd34ef");
        w.confirmButton()->click();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(1).toByteArray(), QByteArray("\xAB\x12\xCD\x34\xEF", 5));
        QCOMPARE(confirmed.at(0).at(2).toBool(), true); // typed as an iButton
    }

    void theItemChosenLastTimeIsRestoredWhenTheListStillHasItThere() {
        ScriptLink link(m_clock, {});
        IdentifierReadingHooks hooks;
        // lastChoice is shared by the windows below. The choice made in the first window is in
        // effect when the second opens, but a module passed to the constructor (1) overrides it.
        hooks.lastChoice = std::make_shared<ReaderChoice>();
        {
            TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 0, seams(link));
            QCOMPARE(w.sourceList()->currentData().toInt(), kSourceManualCard); // the first item
            QVERIFY(w.selectSource(5));
        }
        {
            TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 0, seams(link));
            QCOMPARE(w.sourceList()->currentData().toInt(), 5);
        }
        {
            TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 1,
                        seams(link)); // the structure's module wins
            QCOMPARE(w.sourceList()->currentData().toInt(), 1);
        }
        // In search mode the list has no typed items: the place holds another text, so the first item.
        TFRdKarta w(m_config, ReadingMode::Search, 0, hooks, 0, seams(link));
        QCOMPARE(w.sourceList()->currentData().toInt(), 1);
    }

    // The hand-over answers JobTransferring, so no reading starts and the source list stays
    // usable. Because nothing was taken, nothing is given back.
    void aReadingIsRefusedWhileAJobTransfers() {
        ScriptLink link(m_clock, {{0, kCard, 'A', 'G'}});
        m_handOver.answer = HandOverResult::JobTransferring;
        TFRdKarta w(m_config, ReadingMode::TakeOver, 7, {}, 1, seams(link));
        w.readButton()->click();
        QCOMPARE(w.helpLine()->text(), QString("Odczyt niemożliwy: trwa przesyłanie danych do modułów"));
        QVERIFY(!w.readingRunning());
        QVERIFY(w.sourceList()->isEnabled());
        QCOMPARE(m_handOver.givenBack.load(), 0);
    }

    // Without seams the window goes through the hooks. In both refusing cases the open/close hook
    // is never called and the channel never opens.
    void theProgramsHandOverRefusesWhileAJobTransfersOrASearchHoldsTheLink() {
        struct Case {
            bool job;
            bool busy;
            const char* text;
        };
        const Case cases[] = {{true, false, "Odczyt niemożliwy: trwa przesyłanie danych do modułów"},
                              {false, true, "Port jest używany przez inne okno"}};
        for (const Case& c : cases) {
            TChn chn;
            int switched = 0;
            IdentifierReadingHooks hooks;
            hooks.chn = [&] { return &chn; };
            hooks.portName = [] { return std::string("/dev/null"); };
            hooks.linkOpen = [] { return true; };
            hooks.openCloseLink = [&](bool) { ++switched; };
            hooks.jobTransferring = [&] { return c.job; };
            hooks.linkBusy = [&] { return c.busy; };
            TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 1);
            w.readButton()->click();
            QCOMPARE(w.helpLine()->text(), QString(c.text));
            QCOMPARE(switched, 0); // the worker keeps the link
            QVERIFY(!chn.isOpen());
        }
    }

    void theConverterWithoutAReaderSaysSo() {
        // Reader 0 with kind 'N' from the start; with converterReader true, choosing the converter
        // source and reading ends in "Brak czytnika kart" and no confirm button.
        ScriptLink link(m_clock, {{0, Id{}, 0, 'N'}});
        IdentifierReadingHooks hooks;
        hooks.converterReader = [] { return true; };
        TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 0, seams(link));
        QVERIFY(w.selectSource(kSourceConverter));
        w.readButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(w.helpLine()->text(), QString("Brak czytnika kart"), kWaitShort);
        QVERIFY(w.confirmButton()->isHidden());
    }

    void aSearchNamesTheOwnerAndCloses() {
        // The id read equals user 9's card, so the search emits ownerFound with 9 and accepts the
        // dialog.
        ScriptLink link(m_clock, {{0, Id{0x01, 0x02, 0x03, 0x04, 0x05}, 'B', 'G'}});
        TFRdKarta w(m_config, ReadingMode::Search, 0, {}, 1, seams(link));
        QCOMPARE(w.sourceList()->findData(kSourceManualCard), -1); // no typed items in search mode
        QSignalSpy found(&w, &TFRdKarta::ownerFound);
        w.show();
        w.readButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(found.count(), 1, kWaitShort);
        QCOMPARE(found.at(0).at(0).toInt(), 9);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // Drives a simulated bus through control commands. Shortened ReadingTimes keep the take-over
    // and end pauses at 100 ms. The help line steps through show card, withdraw, show again, then
    // confirm.
    void overTheSimulatorTheLinkIsTakenFromTheWorkerAndGivenBack() {
        // The program's link on a simulator with module 5; the operator follows the help line.
        sim::SimOnPty sim({"5"});
        QVERIFY2(sim.ok(), sim.error().c_str());
        TChn chn;
        std::vector<bool> openClose;
        bool linkOpen = true;
        IdentifierReadingHooks hooks;
        hooks.chn = [&] { return &chn; };
        hooks.portName = [&] { return sim.devicePath(); };
        hooks.linkOpen = [&] { return linkOpen; };
        hooks.openCloseLink = [&](bool open) {
            openClose.push_back(open);
            linkOpen = open;
        };
        hooks.jobTransferring = [] { return false; };
        IdentifierReadingSeams fast;
        ReadingTimes times;
        times.settleTakeOver = 100;
        times.endPause = 100;
        fast.times = times;
        TFRdKarta w(m_config, ReadingMode::TakeOver, 7, hooks, 5, fast);
        QSignalSpy confirmed(&w, &TFRdKarta::identifierConfirmed);
        auto control = [&](const std::string& line) {
            sim::FaultInjector faults;
            return sim::controlCommand(sim.bus(), faults, nullptr, line);
        };
        w.readButton()->click();
        QVERIFY(!w.sourceList()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(w.helpLine()->text(), QString("Przyłóż kartę/pastylkę do czytnika"),
                                  kWaitShort);
        QCOMPARE(control("card 5 A 0A1B2C3D4E"), std::string("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(w.helpLine()->text(), QString("Cofnij kartę "), kWaitShort);
        QCOMPARE(control("card 5 A off"), std::string("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(w.helpLine()->text(), QString("Przyłóż kartę ponownie do głowicy A"),
                                  kWaitShort);
        QCOMPARE(control("card 5 A 0A1B2C3D4E"), std::string("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(!w.confirmButton()->isHidden(), kWaitShort);
        // The link is closed for the reading (false) and reopened afterwards (true), in that order
        // and only once each.
        QTRY_COMPARE_WITH_TIMEOUT(openClose, (std::vector<bool>{false, true}),
                                  kWaitShort); // the worker has it again
        QVERIFY(!chn.isOpen()); // the reading closed the port it opened; the worker opens its own
        w.confirmButton()->click();
        QCOMPARE(confirmed.count(), 1);
        QCOMPARE(confirmed.at(0).at(1).toByteArray(), QByteArray("\x0A\x1B\x2C\x3D\x4E", 5));
    }
};

VORTA_QTEST_MAIN(IdentifierReadingWindowTest)
#include "identifier_reading_window_test.moc"
