// Child processes for tests, and an X server of a test's own (Xvfb) for
// window runs without a display of the machine's.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace test_common {

using std::chrono::milliseconds;

// A child process: `argv` run in `dir` with `env` added ("NAME=VALUE"; a
// bare "NAME" takes NAME out of the environment), stdout and stderr to
// `errFile` (or /dev/null).
inline pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& dir,
                   const std::vector<std::string>& env, const std::filesystem::path& errFile,
                   int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    for (const std::string& e : env) {
        if (e.find('=') == std::string::npos)
            unsetenv(e.c_str());
        else
            putenv(const_cast<char*>(e.c_str()));
    }
    const int out = errFile.empty() ? open("/dev/null", O_WRONLY)
                                    : open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out >= 0) {
        dup2(out, STDOUT_FILENO);
        dup2(out, STDERR_FILENO);
    }
    for (int fd = 3; fd < 256; ++fd)
        if (fd != keepFd) close(fd);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Waits up to `limit` for `pid` to end; its wait status, or -1 if it runs on.
inline int WaitFor(pid_t pid, milliseconds limit) {
    const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0 || std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

// An X server of the test's own on a free display number. `extraArgs` go
// on its command line (e.g. -noreset, to keep it as it is when its last
// client leaves).
class Xvfb {
public:
    explicit Xvfb(const std::vector<std::string>& extraArgs = {}) {
        int fds[2];
        if (pipe(fds) != 0) return;
        std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                         "-nolisten", "tcp",        "-screen",
                                         "0",         "800x600x24"};
        argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
        pid_ = Spawn(argv, {}, {}, {}, fds[1]);
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char buf[32];
        while (number.find('\n') == std::string::npos && poll(&p, 1, 20000) > 0) {
            const ssize_t n = read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<size_t>(n));
        }
        close(fds[0]);
        if (number.find('\n') != std::string::npos)
            display_ = ":" + number.substr(0, number.find('\n'));
    }
    ~Xvfb() { Stop(SIGKILL); }
    const std::string& display() const { return display_; }
    void Stop(int signal) {
        if (pid_ <= 0) return;
        kill(pid_, signal);
        if (WaitFor(pid_, milliseconds(5000)) == -1) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace test_common
