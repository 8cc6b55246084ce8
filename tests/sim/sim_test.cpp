/*
 * These tests check the simulated bus directly through SimBus::handle and RequestParser, and
 * in-process under a TChn through SimTransport with a manual clock. They also use a real
 * pseudo-terminal through SimOnPty. They cover module spec parsing, identity frames and checksums,
 * and memory in pages of 33 eight-byte records read by record or by 128-byte half page. They also
 * cover users and their maps, status, version and clock answers, cards, door and converter,
 * recovery from injected faults, and ports that close on hang-up or are held by one link. The
 * event area and its wrap at 24,576 are tested too, along with generated, seeded events and
 * clear-events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>

#include "core/link/chn.hpp"
#include "core/link/ports.hpp"
#include "core/link/termios_port.hpp"
#include "sim/lib/control.hpp"
#include "sim/lib/pty_sim.hpp"
#include "sim/lib/sim_transport.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;
using namespace vorta::sim;
using Bytes = std::vector<std::uint8_t>;

namespace {

// A bad spec is recorded as a non-fatal failure with the parser's error. The default ModuleSpec is
// returned so the test can continue.
ModuleSpec spec(const std::string& text) {
    std::string err;
    auto s = parseModuleSpec(text, err);
    EXPECT_TRUE(s.has_value()) << err;
    return s.value_or(ModuleSpec{});
}

// A link connected in-process to a simulated bus, with a manual clock.
struct SimLink : ::testing::Test {
    ManualClock clock;
    ManualWaiter waiter{clock};
    SimBus bus{clock};
    // A non-owning pointer, kept after ownership moves into chn so tests can set faults. It stays
    // valid as long as chn lives.
    SimTransport* transport = nullptr;
    std::unique_ptr<TChn> chn;

    void SetUp() override {
        auto t = std::make_unique<SimTransport>(bus);
        transport = t.get();
        chn = std::make_unique<TChn>(clock, std::move(t), &waiter);
        ASSERT_TRUE(chn->setPort("sim"));
        ASSERT_TRUE(chn->init());
    }
};

} // namespace

// The identity answer carries the serial, then each byte's bitwise complement, for example 0x12
// with 0xED and 0x78 with 0x87.
TEST(SimBusCore, IdentityAnswerCarriesSerialAndComplements) {
    SimBus bus;
    bus.addModule(spec("5,serial=12345678"));
    const Bytes req = {0xFF, 0xFF, 0x05, 0x02, 0x05, 0x0A};
    EXPECT_EQ(bus.handle(req),
              buildFrame(Marker::Module, 5, 0x05, {0x12, 0x34, 0x56, 0x78, 0xED, 0xCB, 0xA9, 0x87}));
    const Bytes otherAddress = {0xFF, 0xFF, 0x06, 0x02, 0x05, 0x0B};
    // A request to an absent address, or with a flipped checksum bit, gets an empty answer, not an
    // error frame.
    EXPECT_TRUE(bus.handle(otherAddress).empty());
    Bytes badSum = req;
    badSum.back() ^= 1;
    EXPECT_TRUE(bus.handle(badSum).empty());
}

TEST(SimBusCore, ModuleTextsAreParsedOrRefused) {
    std::string err;
    const auto s =
        parseModuleSpec("17,serial=0A0B0C0D,fw=v2.05,model=C2W-P,sysid=ABCD,badcomp,events=40", err);
    ASSERT_TRUE(s.has_value()) << err;
    EXPECT_EQ(s->address, 17);
    EXPECT_EQ(s->serial, (std::array<std::uint8_t, 4>{0x0A, 0x0B, 0x0C, 0x0D}));
    EXPECT_EQ(s->firmware, "v2.05");
    // Model "C2W-P" parses to 4.
    EXPECT_EQ(s->model, 4);
    EXPECT_FALSE(s->factory);
    // The identifier's characters, then 0xFF, as a registered module holds it.
    EXPECT_EQ(s->systemId, (std::array<std::uint8_t, 10>{'A', 'B', 'C', 'D', 255, 255, 255, 255, 255, 255}));
    EXPECT_TRUE(s->brokenComplement);
    EXPECT_EQ(s->events, 40);
    // The refused specs are address 0 or 256, a non-number, firmware without a leading v, a serial
    // of fewer than 8 hex digits, and an unknown key.
    for (const char* bad : {"0", "256", "x", "5,fw=3.01", "5,serial=123", "5,color=red"})
        EXPECT_FALSE(parseModuleSpec(bad, err).has_value()) << bad;
}

TEST_F(SimLink, MemoryRoundTripsThroughRecordsAndHalfPages) {
    bus.addModule(spec("9"));
    std::array<std::uint8_t, 128> block{};
    for (int i = 0; i < 128; ++i)
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // Half page 1 is records 16..31, and block byte i is written with value i.
    EXPECT_EQ(chn->wrBlock(9, 700, 1, block), SND_OK);
    std::array<std::uint8_t, 8> cell{};
    // Record 17 holds bytes 8..15 of that half page, hence the values 8..15.
    EXPECT_EQ(chn->rdCell(9, 700, 17, cell), SND_OK); // record 17 = second record of half 1
    EXPECT_EQ(cell, (std::array<std::uint8_t, 8>{8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(chn->wrCell(9, 700, 16, {7, 7, 7, 7, 7, 7, 7, 7}), SND_OK);
    std::array<std::uint8_t, 128> back{};
    EXPECT_EQ(chn->rdBlock(9, 700, 1, back), SND_OK);
    EXPECT_EQ(back[0], 7);
    EXPECT_EQ(back[8], 8);
    EXPECT_EQ(chn->cmd16(9, 700), SND_OK); // page erase
    EXPECT_EQ(chn->rdCell(9, 700, 17, cell), SND_OK);
    EXPECT_EQ(cell[0], 0xFF);
    // Records are numbered 0..32, so record 40 gets no answer.
    EXPECT_EQ(chn->rdCell(9, 700, 40, cell), SND_TIMEOUT); // a page has 33 records
}

TEST_F(SimLink, UsersAreStoredByIndexWithPresenceMapAndSlotBitmap) {
    bus.addModule(spec("4"));
    std::array<std::uint8_t, 38> rec{};
    rec.fill(0x20);
    rec[6] = 0x00;
    rec[7] = 0x2A; // user identifier 42
    std::uint8_t seq = 0;
    EXPECT_EQ(chn->wrUser(4, 130, rec, seq), SND_OK);
    std::array<std::uint8_t, 38> back{};
    EXPECT_EQ(chn->rdUser(4, 130, back), SND_OK);
    EXPECT_EQ(back, rec);
    std::array<std::uint8_t, 16> map{};
    // Slice 1 covers users 128..255. User 130 is third in the slice, so it is bit 2 (0x04) of the
    // slice's last byte, since the bytes run in reverse.
    EXPECT_EQ(chn->rdUserMap(4, 1, map), SND_OK); // users 128..255
    EXPECT_EQ(map[15], 0x04);                     // the slice's first eight users sit in its last byte
    EXPECT_EQ(map[0], 0x00);
    std::array<std::uint8_t, 8> bitmap{};
    // Each bitmap record covers 64 users: 130 = 2×64 + 2, giving record 2, byte 0, bit 2. Occupied
    // slots are marked by a cleared bit.
    EXPECT_EQ(chn->rdCell(4, 253, 2, bitmap), SND_OK); // user index 130: record 2, byte 0, bit 2 clear
    EXPECT_EQ(bitmap[0], 0xFB);
    std::array<std::uint8_t, 38> erase{};
    erase.fill(0xFF);
    // Writing an all-0xFF record removes the user.
    EXPECT_EQ(chn->wrUser(4, 130, erase, seq), SND_OK);
    EXPECT_FALSE(bus.module(4)->userPresent(130));
}

TEST_F(SimLink, StatusClockVersionAndEvents) {
    bus.addModule(spec("3,sysid=SYSTEM0001,fw=v2.05,model=C2W-P"));
    SimModule& m = *bus.module(3);
    m.setStatusBit(6, 0x80, true);
    for (int i = 0; i < 40; ++i)
        m.addEvent({1, 2, 3, 4, 5, 6, 7, static_cast<std::uint8_t>(i)});
    std::array<std::uint8_t, 41> st{};
    ASSERT_EQ(chn->rdStatusEx(3, st), SND_OK);
    EXPECT_EQ(st[3], '&');
    EXPECT_EQ(std::string(st.begin() + 9, st.begin() + 19), "SYSTEM0001");
    // The event count is big-endian in bytes 27..28, and status bytes start at byte 31.
    EXPECT_EQ(st[27] * 256 + st[28], 40);
    EXPECT_EQ(st[31 + 6], 0x80);
    EventCounter ec;
    ASSERT_EQ(chn->rdEventCounter(3, ec), SND_OK);
    // One slot per 32-event page is skipped: 40 + 40/32 = 41.
    EXPECT_EQ(ec.writeIndex, 41);
    std::array<std::uint8_t, 8> ev{};
    // Events 0..31 fill page 256 records 0..31, and record 32 is left empty, so event 32 opens
    // page 257.
    EXPECT_EQ(chn->rdCell(3, 257, 0, ev), SND_OK); // event 32 starts the second page
    EXPECT_EQ(ev[7], 32);
    std::array<std::uint8_t, 14> ver{};
    ASSERT_EQ(chn->rdVersion(3, ver), SND_OK);
    EXPECT_EQ(ver[0], 0xC0 | ('2' & 0x3F));
    EXPECT_EQ(std::string(ver.begin() + 1, ver.begin() + 11), "0520160805");
    EXPECT_EQ(chn->wrClock(3, LocalDateTime{2018, 1, 2, 9, 5, 7, 0}), SND_OK);
    std::array<std::uint8_t, 12> clk{};
    ASSERT_EQ(chn->rdClock(3, clk), SND_OK);
    // The clock answer's bytes 5..11 are checked after the write of 2018-01-02 09:05:07.
    EXPECT_EQ(Bytes(clk.begin() + 5, clk.end()), (Bytes{0x18, 0x01, 0x02, 0x02, 0x09, 0x05, 0x07}));
}

TEST_F(SimLink, CardsDoorAndConverter) {
    bus.addModule(spec("8"));
    bus.module(8)->presentCard('B', {1, 2, 3, 4, 5}, true);
    CardRead card;
    // presentCard with the iButton flag reads as kind D.
    EXPECT_TRUE(chn->rdCard(8, card, 100, 1000));
    EXPECT_EQ(card.id, (std::array<std::uint8_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(card.reader, 'B');
    EXPECT_EQ(card.kind, 'D');
    EXPECT_EQ(chn->readerCommand(8, 'B', 7800, false), SND_OK);
    // A card placed with presentCard is gone after a reader command, and the read shows an
    // all-zero identifier.
    EXPECT_TRUE(chn->rdCard(8, card, 100, 1000));
    EXPECT_EQ(card.id, (std::array<std::uint8_t, 5>{}));
    EXPECT_EQ(chn->SET_DOOR_UNB_ON(8), SND_OK);
    EXPECT_TRUE(bus.module(8)->doorUnblocked());
    EXPECT_EQ(chn->probeConverter(), SND_OK);
    EXPECT_EQ(chn->converterCmd({0, 0x0F, 0xFF, 0}), SND_OK);
    EXPECT_EQ(bus.converterSignal(), (std::array<std::uint8_t, 4>{0, 0x0F, 0xFF, 0}));
    bus.setConverterPresent(false);
    // A converter marked absent no longer answers the probe.
    EXPECT_EQ(chn->probeConverter(), SND_TIMEOUT);
}

TEST_F(SimLink, DroppedAndCorruptedAnswersAreRecoveredByResending) {
    bus.addModule(spec("2"));
    Faults f;
    f.dropPercent = 30;
    f.corruptPercent = 20;
    f.noiseBytes = 3;
    f.fragment = true;
    f.seed = 7;
    // The fixed seed makes the sequence of drops and corruptions repeatable.
    transport->faults().set(f);
    for (int i = 0; i < 30; ++i) {
        std::array<std::uint8_t, 8> id{};
        ASSERT_EQ(chn->rdIdent(2, id, 100, 5000), SND_OK) << i;
    }
    // Every read succeeded, yet more than 30 requests were sent, so some of them were resends.
    EXPECT_GT(chn->counters(2).sent, 30);
}

TEST_F(SimLink, ModuleOffTheBusAndBrokenComplementsAreNotFound) {
    bus.addModule(spec("3"));
    bus.addModule(spec("4,badcomp"));
    bus.setOnBus(3, false);
    std::array<std::uint8_t, 8> id{};
    EXPECT_EQ(chn->rdIdent(3, id, 100, 300), SND_TIMEOUT);
    // Both an off-bus module and one with broken complements look absent to rdIdent.
    EXPECT_EQ(chn->rdIdent(4, id, 100, 300), SND_TIMEOUT);
    bus.setOnBus(3, true);
    EXPECT_EQ(chn->rdIdent(3, id, 100, 300), SND_OK);
}

TEST(SimPty, LinkTalksToTheSimulatorOverARealPseudoTerminal) {
    SimOnPty sim({"3", "17,serial=0A0B0C0D"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    TChn chn; // the real serial port
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    std::array<std::uint8_t, 8> id{};
    EXPECT_EQ(chn.rdIdent(17, id, 200, 2000), SND_OK);
    EXPECT_EQ(id[3], 0x0D);
    std::array<std::uint8_t, 128> block{};
    // Half 0 of page 0.
    EXPECT_EQ(chn.rdBlock(3, 0, 0, block), SND_OK);
    EXPECT_EQ(block[32], 118); // the options page's fixed "v"
    chn.Close();
}

TEST(SimPty, AnswersInPiecesOverTheTerminalAreTakenWithoutResending) {
    PtyOptions o;
    o.faults.fragment = true;
    o.faults.noiseBytes = 2;
    o.faults.seed = 11;
    SimOnPty sim({"3"}, o);
    ASSERT_TRUE(sim.ok()) << sim.error();
    TChn chn;
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    int requests = 0;
    for (int i = 0; i < 60; ++i) {
        std::array<std::uint8_t, 8> id{};
        ASSERT_EQ(chn.rdIdent(3, id, 1000, 5000), SND_OK) << i;
        std::array<std::uint8_t, 128> block{};
        ASSERT_EQ(chn.rdBlock(3, i, 1, block), SND_OK) << i;
        requests += 2;
    }
    // Because the handled count equals the sent count, fragmented and noisy answers were assembled
    // without any resend.
    EXPECT_EQ(sim.pty().requestsHandled(), requests); // every answer taken the first time
    EXPECT_EQ(chn.counters(3).sent, requests);
    chn.Close();
}

TEST(SimPty, PortClosesItselfWhenTheSimulatorGoesAway) {
    SimOnPty sim({"3"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    TChn chn;
    ASSERT_TRUE(chn.setPort(sim.devicePath()));
    ASSERT_TRUE(chn.init());
    sim.stop();
    // Reads on a hung-up terminal fail; the port gives up after more than three in a row.
    std::array<std::uint8_t, 8> id{};
    // Reads on a hung-up terminal fail until the port closes itself. The cap of 50 stops the loop
    // if it never does.
    for (int i = 0; i < 50 && chn.isOpen(); ++i)
        chn.rdIdent(3, id, 50, 100);
    EXPECT_FALSE(chn.isOpen());

    // A new simulator: the link opens again (the worker's reopening of a faulty link).
    SimOnPty again({"3"});
    ASSERT_TRUE(again.ok()) << again.error();
    // The same TChn can open a new device after closing itself.
    ASSERT_TRUE(chn.setPort(again.devicePath()));
    ASSERT_TRUE(chn.init());
    EXPECT_EQ(chn.rdIdent(3, id, 200, 2000), SND_OK);
}

TEST(SimPty, OneLinkHoldsThePortUnderEveryNameUntilItCloses) {
    SimOnPty sim({"3"});
    ASSERT_TRUE(sim.ok()) << sim.error();
    vorta::test::TempDir dir;
    const std::string other = (dir.path() / "COM9").string(); // another name of the same device
    // A symlink gives the same pseudo-terminal a second name.
    std::filesystem::create_symlink(sim.devicePath(), other);
    TChn first;
    ASSERT_TRUE(first.setPort(sim.devicePath()));
    ASSERT_TRUE(first.init());
    for (const std::string& name : {sim.devicePath(), other}) {
        TChn second;
        ASSERT_TRUE(second.setPort(name));
        EXPECT_FALSE(second.init()) << name;
        const PortDiagnosis d = diagnosePort(name);
        // The port is reported busy under both names, held by this very process.
        EXPECT_EQ(d.problem, PortProblem::Busy) << name;
        EXPECT_EQ(d.holderPid, static_cast<int>(::getpid())) << name;
    }
    first.Close();
    TChn after;
    ASSERT_TRUE(after.setPort(other));
    ASSERT_TRUE(after.init());
    std::array<std::uint8_t, 8> id{};
    EXPECT_EQ(after.rdIdent(3, id, 200, 2000), SND_OK);
}

TEST(SimBusCore, RequestParserFindsRequestsInPiecesAndSkipsBadOnes) {
    RequestParser p;
    // Two junk bytes, then a valid module request, a corrupted one and a converter request.
    Bytes stream = {0x00, 0x37};
    const Bytes a = buildRequest(Marker::Module, Bytes{5, 2, 0x0E});
    Bytes bad = buildRequest(Marker::Module, Bytes{6, 2, 0x0E});
    bad.back() ^= 1;
    const Bytes c = buildRequest(Marker::Converter, Bytes{0, 2, 0x05});
    for (const Bytes* part : std::initializer_list<const Bytes*>{&a, &bad, &c})
        stream.insert(stream.end(), part->begin(), part->end());
    std::vector<Bytes> frames;
    // The stream is fed three bytes at a time, so requests cross feed boundaries. Each frame is
    // returned without its first byte, and the corrupted request is dropped.
    for (std::size_t i = 0; i < stream.size(); i += 3)
        for (auto& f :
             p.feed(stream.data() + i, static_cast<int>(std::min<std::size_t>(3, stream.size() - i))))
            frames.push_back(f);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], Bytes(a.begin() + 1, a.end()));
    EXPECT_EQ(frames[1], Bytes(c.begin() + 1, c.end()));
}

namespace {
/// The local time a generated record names (its year code is the year mod 4).
LocalDateTime recordTime(const std::array<std::uint8_t, 8>& r, int year) {
    // The minute of day is made from the low 3 bits of r[2] and all of r[3]. The day is r[2] >> 3,
    // the month is the low nibble of r[1], and the seconds are the low 6 bits of r[4]. For
    // example, r[2] = 0x08 and r[3] = 0 give day 1 at 00:00.
    const int minute = (r[2] & 7) * 256 + r[3];
    return {year, r[1] & 0x0F, r[2] >> 3, minute / 60, minute % 60, r[4] & 0x3F, 0};
}
bool carriesUser(int kind) {
    // Kinds above 0xC0 are checked as the same kind minus 0xC0.
    const int k = kind > 0xC0 ? kind - 0xC0 : kind;
    for (const int u : {1, 2, 12, 13, 18, 20, 21, 23, 26, 27, 37, 140, 155})
        if (k == u)
            return true;
    return false;
}
} // namespace

TEST_F(SimLink, TheEventCounterWrapsAt24576AndTheMemoryWithIt) {
    bus.addModule(spec("3"));
    SimModule& m = *bus.module(3);
    // Pages 256..1023 are 768 pages of 32 events, which is 24,576, so event 24,576 wraps to the
    // first slot.
    for (int i = 0; i < 24'576 + 100; ++i)
        m.addEvent({1, 0x21, 0x08, 0, 0, static_cast<std::uint8_t>(i >> 8), static_cast<std::uint8_t>(i), 0});
    EventCounter ec;
    ASSERT_EQ(chn->rdEventCounter(3, ec), SND_OK);
    EXPECT_EQ(ec.count, 100);
    // After the wrap, only 100 events count, and their write index skips one slot per full page:
    // 100 + 3.
    EXPECT_EQ(ec.writeIndex, 103); // 100 + 100 div 32
    std::array<std::uint8_t, 8> ev{};
    ASSERT_EQ(chn->rdCell(3, 256, 0, ev), SND_OK);
    EXPECT_EQ(ev[5] * 256 + ev[6], 24'576) << "event 24,576 took the first slot again";
    ASSERT_EQ(chn->rdCell(3, 1023, 31, ev), SND_OK);
    EXPECT_EQ(ev[5] * 256 + ev[6], 24'575) << "the last slot of the last page holds event 24,575";
    ASSERT_EQ(chn->rdCell(3, 1023, 32, ev), SND_OK);
    EXPECT_EQ(ev[0], 0xFF) << "slot 32 of a page is never written";
}

TEST_F(SimLink, GeneratedEventsAreDatedByTheModuleClockAndVariedBySeed) {
    // Events are 37 s apart, ending now. 299 × 37 s puts the first events late on the previous
    // day, in 2025.
    clock.setLocal({2026, 1, 1, 0, 1, 0, 0}); // the first events fall in the year before
    bus.addModule(spec("3,events=300"));
    bus.addModule(spec("4,events=300,evseed=3"));
    bus.addModule(spec("5,events=300"));
    SimModule& m = *bus.module(3);
    EXPECT_EQ(m.eventCount(), 300);
    std::set<int> kinds;
    std::set<int> details;
    for (int i = 0; i < 300; ++i) {
        // This skips slot 32 of each page, for example i = 40 gives pos 41, which is page 257,
        // record 8.
        const int pos = i + i / 32;
        std::array<std::uint8_t, 8> r{};
        std::copy_n(m.record(256 + pos / 33, pos % 33), 8, r.begin());
        const std::int64_t at = clock.localUnixNow() - static_cast<std::int64_t>(299 - i) * 37;
        const LocalDateTime expected = fromLocalUnix(at);
        EXPECT_EQ(recordTime(r, expected.year), expected) << i;
        // The high nibble of r[1] is the year mod 4.
        EXPECT_EQ(r[1] >> 4, expected.year % 4) << i;
        EXPECT_TRUE(r[0] != 100 && r[0] != 115 && r[0] != 0xFF) << i;
        const int user = r[5] * 256 + r[6];
        // The user field is non-zero exactly for the kinds that carriesUser lists.
        EXPECT_EQ(user != 0, carriesUser(r[0])) << "kind " << int(r[0]);
        kinds.insert(r[0]);
        details.insert(r[7]);
    }
    EXPECT_GE(kinds.size(), 20u);
    EXPECT_GE(details.size(), 100u);
    const auto firstRecord = [&](int a) {
        const std::uint8_t* p = bus.module(a)->record(256, 0);
        return std::vector<std::uint8_t>(p, p + 8 * 32);
    };
    // The events of module 4, made with seed 3, match module 3, whose own events use the default.
    // Module 5's events differ.
    EXPECT_EQ(firstRecord(3), firstRecord(4)) << "seed 3 is what address 3 uses";
    EXPECT_NE(firstRecord(3), firstRecord(5));
}

TEST_F(SimLink, ClearEventsErasesMemoryAndCounterAndTheLastCmd1AIsKept) {
    bus.addModule(spec("3,events=70"));
    ASSERT_EQ(chn->cmd1A(3, 0x1234), SND_OK);
    FaultInjector faults;
    // The last cmd1A value is reported in decimal: 0x1234 is 4660.
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "cmd1a 3"), "4660");
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "counter 3"), "70");
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "clear-events 3"), "ok");
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "counter 3"), "0");
    // Every record of pages 256..1023, including slot 32, must read 0xFF after clear-events.
    for (int p = 256; p < 1024; ++p)
        for (int r = 0; r < 33; ++r)
            ASSERT_EQ(bus.module(3)->record(p, r)[0], 0xFF) << p << " " << r;
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "cmd1a 4"), "error: no such module");
    bus.addModule(spec("4"));
    // A module that exists but never got cmd1A answers "none", while an absent address is an
    // error.
    EXPECT_EQ(controlCommand(bus, faults, nullptr, "cmd1a 4"), "none");
}
