/*
 * Runs the events window's database reads on its own loop. Requests land in mutex-guarded fields,
 * and each step takes and clears them, updates the EventView, and publishes at most one finished
 * Page. take() hands that page out once. The loop sleeps up to kTickMs but wakes at once on stop,
 * a new view or a new position. A reload request alone does not wake it, so it waits for the next
 * tick.
 */
#include "core/events/event_refresh.hpp"

#include <chrono>

#include "core/events/event_database.hpp"

namespace vorta {

namespace {

std::int64_t steadyMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// max(auto_inc) of the table; -1 when the read failed.
std::int64_t highestStored(TFDataMod& db) {
    if (!db.runQuery("SELECT max(auto_inc) FROM tabEV"))
        return -1;
    // An empty table gives a NULL maximum, which is read as 0.
    const std::int64_t n = db.next() && !db.isNull(0) ? db.int64(0) : 0;
    // A lost lock after the walk means the read failed; -1 is returned without finishQuery.
    if (!db.holdsLock())
        return -1;
    db.finishQuery();
    return n;
}

} // namespace

EventRefresher::EventRefresher(TFDataMod& db, std::function<void()> onReady, Clock clock)
    : m_db(db), m_onReady(std::move(onReady)), m_clock(clock ? std::move(clock) : Clock(steadyMs)),
      m_view(db) {}

EventRefresher::~EventRefresher() { stop(); }

void EventRefresher::start() {
    // A second start while the thread runs does nothing.
    if (m_thread.joinable())
        return;
    {
        std::lock_guard lock(m_mutex);
        m_stop = false;
    }
    m_thread = std::thread([this] {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            // The mutex is released during the step so the window can post requests while the
            // database is read.
            lock.unlock();
            step();
            lock.lock();
            m_wake.wait_for(lock, std::chrono::milliseconds(kTickMs),
                            [this] { return m_stop || m_newView || m_newPosition; });
        }
    });
}

void EventRefresher::stop() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

void EventRefresher::setView(SqlCondition condition) {
    {
        std::lock_guard lock(m_mutex);
        m_newView = std::move(condition);
    }
    m_wake.notify_all();
}

void EventRefresher::setPosition(std::int64_t position) {
    {
        std::lock_guard lock(m_mutex);
        m_newPosition = position;
    }
    m_wake.notify_all();
}

void EventRefresher::requestReload() {
    std::lock_guard lock(m_mutex);
    m_reloadAsked = true;
}

std::optional<EventRefresher::Page> EventRefresher::take() {
    std::lock_guard lock(m_mutex);
    std::optional<Page> out = std::move(m_ready);
    m_ready.reset();
    return out;
}

bool EventRefresher::step() {
    std::optional<SqlCondition> view;
    std::optional<std::int64_t> position;
    bool reloadAsked = false;
    {
        std::lock_guard lock(m_mutex);
        view = std::move(m_newView);
        m_newView.reset();
        position = m_newPosition;
        m_newPosition.reset();
        reloadAsked = m_reloadAsked;
    }
    if (position)
        m_position = *position;
    bool ok = true;
    bool reloaded = false;
    bool rebuilt = false;
    std::int64_t arrived = 0;
    // A new view takes precedence over a pending reload: setView reads anchors and total afresh
    // and restarts the reload timer.
    if (view) {
        m_condition = *view;
        ok = m_view.setView(std::move(*view));
        m_hasView = true;
        m_lastReloadMs = m_clock();
    } else if (reloadAsked && m_hasView) {
        const std::int64_t now = m_clock();
        // Example: 800 ms after the last reload, a max(auto_inc) of 5,400 against the view's 4,300
        // gives 1,100 ≥ 1,000, so the reload runs now. A failed read gives -1, so the reload waits
        // for the full 2 s.
        bool due = now - m_lastReloadMs >= kReloadEveryMs;
        if (!due) {
            const std::int64_t highest = highestStored(m_db);
            due = highest - m_view.highestAutoInc() >= kReloadAtRows;
        }
        // m_reloadAsked is cleared only when a reload ran, so an early request is kept for a later
        // step.
        if (due) {
            ok = m_view.reload();
            reloaded = !ok || m_view.arrived() > 0; // nothing new: the page stands
            arrived = m_view.arrived();
            // Rows of a backlog that land between distant anchors make page reads step too far, so
            // the view is rebuilt from the kept condition.
            if (ok && m_view.largestStep() > kRebuildStep) {
                ok = m_view.setView(m_condition);
                rebuilt = true;
            }
            m_lastReloadMs = now;
            std::lock_guard lock(m_mutex);
            m_reloadAsked = false;
        }
    }
    // With nothing new to show, no page is made and any untaken earlier page stays in m_ready.
    if (!m_hasView || (!view && !position && !reloaded))
        return false;
    Page page;
    // After a failed setView or reload the page read is skipped, and the page carries ok false and
    // no rows.
    const auto rows = ok ? m_view.page(m_position) : std::nullopt;
    page.ok = rows.has_value();
    if (rows)
        page.rows = *rows;
    page.rebuilt = rebuilt;
    page.total = m_view.total();
    page.arrived = arrived;
    page.position = m_position;
    page.firstRow = EventView::pageFirstRow(m_position);
    {
        std::lock_guard lock(m_mutex);
        // Each page gets the next generation, and a page not yet taken is replaced by the newer
        // one.
        page.generation = ++m_generation;
        m_ready = std::move(page);
    }
    // onReady runs outside the mutex, so a handler that calls take() directly does not deadlock on
    // the non-recursive mutex.
    if (m_onReady)
        m_onReady();
    return true;
}

} // namespace vorta
