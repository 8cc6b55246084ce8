#pragma once
// The controller simulator's model: the USB converter (address 0, marker DD DD) and any set of modules
// on one bus, each with its 1024 x 264-byte memory, identity, firmware answer, clock, status bytes, card
// readers, event memory and user records. SimBus::handle() is the pure core: one request frame in, the
// answer frame (or nothing) out. The pty server (PtySimulator) and the in-process transport
// (SimTransport) are both built on it. All members are safe to call from several threads.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/sys/clock.hpp"

namespace vorta::sim {

inline constexpr int kPages = 1024;
inline constexpr int kPageSize = 264;
inline constexpr int kEventFirstPage = 256;
/// 32 events of 8 bytes per page; the event counter counts modulo this (after 24,575 comes 0).
inline constexpr int kEventCapacity = (kPages - kEventFirstPage) * 32;

/// How a module is set up. Text form (see parseModuleSpec): "ADDR[,key=value|flag...]".
struct ModuleSpec {
    int address = 1;
    std::array<std::uint8_t, 4> serial{};    // zero: derived from the address
    std::string firmware = "v3.01";          // "vM.mm"
    std::string buildDate = "20160805";      // YYYYMMDD
    int model = 1;                           // 1 VORTA-C2, 2 C2W, 3 C2-P, 4 C2W-P
    bool factory = true;                     // system identifier all 255
    std::array<std::uint8_t, 10> systemId{}; // used when !factory
    bool brokenComplement = false;           // identity answer with a wrong complement byte
    int events = 0;                          // events generated at start
    std::uint32_t eventSeed = 0;             // generated events' seed (0: the address)
    bool editMode = false;
};

/// Parses "17",
/// "17,serial=0A0B0C0D,fw=v2.05,model=C2W,sysid=ABCD000001,factory,badcomp,events=40,evseed=5,edit". Returns
/// nullopt and sets error on a bad text.
std::optional<ModuleSpec> parseModuleSpec(const std::string& text, std::string& error);

class SimModule {
public:
    explicit SimModule(const ModuleSpec& spec, const Clock& clock);

    int address() const { return m_spec.address; }
    const ModuleSpec& spec() const { return m_spec; }

    /// Answer payload for a request (code, payload); nullopt = no answer. Sets answerCode.
    std::optional<std::vector<std::uint8_t>> handle(std::uint8_t code, std::span<const std::uint8_t> payload,
                                                    std::uint8_t& answerCode);

    // ---- state, for the control interface and for tests ----
    std::span<std::uint8_t> page(int p);
    std::uint8_t* record(int p, int r) { return page(p).data() + r * 8; }
    void setSystemId(std::optional<std::array<std::uint8_t, 10>> id); // nullopt: factory state
    std::array<std::uint8_t, 10>& status() { return m_status; }
    void setStatusBit(int byte, int mask, bool on);
    void setEditMode(bool on) { setStatusBit(9, 1, on); }
    /// Presents a card at reader 'A' or 'B' ('D' kind sets flags bit 6); cleared by a reader command.
    void presentCard(char reader, const std::array<std::uint8_t, 5>& id, bool kindD = false);
    void clearCards();
    /// A card put on reader 'A' or 'B' stays there (reader commands do not take it) until taken off.
    void putCardOn(char reader, const std::array<std::uint8_t, 5>& id, bool kindD = false);
    void takeCardOff(char reader);
    /// Appends an event record (8 bytes) at the write position; the counter grows by one (modulo 24,576).
    void addEvent(const std::array<std::uint8_t, 8>& rec);
    /// Appends n events of varied stored kinds, users and details (from the module's seeded generator),
    /// dated by the module's clock: the last one now, each earlier one 37 s before the next.
    void generateEvents(int n);
    /// The record the generator makes for a moment (local Unix seconds).
    std::array<std::uint8_t, 8> generatedEvent(std::int64_t at);
    /// Erases the event memory (pages 256..1023 all 0xFF) and sets the counter to 0.
    void clearEvents();
    int eventCount() const { return m_eventCount; }
    /// The value of the last cmd1A request (low byte first on the wire); -1 when none came.
    int lastCmd1A() const { return m_lastCmd1A; }
    /// Clears bit b (0..3) of the synchronisation marker's byte 0: "changed at the module".
    void changeCategory(int bit);
    // ---- users (sim_users.cpp) ----
    // One model: a user lives only in the module's user areas (index pages 21..52, code pages 53..84,
    // description pages 85..187, at the slot of its user index), so rdUser/wrUser, rdUserMap, the record
    // and half-page commands and a page erase all see the same users.
    /// Whether user index 0..1023 holds a user (its index record carries an identifier, not 0000/FFFF).
    bool userPresent(int index) const;
    /// The 38-byte record of a user index as rdUser answers it (38 x FF when empty).
    std::array<std::uint8_t, 38> user(int index) const;
    /// Stores a record as wrUser does (an identifier 0000/FFFF removes the user) and marks the slot in the
    /// slot bitmap page 253 (clear bit: used).
    void setUser(int index, const std::array<std::uint8_t, 38>& rec);
    /// A change made at the module's keypad: the record (or the removal), the slot marked changed in page
    /// 253 and the users bit (1) of the synchronisation marker cleared, so the module reports changed users.
    void keypadUser(int index, const std::array<std::uint8_t, 38>& rec);
    /// Number of users present.
    int userCount() const;
    /// The user operations (cmd11: operation, identifier) received, oldest first (the last 256 kept).
    const std::vector<std::pair<int, int>>& userOps() const { return m_userOps; }
    void clearUserOps() { m_userOps.clear(); }
    std::int64_t clockUnix() const; // the module's local Unix seconds
    bool doorUnblocked() const { return (m_status[2] & 0x02) != 0; }
    std::array<std::uint8_t, 14> versionAnswer() const;
    int commandsHandled() const { return m_handled; }
    std::array<std::uint8_t, 4> serial() const { return m_spec.serial; }

private:
    void updateSlotBitmap(int index, bool used);
    const std::uint8_t* recordAt(int p, int r) const;

    ModuleSpec m_spec;
    const Clock& m_clock;
    std::vector<std::uint8_t> m_memory;
    std::array<std::uint8_t, 10> m_status{};
    std::int64_t m_clockOffset = 0;
    std::array<std::optional<std::array<std::uint8_t, 6>>, 2> m_cards{}; // id + flags
    std::array<bool, 2> m_cardOn{};                                      // the card stays on the reader
    int m_eventCount = 0;
    int m_lastCmd1A = -1;
    std::vector<std::pair<int, int>> m_userOps;
    std::mt19937 m_eventRandom;
    int m_handled = 0;
};

class SimBus {
public:
    explicit SimBus(const Clock& clock = systemClock());

    SimModule& addModule(const ModuleSpec& spec); // replaces a module at the same address
    void removeModule(int address);
    /// The module at an address, or nullptr. The pointer stays valid until removeModule.
    SimModule* module(int address);
    std::vector<int> addresses() const;
    /// A module off the bus stays in the model but answers nothing.
    void setOnBus(int address, bool on);
    bool onBus(int address) const;
    void setConverterPresent(bool on) { m_converterPresent = on; }
    /// The converter's reader: a presented card ('N' kind sets flags bit 0).
    void presentConverterCard(const std::array<std::uint8_t, 5>& id, bool kindN = false);
    std::array<std::uint8_t, 4> converterSignal() const;
    /// The converter's own card reader: when off, its card answer says "no reader" (flags bit 0 set).
    void setConverterReader(bool on);
    bool converterReader() const;

    /// The pure core: a complete request frame (marker .. sum, without the leading 00) in, the answer
    /// frame out; empty when nobody answers (unknown address, bad sum, unknown command).
    std::vector<std::uint8_t> handle(std::span<const std::uint8_t> request);

    /// Runs f with the bus lock held, for consistent changes from the control interface.
    template <class F> auto locked(F&& f) {
        std::lock_guard lock(m_mutex);
        return f();
    }
    const Clock& clock() const { return m_clock; }

private:
    std::vector<std::uint8_t> handleConverter(std::uint8_t code, std::span<const std::uint8_t> payload,
                                              bool& ffMarker, std::uint8_t& answerCode);

    const Clock& m_clock;
    mutable std::recursive_mutex m_mutex;
    std::map<int, std::unique_ptr<SimModule>> m_modules;
    std::map<int, bool> m_offBus;
    bool m_converterPresent = true;
    std::optional<std::array<std::uint8_t, 6>> m_converterCard;
    bool m_converterReader = true;
    std::array<std::uint8_t, 4> m_converterSignal{};
};

/// Splits a stream of request bytes into frames (for the pty server): skips bytes up to a marker,
/// drops frames whose sum is wrong.
class RequestParser {
public:
    /// Appends bytes and returns every complete request frame found.
    std::vector<std::vector<std::uint8_t>> feed(const std::uint8_t* bytes, int count);

private:
    std::vector<std::uint8_t> m_buf;
};

} // namespace vorta::sim
