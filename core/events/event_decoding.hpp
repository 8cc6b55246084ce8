#pragma once
// The controller's 8-byte event record and how the program turns it into a stored event: its fields,
// time, ordering key, user text and payroll number; which records are dropped; the program's own events.
// Pure functions and small value types, no Qt: the decoding runs on the polling worker.
//
// Record bytes: 0 kind; 1 year code (bits 7-4) and month (3-0); 2 day (7-3) and minute-of-day bits 10-8
// (2-0); 3 minute-of-day bits 7-0; 4 second (bits 5-0); 5-6 user number, big-endian; 7 detail byte.
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/events/event_store.hpp"
#include "core/events/event_texts.hpp"

namespace vorta {

class Clock;
class TUserStore;

using EventRecord = std::array<std::uint8_t, 8>;

inline constexpr int kProgramEventKind = 101;
inline constexpr int kEmptySlotKind = 0xFF;

/// Kinds above 0xC0 come from iButton (Dallas) readers and mean the same as kind - 0xC0; 0xC0 stays.
constexpr int foldKind(int kind) { return kind > 0xC0 ? kind - 0xC0 : kind; }

/// The fields of a record, as stored.
struct EventFields {
    int kind = 0;
    int yearCode = 0; ///< byte 1 bits 7-4
    int month = 0;
    int day = 0;
    int minuteOfDay = 0;
    int hour = 0;
    int minute = 0;
    int second = 0; ///< 0 when the record says 60 or more
    int user = 0;
    int detail = 0;
};
EventFields eventFields(const EventRecord& r);

/// The year code of a module with the old year encoding, read in year Y (2010 or later; earlier years and
/// other modules keep the code): 2010: 0 becomes 2; 2020: 1 becomes 2; any other year: (code + 2) mod 4.
int adjustYearCode(int code, int currentYear, bool oldYearCode);
/// Local seconds since 1970 of the record's date and time, placed in the latest year not after Y whose
/// remainder by 4 equals the (corrected) year code; 0 when the date or time is invalid.
std::int64_t eventTime(const EventRecord& r, int currentYear, bool oldYearCode);
/// The record's minute as an ordering value: (seconds since 1970 of year (Y with its two lowest bits
/// cleared) + the whole 4-bit year code, month, day, hour, minute, second 0) x 10000; 0 when invalid.
std::int64_t eventOrderValue(const EventRecord& r, int currentYear);

/// The last ordering key issued per module address: keys of one module strictly increase in reading
/// order. Used by one thread (the worker); priming restores each module's last stored key.
class EventOrderKeys {
public:
    /// The ordering key of a record read from the module at the address.
    std::int64_t eventOrderKey(const EventRecord& r, int address, int currentYear);
    /// The key that follows the last one for a value v: v when greater, else last + 1.
    std::int64_t nextKey(int address, std::int64_t v);
    void restore(int address, std::int64_t key);
    std::int64_t last(int address) const;
    void clear() { m_last.fill(0); }

private:
    std::array<std::int64_t, 256> m_last{};
};

/// Kinds that carry a user (tested on the folded kind): 1, 2, 12, 13, 18, 20, 21, 23, 26, 27, 37, 140, 155.
bool carriesUser(int kind);

/// What decoding needs of the user store: a copy taken under the store's lock by the thread that owns the
/// store, so the worker decodes without touching the store.
class EventUserSnapshot {
public:
    struct User {
        int id = 0;
        int moduleGivenId = 0;
        std::string surname, firstName, moduleName, payroll;
    };
    EventUserSnapshot() = default;
    /// Copies the users of the store (the caller holds the store's lock).
    static EventUserSnapshot of(const TUserStore& store);
    void add(User user);
    const User* byId(int id) const;
    const User* byModuleGivenId(int id) const;
    std::size_t size() const { return m_users.size(); }

private:
    std::vector<User> m_users;
    std::unordered_map<int, std::size_t> m_byId;
    std::unordered_map<int, std::size_t> m_byGivenId;
};

/// The user text and payroll number captured for user number u (kinds that carry a user): the user's
/// surname, first name and " (module name)" (the module name alone when both names are blank) for an
/// identifier u; the module name of the user with that module-given identifier when bit 15 of u is set;
/// "Użytkownik o  id %00000.5d" when u is not 0 and nothing was found. Cut to 64 characters.
struct EventUser {
    std::string text;
    std::string payroll;
};
EventUser eventUser(int u, const EventUserSnapshot& users);

/// What the decoding needs to know of the module a record came from.
struct EventModule {
    std::string name;
    bool oldYearCode = false; ///< the module's image carries the old year-encoding flag
};

/// An event between reading and storing.
struct PendingEvent {
    EventRecord record{};      ///< byte 0 is the kind (101 for program events, byte 7 its sub-code)
    int bufferIndex = 0;       ///< the record's index in the controller memory (evCntr)
    std::int64_t orderKey = 0; ///< spec_dt
    int address = 0;
    std::int64_t time = 0; ///< data: the event time (0: invalid date)
    std::string userText;  ///< as captured (at most 64 characters)
    std::string payroll;   ///< as looked up when decoded
    int kind() const { return record[0]; }
    int user() const { return record[5] << 8 | record[6]; }
    int detail() const { return record[7]; }
};

/// The row a pending event is stored as: the user text only for kinds that carry a user and for program
/// events, with every double quote made a single quote and every "%" made "_"; the payroll number only
/// for kinds that carry a user.
EventRow storedRow(const PendingEvent& e);
/// The text as user_tx stores it: '"' becomes '\'' and '%' becomes '_'.
std::string storedUserText(std::string_view text);

/// A decoded event handed on as it is read (recent events of a module, presence, maps).
struct DecodedEvent {
    int user = 0;
    std::int64_t time = 0;
    int kind = 0;
    int detail = 0;
    int address = 0;
    std::string userText;
    std::string description;
    std::string details;
};

/// Receives decoded events on the decoding thread (a window marshals them onto its own thread).
class EventObserver {
public:
    virtual ~EventObserver() = default;
    virtual void eventDecoded(const DecodedEvent& event) = 0;
};

/// Turns records into pending events. One decoder per download, used by one thread (the worker); the user
/// snapshot, the names and the observer may be replaced from another thread.
class EventDecoder {
public:
    explicit EventDecoder(const Clock& clock);

    /// A new copy of the users (taken by the caller under the store's lock).
    void setUsers(std::shared_ptr<const EventUserSnapshot> users);
    void setNames(EventNames names);
    /// The observers of decoded events of known modules (presence control, maps, ...). Removing one waits
    /// until a call to it in progress has returned, so an observer may go right after its removal; an
    /// observer must not add or remove observers from its call.
    void addObserver(EventObserver* observer);
    void removeObserver(EventObserver* observer);
    /// Replaces every observer by this one (nullptr: none).
    void setObserver(EventObserver* observer);
    EventOrderKeys& orderKeys() { return m_keys; }

    /// Accepts a record read at a buffer position of the module at an address: nullopt for kinds 100 and
    /// 115 (also from iButton readers) and for an empty slot (kind 0xFF). The pending event carries the
    /// time, the user text and payroll number, and its ordering key. When the module is known, the decoded
    /// event goes to the observer.
    std::optional<PendingEvent> prepareEvent(const EventRecord& r, int bufferIndex, int address,
                                             const EventModule* module);

private:
    const Clock& m_clock;
    EventOrderKeys m_keys;
    mutable std::mutex m_mutex; // m_users, m_names
    std::mutex m_observerMutex; // m_observers, held while they are called
    std::shared_ptr<const EventUserSnapshot> m_users;
    EventNames m_names;
    std::vector<EventObserver*> m_observers;
};

/// Program event sub-codes.
inline constexpr int kProgramOpened = 0;
inline constexpr int kProgramClosed = 1;
inline constexpr int kProgramReadJob = 2;
inline constexpr int kProgramWriteJob = 3;
inline constexpr int kProgramSystemIdJob = 4;
/// A module wrote over events not yet read (the address is the module's, the user number how many).
inline constexpr int kProgramMemoryOverrun = 5;
inline constexpr int kProgramAlarmHandledFirst = 101; ///< 100 + alarm row 1..21
inline constexpr int kProgramAlarmHandledLast = 121;

/// A program event (kind 101): the sub-code as detail byte, the user number given (0 but for a memory
/// overrun: how many events were lost), the module address given (0 except for alarm handling and a memory
/// overrun), the login of the program user as user text, and the current time as
/// both event time and ordering key (seconds, not multiplied). It goes straight to the store queue.
PendingEvent addProgramEvent(int subCode, int address, std::string_view login, const Clock& clock,
                             int user = 0);

} // namespace vorta
