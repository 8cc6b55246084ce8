/*
 * Runs one work function at a time on a std::thread, with m_running set from start() until the
 * work returns and the mutex serialising start() and join().
 */
#include "core/reports/report_thread.hpp"

namespace vorta {

ReportThread::~ReportThread() {
    requestStop();
    join();
}

bool ReportThread::start(std::function<void(const std::atomic<bool>& stop)> work) {
    const std::lock_guard lock(m_mutex);
    if (m_running.load())
        return false;
    // A finished but unjoined thread must be joined first: assigning over a joinable std::thread
    // calls std::terminate.
    if (m_thread.joinable())
        m_thread.join();
    m_stop = false;
    m_running = true;
    m_thread = std::thread([this, work = std::move(work)] {
        work(m_stop);
        m_running = false;
    });
    return true;
}

void ReportThread::join() {
    const std::lock_guard lock(m_mutex);
    // Skipped when called from the work's own thread, where join would fail with a deadlock error.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

} // namespace vorta
