#pragma once
// A throwaway PostgreSQL server for tests and benchmarks: the newest server binaries of the Debian
// "postgresql" package (or $VORTA_PG_BIN) run a fresh cluster in a fresh temporary folder with a short
// path, reached through a socket in that folder (or, for TLS, on 127.0.0.1 at a free port with a
// certificate of a test CA made by openssl). As root the server runs as "nobody" on a folder nobody owns.
// The destructor stops it at once (-m immediate) and removes the folder, also after a failed start.
// Never the system's own cluster. Twin for shell scripts: tests/support/pg_throwaway.sh.
#include <algorithm>
#include <cerrno>
#include <arpa/inet.h>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <netinet/in.h>
#include <pwd.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vorta::test {

class PgThrowaway {
public:
    struct Options {
        bool tls = false;               ///< listen on 127.0.0.1 with ssl=on (else: the socket only)
        bool fsync = false;             ///< benchmarks: on
        std::string sharedBuffers = {}; ///< e.g. "512MB"; empty: the default
    };

    PgThrowaway() : PgThrowaway(Options{}) {}
    explicit PgThrowaway(Options options) : m_options(std::move(options)) {
        m_ok = create() && start();
        if (!m_ok)
            destroy();
        else
            startWatchdog();
    }
    ~PgThrowaway() { destroy(); }
    PgThrowaway(const PgThrowaway&) = delete;
    PgThrowaway& operator=(const PgThrowaway&) = delete;

    bool ok() const { return m_ok; }
    /// Why the server is not running (names the package when its binaries are missing), with the log.
    const std::string& error() const { return m_error; }
    const std::filesystem::path& folder() const { return m_dir; }
    /// The test CA's certificate (TLS servers).
    std::filesystem::path caFile() const { return m_dir / "ca.crt"; }
    /// A second CA that signed nothing of this server.
    std::filesystem::path otherCaFile() const { return m_dir / "other-ca.crt"; }

    /// A conninfo reaching the server as user (no TLS options: callers add theirs).
    std::string conninfo(const std::string& user, const std::string& db = "postgres") const {
        if (m_options.tls)
            return "host=127.0.0.1 port=" + std::to_string(m_port) + " user=" + user + " dbname=" + db;
        return "host=" + m_dir.string() + " port=" + std::to_string(m_port) + " user=" + user +
               " dbname=" + db;
    }

    /// Stops the server now (as a crash would).
    bool stop() { return run({bin("pg_ctl"), "-D", data(), "-m", "immediate", "-w", "stop"}) == 0; }
    /// Starts it again on the same folder.
    bool start() {
        if (run({bin("pg_ctl"), "-D", data(), "-l", (m_dir / "server.log").string(), "-w", "-t", "60",
                 "start"}) != 0) {
            m_error = "pg_ctl start failed: " + readFile(m_dir / "server.log") + readFile(m_dir / "tool.log");
            return false;
        }
        return true;
    }

    /// The newest versioned bin folder of the Debian package, or $VORTA_PG_BIN; empty when none has initdb.
    static std::filesystem::path serverBinaries() {
        namespace fs = std::filesystem;
        if (const char* b = std::getenv("VORTA_PG_BIN"); b != nullptr && *b != 0)
            return fs::is_regular_file(fs::path(b) / "initdb") ? fs::path(b) : fs::path();
        std::error_code ec;
        fs::path best;
        int bestVersion = -1;
        for (const auto& e : fs::directory_iterator("/usr/lib/postgresql", ec)) {
            const std::string name = e.path().filename().string();
            const int v = std::atoi(name.c_str());
            if (v > bestVersion && fs::is_regular_file(e.path() / "bin" / "initdb") &&
                fs::is_regular_file(e.path() / "bin" / "pg_ctl")) {
                bestVersion = v;
                best = e.path() / "bin";
            }
        }
        return best;
    }

private:
    std::string bin(const char* name) const { return (m_bin / name).string(); }
    std::string data() const { return (m_dir / "data").string(); }

    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    bool create() {
        namespace fs = std::filesystem;
        m_bin = serverBinaries();
        if (m_bin.empty()) {
            m_error = "no PostgreSQL server binaries: install the Debian package \"postgresql\" "
                      "(scripts/deps.sh) or set VORTA_PG_BIN";
            return false;
        }
        // A short folder: the socket path must stay under 108 bytes.
        std::string base = "/tmp";
        if (const char* t = std::getenv("TMPDIR"); t != nullptr && *t != 0 && std::string(t).size() < 60)
            base = t;
        std::string templ = base + "/vpg.XXXXXX";
        if (mkdtemp(templ.data()) == nullptr) {
            m_error = "mkdtemp failed in " + base;
            return false;
        }
        m_dir = templ;
        m_asNobody = geteuid() == 0;
        if (m_options.tls && !makeCertificates())
            return false;
        if (m_asNobody) {
            const passwd* pw = getpwnam("nobody");
            if (pw == nullptr) {
                m_error = "there is no user nobody to run the server as";
                return false;
            }
            // The server's files belong to nobody; nobody also passes through the folder above.
            for (const auto& e : fs::recursive_directory_iterator(m_dir))
                if (lchown(e.path().c_str(), pw->pw_uid, pw->pw_gid) != 0)
                    return fail("chown failed");
            if (lchown(m_dir.c_str(), pw->pw_uid, pw->pw_gid) != 0)
                return fail("chown failed");
        }
        if (run({bin("initdb"), "-D", data(), "-U", "vorta_admin", "--auth=trust", "-E", "UTF8", "--locale=C",
                 "--no-sync"}) != 0)
            return fail("initdb failed: " + readFile(m_dir / "tool.log"));
        m_port = m_options.tls ? freePort() : 5432;
        std::ofstream conf(m_dir / "data" / "postgresql.conf", std::ios::app);
        conf << "\nport = " << m_port << "\nunix_socket_directories = '" << m_dir.string() << "'\n"
             << "listen_addresses = '" << (m_options.tls ? "127.0.0.1" : "")
             << "'\n"
             // fsync off keeps what a stop -m immediate (a crash of the server alone) must keep: every
             // commit is written before it is answered.
             << "fsync = " << (m_options.fsync ? "on" : "off") << "\n"
             << "max_connections = 40\n";
        if (!m_options.sharedBuffers.empty())
            conf << "shared_buffers = " << m_options.sharedBuffers << "\n";
        if (m_options.tls) {
            conf << "ssl = on\nssl_cert_file = '" << (m_dir / "server.crt").string() << "'\nssl_key_file = '"
                 << (m_dir / "server.key").string() << "'\n";
            std::ofstream hba(m_dir / "data" / "pg_hba.conf", std::ios::trunc);
            // Plain connections are let in too: a client that refuses them shows it refuses them itself.
            hba << "local all all trust\nhostssl all all 127.0.0.1/32 trust\nhost all all 127.0.0.1/32 "
                   "trust\n";
        }
        return conf.good();
    }

    bool makeCertificates() {
        const std::string d = m_dir.string();
        const auto ssl = [&](std::vector<std::string> args) {
            args.insert(args.begin(), "openssl");
            return run(args, false) == 0;
        };
        std::ofstream(m_dir / "san.ext") << "subjectAltName=IP:127.0.0.1,DNS:localhost\n";
        const bool ok =
            ssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=vorta test CA",
                 "-keyout", d + "/ca.key", "-out", d + "/ca.crt"}) &&
            ssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=vorta other CA",
                 "-keyout", d + "/other-ca.key", "-out", d + "/other-ca.crt"}) &&
            ssl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                 d + "/server.key", "-out", d + "/server.csr"}) &&
            ssl({"x509", "-req", "-in", d + "/server.csr", "-CA", d + "/ca.crt", "-CAkey", d + "/ca.key",
                 "-CAcreateserial", "-days", "2", "-extfile", d + "/san.ext", "-out", d + "/server.crt"});
        if (!ok)
            return fail("openssl failed (Debian package \"openssl\"): " + readFile(m_dir / "tool.log"));
        std::filesystem::permissions(m_dir / "server.key", std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::owner_write);
        return true;
    }

    static int freePort() {
        const int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        int port = 54329;
        if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (s >= 0)
            close(s);
        return port;
    }

    bool fail(const std::string& why) {
        m_error = why;
        return false;
    }

    /// Runs a program (as nobody when the server's files are nobody's), its output into tool.log.
    int run(std::vector<std::string> args, bool server = true) {
        if (server && m_asNobody)
            args.insert(args.begin(), {"runuser", "-u", "nobody", "--"});
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string log = (m_dir / "tool.log").string();
        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        posix_spawn_file_actions_adddup2(&fa, 1, 2);
        // The server's user may not pass through the caller's working folder.
        posix_spawn_file_actions_addchdir_np(&fa, m_dir.c_str());
        // runuser is found on PATH (/usr/sbin, /sbin); a test runner's PATH may lack them.
        pid_t pid = -1;
        int rc = posix_spawnp(&pid, argv[0], &fa, nullptr, argv.data(), environ);
        if (rc != 0 && args[0] == "runuser")
            rc = posix_spawn(&pid, "/usr/sbin/runuser", &fa, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&fa);
        if (rc != 0)
            return -1;
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// A child that stops the server and removes the folder when this process ends in any way (an abort
    /// or SIGKILL runs no destructor): it waits for the end of a pipe only this process writes.
    void startWatchdog() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        const pid_t pid = fork();
        if (pid == 0) {
            ::close(fds[1]);
            char c;
            while (::read(fds[0], &c, 1) < 0 && errno == EINTR) {
            }
            if (std::filesystem::exists(m_dir / "data" / "postmaster.pid"))
                stop();
            std::error_code ec;
            std::filesystem::remove_all(m_dir, ec);
            ::_exit(0);
        }
        ::close(fds[0]);
        if (pid < 0) {
            ::close(fds[1]);
            return;
        }
        m_watchdog = pid;
        m_watchdogPipe = fds[1];
    }

    void destroy() {
        destroyFolder();
        if (m_watchdog > 0) {
            ::close(m_watchdogPipe); // the watchdog finds nothing left and ends
            m_watchdogPipe = -1;
            while (waitpid(m_watchdog, nullptr, 0) < 0 && errno == EINTR) {
            }
            m_watchdog = -1;
        }
    }

    void destroyFolder() {
        if (m_dir.empty())
            return;
        if (std::filesystem::exists(m_dir / "data" / "postmaster.pid"))
            stop();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        m_dir.clear();
        m_ok = false;
    }

    Options m_options;
    std::filesystem::path m_bin;
    std::filesystem::path m_dir;
    bool m_asNobody = false;
    bool m_ok = false;
    int m_port = 5432;
    pid_t m_watchdog = -1;
    int m_watchdogPipe = -1;
    std::string m_error;
};

} // namespace vorta::test
