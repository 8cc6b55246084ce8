/*
 * Decodes what modules report (module information, clock bytes, status answers) and keeps the live
 * supervision state of each TKloc: link, registration, identity, change flags, alarms and clock.
 * checkRegistration finds the registration either from the extended status answer (handled by
 * takeStatus) or from two system-identifier cells followed by checkIdentity, and both paths end in
 * evaluateState. evaluateState turns link, registration, identity and pcChanges into moduleState.
 * m_liveMutex guards m_live, and lockImage guards the record, options and users. Each method here
 * copies what it needs under one lock and releases it before taking the other or making a link
 * request, so no two of them are ever held at once.
 */
#include "core/controller/module_state.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/controller/job_kinds.hpp"
#include "core/controller/kloc.hpp"
#include "core/sys/format.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_controller.hpp"

namespace vorta {

namespace {

bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
int digit(std::uint8_t c) { return c - '0'; }

// Returns -1 as soon as any byte is not an ASCII digit, and 0 for an empty span. Otherwise it
// accumulates decimal digits, so "2016" gives 2016.
int digitsValue(std::span<const std::uint8_t> bytes) {
    int v = 0;
    for (std::uint8_t c : bytes) {
        if (!isDigit(c))
            return -1;
        v = v * 10 + digit(c);
    }
    return v;
}

// Copies the raw bytes into a string without checking them, so non-printable bytes pass straight
// through.
std::string chars(std::span<const std::uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Times are in milliseconds except kClockToleranceS (seconds). A status answer triggers a clock
// read at most every 600000 ms, a user sync request at most every 10000 ms, and a lost module is
// polled every 30000 ms. kDriftLimit counts the calls of clockDrift that are out of tolerance.
constexpr std::int64_t kClockReadIntervalMs = 600000;
constexpr std::int64_t kSyncRequestIntervalMs = 10000;
constexpr std::int64_t kLostPollIntervalMs = 30000;
constexpr std::int64_t kSlowPollIntervalMs = 10000;
constexpr std::int64_t kClockToleranceS = 30;
constexpr int kDriftLimit = 10;

// Summary bits 0 and 1 follow the change flags; bit 2 (comparison pending) is kept.
void updateSummary(TKlocLive& l) {
    // Starts from the compare-pending bit alone, so the other two summary bits are rebuilt each
    // time and drop as soon as their change flags are gone.
    std::uint8_t s = static_cast<std::uint8_t>(l.changeSummary & kSumComparePending);
    if ((l.changeFlags & kChgModuleAny) != 0)
        s |= kSumModuleChanges;
    if ((l.changeFlags & kChgOtherPc) != 0)
        s |= kSumOtherPc;
    l.changeSummary = s;
}

// The clear mask is applied before the set mask, so a bit named in both ends up set. Every flag
// change goes through here to keep changeSummary in step.
void setFlags(TKlocLive& l, std::uint16_t set, std::uint16_t clear) {
    l.changeFlags = static_cast<std::uint16_t>((l.changeFlags & ~clear) | set);
    updateSummary(l);
}

// The status bits that come with every status answer (status bytes 0..8).
void applyStatusBytes(TKlocLive& l) {
    // Bit i of status byte 0 goes to statusBits0[i], least significant bit first. The other fields
    // are single bits of bytes 1..3, and the voltage comes from byte 5 (200 gives 200 × 73.5 /
    // 1203.2 ≈ 12.22 V).
    const auto& s = l.statusBytes;
    for (int i = 0; i < 8; ++i)
        l.statusBits0[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((s[0] >> i) & 1);
    l.doorUnblocked = (s[2] & 0x02) != 0 ? 1 : 0;
    l.doorBlocked = (s[3] & 0x30) != 0 ? 1 : 0;
    l.terminalFlag = (s[1] & 0x04) != 0 ? 1 : 0;
    l.power.voltage = supplyVolts(s[5]);
    l.power.statusBit0 = (s[3] & 0x01) != 0 ? 1 : 0;
    l.power.statusBit1 = (s[3] & 0x02) != 0 ? 1 : 0;
    l.power.statusBit6 = (s[3] & 0x40) != 0 ? 1 : 0;
}

// alarmTable is indexed with the status table's indexes, so it needs at least as many entries as
// the table has. An entry's state moves from 0 to 1 when its bit appears. When the bit goes away,
// the state drops to 0 only from 2, except entry 0, which always drops to 0. alarmBits is the OR
// of the kinds of all active entries.
void decodeTable(TKlocLive& l) {
    std::uint32_t bits = 0;
    const auto& table = statusTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const StatusEntry& e = table[i];
        TAlRecKKD& r = l.alarmTable[i];
        if ((l.statusBytes[static_cast<std::size_t>(e.statusByte)] & e.mask) != 0) {
            r.active = 1;
            bits |= static_cast<std::uint32_t>(e.kind);
            if (r.state == 0)
                r.state = 1;
        } else {
            r.active = 0;
            if (r.state == 2 || i == 0)
                r.state = 0;
        }
    }
    l.alarmBits = bits;
}

// Becoming own-registered resets the reserved counters and sets lastClockRead to 0. That makes the
// next status answer read the clock, because now − 0 exceeds the 600000 ms interval.
void setRegistration(TKlocLive& l, std::uint8_t reg) {
    if (reg == kRegOwn && l.registration != kRegOwn) {
        l.reservedCounters.fill(0);
        l.lastClockRead = 0;
    }
    if (reg == kRegUnknown && l.registration != kRegUnknown)
        return; // a request without answer leaves a known state as it was
    l.registration = reg;
}

// Never yields kRegUnknown. Factory is chosen when bytes 0..8 are all 255, whatever byte 9 holds.
// Own is chosen only when all ten bytes equal the system identifier, and anything else is foreign.
std::uint8_t registrationOf(std::span<const std::uint8_t, 10> moduleId,
                            const std::array<std::uint8_t, 10>& own) {
    if (std::all_of(moduleId.begin(), moduleId.begin() + 9, [](std::uint8_t b) { return b == 255; }))
        return kRegFactory;
    return std::equal(moduleId.begin(), moduleId.end(), own.begin()) ? kRegOwn : kRegForeign;
}

} // namespace

// The two top bits of byte 0 are the variant flags, and its low six bits hold the major version
// digit character. With b0 = '3' | 0x80 and bytes 1..2 = "01", the firmware is 301 and
// powerVariant is set. Bytes 3..10 are not checked here, so a non-digit date gives buildDate 0.
std::optional<ModuleInfo> decodeModuleInfo(std::span<const std::uint8_t, 14> b) {
    if (b[0] == 0)
        return std::nullopt;
    const std::uint8_t major = b[0] & 0x3F;
    if (!isDigit(major) || !isDigit(b[1]) || !isDigit(b[2]))
        return std::nullopt;
    ModuleInfo m;
    m.powerVariant = (b[0] & 0x80) != 0;
    m.wiegandVariant = (b[0] & 0x40) != 0;
    m.newGeneration = (b[0] & 0x7F) >= 50;
    m.firmware = digit(major) * 100 + digit(b[1]) * 10 + digit(b[2]);
    m.buildDate = buildDateOf(b);
    // Builds the text from bytes 11..13, then "v" with the major digit and bytes 1..2, then the
    // date characters of bytes 3..6, 7..8 and 9..10 joined by dashes.
    m.versionText = chars(b.subspan(11, 3)) + "  v" + static_cast<char>(major) + "." +
                    chars(b.subspan(1, 2)) + "  " + chars(b.subspan(3, 4)) + "-" + chars(b.subspan(7, 2)) +
                    "-" + chars(b.subspan(9, 2));
    return m;
}

// Returns 0 if any of the eight date characters is not a digit. For example, the characters
// "20091123" give 20091123.
int buildDateOf(std::span<const std::uint8_t, 14> b) {
    const int y = digitsValue(b.subspan(3, 4)), mo = digitsValue(b.subspan(7, 2)),
              d = digitsValue(b.subspan(9, 2));
    if (y < 0 || mo < 0 || d < 0)
        return 0;
    return y * 10000 + mo * 100 + d;
}

// Ok and any other value fall to the default case and give an empty string.
std::string firmwareNoticeText(FirmwareCheck check) {
    switch (check) {
    case FirmwareCheck::Unsupported:
        return tr(txt::kNotSupportedModules);
    case FirmwareCheck::TooOld:
        return trf(txt::kUpdateFirmware, {kRequiredFirmwareText});
    default:
        return {};
    }
}

int requiredBuildDate(bool powerVariant, bool wiegandVariant) {
    return powerVariant && wiegandVariant ? 20110105 : 20091123;
}

// Each byte is packed decimal, so 0x45 gives 45, and the year byte is offset by 2000. The first
// test rejects a zero day or month, hours, minutes or seconds above 60, and a day of week outside
// 1..7. The second rejects a month above 12 or a day above 31.
std::optional<ModuleClock> decodeClockBytes(std::span<const std::uint8_t, 7> b) {
    ModuleClock c;
    c.at.year = 2000 + bcdToByte(b[0]);
    c.at.month = bcdToByte(b[1]);
    c.at.day = bcdToByte(b[2]);
    c.dayOfWeek = bcdToByte(b[3]);
    c.at.hour = bcdToByte(b[4]);
    c.at.minute = bcdToByte(b[5]);
    c.at.second = bcdToByte(b[6]);
    if (c.at.day == 0 || c.at.month == 0 || c.at.hour > 60 || c.at.minute > 60 || c.at.second > 60 ||
        c.dayOfWeek < 1 || c.dayOfWeek > 7)
        return std::nullopt;
    if (c.at.month > 12 || c.at.day > 31) // not a date the PC can convert
        return std::nullopt;
    return c;
}

// dayOfWeekMonday0 counts Monday as 0, so adding 1 gives the 1 = Monday numbering that
// decodeClockBytes expects.
std::array<std::uint8_t, 7> encodeClockBytes(const LocalDateTime& at) {
    return {byteToBcd(at.year - 2000), byteToBcd(at.month),
            byteToBcd(at.day),         byteToBcd(dayOfWeekMonday0(at) + 1),
            byteToBcd(at.hour),        byteToBcd(at.minute),
            byteToBcd(at.second)};
}

// --- TKloc supervision -------------------------------------------------------------------------------------

void TKloc::noteAnswer(bool linkOpen) {
    // Answers that arrive while the link is closed are ignored. The wall-clock time is stored for
    // display, and the tick time is what checkLink measures silence against.
    if (!linkOpen)
        return;
    bool regained = false;
    {
        std::lock_guard lock(m_liveMutex);
        m_live.lastAnswerTime = m_clock->localUnixNow();
        m_live.lastAnswer = m_clock->tickMs();
        regained = m_live.link == 0;
        m_live.link = 1;
        setFlags(m_live, 0, kChgNotAnswered);
    }
    // Logs outside the lock, and only on the transition from no link to link.
    if (regained)
        logWrite("Uzyskano polaczenia z mod = " + std::to_string(address()));
}

// silent is the time since the last answer. With 5 modules the loss time is 50000 ms. After 60000
// ms of silence the link drops to 0 and is logged only if it was 1, and a request is asked for
// only every 30000 ms. Below the loss time a request is always asked for. The interval then only
// limits how often lastLinkCheck and lastConnection move: every call up to 10000 ms of silence,
// every 10000 ms beyond that.
bool TKloc::checkLink(int moduleCount) {
    const std::int64_t now = m_clock->tickMs();
    bool lost = false;
    bool ask = false;
    {
        std::lock_guard lock(m_liveMutex);
        std::int64_t interval = 0;
        const std::int64_t silent = now - m_live.lastAnswer;
        if (silent > lossTimeMs(moduleCount)) {
            lost = m_live.link == 1;
            m_live.link = 0;
            interval = kLostPollIntervalMs;
            ask = now - m_live.lastLinkCheck >= interval;
        } else {
            ask = true;
            interval = silent > kSlowPollIntervalMs ? kSlowPollIntervalMs : 0;
        }
        if (now - m_live.lastLinkCheck >= interval) {
            m_live.lastLinkCheck = now;
            if (m_live.link == 1)
                m_live.lastConnection = now;
        }
    }
    if (lost)
        logWrite("Zanik polaczenia z mod = " + std::to_string(address()));
    return ask;
}

// Registration values below kRegOwn only get a link check and return false. The poll decision runs
// only for kRegOwn, at least moduleCount × 100 − 100 ms apart: 400 ms for 5 modules, every call
// for 1 module.
bool TKloc::setCMD_put(const SupervisionContext& ctx) {
    const std::int64_t now = m_clock->tickMs();
    std::uint8_t reg = 0;
    {
        std::lock_guard lock(m_liveMutex);
        reg = m_live.registration;
    }
    if (reg < kRegOwn) {
        checkLink(ctx.moduleCount);
        return false;
    }
    bool runCheck = false;
    bool requestSync = false;
    {
        std::lock_guard lock(m_liveMutex);
        if (reg == kRegOwn &&
            now - m_live.lastPollDecision >= static_cast<std::int64_t>(ctx.moduleCount) * 100 - 100) {
            runCheck = true;
            m_live.lastPollDecision = now;
        }
        // A sync job is queued only for a matching identity with user sync enabled and module-side
        // user changes flagged. It is spaced more than 10000 ms apart, and the queueing happens
        // outside the lock. An empty queueJob skips it.
        if (m_live.identity == kIdMatches && ctx.userSync && (m_live.changeFlags & kChgModuleUsers) != 0 &&
            now - m_live.lastSyncRequest > kSyncRequestIntervalMs) {
            requestSync = true;
            m_live.lastSyncRequest = now;
        }
    }
    if (runCheck)
        checkLink(ctx.moduleCount);
    if (requestSync && ctx.queueJob)
        ctx.queueJob(kJobSync, *this);
    return true;
}

void TKloc::takeStatus(std::span<const std::uint8_t, 41> a, const SupervisionContext& ctx,
                       ModuleRequests* link) {
    bool hasSerial = false;
    std::array<std::uint8_t, 4> serial{};
    {
        auto img = lockImage();
        hasSerial = m_record.hasSerial();
        std::copy_n(m_record.identity().begin(), 4, serial.begin());
    }
    bool evaluate = false;
    {
        std::lock_guard lock(m_liveMutex);
        std::copy(a.begin(), a.end(), m_live.statusAnswer.begin());
        m_live.power.editMode = 0;
        // For any other byte 3 no status bytes are copied and editMode stays 0.
        int n = a[3] == '%' ? 9 : a[3] == '&' ? 10 : 0;
        for (int i = 0; i < n; ++i)
            m_live.statusBytes[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(31 + i)];
        if (n == 10)
            m_live.power.editMode = m_live.statusBytes[9] & 1;
        const std::uint8_t reg = registrationOf(a.subspan<9, 10>(), ctx.systemId);
        setRegistration(m_live, reg);
        // These early returns (not own-registered, no serial, serial differs) leave the marker,
        // event count, status bits, alarms and clock untouched. The raw answer and the status
        // bytes have already been stored.
        if (reg != kRegOwn)
            return;
        if (!hasSerial)
            return;
        if (!std::equal(serial.begin(), serial.end(), a.begin() + 5)) {
            m_live.identity = kIdSerialDiffers;
            return;
        }
        m_live.identity = kIdMatches;
        m_live.link = 1;
    }
    std::array<std::uint8_t, 8> marker{};
    std::copy_n(a.begin() + 19, 8, marker.begin());
    takeMarker(marker);
    {
        std::lock_guard lock(m_liveMutex);
        // The event count is big-endian. The write index adds one slot per 32 events, so a count
        // of 100 gives 100 + 3 = 103.
        m_live.eventCount = a[27] * 256 + a[28];
        m_live.eventWriteIndex = m_live.eventCount + m_live.eventCount / 32;
        evaluate = true;
    }
    if (evaluate)
        evaluateState(ctx);
    bool clockDue = false;
    {
        std::lock_guard lock(m_liveMutex);
        applyStatusBytes(m_live);
        decodeTable(m_live);
        const std::int64_t now = m_clock->tickMs();
        if (now - m_live.lastClockRead > kClockReadIntervalMs) {
            clockDue = true;
            m_live.lastClockRead = now;
        }
    }
    // The clock is read only when a link is passed in, and at most once per 600000 ms.
    if (clockDue && link != nullptr)
        readClock(*link);
}

// Returns -1 when the firmware is too old or a request fails, and the registration value
// otherwise. Firmware 202 and newer (as read by readModuleInfo) use the extended status, where
// takeStatus checks the serial itself. Older or unknown (0) firmware reads the identifier from two
// cells instead.
int TKloc::checkRegistration(ModuleRequests& link, const SupervisionContext& ctx, bool quiet) {
    if (checkFirmware() == FirmwareCheck::TooOld)
        return -1;
    const int addr = address();
    int firmware = 0;
    {
        std::lock_guard lock(m_liveMutex);
        firmware = m_live.power.firmware;
    }
    if (firmware >= 202) {
        std::array<std::uint8_t, 41> a{};
        if (link.rdStatusEx(addr, a) != kReqOk)
            return -1;
        takeStatus(a, ctx, &link);
        std::lock_guard lock(m_liveMutex);
        return m_live.registration;
    }
    std::array<std::uint8_t, 8> r15{}, r16{};
    if (link.rdCell(addr, 0, kRecSystemIdA, r15, 100, 320) != kReqOk)
        return -1;
    bool got16 = false;
    // The second cell gets up to six attempts, and only its first two bytes are used, as
    // identifier bytes 8 and 9.
    for (int attempt = 0; attempt < 6 && !got16; ++attempt)
        got16 = link.rdCell(addr, 0, kRecSystemIdB, r16, 50, 320) == kReqOk;
    if (!got16)
        return -1;
    std::array<std::uint8_t, 10> id{};
    std::copy(r15.begin(), r15.end(), id.begin());
    id[8] = r16[0];
    id[9] = r16[1];
    const std::uint8_t reg = registrationOf(std::span<const std::uint8_t, 10>(id), ctx.systemId);
    {
        std::lock_guard lock(m_liveMutex);
        setRegistration(m_live, reg);
    }
    // Identity is checked only for an own registration. For others the registration is returned
    // without touching identity or state.
    if (reg == kRegOwn)
        checkIdentity(link, ctx, quiet);
    return reg;
}

// Returns 1 only when the identity matches. The caller's ModuleRequests performs the
// identification request before the record's serial is consulted.
int TKloc::checkIdentity(ModuleRequests& link, const SupervisionContext& ctx, bool quiet) {
    const int addr = address();
    if (addr <= 0)
        return 0;
    std::array<std::uint8_t, 8> ident{};
    if (link.rdIdent(addr, ident, 100, 320) != kReqOk)
        return 0;
    bool hasSerial = false;
    std::array<std::uint8_t, 4> serial{};
    {
        auto img = lockImage();
        hasSerial = m_record.hasSerial();
        std::copy_n(m_record.identity().begin(), 4, serial.begin());
    }
    {
        std::lock_guard lock(m_liveMutex);
        if (!hasSerial) {
            m_live.identity = kIdNoSerial;
            return 0;
        }
        // Bytes 4..7 must be the complements of bytes 0..3: ident[0] = 0x12 needs ident[4] = 0xED.
        // Anything else counts as malformed before the serial is compared.
        for (int i = 0; i < 4; ++i)
            if (ident[static_cast<std::size_t>(i)] + ident[static_cast<std::size_t>(i + 4)] != 255) {
                m_live.identity = kIdMalformed;
                return 0;
            }
        if (!std::equal(serial.begin(), serial.end(), ident.begin())) {
            m_live.identity = kIdSerialDiffers;
            return 0;
        }
        m_live.identity = kIdMatches;
    }
    evaluateState(ctx);
    {
        std::lock_guard lock(m_liveMutex);
        // The evaluation may have found the module synchronised (3); otherwise it is registered (4).
        if (m_live.moduleState != kModSynchronised)
            m_live.moduleState = kModRegistered;
    }
    // Unless quiet, the status and then the clock are read right away through readStatus.
    if (!quiet)
        readStatus(link);
    return 1;
}

// Lost link wins over everything. Registration or identity problems give not-registered. Own
// registration with a matching identity gives synchronised only when the write-only-changed
// setting is on and pcChanges finds nothing. Any other combination, such as an unknown
// registration, leaves moduleState as it was.
void TKloc::evaluateState(const SupervisionContext& ctx) {
    std::uint8_t link = 0, reg = 0, id = 0;
    {
        std::lock_guard lock(m_liveMutex);
        link = m_live.link;
        reg = m_live.registration;
        id = m_live.identity;
    }
    std::uint8_t state = 0;
    if (link == 0)
        state = kModNoLink;
    else if (reg == kRegFactory || reg == kRegForeign || id == kIdSerialDiffers || id == kIdNoSerial)
        state = kModNotRegistered;
    else if (reg == kRegOwn && id == kIdMatches)
        state = ctx.writeOnlyChanged && !pcChanges(false) ? kModSynchronised : kModRegistered;
    if (state == 0)
        return;
    std::lock_guard lock(m_liveMutex);
    m_live.moduleState = state;
}

// A user entry counts when its byte 8 is 1..7, 9 or 10 and either byte 0 is non-zero or byte 8 is
// 4. Option categories 0..14 count when not clean, and schedules count when the weekly or daily
// change bit is set.
bool TKloc::pcChanges(bool all) {
    bool options = false, schedules = false, users = false;
    {
        auto img = lockImage();
        for (int c = 0; c <= 14 && !options; ++c)
            options = !m_options.isClean(c);
        schedules = (m_record.pcChangeBits() & (TRecKloc::kPcChangedWeekly | TRecKloc::kPcChangedDaily)) != 0;
        for (const TRecUsrMod* r : m_users) {
            if (r == nullptr)
                continue;
            const std::uint8_t present = r->b[0], state = r->b[8];
            const bool pending = state != 0 && state != 8 && state != 255 && state < 11;
            if ((present != 0 || state == 4) && pending) {
                users = true;
                break;
            }
        }
    }
    std::lock_guard lock(m_liveMutex);
    // Priority is options, then schedules, then users, and the result is true when any one is
    // found. With all set, the three flags are all recomputed and the result is their OR.
    if (!all) {
        // Stops at the first change found, leaving the later flags as they were.
        if (options) {
            setFlags(m_live, kChgPcOptions, 0);
            return true;
        }
        setFlags(m_live, 0, kChgPcOptions);
        if (schedules) {
            setFlags(m_live, kChgPcSchedules, 0);
            return true;
        }
        setFlags(m_live, 0, kChgPcSchedules);
        if (users) {
            setFlags(m_live, kChgPcUsers, 0);
            return true;
        }
        setFlags(m_live, 0, kChgPcUsers);
        return false;
    }
    setFlags(m_live, 0, kChgPcOptions | kChgPcSchedules | kChgPcUsers);
    setFlags(m_live,
             static_cast<std::uint16_t>((options ? kChgPcOptions : 0) | (schedules ? kChgPcSchedules : 0) |
                                        (users ? kChgPcUsers : 0)),
             0);
    return options || schedules || users;
}

std::uint8_t TKloc::takeMarker(std::span<const std::uint8_t, 8> m) {
    std::lock_guard lock(m_liveMutex);
    setFlags(m_live, 0, kChgNotAnswered);
    if (std::all_of(m.begin() + 1, m.end(), [](std::uint8_t b) { return b == 255; })) {
        m_live.moduleLastPcWrite = 0;
    } else {
        std::int64_t t = 0;
        for (int i = 6; i >= 1; --i)
            t = (t << 8) | m[static_cast<std::size_t>(i)];
        m_live.moduleLastPcWrite = t;
    }
    m_live.moduleLastPcWriteCopy = m_live.moduleLastPcWrite;
    // Byte 0 = 255 clears all module change flags. Otherwise each cleared bit b in 0..3 sets
    // kChgModuleOptions << b on top of kChgModule: 0xFA has bits 0 and 2 clear, so it sets the
    // options flag and the one two places above it.
    if (m[0] == 255) {
        setFlags(m_live, 0, kChgModuleAny);
    } else {
        std::uint16_t set = kChgModule;
        for (int b = 0; b < 4; ++b)
            if ((m[0] & (1 << b)) == 0)
                set = static_cast<std::uint16_t>(set | (kChgModuleOptions << b));
        setFlags(m_live, set, 0);
    }
    // Byte 7 is returned for the caller to keep; readClock stores it as lastOperation.
    return m[7];
}

// own is the record's last write time, and 0 means none is known.
void TKloc::noteOwnWrite(const SupervisionContext& ctx) {
    std::int64_t own = 0;
    {
        auto img = lockImage();
        own = m_record.lastWrite();
    }
    bool reload = false;
    {
        std::lock_guard lock(m_liveMutex);
        if (own != 0) {
            setFlags(m_live, 0, kChgNoOwnWrite);
            if ((m_live.changeFlags & (kChgNotAnswered | kChgNoOwnWrite)) == 0 &&
                m_live.registration == kRegOwn && m_live.identity == kIdMatches) {
                // The other-PC flag is judged only for an answered, own-registered module with a
                // matching identity. A module time of 0 or one equal to ours clears it. A
                // differing time sets it when the copy is 0 or also differs from ours.
                if (m_live.moduleLastPcWrite == 0 || m_live.moduleLastPcWrite == own)
                    setFlags(m_live, 0, kChgOtherPc);
                else if (m_live.moduleLastPcWriteCopy == 0 || m_live.moduleLastPcWriteCopy != own)
                    setFlags(m_live, kChgOtherPc, 0);
            }
        } else {
            setFlags(m_live, kChgNoOwnWrite, 0);
        }
        reload = (m_live.changeFlags & (kChgNotAnswered | kChgNoOwnWrite)) != 0;
    }
    if (!reload)
        return;
    // When the module has not answered or no own write is known, the time is reloaded from setting
    // dtKKD in section Syg\<config>\<address>. Text that does not start with a number gives 0, and
    // strtoll takes the leading digits of mixed text.
    const std::string section = "Syg\\" + ctx.configName + "\\" + std::to_string(address());
    const std::string text = rdSetting(section, "dtKKD", "0");
    char* end = nullptr;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    auto img = lockImage();
    m_record.setLastWrite(end != text.c_str() ? v : 0);
}

bool TKloc::readModuleInfo(ModuleRequests& link) {
    {
        std::lock_guard lock(m_liveMutex);
        // The plain list text is set first, so a failed or undecodable answer leaves that instead
        // of an older model text.
        m_live.power.listText = tr(txt::kModulesList);
    }
    const int addr = address();
    std::array<std::uint8_t, 14> info{};
    if (link.rdVersion(addr, info) != kReqOk)
        return false;
    const auto m = decodeModuleInfo(info);
    bool scratchDue = false;
    {
        std::lock_guard lock(m_liveMutex);
        // The raw answer is kept even when decoding fails, because checkFirmware later reads the
        // build date from it.
        m_live.moduleInfo = info;
        if (!m)
            return false;
        m_live.power.powerVariant = m->powerVariant ? 1 : 0;
        m_live.power.newGeneration = m->newGeneration ? 1 : 0;
        m_live.power.wiegandVariant = m->wiegandVariant ? 1 : 0;
        m_live.power.firmware = m->firmware;
        m_live.power.versionText = m->versionText;
        static constexpr TextId kFormats[] = {txt::kListModel1, txt::kListModel2, txt::kListModel3,
                                              txt::kListModel4};
        // model() is 1..4, so the index 0..3 always stays inside kFormats.
        m_live.power.listText = trf(kFormats[m->model() - 1], {tr(txt::kModulesList), m->versionText});
        scratchDue = !m_live.clockScratchRead;
    }
    {
        auto img = lockImage();
        // Bit 0 of the model bits is set for the non-Wiegand variant and cleared otherwise. The
        // other bits are kept.
        m_record.setModelBits(
            static_cast<std::uint8_t>((m_record.modelBits() & ~1) | (m->wiegandVariant ? 0 : 1)));
    }
    // The scratch block is read once per image, and only after a successful request. Bytes 0..11
    // are converted from packed decimal and bytes 12..15 are kept raw. A failed read does not stop
    // power.valid from being set.
    if (scratchDue) {
        std::array<std::uint8_t, 16> scratch{};
        if (link.cmd1F(addr, scratch) == kReqOk) {
            std::lock_guard lock(m_liveMutex);
            for (int i = 0; i < 16; ++i)
                m_live.clockScratch[static_cast<std::size_t>(i)] =
                    i < 12 ? static_cast<std::uint8_t>(bcdToByte(scratch[static_cast<std::size_t>(i)]))
                           : scratch[static_cast<std::size_t>(i)];
            m_live.clockScratchRead = true;
        }
    }
    std::lock_guard lock(m_liveMutex);
    m_live.power.valid = 1;
    return true;
}

// f is the firmware divided by 10: 301 gives 30 and is Ok, 401 gives 40 and is Unsupported, 291
// gives 29 and is TooOld. Unknown firmware (0) is TooOld only by a non-zero build date earlier
// than the required one.
FirmwareCheck TKloc::checkFirmware() {
    std::lock_guard lock(m_liveMutex);
    const int d = buildDateOf(m_live.moduleInfo);
    const int r = requiredBuildDate(m_live.power.powerVariant != 0, m_live.power.wiegandVariant != 0);
    const int f = m_live.power.firmware / 10;
    FirmwareCheck result = FirmwareCheck::Ok;
    if (f > kSupportedMajor)
        result = FirmwareCheck::Unsupported;
    else if ((f > 0 && f < kSupportedMajor) || (d != 0 && d < r))
        result = FirmwareCheck::TooOld;
    // oldFirmware is set whenever a firmware number or a build date is known and d <= r, including
    // d = 0. It is never cleared here.
    if ((m_live.power.firmware > 0 || d != 0) && d <= r)
        m_live.oldFirmware = 1;
    m_live.firmwareNotice = static_cast<std::uint8_t>(result);
    return result;
}

// The 12-byte answer carries the clock in bytes 5..11, and byte 8 is the day of week. A failed
// request stores moduleClock 0, which clockDrift skips. A clock that fails decoding keeps the
// previous value, while clockInvalid still follows the day-of-week byte.
int TKloc::readClock(ModuleRequests& link) {
    const int addr = address();
    std::array<std::uint8_t, 12> a{};
    const int rc = link.rdClock(addr, a);
    int firmware = 0;
    {
        std::lock_guard lock(m_liveMutex);
        if (rc != kReqOk) {
            m_live.moduleClock = 0;
            return rc;
        }
        const auto c = decodeClockBytes(std::span<const std::uint8_t, 7>(a.data() + 5, 7));
        const int dow = bcdToByte(a[8]);
        m_live.clockInvalid = dow < 1 || dow > 7 ? 1 : 0;
        if (c) {
            m_live.moduleClock = toLocalUnix(c->at);
            m_live.dayOfWeek = static_cast<std::uint8_t>(c->dayOfWeek);
        }
        firmware = m_live.power.firmware;
    }
    // Modules of firmware 201 and older keep the marker only in page 0 record 17. An unknown firmware (0)
    // is not taken as old: nothing is written to a module whose firmware is not known.
    if (firmware > 0 && firmware <= 201) {
        // A failed marker read zeroes both module write times, so noteOwnWrite treats the module
        // as not written by another PC.
        std::array<std::uint8_t, 8> marker{};
        if (link.rdCell(addr, 0, kRecSyncMarker, marker, 250, 5000) == kReqOk) {
            const std::uint8_t op = takeMarker(marker);
            std::lock_guard lock(m_liveMutex);
            m_live.lastOperation = op;
        } else {
            std::lock_guard lock(m_liveMutex);
            m_live.moduleLastPcWrite = 0;
            m_live.moduleLastPcWriteCopy = 0;
        }
        std::array<std::uint8_t, 8> r19{};
        // When cell 19 starts with 'N', 'T', those two bytes are zeroed and written back, and the
        // write is applied only if it succeeded.
        if (link.rdCell(addr, 0, 19, r19, 250, 5000) == kReqOk && r19[0] == 'N' && r19[1] == 'T') {
            r19[0] = 0;
            r19[1] = 0;
            if (link.wrCell(addr, 0, 19, r19) == kReqOk)
                link.applyWrite(addr);
        }
    }
    // Returns kReqOk once the clock request succeeded, whatever the marker and cell requests
    // returned.
    return kReqOk;
}

int TKloc::setClock(ModuleRequests& link) {
    // The clock is read back whether or not the write succeeded, and the write's result is
    // returned.
    const int rc = link.wrClock(address(), m_clock->localNow());
    readClock(link);
    return rc;
}

int TKloc::readStatus(ModuleRequests& link) {
    const int addr = address();
    std::array<std::uint8_t, 9> s{};
    // A failed request returns its code and leaves the stored status untouched. On success the
    // state is acknowledged and the clock is read.
    const int rc = link.rdState(addr, s);
    if (rc != kReqOk)
        return rc;
    {
        std::lock_guard lock(m_liveMutex);
        std::copy(s.begin(), s.end(), m_live.statusBytes.begin());
        applyStatusBytes(m_live);
        decodeTable(m_live);
    }
    link.ackState(addr);
    readClock(link);
    return kReqOk;
}

void TKloc::decodeStatusTable() {
    std::lock_guard lock(m_liveMutex);
    decodeTable(m_live);
}

// The deviation count rises by one per call while the difference exceeds 30 s. The call after it
// reaches 10 sets the flag, and returning within tolerance resets both. The stored module clock
// then advances by one second per call.
void TKloc::clockDrift() {
    const std::int64_t pcNow = m_clock->localUnixNow();
    std::lock_guard lock(m_liveMutex);
    if (m_live.moduleClock == 0)
        return; // an unread clock is not a drifting one
    if (std::llabs(m_live.moduleClock - pcNow) <= kClockToleranceS) {
        m_live.clockDeviationCount = 0;
        m_live.clockDeviationFlag = 0;
    } else if (m_live.clockDeviationCount < kDriftLimit) {
        ++m_live.clockDeviationCount;
    } else {
        m_live.clockDeviationFlag = 1;
    }
    ++m_live.moduleClock;
}

// The PC change flags are recomputed first, so changeSummary is current. changeFlags and power are
// copied by markRedrawn but are not compared here.
bool TKloc::needsRedraw() {
    pcChanges(true);
    std::lock_guard lock(m_liveMutex);
    const TKlocLive& l = m_live;
    return l.registration != l.prevRegistration || l.identity != l.prevIdentity ||
           l.moduleState != l.prevModuleState || l.link != l.prevLink || l.alarmBits != l.prevAlarmBits ||
           l.changeSummary != l.prevChangeSummary;
}

void TKloc::markRedrawn() {
    std::lock_guard lock(m_liveMutex);
    TKlocLive& l = m_live;
    l.prevRegistration = l.registration;
    l.prevIdentity = l.identity;
    l.prevModuleState = l.moduleState;
    l.prevLink = l.link;
    l.prevAlarmBits = l.alarmBits;
    l.prevChangeSummary = l.changeSummary;
    l.prevChangeFlags = l.changeFlags;
    l.prevPower = l.power;
}

// Each generated getter takes the live lock and returns a copy of its field.
#define VORTA_LIVE_QUERY(type, name, field)                                                                  \
    type TKloc::name() const {                                                                               \
        std::lock_guard lock(m_liveMutex);                                                                   \
        return m_live.field;                                                                                 \
    }
VORTA_LIVE_QUERY(std::uint8_t, link, link)
VORTA_LIVE_QUERY(std::uint8_t, registration, registration)
VORTA_LIVE_QUERY(std::uint8_t, identity, identity)
VORTA_LIVE_QUERY(std::uint8_t, moduleState, moduleState)
VORTA_LIVE_QUERY(std::uint16_t, changeFlags, changeFlags)
VORTA_LIVE_QUERY(std::uint8_t, changeSummary, changeSummary)
VORTA_LIVE_QUERY(std::uint32_t, alarmBits, alarmBits)
VORTA_LIVE_QUERY(std::int64_t, moduleClock, moduleClock)
#undef VORTA_LIVE_QUERY

} // namespace vorta
