/*
 * Carries events from module downloads and from the program itself through a shared queue into the
 * event database on one worker thread. Producers push to EventStoreQueue; EventImport::run waits,
 * storeBatch takes a batch and stores it, and then popStored removes those entries or returnBatch
 * leaves them for another try. A per-address pending count drops when an event enters a batch, so
 * a download can wait with waitTaken until its earlier page has been taken. lastingDatabaseError
 * splits failures into those retried seldom and reported once, and all the others.
 */
#include "core/events/event_import.hpp"

#include <sqlite3.h>

#include <cstring>
#include <sstream>

#include "core/events/event_database.hpp"
#include "core/events/event_store.hpp"
#include "core/sys/log.hpp"

namespace vorta {

bool lastingDatabaseError(const SqlError& e) {
    // These codes are ones a retry is not expected to cure soon; any other code, busy or locked
    // among them, counts as passing and is retried at the short interval.
    switch (e.code) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_TOOBIG:
        return true;
    default:
        return false;
    }
}

void EventStoreQueue::pushModuleEvents(std::vector<PendingEvent>&& events) {
    if (events.empty())
        return;
    {
        std::lock_guard g(m_mutex);
        for (PendingEvent& e : events) {
            // Only events with an address of 1 to 255 are counted per address; the others are
            // queued uncounted, as are those of pushProgramEvent.
            const bool counted = e.address >= 1 && e.address <= 255;
            if (counted)
                ++m_pending[static_cast<std::size_t>(e.address)];
            m_events.push_back({std::move(e), counted});
        }
    }
    // The caller's vector is emptied of its moved-from elements.
    events.clear();
    m_cv.notify_all();
}

void EventStoreQueue::pushProgramEvent(PendingEvent event) {
    {
        std::lock_guard g(m_mutex);
        m_events.push_back({std::move(event), false});
    }
    m_cv.notify_all();
}

std::vector<PendingEvent> EventStoreQueue::takeBatch(std::size_t max) {
    std::vector<PendingEvent> out;
    {
        std::lock_guard g(m_mutex);
        takeLocked(max, out);
    }
    m_cv.notify_all(); // a download waiting for its page to be taken reads on
    return out;
}

void EventStoreQueue::takeLocked(std::size_t max, std::vector<PendingEvent>& out) {
    // An entry counts down only the first time it enters a batch; after returnBatch clears
    // inBatch, the next take counts it down again.
    const std::size_t n = std::min(max, m_events.size());
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = m_events[i];
        if (e.counted && !e.inBatch) {
            auto& p = m_pending[static_cast<std::size_t>(e.event.address)];
            if (p.load() > 0)
                --p;
        }
        e.inBatch = true;
        out.push_back(e.event);
    }
}

void EventStoreQueue::popStored(std::size_t n) {
    {
        std::lock_guard g(m_mutex);
        // Only the batch's own entries (a queue cleared meanwhile holds none of them).
        while (n > 0 && !m_events.empty() && m_events.front().inBatch) {
            m_events.pop_front();
            --n;
        }
    }
    m_cv.notify_all();
}

void EventStoreQueue::returnBatch(std::size_t n) {
    std::lock_guard g(m_mutex);
    // Undoes takeLocked for the front entries: counts them as pending again and clears inBatch,
    // stopping at the first entry not in a batch, as after a clear.
    for (std::size_t i = 0; i < n && i < m_events.size() && m_events[i].inBatch; ++i) {
        Entry& e = m_events[i];
        if (e.counted)
            ++m_pending[static_cast<std::size_t>(e.event.address)];
        e.inBatch = false;
    }
}

bool EventStoreQueue::waitForEvents(std::chrono::milliseconds ms) {
    std::unique_lock g(m_mutex);
    // Ends on queued events, a wake or the timeout; m_woken is cleared so one wake ends one wait,
    // and the result says only whether events are queued.
    m_cv.wait_for(g, ms, [this] { return !m_events.empty() || m_woken; });
    m_woken = false;
    return !m_events.empty();
}

void EventStoreQueue::wake() {
    {
        std::lock_guard g(m_mutex);
        m_woken = true;
    }
    m_cv.notify_all();
}

bool EventStoreQueue::waitEmpty(std::chrono::milliseconds ms) const {
    std::unique_lock g(m_mutex);
    return m_cv.wait_for(g, ms, [this] { return m_events.empty(); });
}

bool EventStoreQueue::waitTaken(int address, int atMost, std::chrono::milliseconds ms) const {
    // Address 0 is accepted but its count is never raised, since only addresses 1 to 255 are
    // counted; addresses outside 0..255 return at once.
    if (address < 0 || address > 255)
        return true;
    const auto& pending = m_pending[static_cast<std::size_t>(address)];
    std::unique_lock g(m_mutex);
    // Example: atMost 0 waits until every counted event of the address has entered a batch; takes,
    // pops and clears notify the wait.
    return m_cv.wait_for(g, ms, [&] { return pending.load() <= atMost; });
}

StoredKeys EventStoreQueue::storedKeys() const {
    std::lock_guard g(m_mutex);
    return m_keys;
}

void EventStoreQueue::setStoredKeys(const StoredKeys& keys) {
    std::lock_guard g(m_mutex);
    m_keys = keys;
}

std::size_t EventStoreQueue::size() const {
    std::lock_guard g(m_mutex);
    return m_events.size();
}

int EventStoreQueue::pendingCount(int address) const {
    if (address < 0 || address > 255)
        return 0;
    // Read without the mutex, so the value may already be out of date.
    return m_pending[static_cast<std::size_t>(address)].load();
}

void EventStoreQueue::clear() {
    {
        std::lock_guard g(m_mutex);
        // This also drops entries of a batch being stored, and popStored then finds no inBatch
        // entries to remove.
        m_events.clear();
        for (auto& p : m_pending)
            p = 0;
    }
    m_cv.notify_all();
}

EventImport::EventImport(TFDataMod& db, EventStoreQueue& queue) : m_db(db), m_queue(queue) {}

EventImport::~EventImport() { stop(); }

void EventImport::setOnStored(std::function<void(std::int64_t)> f) {
    std::lock_guard g(m_hookMutex);
    m_onStored = std::move(f);
}

void EventImport::setOnLastingFailure(std::function<void(const SqlError&)> f) {
    std::lock_guard g(m_hookMutex);
    m_onLasting = std::move(f);
}

std::optional<SqlError> EventImport::lastingFailure() const {
    std::lock_guard g(m_hookMutex);
    return m_lasting;
}

void EventImport::start() {
    // A second start while the thread runs does nothing.
    if (m_thread.joinable())
        return;
    m_stop = false;
    m_thread = std::thread([this] { run(); });
}

void EventImport::stop() {
    if (!m_thread.joinable())
        return;
    m_stop = true;
    // wake ends the worker's wait early so it sees m_stop.
    m_queue.wake();
    m_thread.join();
}

std::int64_t EventImport::storeBatch() {
    // Returns -1 on a closed database or a failed store, 0 with nothing queued, and otherwise the
    // batch size, events left out as already stored included.
    if (!m_db.isOpen())
        return -1;
    std::vector<PendingEvent> batch = m_queue.takeBatch(kMaxBatchRows);
    if (batch.empty())
        return 0;
    std::vector<EventRow> rows;
    rows.reserve(batch.size());
    for (const PendingEvent& e : batch)
        rows.push_back(storedRow(e));
    m_storing = true;
    // The guard is this thread's while it stores; the priming only sets it before the downloads begin.
    StoredKeys keys = m_queue.storedKeys();
    std::size_t leftOut = 0;
    // keys is updated by storeNewEventRows and written back only on success, so a failed batch
    // leaves the queue's keys unchanged.
    const bool ok = storeNewEventRows(m_db, rows, keys, &leftOut);
    if (ok)
        m_queue.setStoredKeys(keys);
    m_storing = false;
    if (!ok) {
        // The batch stays queued and is tried again on the next call.
        m_queue.returnBatch(batch.size());
        ++m_failed;
        const SqlError e = m_db.lastError();
        std::function<void(const SqlError&)> hook;
        bool first = false;
        const bool lasting = lastingDatabaseError(e);
        {
            std::lock_guard g(m_hookMutex);
            if (lasting) {
                first = !m_lasting.has_value();
                m_lasting = e;
                hook = m_onLasting;
            } else {
                // A passing failure clears the lasting state, so a later lasting failure is logged
                // and hooked as a first one again.
                m_lasting.reset();
            }
        }
        if (lasting && !first)
            return -1; // said once already: a lasting failure does not fill the log
        logWrite("Err: TFEv.ZapiszZdarzeniaDoBazy " + std::to_string(rows.size()));
        if (first) {
            logWrite("Err: TThrImpEV the event database takes no events: " + e.message +
                     (e.systemErrno != 0 ? std::string(" (") + std::strerror(e.systemErrno) + ")" : ""));
            if (hook)
                hook(e);
        }
        return -1;
    }
    {
        std::lock_guard g(m_hookMutex);
        m_lasting.reset();
    }
    m_queue.popStored(batch.size());
    // Events left out as already stored count in m_leftOut, not in m_stored, and the hook is given
    // the same stored count.
    m_stored += static_cast<std::int64_t>(batch.size() - leftOut);
    if (leftOut > 0) {
        m_leftOut += static_cast<std::int64_t>(leftOut);
        logWrite("TFEv.ZapiszZdarzeniaDoBazy stored already " + std::to_string(leftOut));
    }
    std::function<void(std::int64_t)> hook;
    {
        std::lock_guard g(m_hookMutex);
        hook = m_onStored;
    }
    if (hook)
        hook(static_cast<std::int64_t>(batch.size() - leftOut));
    return static_cast<std::int64_t>(batch.size());
}

void EventImport::run() {
    {
        std::ostringstream s;
        s << "TThrImpEV HD " << std::this_thread::get_id() << " ID " << std::this_thread::get_id();
        logWrite(s.str());
    }
    // Failed stores since a stop was asked; any success resets it.
    int failuresWhileStopping = 0;
    for (;;) {
        try {
            if (!m_queue.waitForEvents(std::chrono::milliseconds(kIdleMs))) {
                // The loop ends only once the queue is empty or storing gives up, so events still
                // queued at a stop are stored first.
                if (m_stop)
                    break;
                continue;
            }
            const std::int64_t n = storeBatch();
            if (n >= 0) {
                failuresWhileStopping = 0;
                continue;
            }
            const bool lasting = lastingFailure().has_value();
            // While stopping, the loop gives up on a closed database, on a lasting failure or
            // after kStopAttempts failures in a row, and logs how many events stay queued.
            if (m_stop && (!m_db.isOpen() || lasting || ++failuresWhileStopping >= kStopAttempts)) {
                logWrite("Err: TThrImpEV.Execute() events not stored " + std::to_string(m_queue.size()));
                break;
            }
            // A lasting failure is tried again seldom (a disk may be freed), but a stop is seen at once.
            for (int waited = 0; waited < (lasting ? kLastingRetryMs : kRetryMs) && !m_stop;
                 waited += kRetryMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
        } catch (...) {
            // Any exception is logged and the loop goes on after a short pause instead of ending
            // the thread.
            logWrite("Err: TThrImpEV.Execute() ");
            std::this_thread::sleep_for(std::chrono::milliseconds(kRetryMs));
        }
    }
}

} // namespace vorta
