#pragma once
// Identifier reading: the operator presents a card or an iButton at a reader of a module (or of the
// USB <--> RS-485 converter) and the program asks that device for the last identifier it saw.
//
// IdentifierReading is the dialogue without any window: one reading at a time, run on a thread of its
// own (start) or on the calling thread (run, the tests' seam), over a CardReaderLink, with every limit
// measured on an injected Clock and every wait made through an injected pause. The window only maps
// snapshots to controls. Take-over mode reads the identifier twice (present, remove, present again at
// the same reader) before "Zatwierdź"; search mode reads it once and names its owner.
//
// Before a reading the link is taken from the worker (ReadingHandOver) and given back afterwards; a
// reading is refused while a job transfers data to or from modules.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/link/chn.hpp"
#include "core/sys/clock.hpp"

namespace vorta {

class TUserStore;

/// The requests a reading sends. ChnCardReaderLink puts a TChn behind it; tests use a script.
class CardReaderLink {
public:
    virtual ~CardReaderLink() = default;
    virtual CardReply readCard(int address, CardRead& out, int intervalMs, int totalMs) = 0;
    virtual int readerCommand(int address, char reader, std::uint16_t value, bool viaConverter) = 0;
    virtual int converterCmd(const std::array<std::uint8_t, 4>& bytes) = 0;
    /// "Anuluj" from another thread: the request in flight ends at once (it returns abandoned).
    virtual void abandon() {}
};

class ChnCardReaderLink final : public CardReaderLink {
public:
    explicit ChnCardReaderLink(TChn& chn) : m_chn(chn) {}
    CardReply readCard(int address, CardRead& out, int intervalMs, int totalMs) override {
        return m_chn.readCard(address, out, intervalMs, totalMs);
    }
    int readerCommand(int address, char reader, std::uint16_t value, bool viaConverter) override {
        return m_chn.readerCommand(address, reader, value, viaConverter);
    }
    int converterCmd(const std::array<std::uint8_t, 4>& bytes) override { return m_chn.converterCmd(bytes); }
    void abandon() override {
        if (m_chn.exchangeInFlight())
            m_chn.abortExchange();
    }

private:
    TChn& m_chn;
};

/// Taking the link from the worker for a reading and giving it back (called on the thread that starts
/// the reading, before and after it).
enum class HandOverResult { Taken, JobTransferring, LinkBusy, PortClosed };
class ReadingHandOver {
public:
    virtual ~ReadingHandOver() = default;
    virtual HandOverResult take() = 0;
    virtual void giveBack() = 0;
};

enum class ReadingMode { TakeOver, Search };

/// The reader source list's values besides module addresses 1..255.
inline constexpr int kSourceConverter = 0;
inline constexpr int kSourceManualCard = 256;
inline constexpr int kSourceManualIButton = 257;

/// A user that owns an identifier.
struct CardOwner {
    int id = 0;
    std::string name; ///< the user's module name
};
/// Finds the user other than `exceptUser` (0: any user) whose identifier is `card`; the caller's
/// implementation takes the model lock.
using CardOwnerLookup =
    std::function<std::optional<CardOwner>(std::span<const std::uint8_t, 5> card, int exceptUser)>;
/// The lookup over a store (to be called with the model lock held). All-zero and all-FF never match.
std::optional<CardOwner> findCardOwner(const TUserStore& store, std::span<const std::uint8_t, 5> card,
                                       int exceptUser);

enum class ReadingState {
    Idle,           ///< source list and "Odczyt" enabled
    WaitingFirst,   ///< waiting for an identifier
    WaitingRemoval, ///< take-over: waiting until the identifier is taken away
    WaitingSecond,  ///< take-over: waiting for the same identifier at the same reader
    Accepted,       ///< take-over: "Zatwierdź" shown
    Found,          ///< search: the owner is known
    Failed,         ///< a message in the help line; "Powtórz" possible
    Aborted,        ///< "Anuluj" during a reading
};

/// Why a reading ended (for the window's focus and for tests).
enum class ReadingEnd {
    None,
    Accepted,
    Found,
    NoIdentifier, ///< 15 s without an identifier
    NotRemoved,   ///< 10 s without removal
    OtherCard,    ///< a different identifier at the second reading
    CardTaken,    ///< the identifier belongs to another user
    Unknown,      ///< search: no user has it
    NoReader,     ///< the converter has no reader
    Silent,       ///< the module or the converter does not answer
    Refused,      ///< the link could not be taken (job transferring, busy, closed)
    Aborted,
};

/// What the window shows; taken as a copy (snapshot) on the window's thread.
struct ReadingView {
    ReadingState state = ReadingState::Idle;
    ReadingEnd end = ReadingEnd::None;
    std::string help; ///< the help line
    bool helpRed = false;
    bool running = false; ///< a reading runs: source list and "Odczyt" disabled
    bool confirmShown = false;
    bool repeatShown = false;
};

/// An identifier accepted for a user.
struct ReadIdentifier {
    std::array<std::uint8_t, 5> bytes{};
    char kind = 0;        ///< reader kind of the last reading ('D', 'G', 'M', 'W', 'U'; 0 typed)
    char reader = 0;      ///< reader letter within the module
    int source = 0;       ///< the chosen source value
    bool iButton = false; ///< identifier flags bit 7: read at a Dallas reader or typed as an iButton
};

/// The waits and limits of a reading, in milliseconds.
struct ReadingTimes {
    int presentLimit = 15000;  ///< for an identifier to be presented (each reading)
    int presentEvery = 500;    ///< between read requests while waiting for one
    int presentInterval = 200; ///< read request resend interval / total limit
    int presentTotal = 5000;
    int removeLimit = 10000; ///< for the identifier to be taken away
    int removeEvery = 100;
    int removeInterval = 100;
    int removeTotal = 1000;
    int converterInterval = 100; ///< the converter's reader probe
    int converterTotal = 1000;
    int settleTakeOver = 500; ///< before the first request
    int settleSearch = 100;
    int endPause = 1000;   ///< after the reading before the link goes back
    int cancelPause = 500; ///< the same after "Anuluj"
};

/// Converter signalling while its reader is used, and afterwards.
inline constexpr std::array<std::uint8_t, 4> kConverterReading = {0xF0, 0x00, 0xFF, 0x00};
inline constexpr std::array<std::uint8_t, 4> kConverterIdle = {0x00, 0x00, 0xFF, 0x00};
/// readerCommand values: after an identifier was read, and when the dialogue ends.
inline constexpr std::uint16_t kReaderAck = 0x7800;
inline constexpr std::uint16_t kReaderRelease = 0xFFFF;

class IdentifierReading {
public:
    /// Pauses `ms` milliseconds (the program sleeps; tests move a ManualClock).
    using Pause = std::function<void(std::int64_t ms)>;

    IdentifierReading(CardReaderLink& link, Clock& clock, CardOwnerLookup owners, Pause pause = {});
    ~IdentifierReading();
    IdentifierReading(const IdentifierReading&) = delete;
    IdentifierReading& operator=(const IdentifierReading&) = delete;

    void setTimes(const ReadingTimes& times) { m_times = times; }
    /// Called (on the reading's thread) whenever the view changed; a window marshals it.
    void setOnChange(std::function<void()> onChange) { m_onChange = std::move(onChange); }

    /// Prepares a reading of `source` (0 converter, 1..255 module) for `userId` (take-over; 0 in search
    /// mode). False (and the view says why) when a reading runs or the link cannot be taken.
    bool prepare(ReadingMode mode, int source, int userId, ReadingHandOver* handOver);
    /// Runs the prepared reading to its end on the calling thread, then gives the link back.
    void run();
    /// prepare + run on a thread of the reading's own; `finished` is called on that thread at the end.
    bool start(ReadingMode mode, int source, int userId, ReadingHandOver* handOver,
               std::function<void()> finished = {});
    /// "Anuluj": the request in flight is abandoned and the waits end within 100 ms.
    void stop() {
        m_stop = true;
        if (m_running.load())
            m_link.abandon();
    }
    /// Waits for the reading's thread (after start).
    void join();
    bool running() const { return m_running.load(); }

    ReadingView view() const;
    /// The identifier accepted by the last take-over reading.
    std::optional<ReadIdentifier> accepted() const;
    /// The owner found by the last search reading.
    std::optional<CardOwner> found() const;

private:
    enum class Wait { Got, Timeout, Silent, Stopped };
    Wait waitForIdentifier(int address, CardRead& out, const CardRead* sameReaderAs);
    Wait waitForRemoval(int address);
    bool sleepMs(std::int64_t ms); ///< false when stopped
    void show(ReadingState state, std::string help, bool red = false);
    void finish(ReadingState state, ReadingEnd end, std::string help, bool confirm = false,
                bool repeat = false);
    void readingBody();

    CardReaderLink& m_link;
    Clock& m_clock;
    CardOwnerLookup m_owners;
    Pause m_pause;
    ReadingTimes m_times;
    std::function<void()> m_onChange;

    ReadingMode m_mode = ReadingMode::TakeOver;
    int m_source = 0;
    int m_userId = 0;
    ReadingHandOver* m_handOver = nullptr;
    bool m_prepared = false;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::thread m_thread;

    mutable std::mutex m_mutex; ///< guards the view and the results
    ReadingView m_view;
    std::optional<ReadIdentifier> m_accepted;
    std::optional<CardOwner> m_found;
};

/// True for 5 bytes that mean "nothing read" (all 0x00 or all 0xFF).
bool isEmptyIdentifier(std::span<const std::uint8_t, 5> id);

/// The typed identifier field: the hex digits typed so far (separators ignored, lower case made upper).
std::string identifierDigits(std::string_view field);
/// "Zatwierdź" is shown for a typed identifier exactly when it holds 10 hexadecimal digits.
bool manualIdentifierComplete(std::string_view field);

/// Checking a typed identifier on "Zatwierdź": accepted, or the message to show.
struct ManualCheck {
    std::optional<ReadIdentifier> identifier;
    std::string message;
};
ManualCheck checkManualIdentifier(std::string_view field, int source, int userId,
                                  const CardOwnerLookup& owners);

/// Stores an accepted identifier in the user (card bytes, identifier flags bit 7) and marks the user's
/// per-module records changed, under the model lock it takes itself. False when the user does not exist.
bool storeIdentifier(TUserStore& store, int userId, const ReadIdentifier& id);

/// One item of the reader source list.
struct ReaderSource {
    int value = 0; ///< 256/257 typed card/iButton, 0 converter, else the module address
    std::string text;
};
/// The source list: the two typed items (take-over only), the converter when it reports a reader, then
/// "%00.2d name" per module in address order (`modules`: address and name, any order).
std::vector<ReaderSource> readerSources(ReadingMode mode, bool converterReader,
                                        std::vector<std::pair<int, std::string>> modules);

/// The help text asking for the second presentation, by reader kind and letter.
std::string presentAgainText(char kind, char reader);

} // namespace vorta
