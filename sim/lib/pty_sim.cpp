/*
 * Serves the simulated bus on a pseudo-terminal. start() opens the master, opens the slave in raw
 * mode and keeps it open, makes the master non-blocking, creates a wake pipe and optionally the
 * COMn alias, then starts serve() on its own thread. serve() cuts the bytes read from the master
 * into frames with RequestParser, answers each through SimBus::handle and the fault injector's
 * shape(), and queues the answer with a due time taken from the injector's delay. sendAnswer()
 * writes each due answer, paced by the baud rate when pacing is on. stop() raises m_stop, wakes
 * the thread through the pipe, joins it, and then removes the alias and closes every descriptor.
 */
#include "sim/lib/pty_sim.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vorta::sim {

namespace {
// Monotonic nanoseconds. Due times, wire times and sleeps all use this one base, so sleepUntilNs
// can turn a value back into a steady_clock time point.
std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void sleepUntilNs(std::int64_t t) {
    std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::nanoseconds(t)));
}
} // namespace

PtySimulator::PtySimulator(SimBus& bus, PtyOptions options)
    : m_bus(bus), m_options(options), m_faults(options.faults), m_pace(options.pace) {}

PtySimulator::~PtySimulator() { stop(); }

// Every failure path calls stop(), which closes whatever was opened and resets it to -1, so a
// later start() begins from nothing.
bool PtySimulator::start(std::string& error) {
    if (running())
        return true;
    m_master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        error = vorta::tr(vorta::txt::kSimNoPty);
        stop();
        return false;
    }
    char name[128];
    if (ptsname_r(m_master, name, sizeof name) != 0) {
        error = vorta::tr(vorta::txt::kSimPtyName);
        stop();
        return false;
    }
    m_device = name;
    // cfmakeraw below turns off echo and line processing on the slave, so request and answer bytes
    // pass through the terminal layer unchanged.
    m_slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios t{};
    if (m_slave < 0 || tcgetattr(m_slave, &t) != 0) {
        error = vorta::trf(vorta::txt::kSimCannotOpen, {m_device});
        stop();
        return false;
    }
    cfmakeraw(&t);
    tcsetattr(m_slave, TCSANOW, &t);
    // A non-blocking master keeps read and write from stalling the server thread. sendAnswer waits
    // out EAGAIN with a short poll.
    const int fl = fcntl(m_master, F_GETFL);
    fcntl(m_master, F_SETFL, fl | O_NONBLOCK);
    // stop() writes to m_wake[1]. serve() polls m_wake[0] beside the master, so a poll waiting up
    // to 500 ms returns at once.
    if (::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = vorta::tr(vorta::txt::kSimNoPipe);
        stop();
        return false;
    }
    if (m_options.createAlias)
        m_alias.create(m_device);
    // A previous stop() left the flag true. It must be cleared before the thread starts, or
    // serve() would return at once.
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

// Works when not running: the wake write is skipped while the pipe is closed, join() runs only
// when joinable, and descriptors at -1 are left alone.
void PtySimulator::stop() {
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    }
    if (m_thread.joinable())
        m_thread.join();
    m_alias.remove();
    for (int* fd : {&m_master, &m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

void PtySimulator::sendAnswer(const std::vector<std::vector<std::uint8_t>>& pieces,
                              std::int64_t requestBytes) {
    const bool pace = m_pace.load();
    // Ten bit times per byte. At 38400 baud, byteNs = 10e9 / 38400 ≈ 260416 ns, so a 10-byte
    // request holds the wire for about 2.6 ms. max(1, …) keeps a baud of 0 from dividing by zero.
    const std::int64_t byteNs = 10'000'000'000LL / std::max(1, m_options.baud);
    std::int64_t t = nowNs();
    if (pace) {
        // The request occupied the wire first.
        t = std::max(t, m_wireFreeNs) + requestBytes * byteNs;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        std::size_t done = 0;
        while (done < piece.size() && !m_stop.load()) {
            std::size_t n = piece.size() - done;
            if (pace) {
                n = std::min<std::size_t>(n, 8); // about 2 ms of wire time per chunk
                // The deadline moves to the end of this chunk's wire time before the write, so
                // each chunk leaves when its last byte would have finished on a real line.
                t += static_cast<std::int64_t>(n) * byteNs;
            }
            if (t > nowNs())
                sleepUntilNs(t);
            const ssize_t w = ::write(m_master, piece.data() + done, n);
            // A full master buffer (EAGAIN) waits up to 10 ms for room and tries again. Any other
            // error drops the rest of the answer.
            if (w < 0) {
                if (errno == EAGAIN || errno == EINTR) {
                    pollfd p{m_master, POLLOUT, 0};
                    ::poll(&p, 1, 10);
                    continue;
                }
                return;
            }
            done += static_cast<std::size_t>(w);
            m_bytesOut += w;
        }
        // Without pacing, a 1 ms gap lets the client read the pieces as separate arrivals. With
        // pacing, the chunk deadlines already spread them out.
        if (i + 1 < pieces.size() && !pace)
            std::this_thread::sleep_for(std::chrono::milliseconds(1)); // let the pieces arrive apart
    }
    // The next answer's request time starts no earlier than this.
    m_wireFreeNs = std::max(t, nowNs());
}

void PtySimulator::serve() {
    // An answer's delay is latency, as a gateway adds it: each answer leaves its delay after its own
    // request, while the requests behind it are read and answered on time, never one delay after another.
    struct Pending {
        std::int64_t dueNs;
        std::vector<std::vector<std::uint8_t>> pieces;
        std::int64_t requestBytes;
    };
    // Only the front entry is checked. An answer whose delay is shorter than the one queued before
    // it waits behind it, so answers leave in request order.
    std::deque<Pending> pending;
    // The parser lives for the whole loop, so a frame split across two reads is joined.
    RequestParser parser;
    std::uint8_t buf[1024];
    while (!m_stop.load()) {
        while (!pending.empty() && pending.front().dueNs <= nowNs() && !m_stop.load()) {
            sendAnswer(pending.front().pieces, pending.front().requestBytes);
            pending.pop_front();
        }
        // The wait is rounded up to whole milliseconds so poll does not wake just before the due
        // time. An answer due in 1.2 ms gives (1,200,000 + 999,999) / 1,000,000 = 2 ms. An overdue
        // answer gives 0, and the cap is 500.
        int waitMs = 500;
        if (!pending.empty())
            waitMs = static_cast<int>(
                std::clamp<std::int64_t>((pending.front().dueNs - nowNs() + 999'999) / 1'000'000, 0, 500));
        pollfd p[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        const int r = ::poll(p, 2, waitMs);
        // The wake byte is never drained. The loop ends here, and start() creates a new pipe.
        if (m_stop.load())
            return;
        // Timeouts, errors and readiness of only the wake pipe go back to the top, where due
        // answers are sent.
        if (r <= 0 || (p[0].revents & POLLIN) == 0)
            continue;
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            continue;
        for (const auto& frame : parser.feed(buf, static_cast<int>(n))) {
            ++m_requests;
            const auto answer = m_bus.handle(frame);
            // The delay is read for each frame, so changing it affects only requests that arrive
            // later.
            const std::int64_t delayNs = static_cast<std::int64_t>(m_faults.get().delayMs) * 1'000'000;
            pending.push_back(
                {nowNs() + delayNs, m_faults.shape(answer), static_cast<std::int64_t>(frame.size()) + 1});
        }
    }
}

// m_bus is declared before m_pty, so the bus exists before the simulator takes its reference. The
// first bad module text stops construction with m_error set; m_ok stays false and the pty is never
// started. A repeated address replaces the earlier module.
SimOnPty::SimOnPty(const std::vector<std::string>& modules, PtyOptions options, const Clock& clock)
    : m_bus(clock), m_pty(m_bus, options) {
    for (const std::string& text : modules) {
        const auto spec = parseModuleSpec(text, m_error);
        if (!spec)
            return;
        m_bus.addModule(*spec);
    }
    m_ok = m_pty.start(m_error);
}

} // namespace vorta::sim
