#pragma once
// TSys, the process services: program identity, instance parameter, the single-instance lock file, the
// settings store, the diagnostic log and the heartbeat thread that writes "resp" every 5 seconds and obeys
// an outside stop request in "resproc". One per process; the start-up sequence creates it first.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/sys/clock.hpp"
#include "core/sys/log.hpp"
#include "core/sys/settings.hpp"

namespace vorta {

/// The instance parameter: the text after "prm=/" when the first argument starts with it (case-sensitive);
/// otherwise empty. args are the command-line arguments without the program path.
std::string instanceParameter(const std::vector<std::string>& args);

/// The lock file "<folder>/#<base>#<prm>.blk", the whole path cut to 255 characters.
std::string lockFilePath(const std::filesystem::path& folder, std::string_view base, std::string_view prm);

/// The program folder, where logs, the lock file, "dt.cf" and "dane/" live: vortaHome when set and not
/// empty, else exeDir when it is writable, else <home>/.local/share/VortaLight.
std::filesystem::path programFolderFrom(const char* vortaHome, const std::filesystem::path& exeDir,
                                        const char* home);

/// The class name of an exception as the log shows it ("std::runtime_error").
std::string exceptionClassName(const std::exception& e);

/// The path of the running executable (/proc/self/exe).
std::filesystem::path currentExePath();

/// How TSys finds its surroundings. Empty members take the real process values.
struct SysEnv {
    std::vector<std::string> args;       // command-line arguments without the program path
    std::filesystem::path exePath;       // empty: /proc/self/exe
    std::filesystem::path programFolder; // empty: programFolderOf (install_layout.hpp) the exe's folder
    std::filesystem::path settingsRoot;  // empty: $VORTA_SETTINGS, $XDG_CONFIG_HOME/Brisko, ~/.config/Brisko
    Settings* store = nullptr;           // a store to use instead of the folder tree (tests)
    const Clock* clock = nullptr;        // nullptr: the system clock
    bool installGlobals = true;          // make the log and the store the process-wide ones
    /// The process environment's values (argv without argv[0]).
    static SysEnv fromProcess(int argc, char** argv);
};

class TSys final : public Settings {
public:
    static constexpr std::int64_t kBeatMs = 5000;
    static constexpr std::chrono::milliseconds kCheckInterval{100};

    explicit TSys(SysEnv env = {});
    ~TSys() override;
    TSys(const TSys&) = delete;
    TSys& operator=(const TSys&) = delete;

    /// Stores identity and version and takes the lock file; false for an empty identifier or when another
    /// instance with the same folder and parameter holds the lock ("Program w tym katalogu o tym prm juz
    /// dziala" is logged). On success starts the heartbeat thread and logs "TSys.init ok". Only lock mode 0
    /// (lock file) exists.
    bool init(std::string_view ident, std::string_view version, int lockMode = 0);
    /// True when the last init failed because another instance holds the lock.
    bool refusedByLock() const { return m_refusedByLock; }

    std::string rdTxReg(std::string_view section, std::string_view name, std::string_view def) override;
    void wrTxReg(std::string_view section, std::string_view name, std::string_view value) override;
    void wrTxRegS(std::string_view section, std::string_view name, std::string_view value) override;

    /// Asks the heartbeat loop to end and waits until it has. Returns at once when a stop is already
    /// requested or the loop is not running (never started, or ended on an outside request).
    void stop();
    /// Logs "TSys.MyException <class> <message>"; nothing is shown.
    void MyException(std::string_view className, std::string_view message);
    void MyException(const std::exception& e);

    const std::string& getIdent() const { return m_ident; }
    const std::string& getVersion() const { return m_version; }
    const std::string& getPrm() const { return m_prm; }
    /// The program folder (see programFolderFrom): where the program keeps its files.
    const std::filesystem::path& getExeDir() const { return m_programFolder; }
    /// The folder the executable itself lies in (language modules, help).
    std::filesystem::path getBinDir() const { return m_exePath.parent_path(); }
    const std::filesystem::path& getExePath() const { return m_exePath; }
    const std::string& getBaseName() const { return m_baseName; }
    const std::string& getLogName() const { return m_logName; }
    std::string getLockPath() const;
    int getPid() const { return m_pid; }
    TLog& log() { return *m_log; }
    Settings& store() { return *m_store; }

    /// Heartbeat observation for tests: wakes the loop to check the clock at once and returns when it has
    /// (bounded wait); waitForBeats waits (bounded) until the loop has made `count` beats or has ended.
    void wakeHeartbeat();
    std::uint64_t beats() const;
    bool waitForBeats(std::uint64_t count, std::chrono::milliseconds limit);
    bool heartbeatRunning() const { return m_running.load(); }
    /// Waits (bounded) until the heartbeat loop has ended; true when it has.
    bool waitForLoopEnd(std::chrono::milliseconds limit);

private:
    void threadMain();
    void banner();
    void beat();

    SysEnv m_env;
    const Clock* m_clock;
    std::filesystem::path m_exePath;
    std::filesystem::path m_programFolder;
    std::string m_baseName;
    std::string m_prm;
    std::string m_logName;
    std::string m_ident;
    std::string m_version;
    int m_pid = 0;
    std::unique_ptr<TLog> m_log;
    LogSink* m_previousSink = nullptr;
    std::unique_ptr<Settings> m_ownStore;
    Settings* m_store = nullptr;
    Settings* m_previousStore = nullptr;
    int m_lockFd = -1;
    bool m_refusedByLock = false;

    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;    // the loop waits here between checks
    std::condition_variable m_changed; // beats, loop start and end, stop acknowledgement
    std::atomic<bool> m_stopRequest{false};
    std::atomic<bool> m_terminate{false};
    std::atomic<bool> m_running{false};
    bool m_bannerDone = false;
    std::uint64_t m_wakeSeq = 0;    // wake requests made
    std::uint64_t m_checkedSeq = 0; // wake requests the loop has answered with a clock check
    std::uint64_t m_beats = 0;
};

} // namespace vorta
