#pragma once
// The push thread (beside the import thread): pushes the event database's new rows into the central store
// on its own. Woken by the import's committed batches, it pushes at most once per minimum interval; after
// a failure it waits 5 s, then twice as long each time up to 5 min (a new batch does not shorten that).
// Its status (rows waiting, the last error) is read by the status bar from any thread. stop() cancels the
// statement in progress (its batch rolls back) and joins.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "core/events/central_store.hpp"

namespace vorta {

class TFDataMod;

/// Settings "Central\<configuration>": "conninfo" and "push" ("1": on).
struct CentralSettings {
    std::string conninfo;
    bool push = false;
};
CentralSettings readCentralSettings(const std::string& configName);
/// Refused (false, nothing written) when the conninfo holds a password.
bool writeCentralSettings(const std::string& configName, const CentralSettings& settings);

class EventPush {
public:
    struct Timing {
        std::chrono::milliseconds minInterval{10'000};
        std::chrono::milliseconds firstBackoff{5'000};
        std::chrono::milliseconds maxBackoff{300'000};
    };
    struct Status {
        std::int64_t waiting = -1; ///< local rows not yet central (-1: not known yet)
        std::int64_t pushes = 0;   ///< pushes that ended with every row central
        std::int64_t failures = 0;
        std::string lastError; ///< empty after a push that succeeded
    };

    /// The status bar's text: rows waiting (or connecting before the first push read the mark), and the
    /// last error while pushes fail.
    static std::string statusText(const Status& status);

    EventPush(TFDataMod& db, std::string conninfo, Timing timing);
    EventPush(TFDataMod& db, std::string conninfo) : EventPush(db, std::move(conninfo), Timing{}) {}
    ~EventPush();
    EventPush(const EventPush&) = delete;
    EventPush& operator=(const EventPush&) = delete;

    void start();
    void stop();
    /// New rows were stored.
    void wake();
    Status status() const;

private:
    void run();
    void pushOnce();

    TFDataMod& m_db;
    const std::string m_conninfo;
    const Timing m_timing;
    std::thread m_thread;
    mutable std::mutex m_mutex; // everything below
    std::condition_variable m_cv;
    bool m_stop = false;
    bool m_wanted = true; // the first push follows the start
    bool m_failing = false;
    std::chrono::milliseconds m_backoff{0};
    std::chrono::steady_clock::time_point m_retryAt{};
    std::chrono::steady_clock::time_point m_lastPush{};
    central::PushControl* m_control = nullptr;
    std::int64_t m_mark = -1; // the source's mark at the last push that read it
    Status m_status;
};

} // namespace vorta
