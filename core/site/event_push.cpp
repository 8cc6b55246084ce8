/*
 * Stores central database settings for each configuration and pushes local events to the central
 * database on a background thread. wake asks for a push. run works out when the next push is due
 * from the minimum interval or the retry time. pushOnce performs the push and updates the status,
 * backoff and mark under the shared mutex. stop interrupts a push in progress through its control,
 * then joins the thread.
 */
#include "core/site/event_push.hpp"

#include "core/events/event_database.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/text.hpp"

namespace vorta {

namespace {

std::string section(const std::string& configName) { return "Central\\" + configName; }

/// Local rows above the source's mark as the push left it.
std::int64_t rowsAbove(TFDataMod& db, std::int64_t mark) {
    // -1 means unknown, both when the query fails and when it returns no row.
    if (!db.runQuery("SELECT count(*) FROM tabEV WHERE auto_inc > ?", {mark}))
        return -1;
    const std::int64_t n = db.next() ? db.int64(0) : -1;
    db.finishQuery();
    return n;
}

} // namespace

CentralSettings readCentralSettings(const std::string& configName) {
    CentralSettings s;
    s.conninfo = rdSetting(section(configName), "conninfo", "");
    // Only "1" turns pushing on; any other stored value means off.
    s.push = rdSetting(section(configName), "push", "0") == "1";
    return s;
}

bool writeCentralSettings(const std::string& configName, const CentralSettings& settings) {
    // A conninfo that holds a password is refused, and nothing is written.
    if (central::hasPassword(settings.conninfo))
        return false;
    wrSetting(section(configName), "conninfo", settings.conninfo);
    wrSetting(section(configName), "push", settings.push ? "1" : "0");
    return true;
}

std::string EventPush::statusText(const Status& status) {
    const std::string waiting = status.waiting < 0 ? tr(txt::kCentralStatusStarting)
                                : status.waiting == 0
                                    ? tr(txt::kCentralStatusSent)
                                    : trn(txt::kCentralStatusWaiting, status.waiting, {status.waiting});
    if (status.lastError.empty())
        return waiting;
    return trf(txt::kCentralStatusError, {waiting, status.lastError});
}

EventPush::EventPush(TFDataMod& db, std::string conninfo, Timing timing)
    : m_db(db), m_conninfo(std::move(conninfo)), m_timing(timing) {}

EventPush::~EventPush() { stop(); }

void EventPush::start() {
    // Calling start while the thread runs does nothing. After stop has joined the thread, start
    // begins a new one with the stop flag cleared.
    if (m_thread.joinable())
        return;
    {
        const std::lock_guard lock(m_mutex);
        m_stop = false;
    }
    m_thread = std::thread([this] { run(); });
}

void EventPush::stop() {
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
        // A push in progress is interrupted under the same mutex that pushOnce uses to register
        // and clear its control.
        if (m_control != nullptr)
            m_control->interrupt();
    }
    m_cv.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void EventPush::wake() {
    {
        const std::lock_guard lock(m_mutex);
        m_wanted = true;
    }
    m_cv.notify_all();
}

EventPush::Status EventPush::status() const {
    const std::lock_guard lock(m_mutex);
    return m_status;
}

void EventPush::run() {
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    while (!m_stop) {
        Clock::time_point due = Clock::time_point::max();
        // A failing state waits for its retry time even when a push was asked for, so wakes do not
        // shorten the backoff. With minInterval 10 s and a push at t, a wake at t + 3 s is due at
        // t + 10 s.
        if (m_failing)
            due = m_retryAt;
        else if (m_wanted)
            due = m_lastPush == Clock::time_point{} ? Clock::now() : m_lastPush + m_timing.minInterval;
        if (Clock::now() >= due) {
            // The request is cleared and the lock released before pushing, so a wake during the
            // push sets it again and leads to one more push.
            m_wanted = false;
            lock.unlock();
            pushOnce();
            lock.lock();
            continue;
        }
        if (due == Clock::time_point::max())
            m_cv.wait(lock);
        else
            m_cv.wait_until(lock, due);
    }
}

void EventPush::pushOnce() {
    central::PushControl control;
    {
        const std::lock_guard lock(m_mutex);
        if (m_stop)
            return;
        m_control = &control;
    }
    central::PushOptions o;
    o.conninfo = m_conninfo;
    o.control = &control;
    const central::PushResult r = central::pushEvents(m_db, o);
    // The mark is known once the push read the progress row (it then knows its site).
    const std::int64_t mark = !r.report.site.empty() ? r.report.mark : m_mark;
    // waiting stays -1 until a mark is known.
    const std::int64_t waiting = mark >= 0 ? rowsAbove(m_db, mark) : -1;
    const std::lock_guard lock(m_mutex);
    m_control = nullptr;
    m_mark = mark;
    m_lastPush = std::chrono::steady_clock::now();
    m_status.waiting = waiting;
    if (r.outcome == central::PushOutcome::Done) {
        ++m_status.pushes;
        m_status.lastError.clear();
        m_failing = false;
        m_backoff = std::chrono::milliseconds(0);
        return;
    }
    // An interrupted push counts as neither success nor failure and leaves the backoff unchanged.
    if (r.outcome == central::PushOutcome::Interrupted)
        return;
    ++m_status.failures;
    m_status.lastError =
        r.error.sqlState.empty() ? r.error.message : r.error.sqlState + ": " + r.error.message;
    if (r.outcome == central::PushOutcome::LocalFailed)
        m_status.lastError = tr(txt::kCentralLocalUnreadable);
    logWrite("EventPush: " + m_status.lastError);
    // The first failure waits firstBackoff, and each later one doubles it up to maxBackoff. With 1
    // s and 8 s, retries come 1, 2, 4, 8 and 8 s after each failed push.
    m_backoff = m_failing ? std::min(m_backoff * 2, m_timing.maxBackoff) : m_timing.firstBackoff;
    m_failing = true;
    m_retryAt = m_lastPush + m_backoff;
}

} // namespace vorta
