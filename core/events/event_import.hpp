#pragma once
// The store queue and the import thread (TThrImpEV) that empties it into the event database.
//
// Events leave the store queue only after the COMMIT of their batch succeeded: the import copies at most
// kMaxBatchRows events from the front (their modules' pending counts drop as they go into the batch, so
// a module is read again while its page is committed), stores them with one prepared INSERT in one
// transaction, and only then removes them. A batch that fails is rolled back, stays queued and counts
// as pending again; the import tries it again 100 ms later, and a module whose pending count stays above
// the download's limit is not read meanwhile. A failure that retrying cannot mend (a damaged file, a full
// disk, a file size limit, a file that cannot be written) is a lasting one: it is logged and told once,
// kept for the owner (lastingFailure) until a batch succeeds again, and tried again only every 5 s. The
// thread waits on a condition variable: queued events wake it at once, otherwise it looks every 150 ms. Asked
// to stop, it first stores everything queued.
//
// Locks: the queue's own mutex (m_mutex) guards the events and is never held while the database is used;
// the database has its lock (CMutex, taken inside storeEventRows). Pending counts are atomics.
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/events/event_database.hpp"
#include "core/events/event_decoding.hpp"
#include "core/events/event_store.hpp"

namespace vorta {

/// Whether a database error is one that trying again does not mend (a damaged or foreign file, a full disk or
/// file size limit, an I/O error, a file or folder that cannot be written); a busy database or a refused
/// statement is not.
bool lastingDatabaseError(const SqlError& e);

/// The events waiting to be stored, shared by the worker (download steps), the windows (program events)
/// and the import thread.
class EventStoreQueue {
public:
    /// Appends a download step's events; each counts in its module's pending count.
    void pushModuleEvents(std::vector<PendingEvent>&& events);
    /// Appends a program event (not counted in any module's pending count).
    void pushProgramEvent(PendingEvent event);

    /// A copy of at most max events from the front, which no longer count as pending while they are
    /// being stored.
    std::vector<PendingEvent> takeBatch(std::size_t max);
    /// Removes n events from the front (after their batch was committed).
    void popStored(std::size_t n);
    /// The batch of the first n events failed: they stay queued and count as pending again.
    void returnBatch(std::size_t n);
    /// Waits until events are queued, wake() was called or the time passed; true when events are queued.
    bool waitForEvents(std::chrono::milliseconds ms);
    void wake();
    /// Waits until the queue is empty or the time passed; true when empty.
    bool waitEmpty(std::chrono::milliseconds ms) const;
    /// Waits until at most atMost of the module's events are pending (the import took the rest for
    /// storing) or the time passed; true when so.
    bool waitTaken(int address, int atMost, std::chrono::milliseconds ms) const;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// Events of the module read but not stored yet.
    int pendingCount(int address) const;
    /// Drops every queued event (a database that is given up) and clears the pending counts.
    void clear();

    /// What the database holds of each module (the import's guard against storing an event twice): set
    /// by the priming from the newest stored event of each module, moved on by the import.
    StoredKeys storedKeys() const;
    void setStoredKeys(const StoredKeys& keys);

private:
    void takeLocked(std::size_t max, std::vector<PendingEvent>& out);

    struct Entry {
        PendingEvent event;
        bool counted = false; ///< counts in its module's pending count while not in a batch
        bool inBatch = false;
    };
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::deque<Entry> m_events;
    bool m_woken = false;
    std::array<std::atomic<int>, 256> m_pending{};
    StoredKeys m_keys;
};

/// The import thread. One per events subsystem; started and stopped by its owner.
class EventImport {
public:
    EventImport(TFDataMod& db, EventStoreQueue& queue);
    ~EventImport();
    EventImport(const EventImport&) = delete;
    EventImport& operator=(const EventImport&) = delete;

    void start();
    /// Stores everything queued (giving up after kStopAttempts failed batches in a row, or after one while
    /// the failure is a lasting one), then ends.
    void stop();
    bool running() const { return m_thread.joinable(); }

    /// One round: stores at most kMaxBatchRows queued events, leaving out those of a module whose newest
    /// stored event is as new (another downloader stored them; StoredKeys). Returns the events taken off the
    /// queue, -1 on a failed batch (nothing of it stored, everything still queued). Used by the thread and
    /// by tests.
    std::int64_t storeBatch();
    /// Whether a batch is being stored now.
    bool storing() const { return m_storing.load(); }
    /// Rows stored since the start.
    std::int64_t storedRows() const { return m_stored.load(); }
    /// Events left out because their module's newest stored event was as new (another downloader).
    std::int64_t leftOutRows() const { return m_leftOut.load(); }
    std::int64_t failedBatches() const { return m_failed.load(); }
    /// Called on the import thread after each committed batch with its row count.
    void setOnStored(std::function<void(std::int64_t)> f);
    /// The lasting failure of the last batch (lastingDatabaseError); none once a batch succeeded again.
    std::optional<SqlError> lastingFailure() const;
    /// Called on the storing thread once when batches begin to fail for a lasting reason (again after a
    /// batch succeeded), with the database's error.
    void setOnLastingFailure(std::function<void(const SqlError&)> f);

    static constexpr int kIdleMs = 150;
    static constexpr int kRetryMs = 100;
    static constexpr int kLastingRetryMs = 5000;
    static constexpr int kStopAttempts = 50;

private:
    void run();

    TFDataMod& m_db;
    EventStoreQueue& m_queue;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_storing{false};
    std::atomic<std::int64_t> m_stored{0};
    std::atomic<std::int64_t> m_leftOut{0};
    std::atomic<std::int64_t> m_failed{0};
    mutable std::mutex m_hookMutex; // the hooks and m_lasting
    std::function<void(std::int64_t)> m_onStored;
    std::function<void(const SqlError&)> m_onLasting;
    std::optional<SqlError> m_lasting;
};

} // namespace vorta
