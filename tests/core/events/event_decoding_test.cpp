/*
 * Checks how 8-byte controller event records are decoded: the bit fields, the date rebuilt from a
 * year code against the current year, per-module ordering keys, user texts taken from a snapshot,
 * which records EventDecoder::prepareEvent drops, and the rows built by storedRow and
 * addProgramEvent. The helpers at and record let each case be written as a plain calendar date.
 * The decoder runs against a ManualClock. Its observer receives only events for which a module was
 * passed in.
 */
#include <gtest/gtest.h>

#include "core/events/event_decoding.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/local_time.hpp"

using namespace vorta;

namespace {
std::int64_t at(int y, int mo, int d, int h, int mi, int s = 0) {
    return toLocalUnix({y, mo, d, h, mi, s, 0});
}

/// A record of the given date and time (year code = year mod 4 in bits 5-4).
EventRecord record(int kind, int year, int month, int day, int hour, int minute, int second = 0, int user = 0,
                   int detail = 0) {
    // The minute of day takes 11 bits. Its top 3 bits share byte 2 with the day (day << 3), and
    // the low 8 bits fill byte 3. For example, 13:16 gives 796 = 3 << 8 | 0x1C.
    const int m = hour * 60 + minute;
    return {static_cast<std::uint8_t>(kind),
            static_cast<std::uint8_t>((year % 4) << 4 | month),
            static_cast<std::uint8_t>(day << 3 | m >> 8),
            static_cast<std::uint8_t>(m & 0xFF),
            static_cast<std::uint8_t>(second),
            static_cast<std::uint8_t>(user >> 8),
            static_cast<std::uint8_t>(user & 0xFF),
            static_cast<std::uint8_t>(detail)};
}

const EventRecord kSample = {0x01, 0x3C, 0x23, 0x1C, 0x00, 0x00, 0x2A, 0x00};

struct Observed final : EventObserver {
    std::vector<DecodedEvent> events;
    void eventDecoded(const DecodedEvent& e) override { events.push_back(e); }
};

// The entries cover the text rules: a normal user, a blank surname and name, a module identifier
// with bit 15 set (0x8005), and a surname long enough to reach the 64-character cut.
EventUserSnapshot users() {
    EventUserSnapshot s;
    s.add({42, 0, "Kowalski", "Jan", "JK", "P-042"});
    s.add({7, 0, " ", "", "Gość", ""});
    s.add({8, 0x8005, "Nowak", "Anna", "Modułowa", "P-8"});
    s.add({9, 0, std::string(40, 'x'), "Zażółć", "Moduł", ""});
    return s;
}
} // namespace

TEST(EventDecoding, FieldsOfARecord) {
    // In 0x3C, bits 5-4 give year code 3 and the low nibble gives month 12. 0x23 >> 3 gives day 4,
    // and its low 3 bits are the minute's top bits, so 3 * 256 + 0x1C = 796, which is 13:16. Bytes
    // 5-6 give user 42.
    const EventFields f = eventFields(kSample);
    EXPECT_EQ(f.kind, 1);
    EXPECT_EQ(f.yearCode, 3);
    EXPECT_EQ(f.month, 12);
    EXPECT_EQ(f.day, 4);
    EXPECT_EQ(f.minuteOfDay, 796);
    EXPECT_EQ(f.hour, 13);
    EXPECT_EQ(f.minute, 16);
    EXPECT_EQ(f.user, 42);
    EXPECT_EQ(f.detail, 0);
    // The second comes from the low 6 bits of byte 4, so 0xFB & 0x3F = 59. A raw value of 60 is
    // taken as 0.
    EXPECT_EQ(eventFields({1, 0x3C, 0x23, 0x1C, 0x3C, 0, 0, 0}).second, 0) << "a second of 60 counts as 0";
    EXPECT_EQ(eventFields({1, 0x3C, 0x23, 0x1C, 0xFB, 0, 0, 0}).second, 59) << "bits 7-6 are not the second";
    EXPECT_EQ(foldKind(0xC1), 1);
    EXPECT_EQ(foldKind(0xC0), 0xC0);
}

// eventTime picks the latest year, not after the given one, whose value mod 4 equals the code:
// with code 3, 2012 gives 2011. For old-encoding modules the code is first remapped depending on
// the given year, and the year is then picked the same way (2012 turns code 3 into 1, giving
// 2009). Impossible dates, months 0 and 13, day 0 and a minute of day of 1440 or more give 0.
TEST(EventDecoding, TimeTakesTheLatestYearOfTheCodeAndTheOldEncodingCorrection) {
    const struct {
        EventRecord r;
        int year;
        bool oldCode;
        std::int64_t expected;
    } cases[] = {
        {kSample, 2011, false, at(2011, 12, 4, 13, 16)},
        {kSample, 2012, false, at(2011, 12, 4, 13, 16)},                 // 2012 mod 4 = 0: one year back
        {kSample, 2012, true, at(2009, 12, 4, 13, 16)},                  // code 3 becomes 1: three years back
        {kSample, 2009, true, at(2007, 12, 4, 13, 16)},                  // before 2010 the code stays
        {record(1, 2008, 3, 1, 0, 0), 2010, true, at(2010, 3, 1, 0, 0)}, // 2010: code 0 becomes 2
        {record(1, 2009, 3, 1, 0, 0), 2020, true, at(2018, 3, 1, 0, 0)}, // 2020: code 1 becomes 2
        {record(1, 2011, 3, 1, 0, 0), 2020, true, at(2019, 3, 1, 0, 0)}, // 2020: code 3 stays
        {record(1, 2026, 7, 15, 23, 59, 59), 2026, false, at(2026, 7, 15, 23, 59, 59)},
        {record(1, 2024, 2, 29, 8, 0), 2026, false, at(2024, 2, 29, 8, 0)},
        {record(1, 2025, 2, 29, 8, 0), 2026, false, 0},      // no 29 February in 2025
        {record(1, 2026, 4, 31, 8, 0), 2026, false, 0},      // no 31 April
        {record(1, 2026, 0, 1, 8, 0), 2026, false, 0},       // month 0
        {record(1, 2026, 13, 1, 8, 0), 2026, false, 0},      // month 13
        {record(1, 2026, 5, 0, 8, 0), 2026, false, 0},       // day 0
        {{1, 0x21, 0x0D, 0xA0, 0, 0, 0, 0}, 2026, false, 0}, // minute of day 1440: hour 24
    };
    for (const auto& c : cases)
        EXPECT_EQ(eventTime(c.r, c.year, c.oldCode), c.expected) << c.year << (c.oldCode ? " old" : "");
}

TEST(EventDecoding, OrderingKeysIncreasePerModuleInReadingOrder) {
    // The order value takes the year rounded down to a multiple of 4 and adds the code: 2008 + 3 =
    // 2011 for 2011, and 2012 + 3 = 2015 for 2012. Unlike eventTime, it can go past the given
    // year.
    EXPECT_EQ(eventOrderValue(kSample, 2011), at(2011, 12, 4, 13, 16) * 10'000);
    EXPECT_EQ(eventOrderValue(kSample, 2012), at(2015, 12, 4, 13, 16) * 10'000) << "the whole code is added";
    // 0x7C also sets bit 6, which makes the code 7, so 2008 + 7 = 2015. The second, 0x15, is left
    // out, because the value counts whole minutes times 10,000.
    EXPECT_EQ(eventOrderValue({1, 0x7C, 0x23, 0x1C, 0x15, 0, 0, 0}, 2011), at(2015, 12, 4, 13, 16) * 10'000);
    EXPECT_EQ(eventOrderValue(record(1, 2026, 4, 31, 8, 0), 2026), 0);

    // Keeps the last key of each module address. A key that would not exceed it becomes last + 1,
    // so keys rise strictly in reading order even when the record times go backwards.
    EventOrderKeys keys;
    const EventRecord a = record(1, 2026, 5, 5, 10, 0, 5);
    const EventRecord b = record(1, 2026, 5, 5, 10, 0, 2); // same minute, earlier second
    const EventRecord earlier = record(1, 2026, 5, 5, 9, 0);
    const EventRecord invalid = record(1, 2026, 4, 31, 8, 0);
    const std::int64_t k1 = keys.eventOrderKey(a, 3, 2026);
    EXPECT_EQ(k1, at(2026, 5, 5, 10, 0) * 10'000);
    // b falls in the same minute, so its value equals k1 and it is given k1 + 1. The earlier hour
    // and the invalid date (value 0) then follow as k1 + 2 and k1 + 3.
    EXPECT_EQ(keys.eventOrderKey(b, 3, 2026), k1 + 1);
    EXPECT_EQ(keys.eventOrderKey(earlier, 3, 2026), k1 + 2);
    EXPECT_EQ(keys.eventOrderKey(invalid, 3, 2026), k1 + 3);
    EXPECT_EQ(keys.eventOrderKey(earlier, 4, 2026), at(2026, 5, 5, 9, 0) * 10'000) << "modules are apart";
    // The restored key lies above a's value (about 1.78e13), so a gets the restored key + 1. That
    // result is far beyond the 32-bit range.
    keys.restore(5, 41'024'448'000'000);
    EXPECT_EQ(keys.eventOrderKey(a, 5, 2026), 41'024'448'000'001) << "keys are 64-bit";
}

TEST(EventDecoding, KindsThatCarryAUser) {
    for (int k = 0; k < 256; ++k) {
        const int f = foldKind(k);
        const bool expected = f == 1 || f == 2 || f == 12 || f == 13 || f == 18 || f == 20 || f == 21 ||
                              f == 23 || f == 26 || f == 27 || f == 37 || f == 140 || f == 155;
        EXPECT_EQ(carriesUser(k), expected) << k;
    }
}

// The text is surname, name and the module name in parentheses; when both names are blank, only
// the module name is used. With bit 15 set, the user is looked up by its module identifier. An
// unknown user gets a fallback text with the identifier masked to 15 bits and zero-padded to five
// digits (0x8123 gives 291). User 0 gives empty text. The payroll number comes from the same
// entry.
TEST(EventDecoding, UserTextsAndPayrollNumbers) {
    const EventUserSnapshot s = users();
    const struct {
        int u;
        const char* text;
        const char* payroll;
    } cases[] = {
        {42, "Kowalski Jan (JK)", "P-042"},
        {7, "Gość", ""},                     // both names blank: the module name alone
        {0x8005, "Modułowa", "P-8"},         // bit 15: the user the module gave that identifier
        {8, "Nowak Anna (Modułowa)", "P-8"}, // the same user by its own identifier
        {43, "Użytkownik o  id 00043", ""},
        {0x8123, "Użytkownik o  id 00291", ""}, // 0x123: bit 15 and the upper bits dropped
        {0, "", ""},
    };
    for (const auto& c : cases) {
        const EventUser u = eventUser(c.u, s);
        EXPECT_EQ(u.text, c.text) << c.u;
        EXPECT_EQ(u.payroll, c.payroll) << c.u;
    }
    const std::string cut = eventUser(9, s).text; // 40 x + " Zażółć (Moduł)" is 55 + ... characters
    EXPECT_EQ(cut, std::string(40, 'x') + " Zażółć (Moduł)");
    EventUserSnapshot longName;
    longName.add({10, 0, std::string(60, 'y'), "Łucja", "M", ""});
    // 60 letters, a space and three letters make 64 characters, and the parenthesised part is
    // lost. A cut by bytes would end earlier, because the first letter of the name takes two bytes
    // in UTF-8.
    EXPECT_EQ(eventUser(10, longName).text, std::string(60, 'y') + " Łuc")
        << "cut to 64 characters, not bytes";
}

TEST(EventDecoding, PrepareDropsKinds100And115AndEmptySlotsAndDecodesTheRest) {
    ManualClock clock;
    clock.setLocal({2026, 3, 10, 12, 0, 0, 0});
    EventDecoder decoder(clock);
    decoder.setUsers(std::make_shared<const EventUserSnapshot>(users()));
    for (const int k : {100, 115, 0xFF})
        EXPECT_FALSE(decoder.prepareEvent(record(k, 2026, 3, 1, 8, 0), 5, 3, nullptr)) << k;
    EXPECT_TRUE(decoder.prepareEvent(record(0xC0, 2026, 3, 1, 8, 0), 5, 3, nullptr)) << "0xC0 is not folded";

    // Kind 0xC1 is kept raw but folds to 1, so its user is resolved. The time keeps the 12
    // seconds, while the order key uses only the minute.
    const auto e = decoder.prepareEvent(record(0xC1, 2026, 3, 1, 8, 30, 12, 42, 0x02), 66, 3, nullptr);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind(), 0xC1);
    EXPECT_EQ(e->bufferIndex, 66);
    EXPECT_EQ(e->address, 3);
    EXPECT_EQ(e->time, at(2026, 3, 1, 8, 30, 12));
    EXPECT_EQ(e->orderKey, at(2026, 3, 1, 8, 30) * 10'000);
    EXPECT_EQ(e->userText, "Kowalski Jan (JK)");
    EXPECT_EQ(e->payroll, "P-042");

    const auto noUser = decoder.prepareEvent(record(9, 2026, 3, 1, 8, 31, 0, 42), 67, 3, nullptr);
    ASSERT_TRUE(noUser);
    EXPECT_EQ(noUser->userText, "") << "kind 9 carries no user";
    EXPECT_EQ(noUser->orderKey, at(2026, 3, 1, 8, 31) * 10'000);

    // The order value of the invalid date is 0, which is below module 3's last key, so the row
    // takes that key + 1.
    const auto bad = decoder.prepareEvent(record(1, 2026, 4, 31, 8, 0, 0, 42), 68, 3, nullptr);
    ASSERT_TRUE(bad) << "an impossible date is stored, not dropped";
    EXPECT_EQ(bad->time, 0);
    EXPECT_EQ(bad->orderKey, noUser->orderKey + 1);
}

// With the clock in 2012 and a module flagged as using the old encoding, kSample decodes to 2009,
// as in the eventTime cases. Without setUsers the snapshot is empty, so user 42 gets the fallback
// text.
TEST(EventDecoding, TheOldYearEncodingOfTheModuleAndTheObserverOfKnownModules) {
    ManualClock clock;
    clock.setLocal({2012, 1, 2, 12, 0, 0, 0});
    EventDecoder decoder(clock);
    Observed seen;
    decoder.setObserver(&seen);
    const EventModule oldModule{"Brama", true};
    const auto e = decoder.prepareEvent(kSample, 0, 7, &oldModule);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->time, at(2009, 12, 4, 13, 16));
    EXPECT_EQ(e->userText, "Użytkownik o  id 00042") << "no user 42 in an empty snapshot";
    ASSERT_EQ(seen.events.size(), 1u);
    const DecodedEvent& d = seen.events[0];
    EXPECT_EQ(d.user, 42);
    EXPECT_EQ(d.time, e->time);
    EXPECT_EQ(d.kind, 1);
    EXPECT_EQ(d.address, 7);
    EXPECT_EQ(d.userText, e->userText);
    EXPECT_EQ(d.description, "Wejście uprawnione ");
    EXPECT_EQ(d.details, "A");
    EXPECT_TRUE(decoder.prepareEvent(kSample, 1, 8, nullptr));
    EXPECT_EQ(seen.events.size(), 1u) << "events of an unknown module are not handed on";
}

TEST(EventDecoding, StoredRowsKeepUserTextsOnlyWhereTheyBelongWithQuotesAndPercentReplaced) {
    PendingEvent e;
    e.record = record(1, 2026, 3, 1, 8, 0, 0, 42, 0x82);
    e.userText = "Jan \"Szef\" 100% (A)";
    e.payroll = "P-1";
    e.time = 4'102'444'800;
    e.orderKey = 41'024'448'000'000;
    e.bufferIndex = 25'342;
    e.address = 255;
    EventRow r = storedRow(e);
    EXPECT_EQ(r.userText, "Jan 'Szef' 100_ (A)");
    EXPECT_EQ(r.payroll, "P-1");
    EXPECT_EQ(r.data, 4'102'444'800);
    EXPECT_EQ(r.orderKey, 41'024'448'000'000);
    EXPECT_EQ(r.kind, 1);
    EXPECT_EQ(r.user, 42);
    EXPECT_EQ(r.detail, 0x82);
    EXPECT_EQ(r.bufferIndex, 25'342);
    EXPECT_EQ(r.address, 255);

    // Kind 9 carries no user, so both texts are blanked even though they are set.
    e.record[0] = 9; // no user for this kind
    r = storedRow(e);
    EXPECT_EQ(r.userText, "");
    EXPECT_EQ(r.payroll, "");
}

// Each sub-code gives a kind 101 row with user 0, at the clock's current local time, with the
// login sanitised like any user text. Its order key is that time in seconds, not minutes times
// 10,000.
TEST(EventDecoding, ProgramEventsCarryTheLoginAndTheCurrentTime) {
    ManualClock clock;
    clock.setLocal({2026, 3, 10, 12, 34, 56, 0});
    const struct {
        int subCode;
        int address;
    } cases[] = {{kProgramOpened, 0},   {kProgramClosed, 0},      {kProgramReadJob, 0},
                 {kProgramWriteJob, 0}, {kProgramSystemIdJob, 0}, {kProgramAlarmHandledFirst + 4, 17}};
    for (const auto& c : cases) {
        const PendingEvent e = addProgramEvent(c.subCode, c.address, "admin \"x\" 5%", clock);
        const EventRow r = storedRow(e);
        EXPECT_EQ(r.kind, 101);
        EXPECT_EQ(r.detail, c.subCode);
        EXPECT_EQ(r.user, 0);
        EXPECT_EQ(r.address, c.address);
        EXPECT_EQ(r.userText, "admin 'x' 5_");
        EXPECT_EQ(r.payroll, "");
        EXPECT_EQ(r.data, at(2026, 3, 10, 12, 34, 56));
        EXPECT_EQ(r.orderKey, r.data) << "seconds, not multiplied";
    }
}
