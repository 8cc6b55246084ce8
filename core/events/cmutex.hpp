#pragma once
// CMutex: the named lock that serialises every use of the event database, between the program's threads
// and between processes that open the same database. It is a process-shared, robust, recursive pthread
// mutex in POSIX shared memory named after the lock ("/<name>"). A thread may take it again while it
// holds it (every lock() is matched by one unlock() on the same thread). lock() waits in rounds (180 s by
// default) and simply waits again when a round ends: it never gives up. When the owner thread or process
// ended while holding it, the next lock() takes it over at once (the owner's death counts as acquired).
#include <atomic>
#include <cstdint>
#include <string>

namespace vorta {

inline constexpr const char* kEventMutexName = "_tarvoMutexEv_vorta";

class CMutex {
public:
    static constexpr int kRoundMs = 180'000;

    /// Opens (creating when missing) the shared lock "name". When shared memory cannot be used the lock is
    /// private to this process (logged "CMutex: ...").
    explicit CMutex(std::string name = kEventMutexName, int roundMs = kRoundMs);
    ~CMutex();
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    /// Waits until this thread owns the lock; false only when the lock is unusable.
    bool lock();
    /// Takes the lock only when it is free (or its owner ended); never waits.
    bool tryLock();
    void unlock();

    const std::string& name() const { return m_name; }
    /// Whether the lock lives in shared memory (false: the private fallback).
    bool shared() const { return m_shared; }
    /// Rounds that ended without the lock since this object was made (waiting went on).
    int roundsWaited() const { return m_rounds.load(); }

    /// Removes the shared-memory name (tests clean up their own locks; a process keeps its mapping of a
    /// name for its whole life).
    static void remove(const std::string& name);

    struct Shared;

private:
    std::string m_name;
    int m_roundMs;
    Shared* m_shm = nullptr;
    bool m_shared = false;
    std::atomic<int> m_rounds{0};
};

} // namespace vorta
