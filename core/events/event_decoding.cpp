/*
 * Turns the eight-byte event records of a controller into fields, a local time, an order key and
 * user text, and turns a pending event into the row form EventRow. EventDecoder::prepareEvent
 * drives the path: it skips empty slots, copies the current user snapshot under m_mutex, reads the
 * year once from the Clock, resolves the user through EventUserSnapshot, reports the decoded event
 * to the observers and then draws a key from EventOrderKeys. Two locks are used, m_observerMutex
 * and then m_mutex, never in the reverse order. addProgramEvent builds the program's own events
 * without any record decoding.
 */
#include "core/events/event_decoding.hpp"

#include <algorithm>

#include "core/sys/clock.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_events.hpp"
#include "core/model/user_store.hpp"

namespace vorta {

namespace {
constexpr std::size_t kUserTextChars = 64;

/// The first n characters of a UTF-8 text.
std::string firstChars(const std::string& s, std::size_t n) {
    // Only bytes whose top two bits are not 10 start a character, so the cut falls at the start of
    // character n+1 and never inside a multi-byte sequence; a shorter text is returned whole.
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (chars == n)
                return s.substr(0, i);
            ++chars;
        }
    }
    return s;
}

// An empty text also counts as blank.
bool blank(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos; }
} // namespace

EventFields eventFields(const EventRecord& r) {
    EventFields f;
    // Layout: byte 1 holds the year code in its high nibble and the month in its low nibble; byte
    // 2 holds the day in its top five bits and the high bits of the minute of day in its low three
    // bits. Example: r[2]=0x0B, r[3]=0x2C gives day 1 and minute 3*256+44=812, which is 13:32.
    f.kind = r[0];
    f.yearCode = r[1] >> 4;
    f.month = r[1] & 0x0F;
    f.day = r[2] >> 3;
    f.minuteOfDay = (r[2] & 0x07) * 256 + r[3];
    f.hour = f.minuteOfDay / 60;
    f.minute = f.minuteOfDay % 60;
    // The low six bits hold the second; the values 60..63 become 0.
    f.second = r[4] & 0x3F;
    if (f.second >= 60)
        f.second = 0;
    // The user is big-endian in bytes 5 and 6.
    f.user = r[5] << 8 | r[6];
    f.detail = r[7];
    return f;
}

// Changes nothing unless oldYearCode is set and the year is 2010 or later. Example: 2011 with code
// 1 gives (1+2)%4=3.
int adjustYearCode(int code, int currentYear, bool oldYearCode) {
    if (!oldYearCode || currentYear < 2010)
        return code;
    if (currentYear == 2010)
        return code == 0 ? 2 : code;
    if (currentYear == 2020)
        return code == 1 ? 2 : code;
    return (code + 2) % 4;
}

std::int64_t eventTime(const EventRecord& r, int currentYear, bool oldYearCode) {
    const EventFields f = eventFields(r);
    if (f.month < 1 || f.month > 12 || f.day == 0)
        return 0;
    const int c = adjustYearCode(f.yearCode, currentYear, oldYearCode);
    // Steps back to the latest year, at or before the current one, whose remainder mod 4 equals
    // the code. Example: 2024 with code 3 gives back=(0-3+8)%4=1, so 2023. A bad month, day 0 or
    // an invalid date gives 0.
    const int back = ((currentYear % 4) - (c % 4) + 8) % 4;
    const LocalDateTime dt{currentYear - back, f.month, f.day, f.hour, f.minute, f.second, 0};
    return isValidDateTime(dt) ? toLocalUnix(dt) : 0;
}

std::int64_t eventOrderValue(const EventRecord& r, int currentYear) {
    const EventFields f = eventFields(r);
    // Unlike eventTime, this takes the year from the four-year block start without stepping back
    // (2024 with code 3 gives 2027) and drops the seconds. The result is scaled by 10,000, which
    // leaves room for nextKey's +1 steps inside one minute.
    const LocalDateTime dt{(currentYear & ~3) + f.yearCode, f.month, f.day, f.hour, f.minute, 0, 0};
    return isValidDateTime(dt) ? toLocalUnix(dt) * 10'000 : 0;
}

std::int64_t EventOrderKeys::nextKey(int address, std::int64_t v) {
    if (address < 0 || address > 255)
        return v;
    std::int64_t& last = m_last[static_cast<std::size_t>(address)];
    // Keys for each address strictly increase. Example: with last 500, a value of 500 yields 501
    // and a value of 700 yields 700. An address outside 0..255 gets the value back and keeps no
    // state.
    last = v > last ? v : last + 1;
    return last;
}

std::int64_t EventOrderKeys::eventOrderKey(const EventRecord& r, int address, int currentYear) {
    return nextKey(address, eventOrderValue(r, currentYear));
}

void EventOrderKeys::restore(int address, std::int64_t key) {
    // Sets the last key directly, so the next key continues above it. An address out of range is
    // ignored.
    if (address >= 0 && address <= 255)
        m_last[static_cast<std::size_t>(address)] = key;
}

std::int64_t EventOrderKeys::last(int address) const {
    return address >= 0 && address <= 255 ? m_last[static_cast<std::size_t>(address)] : 0;
}

bool carriesUser(int kind) {
    // Only these folded kinds get their user bytes resolved to a name and payroll, here and in
    // storedRow.
    switch (foldKind(kind)) {
    case 1:
    case 2:
    case 12:
    case 13:
    case 18:
    case 20:
    case 21:
    case 23:
    case 26:
    case 27:
    case 37:
    case 140:
    case 155:
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------------

EventUserSnapshot EventUserSnapshot::of(const TUserStore& store) {
    EventUserSnapshot s;
    // Users with identifier 0 are left out.
    for (const TRecUsr& u : store.users())
        if (u.id() != 0)
            s.add({u.id(), u.moduleGivenId(), u.surname(), u.firstName(), u.moduleName(), u.ledger()});
    return s;
}

void EventUserSnapshot::add(User user) {
    // Indexes rather than pointers are stored, so the growth of m_users leaves both maps valid.
    const std::size_t i = m_users.size();
    m_byId.emplace(user.id, i); // the first user of an identifier wins, as in list order
    // A given identifier of 0 is not indexed.
    if (user.moduleGivenId != 0)
        m_byGivenId.emplace(user.moduleGivenId, i);
    m_users.push_back(std::move(user));
}

const EventUserSnapshot::User* EventUserSnapshot::byId(int id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : &m_users[it->second];
}

const EventUserSnapshot::User* EventUserSnapshot::byModuleGivenId(int id) const {
    const auto it = m_byGivenId.find(id);
    return it == m_byGivenId.end() ? nullptr : &m_users[it->second];
}

EventUser eventUser(int u, const EventUserSnapshot& users) {
    EventUser out;
    // Bit 15 marks an identifier given by the module. The full value is looked up, but the
    // unknown-user text shows only the low 12 bits: 0x8005 shows 5.
    const bool givenByModule = (u & 0x8000) != 0;
    const EventUserSnapshot::User* user = givenByModule ? users.byModuleGivenId(u) : users.byId(u);
    if (user != nullptr) {
        out.payroll = user->payroll;
        if (givenByModule)
            out.text = user->moduleName;
        else if (blank(user->surname) && blank(user->firstName))
            out.text = user->moduleName;
        else
            out.text = user->surname + " " + user->firstName + " (" + user->moduleName + ")";
    }
    // User 0 with no match keeps an empty text. Every text is cut to 64 characters.
    if (u != 0 && out.text.empty())
        out.text = trf(txt::kEvUnknownUser, {givenByModule ? (u & 0x0FFF) : u});
    out.text = firstChars(out.text, kUserTextChars);
    return out;
}

std::string storedUserText(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c == '"')
            c = '\'';
        else if (c == '%')
            c = '_';
    }
    return s;
}

EventRow storedRow(const PendingEvent& e) {
    EventRow r;
    r.data = e.time;
    const bool withUser = carriesUser(e.kind());
    // The user text is kept for user-carrying kinds and for program events; the payroll is kept
    // only for user-carrying kinds.
    r.userText = withUser || e.kind() == kProgramEventKind ? storedUserText(e.userText) : std::string();
    r.address = e.address;
    r.payroll = withUser ? e.payroll : std::string();
    r.kind = e.kind();
    r.user = e.user();
    r.detail = e.detail();
    r.orderKey = e.orderKey;
    r.bufferIndex = e.bufferIndex;
    return r;
}

// ---------------------------------------------------------------------------------------------------------

EventDecoder::EventDecoder(const Clock& clock)
    : m_clock(clock), m_users(std::make_shared<const EventUserSnapshot>()) {}

void EventDecoder::setUsers(std::shared_ptr<const EventUserSnapshot> users) {
    std::lock_guard g(m_mutex);
    // A null snapshot becomes an empty one, so prepareEvent can always dereference it.
    m_users = users ? std::move(users) : std::make_shared<const EventUserSnapshot>();
}

void EventDecoder::setNames(EventNames names) {
    std::lock_guard g(m_mutex);
    m_names = std::move(names);
}

void EventDecoder::addObserver(EventObserver* observer) {
    std::lock_guard g(m_observerMutex);
    // A null observer or a duplicate is ignored.
    if (observer != nullptr &&
        std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void EventDecoder::removeObserver(EventObserver* observer) {
    std::lock_guard g(m_observerMutex);
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void EventDecoder::setObserver(EventObserver* observer) {
    std::lock_guard g(m_observerMutex);
    m_observers.clear();
    if (observer != nullptr)
        m_observers.push_back(observer);
}

std::optional<PendingEvent> EventDecoder::prepareEvent(const EventRecord& r, int bufferIndex, int address,
                                                       const EventModule* module) {
    const int kind = r[0];
    const int folded = foldKind(kind);
    // These kinds yield no event and consume no order key.
    if (kind == kEmptySlotKind || folded == 100 || folded == 115)
        return std::nullopt;
    std::shared_ptr<const EventUserSnapshot> users;
    {
        std::lock_guard g(m_mutex);
        // The snapshot is held through the shared pointer, so a setUsers during decoding leaves
        // this event on the old snapshot.
        users = m_users;
    }
    const int year = m_clock.localNow().year;
    PendingEvent e;
    e.record = r;
    e.bufferIndex = bufferIndex;
    e.address = address;
    e.time = eventTime(r, year, module != nullptr && module->oldYearCode);
    if (carriesUser(kind)) {
        EventUser u = eventUser(e.user(), *users);
        e.userText = std::move(u.text);
        e.payroll = std::move(u.payroll);
    }
    // Observers are told only when a module is given.
    if (module != nullptr) {
        std::lock_guard g(m_observerMutex);
        if (!m_observers.empty()) {
            EventNames names;
            {
                std::lock_guard n(m_mutex); // after m_observerMutex, never the other way round
                names = m_names;
            }
            const EventTexts t = describeEvent(kind, e.detail(), e.user(), names);
            const DecodedEvent decoded{e.user(), e.time,     kind,          e.detail(),
                                       address,  e.userText, t.description, t.details};
            for (EventObserver* o : m_observers)
                o->eventDecoded(decoded);
        }
    }
    e.orderKey = m_keys.eventOrderKey(r, address, year);
    return e;
}

PendingEvent addProgramEvent(int subCode, int address, std::string_view login, const Clock& clock, int user) {
    PendingEvent e;
    // The date bytes are zero, the user goes big-endian into bytes 5 and 6 and the subcode into
    // byte 7. The time comes from the clock, and the order key is that time as it stands, not
    // passed through EventOrderKeys.
    e.record = {static_cast<std::uint8_t>(kProgramEventKind),
                0,
                0,
                0,
                0,
                static_cast<std::uint8_t>(user >> 8 & 0xFF),
                static_cast<std::uint8_t>(user & 0xFF),
                static_cast<std::uint8_t>(subCode)};
    e.address = address;
    e.userText = firstChars(std::string(login), kUserTextChars);
    e.time = clock.localUnixNow();
    e.orderKey = e.time;
    return e;
}

} // namespace vorta
