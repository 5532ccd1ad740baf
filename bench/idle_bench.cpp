/*
 * Runs a game in this process until it reaches play, then measures its processor use and frame
 * pacing. Run sets up SDL's dummy drivers, a temporary call log and an optional virtual pad,
 * registers OnPresent as the present observer, and hands control to KitWindowMain. After each
 * presented frame, OnPresent replays the plan's due steps, checks the log for the play marker at
 * measureFrom, and records present times. Once the span has passed, Finish prints the figures and
 * exits the process. All of this state lives in file-scope globals that Run fills before the game
 * starts.
 */
#include "idle_bench.h"

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "kit_runner.h"
#include "platform/platform.h"

namespace idle_bench {
namespace {

using Clock = std::chrono::steady_clock;

const Plan* gPlan = nullptr;
// The index of the first step not yet acted on. OnPresent stops at the first step still in the
// future, so steps must be in frame order.
size_t gNextStep = 0;
// The default is 10 s; argv[2] overrides it.
long long gMeasureMicros = 10000000;
std::string gLogPath;
SDL_Joystick* gPad = nullptr;
bool gMeasuring = false;
Clock::time_point gStart;
double gCpuStart = 0;
// One time point per present, only while measuring.
std::vector<Clock::time_point> gPresents;

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    // User plus system time of the whole process, in seconds.
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void PushKey(int scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
}

bool InPlay() {
    kit::platform::FlushLog();
    std::ifstream in(gLogPath);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        long long frame = -1;
        fields >> frame;
        // A line counts only if it begins with a frame number of 1 or more and contains the
        // marker; a line with no leading number leaves frame at -1.
        if (frame >= 1 && line.find(gPlan->playMarker) != std::string::npos) return true;
    }
    return false;
}

// The process's resident memory now and at its peak, in MB.
void ResidentMb(double* now, double* peak) {
    std::ifstream in("/proc/self/status");
    std::string line;
    *now = *peak = 0;
    while (std::getline(in, line)) {
        // rfind(x, 0) == 0 is a prefix test. The values are in kB, so dividing by 1024 gives MB.
        if (line.rfind("VmRSS:", 0) == 0) *now = std::atof(line.c_str() + 6) / 1024;
        if (line.rfind("VmHWM:", 0) == 0) *peak = std::atof(line.c_str() + 6) / 1024;
    }
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Nearest rank, e.g. with 5 values and p 0.99: ceil(4.95) = 5, so index 4; with p 0.5:
    // ceil(2.5) = 3, so index 2.
    size_t i = static_cast<size_t>(std::ceil(p * static_cast<double>(v.size()))) - 1;
    return v[std::min(i, v.size() - 1)];
}

[[noreturn]] void Finish() {
    const double wall = std::chrono::duration<double>(Clock::now() - gStart).count();
    const double cpu = CpuSeconds() - gCpuStart;
    std::vector<double> errors;
    for (size_t i = 1; i < gPresents.size(); ++i) {
        double us =
            std::chrono::duration<double, std::micro>(gPresents[i] - gPresents[i - 1]).count();
        // Each interval's distance from 1/60 s, in ms: 17,000 us gives |17000 - 16666.7| / 1000 =
        // 0.333 ms. N presents give N - 1 intervals.
        errors.push_back(std::fabs(us - 1000000.0 / 60.0) / 1000.0);
    }
    double rss = 0, peak = 0;
    ResidentMb(&rss, &peak);
    const kit::platform::Backend* backend = kit::platform::CurrentBackend();
    std::printf(
        "%-8s in play: %zu frames in %.2f s, CPU %.1f %% of one core, "
        "frame interval error p50 %.3f ms p99 %.3f ms (max %.3f ms), "
        "memory %.1f MB (peak %.1f MB); presented through %s\n",
        gPlan->game, gPresents.size(), wall, 100.0 * cpu / wall, Percentile(errors, 0.5),
        Percentile(errors, 0.99),
        errors.empty() ? 0.0 : *std::max_element(errors.begin(), errors.end()), rss, peak,
        backend ? backend->PresentPath().c_str() : "no window");
    std::fflush(stdout);
    std::remove(gLogPath.c_str());
    _exit(0);  // the game is mid-frame: leave without unwinding it
}

// Runs on the game's thread after each presented frame.
void OnPresent() {
    const long long frame = KitCurrentFrame();
    // Every step due by this frame runs in this one call, even if several frames were skipped.
    while (gNextStep < gPlan->steps.size() && gPlan->steps[gNextStep].frame <= frame) {
        const Step& s = gPlan->steps[gNextStep++];
        if (s.kind == Step::KeyDown || s.kind == Step::KeyUp)
            PushKey(s.code, s.kind == Step::KeyDown);
        else if (gPad)
            SDL_JoystickSetVirtualButton(gPad, s.code, s.kind == Step::PadDown ? 1 : 0);
    }
    // This happens once, at the first present at or after measureFrom. If play was not reached by
    // then, the run exits with 1.
    if (!gMeasuring && frame >= gPlan->measureFrom) {
        if (!InPlay()) {
            std::fprintf(stderr, "%s: not in play by frame %lld (no \"%s\" in the call log)\n",
                         gPlan->game, frame, gPlan->playMarker);
            std::remove(gLogPath.c_str());
            _exit(1);
        }
        gMeasuring = true;
        gStart = Clock::now();
        gCpuStart = CpuSeconds();
        // Room for about one present per 16 ms plus a margin, so that push_back does not
        // reallocate while timing.
        gPresents.reserve(static_cast<size_t>(gMeasureMicros / 16000 + 64));
    }
    if (!gMeasuring) return;
    const Clock::time_point now = Clock::now();
    gPresents.push_back(now);
    if (std::chrono::duration_cast<std::chrono::microseconds>(now - gStart).count() >=
        gMeasureMicros)
        Finish();
}

}  // namespace

int Run(int argc, char** argv, int (*gameMain)(), KitRunOptions defaults, const Plan& plan) {
    // Drops "--start" so that RunStart sees the data folder as argv[1].
    if (argc > 1 && std::strcmp(argv[1], "--start") == 0)
        return RunStart(argc - 1, argv + 1, gameMain, defaults, plan.game);
    if (argc < 2 || ::chdir(argv[1]) != 0) {
        std::fprintf(stderr, "usage: %s DATA_FOLDER [SECONDS]\n", argv[0]);
        return 2;
    }
    if (argc > 2) gMeasureMicros = static_cast<long long>(std::atof(argv[2]) * 1e6);
    // An overwrite flag of 0 keeps any driver the caller has already set.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The dummy driver's window never has the keyboard focus, without which
    // SDL drops pad presses.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 0);
    gPlan = &plan;
    // The call log (loads and plays only) tells whether play was reached.
    char path[] = "/tmp/idle_bench_XXXXXX";
    // Only the unique name is needed; the game's log writes to it later.
    int fd = mkstemp(path);
    if (fd >= 0) close(fd);
    gLogPath = path;
    defaults.logFile = gLogPath;
    defaults.logTasks = true;
    if (plan.pad) {
        // Plugged in before the game starts, as a pad would be.
        int index = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0
                        ? SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0)
                        : -1;
        gPad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!gPad) std::fprintf(stderr, "%s: no virtual pad: %s\n", plan.game, SDL_GetError());
    }
    kit::platform::SetPresentObserver(&OnPresent);
    // This returns only if the game ends before Finish exits the process.
    KitWindowMain(gameMain, defaults);
    std::fprintf(stderr, "%s: the game ended before the measurement did\n", plan.game);
    std::remove(gLogPath.c_str());
    return 1;
}

}  // namespace idle_bench
