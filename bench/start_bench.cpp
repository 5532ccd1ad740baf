// Start to first frame in a window (idle_bench.h, `--start`).
//
// Each run forks a child before anything of SDL has started; the child
// runs the game as its window program does, and its first presented frame
// ends it. The parent measures from the fork to that frame, and takes the
// peak resident memory of the child and of any process the child started
// and waited for (the start's processes never overlap by much, so the
// larger is the start's peak; their sum bounds it). Run on SDL's X driver
// under an Xvfb of the bench's own (a window without a graphics card; it
// does not reset between runs, as a desktop's server with other clients
// never does) and on its dummy driver, each a few times; the medians are
// printed.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "idle_bench.h"
#include "kit_runner.h"
#include "platform/platform.h"
#include "xvfb.h"

namespace idle_bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRuns = 5;
constexpr int kWaitMs = 20000;  // a start slower than this counts as failed

int gReport = -1;  // the child's end of the pipe

void OnFirstPresent() {
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    char line[64];
    const int n = std::snprintf(line, sizeof line, "%ld %ld\n", self.ru_maxrss, children.ru_maxrss);
    if (write(gReport, line, static_cast<size_t>(n)) < 0) _exit(3);
    _exit(0);  // mid-frame: leave without unwinding the game
}

struct Sample {
    bool ok = false;
    double ms = 0;
    double gameMb = 0, childMb = 0;
};

bool ReadWithin(int fd, std::string* out, int timeoutMs) {
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    char buf[128];
    for (;;) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, left);
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return !out->empty();
        out->append(buf, static_cast<size_t>(n));
        if (out->find('\n') != std::string::npos) return true;
    }
}

Sample StartOnce(int (*gameMain)(), const KitRunOptions& defaults, const char* videoDriver,
                 const std::string& display) {
    Sample s;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return s;
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return s;
    }
    if (pid == 0) {
        close(fds[0]);
        gReport = fds[1];
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) dup2(quiet, STDERR_FILENO);
        kit::platform::SetPresentObserver(&OnFirstPresent);
        KitWindowMain(gameMain, defaults);
        _exit(4);  // ended without a frame
    }
    close(fds[1]);
    std::string line;
    const bool answered = ReadWithin(fds[0], &line, kWaitMs);
    const Clock::time_point t1 = Clock::now();
    close(fds[0]);
    if (!answered) kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    long self = 0, children = 0;
    if (answered && std::sscanf(line.c_str(), "%ld %ld", &self, &children) == 2) {
        s.ok = true;
        s.ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
        s.gameMb = static_cast<double>(self) / 1024;
        s.childMb = static_cast<double>(children) / 1024;
    }
    return s;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Measure(const char* game, const char* label, int (*gameMain)(), const KitRunOptions& defaults,
             const char* driver, const std::string& display) {
    std::vector<double> ms, gameMb, childMb, sumMb;
    for (int i = 0; i < kRuns; ++i) {
        const Sample s = StartOnce(gameMain, defaults, driver, display);
        if (!s.ok) continue;
        ms.push_back(s.ms);
        gameMb.push_back(s.gameMb);
        childMb.push_back(s.childMb);
        sumMb.push_back(s.gameMb + s.childMb);
    }
    if (ms.empty()) {
        std::printf("%-8s start in %s: no frame came\n", game, label);
        return;
    }
    std::printf(
        "%-8s start to first frame in %s: median %.0f ms (min %.0f, max %.0f; %zu of %d runs); "
        "peak memory: game %.1f MB, its child processes %.1f MB (sum %.1f MB)\n",
        game, label, Median(ms), *std::min_element(ms.begin(), ms.end()),
        *std::max_element(ms.begin(), ms.end()), ms.size(), kRuns, Median(gameMb), Median(childMb),
        Median(sumMb));
}

}  // namespace

int RunStart(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults, const char* game) {
    if (argc < 2 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s --start DATA_FOLDER\n", argv[0]);
        return 2;
    }
    test_common::Xvfb xvfb({"-noreset"});
    if (!xvfb.display().empty()) {
        Measure(game, "a window (Xvfb, no GPU)", gameMain, defaults, "x11", xvfb.display());
        xvfb.Stop(SIGTERM);
    } else {
        std::printf("%-8s start in a window: not measured (no Xvfb)\n", game);
    }
    Measure(game, "the dummy driver", gameMain, defaults, "dummy", "");
    std::fflush(stdout);
    return 0;
}

}  // namespace idle_bench
