#pragma once
// TChn: the link to the bus. It owns the transport (the serial port unless another one is given), runs
// one request/answer exchange at a time (resending at an interval until a total limit), files answers
// found by the receive path, keeps the per-address counters and offers one request method per command.
//
// Threads: request methods may be called from any thread; exchanges are serialised (a second caller
// waits until the first exchange has returned). The receive path runs on the transport's thread and
// wakes the waiting exchange through a condition variable at once.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "core/link/frame.hpp"
#include "core/link/transport.hpp"
#include "core/sys/clock.hpp"
#include "core/sys/local_time.hpp"

namespace vorta {

/// Exchange results.
inline constexpr int SND_OK = 0;      // an answer from the pending address was accepted
inline constexpr int SND_BREAK = 1;   // abandoned through the abort flag (abortExchange, Close)
inline constexpr int SND_TIMEOUT = 2; // no (valid) answer within the limit, port not open, nothing to send

/// Speed table: index -> baud. The program uses index 7 (38,400 baud).
inline constexpr std::array<int, 14> kSpeedTable = {110,   300,   1200,   2400,   4800,   9600,   19200,
                                                    38400, 57600, 115200, 230400, 460800, 500000, 921600};
inline constexpr int kDefaultSpeedIndex = 7;
int baudOfSpeedIndex(int index); // 0 for an index outside the table

/// How an exchange lets time pass while it waits. The real one waits on the condition variable; the
/// one for tests (ManualWaiter) moves a ManualClock instead, so 5 s limits take microseconds.
class ExchangeWaiter {
public:
    virtual ~ExchangeWaiter() = default;
    /// Waits at most ms milliseconds or until cv is notified. lock is held on entry and exit.
    virtual void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::int64_t ms) = 0;
};

/// Waits on the condition variable in real time.
class RealWaiter final : public ExchangeWaiter {
public:
    void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::int64_t ms) override;
};

/// For tests: releases the lock, advances the clock by the full wait, runs the hook (which may deliver
/// bytes through a fake transport), takes the lock again. Single-threaded and deterministic.
class ManualWaiter final : public ExchangeWaiter {
public:
    explicit ManualWaiter(ManualClock& clock) : m_clock(clock) {}
    void wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::int64_t ms) override;
    /// Called after every advance with the new tick.
    std::function<void(std::int64_t tickMs)> onAdvance;

private:
    ManualClock& m_clock;
};

/// Receives the protocol trace: "TX: " and "RX: " followed by the bytes as "FF FF 05 ".
class LinkTraceObserver {
public:
    virtual ~LinkTraceObserver() = default;
    virtual void traceLine(std::string_view line) = 0;
};

/// Per-address counters (0 = converter).
struct LinkCounters {
    std::int64_t sent = 0;         // requests sent
    std::int64_t accepted = 0;     // answers accepted
    std::int64_t maxShortfall = 0; // largest sent - accepted seen
    std::int64_t quality = 0;      // round(accepted * 100 / sent), 0..100
};

/// The answer stores, filed by the receive path.
using AnswerStore = std::array<std::uint8_t, 18>; // lastAnswer
using BlockStore = std::array<std::uint8_t, 137>; // lastBlock
using FrameStore = std::array<std::uint8_t, 262>; // lastFrame
using DataStore = std::array<std::uint8_t, 130>;  // lastData

/// The card reader answer of rdCard.
struct CardRead {
    std::array<std::uint8_t, 5> id{}; // all zero: no identifier present
    char reader = 0;                  // 'A', 'B' (module) or 'U' (converter)
    char kind = 0;                    // 'G', 'D' (module) or 'U', 'N' (converter)
};

/// How a card read went: a valid answer, no answer at all (the device is silent), an abandoned exchange,
/// or an answer that failed its checks.
enum class CardReply { Valid, NoAnswer, Abandoned, Invalid };

/// The event counter answer of rdEventCounter.
struct EventCounter {
    std::array<std::uint8_t, 9> head{}; // the first 9 bytes of the answer
    std::int32_t count = -1;            // N
    std::int32_t writeIndex = -1;       // N + N / 32
};

class TChn {
public:
    /// transport: nullptr means the real serial port (TermiosPort). waiter: nullptr means RealWaiter.
    /// With a ManualClock pass a ManualWaiter on the same clock (a RealWaiter would never see time pass).
    explicit TChn(Clock& clock = systemClock(), std::unique_ptr<Transport> transport = nullptr,
                  ExchangeWaiter* waiter = nullptr);
    ~TChn();
    TChn(const TChn&) = delete;
    TChn& operator=(const TChn&) = delete;

    // ---- the port ----
    /// Stores the port name (COMn, resolved through the ports folder, or a device path) and the speed
    /// index; applied to an open port at once. False when the name is empty or the index unknown.
    bool setPort(const std::string& name, int speedIndex = kDefaultSpeedIndex);
    /// Clears counters, write failures, abort flag and accumulator; writes the port name under
    /// ("busy", "com"); opens the port. True when the port is open afterwards.
    bool init();
    /// Empties the accumulator, abandons the exchange in progress (it returns SND_BREAK), closes the port.
    void Close();
    bool isOpen() const;
    std::string portName() const;
    /// How often the port closed by itself (the device went away, or reads and writes kept failing)
    /// since this link was made; a reopening by init() does not undo it.
    int portLosses() const { return m_portLosses.load(); }
    /// More than 5 writes failed since the last init().
    bool linkFaulty() const { return m_writeFailures.load() > 5; }
    int writeFailures() const { return m_writeFailures.load(); }
    Clock& clock() const { return m_clock; }

    // ---- exchange ----
    /// Sends body (address, length, code, payload) behind the marker with its sum; resends every
    /// intervalMs until totalMs has passed. Returns SND_OK, SND_BREAK or SND_TIMEOUT.
    int sendFrame(std::span<const std::uint8_t> body, Marker marker, int totalMs, int intervalMs);
    /// The same with the body as hexadecimal text and the marker as "FFFF" or "DDDD".
    int sendHexFrame(std::string_view bodyHex, int intervalMs, std::string_view markerHex, int totalMs);
    /// Ends the exchange in progress (SND_BREAK) and waits until the link is idle.
    void abortExchange();
    bool exchangeInFlight() const { return m_inFlight.load(); }

    // ---- answer stores (copies taken under the lock) ----
    AnswerStore lastAnswer() const;
    BlockStore lastBlock() const;
    FrameStore lastFrame() const;
    DataStore lastData() const;
    /// Key of the last accepted answer: its code for FF FF, 0xDDDD + code for DD DD; -1 before any.
    int lastKey() const;

    // ---- counters and marks ----
    LinkCounters counters(int address) const;
    void clearCounters();
    /// True once after an answer from the address was accepted (the mark is consumed).
    bool takeAnswered(int address);
    /// Answers accepted since the last call (converter identity/status answers not counted); resets it.
    int takeAnswerCount();
    /// Tick of the last accepted answer; 0 before any.
    std::int64_t lastAnswerTick() const { return m_lastAnswerTick.load(); }

    // ---- observers ----
    /// The trace is on while an observer is set; the observer is called on the thread that sent or
    /// received, never while the link holds its lock.
    void setTraceObserver(LinkTraceObserver* observer) { m_trace.store(observer); }
    /// Called with the answering address for every accepted answer (on the receive thread, unlocked).
    void setAnswerObserver(std::function<void(int address)> observer);

    // ---- request methods (address 1..255; converter methods use address 0) ----
    int rdClock(int address, std::array<std::uint8_t, 12>& out);
    int wrClock(int address); // the clock's local time
    int wrClock(int address, const LocalDateTime& at);
    int applyWrite(int address);
    int rdIdent(int address, std::array<std::uint8_t, 8>& out, int intervalMs, int totalMs);
    int probeConverter();
    /// reader 'A' or 'B' (module, code 06) or 'U' (the converter's reader, code 0F). viaConverter picks
    /// the DD DD marker and the 100 / 500 limits. Pauses 200 ms afterwards.
    int readerCommand(int address, char reader, std::uint16_t value, bool viaConverter);
    /// On failure out is left filled with FF.
    int rdCell(int address, int page, int record, std::array<std::uint8_t, 8>& out, int intervalMs = 250,
               int totalMs = 5000);
    int wrCell(int address, int page, int record, const std::array<std::uint8_t, 8>& data);
    int rdEventCounter(int address, EventCounter& out);
    /// Address 0 asks the converter. To a module: true also when nothing answered (id stays zero).
    bool rdCard(int address, CardRead& out, int intervalMs, int totalMs);
    /// rdCard telling a silent device apart from an empty reader.
    CardReply readCard(int address, CardRead& out, int intervalMs, int totalMs);
    int SET_DOOR_UNB_ON(int address);
    int SET_DOOR_UNB_OFF(int address);
    int cmd11(int address, std::uint8_t kind, std::uint16_t value);
    int cmd12(int address);
    int cmd16(int address, std::uint16_t page);
    int rdState(int address, std::array<std::uint8_t, 9>& out);
    int cmd1A(int address, std::uint16_t value);
    bool ackState(int address);
    int rdVersion(int address, std::array<std::uint8_t, 14>& out);
    int converterCmd(const std::array<std::uint8_t, 4>& bytes);
    int cmd1F(int address, std::array<std::uint8_t, 16>& out);
    /// Code 20 when bit 0 of sequenceFlag is clear, else 28; sets the bit on success.
    int wrUser(int address, std::uint16_t index, const std::array<std::uint8_t, 38>& record,
               std::uint8_t& sequenceFlag);
    /// out is filled with FF, then with the record when the answer echoes the index.
    int rdUser(int address, std::uint16_t index, std::array<std::uint8_t, 38>& out);
    int wrBlock(int address, int page, int half, const std::array<std::uint8_t, 128>& data);
    int rdBlock(int address, int page, int half, std::array<std::uint8_t, 128>& out);
    int rdUserMap(int address, std::uint8_t slice, std::array<std::uint8_t, 16>& out);
    int rdStatusEx(int address, std::array<std::uint8_t, 41>& out);
    int cmd29(int address);

    /// Receive path entry (the transport's receiver); public for transports that deliver directly.
    void onReceive(const std::uint8_t* bytes, int count);

private:
    int exchange(const std::uint8_t* wire, int wireSize, int totalMs, int intervalMs, int pauseMs);
    int sendBytes(std::uint8_t address, std::uint8_t code, std::span<const std::uint8_t> payload,
                  Marker marker, int totalMs, int intervalMs);
    int sendHex(std::uint8_t address, std::uint8_t code, std::span<const std::uint8_t> payload, Marker marker,
                int totalMs, int intervalMs);
    bool fileFrame(const std::uint8_t* frame, int size, Marker marker);
    bool answersPending(const std::uint8_t* frame, int size, Marker marker) const;
    void refreshDerived(int address);
    void pause(std::int64_t ms);
    void trace(std::string_view prefix, const std::uint8_t* bytes, int count);

    Clock& m_clock;
    std::unique_ptr<Transport> m_transport;
    RealWaiter m_realWaiter;
    ExchangeWaiter* m_waiter;

    mutable std::mutex m_mutex; // guards everything below that is not atomic
    std::condition_variable m_cv;
    std::mutex m_exchangeMutex; // one exchange in flight
    std::string m_portName;
    int m_speedIndex = kDefaultSpeedIndex;

    std::atomic<bool> m_waiting{false};
    std::atomic<bool> m_abort{false};
    std::atomic<bool> m_inFlight{false};
    std::atomic<int> m_writeFailures{0};
    std::atomic<int> m_portLosses{0};
    std::atomic<std::int64_t> m_lastAnswerTick{0};
    std::atomic<LinkTraceObserver*> m_trace{nullptr};
    std::function<void(int)> m_answerObserver;

    std::uint8_t m_pending = 0;
    /// What the answer to the request in flight looks like: its key (as lastKey) and the request bytes
    /// its payload must begin with (a record address, a user index, a slice), so that a late answer to
    /// an earlier request, resent while its answer was on the way, never ends this exchange.
    int m_pendingKey = -1;
    std::array<std::uint8_t, 2> m_pendingEcho{};
    int m_pendingEchoSize = 0;
    FrameAccumulator m_acc;
    std::array<std::uint8_t, 258> m_frame{};
    AnswerStore m_lastAnswer{};
    BlockStore m_lastBlock{};
    FrameStore m_lastFrame{};
    DataStore m_lastData{};
    int m_lastKey = -1;
    std::array<LinkCounters, 256> m_counters{};
    std::array<bool, 256> m_answered{};
    int m_answerCount = 0;
};

} // namespace vorta
