#pragma once
// Runs the "vorta" program (or another program) of this build with a bounded wait and collects what it
// prints (standard output and error together).
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vorta::test {

struct RunResult {
    int exitCode = -1;
    std::string out;
};

inline std::filesystem::path vortaProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "cli" / "vorta";
}

/// vorta with the test seams (tests/programs/vorta_gated.cpp), beside the test programs.
inline std::filesystem::path gatedVortaProgram() {
    return std::filesystem::canonical("/proc/self/exe").parent_path() / "vorta-gated";
}

inline std::filesystem::path simProgram() {
    return vortaProgram().parent_path().parent_path() / "sim" / "vorta-sim";
}

/// A running program (vorta unless named): started in the constructor, its output read as it comes,
/// ended by finish().
class VortaProcess {
public:
    explicit VortaProcess(const std::vector<std::string>& args) : VortaProcess(vortaProgram(), args) {}
    VortaProcess(const std::filesystem::path& program, const std::vector<std::string>& args) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 1);
        posix_spawn_file_actions_adddup2(&actions, pipeFd[1], 2);
        posix_spawn_file_actions_addclose(&actions, pipeFd[0]);
        const std::string prog = program.string();
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(prog.c_str()));
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&m_pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFd[1]);
        if (rc != 0) {
            close(pipeFd[0]);
            m_pid = -1;
            return;
        }
        m_fd = pipeFd[0];
    }
    ~VortaProcess() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_fd >= 0)
            close(m_fd);
    }
    VortaProcess(const VortaProcess&) = delete;
    VortaProcess& operator=(const VortaProcess&) = delete;

    /// Reads until the output holds needle or ends, at most timeoutMs; true when it holds needle.
    bool readUntil(const std::string& needle, int timeoutMs = 60000) {
        for (int waited = 0; waited < timeoutMs && m_out.find(needle) == std::string::npos;) {
            if (!readSome(500))
                waited += 500;
            if (m_fd < 0)
                break;
        }
        return m_out.find(needle) != std::string::npos;
    }
    void signal(int sig) {
        if (m_pid > 0)
            kill(m_pid, sig);
    }
    /// Reads to the end of the output (at most 60 s) and waits for the exit (10 s more, then SIGKILL).
    RunResult finish() {
        for (int waited = 0; waited < 60000 && m_fd >= 0;)
            if (!readSome(500))
                waited += 500;
        RunResult r;
        r.out = m_out;
        if (m_pid <= 0)
            return r;
        int status = 0;
        pid_t done = 0;
        for (int i = 0; i < 1000 && (done = waitpid(m_pid, &status, WNOHANG)) == 0; ++i)
            poll(nullptr, 0, 10);
        if (done != m_pid) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
        } else {
            r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        m_pid = -1;
        return r;
    }
    const std::string& output() const { return m_out; }

private:
    /// False when nothing came within ms.
    bool readSome(int ms) {
        if (m_fd < 0)
            return false;
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, ms) <= 0)
            return false;
        char buf[4096];
        const ssize_t got = read(m_fd, buf, sizeof buf);
        if (got <= 0) {
            close(m_fd);
            m_fd = -1;
            return true;
        }
        m_out.append(buf, static_cast<std::size_t>(got));
        return true;
    }

    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_out;
};

// Runs a program with a bounded wait (the child is killed after 60 s) and collects its output.
inline RunResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    return VortaProcess(program, args).finish();
}
inline RunResult runVorta(const std::vector<std::string>& args) { return runProgram(vortaProgram(), args); }

} // namespace vorta::test
