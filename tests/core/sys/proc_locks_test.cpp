// Who holds a lock on a file, as the kernel lists it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "core/sys/proc_locks.hpp"
#include "tests/core/sys/temp_dir.hpp"

using namespace vorta;

// With true, processLocking reports the process holding a POSIX record lock on the file or on its
// "-journal" companion; with false only the file itself counts.
TEST(ProcLocks, TheProcessThatLocksAFileOrItsJournalIsNamedAndThisOneNever) {
    test::TempDir dir;
    const auto db = dir.path() / "ev.s3db";
    std::ofstream(db) << "x";
    std::ofstream(db.string() + "-journal") << "y";
    // No lock is held yet, so nothing is reported.
    EXPECT_FALSE(processLocking(db, true));
    for (const std::string& locked : {db.string(), db.string() + "-journal"}) {
        int ready[2];
        // The pipe makes the parent wait until the child actually holds the lock before querying.
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const int fd = ::open(locked.c_str(), O_RDWR);
            struct flock l {};
            l.l_type = F_WRLCK;
            l.l_whence = SEEK_SET;
            l.l_start = 1073741824; // where SQLite takes its locks
            l.l_len = 1;
            // The child reports 1 only if both the open and the non-blocking lock succeeded, and
            // then pauses while still holding the lock.
            const char ok = fd >= 0 && ::fcntl(fd, F_SETLK, &l) == 0 ? 1 : 0;
            [[maybe_unused]] const auto n = ::write(ready[1], &ok, 1);
            ::pause();
            ::_exit(0);
        }
        char ok = 0;
        ASSERT_EQ(::read(ready[0], &ok, 1), 1);
        ASSERT_EQ(ok, 1);
        // Both queries run while the child is paused, before it is killed and reaped.
        const auto holder = processLocking(db, true);
        const auto plain = processLocking(db, false);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        ::close(ready[1]);
        ASSERT_TRUE(holder) << locked;
        EXPECT_EQ(holder->pid, child);
        EXPECT_FALSE(holder->name.empty());
        // For the journal lock, only the query that includes the journal finds the holder.
        EXPECT_EQ(plain.has_value(), locked == db.string()) << "the journal counts only when asked";
    }
    // This process's own locks name nobody.
    const int fd = ::open(db.c_str(), O_RDWR);
    struct flock l {};
    l.l_type = F_WRLCK;
    l.l_len = 1;
    ASSERT_EQ(::fcntl(fd, F_SETLK, &l), 0);
    EXPECT_FALSE(processLocking(db));
    ::close(fd);
}
