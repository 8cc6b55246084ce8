/*
 * Emulates modules and the converter at the frame level. parseModuleSpec turns
 * "address,key=value,..." text into a ModuleSpec. SimModule keeps a flat paged memory, a status
 * block, one card per reader and an event ring, and answers one command at a time in handle().
 * SimBus maps addresses to modules under one mutex, checks each request frame, and routes FF FF
 * frames to a module and DD DD frames for address 0 to the converter. RequestParser cuts a raw
 * byte stream into checksum-valid frames for it. An empty vector from SimBus::handle means the bus
 * stays silent.
 */
#include "sim/lib/sim_bus.hpp"

#include <algorithm>
#include <cstring>

#include "core/link/frame.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta::sim {

namespace {
constexpr std::uint8_t kDefaultOptions[48] = {
    1,  3,   5,   0,   0,  20,  80,  0,   0,   48, 5, 0, 10, 0, 10, 10, 0, 0, 255, 255, 255, 255, 255, 255,
    15, 255, 255, 255, 15, 255, 255, 255, 118, 84, 5, 5, 5,  5, 5,  17, 0, 0, 0,   0,   0,   0,   0,   0};

// Needs exactly n bytes. On failure out is left untouched.
bool parseHexBytes(const std::string& text, std::uint8_t* out, std::size_t n) {
    const auto bytes = hexBytes(text);
    if (!bytes || bytes->size() != n)
        return false;
    std::copy_n(bytes->begin(), n, out);
    return true;
}

// The payload size of each module command; -1 for a code a module does not know. A request of another
// size gets no answer, as from a module.
int payloadSize(std::uint8_t code) {
    switch (code) {
    case 0x02:
    case 0x04:
    case 0x05:
    case 0x0D:
    case 0x0E:
    case 0x0F:
    case 0x10:
    case 0x12:
    case 0x19:
    case 0x1B:
    case 0x1C:
    case 0x1F:
    case 0x27:
    case 0x29:
        return 0;
    case 0x24:
        return 1;
    case 0x0A:
    case 0x16:
    case 0x1A:
    case 0x21:
    case 0x23:
        return 2;
    case 0x06:
    case 0x11:
        return 3;
    case 0x03:
        return 7;
    case 0x0B:
        return 10;
    case 0x20:
    case 0x28:
        return 40;
    case 0x22:
        return 130;
    default:
        return -1;
    }
}

// Accepts text such as "v1.05". versionAnswer reads characters 1, 3 and 4.
bool validFirmware(const std::string& fw) {
    return fw.size() == 5 && fw[0] == 'v' && fw[1] >= '0' && fw[1] <= '9' && fw[2] == '.' && fw[3] >= '0' &&
           fw[3] <= '9' && fw[4] >= '0' && fw[4] <= '9';
}
} // namespace

std::optional<ModuleSpec> parseModuleSpec(const std::string& text, std::string& error) {
    ModuleSpec s;
    std::vector<std::string> parts;
    std::size_t from = 0;
    // Splits at every comma, keeping empty pieces. The loop runs at least once, so parts[0] exists
    // even for "". An empty address then fails stoi, and a trailing comma gives an empty key that
    // reaches the bad-option branch.
    while (from <= text.size()) {
        const std::size_t comma = text.find(',', from);
        parts.push_back(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    try {
        std::size_t used = 0;
        // The used check rejects trailing text, as in "3x". The range is 1..255, since address 0
        // belongs to the converter.
        s.address = std::stoi(parts[0], &used);
        if (used != parts[0].size() || s.address < 1 || s.address > 255)
            throw std::invalid_argument("address");
    } catch (const std::exception&) {
        error = vorta::trf(vorta::txt::kSimBadAddress, {parts[0]});
        return std::nullopt;
    }
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& p = parts[i];
        const std::size_t eq = p.find('=');
        const std::string key = p.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : p.substr(eq + 1);
        // Each branch tests the key and its value together, so a known key with a bad value (for
        // example "serial=0A0B") ends in the bad-option error. Later options override earlier
        // ones; "sysid=…,factory" leaves factory set.
        if (key == "serial" && parseHexBytes(value, s.serial.data(), 4)) {
        } else if (key == "fw" && validFirmware(value)) {
            s.firmware = value;
        } else if (key == "date" && value.size() == 8 &&
                   std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            s.buildDate = value;
        } else if (key == "model" &&
                   (value == "C2" || value == "C2W" || value == "C2-P" || value == "C2W-P")) {
            s.model = value == "C2" ? 1 : value == "C2W" ? 2 : value == "C2-P" ? 3 : 4;
        } else if (key == "sysid" && !value.empty() && value.size() <= 10) {
            s.factory = false;
            s.systemId.fill(0xFF); // as a registered module holds it: the characters, then 0xFF
            std::memcpy(s.systemId.data(), value.data(), value.size());
        } else if (key == "factory" && eq == std::string::npos) {
            s.factory = true;
        } else if (key == "badcomp" && eq == std::string::npos) {
            s.brokenComplement = true;
        } else if (key == "evseed" && !value.empty() && value.size() <= 9 &&
                   std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // At most nine digits keeps the value below 10^9, within std::uint32_t.
            s.eventSeed = static_cast<std::uint32_t>(std::stoul(value));
        } else if (key == "edit" && eq == std::string::npos) {
            s.editMode = true;
        } else if (key == "events") {
            try {
                s.events = std::stoi(value);
            } catch (const std::exception&) {
                s.events = -1;
            }
            if (s.events < 0 || s.events > 65535) {
                error = vorta::trf(vorta::txt::kSimBadEventCount, {value});
                return std::nullopt;
            }
        } else {
            error = vorta::trf(vorta::txt::kSimBadModuleOption, {p});
            return std::nullopt;
        }
    }
    return s;
}

// ---------------------------------------------------------------------------------------------------------

SimModule::SimModule(const ModuleSpec& spec, const Clock& clock)
    : m_spec(spec), m_clock(clock), m_memory(static_cast<std::size_t>(kPages * kPageSize), 0xFF),
      m_eventRandom(spec.eventSeed != 0 ? spec.eventSeed : static_cast<std::uint32_t>(spec.address)) {
    // A serial left all zero is derived from the address. Address 17 gives 5A 10 01 11.
    if (m_spec.serial == std::array<std::uint8_t, 4>{})
        m_spec.serial = {0x5A, 0x10, static_cast<std::uint8_t>(m_spec.address / 16),
                         static_cast<std::uint8_t>(m_spec.address)};
    // The rest of memory was filled with 0xFF at construction, so only the options prefix of page
    // 0 starts with other values.
    std::memcpy(m_memory.data(), kDefaultOptions, sizeof kDefaultOptions);
    if (m_spec.factory)
        setSystemId(std::nullopt);
    else
        setSystemId(m_spec.systemId);
    m_status.fill(0);
    m_status[5] = 164; // about 10 V
    if (m_spec.editMode)
        setEditMode(true);
    // Drawn from m_eventRandom, which is seeded with eventSeed, or with the address when the seed
    // is 0.
    generateEvents(m_spec.events);
    // The slot bitmap page starts with every slot free (bit set).
    std::fill_n(page(253).data(), 256, 0xFF);
}

std::span<std::uint8_t> SimModule::page(int p) {
    // An out-of-range page number is clamped to the first or last page instead of failing.
    // Commands that take a page number check the range themselves.
    p = std::clamp(p, 0, kPages - 1);
    return {m_memory.data() + static_cast<std::size_t>(p) * kPageSize, static_cast<std::size_t>(kPageSize)};
}

void SimModule::setSystemId(std::optional<std::array<std::uint8_t, 10>> id) {
    // The 10-byte system identifier at page 0, offset 120. All 0xFF means the factory state, and
    // command 0x27 reports these bytes.
    std::uint8_t* b = page(0).data() + 120;
    if (id)
        std::memcpy(b, id->data(), 10);
    else
        std::memset(b, 0xFF, 10);
}

// Only status bytes 0..9 can change. mask is ORed in or cleared.
void SimModule::setStatusBit(int byte, int mask, bool on) {
    if (byte < 0 || byte > 9)
        return;
    auto& s = m_status[static_cast<std::size_t>(byte)];
    s = static_cast<std::uint8_t>(on ? (s | mask) : (s & ~mask));
}

void SimModule::presentCard(char reader, const std::array<std::uint8_t, 5>& id, bool kindD) {
    std::array<std::uint8_t, 6> c{};
    std::copy(id.begin(), id.end(), c.begin());
    // Six bytes: the five id bytes, then flags (bit 0 for reader B, bit 6 for kindD). Each reader
    // has one slot, and a new card replaces the old one.
    c[5] = static_cast<std::uint8_t>((reader == 'B' ? 0x01 : 0x00) | (kindD ? 0x40 : 0x00));
    m_cards[reader == 'B' ? 1 : 0] = c;
}

void SimModule::clearCards() {
    m_cards = {};
    m_cardOn = {};
}

void SimModule::putCardOn(char reader, const std::array<std::uint8_t, 5>& id, bool kindD) {
    presentCard(reader, id, kindD);
    // Marks the card as still lying on the reader, so command 0x06 does not clear it.
    m_cardOn[reader == 'B' ? 1 : 0] = true;
}

void SimModule::takeCardOff(char reader) {
    const std::size_t i = reader == 'B' ? 1 : 0;
    m_cards[i].reset();
    m_cardOn[i] = false;
}

void SimModule::addEvent(const std::array<std::uint8_t, 8>& rec) {
    const int n = m_eventCount;
    // One record in every 33 is skipped, so each page holds 32 events and record 32 stays unused.
    // Event 40 goes to pos 41: page first + 1, record 8. The count wraps at kEventCapacity, so the
    // oldest records are overwritten.
    const int pos = n + n / 32;
    std::memcpy(record(kEventFirstPage + pos / 33, pos % 33), rec.data(), 8);
    m_eventCount = (m_eventCount + 1) % kEventCapacity;
}

std::array<std::uint8_t, 8> SimModule::generatedEvent(std::int64_t at) {
    // Kinds a module stores (never 100 or 115), the common ones more often; iButton forms among them.
    static constexpr std::uint8_t kKinds[] = {1,  1,  1,  1,  2,  3,  5,  6,  7,  8,  9,   10,  11,   12,  12,
                                              13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,  24,  25,   26,  27,
                                              28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 140, 155, 0xC1, 0xCC};
    static constexpr int kUserKinds[] = {1, 2, 12, 13, 18, 20, 21, 23, 26, 27, 37, 140, 155};
    // Repeated entries in kKinds make those kinds more likely. Kinds above 0xC0 fold back by 0xC0
    // for the user test, so 0xC1 counts as 1 and 0xCC as 12.
    const std::uint8_t kind = kKinds[m_eventRandom() % std::size(kKinds)];
    const int folded = kind > 0xC0 ? kind - 0xC0 : kind;
    const bool withUser =
        std::find(std::begin(kUserKinds), std::end(kUserKinds), folded) != std::end(kUserKinds);
    const int user = withUser ? static_cast<int>(1 + m_eventRandom() % 40) : 0;
    const auto detail = static_cast<std::uint8_t>(m_eventRandom() & 0xFF);
    const LocalDateTime dt = fromLocalUnix(at);
    const int minute = dt.hour * 60 + dt.minute;
    return {kind,
            static_cast<std::uint8_t>((dt.year % 4) << 4 | dt.month),
            static_cast<std::uint8_t>(dt.day << 3 | minute >> 8),
            static_cast<std::uint8_t>(minute & 0xFF),
            static_cast<std::uint8_t>(dt.second),
            static_cast<std::uint8_t>(user >> 8),
            static_cast<std::uint8_t>(user & 0xFF),
            detail};
}

void SimModule::generateEvents(int n) {
    const std::int64_t now = clockUnix();
    for (int i = 0; i < n; ++i)
        addEvent(generatedEvent(now - static_cast<std::int64_t>(n - 1 - i) * 37));
}

void SimModule::clearEvents() {
    // Resets every page from kEventFirstPage to the end of memory.
    for (int p = kEventFirstPage; p < kPages; ++p)
        std::fill(page(p).begin(), page(p).end(), 0xFF);
    m_eventCount = 0;
}

void SimModule::changeCategory(int bit) {
    if (bit < 0 || bit > 3)
        return;
    std::uint8_t& b = page(0)[136];
    // Clears one of the low four bits of page 0 byte 136, the first byte of the marker reported by
    // 0x27. This call can only change bits from 1 to 0.
    b = static_cast<std::uint8_t>(b & ~(1 << bit));
}

// Module time is host local time plus the offset that command 0x03 sets.
std::int64_t SimModule::clockUnix() const { return m_clock.localUnixNow() + m_clockOffset; }

std::array<std::uint8_t, 14> SimModule::versionAnswer() const {
    std::array<std::uint8_t, 14> v{};
    const bool power = m_spec.model >= 3;
    const bool wiegand = m_spec.model == 2 || m_spec.model == 4;
    // Models 3 and 4 set 0x80 and models 2 and 4 set 0x40. The low six bits come from the major
    // digit's character, so "v1.05" on a C2 gives 0x31, '0', '5'.
    v[0] = static_cast<std::uint8_t>((power ? 0x80 : 0) | (wiegand ? 0x40 : 0) | (m_spec.firmware[1] & 0x3F));
    v[1] = static_cast<std::uint8_t>(m_spec.firmware[3]);
    v[2] = static_cast<std::uint8_t>(m_spec.firmware[4]);
    std::memcpy(v.data() + 3, m_spec.buildDate.data(), 8);
    v[11] = 'V';
    v[12] = 'L';
    v[13] = '2';
    return v;
}

std::optional<std::vector<std::uint8_t>>
SimModule::handle(std::uint8_t code, std::span<const std::uint8_t> pl, std::uint8_t& answerCode) {
    using Bytes = std::vector<std::uint8_t>;
    answerCode = code;
    // A payload of the wrong size gets no answer and does not count in m_handled. std::nullopt
    // means silence; an empty Bytes is an acknowledgement with no payload.
    if (static_cast<int>(pl.size()) != payloadSize(code))
        return std::nullopt;
    ++m_handled;
    const auto recAddr = [&](int& p, int& idx) {
        p = recordPage(pl[0], pl[1]);
        idx = recordIndex(pl[1]);
    };
    // Seven BCD bytes: year, month, day, weekday (Monday = 1), hour, minute, second.
    auto clockBytes = [&] {
        const LocalDateTime dt = fromLocalUnix(clockUnix());
        return Bytes{byteToBcd(dt.year % 100), byteToBcd(dt.month),
                     byteToBcd(dt.day),        byteToBcd(dayOfWeekMonday0(dt) + 1),
                     byteToBcd(dt.hour),       byteToBcd(dt.minute),
                     byteToBcd(dt.second)};
    };
    switch (code) {
    case 0x02:
        return clockBytes();
    // The payload has the same layout as the 0x02 answer; the weekday byte pl[3] is ignored.
    // Setting 12:00:00 while host time is 11:00:00 stores an offset of 3600, and the clock keeps
    // running from there.
    case 0x03: {
        LocalDateTime dt;
        dt.year = 2000 + bcdToByte(pl[0]);
        dt.month = bcdToByte(pl[1]);
        dt.day = bcdToByte(pl[2]);
        dt.hour = bcdToByte(pl[4]);
        dt.minute = bcdToByte(pl[5]);
        dt.second = bcdToByte(pl[6]);
        if (!isValidDateTime(dt))
            return std::nullopt;
        m_clockOffset = toLocalUnix(dt) - m_clock.localUnixNow();
        return Bytes{};
    }
    case 0x1A:
        // Stored little-endian: pl[0] is the low byte.
        m_lastCmd1A = pl[0] | pl[1] << 8;
        return Bytes{};
    case 0x11:
        // A user operation: recorded (the user areas themselves change by the record writes).
        if (m_userOps.size() >= 256)
            m_userOps.erase(m_userOps.begin());
        // An operation byte and a big-endian 16-bit value. Once 256 are kept, the oldest is
        // dropped.
        m_userOps.emplace_back(pl[0], pl[1] << 8 | pl[2]);
        return Bytes{};
    case 0x04:
    case 0x12:
    case 0x1B:
    case 0x29:
        return Bytes{};
    case 0x05: {
        Bytes b(8);
        for (int i = 0; i < 4; ++i) {
            b[static_cast<std::size_t>(i)] = m_spec.serial[static_cast<std::size_t>(i)];
            b[static_cast<std::size_t>(4 + i)] =
                static_cast<std::uint8_t>(255 - m_spec.serial[static_cast<std::size_t>(i)]);
        }
        // badcomp flips the low bit of the complement of serial byte 1. For serial byte 0x10 the
        // answer byte becomes EF ^ 01 = EE.
        if (m_spec.brokenComplement)
            b[5] = static_cast<std::uint8_t>(b[5] ^ 0x01);
        return b;
    }
    case 0x06:
        // pl[0] == 1 selects reader B. Any other value selects reader A.
        if (!m_cardOn[pl[0] == 1 ? 1 : 0]) // a card still on the reader is read again at once
            m_cards[pl[0] == 1 ? 1 : 0].reset();
        return Bytes{};
    case 0x0A: {
        int p = 0, r = 0;
        recAddr(p, r);
        // Only records 0..32 exist on a page. The answer echoes the two address bytes, then the
        // eight record bytes.
        if (r > 32)
            return std::nullopt;
        Bytes b{pl[0], pl[1]};
        b.insert(b.end(), record(p, r), record(p, r) + 8);
        return b;
    }
    case 0x0B: {
        int p = 0, r = 0;
        recAddr(p, r);
        if (r > 32)
            return std::nullopt;
        std::memcpy(record(p, r), pl.data() + 2, 8);
        return Bytes{pl[0], pl[1]};
    }
    case 0x0D:
        // The event count as two big-endian bytes, then two zero bytes.
        return Bytes{static_cast<std::uint8_t>(m_eventCount >> 8), static_cast<std::uint8_t>(m_eventCount), 0,
                     0};
    case 0x0E: {
        Bytes b(6, 0);
        // Reader A's card is reported before reader B's. Six zeros when no card is present.
        for (const auto& c : m_cards)
            if (c) {
                std::copy(c->begin(), c->end(), b.begin());
                break;
            }
        return b;
    }
    case 0x0F:
        setStatusBit(2, 0x02, true);
        setStatusBit(6, 0x20, true);
        return Bytes{};
    case 0x10:
        setStatusBit(2, 0x02, false);
        setStatusBit(6, 0x20, false);
        return Bytes{};
    case 0x16: {
        // A big-endian page number. The range is checked here because page() would clamp it
        // instead.
        const int p = pl[0] * 256 + pl[1];
        if (p >= kPages)
            return std::nullopt;
        std::fill(page(p).begin(), page(p).end(), 0xFF);
        return Bytes{};
    }
    case 0x19:
        // The first nine status bytes. Command 0x27 sends the whole block.
        return Bytes(m_status.begin(), m_status.begin() + 9);
    case 0x1C: {
        const auto v = versionAnswer();
        return Bytes(v.begin(), v.end());
    }
    case 0x1F: {
        Bytes b = clockBytes();
        b.resize(16, 0);
        return b;
    }
    case 0x20:
    case 0x28: {
        const int index = pl[0] * 256 + pl[1];
        // The 38 payload bytes after the index become the whole user record.
        if (index > 1023)
            return std::nullopt;
        std::array<std::uint8_t, 38> rec{};
        std::copy(pl.begin() + 2, pl.end(), rec.begin());
        setUser(index, rec);
        return Bytes{pl[0], pl[1]};
    }
    case 0x21: {
        const int index = pl[0] * 256 + pl[1];
        if (index > 1023)
            return std::nullopt;
        Bytes b{pl[0], pl[1]};
        const auto u = user(index);
        b.insert(b.end(), u.begin(), u.end());
        return b;
    }
    case 0x22: {
        int p = 0, h = 0;
        recAddr(p, h);
        // Half 0 covers records 0..15 and half 1 covers records 16..31, 128 bytes starting at
        // record h × 16.
        if (h > 1)
            return std::nullopt;
        std::memcpy(record(p, h * 16), pl.data() + 2, 128);
        return Bytes{pl[0], pl[1]};
    }
    case 0x23: {
        int p = 0, h = 0;
        recAddr(p, h);
        if (h > 1)
            return std::nullopt;
        Bytes b{pl[0], pl[1]};
        b.insert(b.end(), record(p, h * 16), record(p, h * 16) + 128);
        return b;
    }
    case 0x24: {
        // Eight slices of 128 users. For user 130 (slice 1, i = 2), bit 2 of answer byte 1 + 15 =
        // 16 is set.
        if (pl[0] > 7)
            return std::nullopt;
        Bytes b(17, 0);
        b[0] = pl[0];
        for (int i = 0; i < 128; ++i)
            if (userPresent(pl[0] * 128 + i))
                // Byte 15 carries the slice's first eight users, byte 0 its last eight.
                b[static_cast<std::size_t>(1 + (15 - i / 8))] |= static_cast<std::uint8_t>(1 << (i % 8));
        return b;
    }
    case 0x27: {
        // Layout: 4 serial bytes, 10 identifier bytes, 8 marker bytes, 2 event-count bytes, 2
        // user-count bytes (both big-endian), then the status block.
        Bytes b(m_spec.serial.begin(), m_spec.serial.end());
        const auto p0 = page(0);
        b.insert(b.end(), p0.begin() + 120, p0.begin() + 130); // system identifier
        b.insert(b.end(), p0.begin() + 136, p0.begin() + 144); // synchronisation marker
        b.push_back(static_cast<std::uint8_t>(m_eventCount >> 8));
        b.push_back(static_cast<std::uint8_t>(m_eventCount));
        const int users = userCount();
        b.push_back(static_cast<std::uint8_t>(users >> 8));
        b.push_back(static_cast<std::uint8_t>(users));
        b.insert(b.end(), m_status.begin(), m_status.end());
        return b;
    }
    default:
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------------------------------------

SimBus::SimBus(const Clock& clock) : m_clock(clock) {}

SimModule& SimBus::addModule(const ModuleSpec& spec) {
    std::lock_guard lock(m_mutex);
    // Any module already at that address is replaced, so earlier pointers to it no longer hold,
    // and its off-bus mark is cleared.
    auto& slot = m_modules[spec.address];
    slot = std::make_unique<SimModule>(spec, m_clock);
    m_offBus.erase(spec.address);
    return *slot;
}

void SimBus::removeModule(int address) {
    std::lock_guard lock(m_mutex);
    m_modules.erase(address);
}

SimModule* SimBus::module(int address) {
    std::lock_guard lock(m_mutex);
    const auto it = m_modules.find(address);
    return it == m_modules.end() ? nullptr : it->second.get();
}

std::vector<int> SimBus::addresses() const {
    std::lock_guard lock(m_mutex);
    std::vector<int> out;
    for (const auto& [a, m] : m_modules)
        out.push_back(a);
    return out;
}

void SimBus::setOnBus(int address, bool on) {
    std::lock_guard lock(m_mutex);
    // An address missing from m_offBus counts as on the bus.
    m_offBus[address] = !on;
}

bool SimBus::onBus(int address) const {
    std::lock_guard lock(m_mutex);
    const auto it = m_offBus.find(address);
    return it == m_offBus.end() || !it->second;
}

void SimBus::presentConverterCard(const std::array<std::uint8_t, 5>& id, bool kindN) {
    std::lock_guard lock(m_mutex);
    std::array<std::uint8_t, 6> c{};
    std::copy(id.begin(), id.end(), c.begin());
    // Byte 5 carries only the kindN flag. The card stays until a 0x0F request with a 2-byte
    // payload clears it.
    c[5] = kindN ? 0x01 : 0x00;
    m_converterCard = c;
}

std::array<std::uint8_t, 4> SimBus::converterSignal() const {
    std::lock_guard lock(m_mutex);
    return m_converterSignal;
}

void SimBus::setConverterReader(bool on) {
    std::lock_guard lock(m_mutex);
    m_converterReader = on;
}

bool SimBus::converterReader() const {
    std::lock_guard lock(m_mutex);
    return m_converterReader;
}

// Runs with m_mutex held by handle(). answerCode 0 tells the caller to stay silent.
std::vector<std::uint8_t> SimBus::handleConverter(std::uint8_t code, std::span<const std::uint8_t> pl,
                                                  bool& ffMarker, std::uint8_t& answerCode) {
    answerCode = code;
    ffMarker = false;
    switch (code) {
    case 0x05:
        return {'V', 'L', 'C', '1'};
    case 0x0E: {
        std::vector<std::uint8_t> b(6, 0);
        // Without a reader of its own, the answer is five zeros and byte 5 set to 1, even if a
        // card was presented.
        if (!m_converterReader)
            b[5] = 0x01; // no reader of its own
        else if (m_converterCard)
            std::copy(m_converterCard->begin(), m_converterCard->end(), b.begin());
        return b;
    }
    case 0x0F:
        if (pl.size() == 2)
            m_converterCard.reset();
        return {};
    case 0x1E:
        if (pl.size() == 4)
            std::copy(pl.begin(), pl.end(), m_converterSignal.begin());
        ffMarker = true; // the converter acknowledges its signalling command with marker FF FF
        return {};
    default:
        answerCode = 0;
        return {};
    }
}

std::vector<std::uint8_t> SimBus::handle(std::span<const std::uint8_t> req) {
    // A frame is marker, marker, address, len, code, payload, checksum, with len counting code +
    // payload + checksum. A status request to module 5, FF FF 05 02 19 cs, is 6 bytes with len 2
    // and an empty payload.
    if (req.size() < 6 || req[0] != req[1] || (req[0] != 0xFF && req[0] != 0xDD))
        return {};
    const int len = req[3];
    // The checksum covers all len + 4 bytes. Any bad frame gets no answer.
    if (len < 2 || len > 254 || static_cast<int>(req.size()) != len + 4 || !checkSum8(req.data(), len + 4))
        return {};
    const std::uint8_t address = req[2];
    const std::uint8_t code = req[4];
    const std::span<const std::uint8_t> payload = req.subspan(5, static_cast<std::size_t>(len - 2));
    std::lock_guard lock(m_mutex);
    if (req[0] == 0xDD) {
        // Converter frames must name address 0, and only a present converter answers.
        if (address != 0 || !m_converterPresent)
            return {};
        bool ff = false;
        std::uint8_t answerCode = 0;
        const auto pl = handleConverter(code, payload, ff, answerCode);
        if (answerCode == 0)
            return {};
        return buildFrame(ff ? Marker::Module : Marker::Converter, 0, answerCode, pl);
    }
    // Address 0 belongs to the converter. Modules that are off the bus or missing stay silent.
    if (address == 0 || !onBus(address))
        return {};
    const auto it = m_modules.find(address);
    if (it == m_modules.end())
        return {};
    std::uint8_t answerCode = 0;
    const auto pl = it->second->handle(code, payload, answerCode);
    if (!pl)
        return {};
    return buildFrame(Marker::Module, address, answerCode, *pl);
}

std::vector<std::vector<std::uint8_t>> RequestParser::feed(const std::uint8_t* bytes, int count) {
    std::vector<std::vector<std::uint8_t>> out;
    m_buf.insert(m_buf.end(), bytes, bytes + count);
    for (;;) {
        std::size_t i = 0;
        // Resynchronises on the first pair of equal marker bytes (FF FF or DD DD). An unpaired
        // last byte is kept in case its partner arrives next. For 00 FF FF 05 02 19 cs, the
        // leading 00 is dropped.
        while (i + 1 < m_buf.size() && !(m_buf[i] == m_buf[i + 1] && (m_buf[i] == 0xFF || m_buf[i] == 0xDD)))
            ++i;
        m_buf.erase(m_buf.begin(), m_buf.begin() + static_cast<std::ptrdiff_t>(i));
        if (m_buf.size() < 4)
            break;
        const int len = m_buf[3];
        // A length outside 2..254 cannot start a frame. Dropping one byte lets the scan find the
        // next marker pair.
        if (len < 2 || len > 254) {
            m_buf.erase(m_buf.begin());
            continue;
        }
        // An incomplete frame stays buffered until the next feed().
        if (m_buf.size() < static_cast<std::size_t>(len + 4))
            break;
        if (checkSum8(m_buf.data(), len + 4)) {
            out.emplace_back(m_buf.begin(), m_buf.begin() + len + 4);
            m_buf.erase(m_buf.begin(), m_buf.begin() + len + 4);
        } else {
            // After a checksum failure only one byte is dropped, so a marker pair inside the
            // corrupt bytes can still start the next frame.
            m_buf.erase(m_buf.begin());
        }
    }
    // A buffer over 4096 bytes that holds no complete frame is discarded, which bounds its growth.
    if (m_buf.size() > 4096)
        m_buf.clear();
    return out;
}

} // namespace vorta::sim
