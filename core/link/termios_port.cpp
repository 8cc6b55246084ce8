/*
 * Drives a serial device through termios. open takes an exclusive flock, sets the line raw with 8
 * data bits and no flow control, and starts a reader thread that polls the device and a wake pipe
 * and passes received bytes to deliver. Writes run on the caller's thread under m_writeMutex. m_fd
 * is atomic: closeSelf sets it to -1 when failures pile up, and both paths then treat the port as
 * closed while the descriptor waits in m_devFd. close wakes the reader through the pipe, joins it
 * and releases every descriptor; on the reader thread it can only mark the port closed.
 */
#include "core/link/termios_port.hpp"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <termios.h>
#include <unistd.h>

#include "core/sys/log.hpp"

namespace vorta {

// A rate not listed gives 0, and applyLine then leaves the line's speed as it was.
unsigned termiosSpeed(int baud) {
    switch (baud) {
    case 110:
        return B110;
    case 300:
        return B300;
    case 1200:
        return B1200;
    case 2400:
        return B2400;
    case 4800:
        return B4800;
    case 9600:
        return B9600;
    case 19200:
        return B19200;
    case 38400:
        return B38400;
    case 57600:
        return B57600;
    case 115200:
        return B115200;
    case 230400:
        return B230400;
    case 460800:
        return B460800;
    case 500000:
        return B500000;
    case 921600:
        return B921600;
    default:
        return 0;
    }
}

namespace {
bool applyLine(int fd, int baud) {
    termios t{};
    if (tcgetattr(fd, &t) != 0)
        return false;
    // cfmakeraw turns off echo, line editing and signal characters; the flags after it set 8 data
    // bits, one stop bit, no parity, no hardware or software flow control, and CLOCAL so the modem
    // lines are ignored.
    cfmakeraw(&t);
    t.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CSIZE | CRTSCTS);
    t.c_cflag |= CS8 | CLOCAL | CREAD;
    t.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // VMIN and VTIME of 0 make read return at once with whatever has arrived, which the
    // poll-driven reader needs.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    const unsigned sp = termiosSpeed(baud);
    if (sp != 0) {
        cfsetispeed(&t, sp);
        cfsetospeed(&t, sp);
    }
    return tcsetattr(fd, TCSANOW, &t) == 0;
}
} // namespace

TermiosPort::~TermiosPort() { close(); }

// m_lifeMutex keeps a close on another thread from running between the open and the start of the
// reader.
bool TermiosPort::open(const std::string& device, int baud) {
    close(); // also releases a device that closed itself
    std::lock_guard life(m_lifeMutex);
    if (device.empty())
        return false;
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    // One user of a port among our programs: a lock on the device itself, which every name of the device
    // shares and the kernel drops when the holder ends, however it ends. The terminal's exclusive flag is
    // not used: on a pseudo-terminal whose other side stays open it outlived the process that set it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || !applyLine(fd, baud)) {
        // errno is saved across close so the caller sees why flock or the line setup failed, e.g.
        // EWOULDBLOCK when another process holds the lock.
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    // Drops bytes left from before the open.
    tcflush(fd, TCIOFLUSH);
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    // All fields are set before the thread starts, so the reader sees the descriptors and a
    // cleared stop flag.
    m_wakeRead = pipeFds[0];
    m_wakeWrite = pipeFds[1];
    m_failures = 0;
    m_stop = false;
    m_fd = fd;
    m_reader = std::thread([this] { readerLoop(); });
    return true;
}

void TermiosPort::close() {
    if (m_reader.joinable() && std::this_thread::get_id() == m_reader.get_id()) {
        // Called from a receiver on the reader thread: it cannot join itself; stop and report closed.
        m_stop = true;
        closeSelf();
        return;
    }
    std::lock_guard life(m_lifeMutex);
    m_stop = true;
    // The wake byte ends the reader's poll at once instead of after its one-second timeout, so the
    // join is quick.
    if (m_wakeWrite >= 0) {
        const char c = 1;
        [[maybe_unused]] const auto n = ::write(m_wakeWrite, &c, 1);
    }
    if (m_reader.joinable())
        m_reader.join();
    // The write lock waits for a write in progress before its descriptor is closed.
    std::lock_guard w(m_writeMutex);
    const int fd = m_fd.exchange(-1);
    if (fd >= 0)
        ::close(fd);
    // m_devFd holds the descriptor closeSelf took out of use; only here is it closed.
    if (m_devFd >= 0)
        ::close(m_devFd);
    m_devFd = -1;
    if (m_wakeRead >= 0)
        ::close(m_wakeRead);
    if (m_wakeWrite >= 0)
        ::close(m_wakeWrite);
    m_wakeRead = m_wakeWrite = -1;
}

void TermiosPort::setSpeed(int baud) {
    std::lock_guard w(m_writeMutex);
    const int fd = m_fd.load();
    if (fd >= 0)
        applyLine(fd, baud);
}

void TermiosPort::noteFailure() {
    // The port closes after more than kMaxFailuresInRow failures in a row; a successful read or
    // write resets the count to 0.
    if (++m_failures > kMaxFailuresInRow)
        closeSelf();
}

void TermiosPort::closeSelf() {
    // The device stays allocated until close(); from now on the port reports closed.
    const int fd = m_fd.exchange(-1);
    // Only the first caller gets the descriptor; a later call finds -1 and returns, so the log
    // line and noticeClosed happen once.
    if (fd < 0)
        return;
    m_devFd = fd;
    logWrite("TermiosPort: closed after repeated failures");
    const char c = 1;
    if (m_wakeWrite >= 0) {
        [[maybe_unused]] const auto n = ::write(m_wakeWrite, &c, 1);
    }
    noticeClosed();
}

// Returns -2 for an empty request, -1 when closed or when not every byte went out, else count. A
// short or EAGAIN write waits for POLLOUT in 100 ms steps until kWaitLimitMs of steps are used;
// another error stops at once. Either failure counts toward closing.
int TermiosPort::write(const std::uint8_t* bytes, int count) {
    if (count <= 0)
        return -2;
    std::lock_guard w(m_writeMutex);
    const int fd = m_fd.load();
    if (fd < 0)
        return -1;
    int done = 0;
    int waited = 0;
    while (done < count) {
        const ssize_t n = ::write(fd, bytes + done, static_cast<std::size_t>(count - done));
        if (n > 0) {
            done += static_cast<int>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            break;
        if (waited >= kWaitLimitMs)
            break;
        pollfd p{fd, POLLOUT, 0};
        const int step = 100;
        ::poll(&p, 1, step);
        waited += step;
    }
    if (done < count) {
        noteFailure();
        return -1;
    }
    m_failures = 0;
    return done;
}

// The one-second poll timeout means a stop is noticed within a second even without a wake byte.
// The wake pipe is checked before the data: a wake drains it and loops back to check m_stop and
// m_fd.
void TermiosPort::readerLoop() {
    std::uint8_t buf[1024];
    while (!m_stop.load()) {
        const int fd = m_fd.load();
        if (fd < 0)
            return;
        pollfd p[2] = {{fd, POLLIN, 0}, {m_wakeRead, POLLIN, 0}};
        const int r = ::poll(p, 2, 1000);
        if (m_stop.load() || m_fd.load() < 0)
            return;
        if (r <= 0)
            continue;
        if ((p[1].revents & POLLIN) != 0) {
            char drain[16];
            while (::read(m_wakeRead, drain, sizeof drain) > 0) {
            }
            continue;
        }
        if ((p[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
            continue;
        // POLLHUP and POLLERR lead to a read as well, whose 0 or error counts as a failure, so a
        // device that keeps hanging up closes the port after kMaxFailuresInRow + 1 tries.
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            m_failures = 0;
            deliver(buf, static_cast<int>(n));
        } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
            noteFailure();
            if (m_fd.load() >= 0) {
                // Give a hung-up device a moment instead of spinning on it.
                pollfd w{m_wakeRead, POLLIN, 0};
                ::poll(&w, 1, 50);
            }
        }
    }
}

} // namespace vorta
