/*
 * Tests TChn, the request/answer exchange over a serial-style transport, on a FakeTransport that
 * records every write and lets a test inject answer bytes. In the fixture a ManualClock moves only
 * when the exchange waits through the ManualWaiter, so resend intervals and timeouts come out as
 * exact ticks and copy counts. Each test installs a responder that runs on every written frame and
 * answers, stays silent or acts on the link. The checks cover the bytes sent, which answers end an
 * exchange (address, code, echoed record, length, check value), resends, counters, closing and
 * tracing. The LinkReal tests use the system clock and real threads for aborts, wake-ups and
 * one-exchange-at-a-time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/link/chn.hpp"
#include "core/link/fake_transport.hpp"
#include "core/sys/settings.hpp"

using namespace vorta;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A link on a fake transport with a clock that only the exchange's waits move.
struct LinkFixture : ::testing::Test {
    ManualClock clock;
    ManualWaiter waiter{clock};
    // Points into the transport that chn owns; it stays valid only as long as chn does.
    FakeTransport* port = nullptr;
    std::unique_ptr<TChn> chn;

    void SetUp() override {
        auto t = std::make_unique<FakeTransport>();
        // The raw pointer is taken before the unique_ptr is moved into TChn, since afterwards only
        // chn holds it.
        port = t.get();
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
        ASSERT_TRUE(chn->setPort("/dev/fake"));
        ASSERT_TRUE(chn->init());
    }
    // Answers every request with the frame made by f (nothing when f gives an empty frame).
    void answerWith(std::function<Bytes(const Bytes& request)> f) {
        // The responder runs once for each frame written, so a silent unit is simply one whose f
        // returns an empty frame.
        port->responder = [this, f](const Bytes& w) {
            const Bytes a = f(w);
            if (!a.empty())
                port->inject(a);
        };
    }
};

// Keeps every trace line in order, so a test can compare the exact TX and RX text.
struct Tracer : LinkTraceObserver {
    std::vector<std::string> lines;
    void traceLine(std::string_view l) override { lines.emplace_back(l); }
};

} // namespace

// The written frame is a leading 00, the module marker FF FF, address 5, length 02 (code plus
// check byte, no payload), code 0E and a final check byte.
TEST_F(LinkFixture, RequestWithoutPayloadGoesOutAsGoldenBytes) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x0E, Bytes(6, 0)); });
    CardRead card;
    EXPECT_TRUE(chn->rdCard(5, card, 100, 1000));
    ASSERT_EQ(port->writes().size(), 1u);
    EXPECT_EQ(port->writes()[0], (Bytes{0x00, 0xFF, 0xFF, 0x05, 0x02, 0x0E, 0x13}));
}

// Each field goes out as packed decimal, e.g. the year 2018 as 0x18 and the second 7 as 0x07; the
// length 09 counts the seven data bytes plus code and check byte.
TEST_F(LinkFixture, WrClockSendsPackedDecimalLocalTime) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x03, {}); });
    EXPECT_EQ(chn->wrClock(5, LocalDateTime{2018, 1, 2, 9, 5, 7, 0}), SND_OK);
    EXPECT_EQ(port->writes().at(0),
              (Bytes{0x00, 0xFF, 0xFF, 0x05, 0x09, 0x03, 0x18, 0x01, 0x02, 0x02, 0x09, 0x05, 0x07, 0x41}));
}

// The request carries a two-byte record address at bytes 6 and 7, and the answer is taken only
// when its first two payload bytes repeat them.
TEST_F(LinkFixture, RdCellAcceptsOnlyTheAnswerThatEchoesItsRecordAddress) {
    const Bytes data = {1, 2, 3, 4, 5, 6, 7, 8};
    Bytes echo = {0x2C, 0x45};
    answerWith([&](const Bytes&) {
        Bytes pl = echo;
        pl.insert(pl.end(), data.begin(), data.end());
        return buildFrame(Marker::Module, 5, 0x0A, pl);
    });
    std::array<std::uint8_t, 8> out{};
    EXPECT_EQ(chn->rdCell(5, 300, 5, out), SND_OK);
    const Bytes sent = port->writes().at(0);
    EXPECT_EQ(Bytes(sent.begin() + 6, sent.begin() + 8), (Bytes{0x2C, 0x45}));
    EXPECT_EQ(Bytes(out.begin(), out.end()), data);

    // A one-byte difference in the echo is enough to reject the answer; the read then times out
    // and the output is filled with 0xFF.
    echo = {0x2C, 0x46}; // another record of the same page
    EXPECT_EQ(chn->rdCell(5, 300, 5, out), SND_TIMEOUT);
    EXPECT_EQ(out, (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// Three data bytes instead of eight never match, so the exchange runs its full 5000 ms with a 1000
// ms interval: sends at 0, 1000, 2000, 3000, 4000 and 5000 make six writes.
TEST_F(LinkFixture, CellAnswerOfAnotherLengthDoesNotEndTheWait) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x0A, {0x2C, 0x45, 1, 2, 3}); });
    std::array<std::uint8_t, 8> out{};
    EXPECT_EQ(chn->rdCell(5, 300, 5, out, 1000, 5000), SND_TIMEOUT);
    EXPECT_EQ(port->writes().size(), 6u);
}

// The parser has to keep a partial frame across reads and skip the noise in front of it; a single
// write shows the answer was recognised without a resend.
TEST_F(LinkFixture, FragmentedAnswerIsRecognisedWhenItsLastByteArrives) {
    port->responder = [this](const Bytes&) {
        const Bytes a = buildFrame(Marker::Module, 7, 0x19, Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9});
        port->inject(Bytes{0x31, 0xFF});                   // noise, then a piece ending inside the marker
        port->inject(Bytes(a.begin() + 1, a.begin() + 5)); // rest of the marker, address, length, code
        port->inject(Bytes(a.begin() + 5, a.end()));
    };
    std::array<std::uint8_t, 9> st{};
    EXPECT_EQ(chn->rdState(7, st), SND_OK);
    EXPECT_EQ(st, (std::array<std::uint8_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(port->writes().size(), 1u);
}

// Flipping a bit of the final byte spoils the check value of the first answer only, so the second
// copy, sent one interval later, is answered correctly.
TEST_F(LinkFixture, WrongSumIsDroppedAndTheRequestResentAfterTheInterval) {
    int n = 0;
    std::vector<std::int64_t> sendTicks;
    answerWith([&](const Bytes&) {
        sendTicks.push_back(clock.tickMs());
        Bytes a = buildFrame(Marker::Module, 5, 0x04, {});
        if (n++ == 0)
            a.back() ^= 0x40;
        return a;
    });
    const std::int64_t start = clock.tickMs();
    EXPECT_EQ(chn->applyWrite(5), SND_OK);
    ASSERT_EQ(sendTicks.size(), 2u);
    EXPECT_EQ(sendTicks[0], start);
    EXPECT_EQ(sendTicks[1], start + 1000);
}

// With no responder every copy goes unanswered; the per-address counters show all six as sent and
// none accepted.
TEST_F(LinkFixture, SilentUnitGetsAtMostSixCopiesWithinFiveSeconds) {
    EXPECT_EQ(chn->applyWrite(9), SND_TIMEOUT);
    EXPECT_EQ(port->writes().size(), 6u);
    EXPECT_EQ(chn->counters(9).sent, 6);
    EXPECT_EQ(chn->counters(9).accepted, 0);
}

// Both wrong frames arrive in one injection, so the parser must walk past the first to judge the
// second, and neither may end the wait.
TEST_F(LinkFixture, AnswersFromOtherAddressesAndUnknownCodesDoNotEndTheWait) {
    answerWith([](const Bytes&) {
        Bytes a = buildFrame(Marker::Module, 6, 0x04, {});       // another address
        const Bytes b = buildFrame(Marker::Module, 5, 0x7E, {}); // unknown code
        a.insert(a.end(), b.begin(), b.end());
        return a;
    });
    EXPECT_EQ(chn->applyWrite(5), SND_TIMEOUT);
}

// The converter request carries DD in the marker bytes, and its answer is filed under the key
// 0xDDDD plus the code, here 0xDDDD + 0x05.
TEST_F(LinkFixture, ConverterMarkerAnswerIsFiledUnderItsOwnKey) {
    answerWith([](const Bytes& w) {
        EXPECT_EQ(w[1], 0xDD);
        return buildFrame(Marker::Converter, 0, 0x05, {'V', 'L', 'C', '1'});
    });
    EXPECT_EQ(chn->probeConverter(), SND_OK);
    EXPECT_EQ(chn->lastKey(), 0xDDDD + 0x05);
    EXPECT_EQ(chn->takeAnswerCount(), 0); // converter identity answers are not counted
}

// Closing the port from inside the wait ends the exchange with SND_BREAK; a later call on the
// closed port gets SND_TIMEOUT without anything being sent.
TEST_F(LinkFixture, ClosingDuringAnExchangeAbandonsIt) {
    waiter.onAdvance = [this](std::int64_t) { chn->Close(); };
    EXPECT_EQ(chn->applyWrite(5), SND_BREAK);
    EXPECT_FALSE(chn->isOpen());
    EXPECT_EQ(chn->applyWrite(5), SND_TIMEOUT); // port closed
}

// The answer is already in the receive path when Close runs, so the exchange still reports SND_OK.
TEST_F(LinkFixture, AnswerAcceptedBeforeTheCloseStillCounts) {
    answerWith([this](const Bytes&) {
        const Bytes a = buildFrame(Marker::Module, 5, 0x04, {});
        port->inject(a);
        chn->Close();
        return Bytes{};
    });
    EXPECT_EQ(chn->applyWrite(5), SND_OK);
}

// Losing the line in the middle of the wait ends the exchange after one write, and counts as a
// port loss; the loss count survives a deliberate Close and a new init.
TEST_F(LinkFixture, PortClosingItselfEndsTheExchangeAndIsCounted) {
    EXPECT_EQ(chn->portLosses(), 0);
    waiter.onAdvance = [this](std::int64_t) { port->dropLine(); };
    EXPECT_EQ(chn->applyWrite(5), SND_TIMEOUT);
    EXPECT_EQ(port->writes().size(), 1u);
    EXPECT_EQ(chn->portLosses(), 1);
    chn->Close(); // closing it on purpose is no loss
    EXPECT_TRUE(chn->init());
    EXPECT_EQ(chn->portLosses(), 1); // and opening it again does not make the loss unhappen
}

// n % 10 < 7 answers the first seven requests; the three direct sendFrame calls after them go
// unanswered.
TEST_F(LinkFixture, CountersGiveShortfallAndQuality) {
    int n = 0;
    answerWith(
        [&](const Bytes&) { return n++ % 10 < 7 ? buildFrame(Marker::Module, 5, 0x04, {}) : Bytes{}; });
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(chn->applyWrite(5), SND_OK);
    // Three more requests, each sent once and never answered.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(chn->sendFrame(Bytes{5, 2, 0x04}, Marker::Module, 500, 1000), SND_TIMEOUT);
    const LinkCounters c = chn->counters(5);
    EXPECT_EQ(c.sent, 10);
    EXPECT_EQ(c.accepted, 7);
    // Three unanswered requests in a row give a shortfall of 3, and 7 accepted out of 10 sent give
    // a quality of 70, a percentage.
    EXPECT_EQ(c.maxShortfall, 3);
    EXPECT_EQ(c.quality, 70);
    chn->clearCounters();
    EXPECT_EQ(chn->counters(5).sent, 0);
}

// The last four identity bytes must be the bitwise complements of the first four: ~0x12 is 0xED,
// ~0x34 is 0xCB, ~0x56 is 0xA9 and ~0x78 is 0x87, so 0x86 fails and the identity is zeroed.
TEST_F(LinkFixture, RdIdentWithBadComplementsGivesTimeoutAndZeroIdentity) {
    answerWith([](const Bytes&) {
        return buildFrame(Marker::Module, 3, 0x05, {0x12, 0x34, 0x56, 0x78, 0xED, 0xCB, 0xA9, 0x86});
    });
    std::array<std::uint8_t, 8> id{};
    EXPECT_EQ(chn->rdIdent(3, id, 100, 320), SND_TIMEOUT);
    EXPECT_EQ(id, (std::array<std::uint8_t, 8>{}));
    answerWith([](const Bytes&) {
        return buildFrame(Marker::Module, 3, 0x05, {0x12, 0x34, 0x56, 0x78, 0xED, 0xCB, 0xA9, 0x87});
    });
    EXPECT_EQ(chn->rdIdent(3, id, 100, 320), SND_OK);
    EXPECT_EQ(id[0], 0x12);
    EXPECT_EQ(id[7], 0x87);
}

// The answer's first two payload bytes, 00 08, name the user index and the 38 bytes after them the
// record; asking for index 7 rejects it, leaves the record all 0xFF and counts nothing accepted,
// while index 8 takes it.
TEST_F(LinkFixture, RdUserAnswerWithAForeignIndexDoesNotEndTheWaitAndTheReadFails) {
    answerWith([](const Bytes&) {
        Bytes pl = {0x00, 0x08};
        pl.resize(40, 0x11);
        return buildFrame(Marker::Module, 4, 0x21, pl);
    });
    std::array<std::uint8_t, 38> rec{};
    EXPECT_EQ(chn->rdUser(4, 7, rec), SND_TIMEOUT);
    std::array<std::uint8_t, 38> allFF{};
    allFF.fill(0xFF);
    EXPECT_EQ(rec, allFF);
    EXPECT_EQ(chn->counters(4).accepted, 0);
    EXPECT_EQ(chn->rdUser(4, 8, rec), SND_OK);
    EXPECT_EQ(rec[0], 0x11);
}

// A gateway between the PC and the bus delays every answer: an answer to a request resent while the first
// answer was on the way arrives during the next exchange. It is not that exchange's answer, whatever
// command or record it asked, and never ends it.
TEST_F(LinkFixture, LateAnswerToAnEarlierRequestNeverEndsTheNextExchange) {
    // Each case sends a request whose first write is followed by a stale frame and then the
    // correct answer; the stale one is shaped like a valid answer except for its record address or
    // code.
    struct Case {
        const char* what;
        Bytes late; // arrives first, before the answer to the request in flight
        std::function<int(TChn&)> request;
        Bytes answer;
    };
    std::array<std::uint8_t, 8> cell{};
    std::array<std::uint8_t, 8> ident{};
    std::array<std::uint8_t, 128> block{};
    Bytes cellA = {0x00, 0x0F}, cellB = {0x00, 0x10};
    for (int i = 0; i < 8; ++i) {
        cellA.push_back(0xA0);
        cellB.push_back(0xB0);
    }
    Bytes blockA = {0x2C, 0x40}, blockB = {0x2C, 0x41};
    blockA.resize(130, 0xA1);
    blockB.resize(130, 0xB1);
    const Case cases[] = {
        {"a cell read of another record", buildFrame(Marker::Module, 5, 0x0A, cellA),
         [&](TChn& c) { return c.rdCell(5, 0, 16, cell, 50, 320); },
         buildFrame(Marker::Module, 5, 0x0A, cellB)},
        {"another command", buildFrame(Marker::Module, 5, 0x0A, cellB),
         [&](TChn& c) { return c.rdIdent(5, ident, 100, 320); },
         buildFrame(Marker::Module, 5, 0x05, {0x12, 0x34, 0x56, 0x78, 0xED, 0xCB, 0xA9, 0x87})},
        {"a block read of the other half", buildFrame(Marker::Module, 5, 0x23, blockA),
         [&](TChn& c) { return c.rdBlock(5, 300, 1, block); }, buildFrame(Marker::Module, 5, 0x23, blockB)},
    };
    for (const Case& c : cases) {
        int requests = 0;
        // Only the first write is answered, so an exchange that rejected the correct answer would
        // need a resend and the requests count would show it.
        port->responder = [&](const Bytes&) {
            if (requests++ == 0) {
                port->inject(c.late);
                port->inject(c.answer);
            }
        };
        EXPECT_EQ(c.request(*chn), SND_OK) << c.what;
        EXPECT_EQ(requests, 1) << c.what; // answered by the first send, no resend needed
    }
    // Each output holds the bytes of the second, matching frame, none of the stale one.
    EXPECT_EQ(cell[0], 0xB0);
    EXPECT_EQ(ident[0], 0x12);
    EXPECT_EQ(block[0], 0xB1);
}

// An unanswered card read of module 5 still returns true with an all-zero card id, while the same
// silence from address 0, the converter, returns false.
TEST_F(LinkFixture, RdCardToASilentModuleIsTrueButToTheConverterFalse) {
    CardRead card;
    EXPECT_TRUE(chn->rdCard(5, card, 100, 1000));
    EXPECT_EQ(card.id, (std::array<std::uint8_t, 5>{}));
    EXPECT_FALSE(chn->rdCard(0, card, 100, 400));
}

// The sixth payload byte gives the reader and kind letters: 0x41 yields 'B' and 'D', and 0x00 from
// the converter yields 'U' for both.
TEST_F(LinkFixture, RdCardDecodesReaderAndKind) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x0E, {1, 2, 3, 4, 5, 0x41}); });
    CardRead card;
    EXPECT_TRUE(chn->rdCard(5, card, 100, 1000));
    EXPECT_EQ(card.id, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(card.reader, 'B');
    EXPECT_EQ(card.kind, 'D');
    answerWith([](const Bytes&) { return buildFrame(Marker::Converter, 0, 0x0E, {9, 9, 9, 9, 9, 0x00}); });
    EXPECT_TRUE(chn->rdCard(0, card, 100, 400));
    EXPECT_EQ(card.reader, 'U');
    EXPECT_EQ(card.kind, 'U');
}

// A code 0x19 answer with nine bytes is the state answer (as in the fragmented test), not a clock
// answer, so rdClock times out.
TEST_F(LinkFixture, LateAnswerOfAnotherRequestDoesNotPassForTheClock) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x19, Bytes(9, 0x33)); });
    std::array<std::uint8_t, 12> clk{};
    EXPECT_EQ(chn->rdClock(5, clk), SND_TIMEOUT);
}

// The fake echoes the two bytes after the code; the first record goes out with code 0x20 and the
// next with 0x28, and seq ends with its low bit set.
TEST_F(LinkFixture, WrUserSwitchesToTheFollowingCodeAfterTheFirstRecord) {
    std::vector<std::uint8_t> codes;
    answerWith([&](const Bytes& w) {
        codes.push_back(w[5]);
        return buildFrame(Marker::Module, 5, w[5], {w[6], w[7]});
    });
    std::uint8_t seq = 0;
    std::array<std::uint8_t, 38> rec{};
    EXPECT_EQ(chn->wrUser(5, 0x0102, rec, seq), SND_OK);
    EXPECT_EQ(chn->wrUser(5, 0x0103, rec, seq), SND_OK);
    EXPECT_EQ(codes, (std::vector<std::uint8_t>{0x20, 0x28}));
    EXPECT_EQ(seq & 1, 1);
}

// The first two payload bytes, 00 41, give a count of 65, and writeIndex comes out as 67.
TEST_F(LinkFixture, EventCounterGivesCountAndWriteIndex) {
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x0D, {0x00, 0x41, 0, 0}); });
    EventCounter ec;
    EXPECT_EQ(chn->rdEventCounter(5, ec), SND_OK);
    EXPECT_EQ(ec.count, 65);
    EXPECT_EQ(ec.writeIndex, 67);
}

// Lines show each byte in hex with a trailing space; the received line begins at the marker,
// without the leading 00 that the sent frame has.
TEST_F(LinkFixture, TraceShowsSentAndReceivedBytes) {
    Tracer t;
    chn->setTraceObserver(&t);
    answerWith([](const Bytes&) { return buildFrame(Marker::Module, 5, 0x04, {}); });
    EXPECT_EQ(chn->applyWrite(5), SND_OK);
    ASSERT_EQ(t.lines.size(), 2u);
    EXPECT_EQ(t.lines[0], "TX: 00 FF FF 05 02 04 09 ");
    EXPECT_EQ(t.lines[1], "RX: FF FF 05 02 04 09 ");
    chn->setTraceObserver(nullptr);
}

// The observer sees address 12 once; takeAnswered clears the mark on reading it, takeAnswerCount
// reports one answer, and lastAnswerTick equals the tick of that answer.
TEST_F(LinkFixture, AnswerObserverAndMarksSeeTheAnsweringAddress) {
    std::vector<int> seen;
    chn->setAnswerObserver([&](int a) { seen.push_back(a); });
    answerWith([](const Bytes& w) { return buildFrame(Marker::Module, w[3], 0x04, {}); });
    EXPECT_EQ(chn->applyWrite(12), SND_OK);
    EXPECT_EQ(seen, std::vector<int>{12});
    EXPECT_TRUE(chn->takeAnswered(12));
    EXPECT_FALSE(chn->takeAnswered(12));
    EXPECT_EQ(chn->takeAnswerCount(), 1);
    EXPECT_EQ(chn->lastAnswerTick(), clock.tickMs());
}

// Each of the six copies fails to write, which marks the link faulty until init opens it again.
TEST_F(LinkFixture, FailedWritesMarkTheLinkFaulty) {
    port->failWrites = true;
    EXPECT_EQ(chn->applyWrite(5), SND_TIMEOUT);
    EXPECT_EQ(chn->writeFailures(), 6);
    EXPECT_TRUE(chn->linkFaulty());
    EXPECT_TRUE(chn->init());
    EXPECT_FALSE(chn->linkFaulty());
}

// The worker thread waits up to a minute on the real clock; spinning on exchangeInFlight makes
// sure the abort lands while it waits, so the result is SND_BREAK.
TEST(LinkReal, AbortExchangeFromAnotherThreadEndsTheExchange) {
    auto t = std::make_unique<FakeTransport>();
    TChn chn(systemClock(), std::move(t));
    ASSERT_TRUE(chn.setPort("/dev/fake"));
    ASSERT_TRUE(chn.init());
    int result = -1;
    std::thread worker([&] { result = chn.sendFrame(Bytes{5, 2, 0x04}, Marker::Module, 60000, 60000); });
    while (!chn.exchangeInFlight())
        std::this_thread::yield();
    chn.abortExchange();
    worker.join();
    EXPECT_EQ(result, SND_BREAK);
    EXPECT_FALSE(chn.exchangeInFlight());
}

// The answer comes from a thread started inside the responder, as from a receive thread, so it has
// to wake the waiting exchange; the thread is joined only after the exchange returns.
TEST(LinkReal, AnswerFromTheReceiveThreadWakesTheExchange) {
    auto t = std::make_unique<FakeTransport>();
    FakeTransport* port = t.get();
    TChn chn(systemClock(), std::move(t));
    ASSERT_TRUE(chn.setPort("/dev/fake"));
    ASSERT_TRUE(chn.init());
    std::thread answerer;
    port->responder = [&](const Bytes&) {
        answerer = std::thread([port] { port->inject(buildFrame(Marker::Module, 5, 0x04, {})); });
    };
    // A one-minute interval: only the wake-up by the answer can end this exchange early with SND_OK.
    EXPECT_EQ(chn.sendFrame(Bytes{5, 2, 0x04}, Marker::Module, 60000, 60000), SND_OK);
    answerer.join();
}

// An empty port name and speed index 14 are refused, and index 7 maps to 38400 baud; a transport
// that fails to open makes init return false and the next request time out.
TEST(LinkPort, EmptyNameOrUnknownSpeedIsRefusedAndOpeningFailureReported) {
    auto t = std::make_unique<FakeTransport>();
    FakeTransport* port = t.get();
    TChn chn(systemClock(), std::move(t));
    EXPECT_FALSE(chn.setPort(""));
    EXPECT_FALSE(chn.setPort("COM1", 14));
    EXPECT_EQ(baudOfSpeedIndex(7), 38400);
    port->failOpen = true;
    ASSERT_TRUE(chn.setPort("/dev/ttyUSB0"));
    EXPECT_FALSE(chn.init());
    EXPECT_EQ(chn.applyWrite(1), SND_TIMEOUT);
}

// overlap is set if the address-6 request is written before firstAnswered, that is while the first
// exchange still waits; the second caller must block until the first returns.
TEST(LinkReal, SecondCallerWaitsUntilTheExchangeInFlightHasReturned) {
    auto t = std::make_unique<FakeTransport>();
    FakeTransport* port = t.get();
    TChn chn(systemClock(), std::move(t));
    ASSERT_TRUE(chn.setPort("/dev/fake"));
    ASSERT_TRUE(chn.init());
    std::atomic<bool> firstAnswered{false};
    std::atomic<bool> overlap{false};
    port->responder = [&](const Bytes& w) {
        if (w[3] == 6 && !firstAnswered)
            overlap = true; // the second request went out while the first was still waiting for its answer
        if (w[3] == 6)
            port->inject(buildFrame(Marker::Module, 6, 0x04, {}));
    };
    std::thread first([&] {
        EXPECT_EQ(chn.sendFrame(Bytes{5, 2, 0x04}, Marker::Module, 60000, 60000), SND_OK);
    });
    while (!chn.exchangeInFlight())
        std::this_thread::yield();
    std::thread second([&] { EXPECT_EQ(chn.applyWrite(6), SND_OK); });
    // A second request that did not wait would go out meanwhile.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Noted before the answer goes in: the first exchange may return and the second start at once.
    firstAnswered = true;
    port->inject(buildFrame(Marker::Module, 5, 0x04, {})); // ends the first exchange
    first.join();
    second.join();
    EXPECT_FALSE(overlap);
}

// A checked read abandoned by Close reports SND_TIMEOUT, not SND_BREAK, and its output holds the
// 0xFF fill value.
TEST_F(LinkFixture, CheckedRequestAbandonedByCloseReportsTimeoutWithItsFillValue) {
    waiter.onAdvance = [this](std::int64_t) { chn->Close(); };
    std::array<std::uint8_t, 8> cell{};
    EXPECT_EQ(chn->rdCell(5, 1, 2, cell), SND_TIMEOUT);
    EXPECT_EQ(cell, (std::array<std::uint8_t, 8>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

// After init the port name is found in the settings under section busy, key com; the previous
// settings are restored at the end.
TEST(LinkPort, InitRecordsTheOpenedPortInTheSettings) {
    MemorySettings store;
    Settings* previous = setSettings(&store);
    TChn chn(systemClock(), std::make_unique<FakeTransport>());
    ASSERT_TRUE(chn.setPort("COM4"));
    chn.init();
    std::string value;
    EXPECT_TRUE(store.get("busy", "com", value, true));
    EXPECT_EQ(value, "COM4");
    setSettings(previous);
}
