#include "core/controller/model_lock.hpp"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "core/sys/log.hpp"

namespace vorta {

namespace {

/// The model mutexes the calling thread holds (at most a few: one per open model).
std::vector<const std::mutex*>& heldList() {
    thread_local std::vector<const std::mutex*> held;
    return held;
}

void noteTaken(const std::mutex* m) { heldList().push_back(m); }

#ifdef NDEBUG
constexpr bool kFatalByDefault = false;
#else
constexpr bool kFatalByDefault = true;
#endif
std::atomic<bool> g_faultsFatal{kFatalByDefault};

/// A broken locking rule: logged always; stops the process where faults are fatal (debug and test builds).
void fault(const char* text) {
    logWrite(text);
    if (!g_faultsFatal.load(std::memory_order_relaxed))
        return;
    std::fprintf(stderr, "%s\n", text);
    std::abort();
}

void noteReleased(const std::mutex* m) {
    auto& held = heldList();
    const auto it = std::find(held.begin(), held.end(), m);
    if (it != held.end())
        held.erase(it);
}

} // namespace

ModelLock::ModelLock(std::mutex& m) : m_mutex(&m) { lock(); }

ModelLock::ModelLock(std::mutex& m, std::try_to_lock_t) : m_mutex(&m) {
    if (heldByThisThread(m))
        return; // the thread holds it already: it is not free for another step
    m_owns = m.try_lock();
    if (m_owns)
        noteTaken(m_mutex);
}

ModelLock::ModelLock(ModelLock&& other) noexcept
    : m_mutex(std::exchange(other.m_mutex, nullptr)), m_owns(std::exchange(other.m_owns, false)) {}

ModelLock& ModelLock::operator=(ModelLock&& other) noexcept {
    if (this != &other) {
        if (m_owns)
            unlock();
        m_mutex = std::exchange(other.m_mutex, nullptr);
        m_owns = std::exchange(other.m_owns, false);
    }
    return *this;
}

ModelLock::~ModelLock() {
    if (m_owns)
        unlock();
}

void ModelLock::lock() {
    if (m_mutex == nullptr || m_owns)
        return;
    if (heldByThisThread(*m_mutex)) {
        fault("ModelLock: model lock taken twice by one thread");
        return; // where the program goes on it would wait for ever: the holder keeps the lock for both
    }
    m_mutex->lock();
    m_owns = true;
    noteTaken(m_mutex);
}

void ModelLock::unlock() {
    if (!m_owns)
        return;
    noteReleased(m_mutex);
    m_owns = false;
    m_mutex->unlock();
}

bool ModelLock::heldByThisThread() { return !heldList().empty(); }

bool ModelLock::heldByThisThread(const std::mutex& m) {
    const auto& held = heldList();
    return std::find(held.begin(), held.end(), &m) != held.end();
}

void ModelLock::checkNotHeldForRequest() {
    if (!heldByThisThread())
        return;
    fault("ModelLock: bus request with the model lock held");
}

void requireModelLock(const std::mutex& m) {
    if (!ModelLock::heldByThisThread(m))
        fault("ModelLock: model changed without the model lock");
}

void setModelLockFaultsFatal(bool fatal) { g_faultsFatal.store(fatal, std::memory_order_relaxed); }

bool modelLockFaultsFatal() { return g_faultsFatal.load(std::memory_order_relaxed); }

} // namespace vorta
