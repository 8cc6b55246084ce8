/*
 * Tests drive IdentifierReading, which takes the bus through a hand-over, polls a reader, and ends
 * with a ReadingView plus an optional accepted or found identifier. ScriptLink replays a time line
 * of what the readers show, measured on a ManualClock. Every wait in the reading goes through a
 * pause that advances that clock, so elapsed-time checks count simulated milliseconds. The
 * Fixture's store holds two users, and only user 9 owns a card, kOther. The last tests check
 * manual entry, storing an identifier and the reader source list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/text/ids_users.hpp"
#include "core/text/text.hpp"
#include "core/users/identifier_reading.hpp"
#include "core/model/user_store.hpp"

using namespace vorta;

namespace {

using Id = std::array<std::uint8_t, 5>;
// kCard belongs to no user. kOther matches user 9's card string "0102030405".
constexpr Id kCard = {0x12, 0x34, 0x56, 0x78, 0x9A};
constexpr Id kOther = {0x01, 0x02, 0x03, 0x04, 0x05};

/// What a reader shows from a moment on (milliseconds after the reading started).
struct Shown {
    std::int64_t fromMs;
    // NoAnswer makes the link wait out the exchange. Any other reply except Valid is returned
    // without data.
    CardReply reply;
    Id id;
    // The reader letter and kind are copied into the answer. Tests pair kind 'D' with iButtons,
    // 'U' with the converter's reader and 'N' with a converter that has no reader.
    char reader;
    char kind;
};

/// A bus whose readers follow a time line; every request is recorded.
class ScriptLink final : public CardReaderLink {
public:
    // Time-line offsets are measured from the clock tick at construction.
    ScriptLink(ManualClock& clock, std::vector<Shown> line)
        : m_clock(clock), m_begin(clock.tickMs()), m_line(std::move(line)) {}

    // Scans the whole line and keeps the last entry whose start has passed, so entries must be in
    // fromMs order. For example, with {none(0), at(2000, kCard)} a read at 2500 ms sees kCard.
    // onRead runs with the 1-based read count before the line is consulted, so a hook can stop the
    // reading on a given read.
    CardReply readCard(int address, CardRead& out, int /*intervalMs*/, int totalMs) override {
        ++reads;
        out = CardRead{};
        if (onRead)
            onRead(reads);
        const std::int64_t t = m_clock.tickMs() - m_begin;
        const Shown* now = nullptr;
        for (const Shown& s : m_line)
            if (s.fromMs <= t)
                now = &s;
        if (now == nullptr || now->reply == CardReply::NoAnswer) {
            m_clock.advanceMs(totalMs); // a silent device keeps the exchange to its limit
            return CardReply::NoAnswer;
        }
        if (now->reply != CardReply::Valid)
            return now->reply;
        lastAddress = address;
        out.id = now->id;
        out.reader = now->reader;
        out.kind = now->kind;
        return CardReply::Valid;
    }
    // Records every reader command and always reports SND_OK.
    int readerCommand(int address, char reader, std::uint16_t value, bool viaConverter) override {
        readerCommands.push_back({address, reader, value, viaConverter});
        return SND_OK;
    }
    int converterCmd(const std::array<std::uint8_t, 4>& bytes) override {
        converterCmds.push_back(bytes);
        return SND_OK;
    }
    void abandon() override { ++abandoned; }

    struct ReaderCmd {
        int address;
        char reader;
        std::uint16_t value;
        bool viaConverter;
        bool operator==(const ReaderCmd&) const = default;
    };
    int reads = 0;
    int abandoned = 0;
    int lastAddress = -1;
    std::vector<ReaderCmd> readerCommands;
    std::vector<std::array<std::uint8_t, 4>> converterCmds;
    std::function<void(int)> onRead;

private:
    ManualClock& m_clock;
    std::int64_t m_begin;
    std::vector<Shown> m_line;
};

// Hand-over stub. take() returns the configured answer and counts only successful takes.
// giveBack() counts returns so tests can check the link went back exactly once.
class FakeHandOver final : public ReadingHandOver {
public:
    HandOverResult answer = HandOverResult::Taken;
    int taken = 0;
    int givenBack = 0;
    HandOverResult take() override {
        if (answer == HandOverResult::Taken)
            ++taken;
        return answer;
    }
    void giveBack() override { ++givenBack; }
};

Shown at(std::int64_t ms, Id id, char reader = 'A', char kind = 'G') {
    return {ms, CardReply::Valid, id, reader, kind};
}
// A Valid reply with a value-initialised id. The time lines use it for periods when nothing is on
// the reader.
Shown none(std::int64_t ms) { return {ms, CardReply::Valid, Id{}, 'A', 'G'}; }

// Adds module 5 to the users. User 7 has no card and user 9 owns kOther. start is taken after
// setup so elapsed() measures only the reading.
struct Fixture {
    explicit Fixture(std::vector<Shown> line) : link(clock, std::move(line)) {
        store.addModuleToUsers(5);
        NewUser a;
        a.id = 7;
        a.surname = "Nowak";
        a.moduleName = "NOWAK";
        store.createUser(a);
        NewUser b;
        b.id = 9;
        b.surname = "Kowal";
        b.moduleName = "KOWAL";
        b.card = "0102030405"; // kOther
        store.createUser(b);
        start = clock.tickMs();
    }
    // The owner lookup passes the excepted user id through to findCardOwner, and the pause only
    // advances the manual clock.
    IdentifierReading reading() {
        return IdentifierReading(
            link, clock,
            [this](std::span<const std::uint8_t, 5> c, int except) {
                return findCardOwner(store, c, except);
            },
            [this](std::int64_t ms) { clock.advanceMs(ms); });
    }
    // Prepares for user 7 by default, then runs synchronously and checks that the link was given
    // back once.
    ReadingView run(IdentifierReading& r, ReadingMode mode = ReadingMode::TakeOver, int source = 5) {
        EXPECT_TRUE(r.prepare(mode, source, 7, &handOver));
        r.run();
        EXPECT_EQ(handOver.givenBack, 1); // the link always goes back to the worker
        return r.view();
    }
    std::int64_t elapsed() const { return clock.tickMs() - start; }

    ManualClock clock;
    ScriptLink link;
    TUserStore store;
    FakeHandOver handOver;
    std::int64_t start = 0;
};

} // namespace

TEST(IdentifierReading, PresentedRemovedAndPresentedAgainAtTheSameReaderIsAccepted) {
    // The card is shown at 2000 ms, removed at 4000 ms and shown again at 6000 ms. Each of the two
    // readings is acknowledged at reader A, the reader is released at the end, and the converter
    // is never used.
    Fixture f({none(0), at(2000, kCard), none(4000), at(6000, kCard)});
    auto r = f.reading();
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::Accepted);
    EXPECT_EQ(v.help, "Karta może być dodana");
    EXPECT_TRUE(v.confirmShown);
    EXPECT_FALSE(v.running);
    ASSERT_TRUE(r.accepted().has_value());
    EXPECT_EQ(r.accepted()->bytes, kCard);
    EXPECT_EQ(r.accepted()->kind, 'G');
    EXPECT_FALSE(r.accepted()->iButton);
    // Each reading is acknowledged at its reader; the reader is released at the end; no converter used.
    using C = ScriptLink::ReaderCmd;
    EXPECT_EQ(f.link.readerCommands, (std::vector<C>{{5, 'A', kReaderAck, false},
                                                     {5, 'A', kReaderAck, false},
                                                     {5, 'A', kReaderRelease, false}}));
    EXPECT_TRUE(f.link.converterCmds.empty());
}

TEST(IdentifierReading, AnIButtonAtADallasReaderIsAcceptedAsAnIButton) {
    // The same identifier twice at reader B with kind 'D' is accepted with the iButton flag set.
    Fixture f({at(0, kCard, 'B', 'D'), none(1000), at(3000, kCard, 'B', 'D')});
    auto r = f.reading();
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::Accepted);
    EXPECT_EQ(v.help, "Pastylka może być dodana");
    EXPECT_TRUE(r.accepted()->iButton);
}

// Timing: 500 ms of settling, 15 s of tries every 500 ms (at least 30 reads), then a 1000 ms pause
// before the link goes back. The upper bound allows one extra try.
TEST(IdentifierReading, NothingPresentedFor15SecondsEndsTheReading) {
    Fixture f({none(0)});
    auto r = f.reading();
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::NoIdentifier);
    EXPECT_EQ(v.help, "Upłynął czas na przyłożenie karty/pastylki");
    EXPECT_TRUE(v.repeatShown);
    EXPECT_FALSE(v.confirmShown);
    // settling 500 + 15 s of tries every 500 ms + the pause before the link goes back
    EXPECT_GE(f.elapsed(), 500 + 15000 + 1000);
    EXPECT_LE(f.elapsed(), 500 + 15500 + 1000);
    EXPECT_GE(f.link.reads, 30);
    EXPECT_FALSE(r.accepted().has_value());
}

TEST(IdentifierReading, ACardLeftOnTheReaderFor10SecondsEndsTheReading) {
    // The card never leaves the reader, so the removal wait of about 10 s runs out after the first
    // reading.
    Fixture f({at(0, kCard)});
    auto r = f.reading();
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::NotRemoved);
    EXPECT_EQ(v.help, "Upłynął czas na cofnięcie karty/pastylki");
    EXPECT_GE(f.elapsed(), 500 + 10000 + 1000);
    EXPECT_LE(f.elapsed(), 500 + 10200 + 1000);
    EXPECT_FALSE(r.accepted().has_value());
}

TEST(IdentifierReading, RemovalCountsAfterMoreThanThreeEmptyAnswersOrFailures) {
    for (const CardReply gone : {CardReply::Valid, CardReply::Invalid}) {
        // A two-second gap of either empty Valid answers or Invalid replies counts as a removal,
        // so the second reading is accepted.
        Fixture f({at(0, kCard), {1000, gone, Id{}, 'A', 'G'}, at(3000, kCard)});
        auto r = f.reading();
        EXPECT_EQ(f.run(r).end, ReadingEnd::Accepted);
    }
    // Three empty answers between readings are not a removal: the card is still on the reader.
    Fixture f({at(0, kCard), none(1000), at(1300, kCard)});
    auto r = f.reading();
    EXPECT_EQ(f.run(r).end, ReadingEnd::NotRemoved);
}

// Reading for user 7: kOther is owned by user 9, so it is refused as taken on the first reading.
// On the second reading it is refused as a different card from the first. Neither case reaches
// confirm.
TEST(IdentifierReading, AnotherUsersCardNeverReachesConfirm) {
    struct Case {
        const char* what;
        std::vector<Shown> line;
        ReadingEnd end;
    };
    const std::vector<Case> cases = {
        {"first reading", {at(0, kOther)}, ReadingEnd::CardTaken},
        {"second reading", {at(0, kCard), none(1000), at(3000, kOther)}, ReadingEnd::OtherCard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(c.line);
        auto r = f.reading();
        const ReadingView v = f.run(r);
        EXPECT_EQ(v.end, c.end);
        EXPECT_FALSE(v.confirmShown);
        EXPECT_FALSE(r.accepted().has_value());
        if (c.end == ReadingEnd::CardTaken) {
            EXPECT_EQ(v.help, "Karta już jest obecna w systemie\r Użytkownik :KOWAL id:00009");
        }
    }
}

TEST(IdentifierReading, TheUsersOwnCardIsAcceptedAgain) {
    // Prepared for user 9, the owner of kOther. The lookup excepts that user, so the card is
    // accepted. run() is called directly here, so the give-back check in Fixture::run is skipped.
    Fixture f({at(0, kOther), none(1000), at(3000, kOther)});
    auto r = f.reading();
    ASSERT_TRUE(r.prepare(ReadingMode::TakeOver, 5, 9, &f.handOver));
    r.run();
    EXPECT_EQ(r.view().end, ReadingEnd::Accepted);
}

TEST(IdentifierReading, TheOtherReaderIsIgnoredInTheSecondReading) {
    // Reader B's answer at 3000 ms does not count as the second reading and turns the help red.
    // Acceptance waits until reader A shows the card again at 6000 ms.
    Fixture f({at(0, kCard, 'A'), none(1000), at(3000, kCard, 'B'), at(6000, kCard, 'A')});
    auto r = f.reading();
    bool sawRed = false;
    r.setOnChange([&] { sawRed = sawRed || r.view().helpRed; });
    const ReadingView v = f.run(r);
    EXPECT_TRUE(sawRed);
    EXPECT_EQ(v.end, ReadingEnd::Accepted);
    EXPECT_GE(f.elapsed(), 6000); // not before reader A answered
    EXPECT_EQ(r.accepted()->reader, 'A');
}

TEST(IdentifierReading, TheOtherReaderAloneTimesOut) {
    Fixture f({at(0, kCard, 'A'), none(1000), at(3000, kCard, 'B')});
    auto r = f.reading();
    EXPECT_EQ(f.run(r).end, ReadingEnd::NoIdentifier);
}

TEST(IdentifierReading, ConverterWithoutAReaderSaysSoAtOnce) {
    // Reader 0 with kind 'N' through the converter ends the reading on the first read, before any
    // converter command. Elapsed time is exactly the settling plus the give-back pause.
    Fixture f({{0, CardReply::Valid, Id{}, 0, 'N'}});
    auto r = f.reading();
    const ReadingView v = f.run(r, ReadingMode::TakeOver, kSourceConverter);
    EXPECT_EQ(v.end, ReadingEnd::NoReader);
    EXPECT_EQ(v.help, "Brak czytnika kart");
    EXPECT_EQ(f.link.reads, 1);
    EXPECT_TRUE(f.link.converterCmds.empty()); // the converter was never switched to reading
    EXPECT_EQ(f.elapsed(), 500 + 1000);        // settling and the pause before the link goes back
}

TEST(IdentifierReading, ConverterReaderIsSwitchedOnAndBackOff) {
    // Through the converter, the converter is switched to reading and then back to idle. The final
    // release goes to the reader via the converter.
    Fixture f({at(0, kCard, 'U', 'U'), none(1000), at(3000, kCard, 'U', 'U')});
    auto r = f.reading();
    const ReadingView v = f.run(r, ReadingMode::TakeOver, kSourceConverter);
    EXPECT_EQ(v.end, ReadingEnd::Accepted);
    EXPECT_EQ(f.link.converterCmds,
              (std::vector<std::array<std::uint8_t, 4>>{kConverterReading, kConverterIdle}));
    ASSERT_FALSE(f.link.readerCommands.empty());
    EXPECT_TRUE(f.link.readerCommands.back().viaConverter);
    EXPECT_EQ(f.link.readerCommands.back().value, kReaderRelease);
}

TEST(IdentifierReading, ASilentModuleIsReportedInsteadOfWaiting) {
    // A module that does not answer ends the reading after one read instead of waiting out the
    // timeout, and the help names module 5.
    Fixture f({{0, CardReply::NoAnswer, Id{}, 0, 0}});
    auto r = f.reading();
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::Silent);
    EXPECT_EQ(v.help, "Moduł 5 nie odpowiada");
    EXPECT_EQ(f.link.reads, 1);
}

// For each refused hand-over, prepare fails and run() then does nothing: no reads, no give-back,
// and the view holds Refused with that refusal's text.
TEST(IdentifierReading, RefusedWhileAJobTransfersAndNothingIsSent) {
    const std::vector<std::pair<HandOverResult, TextId>> cases = {
        {HandOverResult::JobTransferring, txt::kRdJobRunning},
        {HandOverResult::LinkBusy, txt::kRdLinkBusy},
        {HandOverResult::PortClosed, txt::kRdPortClosed}};
    for (const auto& [answer, text] : cases) {
        Fixture f({at(0, kCard)});
        f.handOver.answer = answer;
        auto r = f.reading();
        EXPECT_FALSE(r.prepare(ReadingMode::TakeOver, 5, 7, &f.handOver));
        r.run();
        EXPECT_EQ(f.link.reads, 0);
        EXPECT_EQ(f.handOver.givenBack, 0);
        EXPECT_EQ(r.view().end, ReadingEnd::Refused);
        EXPECT_EQ(r.view().help, tr(text));
        EXPECT_FALSE(r.running());
    }
}

TEST(IdentifierReading, CancelEndsTheWaitAndGivesTheLinkBack) {
    Fixture f({none(0)});
    auto r = f.reading();
    // stop() is called during the third read. That request is abandoned, and the reading ends long
    // before any timeout.
    f.link.onRead = [&](int n) {
        if (n == 3)
            r.stop();
    };
    const ReadingView v = f.run(r);
    EXPECT_EQ(v.end, ReadingEnd::Aborted);
    EXPECT_EQ(f.link.reads, 3);
    EXPECT_EQ(f.link.abandoned, 1); // the request in flight is abandoned
    EXPECT_LT(f.elapsed(), 5000);
}

TEST(IdentifierReading, SearchNamesTheOwnerOrSaysTheCardIsUnknown) {
    {
        // Search mode reports the owner of kOther, user 9. An unowned iButton ends as Unknown.
        // Neither case shows confirm.
        Fixture f({at(0, kOther)});
        auto r = f.reading();
        const ReadingView v = f.run(r, ReadingMode::Search);
        EXPECT_EQ(v.end, ReadingEnd::Found);
        ASSERT_TRUE(r.found().has_value());
        EXPECT_EQ(r.found()->id, 9);
        EXPECT_FALSE(v.confirmShown);
    }
    {
        Fixture f({at(0, kCard, 'B', 'D')});
        auto r = f.reading();
        const ReadingView v = f.run(r, ReadingMode::Search);
        EXPECT_EQ(v.end, ReadingEnd::Unknown);
        EXPECT_EQ(v.help, "Nieznana pastylka");
        EXPECT_FALSE(v.confirmShown);
    }
}

TEST(IdentifierReading, ARunOnItsOwnThreadReportsItsEnd) {
    // start() runs the reading on its own thread. A prepare attempted during the first read is
    // refused, the hand-over is taken once, and the finished callback has run by the time join()
    // returns.
    Fixture f({at(0, kCard), none(1000), at(3000, kCard)});
    auto r = f.reading();
    std::atomic<bool> finished{false};
    bool secondRefused = false;
    f.link.onRead = [&](int n) {
        if (n == 1) // one reading at a time
            secondRefused = !r.prepare(ReadingMode::TakeOver, 5, 7, &f.handOver);
    };
    ASSERT_TRUE(r.start(ReadingMode::TakeOver, 5, 7, &f.handOver, [&] { finished = true; }));
    r.join();
    EXPECT_TRUE(secondRefused);
    EXPECT_EQ(f.handOver.taken, 1);
    EXPECT_TRUE(finished);
    EXPECT_EQ(r.view().end, ReadingEnd::Accepted);
    EXPECT_EQ(f.handOver.givenBack, 1);
}

// The field needs all ten hex digits, in either case. An identifier made only of 00 or only of FF
// is refused. kOther is refused for user 7 but accepted for its owner, user 9. The manual iButton
// source sets the iButton flag on the result.
TEST(ManualIdentifier, OnlyTenHexDigitsOtherThanNothingReadAndNotOwnedCanBeConfirmed) {
    TUserStore store;
    store.addModuleToUsers(1);
    NewUser b;
    b.id = 9;
    b.surname = "Kowal";
    b.moduleName = "KOWAL";
    b.card = "0102030405";
    store.createUser(b);
    const CardOwnerLookup owners = [&](std::span<const std::uint8_t, 5> c, int except) {
        return findCardOwner(store, c, except);
    };
    struct Case {
        const char* field;
        int user;
        bool complete;
        bool accepted;
        const char* message;
    };
    const Case cases[] = {
        {"12-34-56-78-9", 7, false, false, ""},
        {"12-34-56-78-9A", 7, true, true, ""},
        {"12-34-56-78-9a", 7, true, true, ""},
        {"00-00-00-00-00", 7, true, false, "Identyfikator złożony z samych 00 lub FF nie jest kartą"},
        {"FF-FF-FF-FF-FF", 7, true, false, "Identyfikator złożony z samych 00 lub FF nie jest kartą"},
        {"01-02-03-04-05", 7, true, false, "Karta już jest obecna w systemie\r Użytkownik :KOWAL id:00009"},
        {"01-02-03-04-05", 9, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(manualIdentifierComplete(c.field), c.complete);
        const ManualCheck m = checkManualIdentifier(c.field, kSourceManualIButton, c.user, owners);
        EXPECT_EQ(m.identifier.has_value(), c.accepted);
        EXPECT_EQ(m.message, c.message);
        if (m.identifier) {
            EXPECT_TRUE(m.identifier->iButton);
        }
    }
}

// Modified is cleared first so the check sees only storeIdentifier's effect. Storing copies the
// bytes, follows the iButton flag, moves the module record off state 255 and marks the store
// modified. An unknown user id returns false.
TEST(ManualIdentifier, StoringSetsTheBytesTheIButtonFlagAndMarksTheModulesChanged) {
    TUserStore store;
    store.addModuleToUsers(1);
    NewUser a;
    a.id = 7;
    a.surname = "Nowak";
    a.present = true;
    store.createUser(a);
    store.userModRecord(7, 1)->setState(255);
    store.setModified(false);
    ReadIdentifier id{kCard, 'D', 'A', 1, true};
    ASSERT_TRUE(storeIdentifier(store, 7, id));
    const TRecUsr* u = store.userById(7);
    EXPECT_TRUE(std::equal(kCard.begin(), kCard.end(), u->card().begin()));
    EXPECT_TRUE(u->isIButton());
    EXPECT_NE(store.userModRecord(7, 1)->state(), 255);
    EXPECT_TRUE(store.modified());
    id.iButton = false;
    storeIdentifier(store, 7, id);
    EXPECT_FALSE(store.userById(7)->isIButton());
    EXPECT_FALSE(storeIdentifier(store, 99, id));
}

// When taking over with a converter, the typed entries 256 and 257 come first, then the converter
// as 0. Modules follow sorted by address, with a two-digit address before the name. Search without
// a converter lists only the modules.
TEST(ReaderSources, TypedItemsOnlyWhenTakingOverTheConverterOnlyWithAReaderModulesByAddress) {
    const std::vector<std::pair<int, std::string>> modules = {{12, "Brama"}, {3, "Biuro"}};
    auto texts = [](const std::vector<ReaderSource>& list) {
        std::vector<std::string> out;
        for (const auto& s : list)
            out.push_back(std::to_string(s.value) + " " + s.text);
        return out;
    };
    EXPECT_EQ(texts(readerSources(ReadingMode::TakeOver, true, modules)),
              (std::vector<std::string>{"256 Wprowadź nr karty", "257 Wprowadź nr pastylki",
                                        "0 Konwerter USB <--> RS485", "3 03 Biuro", "12 12 Brama"}));
    EXPECT_EQ(texts(readerSources(ReadingMode::Search, false, modules)),
              (std::vector<std::string>{"3 03 Biuro", "12 12 Brama"}));
}
