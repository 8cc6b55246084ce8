#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/events/cmutex.hpp"
#include "event_test_support.hpp"

using namespace vorta;

namespace {
/// Whether another thread can take the lock right now.
bool freeForAnotherThread(const std::string& name) {
    bool taken = false;
    std::thread([&] {
        CMutex other(name);
        taken = other.tryLock();
        if (taken)
            other.unlock();
    }).join();
    return taken;
}
} // namespace

TEST(CMutex, LivesInSharedMemoryAndIsRecursivePerThread) {
    test::OwnLockName name;
    CMutex m(name.name());
    EXPECT_TRUE(m.shared());
    ASSERT_TRUE(m.lock());
    ASSERT_TRUE(m.lock()); // the owner takes it again
    m.unlock();
    EXPECT_FALSE(freeForAnotherThread(name.name())) << "one unlock of two leaves it held";
    m.unlock();
    EXPECT_TRUE(freeForAnotherThread(name.name()));
}

TEST(CMutex, EveryUserMayTakeTheLockWhateverTheCreatorsUmask) {
    test::OwnLockName name;
    const mode_t before = ::umask(077);
    {
        CMutex m(name.name());
        EXPECT_TRUE(m.shared());
    }
    ::umask(before);
    struct stat st {};
    ASSERT_EQ(::stat(("/dev/shm/" + name.name()).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666U); // programs of other users take turns on the same database
}

TEST(CMutex, AThreadThatEndsHoldingTheLockDoesNotBlockTheNext) {
    test::OwnLockName name;
    std::thread([&] {
        CMutex m(name.name());
        ASSERT_TRUE(m.lock());
        ASSERT_TRUE(m.lock()); // held twice, released never
    }).join();
    CMutex next(name.name());
    ASSERT_TRUE(next.lock()); // the owner's end counts as acquired
    next.unlock();
    EXPECT_TRUE(freeForAnotherThread(name.name())) << "taken over and released, the lock is usable again";
}

TEST(CMutex, AProcessThatDiesHoldingTheLockDoesNotBlockTheNext) {
    test::OwnLockName name;
    CMutex m(name.name());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        CMutex inChild(name.name()); // the same lock through its name, as another program opens it
        _exit(inChild.lock() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(m.lock());
    m.unlock();
}

TEST(CMutex, WaitsAgainWhenARoundEndsUntilTheHolderLetsGo) {
    test::OwnLockName name;
    CMutex holder(name.name());
    CMutex waiter(name.name(), 5); // 5 ms rounds
    ASSERT_TRUE(holder.lock());
    bool acquired = false;
    std::thread t([&] {
        acquired = waiter.lock();
        waiter.unlock();
    });
    while (waiter.roundsWaited() < 3)
        std::this_thread::yield(); // several rounds ended and the waiter still waits
    holder.unlock();
    t.join();
    EXPECT_TRUE(acquired);
}
