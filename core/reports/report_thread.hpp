#pragma once
// ReportThread: one report, export or archive on a thread of its own, so the window that started it keeps
// painting (the work reports through its own callbacks, which a window marshals onto its thread). The
// work gets a stop flag to test between rows ("Przerwij"). Destroying the object asks the work to stop
// and waits for it, so no work outlives its owner.
#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace vorta {

class ReportThread {
public:
    ReportThread() = default;
    ~ReportThread();
    ReportThread(const ReportThread&) = delete;
    ReportThread& operator=(const ReportThread&) = delete;

    /// Starts the work; false (nothing started) while earlier work still runs.
    bool start(std::function<void(const std::atomic<bool>& stop)> work);
    /// Asks the running work to stop (it decides where).
    void requestStop() { m_stop = true; }
    bool running() const { return m_running.load(); }
    /// Waits until the work has ended.
    void join();

private:
    std::mutex m_mutex; // start and join
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
};

} // namespace vorta
