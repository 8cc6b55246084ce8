#include "core/events/cmutex.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/sys/log.hpp"

namespace vorta {

struct CMutex::Shared {
    static constexpr std::uint32_t kMagic = 0x564D5458; // "VMTX": the mutex below is initialised
    std::uint32_t magic;
    pthread_mutex_t mutex;
};

namespace {
bool initMutex(pthread_mutex_t& m, bool processShared) {
    pthread_mutexattr_t attr;
    if (pthread_mutexattr_init(&attr) != 0)
        return false;
    bool ok = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE) == 0 &&
              pthread_mutexattr_setrobust(&attr, PTHREAD_MUTEX_ROBUST) == 0 &&
              pthread_mutexattr_setpshared(&attr, processShared ? PTHREAD_PROCESS_SHARED
                                                                : PTHREAD_PROCESS_PRIVATE) == 0;
    ok = ok && pthread_mutex_init(&m, &attr) == 0;
    pthread_mutexattr_destroy(&attr);
    return ok;
}

std::string shmName(const std::string& name) { return "/" + name; }
} // namespace

namespace {
/// The mapping of each name, made once per process and never unmapped: a thread that ends holding the lock
/// leaves its address on the kernel's robust list, and the next owner must find the lock at that address.
CMutex::Shared* mapShared(const std::string& name) {
    static std::mutex guard;
    static std::map<std::string, CMutex::Shared*> mapped;
    std::lock_guard g(guard);
    if (const auto it = mapped.find(name); it != mapped.end())
        return it->second;
    // Every user's programs take turns on one database, so the lock is open to all users (the mode is set
    // again past the umask). A lock another user made closed (an older program) leaves this user one of its
    // own.
    int fd = ::shm_open(shmName(name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EACCES) {
        const std::string own = name + "." + std::to_string(::getuid());
        logWrite("CMutex: " + name + " belongs to another user and is closed to this one; using " + own);
        fd = ::shm_open(shmName(own).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return nullptr;
    struct stat owner {};
    if (::fstat(fd, &owner) == 0 && owner.st_uid == ::geteuid() && (owner.st_mode & 0777) != 0666)
        ::fchmod(fd, 0666);
    // Only one process initialises the region: the file lock is freed even when its holder dies.
    ::flock(fd, LOCK_EX);
    struct stat st {};
    const bool sized =
        ::fstat(fd, &st) == 0 && (static_cast<std::size_t>(st.st_size) >= sizeof(CMutex::Shared) ||
                                  ::ftruncate(fd, sizeof(CMutex::Shared)) == 0);
    void* p = sized ? ::mmap(nullptr, sizeof(CMutex::Shared), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                    : MAP_FAILED;
    CMutex::Shared* s = p != MAP_FAILED ? static_cast<CMutex::Shared*>(p) : nullptr;
    if (s != nullptr && s->magic != CMutex::Shared::kMagic) {
        if (initMutex(s->mutex, true)) {
            s->magic = CMutex::Shared::kMagic;
        } else {
            ::munmap(p, sizeof(CMutex::Shared));
            s = nullptr;
        }
    }
    ::flock(fd, LOCK_UN);
    ::close(fd);
    if (s != nullptr)
        mapped.emplace(name, s);
    return s;
}
} // namespace

CMutex::CMutex(std::string name, int roundMs)
    : m_name(std::move(name)), m_roundMs(roundMs > 0 ? roundMs : 1) {
    m_shm = mapShared(m_name);
    if (m_shm != nullptr) {
        m_shared = true;
        return;
    }
    logWrite("CMutex: shared memory unavailable for " + m_name + " (" + std::strerror(errno) +
             "), the lock is private to this process");
    m_shm = new Shared{};
    if (initMutex(m_shm->mutex, false))
        m_shm->magic = Shared::kMagic;
}

CMutex::~CMutex() {
    if (!m_shared && m_shm != nullptr) {
        if (m_shm->magic == Shared::kMagic)
            pthread_mutex_destroy(&m_shm->mutex);
        delete m_shm;
    }
}

bool CMutex::lock() {
    if (m_shm == nullptr || m_shm->magic != Shared::kMagic)
        return false;
    // Waiting polls the try-lock instead of blocking in a timed lock: only the try-lock path hands a dead
    // owner's lock over in a way ThreadSanitizer follows, and the lock is held for short imports only.
    constexpr auto kPoll = std::chrono::milliseconds(2);
    const auto round = std::chrono::milliseconds(m_roundMs);
    auto roundEnd = std::chrono::steady_clock::now() + round;
    for (;;) {
        const int rc = pthread_mutex_trylock(&m_shm->mutex);
        if (rc == 0)
            return true;
        if (rc == EOWNERDEAD) {
            // The owner ended while holding the lock: it is ours now, and usable again for everyone.
            pthread_mutex_consistent(&m_shm->mutex);
            logWrite("CMutex: " + m_name + " taken over from an owner that ended");
            return true;
        }
        if (rc != EBUSY) {
            logWrite("CMutex: " + m_name + " cannot be locked (" + std::strerror(rc) + ")");
            return false;
        }
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(kPoll, round));
        if (const auto now = std::chrono::steady_clock::now(); now >= roundEnd) {
            ++m_rounds; // a round ended without the lock: wait on
            roundEnd = now + round;
        }
    }
}

bool CMutex::tryLock() {
    if (m_shm == nullptr || m_shm->magic != Shared::kMagic)
        return false;
    const int rc = pthread_mutex_trylock(&m_shm->mutex);
    if (rc == EOWNERDEAD)
        pthread_mutex_consistent(&m_shm->mutex);
    return rc == 0 || rc == EOWNERDEAD;
}

void CMutex::unlock() {
    if (m_shm != nullptr && m_shm->magic == Shared::kMagic)
        pthread_mutex_unlock(&m_shm->mutex);
}

void CMutex::remove(const std::string& name) { ::shm_unlink(shmName(name).c_str()); }

} // namespace vorta
