/*
 * Runs one request and answer at a time with modules and a converter over a serial transport. The
 * request methods build a body (address, length, code, payload), sendBytes or sendHex turn it into
 * a wire frame, and exchange writes it, resending at an interval until an answer is filed, an
 * abort comes or the total time runs out. The transport hands received bytes to onReceive. It cuts
 * frames from the accumulator, keeps only those whose key and echoed bytes match the pending
 * request, and fileFrame copies them into one of four stores and clears m_waiting. Each request
 * method then reads its store under m_mutex and checks key, address and length again. setPort must
 * come before init, which opens the port; m_exchangeMutex lets one exchange run at a time.
 */
#include "core/link/chn.hpp"

#include <algorithm>
#include <cstring>
#include <exception>
#include <vector>

#include "core/link/ports.hpp"
#include "core/link/termios_port.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_link.hpp"

namespace vorta {

// An index outside kSpeedTable gives 0, which setPort treats as an unknown speed.
int baudOfSpeedIndex(int index) {
    if (index < 0 || index >= static_cast<int>(kSpeedTable.size()))
        return 0;
    return kSpeedTable[static_cast<std::size_t>(index)];
}

// Returns early when the condition variable is notified, for example by a filed answer. A wait of
// 0 or less returns at once.
void RealWaiter::wait(std::unique_lock<std::mutex>& lock, std::condition_variable& cv, std::int64_t ms) {
    if (ms > 0)
        cv.wait_for(lock, std::chrono::milliseconds(ms));
}

// Does not sleep: it moves the manual clock forward and reports the new tick. The lock is released
// around this so a callback that reaches back into the channel (onReceive takes the same mutex)
// cannot deadlock.
void ManualWaiter::wait(std::unique_lock<std::mutex>& lock, std::condition_variable& /*cv*/,
                        std::int64_t ms) {
    lock.unlock();
    // At least 1 ms, so a zero wait still moves time and exchange's deadline checks can end.
    m_clock.advanceMs(std::max<std::int64_t>(ms, 1));
    if (onAdvance)
        onAdvance(m_clock.tickMs());
    lock.lock();
}

// Without a transport the channel opens a TermiosPort; without a waiter it uses its own real
// waiter. The two callbacks capture this, which is why the destructor removes them after Close.
TChn::TChn(Clock& clock, std::unique_ptr<Transport> transport, ExchangeWaiter* waiter)
    : m_clock(clock), m_transport(std::move(transport)),
      m_waiter(waiter != nullptr ? waiter : &m_realWaiter) {
    if (!m_transport)
        m_transport = std::make_unique<TermiosPort>();
    m_transport->setReceiver([this](const std::uint8_t* b, int n) { onReceive(b, n); });
    // A lost port wakes a waiting exchange, which then sees the transport closed and ends with
    // SND_TIMEOUT.
    m_transport->setClosedNotice([this] {
        ++m_portLosses;
        std::lock_guard lock(m_mutex);
        m_cv.notify_all();
    });
}

TChn::~TChn() {
    Close();
    m_transport->setReceiver(nullptr);
    m_transport->setClosedNotice(nullptr);
}

// Fails on an empty name or an unknown speed index. A new name only takes effect at the next init,
// while a new speed reaches an already open port at once.
bool TChn::setPort(const std::string& name, int speedIndex) {
    if (name.empty() || baudOfSpeedIndex(speedIndex) == 0)
        return false;
    {
        std::lock_guard lock(m_mutex);
        m_portName = name;
        m_speedIndex = speedIndex;
    }
    if (m_transport->isOpen())
        m_transport->setSpeed(baudOfSpeedIndex(speedIndex));
    return true;
}

// Starts a fresh session: counters, write failures, the abort flag and the accumulator are reset
// under the lock. The port name is written to the settings before the empty-name check. Any
// exception ends in false.
bool TChn::init() {
    try {
        std::string name;
        int speed = 0;
        {
            std::lock_guard lock(m_mutex);
            for (auto& c : m_counters)
                c = LinkCounters{};
            m_writeFailures = 0;
            m_abort = false;
            m_acc.clear();
            name = m_portName;
            speed = baudOfSpeedIndex(m_speedIndex);
        }
        if (Settings* s = settings())
            s->wrTxRegS("busy", "com", name);
        if (name.empty())
            return false;
        // Closing first makes a repeated init reopen with the current name and speed.
        m_transport->close();
        const bool ok = m_transport->open(resolvePortDevice(name), speed);
        m_waiting = false;
        return ok && m_transport->isOpen();
    } catch (const std::exception&) {
        return false;
    }
}

// Sets the abort flag and wakes any exchange so it ends with SND_BREAK, then closes the transport.
// Outside an exchange the flag stays set until init or the next exchange's end clears it.
// Exceptions are swallowed.
void TChn::Close() {
    try {
        {
            std::lock_guard lock(m_mutex);
            m_acc.clear();
            m_abort = true;
            m_cv.notify_all();
        }
        m_transport->close();
        std::lock_guard lock(m_mutex);
        // An exchange in flight sees the abort flag and clears the waiting flag on its way out.
        if (!m_inFlight)
            m_waiting = false;
        m_cv.notify_all();
    } catch (const std::exception&) {
    }
}

bool TChn::isOpen() const { return m_transport->isOpen(); }

std::string TChn::portName() const {
    std::lock_guard lock(m_mutex);
    return m_portName;
}

// Runs under m_mutex; the address is masked to 0..255. Quality is accepted/sent as a rounded
// percentage, capped at 100: sent 3, accepted 2 gives (400 + 3) / 6 = 67. maxShortfall keeps the
// largest sent minus accepted seen so far.
void TChn::refreshDerived(int address) {
    LinkCounters& c = m_counters[static_cast<std::size_t>(address & 0xFF)];
    const std::int64_t shortfall = std::max<std::int64_t>(0, c.sent - c.accepted);
    c.maxShortfall = std::max(c.maxShortfall, shortfall);
    c.quality = c.sent != 0 ? std::min<std::int64_t>(100, (c.accepted * 200 + c.sent) / (2 * c.sent)) : 0;
}

// Only works when an observer is installed; the atomic load lets this run without m_mutex.
void TChn::trace(std::string_view prefix, const std::uint8_t* bytes, int count) {
    if (LinkTraceObserver* t = m_trace.load()) {
        std::string line(prefix);
        line += bytesToHexText(bytes, count);
        t->traceLine(line);
    }
}

// Returns SND_OK when an answer was filed, SND_BREAK on abort, and SND_TIMEOUT otherwise. The wire
// needs at least 7 bytes: 00, two marker bytes, address, length, code and sum. The exchange mutex
// keeps one request pending at a time, so m_pending and m_pendingKey belong to it alone.
int TChn::exchange(const std::uint8_t* wire, int wireSize, int totalMs, int intervalMs, int pauseMs) {
    if (wireSize < 7)
        return SND_TIMEOUT; // nothing to send
    std::lock_guard exchangeLock(m_exchangeMutex);
    if (!m_transport->isOpen())
        return SND_TIMEOUT;
    const std::uint8_t address = wire[3];
    intervalMs = std::max(intervalMs, 1); // never a stream of back-to-back resends
    std::unique_lock lock(m_mutex);
    m_inFlight = true;
    m_pending = address;
    // wire: 00, marker (2), address, L, code, payload..., sum.
    const bool toConverter = wire[1] == 0xDD;
    const int code = wire[5];
    // The converter answers its command 1E with the module marker.
    m_pendingKey = toConverter && code != 0x1E ? 0xDDDD + code : code;
    m_pendingEchoSize = 0;
    switch (m_pendingKey) {
    case 0x0A: // cell and block requests: the record address
    case 0x0B:
    case 0x22:
    case 0x23:
    case 0x20: // user requests: the user index
    case 0x21:
    case 0x28:
        // These answers must repeat the request's first payload bytes, so a late answer for
        // another record or user is not taken. rdCell, for example, echoes the two record-address
        // bytes.
        m_pendingEchoSize = 2;
        break;
    case 0x24: // the user map: the slice
        m_pendingEchoSize = 1;
        break;
    default:
        break;
    }
    // wireSize - 7 is the payload size; a shorter payload limits the echo to what was actually
    // sent.
    m_pendingEchoSize = std::min(m_pendingEchoSize, wireSize - 7);
    for (int i = 0; i < m_pendingEchoSize; ++i)
        m_pendingEcho[static_cast<std::size_t>(i)] = wire[6 + i];
    // Bytes received before this request went out cannot belong to its answer; a stale piece of an
    // earlier answer would otherwise swallow the first bytes of this one.
    m_acc.clear();
    // Set before the first write so that an answer arriving while write() runs is never lost.
    m_waiting = true;
    // Each pass checks, in this order: answered, aborted, port closed, time over. It then either
    // waits for the next resend or sends again.
    const std::int64_t start = m_clock.tickMs();
    std::int64_t lastSend = 0;
    bool sent = false;
    int result = SND_TIMEOUT;
    for (;;) {
        if (!m_waiting) {
            result = SND_OK;
            break;
        }
        if (m_abort) {
            result = SND_BREAK;
            break;
        }
        if (!m_transport->isOpen())
            break;
        const std::int64_t now = m_clock.tickMs();
        // Strictly greater: with totalMs 300 and intervalMs 100, sends can go out at 0, 100, 200
        // and 300.
        if (now - start > totalMs)
            break;
        // Sleeps until the next resend or just past the deadline, whichever comes first. A filed
        // answer notifies the condition variable and cuts the sleep short.
        if (sent && now - lastSend < intervalMs) {
            refreshDerived(address);
            const std::int64_t wakeAt = std::min(lastSend + intervalMs, start + totalMs + 1);
            m_waiter->wait(lock, m_cv, std::max<std::int64_t>(1, wakeAt - now));
            continue;
        }
        // The lock is released during the write so onReceive can file an answer that arrives
        // meanwhile.
        lock.unlock();
        trace("TX: ", wire, wireSize); // before the write, so it always precedes the answer's "RX: "
        const int w = m_transport->write(wire, wireSize);
        lock.lock();
        // A result of -2 ends the exchange with SND_TIMEOUT. A result of -1 is counted as a write
        // failure, but the attempt still counts as sent and the loop goes on.
        if (w == -2)
            break;
        if (w == -1)
            ++m_writeFailures;
        ++m_counters[address].sent;
        refreshDerived(address);
        sent = true;
        lastSend = now;
        // sendFrame passes a pause of 5 ms and sendHexFrame 7 ms. No pause is taken when the
        // answer already came during the write.
        if (pauseMs > 0 && m_waiting && !m_abort)
            m_waiter->wait(lock, m_cv, pauseMs);
    }
    // An answer filed after the last check still wins over a timeout or break.
    if (!m_waiting)
        result = SND_OK;
    // Clearing the abort flag here keeps one abort from breaking the next exchange. The notify
    // wakes abortExchange.
    m_waiting = false;
    m_abort = false;
    m_inFlight = false;
    m_cv.notify_all();
    return result;
}

// buildRequest wraps the body with the marker. An empty body sends nothing.
int TChn::sendFrame(std::span<const std::uint8_t> body, Marker marker, int totalMs, int intervalMs) {
    if (body.empty())
        return SND_TIMEOUT;
    const std::vector<std::uint8_t> wire = buildRequest(marker, body);
    return exchange(wire.data(), static_cast<int>(wire.size()), totalMs, intervalMs, 5);
}

// The marker and body are parsed from hex text, and then the leading 00 is inserted. Requiring at
// least 6 parsed bytes gives exchange its minimum of 7.
int TChn::sendHexFrame(std::string_view bodyHex, int intervalMs, std::string_view markerHex, int totalMs) {
    std::string text(markerHex);
    text += bodyHex;
    std::vector<std::uint8_t> wire = hexToFrame(text, true);
    if (wire.size() < 6)
        return SND_TIMEOUT;
    wire.insert(wire.begin(), 0x00);
    return exchange(wire.data(), static_cast<int>(wire.size()), totalMs, intervalMs, 7);
}

// Blocks until no exchange is in flight, setting abort again on each pass. This also aborts an
// exchange that starts while it waits. It then leaves both flags cleared for the next request.
void TChn::abortExchange() {
    std::unique_lock lock(m_mutex);
    while (m_inFlight) {
        m_abort = true;
        m_cv.notify_all();
        m_cv.wait_for(lock, std::chrono::milliseconds(100));
    }
    m_abort = false;
    m_waiting = false;
}

// Each store is returned as a copy taken under the lock, so callers never see one half-written by
// onReceive.
AnswerStore TChn::lastAnswer() const {
    std::lock_guard lock(m_mutex);
    return m_lastAnswer;
}
BlockStore TChn::lastBlock() const {
    std::lock_guard lock(m_mutex);
    return m_lastBlock;
}
FrameStore TChn::lastFrame() const {
    std::lock_guard lock(m_mutex);
    return m_lastFrame;
}
DataStore TChn::lastData() const {
    std::lock_guard lock(m_mutex);
    return m_lastData;
}
int TChn::lastKey() const {
    std::lock_guard lock(m_mutex);
    return m_lastKey;
}

// The address is masked, so any int selects one of the 256 entries.
LinkCounters TChn::counters(int address) const {
    std::lock_guard lock(m_mutex);
    return m_counters[static_cast<std::size_t>(address & 0xFF)];
}

void TChn::clearCounters() {
    std::lock_guard lock(m_mutex);
    for (auto& c : m_counters)
        c = LinkCounters{};
}

// Read-and-clear: fileFrame sets the mark for the answering address, and this returns it once.
bool TChn::takeAnswered(int address) {
    std::lock_guard lock(m_mutex);
    auto& mark = m_answered[static_cast<std::size_t>(address & 0xFF)];
    const bool was = mark;
    mark = false;
    return was;
}

// Read-and-reset. The converter's ident and card answers are not counted.
int TChn::takeAnswerCount() {
    std::lock_guard lock(m_mutex);
    const int n = m_answerCount;
    m_answerCount = 0;
    return n;
}

// onReceive calls the observer outside the lock, with the answering address.
void TChn::setAnswerObserver(std::function<void(int)> observer) {
    std::lock_guard lock(m_mutex);
    m_answerObserver = std::move(observer);
}

namespace {
// Keys whose answer carries nothing to keep. fileFrame accepts them and leaves m_lastAnswer all
// zero.
bool keyAcceptedOnly(int key) {
    switch (key) {
    case 0x03:
    case 0x04:
    case 0x06:
    case 0x0F:
    case 0x10:
    case 0x11:
    case 0x12:
    case 0x16:
    case 0x1A:
    case 0x1B:
    case 0x1D:
    case 0x1E:
    case 0x29:
    case 0xDDDD + 0x0F:
        return true;
    default:
        return false;
    }
}
} // namespace

// Runs under m_mutex. Frame layout: two marker bytes, then address, length and code at f[2..4],
// and the payload from f[5]. The frame must hold the echo plus one sum byte: with a 2-byte echo,
// at least 8 bytes.
bool TChn::answersPending(const std::uint8_t* f, int size, Marker marker) const {
    const int key = marker == Marker::Module ? f[4] : 0xDDDD + f[4];
    if (key != m_pendingKey)
        return false;
    if (size < 5 + m_pendingEchoSize + 1)
        return false;
    return std::equal(m_pendingEcho.begin(), m_pendingEcho.begin() + m_pendingEchoSize, f + 5);
}

// Files the frame by its key; true when it was accepted as the answer.
bool TChn::fileFrame(const std::uint8_t* f, int size, Marker marker) {
    // Page and index come from f[5] and f[6]. ack stores the address, the length and these three
    // bytes at 14..16, where rdCell, wrCell and wrBlock check them with echoes.
    const int code = f[4];
    const int len = f[3];
    const int key = marker == Marker::Module ? code : 0xDDDD + code;
    const int page = size > 6 ? recordPage(f[5], f[6]) : 0;
    const int index = size > 6 ? recordIndex(f[6]) : 0;
    bool accepted = true;
    auto ack = [&](AnswerStore& a) {
        a[2] = f[2];
        a[3] = f[3];
        a[14] = static_cast<std::uint8_t>(page >> 8);
        a[15] = static_cast<std::uint8_t>(page & 0xFF);
        a[16] = static_cast<std::uint8_t>(index);
    };
    AnswerStore answer{};
    // A length that does not fit its key returns false. The frame stays unfiled and the exchange
    // keeps waiting or resending.
    switch (key) {
    case 0x02:
    case 0x0C:
    case 0x0D:
    case 0x20:
    case 0x28:
    case 0xDDDD + 0x05:
        std::memcpy(answer.data(), f, static_cast<std::size_t>(std::min(16, size)));
        break;
    case 0x05:
    case 0x0E:
    case 0x19:
    case 0xDDDD + 0x0E:
        std::memcpy(answer.data(), f, static_cast<std::size_t>(std::min(14, size)));
        break;
    case 0x0A:
        if (len != 12)
            return false;
        ack(answer);
        // An answer of length 12 holds 8 data bytes from f[7], which go to answer bytes 5..12.
        std::memcpy(answer.data() + 5, f + 7, 8);
        break;
    case 0x0B:
    case 0x22:
        if (len != 4)
            return false;
        ack(answer);
        break;
    case 0x23:
        if (len != 132)
            return false;
        // 128 data bytes from f[7] go to block offsets 5..132. The page and index echo goes to
        // 134..136, apart from the data.
        m_lastBlock.fill(0);
        m_lastBlock[2] = f[2];
        m_lastBlock[3] = f[3];
        std::memcpy(m_lastBlock.data() + 5, f + 7, 128);
        m_lastBlock[134] = static_cast<std::uint8_t>(page >> 8);
        m_lastBlock[135] = static_cast<std::uint8_t>(page & 0xFF);
        m_lastBlock[136] = static_cast<std::uint8_t>(index);
        break;
    case 0x21:
    case 0x24:
        m_lastFrame.fill(0);
        std::memcpy(m_lastFrame.data(), f, static_cast<std::size_t>(std::min<int>(size, 262)));
        break;
    case 0x27:
        m_lastFrame.fill(0);
        // The length byte plus 3 bytes of header, capped at the store's 262 bytes.
        std::memcpy(m_lastFrame.data(), f, static_cast<std::size_t>(std::min<int>(len + 3, 262)));
        break;
    case 0x1C:
    case 0x1F:
        // The bytes from offset 5 to the end of the frame (payload and sum), never past it.
        m_lastData.fill(0);
        std::memcpy(m_lastData.data(), f + 5, static_cast<std::size_t>(std::min<int>(size - 5, 130)));
        break;
    default:
        accepted = keyAcceptedOnly(key);
        if (!accepted)
            return false;
    }
    // For keys filed into the block, frame or data store, m_lastAnswer is overwritten with zeros.
    // Clearing m_waiting ends the exchange loop, and clearing the accumulator keeps leftover bytes
    // out of the next answer.
    m_lastAnswer = answer;
    m_lastKey = key;
    const int address = f[2];
    m_waiting = false;
    m_lastAnswerTick = m_clock.tickMs();
    ++m_counters[static_cast<std::size_t>(address)].accepted;
    refreshDerived(address);
    m_answered[static_cast<std::size_t>(address)] = true;
    m_acc.clear();
    if (key != 0xDDDD + 0x05 && key != 0xDDDD + 0x0E)
        ++m_answerCount;
    return true;
}

// Called by the transport. Frames with a bad sum or for another request are dropped and the search
// goes on. The first filed frame ends the parsing, and any later bytes of the burst are not looked
// at. The observer runs after the lock is released.
void TChn::onReceive(const std::uint8_t* bytes, int count) {
    if (count < 1 || !m_transport->isOpen())
        return;
    trace("RX: ", bytes, count);
    int answered = -1;
    std::function<void(int)> observer;
    {
        std::lock_guard lock(m_mutex);
        // A burst larger than the free room is taken in parts: the search after each part leaves only
        // the bytes that may still begin the answer, so noise never crowds an answer out.
        for (int used = 0; used < count && answered < 0;) {
            const int n = m_acc.append(bytes + used, count - used);
            if (n == 0)
                break; // the accumulator is full: the rest of the burst is dropped
            used += n;
            for (;;) {
                Marker marker = Marker::Module;
                bool sumOk = false;
                // The pending address is passed so only frames from the module being asked are cut
                // out.
                const int size = m_acc.takeFrame(m_pending, m_frame, marker, sumOk);
                if (size == 0)
                    break;
                if (!sumOk || !answersPending(m_frame.data(), size, marker))
                    continue;
                if (fileFrame(m_frame.data(), size, marker)) {
                    answered = m_pending;
                    break;
                }
            }
        }
        if (answered >= 0) {
            observer = m_answerObserver;
            m_cv.notify_all();
        }
    }
    if (answered >= 0 && observer)
        observer(answered);
}

// Nobody notifies this local condition variable, so a real waiter sleeps the full time and a
// manual waiter just advances its clock.
void TChn::pause(std::int64_t ms) {
    std::mutex m;
    std::condition_variable cv;
    std::unique_lock lock(m);
    m_waiter->wait(lock, cv, ms);
}

// ---- request methods ----

int TChn::sendBytes(std::uint8_t address, std::uint8_t code, std::span<const std::uint8_t> payload,
                    Marker marker, int totalMs, int intervalMs) {
    // The length byte is the payload size + 2: a bare command gives 2.
    std::vector<std::uint8_t> body;
    body.reserve(payload.size() + 3);
    body.push_back(address);
    body.push_back(static_cast<std::uint8_t>(payload.size() + 2));
    body.push_back(code);
    body.insert(body.end(), payload.begin(), payload.end());
    return sendFrame(body, marker, totalMs, intervalMs);
}

// Builds the same body as sendBytes but goes through hex text with marker FFFF (module) or DDDD
// (converter). Its pause after each send is 7 ms instead of 5.
int TChn::sendHex(std::uint8_t address, std::uint8_t code, std::span<const std::uint8_t> payload,
                  Marker marker, int totalMs, int intervalMs) {
    std::vector<std::uint8_t> body;
    body.push_back(address);
    body.push_back(static_cast<std::uint8_t>(payload.size() + 2));
    body.push_back(code);
    body.insert(body.end(), payload.begin(), payload.end());
    std::string hex = bytesToHexText(body);
    std::erase(hex, ' ');
    return sendHexFrame(hex, intervalMs, marker == Marker::Module ? "FFFF" : "DDDD", totalMs);
}

namespace {
constexpr std::span<const std::uint8_t> kNone{};
std::uint8_t hiByte(unsigned v) { return static_cast<std::uint8_t>((v >> 8) & 0xFF); }
std::uint8_t loByte(unsigned v) { return static_cast<std::uint8_t>(v & 0xFF); }
// Compares the three stored echo bytes with page high, page low and index: page 300, record 5
// needs 0x01, 0x2C, 0x05.
bool echoes(const std::uint8_t* pageHi, int page, int index) {
    return pageHi[0] == hiByte(static_cast<unsigned>(page)) &&
           pageHi[1] == loByte(static_cast<unsigned>(page)) && pageHi[2] == index;
}
bool addressOk(int address) { return address >= 0 && address <= 255; }
} // namespace

// out gets the answer's first 12 bytes, counted from the frame's start, marker included.
int TChn::rdClock(int address, std::array<std::uint8_t, 12>& out) {
    if (!addressOk(address))
        return SND_TIMEOUT;
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x02, kNone, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    // Another request's late answer must not pass for the clock.
    if (m_lastKey != 0x02 || m_lastAnswer[2] != address)
        return SND_TIMEOUT;
    std::copy_n(m_lastAnswer.begin(), 12, out.begin());
    return SND_OK;
}

int TChn::wrClock(int address) { return wrClock(address, m_clock.localNow()); }

// Each field goes out as packed decimal, hour 23 as 0x23. The weekday is 1..7 with Monday as 1.
// The timing is short: 300 ms total, 100 ms interval.
int TChn::wrClock(int address, const LocalDateTime& at) {
    // Packed decimal holds two digits: years 2000..2099.
    if (!addressOk(address) || at.year < 2000 || at.year > 2099)
        return SND_TIMEOUT;
    const std::uint8_t p[7] = {byteToBcd(at.year - 2000), byteToBcd(at.month),
                               byteToBcd(at.day),         byteToBcd(dayOfWeekMonday0(at) + 1),
                               byteToBcd(at.hour),        byteToBcd(at.minute),
                               byteToBcd(at.second)};
    return sendHex(static_cast<std::uint8_t>(address), 0x03, p, Marker::Module, 300, 100);
}

int TChn::applyWrite(int address) {
    return sendHex(static_cast<std::uint8_t>(address), 0x04, kNone, Marker::Module, 5000, 1000);
}

// The answer must have length 0x0A, and bytes 9..12 must be the complements of bytes 5..8: 0x12
// needs 0xED. On any failure out stays all zero.
int TChn::rdIdent(int address, std::array<std::uint8_t, 8>& out, int intervalMs, int totalMs) {
    out.fill(0);
    if (!addressOk(address))
        return SND_TIMEOUT;
    const int r =
        sendBytes(static_cast<std::uint8_t>(address), 0x05, kNone, Marker::Module, totalMs, intervalMs);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    if (m_lastKey != 0x05 || a[4] != 0x05 || a[2] != address || a[3] != 0x0A)
        return SND_TIMEOUT;
    for (int i = 0; i < 4; ++i)
        if (a[static_cast<std::size_t>(9 + i)] != 255 - a[static_cast<std::size_t>(5 + i)])
            return SND_TIMEOUT;
    std::copy_n(a.begin() + 5, 8, out.begin());
    return SND_OK;
}

// Asks address 0 with the converter marker; only a key of 0xDDDD + 0x05 counts as found.
int TChn::probeConverter() {
    const int r = sendBytes(0, 0x05, kNone, Marker::Converter, 1000, 200);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    return m_lastKey == 0xDDDD + 0x05 && m_lastAnswer[4] == 0x05 ? SND_OK : SND_TIMEOUT;
}

// Reader 'U' sends code 0x0F to address 0 with the value alone and ignores address. Any other
// reader sends code 6 with 1 for 'B' and 0 otherwise. The 200 ms pause follows every call, even
// when nothing was sent.
int TChn::readerCommand(int address, char reader, std::uint16_t value, bool viaConverter) {
    const Marker marker = viaConverter ? Marker::Converter : Marker::Module;
    const int total = viaConverter ? 500 : 5000;
    const int interval = viaConverter ? 100 : 1000;
    int r = SND_TIMEOUT;
    if (reader == 'U') {
        const std::uint8_t p[2] = {hiByte(value), loByte(value)};
        r = sendHex(0, 0x0F, p, marker, total, interval);
    } else if (addressOk(address)) {
        const std::uint8_t p[3] = {static_cast<std::uint8_t>(reader == 'B' ? 1 : 0), hiByte(value),
                                   loByte(value)};
        r = sendHex(static_cast<std::uint8_t>(address), 0x06, p, marker, total, interval);
    }
    pause(200);
    return r;
}

// out is all 0xFF on failure. Pages run 0..1023 and records 0..63. The answer must have length
// 0x0C and echo this page and record.
int TChn::rdCell(int address, int page, int record, std::array<std::uint8_t, 8>& out, int intervalMs,
                 int totalMs) {
    out.fill(0xFF);
    if (!addressOk(address) || page < 0 || page > 1023 || record < 0 || record > 63)
        return SND_TIMEOUT;
    const RecordAddress ra = recordAddress(page, record);
    const std::uint8_t p[2] = {ra.lo, ra.hi};
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x0A, p, Marker::Module, totalMs, intervalMs);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    if (m_lastKey != 0x0A || a[2] != address || a[3] != 0x0C || !echoes(a.data() + 14, page, record))
        return SND_TIMEOUT;
    std::copy_n(a.begin() + 5, 8, out.begin());
    return SND_OK;
}

// The payload is the two record-address bytes followed by the 8 data bytes. Success needs a
// 4-length answer echoing page and record.
int TChn::wrCell(int address, int page, int record, const std::array<std::uint8_t, 8>& data) {
    if (!addressOk(address) || page < 0 || page > 1023 || record < 0 || record > 63)
        return SND_TIMEOUT;
    const RecordAddress ra = recordAddress(page, record);
    std::array<std::uint8_t, 10> p{};
    p[0] = ra.lo;
    p[1] = ra.hi;
    std::copy(data.begin(), data.end(), p.begin() + 2);
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x0B, p, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    return m_lastKey == 0x0B && a[2] == address && a[3] == 0x04 && echoes(a.data() + 14, page, record)
               ? SND_OK
               : SND_TIMEOUT;
}

// count is big-endian from answer bytes 5 and 6. writeIndex adds one per full 32: count 100 gives
// 103.
int TChn::rdEventCounter(int address, EventCounter& out) {
    if (!addressOk(address))
        return SND_TIMEOUT;
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x0D, kNone, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    if (m_lastKey != 0x0D || a[2] != address || a[4] != 0x0D)
        return SND_TIMEOUT;
    std::copy_n(a.begin(), 9, out.head.begin());
    out.count = a[5] * 256 + a[6];
    out.writeIndex = out.count + out.count / 32;
    return SND_OK;
}

// A missing or abandoned answer still reports true for a module address but false for the
// converter (address 0). An invalid answer is false.
bool TChn::rdCard(int address, CardRead& out, int intervalMs, int totalMs) {
    const CardReply r = readCard(address, out, intervalMs, totalMs);
    if (r == CardReply::NoAnswer || r == CardReply::Abandoned)
        return address != 0;
    return r == CardReply::Valid;
}

// The answer must have length 8; id is its bytes 5..9 and the flags are byte 10. For the
// converter, bit 0 clear gives reader and kind 'U', set gives kind 'N' and leaves the reader
// untouched. For a module, bit 0 picks the translated reader letter ('A' or 'B' when the text is
// empty) and bit 6 picks 'G' or 'D'.
CardReply TChn::readCard(int address, CardRead& out, int intervalMs, int totalMs) {
    out = CardRead{};
    if (!addressOk(address))
        return CardReply::Invalid;
    const bool converter = address == 0;
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x0E, kNone,
                          converter ? Marker::Converter : Marker::Module, totalMs, intervalMs);
    if (r != SND_OK)
        return r == SND_BREAK ? CardReply::Abandoned : CardReply::NoAnswer;
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    const int wantKey = converter ? 0xDDDD + 0x0E : 0x0E;
    if (m_lastKey != wantKey || a[2] != address || a[3] != 0x08)
        return CardReply::Invalid;
    std::copy_n(a.begin() + 5, 5, out.id.begin());
    const std::uint8_t flags = a[10];
    if (converter) {
        if ((flags & 0x01) == 0) {
            out.reader = 'U';
            out.kind = 'U';
        } else {
            out.kind = 'N';
        }
    } else {
        const std::string letter = tr((flags & 0x01) == 0 ? txt::kReaderA : txt::kReaderB);
        out.reader = letter.empty() ? ((flags & 0x01) == 0 ? 'A' : 'B') : letter[0];
        out.kind = (flags & 0x40) == 0 ? 'G' : 'D';
    }
    return CardReply::Valid;
}

int TChn::SET_DOOR_UNB_ON(int address) {
    return sendHex(static_cast<std::uint8_t>(address), 0x0F, kNone, Marker::Module, 5000, 1000);
}
int TChn::SET_DOOR_UNB_OFF(int address) {
    return sendHex(static_cast<std::uint8_t>(address), 0x10, kNone, Marker::Module, 5000, 1000);
}
int TChn::cmd11(int address, std::uint8_t kind, std::uint16_t value) {
    const std::uint8_t p[3] = {kind, hiByte(value), loByte(value)};
    return sendHex(static_cast<std::uint8_t>(address), 0x11, p, Marker::Module, 5000, 1000);
}
int TChn::cmd12(int address) {
    return sendHex(static_cast<std::uint8_t>(address), 0x12, kNone, Marker::Module, 5000, 1000);
}
int TChn::cmd16(int address, std::uint16_t page) {
    const std::uint8_t p[2] = {hiByte(page), loByte(page)};
    return sendHex(static_cast<std::uint8_t>(address), 0x16, p, Marker::Module, 5000, 1000);
}

// out is zeroed first. The answer must have length 0x0B, and 9 bytes from offset 5 are copied.
int TChn::rdState(int address, std::array<std::uint8_t, 9>& out) {
    out.fill(0);
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x19, kNone, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    if (m_lastKey != 0x19 || a[2] != address || a[3] != 0x0B)
        return SND_TIMEOUT;
    std::copy_n(a.begin() + 5, 9, out.begin());
    return SND_OK;
}

// The value goes low byte first, unlike cmd11 and cmd16.
int TChn::cmd1A(int address, std::uint16_t value) {
    const std::uint8_t p[2] = {loByte(value), hiByte(value)};
    return sendHex(static_cast<std::uint8_t>(address), 0x1A, p, Marker::Module, 5000, 1000);
}

bool TChn::ackState(int address) {
    return sendBytes(static_cast<std::uint8_t>(address), 0x1B, kNone, Marker::Module, 5000, 1000) == SND_OK;
}

// The data store is cleared first, so a failed exchange copies zeros unless an answer filed data
// in the meantime. Only a completed exchange with a foreign key zeroes out and reports a timeout.
int TChn::rdVersion(int address, std::array<std::uint8_t, 14>& out) {
    {
        std::lock_guard lock(m_mutex);
        std::fill_n(m_lastData.begin(), 128, 0);
    }
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x1C, kNone, Marker::Module, 5000, 1000);
    std::lock_guard lock(m_mutex);
    if (r == SND_OK && m_lastKey != 0x1C) {
        out.fill(0);
        return SND_TIMEOUT;
    }
    std::copy_n(m_lastData.begin(), 14, out.begin());
    return r;
}

int TChn::converterCmd(const std::array<std::uint8_t, 4>& bytes) {
    return sendHex(0, 0x1E, bytes, Marker::Converter, 500, 200);
}

// The data store begins at frame offset 5, so out holds the payload and what follows it, up to 16
// bytes.
int TChn::cmd1F(int address, std::array<std::uint8_t, 16>& out) {
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x1F, kNone, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    if (m_lastKey != 0x1F)
        return SND_TIMEOUT;
    std::copy_n(m_lastData.begin(), 16, out.begin());
    return SND_OK;
}

// Uses code 0x20 until bit 0 of sequenceFlag is set, then 0x28. A confirmed write sets that bit,
// so the caller's following writes use 0x28. The answer must have length 4 and echo the big-endian
// index at bytes 5 and 6.
int TChn::wrUser(int address, std::uint16_t index, const std::array<std::uint8_t, 38>& record,
                 std::uint8_t& sequenceFlag) {
    const std::uint8_t code = (sequenceFlag & 0x01) != 0 ? 0x28 : 0x20;
    std::array<std::uint8_t, 40> p{};
    p[0] = hiByte(index);
    p[1] = loByte(index);
    std::copy(record.begin(), record.end(), p.begin() + 2);
    const int r = sendBytes(static_cast<std::uint8_t>(address), code, p, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    if (m_lastKey != code || a[2] != address || a[3] != 0x04 || a[5] != p[0] || a[6] != p[1])
        return SND_TIMEOUT;
    sequenceFlag = static_cast<std::uint8_t>(sequenceFlag | 0x01);
    return SND_OK;
}

// out is all 0xFF on failure. The frame store must hold length 0x2A and the echoed index, and the
// 38 record bytes follow from offset 7.
int TChn::rdUser(int address, std::uint16_t index, std::array<std::uint8_t, 38>& out) {
    out.fill(0xFF);
    const std::uint8_t p[2] = {hiByte(index), loByte(index)};
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x21, p, Marker::Module, 5000, 250);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const FrameStore& f = m_lastFrame;
    if (m_lastKey != 0x21 || f[2] != address || f[3] != 0x2A || f[5] != p[0] || f[6] != p[1])
        return SND_TIMEOUT;
    std::copy_n(f.begin() + 7, 38, out.begin());
    return SND_OK;
}

// The 130-byte payload is the record address followed by 128 data bytes. Success needs a 4-length
// answer echoing page and half.
int TChn::wrBlock(int address, int page, int half, const std::array<std::uint8_t, 128>& data) {
    if (!addressOk(address) || page < 0 || page > 1023 || half < 0 || half > 63)
        return SND_TIMEOUT;
    const RecordAddress ra = recordAddress(page, half);
    std::array<std::uint8_t, 130> p{};
    p[0] = ra.lo;
    p[1] = ra.hi;
    std::copy(data.begin(), data.end(), p.begin() + 2);
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x22, p, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const AnswerStore& a = m_lastAnswer;
    return m_lastKey == 0x22 && a[2] == address && a[3] == 0x04 && echoes(a.data() + 14, page, half)
               ? SND_OK
               : SND_TIMEOUT;
}

// The answer, of length 0x84 (132), sits in the block store. Its echo is checked at 134..136, and
// the 128 bytes are copied from offset 5.
int TChn::rdBlock(int address, int page, int half, std::array<std::uint8_t, 128>& out) {
    if (!addressOk(address) || page < 0 || page > 1023 || half < 0 || half > 63)
        return SND_TIMEOUT;
    const RecordAddress ra = recordAddress(page, half);
    const std::uint8_t p[2] = {ra.lo, ra.hi};
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x23, p, Marker::Module, 5000, 250);
    if (r != SND_OK)
        return SND_TIMEOUT; // missing, abandoned or failed: all the same to the caller
    std::lock_guard lock(m_mutex);
    const BlockStore& b = m_lastBlock;
    if (m_lastKey != 0x23 || b[2] != address || b[3] != 0x84 || !echoes(b.data() + 134, page, half))
        return SND_TIMEOUT;
    std::copy_n(b.begin() + 5, 128, out.begin());
    return SND_OK;
}

// The answer must have length 0x13. Byte 5 is the echoed slice, so the 16 map bytes start at 6.
int TChn::rdUserMap(int address, std::uint8_t slice, std::array<std::uint8_t, 16>& out) {
    const std::uint8_t p[1] = {slice};
    const int r = sendHex(static_cast<std::uint8_t>(address), 0x24, p, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    const FrameStore& f = m_lastFrame;
    if (m_lastKey != 0x24 || f[2] != address || f[3] != 0x13)
        return SND_TIMEOUT;
    std::copy_n(f.begin() + 6, 16, out.begin());
    return SND_OK;
}

// Copies the first 41 bytes of the frame, header included; only the key and address are checked.
int TChn::rdStatusEx(int address, std::array<std::uint8_t, 41>& out) {
    const int r = sendBytes(static_cast<std::uint8_t>(address), 0x27, kNone, Marker::Module, 5000, 1000);
    if (r != SND_OK)
        return r;
    std::lock_guard lock(m_mutex);
    if (m_lastKey != 0x27 || m_lastFrame[2] != address)
        return SND_TIMEOUT;
    std::copy_n(m_lastFrame.begin(), 41, out.begin());
    return SND_OK;
}

// Very short timing, 60 ms total with 20 ms resends; 0x29 is an accept-only key, so only the
// result is reported.
int TChn::cmd29(int address) {
    return sendBytes(static_cast<std::uint8_t>(address), 0x29, kNone, Marker::Module, 60, 20);
}

} // namespace vorta
