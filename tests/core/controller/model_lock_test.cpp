// The model lock's faults: a change without the lock, the lock taken twice and a bus request with it held
// are logged; the program built for release goes on, a test program (and a debug build) stops at once.
#include <gtest/gtest.h>

#include <functional>
#include <mutex>
#include <vector>

#include "core/controller/model_lock.hpp"
#include "core/sys/log.hpp"

namespace vorta {
namespace {

/// Faults only logged for the length of a test, as in the program built for release.
class LoggedFaults {
public:
    LoggedFaults() : m_was(modelLockFaultsFatal()), m_sink(&m_log) { setModelLockFaultsFatal(false); }
    ~LoggedFaults() { setModelLockFaultsFatal(m_was); }
    LoggedFaults(const LoggedFaults&) = delete;
    LoggedFaults& operator=(const LoggedFaults&) = delete;
    const MemoryLog& log() const { return m_log; }

private:
    bool m_was;
    MemoryLog m_log;
    ScopedLogSink m_sink;
};

TEST(ModelLockFaults, TestProgramsStopAtAFault) {
    // tests/model_lock_check.cpp, linked into every test program, turned them on.
    EXPECT_TRUE(modelLockFaultsFatal());
}

TEST(ModelLockFaults, AChangeUnderItsOwnLockIsNoFault) {
    LoggedFaults faults;
    std::mutex model;
    std::mutex other;
    {
        const ModelLock lock(model);
        requireModelLock(model);
    }
    ModelLock::checkNotHeldForRequest(); // released: a request may go out
    EXPECT_TRUE(faults.log().lines().empty());
    const ModelLock lock(other);
    requireModelLock(model); // another model's lock is not this one's
    EXPECT_TRUE(faults.log().contains("ModelLock: model changed without the model lock"));
}

struct FaultCase {
    const char* name;
    std::function<void(std::mutex&)> fault;
    const char* logLine;
};

const std::vector<FaultCase>& faultCases() {
    static const std::vector<FaultCase> cases{
        {"change without the lock", [](std::mutex& m) { requireModelLock(m); },
         "ModelLock: model changed without the model lock"},
        {"bus request with the lock held",
         [](std::mutex& m) {
             const ModelLock lock(m);
             ModelLock::checkNotHeldForRequest();
         },
         "ModelLock: bus request with the model lock held"},
        {"lock taken twice",
         [](std::mutex& m) {
             const ModelLock first(m);
             const ModelLock second(m); // goes on (without waiting for ever) where faults are only logged
             EXPECT_FALSE(second.owns_lock());
             EXPECT_TRUE(ModelLock::heldByThisThread(m));
         },
         "ModelLock: model lock taken twice by one thread"},
    };
    return cases;
}

TEST(ModelLockFaults, AFaultIsLoggedAndTheProgramGoesOn) {
    for (const FaultCase& c : faultCases()) {
        LoggedFaults faults;
        std::mutex model;
        c.fault(model);
        EXPECT_TRUE(faults.log().contains(c.logLine)) << c.name;
        EXPECT_FALSE(ModelLock::heldByThisThread(model)) << c.name; // every lock taken was given back
        EXPECT_TRUE(model.try_lock()) << c.name;
        model.unlock();
    }
}

TEST(ModelLockFaultsDeathTest, AFaultStopsATestProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, also under the sanitizers
    for (const FaultCase& c : faultCases()) {
        std::mutex model;
        EXPECT_DEATH(c.fault(model), c.logLine) << c.name;
    }
}

} // namespace
} // namespace vorta
