// A window game whose X display goes away (the server stopped, a remote
// display dropped) ends by itself at once: a non-zero exit and one line on
// stderr naming the display. Each game runs under an Xvfb of the test's
// own, stopped at several moments: as the game starts, as its window
// appears, and later in its title screens.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "desktop_fixture.h"

namespace desktop_test {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct WindowGame {
    const char* name;
    const char* program;
    const char* generator;
    const char* title;  // the window's title, to see it appear
};

void PrintTo(const WindowGame& g, std::ostream* os) { *os << g.name; }

// A child process: `argv` run in `dir` with `env` added, stdout and stderr
// to `errFile` (or /dev/null).
pid_t Spawn(const std::vector<std::string>& argv, const fs::path& dir,
            const std::vector<std::string>& env, const fs::path& errFile, int keepFd = -1) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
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
int WaitFor(pid_t pid, milliseconds limit) {
    const Clock::time_point end = Clock::now() + limit;
    for (;;) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return status;
        if (r < 0 || Clock::now() >= end) return -1;
        std::this_thread::sleep_for(milliseconds(5));
    }
}

// An X server of the test's own on a free display number.
class Xvfb {
public:
    Xvfb() {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen",
                      "0", "800x600x24"},
                     {}, {}, {}, fds[1]);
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

bool WindowShown(const std::string& display, const char* title) {
    const pid_t pid = Spawn({"xwininfo", "-display", display, "-name", title}, {}, {}, {});
    const int status = WaitFor(pid, milliseconds(5000));
    if (status == -1) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class DisplayLoss : public testing::TestWithParam<WindowGame> {};

TEST_P(DisplayLoss, TheGameEndsAtOnceNamingTheDisplay) {
    const WindowGame& g = GetParam();
    Scratch scratch;
    const fs::path data = scratch.root() / "data";
    ASSERT_EQ(RunIn(scratch.root(), Quoted(g.generator) + " data").code, 0);
    // Moments after the window appears; -1: as soon as the game starts,
    // before it may have reached the display at all.
    const int moments[] = {-1, 0, 150, 600, 1500};
    for (size_t i = 0; i < std::size(moments); ++i) {
        const int moment = moments[i];
        SCOPED_TRACE(std::string(g.name) + ", display stopped " +
                     (moment < 0 ? std::string("at start")
                                 : std::to_string(moment) + " ms after the window appeared"));
        Xvfb server;
        ASSERT_FALSE(server.display().empty()) << "Xvfb did not start (is it installed?)";
        const fs::path errFile = scratch.root() / "stderr.txt";
        const pid_t game = Spawn({g.program}, data,
                                 {"DISPLAY=" + server.display(), "SDL_VIDEODRIVER=x11",
                                  "SDL_AUDIODRIVER=dummy"},
                                 errFile);
        bool shown = false;
        if (moment >= 0) {
            const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(60);
            while (!(shown = WindowShown(server.display(), g.title)) && Clock::now() < giveUp &&
                   waitpid(game, nullptr, WNOHANG) == 0)
                std::this_thread::sleep_for(milliseconds(20));
            ASSERT_TRUE(shown) << "the window never appeared: " << Read(errFile);
            std::this_thread::sleep_for(milliseconds(moment));
        }
        // A server stopped in order, or one gone at once.
        const Clock::time_point stopped = Clock::now();
        server.Stop(i % 2 ? SIGKILL : SIGTERM);
        const int status = WaitFor(game, std::chrono::seconds(30));
        const double seconds = std::chrono::duration<double>(Clock::now() - stopped).count();
        if (status == -1) {
            kill(game, SIGKILL);
            waitpid(game, nullptr, 0);
            FAIL() << "still running 30 s after its display went away";
        }
        std::cout << g.name << ": display " << server.display() << " stopped "
                  << (moment < 0 ? "at start" : std::to_string(moment) + " ms after the window")
                  << "; the game ended " << static_cast<int>(seconds * 1000) << " ms later\n";
        ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
        const std::string err = Read(errFile);
        const std::string lost = fs::path(g.program).filename().string() + ": lost the display " +
                                 server.display() + "; ending\n";
        if (shown) {
            // Its last words, said once (Brennic may have said before that
            // it has no pad).
            EXPECT_NE(WEXITSTATUS(status), 0);
            ASSERT_GE(err.size(), lost.size()) << err;
            EXPECT_EQ(err.substr(err.size() - lost.size()), lost) << err;
            EXPECT_EQ(err.find(lost), err.size() - lost.size()) << err;
        } else {
            // Before the game reached the display it may have found none,
            // which it says as it says a failed start.
            EXPECT_FALSE(err.empty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, DisplayLoss,
    testing::Values(WindowGame{"brennic", BRENNIC, BRENNIC_DATA, "Quessaric"},
                    WindowGame{"oskvald", OSKVALD, OSKVALD_DATA, "Tarvellin"},
                    WindowGame{"morvane", MORVANE, MORVANE_DATA, "MORVANE"}),
    [](const testing::TestParamInfo<WindowGame>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace desktop_test
