#pragma once
// Ctrl+C (SIGINT) and SIGTERM during a long command: instead of killing the process half-way through a
// transfer, they call a function (which asks the job to stop after the request in progress), so the job
// ends in order, saves what it did and says so. Created before any other thread of the command, so every
// thread inherits the blocked signals and only the watcher receives them.
#include <atomic>
#include <csignal>
#include <functional>
#include <pthread.h>
#include <thread>

namespace vorta::cli {

class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt) : m_onInterrupt(std::move(onInterrupt)) {
        sigemptyset(&m_set);
        sigaddset(&m_set, SIGINT);
        sigaddset(&m_set, SIGTERM);
        sigaddset(&m_set, SIGUSR2); // the watcher's own end
        pthread_sigmask(SIG_BLOCK, &m_set, &m_old);
        m_thread = std::thread([this] {
            for (;;) {
                int sig = 0;
                if (sigwait(&m_set, &sig) != 0 || sig == SIGUSR2)
                    return;
                m_interrupted = true;
                if (m_onInterrupt)
                    m_onInterrupt();
            }
        });
    }
    ~InterruptWatch() {
        pthread_kill(m_thread.native_handle(), SIGUSR2);
        m_thread.join();
        pthread_sigmask(SIG_SETMASK, &m_old, nullptr);
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    bool interrupted() const { return m_interrupted.load(); }

private:
    std::function<void()> m_onInterrupt;
    sigset_t m_set{};
    sigset_t m_old{};
    std::atomic<bool> m_interrupted{false};
    std::thread m_thread;
};

} // namespace vorta::cli
