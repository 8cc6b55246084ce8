#pragma once
// Runs the "vorta" program (or another program) of this build with a bounded wait and collects what it
// prints.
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

// Runs a program of this build with a bounded wait (the child is killed after 60 s) and collects its
// output (stdout and stderr together).
inline RunResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& args) {
    RunResult r;
    int pipeFd[2];
    if (pipe(pipeFd) != 0)
        return r;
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
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, prog.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFd[1]);
    if (rc != 0) {
        close(pipeFd[0]);
        return r;
    }
    char buf[4096];
    pollfd p{pipeFd[0], POLLIN, 0};
    for (int waited = 0; waited < 60000;) {
        const int n = poll(&p, 1, 500);
        if (n == 0) {
            waited += 500;
            continue;
        }
        const ssize_t got = read(pipeFd[0], buf, sizeof buf);
        if (got <= 0)
            break;
        r.out.append(buf, static_cast<std::size_t>(got));
    }
    close(pipeFd[0]);
    // The output has ended; the program is exiting. Give it up to 10 s more.
    int status = 0;
    pid_t done = 0;
    for (int i = 0; i < 1000 && (done = waitpid(pid, &status, WNOHANG)) == 0; ++i)
        poll(nullptr, 0, 10);
    if (done != pid) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        return r;
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline RunResult runVorta(const std::vector<std::string>& args) { return runProgram(vortaProgram(), args); }

inline std::filesystem::path simProgram() {
    return vortaProgram().parent_path().parent_path() / "sim" / "vorta-sim";
}

} // namespace vorta::test
