#include "core/controller/model_lock.hpp"

#include <algorithm>
#include <cassert>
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
        logWrite("ModelLock: model lock taken twice by one thread");
        assert(!"the model lock is taken twice by one thread");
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
    logWrite("ModelLock: bus request with the model lock held");
    assert(!"a bus request is made with the model lock held");
}

} // namespace vorta
