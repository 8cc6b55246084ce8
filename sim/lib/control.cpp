/*
 * Runs the simulator's text control protocol. controlCommand splits a line into words and, while
 * holding the bus lock, applies it to a module, the converter, the pseudo-terminal pace or the
 * fault settings, then returns one reply line. ControlServer listens on a Unix socket and serves
 * all clients on its own thread: it feeds each complete line to controlCommand and queues the
 * replies for sending. stop() wakes that thread through a pipe and then joins it. sendControlLine
 * is the client side: it sends one line and returns the first line of the reply.
 */
#include "sim/lib/control.hpp"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "core/sys/hex.hpp"
#include "sim/lib/card_readers.hpp"
#include "sim/lib/control_users.hpp"
#include "sim/lib/pty_sim.hpp"
#include "sim/lib/sim_access.hpp"
#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta::sim {

namespace {
// Splits on any whitespace, so leading or repeated blanks give no empty words: "  list  " becomes
// {"list"}.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;)
        w.push_back(s);
    return w;
}

// A "0x" prefix selects base 16. The used == s.size() test rejects trailing text, so "12a" fails
// while "0x1f" gives 31. stoi throws when there are no digits or the value overflows, and the
// catch turns that into false. v may already be written when false is returned.
bool toInt(const std::string& s, int& v, int lo, int hi) {
    try {
        std::size_t used = 0;
        const int base = s.rfind("0x", 0) == 0 ? 16 : 10;
        v = std::stoi(s, &used, base);
        return used == s.size() && v >= lo && v <= hi;
    } catch (const std::exception&) {
        return false;
    }
}

// Needs exactly 2*N hex digits; for example, N = 8 needs 16. The digit checks run first, so
// hexToFrame only sees hex text of that length.
template <std::size_t N> bool toBytes(const std::string& s, std::array<std::uint8_t, N>& out) {
    if (s.size() != N * 2)
        return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    const auto b = hexToFrame(s, false);
    std::copy(b.begin(), b.end(), out.begin());
    return true;
}

// Accepts only the exact words "on" and "off". v is left untouched when false is returned.
bool onOff(const std::string& s, bool& v) {
    if (s == "on")
        v = true;
    else if (s == "off")
        v = false;
    else
        return false;
    return true;
}
} // namespace

std::string controlCommand(SimBus& bus, FaultInjector& faults, PtySimulator* pty, const std::string& line) {
    const auto w = words(line);
    if (w.empty())
        return "error: empty command";
    const std::string& cmd = w[0];
    // False when the word is missing, is not a number from 1 to 255, or no module sits at that
    // address. The converter's address 0 is reached only through "card".
    const auto moduleAt = [&](std::size_t i, SimModule*& m) {
        int a = 0;
        if (w.size() <= i || !toInt(w[i], a, 1, 255))
            return false;
        m = bus.module(a);
        return m != nullptr;
    };
    const std::string noModule = "error: no such module";
    // Every branch below runs inside bus.locked, so no command works on the bus without its lock.
    // cardCommand depends on this, because it expects the bus already locked.
    return bus.locked([&]() -> std::string {
        SimModule* m = nullptr;
        bool flag = false;
        int v = 0;
        // User commands are tried first, so any line that userControlCommand answers never reaches
        // the branches below.
        if (auto reply = userControlCommand(bus, w, line))
            return *reply;
        if (cmd == "list") {
            std::string out;
            for (int a : bus.addresses()) {
                SimModule* mod = bus.module(a);
                // The serial's hex text with its spaces removed. Each module is listed as "ADDRESS
                // SERIAL FIRMWARE", with " off" added when it is off the bus, and each entry ends
                // in ';'. An empty bus answers "ok".
                std::string s = bytesToHexText(mod->serial());
                std::erase(s, ' ');
                out += std::to_string(a) + " " + s + " " + mod->spec().firmware +
                       (bus.onBus(a) ? "" : " off") + ";";
            }
            return out.empty() ? "ok" : out;
        }
        if (cmd == "add" && w.size() == 2) {
            std::string err;
            const auto spec = parseModuleSpec(w[1], err);
            if (!spec)
                return "error: " + err;
            bus.addModule(*spec);
            return "ok";
        }
        if (cmd == "remove" && moduleAt(1, m)) {
            bus.removeModule(m->address());
            return "ok";
        }
        if ((cmd == "off" || cmd == "on") && moduleAt(1, m)) {
            bus.setOnBus(m->address(), cmd == "on");
            return "ok";
        }
        if (cmd == "card")
            return cardCommand(bus, w);
        if (cmd == "status" && w.size() == 5 && moduleAt(1, m)) {
            int byte = 0;
            // The status byte index runs from 0 to 9 and the mask from 0 to 255; on sets the
            // masked bits and off clears them.
            if (!toInt(w[2], byte, 0, 9) || !toInt(w[3], v, 0, 255) || !onOff(w[4], flag))
                return "error: status A BYTE MASK on|off";
            m->setStatusBit(byte, v, flag);
            return "ok";
        }
        if (cmd == "edit" && w.size() == 3 && moduleAt(1, m) && onOff(w[2], flag)) {
            m->setEditMode(flag);
            return "ok";
        }
        if (cmd == "event" && moduleAt(1, m)) {
            // Without a hex word, the event is the module's generated record for its own clock. A
            // 16-digit hex word replaces the whole record.
            std::array<std::uint8_t, 8> rec = m->generatedEvent(m->clockUnix());
            if (w.size() > 2 && !toBytes(w[2], rec))
                return "error: event A [HEX16]";
            m->addEvent(rec);
            return "ok";
        }
        if (cmd == "events" && w.size() == 3 && moduleAt(1, m) && toInt(w[2], v, 0, 65535)) {
            m->generateEvents(v);
            return "ok";
        }
        if (cmd == "clear-events" && w.size() == 2 && moduleAt(1, m)) {
            m->clearEvents();
            return "ok";
        }
        if (cmd == "counter" && w.size() == 2 && moduleAt(1, m))
            return std::to_string(m->eventCount());
        if (cmd == "cmd1a" && w.size() == 2 && moduleAt(1, m))
            return m->lastCmd1A() < 0 ? std::string("none") : std::to_string(m->lastCmd1A());
        if (cmd == "change" && w.size() == 3 && moduleAt(1, m) && toInt(w[2], v, 0, 3)) {
            m->changeCategory(v);
            return "ok";
        }
        if (cmd == "sysid" && w.size() == 3 && moduleAt(1, m)) {
            if (w[2] == "factory") {
                m->setSystemId(std::nullopt);
                return "ok";
            }
            if (w[2].size() > 10)
                return "error: at most 10 characters";
            // The identifier is padded with 0xFF up to 10 bytes, while "factory" passes no
            // identifier at all.
            std::array<std::uint8_t, 10> id{};
            id.fill(0xFF);
            std::memcpy(id.data(), w[2].data(), w[2].size());
            m->setSystemId(id);
            return "ok";
        }
        if (cmd == "peek" && w.size() == 4 && moduleAt(1, m)) {
            int page = 0, rec = 0;
            // The page runs from 0 to 1023 and the record from 0 to 32. The reply is the record's
            // 8 bytes as hex text.
            if (!toInt(w[2], page, 0, 1023) || !toInt(w[3], rec, 0, 32))
                return "error: peek A PAGE RECORD";
            return bytesToHexText(m->record(page, rec), 8);
        }
        if (cmd == "poke" && w.size() == 5 && moduleAt(1, m)) {
            int page = 0, rec = 0;
            std::array<std::uint8_t, 8> bytes{};
            if (!toInt(w[2], page, 0, 1023) || !toInt(w[3], rec, 0, 32) || !toBytes(w[4], bytes))
                return "error: poke A PAGE RECORD HEX16";
            // poke writes 8 bytes through the pointer that record returns, the same place peek
            // reads.
            std::copy(bytes.begin(), bytes.end(), m->record(page, rec));
            return "ok";
        }
        // Four words use the module's own clock. Seven words add "at YYYY-MM-DD HH:MM", with
        // seconds set to 0. sscanf must fill every field, and isValidDateTime then refuses
        // impossible values such as month 13. The reply is "granted" or "denied" followed by the
        // event's 8 bytes as hex.
        if (cmd == "pass" && (w.size() == 4 || w.size() == 7) && moduleAt(1, m)) {
            std::array<std::uint8_t, 5> card{};
            LocalDateTime at = fromLocalUnix(m->clockUnix());
            const bool timeGiven = w.size() == 7;
            int y = 0, mo = 0, d = 0, h = 0, mi = 0;
            if (timeGiven && (w[4] != "at" || std::sscanf(w[5].c_str(), "%d-%d-%d", &y, &mo, &d) != 3 ||
                              std::sscanf(w[6].c_str(), "%d:%d", &h, &mi) != 2))
                return "error: pass A R CARD [at YYYY-MM-DD HH:MM]";
            if (timeGiven)
                at = LocalDateTime{y, mo, d, h, mi, 0, 0};
            if ((w[2] != "A" && w[2] != "B") || !toBytes(w[3], card) || !isValidDateTime(at))
                return "error: pass A R CARD [at YYYY-MM-DD HH:MM]";
            const PassOutcome r = decidePass(*m, w[2][0], card, at);
            return std::string(r.granted ? "granted " : "denied ") + bytesToHexText(r.event.data(), 8);
        }
        if (cmd == "converter" && w.size() == 2 && onOff(w[1], flag)) {
            bus.setConverterPresent(flag);
            return "ok";
        }
        if (cmd == "pace" && w.size() == 2 && onOff(w[1], flag)) {
            if (pty == nullptr)
                return "error: no pseudo-terminal";
            pty->setPace(flag);
            return "ok";
        }
        if (cmd == "fault" && w.size() >= 2) {
            // "fault clear" resets all faults to the defaults. Any other fault name changes one
            // field of the current settings, which are read first, so faults set earlier stay in
            // place.
            Faults f = faults.get();
            if (w[1] == "clear") {
                faults.set(Faults{});
                return "ok";
            }
            if (w.size() != 3)
                return "error: fault drop|corrupt|noise|fragment|delay|seed VALUE";
            std::string err;
            if (!setFault(f, w[1], w[2], err))
                return "error: " + err;
            faults.set(f);
            return "ok";
        }
        // A line that matched no form above but names no existing module in its second word
        // answers "no such module". For example, "remove 99" with no module 99 gives that reply
        // rather than "unknown command".
        if (w.size() >= 2 && !bus.module(std::atoi(w[1].c_str())) && cmd != "fault")
            return noModule;
        return "error: unknown command \"" + line + "\"";
    });
}

ControlServer::ControlServer(SimBus& bus, FaultInjector& faults, PtySimulator* pty)
    : m_bus(bus), m_faults(faults), m_pty(pty) {}

ControlServer::~ControlServer() { stop(); }

// The path must fit sun_path together with its terminating zero. A leftover socket file is
// unlinked first so that bind can succeed. On any failure, stop() closes whatever was already
// opened.
bool ControlServer::start(const std::string& path, std::string& error) {
    sockaddr_un addr{};
    if (path.size() >= sizeof addr.sun_path) {
        error = vorta::tr(vorta::txt::kSimSocketPathLong);
        return false;
    }
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    ::unlink(path.c_str());
    // The listening socket is non-blocking, so the accept loop in serve ends with an error as soon
    // as no connection is waiting.
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(m_listen, SOMAXCONN) != 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        error = vorta::trf(vorta::txt::kSimCannotListen, {path});
        stop();
        return false;
    }
    m_path = path;
    // m_stop is cleared before the thread starts; otherwise serve's loop would exit at once after
    // an earlier stop.
    m_stop = false;
    m_thread = std::thread([this] { serve(); });
    return true;
}

void ControlServer::stop() {
    // The byte written to the wake pipe makes serve's poll return at once instead of after its
    // timeout.
    m_stop = true;
    if (m_wake[1] >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto n = ::write(m_wake[1], &c, 1);
    }
    // The thread is joined before any descriptor is closed, so serve never polls a closed
    // descriptor.
    if (m_thread.joinable())
        m_thread.join();
    // Descriptors are reset to -1 and the path is cleared. A second call, such as the one from the
    // destructor, then closes and unlinks nothing.
    for (int* fd : {&m_listen, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
    if (!m_path.empty())
        ::unlink(m_path.c_str());
    m_path.clear();
}

void ControlServer::serve() {
    // Every client is served as its lines arrive, none waits for another: one poll over the listening
    // socket and all clients. A client silent for kIdleMs, one that sends more than kMaxLine bytes without a
    // line end or one that leaves more than kMaxUnsent bytes of replies unread is closed; a client gone
    // before its reply costs nothing (MSG_NOSIGNAL: no SIGPIPE).
    constexpr int kIdleMs = 2000;
    constexpr std::size_t kMaxLine = 4096;
    constexpr std::size_t kMaxUnsent = 1 << 16;
    // At most kMaxClients are open at once. At the limit the listener is polled without POLLIN, so
    // new connections wait in the backlog.
    constexpr std::size_t kMaxClients = 1000;
    struct Client {
        int fd;
        std::string in, out;
        std::chrono::steady_clock::time_point lastActive;
        bool ended = false; ///< the client sent all it will send; replies still go out
    };
    std::vector<Client> clients;
    const auto now = [] { return std::chrono::steady_clock::now(); };
    while (!m_stop.load()) {
        std::vector<pollfd> p;
        p.push_back({m_wake[0], POLLIN, 0});
        // Slot 0 is the wake pipe, slot 1 is the listener, and client i is at slot i + 2. For that
        // reason, clients are removed and accepted only after the loop that reads revents.
        p.push_back({m_listen, static_cast<short>(clients.size() < kMaxClients ? POLLIN : 0), 0});
        for (const Client& c : clients)
            p.push_back(
                {c.fd, static_cast<short>((c.ended ? 0 : POLLIN) | (c.out.empty() ? 0 : POLLOUT)), 0});
        // The timeout is 500 ms with no clients and 100 ms otherwise, so idle clients are checked
        // at least that often. A poll error other than EINTR ends serving.
        if (::poll(p.data(), p.size(), clients.empty() ? 500 : 100) < 0 && errno != EINTR)
            break;
        if (m_stop.load())
            break;
        const auto t = now();
        for (std::size_t i = 0; i < clients.size(); ++i) {
            Client& c = clients[i];
            const short ev = p[i + 2].revents;
            bool close = false;
            // POLLHUP and POLLERR also lead to recv, so a hang-up shows as n == 0 and an error as
            // n < 0.
            if (!c.ended && (ev & (POLLIN | POLLHUP | POLLERR)) != 0) {
                char chunk[512];
                const ssize_t n = ::recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
                if (n > 0) {
                    c.in.append(chunk, static_cast<std::size_t>(n));
                    c.lastActive = t;
                    std::size_t nl = 0;
                    while ((nl = c.in.find('\n')) != std::string::npos) {
                        std::string line = c.in.substr(0, nl);
                        c.in.erase(0, nl + 1);
                        // A CR before the LF is dropped, so "list\r\n" runs as "list".
                        if (!line.empty() && line.back() == '\r')
                            line.pop_back();
                        c.out += controlCommand(m_bus, m_faults, m_pty, line) + "\n";
                    }
                    // Checked after all complete lines are taken out. A client is closed when a
                    // leftover partial line exceeds 4096 bytes or when more than 64 KiB of replies
                    // are waiting to be sent.
                    close = c.in.size() > kMaxLine || c.out.size() > kMaxUnsent;
                } else if (n == 0) {
                    // The peer has shut its writing side, so reading stops but queued replies are
                    // still sent.
                    c.ended = true;
                } else if (errno != EAGAIN && errno != EINTR) {
                    close = true;
                }
            }
            if (!close && !c.out.empty()) {
                const ssize_t n = ::send(c.fd, c.out.data(), c.out.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
                if (n > 0) {
                    // A partial send erases only the bytes that went out; the rest waits for the
                    // next POLLOUT.
                    c.out.erase(0, static_cast<std::size_t>(n));
                    c.lastActive = t;
                } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                    close = true;
                }
            }
            // A client is dropped on an error, once it has ended and all its replies are out, or
            // after more than 2000 ms with nothing read or sent.
            if (close || (c.ended && c.out.empty()) ||
                t - c.lastActive > std::chrono::milliseconds(kIdleMs)) {
                ::close(c.fd);
                c.fd = -1;
            }
        }
        // fd -1 marks a closed client. Erasing only after the loop keeps each client matched to
        // its poll slot during the loop.
        std::erase_if(clients, [](const Client& c) { return c.fd < 0; });
        if ((p[1].revents & POLLIN) != 0) {
            // Accepts every waiting connection until accept4 fails (the socket is non-blocking) or
            // the limit is reached.
            while (clients.size() < kMaxClients) {
                const int c = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (c < 0)
                    break;
                // lastActive starts at the accept time, so the idle limit counts from when the
                // client connected.
                clients.push_back({c, {}, {}, t});
            }
        }
    }
    // Clients still open are closed here, while the listener and the pipe are closed by stop().
    for (const Client& c : clients)
        ::close(c.fd);
}

std::string sendControlLine(const std::string& path, const std::string& line) {
    sockaddr_un addr{};
    if (path.size() >= sizeof addr.sun_path)
        return "error: control socket path too long";
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0 || ::connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (s >= 0)
            ::close(s);
        return "error: cannot reach " + path;
    }
    const std::string out = line + "\n";
    // The result of send is not checked; a failed send shows up later as a missing reply.
    [[maybe_unused]] const auto w = ::send(s, out.data(), out.size(), MSG_NOSIGNAL);
    std::string reply;
    char chunk[512];
    for (;;) {
        pollfd p{s, POLLIN, 0};
        // Each wait lasts up to 2000 ms. Reading ends at the first newline, at end of stream, on
        // an error, or on a timeout.
        if (::poll(&p, 1, 2000) <= 0)
            break;
        const ssize_t n = ::read(s, chunk, sizeof chunk);
        if (n <= 0)
            break;
        reply.append(chunk, static_cast<std::size_t>(n));
        if (reply.find('\n') != std::string::npos)
            break;
    }
    ::close(s);
    // Only the first line is kept. An empty result becomes "error: no reply".
    if (const auto nl = reply.find('\n'); nl != std::string::npos)
        reply.erase(nl);
    return reply.empty() ? "error: no reply" : reply;
}

} // namespace vorta::sim
