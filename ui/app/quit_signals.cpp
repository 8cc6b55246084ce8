/*
 * Turns SIGTERM, SIGINT and SIGHUP into calls on the GUI thread through a self-pipe. The signal
 * handler writes the signal number as one byte to the pipe. A QSocketNotifier on the read end runs
 * readSignal, which passes each byte to the stored handler. The write end is kept in an atomic, so
 * the handler never touches the object.
 */
#include "ui/app/quit_signals.hpp"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace vorta::ui {

namespace {
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
std::atomic<int> g_writeFd{-1};

// Only write() is called, since it may be used in a signal handler. The pipe is non-blocking, so
// when it is full the byte is dropped instead of blocking.
extern "C" void onSignal(int sig) {
    const int fd = g_writeFd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(sig);
        [[maybe_unused]] const auto n = ::write(fd, &byte, 1);
    }
}
} // namespace

QuitOnSignals::QuitOnSignals(std::function<void(int)> handler, QObject* parent)
    : QObject(parent), m_handler(std::move(handler)) {
    // If the pipe cannot be created, no handlers are installed and the signals keep their default
    // action.
    if (::pipe2(m_fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    g_writeFd = m_fds[1];
    m_notifier = new QSocketNotifier(m_fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitOnSignals::readSignal);
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kSignals)
        ::sigaction(sig, &sa, nullptr);
}

QuitOnSignals::~QuitOnSignals() {
    for (int sig : kSignals)
        std::signal(sig, SIG_DFL);
    g_writeFd = -1;
    delete m_notifier;
    for (int fd : m_fds)
        if (fd >= 0)
            ::close(fd);
}

void QuitOnSignals::readSignal() {
    unsigned char byte = 0;
    // The read end is non-blocking, so the loop drains every queued byte and stops when the pipe
    // is empty.
    while (::read(m_fds[0], &byte, 1) == 1)
        if (m_handler)
            m_handler(byte);
}

} // namespace vorta::ui
