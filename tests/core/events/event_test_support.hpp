#pragma once
// Helpers of the event tests: a lock name of the test's own (removed at the end) and a database in a fresh
// folder.
#include <atomic>
#include <string>
#include <unistd.h>

#include "core/events/cmutex.hpp"
#include "core/events/event_database.hpp"
#include "tests/core/sys/temp_dir.hpp"

namespace vorta::test {

/// A lock name no other test uses; the shared memory is removed when the object ends.
class OwnLockName {
public:
    OwnLockName() {
        static std::atomic<int> counter{0};
        m_name = "vorta_test_lock_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    }
    ~OwnLockName() { CMutex::remove(m_name); }
    OwnLockName(const OwnLockName&) = delete;
    OwnLockName& operator=(const OwnLockName&) = delete;
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

} // namespace vorta::test
