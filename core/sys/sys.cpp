/*
 * Sets up one program instance and runs its heartbeat thread. The constructor derives the exe
 * path, the base name, the instance parameter from a first argument "prm=/…" and the program
 * folder, and opens the log. init chooses the settings store and takes an exclusive flock on a
 * lock file named after folder, base and parameter, so only one instance per folder and parameter
 * runs. It then starts a thread that writes a banner and then heartbeat values into settings. The
 * thread ends on stop(), on a large "resproc" setting, or on destruction. State shared with the
 * thread sits under m_mutex: m_wake wakes the thread and m_changed reports its progress.
 */
#include "core/sys/sys.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <typeinfo>
#include <unistd.h>

#include "core/sys/folder_settings.hpp"
#include "core/sys/format.hpp"
#include "core/sys/hex.hpp"
#include "core/sys/install_layout.hpp"

namespace vorta {

namespace fs = std::filesystem;

namespace {
const std::string kDashes(58, '-');
constexpr std::string_view kPrmPrefix = "prm=/";

} // namespace

// When demangling fails, the raw type name is returned.
std::string exceptionClassName(const std::exception& e) {
    const char* name = typeid(e).name();
    int status = 0;
    char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && out != nullptr ? out : name;
    std::free(out);
    return result;
}

// Only the first argument is looked at: "prm=/a1" gives "a1"; anything else gives "".
std::string instanceParameter(const std::vector<std::string>& args) {
    if (args.empty() || args[0].compare(0, kPrmPrefix.size(), kPrmPrefix) != 0)
        return {};
    return args[0].substr(kPrmPrefix.size());
}

// Folder "/opt/v", base "vorta" and prm "a1" give "/opt/v/#vorta#a1.blk". The result is cut to at
// most 255 characters.
std::string lockFilePath(const fs::path& folder, std::string_view base, std::string_view prm) {
    std::string path = folder.string();
    path += "/#";
    path += base;
    path += "#";
    path += prm;
    path += ".blk";
    if (path.size() > 255)
        path.resize(255);
    return path;
}

// Order: a non-empty vortaHome, then exeDir if writable, then home/.local/share/VortaLight, using
// "/tmp" when home is null or empty.
fs::path programFolderFrom(const char* vortaHome, const fs::path& exeDir, const char* home) {
    if (vortaHome != nullptr && *vortaHome != '\0')
        return fs::path(vortaHome);
    if (!exeDir.empty() && ::access(exeDir.c_str(), W_OK) == 0)
        return exeDir;
    return fs::path(home != nullptr && *home != '\0' ? home : "/tmp") / ".local" / "share" / "VortaLight";
}

fs::path currentExePath() {
    std::error_code ec;
    // An unreadable link gives an empty path.
    auto p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p;
}

SysEnv SysEnv::fromProcess(int argc, char** argv) {
    SysEnv env;
    // argv[0] is skipped, so args[0] is the first user argument.
    for (int i = 1; i < argc; ++i)
        env.args.emplace_back(argv[i]);
    return env;
}

TSys::TSys(SysEnv env)
    : m_env(std::move(env)), m_clock(m_env.clock != nullptr ? m_env.clock : &systemClock()) {
    m_pid = static_cast<int>(::getpid());
    std::string failure;
    // A failure is only remembered here and logged once the log exists below.
    try {
        m_exePath = m_env.exePath.empty() ? currentExePath() : m_env.exePath;
        m_baseName = m_exePath.stem().string();
        m_prm = instanceParameter(m_env.args);
        m_logName = m_baseName + "_" + m_prm;
        m_programFolder =
            m_env.programFolder.empty() ? programFolderOf(m_exePath.parent_path()) : m_env.programFolder;
        fs::create_directories(m_programFolder);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    m_log = std::make_unique<TLog>(m_programFolder, m_logName, m_clock);
    // The previous sink is kept so the destructor can restore it.
    if (m_env.installGlobals)
        m_previousSink = setLogSink(m_log.get());
    m_log->write("TSys.Create()");
    if (!failure.empty())
        m_log->write("TSys.Create() except " + failure);
    m_log->write("_dir " + m_programFolder.string());
}

TSys::~TSys() {
    // m_terminate is set before notifying under the mutex, so the thread's wait predicate sees it.
    // The join comes before the globals are restored, so the thread writes nothing afterwards.
    m_terminate = true;
    {
        std::lock_guard lock(m_mutex);
        m_wake.notify_all();
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_env.installGlobals) {
        if (m_store != nullptr)
            setSettings(m_previousStore);
        setLogSink(m_previousSink);
    }
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

std::string TSys::getLockPath() const { return lockFilePath(m_programFolder, m_baseName, m_prm); }

bool TSys::init(std::string_view ident, std::string_view version, int /*lockMode*/) {
    m_refusedByLock = false;
    // Refuses an empty ident, and a second call once the thread has been started, even after stop.
    if (ident.empty() || m_thread.joinable())
        return false;
    m_ident = ident;
    m_version = version;
    if (m_store == nullptr) {
        if (m_env.store != nullptr) {
            m_store = m_env.store;
        } else {
            const fs::path root = m_env.settingsRoot.empty() ? settingsRootFromEnv() : m_env.settingsRoot;
            // The store is chosen once: env.store if given, otherwise a folder store rooted at
            // settingsRoot or the environment.
            m_ownStore = std::make_unique<FolderSettings>(root, programKeyPath(m_ident, m_prm));
            m_store = m_ownStore.get();
        }
        if (m_env.installGlobals)
            m_previousStore = setSettings(m_store);
    }

    if (m_lockFd < 0) {
        const std::string path = getLockPath();
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            m_log->write("TSys.init lock file " + path + " cannot be created");
            return false;
        }
        // The non-blocking lock fails while another instance holds it. The descriptor stays open
        // in m_lockFd until destruction, and that keeps the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            m_refusedByLock = true;
            m_log->write("Program w tym katalogu o tym prm juz dziala");
            return false;
        }
        // A failed truncation is only logged; init goes on.
        if (::ftruncate(fd, 0) != 0)
            m_log->write("TSys.init lock file " + path + " cannot be emptied");
        m_lockFd = fd;
    }

    {
        std::lock_guard lock(m_mutex);
        // m_running is set before the thread starts, so early waiters do not take the loop as
        // ended.
        m_running = true;
        m_bannerDone = false;
    }
    m_thread = std::thread([this] { threadMain(); });
    {
        // The banner comes before "TSys.init ok" (a bounded wait: the banner only writes a few lines).
        std::unique_lock lock(m_mutex);
        // After 5 seconds without the banner, init logs its success anyway.
        m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_bannerDone || !m_running; });
    }
    m_log->write("TSys.init ok");
    return true;
}

std::string TSys::rdTxReg(std::string_view section, std::string_view name, std::string_view def) {
    if (m_store == nullptr)
        return std::string(def);
    return m_store->rdTxReg(section, name, def);
}

void TSys::wrTxReg(std::string_view section, std::string_view name, std::string_view value) {
    if (m_store != nullptr)
        m_store->wrTxReg(section, name, value);
}

void TSys::wrTxRegS(std::string_view section, std::string_view name, std::string_view value) {
    if (m_store != nullptr)
        m_store->wrTxRegS(section, name, value);
}

void TSys::stop() {
    m_log->write(" TSys.stop()");
    std::unique_lock lock(m_mutex);
    // Returns at once when a stop is already pending or the loop is not running; otherwise blocks
    // until the thread clears m_running.
    if (m_stopRequest || !m_running)
        return;
    m_stopRequest = true;
    m_wake.notify_all();
    m_changed.wait(lock, [this] { return !m_running.load(); });
}

void TSys::MyException(std::string_view className, std::string_view message) {
    std::string line = "TSys.MyException ";
    line += className;
    line += " ";
    line += message;
    m_log->write(line);
}

void TSys::MyException(const std::exception& e) { MyException(exceptionClassName(e), e.what()); }

void TSys::wakeHeartbeat() {
    std::unique_lock lock(m_mutex);
    const std::uint64_t seq = ++m_wakeSeq;
    m_wake.notify_all();
    // The thread records the wake sequence it has served, so this returns once a pass has started
    // after this wake, the loop ended, or 10 seconds passed.
    m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_checkedSeq >= seq || !m_running; });
}

std::uint64_t TSys::beats() const {
    std::lock_guard lock(m_mutex);
    return m_beats;
}

bool TSys::waitForBeats(std::uint64_t count, std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    // True only if count was reached; a loop that ends first gives false.
    return m_changed.wait_for(lock, limit, [&] { return m_beats >= count || !m_running; }) &&
           m_beats >= count;
}

bool TSys::waitForLoopEnd(std::chrono::milliseconds limit) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, limit, [this] { return !m_running.load(); });
}

void TSys::banner() {
    m_log->write("");
    m_log->write(kDashes);
    m_log->write(
        formatText(" Start program %s  %s  %s PID=%d start", {m_ident, m_version, "prm=/" + m_prm, m_pid}));
    m_log->write("ParamStr(0) " + m_exePath.string());
    m_log->write(" pth " + m_programFolder.string() + "/");
    m_log->write(kDashes);
    // These writes, like the log lines, go through the settings store chosen in init.
    wrTxReg("", "start", formatDateTime(m_clock->localNow()));
    wrTxReg("", "ver", m_ident + " " + m_version);
}

void TSys::beat() {
    const std::string request = rdTxReg("", "resproc", "0");
    std::string text;
    // When hexToInt of resproc exceeds 1000, the loop stops and the request is reset to "0".
    // Otherwise resp gets the local unix time as 8 uppercase hex digits, e.g. 255 gives
    // "000000FF".
    if (hexToInt(request) > 1000) {
        m_log->write("TSys.loop() syg stop()");
        wrTxReg("", "resproc", "0");
        m_stopRequest = true;
        text = "0";
    } else {
        char buf[24];
        std::snprintf(buf, sizeof buf, "%08llX", static_cast<unsigned long long>(m_clock->localUnixNow()));
        text = buf;
    }
    wrTxReg("", "resp", text);
}

void TSys::threadMain() {
    try {
        banner();
    } catch (const std::exception&) {
        m_log->write("TSys.loop() Exception");
    }
    {
        std::lock_guard lock(m_mutex);
        // Set even when the banner threw, so init's wait ends either way.
        m_bannerDone = true;
        m_changed.notify_all();
    }
    m_log->write(formatText("TSys.loop() HD%u ID%d", {static_cast<unsigned long long>(::pthread_self()),
                                                      static_cast<long long>(::gettid())}));
    m_log->write("TSys.loop() is runnig ....");
    bool beaten = false;
    std::int64_t lastBeat = 0;
    while (!m_stopRequest && !m_terminate) {
        std::uint64_t seq = 0;
        {
            std::lock_guard lock(m_mutex);
            // The sequence is read before the beat, so a wake that arrives during the beat changes
            // m_wakeSeq, and the wait below returns at once.
            seq = m_wakeSeq;
        }
        // The first beat is made at once, then one every kBeatMs of the clock.
        if (!beaten || m_clock->tickMs() - lastBeat >= kBeatMs) {
            try {
                beat();
            } catch (const std::exception&) {
                m_log->write("TSys.loop() Exception");
            }
            lastBeat = m_clock->tickMs();
            beaten = true;
            std::lock_guard lock(m_mutex);
            ++m_beats;
        }
        std::unique_lock lock(m_mutex);
        // Tells wakeHeartbeat that the wake numbered seq has been served.
        m_checkedSeq = seq;
        m_changed.notify_all();
        // Wakes after kCheckInterval, on a new wake, or on a stop or terminate.
        m_wake.wait_for(lock, kCheckInterval,
                        [&] { return m_wakeSeq != seq || m_stopRequest.load() || m_terminate.load(); });
    }
    m_log->write("TSys.loop() is closed ok....");
    std::lock_guard lock(m_mutex);
    // Clears the stop request and m_running and notifies, so stop, waitForBeats and waitForLoopEnd
    // return.
    m_stopRequest = false;
    m_running = false;
    m_changed.notify_all();
}

} // namespace vorta
