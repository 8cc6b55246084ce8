#pragma once
// ModelLock: the lock of the model. The open configuration's header, user store, exception lists and every
// controller image of its module set share one mutex (an image outside a configuration has its own).
// Whoever reads or changes the model off the GUI thread, and the GUI thread for every change, holds it for
// one step at a time: one edit, one poll evaluation, one transfer step, building the file image of a save.
// It is never held across a bus request, so a window never waits for the bus.
//
// The lock keeps, per thread, which model mutexes the thread holds: taking one the thread already holds is
// a fault (it would wait for ever), so is making a bus request while holding one, and so is changing the
// model without holding it (requireModelLock, at the start of every operation that expects it held). A fault
// is logged; it stops a debug build at once, and every test program at once (tests/model_lock_check.cpp, also
// in a release build), while the program itself goes on (a second take then leaves the lock to its holder).
#include <mutex>

namespace vorta {

class ModelLock {
public:
    ModelLock() noexcept = default;
    /// Locks m.
    explicit ModelLock(std::mutex& m);
    /// Locks m when it is free; owns_lock() tells.
    ModelLock(std::mutex& m, std::try_to_lock_t);
    ModelLock(ModelLock&& other) noexcept;
    ModelLock& operator=(ModelLock&& other) noexcept;
    ModelLock(const ModelLock&) = delete;
    ModelLock& operator=(const ModelLock&) = delete;
    ~ModelLock();

    void lock();
    void unlock();
    bool owns_lock() const { return m_owns; }
    explicit operator bool() const { return m_owns; }

    /// Whether the calling thread holds any model lock.
    static bool heldByThisThread();
    /// Whether the calling thread holds the model lock of m.
    static bool heldByThisThread(const std::mutex& m);
    /// Called before every bus request: holding a model lock here is a fault.
    static void checkNotHeldForRequest();

private:
    std::mutex* m_mutex = nullptr;
    bool m_owns = false;
};

/// Called first by the operations that expect the caller to hold the model lock of m: a fault when the
/// calling thread does not hold it.
void requireModelLock(const std::mutex& m);

/// Whether a model lock fault stops the process (after the log line and a line on stderr). On by default in
/// a debug build; every test program turns it on (the CMake option VORTA_MODEL_LOCK_CHECK); the program
/// built for release only logs.
void setModelLockFaultsFatal(bool fatal);
bool modelLockFaultsFatal();

} // namespace vorta
