/*
 * Drives one TKloc at address 5 through supervision with a ManualClock and FakeRequests. The
 * covered steps are link loss and recovery, registration and identity from status answers, and
 * change flags from marker bytes. Module info and firmware checks, BCD clock bytes, the status
 * table and PC-side change detection follow. The last steps are own-write times kept in settings,
 * job queueing, redraw and reset. LiveFixture captures log lines and restores the previous sink on
 * destruction. Its context declares two modules and the system id kSystemId.
 */
#include <gtest/gtest.h>

#include "core/controller/kloc.hpp"
#include "core/controller/models.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "tests/core/controller/fake_requests.hpp"

using namespace vorta;
using vorta::test::FakeRequests;

namespace {

const std::array<std::uint8_t, 10> kSystemId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// The same serial is stored in the fixture's record, so default status answers match its identity.
const std::array<std::uint8_t, 4> kSerial = {0x11, 0x22, 0x33, 0x44};

// Keeps every log line so tests can check the last message.
struct CaptureLog : LogSink {
    std::vector<std::string> lines;
    void write(std::string_view t) override { lines.emplace_back(t); }
};

// A status answer of a module with 10 status bytes.
std::array<std::uint8_t, 41> statusAnswer(std::array<std::uint8_t, 10> id = kSystemId,
                                          std::array<std::uint8_t, 4> serial = kSerial,
                                          std::array<std::uint8_t, 10> status = {}) {
    // Layout: a[3] = '&', serial in 5..8, system id in 9..18, marker bytes 19..26 all 255, the
    // event count big-endian in 27..28, and ten status bytes in 31..40.
    std::array<std::uint8_t, 41> a{};
    a[3] = '&';
    std::copy(serial.begin(), serial.end(), a.begin() + 5);
    std::copy(id.begin(), id.end(), a.begin() + 9);
    for (int i = 19; i < 27; ++i)
        a[static_cast<std::size_t>(i)] = 255; // marker: nothing changed, never written
    a[27] = 0x01;
    a[28] = 0x00; // 256 events
    std::copy(status.begin(), status.end(), a.begin() + 31);
    return a;
}

struct LiveFixture : ::testing::Test {
    ManualClock clock;
    CaptureLog log;
    // Members initialise in declaration order, so log exists before it is installed here.
    LogSink* oldLog = setLogSink(&log);
    TKloc k{clock};
    SupervisionContext ctx;
    FakeRequests bus;

    LiveFixture() {
        k.createModule(5, "m", "d");
        k.record().setSerial(kSerial);
        ctx.moduleCount = 2;
        ctx.systemId = kSystemId;
        ctx.configName = "biuro";
    }
    ~LiveFixture() override { setLogSink(oldLog); }
};

} // namespace

// Never below 30000 ms, otherwise 10000 ms per module: 5 modules give 50000 and 255 give 2550000.
TEST(LossTime, GrowsWithTheNumberOfModules) {
    EXPECT_EQ(lossTimeMs(1), 30000);
    EXPECT_EQ(lossTimeMs(2), 30000);
    EXPECT_EQ(lossTimeMs(3), 30000);
    EXPECT_EQ(lossTimeMs(5), 50000);
    EXPECT_EQ(lossTimeMs(255), 2550000);
}

TEST_F(LiveFixture, LinkIsLostAfterTheLossTimeAndRegainedByAnAnswer) {
    k.noteAnswer(true);
    EXPECT_EQ(k.link(), 1);
    EXPECT_EQ(k.changeFlags() & kChgNotAnswered, 0);
    clock.advanceMs(30000);
    // Exactly the loss time still counts as linked; one millisecond more loses the link and logs
    // the loss.
    EXPECT_TRUE(k.checkLink(2)); // exactly the loss time: still there, asked every 10 s
    EXPECT_EQ(k.link(), 1);
    clock.advanceMs(1);
    k.checkLink(2);
    EXPECT_EQ(k.link(), 0);
    EXPECT_EQ(log.lines.back(), "Zanik polaczenia z mod = 5");
    k.noteAnswer(true);
    EXPECT_EQ(k.link(), 1);
    EXPECT_EQ(log.lines.back(), "Uzyskano polaczenia z mod = 5");
}

TEST_F(LiveFixture, FiveModulesWaitFiftySecondsAndALostModuleIsAskedEveryThirtySeconds) {
    k.noteAnswer(true);
    clock.advanceMs(50000);
    k.checkLink(5);
    EXPECT_EQ(k.link(), 1);
    clock.advanceMs(1);
    // Once lost, checks come due 30000 ms apart: true at 80000 ms and 110000 ms after the answer,
    // false at 109999 ms.
    EXPECT_FALSE(k.checkLink(5)); // lost; the last check was just now
    EXPECT_EQ(k.link(), 0);
    clock.advanceMs(29999);
    EXPECT_TRUE(k.checkLink(5));
    clock.advanceMs(29999);
    EXPECT_FALSE(k.checkLink(5));
    clock.advanceMs(1);
    EXPECT_TRUE(k.checkLink(5));
}

TEST_F(LiveFixture, AnswersWithTheLinkClosedDoNotCount) {
    // An answer that comes while the link is closed leaves the link at 0 and keeps
    // kChgNotAnswered.
    k.noteAnswer(false);
    EXPECT_EQ(k.link(), 0);
    EXPECT_EQ(k.changeFlags() & kChgNotAnswered, kChgNotAnswered);
}

TEST_F(LiveFixture, FactoryModuleIsRegistrationOneWhateverItsSerial) {
    // An all-255 system id marks a factory module whatever its serial, so its identity stays
    // unknown and it is not registered.
    std::array<std::uint8_t, 10> factory;
    factory.fill(255);
    k.noteAnswer(true);
    k.takeStatus(statusAnswer(factory), ctx, nullptr);
    EXPECT_EQ(k.registration(), kRegFactory);
    EXPECT_EQ(k.identity(), kIdUnknown);
    k.evaluateState(ctx);
    EXPECT_EQ(k.moduleState(), kModNotRegistered);
}

TEST_F(LiveFixture, ForeignSystemIdentifierIsRegistrationTwo) {
    auto other = kSystemId;
    // A difference in the last byte alone is enough to make the id foreign.
    other[9] = 99; // only the last byte differs
    k.takeStatus(statusAnswer(other), ctx, nullptr);
    EXPECT_EQ(k.registration(), kRegForeign);
}

TEST_F(LiveFixture, RightIdentifierWithAnotherSerialIsIdentityOneAndNotRegistered) {
    k.noteAnswer(true);
    // The right system id with serial 9,9,9,9 is registered as own, but its identity is
    // kIdSerialDiffers, so it is not registered as a module.
    k.takeStatus(statusAnswer(kSystemId, {9, 9, 9, 9}), ctx, nullptr);
    EXPECT_EQ(k.registration(), kRegOwn);
    EXPECT_EQ(k.identity(), kIdSerialDiffers);
    k.evaluateState(ctx);
    EXPECT_EQ(k.moduleState(), kModNotRegistered);
}

TEST_F(LiveFixture, OwnModuleWithItsSerialIsRegisteredAndDecoded) {
    k.noteAnswer(true);
    // Status bytes are set to show supply, alarm bits, door state and edit mode together.
    // alarmTable[11] is row 12 of the alarm table, module tamper.
    std::array<std::uint8_t, 10> status{};
    status[5] = 164;      // supply
    status[6] = 128 | 32; // tamper of the module (alarm), door unblocked (state)
    status[2] = 0x02;     // door unblocked
    status[9] = 1;        // edit mode
    // The bus answers a clock, so takeStatus can read it from the bus when the module becomes
    // registration 3.
    bus.clockBytes = encodeClockBytes({2026, 12, 12, 13, 0, 0});
    k.takeStatus(statusAnswer(kSystemId, kSerial, status), ctx, &bus);
    const TKlocLive l = k.liveSnapshot();
    EXPECT_EQ(l.registration, kRegOwn);
    EXPECT_EQ(l.identity, kIdMatches);
    EXPECT_EQ(l.moduleState, kModRegistered);
    EXPECT_EQ(l.eventCount, 256);
    EXPECT_EQ(l.eventWriteIndex, 264);
    EXPECT_NEAR(l.power.voltage, 10.02, 0.005);
    EXPECT_EQ(l.power.editMode, 1);
    EXPECT_EQ(l.doorUnblocked, 1);
    EXPECT_EQ(l.alarmBits, kAlarmAlarm | kAlarmState);
    EXPECT_EQ(l.alarmTable[11].active, 1);
    EXPECT_EQ(l.alarmTable[11].text, "ST_sabotKKD");
    EXPECT_NE(l.moduleClock, 0); // entering registration 3 makes the clock due at once
}

TEST_F(LiveFixture, WriteOnlyChangedGivesSynchronisedWhenThePcHasNoChanges) {
    // With writeOnlyChanged and no PC-side changes, the module counts as synchronised. A PC option
    // edit brings it back to registered.
    ctx.writeOnlyChanged = true;
    k.noteAnswer(true);
    k.takeStatus(statusAnswer(), ctx, nullptr);
    EXPECT_EQ(k.moduleState(), kModSynchronised);
    k.changeOptionBits(1, 40);
    k.evaluateState(ctx);
    EXPECT_EQ(k.moduleState(), kModRegistered);
    EXPECT_NE(k.changeFlags() & kChgPcOptions, 0);
}

TEST_F(LiveFixture, LostLinkEvaluatesToNoLink) {
    // A matching status answer on its own sets the link. After 30001 ms with two modules,
    // evaluation gives kModNoLink.
    k.takeStatus(statusAnswer(), ctx, nullptr); // sets link with the matching identity
    k.evaluateState(ctx);
    EXPECT_EQ(k.moduleState(), kModRegistered);
    clock.advanceMs(30001);
    k.checkLink(2);
    k.evaluateState(ctx);
    EXPECT_EQ(k.moduleState(), kModNoLink);
}

// A cleared bit in marker byte 0 means that category changed in the module. Bytes 1..6 are the
// last PC write, little-endian: 01..06 gives 0x060504030201.
TEST_F(LiveFixture, MarkerByteZeroDecidesTheModuleChangeFlags) {
    std::array<std::uint8_t, 8> m = {0x0E, 1, 2, 3, 4, 5, 6, 1};
    EXPECT_EQ(k.takeMarker(m), 1);
    EXPECT_EQ(k.changeFlags() & kChgModuleAny, kChgModule | kChgModuleOptions);
    EXPECT_EQ(k.liveSnapshot().moduleLastPcWrite, 0x060504030201LL);
    EXPECT_EQ(k.changeSummary() & kSumModuleChanges, kSumModuleChanges);

    m[0] = 0x00; // every category changed
    k.takeMarker(m);
    EXPECT_EQ(k.changeFlags() & kChgModuleAny, kChgModuleAny);
    m[0] = 0x0E; // bits 1..3 set again: their flags stay as they were
    k.takeMarker(m);
    EXPECT_EQ(k.changeFlags() & kChgModuleAny, kChgModuleAny);

    // 0xFF clears every module change flag, and an all-255 marker sets the last PC write to 0.
    m[0] = 0xFF;
    k.takeMarker(m);
    EXPECT_EQ(k.changeFlags() & kChgModuleAny, 0);
    EXPECT_EQ(k.changeSummary() & kSumModuleChanges, 0);
    std::array<std::uint8_t, 8> blank;
    blank.fill(255);
    k.takeMarker(blank);
    EXPECT_EQ(k.liveSnapshot().moduleLastPcWrite, 0);
}

// The low nibble of byte 0 and chars 1..2 give firmware 202, shown as v2.02; chars 3..10 give the
// build date 20110105. A bad digit invalidates the whole info, but a bad date digit only zeroes
// the date.
TEST(ModuleInfoDecoding, VariantBitsModelAndFirmware) {
    const std::array<std::uint8_t, 14> info = {0xF2, '0', '2', '2', '0', '1', '1',
                                               '0',  '1', '0', '5', 'K', 'K', 'D'};
    const auto m = decodeModuleInfo(info);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->powerVariant);
    EXPECT_TRUE(m->wiegandVariant);
    EXPECT_EQ(m->model(), 4);
    EXPECT_EQ(modelName(m->model()), "VORTA-C2W-P");
    EXPECT_EQ(m->firmware, 202);
    EXPECT_EQ(m->buildDate, 20110105);
    EXPECT_EQ(m->versionText, "KKD  v2.02  2011-01-05");

    auto bad = info;
    bad[1] = 'x';
    EXPECT_FALSE(decodeModuleInfo(bad).has_value());
    bad = info;
    bad[0] = 0;
    EXPECT_FALSE(decodeModuleInfo(bad).has_value());
    bad = info;
    bad[5] = '?';
    EXPECT_EQ(buildDateOf(bad), 0);
}

TEST_F(LiveFixture, ReadModuleInfoSetsListTextAndModelBit) {
    // Byte 0 0x33 with '0','1' gives firmware 301. Its variant bits give model VORTA-C2, and bit 0
    // of the record's model bits is set.
    bus.version = {0x33, '0', '1', '2', '0', '1', '6', '0', '8', '0', '5', 'K', 'K', 'D'};
    ASSERT_TRUE(k.readModuleInfo(bus));
    const auto l = k.liveSnapshot();
    EXPECT_EQ(l.power.firmware, 301);
    EXPECT_EQ(l.power.valid, 1);
    EXPECT_EQ(l.power.listText, "Lista modułów  VORTA-C2   KKD  v3.01  2016-08-05");
    EXPECT_EQ(k.record().modelBits() & 1, 1); // not the wiegand variant
    EXPECT_EQ(l.clockScratch[0], 12);         // BCD 0x12 converted
    EXPECT_EQ(k.checkFirmware(), FirmwareCheck::Ok);

    // A rejected read keeps the firmware value from the last good read.
    bus.version->at(2) = 'z'; // a bad version character keeps the firmware version
    EXPECT_FALSE(k.readModuleInfo(bus));
    EXPECT_EQ(k.liveSnapshot().power.firmware, 301);
}

TEST_F(LiveFixture, FirmwareChecks) {
    struct Case {
        std::array<std::uint8_t, 14> info;
        FirmwareCheck want;
        std::uint8_t oldFlag;
    } cases[] = {
        {{0x33, '0', '1', '2', '0', '1', '6', '0', '8', '0', '5', 'K', 'K', 'D'}, FirmwareCheck::Ok, 0},
        {{0x32, '0', '2', '2', '0', '1', '6', '0', '8', '0', '5', 'K', 'K', 'D'}, FirmwareCheck::TooOld, 0},
        {{0x34, '0', '0', '2', '0', '1', '6', '0', '8', '0', '5', 'K', 'K', 'D'},
         FirmwareCheck::Unsupported,
         0},
        {{0xF3, '0', '1', '2', '0', '1', '1', '0', '1', '0', '4', 'K', 'K', 'D'}, FirmwareCheck::TooOld, 1},
        {{0xF3, '0', '1', '2', '0', '1', '1', '0', '1', '0', '5', 'K', 'K', 'D'}, FirmwareCheck::Ok, 1},
    };
    // Case results: 301 built 2016 is Ok, 202 is TooOld and 400 is Unsupported. 301 with 0xF3
    // built 2011-01-04 is TooOld and built 2011-01-05 is Ok, and both 0xF3 cases set oldFirmware.
    for (const auto& c : cases) {
        TKloc m(clock);
        m.createModule(1, "m", "d");
        bus.version = c.info;
        m.readModuleInfo(bus);
        EXPECT_EQ(m.checkFirmware(), c.want) << c.info[0] << c.info[2] << c.info[10];
        EXPECT_EQ(m.liveSnapshot().oldFirmware, c.oldFlag) << c.info[0] << c.info[2] << c.info[10];
    }
    TKloc unknown(clock); // nothing read yet: compatible
    EXPECT_EQ(unknown.checkFirmware(), FirmwareCheck::Ok);
    EXPECT_EQ(firmwareNoticeText(FirmwareCheck::TooOld),
              "Zaktualizuj oprogramowanie modułów do wersji v3.01 05.08.2016 lub nowszej!");
    EXPECT_EQ(firmwareNoticeText(FirmwareCheck::Ok), "");
}

// Bytes are year, month, day, day of week, hour, minute and second in packed decimal; 2018-01-02
// is a Tuesday, day 2. The broken cases are month 0, day 0, weekday 8, weekday 0 and hour 61.
TEST(ClockBytes, PackedDecimalRoundTripAndPlausibility) {
    const LocalDateTime t{2018, 1, 2, 9, 5, 7};
    const auto b = encodeClockBytes(t);
    EXPECT_EQ(b, (std::array<std::uint8_t, 7>{0x18, 0x01, 0x02, 0x02, 0x09, 0x05, 0x07}));
    const auto c = decodeClockBytes(b);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->at, t);
    EXPECT_EQ(c->dayOfWeek, 2);
    for (auto broken : {std::array<std::uint8_t, 7>{0x18, 0x00, 0x02, 0x02, 0x09, 0x05, 0x07},
                        std::array<std::uint8_t, 7>{0x18, 0x01, 0x00, 0x02, 0x09, 0x05, 0x07},
                        std::array<std::uint8_t, 7>{0x18, 0x01, 0x02, 0x08, 0x09, 0x05, 0x07},
                        std::array<std::uint8_t, 7>{0x18, 0x01, 0x02, 0x00, 0x09, 0x05, 0x07},
                        std::array<std::uint8_t, 7>{0x18, 0x01, 0x02, 0x02, 0x61, 0x05, 0x07}})
        EXPECT_FALSE(decodeClockBytes(broken).has_value());
}

// 2026-03-04 is a Wednesday, so the day of week reads 3. setClock writes the PC's local time, and
// an unanswered read resets the module clock to 0.
TEST_F(LiveFixture, ClockReadSetClockAndUnansweredClock) {
    bus.clockBytes = encodeClockBytes({2026, 3, 4, 5, 6, 7});
    EXPECT_EQ(k.readClock(bus), kReqOk);
    EXPECT_EQ(k.moduleClock(), toLocalUnix({2026, 3, 4, 5, 6, 7}));
    EXPECT_EQ(k.liveSnapshot().dayOfWeek, 3); // a Wednesday
    k.setClock(bus);
    ASSERT_EQ(bus.clockWrites.size(), 1u);
    EXPECT_EQ(bus.clockWrites[0], clock.localNow());
    bus.clockBytes.reset();
    k.readClock(bus);
    EXPECT_EQ(k.moduleClock(), 0);
}

// With the module clock 120 s ahead, ten drift checks leave the flag clear and the eleventh sets
// it. A read in step with the PC clears both count and flag.
TEST_F(LiveFixture, ClockDriftSetsTheFlagAfterTenDeviations) {
    k.clockDrift(); // unread clock: no drift counted
    EXPECT_EQ(k.liveSnapshot().clockDeviationCount, 0);
    bus.clockBytes = encodeClockBytes(fromLocalUnix(clock.localUnixNow() + 120));
    k.readClock(bus);
    for (int i = 0; i < 10; ++i)
        k.clockDrift();
    EXPECT_EQ(k.liveSnapshot().clockDeviationFlag, 0);
    k.clockDrift();
    EXPECT_EQ(k.liveSnapshot().clockDeviationFlag, 1);
    bus.clockBytes = encodeClockBytes(clock.localNow());
    k.readClock(bus);
    k.clockDrift();
    EXPECT_EQ(k.liveSnapshot().clockDeviationFlag, 0);
    EXPECT_EQ(k.liveSnapshot().clockDeviationCount, 0);
}

// One readStatus acknowledges once. Tamper (state byte 6 = 128) lights entry 11 and door open
// (byte 1) lights entry 0. After both end, entry 11 stays at 1 while entry 0 returns to 0, and an
// inactive entry at state 2 is reset to 0 by decodeStatusTable.
TEST_F(LiveFixture, StatusTableEntriesFollowActivityAndAcknowledgement) {
    bus.state = std::array<std::uint8_t, 9>{};
    (*bus.state)[6] = 128; // tamper
    (*bus.state)[1] = 1;   // door open (no alarm kind)
    bus.clockBytes = encodeClockBytes(clock.localNow());
    ASSERT_EQ(k.readStatus(bus), kReqOk);
    EXPECT_EQ(bus.acks, 1);
    auto l = k.liveSnapshot();
    EXPECT_EQ(l.alarmBits, kAlarmAlarm);
    EXPECT_EQ(l.alarmTable[11].state, 1);
    EXPECT_EQ(l.alarmTable[0].state, 1);
    (*bus.state)[6] = 0;
    (*bus.state)[1] = 0;
    k.readStatus(bus);
    l = k.liveSnapshot();
    EXPECT_EQ(l.alarmBits, 0u);
    EXPECT_EQ(l.alarmTable[11].active, 0);
    EXPECT_EQ(l.alarmTable[11].state, 1); // ended without acknowledgement: stays 1
    EXPECT_EQ(l.alarmTable[0].state, 0);  // the open door entry always returns to 0
    k.withLive([](TKlocLive& x) { x.alarmTable[11].state = 2; });
    k.decodeStatusTable();
    EXPECT_EQ(k.liveSnapshot().alarmTable[11].state, 0);
}

// Without the extended status, the system id is read from option cells 15 (eight bytes) and 16
// (bytes 0..1), and identity comes from rdIdent. The ident's first four bytes equal kSerial, and
// each later byte is 0xFF minus the matching serial byte (0x11 and 0xEE). Altering one gives
// kIdMalformed, and a record without identity gives kIdNoSerial.
TEST_F(LiveFixture, OlderModulesAreCheckedThroughTheOptionsPageAndTheIdentity) {
    std::array<std::uint8_t, 8> r15{}, r16{};
    std::copy_n(kSystemId.begin(), 8, r15.begin());
    r16[0] = kSystemId[8];
    r16[1] = kSystemId[9];
    bus.cells[{0, 15}] = r15;
    bus.cells[{0, 16}] = r16;
    bus.ident = std::array<std::uint8_t, 8>{0x11, 0x22, 0x33, 0x44, 0xEE, 0xDD, 0xCC, 0xBB};
    bus.state = std::array<std::uint8_t, 9>{};
    k.noteAnswer(true);
    EXPECT_EQ(k.checkRegistration(bus, ctx, false), kRegOwn);
    EXPECT_EQ(k.identity(), kIdMatches);
    EXPECT_EQ(k.moduleState(), kModRegistered);
    EXPECT_EQ(bus.acks, 1); // status read and acknowledged
    EXPECT_EQ(bus.statusExCalls, 0);

    bus.ident = std::array<std::uint8_t, 8>{0x11, 0x22, 0x33, 0x44, 0xEE, 0xDD, 0xCC, 0xBC};
    EXPECT_EQ(k.checkIdentity(bus, ctx, true), 0);
    EXPECT_EQ(k.identity(), kIdMalformed);
    k.record().clearIdentity();
    EXPECT_EQ(k.checkIdentity(bus, ctx, true), 0);
    EXPECT_EQ(k.identity(), kIdNoSerial);
    bus.ident.reset(); // no answer: nothing changes
    EXPECT_EQ(k.checkIdentity(bus, ctx, true), 0);
    EXPECT_EQ(k.identity(), kIdNoSerial);
}

TEST_F(LiveFixture, UnansweredRegistrationCheckKeepsTheKnownState) {
    // With module info read and true passed, the extended status is used. A timeout returns -1 and
    // keeps the known registration.
    bus.statusEx = statusAnswer();
    bus.version = {0x33, '0', '1', '2', '0', '1', '6', '0', '8', '0', '5', 'K', 'K', 'D'};
    k.readModuleInfo(bus);
    EXPECT_EQ(k.checkRegistration(bus, ctx, true), kRegOwn);
    EXPECT_EQ(bus.statusExCalls, 1);
    bus.statusEx.reset();
    EXPECT_EQ(k.checkRegistration(bus, ctx, true), -1);
    EXPECT_EQ(k.registration(), kRegOwn);
}

// The daily-schedule change bit sets the schedule flag. A present user record (byte 0 = 1) with
// byte 8 = 6 sets the users flag.
TEST_F(LiveFixture, PcChangesFindOptionsSchedulesAndUsers) {
    EXPECT_FALSE(k.pcChanges(true));
    k.record().setPcChangeBits(TRecKloc::kPcChangedDaily);
    TRecUsrMod u;
    u.b[0] = 1;
    u.b[8] = 6; // to be added
    k.userRecords().push_back(&u);
    EXPECT_TRUE(k.pcChanges(true));
    EXPECT_EQ(k.changeFlags() & (kChgPcOptions | kChgPcSchedules | kChgPcUsers),
              kChgPcSchedules | kChgPcUsers);
    u.b[8] = 255;
    k.record().setPcChangeBits(0);
    // Byte 115 lies in cell 14 (115 / 8), so marking it edited is a PC option change.
    k.setOptionByte(14 * 8 + 3, 1, kMarkEdited); // cell 14
    EXPECT_TRUE(k.pcChanges(false));             // stops at the options: the later flags stay as they were
    EXPECT_EQ(k.changeFlags() & (kChgPcOptions | kChgPcSchedules | kChgPcUsers),
              kChgPcOptions | kChgPcSchedules | kChgPcUsers);
    EXPECT_TRUE(k.pcChanges(true));
    EXPECT_EQ(k.changeFlags() & (kChgPcOptions | kChgPcSchedules | kChgPcUsers), kChgPcOptions);
    u.b[0] = 0;
    // A user marked 4 counts even with byte 0 = 0, and the option flag clears once cell 14 is
    // clean again.
    u.b[8] = 4; // marked for deletion counts although not present
    k.options().setMark(14, kMarkClean);
    EXPECT_TRUE(k.pcChanges(true));
    EXPECT_EQ(k.changeFlags() & (kChgPcOptions | kChgPcSchedules | kChgPcUsers), kChgPcUsers);
}

// The own write time is kept in settings under key Syg\<configName>\<address>, value dtKKD. A
// marker write time equal to it (bytes 1..2 = 0xE8 0x03, 1000) sets no flag, while 1001 marks the
// module as written from another PC.
TEST_F(LiveFixture, OwnWriteTimeDecidesWrittenFromAnotherPc) {
    MemorySettings store;
    Settings* old = setSettings(&store);
    k.noteOwnWrite(ctx); // no time of its own: flag 2, reloaded from the store ("0")
    EXPECT_NE(k.changeFlags() & kChgNoOwnWrite, 0);
    store.wrTxReg("Syg\\biuro\\5", "dtKKD", "1000");
    k.noteOwnWrite(ctx);
    EXPECT_EQ(k.record().lastWrite(), 1000);
    k.noteAnswer(true);
    k.takeStatus(statusAnswer(), ctx, nullptr);                        // registration 3, identity 5
    std::array<std::uint8_t, 8> m = {0xFF, 0xE8, 0x03, 0, 0, 0, 0, 0}; // written at 1000
    k.takeMarker(m);
    k.noteOwnWrite(ctx);
    EXPECT_EQ(k.changeFlags() & (kChgNoOwnWrite | kChgOtherPc), 0);
    m[1] = 0xE9; // 1001: another PC wrote it
    k.takeMarker(m);
    k.noteOwnWrite(ctx);
    EXPECT_NE(k.changeFlags() & kChgOtherPc, 0);
    EXPECT_NE(k.changeSummary() & kSumOtherPc, 0);
    setSettings(old);
}

// The import is queued with job type 14 only for a registered module whose marker shows users
// changed in the module. A second poll within 10000 ms queues nothing; 10001 ms later it queues
// again.
TEST_F(LiveFixture, PollDecisionQueuesTheUserImportAtMostEveryTenSeconds) {
    int queued = 0;
    ctx.userSync = true;
    ctx.queueJob = [&](int type, TKloc& m) {
        EXPECT_EQ(type, 14);
        EXPECT_EQ(&m, &k);
        ++queued;
    };
    EXPECT_FALSE(k.setCMD_put(ctx)); // not registered yet
    k.noteAnswer(true);
    k.takeStatus(statusAnswer(), ctx, nullptr);
    std::array<std::uint8_t, 8> m = {0xFD, 255, 255, 255, 255, 255, 255, 255}; // users changed in the module
    k.takeMarker(m);
    clock.advanceMs(10001);
    EXPECT_TRUE(k.setCMD_put(ctx));
    EXPECT_TRUE(k.setCMD_put(ctx));
    EXPECT_EQ(queued, 1);
    clock.advanceMs(10001);
    k.setCMD_put(ctx);
    EXPECT_EQ(queued, 2);
}

// The first answer changes the shown values, so a redraw is needed until markRedrawn stores them.
TEST_F(LiveFixture, RedrawIsNeededUntilTheShownValuesAreStored) {
    EXPECT_FALSE(k.needsRedraw());
    k.noteAnswer(true);
    EXPECT_TRUE(k.needsRedraw());
    k.markRedrawn();
    EXPECT_FALSE(k.needsRedraw());
    k.changeOptionBits(1, 40); // PC-side changes refresh the flags but are not part of the summary
    EXPECT_FALSE(k.needsRedraw());
    EXPECT_NE(k.changeFlags() & kChgPcOptions, 0);
}

// resetLiveState(false) keeps the link but clears registration and table states and restores
// template texts and power fields. resetLiveState(true) also drops the link.
TEST_F(LiveFixture, ResetKeepsTheLinkUnlessAskedAndRestoresTheTemplate) {
    k.noteAnswer(true);
    k.withLive([](TKlocLive& l) {
        l.registration = 3;
        l.alarmTable[3].state = 2;
    });
    k.resetLiveState(false);
    auto l = k.liveSnapshot();
    EXPECT_EQ(l.link, 1);
    EXPECT_EQ(l.registration, 0);
    EXPECT_EQ(l.changeFlags, kChgNotAnswered);
    EXPECT_EQ(l.alarmTable[3].state, 0);
    EXPECT_EQ(l.alarmTable[20].text, "ST_awariaAC");
    EXPECT_EQ(l.power.spare, 1);
    EXPECT_EQ(l.power.listText, "Lista modułów");
    k.resetLiveState(true);
    EXPECT_EQ(k.link(), 0);
}
